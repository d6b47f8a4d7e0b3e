/*
 * Tests the fixed-length parameter record kept in `kurprep.prs`: its byte layout, what the reader
 * derives from it and which faults it reports. The tests of the reader mostly start from the valid
 * parameters of `open_project`, change single fields and pass them through `read_back`. Each of
 * them makes a `scratch_directory` first, because the file is looked for in the working directory.
 */
#include "common/run_parameters.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "tests/support/workspace.h"

namespace kur::test {
namespace {

using namespace std::string_literals;

prep_parms open_project() {
    prep_parms parms;
    parms.project_file = R"(C:\APPS\PAY\OTHER.PRG)";
    parms.COBOL_program = R"(C:\SRC\PAYROLL.CBL)";
    parms.copybook = "/cpy/ANY.CPY";
    return parms;
}

// Writes the file and reads it again, so that a test sees the parameters as they come through the
// encoded record.
run_parameters read_back(const prep_parms& parms) {
    write_parameters(parms);
    return read_parameter_file();
}

// The name takes 9 bytes, the six paths 80 each from offset 9 on, the six flags stand at 489 to
// 494 and one last character at 495, 496 bytes in all. The `s` literals are needed because a plain
// literal would end at its first NUL.
TEST(prep_parms, has_its_fields_at_fixed_offsets) {
    const auto path = [](const char* text) { return padded(text + "\0"s, 80); };
    const std::string record =
        "PAY\0     "s + path("P") + path("C") + path("Y") + path("") + path("L") + path("S") + "Y\0\0Y\0Y?"s;
    const prep_parms parms = decode_prep_parms(record);
    EXPECT_THAT(parms, testing::FieldsAre("PAY", "P", "C", "Y", "", "L", "S", true, false, false, true, false,
                                          true, '?'));
    EXPECT_EQ(encode_prep_parms(parms), record);
}

TEST(read_parameter_file, derives_the_names_and_directories) {
    const scratch_directory scratch;
    prep_parms parms = open_project();
    // The project's name is that of the directory `PAY`, not of the file `OTHER.PRG`. With no
    // group program, the group directory falls back to that of the COBOL program.
    EXPECT_THAT(read_back(parms),
                testing::FieldsAre(parameter_result::valid, testing::_, "PAY", R"(C:\APPS\PAY\)",
                                   R"(C:\SRC\)", "/cpy/", R"(C:\SRC\)", "PAYROLL", ".CBL"));

    // With no dot behind the last slash there is no extension, whatever dots the directory has.
    parms.COBOL_program = "/src.v2/PAYROLL";
    parms.group_program = "/grp/ANY.CBL";
    EXPECT_THAT(read_back(parms),
                testing::FieldsAre(parameter_result::valid, testing::_, "PAY", R"(C:\APPS\PAY\)", "/src.v2/",
                                   "/cpy/", "/grp/", "PAYROLL", ""));
}

TEST(read_parameter_file, needs_a_whole_record) {
    const scratch_directory scratch;
    EXPECT_EQ(read_parameter_file().result, parameter_result::cannot_open);
    // A whole record has 496 bytes, so this one lacks just its last.
    write_file("kurprep.prs", encode_prep_parms(open_project()).substr(0, 495));
    EXPECT_EQ(read_parameter_file().result, parameter_result::cannot_read);
}

// Each case adds a fault to those before it, and one that is looked for earlier.
TEST(read_parameter_file, gives_the_code_of_the_first_check_that_fails) {
    const struct {
        std::string prep_parms::*field;
        const char* value;
        int code;
    } cases[] = {
        {&prep_parms::copybook, R"(C:\SRC\ANY.CPY)", 2},
        {&prep_parms::copybook, "ANY.CPY", 15},
        {&prep_parms::COBOL_program, R"(C:\SRC\PAY.COBOL)", 13},
        {&prep_parms::COBOL_program, R"(C:\SRC\PAYROLL1.COBOL)", 12},
        {&prep_parms::COBOL_program, R"(C:\SRC\PAYROLL12.C)", 12},
        {&prep_parms::COBOL_program, "PAY.CBL", 11},
        {&prep_parms::project_file, "/NINE56789/PAY.PRG", 10},
        {&prep_parms::group_program, "ANY.CBL", 9},
        {&prep_parms::project_file, "/apps/../PAY.PRG", 6},
        {&prep_parms::project_file, R"(C:\PAY.PRG)", 8},
        {&prep_parms::project_file, "PAY.PRG", 7},
    };
    const scratch_directory scratch;
    prep_parms parms = open_project();
    for (const auto& [field, value, code] : cases) {
        // `parms` is not reset between the cases, so their order matters: a value moved elsewhere
        // in the table meets other faults and may give another code.
        parms.*field = value;
        EXPECT_EQ(static_cast<int>(read_back(parms).result), code) << value;
    }
}

TEST(read_parameter_file, makes_a_new_project_in_the_working_directory_and_nowhere_else) {
    const scratch_directory scratch;
    write_file("OLD/kept", "");
    write_file("FILE", "");
    prep_parms parms = open_project();
    parms.project_new = true;
    // `name` has to be a `std::string` here, since `name + '/'` on a `const char*` would move the
    // pointer.
    for (const std::string name : {"NEW", "OLD"}) {
        parms.project_name = name;
        const run_parameters parameters = read_back(parms);
        EXPECT_EQ(parameters.result, parameter_result::valid);
        EXPECT_EQ(parameters.project_directory, scratch.path(name + '/'));
    }
    for (const char* name : {"FILE", "", ".", "..", "OLD/X", "OLD\\X", "C:X"}) {
        parms.project_name = name;
        EXPECT_EQ(read_back(parms).result, parameter_result::no_project_directory) << name;
    }
    // None of the refused names may have made anything, and the file already in `OLD` must
    // survive.
    EXPECT_THAT(names_in("."), testing::ElementsAre("FILE", "NEW", "OLD", "kurprep.prs"));
    EXPECT_THAT(names_in("OLD"), testing::ElementsAre("kept"));
}

}  // namespace
}  // namespace kur::test
