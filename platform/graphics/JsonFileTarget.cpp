#include "JsonFileTarget.h"

#include "DocumentJson.h"
#include "OutputFile.h"

namespace zr {

void JsonFileTarget::BeginDoc(const PrintJob& job) {
    job_ = job;
    pages_.clear();
}

void JsonFileTarget::AddPage(const TMetafile& page) {
    pages_.push_back(page);
}

void JsonFileTarget::EndDoc() {
    const QByteArray json = DocumentJson::Write(job_, Metrics(job_.Orientation), pages_);
    pages_.clear();
    const std::unique_ptr<QSaveFile> file = OutputFile::Open(Path());
    OutputFile::Write(*file, json, Path());
    OutputFile::Commit(*file);
}

} // namespace zr
