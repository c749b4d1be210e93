#pragma once

#include <cstddef>
#include <cstdint>

namespace zr::fuzz {

// Loads the bytes as INI text and runs every read on every section and key found in it, then
// checks that saving and loading again gives the same lines. A broken check aborts.
void FuzzIniText(const std::uint8_t* data, std::size_t size);

} // namespace zr::fuzz
