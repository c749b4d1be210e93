/*
 * Chooses the target for an output name and drives the end of its job through the virtual Finish,
 * Place and Remove. EndDoc finishes the document and, unless it is held, places it. PlacePartial
 * serves the failed run instead: it puts the pages received under the partial path and leaves the
 * output alone.
 */
#include "FileTarget.h"

#include "../Exception.h"
#include "../FolderSnapshot.h"
#include "JsonFileTarget.h"
#include "OutputFile.h"
#include "PdfFileTarget.h"
#include "PngFileTarget.h"
#include "SvgFileTarget.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zr {

static std::unique_ptr<FileTarget> ForType(const QString& path, const PaperSetup& paper,
                                           const FileOptions& options) {
    // Only the extension is lowered: "Report.PDF" gives pdf, while Format has to be in lower case
    // already. The name "-" has no extension, so standard output needs Format.
    const QString type =
        options.Format.isEmpty() ? QFileInfo(path).suffix().toLower() : options.Format;
    const bool toStandardOutput = OutputFile::IsStandardOutput(path);
    if (type == u"pdf")
        return std::make_unique<PdfFileTarget>(path, paper);
    if (type == u"json")
        return std::make_unique<JsonFileTarget>(path, paper, options.PrettyJson);
    if (type == u"png" && !toStandardOutput)
        return std::make_unique<PngFileTarget>(path, paper, options.PngResolution);
    if (type == u"svg" && !toStandardOutput)
        return std::make_unique<SvgFileTarget>(path, paper, options.SvgOutlines);
    throw Exception(
        toStandardOutput
            ? QCoreApplication::translate("TPrinter",
                                          "Cannot print to standard output: it takes PDF or JSON")
            : QCoreApplication::translate(
                  "TPrinter", "Cannot print to \"%1\": the file type is not PDF, PNG, SVG or JSON")
                  .arg(path));
}

std::unique_ptr<FileTarget> FileTarget::ForFile(const QString& path, const PaperSetup& paper,
                                                const FileOptions& options) {
    std::unique_ptr<FileTarget> target = ForType(path, paper, options);
    if (!OutputFile::IsStandardOutput(path))
        OutputFile::CheckIsFile(path);
    return target;
}

void FileTarget::EndDoc() {
    Finish();
    if (!held_)
        PlaceDocument();
}

void FileTarget::PlaceDocument() {
    // Place comes first: if it throws, the partial file of the earlier run is still there.
    Place(path_);
    RemovePartial();
}

void FileTarget::RemovePartial() const {
    if (!OutputFile::IsStandardOutput(path_))
        Remove(OutputFile::PartialPath(path_));
}

QStringList FileTarget::PlacePartial() {
    if (OutputFile::IsStandardOutput(path_) || JobPages() == 0)
        return {};
    // After a held EndDoc the document is finished already, and this call does nothing more.
    Finish();
    return Place(OutputFile::PartialPath(path_));
}

void FileTarget::Remove(const QString& path) const {
    if (!FolderSnapshot::HasFile(path))
        return;
    // A failed remove counts only while the file still exists; one that vanished in the meantime
    // is as good as removed, and the snapshot is told of it as well.
    if (QFile stale(path); !stale.remove() && stale.exists())
        throw Exception(QCoreApplication::translate(
                            "TPrinter", "Cannot remove \"%1\", left by an earlier failed run: %2")
                            .arg(path, stale.errorString()));
    FolderSnapshot::Removed(path);
}

void FileTarget::FailWithoutJob() const {
    throw Exception(
        QCoreApplication::translate("TPrinter", "No print job is open on \"%1\"").arg(path_));
}

} // namespace zr
