#pragma once

#include "PdfBuffer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

namespace zr::pdf {

// The object layer of a PDF file: numbered objects written as they come (in any order of
// number), then the cross-reference table and trailer. Output is buffered and written to the
// device in large pieces; a failed write raises Exception.
class PdfFile {
public:
    explicit PdfFile(QIODevice& out);

    // A new object number, to be written later with WriteObject or WriteStream.
    int Reserve();
    void WriteObject(int number, const PdfBuffer& body);
    // A stream object; `entries` are extra dictionary entries (e.g. "/Filter /FlateDecode").
    void WriteStream(int number, std::string_view entries, std::string_view data);
    // Cross-reference table and trailer, then everything is handed to the device.
    void Finish(int root, int info);

private:
    void BeginObject(int number);
    void Append(std::string_view bytes);
    void Flush();

    QIODevice& out_;
    std::string pending_;
    uint64_t flushed_ = 0;
    std::vector<uint64_t> offsets_{0}; // by object number; 0 = not written yet
};

} // namespace zr::pdf
