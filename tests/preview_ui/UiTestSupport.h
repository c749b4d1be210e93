#pragma once

#include "platform/TRegIniFile.h"
#include "tests/support/PrivateSettingsTest.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace zr::test {

// A registry key that notes every value written to it, in order, as "Section/Ident=value".
class WatchedRegIniFile : public TRegIniFile {
public:
    WatchedRegIniFile(const QString& keyPath, QStringList& writes)
        : TRegIniFile(keyPath), writes_(writes) {}
    void WriteString(const QString& section, const QString& ident, const QString& value) override {
        writes_ << section + u'/' + ident + u'=' + value;
        TRegIniFile::WriteString(section, ident, value);
    }

private:
    QStringList& writes_;
};

// The named child, or a test failure.
template <class Widget> Widget& Find(const QObject& parent, const char* name) {
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        throw std::runtime_error(std::string("no ") + name);
    return *widget;
}

// Runs act on the next modal dialog of the given kind as soon as it is up.
template <class Dialog> void OnNextModal(std::function<void(Dialog&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

} // namespace zr::test
