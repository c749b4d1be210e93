#pragma once

#include "../platform/Graphics.h"
#include "../platform/graphics/TMetafileCanvas.h"
#include "../platform/graphics/TPrinter.h"
#include "../platform/recording/TMetafile.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace zr {

enum class TPrintPageNumber { pnNone, pnTop, pnBottom };
enum class TZoomOption { zoFitToPage, zoFitToWidth, zoTwoPages, zoCustom };
enum class TUnits { unInches, unCentimeters };
enum class TDrawStyle { dsStandard, dsOwnerDrawFixed, dsOwnerDrawVariable };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using TStatusType = int; // 0 paginating, 1 printing, 2 pagination complete, 3 job complete

class TPreviewPrinter;
using TStatusProc = std::function<void(TPreviewPrinter& sender, const QString& statMsg, int pageNum,
                                       TStatusType statusType)>;

// Page text options that the page setup dialog edits.
class TTextOptions {
public:
    TDrawStyle DrawStyle = TDrawStyle::dsStandard;
    double MarginLeft = 1.0, MarginTop = 1.0, MarginRight = 1.0, MarginBottom = 1.0;
    TFont BodyFont, HeaderFont, FooterFont, PageNumFont;
    QString Header, Footer;
    double HeaderMargin = 0.5, FooterMargin = 0.75;
    TAlignment HeaderAlign = TAlignment::taCenter;
    TAlignment FooterAlign = TAlignment::taCenter;
    TPrintPageNumber PrintPageNumber = TPrintPageNumber::pnBottom;
    TAlignment PageNumAlign = TAlignment::taRightJustify;
    QString PageNumText = QStringLiteral("Page %d");

    TTextOptions();
    void Assign(const TTextOptions& other); // copies every property, the fonts by value
};

// The canvas a page is recorded on.
class TKelMetaFileCanvas : public TMetafileCanvas {
public:
    using TMetafileCanvas::TMetafileCanvas;
};

// Records a document's pages as display lists and prints or previews them afterwards.
class TPreviewPrinter {
public:
    TPreviewPrinter();
    ~TPreviewPrinter();

    bool AllowPrinterSetup = true;
    int Copies = 0;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    QString Title;
    // The name a file of the document is proposed under, without extension (the template's
    // file name); empty: none.
    QString DocumentName;
    bool ShowGrid = false;
    TZoomOption ZoomOption = TZoomOption::zoFitToPage;
    int ZoomVal = 100;
    TStatusProc OnStatus;
    // Set by whoever can lay the document out again (the print entry): a confirmed printer
    // setup in the preview then closes it and calls this with the chosen orientation, instead
    // of showing the same pages again.
    std::function<void(TPrinterOrientation chosen)> OnRunAgain;
    // Set before BeginDoc: the document goes to the printer while it is recorded, so that a
    // long report never holds more than the page being drawn. BeginDoc starts the print job,
    // each page is printed as soon as the next one begins and is then dropped, and EndDoc
    // prints the last page and ends the job; Print afterwards prints nothing more. PageCount
    // still counts every page, Pages only holds the page being drawn. Without copies, or
    // when the printer cannot make them itself and Copies asks for more than one, the pages
    // are kept and printed as usual; so they are when KeepPages is set.
    bool PrintWhileRecording = false;
    // Every page of the document stays recorded until EndDoc, also where finished pages would
    // otherwise go to the output at once: set while a document holds page totals
    // (DrawPageTotal), which are filled in only when the document ends.
    bool KeepPages = false;
    // Set before BeginDoc: the page totals count within groups of pages (BeginPageGroup), and
    // a page is held only until its group's last page is known, when the next group begins;
    // page totals then set no KeepPages.
    bool PageGroups = false;

    void BeginDoc();
    void NewPage();               // EAssertionFailed "Assertion failure", PrevPrinter, 414
    TKelMetaFileCanvas& Canvas(); // EAssertionFailed "Canvas is not available before BeginDoc"
    void EndDoc();                // without any BeginDoc before it raises Exception
    int PageCount() const;
    const TMetafile& Pages(int index) const; // EListError outside 0 .. PageCount() - 1
    // Draws a text on the current page in the canvas font, its top at top, placed by left and
    // width as the text items place it (AlignedLeft), whose first "%d" is the page's number
    // and second the number of pages of the document. Until EndDoc fills the count in, the
    // text shows the pages recorded so far. Sets KeepPages, unless PageGroups is set.
    void DrawPageTotal(qint64 left, int top, int width, const QString& pattern);
    // The current page and those after it are numbered as a group of their own in the page
    // totals, until the next group begins. With PageGroups, the pages before it are complete:
    // their totals are filled in and, while printing as recorded, they are printed.
    void BeginPageGroup();
    bool Recording() const;

    void Preview(); // through the hook the window library installs; none: ends the recording
    void Print();
    bool PrintRange(int first, int last);

    TUnits Units() const;
    void SetUnits(TUnits units);
    TTextOptions& TextOptions();
    void SetTextOptions(const TTextOptions& options);

    int PixelsPerInchX() const;
    int PixelsPerInchY() const;
    int PageWidth() const;
    int PageHeight() const;

    // The preview window, installed by the window library.
    using PreviewHook = std::function<void(TPreviewPrinter&)>;
    static void SetPreviewHook(PreviewHook hook);

    // After the printer was read from a window definition: applies the page setup defaults
    // through the hook the window library installs (its page setup dialog); none: nothing.
    void Loaded();
    static void SetLoadedHook(PreviewHook hook);

private:
    void Status(TStatusType type, int pageNum);
    // The printer when one is installed and can be set up, else the screen.
    TDeviceMetrics ReferenceMetrics() const;
    // Printing while recording.
    void BeginPrintJob();
    void PrintRecordedPage();
    void EndPrintJob();
    void AbortPrintJob();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zr
