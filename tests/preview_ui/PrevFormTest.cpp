/*
 * Drives the preview window with synthetic mouse, wheel and key events and checks paging, zoom,
 * scrolling, painting and the texts of its controls. Each test records pages into a
 * TPreviewPrinter, opens the window on it and compares widget geometry, public fields and status
 * texts with fixed values or values worked out from the page metrics. The printer is declared
 * before the window, because the window holds a pointer to it and must be destroyed first.
 */
#include "PreviewFormFixture.h"
#include "platform/graphics/MetafilePainter.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

struct Navigation {
    bool first, prev, next, last;
    friend bool operator==(const Navigation&, const Navigation&) = default;
};

Navigation NavigationOf(const TPreviewForm& form) {
    return {form.FirstPageSpeed->isEnabled(), form.PrevPageSpeed->isEnabled(),
            form.NextPageSpeed->isEnabled(), form.LastPageSpeed->isEnabled()};
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages: the first of
// three pages prints as 0011.
void PrintTo(const Navigation& n, std::ostream* os) {
    *os << n.first << n.prev << n.next << n.last;
}

// Whether every pixel of the image is white.
bool Blank(const QImage& image) {
    // Stops at the first pixel that is not white. An image without pixels runs no loop and counts
    // as blank, so a test may have to check the size of the box first.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                return false;
    return true;
}

TEST_F(PreviewFormTest, NavigationStepsOnePageAtATimeInBothViews) {
    TPreviewPrinter printer;
    Record(printer, Pages(3));
    auto form = Open(printer);
    EXPECT_EQ(form->StatusText(1), "Sida 1 av 3");
    EXPECT_EQ(NavigationOf(*form), (Navigation{false, false, true, true}));

    QTest::mouseClick(form->NextPageSpeed, Qt::LeftButton);
    EXPECT_EQ(form->CurrentPage, 1);
    EXPECT_EQ(NavigationOf(*form), (Navigation{true, true, true, true}));
    QTest::mouseClick(form->LastPageSpeed, Qt::LeftButton);
    EXPECT_EQ(form->StatusText(1), "Sida 3 av 3");
    EXPECT_EQ(NavigationOf(*form), (Navigation{true, true, false, false}));

    // Two pages: the right panel shows the next page, blank on the last page.
    QTest::mouseClick(form->TwoPageBut, Qt::LeftButton);
    EXPECT_TRUE(form->PagePanel2->isVisible());
    EXPECT_EQ(form->PagePanel2->size(), form->PagePanel->size());
    EXPECT_EQ(form->PagePanel2->x(), form->PagePanel->x() + form->PagePanel->width() + 20);
    EXPECT_TRUE(Blank(PageImage(form->PB2)));
    QTest::mouseClick(form->PrevPageSpeed, Qt::LeftButton);
    EXPECT_EQ(form->CurrentPage, 1);
    EXPECT_FALSE(Blank(PageImage(form->PB2)));
    // Pages 2 and 3 are both in view here, yet next and last stay enabled: the buttons follow the
    // left page, which can still move on to page 3.
    EXPECT_EQ(NavigationOf(*form), (Navigation{true, true, true, true}));
    QTest::mouseClick(form->FirstPageSpeed, Qt::LeftButton);
    EXPECT_EQ(form->StatusText(1), "Sida 1–2 av 3");
    EXPECT_EQ(NavigationOf(*form), (Navigation{false, false, true, true}));
}

TEST_F(PreviewFormTest, APreviewWithoutPagesShowsABlankPage) {
    TPreviewPrinter printer;
    Record(printer, {});
    ASSERT_EQ(printer.PageCount(), 0);
    auto form = Open(printer);
    // CurrentPage is 0 even without a page, and the text counts from one, hence page 1 of 0.
    EXPECT_EQ(form->StatusText(1), "Sida 1 av 0");
    EXPECT_EQ(NavigationOf(*form), (Navigation{false, false, false, false}));
    EXPECT_GT(form->PB1->width(), 0);
    EXPECT_TRUE(Blank(PageImage(form->PB1)));
    // No key leaves the page either.
    QTest::keyClick(form.get(), Qt::Key_End);
    QTest::keyClick(form.get(), Qt::Key_PageDown);
    EXPECT_EQ(form->CurrentPage, 0);
}

TEST_F(PreviewFormTest, ZoomEntriesSetTheFactorAndItsStatus) {
    TPreviewPrinter printer;
    Record(printer, Pages(2));
    auto form = Open(printer);
    const int inch = form->logicalDpiY();
    const TDeviceMetrics device = printer.Pages(0).Metrics;
    struct Case {
        int entry;
        const char* status;
        double zoom;
    } cases[] = {{6, "100%", 1.0}, {4, "50%", 0.5}, {11, "400%", 4.0}, {3, "25%", 0.25}};
    for (const Case& c : cases) {
        ChooseZoom(*form, c.entry);
        EXPECT_EQ(form->StatusText(0), c.status) << c.entry;
        EXPECT_DOUBLE_EQ(form->Zoom, c.zoom) << c.entry;
        // The page height in inches times the screen's dots per inch and the factor, cut to whole
        // pixels. For example, at 96 dots per inch and 50%, a page 7016 high at 600 per inch gives
        // 96 * 0.5 * 7016 / 600 = 561.28, so 561.
        EXPECT_EQ(form->PagePanel->height(),
                  int(inch * c.zoom * device.PageHeight / device.PixelsPerInchY))
            << c.entry;
        EXPECT_FALSE(form->FitPageBut->isChecked() || form->FitWidthBut->isChecked());
    }

    // "Anpassad" keeps the factor of the last layout.
    ChooseZoom(*form, 5);
    // Entry 5 is 75%; entry 2, chosen next, has no factor of its own and must change neither the
    // size nor the status.
    const QSize at75 = form->PagePanel->size();
    ChooseZoom(*form, 2);
    EXPECT_EQ(form->PagePanel->size(), at75);
    EXPECT_EQ(form->StatusText(0), "75%");

    // The fit buttons select their entries; any other entry lifts them and the two pages.
    QTest::mouseClick(form->FitWidthBut, Qt::LeftButton);
    QApplication::processEvents(); // the scroll bars come and go after the layout
    EXPECT_EQ(form->ZoomBox->currentIndex(), 1);
    EXPECT_TRUE(form->FitWidthBut->isChecked());
    // Fitting the width keeps 20 pixels free. The viewport is read after the events ran, since a
    // vertical scroll bar narrows it.
    EXPECT_EQ(form->PagePanel->width(), form->ScrollBox1->viewport()->width() - 20);
    QTest::mouseClick(form->TwoPageBut, Qt::LeftButton);
    EXPECT_EQ(form->ZoomBox->currentIndex(), 0);
    EXPECT_TRUE(form->FitPageBut->isChecked());
    EXPECT_TRUE(form->PagePanel2->isVisible());
    ChooseZoom(*form, 6);
    EXPECT_FALSE(form->TwoPageBut->isChecked());
    EXPECT_FALSE(form->PagePanel2->isVisible());
}

TEST_F(PreviewFormTest, FitToPageCentresThePageAndNeedsNoScrollBar) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    auto form = Open(printer);
    QApplication::processEvents();
    const QSize visible = form->ScrollBox1->viewport()->size();
    EXPECT_EQ(form->ContainPanel->height(), visible.height() - 1);
    EXPECT_EQ(form->ContainPanel->width(), visible.width() - 1);
    // The fitted factor times the page height may come out a hair below the room.
    EXPECT_NEAR(form->PagePanel->height(), visible.height() - 20, 1);
    // Each width is halved on its own with integer division; halving the difference could miss by
    // a pixel: 880 / 2 - 481 / 2 is 440 - 240 = 200, while (880 - 481) / 2 is 199.
    EXPECT_EQ(form->PagePanel->x(), form->ContainPanel->width() / 2 - form->PagePanel->width() / 2);
    EXPECT_FALSE(form->ScrollBox1->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->ScrollBox1->verticalScrollBar()->isVisible());
}

