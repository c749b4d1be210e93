#include "ZRPrinterData.h"

#include "FailurePlace.h"
#include "ItemKeywords.h"
#include "PreparedLines.h"
#include "TemplateLoader.h"

#include "../platform/Exception.h"
#include "../platform/SysUtils.h"
#include "../platform/db/TADOConnection.h"
#include "../platform/db/TADOQuery.h"
#include "../platform/graphics/TPrinter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <exception>

namespace zr {

namespace {

// Device coordinates are held within a billion pixels (some forty kilometres at 600 dpi), so
// that sums of two of them still fit an int.
constexpr double deviceLimit = 1e9;

int ToDevice(double mm, double pixelsPerInch) {
    // The clamp comes before the rounding, so the result fits an int however large the input. At
    // 600 pixels per inch, 254 mm gives 254 * 600 / 25.4 = 6000.
    return RoundHalfEven(std::clamp(mm * pixelsPerInch / 25.4, -deviceLimit, deviceLimit));
}

// Runs block, then closing, also when block fails. A failure of closing after a failed block
// is dropped: the block's error is the one the user needs to see.
template <class Block, class Closing> void RunProtected(Block&& block, Closing&& closing) {
    try {
        block();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        try {
            closing();
        } catch (...) {
        }
        std::rethrow_exception(failure);
    }
    // Stands outside the try, so that a closing that throws here is not run a second time and its
    // error reaches the caller.
    closing();
}

// Whether a page section holds a page total, whose count is known only when the document ends.
bool HoldsPageTotal(const TStringList& section) {
    for (const QString& line : section.Lines())
        if (ItemOf(line) == TItem::PageTotal)
            return true;
    return false;
}

} // namespace

TZRPrinterData::TZRPrinterData(TPrinter* targetPrinter, TADOQuery* sectionQuery,
                               TADOQuery* rowQuery)
    : PreviewPrinter(std::make_unique<TPreviewPrinter>()), SectionQuery(sectionQuery),
      RowQuery(rowQuery), TargetPrinter(targetPrinter) {
    PreviewPrinter->Copies = 1;
    for (int level = 1; level <= 4; ++level) {
        if (LevelQueries[level] || !SectionQuery)
            continue;
        LevelQueries[level] = std::make_unique<TADOQuery>();
        LevelQueries[level]->SetConnection(SectionQuery->Connection());
    }
    if (TargetPrinter) {
        const TDeviceMetrics metrics = TargetPrinter->Metrics();
        PixelsPerInchY = metrics.PixelsPerInchY;
        PixelsPerInchX = metrics.PixelsPerInchX;
    } else {
        PixelsPerInchY = PreviewPrinter->PixelsPerInchY();
        PixelsPerInchX = PreviewPrinter->PixelsPerInchX();
    }
}

TZRPrinterData::~TZRPrinterData() {
    for (auto& query : LevelQueries)
        if (query)
            query->Close();
}

void TZRPrinterData::SetParam(int index, const QString& value) {
    if (index < 1 || index > 10)
        throw EVariantError(QCoreApplication::translate(
            "ZRPrinterData", "Variant or safe array index out of bounds"));
    Params[index] = value;
}

void TZRPrinterData::SetParamText(const QString& paramText) {
    QString params = paramText;
    if (!params.isEmpty() && !params.endsWith(u';'))
        params += u';';
    // "a;;c" has become "a;;c;": the turns take "a", an empty text and "c", and the fourth finds
    // no separator and returns. Parameters past the last value keep what they had.
    for (int i = 1; i <= 9; ++i) {
        const qsizetype end = params.indexOf(u';');
        if (end < 0)
            return;
        SetParam(i, params.first(end));
        params.remove(0, end + 1);
    }
}

int TZRPrinterData::MmToDeviceX(int mm) const {
    return ToDevice(mm, PixelsPerInchX);
}
int TZRPrinterData::MmToDeviceY(int mm) const {
    return ToDevice(mm, PixelsPerInchY);
}
// The offset is added in double, so that the sum cannot overflow an int before ToDevice limits it.
int TZRPrinterData::PageX(int mm) const {
    return ToDevice(double(mm) + OffsetX, PixelsPerInchX);
}
int TZRPrinterData::PageY(int mm) const {
    return ToDevice(double(mm) + OffsetY, PixelsPerInchY);
}

// With a Version other than 0 or 1 no document is begun.
void TZRPrinterData::Run() {
    if (Version == 0)
        PrintPlainReport();
    else if (Version == 1)
        PrintGroupedReport();
}

void TZRPrinterData::PrintPlainReport() {
    PrintDocument(TProtectedFrom::FirstPage, [this] {
        PrintPageSections();
        PrintRowSection(RowDataSection);
        PrintTotalsSection();
    });
}

void TZRPrinterData::PrintGroupedReport() {
    PrintDocument(TProtectedFrom::PageSetup, [this] {
        PrintGroupPageSections();
        // The first level has no parent record, hence the null query and the empty place.
        PrintGroupLevel(1, nullptr, {});
    });
}

void TZRPrinterData::PrintDocument(TProtectedFrom protectedFrom,
                                   const std::function<void()>& passes) {
    PageOrientation = ChosenOrientation.value_or(Landscape != 0 ? TPrinterOrientation::poLandscape
                                                                : TPrinterOrientation::poPortrait);
    const TPrinterOrientation savedOrientation = PreviewPrinter->Orientation;
    const auto setUpAndBegin = [&] {
        PreviewPrinter->Orientation = PageOrientation;
        const int titleLine = KeyLineIndex(Sources.GeneralLines, QStringLiteral("TITEL"));
        PreviewPrinter->Title = AnsiUpperCase(AtSectionLine(
            *this, Sources.GeneralLines, titleLine, 0, [&] { return ExpandParams(Title); }));
        PreviewPrinter->DocumentName = QFileInfo(TemplatePath).completeBaseName();
        PreviewPrinter->SetUnits(TUnits::unCentimeters);
        PreviewPrinter->Copies = Copies;
        for (const TStringList* section : {&MallSection, &LanguageSection, &SystemdataSection,
                                           &HeaderDataSection, &NewPageSection})
            if (HoldsPageTotal(*section) && !PageRules.PageReset1)
                PreviewPrinter->KeepPages = true;
        // Numbered per level-1 record, pages are held until the record's last one.
        PreviewPrinter->PageGroups = PageRules.PageReset1;
        // A run that ends on the printer prints each page as it is done, not all at the end
        // (unless page totals keep the pages).
        PreviewPrinter->PrintWhileRecording = !ShowPreview;
        PreviewPrinter->BeginDoc();
    };
    if (protectedFrom == TProtectedFrom::FirstPage)
        setUpAndBegin();
    // From here on the document is ended and shown, and the orientation put back, however
    // the rest ends.
    const auto restoreOrientation =
        qScopeGuard([&] { PreviewPrinter->Orientation = savedOrientation; });
    RunProtected(
        [&] {
            if (protectedFrom == TProtectedFrom::PageSetup)
                setUpAndBegin();
            const TReadingScope reading(SectionQuery ? SectionQuery->Connection() : nullptr);
            StartDocument();
            passes();
        },
        [&] { EndDocument(); });
}

void TZRPrinterData::StartDocument() {
    PageCanvas = &PreviewPrinter->Canvas();
    PageCanvas->Font().Name = Font.Name;
    PageCanvas->Font().Size = Font.Size;
    CurrentRow = StartRow;
    PageFlow = {};
    Ink = {}; // a new document's canvas draws in black
}

// Runs after a failed pass too, so the pages recorded until then are still shown or printed. In a
// grouped report it also runs when the set-up failed before BeginDoc.
void TZRPrinterData::EndDocument() {
    PreviewPrinter->EndDoc();
    PageCanvas = nullptr;
    if (ShowPreview)
        PreviewPrinter->Preview();
    else
        PreviewPrinter->Print();
}

void TZRPrinterData::PrintPageSections() {
    PrintSection(MallSection);
    PrintSection(LanguageSection);
    PrintSection(SystemdataSection);
    PrintSection(HeaderDataSection);
    PrintSection(NewPageSection);
}

// Leaves out the language, system data and header sections of a plain report. Like
// PrintPageSections it has the signature EndRow takes for starting a new page.
void TZRPrinterData::PrintGroupPageSections() {
    PrintSection(MallSection);
    PrintSection(NewPageSection);
}

void TZRPrinterData::PrintTotalsSection() {
    PrintTotals(TotalDataSection);
}

} // namespace zr
