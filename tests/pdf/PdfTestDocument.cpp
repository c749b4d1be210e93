/*
 * Builds recorded pages for tests, writes them as a PDF and inspects the file with outside
 * programs. A PageBuilder collects ops until Take hands over the page; WritePdf puts the pages
 * through PdfWriter and lets qpdf check the result when it is installed; PdfFileCheck then reads
 * the file at its path.
 */
#include "PdfTestDocument.h"

#include "platform/pdf/PdfWriter.h"
#include "platform/pdf/TextShaper.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <cmath>
#include <gtest/gtest.h>

namespace zr::test {

PageBuilder::PageBuilder() {
    // 4960 by 7016 pixels is A4 at 600 pixels per inch.
    page_.Metrics = {Ppi, Ppi, 4960, 7016};
}

std::shared_ptr<const TFont> PageBuilder::Font(const QString& name, int size, TFontStyles style,
                                               TColor color) {
    auto font = std::make_shared<TFont>();
    font->Name = name;
    font->Size = size;
    font->Style = style;
    font->Color = color;
    font->PixelsPerInch = Ppi;
    return font;
}

TTextOp& PageBuilder::Text(const QString& text, int x, int y, std::shared_ptr<const TFont> font,
                           Align align) {
    const int width = int(std::lround(TextShaper::Instance().TextWidth(*font, text)));
    // Here x is the left edge, right edge or middle, depending on align. With x 1000 and a width
    // of 101, Left starts at 1000, Right at 899 and the centred case at 950, as 101 / 2 is cut to
    // 50.
    const int left = align == Left ? x : align == Right ? x - width : x - width / 2;
    page_.Ops.push_back(TTextOp{left, y, width, text, std::move(font)});
    return std::get<TTextOp>(page_.Ops.back());
}

TMetafile PageBuilder::Take() {
    TMetafile page = std::move(page_);
    page_ = {};
    // The metrics survive the reset, so the builder can go on with another page of the same size.
    page_.Metrics = page.Metrics;
    return page;
}

// The path is made from dir_, so dir_ must be constructed before path_.
PdfFileCheck::PdfFileCheck(const QString& name) : path_(dir_.filePath(name)) {}

QByteArray PdfFileCheck::Bytes() const {
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int PdfFileCheck::Qpdf(const QString& path, QString* report) {
    QProcess qpdf;
    qpdf.setProcessChannelMode(QProcess::MergedChannels);
    qpdf.start("qpdf", {"--check", path});
    qpdf.waitForFinished(120000);
    if (report)
        *report = QString::fromUtf8(qpdf.readAll());
    // A crash gives -1, so it cannot pass for the 0 of a clean check.
    return qpdf.exitStatus() == QProcess::NormalExit ? qpdf.exitCode() : -1;
}

QString PdfFileCheck::Text(int page) const {
    QStringList args;
    // Page numbers start at 1; 0 or less leaves the range out and gives the text of the whole
    // document.
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return RunProgram("pdftotext", args << "-enc"
                                        << "UTF-8" << path_ << "-");
}

QString PdfFileCheck::Info() const {
    return RunProgram("pdfinfo", {"-enc", "UTF-8", path_});
}
QString PdfFileCheck::Fonts() const {
    return RunProgram("pdffonts", {path_});
}
QString PdfFileCheck::BoundingBoxes() const {
    return RunProgram("pdftotext", {"-bbox", "-enc", "UTF-8", path_, "-"});
}

void WritePdf(const QString& path, const std::vector<TMetafile>& pages, const QString& title) {
    QFile file(path);
    // A failed ASSERT returns from this function only, so the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    pdf::PdfWriter writer(file, {title});
    for (const TMetafile& page : pages)
        writer.AddPage(page);
    writer.Finish();
    // Closing flushes what is still buffered, so qpdf reads the complete file.
    file.close();
    if (HaveProgram("qpdf")) {
        QString report;
        EXPECT_EQ(PdfFileCheck::Qpdf(path, &report), 0) << report.toStdString();
    }
}

} // namespace zr::test
