#include "app/DesktopIdentity.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// The windows name the menu entry that packaging/ installs, and carry the icon drawn there.
TEST(DesktopIdentity, NamesTheMenuEntryAndShowsTheIcon) {
    SetDesktopIdentity();
    const QString entry =
        SourceDir() + "/packaging/" + QGuiApplication::desktopFileName() + ".desktop";
    EXPECT_TRUE(QFileInfo(entry).isFile()) << entry.toStdString();

    const QImage icon = QGuiApplication::windowIcon().pixmap(64, 64).toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), 64);
    // Drawn, not blank: the page's middle is painted.
    EXPECT_GT(qAlpha(icon.pixel(32, 32)), 0);
}

} // namespace
} // namespace zr::test
