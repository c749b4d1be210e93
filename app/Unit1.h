#pragma once

#include "../platform/db/TADOConnection.h"
#include "../platform/db/TADOQuery.h"
#include "DatabaseChoice.h"

#include <QMainWindow>
#include <memory>

class QFileDialog;

namespace zr {

namespace Ui {
class TForm1;
}
class ResultGridModel;

// The main window (a main window to the desktop, so that assistive technology finds it as a
// frame by its caption): connects to a database, runs an ad-hoc query into the grid, chooses a
// template and prints it with preview. "Anslut" also sets the connection string that the
// print entry connects with.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The connection string of the last "Anslut"; empty before the first.
    QString ReportConnectionString() const;

    void Button1Click();      // "Anslut"
    void Button2Click();      // "Kör"
    void SpeedButton1Click(); // the template file
    void SpeedButton2Click(); // "Skriv Ut"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DatabaseChoice Choice() const;
    void ComboBox1Change();
    void FitColumns();
    void SpeedButton3Click(); // the SQLite file
    QFileDialog* NewFileDialog(const char* name, const QString& caption, const QString& filter);

    std::unique_ptr<Ui::TForm1> ui_;
    TADOConnection DbConn;
    TADOQuery Q1;
    std::unique_ptr<ResultGridModel> DataSource1;
    QFileDialog* OpenDialog1;
    QFileDialog* OpenDialog2;
};

} // namespace zr
