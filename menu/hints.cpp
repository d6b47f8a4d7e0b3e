/*
 * Shows the fixed help texts of the menu, one message box to a topic. Each function hands a title
 * and a literal to hint_box and returns nothing, so a hint leaves the answers in the parameter
 * record as they are. The texts name files, keys and programs that are defined elsewhere, and
 * nothing but care keeps the two in step.
 */
#include "menu/hints.h"

namespace kur::menu {
namespace {

// The box carries no icon, and the text is passed on as it stands: paragraphs and tabs have to be
// written into the literal.
void hint_box(shell& menu, std::string_view title, std::string_view text) {
    menu.system.message_box(title, text, windows::box_icon::none);
}

}  // namespace

void cmd_hints_project(shell& menu) {
    // The pieces of a literal are joined with nothing between them, so each needs its own blank
    // where a word ends. "[project]" is shown literally; no name is filled in.
    hint_box(menu, "Project Hints",
             "Make sure you check the [project].kur file. It will be in the project subdirectory of TAV's "
             "working directory. WINBRUNE. It will list missing copybooks and other information. ");
}

// The wkurexp0 that the user is told to type is also the stem of the .pif that pif_of_command
// falls back on, so a new name has to be entered in both places.
void cmd_hints_file(shell& menu) {
    hint_box(menu, "File Hints",
             "Make sure you check the *.kur file. The file is named after the COBOL program and will be in "
             "the project subdirectory of TAV's working directory, WINBRUNE. (If you chose File.Group, the "
             "*.kur file will be in the GROUP subdirectory of the special directory you created.)\n\n"
             " If you get a 'resources exhausted' message while creating view files you can exit Windows; "
             "change to TAV's working directory, WINBRUNE; and type: wkurexp0. This will run the parser in "
             "native DOS. This may happen when COBOL programs have a large number of CALLed modules.\n\n"
             "If you get an I-O error while loading view files (View.New) it means there is not enough disk "
             "space to load the view files.");
}

void cmd_hints_view(shell& menu) {
    hint_box(menu, "View Hints",
             "Freely pick targets using the arrow and Enter keys. You can always back up to any point along "
             "the path by using PF-2.\n\n"
             "An underline prefix means the Entity Display Screen will show only paragraph names. Pick the "
             "entity with the same name, but without the underline prefix, to include relations with both "
             "data elements and procedures.\n\n"
             " You can start at the PROCEDURE DIVISION by typing the program name in the Entity Selection "
             "Screen. Then PF-7. Pick the line with TYPE 'E'.\n\n"
             "Select targets from the upper portion of the screen to track backwards through the program "
             "structure.\n\n"
             "If you need a relation that does not exist; e.g. relating elements in a SEARCH, choose the "
             "paragraph as the target. You can then select any of the data elements.");
}

void cmd_hints_deleting_files(shell& menu) {
    hint_box(menu, "Deleting Files",
             "TAV requires a large amount of disk space. It requires approximately 100meg for 225,000 lines "
             "of COBOL code to parse and load view files. You may want to delete files that are no longer "
             "required.\n\n"
             "Once TAV has loaded its databases the .prc, .dat, and .exp files can be deleted. Each file is "
             "named after the COBOL program and will be in the project subdirectory of TAV's working "
             "directory, WINBRUNE; the exception is File.Group. In that case the files are in the GROUP "
             "subdirectory of the special directory you created.");
}

// The tab sets each explanation off from its heading. CBLTDLI is the entry point through which
// COBOL programs call IMS.
void cmd_hints_IMS_CICS_DB2(shell& menu) {
    hint_box(menu, "IMS, CICS, DB2",
             "IMS\tTAV recognizes calls to 'CBLTDLI'. \n\n"
             "CICS\tTAV recognizes CICS input-output instructions. \n\n"
             "DB2\tTAV relates host variables to DB2 functions. Host variables must be prefixed with a "
             "colon (':')");
}

}  // namespace kur::menu
