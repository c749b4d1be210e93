/*
 * Builds the preview window and turns its buttons, mouse and wheel into changes of page, zoom and
 * scroll position. The constructor sets up widgets, status panels and handlers before FormCreate
 * picks the starting state; the first show then puts an event filter on the whole application and
 * displays page 0. A page change is ShowPage followed by UpdateNavigation: the first sets
 * CurrentPage, the second derives from it which buttons are enabled. A zoom change selects an
 * entry of ZoomBox and then has ScrollBox1Resize act on it.
 */
#include "PrevForm.h"

#include "../PrevPrinter.h"
#include "ScreenCursors.h"
#include "TPrinterSetupDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QWheelEvent>

namespace zr {

namespace {

// Ids under which FormCreate loads the cursor images and SetPageCursor looks them up. PageCursor()
// hands them out as plain numbers, and pageCursor_ starts at 40 in the header, so they have to
// change together.
constexpr int MagnifierInCursor = 40;
constexpr int MagnifierOutCursor = 41;
constexpr int HandCursor = 42;

} // namespace

TPreviewForm::TPreviewForm(QWidget* parent) : QDialog(parent) {
    // Has to come first: the widgets used below do not exist until setupUi has made them.
    setupUi(this);
    // A title bar with the maximize button alone: the window closes through "Stäng" or Esc.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMaximizeButtonHint);
    ScrollBox1->viewport()->setBackgroundRole(QPalette::Button);
    ContainPanel->setBackgroundRole(QPalette::Dark);
    PagePanel->setBackgroundRole(QPalette::Base);
    PagePanel2->setBackgroundRole(QPalette::Base);
    // The status panels: zoom and page of 120 pixels, the hint taking the rest (50 at least),
    // and the find status at the right end.
    panels_[0] = AddStatusPanel("ZoomStatus", tr("Zoom"), tr("Den visade sidans zoom"), 120,
                                PanelFit::Fixed);
    panels_[1] =
        AddStatusPanel("PageStatus", tr("Sida"), tr("Den visade sidans nummer och antalet sidor"),
                       120, PanelFit::Fixed);
    panels_[2] = AddStatusPanel("HintStatus", tr("Tips"), tr("Tips om kontrollen under pekaren"),
                                50, PanelFit::Rest);
    panels_[3] = AddStatusPanel("FindStatus", tr("Sökning"),
                                tr("Antalet träffar och den som visas"), 120, PanelFit::RightEnd);
    // Painting and mouse input of the page boxes and resizing of the scroll box are handled in
    // eventFilter, so these widgets need no subclasses of their own.
    for (QWidget* box : {PB1, PB2, static_cast<QWidget*>(ScrollBox1)})
        box->installEventFilter(this);
    PrinterSetupDialog1 = new TPrinterSetupDialog(this);
    ConnectHandlers();
    BindKeys();
    FormCreate();
}

TPreviewForm::~TPreviewForm() = default;

// Makes one label of the status bar, which owns it as its parent. Panels added with addWidget
// stand from left to right in the order of the calls; the stretch of 1 gives Rest the free width,
// while addPermanentWidget puts RightEnd at the right edge.
QLabel* TPreviewForm::AddStatusPanel(const char* name, const QString& accessibleName,
                                     const QString& description, int width, PanelFit fit) {
    auto* panel = new QLabel(StatusBar1);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAccessibleName(accessibleName);
    panel->setAccessibleDescription(description);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    switch (fit) {
    case PanelFit::Fixed:
        panel->setFixedWidth(width);
        StatusBar1->addWidget(panel);
        break;
    case PanelFit::Rest:
        panel->setMinimumWidth(width);
        StatusBar1->addWidget(panel, 1);
        break;
    case PanelFit::RightEnd:
        panel->setMinimumWidth(width);
        StatusBar1->addPermanentWidget(panel);
        break;
    }
    return panel;
}

void TPreviewForm::ConnectHandlers() {
    // activated fires only when the user picks an entry, not on setCurrentIndex. Code that selects
    // an entry itself must therefore call ZoomBoxChange or ScrollBox1Resize afterwards.
    connect(ZoomBox, &QComboBox::activated, this, &TPreviewForm::ZoomBoxChange);
    connect(FitPageBut, &QToolButton::clicked, this, &TPreviewForm::FitPageButClick);
    connect(FitWidthBut, &QToolButton::clicked, this, &TPreviewForm::FitWidthButClick);
    connect(TwoPageBut, &QToolButton::clicked, this, &TPreviewForm::TwoPageButClick);
    connect(GridBut, &QToolButton::clicked, this, &TPreviewForm::GridButClick);
    connect(ZoomCursorBut, &QToolButton::clicked, this, &TPreviewForm::ZoomCursorButClick);
    connect(HandCursorBut, &QToolButton::clicked, this, &TPreviewForm::HandCursorButClick);
    connect(FirstPageSpeed, &QToolButton::clicked, this, &TPreviewForm::FirstPageSpeedClick);
    connect(PrevPageSpeed, &QToolButton::clicked, this, &TPreviewForm::PrevPageButClick);
    connect(NextPageSpeed, &QToolButton::clicked, this, &TPreviewForm::NextPageButClick);
    connect(LastPageSpeed, &QToolButton::clicked, this, &TPreviewForm::LastPageSpeedClick);
    connect(PrintBut, &QToolButton::clicked, this, &TPreviewForm::PrintButClick);
    connect(PrintSetupBut, &QToolButton::clicked, this, &TPreviewForm::PrintSetupButClick);
    connect(SaveBut, &QToolButton::clicked, this, &TPreviewForm::SaveButClick);
    connect(CloseBut, &QPushButton::clicked, this, &TPreviewForm::CloseButClick);
    connect(FindEdit, &QLineEdit::textChanged, this, &TPreviewForm::FindTextChanged);
    connect(FindEdit, &QLineEdit::returnPressed, this, &TPreviewForm::FindNext);
    connect(PageEdit, &QSpinBox::valueChanged, this, &TPreviewForm::PageEditChanged);
}

void TPreviewForm::FormCreate() {
    ZoomBox->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
    ScreenCursors::Load(MagnifierInCursor, QStringLiteral(":/preview/ZOOMIN"), {12, 12});
    ScreenCursors::Load(MagnifierOutCursor, QStringLiteral(":/preview/ZOOMOUT"), {12, 12});
    ScreenCursors::Load(HandCursor, QStringLiteral(":/preview/HANDMOVE"), {16, 16});
    // Comes after the loads because it sets the magnifier cursor on both page boxes.
    ZoomCursorButClick();
}

void TPreviewForm::FormShow() {
    ShowPage(0);
    // Must be set before ShowAppHint, which falls back on it when given an empty hint.
    idleHint_ = IdleHint();
    ShowAppHint(QString());
    UpdateNavigation();
}

void TPreviewForm::FormClose() {
    qApp->removeEventFilter(this);
    Dragging = false;
}

// The shown_ flag limits the set-up to the first show, so showing the window again after it was
// hidden does not jump back to page 0.
void TPreviewForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    qApp->installEventFilter(this);
    FormShow();
}

