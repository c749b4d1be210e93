#pragma once

#include "../platform/db/BoundStatement.h"
#include "../platform/db/ReadPlace.h"
#include "../platform/db/SqlDialect.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zr {

class TADOQuery;
class TZRPrinterData;

// The queries of a grouped report's levels, opened in the order the grouped pass prints
// them. Where the connection reads ahead, the statements of the level below (and their
// totals statements) are expected for a level's records once these are known, and the next
// record's query of a level with a level below it is opened while the record prints, so that
// the server runs them before their turn. Each statement is still read in its own turn, its
// result never serves another, and a failure comes at its own statement's read.
class TLevelReader {
public:
    explicit TLevelReader(TZRPrinterData& job);
    ~TLevelReader();
    TLevelReader(const TLevelReader&) = delete;
    TLevelReader& operator=(const TLevelReader&) = delete;

    // The level's query opened for the parent's current record, the record place ends with
    // (none on level 1, whose place is empty), whose statement is read at the place: its
    // record count. The query opened ahead for the record is taken where there is one.
    int Open(int level, TADOQuery* parent, const TReadPlace& place);
    // The level's totals query for the parent's current record on the level's query, once
    // its rows are done: its record count, from its first record. A totals statement that is
    // the rows' own (the same line, or the same text once expanded) selects the same records,
    // which are read again without running it.
    int OpenTotals(int level, TADOQuery& query, const TADOQuery* parent);

private:
    // A level's statement for one record of its parent, made before its turn.
    struct Statement {
        QString Text;
        TBoundStatement Bound;
        // The level's totals statement for the same record, bound, where it runs its own.
        std::optional<TBoundStatement> Totals;
    };
    // A level's query opened before its turn: its record count, and the statements of the
    // level below for its records.
    struct Opened {
        int Records = 0;
        std::vector<Statement> Below;
    };
    // What is known of a level while its records print.
    struct Level {
        QString Ran; // the statement its query ran
        // Its totals statement, where it was made with Ran before its turn (Statement::Totals).
        std::optional<std::optional<TBoundStatement>> Totals;
        std::vector<Statement> Below;
        std::optional<Opened> Next; // the level below, opened ahead for the next record
    };

    // The level above moves to the record the place of the level below ends with: the
    // statements below of a coming record expected, and the next record's query below opened
    // ahead. Gives the query below opened ahead for the record, where there is one, swapped in.
    std::optional<Opened> MoveAbove(int below, const TReadPlace& place);
    std::optional<TBoundStatement> TotalsStatement(int level, const TADOQuery* parent,
                                                   SqlDialect dialect) const;
    std::vector<Statement> StatementsOfLevel(int level, TADOQuery& parent, int records) const;
    int ExpectedAtOnce(int level, const std::vector<Statement>& below) const;
    std::optional<Opened> OpenAhead(int level, const Statement& statement, const TReadPlace& place);
    std::vector<Statement> StatementsBelow(int level, TADOQuery& query, int records,
                                           const TReadPlace& place);
    void ExpectBelow(int level, const TReadPlace& place, const std::vector<Statement>& below,
                     int first, int count);

    TZRPrinterData& job_;
    std::array<Level, 5> levels_;                     // 1 to 4; slot 0 unused
    std::array<std::unique_ptr<TADOQuery>, 5> ahead_; // opened before their turn
};

} // namespace zr
