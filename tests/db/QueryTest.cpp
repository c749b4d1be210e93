/*
 * Checks how query results read back as text, numbers and records, with the same tests run for
 * each entry of Backends. Before a test the fixture sets format settings with a decimal comma and
 * fills zr_types with three rows: one NULL but for its id, one with an empty text, one with a
 * non-ASCII text and a midnight time. The tests open queries on the fixture's connection_ and
 * compare fields and navigation with those rows. FieldCases holds the expected texts, which on
 * SQLite give way to SqliteText and, when read through Qt's query, to QtQuerySqliteCases.
 */
#include "Backends.h"

#include "platform/Exception.h"
#include "platform/FormatSettings.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// The tests count on the ids 1, 2 and 3 and no others: a fourth row would break the record counts,
// the navigation and the interleaved reading.
class QueryTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // A skip in the base's SetUp returns from that call alone, so it has to be asked for here
        // before the statements below use the connection.
        if (IsSkipped())
            return;
        saved_ = CurrentFormatSettings();
        FormatSettings fs;
        // The expected texts depend on these settings: -2.5 must read as "-2,5", which a
        // conversion that ignores them would give as "-2.5".
        fs.DecimalSeparator = u',';
        fs.ThousandSeparator = u' ';
        fs.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
        fs.LongTimeFormat = QStringLiteral("HH:mm:ss");
        SetCurrentFormatSettings(fs);

        // The INSERTs without a column list rely on CreateTable declaring the columns in the order
        // id, name, amount, price, day, stamp, flag.
        Execute(connection_, QString::fromUtf8(GetParam().CreateTable));
        // Naming id alone leaves the other columns NULL, which the null cases and the IsNull check
        // need.
        Execute(connection_, QStringLiteral("INSERT INTO zr_types (id) VALUES (1)"));
        Execute(connection_, QStringLiteral("INSERT INTO zr_types VALUES (2, '', -2.5, 1234.50, "
                                            "'2024-03-05', '2024-03-05 14:30:15', TRUE)"));
        Execute(connection_, QStringLiteral("INSERT INTO zr_types VALUES (3, 'Åsa', -0.125, -7, "
                                            "'1999-12-31', '2024-03-06 00:00:00', FALSE)"));
    }
    void TearDown() override {
        // A skipped SetUp returns before saved_ is filled, so the settings are put back only where
        // a connection is open.
        if (connection_.Connected())
            SetCurrentFormatSettings(saved_);
    }

    FormatSettings saved_;
};

// One value, read as the single field of a single record. Name is the trace label and also the key
// that QtQuerySqliteCases is matched by, so a case in both tables has to be renamed in both.
struct FieldCase {
    const char* Name;
    const char* Select;
    const char* Text;
    const char* SqliteText; // where SQLite keeps the value differently; null when alike
    TFieldType Type;        // ftUnknown: not checked
};

// Decimal separator ",", short date "dd.MM.yyyy", long time "HH:mm:ss".
const FieldCase FieldCases[] = {
    {"null text", "SELECT name FROM zr_types WHERE id = 1", "", nullptr, TFieldType::ftString},
    {"null number", "SELECT amount FROM zr_types WHERE id = 1", "", nullptr, TFieldType::ftFloat},
    {"empty text", "SELECT name FROM zr_types WHERE id = 2", "", nullptr, TFieldType::ftString},
    {"text", "SELECT name FROM zr_types WHERE id = 3", "Åsa", nullptr, TFieldType::ftString},
    {"integer", "SELECT id FROM zr_types WHERE id = 3", "3", nullptr, TFieldType::ftInteger},
    {"integer expression", "SELECT 2 - 5", "-3", nullptr, TFieldType::ftUnknown},
    {"negative float", "SELECT amount FROM zr_types WHERE id = 2", "-2,5", nullptr,
     TFieldType::ftFloat},
    {"small negative float", "SELECT amount FROM zr_types WHERE id = 3", "-0,125", nullptr,
     TFieldType::ftFloat},
    // SQLite keeps a DECIMAL column's values as floating-point or integer numbers; a server's
    // decimal reads as the same text.
    {"decimal", "SELECT price FROM zr_types WHERE id = 2", "1234,5", nullptr, TFieldType::ftBCD},
    {"negative whole decimal", "SELECT price FROM zr_types WHERE id = 3", "-7", nullptr,
     TFieldType::ftBCD},
    {"decimal beyond double", "SELECT CAST('12345678901234.5678' AS NUMERIC(20,4))",
     "12345678901234,5678", "12345678901234,6", TFieldType::ftUnknown},
    {"date at midnight", "SELECT day FROM zr_types WHERE id = 2", "05.03.2024", nullptr,
     TFieldType::ftDate},
    {"date-time", "SELECT stamp FROM zr_types WHERE id = 2", "05.03.2024 14:30:15", nullptr,
     TFieldType::ftDateTime},
    {"date-time at midnight", "SELECT stamp FROM zr_types WHERE id = 3", "06.03.2024", nullptr,
     TFieldType::ftDateTime},
    {"true", "SELECT flag FROM zr_types WHERE id = 2", "True", nullptr, TFieldType::ftBoolean},
    {"false", "SELECT flag FROM zr_types WHERE id = 3", "False", nullptr, TFieldType::ftBoolean},
};

