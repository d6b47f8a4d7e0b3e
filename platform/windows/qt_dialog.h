// A modal dialog, built from its template.
#pragma once

#include <QWidget>

#include "platform/windows/window_system.h"

namespace windows {

// Returns when the procedure has ended the dialog.
void run_dialog(QWidget& client_area, const dialog_template& layout, const dialog_procedure& procedure);

}  // namespace windows
