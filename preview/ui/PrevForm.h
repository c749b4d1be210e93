#pragma once

#include "../../platform/recording/TMetafile.h"
#include "PageTextFinder.h"
#include "ui_PrevForm.h"

#include <QDialog>

class QKeyEvent;
class QLabel;

namespace zr {

class TPreviewPrinter;
class TPrinterSetupDialog;

// The preview window: the recorded pages of a preview printer, one or two side by side, at a
// chosen zoom on a grey desk, with page navigation, magnifier and hand tools, margin lines,
// find, printing, printer setup and saving to a file. The window never changes the pages.
class TPreviewForm : public QDialog, public Ui::TPreviewForm {
    Q_OBJECT

public:
    explicit TPreviewForm(QWidget* parent = nullptr);
    ~TPreviewForm() override;

    // Installs the window as the preview printers' Preview, so that every preview opens it.
    static void Install();
    // What Preview does: prepares a window from the printer's settings and runs it modally.
    static void ShowModal(TPreviewPrinter& printer);

    int CurrentPage = 0;
    int DragX = 0;
    int DragY = 0;
    bool Dragging = false;
    bool ZoomOut = false;
    double Zoom = 1.0;
    TPreviewPrinter* PreviewPrinter = nullptr; // not owned
    TPrinterSetupDialog* PrinterSetupDialog1;  // owned by the window

    void ShowPage(int index);
    void UpdateNavigation();
    void ShowAppHint(const QString& hint);

    void FormCreate();
    void ScrollBox1Resize();
    void ZoomBoxChange();
    void FitPageButClick();
    void FitWidthButClick();
    void TwoPageButClick();
    void GridButClick();
    void ZoomCursorButClick();
    void HandCursorButClick();
    void FirstPageSpeedClick();
    void PrevPageButClick();
    void NextPageButClick();
    void LastPageSpeedClick();
    void PBPaint(QWidget* box);
    void PB1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PB1MouseMove(int x, int y);
    void PB1MouseUp();
    void FormMouseWheel(Qt::KeyboardModifiers shift, int wheelDelta, QPoint globalPos);
    void PrintButClick();
    void PrintSetupButClick();
    void CloseButClick();

    // Find across all pages: the hits of the find field's text and the one shown.
    const PageTextFinder& Finder() const { return finder_; }
    void FindNext();
    void FindPrevious();
    // Saves every page to a PDF, PNG or SVG file (the extension chooses), as the export does.
    void SaveToFile(const QString& path);
    void SaveButClick();
    // The file the save and print dialogs propose: the document's name with the extension, in
    // the folder last saved to.
    QString ProposedFile(const QString& extension) const;

    // The page box cursors: 40 magnifier in, 41 magnifier out, 42 hand.
    int PageCursor() const { return pageCursor_; }
    // The text of the status panels 0 (zoom), 1 (page), 2 (hint) and 3 (find).
    QString StatusText(int panel) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class PanelFit { Fixed, Rest, RightEnd };
    QLabel* AddStatusPanel(const char* name, const QString& accessibleName,
                           const QString& description, int width, PanelFit fit);
    void FormShow();
    void FormClose();
    void ConnectHandlers();
    void BindKeys();
    void SetPageCursor(int id);
    // Cw and Ch: the visible area of the scroll box with the scroll bars that a desk of that
    // size gives.
    QSize ClientSize(QSize desk) const;
    // The page panel at a zoom factor, and the desk around one page or two of that size.
    QSize PageBoxSize(long double factor) const;
    static QSize DeskSize(QSize page, bool twoPages);
    // The device the pages were laid out for: the preview printer's, or the screen's letter
    // page when it has none.
    TDeviceMetrics PageDevice() const;
    double FactorOf(int index, QSize desk) const; // fitted to the area a desk of that size leaves
    // The zoom entries "25%" to "400%": the first entry's index and the factors in order.
    static constexpr int FirstPercentEntry = 3;
    static constexpr double PercentFactors[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
    void StepZoom(int direction);
    void FindTextChanged();
    void ShowHit();
    void PaintHits(QPainter& painter, int page);
    void PageEditChanged();
    // A number of no page typed into the page field is marked until the next key.
    void WatchPageKey(const QKeyEvent& key);
    void MarkPageRefused(bool refused);
    void EndFind(); // the highlights go, the field empties, the page has the focus
    // "Sida 1 av 3", or in the two-page view "Sida 1–2 av 3".
    void ShowPageStatus();
    // Shows the text, which is also the label's accessible name (whenEmpty while it shows
    // none), so that assistive technology hears of each change.
    static void SetShownText(QLabel* label, const QString& text, const QString& whenEmpty = {});
    // What the hint panel says while no control has a hint: that there is no printer, when
    // the pages are laid out for the virtual printer.
    static QString IdleHint();

    QLabel* panels_[4] = {}; // zoom, page, hint, find
    int pageCursor_ = 40;
    PageTextFinder finder_;
    QString idleHint_;
    bool shown_ = false;
};

} // namespace zr
