/*
 * Passes each page through two stages: AddPage checks it and hands it to the page thread, which
 * draws its content and queues that for compression; a callback then writes the stream and the
 * page dictionary. Finish ends both stages in that order before it writes what the pages share.
 */
#include "PdfWriter.h"

#include "../Exception.h"
#include "DeflateQueue.h"
#include "PageThread.h"
#include "PdfBuffer.h"
#include "PdfDeflater.h"
#include "PdfFile.h"
#include "PdfPageContent.h"
#include "PdfResources.h"

#include <QCoreApplication>
#include <vector>

namespace zr::pdf {

namespace {

// Called from AddPage, so a bad page is refused in the caller's own call. The resolutions are
// later divisors for the MediaBox, so zero must not get through.
void CheckMetrics(const TDeviceMetrics& m, size_t pageNumber) {
    if (m.PixelsPerInchX <= 0 || m.PixelsPerInchY <= 0 || m.PageWidth <= 0 || m.PageHeight <= 0)
        throw Exception(QCoreApplication::translate(
                            "PdfWriter",
                            "Page %1 has no usable page size (%2 x %3 pixels at %4 x %5 "
                            "pixels per inch)")
                            .arg(pageNumber)
                            .arg(m.PageWidth)
                            .arg(m.PageHeight)
                            .arg(m.PixelsPerInchX)
                            .arg(m.PixelsPerInchY));
}

} // namespace

// Member order matters: file and deflater come before resources, which keeps references to both
// and reserves a number from file in its constructor.
struct PdfWriter::Impl {
    explicit Impl(QIODevice& out, const PdfDocumentInfo& info)
        : file(out), info(info), catalog(file.Reserve()), pageTree(file.Reserve()),
          resources(file, deflater) {}

    PdfFile file;
    PdfDocumentInfo info;
    PdfDeflater deflater;
    int catalog;
    int pageTree;
    PdfResources resources;
    std::vector<int> pages; // page object numbers, for the page tree
    PdfBuffer content;      // reused for every page
    DeflateQueue contentStreams;
    bool finished = false; // Finish was called
    bool complete = false; // and wrote the whole file
    size_t added = 0;      // pages given to AddPage
    // Last, so that it stops before the rest goes.
    PageThread pageThread{[this](const TMetafile& page) { WritePage(page); }};

    // On the page thread, in the order the pages were added.
    void WritePage(const TMetafile& page) {
        const TDeviceMetrics& m = page.Metrics;
        content.Clear();
        PdfPageContent(content, resources).Draw(page);
        // Both numbers are reserved while drawing, in page order, because the page tree needs the
        // page's number and the dictionary needs that of its contents.
        const int contents = file.Reserve();
        const int number = file.Reserve();
        pages.push_back(number);
        // Capturing m by value copies the metrics, so the callback does not depend on page still
        // existing.
        contentStreams.Push(content.Bytes(), [this, contents, number, m](std::string_view stream) {
            file.WriteStream(contents, "/Filter /FlateDecode", stream);
            PdfBuffer dict;
            dict << "<< /Type /Page /Parent " << pageTree << " 0 R /MediaBox [0 0 ";
            // Pixels become points, 72 to the inch: 4960 pixels at 600 per inch give 595.2.
            dict.Decimal(m.PageWidth * 72.0 / m.PixelsPerInchX, 3) << ' ';
            dict.Decimal(m.PageHeight * 72.0 / m.PixelsPerInchY, 3)
                << "] /Resources " << resources.ObjectNumber() << " 0 R /Contents " << contents
                << " 0 R >>";
            file.WriteObject(number, dict);
        });
    }

    // Reads pages, which the page thread fills, so that thread must have finished first.
    void WritePageTree() {
        PdfBuffer tree;
        tree << "<< /Type /Pages /Count " << pages.size() << " /Kids [";
        for (size_t i = 0; i < pages.size(); ++i)
            tree << (i ? " " : "") << pages[i] << " 0 R";
        tree << "] >>";
        file.WriteObject(pageTree, tree);
    }

    int WriteInfo() {
        PdfBuffer dict;
        dict << "<< /Producer (zreport)";
        if (!info.Title.isEmpty()) {
            dict << " /Title ";
            dict.TextString(info.Title);
        }
        dict << " >>";
        const int number = file.Reserve();
        file.WriteObject(number, dict);
        return number;
    }
};

PdfWriter::PdfWriter(QIODevice& out, const PdfDocumentInfo& info)
    : impl_(std::make_unique<Impl>(out, info)) {}

PdfWriter::~PdfWriter() = default;

void PdfWriter::AddPage(TMetafile page) {
    Impl& d = *impl_;
    if (d.finished)
        throw Exception(QCoreApplication::translate("PdfWriter",
                                                    "A page was added to a finished PDF document"));
    CheckMetrics(page.Metrics, d.added + 1);
    d.pageThread.Push(std::move(page));
    // Counted only once the push has succeeded, so a refused page does not shift the numbers in
    // later messages.
    ++d.added;
}

void PdfWriter::Finish() {
    Impl& d = *impl_;
    if (d.finished) {
        if (!d.complete) // a repeated call must not pass off a broken file as written
            throw Exception(
                QCoreApplication::translate("PdfWriter", "The PDF document could not be finished"));
        return;
    }
    // Set before the work starts: if a step below throws, complete stays false, and a repeated
    // call throws instead of writing again.
    d.finished = true;
    // The page thread goes first because it still pushes content streams and registers fonts,
    // images and page numbers.
    d.pageThread.Finish();
    d.contentStreams.Drain();
    d.resources.Finish();
    d.WritePageTree();
    const int info = d.WriteInfo();
    PdfBuffer catalog;
    catalog << "<< /Type /Catalog /Pages " << d.pageTree << " 0 R >>";
    d.file.WriteObject(d.catalog, catalog);
    d.file.Finish(d.catalog, info);
    d.complete = true;
}

} // namespace zr::pdf
