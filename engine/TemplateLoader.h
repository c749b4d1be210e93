#pragma once

#include "../platform/TStringList.h"
#include "PageRules.h"
#include "TemplateSources.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace zr {

// What a template may grow to with all its includes, counted over every section: the text of
// the template file and of each included file as it is read, and their lines. Crossing it
// stops the reading with an error naming the file that crosses it.
struct TemplateSize {
    static constexpr qint64 maxBytes = 64 * 1024 * 1024;
    static constexpr qint64 maxLines = 1000000;
    qint64 bytes = 0;
    qint64 lines = 0;
};

// The index of the first "name=value" line of section General whose name is key (any case,
// no trimming), or -1.
int KeyLineIndex(const TStringList& general, const QString& key);
// The whole number of that line, or the default without the line or when its value is no
// whole number.
int IntegerKey(const TStringList& general, const QString& key, int defaultValue);

// Removes the comments of a template's lines in place: a line holding "//" keeps only the
// text after its first "//" and goes when that is blank; a line beginning with ";" goes.
void StripComments(TStringList& lines);
// The same, keeping numbers (each line's number in its file) in step with the lines.
void StripComments(TStringList& lines, QList<int>& numbers);

// Replaces each "DATAFILE=name" line of a section by the lines of that file, found against
// the current folder first and the template's folder second; included files are expanded in
// their turn, in place. An include cycle, nesting deeper than 16 files, more than 1000
// includes in one section, a template that grows past its size, or a name that cannot be read
// as a regular file stops the reading with an error naming the include as written. The
// places, one per line, are expanded in step: an included line's place is its include file
// (added to the sources by its name as written) and its line there. A failure names the
// include line of the section, and the sources keep its place (FailedInclude).
void ExpandDataFiles(const QString& templatePath, const QString& section, TStringList& lines,
                     QList<TTemplateSources::Place>& places, TTemplateSources& sources,
                     TemplateSize& size);

// A template as loaded: its settings from section General, its section lists and where their
// lines came from. A report job is one (TZRPrinterData); a request that runs the same template
// many times loads it once and gives each run's job a copy, which shares the lists' texts.
// Nothing of a run is kept here, only what the loading and the lines' texts give.
struct TPreparedLines;

struct TLoadedTemplate {
    TLoadedTemplate();

    // Reads the template at path, with its includes, in place of what was loaded before.
    void LoadTemplate(const QString& path);

    QString TemplatePath;
    int Version = 0;
    int Landscape = 0;
    QString Title;
    int StartRow = 0;
    int MaxRow = 0;
    int RowHeight = 0;
    bool DisplayNulls = false;
    bool GroupDigits = false; // DECIMAL items print thousands separators
    // The colour of numbers that print below zero, as the template writes it ("#RRGGBB");
    // read when such a number prints. Empty: none.
    QString NegativeColor;
    TStringList LanguageSection, RowDataSection, MallSection, NewPageSection, HeaderDataSection,
        TotalDataSection, SystemdataSection;
    TStringList Row1Section, Row2Section, Row3Section, Row4Section;
    TStringList RowTotal1Section, RowTotal2Section, RowTotal3Section, RowTotal4Section;
    TStringList NoDataSection, RowCont1Section, RowCont2Section;
    // How the template controls its pages.
    TPageRules PageRules;
    // Where each line of the section lists came from, for the places in messages.
    TTemplateSources Sources;
    // What the passes work out from the item lines, shared by the copies of one loading: a
    // run takes what the runs before it worked out.
    std::shared_ptr<TPreparedLines> PreparedLines;
};

} // namespace zr
