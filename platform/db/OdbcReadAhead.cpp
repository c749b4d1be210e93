#include "OdbcReadAhead.h"

#include "../Exception.h"

namespace zr {

namespace {

constexpr std::size_t MostTogether = 16;

QByteArray TypeName(unsigned oid) {
    switch (oid) {
    case 23:
        return "int4";
    case 20:
        return "int8";
    default:
        return "numeric";
    }
}

QByteArray Joined(const std::vector<QByteArray>& items) {
    QByteArray joined;
    for (const QByteArray& item : items)
        joined += (joined.isEmpty() ? "" : ", ") + item;
    return joined;
}

} // namespace

void OdbcReadAhead::Expect(const std::vector<TBoundStatement>& statements) {
    Drop();
    for (const TBoundStatement& statement : statements) {
        std::optional<PgBoundQuery> bound = PgBoundQueryOf(statement);
        if (!bound)
            break;
        expected_.push_back({statement, std::move(*bound)});
    }
}

std::optional<qsizetype> OdbcReadAhead::Take(const TBoundStatement& statement,
                                             std::vector<ResultColumn>& columns) {
    if (ready_.empty() && !expected_.empty() && expected_.front().Statement == statement)
        ReadAhead();
    if (ready_.empty() || ready_.front().first != statement) {
        Drop();
        return std::nullopt;
    }
    OdbcKeptResult& result = ready_.front().second;
    columns = std::move(result.Columns);
    const qsizetype records = result.Records;
    ready_.pop_front();
    return records;
}

void OdbcReadAhead::ReadAhead() {
    const std::size_t count = std::min(expected_.size(), MostTogether);
    // The statements that give no rows come first: the codes pushed out before, then those
    // prepared now. A line of its own for each ";": a code may end in a comment.
    std::vector<QByteArray> statements;
    for (const QByteArray& name : pushedOut_)
        statements.push_back("DEALLOCATE " + name);
    pushedOut_.clear();
    std::vector<std::pair<CodeKey, QByteArray>> preparedNow;
    std::vector<QByteArray> executes;
    for (std::size_t i = 0; i < count; ++i) {
        const PgBoundQuery& bound = expected_[i].Bound;
        CodeKey key(bound.Code, bound.Types);
        std::optional<QByteArray> name;
        if (const QByteArray* kept = prepared_.Use(key)) {
            name = *kept;
        } else if (const auto now = std::find_if(preparedNow.begin(), preparedNow.end(),
                                                 [&](const auto& p) { return p.first == key; });
                   now != preparedNow.end()) {
            name = now->second;
        } else {
            name = "zr_ahead_" + QByteArray::number(++named_);
            std::vector<QByteArray> types;
            for (const unsigned oid : bound.Types)
                types.push_back(TypeName(oid));
            statements.push_back("PREPARE " + *name + " (" + Joined(types) + ") AS " + bound.Code);
            preparedNow.emplace_back(std::move(key), *name);
        }
        executes.push_back("EXECUTE " + *name + " (" + Joined(bound.Values) + ")");
    }
    const std::size_t commands = statements.size();
    statements.insert(statements.end(), executes.begin(), executes.end());
    QByteArray together;
    for (const QByteArray& statement : statements)
        together += (together.isEmpty() ? "" : "\n;\n") + statement;
    std::vector<OdbcKeptResult> results;
    try {
        results = ReadOdbcResults(connection_, QString::fromUtf8(together));
    } catch (const EDatabaseError&) {
        // A code prepared before the failure stays to the end of the session, unnamed here.
        Drop();
        return;
    }
    if (results.size() != statements.size()) {
        Drop();
        return;
    }
    for (auto& [key, name] : preparedNow)
        if (std::optional<QByteArray> out = prepared_.Keep(std::move(key), std::move(name)))
            pushedOut_.push_back(std::move(*out));
    for (std::size_t i = 0; i < count; ++i) {
        ready_.emplace_back(std::move(expected_.front().Statement),
                            std::move(results[commands + i]));
        expected_.pop_front();
    }
}

void OdbcReadAhead::Drop() {
    expected_.clear();
    ready_.clear();
}

} // namespace zr
