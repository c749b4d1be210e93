/*
 * Opens the preview window's printer setup and save dialogs by clicking its buttons, and checks
 * what they offer and what a choice leads to. The windows are modal, so a test first leaves a
 * handler with WhenModal() and then makes the call or click that opens the window. Handlers nest
 * the same way: the one for the preview window leaves the one for the dialog before it clicks.
 * What they see goes into shared variables, which the test checks once the windows are closed.
 */
#include "PreviewFormFixture.h"
#include "UiTestSupport.h"
#include "platform/graphics/FileTarget.h"
#include "print/zrprn.h"
#include "tests/support/TestSupport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

class PrinterSetupFromPreview : public PreviewFormTest {
protected:
    void SetUp() override {
        PreviewFormTest::SetUp();
        TPreviewForm::Install();
        SetReportConnectionString(QStringLiteral("Provider=SQLite;Data Source=:memory:"));
        // A failure here ends SetUp(), and gtest then skips the test body, so nothing is printed
        // without the folder.
        ASSERT_TRUE(folder_.isValid());
        TPrinter::Global().SetTarget(FileTarget::ForFile(folder_.filePath("printed.pdf")));
    }
    // The paper size and the preview hook are global and would carry over into the next test. The
    // base class comes last, the reverse of SetUp().
    void TearDown() override {
        TPrinter::Global().SetPaperSize(std::nullopt);
        TPreviewPrinter::SetPreviewHook(nullptr);
        PreviewFormTest::TearDown();
    }
    QTemporaryDir folder_;
};

// A confirmed printer setup runs the request again, queries and layout included, on the
// chosen paper and in the chosen orientation, over the template's LANDSCAPE.
TEST_F(PrinterSetupFromPreview, RunsTheRequestAgainWithTheChosenPaperAndOrientation) {
    struct Window {
        int width, height;
    };
    // The handlers hold these by shared pointer, so a handler that is still waiting keeps them
    // alive.
    auto windows = std::make_shared<std::vector<Window>>();
    auto offered = std::make_shared<QPageLayout::Orientation>(QPageLayout::Portrait);
    // Serves both runs: the first window goes on to printer setup, the second is closed. It passes
    // itself on by reference, which holds because onWindow lives until the test ends.
    std::function<bool(QWidget*)> onWindow = [windows, offered, &onWindow](QWidget* modal) {
        auto* form = qobject_cast<TPreviewForm*>(modal);
        if (!form || !form->isVisible())
            return false;
        windows->push_back({form->PreviewPrinter->PageWidth(), form->PreviewPrinter->PageHeight()});
        if (windows->size() == 1) {
            WhenModal([offered, &onWindow](QWidget* dialogModal) {
                auto* dialog = qobject_cast<QPrintDialog*>(dialogModal);
                if (!dialog)
                    return false;
                *offered = dialog->printer()->pageLayout().orientation();
                dialog->printer()->setPageSize(QPageSize(QPageSize::A5));
                dialog->printer()->setPageOrientation(QPageLayout::Portrait);
                dialog->accept();
                WhenModal(onWindow); // the window of the second run
                return true;
            });
            // Clicked only now, as the handler for the print dialog must be waiting before the
            // dialog opens.
            QTest::mouseClick(form->PrintSetupBut, Qt::LeftButton);
        } else {
            form->CloseBut->click();
        }
        return true;
    };
    WhenModal(onWindow);
    PrintReport(DataPath(QStringLiteral("app/landscape.ini")), 1, true);
    EXPECT_EQ(*offered, QPageLayout::Landscape); // the dialog starts at the page's orientation
    ASSERT_EQ(windows->size(), 2u);
    EXPECT_EQ((*windows)[0].width, 7016);
    EXPECT_EQ((*windows)[0].height, 4961);
    // A5 is 148 by 210 mm: at 600 dots per inch, 148 / 25.4 * 600 gives 3496 and 210 / 25.4 * 600
    // gives 4961. The height is the same in both runs, so the width is what shows the new paper.
    EXPECT_EQ((*windows)[1].width, 3496);
    EXPECT_EQ((*windows)[1].height, 4961);
}

// Printer setup offers the printer, and in its properties the paper and the orientation;
// nothing that the print job ignores.
TEST_F(PrinterSetupFromPreview, OffersNothingThatTheJobIgnores) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    auto form = Open(printer);
    auto seen = std::make_shared<QStringList>();
    WhenModal([seen](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog || !dialog->isVisible())
            return false;
        // A child that does not exist counts as not shown, just like a hidden one.
        const auto shown = [](QWidget* window, const char* name) {
            auto* part = window->findChild<QWidget*>(QString::fromLatin1(name));
            return part && part->isVisibleTo(window);
        };
        for (const char* name : {"copiesTab", "optionsTab", "tabs"})
            if (shown(dialog, name))
                *seen << name;
        for (auto* button : dialog->findChildren<QPushButton*>())
            if (button->isVisibleTo(dialog) && button->text().contains(u"Options"))
                *seen << "Options";
        // The print dialog is itself still a modal window when this handler starts waiting, so it
        // has to be told apart from the properties window.
        WhenModal([seen, shown, dialog](QWidget* properties) {
            if (properties == dialog || !properties->isVisible())
                return false;
            for (const char* name : {"pagesPerSheetButtonGroup", "topMargin"})
                if (shown(properties, name))
                    *seen << name;
            // The opposite check: these must be there, and a missing one is noted as, say, "no
            // portrait".
            for (const char* name : {"pageSizeCombo", "portrait", "landscape"})
                if (!shown(properties, name))
                    *seen << QStringLiteral("no %1").arg(QLatin1String(name));
            // The inner window closes before the dialog that opened it.
            properties->close();
            dialog->reject();
            return true;
        });
        Find<QPushButton>(*dialog, "properties").click();
        return true;
    });
    QTest::mouseClick(form->PrintSetupBut, Qt::LeftButton);
    // Comparing the list itself, not its length, makes a failure name the offending parts.
    EXPECT_EQ(*seen, QStringList());
}

// The save dialog proposes the template's file name with the chosen format's extension.
TEST_F(PrinterSetupFromPreview, SaveProposesTheTemplatesName) {
    auto proposed = std::make_shared<QStringList>();
    WhenModal([proposed](QWidget* modal) {
        auto* form = qobject_cast<TPreviewForm*>(modal);
        if (!form || !form->isVisible())
            return false;
        WhenModal([proposed](QWidget* dialogModal) {
            auto* dialog = qobject_cast<QFileDialog*>(dialogModal);
            if (!dialog)
                return false;
            *proposed << QFileInfo(dialog->selectedFiles().value(0)).fileName();
            // Selecting a filter from code does not emit filterSelected, which Qt keeps for a
            // user's choice, so the signal is sent by hand.
            dialog->selectNameFilter(dialog->nameFilters().value(1));
            emit dialog->filterSelected(dialog->nameFilters().value(1));
            *proposed << QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->reject();
            return true;
        });
        QTest::mouseClick(form->SaveBut, Qt::LeftButton);
        form->CloseBut->click();
        return true;
    });
    PrintReport(DataPath(QStringLiteral("app/rows.ini")), 1, true);
    // From rows.ini: the first name was read as the dialog came up, the second after the switch to
    // the second filter.
    EXPECT_EQ(*proposed, QStringList({"rows.pdf", "rows.png"}));
}

} // namespace
} // namespace zr::test
