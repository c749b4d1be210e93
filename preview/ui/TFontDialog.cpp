/*
 * Copies the component's font into a QFont, runs Qt's modal font dialog on it and copies the
 * choice back only after confirmation.
 */
#include "TFontDialog.h"

#include <QFontDialog>
#include <cmath>

namespace zr {

bool TFontDialog::Execute(QWidget* parent) {
    QFont initial(Font.Name, Font.Size);
    initial.setBold(Font.Style.Bold);
    initial.setItalic(Font.Style.Italic);
    initial.setUnderline(Font.Style.Underline);
    initial.setStrikeOut(Font.Style.StrikeOut);
    bool confirmed = false;
    const QFont chosen = QFontDialog::getFont(&confirmed, initial, parent);
    if (!confirmed)
        return false;
    Font.Name = chosen.family();
    // The dialog can return a fractional size; lround takes halves away from zero, so 10.5 is
    // stored as 11.
    Font.Size = int(std::lround(chosen.pointSizeF()));
    Font.Style = {.Bold = chosen.bold(),
                  .Italic = chosen.italic(),
                  .Underline = chosen.underline(),
                  .StrikeOut = chosen.strikeOut()};
    return true;
}

} // namespace zr
