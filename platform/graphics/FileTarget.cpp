#include "FileTarget.h"

#include "../Exception.h"
#include "JsonFileTarget.h"
#include "OutputFile.h"
#include "PdfFileTarget.h"
#include "PngFileTarget.h"
#include "SvgFileTarget.h"

#include <QFileInfo>

namespace zr {

static std::unique_ptr<FileTarget> ForType(const QString& path, const PaperSetup& paper) {
    const QString type = QFileInfo(path).suffix().toLower();
    if (type == u"pdf")
        return std::make_unique<PdfFileTarget>(path, paper);
    if (type == u"png")
        return std::make_unique<PngFileTarget>(path, paper);
    if (type == u"svg")
        return std::make_unique<SvgFileTarget>(path, paper);
    if (type == u"json")
        return std::make_unique<JsonFileTarget>(path, paper);
    throw Exception(
        QStringLiteral("Cannot print to \"%1\": the file type is not PDF, PNG, SVG or JSON")
            .arg(path));
}

std::unique_ptr<FileTarget> FileTarget::ForFile(const QString& path, const PaperSetup& paper) {
    std::unique_ptr<FileTarget> target = ForType(path, paper);
    OutputFile::CheckIsFile(path);
    return target;
}

void FileTarget::FailWithoutJob() const {
    throw Exception(QStringLiteral("No print job is open on \"%1\"").arg(path_));
}

} // namespace zr
