#include "Backends.h"
#include "DriverReads.h"

#include "platform/Exception.h"
#include "platform/db/ResultColumn.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

namespace zr::test {
namespace {

// Enough records that the reading thread fills every block it may hold ahead and waits for
// room: 64 + 32 * 1024 = 32832 records can wait.
constexpr int ManyRecords = 40000;

// Every kind of value SQLite keeps, NULLs among them, in declared columns and in a column
// without a type whose kinds change from record to record.
const char* const CreateTable =
    "CREATE TABLE t (id INTEGER PRIMARY KEY, num INTEGER, amount REAL, name TEXT, data BLOB, "
    "day DATE, price DECIMAL(10,2), flag BOOLEAN, mixed)";
const char* const FillTable =
    "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
    "INSERT INTO t SELECT n, "
    "CASE WHEN n % 7 = 0 THEN NULL ELSE (n - 20000) * 1000003 END, "
    "CASE WHEN n % 11 = 0 THEN NULL ELSE n / 8.0 - 1000 END, "
    "CASE n % 5 WHEN 0 THEN NULL WHEN 1 THEN 'Kund ' || n WHEN 2 THEN '\u00c5sa \u00d6berg ' "
    "|| n || ' \u20ac' WHEN 3 THEN '' ELSE char(20013, 25991, 128512) || n END, "
    "CASE n % 4 WHEN 0 THEN NULL WHEN 1 THEN X'' WHEN 2 THEN X'00FF41' "
    "ELSE CAST('b' || n AS BLOB) END, "
    "CASE n % 3 WHEN 0 THEN NULL WHEN 1 THEN date('2024-01-01', '+' || (n % 400) || ' days') "
    "ELSE 'day ' || n END, "
    "CASE WHEN n % 9 = 0 THEN NULL ELSE n * 0.25 END, "
    "CASE n % 3 WHEN 0 THEN NULL ELSE n % 2 END, "
    "CASE n % 6 WHEN 0 THEN NULL WHEN 1 THEN n WHEN 2 THEN n + 0.5 WHEN 3 THEN 'x' || n "
    "WHEN 4 THEN X'C3A9' ELSE '2.5' END "
    "FROM s";
const char* const SelectAll =
    "SELECT id, num, amount, name, data, day, price, flag, mixed, id * 2.5, upper(name), "
    "NULL FROM t ORDER BY id";

// An SQLite file with the table t of ManyRecords records, on a connection that may write.
class ForwardDatabase {
public:
    ForwardDatabase() {
        QFile(File()).open(QIODevice::WriteOnly); // an empty file is an empty database
        connection.SetConnectionString(QStringLiteral("Data Source=\"%1\"").arg(File()));
        connection.SetDefaultAccess(TConnectionAccess::ReadWrite);
        Execute(connection, QString::fromUtf8(CreateTable));
        Execute(connection, QString::fromUtf8(FillTable).arg(ManyRecords));
    }
    QString File() const { return dir_.filePath(QStringLiteral("forward.sqlite")); }

private:
    QTemporaryDir dir_;

public:
    TADOConnection connection;
};

// A field as the comparisons read it: NULL apart from every text.
QString FieldText(const TADOQuery& query, int field) {
    return query.Fields(field).IsNull() ? QStringLiteral("<NULL>")
                                        : QLatin1Char('=') + query.Fields(field).AsString();
}

QStringList RecordTexts(const TADOQuery& query) {
    QStringList texts;
    for (int field = 0; field < query.FieldCount(); ++field)
        texts << FieldText(query, field);
    return texts;
}

// Goes through the records of a forward query from the first to its end, expecting the
// records of a query kept whole (Open): the same fields, the same texts, and as many of them.
// Stops at the first record that differs.
void ExpectTheKeptRecords(TADOQuery& forward, TADOQuery& kept) {
    ASSERT_EQ(forward.FieldCount(), kept.FieldCount());
    int record = 0;
    for (kept.First(); !forward.Eof(); forward.Next(), kept.Next(), ++record) {
        ASSERT_FALSE(kept.Eof()) << "more records than the kept result";
        ASSERT_EQ(RecordTexts(forward), RecordTexts(kept)) << "record " << record + 1;
    }
    EXPECT_TRUE(kept.Eof()) << "fewer records than the kept result: " << record;
}

std::unique_ptr<TADOQuery> QueryOf(TADOConnection& connection, const QString& statement) {
    auto query = std::make_unique<TADOQuery>();
    query->SetConnection(&connection);
    query->SQL().Add(statement);
    return query;
}

std::unique_ptr<TADOQuery> OpenForward(TADOConnection& connection, const QString& statement) {
    auto query = QueryOf(connection, statement);
    query->OpenForward();
    return query;
}

// The ids of the records from the current one to the end, which ought to run on by one.
// Returns the last id read (the given one when there is no record).
int ExpectIdsFrom(TADOQuery& query, int next, int field = 0) {
    for (; !query.Eof(); query.Next(), ++next)
        if (query.Fields(field).AsString() != QString::number(next)) {
            ADD_FAILURE() << "record " << next << " reads id "
                          << query.Fields(field).AsString().toStdString();
            return next;
        }
    return next - 1;
}

void Skip(TADOQuery& query, int records) {
    for (int i = 0; i < records; ++i) {
        ASSERT_FALSE(query.Eof());
        query.Next();
    }
}

// Record counts at the edges of the blocks the thread reads: the first block of 64, then
// blocks of 1024, and enough for the thread to wait for room.
class ForwardRecords : public DriverReadsTest {
protected:
    ForwardDatabase db_;
};

TEST_P(ForwardRecords, TheRecordsAndValuesThatOpenGives) {
    for (const int count : {0, 1, 63, 64, 65, 1087, 1088, 1089, 2112, 2113, ManyRecords}) {
        SCOPED_TRACE(count);
        const QString statement = QString::fromUtf8(SelectAll) + QStringLiteral(" LIMIT %1");
        const auto kept = OpenQuery(db_.connection, statement.arg(count));
        ASSERT_EQ(kept->RecordCount(), count);
        const auto forward = OpenForward(db_.connection, statement.arg(count));
        EXPECT_TRUE(forward->Active());
        EXPECT_EQ(forward->Eof(), count == 0);
        ASSERT_EQ(forward->FieldCount(), kept->FieldCount());
        for (int field = 0; field < kept->FieldCount(); ++field) {
            EXPECT_EQ(forward->Fields(field).FieldName(), kept->Fields(field).FieldName());
            EXPECT_EQ(forward->Fields(field).DataType(), kept->Fields(field).DataType())
                << "field " << field;
        }
        ExpectTheKeptRecords(*forward, *kept);
        // Past the end it stays at its end.
        forward->Next();
        EXPECT_TRUE(forward->Eof());
    }
}

// Only a block of the records is kept at a time, however many there are.
TEST_P(ForwardRecords, KeepsABlockOfTheRecordsAtATime) {
    const QString statement = QString::fromUtf8(SelectAll);
    const std::size_t whole = OpenQuery(db_.connection, statement)->ResultBytes();
    const auto forward = OpenForward(db_.connection, statement);
    std::size_t most = 0;
    for (; !forward->Eof(); forward->Next())
        most = std::max(most, forward->ResultBytes());
    if (GetParam() == DriverReads::Direct)
        EXPECT_LT(most, whole / 10);
    else // read through Qt, it reads as Open does
        EXPECT_EQ(most, whole);
}

// A forward query is gone through once: what needs the whole result raises, on either way of
// reading, for a result read on a thread, an empty one and one of literals alone.
TEST_P(ForwardRecords, NavigationThatNeedsTheWholeResultRaises) {
    const struct {
        const char* Statement;
        int Records;
    } cases[] = {{"SELECT id, name FROM t ORDER BY id", ManyRecords},
                 {"SELECT id, name FROM t WHERE id < 0", 0},
                 {"SELECT 1, 'two'", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Statement);
        const auto query = OpenForward(db_.connection, QString::fromUtf8(c.Statement));
        EXPECT_EQ(query->FieldCount(), 2);
        EXPECT_EQ(query->Eof(), c.Records == 0);
        EXPECT_THROW(query->First(), EDatabaseError);
        EXPECT_THROW(query->Last(), EDatabaseError);
        EXPECT_THROW(query->RecordCount(), EDatabaseError);
        EXPECT_THROW(query->Column(0), EDatabaseError);
        EXPECT_THROW(query->Fields(2), EListError);
        // Opened again with Open, it is a kept result like any other.
        query->Close();
        query->Open();
        EXPECT_EQ(query->RecordCount(), c.Records);
        EXPECT_NO_THROW(query->Last());
        EXPECT_NO_THROW(query->First());
        EXPECT_EQ(query->Column(0).Count(), c.Records);
    }
}

INSTANTIATE_TEST_SUITE_P(Reads, ForwardRecords, ::testing::ValuesIn(BothDriverReads),
                         DriverReadsName);

// A column without a declared type whose first value is NULL takes the type of the values
// after it: one type over the whole result, not one for each block; where the first block
// holds a value, the type Open gives.
TEST_P(ForwardRecords, AColumnKeepsOneTypeAcrossTheBlocks) {
    const QString statement =
        QStringLiteral("SELECT nullif(mixed, 1), CASE WHEN id < 100 THEN NULL ELSE id END "
                       "FROM t ORDER BY id");
    const auto kept = OpenQuery(db_.connection, statement);
    const auto forward = OpenForward(db_.connection, statement);
    EXPECT_EQ(forward->Fields(0).DataType(), kept->Fields(0).DataType());
    const TFieldType first[] = {forward->Fields(0).DataType(), forward->Fields(1).DataType()};
    for (int record = 1; !forward->Eof(); forward->Next(), ++record)
        for (int field = 0; field < 2; ++field)
            ASSERT_EQ(forward->Fields(field).DataType(), first[field])
                << "record " << record << ", field " << field;
}

// A statement whose value overflows at one record: `abs` of the smallest integer.
QString FailingAt(int record) {
    return QStringLiteral("SELECT id, abs(CASE WHEN id = %1 THEN -9223372036854775807 - 1 "
                          "ELSE id END) FROM t ORDER BY id")
        .arg(record);
}

class ForwardQuery : public ::testing::Test {
protected:
    ForwardDatabase db_;
    TADOConnection& connection_ = db_.connection;
};

// A read that fails at the first record fails the open; after it, the records before the
// failing one are given and the Next that was to reach it raises with SQLite's message.
TEST_F(ForwardQuery, AReadThatFailsRaisesWhereItsRecordWouldBe) {
    const struct {
        int Record;
        bool AtOpen;
    } cases[] = {{1, true},     {2, false},    {64, false},   {65, false},    {66, false},
                 {1088, false}, {1089, false}, {3000, false}, {33000, false}, {ManyRecords, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Record);
        const auto query = QueryOf(connection_, FailingAt(c.Record));
        if (c.AtOpen) {
            try {
                query->OpenForward();
                ADD_FAILURE() << "the open did not fail";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.Message(), u"Query failed: integer overflow");
            }
            EXPECT_FALSE(query->Active());
            continue;
        }
        query->OpenForward();
        int given = 0;
        try {
            for (; !query->Eof(); query->Next())
                ASSERT_EQ(query->Fields(1).AsString(), QString::number(++given));
            ADD_FAILURE() << "no failure after " << given << " records";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), u"Query failed: integer overflow");
        }
        EXPECT_EQ(given, c.Record - 1);
        EXPECT_TRUE(query->Eof());
        query->Next(); // stays at its end
        EXPECT_TRUE(query->Eof());
    }
    // The connection reads on, and the statement that failed runs again.
    EXPECT_EQ(
        OpenQuery(connection_, QStringLiteral("SELECT count(*) FROM t"))->Fields(0).AsString(),
        QString::number(ManyRecords));
    EXPECT_THROW(OpenQuery(connection_, FailingAt(3000)), EDatabaseError);
}

