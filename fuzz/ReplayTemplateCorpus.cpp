// Replays the template corpus through the template fuzz body.
#include "CorpusReplay.h"
#include "TemplateFuzzBody.h"

int main(int argc, char** argv) {
    zr::fuzz::StartFuzzApplication();
    return zr::fuzz::ReplayCorpus(argc, argv, zr::fuzz::FuzzTemplate);
}
