#include "PageSetupCommand.h"

#include "Complain.h"

#include "platform/ESettingsFileError.h"
#include "preview/PrevPrinter.h"
#include "preview/ui/PageSetupDlg.h"
#include "preview/ui/SettingsFileMessages.h"

namespace zr {

int RunPageSetup() {
    TPreviewPrinter printer;
    // Defaults that cannot be read are not used; the dialog opens without them.
    try {
        printer.Loaded();
    } catch (const ESettingsFileError& error) {
        Complain(TSettingsFileMessages::ReadFailure(error));
    }
    TPageSetupForm dialog;
    dialog.Options = &printer.TextOptions();
    dialog.PreviewPrinter = &printer;
    dialog.exec();
    return 0;
}

} // namespace zr
