// The state of one run of `kurprep`, and where its files lie.
#pragma once

#include <string>

#include "common/analysis_run.h"
#include "common/run_parameters.h"
#include "common/text.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"

namespace kur::prep {

struct prep_run : analysis_run {
    using analysis_run::analysis_run;

    std::string in_project(const char* name) const { return parameters.project_directory + name; }
    std::string in_temp(const char* name) const { return temp_directory + name; }

    // `<project>.wrk`, unless one of the other work files has that name.
    std::string entry_work_path() const {
        const bool taken = is_one_of(dos::upper_case(parameters.project_name), {"WORK", "EXECPRGM"});
        return temp_directory + (taken ? "entries" : parameters.project_name) + ".wrk";
    }

    run_parameters parameters;

    // The outputs of the first pass, besides the log.
    dos::file entry_points;  // <project>.eps
    dos::file DD_names;      // pdifile.pdi
    dos::file calls;         // calledep.cpf
    dos::file entries;       // <project>.wrk
};

}  // namespace kur::prep
