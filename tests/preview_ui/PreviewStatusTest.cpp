#include "PreviewFormFixture.h"
#include "UiTestSupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Esc in the find field ends the search and stays in the window; on the page it closes.
TEST_F(PreviewFormTest, EscInTheFindFieldEndsTheSearch) {
    TPreviewPrinter printer;
    Record(printer, {{"Alfa"}, {"alfa"}});
    auto form = Open(printer);
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(form->FindEdit, "alfa");
    ASSERT_EQ(form->Finder().Hits().size(), 2u);
    QTest::keyClick(form->FindEdit, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->FindEdit->text(), "");
    EXPECT_TRUE(form->Finder().Hits().empty());
    EXPECT_EQ(form->StatusText(3), "");
    EXPECT_TRUE(form->ScrollBox1->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

// The page field shows the page count beside it; a number of no page is marked until the
// next key.
TEST_F(PreviewFormTest, ThePageFieldShowsTheCountAndMarksANumberOfNoPage) {
    TPreviewPrinter printer;
    Record(printer, Pages(5));
    auto form = Open(printer);
    EXPECT_EQ(form->PageCountLabel->text(), "av 5");
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(form->PageEdit->hasFocus());
    QWidget* field = QApplication::focusWidget();
    QTest::keyClick(field, Qt::Key_9);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->PageEdit->property("refused").toBool());
    EXPECT_EQ(form->StatusText(3), "Sidan finns inte: 5 sidor");
    QTest::keyClick(field, Qt::Key_4);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->PageEdit->property("refused").toBool());
    EXPECT_EQ(form->StatusText(3), "");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(form->CurrentPage, 3);
}

// A long count beside the page field leaves the close button inside a window 800 wide (a
// maximized window on a screen of 800 logical pixels, as at scale 2 on 1600): the find field
// gives way.
TEST_F(PreviewFormTest, TheToolBarFitsTheWindowWithALongPageCount) {
    TPreviewPrinter printer;
    Record(printer, Pages(2001));
    auto form = Open(printer, QSize(800, 600));
    ASSERT_EQ(form->PageCountLabel->text(), "av 2001");
    EXPECT_LE(form->minimumSizeHint().width(), 800);
    EXPECT_EQ(form->width(), 800);
    const QRect close(form->CloseBut->mapTo(form.get(), QPoint()), form->CloseBut->size());
    EXPECT_TRUE(form->rect().contains(close));
    EXPECT_FALSE(close.intersects(
        QRect(form->FindEdit->mapTo(form.get(), QPoint()), form->FindEdit->size())));
    // Room the window gains widens the find field to its full width before it opens a gap
    // before the close button.
    for (int width = 800; width <= 1000; width += 5) {
        form->resize(width, 600);
        QCoreApplication::processEvents();
        const int gap = form->CloseBut->x() - form->SaveBut->geometry().right() - 1;
        EXPECT_TRUE(form->FindEdit->width() == 160 || gap <= form->ToolBarLayout->spacing())
            << width << ": find field " << form->FindEdit->width() << ", gap " << gap;
    }
}

TEST_F(PreviewFormTest, TheTwoPageViewNamesBothPages) {
    TPreviewPrinter printer;
    Record(printer, Pages(3));
    auto form = Open(printer);
    QTest::mouseClick(form->TwoPageBut, Qt::LeftButton);
    EXPECT_EQ(form->StatusText(1), "Sida 1–2 av 3");
    QTest::mouseClick(form->LastPageSpeed, Qt::LeftButton);
    EXPECT_EQ(form->StatusText(1), "Sida 3 av 3");
    QTest::mouseClick(form->FirstPageSpeed, Qt::LeftButton);
    ChooseZoom(*form, 6); // any zoom but "Hel sida" shows one page
    EXPECT_EQ(form->StatusText(1), "Sida 1 av 3");
}

TEST_F(PreviewFormTest, TheHintGoesWhenThePointerLeavesItsControl) {
    TPreviewPrinter printer;
    Record(printer, Pages(2));
    auto form = Open(printer);
    // On a real display the pointer's events come when the server sends them.
    QTest::mouseMove(form->NextPageSpeed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->StatusText(2) == "Nästa sida"; }, 2000));
    QTest::mouseMove(form->PB1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->StatusText(2).isEmpty(); }, 2000))
        << form->StatusText(2).toStdString();
}

// A screen reader reads what the status fields show.
TEST_F(PreviewFormTest, TheStatusFieldsAreNamedByTheirText) {
    TPreviewPrinter printer;
    Record(printer, Pages(3));
    auto form = Open(printer);
    ChooseZoom(*form, 8);
    QTest::mouseClick(form->NextPageSpeed, Qt::LeftButton);
    form->FindEdit->setText(QStringLiteral("nummer"));
    auto* zoom = &Find<QLabel>(*form, "ZoomStatus");
    auto* page = &Find<QLabel>(*form, "PageStatus");
    auto* found = &Find<QLabel>(*form, "FindStatus");
    EXPECT_EQ(AccessibleName(zoom), "150%");
    EXPECT_EQ(AccessibleName(page), "Sida 2 av 3");
    EXPECT_EQ(AccessibleName(found), form->StatusText(3));
    EXPECT_FALSE(form->StatusText(3).isEmpty());
    EXPECT_EQ(AccessibleName(form->PageCountLabel), "av 3");
    form->FindEdit->clear();
    EXPECT_EQ(AccessibleName(found), "Sökning"); // showing nothing, it keeps its name
}

// Coming back from a zoom that scrolls to one that fits leaves nothing to scroll, and the page
// fits the whole visible area again.
TEST_F(PreviewFormTest, TheScrollRangeFollowsTheZoom) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    for (const QSize size : {QSize(900, 700), QSize(1100, 850), QSize(1600, 1200)})
        for (int fitting : {0, 4}) {
            SCOPED_TRACE(QStringLiteral("%1x%2 entry %3")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(fitting)
                             .toStdString());
            auto form = Open(printer, size);
            ChooseZoom(*form, fitting);
            const QString fittedZoom = form->StatusText(0);
            const QSize fittedDesk = form->ContainPanel->size();
            ChooseZoom(*form, 9);
            QScrollBar* vertical = form->ScrollBox1->verticalScrollBar();
            ASSERT_GT(vertical->maximum(), 0);
            vertical->setValue(vertical->maximum() / 2);
            ChooseZoom(*form, fitting);
            QCoreApplication::processEvents();
            EXPECT_EQ(vertical->maximum(), 0);
            EXPECT_EQ(vertical->value(), 0);
            EXPECT_EQ(form->ScrollBox1->horizontalScrollBar()->maximum(), 0);
            // Laid out as if the large zoom had never been: the scroll bars it needed are gone.
            EXPECT_EQ(form->StatusText(0), fittedZoom);
            EXPECT_EQ(form->ContainPanel->size(), fittedDesk);
        }
}

} // namespace
} // namespace zr::test
