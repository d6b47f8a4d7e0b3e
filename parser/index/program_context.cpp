/*
 * Sets up the state for one source program and writes its elements and relations to the outputs of
 * the run. Both kinds of element go through add, which gives out the number.
 */
#include "parser/index/program_context.h"

#include "common/run_files.h"
#include "common/text.h"
#include "platform/dos/path.h"

namespace kur::parser {
namespace {

element_number add(program_context& ctx, std::string_view name, element_type type, std::int32_t offset,
                   std::string_view copybook_path) {
    // The counter belongs to the run, so numbers go on from one program to the next.
    const element_number number = ctx.run.next_element++;
    write_dat_line(ctx.run,
                   {number, name, ctx.reader.statement_line, ctx.source_path(), copybook_path, type, offset});
    return number;
}

}  // namespace

program_context::program_context(parser_run& the_run, const std::string& source_path,
                                 std::string_view work_name)
    : run{the_run},
      member{dos::base_name(source_path)},
      work_prefix{build_file_path(run.temp_directory, work_name, "")},
      reader{run, reader_mode::parser, source_path, run.parameters.copybook_directory},
      elements{run, work_prefix} {}

element_number add_element(program_context& ctx, std::string_view name, element_type type,
                           std::int32_t offset) {
    return add(ctx, name, type, offset, ctx.reader.copybook_path);
}

element_number add_external_element(program_context& ctx, std::string_view name, element_type type) {
    return add(ctx, name, type, 0, {});
}

void write_relation(program_context& ctx, element_number from, element_number to, relation_code code) {
    write_relation(ctx, from, to, code, ctx.reader.statement_line);
}

void write_relation(program_context& ctx, element_number from, element_number to, relation_code code,
                    int line) {
    write_prc_line(ctx.run, {from, to, ctx.member, line, code});
}

FD_entry* find_FD_file(program_context& ctx, std::string_view name) {
    // A longer name is compared by its first max_data_name characters, so an entry is found only
    // if its own name is no longer than that.
    const auto found = std::ranges::find(ctx.files, name.substr(0, max_data_name), &FD_entry::file_name);
    return found == ctx.files.end() ? nullptr : &*found;
}

}  // namespace kur::parser
