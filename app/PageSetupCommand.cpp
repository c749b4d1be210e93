/*
 * Opens the page setup dialog on a local preview printer, which is declared first and so outlives
 * it.
 */
#include "PageSetupCommand.h"

#include "preview/PrevPrinter.h"
#include "preview/ui/PageSetupDlg.h"

namespace zr {

int RunPageSetup() {
    TPreviewPrinter printer;
    printer.Loaded();
    TPageSetupForm dialog;
    dialog.Options = &printer.TextOptions();
    dialog.PreviewPrinter = &printer;
    dialog.exec();
    return 0;
}

} // namespace zr
