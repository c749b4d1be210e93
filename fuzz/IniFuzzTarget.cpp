// libFuzzer entry for the INI reader.
#include "IniFuzzBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zr::fuzz::FuzzIniText(data, size);
    return 0;
}
