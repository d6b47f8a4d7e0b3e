/*
 * Resolves the references to procedure names once all definitions are known, and writes the
 * relations between the paragraphs. Definitions and references are collected in .f1 and .f2,
 * sorted by name and merged into a file of matches; that file is sorted by line and turned into
 * relations. Each step needs the finished file of the one before, so the order in trace_procedures
 * is fixed, and work files are deleted as soon as they are used up.
 */
#include "parser/walk/procedure_tracing.h"

#include "common/kursort.h"
#include "common/run_files.h"
#include "parser/index/procedure_records.h"
#include "parser/walk/procedure_division.h"

namespace kur::parser {
namespace {

constexpr field name_key{0, max_data_name};
constexpr field line_key{0, 6};

dos::file open_work_file(program_state& program, const char* extension, dos::access mode) {
    return open_file(program.run, program.work_prefix + extension, mode, file_problem::not_found);
}

void delete_procedure_file(program_state& program, const std::string& extension) {
    delete_work_file(program.run, program.work_prefix + extension, "*" + extension);
}

void sort_by_name(program_state& program, const std::string& extension, std::size_t record_length) {
    const std::string path = program.work_prefix + extension;
    // The sorted copy gets an s behind the extension, .f1 becoming .f1s, and the unsorted file is
    // then deleted.
    kursort(program.run, path, path + "s", {record_length, name_key});
    delete_procedure_file(program, extension);
}

bool sorts_before(const std::string& left, const std::string& right) {
    // Must order names as kursort does with name_key, on blank-padded fields of the same width;
    // otherwise the merge could run past a definition.
    return padded(left, name_key.width) < padded(right, name_key.width);
}

void report_undefined(program_state& program, const procedure_reference& reference) {
    data_message(
        program.run, data_problem::undefined_procedure, {program.source_path(), program.reader.copybook_path},
        padded(reference.name, procedure_name_width) + padded(reference.second_name, procedure_name_width));
}

void match_references(program_state& program) {
    dos::file definitions = open_work_file(program, ".f1s", dos::access::read);
    dos::file references = open_work_file(program, ".f2s", dos::access::read);
    program.run.console.show("\nKUR  SOURCE  CODE  EXPANDER -- TRACING PROCEDURES\n");
    dos::file matches = open_work_file(program, ".tmp", dos::access::create);

    auto definition = read_next<procedure_definition>(definitions);
    // The definition is not moved on after a match, so repeated references find it again. With
    // definitions A, C and references A, A, B, C both A match, B stops at C and is undefined, then
    // C matches. Among definitions of one name the first is used.
    while (const auto reference = read_next<procedure_reference>(references)) {
        while (definition && definition->name != reference->name &&
               sorts_before(definition->name, reference->name)) {
            definition = read_next<procedure_definition>(definitions);
        }
        // Once the definitions have run out, the remaining references are reported one after the
        // other.
        if (!definition || definition->name != reference->name) {
            report_undefined(program, *reference);
            continue;
        }
        matched_reference match{reference->paragraph, definition->number, definition->line, reference->line,
                                reference->code};
        matches.write(match.encode());
        // The same match is written again between the underscore elements, with lines and code
        // unchanged.
        match.from = program.underscore_of(match.from);
        match.to = program.underscore_of(match.to);
        matches.write(match.encode());
        program.run.console.show(".");
    }
    matches.close();
}

void write_matches(program_state& program) {
    dos::file matches = open_work_file(program, ".tmp", dos::access::read);
    program.run.console.show("\nWRITING  MATCHED  PROCEDURES\n");
    while (const auto match = read_next<matched_reference>(matches)) {
        // A record gives two relations, one at the line of the reference and one at that of the
        // definition. As match_references writes two records, a resolved reference ends up as four
        // relations.
        write_relation(program, match->from, match->to, match->code, match->reference_line);
        write_relation(program, match->from, match->to, at_definition(match->code), match->definition_line);
        program.run.console.show(".");
    }
    program.run.console.show("\n");
}

}  // namespace

void trace_procedures(program_state& program) {
    // Has to be asked while the file is still open; position 0 means that no reference was
    // written.
    const bool has_references = program.references.position() != 0;
    close_procedure_files(program);
    if (!has_references) {
        delete_procedure_file(program, ".f1");
        delete_procedure_file(program, ".f2");
        return;
    }
    // kursort works on paths, so both files had to be closed first.
    sort_by_name(program, ".f1", procedure_definition::size);
    sort_by_name(program, ".f2", procedure_reference::size);
    match_references(program);
    delete_procedure_file(program, ".f1s");
    delete_procedure_file(program, ".f2s");

    const std::string matches = program.work_prefix + ".tmp";
    // The matches are sorted onto their own path, by the first six characters of the record,
    // before the relations are written.
    kursort(program.run, matches, matches, {matched_reference::size, line_key});
    write_matches(program);
    delete_work_file(program.run, matches);
}

}  // namespace kur::parser