TEST_F(PreviewFormTest, SmallWindowsFitThePageAtTheirFactorAndShowTheFloor) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    struct Case {
        int boxHeight;
        bool tiny; // a visible height of 20 pixels or less
    } cases[] = {{200, false}, {20, true}};
    for (const Case& c : cases) {
        auto form = Open(printer, QSize(400, 300));
        form->ScrollBox1->setFixedHeight(c.boxHeight);
        QApplication::processEvents();
        form->ScrollBox1Resize();
        // maximumViewportSize is the viewport as it would be without scroll bars, so the value
        // does not depend on whether one is showing.
        const int visible = form->ScrollBox1->maximumViewportSize().height();
        // Proves that the box height still puts the case on its intended side of 20 pixels, where
        // the margin leaves the page no room.
        EXPECT_EQ(c.tiny, visible <= 20) << visible;
        EXPECT_EQ(form->StatusText(0), "25%");
        EXPECT_DOUBLE_EQ(form->Zoom, 0.25);
        EXPECT_GT(form->PagePanel->height(), 0);
        EXPECT_GT(form->PagePanel->width(), 0);
        // A box of 200 leaves the page at most 180 pixels, less than an A4 page takes at 25% on a
        // 96 dpi screen (about 280), yet the status and Zoom report the floor.
        if (!c.tiny) {
            EXPECT_NEAR(form->PagePanel->height(), visible - 20, 1); // laid out below 25 %
        }
    }
}

