#pragma once

#include <QObject>

class QWidget;

namespace zr {

// The printer setup dialog as a component of a window: Qt's print dialog on the current
// printer (TPrinter::Global()).
class TPrinterSetupDialog : public QObject {
    Q_OBJECT
public:
    explicit TPrinterSetupDialog(QObject* owner = nullptr) : QObject(owner) {}

    // True when the user confirmed; then the chosen printer and orientation are the current
    // printer's. A cancelled dialog changes nothing.
    bool Execute(QWidget* parent);
};

} // namespace zr
