#pragma once

#include <QAbstractTableModel>

namespace zr {

class TADOQuery;

// The grid's view of a query's kept result: each cell's text is made when a view asks for it,
// by the field-text rules, so that a result of millions of records costs no more than the
// query keeps. NULL is an empty cell; numbers are right-aligned.
class ResultGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ResultGridModel(const TADOQuery& dataSet, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Around a close and reopen of the query: the views let go of the old result.
    void BeginChange();
    void EndChange();

private:
    const TADOQuery& dataSet_;
};

} // namespace zr
