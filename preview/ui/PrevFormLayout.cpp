// The preview window's layout of the page panels on the desk, and the painting of a page box.
#include "../../platform/SysUtils.h"
#include "../../platform/graphics/MetafilePainter.h"
#include "../../platform/graphics/ScreenMetrics.h"
#include "../PrevPrinter.h"
#include "PrevForm.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace zr {

namespace {

constexpr long double MinimumZoom = 0.25;
// Page panels never shrink below a pixel nor grow beyond what a widget can hold.
constexpr long double LargestPanel = 100000;

// Limits before converting, so that a huge factor cannot overflow the int. Fractions are cut:
// 528.9 becomes 528 and 0.3 becomes 1.
int PanelExtent(long double pixels) {
    return int(std::trunc(std::clamp(pixels, 1.0L, LargestPanel)));
}

} // namespace

TDeviceMetrics TPreviewForm::PageDevice() const {
    TDeviceMetrics device;
    if (PreviewPrinter)
        device = {PreviewPrinter->PixelsPerInchX(), PreviewPrinter->PixelsPerInchY(),
                  PreviewPrinter->PageWidth(), PreviewPrinter->PageHeight()};
    // The layout and the painting divide by these values. One that is not above zero replaces the
    // whole device, so that resolution and page size still belong together.
    if (device.PixelsPerInchX <= 0 || device.PixelsPerInchY <= 0 || device.PageWidth <= 0 ||
        device.PageHeight <= 0)
        return ScreenMetrics::Current();
    return device;
}

QSize TPreviewForm::ClientSize(QSize desk) const {
    // The scroll bars that the desk's size calls for, as the scroll box will show them.
    const QSize full = ScrollBox1->maximumViewportSize();
    const int barWidth = ScrollBox1->verticalScrollBar()->sizeHint().width();
    const int barHeight = ScrollBox1->horizontalScrollBar()->sizeHint().height();
    bool horizontal = desk.width() > full.width();
    bool vertical = desk.height() > full.height();
    if (horizontal && !vertical)
        vertical = desk.height() > full.height() - barHeight;
    if (vertical && !horizontal)
        horizontal = desk.width() > full.width() - barWidth;
    return {full.width() - (vertical ? barWidth : 0), full.height() - (horizontal ? barHeight : 0)};
}

QSize TPreviewForm::PageBoxSize(long double factor) const {
    // A factor that is no number or not above zero (a custom zoom of 0) lays the page out at
    // the smallest zoom.
    const long double laid = std::isfinite(factor) && factor > 0 ? factor : MinimumZoom;
    const TDeviceMetrics device = PageDevice();
    const long double inch = logicalDpiY();
    return {PanelExtent(inch * laid * device.PageWidth / device.PixelsPerInchX),
            PanelExtent(inch * laid * device.PageHeight / device.PixelsPerInchY)};
}

QSize TPreviewForm::DeskSize(QSize page, bool twoPages) {
    return {page.width() + 20 + (twoPages ? page.width() + 20 : 0), page.height() + 20};
}

double TPreviewForm::FactorOf(int index, QSize desk) const {
    const TDeviceMetrics device = PageDevice();
    const long double inch = logicalDpiY();
    switch (index) {
    case 0: {
        // A visible area of 20 pixels or less has no room for a fitted page: the smallest
        // zoom instead of a page of no size.
        const int room = ClientSize(desk).height() - 20;
        if (room <= 0)
            return double(MinimumZoom);
        return double((room / inch) / ((long double)device.PageHeight / device.PixelsPerInchY));
    }
    case 1: {
        const int room = ClientSize(desk).width() - 20;
        if (room <= 0)
            return double(MinimumZoom);
        return double((room / inch) / ((long double)device.PageWidth / device.PixelsPerInchX));
    }
    case 2:
        return Zoom;
    default:
        if (index >= FirstPercentEntry &&
            index < FirstPercentEntry + int(std::size(PercentFactors)))
            return PercentFactors[index - FirstPercentEntry];
        return 1.0;
    }
}

