// libFuzzer entry for whole report templates.
#include "TemplateFuzzBody.h"

// Fontconfig keeps 288 bytes of its own, once a process, out of reach of any pointer when it
// first matches a family its configuration does not name; they do not grow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zr::fuzz::StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zr::fuzz::FuzzTemplate(data, size);
    return 0;
}
