/*
 * Loads a small bitmap and checks its size and pixels, then tries paths that hold no picture and
 * checks the error and the state left behind.
 */
#include "platform/graphics/TBitmap.h"
#include "platform/Exception.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

TEST(TBitmapTest, LoadsAWindowsBitmap) {
    TBitmap bitmap;
    bitmap.LoadFromFile(DataPath(QStringLiteral("graphics/logo3x2.bmp")));
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 2);
    // Two opposite corners are read, which can show rows taken in the wrong order: a BMP commonly
    // stores its bottom row first.
    EXPECT_EQ(bitmap.Image()->pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(bitmap.Image()->pixelColor(2, 1), QColor(128, 128, 128));
}

TEST(TBitmapTest, AFileThatIsNoPictureIsAnErrorNamingIt) {
    const QString cases[] = {
        DataPath(QStringLiteral("graphics/notapicture.bmp")),
        DataPath(QStringLiteral("graphics/missing.bmp")),
        DataPath(QStringLiteral("graphics")), // a folder
    };
    for (const QString& path : cases) {
        TBitmap bitmap;
        try {
            bitmap.LoadFromFile(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const EFOpenError& e) {
            EXPECT_TRUE(e.Message().contains(path)) << e.what();
        }
        // A failed load leaves a new bitmap empty, with no size and no image.
        EXPECT_EQ(bitmap.Width(), 0);
        EXPECT_FALSE(bitmap.Image());
    }
}

} // namespace
} // namespace zr::test
