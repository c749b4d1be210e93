#pragma once

#include "../platform/Graphics.h"
#include "../platform/TStringList.h"
#include "../platform/db/BoundStatement.h"
#include "../platform/db/ReadPlace.h"
#include "../platform/db/SqlDialect.h"
#include "../preview/PrevPrinter.h"
#include "ItemColors.h"
#include "LevelReader.h"
#include "PageFlow.h"
#include "PictureCache.h"
#include "TemplateLoader.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zr {

class TADOQuery;
class TPrinter;
// The keyword sets of the printing passes: which item keywords a section carries out. A
// continued heading carries out the rows' keywords, but a wrapped text in it never begins a
// page.
enum class TKeywordSet {
    PageSections,
    RowData,
    TotalData,
    GroupRows,
    GroupTotals,
    ContinuedHeading
};

// The report job: one object per print request, holding the template's settings and
// sections (its loaded template), the parameters, the queries and the preview printer the
// pages are recorded on. Its operations are implemented one concern per file: the job,
// template loading, substitution, the section, row, totals and grouped passes, text items,
// graphic items.
class TZRPrinterData : public TLoadedTemplate {
public:
    TZRPrinterData(TPrinter* targetPrinter, TADOQuery* sectionQuery, TADOQuery* rowQuery);
    virtual ~TZRPrinterData();
    TZRPrinterData(const TZRPrinterData&) = delete;
    TZRPrinterData& operator=(const TZRPrinterData&) = delete;

    // --- for the creator (and LoadTemplate)
    // The template a request loaded before, for a job that does not read it again.
    void TakeTemplate(const TLoadedTemplate& loaded) { TLoadedTemplate::operator=(loaded); }
    void SetParam(int index, const QString& value); // index 1 to 10
    // Parameters 1 to 9 from ";"-separated values: "a;;c" sets three, the second empty; a
    // last value needs no ";" after it, and values after the ninth are ignored.
    void SetParamText(const QString& paramText);
    void Run();

    // --- shared by the passes and items
    int MmToDeviceX(int mm) const;
    int MmToDeviceY(int mm) const;
    // An item's x or y: the offset (OffsetX, OffsetY) added, in device pixels.
    int PageX(int mm) const;
    int PageY(int mm) const;
    // The parameters (and the fields of a query's current record) put into a text. Into a
    // plain text (a title) a value goes as it stands; into an SQL statement of a dialect it
    // is placed so that it cannot change what the statement does (SqlValuePlacement.h).
    QString ExpandParams(const QString& text) const;
    QString ExpandParams(const QString& text, SqlDialect sql) const;
    QString ExpandFields(const QString& text, const TADOQuery* fields) const;
    QString ExpandFields(const QString& text, const TADOQuery* fields, SqlDialect sql) const;
    // The statement ExpandFields makes, with every value that stands outside quotes as a single
    // number kept apart from its code, to be bound where the database binds values; none when
    // a value outside quotes is empty or a list or could read otherwise than as a parameter,
    // or when nothing is bound.
    std::optional<TBoundStatement> BindFields(const QString& text, const TADOQuery* fields,
                                              SqlDialect sql) const;

    void PrintPageSections();
    void PrintGroupPageSections();
    void PrintTotalsSection();
    void PrintPlainReport();
    void PrintGroupedReport();
    // Where the protected block of a run begins, whose closing steps (EndDoc, Preview or
    // Print, the orientation put back) run however the rest ends. The two report versions
    // have always differed here and each keeps its behaviour: a plain report sets up the page
    // and begins its document before the block, so that a failure there (the title naming an
    // unset parameter) shows and restores nothing; a grouped report does it inside the block.
    enum class TProtectedFrom { FirstPage, PageSetup };
    // One run: page setup (orientation, the upper-cased title, units, copies), BeginDoc, the
    // first page, the passes, and the closing steps.
    void PrintDocument(TProtectedFrom protectedFrom, const std::function<void()>& passes);

    void PrintSection(const TStringList& section);
    void PrintRowSection(const TStringList& section);
    void PrintTotals(const TStringList& section);
    // "nodata", at the row position in place of rows that are not there.
    void PrintNoData();
    // place: where the level's statement for the parent's record is read (TLevelReader).
    void PrintGroupLevel(int level, TADOQuery* parent, const TReadPlace& place);
    // After a record or totals block: CurrentRow moves down RowAdvance rows and, when it
    // reaches MaxRow, a new page begins with the given page sections.
    void EndRow(void (TZRPrinterData::*printPageSections)());
    // The totals block of a grouped level, on the level's query once its rows are done.
    void PrintGroupTotals(int level, TADOQuery& query, const TStringList& section,
                          TADOQuery* parent);

    // The start of a document's first page (its canvas, the job font, CurrentRow at
    // StartRow) and the closing steps of a run (EndDoc, then Preview or Print).
    void StartDocument();
    void EndDocument();

    // --- fields
    std::unique_ptr<TPreviewPrinter> PreviewPrinter;
    TKelMetaFileCanvas* PageCanvas = nullptr;
    TADOQuery* SectionQuery = nullptr;
    TADOQuery* RowQuery = nullptr;
    std::array<std::unique_ptr<TADOQuery>, 5> LevelQueries; // 1 to 4; slot 0 unused
    // The grouped levels' queries opened, ahead of their turn where they can be.
    TLevelReader Levels{*this};
    // The printer whose resolution items are laid out in. The print entry hands over
    // TPrinter::Global(), the printer the preview printer records against.
    TPrinter* TargetPrinter = nullptr;
    double PixelsPerInchY = 0;
    double PixelsPerInchX = 0;
    int CurrentRow = 0;
    int RowAdvance = 0;
    // Where the run stands on its pages.
    TPageFlow PageFlow;
    std::array<std::optional<QString>, 11> Params; // 1 to 10; unset when empty
    TPrinterOrientation PageOrientation = TPrinterOrientation::poPortrait;
    // The orientation chosen in printer setup, over the template's LANDSCAPE; none: LANDSCAPE.
    std::optional<TPrinterOrientation> ChosenOrientation;
    bool ShowPreview = true;
    TFont Font;
    int Copies = 0;
    int OffsetY = 0;
    int OffsetX = 0;
    // The colours of the texts and lines drawn now, as COLOR items set them.
    TInk Ink;
    // The pictures of binary columns, by their bytes.
    TPictureCache Pictures;
};

} // namespace zr
