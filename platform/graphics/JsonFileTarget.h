#pragma once

#include "DocumentJson.h"
#include "FileTarget.h"

#include <memory>

namespace zr {

class DocumentFile;

// The recording itself as a JSON document (DocumentJson), written page by page as the job
// sends them: compact, or indented when pretty.
class JsonFileTarget : public FileTarget {
public:
    JsonFileTarget(const QString& path, const PaperSetup& paper, bool pretty = false);
    ~JsonFileTarget() override;

    void BeginDoc(const PrintJob& job) override;
    void AddPage(TMetafile page) override;

protected:
    void Finish() override;
    int JobPages() const override { return file_ ? pages_ : 0; }
    QStringList Place(const QString& path) override;

private:
    // Written in pieces of about this size: a write per page costs more than the page.
    static constexpr qsizetype FlushSize = 1 << 20;
    void Flush();

    bool pretty_;
    PrintJob job_;
    std::unique_ptr<DocumentFile> file_; // of the job, until placed
    bool finished_ = false;
    DocumentJson::Frame frame_; // from the job's first page
    int pages_ = 0;
    QByteArray pending_; // not yet written
};

} // namespace zr
