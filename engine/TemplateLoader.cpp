#include "TemplateLoader.h"

#include "ZRPrinterData.h"

#include "../ini/ZRIniStrings.h"
#include "../platform/Exception.h"
#include "../platform/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <memory>
#include <optional>

namespace zr {

namespace {

constexpr int maxIncludeDepth = 16;
constexpr int maxIncludesPerSection = 1000;

// The value of a "name=value" line whose name is key (any case, no trimming).
std::optional<QString> ValueOf(const QString& line, const QString& key) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals >= 0 && AnsiSameText(line.first(equals), key))
        return line.mid(equals + 1);
    return std::nullopt;
}

// The value of the first line whose name is key.
std::optional<QString> KeyValue(const TStringList& lines, const QString& key) {
    for (const QString& line : lines.Lines())
        if (std::optional<QString> value = ValueOf(line, key))
            return value;
    return std::nullopt;
}

int IntegerKey(const TStringList& general, const QString& key, int defaultValue) {
    const std::optional<QString> value = KeyValue(general, key);
    return value ? StrToIntDef(*value, defaultValue) : defaultValue;
}

// Opens an include as named against the current folder, or else against the template's
// folder. A name that is not a regular file is never opened, so that a device or a pipe
// cannot block the reading; the error gives the name as written and the first reason.
std::unique_ptr<QFile> OpenInclude(const QString& templatePath, const QString& name) {
    const QString candidates[] = {QDir::current().absoluteFilePath(name),
                                  QDir::current().absoluteFilePath(QDir::cleanPath(
                                      QFileInfo(templatePath).path() + u'/' + name))};
    QString firstReason;
    for (const QString& path : candidates) {
        auto file = std::make_unique<QFile>(path);
        const QFileInfo info(path);
        QString reason;
        if (info.exists() && !info.isFile())
            reason = QStringLiteral("Not a regular file");
        else if (file->open(QIODevice::ReadOnly))
            return file;
        else
            reason = file->errorString();
        if (firstReason.isEmpty())
            firstReason = reason;
    }
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(name, firstReason));
}

// The limit a template has crossed.
QString CrossedLimit(const TemplateSize& size) {
    return size.bytes > TemplateSize::maxBytes
               ? QStringLiteral("%1 MB").arg(TemplateSize::maxBytes / (1024 * 1024))
               : QStringLiteral("%1 lines").arg(TemplateSize::maxLines);
}

// The include lines of one section, expanded depth first: an included file's own includes
// are expanded before the lines after it, as a search from the top after every include would.
class SectionExpansion {
public:
    SectionExpansion(const QString& templatePath, TemplateSize& size)
        : templatePath_(templatePath), size_(size) {}

    void Expand(const QStringList& lines, QStringList& out) {
        for (const QString& line : lines) {
            if (const std::optional<QString> name = ValueOf(line, QStringLiteral("DATAFILE")))
                Include(*name, out);
            else
                out.append(line);
        }
    }

private:
    // A file as read once for all its includes in the section.
    struct IncludedFile {
        QString canonicalPath;
        qint64 bytes = 0;
        QStringList lines; // shared with every copy, so that a copy costs nothing
    };

    void Include(const QString& name, QStringList& out) {
        const IncludedFile file = Read(name);
        if (chain_.contains(file.canonicalPath))
            throw Exception(QStringLiteral("DATAFILE \"%1\" includes itself").arg(name));
        if (chain_.size() >= maxIncludeDepth)
            throw Exception(QStringLiteral("DATAFILE \"%1\": includes nested more than %2 deep")
                                .arg(name)
                                .arg(maxIncludeDepth));
        if (++includes_ > maxIncludesPerSection)
            throw Exception(QStringLiteral("DATAFILE \"%1\": more than %2 includes in one section")
                                .arg(name)
                                .arg(maxIncludesPerSection));
        size_.lines += file.lines.size();
        if (size_.lines > TemplateSize::maxLines)
            throw TemplateTooLarge(name);
        chain_.append(file.canonicalPath);
        Expand(file.lines, out);
        chain_.removeLast();
    }

    // The file's size counts for every include of it, and before it is read.
    IncludedFile Read(const QString& name) {
        const auto known = read_.constFind(name);
        const std::unique_ptr<QFile> file =
            known == read_.cend() ? OpenInclude(templatePath_, name) : nullptr;
        size_.bytes += file ? file->size() : known->bytes;
        if (size_.bytes > TemplateSize::maxBytes)
            throw TemplateTooLarge(name);
        if (!file)
            return *known;
        TStringList lines;
        lines.LoadFromStream(*file);
        if (file->error() != QFileDevice::NoError)
            throw EFOpenError(
                QStringLiteral("Cannot read file \"%1\". %2").arg(name, file->errorString()));
        return *read_.insert(name,
                             {QFileInfo(*file).canonicalFilePath(), file->size(), lines.Lines()});
    }

