/*
 * Lays out a PDF file as a sequence of numbered objects and remembers the byte offset of each for
 * the closing table. Everything passes through Append into a pending buffer, which Flush hands to
 * the device. A number has to be reserved before its object is written, and Finish comes last,
 * once each reserved number has its object.
 */
#include "PdfFile.h"

#include "../Exception.h"
#include "../WriteAll.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>

namespace zr::pdf {

namespace {
constexpr size_t FlushSize = 1 << 18;
constexpr uint64_t MaxOffset = 10'000'000'000; // cross-reference offsets have ten digits
} // namespace

PdfFile::PdfFile(QIODevice& out) : out_(out) {
    // Before an append the buffer holds less than FlushSize, so a piece of up to 256 KiB fits
    // without reallocation.
    pending_.reserve(FlushSize * 2);
    // The comment of high bytes marks the file as binary for transfer programs.
    Append("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFile::Reserve() {
    // Slot 0 exists from the start, so the first number handed out is 1.
    offsets_.push_back(0);
    return int(offsets_.size() - 1);
}

void PdfFile::BeginObject(int number) {
    // Zero can mark an unwritten object because the header already occupies offset 0.
    if (number <= 0 || size_t(number) >= offsets_.size() || offsets_[size_t(number)] != 0)
        throw Exception(QCoreApplication::translate(
                            "PdfWriter", "PDF object %1 is not reserved or written twice")
                            .arg(number));
    offsets_[size_t(number)] = flushed_ + pending_.size();
    PdfBuffer head;
    head << number << " 0 obj\n";
    Append(head.Bytes());
}

void PdfFile::WriteObject(int number, const PdfBuffer& body) {
    BeginObject(number);
    Append(body.Bytes());
    Append("\nendobj\n");
}

void PdfFile::WriteStream(int number, std::string_view entries, std::string_view data) {
    BeginObject(number);
    PdfBuffer dict;
    // Length counts the data alone, not the line break before endstream.
    dict << "<< /Length " << data.size();
    if (!entries.empty())
        dict << ' ' << entries;
    dict << " >>\nstream\n";
    Append(dict.Bytes());
    Append(data);
    Append("\nendstream\nendobj\n");
}

void PdfFile::Finish(int root, int info) {
    const uint64_t xref = flushed_ + pending_.size();
    // Objects all start before the table, so this one check covers their offsets too.
    if (xref >= MaxOffset)
        throw Exception(QCoreApplication::translate(
            "PdfWriter", "The PDF file is too large for its cross-reference table"));
    PdfBuffer table;
    table << "xref\n0 " << offsets_.size() << "\n0000000000 65535 f \n";
    for (size_t i = 1; i < offsets_.size(); ++i) {
        if (offsets_[i] == 0)
            throw Exception(QCoreApplication::translate(
                                "PdfWriter", "PDF object %1 was reserved but never written")
                                .arg(i));
        // Ten digits of offset, zero-padded: every entry is exactly 20 bytes.
        char entry[] = "0000000000 00000 n \n";
        // Digits fill in from the right: offset 1234 puts 4, 3, 2, 1 into positions 9 down to 6,
        // giving 0000001234.
        for (uint64_t offset = offsets_[i], digit = 10; offset > 0 && digit > 0; offset /= 10)
            entry[--digit] = char('0' + offset % 10);
        table << std::string_view(entry, 20);
    }
    table << "trailer\n<< /Size " << offsets_.size() << " /Root " << root << " 0 R /Info " << info
          << " 0 R >>\nstartxref\n"
          << int64_t(xref) << "\n%%EOF\n";
    Append(table.Bytes());
    Flush();
}

void PdfFile::Append(std::string_view bytes) {
    pending_.append(bytes);
    if (pending_.size() >= FlushSize)
        Flush();
}

void PdfFile::Flush() {
    if (pending_.empty())
        return;
    if (!WriteAll(out_, pending_.data(), qint64(pending_.size()))) {
        const auto* file = qobject_cast<QFileDevice*>(&out_);
        throw Exception(
            file ? QCoreApplication::translate("PdfWriter", "Cannot write \"%1\": %2")
                       .arg(file->fileName(), out_.errorString())
                 : QCoreApplication::translate("PdfWriter", "Cannot write the PDF file: %1")
                       .arg(out_.errorString()));
    }
    // Moving the count from pending_ to flushed_ keeps their sum, the current file position,
    // unchanged. After a failed write neither is touched.
    flushed_ += pending_.size();
    pending_.clear();
}

} // namespace zr::pdf
