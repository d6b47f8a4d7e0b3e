// Each stage is a merge of two sorted files, so memory does not grow with the number of calls.
#include "prep/call_trees.h"

#include <set>
#include <vector>

#include "common/kursort.h"
#include "common/run_files.h"
#include "prep/work_records.h"

namespace kur::prep {
namespace {

using main_programs = std::set<std::string>;

constexpr int max_steps = 32;
constexpr sort_layout by_whole_pair{name_pair::size, {0, 18}};
constexpr sort_layout by_entry_name{entry_record::size, {0, 18}};
constexpr sort_layout by_root{name_pair::size, {9, 8}, {0, 8}};

dos::file open_work_file(prep_run& run, const std::string& path, std::string_view file_id = {}) {
    return open_file(run, path, dos::access::read, file_problem::cannot_open_work_file, file_id);
}

dos::file create_work_file(prep_run& run, const std::string& path, std::string_view file_id = {}) {
    return open_file(run, path, dos::access::create, file_problem::cannot_create_work_file, file_id);
}

// Resolves each call to the program that offers the name, into `pgmstruc.psf`. A call of a name that
// no program offers is dropped; of two programs that offer one name, the first gets its calls.
main_programs match_file(prep_run& run) {
    dos::file calls = open_work_file(run, run.in_temp("calledep.cpf"));
    dos::file entries = open_work_file(run, run.entry_work_path());
    dos::file structure = create_work_file(run, run.in_temp("pgmstruc.psf"));

    main_programs mains;
    auto call = read_next<name_pair>(calls);
    while (const auto entry = read_next<entry_record>(entries)) {
        bool is_called = false;
        for (; call && compare_names(call->first, entry->entry_name) <= 0;
             call = read_next<name_pair>(calls)) {
            if (call->first == entry->entry_name) {
                structure.write(name_pair{entry->program, call->second}.encode());
                is_called = true;
            }
        }
        if (!is_called && entry->entry_name == entry->program && !entry->has_other_entries) {
            structure.write(name_pair{entry->program, entry->program}.encode());
            allocating(mains.empty() ? "match_file: first_mps" : "match_file: mps->next",
                       [&] { mains.insert(entry->program); });
        }
    }
    structure.close();
    return mains;
}

// Answers "who calls this program?" from `nha.nha`, for programs asked about in ascending order.
class caller_list {
public:
    explicit caller_list(prep_run& run)
        : file_{open_work_file(run, run.in_temp("nha.nha"), "nha.nha")}, next_{read_next<name_pair>(file_)} {}

    const std::vector<std::string>& of(const std::string& program) {
        if (program != program_) {
            program_ = program;
            callers_.clear();
            for (; next_ && compare_names(next_->first, program) <= 0; next_ = read_distinct(file_, *next_)) {
                if (next_->first == program) {
                    callers_.push_back(next_->second);
                }
            }
        }
        return callers_;
    }

private:
    dos::file file_;
    std::optional<name_pair> next_;
    std::string program_;
    std::vector<std::string> callers_;
};

// Replaces each pair (program, root) of `cpt.cpt` by (program, caller of root), into `work.wrk`. A main
// program counts as its own caller, so its pairs stay as they are. Says whether any pair moved up.
bool trace_one_level(prep_run& run) {
    caller_list callers{run};
    dos::file pairs = open_work_file(run, run.in_temp("cpt.cpt"), "cpt.cpt");
    dos::file next_level = create_work_file(run, run.in_temp("work.wrk"), "*.wrk");

    bool moved = false;
    for (auto pair = read_next<name_pair>(pairs); pair; pair = read_distinct(pairs, *pair)) {
        const auto& [program, root] = *pair;
        for (const std::string& caller : callers.of(root)) {
            next_level.write(name_pair{program, caller}.encode());
            moved = moved || caller != root;
        }
    }
    next_level.close();
    return moved;
}

// The key that interrupts is not yet an answer.
bool ask_quit(dos::console& console) {
    return console.key_waiting() && console.read_key() && confirm_quit(console);
}

void trace_entry_points(prep_run& run) {
    const std::string pairs = run.in_temp("cpt.cpt");
    kursort(run, run.in_temp("pgmstruc.psf"), run.in_temp("nha.nha"), by_whole_pair);
    kursort(run, run.in_temp("pgmstruc.psf"), pairs, by_root);
    for (int step = 1;; ++step) {
        const bool moved = trace_one_level(run);
        if (ask_quit(run.console)) {
            terminate_early(run);
            run.console.show("Restart by selecting Project.New");
            run.console.read_key();
            throw stop{exit_code::aborted};
        }
        if (step == max_steps) {
            run.console.show("Exceeded subprogram depth tracking linit (32 levels)\n");
            run.console.show("Go to next step, Create View Files.\n");
            run.console.read_key();
            return;
        }
        if (!moved) {
            return;
        }
        kursort(run, run.in_temp("work.wrk"), pairs, by_root);
    }
}

void write_main_program_file(prep_run& run, const main_programs& mains) {
    dos::file output = create_work_file(run, run.in_project("mainprog.mpg"), "mpg file");
    dos::file pairs = open_work_file(run, run.in_temp("cpt.cpt"), "cpt.cpt");
    while (const auto pair = read_next<name_pair>(pairs)) {
        if (mains.contains(pair->second)) {
            output.write(pair->encode());
        }
    }
    output.close();
}

}  // namespace

void trace_call_trees(prep_run& run) {
    kursort_atomically(run, run.in_temp("calledep.cpf"), by_whole_pair);
    kursort_atomically(run, run.entry_work_path(), by_entry_name);
    const main_programs mains = match_file(run);
    trace_entry_points(run);
    write_main_program_file(run, mains);
}

}  // namespace kur::prep
