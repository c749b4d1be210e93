/*
 * Checks a report template for mistakes and returns them as lines of text. CheckTemplate loads the
 * template into a TZRPrinterData and hands it to a TemplateCheck, which goes through the section
 * headers, the General lines, the sections that the template's version reads and lastly the raw
 * text of the template. The checks add to one shared list of findings with their places, which Run
 * sorts by file and line and splits into findings and warnings. Given a connection, it also has
 * the section queries described and compares their column counts with the item lines, where the
 * index of a line in its section is also the number of the column it reads.
 */
#include "TemplateCheck.h"

#include "GraphicItems.h"
#include "ItemArgs.h"
#include "ItemColors.h"
#include "ItemKeywords.h"
#include "ItemLine.h"
#include "NumberItems.h"
#include "TemplateLoader.h"
#include "ZRPrinterData.h"

#include "../ini/ZRIniStrings.h"
#include "../platform/Exception.h"
#include "../platform/NumberPattern.h"
#include "../platform/SysUtils.h"
#include "../platform/db/StatementShape.h"
#include "../platform/db/TADOConnection.h"
#include "../platform/graphics/BarcodeSymbol.h"
#include "../platform/graphics/TBitmap.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace zr {

namespace {

struct CheckedSection {
    // Refers to the list inside the job, so a CheckedSection is good for as long as the job lives.
    // Find passes this same list on to look up the places of its lines.
    const TStringList& Lines;
    TKeywordSet Set;
    // Where this stays false, the first line is treated as a query even when it is empty.
    // CheckSection also picks its advice by it when an item stands on the first line.
    bool QueryOptional = false; // an empty first line reads empty texts
};

// The sections a run of the template's version reads, with the keyword set of each.
std::vector<CheckedSection> SectionsRead(const TZRPrinterData& job) {
    // These three are read in both kinds of report. The order of the list does not decide the
    // order of the findings, since Run sorts them by place afterwards.
    std::vector<CheckedSection> read{{job.MallSection, TKeywordSet::PageSections, true},
                                     {job.NewPageSection, TKeywordSet::PageSections, true},
                                     {job.NoDataSection, TKeywordSet::TotalData, true}};
    // Any version other than 0 is checked as a grouped report, including numbers that
    // CheckGeneralValue reports as printing nothing.
    if (job.Version != 0) {
        for (const TStringList* rows : {&job.Row1Section, &job.Row2Section, &job.Row3Section})
            read.push_back({*rows, TKeywordSet::GroupRows});
        for (const TStringList* totals :
             {&job.RowTotal1Section, &job.RowTotal2Section, &job.RowTotal3Section})
            read.push_back({*totals, TKeywordSet::GroupTotals});
        // Unlike the row and total sections above, these may begin with an empty line instead of a
        // query.
        for (const TStringList* continued : {&job.RowCont1Section, &job.RowCont2Section})
            read.push_back({*continued, TKeywordSet::ContinuedHeading, true});
        return read;
    }
    for (const TStringList* page :
         {&job.LanguageSection, &job.SystemdataSection, &job.HeaderDataSection})
        read.push_back({*page, TKeywordSet::PageSections, true});
    read.push_back({job.RowDataSection, TKeywordSet::RowData});
    read.push_back({job.TotalDataSection, TKeywordSet::TotalData});
    return read;
}

// The number of single-character edits (insert, delete, replace, swap of neighbours) that
// turn one word into the other.
int EditDistance(QStringView a, QStringView b) {
    // d[i][j] holds the distance between the first i characters of a and the first j of b. The
    // extra row and column stand for the empty word, from which j inserts or i deletes lead to the
    // other.
    std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
    for (qsizetype i = 0; i <= a.size(); ++i)
        d[i][0] = int(i);
    for (qsizetype j = 0; j <= b.size(); ++j)
        d[0][j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i)
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // The comparison is case-sensitive, so callers bring both words to the same case
            // first.
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Swapped neighbours cost one edit instead of two replacements. For TITLE and TITEL at
            // i = j = 5 the last two letters are crossed, so d[3][3] + 1 = 1 replaces the 2 found
            // above. The tests of i and j come first because the indexes reach back two
            // characters.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// The known word nearest to a mistyped one (blanks and case aside), or empty when none is
// near enough to be meant.
QString Nearest(QStringView word, const QStringList& known) {
    constexpr qsizetype longestMeant = 20; // longer words are no mistyped keyword or key
    // The candidates are compared as they stand, so the known words must be in upper case for the
    // match to ignore case.
    const QString wanted = word.trimmed().toString().toUpper();
    if (wanted.size() > longestMeant)
        return {};
    QString best;
    // Starting at 3 lets distances 0 to 2 count as near. Distance 0 does occur, when the word
    // differs from a known one just by outer blanks or case, and callers use that to give a more
    // exact hint.
    int bestDistance = 3;
    for (const QString& candidate : known) {
        const int distance = EditDistance(wanted, candidate);
        // The strict comparison keeps the earlier word of the list when two are equally near.
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

QStringList KeywordNames() {
    QStringList names;
    for (const TItemKeyword& keyword : ItemKeywords())
        names << keyword.Name;
    return names;
}

// The General keys of the pages that only a grouped report reads.
const QStringList& GroupedPageKeys() {
    // Upper case, because CheckGeneral looks the upper-cased name up by exact match. The list
    // serves twice: as part of GeneralKeys and to report these keys in a plain report.
    static const QStringList keys = {QStringLiteral("NEWPAGE1"),   QStringLiteral("NEWPAGE2"),
                                     QStringLiteral("NEWPAGE3"),   QStringLiteral("KEEP1"),
                                     QStringLiteral("KEEP2"),      QStringLiteral("KEEP3"),
                                     QStringLiteral("TOTALKEEP1"), QStringLiteral("TOTALKEEP2"),
                                     QStringLiteral("TOTALKEEP3"), QStringLiteral("PAGERESET1")};
    return keys;
}

// The keys that CheckGeneral accepts. The grouped keys belong here too, so that one of them in a
// plain report reaches CheckGeneralValue and its message about the version instead of being called
// unknown. A new key that is missing here is reported as read by nothing.
const QStringList& GeneralKeys() {
    static const QStringList keys =
        QStringList{QStringLiteral("TITEL"),        QStringLiteral("ROWHEIGHT"),
                    QStringLiteral("STARTROW"),     QStringLiteral("MAXROW"),
                    QStringLiteral("VERSION"),      QStringLiteral("LANDSCAPE"),
                    QStringLiteral("DISPLAYNULLS"), QStringLiteral("TOTALKEEP"),
                    QStringLiteral("GROUPDIGITS"),  QStringLiteral("NEGATIVECOLOR")} +
        GroupedPageKeys();
    return keys;
}

// One check of one loaded job. It borrows the job and the connection, which must outlive it, and a
// null connection leaves out the query checks. Use an object for a single Run, which moves the
// result out and leaves the collected findings behind.
class TemplateCheck {
public:
    // The job must be loaded before this, since Landscape is read here. A landscape job turns the
    // given size, so 210 × 297 mm becomes 297 × 210 mm, and x and y are then measured against the
    // page as it is printed.
    TemplateCheck(TZRPrinterData& job, TADOConnection* connection, QSizeF paperMm)
        : job_(job), connection_(connection),
          paper_(job.Landscape != 0 ? paperMm.transposed() : paperMm) {}

    // The findings and the warnings, each in the order of their files and lines.
    TCheckResult Run() {
        CheckHeaders();
        CheckGeneral();
        for (const CheckedSection& section : SectionsRead(job_))
            CheckSection(section);
        CheckCutLines();
        // The checks run by kind and not by line, so their findings arrive mixed. The stable sort
        // keeps two findings on the same line in the order in which they were made.
        std::stable_sort(findings_.begin(), findings_.end(), [](const auto& a, const auto& b) {
            return std::pair(a.At.File, a.At.Line) < std::pair(b.At.File, b.At.Line);
        });
        for (const Finding& finding : findings_)
            (finding.Warning ? result_.Warnings : result_.Findings) << finding.Text;
        return std::move(result_);
    }

private:
    // The place is kept beside the text for sorting, although the text already begins with it in
    // readable form.
    struct Finding {
        TTemplateSources::Place At;
        QString Text;
        bool Warning = false;
    };

    // For findings that belong to no line within a section, such as headers and cut lines. Nothing
    // here marks a warning in the text, so a caller that passes true writes the word itself. Find
    // adds it on its own.
    void FindAt(const TTemplateSources::Place& at, const QString& text, bool warning = false) {
        findings_.push_back(
            {at, QStringLiteral("%1: %2").arg(job_.Sources.FileLine(at), text), warning});
    }

    // Lines of the template that hold text before a "//": the format keeps only what follows
    // the marker, so that text is lost. Read as written, before the comments go; included
    // files keep their "//".
    void CheckCutLines() {
        const TZRIniStrings raw(job_.TemplatePath);
        const TStringList& lines = raw.IniLines();
        QString section;
        for (int i = 0; i < lines.Count(); ++i) {
            const QString& line = lines[i];
            // A header is remembered for the message and is not itself searched for the marker.
            if (line.startsWith(u'[')) {
                section = line;
                continue;
            }
            const qsizetype comment = line.indexOf(QStringLiteral("//"));
            // Lines before the first header, lines that begin with ';' and lines with nothing but
            // blanks before the marker lose nothing worth a warning. With "abc // def" the marker
            // is at 4, so "abc " is reported, while "  // def" passes.
            if (section.isEmpty() || line.startsWith(u';') || comment < 0 ||
                Trim(line.first(comment)).isEmpty())
                continue;
            // The template itself is file 0 in a place, and its lines count from 1 while i counts
            // from 0.
            FindAt({0, i + 1},
                   QCoreApplication::translate(
                       "TemplateCheck",
                       "warning: %1 '%2' is lost before its '//': a template keeps "
                       "only the text after '//' (begin a comment line with ';')")
                       .arg(section, line.first(comment)),
                   true);
        }
    }

    // Section headers that open no section a run reads.
    void CheckHeaders() {
        // These three groups must agree with SectionsRead: a section that is added there and not
        // here would be reported as one that no report reads. General stands in the last group
        // because CheckGeneral handles it apart from the item sections.
        const QStringList plain = {QStringLiteral("Language"), QStringLiteral("Systemdata"),
                                   QStringLiteral("HeaderData"), QStringLiteral("RowData"),
                                   QStringLiteral("totaldata")};
        const QStringList grouped = {QStringLiteral("row1"),      QStringLiteral("row2"),
                                     QStringLiteral("row3"),      QStringLiteral("rowtotal1"),
                                     QStringLiteral("rowtotal2"), QStringLiteral("rowtotal3"),
                                     QStringLiteral("rowcont1"),  QStringLiteral("rowcont2")};
        const QStringList both = {QStringLiteral("General"), QStringLiteral("mall"),
                                  QStringLiteral("newpage"), QStringLiteral("nodata")};
        const QStringList known = both + plain + grouped;
        QStringList upperKnown; // for the nearest to a misspelt name
        for (const QString& section : known)
            upperKnown << section.toUpper();
        // Holds the names as spelt in the lists above and not as written in the template, so
        // [ROWDATA] after [RowData] counts as a repetition.
        QStringList seen;
        for (const TTemplateSources::Header& header : job_.Sources.Headers) {
            // "[mall]" has 6 characters, so the 4 after the bracket give "mall". A header without
            // its closing bracket gets an empty name, which matches no section. The size test
            // keeps the length passed to mid from falling below 0.
            const bool closed = header.Line.endsWith(u']') && header.Line.size() > 1;
            const QString name = closed ? header.Line.mid(1, header.Line.size() - 2) : QString();
            // Returns the section in the spelling of the lists, or an empty string. It ignores
            // case but not blanks.
            const auto knownAs = [&](const QString& text) {
                for (const QString& section : known)
                    if (AnsiSameText(section, text))
                        return section;
                return QString();
            };
            const QString section = knownAs(name);
            if (section.isEmpty()) {
                // Finds headers that are right but for outer blanks or the closing bracket: both
                // "[ mall ]" and "[mall" lead to "mall" here. This certain match takes precedence
                // over the guess in the next line.
                const QString meant = knownAs(Trim(closed ? name : header.Line.mid(1)));
                // Nearest answers in upper case, and knownAs turns that back into the usual
                // spelling for the message.
                const QString misspelt = knownAs(Nearest(name, upperKnown));
                FindAt(
                    header.At,
                    !meant.isEmpty()
                        ? QCoreApplication::translate(
                              "TemplateCheck", "'%1' opens no section: write [%2] without blanks")
                              .arg(header.Line, meant)
                    : closed && !misspelt.isEmpty()
                        ? QCoreApplication::translate(
                              "TemplateCheck", "'%1' opens no section that a report reads ([%2]?)")
                              .arg(header.Line, misspelt)
                        : QCoreApplication::translate("TemplateCheck",
                                                      "'%1' opens no section that a report reads")
                              .arg(header.Line));
            } else if (seen.contains(section)) {
                // This is tested before the version, so a second [row1] in a plain report is
                // called a repetition and does not get the message about the version again.
                FindAt(header.At,
                       QCoreApplication::translate(
                           "TemplateCheck", "[%1] comes again: only its first section is read")
                           .arg(section));
            } else if ((job_.Version == 0 ? grouped : plain).contains(section)) {
                // The name is a known one at its first appearance, but it belongs to the other
                // kind of report.
                FindAt(header.At, (job_.Version == 0
                                       ? QCoreApplication::translate(
                                             "TemplateCheck",
                                             "[%1] is not read in a plain report (VERSION=%2)")
                                       : QCoreApplication::translate(
                                             "TemplateCheck",
                                             "[%1] is not read in a grouped report (VERSION=%2)"))
                                      .arg(section)
                                      .arg(job_.Version));
            }
            // Unknown headers add an empty string, which does no harm because the list is searched
            // just for known, non-empty names.
            seen << section;
        }
    }

    // Reports line k of a section or of the General lines. The places run parallel to the lines,
    // so k indexes both. A list without a recorded section, or a line beyond the recorded places,
    // is passed over without a finding.
    void Find(const TStringList& lines, int k, const QString& text, bool warning = false) {
        const TTemplateSources::Section* section = job_.Sources.SectionOf(lines);
        if (!section || k >= section->Places.size())
            return;
        const TTemplateSources::Place& at = section->Places[k];
        findings_.push_back(
            {at,
             QStringLiteral("%1: %2[%3] %4")
                 .arg(job_.Sources.FileLine(at),
                      warning ? QCoreApplication::translate("TemplateCheck", "warning: ")
                              : QString(),
                      section->Name, text),
             warning});
    }

    void CheckGeneral() {
        const TStringList& general = job_.Sources.GeneralLines;
        QStringList seen;
        for (int k = 0; k < general.Count(); ++k) {
            const QString& line = general[k];
            // The first '=' divides the line, so a value may contain more of them: "TITEL=a=b"
            // gives the value "a=b".
            const qsizetype equals = line.indexOf(u'=');
            if (equals < 0) {
                if (!Trim(line).isEmpty())
                    Find(general, k,
                         QCoreApplication::translate("TemplateCheck", "'%1' is no NAME=value line")
                             .arg(line));
                continue;
            }
            // The name is not trimmed, so "KEEP1 =5" gives the key "KEEP1 " with its blank, which
            // is not in the list of keys. The hint below then tells this case from a misspelling.
            const QString name = line.first(equals);
            const QString value = line.mid(equals + 1);
            const QString key = name.toUpper();
            if (!GeneralKeys().contains(key)) {
                const QString nearest = Nearest(name, GeneralKeys());
                const QString hint =
                    nearest.isEmpty() ? QString()
                    : Trim(name).toUpper() == nearest
                        ? QCoreApplication::translate("TemplateCheck", " (%1 without blanks?)")
                              .arg(nearest)
                        : QCoreApplication::translate("TemplateCheck", " (%1?)").arg(nearest);
                Find(general, k,
                     QCoreApplication::translate("TemplateCheck", "nothing reads the key '%1'%2")
                         .arg(name, hint));
                continue;
            }
            // The value of a repeated key is not checked, since it has no effect.
            if (seen.contains(key)) {
                Find(general, k,
                     QCoreApplication::translate("TemplateCheck",
                                                 "%1 is set again: only its first line counts")
                         .arg(key));
                continue;
            }
            seen << key;
            CheckGeneralValue(general, k, key, value);
        }
    }

    // Expects a known key in upper case. Keys that hold text, a switch or a colour are dealt with
    // first and return; whatever is left must be a whole number. A new key with another kind of
    // value therefore needs its own branch before the number test.
    void CheckGeneralValue(const TStringList& general, int k, const QString& key,
                           const QString& value) {
        if (key == u"TITEL")
            return CheckParams(general, k, value);
        // The value is compared as written, so " 1" with a blank is reported as off as well.
        if (key == u"DISPLAYNULLS" || key == u"GROUPDIGITS") {
            if (value != u"1" && value != u"0")
                Find(general, k,
                     QCoreApplication::translate("TemplateCheck",
                                                 "%1 '%2' is off: only 1 turns it on")
                         .arg(key, value));
            return;
        }
        // An empty value passes as no colour set.
        if (key == u"NEGATIVECOLOR") {
            if (!Trim(value).isEmpty() && !ReadColor(value))
                Find(general, k,
                     QCoreApplication::translate("TemplateCheck",
                                                 "NEGATIVECOLOR '%1' is no colour: write #RRGGBB")
                         .arg(value));
            return;
        }
        int number = 0;
        // Without a number there is nothing for the range checks below to work on.
        if (!TryStrToInt(value, number)) {
            Find(general, k,
                 QCoreApplication::translate("TemplateCheck",
                                             "%1 '%2' is no whole number, so the default holds")
                     .arg(key, value));
            return;
        }
        if (key == u"VERSION" && number != 0 && number != 1)
            Find(general, k,
                 QCoreApplication::translate("TemplateCheck",
                                             "VERSION %1 prints nothing: 0 is a plain report, 1 "
                                             "a grouped one")
                     .arg(number));
        // Uses the version the job was loaded with, whichever line of General is being looked at.
        if (job_.Version == 0 && GroupedPageKeys().contains(key))
            Find(general, k,
                 QCoreApplication::translate(
                     "TemplateCheck", "%1 is not read in a plain report (VERSION=0): it orders the "
                                      "levels of a grouped one")
                     .arg(key));
        const int rows = job_.MaxRow - job_.StartRow; // the height the rows have on a page
        // With STARTROW 50 and MAXROW 250 the rows have 200 mm: a KEEP1 of 200 passes and 201 is
        // warned about. When the two give no height above 0, there is no measure to compare with
        // and the check is left out.
        if ((key.startsWith(u"KEEP") || key.startsWith(u"TOTALKEEP")) && rows > 0 && number > rows)
            Find(general, k,
                 QCoreApplication::translate(
                     "TemplateCheck",
                     "%1 %2 is more than a page holds (MAXROW - STARTROW = "
                     "%3 mm): it begins a page before every record it keeps that is "
                     "not the first on its page")
                     .arg(key)
                     .arg(number)
                     .arg(rows),
                 true);
        if (job_.Version != 0 && key == u"TOTALKEEP")
            Find(general, k,
                 QCoreApplication::translate(
                     "TemplateCheck",
                     "TOTALKEEP keeps the last row with totaldata, which a grouped "
                     "report has not: TOTALKEEP1 to TOTALKEEP3 keep it with "
                     "rowtotal1 to rowtotal3"));
    }

    // :PARA placeholders that the parameters leave without a value.
    void CheckParams(const TStringList& lines, int k, const QString& text) {
        // Takes a single digit from 1 to 9, so ":PARA12" is read as :PARA1 followed by a 2.
        static const QRegularExpression placeholder(QStringLiteral(":PARA([1-9])"),
                                                    QRegularExpression::CaseInsensitiveOption);
        // Keeps a placeholder that occurs several times in one line to a single finding.
        QList<int> reported;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
            const int number = match.captured(1).toInt();
            if (job_.Params[number] || reported.contains(number))
                continue;
            reported << number;
            Find(lines, k,
                 QCoreApplication::translate("TemplateCheck",
                                             ":PARA%1 has no value: the parameters give %2")
                     .arg(number)
                     .arg(GivenParams()));
        }
    }

    // Counts the parameters from the first up to the first gap: with 1, 2 and 4 given the answer
    // is 2. The bound of 9 comes before the lookup, so the index stays within 1 to 9.
    int GivenParams() const {
        int given = 0;
        while (given < 9 && job_.Params[given + 1])
            ++given;
        return given;
    }

    void CheckSection(const CheckedSection& section) {
        const TStringList& lines = section.Lines;
        if (lines.Count() == 0)
            return;
        // An empty first line means "no query" just where the section allows it. Elsewhere it is
        // still checked as a query.
        const bool hasQuery = !section.QueryOptional || !lines[0].isEmpty();
        // An item in the place of the query gets this one finding. Its parameters are not checked
        // and it is not sent to the database below, where it would bring a second, misleading
        // message.
        if (ItemOf(lines[0]) != TItem::None)
            Find(lines, 0,
                 QCoreApplication::translate(
                     "TemplateCheck", "the first line is the section's query, not an item: %1")
                     .arg(section.QueryOptional
                              ? QCoreApplication::translate("TemplateCheck",
                                                            "begin the section with an empty line")
                              : QCoreApplication::translate("TemplateCheck",
                                                            "put the query above it")));
        else if (hasQuery)
            CheckParams(lines, 0, lines[0]);
        QList<int> reading; // the lines whose items read their columns
        for (int k = 1; k < lines.Count(); ++k)
            if (CheckItemLine(section, k))
                reading << k;
        if (connection_ && hasQuery && ItemOf(lines[0]) == TItem::None)
            CheckQuery(lines, reading);
    }

    // Whether the line's item is carried out and reads its column.
    bool CheckItemLine(const CheckedSection& section, int k) {
        const QString& line = section.Lines[k];
        // Such lines hold no item to judge, yet they keep their index and so their column.
        if (IsSelectLine(line) || Trim(line).isEmpty())
            return false;
        const TItem item = ItemOf(line);
        const qsizetype comma = line.indexOf(u',');
        // Three cases end here. A lone keyword lacks its comma, a word before a comma is an
        // unknown keyword, and a line with neither passes without a finding.
        if (item == TItem::None) {
            const QStringView word = comma < 0 ? QStringView(line) : QStringView(line).first(comma);
            const QString nearest = Nearest(word, KeywordNames());
            // Equality means that the nearest word is the keyword itself and not just a similar
            // one.
            if (comma < 0 && Trim(line).toUpper() == nearest)
                Find(section.Lines, k,
                     QCoreApplication::translate("TemplateCheck",
                                                 "%1 without a comma is no item: write %1,")
                         .arg(nearest));
            else if (comma >= 0)
                Find(section.Lines, k,
                     QCoreApplication::translate("TemplateCheck", "unknown keyword '%1'%2")
                         .arg(word, nearest.isEmpty()
                                        ? QString()
                                        : QCoreApplication::translate("TemplateCheck", " (%1?)")
                                              .arg(nearest)));
            return false;
        }
        // An item other than None is taken to have a keyword entry, so the pointer is used without
        // a test.
        const TItemKeyword& keyword = *KeywordOf(item);
        if (!CarriesOut(section.Set, item)) {
            Find(section.Lines, k,
                 QCoreApplication::translate(
                     "TemplateCheck", "%1 is not carried out in this section; the line only takes "
                                      "column %2")
                     .arg(keyword.Name)
                     .arg(k));
            return false;
        }
        // The keyword has a comma behind it, so commas and arguments are equal in number:
        // "LINE,10,20,100,0" has 4 of each. Where the last argument is free text it may hold
        // commas of its own, and the count is then just a lower limit.
        const int pieces = int(line.count(u','));
        if (keyword.RestIsText ? pieces < keyword.Pieces : pieces != keyword.Pieces) {
            Find(section.Lines, k, ArgumentCountText(keyword, pieces));
        } else {
            // The checks from here on take the pieces by position, so they make sense only once
            // the count is right.
            CheckNumbers(section, k, keyword);
            if (item == TItem::Logo)
                CheckBitmap(section.Lines, k);
            if (item == TItem::Barcode || item == TItem::Image)
                CheckBox(section.Lines, k, keyword);
            CheckItemArguments(section.Lines, k, item);
        }
        // Mistakes in the arguments do not change this: the item still reads its column, and
        // CheckQuery should still compare it.
        return TakesValue(item);
    }

    // "LINE takes 4 arguments (x, y, width, height), the line has 3"
    static QString ArgumentCountText(const TItemKeyword& keyword, int pieces) {
        // Chosen by whether the last argument is free text and by whether there are several
        // arguments. QT_TRANSLATE_NOOP marks the texts for translation, and the lookup happens
        // below when the message is made.
        static const char* const texts[2][2] = {
            {QT_TRANSLATE_NOOP("TemplateCheck", "%1 takes 1 argument (%2), the line has %3"),
             QT_TRANSLATE_NOOP("TemplateCheck", "%1 takes %4 arguments (%2), the line has %3")},
            {QT_TRANSLATE_NOOP("TemplateCheck",
                               "%1 takes at least 1 argument (%2), the line has %3"),
             QT_TRANSLATE_NOOP("TemplateCheck",
                               "%1 takes at least %4 arguments (%2), the line has %3")}};
        const bool several = keyword.Pieces != 1;
        QString text =
            QCoreApplication::translate("TemplateCheck", texts[keyword.RestIsText][several])
                .arg(keyword.Name, QString(keyword.Arguments))
                .arg(pieces);
        // The texts for one argument have no %4, so the last value is filled in just for the
        // others. It is numbered after %3 because arg replaces the lowest number still left.
        return several ? text.arg(keyword.Pieces) : text;
    }

    // The number pieces of an item line: whole numbers, or the row markers that the section
    // replaces by one.
    void CheckNumbers(const CheckedSection& section, int k, const TItemKeyword& keyword) {
        ItemArgs args(section.Lines[k]);
        // The names are split at a comma and a blank, so Arguments must be written with both. They
        // serve the messages and tell CheckOnPaper which pieces are coordinates.
        const QStringList names = QString(keyword.Arguments).split(QStringLiteral(", "));
        for (int i = 0; i < keyword.Pieces; ++i) {
            // The piece is taken before the test for text, because skipping it unread would put
            // the following pieces under the wrong names. The last one takes whatever is left of
            // the line.
            const QStringView piece = i + 1 < keyword.Pieces ? args.Piece() : args.Rest();
            // Bit i marks piece i, counted from 0, as text: a value of 4 exempts the third piece.
            if (keyword.TextPieces & (1u << unsigned(i)))
                continue;
            const QString number = TrimmedView(piece).toString();
            int value = 0;
            if (TryStrToInt(number, value)) {
                CheckOnPaper(section.Lines, k, keyword, names.value(i), value);
                continue;
            }
            // A marker has no value until the report runs, so it is accepted without being
            // compared with the paper.
            if (IsRowMarker(section.Set, number))
                continue;
            Find(section.Lines, k,
                 QCoreApplication::translate("TemplateCheck", "%1's %2 '%3' is no whole number")
                     .arg(keyword.Name, names.value(i), number));
        }
    }

    // An x or y that lies beyond the paper: the item would be cut off or not printed at all.
    void CheckOnPaper(const TStringList& lines, int k, const TItemKeyword& keyword,
                      const QString& name, int value) {
        // The first letter of the argument's name decides: x is measured against the width, y
        // against the height, and other names are not checked.
        const bool across = name.startsWith(u'x');
        if (!across && !name.startsWith(u'y'))
            return;
        const double size = across ? paper_.width() : paper_.height();
        // The far edge itself is outside: on paper 210 mm wide 209 passes, while 210 and -1 are
        // warned about.
        if (value >= 0 && value < size)
            return;
        Find(lines, k,
             (across ? QCoreApplication::translate("TemplateCheck",
                                                   "%1's %2 %3 lies beyond the paper, %4 mm wide")
                     : QCoreApplication::translate("TemplateCheck",
                                                   "%1's %2 %3 lies beyond the paper, %4 mm high"))
                 .arg(keyword.Name, name)
                 .arg(value)
                 .arg(qRound(size)),
             true);
    }

    // A code or picture in a box of no width or height: the run draws nothing there.
    void CheckBox(const TStringList& lines, int k, const TItemKeyword& keyword) {
        ItemArgs args(lines[k]);
        // The width and height are the third and fourth pieces, so two are passed over.
        args.Piece();
        args.Piece();
        bool wide = false, high = false;
        const int width = Trim(args.Piece().toString()).toInt(&wide);
        const int height = Trim(args.Piece().toString()).toInt(&high);
        // A piece that is no number is left alone here, because CheckNumbers has already judged
        // it.
        if (!wide || !high || (width > 0 && height > 0))
            return;
        Find(lines, k,
             QCoreApplication::translate(
                 "TemplateCheck", "%1's box of %2 × %3 mm draws nothing: its width and height "
                                  "must be above 0")
                 .arg(keyword.Name)
                 .arg(width)
                 .arg(height),
             true);
    }

    // The whole piece must be the marker, in any case of letters. Page sections know none, and
    // #CURRENTROW# counts just in sections with the TotalData set, which include nodata.
    static bool IsRowMarker(TKeywordSet set, const QString& piece) {
        if (set == TKeywordSet::PageSections)
            return false;
        return piece.compare(u"#STARTROW#", Qt::CaseInsensitive) == 0 ||
               (set == TKeywordSet::TotalData &&
                piece.compare(u"#CURRENTROW#", Qt::CaseInsensitive) == 0);
    }

    void CheckBitmap(const TStringList& lines, int k) {
        ItemArgs args(lines[k]);
        for (int i = 0; i < 4; ++i)
            args.Piece();
        // Takes the rest of the line, so a file name may contain commas.
        const QString name = Trim(args.Rest().toString());
        const std::optional<QString> file = FindBitmap(job_.TemplatePath, name);
        if (!file) {
            Find(lines, k,
                 QCoreApplication::translate(
                     "TemplateCheck",
                     "the bitmap '%1' is neither in the current folder nor beside the "
                     "template")
                     .arg(name));
            return;
        }
        // The picture is loaded just to see whether that works and is then dropped. The error's
        // own message becomes the finding.
        try {
            TBitmap bitmap;
            bitmap.LoadFromFile(*file);
        } catch (const Exception& error) {
            Find(lines, k, error.Message());
        }
    }

    // The arguments of the items that draw values as figures, colours and codes: a failure
    // to make them is the mistake the run would meet.
    void CheckItemArguments(const TStringList& lines, int k, TItem item) {
        // A copy, because removing the quotes changes the string in place and the section's line
        // must stay as it is.
        QString line = lines[k];
        RemoveFirstTwoQuotes(line); // as the pass hands the line over
        ItemArgs args(line);
        try {
            // The results are not used: each call is made for the EConvertError it may throw. The
            // pieces must be taken in order, as each call moves on within the line, so the four
            // pieces before a style or a code type are skipped first.
            switch (item) {
            case TItem::Number:
                for (int i = 0; i < 4; ++i)
                    args.Piece();
                NumberStyle(args.Piece());
                TNumberPattern(args.Rest().toString(), CurrentFormatSettings());
                return;
            case TItem::Color:
                ColorArgument(args.Rest());
                return;
            case TItem::Barcode:
                for (int i = 0; i < 4; ++i)
                    args.Piece();
                TBarcodeSymbol::RequireType(args.Piece());
                return;
            default:
                return;
            }
        } catch (const EConvertError& error) {
            Find(lines, k, QStringLiteral("%1: %2").arg(KeywordOf(item)->Name, error.Message()));
        }
    }

    // The query prepared with :DATA fields as 0 and the parameters given, never run.
    void CheckQuery(const TStringList& lines, const QList<int>& reading) {
        static const QRegularExpression field(QStringLiteral(":DATA[0-9]+"),
                                              QRegularExpression::CaseInsensitiveOption);
        QString statement = lines[0];
        // No row has been read, so the fields have no values yet. "where id = :DATA3" becomes
        // "where id = 0", which can be prepared.
        statement.replace(field, QStringLiteral("0"));
        TStatementShape shape;
        try {
            statement = job_.ExpandParams(statement, connection_->Dialect());
            shape = DescribeStatement(*connection_, statement);
        } catch (const EVariantError&) {
            // This handler stands before the general one because handlers are tried in order.
            // CheckParams has already reported the placeholder at the same line, and there is no
            // complete statement to describe.
            return; // a parameter without a value, found already
        } catch (const Exception& error) {
            Find(lines, 0, error.Message());
            return;
        }
        if (!shape.Error.isEmpty()) {
            Find(lines, 0,
                 QCoreApplication::translate("TemplateCheck", "the query does not prepare: %1")
                     .arg(shape.Error));
            return;
        }
        // No column count is not a mistake of the template, so it becomes a note. The text names
        // the driver and not the section, so several sections with the same driver give one note.
        if (!shape.Columns) {
            const QString note =
                QCoreApplication::translate(
                    "TemplateCheck", "the column counts are not checked: %1 tells the columns of a "
                                     "statement only by running it")
                    .arg(shape.DriverName);
            if (!result_.Notes.contains(note))
                result_.Notes << note;
            return;
        }
        for (const int k : reading)
            if (*shape.Columns < k)
                Find(lines, k,
                     *shape.Columns == 1
                         ? QCoreApplication::translate(
                               "TemplateCheck",
                               "the query has 1 column, and line %1 reads column %1")
                               .arg(k)
                         : QCoreApplication::translate(
                               "TemplateCheck",
                               "the query has %1 columns, and line %2 reads column %2")
                               .arg(*shape.Columns)
                               .arg(k));
    }

    TZRPrinterData& job_;
    // Not owned, and null when the template is checked without a database.
    TADOConnection* connection_;
    QSizeF paper_; // as the pages stand, in millimetres
    std::vector<Finding> findings_;
    // CheckQuery writes the notes here directly, while the findings and warnings are filled in at
    // the end of Run, after sorting.
    TCheckResult result_;
};

} // namespace

TCheckResult CheckTemplate(const QString& templatePath, const QString& paramText,
                           TADOConnection* connection, QSizeF paperMm) {
    TZRPrinterData job(nullptr, nullptr, nullptr);
    job.SetParamText(paramText);
    try {
        // A template that fails to load leaves nothing reliable to check, so the load error is
        // returned as the single entry and no other check runs.
        job.LoadTemplate(templatePath);
    } catch (const Exception& error) {
        // When an included file could not be read, the message points to the place recorded for
        // that include. Otherwise it begins with the plain file name of the template.
        const std::optional<TTemplateSources::Place> at = job.Sources.FailedInclude;
        return {{(at ? job.Sources.FileLine(*at) : QFileInfo(templatePath).fileName()) +
                 QStringLiteral(": ") + error.Message()},
                {},
                {}};
    }
    return TemplateCheck(job, connection, paperMm).Run();
}

} // namespace zr
