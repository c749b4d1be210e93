/*
 * Ties the main window's fields and buttons to the connection, the query and the print entry. The
 * provider box decides what the first field means and which others apply; Choice() gathers the
 * fields into a connection string, which goes both to the window's own connection and to the one
 * that reports use. The query runs on the window's connection, and its result reaches the grid
 * through the model, which must be told before and after each reopening. Buttons run through
 * Handled, so their errors end in a message box.
 */
#include "Unit1.h"

#include "../platform/Exception.h"
#include "../print/zrprn.h"
#include "ResultGridModel.h"
#include "SelectionText.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QSysInfo>
#include <algorithm>
#include <exception>

namespace zr {

namespace {

// The application's default handling of an error that leaves an event handler: its own
// message in a message box.
template <class Handler> auto Handled(Handler handler) {
    // The handler is copied into the lambda, which the signal connection keeps long after this
    // call has returned. Catching here matters because Qt does not support exceptions that leave a
    // slot.
    return [handler] {
        try {
            handler();
        } catch (const Exception& error) {
            ShowMessage(error.Message());
        } catch (const std::exception& error) {
            ShowMessage(QString::fromLocal8Bit(error.what()));
        }
    };
}

// Tests for Ctrl among the modifiers rather than for Ctrl alone, since Enter on the keypad also
// carries the keypad modifier.
bool IsRunKey(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           key.modifiers().testFlag(Qt::ControlModifier);
}

// The full name of the file the user confirms in the dialog; empty when cancelled.
QString ChosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

// The model refers to Q1, so the order of the members in the class matters: DbConn, Q1, then the
// model. They are destroyed in reverse, the model before the query and the query before its
// connection. The model's unique_ptr deletes it before QObject's destructor deletes the remaining
// children, and a deleted child leaves its parent's list, so it is not deleted twice.
TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()),
      DataSource1(std::make_unique<ResultGridModel>(Q1, this)) {
    ui_->setupUi(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    Q1.SetConnection(&DbConn);
    // The console's statements may write: report runs' read-only default is not for it.
    DbConn.SetDefaultAccess(TConnectionAccess::ReadWrite);
    ui_->DBGrid1->setModel(DataSource1.get());
    // One fixed height for the rows, from the font, spares the grid measuring each row's contents
    // in a large result.
    ui_->DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui_->DBGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    ui_->Edit1->setText(QSysInfo::machineHostName());
    // The provider is stored as the item's data and read back from there, so the order and the
    // texts of the items can change freely. The first item added becomes the current one.
    ui_->ComboBox1->addItem(tr("SQL Server"), int(TDatabaseProvider::dpSqlServer));
    ui_->ComboBox1->addItem(tr("SQLite"), int(TDatabaseProvider::dpSQLite));
    ui_->ComboBox1->addItem(tr("PostgreSQL"), int(TDatabaseProvider::dpPostgreSQL));
    ui_->ComboBox1->addItem(tr("ODBC-datakälla"), int(TDatabaseProvider::dpOdbc));
    // Called by hand, since the signal is connected only further down and the first choice has
    // already been made.
    ComboBox1Change();

    OpenDialog1 = NewFileDialog("OpenDialog1", tr("Öppna rapport"), tr("Rapportmallar (*.ini)"));
    OpenDialog2 = NewFileDialog("OpenDialog2", tr("Öppna databasfil"),
                                tr("SQLite-databaser (*.sqlite *.sqlite3 *.db);;Alla filer (*)"));

    connect(ui_->ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ui_->Button1, &QPushButton::clicked, this, Handled([this] { Button1Click(); }));
    connect(ui_->Button2, &QPushButton::clicked, this, Handled([this] { Button2Click(); }));
    connect(ui_->SpeedButton1, &QToolButton::clicked, this,
            Handled([this] { SpeedButton1Click(); }));
    connect(ui_->SpeedButton2, &QToolButton::clicked, this,
            Handled([this] { SpeedButton2Click(); }));
    connect(ui_->SpeedButton3, &QToolButton::clicked, this,
            Handled([this] { SpeedButton3Click(); }));
    // Both widgets pass their events through eventFilter first, which picks out the run key and
    // the copy key.
    ui_->Memo1->installEventFilter(this);
    ui_->DBGrid1->installEventFilter(this);
}

// Defined here, where Ui::TForm1 and ResultGridModel are complete types; the unique_ptr members
// could not delete them from the header.
TForm1::~TForm1() = default;

// The window is the dialog's parent and deletes it, so the plain pointers kept in the class own
// nothing.
QFileDialog* TForm1::NewFileDialog(const char* name, const QString& caption,
                                   const QString& filter) {
    auto* dialog = new QFileDialog(this, caption, QString(), filter);
    dialog->setObjectName(QLatin1String(name));
    dialog->setAccessibleName(caption);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    return dialog;
}

QString TForm1::ReportConnectionString() const {
    // The zr:: is needed: without it the name would find this method, which would call itself
    // without end.
    return zr::ReportConnectionString();
}

DatabaseChoice TForm1::Choice() const {
    DatabaseChoice choice;
    choice.Provider = TDatabaseProvider(ui_->ComboBox1->currentData().toInt());
    choice.Server = ui_->Edit1->text();
    // For SQLite the file name travels in Server. The other fields are disabled then but may still
    // hold text from an earlier provider, so they are not read.
    if (choice.Provider != TDatabaseProvider::dpSQLite) {
        choice.Database = ui_->Edit2->text();
        choice.UserName = ui_->Edit4->text();
        choice.Password = ui_->Edit5->text();
    }
    return choice;
}

void TForm1::Button1Click() {
    const QString connectionString = Choice().ConnectionString();
    // Set before the attempt to connect, so reports use the latest choice even when this window's
    // own connection fails.
    SetReportConnectionString(connectionString);
    try {
        DbConn.SetConnectionString(connectionString);
        DbConn.Open();
        ShowMessage(tr("Klart"));
    } catch (const std::exception&) {
        ShowMessage(tr("Kunde inte ansluta"));
    }
}

void TForm1::Button2Click() {
    {
        DataSource1->BeginChange();
        // The guard ends the change when the block is left, also when Close, SetText or Open
        // throws; otherwise the views would stay in the middle of a reset. The block closes before
        // FitColumns, so the columns are measured on the new result. After an error FitColumns is
        // skipped and Handled shows the message.
        const auto shown = qScopeGuard([this] { DataSource1->EndChange(); });
        Q1.Close();
        Q1.SQL().SetText(ui_->Memo1->toPlainText());
        Q1.Open();
    }
    FitColumns();
}

// Each column as wide as the texts the grid measures (the rows in view and about a thousand
// more), a long text no wider than a third of the window.
void TForm1::FitColumns() {
    QTableView& grid = *ui_->DBGrid1;
    grid.resizeColumnsToContents();
    // In a window 900 pixels wide the limit is 300: a column measured at 700 is cut to 300, one at
    // 120 stays.
    const int widest = width() / 3;
    for (int column = 0; column < DataSource1->columnCount(); ++column)
        grid.setColumnWidth(column, std::min(grid.columnWidth(column), widest));
}

void TForm1::SpeedButton1Click() {
    const QString file = ChosenFile(*OpenDialog1);
    // A cancelled dialog gives an empty name and leaves the field as it was.
    if (!file.isEmpty())
        ui_->Edit3->setText(file);
}

void TForm1::SpeedButton2Click() {
    PrintReport(ui_->Edit3->text(), ui_->Edit6->text(), 1, true);
}

void TForm1::SpeedButton3Click() {
    const QString file = ChosenFile(*OpenDialog2);
    if (!file.isEmpty())
        ui_->Edit1->setText(file);
}

// Server, file or data source by the provider; the fields a provider does not use are off.
void TForm1::ComboBox1Change() {
    const auto provider = TDatabaseProvider(ui_->ComboBox1->currentData().toInt());
    const bool sqlite = provider == TDatabaseProvider::dpSQLite;
    switch (provider) {
    case TDatabaseProvider::dpSqlServer:
    case TDatabaseProvider::dpPostgreSQL:
        ui_->Label1->setText(tr("&Server"));
        break;
    case TDatabaseProvider::dpSQLite:
        ui_->Label1->setText(tr("Databa&sfil"));
        break;
    case TDatabaseProvider::dpOdbc:
        ui_->Label1->setText(tr("Datakälla (D&SN)"));
        break;
    }
    // The "&" marks the label's shortcut letter and is no part of the name a screen reader should
    // speak: "Databa&sfil" becomes "Databasfil".
    ui_->Edit1->setAccessibleName(ui_->Label1->text().remove(u'&'));
    ui_->SpeedButton3->setVisible(sqlite);
    const QList<QWidget*> unusedBySqlite{ui_->Label2, ui_->Edit2,  ui_->Label5,
                                         ui_->Edit4,  ui_->Label6, ui_->Edit5};
    // The same loop turns the fields on again when another provider is chosen.
    for (QWidget* field : unusedBySqlite)
        field->setEnabled(!sqlite);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    // The cast holds because only key presses get past the test above.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == ui_->Memo1 && IsRunKey(key)) {
        // Going through the button's click gives the key the same error handling as the mouse.
        // Returning true keeps the key from the memo, which would otherwise act on it as well.
        ui_->Button2->click();
        return true;
    }
    // Taken before the grid sees it, because Qt's item views copy only the current cell on this
    // key.
    if (watched == ui_->DBGrid1 && key.matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(
            SelectionAsTabSeparated(*ui_->DBGrid1->selectionModel()));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zr
