// Replays the INI corpus through the INI fuzz body.
#include "CorpusReplay.h"
#include "IniFuzzBody.h"

int main(int argc, char** argv) {
    return zr::fuzz::ReplayCorpus(argc, argv, zr::fuzz::FuzzIniText);
}