// Takes the application-wide filter off again, so that a closed window no longer sees the events
// of the rest of the program.
void TPreviewForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QDialog::closeEvent(event);
}

void TPreviewForm::keyPressEvent(QKeyEvent* event) {
    // Esc in the find field ends the search; elsewhere it presses the close button, as a
    // cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Pressing CloseBut leads through close() to closeEvent and so to FormClose. Left to
        // QDialog, Esc would call reject() instead.
        if (FindEdit->hasFocus())
            EndFind();
        else
            CloseBut->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TPreviewForm::event(QEvent* event) {
    // The hints of the controls under the pointer reach the hint panel of the status bar.
    if (event->type() == QEvent::StatusTip) {
        ShowAppHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

// Sees the events of the whole application once the window is shown, besides those of the three
// boxes it is installed on directly. Returning true consumes an event; returning false lets its
// receiver handle it as usual, so branches that only observe return false.
bool TPreviewForm::eventFilter(QObject* watched, QEvent* event) {
    // The hint of a control goes when the pointer leaves it.
    if (event->type() == QEvent::Leave) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // The window test matters because widgets of other windows pass through here too. A widget
        // without a status tip has put nothing in the panel, so leaving it clears nothing.
        if (widget && widget->window() == this && !widget->statusTip().isEmpty())
            ShowAppHint(QString());
        return false;
    }
    if (watched == PageEdit && event->type() == QEvent::KeyPress)
        WatchPageKey(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::Wheel) {
        // The wheel zooms wherever over this window it turns.
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Wheel events of other windows, such as an open dialog, go on to them untouched.
        if (!widget || widget->window() != this)
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // A purely sideways turn has a y of 0. It is consumed without a zoom step, since
        // FormMouseWheel would take 0 for a turn backwards.
        if (wheel->angleDelta().y() != 0)
            FormMouseWheel(wheel->modifiers(), wheel->angleDelta().y(),
                           wheel->globalPosition().toPoint());
        return true;
    }
    if (watched == ScrollBox1) {
        if (event->type() == QEvent::Resize)
            ScrollBox1Resize();
        return false;
    }
    if (watched != PB1 && watched != PB2)
        return false;
    auto* box = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Paint:
        // PBPaint draws the whole box; returning true keeps the widget's own paint handler from
        // running after it.
        PBPaint(box);
        return true;
    case QEvent::MouseButtonPress:
    // The second press of a quick pair arrives as a double click rather than a press. Handling
    // both alike makes two fast clicks two zoom steps.
    case QEvent::MouseButtonDblClick:
        if (box == PB1) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            PB1MouseDown(mouse->button(), mouse->modifiers(), at.x(), at.y());
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (box == PB1) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            PB1MouseMove(at.x(), at.y());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (box == PB1) {
            PB1MouseUp();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// Takes a zero-based index and does not check it: callers pass one that exists, or 0 when there
// are no pages. The buttons keep their old state until UpdateNavigation is called.
void TPreviewForm::ShowPage(int index) {
    CurrentPage = index;
    const int count = PreviewPrinter ? PreviewPrinter->PageCount() : 0;
    ShowPageStatus();
    SetShownText(PageCountLabel, tr("av %1").arg(count));
    // Both setMaximum and setValue can emit valueChanged, which would call PageEditChanged in the
    // middle of the update. The maximum stays at least 1 so that the field has a valid number even
    // without pages.
    PageEdit->blockSignals(true);
    PageEdit->setMaximum(std::max(count, 1));
    PageEdit->setValue(index + 1);
    PageEdit->blockSignals(false);
    PB1->update();
    PB2->update();
}

void TPreviewForm::ShowPageStatus() {
    const int count = PreviewPrinter ? PreviewPrinter->PageCount() : 0;
    // Both pages of the two-page view.
    const QString text = TwoPageBut->isChecked() && CurrentPage + 1 < count
                             ? tr("Sida %1–%2 av %3").arg(CurrentPage + 1).arg(CurrentPage + 2)
                             : tr("Sida %1 av %2").arg(CurrentPage + 1);
    SetShownText(panels_[1], text.arg(count));
}

void TPreviewForm::SetShownText(QLabel* label, const QString& text, const QString& whenEmpty) {
    // A screen reader reads a label's name: the text it shows. Setting the name tells
    // assistive technology that it changed; an unchanged text tells it nothing.
    const QString name = text.isEmpty() ? whenEmpty : text;
    if (label->text() == text && label->accessibleName() == name)
        return;
    label->setText(text);
    label->setAccessibleName(name);
}

// Call it after every change of CurrentPage. The enabled states are more than display: the page
// buttons and their keys step without a range check of their own, relying on a disabled button at
// either end.
void TPreviewForm::UpdateNavigation() {
    const int count = PreviewPrinter ? PreviewPrinter->PageCount() : 0;
    NextPageSpeed->setEnabled(CurrentPage + 1 < count);
    PrevPageSpeed->setEnabled(CurrentPage > 0);
    FirstPageSpeed->setEnabled(PrevPageSpeed->isEnabled());
    LastPageSpeed->setEnabled(NextPageSpeed->isEnabled());
    PrintSetupBut->setVisible(PreviewPrinter && PreviewPrinter->AllowPrinterSetup);
}

void TPreviewForm::ShowAppHint(const QString& hint) {
    SetShownText(panels_[2], hint.isEmpty() ? idleHint_ : hint, tr("Tips"));
}

QString TPreviewForm::StatusText(int panel) const {
    return panels_[panel]->text();
}

// ZoomBox entry 0 fits the page, 1 fits the width, 2 stands for a free zoom set by the magnifier,
// and the percentages follow from FirstPercentEntry on.
void TPreviewForm::FitPageButClick() {
    ZoomBox->setCurrentIndex(0);
    ZoomBoxChange();
}

void TPreviewForm::FitWidthButClick() {
    ZoomBox->setCurrentIndex(1);
    ZoomBoxChange();
}

void TPreviewForm::ZoomBoxChange() {
    ScrollBox1Resize();
}

// Switching between one and two pages goes back to the fit-page entry, and the resize lays the
// desk out anew.
void TPreviewForm::TwoPageButClick() {
    ZoomBox->setCurrentIndex(0);
    ScrollBox1Resize();
}

void TPreviewForm::GridButClick() {
    PB1->update();
    PB2->update();
}

void TPreviewForm::SetPageCursor(int id) {
    pageCursor_ = id;
    PB1->setCursor(ScreenCursors::Cursor(id));
    PB2->setCursor(ScreenCursors::Cursor(id));
}

void TPreviewForm::ZoomCursorButClick() {
    SetPageCursor(MagnifierInCursor);
}

void TPreviewForm::HandCursorButClick() {
    SetPageCursor(HandCursor);
}

void TPreviewForm::FirstPageSpeedClick() {
    ShowPage(0);
    UpdateNavigation();
}

void TPreviewForm::PrevPageButClick() {
    ShowPage(CurrentPage - 1);
    UpdateNavigation();
}

void TPreviewForm::NextPageButClick() {
    ShowPage(CurrentPage + 1);
    UpdateNavigation();
}

void TPreviewForm::LastPageSpeedClick() {
    // PreviewPrinter is not tested here: LastPageSpeed is enabled only when a printer has a page
    // after the current one.
    ShowPage(PreviewPrinter->PageCount() - 1);
    UpdateNavigation();
}

// Serves both tools, and the wheel through FormMouseWheel. ZoomOut holds the direction of the
// coming magnifier click and turns round at the limits, so repeated clicks run in to a large zoom
// and then back out.
void TPreviewForm::PB1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (ZoomCursorBut->isChecked()) {
        // The clicked point is kept as a fraction of the page, because the resize below changes
        // the page's size in pixels.
        const float fx = float(x) / float(PagePanel->width());
        const float fy = float(y) / float(PagePanel->height());
        if (ZoomOut) {
            SetPageCursor(MagnifierOutCursor);
            Zoom = Zoom / 1.5;
            // Tested after the division: from 0.296 a click gives 0.198, which is below 0.25, so
            // the next click enlarges again.
            ZoomOut = Zoom >= 0.25;
        } else {
            SetPageCursor(MagnifierInCursor);
            // Tested before the multiplication: at 3.375 the click gives 5.06 and the direction
            // stays inward; the click after it sets ZoomOut and still enlarges, to 7.59.
            ZoomOut = Zoom >= 4.0;
            Zoom = Zoom * 1.5;
        }
        // Selects the free zoom entry, so that the resize works with Zoom rather than with a fit
        // or a fixed percentage.
        ZoomBox->setCurrentIndex(2);
        ScrollBox1Resize();
        // Brings the clicked point to the middle of the scroll box. A click at 200 on a page 800
        // wide is the fraction 0.25; at 1200 wide the point lies at 300, and a box 400 wide
        // scrolls to 100. The scroll bar limits values outside its range, as near the page's
        // edges.
        ScrollBox1->horizontalScrollBar()->setValue(int(PagePanel->width() * fx) -
                                                    ScrollBox1->width() / 2);
        ScrollBox1->verticalScrollBar()->setValue(int(PagePanel->height() * fy) -
                                                  ScrollBox1->height() / 2);
    }
    if (HandCursorBut->isChecked()) {
        DragX = x;
        DragY = y;
        Dragging = true;
    }
}

// The coordinates are relative to PB1, which moves with the scrolling, so DragX and DragY stay as
// set at the press. Grabbed at 100 and moved to 90, the page scrolls by 10 and the grabbed point
// is under the pointer again.
void TPreviewForm::PB1MouseMove(int x, int y) {
    if (!Dragging)
        return;
    QScrollBar* horizontal = ScrollBox1->horizontalScrollBar();
    QScrollBar* vertical = ScrollBox1->verticalScrollBar();
    horizontal->setValue(horizontal->value() + (DragX - x));
    vertical->setValue(vertical->value() + (DragY - y));
}

void TPreviewForm::PB1MouseUp() {
    Dragging = false;
}

void TPreviewForm::FormMouseWheel(Qt::KeyboardModifiers shift, int wheelDelta, QPoint globalPos) {
    // Overrides the direction left by the last magnifier click: a positive delta takes the
    // dividing branch of PB1MouseDown, a negative one the multiplying branch.
    ZoomOut = wheelDelta > 0;
    // The wheel may turn over any widget of the window, so the position is converted from the
    // screen to PB1 and may lie outside it.
    const QPoint at = PB1->mapFromGlobal(globalPos);
    PB1MouseDown(Qt::LeftButton, shift, at.x(), at.y());
}

void TPreviewForm::CloseButClick() {
    close();
}

} // namespace zr
