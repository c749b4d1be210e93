/*
 * Tracks whose transaction is open on a libpq connection and sends BEGIN, COMMIT and ROLLBACK
 * accordingly. The state is taken from the server's own status rather than from what was sent, so
 * a transaction that a user's statement opens or ends is noticed too. Begin comes before a query
 * and EndQuery after it; both first go through Recover, which clears away a failed transaction.
 */
#include "PgTransaction.h"

#include "../Exception.h"
#include "PgResults.h"

namespace zr {

PgTransactionState NextTransactionState(PgTransactionState state, PgTransactionStep step,
                                        PGTransactionStatusType server) {
    using enum PgTransactionState;
    switch (server) {
    case PQTRANS_ACTIVE:
        return state;
    case PQTRANS_INTRANS:
        if (step == PgTransactionStep::BeganOwn)
            return Own;
        if (step == PgTransactionStep::BeganHeld)
            return Held;
        return state == Own || state == Held ? state : Foreign;
    case PQTRANS_INERROR:
        // A transaction that was not ours before the failure becomes Foreign, which Recover leaves
        // alone; one that was Own or Held becomes Failed, which it rolls back.
        return state == Idle || state == Foreign ? Foreign : Failed;
    case PQTRANS_IDLE:
    case PQTRANS_UNKNOWN:
        break;
    }
    return Idle;
}

void PgTransaction::Take(PgTransactionStep step) {
    state_ = NextTransactionState(state_, step, PQtransactionStatus(connection_));
}

void PgTransaction::Run(const char* command) {
    PQclear(PQexec(connection_, command));
    Take(PgTransactionStep::Ran);
}

PgTransactionState PgTransaction::Begin(bool own) {
    Recover();
    if (state_ != PgTransactionState::Idle || !(holds_ || own))
        return state_;
    const PgResultHandle begun(PQexec(connection_, "BEGIN"));
    if (!PgSucceeded(begun.get()))
        throw EDatabaseError(PgServerMessage(connection_, begun.get()));
    // Holding wins over own: a query that asks for its own transaction while held gets Held, which
    // EndQuery does not commit.
    Take(holds_ ? PgTransactionStep::BeganHeld : PgTransactionStep::BeganOwn);
    ++begun_;
    return state_;
}

void PgTransaction::Recover() {
    Take(PgTransactionStep::Ran);
    if (state_ == PgTransactionState::Failed)
        Run("ROLLBACK");
}

void PgTransaction::EndQuery() {
    Recover();
    if (state_ == PgTransactionState::Own)
        Run("COMMIT");
}

void PgTransaction::End() {
    Recover();
    if (state_ == PgTransactionState::Own || state_ == PgTransactionState::Held)
        Run("COMMIT");
}

void PgTransaction::Release() {
    End();
    holds_ = false;
}

} // namespace zr
