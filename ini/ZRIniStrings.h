#pragma once

#include "ZRIniHelpers.h"

#include "platform/Graphics.h"
#include "platform/SysUtils.h"
#include "platform/TStringList.h"

namespace zr {

// INI text in memory: sections headed by "[name]" lines, key=value lines, typed reads with
// defaults and writes that keep the line order. The text lives in IniLines(); the inherited
// list stays separate (normally empty), except that loading and saving act on IniLines().
// Section headers and keys are matched ignoring case and without trimming; every lookup is a
// linear scan.
class TZRIniStrings : public TStringList {
public:
    // Loads the file when one exists at fileName (a folder does not count); its read errors
    // pass to the caller.
    explicit TZRIniStrings(const QString& fileName = {});

    TStringList& IniLines() { return iniLines_; }
    const TStringList& IniLines() const { return iniLines_; }
    // When set, the section reads leave out empty lines and lines beginning with ";".
    bool SkipComments() const { return skipComments_; }
    void SetSkipComments(bool skip) { skipComments_ = skip; }

    // The first header line of the section; endIndex is the line after the section's last
    // (left unchanged when the section is missing).
    virtual bool FindSection(const QString& section, int& headerIndex, int& endIndex) const;
    // The first line after index, within its section, whose key is key; index is left
    // unchanged when there is none.
    virtual bool FindKey(const QString& key, int& index) const;

    virtual void WriteString(const QString& section, const QString& key, const QString& value);
    virtual void WriteInteger(const QString& section, const QString& key, int value);
    virtual void WriteBool(const QString& section, const QString& key, bool value);
    virtual void WriteDate(const QString& section, const QString& key, TDateTime value);
    virtual void WriteDateTime(const QString& section, const QString& key, TDateTime value);
    virtual void WriteFloat(const QString& section, const QString& key, double value);
    virtual void WriteTime(const QString& section, const QString& key, TDateTime value);
    // "name;size;styles;colour"; without a font the empty value.
    virtual void WriteFont(const QString& section, const QString& key, const TFont* font);
    virtual void WriteRect(const QString& section, const QString& key, const TRect& rect);

    // These append to strings, never clear it first.
    virtual void ReadSectionLines(const QString& section, TStringList& strings) const;
    virtual void ReadSectionKeys(const QString& section, TStringList& strings) const;
    virtual void ReadSections(TStringList& strings) const;
    virtual void ReadSectionValues(const QString& section, TStringList& strings) const;
    // Deletes the header and every line up to the next header, blank and comment lines too.
    virtual void EraseSection(const QString& section);
    virtual void DeleteKey(const QString& section, const QString& key);

    virtual QString ReadString(const QString& section, const QString& key,
                               const QString& defaultValue) const;
    // Decimal, or hexadecimal after "0x" or "$"; text that does not convert gives the default.
    virtual int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    virtual bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    virtual bool SectionExists(const QString& section) const;
    // The floating-point reads raise EConvertError for a present value that is not a number.
    virtual TDateTime ReadDate(const QString& section, const QString& key,
                               TDateTime defaultValue) const;
    virtual TDateTime ReadDateTime(const QString& section, const QString& key,
                                   TDateTime defaultValue) const;
    virtual double ReadFloat(const QString& section, const QString& key, double defaultValue) const;
    virtual TDateTime ReadTime(const QString& section, const QString& key,
                               TDateTime defaultValue) const;
    // The font with the fields the value holds; unchanged for a missing or empty value.
    virtual TFont ReadFont(const QString& section, const QString& key, TFont font) const;
    // Raises EConvertError for a four-part value with a part that is not an integer.
    virtual TRect ReadRect(const QString& section, const QString& key,
                           const TRect& defaultValue) const;
    virtual bool ValueExists(const QString& section, const QString& key) const;

    // Load errors are ignored: the lines then stay as they were.
    void LoadFromFile(const QString& fileName) override;
    void LoadFromStream(QIODevice& stream) override;
    void SaveToFile(const QString& fileName) const override;
    void SaveToStream(QIODevice& stream) const override;

private:
    // The line of the key when the section and the key exist, else -1.
    int KeyLine(const QString& section, const QString& key) const;
    // The lines of the section that the section reads take, SkipComments applied.
    QStringList SectionLines(const QString& section) const;

    TStringList iniLines_;
    bool skipComments_ = false;
};

} // namespace zr
