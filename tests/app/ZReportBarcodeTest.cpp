#include "ZReportProcess.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Every symbology exported as a PNG at 300 dpi reads back with the decoders: ZXingReader
// reads all of them, zbarimg all but Data Matrix and PDF417.
class ZReportBarcode : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("ZXingReader").isEmpty() ||
            QStandardPaths::findExecutable("zbarimg").isEmpty())
            GTEST_SKIP() << "ZXingReader or zbarimg is missing (tools/setup installs them)";
    }

    // The page with the code, and the part of it around the code's box: a decoder may miss
    // a small code on a whole page or a code whose box it crops too close.
    QStringList Export(const QString& type, const QString& data) {
        QFile ini(folder_.filePath(type + ".ini"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[General]\n[mall]\nSELECT '%1'\nBARCODE,20,20,70,30,%2,\n")
                      .arg(data, type)
                      .toUtf8());
        ini.close();
        const QString page = folder_.filePath(type + ".png");
        const ZReportRun run =
            RunZReport({"export", ini.fileName(), "-o", page, "--png-dpi", "300"});
        EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        const QString part = folder_.filePath(type + "-box.png");
        const double pixelsPerMm = 300 / 25.4;
        QImage(page)
            .copy(QRectF(10 * pixelsPerMm, 10 * pixelsPerMm, 90 * pixelsPerMm, 50 * pixelsPerMm)
                      .toRect())
            .save(part);
        return {page, part};
    }

    // What the decoder reads in any of the pictures with any of the option sets; empty when
    // it reads nothing. ZXingReader 1.4 aborts on some pictures with its downscaling, so it
    // runs once with it and once without.
    static QStringList Reads(const QString& program, const QList<QStringList>& optionSets,
                             const QStringList& pictures) {
        QStringList read;
        for (const QString& picture : pictures)
            for (const QStringList& options : optionSets) {
                QProcess decoder;
                decoder.start(program, options + QStringList{picture});
                decoder.waitForFinished(60000);
                if (decoder.exitStatus() == QProcess::NormalExit && decoder.exitCode() == 0)
                    read << QString::fromUtf8(decoder.readAllStandardOutput()).trimmed();
            }
        read.removeAll(QString());
        return read;
    }

    QTemporaryDir folder_;
};

TEST_F(ZReportBarcode, EverySymbologyReadsBack) {
    const struct {
        QString type, data, zbarReads; // empty: zbarimg does not read the symbology
    } codes[] = {
        {"ean13", "5901234123457", "5901234123457"},
        {"upca", "036000291452", "0036000291452"}, // zbarimg reads UPC-A as EAN-13
        {"code128", "Ordernr 1001", "Ordernr 1001"},
        {"code39", "ABC-123", "ABC-123"},
        {"itf14", "12345678901231", "12345678901231"},
        {"qr", "Order 1001 åäö", "Order 1001 åäö"},
        {"datamatrix", "Order 1001 åäö", ""},
        {"pdf417", "Order 1001 åäö", ""},
    };
    for (const auto& code : codes) {
        SCOPED_TRACE(code.type.toStdString());
        const QStringList pictures = Export(code.type, code.data);
        const QStringList zxing =
            Reads("ZXingReader", {{"-bytes"}, {"-bytes", "-noscale"}}, pictures);
        ASSERT_FALSE(zxing.isEmpty());
        for (const QString& read : zxing)
            EXPECT_EQ(read, code.data);
        if (code.zbarReads.isEmpty())
            continue;
        const QStringList zbar = Reads("zbarimg", {{"-q", "--raw"}}, pictures);
        ASSERT_FALSE(zbar.isEmpty());
        for (const QString& read : zbar)
            EXPECT_EQ(read, code.zbarReads);
    }
}

} // namespace
} // namespace zr::test
