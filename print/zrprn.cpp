#include "zrprn.h"

#include "../engine/ZRPrinterData.h"
#include "../platform/Exception.h"
#include "../platform/db/TADOConnection.h"
#include "../platform/db/TADOQuery.h"
#include "../platform/graphics/TPrinter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace zr {

namespace {

// The data access of the request under way; empty between requests.
std::unique_ptr<TADOConnection> ReportConnection;
std::unique_ptr<TADOQuery> SectionQuery;
std::unique_ptr<TADOQuery> RowQuery;

// A static inside the function is constructed on first use, so the setting works whatever the
// order in which other globals are initialised.
QString& ConnectionString() {
    static QString connectionString;
    return connectionString;
}

MessageHook& Hook() {
    static MessageHook hook;
    return hook;
}

} // namespace

void SetReportConnectionString(const QString& connectionString) {
    ConnectionString() = connectionString;
}

QString ReportConnectionString() {
    return ConnectionString();
}

void SetMessageHook(MessageHook hook) {
    Hook() = std::move(hook);
}

void ShowMessage(const QString& message) {
    if (Hook())
        Hook()(message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

QString FailureText(const QString& message, const QString& where) {
    QString text = QCoreApplication::translate("zrprn", "Fel i utskrift: ") + message;
    if (!where.isEmpty())
        text += u'\n' + where;
    return text;
}

bool CreateDataAccess() {
    try {
        ReportConnection = std::make_unique<TADOConnection>();
        ReportConnection->SetConnectionString(ReportConnectionString());
        SectionQuery = std::make_unique<TADOQuery>();
        SectionQuery->SetConnection(ReportConnection.get());
        RowQuery = std::make_unique<TADOQuery>();
        RowQuery->SetConnection(ReportConnection.get());
        return true;
    } catch (const Exception&) {
        FreeDataAccess();
        ShowMessage(
            QCoreApplication::translate("zrprn", "Kunde inte skapa nödvändiga komponenter"));
        return false;
    }
}

void FreeDataAccess() {
    // The queries hold plain pointers to the connection, so they go before it.
    SectionQuery.reset();
    RowQuery.reset();
    ReportConnection.reset();
}

namespace {

// One run of the request's job, its template and parameters given by prepare; returns whether
// printer setup in its preview asks for the request to run again, with the orientation it
// chose in *chosen.
bool RunJob(const std::function<void(TZRPrinterData&)>& prepare, int copies, bool showPreview,
            const ProgressHook& progress, std::optional<TPrinterOrientation>& chosen) {
    TPrinter& printer = TPrinter::Global();
    printer.Title = QStringLiteral("Test av utskrift");
    printer.SetOrientation(TPrinterOrientation::poPortrait);
    printer.CanvasFontName = QStringLiteral("Arial");

    const auto job = std::make_unique<TZRPrinterData>(&printer, SectionQuery.get(), RowQuery.get());
    job->Font.Name = QStringLiteral("Arial");
    if (progress)
        job->PreviewPrinter->OnStatus = [progress](TPreviewPrinter& sender, const QString&,
                                                   int pageNum, TStatusType type) {
            // While printing the preview printer counts from 0; the total is known once the
            // recording has ended.
            const auto step = static_cast<RequestProgress::Step>(type);
            const bool printing = step == RequestProgress::Printing;
            progress({step, printing ? pageNum + 1 : std::max(pageNum, 0),
                      printing && !sender.Recording() ? sender.PageCount() : 0});
        };
    bool again = false;
    job->PreviewPrinter->OnRunAgain = [&](TPrinterOrientation orientation) {
        chosen = orientation;
        again = true;
    };
    job->ChosenOrientation = chosen;
    prepare(*job);
    job->Copies = copies;
    job->ShowPreview = showPreview;
    job->Run();
    return again;
}

void PrintWithParams(const std::function<void(TZRPrinterData&)>& prepare, int copies,
                     bool showPreview, const ProgressHook& progress) {
    if (copies < 1)
        return;
    if (!ReportConnection && !CreateDataAccess())
        return;
    TPrinter& printer = TPrinter::Global();
    // A preview needs no printer: without one its pages are laid out for the virtual printer.
    printer.AllowVirtualPrinter(showPreview);
    const auto noVirtualPrinter = qScopeGuard([&] { printer.AllowVirtualPrinter(false); });
    // Printer setup in the preview runs the request again, queries included, for the chosen
    // printer, paper and orientation.
    std::optional<TPrinterOrientation> chosen;
    while (RunJob(prepare, copies, showPreview, progress, chosen)) {
    }
}

void ReadReportTemplate(TLoadedTemplate& loaded, const QString& templatePath) {
    const QFileInfo file(templatePath);
    if (file.exists() && !file.isFile() && !file.isDir()) // a device or a pipe is never read
        throw EFOpenError(
            QCoreApplication::translate("zrprn", "Cannot open file \"%1\". Not a regular file")
                .arg(templatePath));
    if (!file.isFile())
        throw Exception(
            QCoreApplication::translate("zrprn", "Kan inte hitta rapporten %1").arg(templatePath));
    loaded.LoadTemplate(templatePath);
}

} // namespace

TLoadedTemplate LoadReportTemplate(const QString& templatePath) {
    TLoadedTemplate loaded;
    ReadReportTemplate(loaded, templatePath);
    return loaded;
}

void PrintReportFile(const QString& templatePath, const QString& paramText, int copies,
                     bool showPreview, const ProgressHook& progress) {
    PrintWithParams(
        [&](TZRPrinterData& job) {
            ReadReportTemplate(job, templatePath);
            job.SetParamText(paramText);
        },
        copies, showPreview, progress);
}

void PrintReportRow(const TLoadedTemplate& loaded, const QStringList& params, int copies,
                    bool showPreview) {
    PrintWithParams(
        [&](TZRPrinterData& job) {
            job.TakeTemplate(loaded);
            for (int i = 0; i < std::min<int>(int(params.size()), 9); ++i)
                job.SetParam(i + 1, params[i]);
        },
        copies, showPreview, {});
}

void PrintReport(const QString& templatePath, int copies, bool showPreview) {
    PrintReport(templatePath, QString(), copies, showPreview);
}

void PrintReport(const QString& templatePath, const QString& paramText, int copies,
                 bool showPreview) {
    if (!CreateDataAccess())
        return;
    // A printer installed (or gone) since the last request is seen by this one.
    TPrinter::Global().Refresh();
    // Released however the request ends, also when something else than an Exception is thrown.
    const auto release = qScopeGuard([] { FreeDataAccess(); });
    try {
        PrintReportFile(templatePath, paramText, copies, showPreview);
    } catch (const Exception& e) {
        ShowMessage(FailureText(e.Message(), e.Where()));
    }
}

} // namespace zr
