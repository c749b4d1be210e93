/*
 * Drives a TForm1 through its widgets, found by object name, so that a test types, clicks and
 * reads the grid as a user would. SetUp puts the process-wide settings (formats, report connection
 * string, message hook) in place before it builds and shows the form. Messages then collect in
 * messages_ until TakeMessages hands them over and leaves the list empty, so a test sees just what
 * its latest steps caused.
 */
#pragma once

#include "app/Unit1.h"
#include "platform/FormatSettings.h"
#include "print/zrprn.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace zr::test {

// The main window as the program shows it, with the message box replaced by a list of the
// messages shown, and an SQLite database of a few customers beside it.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed Swedish format keeps the expected texts the same on every machine: 12500.5 reads
        // as "12500,5".
        SetCurrentFormatSettings(FormatSettings::FromLocale(QStringLiteral("sv_SE")));
        SetReportConnectionString(QString());
        SetMessageHook([this](const QString& message) { messages_ << message; });
        ASSERT_TRUE(dir_.isValid());
        // The rows hold the awkward values: letters outside ASCII, an apostrophe, NULL in three
        // columns, a negative and a zero balance, and a name with a tab and a line break.
        database_ = Database(QStringLiteral("customers.sqlite"),
                             {"CREATE TABLE Customer (CustomerId INTEGER, Name TEXT, City TEXT, "
                              "Balance REAL, Orders INTEGER, Since DATE)",
                              "INSERT INTO Customer VALUES (1, 'Åsa Lindström', 'Göteborg', "
                              "12500.5, 1234567, '2015-03-02')",
                              "INSERT INTO Customer VALUES (2, 'Sean O''Brien', NULL, -350.75, "
                              "NULL, '2018-11-20')",
                              "INSERT INTO Customer VALUES (3, 'Tab\tand\nline', 'Malmö', 0, 7, "
                              "NULL)"});
        form_ = std::make_unique<TForm1>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    void TearDown() override {
        // The form goes first, while the hook still points at this fixture; the hook captures this
        // and must be cleared before the fixture is destroyed.
        form_.reset();
        SetMessageHook({});
        SetCurrentFormatSettings(FormatSettings());
    }

    // A new SQLite file in the test's folder, made by the statements.
    QString Database(const QString& name, const QStringList& statements) {
        const QString path = dir_.filePath(name);
        {
            // The name serves as both connection name and file name. The inner block destroys the
            // query and the handle before removeDatabase, which Qt requires to release a
            // connection that is no longer in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            for (const QString& statement : statements)
                EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase(name);
        return path;
    }

    // A missing name records a failure but still returns null, so Type, Click and the other
    // helpers that dereference the result need the name to exist.
    template <class T = QWidget> T* Find(const char* name) const {
        T* widget = form_->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Type(const char* edit, const QString& text) { Find<QLineEdit>(edit)->setText(text); }
    void Click(const char* button) {
        QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton);
    }
    void ChooseProvider(const QString& name) {
        auto* box = Find<QComboBox>("ComboBox1");
        // An unknown name gives index -1, which empties the current text, so the assertion catches
        // it. That assertion leaves just this helper; the calling test goes on.
        box->setCurrentIndex(box->findText(name));
        ASSERT_EQ(box->currentText(), name);
    }
    void ConnectSqlite(const QString& path) {
        ChooseProvider(QStringLiteral("SQLite"));
        Type("Edit1", path);
        Click("Button1");
    }
    void Run(const QString& sql) {
        Find<QPlainTextEdit>("Memo1")->setPlainText(sql);
        Click("Button2");
    }
    QAbstractItemModel& Grid() const { return *Find<QTableView>("DBGrid1")->model(); }
    QString Cell(int row, int column) const { return Grid().index(row, column).data().toString(); }
    // The messages shown since the last call.
    QStringList TakeMessages() { return std::exchange(messages_, {}); }

    QTemporaryDir dir_;
    QString database_;
    QStringList messages_;
    std::unique_ptr<TForm1> form_;
};

} // namespace zr::test
