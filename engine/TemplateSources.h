#pragma once

#include "../platform/TStringList.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <map>
#include <optional>

namespace zr {

// Where the lines of a loaded template came from: for every line of a section list, the file
// (the template or an include) and the line number in it, so that a failure or a finding can
// name the line the author wrote.
class TTemplateSources {
public:
    // A line's origin: an index into the files, and its line number there, counted from 1.
    struct Place {
        int File = 0;
        int Line = 0;
    };
    // A section as loaded: its name and the origin of each of its lines, in list order.
    struct Section {
        QString Name;
        QList<Place> Places;
    };

    void Clear();
    // The index of a file by its name as the author knows it (the template's file name, an
    // include as written); a name known already keeps its index.
    int AddFile(const QString& name);
    const QString& FileName(int index) const { return files_[index]; }

    // Records the origins of a section list of the job; SectionOf gives them back, or null
    // for a list that was not loaded from a file. A list is known by where it lies from
    // these sources, so that a copy of what holds both (a loaded template) finds its own
    // lists.
    void SetSection(const TStringList& lines, Section section);
    const Section* SectionOf(const TStringList& lines) const;

    // The place of line k of a section list for a message, on a line of its own:
    // "  i report.ini, [RowData] rad 3: DECIMAL2,150,#STARTROW#,9,20", followed by
    // " (post 7)" for record 7 of its query (record 0: none). Empty when the list has no
    // known origin.
    QString Where(const TStringList& lines, int k, int record = 0) const;
    // The same for a line given with its section's name and its origin.
    QString Where(const QString& section, const Place& place, const QString& line,
                  int record = 0) const;
    // The file and line of an origin: "report.ini:12".
    QString FileLine(const Place& place) const;

    // The lines of the template that begin with "[" (section headers, and lines that end a
    // section without opening one), with their origins.
    struct Header {
        QString Line;
        Place At;
    };
    QList<Header> Headers;
    // The include line whose file could not be read, when reading stopped there.
    std::optional<Place> FailedInclude;
    // The lines of section "General" as read; their origins are those of SectionOf.
    TStringList GeneralLines;

private:
    std::ptrdiff_t Key(const TStringList& lines) const;

    QStringList files_;
    std::map<std::ptrdiff_t, Section> sections_;
};

} // namespace zr
