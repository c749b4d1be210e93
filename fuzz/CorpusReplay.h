#pragma once

#include <cstddef>
#include <cstdint>

namespace zr::fuzz {

using FuzzBody = void (*)(const std::uint8_t* data, std::size_t size);

// Feeds every file of the corpus folders named on the command line through the fuzz body, so
// that the seeds and the crashes found once run in every ordinary build. Returns the exit
// status: 0 when at least one file was replayed.
int ReplayCorpus(int argc, char** argv, FuzzBody body);

} // namespace zr::fuzz
