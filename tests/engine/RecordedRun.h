#pragma once

#include "engine/ZRPrinterData.h"
#include "platform/FormatSettings.h"
#include "platform/db/TADOConnection.h"
#include "platform/db/TADOQuery.h"
#include "tests/support/TestSupport.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace zr::test {

// A report job over a real database, run to its recorded pages. The pages are recorded at
// 254 pixels per inch, so a millimetre is 10 device pixels and positions read back in whole
// millimetres. Use it for whole runs of the templates under tests/data/engine/rows, where
// rows, page breaks and totals are read as millimetre positions, also on PostgreSQL; the
// job's own steps and single item lines at device resolution take ReportFixture.
class RecordedRun {
public:
    // A fresh SQLite file, or the database of the given connection string, writable for the
    // fixtures unless the access says otherwise. Numbers are read and written with a decimal
    // point while the run lives.
    explicit RecordedRun(const QString& connectionString = {},
                         TConnectionAccess access = TConnectionAccess::ReadWrite);
    ~RecordedRun();

    // Runs the ";"-separated statements of a fixture under tests/data/engine/rows, or given
    // as text; lines beginning with "--" are comments.
    void ExecuteFile(const QString& name);
    void Execute(const QString& statements);

    // Loads a template from tests/data/engine/rows, lets adjust change the job, and runs it.
    // Errors of the run pass to the caller.
    void Run(const QString& templateName, const std::function<void(TZRPrinterData&)>& adjust = {});

    TZRPrinterData& Job() { return *job_; }
    int PageCount() const;
    // The texts of a page recorded at or below the given position, in recording order, as
    // "y:text" with y in millimetres.
    QStringList RowTexts(int page, int fromY = 40) const;
    // All texts of a page, in recording order.
    QStringList Texts(int page) const;
    // The left edge of the first text of a page that reads exactly so, in millimetres; -1
    // when there is none.
    int LeftOf(int page, const QString& text) const;

private:
    FormatSettings formatSettings_;
    QTemporaryDir dir_;
    TADOConnection connection_;
    TADOQuery sectionQuery_;
    TADOQuery rowQuery_;
    std::unique_ptr<TZRPrinterData> job_;
};

} // namespace zr::test
