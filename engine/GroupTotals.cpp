/*
 * Gathers the totals of a group from the records of a query. The constructor fixes the kind of
 * each column from its field type, AddRecords then walks the records and fills the elements, and
 * the readers turn an element into text, a number or bytes. All three readers reach it through At,
 * which checks the index.
 */
#include "GroupTotals.h"

#include "../platform/Exception.h"
#include "../platform/SysUtils.h"
#include "../platform/db/TADOQuery.h"

#include <QCoreApplication>

namespace zr {

TGroupTotals::TGroupTotals(const TADOQuery& query) {
    elements_.resize(query.FieldCount());
    for (int i = 0; i < Count(); ++i) {
        const TFieldType type = query.Fields(i).DataType();
        elements_[i].IsText = type == TFieldType::ftString;
        elements_[i].IsBinary = type == TFieldType::ftBlob;
    }
}

void TGroupTotals::AddRecords(TADOQuery& query, int records) {
    // The query moves on after all columns of a record are read, so it ends one step past the last
    // record added.
    for (int record = 0; record < records; ++record, query.Next())
        for (int i = 0; i < Count(); ++i) {
            const TField field = query.Fields(i);
            Element& element = elements_[i];
            if (element.IsText || element.IsBinary) {
                // Texts and bytes are read at the last record alone: of 3 records, at record 2.
                // Earlier ones would be overwritten anyway.
                if (record != records - 1)
                    continue;
                if (element.IsBinary)
                    element.Bytes = field.AsBytes();
                else
                    element.Text = field.AsString();
            } else if (!field.IsNull()) {
                try {
                    // Values 1.5, NULL and 2 leave 3.5, as the NULL is passed over before this
                    // conversion.
                    element.Sum += field.AsFloat();
                } catch (const EConvertError& error) {
                    throw EConvertError(
                        QCoreApplication::translate(
                            "ZRPrinterData",
                            "Column %1 (%2) of the totals query holds no number: %3")
                            .arg(i + 1)
                            .arg(field.FieldName(), error.Message()));
                }
            }
        }
}

const TGroupTotals::Element& TGroupTotals::At(int index) const {
    if (index < 0 || index >= Count())
        throw EListError(
            QCoreApplication::translate("ZRPrinterData", "List index out of bounds (%1)")
                .arg(index));
    return elements_[index];
}

QString TGroupTotals::Text(int index) const {
    const Element& element = At(index);
    // Latin-1 turns each byte into one character, so no byte is lost or merged.
    if (element.IsBinary)
        return QString::fromLatin1(element.Bytes);
    return element.IsText ? element.Text : FloatToStr(element.Sum);
}

std::optional<double> TGroupTotals::TextNumber(int index) const {
    const Element& element = At(index);
    return element.IsText || element.IsBinary ? std::nullopt : FloatToStrValue(element.Sum);
}

QByteArray TGroupTotals::Bytes(int index) const {
    const Element& element = At(index);
    // Text also serves the sums here, so their bytes match the printed number.
    return element.IsBinary ? element.Bytes : Text(index).toUtf8();
}

} // namespace zr