TEST_F(PreviewFormTest, MagnifierZoomsInToFourAndThenOut) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    auto form = Open(printer);
    ChooseZoom(*form, 6);
    // Each click multiplies or divides the factor by 1.5, starting from 1.0. The cursor belongs to
    // the step just made, not to the next: it is still 40 after 7.59375 and becomes 41 only with
    // the first step out, 7.59375 / 1.5 = 5.0625.
    struct Step {
        double zoom;
        int cursor;
    } steps[] = {{1.5, 40},     {2.25, 40},   {3.375, 40}, {5.0625, 40},
                 {7.59375, 40}, {5.0625, 41}, {3.375, 41}};
    int heightBefore = 0, clickedY = 0;
    for (const Step& step : steps) {
        heightBefore = form->PagePanel->height();
        clickedY = form->PB1->rect().center().y();
        QTest::mouseClick(form->PB1, Qt::LeftButton, {}, form->PB1->rect().center());
        EXPECT_DOUBLE_EQ(form->Zoom, step.zoom);
        EXPECT_EQ(form->PageCursor(), step.cursor) << step.zoom;
        EXPECT_EQ(form->ZoomBox->currentIndex(), 2);
    }
    // The clicked point comes to the middle of the scroll box.
    QScrollBar* vertical = form->ScrollBox1->verticalScrollBar();
    const float fy = float(clickedY) / float(heightBefore);
    // The clicked fraction of the page is found again at the new height and moved up by half the
    // box, then held within the scroll range. With a fraction of 0.5, a page 3000 high and a box
    // of 600, the bar goes to 1500 - 300 = 1200.
    EXPECT_EQ(vertical->value(),
              std::clamp(int(form->PagePanel->height() * fy) - form->ScrollBox1->height() / 2,
                         vertical->minimum(), vertical->maximum()));
}

