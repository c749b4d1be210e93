/*
 * Checks that a connection reads through a database's own client library only where the Qt driver
 * runs on that same library. The expected answers come from readelf, which lists what each driver
 * plugin links to, and the proofs are compared with them. Where readelf gives no answer, a pair
 * goes unjudged or the test is skipped.
 */
#include "Backends.h"

#include "platform/db/DirectReads.h"
#include "platform/db/DriverLibrary.h"
#include "tests/support/TestSupport.h"

#include <QLibraryInfo>
#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <optional>

namespace zr::test {
namespace {

// Whether a driver plugin's dynamic section names a system library (its file name up to the
// version), as Debian's drivers do; null when readelf cannot tell.
std::optional<bool> PluginNeeds(const char* plugin, const char* library) {
    if (!HaveProgram(QStringLiteral("readelf")))
        return std::nullopt;
    const QString file = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/sqldrivers/") + QString::fromLatin1(plugin);
    int exitCode = -1;
    const QString dynamic = RunProgram(QStringLiteral("readelf"), {"-d", file}, &exitCode);
    if (exitCode != 0)
        return std::nullopt;
    // An entry reads like "(NEEDED) Shared library: [libpq.so.5]"; the bracket before the name and
    // the dot after it accept any version but not a longer name that contains it.
    return dynamic.contains(u"(NEEDED)") &&
           dynamic.contains(u'[' + QString::fromLatin1(library) + u'.');
}

std::optional<bool> PluginNeedsSystemSqlite(const char* plugin) {
    return PluginNeeds(plugin, "libsqlite3.so");
}

TEST(DriverLibrary, ProvenOnlyForADriverOnOurLibrary) {
    const struct {
        const char* Library;
        bool (*Proof)(const QSqlDriver&);
    } libraries[] = {
        {"libsqlite3.so", DriverRunsOurSqlite},
        {"libpq.so", DriverRunsOurLibpq},
        {"libodbc.so", DriverRunsOurOdbc},
    };
    const struct {
        const char* Driver;
        const char* Plugin;
    } drivers[] = {
        {"QSQLITE", "libqsqlite.so"},
        {"QPSQL", "libqsqlpsql.so"},
        {"QODBC", "libqsqlodbc.so"},
    };
    for (const auto& d : drivers) {
        const QString name = QStringLiteral("zr.test.library.") + QString::fromLatin1(d.Driver);
        {
            // The handle lives in a block of its own because Qt wants no QSqlDatabase copy left
            // when removeDatabase is called.
            const QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(d.Driver), name);
            ASSERT_TRUE(db.driver());
            // Each driver is held against all three libraries, so a proof must also say no to a
            // driver that links to another one.
            for (const auto& l : libraries) {
                SCOPED_TRACE(std::string(d.Driver) + " on " + l.Library);
                const std::optional<bool> needed = PluginNeeds(d.Plugin, l.Library);
                if (needed) {
                    EXPECT_EQ(l.Proof(*db.driver()), *needed);
                }
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
}

// The connection reads through SQLite's own interface when the driver allows it, and
// through Qt's when told to.
TEST(DriverLibrary, SqliteConnectionReadsDirectlyOnlyWhereAllowed) {
    // An unknown answer differs from true as well, so the test is skipped for it too.
    if (PluginNeedsSystemSqlite("libqsqlite.so") != true)
        GTEST_SKIP() << "the SQLite driver does not use the system library here";
    for (const bool allowed : {true, false}) {
        SetDirectReads(allowed);
        TADOConnection connection;
        connection.SetConnectionString(QStringLiteral("Data Source=:memory:"));
        connection.Open();
        EXPECT_EQ(SqliteReaderOf(connection) != nullptr, allowed);
        EXPECT_EQ(OpenQuery(connection, QStringLiteral("SELECT 7"))->Fields(0).AsString(), u"7");
    }
    // The setting outlives the connections, so it is put back for tests that run later in the same
    // process.
    SetDirectReads(true);
}

} // namespace
} // namespace zr::test
