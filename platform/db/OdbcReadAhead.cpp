#include "OdbcReadAhead.h"

#include "../Exception.h"
#include "NumberLiterals.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace zr {

namespace {

// The most queries in one batch, and below it the bound on results waiting in ready_. With 40
// waiting, a batch stops at 24 queries.
constexpr std::size_t MostTogether = 32;
constexpr std::size_t MostAhead = 64;

// Appends the items in parentheses, as PREPARE and EXECUTE take them; nothing for none.
void AppendListed(QByteArray& to, const std::vector<QByteArray>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        to.append(i == 0 ? " (" : ", ").append(items[i]);
    if (!items.empty())
        to.append(')');
}

// The text, ready for the next statement to be appended: a line of its own for each ";"
// before it, as a code may end in a comment.
QByteArray& NextStatement(QByteArray& text) {
    return text.isEmpty() ? text : text.append("\n;\n");
}

} // namespace

void OdbcReadAhead::Expect(const TReadPlace& parent, int first,
                           const std::vector<TBoundStatement>& statements) {
    int record = first;
    for (const TBoundStatement& statement : statements) {
        std::optional<PgBoundQuery> query = PgBoundQueryOf(statement);
        // The first statement that can't be put as a bound query ends the list; those after it are
        // not expected either.
        if (!query)
            break;
        expected_.Expect(PlaceBelow(parent, record++), {std::move(*query)});
    }
}

std::optional<qsizetype> OdbcReadAhead::Take(const TBoundStatement& statement,
                                             std::vector<ResultColumn>& columns) {
    const std::optional<PgBoundQuery> query = PgBoundQueryOf(statement);
    if (!query)
        return std::nullopt;
    const auto isQuery = [&](const auto& ready) { return ready.first == *query; };
    auto kept = std::find_if(ready_.begin(), ready_.end(), isQuery);
    if (kept == ready_.end()) {
        const auto expected = expected_.Find(*query);
        if (expected == expected_.End() || !ReadAhead(expected))
            return std::nullopt;
        // The query asked for is the first of its batch, so after a successful read this search
        // finds it.
        kept = std::find_if(ready_.begin(), ready_.end(), isQuery);
    }
    columns = std::move(kept->second.Columns);
    const qsizetype records = kept->second.Records;
    // A result is given once: its columns were moved out, and a repeat of the query has to be read
    // again.
    ready_.erase(kept);
    return records;
}

bool OdbcReadAhead::ReadAhead(TExpectedReads<Expected>::Iterator from) {
    // The query read first, whatever the room, then those expected in the order of their
    // places: a page section's, whose places come first, joins the level's statements.
    std::vector<TExpectedReads<Expected>::Iterator> batch{from};
    for (auto next = expected_.First(); next != expected_.End() && batch.size() < MostTogether &&
                                        ready_.size() + batch.size() < MostAhead;
         ++next)
        if (next != from)
            batch.push_back(next);
    const std::size_t count = batch.size();
    // The statements that give no rows come first: the codes pushed out before, then those
    // prepared now.
    QByteArray together;
    std::size_t commands = 0;
    for (const QByteArray& name : pushedOut_) {
        NextStatement(together).append("DEALLOCATE ").append(name);
        ++commands;
        ForgetOdbcShape(*texts_, name);
    }
    pushedOut_.clear();
    std::vector<std::pair<CodeKey, QByteArray>> preparedNow;
    std::vector<QByteArray> names; // of the statement each query runs
    for (std::size_t i = 0; i < count; ++i) {
        const PgBoundQuery& bound = batch[i]->second.Query;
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
                types.push_back(PostgresLiteralTypeName(oid));
            NextStatement(together).append("PREPARE ").append(*name);
            AppendListed(together, types);
            together.append(" AS ").append(bound.Code);
            ++commands;
            preparedNow.emplace_back(std::move(key), *name);
        }
        names.push_back(std::move(*name));
    }
    // The runs of one statement follow each other, so that their results, of the same columns,
    // are read with the same blocks bound.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return names[a] < names[b]; });
    std::vector<QByteArray> shapes(commands);
    for (const std::size_t i : order) {
        NextStatement(together).append("EXECUTE ").append(names[i]);
        AppendListed(together, batch[i]->second.Query.Values);
        shapes.push_back(names[i]);
    }
    std::vector<OdbcKeptResult> results;
    try {
        results = ReadOdbcResults(*texts_, QString::fromUtf8(together), shapes);
    } catch (const EDatabaseError&) {
        // A code prepared before the failure stays to the end of the session, unnamed here.
        Drop();
        return false;
    }
    if (results.size() != shapes.size()) {
        Drop();
        return false;
    }
    for (auto& [key, name] : preparedNow)
        if (std::optional<QByteArray> out = prepared_.Keep(std::move(key), std::move(name)))
            pushedOut_.push_back(std::move(*out));
    for (std::size_t k = 0; k < count; ++k)
        ready_.emplace_back(expected_.Take(batch[order[k]]).second.Query,
                            std::move(results[commands + k]));
    return true;
}

// The prepared names stay, because they describe the session and not the reads that were expected.
void OdbcReadAhead::Drop() {
    expected_.Clear();
    ready_.clear();
}

} // namespace zr