    Exception TemplateTooLarge(const QString& name) const {
        return Exception(QStringLiteral("DATAFILE \"%1\": the template grows past %2 with its "
                                        "includes")
                             .arg(name, CrossedLimit(size_)));
    }

    const QString& templatePath_;
    TemplateSize& size_;
    int includes_ = 0;
    QHash<QString, IncludedFile> read_; // by the name as written
    QStringList chain_; // the files being expanded, outermost first, as canonical paths
};

void ReadSection(const TZRPrinterData& job, const TZRIniStrings& ini, TemplateSize& size,
                 const QString& name, TStringList& section) {
    ini.ReadSectionLines(name, section);
    ExpandDataFiles(job.TemplatePath, section, size);
}

} // namespace

// Builds the kept lines anew, so that a long template is cleaned in one pass.
void StripComments(TStringList& lines) {
    QStringList kept;
    kept.reserve(lines.Count());
    for (QString line : lines.Lines()) {
        const qsizetype comment = line.indexOf(QStringLiteral("//"));
        if (comment >= 0) {
            line = line.mid(comment + 2);
            if (Trim(line).isEmpty())
                continue;
        }
        if (!line.startsWith(u';'))
            kept.append(line);
    }
    lines.Lines() = std::move(kept);
}

void ExpandDataFiles(const QString& templatePath, TStringList& lines, TemplateSize& size) {
    QStringList expanded;
    expanded.reserve(lines.Count());
    SectionExpansion(templatePath, size).Expand(lines.Lines(), expanded);
    lines.Lines() = std::move(expanded);
}

void TZRPrinterData::LoadTemplate(const QString& path) {
    TemplatePath = path;
    for (TStringList* section :
         {&LanguageSection, &RowDataSection, &MallSection, &NewPageSection, &HeaderDataSection,
          &TotalDataSection, &SystemdataSection, &Row1Section, &Row2Section, &Row3Section,
          &Row4Section, &RowTotal1Section, &RowTotal2Section, &RowTotal3Section, &RowTotal4Section})
        section->Clear();

    const QFileInfo file(path);
    TemplateSize size{file.isFile() ? file.size() : 0, 0};
    const auto refuseWhenTooLarge = [&] {
        if (size.bytes > TemplateSize::maxBytes || size.lines > TemplateSize::maxLines)
            throw Exception(
                QStringLiteral("Template \"%1\" is larger than %2").arg(path, CrossedLimit(size)));
    };
    refuseWhenTooLarge(); // before it is read
    TZRIniStrings ini(path);
    size.lines = ini.IniLines().Count();
    refuseWhenTooLarge();
    StripComments(ini.IniLines());
    TStringList general;
    ini.ReadSectionLines(QStringLiteral("General"), general);
    Title = KeyValue(general, QStringLiteral("TITEL")).value_or(QString());
    RowHeight = IntegerKey(general, QStringLiteral("ROWHEIGHT"), 5);
    StartRow = IntegerKey(general, QStringLiteral("STARTROW"), 0);
    MaxRow = IntegerKey(general, QStringLiteral("MAXROW"), 0);
    Version = IntegerKey(general, QStringLiteral("VERSION"), 0);
    Landscape = IntegerKey(general, QStringLiteral("LANDSCAPE"), 0);
    DisplayNulls = KeyValue(general, QStringLiteral("DISPLAYNULLS")) == QStringLiteral("1");

    ReadSection(*this, ini, size, QStringLiteral("mall"), MallSection);
    ReadSection(*this, ini, size, QStringLiteral("newpage"), NewPageSection);
    if (Version != 0) {
        ReadSection(*this, ini, size, QStringLiteral("row1"), Row1Section);
        ReadSection(*this, ini, size, QStringLiteral("rowtotal1"), RowTotal1Section);
        ReadSection(*this, ini, size, QStringLiteral("row2"), Row2Section);
        ReadSection(*this, ini, size, QStringLiteral("rowtotal2"), RowTotal2Section);
        ReadSection(*this, ini, size, QStringLiteral("row3"), Row3Section);
        ReadSection(*this, ini, size, QStringLiteral("rowtotal3"), RowTotal3Section);
    } else {
        ReadSection(*this, ini, size, QStringLiteral("Language"), LanguageSection);
        ReadSection(*this, ini, size, QStringLiteral("Systemdata"), SystemdataSection);
        ReadSection(*this, ini, size, QStringLiteral("HeaderData"), HeaderDataSection);
        ReadSection(*this, ini, size, QStringLiteral("RowData"), RowDataSection);
        ReadSection(*this, ini, size, QStringLiteral("totaldata"), TotalDataSection);
    }
}

} // namespace zr
