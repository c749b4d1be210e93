/*
 * Holds one process-wide switch, atomic so that threads may set and read it concurrently.
 */
#include "DirectReads.h"

#include <atomic>

namespace zr {

namespace {

std::atomic<bool> directReads{true};

} // namespace

void SetDirectReads(bool allowed) {
    directReads = allowed;
}

bool DirectReads() {
    return directReads;
}

} // namespace zr
