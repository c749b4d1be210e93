/*
 * Runs a report template against a real database and lets tests read the printed pages back as
 * texts. The constructor redirects the global printer, resets the global format settings and opens
 * the connection; Execute or ExecuteFile then creates the tables, and Run prints. The reading
 * methods go through job_, which is null until Run has been called. As printer and settings are
 * shared by the whole process, two of these objects must not be alive at once.
 */
#include "RecordedRun.h"

#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/graphics/FileTarget.h"
#include "platform/graphics/TPrinter.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <variant>

namespace zr::test {

namespace {

// 254 pixels per inch are 10 per millimetre, so this must change together with the resolution set
// in the constructor.
constexpr int MillimetreInPixels = 10;

} // namespace

// The current settings are saved in the initializer, before the body replaces them, so that the
// destructor can restore them.
RecordedRun::RecordedRun(const QString& connectionString, TConnectionAccess access)
    : formatSettings_(CurrentFormatSettings()) {
    SetCurrentFormatSettings(FormatSettings{});
    // Pages are recorded for a file printer at 254 pixels per inch; nothing is written to it.
    PaperSetup paper;
    paper.Resolution = 254;
    TPrinter::Global().SetTarget(FileTarget::ForFile(dir_.filePath("pages.json"), paper));
    QString connect = connectionString;
    if (connect.isEmpty()) {
        // The SQLite provider opens existing files only.
        QFile database(dir_.filePath("rows.sqlite"));
        // Opening for writing is what creates the file; it stays empty and is closed at the end of
        // this block, before the connection opens it.
        database.open(QIODevice::WriteOnly);
        connect = QStringLiteral("Provider=SQLite;Data Source=%1").arg(database.fileName());
    }
    connection_.SetConnectionString(connect);
    connection_.SetDefaultAccess(access); // Execute creates the tables
    connection_.Open();
    sectionQuery_.SetConnection(&connection_);
    rowQuery_.SetConnection(&connection_);
}

RecordedRun::~RecordedRun() {
    // The job holds pointers to both queries, and they use the connection, so the order is job,
    // queries, connection.
    job_.reset();
    sectionQuery_.Close();
    rowQuery_.Close();
    connection_.Close();
    TPrinter::Global().SetTarget(nullptr);
    SetCurrentFormatSettings(formatSettings_);
}

void RecordedRun::ExecuteFile(const QString& name) {
    QFile file(DataPath(QStringLiteral("engine/rows/") + name));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot read fixture %1").arg(file.fileName()));
    Execute(QString::fromUtf8(file.readAll()));
}

// Comment lines go first, since a ";" in one would otherwise cut a statement in two. The split
// ignores quotes, so no text value in a fixture may contain a ";".
void RecordedRun::Execute(const QString& statements) {
    QStringList code;
    for (const QString& line : statements.split(u'\n'))
        if (!line.trimmed().startsWith(u"--"))
            code << line;
    // Uses the report's own database connection, so temporary tables and a search_path set here
    // also hold for the report's queries.
    QSqlQuery query(QSqlDatabase::database(connection_.DatabaseName()));
    for (const QString& statement : code.join(u'\n').split(u';')) {
        if (statement.trimmed().isEmpty())
            continue;
        if (!query.exec(statement))
            throw Exception(QStringLiteral("Fixture statement failed: %1: %2")
                                .arg(statement.trimmed(), query.lastError().text()));
    }
}

void RecordedRun::Run(const QString& templateName,
                      const std::function<void(TZRPrinterData&)>& adjust) {
    job_ = std::make_unique<TZRPrinterData>(&TPrinter::Global(), &sectionQuery_, &rowQuery_);
    job_->LoadTemplate(DataPath(QStringLiteral("engine/rows/") + templateName));
    // Called after loading, so its changes override the template. If Run throws, job_ keeps the
    // pages recorded so far.
    if (adjust)
        adjust(*job_);
    job_->Run();
}

int RecordedRun::PageCount() const {
    return job_->PreviewPrinter->PageCount();
}

// fromY is in millimetres and leaves out texts above it, such as page headings. The row is rounded
// down, so a text at pixel 405 is listed under 40.
QStringList RecordedRun::RowTexts(int page, int fromY) const {
    QStringList texts;
    for (const TMetafileOp& op : job_->PreviewPrinter->Pages(page).Ops)
        if (const auto* text = std::get_if<TTextOp>(&op);
            text && text->Y >= fromY * MillimetreInPixels)
            texts << QStringLiteral("%1:%2").arg(text->Y / MillimetreInPixels).arg(text->Text);
    return texts;
}

QStringList RecordedRun::Texts(int page) const {
    QStringList texts;
    for (const TMetafileOp& op : job_->PreviewPrinter->Pages(page).Ops)
        if (const auto* text = std::get_if<TTextOp>(&op))
            texts << text->Text;
    return texts;
}

// Gives the left edge in millimetres of the first text that matches exactly, or -1 if the page has
// none.
int RecordedRun::LeftOf(int page, const QString& wanted) const {
    for (const TMetafileOp& op : job_->PreviewPrinter->Pages(page).Ops)
        if (const auto* text = std::get_if<TTextOp>(&op); text && text->Text == wanted)
            return text->X / MillimetreInPixels;
    return -1;
}

} // namespace zr::test
