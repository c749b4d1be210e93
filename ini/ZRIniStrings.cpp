/*
 * Keeps INI text as one flat list of lines and scans it afresh on each lookup, so no index has to
 * be kept in step after an insert or delete. The typed writes turn their value into text and end
 * in WriteString, which replaces or adds one line. The typed reads convert what ReadString
 * returns. Where a section or key occurs twice, lookups by name reach the first one.
 */
#include "ZRIniStrings.h"

#include "platform/Exception.h"

#include <QFileInfo>
#include <cmath>

namespace zr {

namespace {

// Only the first character counts, so "[Data" without its closing bracket also ends the section
// before it.
bool IsHeader(const QString& line) {
    return line.startsWith(u'[');
}

bool IsSkippedComment(const QString& line) {
    return line.isEmpty() || line.startsWith(u';');
}

// The text before the first "=", empty for a line without one.
QString KeyOf(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : line.left(equals);
}

// The text after the first "=", the whole line for a line without one.
QString ValueOf(const QString& line) {
    return line.mid(line.indexOf(u'=') + 1);
}

} // namespace

TZRIniStrings::TZRIniStrings(const QString& fileName) {
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile())
        iniLines_.LoadFromFile(fileName);
}

bool TZRIniStrings::FindSection(const QString& section, int& headerIndex, int& endIndex) const {
    const QString header = QStringLiteral("[%1]").arg(section);
    const QStringList& lines = iniLines_.Lines();
    headerIndex = -1;
    for (int i = 0; i < lines.size(); ++i) {
        // The whole line has to be "[name]": "[Data] " with a trailing space is not found as Data,
        // though it still ends the section above.
        if (lines[i].size() == header.size() && AnsiSameText(lines[i], header)) {
            headerIndex = i;
            break;
        }
    }
    if (headerIndex < 0)
        return false;
    endIndex = headerIndex + 1;
    // endIndex is exclusive: for the lines "[A]", "x=1", "[B]", section A gives headerIndex 0 and
    // endIndex 2.
    while (endIndex < lines.size() && !IsHeader(lines[endIndex]))
        ++endIndex;
    return true;
}

bool TZRIniStrings::FindKey(const QString& key, int& index) const {
    const QStringList& lines = iniLines_.Lines();
    // Starting after index lets a caller pass the header's line to search the section from its
    // top, or the last match to find a repeated key.
    for (int i = std::max(index + 1, 0); i < lines.size() && !IsHeader(lines[i]); ++i) {
        if (AnsiSameText(KeyOf(lines[i]), key)) {
            index = i;
            return true;
        }
    }
    return false;
}

int TZRIniStrings::KeyLine(const QString& section, const QString& key) const {
    int header = -1;
    int end = -1;
    if (!FindSection(section, header, end))
        return -1;
    int index = header;
    return FindKey(key, index) ? index : -1;
}

void TZRIniStrings::WriteString(const QString& section, const QString& key, const QString& value) {
    const QString line = QStringLiteral("%1=%2").arg(key, value);
    int header = -1;
    int end = -1;
    if (!FindSection(section, header, end))
        header = iniLines_.Add(QStringLiteral("[%1]").arg(section));
    // After a section was just added, its header is the last line, so FindKey finds nothing and
    // the insert appends. Writing y=2 to "[A]", "x=1" gives "[A]", "y=2", "x=1".
    int index = header;
    if (FindKey(key, index))
        iniLines_.SetStrings(index, line);
    else
        iniLines_.Insert(header + 1, line); // a new key becomes the section's first line
}

void TZRIniStrings::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, FloatToStr(value));
}

void TZRIniStrings::WriteBool(const QString& section, const QString& key, bool value) {
    WriteInteger(section, key, value ? 1 : 0);
}

void TZRIniStrings::WriteDate(const QString& section, const QString& key, TDateTime value) {
    WriteFloat(section, key, std::trunc(value));
}

void TZRIniStrings::WriteDateTime(const QString& section, const QString& key, TDateTime value) {
    WriteFloat(section, key, value);
}

void TZRIniStrings::WriteFloat(const QString& section, const QString& key, double value) {
    WriteString(section, key, FloatToStr(value));
}

void TZRIniStrings::WriteTime(const QString& section, const QString& key, TDateTime value) {
    // Keeps only the fraction of the day count: 45000.75 is stored as 0.75, which is 18:00.
    // WriteDate stores the other part, 45000.
    WriteFloat(section, key, value - std::trunc(value));
}

void TZRIniStrings::WriteFont(const QString& section, const QString& key, const TFont* font) {
    if (!font) {
        WriteString(section, key, QString());
        return;
    }
    // A default TFont gives "MS Sans Serif;8;X;0". The colour is a decimal number, so clSilver
    // becomes 12632256; PixelsPerInch is not stored.
    WriteString(section, key,
                QStringLiteral("%1;%2;%3;%4")
                    .arg(font->Name)
                    .arg(font->Size)
                    .arg(FontStyleToLetters(font->Style))
                    .arg(font->Color));
}

void TZRIniStrings::WriteRect(const QString& section, const QString& key, const TRect& rect) {
    WriteString(section, key,
                QStringLiteral("%1;%2;%3;%4")
                    .arg(rect.Left)
                    .arg(rect.Top)
                    .arg(rect.Right)
                    .arg(rect.Bottom));
}

QStringList TZRIniStrings::SectionLines(const QString& section) const {
    int header = -1;
    int end = -1;
    if (!FindSection(section, header, end))
        return {};
    QStringList lines;
    for (int i = header + 1; i < end; ++i) {
        const QString& line = iniLines_.Lines()[i];
        if (!skipComments_ || !IsSkippedComment(line))
            lines.append(line);
    }
    return lines;
}

