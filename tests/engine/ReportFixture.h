#pragma once

#include "TestPrinter600.h"

#include "engine/ItemLine.h"
#include "engine/ZRPrinterData.h"
#include "platform/db/TADOConnection.h"
#include "platform/db/TADOQuery.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <variant>
#include <vector>

namespace zr::test {

// A report job at 600 pixels per inch over an SQLite database in memory, with templates and
// other files written into a folder of its own. Use it for the job's own steps and single
// item lines: positions in device pixels at the printer resolution of the examples (Px),
// the Swedish locale, templates written inline, printed pages read back from the test
// printer. Whole runs of template files under tests/data/engine/rows, read back in
// millimetres or on another database, take RecordedRun.
class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the fixture's folder (Latin-1 bytes, as a Windows-1252 template
    // holds them) and returns its path.
    QString WriteFile(const QString& name, const QString& text);
    QString Path(const QString& name) const { return dir_.filePath(name); }
    void Execute(const QString& statements); // ";"-separated

    TZRPrinterData& Job();
    // Loads the template text (written as report.ini) into the job and runs it.
    void RunTemplate(const QString& text);

    // Carries out one item line as line 1 of a section of the given set, with value as its
    // column's text, on a document begun for it. EndItems ends the document.
    void Item(const QString& line, const QString& value = {},
              TKeywordSet set = TKeywordSet::TotalData);
    void EndItems();

    int PageCount() { return Job().PreviewPrinter->PageCount(); }
    template <class Op> std::vector<Op> Ops(int page = 0) {
        std::vector<Op> found;
        for (const TMetafileOp& op : Job().PreviewPrinter->Pages(page).Ops)
            if (const Op* wanted = std::get_if<Op>(&op))
                found.push_back(*wanted);
        return found;
    }
    std::vector<TTextOp> Texts(int page = 0) { return Ops<TTextOp>(page); }
    QStringList TextStrings(int page = 0);

    // Millimetres at 600 pixels per inch, halves to even.
    static int Px(int mm);

    QTemporaryDir dir_;
    TestPrinter600* printer_ = nullptr;
    TADOConnection connection_;
    TADOQuery sectionQuery_;
    TADOQuery rowQuery_;
    std::unique_ptr<TZRPrinterData> job_;
};

} // namespace zr::test
