#include "platform/StopSignals.h"
#include "SamplePages.h"
#include "platform/TemporaryFiles.h"
#include "platform/graphics/PageFileSet.h"
#include "platform/graphics/PngFileTarget.h"

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace zr::test {
namespace {

// A stop that comes while a set is being renamed into place waits until the set is whole; then
// the run dies by the signal. (Without the wait the set would lose its pages while the run
// sleeps below.)
TEST(StopSignalsDeathTest, AStopWaitsUntilTheSetIsInPlace) {
    QTemporaryDir folder;
    const QString path = folder.filePath("out.png");
    EXPECT_EXIT(
        {
            StopSignals::Install();
            PngFileTarget target(path, kPaper);
            target.BeginDoc(PrintJob{QStringLiteral("Sample")});
            for (const TMetafile& page : SamplePages(12))
                target.AddPage(page);
            {
                const TemporaryFiles::Hold renaming; // as the set's renaming holds it
                std::raise(SIGTERM);
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                target.EndDoc();
            }
            std::this_thread::sleep_for(std::chrono::seconds(30));
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              PageFileSet::Names("out.png", 12));
}

} // namespace
} // namespace zr::test
