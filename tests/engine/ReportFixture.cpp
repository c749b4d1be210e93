/*
 * Gives a test one report job over an SQLite database in memory and a test printer, and reads back
 * what the job recorded. Execute fills the database and WriteFile the folder; RunTemplate or Item
 * then drives the job that Job() builds on first use. The recorded operations stay with the job's
 * preview printer, where TextStrings finds them, so they are gone once the job is reset.
 */
#include "ReportFixture.h"

#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace zr::test {

void ReportFixture::SetUp() {
    SetCurrentFormatSettings(FormatSettings::FromLocale(QStringLiteral("sv_SE")));
    printer_ = &TestPrinter600::Install();
    connection_.SetConnectionString(QStringLiteral("Provider=SQLite;Data Source=:memory:"));
    connection_.SetDefaultAccess(TConnectionAccess::ReadWrite); // Execute creates the tables
    connection_.Open();
    sectionQuery_.SetConnection(&connection_);
    rowQuery_.SetConnection(&connection_);
}

// The job goes first because it holds pointers to both queries, and the queries close before the
// connection they run on.
void ReportFixture::TearDown() {
    job_.reset();
    sectionQuery_.Close();
    rowQuery_.Close();
    connection_.Close();
}

QString ReportFixture::WriteFile(const QString& name, const QString& text) {
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toLatin1()) < 0)
        throw Exception(QStringLiteral("Cannot write fixture %1").arg(file.fileName()));
    return file.fileName();
}

void ReportFixture::Execute(const QString& statements) {
    QSqlQuery query(QSqlDatabase::database(connection_.DatabaseName()));
    // The text is cut at every semicolon, also one inside a quoted literal, so fixture values
    // cannot hold any.
    for (const QString& statement : statements.split(u';')) {
        if (statement.trimmed().isEmpty())
            continue;
        if (!query.exec(statement))
            throw Exception(QStringLiteral("Fixture statement failed: %1: %2")
                                .arg(statement, query.lastError().text()));
    }
}

// A test may reset job_; the next call then builds a fresh job over the same queries.
TZRPrinterData& ReportFixture::Job() {
    if (!job_)
        job_ = std::make_unique<TZRPrinterData>(&TPrinter::Global(), &sectionQuery_, &rowQuery_);
    return *job_;
}

void ReportFixture::RunTemplate(const QString& text) {
    Job().LoadTemplate(WriteFile(QStringLiteral("report.ini"), text));
    Job().Run();
}

void ReportFixture::Item(const QString& line, const QString& value, TKeywordSet set) {
    TPreviewPrinter& preview = *Job().PreviewPrinter;
    // Only the first item begins a document, so later items are added to it until EndItems.
    if (!preview.Recording())
        preview.BeginDoc();
    CarryOutItemLine(Job(), line, 1, set, [&](int) { return value; });
}

void ReportFixture::EndItems() {
    Job().PreviewPrinter->EndDoc();
}

QStringList ReportFixture::TextStrings(int page) {
    QStringList texts;
    for (const TTextOp& text : Texts(page))
        texts << text.Text;
    return texts;
}

// For 10 mm: 6000 / 25.4 = 236.22, which gives 236.
int ReportFixture::Px(int mm) {
    return RoundHalfEven(mm * 600 / 25.4);
}

} // namespace zr::test
