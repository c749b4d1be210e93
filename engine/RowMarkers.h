#pragma once

#include <QLatin1StringView>
#include <QString>

namespace zr {

class TZRPrinterData;

// The row markers of the row, totals and grouped passes: "#STARTROW#" and "#CURRENTROW#"
// stand for the current row position in whole millimetres.
inline constexpr QLatin1StringView StartRowMarker{"#STARTROW#"};
inline constexpr QLatin1StringView CurrentRowMarker{"#CURRENTROW#"};

// Replaces the first and, when there is one, the second occurrence of the marker in the line
// (in any letter case) by the decimal text of row; further occurrences stay. Returns how
// many were replaced.
int ReplaceRowMarker(QString& line, QLatin1StringView marker, int row);

// The marker step of the rows (plain and grouped): "#STARTROW#" takes the current position
// and makes the record take at least one row.
void ReplaceRowMarkers(TZRPrinterData& job, QString& line);

// The marker step of the plain totals: a "#STARTROW#" line takes the current position and
// then moves it down one row; "#CURRENTROW#" then takes the position as it stands.
void ReplaceTotalsMarkers(TZRPrinterData& job, QString& line);

// position + rows x height, held within the range of the row position.
int AddRows(int position, int rows, int height);

} // namespace zr
