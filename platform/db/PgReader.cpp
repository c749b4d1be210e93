#include "PgReader.h"

#include "../Exception.h"
#include "PgBoundQuery.h"
#include "PgCursor.h"
#include "PgCursorText.h"
#include "PgFailingRow.h"
#include "PgResults.h"
#include "PgRows.h"
#include "RowStream.h"

#include <QScopeGuard>
#include <algorithm>
#include <optional>

namespace zr {

namespace {

// The result of a statement's first query, as Qt's driver reads it; the results of any
// further queries in the text are dropped.
PgResultHandle ExecFirst(PGconn* connection, const QString& statement) {
    if (!PQsendQuery(connection, statement.toUtf8().constData()))
        return nullptr;
    PgResultHandle first(PQgetResult(connection));
    while (PGresult* further = PQgetResult(connection))
        PQclear(further);
    return first;
}

qsizetype ReadWhole(PGconn* connection, const QString& statement,
                    std::vector<ResultColumn>& columns) {
    const PgResultHandle result = ExecFirst(connection, statement);
    if (!PgSucceeded(result.get()))
        throw EDatabaseError(PgServerMessage(connection, result.get()));
    AddColumns(result.get(), columns);
    return AppendRows(result.get(), columns);
}

// A prepared statement's rows, taken one at a time as they come (TakeRows).
qsizetype ReadPrepared(PGconn* connection, const QByteArray& name,
                       const std::vector<QByteArray>& values, std::vector<ResultColumn>& columns) {
    if (!SendPrepared(connection, name, values))
        throw EDatabaseError(PgServerMessage(connection, nullptr));
    return TakeRows(connection, columns);
}

} // namespace

PgReader::~PgReader() {
    Release();
}

std::unique_ptr<PgCursor> PgReader::Start(const QString& statement, int batchRows,
                                          std::vector<ResultColumn>& columns, qsizetype& records) {
    SettleAhead();
    const std::optional<qsizetype> queryLength = PgCursorTextLength(statement);
    if (!queryLength) {
        transaction_.End();
        const auto observed = qScopeGuard([this] { transaction_.Recover(); });
        records = ReadWhole(connection_, statement, columns);
        return nullptr;
    }
    if (Repeats(statement)) {
        records = ReadKept({statement.first(*queryLength).toUtf8(), {}, {}}, columns);
        return nullptr;
    }
    // A transaction open before (not ours) is left as it is, and one in error to report so.
    if (transaction_.Begin(true) == PgTransactionState::Foreign) {
        const auto observed = qScopeGuard([this] { transaction_.Recover(); });
        records = ReadWhole(connection_, statement, columns);
        return nullptr;
    }
    // The cursors ended in this transaction close as this one is declared.
    QByteArray closing;
    for (const auto& [name, transaction] : ended_)
        if (transaction == transaction_.Begun())
            closing += "CLOSE " + name + "; ";
    ended_.clear();
    return std::make_unique<PgCursor>(connection_, "zr_rows_" + QByteArray::number(++cursors_),
                                      closing, QStringView(statement).first(*queryLength),
                                      batchRows);
}

void PgReader::End(std::unique_ptr<PgCursor>& cursor) {
    if (!cursor)
        return;
    ended_.emplace_back(cursor->Name(), transaction_.Begun());
    cursor.reset();
    transaction_.EndQuery();
}

qsizetype PgReader::Read(const QString& statement, std::vector<ResultColumn>& columns,
                         int batchRows) {
    const ConnectionGuard::Taken taken = guard_.Take(!PgCursorTextLength(statement));
    qsizetype records = 0;
    std::unique_ptr<PgCursor> cursor = Start(statement, batchRows, columns, records);
    if (!cursor)
        return records;
    const auto ended = qScopeGuard([&] { End(cursor); });
    cursor->AddColumnsTo(columns);
    while (cursor->ReadBatch(columns, records)) {
    }
    return records;
}

std::unique_ptr<RowStream> PgReader::ReadForward(const QString& statement, int batchRows) {
    const ConnectionGuard::Taken taken = guard_.Take(true);
    std::vector<ResultColumn> columns;
    qsizetype records = 0;
    // Shared by the stream's reading and its end, which closes the cursor.
    auto cursor =
        std::make_shared<std::unique_ptr<PgCursor>>(Start(statement, batchRows, columns, records));
    if (!*cursor)
        return std::make_unique<RowStream>(std::move(columns));
    const QByteArray query = statement.first(*PgCursorTextLength(statement)).toUtf8();
    try {
        (*cursor)->AddColumnsTo(columns);
    } catch (const EDatabaseError&) {
        const bool onAValue = (*cursor)->FailedOnAValue();
        End(*cursor);
        if (!onAValue || !readsAhead_ ||
            !RowsBeforeFailure(connection_, query, 0, batchRows, columns))
            throw;
        return std::make_unique<RowStream>(std::move(columns), std::current_exception());
    }
    auto read = [this, cursor, query, batchRows,
                 from = qsizetype(0)](std::vector<ResultColumn>& block, qsizetype) mutable {
        try {
            if (readAhead_.Sending())
                SettleAhead(); // a pipeline sent between two blocks
            return (*cursor)->ReadBatch(block, from);
        } catch (const EDatabaseError&) {
            // The rows of the failed batch before its failure, where a run again finds it.
            if ((*cursor)->FailedOnAValue() && readsAhead_) {
                End(*cursor);
                RowsBeforeFailure(connection_, query, from, batchRows, block);
            }
            throw;
        }
    };
    // The cursor's own transaction ends, or a failed one is rolled back.
    auto end = [this, cursor](bool) { End(*cursor); };
    // Other queries run between the blocks in the held transaction; one of the stream's own
    // would end with theirs.
    const bool interleaves = transaction_.State() == PgTransactionState::Held;
    return std::make_unique<RowStream>(std::move(columns), read, end, guard_, interleaves);
}

qsizetype PgReader::ReadResult(const QString& text, const TBoundStatement* bound,
                               std::vector<ResultColumn>& columns) {
    return bound ? Read(text, *bound, columns) : Read(text, columns);
}

std::unique_ptr<RowStream> PgReader::StreamResult(const QString& text,
                                                  const TBoundStatement* bound) {
    return bound ? nullptr : ReadForward(text);
}

qsizetype PgReader::Read(const QString& statement, const TBoundStatement& bound,
                         std::vector<ResultColumn>& columns) {
    const std::optional<PgBoundQuery> query = PgBoundQueryOf(bound);
    if (!query)
        return Read(statement, columns);
    // One query that a cursor could read (its code is): a stream open meanwhile stays open.
    const ConnectionGuard::Taken taken = guard_.Take();
    if (readAhead_.Has(*query)) {
        // Again once, where a failure ahead ended the pipeline before the query ran.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!readAhead_.Sending())
                StartAhead();
            try {
                if (const std::optional<qsizetype> records = readAhead_.Take(*query, columns))
                    return *records;
            } catch (const EDatabaseError&) {
                transaction_.EndQuery();
                throw;
            }
        }
        readAhead_.Forget(*query);
    }
    SettleAhead();
    return ReadKept(*query, columns);
}

