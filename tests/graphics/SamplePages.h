/*
 * Records small A6 pages and sends them through a print target as one complete job, so that tests
 * of different targets can share the same input.
 */
#pragma once

#include "platform/graphics/PaperSetup.h"
#include "platform/graphics/PrintTarget.h"
#include "platform/graphics/TMetafileCanvas.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <vector>

namespace zr::test {

inline const PaperSetup kPaper{100, QPageSize(QPageSize::A6)};

// A page recorded for the paper with a little of everything on it.
inline TMetafile SamplePage(const QString& text) {
    TMetafile page;
    TMetafileCanvas canvas(page, kPaper.Metrics(TPrinterOrientation::poPortrait));
    canvas.Font().Name = QStringLiteral("Arial");
    canvas.Font().Size = 12;
    // Without a clear brush the rounded frame, drawn last, would be filled over the text and the
    // line.
    canvas.Brush().Style = TBrushStyle::bsClear;
    canvas.TextOut(20, 20, text);
    canvas.MoveTo(20, 60);
    canvas.LineTo(300, 60);
    canvas.RoundRect(10, 10, 380, 100, 10, 10);
    return page;
}

// count sample pages, "1", "2", ...
inline std::vector<TMetafile> SamplePages(int count) {
    std::vector<TMetafile> pages;
    for (int page = 1; page <= count; ++page)
        pages.push_back(SamplePage(QString::number(page)));
    return pages;
}

// One whole job: an empty list still begins and ends a document, and an exception from AddPage
// leaves it without EndDoc.
inline void Print(PrintTarget& target, const std::vector<TMetafile>& pages,
                  const QString& title = QStringLiteral("Sample")) {
    target.BeginDoc(PrintJob{title});
    for (const TMetafile& page : pages)
        target.AddPage(page);
    target.EndDoc();
}

} // namespace zr::test
