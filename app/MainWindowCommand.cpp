/*
 * Shows the main window and runs the event loop until it ends, with messages sent to message boxes
 * meanwhile.
 */
#include "MainWindowCommand.h"

#include "../platform/FormatSettings.h"
#include "../print/zrprn.h"
#include "CommandLine.h"
#include "Unit1.h"

#include <QApplication>
#include <QMessageBox>

namespace zr {

int RunMainWindow(const CommandLine& line) {
    if (!line.LocaleName.isEmpty())
        SetCurrentFormatSettings(FormatSettings::FromLocale(line.LocaleName));
    // Set before the form is built, so that the hook is already in place during its construction.
    SetMessageHook([](const QString& message) {
        QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(),
                                 message);
    });
    TForm1 form;
    form.show();
    const int status = QApplication::exec();
    SetMessageHook({});
    return status;
}

} // namespace zr