void TZRIniStrings::ReadSectionLines(const QString& section, TStringList& strings) const {
    for (const QString& line : SectionLines(section))
        strings.Add(line);
}

void TZRIniStrings::ReadSectionKeys(const QString& section, TStringList& strings) const {
    for (const QString& line : SectionLines(section))
        strings.Add(KeyOf(line));
}

// Takes its lines from SectionLines as ReadSectionKeys does, so the two results match entry by
// entry while SkipComments is unchanged. A line without "=" gives an empty key there and its whole
// text here.
void TZRIniStrings::ReadSectionValues(const QString& section, TStringList& strings) const {
    for (const QString& line : SectionLines(section))
        strings.Add(ValueOf(line));
}

void TZRIniStrings::ReadSections(TStringList& strings) const {
    // The line without its first and last character, whatever the last one is.
    for (const QString& line : iniLines_.Lines())
        if (IsHeader(line))
            strings.Add(line.mid(1, std::max<qsizetype>(line.size() - 2, 0)));
}

void TZRIniStrings::EraseSection(const QString& section) {
    int header = -1;
    int end = -1;
    if (!FindSection(section, header, end))
        return;
    QStringList& lines = iniLines_.Lines();
    lines.erase(lines.begin() + header, lines.begin() + end);
}

void TZRIniStrings::DeleteKey(const QString& section, const QString& key) {
    // Only the first match goes; a repeated key further down the section is then the one that
    // reads find.
    const int line = KeyLine(section, key);
    if (line >= 0)
        iniLines_.Delete(line);
}

QString TZRIniStrings::ReadString(const QString& section, const QString& key,
                                  const QString& defaultValue) const {
    const int index = KeyLine(section, key);
    if (index < 0)
        return defaultValue;
    const QString& line = iniLines_.Lines()[index];
    const qsizetype equals = line.indexOf(u'=');
    // Cuts at the first "=", so "a=b=c" reads as "b=c", and "a=" gives the empty text, not the
    // default. Only an empty key can match a line without "=", and that gives the default.
    return equals < 0 ? defaultValue : line.mid(equals + 1);
}

// A missing key reads as the empty text, which does not convert, so missing, empty and malformed
// values and those beyond 32 bits give the default alike. Leading spaces are skipped; a trailing
// one makes the text malformed.
int TZRIniStrings::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    // The integer reading takes "0x" and "$" for hexadecimal.
    return StrToIntDef(ReadString(section, key, QString()), defaultValue);
}

bool TZRIniStrings::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TZRIniStrings::SectionExists(const QString& section) const {
    int header = -1;
    int end = -1;
    return FindSection(section, header, end);
}

TDateTime TZRIniStrings::ReadDate(const QString& section, const QString& key,
                                  TDateTime defaultValue) const {
    return std::trunc(ReadFloat(section, key, defaultValue));
}

TDateTime TZRIniStrings::ReadDateTime(const QString& section, const QString& key,
                                      TDateTime defaultValue) const {
    return ReadFloat(section, key, defaultValue);
}

double TZRIniStrings::ReadFloat(const QString& section, const QString& key,
                                double defaultValue) const {
    // The default travels as text and is converted back like a stored value. A key with nothing
    // after its "=" hands StrToFloat the empty text, not the default.
    return StrToFloat(ReadString(section, key, FloatToStr(defaultValue)));
}

TDateTime TZRIniStrings::ReadTime(const QString& section, const QString& key,
                                  TDateTime defaultValue) const {
    const double value = ReadFloat(section, key, defaultValue);
    return value - std::trunc(value);
}

TFont TZRIniStrings::ReadFont(const QString& section, const QString& key, TFont font) const {
    const QString text = ReadString(section, key, QString());
    if (text.isEmpty())
        return font;
    const QStringList parts = text.split(u';');
    const auto field = [&parts](int i) { return i < parts.size() ? parts[i] : QString(); };
    if (!field(0).isEmpty())
        font.Name = field(0);
    // Only the name falls back to the font passed in; a missing size, style or colour becomes 8,
    // plain or black. "Arial;10" read over a bold red font gives Arial 10, plain and black.
    font.Size = StrToIntDef(field(1), 8);
    font.Style = LettersToFontStyle(field(2));
    font.Color = StrToIntDef(field(3), 0);
    return font;
}

TRect TZRIniStrings::ReadRect(const QString& section, const QString& key,
                              const TRect& defaultValue) const {
    const QString text = ReadString(section, key, QString());
    if (text.isEmpty())
        return defaultValue;
    TStringList parts;
    SplitByCharSet(text, TCharSet().set(';'), parts);
    // The split drops empty parts, so "1;;3;4" counts three and gives the default, while
    // "1;2;3;4;" counts four and is read.
    if (parts.Count() != 4)
        return defaultValue;
    return {StrToInt(parts[0]), StrToInt(parts[1]), StrToInt(parts[2]), StrToInt(parts[3])};
}

bool TZRIniStrings::ValueExists(const QString& section, const QString& key) const {
    return KeyLine(section, key) >= 0;
}

void TZRIniStrings::LoadFromFile(const QString& fileName) {
    // A failed load is silent here, while the constructor loads iniLines_ directly and lets the
    // error out.
    try {
        iniLines_.LoadFromFile(fileName);
    } catch (const Exception&) {
        // An unreadable file leaves the lines as they were.
    }
}

void TZRIniStrings::LoadFromStream(QIODevice& stream) {
    iniLines_.LoadFromStream(stream);
}

void TZRIniStrings::SaveToFile(const QString& fileName) const {
    iniLines_.SaveToFile(fileName);
}

void TZRIniStrings::SaveToStream(QIODevice& stream) const {
    iniLines_.SaveToStream(stream);
}

} // namespace zr
