#pragma once

#include <cstddef>
#include <cstdint>

namespace zr::fuzz {

// Writes the bytes as a report template into a fresh folder (beside a small include file and
// a small bitmap), loads it into a report job over an in-memory copy of the demo database and
// runs it to a JSON file. Errors of a bad template are expected; anything else escapes.
void FuzzTemplate(const std::uint8_t* data, std::size_t size);

// The application object fonts and images need, offscreen; made once.
void StartFuzzApplication();

} // namespace zr::fuzz
