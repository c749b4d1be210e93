/*
 * Checks what CheckTemplate reports about a report template from its text, with no print run. The
 * tests write small templates, and the files they include, into the fixture's own folder and
 * compare the messages that come back word for word. Mistakes come back in Findings, and valid but
 * doubtful lines in Warnings. The table tests go through the two helpers of the fixture class,
 * while the tests of warnings call CheckTemplate directly, because they read both lists and may
 * pass a paper size. The messages name a file and a line counted from 1, so a line added to a
 * template text moves the numbers expected after it.
 */
#include "ReportFixture.h"

#include "engine/TemplateCheck.h"

namespace zr::test {
namespace {

// Takes from ReportFixture the temporary folder, which is shared by the cases of one test, and the
// open SQLite connection, which a test must pass on itself to have queries checked.
class TemplateCheck : public ReportFixture {
protected:
    // The findings, a line each, as text that a failed comparison shows.
    std::string Findings(const QString& text, const QString& params = {},
                         TADOConnection* connection = nullptr) {
        // The file is written anew for every call under the same name, so the messages of every
        // case begin with report.ini. Warnings are dropped here: an empty result means no
        // mistakes, not that the template went without remarks. With the default null connection
        // the queries are not checked, which lets the other tests use tables that do not exist.
        return CheckTemplate(WriteFile("report.ini", text), params, connection)
            .Findings.join(u'\n')
            .toStdString();
    }
    // Joins the expected lines just as Findings joins the found ones, so that the comparison
    // covers their number and order too. An empty list becomes an empty string, which is how a
    // case expects no findings.
    static std::string Lines(const QStringList& lines) { return lines.join(u'\n').toStdString(); }
};

// Each mistake is found once, at its file and line.
TEST_F(TemplateCheck, BrokenTemplates) {
    // Written once before the loop and left in the folder for the case that includes it. Its first
    // line is correct and its second is not, so the finding must carry the include's own name and
    // line, huvud.txt:2, and not the place of the DATAFILE line.
    WriteFile("huvud.txt", "TEXT,10,10,10,Huvud,0\nDECIMLA2,1,1,1,,0\n");
    // This file exists but holds no image, so it gives the error of opening it, with the full
    // path. The file saknas.bmp is never written and gives the other message, that it was not
    // found. The path comes from Path() in the expected text because the temporary folder differs
    // from run to run.
    WriteFile("trasig.bmp", "no bitmap");
    const struct {
        const char* name;
        QString text;
        // The parameters as one string; "a" gives one value. In the case that uses it, :para3 is
        // reported in capitals, :PARA2 is reported once though its line holds it twice, and
        // :PARA10 gives no finding.
        QString params;
        // The whole messages in the order they are reported, those of report.ini before those of
        // its include. A suggestion in parentheses belongs to the message: DECIMLA2 gets one,
        // while BOX, which resembles no keyword, must get none.
        QStringList findings;
    } cases[] = {
        {"a clean template",
         "[General]\nTITEL=Lista :PARA1\n[mall]\n\nTEXT,10,10,10,x,0\n\n"
         "[RowData]\nSELECT 'a'\nTEXT,20,#STARTROW#,10,,0\n",
         "x",
         {}},
        {"a mistyped keyword, also in an include",
         "[mall]\n\nDECIMLA2,10,10,10,,0\nDATAFILE=huvud.txt\n",
         {},
         {"report.ini:3: [mall] unknown keyword 'DECIMLA2' (DECIMAL2?)",
          "huvud.txt:2: [mall] unknown keyword 'DECIMLA2' (DECIMAL2?)"}},
        {"a blank before the keyword, and a word far from every keyword",
         "[mall]\n\n TEXT,1,1,1,,0\nBOX,1,1,1,1\n",
         {},
         {"report.ini:3: [mall] unknown keyword ' TEXT' (TEXT?)",
          "report.ini:4: [mall] unknown keyword 'BOX'"}},
        {"items in sections that ignore them",
         "[mall]\n\nDECIMAL2,10,10,10,,0\n[RowData]\nSELECT 1, 2\nPAGECOUNT,1,1,1,0\n"
         "HALVSTEG,\n",
         {},
         {"report.ini:3: [mall] DECIMAL2 is not carried out in this section; the line only "
          "takes column 1",
          "report.ini:6: [RowData] PAGECOUNT is not carried out in this section; the line only "
          "takes column 1",
          "report.ini:7: [RowData] HALVSTEG is not carried out in this section; the line only "
          "takes column 2"}},
        {"wrong argument counts",
         "[mall]\n\nTEXT,10,10,10,x\nLINE,1,1,1,1,1,1\nLOGO,1,1,1\nHALVSTEG\n",
         {},
         {"report.ini:3: [mall] TEXT takes 5 arguments (x, y, size, text, width), the line has 4",
          "report.ini:4: [mall] LINE takes 5 arguments (pen, x1, y1, x2, y2), the line has 6",
          "report.ini:5: [mall] LOGO takes at least 5 arguments (x, y, width, height, file), "
          "the line has 3",
          "report.ini:6: [mall] HALVSTEG without a comma is no item: write HALVSTEG,"}},
        {"number arguments, row markers only where the section replaces them",
         "[mall]\n\nTEXT,10,#STARTROW#,10,x,0\nLINE,1,1,1,1,2x\nFMTTEXT,1,1,1,,0,Arial,1,ja,0,0\n"
         "[RowData]\nSELECT 1, 2\nTEXT,1,#startrow#,1,,0\nTEXT,1,#CURRENTROW#,1,,0\n"
         "[totaldata]\nSELECT 1\nTEXT,1, #CURRENTROW# ,1,,0\n",
         {},
         {"report.ini:3: [mall] TEXT's y '#STARTROW#' is no whole number",
          "report.ini:4: [mall] LINE's y2 '2x' is no whole number",
          "report.ini:9: [RowData] TEXT's y '#CURRENTROW#' is no whole number"}},
        {"sections that no run reads",
         "[General]\nVERSION=1\n[row1]\nSELECT 1\n[RowData]\nSELECT 1\n[Row1]\nSELECT 2\n"
         "[rowdata2]\n[ mall]\n[newpage\n",
         {},
         {"report.ini:5: [RowData] is not read in a grouped report (VERSION=1)",
          "report.ini:7: [row1] comes again: only its first section is read",
          "report.ini:9: '[rowdata2]' opens no section that a report reads ([RowData]?)",
          "report.ini:10: '[ mall]' opens no section: write [mall] without blanks",
          "report.ini:11: '[newpage' opens no section: write [newpage] without blanks"}},
        {"an item where the query belongs",
         "[mall]\nTEXT,10,10,10,x,0\n[RowData]\nTEXT,1,1,1,,0\n",
         {},
         {"report.ini:2: [mall] the first line is the section's query, not an item: begin the "
          "section with an empty line",
          "report.ini:4: [RowData] the first line is the section's query, not an item: put the "
          "query above it"}},
        {"General keys",
         "[General]\nROWHEIGHT = 7\nSTARTROW=4x\nMAXROW=260\nmaxrow=270\nDISPLAYNULLS=1 \n"
         "VERSION=2\nTITLE=Lista\nnur text\n",
         {},
         {"report.ini:2: [General] nothing reads the key 'ROWHEIGHT ' (ROWHEIGHT without "
          "blanks?)",
          "report.ini:3: [General] STARTROW '4x' is no whole number, so the default holds",
          "report.ini:5: [General] MAXROW is set again: only its first line counts",
          "report.ini:6: [General] DISPLAYNULLS '1 ' is off: only 1 turns it on",
          "report.ini:7: [General] VERSION 2 prints nothing: 0 is a plain report, 1 a grouped "
          "one",
          "report.ini:8: [General] nothing reads the key 'TITLE' (TITEL?)",
          "report.ini:9: [General] 'nur text' is no NAME=value line"}},
        {"the keys and sections of the pages",
         "[General]\nVERSION=1\nNEWPAGE1=ja\nKEEP2=20\nTOTALKEEP= 5\nNEWPAGE4=1\n"
         "[row1]\nSELECT 1\n[nodata]\n\nTEXT,1,#STARTROW#,1,Inga,0\nHALVSTEG,\n"
         "[rowcont1]\n\nTEXT,1,#STARTROW#,1,forts.,0\nPAGECOUNT,1,1,1,0\n[rowcont3]\n",
         {},
         {"report.ini:3: [General] NEWPAGE1 'ja' is no whole number, so the default holds",
          "report.ini:5: [General] TOTALKEEP keeps the last row with totaldata, which a grouped "
          "report has not: TOTALKEEP1 to TOTALKEEP3 keep it with rowtotal1 to rowtotal3",
          "report.ini:6: [General] nothing reads the key 'NEWPAGE4' (NEWPAGE1?)",
          "report.ini:16: [rowcont1] PAGECOUNT is not carried out in this section; the line "
          "only takes column 2",
          "report.ini:17: '[rowcont3]' opens no section that a report reads ([rowcont1]?)"}},
        {"the level keys and continued headings in a plain report",
         "[General]\nPAGERESET1=1\nTOTALKEEP=5\n[rowcont2]\n",
         {},
         {"report.ini:2: [General] PAGERESET1 is not read in a plain report (VERSION=0): it "
          "orders the levels of a grouped one",
          "report.ini:4: [rowcont2] is not read in a plain report (VERSION=0)"}},
        {"parameters not given",
         "[General]\nTITEL=:PARA1 :para3\n[RowData]\nSELECT ':PARA2', ':PARA2', :PARA10\n",
         "a",
         {"report.ini:2: [General] :PARA3 has no value: the parameters give 1",
          "report.ini:4: [RowData] :PARA2 has no value: the parameters give 1"}},
        {"bitmaps missing and unreadable",
         "[mall]\n\nLOGO,1,1,1,1, saknas.bmp\nLOGO,1,1,1,1,trasig.bmp\n",
         {},
         {"report.ini:3: [mall] the bitmap 'saknas.bmp' is neither in the current folder nor "
          "beside the template",
          "report.ini:4: [mall] Cannot open file \"" + Path("trasig.bmp") +
              "\". Unsupported image format"}},
        {"an include that cannot be read stops the reading",
         "[mall]\n\nTEXT,1,1,1,,0\n\nDATAFILE=saknas.txt\n",
         {},
         {"report.ini:5: Cannot open file \"saknas.txt\". No such file or directory"}},
    };
    for (const auto& c : cases) {
        // The cases share one comparison, so the name in the trace is what tells which of them
        // failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Findings(c.text, c.params), Lines(c.findings));
    }
}

// Warnings of a valid template that is likely not what its author meant; no findings.
TEST_F(TemplateCheck, WarningsOfCutLinesAndItemsBeyondThePaper) {
    const QString text = "[General]\nMAXROW=260 // rader\n[mall]\n\n"
                         "TEXT,10,20,10,Kund,0 // namn\n// a comment of its own\n"
                         "LINE,1,15,280,195,280\nTEXT,15,282,7,Demo AB,0\n"
                         "[RowData]\nSELECT 'a'\nTEXT,205,#STARTROW#,10,,0\n";
    const QString path = WriteFile("report.ini", text);
    // The line number is filled in first, by arg(2) or arg(5), and the section and the lost text
    // after it in one call, so that a percent sign in an inserted text could not be taken for a
    // placeholder.
    const QString cut = "report.ini:%1: warning: %2 '%3' is lost before its '//': a template "
                        "keeps only the text after '//' (begin a comment line with ';')";
    // The lost text runs right up to the '//', so the blank before it belongs to the expected
    // message.
    const QStringList cuts = {cut.arg(2).arg("[General]", "MAXROW=260 "),
                              cut.arg(5).arg("[mall]", "TEXT,10,20,10,Kund,0 ")};
    // No paper size is given here. The heights 280 and 282 lie within the 297 mm of an upright A4
    // page, so the cut lines are the only warnings.
    const TCheckResult a4 = CheckTemplate(path, {}, nullptr);
    // The line that lost its key is a mistake as well.
    EXPECT_EQ(a4.Findings, QStringList({"report.ini:2: [General] ' rader' is no NAME=value line"}));
    EXPECT_EQ(a4.Warnings, cuts);

    const QString beyond = "report.ini:%1: warning: [%2] %3 lies beyond the paper, %4";
    // On a paper 279.4 mm high both ends of the line at 280 are reported, one warning for each
    // argument, and then the text at 282. The message shows the height as 279. The text at x 205
    // lies within the width of 215.9 and gives nothing.
    EXPECT_EQ(CheckTemplate(path, {}, nullptr, QSizeF(215.9, 279.4)).Warnings,
              cuts + QStringList({beyond.arg(7).arg("mall", "LINE's y1 280", "279 mm high"),
                                  beyond.arg(7).arg("mall", "LINE's y2 280", "279 mm high"),
                                  beyond.arg(8).arg("mall", "TEXT's y 282", "279 mm high")}));
    // This overwrites the file that path names, so checks of the upright text must come before it.
    // The two lines put in front move every number by two: the line on 7 is now on 9, and the text
    // on 8 is on 10.
    const QString landscape = WriteFile("report.ini", "[General]\nLANDSCAPE=1\n" + text);
    // Turned on its side the page is 210 mm high, so the same three positions lie beyond it,
    // though no size is passed. The mid(2) passes over the two warnings that come before them.
    EXPECT_EQ(CheckTemplate(landscape, {}, nullptr).Warnings.mid(2),
              QStringList({beyond.arg(9).arg("mall", "LINE's y1 280", "210 mm high"),
                           beyond.arg(9).arg("mall", "LINE's y2 280", "210 mm high"),
                           beyond.arg(10).arg("mall", "TEXT's y 282", "210 mm high")}));
}

// A code or picture in a box of no width or height draws nothing in the run.
TEST_F(TemplateCheck, WarningsOfCodesAndPicturesInEmptyBoxes) {
    const TCheckResult result = CheckTemplate(
        WriteFile("report.ini", "[mall]\n\nBARCODE,10,10,0,20,qr,1\nIMAGE,10,10,40,-5\n"
                                "BARCODE,10,10,40,20,qr,1\nIMAGE,10,10,40,20\n"),
        {}, nullptr);
    // An empty box is valid to write, so it must not count as a mistake.
    EXPECT_EQ(result.Findings, QStringList());
    EXPECT_EQ(result.Warnings,
              QStringList({"report.ini:3: warning: [mall] BARCODE's box of 0 × 20 mm draws "
                           "nothing: its width and height must be above 0",
                           "report.ini:4: warning: [mall] IMAGE's box of 40 × -5 mm draws "
                           "nothing: its width and height must be above 0"}));
}

// A keep taller than the rows of a page begins a page before every record it keeps.
TEST_F(TemplateCheck, WarningsOfKeepsTallerThanThePage) {
    // The rows have 100 - 40 = 60 mm. KEEP1=80 is more than that and is warned about, while
    // TOTALKEEP2=60 takes exactly the room there is and is not, which fixes the limit as "more
    // than" and not "at least". The keys are judged from [General] alone; the template has no
    // sections to print.
    const TCheckResult result =
        CheckTemplate(WriteFile("report.ini", "[General]\nVERSION=1\nSTARTROW=40\nMAXROW=100\n"
                                              "KEEP1=80\nTOTALKEEP2=60\n"),
                      {}, nullptr);
    EXPECT_EQ(result.Findings, QStringList());
    EXPECT_EQ(result.Warnings,
              QStringList({"report.ini:5: warning: [General] KEEP1 80 is more than a page holds "
                           "(MAXROW - STARTROW = 60 mm): it begins a page before every record "
                           "it keeps that is not the first on its page"}));
}

// Queries are prepared and described on the connection, never run.
TEST_F(TemplateCheck, QueriesOnTheConnection) {
    // The table must stay empty: the count at the end of the test rests on it.
    Execute("CREATE TABLE kund (id INTEGER, namn TEXT)");
    WriteFile("rader.txt", "LINE,1,1,1,1,1\nTEXT,1,#STARTROW#,1,,0\n");
    // Each line that reads beyond the columns is named where it stands, an include's too.
    const QString text =
        "[General]\nVERSION=1\n[row1]\nSELECT id, namn FROM kund\nTEXT,1,#STARTROW#,1,,0\n"
        "[row2]\nSELECT namn FROM kund WHERE id = :DATA0\nTEXT,1,#STARTROW#,1,,0\n"
        "DATAFILE=rader.txt\nTEXT,1,#STARTROW#,1,,0\n"
        "[rowtotal1]\nSELECT saknas FROM kund\n"
        "[rowtotal2]\nINSERT INTO kund VALUES (1, 'x')\n";
    // The INSERT of [rowtotal2] gives no finding, since it prepares without error. The unknown
    // column of [rowtotal1] is reported at the line of its query, with the database's own words.
    EXPECT_EQ(Findings(text, {}, &connection_),
              Lines({"report.ini:10: [row2] the query has 1 column, and line 4 reads "
                     "column 4",
                     "report.ini:12: [rowtotal1] the query does not prepare: no such "
                     "column: saknas",
                     "rader.txt:2: [row2] the query has 1 column, and line 3 reads "
                     "column 3"}));
    TADOQuery count;
    // The count must use the connection the check was given: an SQLite database in memory is seen
    // only through its own connection.
    count.SetConnection(&connection_);
    count.SQL().Add("SELECT COUNT(*) FROM kund");
    count.Open();
    EXPECT_EQ(count.Fields(0).AsString(), "0"); // the INSERT did not run
    EXPECT_EQ(Findings(text), "");              // without a connection no query is checked
}

// The arguments of the items that print figures, colours and codes are read as the run
// reads them.
TEST_F(TemplateCheck, FiguresColoursAndCodes) {
    // No case here uses parameters, so the table leaves them out and Findings takes its default.
    const struct {
        const char* name;
        // The pattern of NUMBER is its last argument and may itself hold commas: "#,##0.00 ¤" in
        // the clean case is one pattern and not two arguments. COLOR has no such argument, so
        // "#123456,1" counts as two and is reported.
        QString text;
        QStringList findings;
    } cases[] = {
        {"a clean use",
         "[General]\nGROUPDIGITS=1\nNEGATIVECOLOR=#CC0000\n[mall]\n\nCOLOR,#00AA00\n"
         "NUMBER,10,10,10,30,bu,#,##0.00 ¤\n",
         {}},
        {"General keys",
         "[General]\nGROUPDIGITS=ja\nNEGATIVECOLOR=red\nNEGATIVCOLOR=#CC0000\n",
         {"report.ini:2: [General] GROUPDIGITS 'ja' is off: only 1 turns it on",
          "report.ini:3: [General] NEGATIVECOLOR 'red' is no colour: write #RRGGBB",
          "report.ini:4: [General] nothing reads the key 'NEGATIVCOLOR' (NEGATIVECOLOR?)"}},
        {"item arguments",
         "[mall]\n\nNUMBER,10,10,10,30,,0.0.0\nNUMBER,10,10,10,30,fet,0\nCOLOR,#12345G\n"
         "COLOR,#123456,1\nNUMBER,10,x,10,30,,0\nBARCODE,10,10,40,20,ean,1\n",
         {"report.ini:3: [mall] NUMBER: '0.0.0' is no number pattern: a special character in "
          "the wrong place (quote it)",
          "report.ini:4: [mall] NUMBER: 'fet' is no style: write the letters b, i and u (bold, "
          "italic, underline) or nothing",
          "report.ini:5: [mall] COLOR: '#12345G' is no colour: write #RRGGBB",
          "report.ini:6: [mall] COLOR takes 1 argument (colour), the line has 2",
          "report.ini:7: [mall] NUMBER's y 'x' is no whole number",
          "report.ini:8: [mall] BARCODE: 'ean' is no symbology: write one of code128, ean13, "
          "upca, code39, itf14, qr, datamatrix, pdf417"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No connection is passed, so these cases rest on the text alone.
        EXPECT_EQ(Findings(c.text), Lines(c.findings));
    }
}

} // namespace
} // namespace zr::test