TEST_F(PreviewFormTest, MagnifierTurnsBackToZoomInBelowTheFloor) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    auto form = Open(printer);
    // Set directly, because the next step out, 0.2963 / 1.5 = 0.1975, then falls below the floor
    // and has to stop at 0.25.
    form->Zoom = 0.2963;
    form->ZoomOut = true;
    QTest::mouseClick(form->PB1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_DOUBLE_EQ(form->Zoom, 0.25);
    EXPECT_FALSE(form->ZoomOut);
    // The direction has already turned, but the cursor still shows the step out; the next click
    // goes to 0.25 * 1.5 = 0.375 with cursor 40.
    EXPECT_EQ(form->PageCursor(), 41);
    QTest::mouseClick(form->PB1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_DOUBLE_EQ(form->Zoom, 0.375);
    EXPECT_EQ(form->PageCursor(), 40);
}

TEST_F(PreviewFormTest, HandToolDragsTheView) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    auto form = Open(printer);
    ChooseZoom(*form, 11);
    QTest::mouseClick(form->HandCursorBut, Qt::LeftButton);
    EXPECT_EQ(form->PageCursor(), 42);
    EXPECT_FALSE(form->ZoomCursorBut->isChecked());
    QScrollBar* horizontal = form->ScrollBox1->horizontalScrollBar();
    QScrollBar* vertical = form->ScrollBox1->verticalScrollBar();
    horizontal->setValue(200);
    vertical->setValue(300);

    QTest::mousePress(form->PB1, Qt::LeftButton, {}, QPoint(400, 500));
    // Built by hand so that the move carries the left button as held; the button that caused the
    // event is none, as Qt has it for moves.
    QMouseEvent move(QEvent::MouseMove, QPointF(360, 470),
                     form->PB1->mapToGlobal(QPointF(360, 470)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(form->PB1, &move);
    // The view moves against the pointer: it went 40 left and 30 up, so the bars go from 200 to
    // 240 and from 300 to 330.
    EXPECT_EQ(horizontal->value(), 240);
    EXPECT_EQ(vertical->value(), 330);
    EXPECT_DOUBLE_EQ(form->Zoom, 4.0); // the hand does not zoom
    QTest::mouseRelease(form->PB1, Qt::LeftButton, {}, QPoint(360, 470));
    EXPECT_FALSE(form->Dragging);
    QApplication::sendEvent(form->PB1, &move);
    EXPECT_EQ(horizontal->value(), 240);
}

// The wheel zooms around the point of the page under the pointer, as a click there would.
TEST_F(PreviewFormTest, WheelZoomsAtThePointerLikeAClick) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    const QPoint point(300, 200);
    auto clicked = Open(printer);
    ChooseZoom(*clicked, 6);
    QTest::mouseClick(clicked->PB1, Qt::LeftButton, {}, point);

    auto wheeled = Open(printer);
    ChooseZoom(*wheeled, 6);
    const QPointF global = wheeled->PB1->mapToGlobal(QPointF(point));
    QWheelEvent wheel(wheeled->PB1->mapFromGlobal(global), global, {}, QPoint(0, -120),
                      Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(wheeled->ScrollBox1->viewport(), &wheel);
    EXPECT_DOUBLE_EQ(wheeled->Zoom, 1.5);
    EXPECT_EQ(wheeled->ScrollBox1->horizontalScrollBar()->value(),
              clicked->ScrollBox1->horizontalScrollBar()->value());
    EXPECT_EQ(wheeled->ScrollBox1->verticalScrollBar()->value(),
              clicked->ScrollBox1->verticalScrollBar()->value());

    // Away from the user it zooms out.
    QWheelEvent away(wheeled->PB1->mapFromGlobal(global), global, {}, QPoint(0, 120), Qt::NoButton,
                     {}, Qt::NoScrollPhase, false);
    // A combo box would by itself step to another entry on a wheel event. Here the wheel zooms
    // instead, and reaching 1.0 this way keeps the custom entry 2 rather than selecting 100%.
    QApplication::sendEvent(wheeled->ZoomBox, &away);
    EXPECT_DOUBLE_EQ(wheeled->Zoom, 1.0);
    EXPECT_EQ(wheeled->ZoomBox->currentIndex(), 2);
}

// Which columns of the image hold a vertical line of the colour over most of its height.
std::vector<int> LineColumns(const QImage& image, QColor colour) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        int hits = 0;
        for (int y = 0; y < image.height(); ++y)
            hits += image.pixel(x, y) == colour.rgb();
        // Nine tenths leaves room for whatever crosses the line. In a column 1123 pixels high,
        // more than 1010 must match the colour exactly.
        if (hits > image.height() * 9 / 10)
            columns.push_back(x);
    }
    return columns;
}

TEST_F(PreviewFormTest, GridDrawsFourLinesOneInchInside) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    auto form = Open(printer);
    const QColor desk = form->ContainPanel->palette().color(QPalette::Dark);
    EXPECT_TRUE(LineColumns(PageImage(form->PB1), desk).empty());

    QTest::mouseClick(form->GridBut, Qt::LeftButton);
    ASSERT_TRUE(form->GridBut->isChecked());
    const QImage image = PageImage(form->PB1);
    const TDeviceMetrics device = printer.Pages(0).Metrics;
    const double sx = double(image.width()) / device.PageWidth;
    const std::vector<int> columns = LineColumns(image, desk);
    // Each line has to be one pixel wide, since a wider one would add columns. The assertion also
    // guards the indexing below.
    ASSERT_EQ(columns.size(), 2u);
    // One inch of the page in image pixels: with 600 units per inch, a page 4961 wide and an image
    // 794 wide, that is 600 * 794 / 4961 = 96.0.
    EXPECT_NEAR(columns[0], device.PixelsPerInchX * sx, 1.0);
    EXPECT_NEAR(columns[1], (device.PageWidth - device.PixelsPerInchX) * sx, 1.0);
    const std::vector<int> rows = LineColumns(image.transformed(QTransform().rotate(90)), desk);
    EXPECT_EQ(rows.size(), 2u);
}

