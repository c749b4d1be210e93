#pragma once

#include "ZRPrinterData.h"

#include "../platform/Exception.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace zr {

class TADOQuery;

// A pass's row markers ("#STARTROW#", and "#CURRENTROW#" in the totals): replaces them in
// the line and moves the job's row position or advance as the pass does. Runs after the
// keyword has been taken and before the quotes are removed.
using RowMarkerFn = std::function<void(TZRPrinterData& job, QString& line)>;

// Where an item that takes a value reads it: the text for the line at position k, asked for
// at the moment the item runs, for a picture its bytes (by default the text's UTF-8), and for
// a decimal item the number the text reads as where that is known without the text (by
// default never).
class ItemValueFn {
public:
    using NumberFn = std::function<std::optional<double>(int k)>;

    template <class TextFn>
    requires(!std::is_same_v<std::decay_t<TextFn>, ItemValueFn>) ItemValueFn(TextFn text)
        : text_(std::move(text)) {}
    ItemValueFn(std::function<QString(int k)> text, std::function<QByteArray(int k)> bytes,
                NumberFn number = {})
        : text_(std::move(text)), bytes_(std::move(bytes)), number_(std::move(number)) {}

    QString operator()(int k) const { return text_(k); }
    QByteArray Bytes(int k) const { return bytes_ ? bytes_(k) : text_(k).toUtf8(); }
    std::optional<double> Number(int k) const {
        return number_ ? number_(k) : std::optional<double>();
    }

private:
    std::function<QString(int k)> text_;
    std::function<QByteArray(int k)> bytes_;
    NumberFn number_;
};

// The value of line k from the query's current record: field k - 1 as text. A line beyond
// the last column raises EListError counting as the template counts (line k reads column k)
// and naming the query's number of columns.
ItemValueFn QueryColumnValue(const TADOQuery& query);
// The failure of line k that reads beyond the columns of a query (or of its totals).
EListError ColumnIndexError(int k, int columns);

// Takes the first two "'" out of an item line, as the passes do before an item reads it.
void RemoveFirstTwoQuotes(QString& line);

// The steps every pass takes for the line at position k of a section: a line beginning with
// "SELECT" is skipped; the keyword is the text before the first ","; the row markers run;
// the first two "'" are removed; a keyword of the pass's set is carried out, an item that
// takes a value receiving value(k). "HALVSTEG" moves CurrentRow by half a row.
void CarryOutItemLine(TZRPrinterData& job, QString line, int k, TKeywordSet set,
                      const ItemValueFn& value, const RowMarkerFn& markers = {});
// Carries out the lines of a section from line `from` to its end for one record, counted
// from 1 (0: none); a failure is given the place of its line (FailurePlace.h).
void CarryOutSectionLines(TZRPrinterData& job, const TStringList& section, int from, int record,
                          TKeywordSet set, const ItemValueFn& value,
                          const RowMarkerFn& markers = {});

} // namespace zr
