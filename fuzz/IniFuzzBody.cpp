/*
 * Drives the INI reader with arbitrary bytes and aborts when its answers contradict each other.
 * FuzzIniText loads the bytes, checks a save and reload, reads each listed section with and
 * without comment skipping, and then writes to and erases the sections. The edits come last
 * because the reads are meant for the text as it was loaded.
 */
#include "IniFuzzBody.h"

#include "ini/ZRIniStrings.h"
#include "platform/Exception.h"

#include <QBuffer>
#include <cstdio>
#include <cstdlib>

namespace zr::fuzz {

namespace {

// Every lookup is a linear scan, so larger inputs only slow the search down.
constexpr std::size_t MaxInput = std::size_t(64) * 1024;

// Aborts rather than throws, so that no catch can swallow a broken check.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// The reads that may raise the conversion error for a bad value.
template <typename Read> void ReadAllowingConvertError(Read read) {
    try {
        read();
    } catch (const EConvertError&) {
    }
}

void ReadKey(const TZRIniStrings& ini, const QString& section, const QString& key) {
    Check(ini.ValueExists(section, key), "a listed key exists");
    (void)ini.ReadString(section, key, QString());
    (void)ini.ReadInteger(section, key, 0);
    (void)ini.ReadBool(section, key, false);
    (void)ini.ReadFont(section, key, TFont());
    // These five reads may raise EConvertError for a value that does not convert. The four above
    // stand unwrapped, so an exception from one of them ends the run.
    ReadAllowingConvertError([&] { (void)ini.ReadFloat(section, key, 0); });
    ReadAllowingConvertError([&] { (void)ini.ReadDate(section, key, 0); });
    ReadAllowingConvertError([&] { (void)ini.ReadTime(section, key, 0); });
    ReadAllowingConvertError([&] { (void)ini.ReadDateTime(section, key, 0); });
    ReadAllowingConvertError([&] { (void)ini.ReadRect(section, key, TRect()); });
}

void ReadSection(TZRIniStrings& ini, const QString& section) {
    if (!ini.SectionExists(section))
        return; // a header without its closing bracket lists a name that is not found
    for (bool skip : {false, true}) {
        ini.SetSkipComments(skip);
        TStringList lines;
        TStringList keys;
        TStringList values;
        ini.ReadSectionLines(section, lines);
        ini.ReadSectionKeys(section, keys);
        ini.ReadSectionValues(section, values);
        Check(lines.Count() == keys.Count() && keys.Count() == values.Count(),
              "section reads agree on the line count");
        // Lines with an empty key count in the comparison above but are not looked up.
        for (const QString& key : keys.Lines())
            if (!key.isEmpty())
                ReadKey(ini, section, key);
    }
}

void CheckSaveAndLoad(const TZRIniStrings& ini) {
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    ini.SaveToStream(saved);
    saved.close();
    // Opening the buffer again puts its position back at the start, so the reload sees all that
    // was saved.
    saved.open(QIODevice::ReadOnly);
    TZRIniStrings reloaded;
    reloaded.LoadFromStream(saved);
    Check(reloaded.IniLines().Lines() == ini.IniLines().Lines(), "save and load keep the lines");
}

} // namespace

void FuzzIniText(const std::uint8_t* data, std::size_t size) {
    if (size > MaxInput)
        return;
    QBuffer input;
    input.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    input.open(QIODevice::ReadOnly);
    TZRIniStrings ini;
    ini.LoadFromStream(input);
    CheckSaveAndLoad(ini);

    TStringList sections;
    ini.ReadSections(sections);
    for (const QString& section : sections.Lines())
        ReadSection(ini, section);
    // The names were listed before the edits, so one that stands twice in the list is written anew
    // after its erase.
    for (const QString& section : sections.Lines()) {
        ini.WriteString(section, QStringLiteral("Fuzz"), QStringLiteral("1"));
        ini.EraseSection(section);
    }
}

} // namespace zr::fuzz
