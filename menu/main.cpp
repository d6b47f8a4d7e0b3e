/*
 * Prepares the DOS and Windows layers, then runs the shell on the desktop.
 */
#include "menu/main_window.h"
#include "platform/dos/file.h"
#include "platform/windows/desktop.h"

int main() {
    dos::survive_file_size_limit();
    return kur::menu::WinMain(*windows::open_desktop("WTAVMENU"));
}