// Whatever else runs on the connection while a forward query is halfway, both read right and
// the forward query gives all of its remaining records.
TEST_F(ForwardQuery, AnotherQueryOnTheConnectionHalfway) {
    const QString statement = QStringLiteral("SELECT id FROM t ORDER BY id");
    const struct {
        const char* Name;
        int Halfway; // records gone through first
    } cases[] = {{"in the first block", 10},
                 {"at the end of the first block", 63},
                 {"at the start of the second block", 64},
                 {"in a later block", 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto forward = OpenForward(connection_, statement);
        Skip(*forward, c.Halfway);
        // Another statement, then the same one, kept whole and read forward.
        const auto count =
            OpenQuery(connection_, QStringLiteral("SELECT count(*), sum(id) FROM t"));
        EXPECT_EQ(count->Fields(0).AsString(), QString::number(ManyRecords));
        EXPECT_EQ(count->Fields(1).AsString(),
                  QString::number(qint64(ManyRecords) * (ManyRecords + 1) / 2));
        const auto kept = OpenQuery(connection_, statement);
        EXPECT_EQ(kept->RecordCount(), ManyRecords);
        EXPECT_EQ(ExpectIdsFrom(*kept, 1), ManyRecords);
        const auto second = OpenForward(connection_, statement);
        Skip(*second, 3);
        // Both forward queries, one record each in turn.
        int first = c.Halfway + 1, other = 4;
        while (!forward->Eof() || !second->Eof()) {
            for (auto [query, next] : {std::pair{forward.get(), &first}, {second.get(), &other}})
                if (!query->Eof()) {
                    ASSERT_EQ(query->Fields(0).AsString(), QString::number(*next));
                    ++*next;
                    query->Next();
                }
        }
        EXPECT_EQ(first, ManyRecords + 1);
        EXPECT_EQ(other, ManyRecords + 1);
    }
}

// Closing the connection leaves the forward query its remaining records.
TEST_F(ForwardQuery, TheConnectionClosedHalfway) {
    for (const int halfway : {0, 30, 64, 5000}) {
        SCOPED_TRACE(halfway);
        const auto forward =
            OpenForward(connection_, QStringLiteral("SELECT id FROM t ORDER BY id"));
        Skip(*forward, halfway);
        connection_.Close();
        EXPECT_EQ(ExpectIdsFrom(*forward, halfway + 1), ManyRecords);
        forward->Close();
        // Opened again, the connection reads as before.
        EXPECT_EQ(
            OpenQuery(connection_, QStringLiteral("SELECT count(*) FROM t"))->Fields(0).AsString(),
            QString::number(ManyRecords));
    }
}

// Whatever takes the connection from the reading thread halfway, a failure further on still
// comes at the Next that was to reach its record.
TEST_F(ForwardQuery, AFailureToComeAfterTheConnectionIsTaken) {
    const struct {
        const char* Name;
        std::function<void(TADOConnection&)> Take;
    } cases[] = {
        {"another query",
         [](TADOConnection& c) { OpenQuery(c, QStringLiteral("SELECT 2 + id FROM t")); }},
        {"another forward query",
         [](TADOConnection& c) { OpenForward(c, QStringLiteral("SELECT id FROM t")); }},
        {"a reading scope", [](TADOConnection& c) { const TReadingScope reading(&c); }},
        {"closing", [](TADOConnection& c) { c.Close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto forward = OpenForward(connection_, FailingAt(3000));
        Skip(*forward, 100);
        c.Take(connection_);
        int given = 100;
        try {
            for (; !forward->Eof(); forward->Next())
                ASSERT_EQ(forward->Fields(0).AsString(), QString::number(++given));
            ADD_FAILURE() << "no failure";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), u"Query failed: integer overflow");
        }
        EXPECT_EQ(given, 2999);
        EXPECT_TRUE(forward->Eof());
    }
}

// The query and the connection dropped halfway, in either order, while the thread reads or
// waits for room.
TEST_F(ForwardQuery, DroppedHalfway) {
    for (const int halfway : {0, 1, 64, 2000}) {
        SCOPED_TRACE(halfway);
        {
            auto forward = OpenForward(connection_, QStringLiteral("SELECT * FROM t"));
            Skip(*forward, halfway);
        }
        auto connection = std::make_unique<TADOConnection>();
        connection->SetConnectionString(connection_.ConnectionString());
        auto forward = OpenForward(*connection, QStringLiteral("SELECT * FROM t"));
        Skip(*forward, halfway);
        connection.reset();
        EXPECT_EQ(ExpectIdsFrom(*forward, halfway + 1), ManyRecords);
    }
}

// Closed halfway and opened again, forward or whole, the statement reads from its first
// record.
TEST_F(ForwardQuery, OpenedAgainAfterAClose) {
    const QString statement = QStringLiteral("SELECT id FROM t ORDER BY id");
    for (const int halfway : {1, 64, 100, 20000}) {
        SCOPED_TRACE(halfway);
        const auto query = OpenForward(connection_, statement);
        Skip(*query, halfway);
        query->Close();
        EXPECT_FALSE(query->Active());
        EXPECT_EQ(query->FieldCount(), 0);
        query->OpenForward();
        EXPECT_EQ(query->Fields(0).AsString(), u"1");
        Skip(*query, halfway);
        query->Close();
        query->Open();
        EXPECT_EQ(query->RecordCount(), ManyRecords);
        EXPECT_EQ(ExpectIdsFrom(*query, 1), ManyRecords);
        query->Close();
        query->OpenForward();
        EXPECT_EQ(ExpectIdsFrom(*query, 1), ManyRecords);
    }
}

// A second connection writes to the file in WAL mode while the reader's scope holds one
// state of it.
class ForwardReadingScope : public ForwardQuery {
protected:
    void SetUp() override {
        Execute(connection_, QStringLiteral("PRAGMA journal_mode=WAL"));
        writer_.SetConnectionString(connection_.ConnectionString());
        writer_.SetDefaultAccess(TConnectionAccess::ReadWrite);
    }
    TADOConnection writer_;
};

// The scope ends while a forward query is halfway: the rest it gives are of the state the
// scope held, however the file changes after.
TEST_F(ForwardReadingScope, TheScopeEndsHalfway) {
    for (const int halfway : {10, 64, 3000}) {
        SCOPED_TRACE(halfway);
        std::unique_ptr<TADOQuery> forward;
        {
            const TReadingScope reading(&connection_);
            forward = OpenForward(connection_, QStringLiteral("SELECT id FROM t ORDER BY id"));
            Skip(*forward, halfway);
        }
        Execute(writer_, QStringLiteral("DELETE FROM t WHERE id > 39000"));
        EXPECT_EQ(ExpectIdsFrom(*forward, halfway + 1), ManyRecords);
        Execute(writer_, QString::fromUtf8(
                             "WITH RECURSIVE s(n) AS (SELECT 39001 UNION ALL SELECT n + 1 FROM s "
                             "WHERE n < 40000) INSERT INTO t (id) SELECT n FROM s"));
    }
}

// A scope beginning on an open connection holds it from there: a forward query halfway goes
// on with the records it started on.
TEST_F(ForwardReadingScope, AScopeBeginsHalfway) {
    const auto forward = OpenForward(connection_, QStringLiteral("SELECT id FROM t ORDER BY id"));
    Skip(*forward, 200);
    {
        const TReadingScope reading(&connection_);
        Execute(writer_, QStringLiteral("DELETE FROM t WHERE id > 100"));
        EXPECT_EQ(ExpectIdsFrom(*forward, 201), ManyRecords);
    }
    EXPECT_EQ(
        OpenQuery(connection_, QStringLiteral("SELECT count(*) FROM t"))->Fields(0).AsString(),
        u"100");
}

// On every backend a forward query gives the records a kept one gives, and is gone through
// once.
class ForwardOnBackends : public BackendTest {};

TEST_P(ForwardOnBackends, TheRecordsOpenGives) {
    Execute(connection_, QString::fromUtf8(GetParam().CreateTable));
    Execute(connection_, QStringLiteral("INSERT INTO zr_types (id) VALUES (1)"));
    Execute(connection_, QStringLiteral("INSERT INTO zr_types VALUES (2, '\u00c5sa', -2.5, "
                                        "1234.50, '2024-03-05', '2024-03-05 14:30:15', TRUE)"));
    Execute(connection_, QStringLiteral("INSERT INTO zr_types VALUES (3, '', 0.125, -7, "
                                        "'1999-12-31', '2024-03-06 00:00:00', FALSE)"));
    const QString statement = QStringLiteral("SELECT * FROM zr_types ORDER BY id");
    const auto kept = OpenQuery(connection_, statement);
    ASSERT_EQ(kept->RecordCount(), 3);
    const auto forward = OpenForward(connection_, statement);
    EXPECT_THROW(forward->First(), EDatabaseError);
    EXPECT_THROW(forward->RecordCount(), EDatabaseError);
    ExpectTheKeptRecords(*forward, *kept);
}

INSTANTIATE_TEST_SUITE_P(Backends, ForwardOnBackends, ::testing::ValuesIn(Backends),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zr::test
