/*
 * Checks which SQL texts are accepted for a cursor and how many leading characters of each are
 * kept. The length stops before a closing semicolon, so "SELECT 1 ;" gives 9, the space included.
 */
#include "platform/db/PgCursorText.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

TEST(PgCursorText, OnlyASingleQueryThatWritesNothing) {
    // Semicolons and INTO within quotes, comments or dollar quotes do not count, while a DELETE
    // inside a WITH rules the text out.
    const struct {
        const char* Sql;
        qsizetype Length; // -1: not for a cursor
    } cases[] = {
        {"SELECT 1", 8},
        {"  (select a FROM t) UNION (SELECT b FROM u)", 43},
        {"VALUES (1), (2)", 15},
        {"TABLE t", 7},
        {"SELECT 1;", 8},
        {"SELECT 1 ;  \n", 9},
        {"SELECT 1 -- the last line a comment", 35},
        {"SELECT ';', \"a;b\" /* ; */ FROM t", 32},
        {"SELECT $$;$$", 12},
        {"SELECT 1; SELECT 2", -1},
        {"SELECT 1; -- more", 8},
        {"SELECT * INTO t2 FROM t", -1},
        {"SELECT 'into' AS \"into\"", 23},
        {"WITH d AS (DELETE FROM t RETURNING *) SELECT * FROM d", -1},
        {"SHOW standard_conforming_strings", -1},
        {"INSERT INTO t VALUES (1)", -1},
        {"SELECTED", -1},
        {"SELECT 'open", -1},
        {"SELECT 1 /* open", -1},
        {"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sql);
        const std::optional<qsizetype> length = PgCursorTextLength(QString::fromUtf8(c.Sql));
        // An empty optional becomes -1, which no real length can equal.
        EXPECT_EQ(length.value_or(-1), c.Length);
    }
}

} // namespace
} // namespace zr::test
