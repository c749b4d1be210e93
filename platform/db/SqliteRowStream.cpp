/*
 * Reads a statement's records on a thread of its own and hands them over in blocks. Read fills
 * blocks_ and waits when enough are ahead; Take empties it from the other side. mutex_ guards the
 * queue and the flags, and changed_ wakes both sides. Finish joins the thread and gives the
 * statement back.
 */
#include "SqliteRowStream.h"

#include "../Exception.h"

#include <sqlite3.h>
#include <utility>

namespace zr {

SqliteRowStream::SqliteRowStream(SqliteStatementCache& statements, const QString& statement,
                                 const TBoundStatement* bound)
    : statements_(statements), run_(StartSqliteRun(statements, statement, bound)),
      columns_(SqliteResultColumns(run_)) {
    // Without a record no thread is started, and the first Take returns false.
    if (run_.State != SQLITE_ROW) {
        read_ = true;
        Finish();
        return;
    }
    thread_ = std::thread([this] { Read(); });
    statements_.SetReading(this);
}

SqliteRowStream::~SqliteRowStream() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    Finish();
}

void SqliteRowStream::Read() {
    for (qsizetype most = FirstBlock;; most = Block) {
        // The copy brings names and types but no values, as columns_ itself is never filled.
        std::vector<ResultColumn> block = columns_;
        const qsizetype records = ReadSqliteRecords(run_, block, most);
        const bool last = run_.State != SQLITE_ROW;
        std::optional<QString> failure;
        if (last && run_.State != SQLITE_DONE)
            failure = QString::fromUtf8(sqlite3_errmsg(statements_.Database()));
        // Locked only after the records are read, so Take need not wait for SQLite while blocks
        // are ready.
        std::unique_lock lock(mutex_);
        // A record of the first block that fails to read fails the open, as with Open.
        if (!failure || most != FirstBlock || records == FirstBlock)
            blocks_.push_back(std::move(block));
        if (last) {
            failure_ = std::move(failure);
            read_ = true;
        }
        lock.unlock();
        changed_.notify_all();
        if (last)
            return;
        lock.lock();
        changed_.wait(lock,
                      [this] { return stopping_ || unbounded_ || blocks_.size() < MostAhead; });
        if (stopping_)
            return;
    }
}

// Blocks read before a failure come first; the failure is then raised once, and later calls return
// false.
bool SqliteRowStream::Take(std::vector<ResultColumn>& block) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !blocks_.empty() || read_; });
    if (!blocks_.empty()) {
        block = std::move(blocks_.front());
        blocks_.pop_front();
        lock.unlock();
        changed_.notify_all(); // room for the thread
        return true;
    }
    lock.unlock();
    Finish();
    if (failure_)
        throw EDatabaseError(*std::exchange(failure_, std::nullopt));
    return false;
}

// Lifts the limit on waiting blocks, so the thread reads to the end; Take still hands those blocks
// out afterwards.
void SqliteRowStream::Settle() {
    {
        const std::lock_guard lock(mutex_);
        unbounded_ = true;
    }
    changed_.notify_all();
    Finish();
}

// Call it without holding mutex_, which the thread needs to end. The join comes first because run_
// and failure_ are the thread's until then.
void SqliteRowStream::Finish() {
    if (finished_)
        return;
    if (thread_.joinable())
        thread_.join();
    finished_ = true;
    statements_.EndReading(this);
    if (failure_) // a failed statement is not kept, as ReadSqliteResult keeps none
        run_.Statement.reset();
    else
        statements_.Keep(run_.Key, std::move(run_.Statement));
}

} // namespace zr
