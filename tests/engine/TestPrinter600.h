#pragma once

#include "platform/graphics/PrintTarget.h"
#include "platform/graphics/TPrinter.h"

#include <memory>
#include <vector>

namespace zr::test {

// A printer of 600 pixels per inch on A4 paper that keeps the pages of its last job, so that
// reports lay out at a fixed resolution and printed pages can be read back.
class TestPrinter600 : public PrintTarget {
public:
    // Makes a fresh one the global printer's current printer.
    static TestPrinter600& Install() {
        auto printer = std::make_unique<TestPrinter600>();
        TestPrinter600& installed = *printer;
        TPrinter::Global().SetTarget(std::move(printer));
        return installed;
    }

    QString Name() const override { return QStringLiteral("Test printer 600 dpi"); }
    TDeviceMetrics Metrics(TPrinterOrientation orientation) const override {
        if (orientation == TPrinterOrientation::poLandscape)
            return {600, 600, 7016, 4961};
        return {600, 600, 4961, 7016};
    }
    bool CanCopy() const override { return true; }
    void BeginDoc(const PrintJob& job) override {
        Job = job;
        Pages.clear();
        ++Jobs;
    }
    void AddPage(TMetafile page) override { Pages.push_back(std::move(page)); }
    void EndDoc() override {}

    PrintJob Job;
    std::vector<TMetafile> Pages;
    int Jobs = 0;
};

} // namespace zr::test