// The page box replays the page at the screen's device pixels (run at 200 % scaling too, see
// tests/CMakeLists.txt): what it shows is the page drawn straight into an image of that
// resolution, not a smaller picture scaled up.
TEST_F(PreviewFormTest, PaintsThePageAtTheDevicePixelRatio) {
    TPreviewPrinter printer;
    Record(printer, {{"Alfa beta 0123456789", "gamma ÅÄÖ åäö"}});
    auto form = Open(printer);
    ChooseZoom(*form, 6);
    const QImage shown = PageImage(form->PB1);
    const qreal ratio = form->devicePixelRatioF();
    EXPECT_EQ(shown.width(), qRound(form->PB1->width() * ratio));

    QImage direct(shown.size(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set before the painter starts, the painter works in the box's logical pixels,
    // and the scale below maps page units to them.
    direct.setDevicePixelRatio(ratio);
    direct.fill(Qt::white);
    QPainter painter(&direct);
    const TMetafile& page = printer.Pages(0);
    painter.scale(double(form->PB1->width()) / page.Metrics.PageWidth,
                  double(form->PB1->height()) / page.Metrics.PageHeight);
    MetafilePainter::Paint(painter, page,
                           QRectF(0, 0, page.Metrics.PageWidth, page.Metrics.PageHeight));
    painter.end();
    int differing = 0, inked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // inked counts the pixels the reference drew on; differing runs over the whole image,
            // so ink that only the page box shows counts too. A grey difference of up to 8 is
            // accepted.
            const QRgb want = direct.pixel(x, y);
            inked += want != qRgb(255, 255, 255);
            differing += qAbs(qGray(shown.pixel(x, y)) - qGray(want)) > 8;
        }
    // Without enough ink the comparison would say little. With 1000 inked pixels, fewer than 50
    // may differ.
    EXPECT_GT(inked, 100);
    EXPECT_LT(differing, inked / 20) << "of " << inked << " inked pixels";
}

TEST_F(PreviewFormTest, HintsOfTheControlsReachTheStatusBar) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    auto form = Open(printer);
    // The event is sent by hand, as Qt does when the pointer enters a control, so no pointer has
    // to move.
    QStatusTipEvent tip(form->NextPageSpeed->statusTip());
    QApplication::sendEvent(form->NextPageSpeed, &tip);
    EXPECT_EQ(form->StatusText(2), "Nästa sida");
    // Tooltips show on the speed buttons, not on the print buttons, the zoom box and "Stäng".
    EXPECT_EQ(form->GridBut->toolTip(), "Visa marginaler");
    for (QWidget* silent : std::initializer_list<QWidget*>{form->PrintBut, form->PrintSetupBut,
                                                           form->ZoomBox, form->CloseBut})
        EXPECT_TRUE(silent->toolTip().isEmpty()) << silent->objectName().toStdString();
    EXPECT_EQ(form->PrintSetupBut->statusTip(), "Skriv ut");
    EXPECT_NE(form->PrintSetupBut->accessibleName(), form->PrintBut->accessibleName());
}

TEST_F(PreviewFormTest, PrinterSetupIsHiddenWhenNotAllowed) {
    for (bool allowed : {true, false}) {
        TPreviewPrinter printer;
        printer.AllowPrinterSetup = allowed;
        Record(printer, Pages(1));
        auto form = Open(printer);
        EXPECT_EQ(form->PrintSetupBut->isVisible(), allowed);
    }
}

TEST_F(PreviewFormTest, EveryControlHasAnAccessibleNameAndDescription) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    auto form = Open(printer);
    int walked = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"))
            continue; // parts of Qt's own widgets
        ++walked;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << name.toStdString();
        EXPECT_FALSE(widget->accessibleDescription().isEmpty()) << name.toStdString();
    }
    // Keeps the test from passing because the search found few or no named widgets.
    EXPECT_GE(walked, 25);
}

TEST_F(PreviewFormTest, EscClosesTheWindow) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    auto form = Open(printer);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    // Closing only hides the window: the test still owns it and reads its texts.
    EXPECT_EQ(form->CloseBut->text(), "&Stäng");
    EXPECT_EQ(form->windowTitle(), "Förhandsgranska");
}

} // namespace
} // namespace zr::test