// Qt's SQLite interface does not give a column's declared type, only the type Qt makes of
// it: read through it, a decimal column takes its values' type, and dates stay the texts
// that SQLite keeps.
const struct {
    // Compared with FieldCase::Name; an entry that matches no case is passed over without a
    // failure.
    const char* Name;
    const char* Text;
    TFieldType Type;
} QtQuerySqliteCases[] = {
    {"decimal", "1234,5", TFieldType::ftString},
    {"negative whole decimal", "-7", TFieldType::ftString},
    {"date at midnight", "2024-03-05", TFieldType::ftString},
    {"date-time", "2024-03-05 14:30:15", TFieldType::ftString},
    {"date-time at midnight", "2024-03-06 00:00:00", TFieldType::ftString},
};

// Picks the expected text in steps: the case's own Text, then SqliteText on SQLite, then an entry
// of QtQuerySqliteCases, which also replaces the type. So "date at midnight" expects "05.03.2024"
// as ftDate, but "2024-03-05" as ftString through Qt's query on SQLite. "decimal beyond double"
// has no entry there, so both ways of reading SQLite expect 12345678901234,6, the value cut to 15
// digits.
TEST_P(QueryTest, FieldTextFollowsTheDataType) {
    for (const FieldCase& c : FieldCases) {
        SCOPED_TRACE(c.Name);
        const auto query = OpenQuery(connection_, QString::fromUtf8(c.Select));
        // An ASSERT, since it leaves the test before a field of a result with the wrong shape is
        // read.
        ASSERT_EQ(query->RecordCount(), 1);
        ASSERT_EQ(query->FieldCount(), 1);
        const TField field = query->Fields(0);
        const char* expected = IsSqlite() && c.SqliteText ? c.SqliteText : c.Text;
        TFieldType type = c.Type;
        if (IsSqlite() && GetParam().Reads == DriverReads::QtQuery) {
            for (const auto& qt : QtQuerySqliteCases) {
                if (qstrcmp(qt.Name, c.Name) == 0) {
                    expected = qt.Text;
                    type = qt.Type;
                }
            }
        }
        EXPECT_EQ(field.AsString(), QString::fromUtf8(expected));
        if (type != TFieldType::ftUnknown) {
            EXPECT_EQ(field.DataType(), type);
        }
    }
}

TEST_P(QueryTest, FieldAsFloat) {
    const auto query = OpenQuery(
        connection_, QStringLiteral("SELECT amount, price, name, id FROM zr_types ORDER BY id"));
    // NULL reads as zero without an error, so IsNull is what tells it from a stored 0.
    EXPECT_EQ(query->Fields(0).AsFloat(), 0.0); // NULL
    EXPECT_TRUE(query->Fields(0).IsNull());
    query->Next();
    EXPECT_EQ(query->Fields(0).AsFloat(), -2.5);
    EXPECT_EQ(query->Fields(1).AsFloat(), 1234.5);
    // Unlike NULL, an empty text is a value that has to convert, and it fails to.
    EXPECT_THROW(query->Fields(2).AsFloat(), EConvertError); // empty text
    EXPECT_EQ(query->Fields(3).AsFloat(), 2.0);
    query->Next();
    // The message is checked too, which EXPECT_THROW cannot do: it must quote the text that failed
    // to convert.
    try {
        query->Fields(2).AsFloat();
        FAIL() << "no error for a text that is no number";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().contains(u"Åsa")) << e.what();
    }
}

TEST_P(QueryTest, RecordCountAndNavigation) {
    const auto query =
        OpenQuery(connection_, QStringLiteral("SELECT id, name FROM zr_types ORDER BY id"));
    EXPECT_EQ(query->RecordCount(), 3);
    EXPECT_EQ(query->FieldCount(), 2);
    EXPECT_EQ(query->Fields(1).FieldName(), u"name");
    EXPECT_FALSE(query->Eof());
    EXPECT_EQ(query->Fields(0).AsString(), u"1");
    query->Next();
    EXPECT_EQ(query->Fields(0).AsString(), u"2");
    query->Next();
    EXPECT_EQ(query->Fields(0).AsString(), u"3");
    // Standing on the last record is not yet Eof; it takes one more Next to set it.
    EXPECT_FALSE(query->Eof());
    query->Next(); // past the last: Eof, the last record stays current
    EXPECT_TRUE(query->Eof());
    EXPECT_EQ(query->Fields(0).AsString(), u"3");
    query->First();
    EXPECT_FALSE(query->Eof());
    EXPECT_EQ(query->Fields(0).AsString(), u"1");
    query->Last();
    EXPECT_EQ(query->Fields(0).AsString(), u"3");
    query->First();
    EXPECT_EQ(query->RecordCount(), 3);

    query->Close();
    EXPECT_FALSE(query->Active());
    query->SQL().SetStrings(0, QStringLiteral("SELECT name FROM zr_types WHERE id = 3"));
    query->Open();
    EXPECT_EQ(query->RecordCount(), 1);
    EXPECT_EQ(query->Fields(0).AsString(), u"Åsa");
}

