#pragma once

#include "platform/Graphics.h"

#include <QObject>

class QWidget;

namespace zr {

// A font dialog as a component of a window: it carries a font, and Execute lets the user
// change it in Qt's font dialog.
class TFontDialog : public QObject {
    Q_OBJECT
public:
    explicit TFontDialog(QObject* owner = nullptr) : QObject(owner) {}

    TFont Font;

    // True when the user confirmed; then Font holds the chosen face, size and styles (its
    // colour stays). A cancelled dialog changes nothing.
    bool Execute(QWidget* parent);
};

} // namespace zr
