/*
 * Remembers which file and line each line of a section list came from and words that for messages.
 * AddFile hands out the index that a Place carries, SetSection stores a list's places, and
 * SectionOf finds them again for Where.
 */
#include "TemplateSources.h"

#include "../platform/Exception.h"

#include <QCoreApplication>
#include <cstdint>

namespace zr {

void TTemplateSources::Clear() {
    files_.clear();
    sections_.clear();
    GeneralLines.Clear();
    Headers.clear();
    FailedInclude.reset();
}

int TTemplateSources::AddFile(const QString& name) {
    const qsizetype known = files_.indexOf(name);
    if (known >= 0)
        return int(known);
    files_.append(name);
    return int(files_.size() - 1);
}

// The distance from this object to the list, which is the same in every copy of a struct holding
// both: a list at 1200 with the sources at 1500 gives -300, and so does a copy elsewhere. A plain
// address would tie the entry to the first struct.
std::ptrdiff_t TTemplateSources::Key(const TStringList& lines) const {
    return reinterpret_cast<std::intptr_t>(&lines) - reinterpret_cast<std::intptr_t>(this);
}

void TTemplateSources::SetSection(const TStringList& lines, Section section) {
    sections_[Key(lines)] = std::move(section);
}

const TTemplateSources::Section* TTemplateSources::SectionOf(const TStringList& lines) const {
    const auto found = sections_.find(Key(lines));
    return found == sections_.end() ? nullptr : &found->second;
}

QString TTemplateSources::Where(const TStringList& lines, int k, int record) const {
    const Section* section = SectionOf(lines);
    // k is checked against both lengths, as the list can change after its places were recorded.
    if (!section || k < 0 || k >= section->Places.size() || k >= lines.Count())
        return {};
    return Where(section->Name, section->Places[k], lines[k], record);
}

QString TTemplateSources::Where(const QString& section, const Place& place, const QString& line,
                                int record) const {
    QString where = QCoreApplication::translate("TemplateSources", "  i %1, [%2] rad %3: %4")
                        .arg(FileName(place.File), section)
                        .arg(place.Line)
                        .arg(ShownInMessage(line));
    if (record > 0)
        where += QCoreApplication::translate("TemplateSources", " (post %1)").arg(record);
    return where;
}

QString TTemplateSources::FileLine(const Place& place) const {
    return QStringLiteral("%1:%2").arg(FileName(place.File)).arg(place.Line);
}

} // namespace zr
