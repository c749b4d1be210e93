// The preview window's keys, its page number field and its find field.
#include "../PrevPrinter.h"
#include "PrevForm.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>

namespace zr {

namespace {

// The entry "100%": 1.0 has index 3 in PercentFactors and the percentages start at
// FirstPercentEntry, 3, which makes 6. Inserting a zoom entry before it shifts this number.
constexpr int HundredPercentEntry = 6;

} // namespace

// Makes each key an action of the window, working whichever of its widgets has the focus. The page
// keys ask the buttons whether there is a page to go to, because the handlers they call do not
// check; PrintBut and SaveBut are pressed with click(), which does nothing on a disabled button.
void TPreviewForm::BindKeys() {
    const auto bind = [this](const char* name, const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    bind("PreviousPageKey", QKeySequence::keyBindings(QKeySequence::MoveToPreviousPage), [this] {
        if (PrevPageSpeed->isEnabled())
            PrevPageButClick();
    });
    bind("NextPageKey", QKeySequence::keyBindings(QKeySequence::MoveToNextPage), [this] {
        if (NextPageSpeed->isEnabled())
            NextPageButClick();
    });
    bind("FirstPageKey", {QKeySequence(Qt::Key_Home)}, [this] {
        if (FirstPageSpeed->isEnabled())
            FirstPageSpeedClick();
    });
    bind("LastPageKey", {QKeySequence(Qt::Key_End)}, [this] {
        if (LastPageSpeed->isEnabled())
            LastPageSpeedClick();
    });
    bind("PrintKey", QKeySequence::keyBindings(QKeySequence::Print), [this] { PrintBut->click(); });
    bind("SaveKey", QKeySequence::keyBindings(QKeySequence::Save), [this] { SaveBut->click(); });
    bind("ZoomInKey", QKeySequence::keyBindings(QKeySequence::ZoomIn), [this] { StepZoom(1); });
    bind("ZoomOutKey", QKeySequence::keyBindings(QKeySequence::ZoomOut), [this] { StepZoom(-1); });
    bind("ActualSizeKey", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] {
        ZoomBox->setCurrentIndex(HundredPercentEntry);
        ZoomBoxChange();
    });
    // The old number is selected so that typing replaces it instead of adding digits to it.
    bind("GoToPageKey", {QKeySequence(Qt::CTRL | Qt::Key_L)}, [this] {
        PageEdit->setFocus(Qt::ShortcutFocusReason);
        PageEdit->selectAll();
    });
    bind("FindKey", QKeySequence::keyBindings(QKeySequence::Find), [this] {
        FindEdit->setFocus(Qt::ShortcutFocusReason);
        FindEdit->selectAll();
    });
    bind("FindNextKey", QKeySequence::keyBindings(QKeySequence::FindNext), [this] { FindNext(); });
    bind("FindPreviousKey", QKeySequence::keyBindings(QKeySequence::FindPrevious),
         [this] { FindPrevious(); });
}

void TPreviewForm::StepZoom(int direction) {
    // The next zoom entry above (or below) the present zoom.
    const int count = int(std::size(PercentFactors));
    // Runs upwards from the smallest factor or downwards from the largest and stops at the first
    // one past Zoom, which need not be an entry itself. From 1.1, direction 1 finds 1.25 (entry 7)
    // and -1 finds 1.0 (entry 6). Beyond the last factor the loop ends and the zoom stays.
    for (int i = direction > 0 ? 0 : count - 1; i >= 0 && i < count; i += direction) {
        const double factor = PercentFactors[i];
        // The small tolerance keeps a zoom that equals an entry, but for rounding, from selecting
        // that same entry again.
        if (direction > 0 ? factor > Zoom + 1e-9 : factor < Zoom - 1e-9) {
            ZoomBox->setCurrentIndex(FirstPercentEntry + i);
            ZoomBoxChange();
            return;
        }
    }
}

void TPreviewForm::PageEditChanged() {
    const int count = PreviewPrinter ? PreviewPrinter->PageCount() : 0;
    const int page = PageEdit->value() - 1;
    // Without pages the field still shows 1, so the count has to be checked here as well as the
    // current page.
    if (page < 0 || page >= count || page == CurrentPage)
        return;
    ShowPage(page);
    UpdateNavigation();
}

// Runs from the event filter, before the field has handled the key. The text is therefore taken
// now and compared in a queued call, after the field has accepted or refused the digit. With 3
// pages and "1" in the field, typing 5 would make 15; the text stays "1" and is marked.
void TPreviewForm::WatchPageKey(const QKeyEvent& key) {
    MarkPageRefused(false);
    // A digit that leaves the text as it was made a number of no page: the field refused it.
    if (key.text().isEmpty() || !key.text().at(0).isDigit())
        return;
    QMetaObject::invokeMethod(
        this, [this, before = PageEdit->text()] { MarkPageRefused(PageEdit->text() == before); },
        Qt::QueuedConnection);
}

void TPreviewForm::MarkPageRefused(bool refused) {
    // Every key in the page field asks for the mark to go. Without this return, each of them would
    // also empty the find panel, which the refusal message shares with the hit count.
    if (PageEdit->property("refused").toBool() == refused)
        return;
    PageEdit->setProperty("refused", refused);
    // Starting from the parent's palette gives the field its normal colours back when the mark
    // goes. The text is set to black along with the light background so that it stays readable
    // under a dark colour scheme.
    QPalette palette = PageEdit->parentWidget()->palette();
    if (refused) {
        palette.setColor(QPalette::Base, QColor(255, 205, 205));
        palette.setColor(QPalette::Text, Qt::black);
    }
    PageEdit->setPalette(palette);
    SetShownText(panels_[3],
                 refused ? tr("Sidan finns inte: %1 sidor").arg(PreviewPrinter->PageCount())
                         : QString(),
                 tr("Sökning"));
}

void TPreviewForm::EndFind() {
    // Clearing the field emits textChanged, and FindTextChanged then searches for the empty text,
    // which drops the hits, empties the panel and repaints the pages.
    FindEdit->clear();
    ScrollBox1->setFocus(Qt::OtherFocusReason);
}

void TPreviewForm::FindTextChanged() {
    // Searches anew at each change of the text, starting from the page in view. ShowHit may have
    // moved that page, so further typing goes on from the hit reached so far.
    finder_.Find(*PreviewPrinter, FindEdit->text(), CurrentPage);
    ShowHit();
}

// After a new search the current hit is already the first one from this page on, so a step follows
// only when the text is unchanged.
void TPreviewForm::FindNext() {
    if (finder_.Text() != FindEdit->text())
        finder_.Find(*PreviewPrinter, FindEdit->text(), CurrentPage);
    else
        finder_.Step(1);
    ShowHit();
}

void TPreviewForm::FindPrevious() {
    if (finder_.Text() != FindEdit->text())
        finder_.Find(*PreviewPrinter, FindEdit->text(), CurrentPage);
    // Steps after a new search too, since Find settles on a hit at or after the current page and
    // the one wanted lies before it. If Find picks the third of five hits, the second is shown.
    finder_.Step(-1);
    ShowHit();
}

// Brings window and status in line with the finder's current hit: count, page, scroll position and
// highlights. Callers change the finder first.
void TPreviewForm::ShowHit() {
    const auto& hits = finder_.Hits();
    const QString status = finder_.Text().isEmpty() ? QString()
                           : hits.empty()
                               ? tr("Ingen träff")
                               : tr("Träff %1 av %2").arg(finder_.Current() + 1).arg(hits.size());
    SetShownText(panels_[3], status, tr("Sökning"));
    // Without hits Current() is -1 and must not be used as an index below. The repaint removes the
    // highlights of the previous search.
    if (hits.empty()) {
        PB1->update();
        PB2->update();
        return;
    }
    const PageTextFinder::Hit& hit = hits[size_t(finder_.Current())];
    // In the two-page view a hit on the right-hand page is already visible, so the pages do not
    // move for it.
    const bool onSecond = TwoPageBut->isChecked() && hit.Page == CurrentPage + 1;
    if (hit.Page != CurrentPage && !onSecond) {
        ShowPage(hit.Page);
        UpdateNavigation();
    }
    // Scroll the hit into view.
    QWidget* box = hit.Page == CurrentPage ? PB1 : PB2;
    const TDeviceMetrics device = PageDevice();
    // The hit's box is in device pixels of the page and has to be scaled to the page box on
    // screen. With a box 600 wide for a page of 4800, sx is 0.125 and a centre at 2400 lands at
    // 300.
    const double sx = double(box->width()) / device.PageWidth;
    const double sy = double(box->height()) / device.PageHeight;
    const QPointF centre = finder_.Box(hit).center();
    const QPoint at = box->mapTo(ContainPanel, QPoint(int(centre.x() * sx), int(centre.y() * sy)));
    // Leaves 60 pixels around the hit's centre where the scroll range allows it, so that the hit
    // does not end up right at the edge.
    ScrollBox1->ensureVisible(at.x(), at.y(), 60, 60);
    // Needed even when the page has not changed, because the current hit has moved.
    PB1->update();
    PB2->update();
}

} // namespace zr
