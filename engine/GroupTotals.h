#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace zr {

class TADOQuery;

// The totals of a group: one element per column of the totals query. A text column
// (ftString) keeps the text of the last record added, a binary column (ftBlob) its bytes;
// every other column sums its values as floating point, a NULL counting as 0.
class TGroupTotals {
public:
    // One element per field of the query, empty text or 0 by the field's type.
    explicit TGroupTotals(const TADOQuery& query);

    // Adds up the given number of records from the query's current one on, moving the query
    // past them: the sums of the number columns, and the texts of the last record. A number
    // column that does not read as a number raises EConvertError naming the column.
    void AddRecords(TADOQuery& query, int records);

    int Count() const { return int(elements_.size()); }
    // The element as text: the text itself, or the sum in the general number format. Raises
    // EListError outside 0 .. Count() - 1.
    QString Text(int index) const;
    // The number a sum's text reads as (FloatToStrValue), nothing for a text or binary
    // element; the same EListError as Text.
    std::optional<double> TextNumber(int index) const;
    // The bytes of a binary column (a picture), the text in UTF-8 of any other; the same
    // EListError.
    QByteArray Bytes(int index) const;

private:
    struct Element {
        bool IsText = false;
        bool IsBinary = false;
        QString Text;
        QByteArray Bytes;
        double Sum = 0;
    };
    const Element& At(int index) const;
    std::vector<Element> elements_;
};

} // namespace zr
