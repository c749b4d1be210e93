/*
 * Reads the primary screen's logical resolution and derives a page in pixels from it.
 */
#include "ScreenMetrics.h"

#include "../SysUtils.h"

#include <QGuiApplication>
#include <QScreen>

namespace zr {

TDeviceMetrics ScreenMetrics::Current() {
    // Null without an application or with one that is not a GUI application, which has no screens
    // to ask.
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return LetterPage(96, 96);
    return LetterPage(RoundHalfEven(screen->logicalDotsPerInchX()),
                      RoundHalfEven(screen->logicalDotsPerInchY()));
}

TDeviceMetrics ScreenMetrics::LetterPage(int pixelsPerInchX, int pixelsPerInchY) {
    // At 96 pixels per inch the page is 816 by 1056.
    return {pixelsPerInchX, pixelsPerInchY, RoundHalfEven(pixelsPerInchX * 8.5),
            RoundHalfEven(pixelsPerInchY * 11.0)};
}

} // namespace zr
