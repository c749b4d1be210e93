#pragma once

namespace zr {

class TStringList;
class TZRPrinterData;

// Removes the comments of a template's lines in place: a line holding "//" keeps only the
// text after its first "//" and goes when that is blank; a line beginning with ";" goes.
void StripComments(TStringList& lines);

// Replaces each "DATAFILE=name" line of a section by the lines of that file, found against
// the current folder first and the template's folder second; included files are expanded in
// their turn. An include cycle, nesting deeper than 16 files, more than 1000 includes in one
// section, or a name that is not a regular file stops the reading with an error naming it.
void ExpandDataFiles(const TZRPrinterData& job, TStringList& lines);

} // namespace zr
