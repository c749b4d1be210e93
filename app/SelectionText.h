#pragma once

#include <QString>

class QItemSelectionModel;

namespace zr {

// The selected cells as tab-separated lines, as spreadsheets paste them: the rows and columns
// from the first selected to the last, a cell outside the selection empty, and a value that
// holds a tab, a line break or a quote in quotes (a quote inside doubled). Empty when nothing
// is selected.
QString SelectionAsTabSeparated(const QItemSelectionModel& selection);

} // namespace zr
