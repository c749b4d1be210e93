#pragma once

#include "platform/recording/TMetafile.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace zr::test {

// Builds A4 pages at 600 dpi the way the recording canvas does: texts measured by the
// shaper, positioned by their alignment.
class PageBuilder {
public:
    static constexpr int Ppi = 600;
    PageBuilder();

    std::shared_ptr<const TFont> Font(const QString& name, int size, TFontStyles style = {},
                                      TColor color = clBlack);
    // x is the left edge, the right edge or the centre, as the alignment says.
    enum Align { Left, Right, Center };
    TTextOp& Text(const QString& text, int x, int y, std::shared_ptr<const TFont> font,
                  Align align = Left);
    template <typename Op> void Add(Op op) { page_.Ops.push_back(std::move(op)); }
    TMetafile Take();

private:
    TMetafile page_;
};

// Where a PDF document produced by a test lives, and what the poppler and qpdf tools say
// about it.
class PdfFileCheck {
public:
    explicit PdfFileCheck(const QString& name);
    QString Path() const { return path_; }
    QByteArray Bytes() const;

    // qpdf --check: its exit code (0 when clean) and its report.
    static int Qpdf(const QString& path, QString* report);
    QString Text(int page = 0) const; // pdftotext, one page or all
    QString Info() const;             // pdfinfo
    QString Fonts() const;            // pdffonts
    QString BoundingBoxes() const;    // pdftotext -bbox (XHTML)

private:
    QTemporaryDir dir_;
    QString path_;
};

// Writes pages to a file with the PDF writer and expects qpdf to find the file clean.
void WritePdf(const QString& path, const std::vector<TMetafile>& pages, const QString& title);

} // namespace zr::test