TEST_P(QueryTest, EmptyResultReadsAsEmptyText) {
    const auto query =
        OpenQuery(connection_, QStringLiteral("SELECT id, name FROM zr_types WHERE id > 100"));
    EXPECT_EQ(query->RecordCount(), 0);
    EXPECT_TRUE(query->Eof());
    // The columns are known though no record came, so reading field 0 or 1 is allowed and gives an
    // empty text or zero.
    ASSERT_EQ(query->FieldCount(), 2);
    EXPECT_EQ(query->Fields(1).AsString(), u"");
    EXPECT_EQ(query->Fields(0).AsFloat(), 0.0);
    // Moving about in an empty result must do no harm: the fields still read as empty afterwards.
    query->Last();
    query->Next();
    EXPECT_EQ(query->Fields(0).AsString(), u"");
    // Index 2 is outside the two columns and fails as it would with records.
    EXPECT_THROW(query->Fields(2), EListError);
}

TEST_P(QueryTest, FieldIndexOutsideTheResult) {
    const auto query = OpenQuery(connection_, QStringLiteral("SELECT id, name FROM zr_types"));
    // One below the first field, one past the last of two, and one far outside; the message must
    // name the index asked for.
    for (int index : {-1, 2, 100}) {
        try {
            query->Fields(index);
            FAIL() << "no error for field " << index;
        } catch (const EListError& e) {
            EXPECT_TRUE(e.Message().contains(QString::number(index))) << e.what();
        }
    }
    // A field taken while the query was open does not outlive the result: reading it after Close
    // is an error, not an old value.
    const TField kept = query->Fields(1);
    query->Close();
    EXPECT_THROW(query->Fields(0), EListError);
    EXPECT_THROW(kept.AsString(), EListError);
}

TEST_P(QueryTest, SeveralQueriesOpenAtOnce) {
    // Levels 1 to 3 start at their own number and level 4 at 1 again, so the queries hold 3, 2, 1
    // and 3 records. The second column is the level itself, which shows a record that came from
    // another query's result.
    std::vector<std::unique_ptr<TADOQuery>> queries;
    for (int level = 1; level <= 4; ++level)
        queries.push_back(OpenQuery(
            connection_, QStringLiteral("SELECT id, %1 FROM zr_types WHERE id >= %2 ORDER BY id")
                             .arg(level)
                             .arg(level > 3 ? 1 : level)));
    // Read them interleaved, as nested report levels do.
    for (int step = 0; step < 3; ++step) {
        for (int level = 1; level <= 4; ++level) {
            TADOQuery& query = *queries[std::size_t(level - 1)];
            // Shorter results run out first: level 3 has its one record at step 0 and is passed
            // over at steps 1 and 2.
            if (query.Eof())
                continue;
            const int first = level > 3 ? 1 : level;
            // Level 2 gives id 2 at step 0 and id 3 at step 1, however far the other queries have
            // moved.
            EXPECT_EQ(query.Fields(0).AsString(), QString::number(first + step));
            EXPECT_EQ(query.Fields(1).AsString(), QString::number(level));
            query.Next();
        }
    }
    EXPECT_EQ(queries[0]->RecordCount(), 3);
    EXPECT_EQ(queries[1]->RecordCount(), 2);
    EXPECT_EQ(queries[2]->RecordCount(), 1);
    EXPECT_EQ(queries[3]->RecordCount(), 3);
}

TEST_P(QueryTest, BadSqlFailsWithTheDriverMessage) {
    // Built by hand rather than with OpenQuery, so that the query is still there after the error
    // and can be asked whether it is active.
    TADOQuery query;
    query.SetConnection(&connection_);
    query.SQL().Add(QStringLiteral("SELECT no_such_column FROM zr_types"));
    try {
        query.Open();
        FAIL() << "no error for bad SQL";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Query failed: ")) << e.what();
        EXPECT_TRUE(e.Message().contains(u"no_such_column")) << e.what();
        // The driver's text once, without what the layers above it add.
        for (const char* suffix : {"Unable to", "QPSQL", "QODBC"})
            EXPECT_FALSE(e.Message().contains(QLatin1String(suffix))) << e.what();
    }
    // A failed Open leaves the query closed but the connection open.
    EXPECT_FALSE(query.Active());
    EXPECT_TRUE(connection_.Connected());
}

// The backend's Name ends the test's name, so it has to be unique and fit for a GoogleTest name:
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, QueryTest, ::testing::ValuesIn(Backends),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zr::test
