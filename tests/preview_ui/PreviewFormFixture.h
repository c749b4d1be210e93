#pragma once

#include "platform/graphics/PrintTarget.h"
#include "preview/PrevPrinter.h"
#include "preview/ui/PrevForm.h"
#include "tests/graphics/PrinterFixture.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace zr::test {

// Runs step on the modal window on top, again and again, until it returns true; gives up
// after a few seconds.
inline void WhenModal(std::function<bool(QWidget*)> step) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if ((modal && step(modal)) || ++*tries > 250) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(20);
}

// A preview window on pages recorded for the screen (no printer chosen), shown offscreen at a
// fixed size.
class PreviewFormTest : public PrinterFixture {
protected:
    // Records one page per list, each line of text below the one before.
    static void Record(TPreviewPrinter& printer, const std::vector<QStringList>& pages) {
        printer.BeginDoc();
        for (size_t page = 0; page < pages.size(); ++page) {
            if (page > 0)
                printer.NewPage();
            printer.Canvas();
            int y = 100;
            for (const QString& line : pages[page]) {
                printer.Canvas().TextOut(100, y, line);
                y += 40;
            }
        }
        printer.EndDoc();
    }
    static std::vector<QStringList> Pages(int count) {
        std::vector<QStringList> pages;
        for (int i = 1; i <= count; ++i)
            pages.push_back({QStringLiteral("Sida nummer %1").arg(i)});
        return pages;
    }

    static std::unique_ptr<TPreviewForm> Open(TPreviewPrinter& printer,
                                              QSize size = QSize(900, 700)) {
        auto form = std::make_unique<TPreviewForm>();
        form->PreviewPrinter = &printer;
        form->setWindowState(Qt::WindowNoState);
        form->resize(size);
        form->ScrollBox1Resize();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    // What a page box shows, on the white of its page panel.
    static QImage PageImage(QWidget* box) {
        return box->parentWidget()->grab(box->geometry()).toImage();
    }

    static void ChooseZoom(TPreviewForm& form, int index) {
        form.ZoomBox->setCurrentIndex(index);
        emit form.ZoomBox->activated(index);
    }
};

} // namespace zr::test