void PgReader::Expect(const TReadPlace& parent, int first,
                      const std::vector<TBoundStatement>& statements) {
    if (!readsAhead_ || statements.empty())
        return;
    const ConnectionGuard::Taken taken = guard_.Take();
    // A transaction not ours, which a failure to prepare would end.
    if (!readAhead_.Sending() && !InHeldTransactionOrIdle())
        return;
    // A few codes at most, up to the first that does not prepare: that one's failure comes at
    // its read, as it would have.
    constexpr std::size_t MostCodes = 4;
    struct Code {
        QByteArray Code;
        std::vector<unsigned> Types;
        QByteArray Name;
    };
    std::vector<Code> codes;
    int record = first;
    for (const TBoundStatement& statement : statements) {
        std::optional<PgBoundQuery> query = PgBoundQueryOf(statement);
        if (!query)
            break;
        auto code = std::find_if(codes.begin(), codes.end(), [&](const Code& prepared) {
            return prepared.Code == query->Code && prepared.Types == query->Types;
        });
        if (code == codes.end()) {
            if (codes.size() == MostCodes)
                break;
            std::optional<QByteArray> name = PreparedName(*query);
            if (!name)
                break;
            codes.push_back({query->Code, query->Types, std::move(*name)});
            code = codes.end() - 1;
        }
        readAhead_.Expect(PlaceBelow(parent, record++), {std::move(*query), code->Name});
    }
    if (readAhead_.Sending())
        readAhead_.Send();
    else
        StartAhead();
}

std::optional<QByteArray> PgReader::PreparedName(const PgBoundQuery& query) {
    try {
        if (!statements_.Holds(query.Code, query.Types))
            SettleAhead(); // the statement is prepared outside the pipeline
        return Prepared(query);
    } catch (const EDatabaseError&) {
        transaction_.EndQuery(); // the failed preparation ended a transaction of ours
        return std::nullopt;
    }
}

QByteArray PgReader::Prepared(const PgBoundQuery& query) {
    std::optional<QByteArray> deallocated;
    QByteArray name = statements_.Take(query.Code, query.Types, deallocated);
    if (deallocated)
        readAhead_.ForgetStatement(*deallocated);
    return name;
}

void PgReader::StartAhead() {
    if (InHeldTransactionOrIdle())
        readAhead_.Start();
}

bool PgReader::InHeldTransactionOrIdle() {
    try {
        const PgTransactionState state = transaction_.Begin(false);
        return state == PgTransactionState::Held || state == PgTransactionState::Idle;
    } catch (const EDatabaseError&) {
        return false; // the reads run as usual and show the failure
    }
}

qsizetype PgReader::ReadKept(const PgBoundQuery& query, std::vector<ResultColumn>& columns) {
    transaction_.Begin(false);
    const auto ended = qScopeGuard([this] { transaction_.EndQuery(); });
    return ReadPrepared(connection_, Prepared(query), query.Values, columns);
}

bool PgReader::Repeats(const QString& statement) {
    if (recentTexts_.Use(statement))
        return true;
    recentTexts_.Keep(statement, true);
    return false;
}

void PgReader::SettleAhead() {
    readAhead_.Settle();
    transaction_.Recover(); // a query ahead that failed ended ours: its failure comes at its read
}

void PgReader::DropAhead() {
    readAhead_.Drop();
    transaction_.Recover();
}

void PgReader::Hold() {
    const ConnectionGuard::Taken taken = guard_.Take();
    transaction_.Hold();
}

void PgReader::Release() {
    const ConnectionGuard::Taken taken = guard_.Take(true);
    DropAhead();
    transaction_.Release();
}

} // namespace zr
