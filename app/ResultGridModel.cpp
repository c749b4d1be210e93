/*
 * Presents a query's result to Qt's views without copying it: counts, headers and cells are read
 * from the query on each call. An inactive query counts as an empty table, which also keeps the
 * other methods from asking for its columns. The query is only referred to, so it must outlive the
 * model.
 */
#include "ResultGridModel.h"

#include "../platform/FormatSettings.h"
#include "../platform/db/FieldText.h"
#include "../platform/db/ResultColumn.h"
#include "../platform/db/TADOQuery.h"

namespace zr {

namespace {

bool IsNumber(CellKind kind) {
    return kind == CellKind::Integer || kind == CellKind::Float || kind == CellKind::Decimal;
}

} // namespace

ResultGridModel::ResultGridModel(const TADOQuery& dataSet, QObject* parent)
    : QAbstractTableModel(parent), dataSet_(dataSet) {}

// A valid parent is a cell, and cells of a flat table have no children.
int ResultGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !dataSet_.Active() ? 0 : dataSet_.RecordCount();
}

int ResultGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !dataSet_.Active() ? 0 : dataSet_.FieldCount();
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const {
    // Also checks row and column against the current counts, so an index left over from a larger
    // result gives an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ResultColumn& column = dataSet_.Column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return CellText(column, index.row(), CurrentFormatSettings());
    case Qt::TextAlignmentRole:
        // The kind is asked for by row, so the alignment can differ between cells of one column.
        return int(Qt::AlignVCenter |
                   (IsNumber(column.Kind(index.row())) ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < columnCount())
        return dataSet_.Column(section).Name();
    // Row headers come from the base class, which numbers them from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Must be paired with EndChange(), also when the reopening fails; otherwise the views stay in the
// middle of a reset.
void ResultGridModel::BeginChange() {
    beginResetModel();
}

void ResultGridModel::EndChange() {
    endResetModel();
}

} // namespace zr
