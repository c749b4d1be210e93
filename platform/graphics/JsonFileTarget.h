#pragma once

#include "DocumentFileTarget.h"
#include "DocumentJson.h"

namespace zr {

// The recording itself as a JSON document (DocumentJson), written page by page as the job
// sends them: compact, or indented when pretty.
class JsonFileTarget : public DocumentFileTarget {
public:
    JsonFileTarget(const QString& path, const PaperSetup& paper, bool pretty = false);

    void BeginDoc(const PrintJob& job) override;
    void AddPage(TMetafile page) override;

protected:
    void Finish() override;

private:
    // Written in pieces of about this size: a write per page costs more than the page.
    static constexpr qsizetype FlushSize = 1 << 20;
    void Flush();

    bool pretty_;
    PrintJob job_;
    bool finished_ = false;
    DocumentJson::Frame frame_; // from the job's first page
    QByteArray pending_;        // not yet written
};

} // namespace zr
