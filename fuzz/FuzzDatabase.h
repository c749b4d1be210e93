#pragma once

#include "platform/db/TADOConnection.h"

namespace zr::fuzz {

// A fresh in-memory SQLite database with the demo tables (examples/demo.sql). The statements
// of a template may read it but change nothing, attach no file, and together do a bounded
// amount of work; past the bound a statement fails as interrupted.
class FuzzDatabase {
public:
    FuzzDatabase();
    ~FuzzDatabase();
    FuzzDatabase(const FuzzDatabase&) = delete;
    FuzzDatabase& operator=(const FuzzDatabase&) = delete;

    TADOConnection& Connection() { return connection_; }

private:
    TADOConnection connection_;
    long progressCalls_ = 0;
};

} // namespace zr::fuzz
