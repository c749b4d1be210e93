#include "DesktopIdentity.h"

#include <QGuiApplication>
#include <QIcon>

// The resources of a static library are registered only when asked for, and from outside any
// namespace.
static void RegisterAppResources() {
    Q_INIT_RESOURCE(app);
}

namespace zr {

void SetDesktopIdentity() {
    RegisterAppResources();
    QGuiApplication::setDesktopFileName(QStringLiteral("zreport"));
    // The icon theme's copy when the program is installed, else the built-in one.
    QGuiApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("zreport"), QIcon(QStringLiteral(":/app/zreport.svg"))));
}

} // namespace zr
