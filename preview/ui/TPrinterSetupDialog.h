#pragma once

#include <QObject>

class QWidget;

namespace zr {

// The printer setup dialog as a component of a window: Qt's print dialog on the current
// printer (TPrinter::Global()), where the user chooses the printer and, in its properties,
// the paper and the orientation.
class TPrinterSetupDialog : public QObject {
    Q_OBJECT
public:
    explicit TPrinterSetupDialog(QObject* owner = nullptr) : QObject(owner) {
        setObjectName(QStringLiteral("PrinterSetupDialog1"));
    }

    // True when the user confirmed; then the chosen printer, paper and orientation are the
    // current printer's. A cancelled dialog changes nothing. Without any printer to choose it
    // says "Ingen skrivare hittades" instead; a choice that cannot be made says why; both
    // return false.
    bool Execute(QWidget* parent);
};

} // namespace zr
