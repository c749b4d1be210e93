// Runs a report template over a SQLite database into a PDF file through the print entry, the
// way `zreport export` does, and prints how long the run took.
//
//     bench_report_bench TEMPLATE DATABASE OUT.pdf
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/graphics/PaperSetup.h"
#include "platform/graphics/PrintTarget.h"
#include "platform/graphics/TPrinter.h"
#include "platform/pdf/PdfWriter.h"
#include "print/zrprn.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

namespace {

// A PDF file at 600 pixels per inch on A4.
class PdfFile : public zr::PrintTarget {
public:
    explicit PdfFile(const QString& path) : file_(path) {}
    QString Name() const override { return file_.fileName(); }
    zr::TDeviceMetrics Metrics(zr::TPrinterOrientation orientation) const override {
        return zr::PaperSetup().Metrics(orientation);
    }
    bool CanCopy() const override { return false; }
    void BeginDoc(const zr::PrintJob& job) override {
        if (!file_.open(QIODevice::WriteOnly))
            throw zr::Exception(QStringLiteral("Cannot write %1").arg(file_.fileName()));
        writer_ = std::make_unique<zr::pdf::PdfWriter>(file_, zr::pdf::PdfDocumentInfo{job.Title});
    }
    void AddPage(const zr::TMetafile& page) override { writer_->AddPage(page); }
    void EndDoc() override {
        writer_->Finish();
        writer_.reset();
        file_.close();
    }

private:
    QFile file_;
    std::unique_ptr<zr::pdf::PdfWriter> writer_;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TEMPLATE DATABASE OUT.pdf\n", argv[0]);
        return 2;
    }
    // The workloads print numbers with a decimal point.
    zr::SetCurrentFormatSettings(zr::FormatSettings{});
    zr::TPrinter::Global().SetTarget(std::make_unique<PdfFile>(QString::fromLocal8Bit(argv[3])));
    zr::SetReportConnectionString(
        QStringLiteral("Provider=SQLite;Data Source=%1").arg(QString::fromLocal8Bit(argv[2])));

    QElapsedTimer timer;
    timer.start();
    try {
        zr::PrintReportFile(QString::fromLocal8Bit(argv[1]), QString(), 1, false);
    } catch (const zr::Exception& error) {
        std::fprintf(stderr, "Fel i utskrift: %s\n", qPrintable(error.Message()));
        return 1;
    }
    std::printf("%.3f s\n", timer.nsecsElapsed() / 1e9);
    zr::FreeDataAccess();
    zr::TPrinter::Global().SetTarget(nullptr);
    return 0;
}
