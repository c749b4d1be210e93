/*
 * Records pages into a TPreviewPrinter, opens the preview form on it and works the form mostly
 * through simulated key presses. Results are read from CurrentPage, which counts from 0, and from
 * the status texts: 0 is the zoom, 1 the page counted from 1, 3 the search result. In each test
 * the printer is declared before the form, so the form is destroyed first.
 */
#include "PreviewFormFixture.h"

#include <QAction>
#include <QSet>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// "alfa" on pages 1, 3 (twice) and 5, in any case.
std::vector<QStringList> AlfaPages() {
    // Each inner list holds the texts of one page. "xalfa" gives a hit inside a word, and the
    // empty fourth page has to be stepped over.
    return {{"Alfa", "beta"}, {"gamma"}, {"ALFA och", "xalfa"}, {}, {"sista alfa"}};
}

TEST_F(PreviewFormTest, FindStepsThroughTheHitsOfEveryPage) {
    TPreviewPrinter printer;
    Record(printer, AlfaPages());
    auto form = Open(printer);
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(form->FindEdit->hasFocus());
    QTest::keyClicks(form->FindEdit, "alfa");
    // Typing alone has run the search, with no Return: 1 + 0 + 2 + 0 + 1 hits, the first of them
    // current.
    EXPECT_EQ(form->Finder().Hits().size(), 4u);
    EXPECT_EQ(form->StatusText(3), "Träff 1 av 4");
    EXPECT_EQ(form->CurrentPage, 0);

    // Each row starts where the one before it ended. Return steps on like F3, F3 on the last hit
    // wraps to the first, and Shift+F3 on the first wraps back to the last.
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
        const char* status;
    } steps[] = {
        {Qt::Key_F3, {}, 2, "Träff 2 av 4"},
        {Qt::Key_Return, {}, 2, "Träff 3 av 4"},
        {Qt::Key_F3, {}, 4, "Träff 4 av 4"},
        {Qt::Key_F3, {}, 0, "Träff 1 av 4"},
        {Qt::Key_F3, Qt::ShiftModifier, 4, "Träff 4 av 4"},
    };
    for (const Step& step : steps) {
        QTest::keyClick(form->FindEdit, step.key, step.modifiers);
        EXPECT_EQ(form->CurrentPage, step.page) << step.status;
        EXPECT_EQ(form->StatusText(3), step.status);
        EXPECT_EQ(form->StatusText(1), QStringLiteral("Sida %1 av 5").arg(step.page + 1));
    }

    // The field now holds "alfax", which is on no page; an "x" alone would still have found
    // "xalfa".
    QTest::keyClicks(form->FindEdit, "x");
    EXPECT_EQ(form->StatusText(3), "Ingen träff");
}

TEST_F(PreviewFormTest, FindHighlightsTheHitsOnThePage) {
    TPreviewPrinter printer;
    Record(printer, AlfaPages());
    auto form = Open(printer);
    // Set before the first picture, so that both are taken at one zoom and the same point can be
    // compared in them.
    ChooseZoom(*form, 6);
    const QImage before = PageImage(form->PB1);
    form->FindEdit->setText(QStringLiteral("beta"));
    const QImage after = PageImage(form->PB1);
    // Stops the test here if the count is wrong, since the next line indexes the first hit.
    ASSERT_EQ(form->Finder().Hits().size(), 1u);
    const QRectF box = form->Finder().Box(form->Finder().Hits()[0]);
    EXPECT_GT(box.width(), 10);
    EXPECT_GT(box.height(), 10);
    // Turns page units into image pixels. A page 2480 wide in an image 620 wide gives 0.25, so a
    // box starting at 400 starts at pixel 100.
    const double scale = double(after.width()) / printer.Pages(0).Metrics.PageWidth;
    // One pixel in from the corner lies within the box but away from the letters, which is why the
    // picture without the search is white there.
    const QPoint inside = (box.topLeft() * scale).toPoint() + QPoint(1, 1);
    EXPECT_EQ(before.pixelColor(inside), Qt::white);
    const QColor marked = after.pixelColor(inside);
    // Asks for much red and little blue rather than one exact colour; unmarked white has blue 255
    // and fails.
    EXPECT_GT(marked.red(), 200);
    EXPECT_LT(marked.blue(), 120);
}

TEST_F(PreviewFormTest, KeysMoveThroughPagesAndZoom) {
    TPreviewPrinter printer;
    Record(printer, Pages(5));
    auto form = Open(printer);
    // The rows build on each other, and the second PageDown at index 4 shows that the last page is
    // an end stop without wrapping.
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {{Qt::Key_PageDown, {}, 1}, {Qt::Key_PageDown, {}, 2}, {Qt::Key_End, {}, 4},
                 {Qt::Key_PageDown, {}, 4}, {Qt::Key_PageUp, {}, 3},   {Qt::Key_Home, {}, 0}};
    for (const Step& step : steps) {
        QTest::keyClick(form.get(), step.key, step.modifiers);
        EXPECT_EQ(form->CurrentPage, step.page) << step.key;
    }

    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(form->StatusText(0), "100%");
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(form->StatusText(0), "125%");
    // Two steps down from 125% end one step below 100%.
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form->StatusText(0), "75%");

    // Ctrl+L goes to the page number field; a number there shows that page.
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(form->PageEdit->hasFocus());
    QTest::keyClicks(form->PageEdit, "4");
    QTest::keyClick(form->PageEdit, Qt::Key_Return);
    EXPECT_EQ(form->CurrentPage, 3);
    EXPECT_EQ(form->StatusText(1), "Sida 4 av 5");
}

TEST_F(PreviewFormTest, NoKeyIsBoundTwiceAndTabReachesEveryControl) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    auto form = Open(printer);
    QSet<QString> keys;
    for (const QAction* action : form->actions())
        for (const QKeySequence& key : action->shortcuts()) {
            // Gives the portable spelling, the same on each platform, which the list of names
            // below relies on.
            const QString text = key.toString();
            // Qt treats a shortcut shared by two enabled actions in a window as ambiguous and
            // triggers neither.
            EXPECT_FALSE(keys.contains(text)) << text.toStdString();
            keys.insert(text);
        }
    for (const char* key : {"PgDown", "PgUp", "Home", "End", "Ctrl+P", "Ctrl+S", "Ctrl+0", "Ctrl+L",
                            "Ctrl+F", "F3", "Shift+F3"})
        EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;

    QStringList reached;
    QWidget* widget = form->FirstPageSpeed;
    do {
        // Names starting with qt_ belong to Qt's own inner widgets, which are not controls of the
        // form.
        if (widget->focusPolicy() & Qt::TabFocus && !widget->objectName().startsWith(u"qt_"))
            reached << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != form->FirstPageSpeed);
    const QStringList controls = {
        "FirstPageSpeed", "PrevPageSpeed", "NextPageSpeed", "LastPageSpeed", "ZoomBox",
        "FitPageBut",     "FitWidthBut",   "GridBut",       "ZoomCursorBut", "HandCursorBut",
        "TwoPageBut",     "PrintBut",      "PrintSetupBut", "PageEdit",      "FindEdit",
        "SaveBut",        "CloseBut",      "ScrollBox1"};
    // The comparison covers the first 18 names; further widgets may follow them in the chain.
    EXPECT_EQ(reached.mid(0, controls.size()), controls);
}

} // namespace
} // namespace zr::test
