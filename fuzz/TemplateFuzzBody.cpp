/*
 * Runs a whole report from arbitrary template bytes: the files go into a temporary folder, a demo
 * database is opened, and a report job loads the template and prints to a file target. The current
 * folder and the global printer's target are shared by the whole process, so FuzzTemplate sets
 * both for one run and guards undo them. The application object must exist before fonts are used,
 * so FuzzTemplate makes sure of it first.
 */
#include "TemplateFuzzBody.h"

#include "FuzzDatabase.h"

#include "engine/ZRPrinterData.h"
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/db/TADOQuery.h"
#include "platform/graphics/FileTarget.h"
#include "platform/graphics/TPrinter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <stdexcept>

namespace zr::fuzz {

namespace {

// Larger templates only repeat what smaller ones reach.
constexpr std::size_t MaxInput = std::size_t(16) * 1024;
// A template may legitimately print many pages; a run stops once it has recorded this many.
constexpr int MaxPages = 30;

// Raised from the status callback when a run passes MaxPages; not an error of the template.
class PageLimitReached : public std::runtime_error {
public:
    PageLimitReached() : std::runtime_error("page limit of the fuzz run reached") {}
};

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A 3 x 2 bitmap for LOGO lines.
const QByteArray& LogoBitmap() {
    static const QByteArray bytes = [] {
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return buffer.data();
    }();
    return bytes;
}

// Writes the template and the files it may name: DATAFILE=include.ini and LOGO ... logo.bmp.
QString WriteReportFiles(const QTemporaryDir& dir, const std::uint8_t* data, std::size_t size) {
    WriteFile(dir.filePath(QStringLiteral("include.ini")),
              "TEXT,10,#STARTROW#,9,inkluderad,0\r\nLINE,1,10,#STARTROW#,60,#STARTROW#\r\n");
    WriteFile(dir.filePath(QStringLiteral("logo.bmp")), LogoBitmap());
    const QString path = dir.filePath(QStringLiteral("report.ini"));
    WriteFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return path;
}

void RunReport(const QString& templatePath, TADOConnection& connection) {
    TADOQuery sectionQuery;
    TADOQuery rowQuery;
    sectionQuery.SetConnection(&connection);
    rowQuery.SetConnection(&connection);
    TZRPrinterData job(&TPrinter::Global(), &sectionQuery, &rowQuery);
    job.Font.Name = QStringLiteral("Arial");
    job.PreviewPrinter->OnStatus = [](TPreviewPrinter& sender, const QString&, int,
                                      TStatusType type) {
        // The throw comes at the 31st page. It passes through the job's Run, which still ends the
        // document; should the closing steps throw as well, that second error is dropped and this
        // one comes out.
        if (type == 0 && sender.PageCount() > MaxPages)
            throw PageLimitReached();
    };
    job.LoadTemplate(templatePath);
    // The values cover a number, a letter outside ASCII and an apostrophe, which matters where a
    // parameter lands inside quoted SQL.
    job.SetParam(1, QStringLiteral("1"));
    job.SetParam(2, QStringLiteral("Göteborg"));
    job.SetParam(3, QStringLiteral("O'Brien"));
    // Set after LoadTemplate, so that one copy and no preview hold whatever the template asks for.
    job.Copies = 1;
    job.ShowPreview = false;
    job.Run();
}

} // namespace

void StartFuzzApplication() {
    if (QCoreApplication::instance())
        return;
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, which must therefore live as long as it
    // does.
    static int argc = 1;
    static char name[] = "zr_fuzz_template";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    SetCurrentFormatSettings(FormatSettings::FromLocale(QStringLiteral("sv_SE")));
}

void FuzzTemplate(const std::uint8_t* data, std::size_t size) {
    if (size > MaxInput)
        return;
    StartFuzzApplication();
    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("cannot make a temporary folder");
    // Relative DATAFILE and LOGO names are looked for in the current folder first.
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
    const QString templatePath = WriteReportFiles(dir, data, size);

    TPrinter::Global().SetTarget(FileTarget::ForFile(dir.filePath(QStringLiteral("pages.json"))));
    // Locals go in reverse order: the database closes, the target is dropped, the old folder
    // becomes current again, and only then is the temporary folder removed.
    const auto removeTarget = qScopeGuard([] { TPrinter::Global().SetTarget(nullptr); });
    // Made anew for each run, since its count of progress calls only grows and a shared one would
    // run out.
    FuzzDatabase database;
    try {
        RunReport(templatePath, database.Connection());
    } catch (const Exception&) {
    } catch (const PageLimitReached&) {
    }
}

} // namespace zr::fuzz
