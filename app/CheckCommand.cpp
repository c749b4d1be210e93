/*
 * Checks a template, prints what was found and turns it into an exit status, which is 1 for a
 * finding, a missing template or a connection that does not open. The connection is opened before
 * the check and lives until RunCheck returns, as CheckEach and CheckTemplate get only a plain
 * pointer to it.
 */
#include "CheckCommand.h"

#include "../engine/TemplateCheck.h"
#include "../platform/Exception.h"
#include "../platform/db/TADOConnection.h"
#include "BatchPlan.h"
#include "CommandLine.h"
#include "EachCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>

namespace zr {

namespace {

void PrintLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int RunCheck(const CommandLine& line) {
    if (!QFileInfo(line.TemplatePath).isFile()) {
        PrintLine(stdout, QCoreApplication::translate("CheckCommand", "Kan inte hitta rapporten %1")
                              .arg(line.TemplatePath));
        return 1;
    }
    // Stays null when no connection is given, and the check then gets a null pointer.
    std::unique_ptr<TADOConnection> connection;
    if (line.ConnectionGiven) {
        connection = std::make_unique<TADOConnection>();
        // A connection that fails ends the command here, before the template is looked at.
        try {
            connection->SetConnectionString(line.ConnectionString);
            connection->Open();
        } catch (const Exception& error) {
            PrintLine(stdout, error.Message());
            return 1;
        }
    }
    const TCheckResult result =
        line.Batch.Given() ? CheckEach(line, connection.get())
                           : CheckTemplate(line.TemplatePath, line.ParamText, connection.get(),
                                           line.Paper.size(QPageSize::Millimeter));
    for (const QString& finding : result.Findings)
        PrintLine(stdout, finding);
    for (const QString& warning : result.Warnings) // no mistakes: the exit status stays
        PrintLine(stdout, warning);
    for (const QString& note : result.Notes)
        PrintLine(stderr, QCoreApplication::translate("CheckCommand", "note: ") + note);
    return result.Findings.isEmpty() ? 0 : 1;
}

} // namespace zr