void TPreviewForm::ScrollBox1Resize() {
    const int entry = ZoomBox->currentIndex();
    FitPageBut->setChecked(entry == 0);
    FitWidthBut->setChecked(entry == 1);
    if (entry == -1)
        ZoomBox->setCurrentIndex(0);
    const int index = ZoomBox->currentIndex();
    if (index != 0)
        TwoPageBut->setChecked(false);
    const bool twoPages = TwoPageBut->isChecked();
    // A fitted page fits the area that it leaves itself, whatever scroll bars the zoom before
    // called for: first the area without scroll bars, then, where the fitted page calls for
    // one (a page wider than the window fitted to its height), the area beside it.
    long double f = FactorOf(index, QSize());
    if (const QSize desk = DeskSize(PageBoxSize(f), twoPages); ClientSize(desk) != ClientSize({}))
        f = FactorOf(index, desk);

    PagePanel->resize(PageBoxSize(f));
    PagePanel2->setVisible(twoPages);
    if (twoPages)
        PagePanel2->resize(PagePanel->size());

    const QSize desk = DeskSize(PagePanel->size(), twoPages);
    const int w = desk.width();
    const int h = desk.height();
    const QSize client = ClientSize(desk);
    ContainPanel->resize(w >= client.width() ? w : client.width() - 1,
                         h >= client.height() ? h : client.height() - 1);

    const int top = ContainPanel->height() > PagePanel->height() + 20
                        ? ContainPanel->height() / 2 - PagePanel->height() / 2
                        : 10;
    const int left = w < ContainPanel->width() ? ContainPanel->width() / 2 - (w - 20) / 2 : 10;
    PagePanel->move(left, top);
    PagePanel2->move(left + PagePanel->width() + 20, top);

    if (!(f >= MinimumZoom))
        f = MinimumZoom;
    Zoom = double(f);
    SetShownText(panels_[0], FormatNumber(double(f * 100), 0) + u'%');
    ShowPageStatus(); // one page or two
}

void TPreviewForm::PBPaint(QWidget* box) {
    const bool first = box == PB1;
    const int page = first ? CurrentPage : CurrentPage + 1;
    const int count = PreviewPrinter ? PreviewPrinter->PageCount() : 0;
    // With two pages shown and the last one on the left, the right box stays without a picture.
    const bool drawn = page >= 0 && page < count && (first || TwoPageBut->isChecked());
    const TDeviceMetrics device = PageDevice();

    // Page pixels of the physical page fill the box.
    QPainter painter(box);
    // From here on drawing is in page pixels at any zoom, which the hit boxes and margin lines
    // rely on.
    painter.scale(double(box->width()) / device.PageWidth,
                  double(box->height()) / device.PageHeight);
    if (drawn) {
        const TMetafile& picture = PreviewPrinter->Pages(page);
        MetafilePainter::Paint(painter, picture,
                               QRectF(0, 0, picture.Metrics.PageWidth, picture.Metrics.PageHeight));
        // After the picture, since the marks blend with what is already painted.
        PaintHits(painter, page);
    }
    if (GridBut->isChecked()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Width 0 is a cosmetic pen: one pixel wide whatever the scale.
        painter.setPen(QPen(ContainPanel->palette().color(QPalette::Dark), 0));
        // Pixels per inch used as a distance put each line one inch from its edge.
        const int x = device.PixelsPerInchX, y = device.PixelsPerInchY;
        const int w = device.PageWidth, h = device.PageHeight;
        painter.drawLine(x, 0, x, h);
        painter.drawLine(w - x, 0, w - x, h);
        painter.drawLine(0, y, w, y);
        painter.drawLine(0, h - y, w, h - y);
    }
}

void TPreviewForm::PaintHits(QPainter& painter, int page) {
    const std::span<const PageTextFinder::Hit> hits = finder_.HitsOn(page);
    if (hits.empty())
        return;
    // The loop knows the current hit by its address, so HitsOn must give a view of the elements in
    // Hits(), not copies.
    const PageTextFinder::Hit* current =
        finder_.Current() >= 0 ? &finder_.Hits()[size_t(finder_.Current())] : nullptr;
    painter.save();
    // Multiplying works like a marker pen: white paper takes the colour, black text stays black.
    // The save and restore around it keep this mode away from the margin lines drawn later.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    for (const PageTextFinder::Hit& hit : hits)
        painter.fillRect(finder_.Box(hit),
                         &hit == current ? QColor(255, 150, 30) : QColor(255, 235, 60));
    painter.restore();
}

} // namespace zr
