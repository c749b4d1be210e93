/*
 * Checks when SQLite queries may be read through SQLite's own interface on the driver's handle.
 * The first test takes what readelf says of each Qt driver plugin as the expected answer for
 * DriverRunsOurSqlite. The second switches direct reads on and off and opens a new connection each
 * time, expecting the same query result either way.
 */
#include "Backends.h"

#include "platform/db/SqliteConnection.h"
#include "platform/db/SqliteDriverLibrary.h"
#include "tests/support/TestSupport.h"

#include <QLibraryInfo>
#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <optional>

namespace zr::test {
namespace {

// Whether a driver plugin's dynamic section names the system SQLite library, as Debian's
// SQLite driver does; null when readelf cannot tell.
std::optional<bool> PluginNeedsSystemSqlite(const char* plugin) {
    if (!HaveProgram(QStringLiteral("readelf")))
        return std::nullopt;
    const QString file = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/sqldrivers/") + QString::fromLatin1(plugin);
    // Starts as a failure, so a run that never sets it counts as no answer, not as "not linked".
    int exitCode = -1;
    const QString dynamic = RunProgram(QStringLiteral("readelf"), {"-d", file}, &exitCode);
    if (exitCode != 0)
        return std::nullopt;
    return dynamic.contains(u"(NEEDED)") && dynamic.contains(u"[libsqlite3.so");
}

TEST(SqliteDriverLibrary, ProvenOnlyForADriverOnOurLibrary) {
    const struct {
        const char* Driver;
        const char* Plugin;
    } cases[] = {
        {"QSQLITE", "libqsqlite.so"},
        {"QPSQL", "libqsqlpsql.so"},
        {"QODBC", "libqsqlodbc.so"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Driver);
        const std::optional<bool> needed = PluginNeedsSystemSqlite(c.Plugin);
        if (!needed)
            continue;
        const QString name = QStringLiteral("zr.test.library.") + QString::fromLatin1(c.Driver);
        {
            // The handle lives in a block of its own because Qt wants no QSqlDatabase copy left
            // when removeDatabase is called for its name.
            const QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(c.Driver), name);
            ASSERT_TRUE(db.driver());
            EXPECT_EQ(DriverRunsOurSqlite(*db.driver()), *needed);
        }
        QSqlDatabase::removeDatabase(name);
    }
}

// The connection reads through SQLite's own interface when the driver allows it, and
// through Qt's when told to.
TEST(SqliteDriverLibrary, ConnectionReadsDirectlyOnlyWhereAllowed) {
    // An empty optional also differs from true, so an unknown answer skips the test too.
    if (PluginNeedsSystemSqlite("libqsqlite.so") != true)
        GTEST_SKIP() << "the SQLite driver does not use the system library here";
    for (const bool allowed : {true, false}) {
        // Set before Open, as the connection is to be opened under this setting.
        SetSqliteDirectReads(allowed);
        TADOConnection connection;
        connection.SetConnectionString(QStringLiteral("Data Source=:memory:"));
        connection.Open();
        EXPECT_EQ(connection.SqliteStatements() != nullptr, allowed);
        EXPECT_EQ(OpenQuery(connection, QStringLiteral("SELECT 7"))->Fields(0).AsString(), u"7");
    }
    // The setting outlives the connections, so later tests get direct reads back.
    SetSqliteDirectReads(true);
}

} // namespace
} // namespace zr::test
