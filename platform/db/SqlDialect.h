#pragma once

namespace zr {

// The SQL a database reads, as far as quoting and comments go: which characters quote a
// text or a name, whether a backslash escapes inside quotes, and which comments nest.
//   Standard    '...' and "..." (a doubled quote stands for itself), -- and /* */
//   SQLite      also [...] (no escape inside) and `...`
//   PostgreSQL  also E'...' (backslash escapes), $tag$...$tag$, nested /* */
//   SqlServer   also [...] (]] stands for ]), nested /* */
//   MySQL       backslash escapes in '...' and "...", `...`, # and "-- " comments
enum class SqlDialect { Standard, SQLite, PostgreSQL, SqlServer, MySQL };

} // namespace zr
