<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>BarcodeSymbol</name>
    <message>
        <source>invalid check digit &apos;%1&apos;, expecting &apos;%2&apos;</source>
        <translation>ogiltig kontrollsiffra &apos;%1&apos;, väntade &apos;%2&apos;</translation>
    </message>
    <message>
        <source>libzint has no memory for a symbol</source>
        <translation>libzint har inget minne för en symbol</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no symbology: write one of %2</source>
        <translation>&apos;%1&apos; är ingen symbologi: skriv en av %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no %2 data: %3</source>
        <translation>&apos;%1&apos; är inga %2-data: %3</translation>
    </message>
    <message>
        <source>%1 takes %2 digits, or %3 with the check digit</source>
        <translation>%1 tar %2 siffror, eller %3 med kontrollsiffran</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Kan inte hitta rapporten %1</source>
        <translation>Kan inte hitta rapporten %1</translation>
    </message>
    <message>
        <source>note: </source>
        <translation>anm: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Visar den här hjälpen.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Visar versionen.</translation>
    </message>
    <message>
        <source>export: the file to write; its extension (.pdf, .png, .svg, .json) chooses the format. - writes PDF or JSON to standard output, as --format says.</source>
        <translation>export: filen som skrivs; dess filändelse (.pdf, .png, .svg, .json) väljer formatet. - skriver PDF eller JSON till standard ut, som --format säger.</translation>
    </message>
    <message>
        <source>print, preview: the printer (default: the default printer).</source>
        <translation>print, preview: skrivaren (standard: standardskrivaren).</translation>
    </message>
    <message>
        <source>The database connection string (default: the environment variable ZREPORT_CONNECT, else Provider=SQLite;Data Source=:memory:). Every user can read it in the process list: give a password through --connect-file or ZREPORT_CONNECT, which keep it private.</source>
        <translation>Databasens anslutningssträng (standard: miljövariabeln ZREPORT_CONNECT, annars Provider=SQLite;Data Source=:memory:). Alla användare kan läsa den i processlistan: ge ett lösenord med --connect-file eller ZREPORT_CONNECT, som håller det hemligt.</translation>
    </message>
    <message>
        <source>Reads the connection string from FILE (its first line), so that its password stays out of the process list.</source>
        <translation>Läser anslutningssträngen från FILE (dess första rad), så att lösenordet håller sig borta från processlistan.</translation>
    </message>
    <message>
        <source>The report parameters :PARA1 to :PARA9, separated by &quot;;&quot;.</source>
        <translation>Rapportens parametrar :PARA1 till :PARA9, åtskilda med &quot;;&quot;.</translation>
    </message>
    <message>
        <source>Number of copies (default 1).</source>
        <translation>Antal exemplar (standard 1).</translation>
    </message>
    <message>
        <source>Numbers and dates as in this locale, e.g. sv_SE (default: the user&apos;s locale). The language of windows and messages stays the desktop&apos;s.</source>
        <translation>Tal och datum som i denna locale, t.ex. sv_SE (standard: användarens locale). Språket i fönster och meddelanden förblir skrivbordets.</translation>
    </message>
    <message>
        <source>export: pdf or json, the format of -o -.</source>
        <translation>export: pdf eller json, formatet för -o -.</translation>
    </message>
    <message>
        <source>export: the resolution the pages are laid out in, in pixels per inch (default 600).</source>
        <translation>export: upplösningen som sidorna läggs ut i, i bildpunkter per tum (standard 600).</translation>
    </message>
    <message>
        <source>export: the resolution of PNG pictures, in pixels per inch (default 150).</source>
        <translation>export: upplösningen för PNG-bilder, i bildpunkter per tum (standard 150).</translation>
    </message>
    <message>
        <source>export: SVG text as glyph outlines, exact without the fonts but not searchable.</source>
        <translation>export: SVG-text som teckenkonturer, exakt utan typsnitten men inte sökbar.</translation>
    </message>
    <message>
        <source>export: JSON indented for reading (default compact).</source>
        <translation>export: JSON indraget för läsning (standard kompakt).</translation>
    </message>
    <message>
        <source>Ends with a summary line on standard error (default when it is a terminal).</source>
        <translation>Avslutar med en sammanfattningsrad på standard fel (standard när det är en terminal).</translation>
    </message>
    <message>
        <source>print, preview, printers: how long to wait for the CUPS scheduler to connect and to answer each request, in seconds (default 30).</source>
        <translation>print, preview, printers: hur länge att vänta på att CUPS-schemaläggaren ansluter och svarar på varje begäran, i sekunder (standard 30).</translation>
    </message>
    <message>
        <source>print: --wait[=SECONDS] follows the job until CUPS has printed it (exit 0); exit 1 when it is aborted, cancelled or its backend fails, or when SECONDS (default 600) pass first.</source>
        <translation>print: --wait[=SECONDS] följer jobbet tills CUPS har skrivit ut det (slutstatus 0); slutstatus 1 när det avbryts, annulleras eller dess backend misslyckas, eller när SECONDS (standard 600) går först.</translation>
    </message>
    <message>
        <source>Shows the progress on standard error (default when it is a terminal).</source>
        <translation>Visar förloppet på standard fel (standard när det är en terminal).</translation>
    </message>
    <message>
        <source>export, print, preview, check, page-setup or printers.</source>
        <translation>export, print, preview, check, page-setup eller printers.</translation>
    </message>
    <message>
        <source>The template file.</source>
        <translation>Mallfilen.</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; is not a whole number from %3 to %4</source>
        <translation>--%1 &apos;%2&apos; är inget heltal från %3 till %4</translation>
    </message>
    <message>
        <source>--paper &apos;%1&apos; is not a known paper size</source>
        <translation>--paper &apos;%1&apos; är ingen känd pappersstorlek</translation>
    </message>
    <message>
        <source>--locale &apos;%1&apos; is not a known locale</source>
        <translation>--locale &apos;%1&apos; är ingen känd locale</translation>
    </message>
    <message>
        <source>-o &apos;%1&apos; must end in .pdf, .png, .svg or .json</source>
        <translation>-o &apos;%1&apos; måste sluta på .pdf, .png, .svg eller .json</translation>
    </message>
    <message>
        <source>-o - needs --format pdf or --format json</source>
        <translation>-o - behöver --format pdf eller --format json</translation>
    </message>
    <message>
        <source>--format is for -o -; the extension of &apos;%1&apos; chooses its format</source>
        <translation>--format är till för -o -; filändelsen i &apos;%1&apos; väljer dess format</translation>
    </message>
    <message>
        <source>--format &apos;%1&apos;: standard output takes pdf or json</source>
        <translation>--format &apos;%1&apos;: standard ut tar pdf eller json</translation>
    </message>
    <message>
        <source>--pages &apos;%1&apos;: %2</source>
        <translation>--pages &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ingen vanlig fil</translation>
    </message>
    <message>
        <source>Larger than %1 KB</source>
        <translation>Större än %1 kB</translation>
    </message>
    <message>
        <source>--connect-file &apos;%1&apos;: %2</source>
        <translation>--connect-file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>give either --connect or --connect-file, not both</source>
        <translation>ange antingen --connect eller --connect-file, inte båda</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>okänt kommando &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a command</source>
        <translation>flaggan &apos;%1&apos; behöver ett kommando</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not apply to %2</source>
        <translation>flaggan &apos;%1&apos; gäller inte %2</translation>
    </message>
    <message>
        <source>%1 needs a TEMPLATE</source>
        <translation>%1 behöver en TEMPLATE</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>oväntat argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>export needs -o OUT</source>
        <translation>export behöver -o OUT</translation>
    </message>
    <message>
        <source>Try &apos;zreport --help&apos;.</source>
        <translation>Prova &apos;zreport --help&apos;.</translation>
    </message>
    <message>
        <source>the window needs a display (DISPLAY is not set); use zreport export or zreport print</source>
        <translation>fönstret behöver en skärm (DISPLAY är inte satt); använd zreport export eller zreport print</translation>
    </message>
    <message>
        <source>Prints only these pages, e.g. 3-5,9 or 2- (default all).</source>
        <translation>Skriver bara ut dessa sidor, t.ex. 3-5,9 eller 2- (standard alla).</translation>
    </message>
    <message>
        <source>warning: --connect-file &apos;%1&apos; can be read by other users; make it private with: chmod 600 &apos;%1&apos;</source>
        <translation>varning: --connect-file &apos;%1&apos; kan läsas av andra användare; gör den privat med: chmod 600 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>command</source>
        <translation>kommando</translation>
    </message>
    <message>
        <source>[command]</source>
        <translation>[kommando]</translation>
    </message>
    <message>
        <source>export, check: paper size, e.g. A4, A3, A5, Letter, Legal (default A4); preview: the paper when there is no printer.</source>
        <translation>export, check: pappersstorlek, t.ex. A4, A3, A5, Letter, Legal (standard A4); preview: papperet när det inte finns någon skrivare.</translation>
    </message>
    <message>
        <source>Usage: zreport export TEMPLATE -o OUT [options]
       zreport export TEMPLATE --each SQL -o PATTERN [-j N] [options]
       zreport print TEMPLATE [--printer NAME] [options]
       zreport preview TEMPLATE [--printer NAME] [options]
       zreport check TEMPLATE [--connect STR] [--params TEXT] [--paper NAME]
       zreport page-setup
       zreport printers
       zreport --help | --version
</source>
        <translation>Användning: zreport export TEMPLATE -o OUT [flaggor]
            zreport export TEMPLATE --each SQL -o PATTERN [-j N] [flaggor]
            zreport print TEMPLATE [--printer NAME] [flaggor]
            zreport preview TEMPLATE [--printer NAME] [flaggor]
            zreport check TEMPLATE [--connect STR] [--params TEXT] [--paper NAME]
            zreport page-setup
            zreport printers
            zreport --help | --version
</translation>
    </message>
    <message>
        <source>Prints database reports described by templates.

Commands:
  (none)            opens the main window
  export TEMPLATE   writes the report to the file given by -o
  print TEMPLATE    prints the report at once, without a preview
  preview TEMPLATE  opens the preview window
  check TEMPLATE    reports the template&apos;s mistakes, one line each with its
                    file and line; with --connect its queries are prepared
                    on the database, never run
  page-setup        opens the page setup dialog; its &quot;Set as default&quot;
                    keeps the margins, header, footer, page number and
                    orientation as the defaults of preview printers set up
                    from a window definition (report runs do not use them)
  printers          lists the installed printers, the default marked *</source>
        <translation>Skriver ut databasrapporter som beskrivs av mallar.

Kommandon:
  (inget)           öppnar huvudfönstret
  export TEMPLATE   skriver rapporten till filen som -o anger
  print TEMPLATE    skriver ut rapporten direkt, utan förhandsgranskning
  preview TEMPLATE  öppnar förhandsgranskningen
  check TEMPLATE    rapporterar mallens fel, en rad vardera med fil och
                    rad; med --connect förbereds dess frågor i databasen,
                    de körs aldrig
  page-setup        öppnar dialogen Sidinställningar; dess &quot;Ange som standard&quot;
                    sparar marginaler, sidhuvud, sidfot, sidnummer och
                    orientering som standard för förhandsgranskningar som
                    ställs in från en fönsterdefinition (rapportkörningar
                    använder dem inte)
  printers          listar de installerade skrivarna, standardskrivaren med *</translation>
    </message>
</context>
<context>
    <name>CupsScheduler</name>
    <message>
        <source>Cannot print: the CUPS library could not be loaded (%1)</source>
        <translation>Kan inte skriva ut: CUPS-biblioteket kunde inte läsas in (%1)</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; is not available</source>
        <translation>Skrivaren &quot;%1&quot; är inte tillgänglig</translation>
    </message>
    <message>
        <source>Cannot create the print file for &quot;%1&quot;: %2</source>
        <translation>Kan inte skapa utskriftsfilen för &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No print job is open on &quot;%1&quot;</source>
        <translation>Inget utskriftsjobb är öppet på &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed</source>
        <translation>Utskriften på &quot;%1&quot; misslyckades</translation>
    </message>
    <message>
        <source>Cannot reach the CUPS scheduler at %1: it accepts no connection</source>
        <translation>Kan inte nå CUPS-schemaläggaren på %1: den tar inte emot någon anslutning</translation>
    </message>
    <message>
        <source>The CUPS scheduler at %1 did not answer within %2 s</source>
        <translation>CUPS-schemaläggaren på %1 svarade inte inom %2 s</translation>
    </message>
    <message>
        <source>Cannot read the printers of the CUPS scheduler at %1</source>
        <translation>Kan inte läsa skrivarna hos CUPS-schemaläggaren på %1</translation>
    </message>
    <message>
        <source>Cannot read the state of printer &quot;%1&quot;</source>
        <translation>Kan inte läsa tillståndet för skrivaren &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot read the state of job %1</source>
        <translation>Kan inte läsa tillståndet för jobb %1</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>The pages printed before the error are lost: %1</source>
        <translation>Sidorna som skrevs ut före felet gick förlorade: %1</translation>
    </message>
    <message>
        <source>The pages printed before the error are in &quot;%1&quot;</source>
        <translation>Sidorna som skrevs ut före felet finns i &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The %1 pages printed before the error are in &quot;%2&quot; to &quot;%3&quot;</source>
        <translation>De %1 sidorna som skrevs ut före felet finns i &quot;%2&quot; till &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>LoadedLibrary</name>
    <message>
        <source>%1 is not loaded</source>
        <translation>%1 är inte inläst</translation>
    </message>
    <message>
        <source>%1 has no function %2</source>
        <translation>%1 har ingen funktion %2</translation>
    </message>
</context>
<context>
    <name>PageSelection</name>
    <message>
        <source>&quot;%1&quot; is not a page or a range of pages such as 3-5</source>
        <translation>&quot;%1&quot; är ingen sida eller något sidintervall som 3-5</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: pages are counted from 1</source>
        <translation>&quot;%1&quot;: sidor räknas från 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the range ends before it begins</source>
        <translation>&quot;%1&quot;: intervallet slutar innan det börjar</translation>
    </message>
</context>
<context>
    <name>PageSetupForm</name>
    <message>
        <source>Sidinställningar</source>
        <translation>Sidinställningar</translation>
    </message>
    <message>
        <source> Marginaler: </source>
        <translation> Marginaler: </translation>
    </message>
    <message>
        <source>Marginaler</source>
        <translation>Marginaler</translation>
    </message>
    <message>
        <source>Tum</source>
        <translation>Tum</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>Vänster:</source>
        <translation>Vänster:</translation>
    </message>
    <message>
        <source>Vänster marginal</source>
        <translation>Vänster marginal</translation>
    </message>
    <message>
        <source>Höger:</source>
        <translation>Höger:</translation>
    </message>
    <message>
        <source>Höger marginal</source>
        <translation>Höger marginal</translation>
    </message>
    <message>
        <source>Överkant:</source>
        <translation>Överkant:</translation>
    </message>
    <message>
        <source>Övre marginal</source>
        <translation>Övre marginal</translation>
    </message>
    <message>
        <source>Underkant:</source>
        <translation>Underkant:</translation>
    </message>
    <message>
        <source>Nedre marginal</source>
        <translation>Nedre marginal</translation>
    </message>
    <message>
        <source> Orientering:  </source>
        <translation> Orientering:  </translation>
    </message>
    <message>
        <source>Orientering</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Stående</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Liggande</source>
        <translation>Liggande</translation>
    </message>
    <message>
        <source>Stående sida</source>
        <translation>Stående sida</translation>
    </message>
    <message>
        <source>Liggande sida</source>
        <translation>Liggande sida</translation>
    </message>
    <message>
        <source> Sidhuvud: </source>
        <translation> Sidhuvud: </translation>
    </message>
    <message>
        <source>Sidhuvud</source>
        <translation>Sidhuvud</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Sidhuvud, text</source>
        <translation>Sidhuvud, text</translation>
    </message>
    <message>
        <source>Marginaler:</source>
        <translation>Marginaler:</translation>
    </message>
    <message>
        <source>Sidhuvud, marginal</source>
        <translation>Sidhuvud, marginal</translation>
    </message>
    <message>
        <source>Justering:</source>
        <translation>Justering:</translation>
    </message>
    <message>
        <source>Sidhuvud, justering</source>
        <translation>Sidhuvud, justering</translation>
    </message>
    <message>
        <source>Vänster</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Höger</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Centrerat</source>
        <translation>Centrerat</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Sidhuvud, font</source>
        <translation>Sidhuvud, font</translation>
    </message>
    <message>
        <source> Sidfot: </source>
        <translation> Sidfot: </translation>
    </message>
    <message>
        <source>Sidfot</source>
        <translation>Sidfot</translation>
    </message>
    <message>
        <source>Sidfot, text</source>
        <translation>Sidfot, text</translation>
    </message>
    <message>
        <source>Sidfot, marginal</source>
        <translation>Sidfot, marginal</translation>
    </message>
    <message>
        <source>Sidfot, justering</source>
        <translation>Sidfot, justering</translation>
    </message>
    <message>
        <source>Sidfot, font</source>
        <translation>Sidfot, font</translation>
    </message>
    <message>
        <source> Numrering: </source>
        <translation> Numrering: </translation>
    </message>
    <message>
        <source>Numrering</source>
        <translation>Numrering</translation>
    </message>
    <message>
        <source>Placering:</source>
        <translation>Placering:</translation>
    </message>
    <message>
        <source>Sidnummer, placering</source>
        <translation>Sidnummer, placering</translation>
    </message>
    <message>
        <source>ingen</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Överkant</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Underkant</source>
        <translation>Underkant</translation>
    </message>
    <message>
        <source>Sidnummer, justering</source>
        <translation>Sidnummer, justering</translation>
    </message>
    <message>
        <source>Text (%d = sidnummer):</source>
        <translation>Text (%d = sidnummer):</translation>
    </message>
    <message>
        <source>Sidnummer, text</source>
        <translation>Sidnummer, text</translation>
    </message>
    <message>
        <source>Sidnummer, font</source>
        <translation>Sidnummer, font</translation>
    </message>
    <message>
        <source>Ange som standard</source>
        <translation>Ange som standard</translation>
    </message>
    <message>
        <source>Skrivarinställningar...</source>
        <translation>Skrivarinställningar...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>PdfWriter</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan inte öppna filen &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Not a usable font: %1 (face %2)</source>
        <translation>Inget användbart typsnitt: %1 (ansikte %2)</translation>
    </message>
    <message>
        <source>Out of memory subsetting %1</source>
        <translation>Minnet tog slut när en delmängd av %1 togs fram</translation>
    </message>
    <message>
        <source>Cannot subset the font %1</source>
        <translation>Kan inte ta fram en delmängd av typsnittet %1</translation>
    </message>
    <message>
        <source>Cannot set up compression (level %1)</source>
        <translation>Kan inte förbereda komprimering (nivå %1)</translation>
    </message>
    <message>
        <source>Compression failed (%1 bytes)</source>
        <translation>Komprimeringen misslyckades (%1 byte)</translation>
    </message>
    <message>
        <source>PDF object %1 is not reserved or written twice</source>
        <translation>PDF-objekt %1 är inte reserverat eller skrivs två gånger</translation>
    </message>
    <message>
        <source>The PDF file is too large for its cross-reference table</source>
        <translation>PDF-filen är för stor för sin korsreferenstabell</translation>
    </message>
    <message>
        <source>PDF object %1 was reserved but never written</source>
        <translation>PDF-objekt %1 reserverades men skrevs aldrig</translation>
    </message>
    <message>
        <source>Page %1 has no usable page size (%2 x %3 pixels at %4 x %5 pixels per inch)</source>
        <translation>Sidan %1 har ingen användbar sidstorlek (%2 x %3 bildpunkter vid %4 x %5 bildpunkter per tum)</translation>
    </message>
    <message>
        <source>A page was added to a finished PDF document</source>
        <translation>En sida lades till ett färdigt PDF-dokument</translation>
    </message>
    <message>
        <source>The PDF document could not be finished</source>
        <translation>PDF-dokumentet kunde inte göras färdigt</translation>
    </message>
    <message>
        <source>No TrueType font found for &quot;%1&quot;</source>
        <translation>Inget TrueType-typsnitt hittades för &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan inte skriva &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file: %1</source>
        <translation>Kan inte skriva PDF-filen: %1</translation>
    </message>
</context>
<context>
    <name>PrevPrinter</name>
    <message>
        <source>EndDoc without BeginDoc: there is no document</source>
        <translation>EndDoc utan BeginDoc: det finns inget dokument</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listindex utanför gränserna (%1)</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>--printer &apos;%1&apos; is not installed (zreport printers lists the printers)</source>
        <translation>--printer &apos;%1&apos; är inte installerad (zreport printers listar skrivarna)</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot; is not accepting jobs%2</source>
        <translation>skrivaren &quot;%1&quot; tar inte emot jobb%2</translation>
    </message>
    <message>
        <source>warning: printer &quot;%1&quot; is paused%2: the job waits until it is resumed</source>
        <translation>varning: skrivaren &quot;%1&quot; är pausad%2: jobbet väntar tills den återupptas</translation>
    </message>
    <message>
        <source>No printers are installed.</source>
        <translation>Inga skrivare är installerade.</translation>
    </message>
</context>
<context>
    <name>PrintJobWait</name>
    <message>
        <source>pending</source>
        <translation>väntande</translation>
    </message>
    <message>
        <source>held</source>
        <translation>parkerat</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>under behandling</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stoppat</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullerat</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>avbrutet</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>klart</translation>
    </message>
    <message>
        <source>in state %1</source>
        <translation>i tillstånd %1</translation>
    </message>
    <message>
        <source>job %1 on &quot;%2&quot;</source>
        <translation>jobb %1 på &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 är %2</translation>
    </message>
    <message>
        <source>%1 was %2</source>
        <translation>%1 blev %2</translation>
    </message>
    <message>
        <source>%1 is %2, its queue stopped</source>
        <translation>%1 är %2, dess kö har stoppats</translation>
    </message>
    <message>
        <source>%1 is still %2 after %3 s</source>
        <translation>%1 är fortfarande %2 efter %3 s</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Paginating page %1</source>
        <translation>Sidindelar sida %1</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Skriver ut sida %1 av %2</translation>
    </message>
    <message>
        <source>Printing page %1</source>
        <translation>Skriver ut sida %1</translation>
    </message>
    <message>
        <source>Pagination Complete</source>
        <translation>Sidindelningen är klar</translation>
    </message>
    <message>
        <source>Print Job Complete</source>
        <translation>Utskriftsjobbet är klart</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1: 1 page, %2 s</source>
        <translation>%1: 1 sida, %2 s</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3 s</source>
        <translation>%1: %2 sidor, %3 s</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>&apos;%1&apos; is not a known locale</source>
        <translation>&apos;%1&apos; är ingen känd locale</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; är inget giltigt heltal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; är inget giltigt datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; är ingen giltig tidpunkt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; är inget giltigt flyttal</translation>
    </message>
    <message>
        <source>a special character in the wrong place (quote it)</source>
        <translation>ett specialtecken på fel plats (citera det)</translation>
    </message>
    <message>
        <source>more than one decimal separator</source>
        <translation>mer än en decimalavgränsare</translation>
    </message>
    <message>
        <source>a malformed exponent</source>
        <translation>en felaktig exponent</translation>
    </message>
    <message>
        <source>more than one percent sign</source>
        <translation>mer än ett procenttecken</translation>
    </message>
    <message>
        <source>more than one per mille sign</source>
        <translation>mer än ett promilletecken</translation>
    </message>
    <message>
        <source>a misplaced padding</source>
        <translation>en felplacerad utfyllnad</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number pattern: %2</source>
        <translation>&apos;%1&apos; är inget talmönster: %2</translation>
    </message>
    <message>
        <source>%1 does not print: %2</source>
        <translation>%1 skrivs inte ut: %2</translation>
    </message>
</context>
<context>
    <name>TADOConnection</name>
    <message>
        <source>Invalid connection string: item %1 %2</source>
        <translation>Ogiltig anslutningssträng: del %1 %2</translation>
    </message>
    <message>
        <source>(&apos;%1&apos;): the value has no closing quote</source>
        <translation>(&apos;%1&apos;): värdet har inget avslutande citattecken</translation>
    </message>
    <message>
        <source>has no &apos;=&apos;</source>
        <translation>har inget &apos;=&apos;</translation>
    </message>
    <message>
        <source>has no key before &apos;=&apos;</source>
        <translation>har ingen nyckel före &apos;=&apos;</translation>
    </message>
    <message>
        <source>(&apos;%1&apos;): text after the closing quote</source>
        <translation>(&apos;%1&apos;): text efter det avslutande citattecknet</translation>
    </message>
    <message>
        <source>Invalid connection string: Connect Timeout &apos;%1&apos; is not a number of seconds</source>
        <translation>Ogiltig anslutningssträng: Connect Timeout &apos;%1&apos; är inget antal sekunder</translation>
    </message>
    <message>
        <source>Invalid connection string: ReadOnly &apos;%1&apos; is not True or False</source>
        <translation>Ogiltig anslutningssträng: ReadOnly &apos;%1&apos; är inte True eller False</translation>
    </message>
    <message>
        <source>SQLite connection string has no Data Source</source>
        <translation>SQLite-anslutningssträngen har ingen Data Source</translation>
    </message>
    <message>
        <source>Invalid connection string: Port &apos;%1&apos; is not a port number</source>
        <translation>Ogiltig anslutningssträng: Port &apos;%1&apos; är inget portnummer</translation>
    </message>
    <message>
        <source>No connection string</source>
        <translation>Ingen anslutningssträng</translation>
    </message>
    <message>
        <source>The connection string names no Provider</source>
        <translation>Anslutningssträngen anger ingen Provider</translation>
    </message>
    <message>
        <source>Unknown provider &apos;%1&apos;</source>
        <translation>Okänd Provider &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot connect to the database: SQLite file &apos;%1&apos; does not exist</source>
        <translation>Kan inte ansluta till databasen: SQLite-filen &apos;%1&apos; finns inte</translation>
    </message>
    <message>
        <source>Cannot change the connection string of an open connection</source>
        <translation>Kan inte ändra anslutningssträngen för en öppen anslutning</translation>
    </message>
    <message>
        <source>Cannot change the access of an open connection</source>
        <translation>Kan inte ändra åtkomsten för en öppen anslutning</translation>
    </message>
    <message>
        <source>Cannot connect to the database: the Qt driver %1 is not installed</source>
        <translation>Kan inte ansluta till databasen: Qt-drivrutinen %1 är inte installerad</translation>
    </message>
    <message>
        <source>Cannot connect to the database: </source>
        <translation>Kan inte ansluta till databasen: </translation>
    </message>
</context>
<context>
    <name>TADOQuery</name>
    <message>
        <source>The ODBC driver failed</source>
        <translation>ODBC-drivrutinen misslyckades</translation>
    </message>
    <message>
        <source>A value of column &apos;%1&apos; is longer than the driver declared</source>
        <translation>Ett värde i kolumnen &apos;%1&apos; är längre än drivrutinen angav</translation>
    </message>
    <message>
        <source>the SQL statement around it</source>
        <translation>SQL-satsen runt det</translation>
    </message>
    <message>
        <source>the SQL comment it stands in</source>
        <translation>SQL-kommentaren det står i</translation>
    </message>
    <message>
        <source>the dollar-quoted text it stands in</source>
        <translation>den dollarciterade texten det står i</translation>
    </message>
    <message>
        <source>the quoted name it stands in</source>
        <translation>det citerade namnet det står i</translation>
    </message>
    <message>
        <source>The value of %1 holds a NUL character, which no SQL statement can carry</source>
        <translation>Värdet av %1 innehåller ett NUL-tecken, som ingen SQL-sats kan bära</translation>
    </message>
    <message>
        <source>The value of %1 is no number and stands outside quotes in the SQL statement: put %1 inside quotes</source>
        <translation>Värdet av %1 är inget tal och står utanför citattecken i SQL-satsen: sätt %1 inom citattecken</translation>
    </message>
    <message>
        <source>The value of %1 would change %2</source>
        <translation>Värdet av %1 skulle ändra %2</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Ingen fråga</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Kan inte köra flera satser på en gång</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Antalet parametrar stämmer inte</translation>
    </message>
    <message>
        <source>Query failed: </source>
        <translation>Frågan misslyckades: </translation>
    </message>
    <message>
        <source>The query reads its records forward only</source>
        <translation>Frågan läser sina poster bara framåt</translation>
    </message>
    <message>
        <source>The query has no connection</source>
        <translation>Frågan har ingen anslutning</translation>
    </message>
    <message>
        <source>Field index %1 out of range: the result has %2 fields</source>
        <translation>Fältindex %1 utanför gränserna: resultatet har %2 fält</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist</source>
        <translation>Kan inte öppna filen &quot;%1&quot;. Filen finns inte</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <translation>Kan inte öppna filen &quot;%1&quot;. Den är ingen vanlig fil</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan inte öppna filen &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>the picture of %1 × %2 pixels is larger than the %3 pixels a picture may have</source>
        <translation>bilden på %1 × %2 bildpunkter är större än de %3 bildpunkter en bild får ha</translation>
    </message>
    <message>
        <source>the picture of %1 bytes is larger than the %2 bytes a picture may have</source>
        <translation>bilden på %1 byte är större än de %2 byte en bild får ha</translation>
    </message>
    <message>
        <source>the value is no picture: %1</source>
        <translation>värdet är ingen bild: %1</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Förhandsgranska</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Förhandsgranskning av rapportens sidor</source>
        <translation>Förhandsgranskning av rapportens sidor</translation>
    </message>
    <message>
        <source>Verktygsfält</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Sidvisning, zoom, utskrift och sökning</source>
        <translation>Sidvisning, zoom, utskrift och sökning</translation>
    </message>
    <message>
        <source>Första sidan</source>
        <translation>Första sidan</translation>
    </message>
    <message>
        <source>Visar rapportens första sida</source>
        <translation>Visar rapportens första sida</translation>
    </message>
    <message>
        <source>Föregående sida</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Visar sidan före den som visas</source>
        <translation>Visar sidan före den som visas</translation>
    </message>
    <message>
        <source>Nästa sida</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Visar sidan efter den som visas</source>
        <translation>Visar sidan efter den som visas</translation>
    </message>
    <message>
        <source>Sista sidan</source>
        <translation>Sista sidan</translation>
    </message>
    <message>
        <source>Visar rapportens sista sida</source>
        <translation>Visar rapportens sista sida</translation>
    </message>
    <message>
        <source>Zooma</source>
        <translation>Zooma</translation>
    </message>
    <message>
        <source>Väljer hur stor sidan visas</source>
        <translation>Väljer hur stor sidan visas</translation>
    </message>
    <message>
        <source>Hel sida</source>
        <translation>Hel sida</translation>
    </message>
    <message>
        <source>Sidans bredd</source>
        <translation>Sidans bredd</translation>
    </message>
    <message>
        <source>Anpassad</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>125%</source>
        <translation>125%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>300%</source>
        <translation>300%</translation>
    </message>
    <message>
        <source>400%</source>
        <translation>400%</translation>
    </message>
    <message>
        <source>Visar hela sidans höjd i fönstret</source>
        <translation>Visar hela sidans höjd i fönstret</translation>
    </message>
    <message>
        <source>Visar sidan i fönstrets bredd</source>
        <translation>Visar sidan i fönstrets bredd</translation>
    </message>
    <message>
        <source>Visa marginaler</source>
        <translation>Visa marginaler</translation>
    </message>
    <message>
        <source>Visar linjer en tum innanför sidans kanter</source>
        <translation>Visar linjer en tum innanför sidans kanter</translation>
    </message>
    <message>
        <source>Förstoringsglas</source>
        <translation>Förstoringsglas</translation>
    </message>
    <message>
        <source>Ett klick på sidan förstorar eller förminskar den</source>
        <translation>Ett klick på sidan förstorar eller förminskar den</translation>
    </message>
    <message>
        <source>Flytta dokumentet</source>
        <translation>Flytta dokumentet</translation>
    </message>
    <message>
        <source>Dra i sidan för att flytta den</source>
        <translation>Dra i sidan för att flytta den</translation>
    </message>
    <message>
        <source>Visa två sidor</source>
        <translation>Visa två sidor</translation>
    </message>
    <message>
        <source>Visar två sidor bredvid varandra</source>
        <translation>Visar två sidor bredvid varandra</translation>
    </message>
    <message>
        <source>Skriv ut</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Väljer skrivare och skriver ut alla sidor</source>
        <translation>Väljer skrivare och skriver ut alla sidor</translation>
    </message>
    <message>
        <source>Skrivarinställningar</source>
        <translation>Skrivarinställningar</translation>
    </message>
    <message>
        <source>Väljer skrivare, papper och orientering och visar sidorna på nytt</source>
        <translation>Väljer skrivare, papper och orientering och visar sidorna på nytt</translation>
    </message>
    <message>
        <source>Gå till sida</source>
        <translation>Gå till sida</translation>
    </message>
    <message>
        <source>Sidnummer</source>
        <translation>Sidnummer</translation>
    </message>
    <message>
        <source>Visar sidan med det angivna numret</source>
        <translation>Visar sidan med det angivna numret</translation>
    </message>
    <message>
        <source>Sök text på alla sidor (Enter: nästa träff)</source>
        <translation>Sök text på alla sidor (Enter: nästa träff)</translation>
    </message>
    <message>
        <source>Sök</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Söker texten på alla sidor utan hänsyn till versaler; Enter visar nästa träff</source>
        <translation>Söker texten på alla sidor utan hänsyn till versaler; Enter visar nästa träff</translation>
    </message>
    <message>
        <source>Spara som PDF, PNG eller SVG</source>
        <translation>Spara som PDF, PNG eller SVG</translation>
    </message>
    <message>
        <source>Spara som</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Sparar alla sidor som PDF, PNG eller SVG</source>
        <translation>Sparar alla sidor som PDF, PNG eller SVG</translation>
    </message>
    <message>
        <source>Stäng fönstret</source>
        <translation>Stäng fönstret</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Stänger förhandsgranskningen</source>
        <translation>Stänger förhandsgranskningen</translation>
    </message>
    <message>
        <source>&amp;Stäng</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Sidområde</source>
        <translation>Sidområde</translation>
    </message>
    <message>
        <source>Visar de inspelade sidorna; piltangenterna rullar</source>
        <translation>Visar de inspelade sidorna; piltangenterna rullar</translation>
    </message>
    <message>
        <source>Skrivbord</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Ytan som sidorna ligger på</source>
        <translation>Ytan som sidorna ligger på</translation>
    </message>
    <message>
        <source>Sida</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Den visade sidan</source>
        <translation>Den visade sidan</translation>
    </message>
    <message>
        <source>Sidan</source>
        <translation>Sidan</translation>
    </message>
    <message>
        <source>Sidan som visas; klicka för att zooma eller dra med handen</source>
        <translation>Sidan som visas; klicka för att zooma eller dra med handen</translation>
    </message>
    <message>
        <source>Andra sidan</source>
        <translation>Andra sidan</translation>
    </message>
    <message>
        <source>Sidan till höger</source>
        <translation>Sidan till höger</translation>
    </message>
    <message>
        <source>Sidan efter den som visas</source>
        <translation>Sidan efter den som visas</translation>
    </message>
    <message>
        <source>Statusrad</source>
        <translation>Statusrad</translation>
    </message>
    <message>
        <source>Zoom, sida och tips</source>
        <translation>Zoom, sida och tips</translation>
    </message>
    <message>
        <source>Antalet sidor</source>
        <translation>Antalet sidor</translation>
    </message>
</context>
<context>
    <name>TPrinter</name>
    <message>
        <source>Cannot print to standard output: it takes PDF or JSON</source>
        <translation>Kan inte skriva ut till standard ut: den tar PDF eller JSON</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: the file type is not PDF, PNG, SVG or JSON</source>
        <translation>Kan inte skriva ut till &quot;%1&quot;: filtypen är inte PDF, PNG, SVG eller JSON</translation>
    </message>
    <message>
        <source>No print job is open on &quot;%1&quot;</source>
        <translation>Inget utskriftsjobb är öppet på &quot;%1&quot;</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>det är en mapp, inte en fil</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>det är en enhet, inte en fil</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a file</source>
        <translation>det är en FIFO (namngiven pipe), inte en fil</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>det är en socket, inte en fil</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det är ingen vanlig fil</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>mappen &quot;%1&quot; finns inte</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written to</source>
        <translation>mappen &quot;%1&quot; går inte att skriva i</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan inte skriva &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;, a page of an earlier &quot;%2&quot;: %3</source>
        <translation>Kan inte ta bort &quot;%1&quot;, en sida av en tidigare &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>compression failed (ISA-L status %1)</source>
        <translation>komprimeringen misslyckades (ISA-L-status %1)</translation>
    </message>
    <message>
        <source>a picture without pixels</source>
        <translation>en bild utan bildpunkter</translation>
    </message>
    <message>
        <source>a page of %1 by %2 pixels (%3 megapixels) is larger than the %4 megapixels a PNG page may have; a lower --png-dpi or a smaller --paper makes it smaller</source>
        <translation>en sida på %1 gånger %2 bildpunkter (%3 megapixel) är större än de %4 megapixel en PNG-sida får ha; en lägre --png-dpi eller ett mindre --paper gör den mindre</translation>
    </message>
    <message>
        <source>a page of %1 by %2 pixels cannot be drawn</source>
        <translation>en sida på %1 gånger %2 bildpunkter kan inte ritas</translation>
    </message>
    <message>
        <source>the picture cannot be encoded: %1</source>
        <translation>bilden kan inte kodas: %1</translation>
    </message>
    <message>
        <source>the drawing cannot be started</source>
        <translation>ritningen kan inte påbörjas</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Utskrift pågår</translation>
    </message>
    <message>
        <source>Printer index out of range</source>
        <translation>Skrivarindex utanför gränserna</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Ingen standardskrivare är vald</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>Skrivaren skriver inte ut just nu</translation>
    </message>
    <message>
        <source>Page %1 is not printed: the document has only 1 page</source>
        <translation>Sidan %1 skrivs inte ut: dokumentet har bara 1 sida</translation>
    </message>
    <message>
        <source>Page %1 is not printed: the document has only %2 pages</source>
        <translation>Sidan %1 skrivs inte ut: dokumentet har bara %2 sidor</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;, left by an earlier failed run: %2</source>
        <translation>Kan inte ta bort &quot;%1&quot;, kvar efter en tidigare misslyckad körning: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>&quot;%1&quot; är ingen mapp</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>The settings file &quot;%1&quot; is no regular file</source>
        <translation>Inställningsfilen &quot;%1&quot; är ingen vanlig fil</translation>
    </message>
    <message>
        <source>Failed to write the settings file &quot;%1&quot;</source>
        <translation>Kunde inte skriva inställningsfilen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read</source>
        <translation>Inställningsfilen &quot;%1&quot; kan inte läsas</translation>
    </message>
</context>
<context>
    <name>TSettingsFileMessages</name>
    <message>
        <source>Standardinställningarna i &quot;%1&quot; kan inte läsas</source>
        <translation>Standardinställningarna i &quot;%1&quot; kan inte läsas</translation>
    </message>
    <message>
        <source>Standardinställningarna i &quot;%1&quot; kan inte läsas: %2</source>
        <translation>Standardinställningarna i &quot;%1&quot; kan inte läsas: %2</translation>
    </message>
    <message>
        <source>Kan inte spara standardinställningarna i &quot;%1&quot;: %2</source>
        <translation>Kan inte spara standardinställningarna i &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>det är en mapp, inte en fil</source>
        <translation>det är en mapp, inte en fil</translation>
    </message>
    <message>
        <source>det är en enhet, inte en fil</source>
        <translation>det är en enhet, inte en fil</translation>
    </message>
    <message>
        <source>det är en FIFO (namngiven pipe), inte en fil</source>
        <translation>det är en FIFO (namngiven pipe), inte en fil</translation>
    </message>
    <message>
        <source>det är en socket, inte en fil</source>
        <translation>det är en socket, inte en fil</translation>
    </message>
    <message>
        <source>det är ingen vanlig fil</source>
        <translation>det är ingen vanlig fil</translation>
    </message>
    <message>
        <source>filen är skrivskyddad</source>
        <translation>filen är skrivskyddad</translation>
    </message>
    <message>
        <source>&quot;%1&quot; är ingen mapp</source>
        <translation>&quot;%1&quot; är ingen mapp</translation>
    </message>
    <message>
        <source>det går inte att skriva i mappen &quot;%1&quot;</source>
        <translation>det går inte att skriva i mappen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>disken är full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>filen kunde inte skrivas</source>
        <translation>filen kunde inte skrivas</translation>
    </message>
</context>
<context>
    <name>TStringList</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listindex utanför gränserna (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan inte öppna filen &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Kan inte läsa filen &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan inte skapa filen &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Kan inte skriva filen &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Är en mapp</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fel vid skrivning till ström</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>warning: %1 &apos;%2&apos; is lost before its &apos;//&apos;: a template keeps only the text after &apos;//&apos; (begin a comment line with &apos;;&apos;)</source>
        <translation>varning: %1 &apos;%2&apos; går förlorat före sitt &apos;//&apos;: en mall behåller bara texten efter &apos;//&apos; (börja en kommentarsrad med &apos;;&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; opens no section that a report reads</source>
        <translation>&apos;%1&apos; öppnar ingen sektion som en rapport läser</translation>
    </message>
    <message>
        <source>&apos;%1&apos; opens no section: write [%2] without blanks</source>
        <translation>&apos;%1&apos; öppnar ingen sektion: skriv [%2] utan blanksteg</translation>
    </message>
    <message>
        <source>[%1] comes again: only its first section is read</source>
        <translation>[%1] kommer igen: bara dess första sektion läses</translation>
    </message>
    <message>
        <source>[%1] is not read in a plain report (VERSION=%2)</source>
        <translation>[%1] läses inte i en enkel rapport (VERSION=%2)</translation>
    </message>
    <message>
        <source>[%1] is not read in a grouped report (VERSION=%2)</source>
        <translation>[%1] läses inte i en grupperad rapport (VERSION=%2)</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>varning: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no NAME=value line</source>
        <translation>&apos;%1&apos; är ingen NAMN=värde-rad</translation>
    </message>
    <message>
        <source>nothing reads the key &apos;%1&apos;%2</source>
        <translation>ingenting läser nyckeln &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source> (%1 without blanks?)</source>
        <translation> (%1 utan blanksteg?)</translation>
    </message>
    <message>
        <source>%1 is set again: only its first line counts</source>
        <translation>%1 sätts igen: bara dess första rad gäller</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is no whole number, so the default holds</source>
        <translation>%1 &apos;%2&apos; är inget heltal, så standardvärdet gäller</translation>
    </message>
    <message>
        <source>VERSION %1 prints nothing: 0 is a plain report, 1 a grouped one</source>
        <translation>VERSION %1 skriver inget: 0 är en enkel rapport, 1 en grupperad</translation>
    </message>
    <message>
        <source>%1 is not read in a plain report (VERSION=0): it orders the levels of a grouped one</source>
        <translation>%1 läses inte i en enkel rapport (VERSION=0): den styr nivåerna i en grupperad</translation>
    </message>
    <message>
        <source>:PARA%1 has no value: the parameters give %2</source>
        <translation>:PARA%1 har inget värde: parametrarna ger %2</translation>
    </message>
    <message>
        <source>the first line is the section&apos;s query, not an item: %1</source>
        <translation>första raden är sektionens fråga, inte en post: %1</translation>
    </message>
    <message>
        <source>begin the section with an empty line</source>
        <translation>börja sektionen med en tom rad</translation>
    </message>
    <message>
        <source>put the query above it</source>
        <translation>skriv frågan ovanför den</translation>
    </message>
    <message>
        <source>%1 without a comma is no item: write %1,</source>
        <translation>%1 utan komma är ingen post: skriv %1,</translation>
    </message>
    <message>
        <source>unknown keyword &apos;%1&apos;%2</source>
        <translation>okänt nyckelord &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source> (%1?)</source>
        <translation> (%1?)</translation>
    </message>
    <message>
        <source>%1 is not carried out in this section; the line only takes column %2</source>
        <translation>%1 utförs inte i den här sektionen; raden tar bara kolumn %2</translation>
    </message>
    <message>
        <source>%1 takes 1 argument (%2), the line has %3</source>
        <translation>%1 tar 1 argument (%2), raden har %3</translation>
    </message>
    <message>
        <source>%1 takes %4 arguments (%2), the line has %3</source>
        <translation>%1 tar %4 argument (%2), raden har %3</translation>
    </message>
    <message>
        <source>%1 takes at least 1 argument (%2), the line has %3</source>
        <translation>%1 tar minst 1 argument (%2), raden har %3</translation>
    </message>
    <message>
        <source>%1 takes at least %4 arguments (%2), the line has %3</source>
        <translation>%1 tar minst %4 argument (%2), raden har %3</translation>
    </message>
    <message>
        <source>%1&apos;s %2 &apos;%3&apos; is no whole number</source>
        <translation>%2 &apos;%3&apos; i %1 är inget heltal</translation>
    </message>
    <message>
        <source>%1&apos;s %2 %3 lies beyond the paper, %4 mm wide</source>
        <translation>%2 %3 i %1 ligger utanför papperet, %4 mm brett</translation>
    </message>
    <message>
        <source>%1&apos;s %2 %3 lies beyond the paper, %4 mm high</source>
        <translation>%2 %3 i %1 ligger utanför papperet, %4 mm högt</translation>
    </message>
    <message>
        <source>the bitmap &apos;%1&apos; is neither in the current folder nor beside the template</source>
        <translation>bilden &apos;%1&apos; finns varken i den aktuella mappen eller bredvid mallen</translation>
    </message>
    <message>
        <source>the query does not prepare: %1</source>
        <translation>frågan går inte att förbereda: %1</translation>
    </message>
    <message>
        <source>the column counts are not checked: %1 tells the columns of a statement only by running it</source>
        <translation>kolumnantalen kontrolleras inte: %1 anger en sats kolumner bara genom att köra den</translation>
    </message>
    <message>
        <source>the query has 1 column, and line %1 reads column %1</source>
        <translation>frågan har 1 kolumn, och rad %1 läser kolumn %1</translation>
    </message>
    <message>
        <source>the query has %1 columns, and line %2 reads column %2</source>
        <translation>frågan har %1 kolumner, och rad %2 läser kolumn %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is off: only 1 turns it on</source>
        <translation>%1 &apos;%2&apos; är av: bara 1 slår på den</translation>
    </message>
    <message>
        <source>NEGATIVECOLOR &apos;%1&apos; is no colour: write #RRGGBB</source>
        <translation>NEGATIVECOLOR &apos;%1&apos; är ingen färg: skriv #RRGGBB</translation>
    </message>
    <message>
        <source>&apos;%1&apos; opens no section that a report reads ([%2]?)</source>
        <translation>&apos;%1&apos; öppnar ingen sektion som en rapport läser ([%2]?)</translation>
    </message>
    <message>
        <source>%1 %2 is more than a page holds (MAXROW - STARTROW = %3 mm): it begins a page before every record it keeps that is not the first on its page</source>
        <translation>%1 %2 är mer än en sida rymmer (MAXROW - STARTROW = %3 mm): den börjar en sida före varje post den håller ihop som inte är den första på sin sida</translation>
    </message>
    <message>
        <source>TOTALKEEP keeps the last row with totaldata, which a grouped report has not: TOTALKEEP1 to TOTALKEEP3 keep it with rowtotal1 to rowtotal3</source>
        <translation>TOTALKEEP håller ihop sista raden med totaldata, som en grupperad rapport inte har: TOTALKEEP1 till TOTALKEEP3 håller ihop den med rowtotal1 till rowtotal3</translation>
    </message>
</context>
<context>
    <name>TemplateLoader</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ingen vanlig fil</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan inte öppna filen &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 rader</translation>
    </message>
    <message>
        <source>DATAFILE &quot;%1&quot; includes itself</source>
        <translation>DATAFILE &quot;%1&quot; tar med sig själv</translation>
    </message>
    <message>
        <source>DATAFILE &quot;%1&quot;: includes nested more than %2 deep</source>
        <translation>DATAFILE &quot;%1&quot;: inkluderingar nästlade mer än %2 djupt</translation>
    </message>
    <message>
        <source>DATAFILE &quot;%1&quot;: more than %2 includes in one section</source>
        <translation>DATAFILE &quot;%1&quot;: mer än %2 inkluderingar i en sektion</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Kan inte läsa filen &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>DATAFILE &quot;%1&quot;: the template grows past %2 with its includes</source>
        <translation>DATAFILE &quot;%1&quot;: mallen växer förbi %2 med sina inkluderingar</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; is larger than %2</source>
        <translation>Mallen &quot;%1&quot; är större än %2</translation>
    </message>
</context>
<context>
    <name>TemplateSources</name>
    <message>
        <source>  i %1, [%2] rad %3: %4</source>
        <translation>  i %1, [%2] rad %3: %4</translation>
    </message>
    <message>
        <source> (post %1)</source>
        <translation> (post %1)</translation>
    </message>
</context>
<context>
    <name>ZRPrinterData</name>
    <message>
        <source>Column %1 (%2) of the totals query holds no number: %3</source>
        <translation>Kolumn %1 (%2) i summafrågan innehåller inget tal: %3</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listindex utanför gränserna (%1)</translation>
    </message>
    <message>
        <source>There is no grouping level %1</source>
        <translation>Det finns ingen grupperingsnivå %1</translation>
    </message>
    <message>
        <source>The query of grouping level %1 could not be created</source>
        <translation>Frågan för grupperingsnivå %1 kunde inte skapas</translation>
    </message>
    <message>
        <source>Invalid variant operation: %1 has no value</source>
        <translation>Ogiltig variantoperation: %1 har inget värde</translation>
    </message>
    <message>
        <source>Variant or safe array index out of bounds</source>
        <translation>Variant- eller arrayindex utanför gränserna</translation>
    </message>
    <message>
        <source>Field index %1 out of range: line %1 reads column %1, the query has 1 column</source>
        <translation>Fältindex %1 utanför gränserna: rad %1 läser kolumn %1, frågan har 1 kolumn</translation>
    </message>
    <message>
        <source>Field index %1 out of range: line %1 reads column %1, the query has %2 columns</source>
        <translation>Fältindex %1 utanför gränserna: rad %1 läser kolumn %1, frågan har %2 kolumner</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no colour: write #RRGGBB</source>
        <translation>&apos;%1&apos; är ingen färg: skriv #RRGGBB</translation>
    </message>
    <message>
        <source>NEGATIVECOLOR &apos;%1&apos; is no colour: write #RRGGBB</source>
        <translation>NEGATIVECOLOR &apos;%1&apos; är ingen färg: skriv #RRGGBB</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no style: write the letters b, i and u (bold, italic, underline) or nothing</source>
        <translation>&apos;%1&apos; är ingen stil: skriv bokstäverna b, i och u (fet, kursiv, understruken) eller inget</translation>
    </message>
    <message>
        <source>NUMBER: &apos;%1&apos; is not a number</source>
        <translation>NUMBER: &apos;%1&apos; är inget tal</translation>
    </message>
</context>
<context>
    <name>zr::BatchCommand</name>
    <message>
        <source>Kan inte hitta rapporten %1</source>
        <translation>Kan inte hitta rapporten %1</translation>
    </message>
    <message>
        <source>no rows: nothing to run</source>
        <translation>inga rader: inget att köra</translation>
    </message>
    <message>
        <source>no rows in this shard: nothing to run</source>
        <translation>inga rader i den här delen: inget att köra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not written, as runs failed; an earlier file stays as it was</source>
        <translation>&quot;%1&quot; skrivs inte, eftersom körningar misslyckades; en tidigare fil förblir som den var</translation>
    </message>
</context>
<context>
    <name>zr::BatchLog</name>
    <message>
        <source>Cannot write the manifest &quot;%1&quot;: %2</source>
        <translation>Kan inte skriva manifestet &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 of %2 runs</source>
        <translation>%1 av %2 körningar</translation>
    </message>
    <message>
        <source>, %1 a second, %2 left</source>
        <translation>, %1 per sekund, %2 kvar</translation>
    </message>
    <message>
        <source>the manifest &quot;%1&quot; is incomplete: %2</source>
        <translation>manifestet &quot;%1&quot; är ofullständigt: %2</translation>
    </message>
    <message>
        <source>%1 of %2 runs failed:</source>
        <translation>%1 av %2 körningar misslyckades:</translation>
    </message>
    <message>
        <source>run %1 (%2), %3:</source>
        <translation>körning %1 (%2), %3:</translation>
    </message>
    <message>
        <source>%1 runs, %2</source>
        <translation>%1 körningar, %2</translation>
    </message>
</context>
<context>
    <name>zr::BatchOptions</name>
    <message>
        <source>--%1 &apos;%2&apos; is not a whole number from %3 to %4</source>
        <translation>--%1 &apos;%2&apos; är inget heltal från %3 till %4</translation>
    </message>
    <message>
        <source>--shard &apos;%1&apos; is not K/N with 0 &lt;= K &lt; N (e.g. 0/3, 1/3, 2/3)</source>
        <translation>--shard &apos;%1&apos; är inte K/N med 0 &lt;= K &lt; N (t.ex. 0/3, 1/3, 2/3)</translation>
    </message>
    <message>
        <source>A worker process of a batch.</source>
        <translation>En arbetsprocess i en satsvis körning.</translation>
    </message>
    <message>
        <source>export, print: one run of the template for each row the statement returns, its columns as :PARA1 to :PARA9; -o is then a pattern: {1} to {9} are the row&apos;s values, {n} the run&apos;s number; a pattern without them puts every run into one document. check: checks the statement&apos;s columns against the template.</source>
        <translation>export, print: en körning av mallen för varje rad som satsen ger, dess kolumner som :PARA1 till :PARA9; -o är då ett mönster: {1} till {9} är radens värden, {n} körningens nummer; ett mönster utan dem lägger alla körningar i ett dokument. check: kontrollerar satsens kolumner mot mallen.</translation>
    </message>
    <message>
        <source>As --each, with the rows of a CSV file (comma-separated, UTF-8).</source>
        <translation>Som --each, med raderna i en CSV-fil (kommaseparerad, UTF-8).</translation>
    </message>
    <message>
        <source>The first line of the --each-file names the columns and is skipped.</source>
        <translation>Första raden i --each-file namnger kolumnerna och hoppas över.</translation>
    </message>
    <message>
        <source>export --each: the number of worker processes (default: one per core).</source>
        <translation>export --each: antalet arbetsprocesser (standard: en per kärna).</translation>
    </message>
    <message>
        <source>--each: writes one JSON object a line for each run as it ends (number, values, output, pages, status, error, seconds).</source>
        <translation>--each: skriver ett JSON-objekt per rad för varje körning när den slutar (nummer, värden, utdata, sidor, status, fel, sekunder).</translation>
    </message>
    <message>
        <source>export --each: skips the runs whose output exists, so that a stopped batch resumes.</source>
        <translation>export --each: hoppar över körningar vars utdata finns, så att en avbruten satsvis körning fortsätter.</translation>
    </message>
    <message>
        <source>--each: runs only the rows whose position (from 0, in the statement&apos;s order) modulo N is K.</source>
        <translation>--each: kör bara de rader vars position (från 0, i satsens ordning) modulo N är K.</translation>
    </message>
    <message>
        <source>print --each: every run in one print job.</source>
        <translation>print --each: alla körningar i ett utskriftsjobb.</translation>
    </message>
    <message>
        <source>--each needs a statement</source>
        <translation>--each behöver en sats</translation>
    </message>
    <message>
        <source>give either --each or --each-file, not both</source>
        <translation>ange antingen --each eller --each-file, inte båda</translation>
    </message>
    <message>
        <source>--each-header is for --each-file</source>
        <translation>--each-header är till för --each-file</translation>
    </message>
    <message>
        <source>--%1 needs --each or --each-file</source>
        <translation>--%1 behöver --each eller --each-file</translation>
    </message>
    <message>
        <source>--params does not go with --each or --each-file: the rows give the parameters</source>
        <translation>--params går inte ihop med --each eller --each-file: raderna ger parametrarna</translation>
    </message>
    <message>
        <source>-o - does not go with --each or --each-file: the runs are written to files</source>
        <translation>-o - går inte ihop med --each eller --each-file: körningarna skrivs till filer</translation>
    </message>
</context>
<context>
    <name>zr::BatchPlan</name>
    <message>
        <source>run %1 (%2) writes &quot;%3&quot;</source>
        <translation>körning %1 (%2) skriver &quot;%3&quot;</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>the output pattern gives two runs one file, so no run is started:
  %1</source>
        <translation>utdatamönstret ger två körningar samma fil, så ingen körning startas:
  %1</translation>
    </message>
    <message>
        <source>the output name of run %1 is longer than %2 bytes: &quot;%3&quot;</source>
        <translation>utdatanamnet för körning %1 är längre än %2 byte: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>the --each statement has no ORDER BY: without an order on a key its rows may come in another order each time, and shards then miss or repeat rows</source>
        <translation>--each-satsen har ingen ORDER BY: utan en ordning på en nyckel kan dess rader komma i en annan ordning varje gång, och delarna missar eller upprepar då rader</translation>
    </message>
    <message>
        <source>the --each statement returns %1 columns; a run takes at most %2 (:PARA1 to :PARA%2)</source>
        <translation>--each-satsen ger %1 kolumner; en körning tar högst %2 (:PARA1 till :PARA%2)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>varning: %1</translation>
    </message>
    <message>
        <source>the output pattern names {%1}, and the rows have %2 values</source>
        <translation>utdatamönstret nämner {%1}, och raderna har %2 värden</translation>
    </message>
</context>
<context>
    <name>zr::BatchWorkers</name>
    <message>
        <source>no worker process starts: %1</source>
        <translation>ingen arbetsprocess startar: %1</translation>
    </message>
    <message>
        <source>the worker process answered what is no run: %1</source>
        <translation>arbetsprocessen svarade med något som inte är en körning: %1</translation>
    </message>
    <message>
        <source>the worker process crashed: %1</source>
        <translation>arbetsprocessen kraschade: %1</translation>
    </message>
    <message>
        <source>the worker process ended with exit status %1</source>
        <translation>arbetsprocessen slutade med slutstatus %1</translation>
    </message>
</context>
<context>
    <name>zr::CsvRows</name>
    <message>
        <source>a quote inside a field that does not begin with one (write the field in quotes and double the quote)</source>
        <translation>ett citattecken inne i ett fält som inte börjar med ett (skriv fältet inom citattecken och dubblera citattecknet)</translation>
    </message>
    <message>
        <source>the quoted field is not closed</source>
        <translation>det citerade fältet är inte avslutat</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>text efter ett fälts avslutande citattecken</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>texten är inte UTF-8</translation>
    </message>
    <message>
        <source>%1 fields; a run takes at most %2 (:PARA1 to :PARA%2)</source>
        <translation>%1 fält; en körning tar högst %2 (:PARA1 till :PARA%2)</translation>
    </message>
    <message>
        <source>%1 fields, where the first row has %2</source>
        <translation>%1 fält, där första raden har %2</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>Filen finns inte</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ingen vanlig fil</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan inte öppna filen &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>zr::EachCheck</name>
    <message>
        <source>the --each statement is not checked: give --connect</source>
        <translation>--each-satsen kontrolleras inte: ange --connect</translation>
    </message>
    <message>
        <source>--each: warning: %1</source>
        <translation>--each: varning: %1</translation>
    </message>
    <message>
        <source>--each: the statement does not prepare: %1</source>
        <translation>--each: satsen går inte att förbereda: %1</translation>
    </message>
    <message>
        <source>the columns of the --each statement are not checked: %1 tells the columns of a statement only by running it</source>
        <translation>kolumnerna i --each-satsen kontrolleras inte: %1 anger en sats kolumner bara genom att köra den</translation>
    </message>
    <message>
        <source>--each: the statement returns %1 columns; a run takes at most %2 (:PARA1 to :PARA%2)</source>
        <translation>--each: satsen ger %1 kolumner; en körning tar högst %2 (:PARA1 till :PARA%2)</translation>
    </message>
    <message>
        <source>--each: %1</source>
        <translation>--each: %1</translation>
    </message>
</context>
<context>
    <name>zr::TForm1</name>
    <message>
        <source>Databas</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>&amp;Typ:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Databastyp</source>
        <translation>Databastyp</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Välj databasfil</source>
        <translation>Välj databasfil</translation>
    </message>
    <message>
        <source>A&amp;nvändare:</source>
        <translation>A&amp;nvändare:</translation>
    </message>
    <message>
        <source>Användare</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>&amp;Lösenord:</source>
        <translation>&amp;Lösenord:</translation>
    </message>
    <message>
        <source>Lösenord</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>&amp;Databas</source>
        <translation>&amp;Databas</translation>
    </message>
    <message>
        <source>&amp;Anslut</source>
        <translation>&amp;Anslut</translation>
    </message>
    <message>
        <source>Anslut</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>&amp;Fråga:</source>
        <translation>&amp;Fråga:</translation>
    </message>
    <message>
        <source>Fråga</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Ctrl+Enter kör frågan</source>
        <translation>Ctrl+Enter kör frågan</translation>
    </message>
    <message>
        <source>&amp;Kör</source>
        <translation>&amp;Kör</translation>
    </message>
    <message>
        <source>Kör</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Rapport</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Rapportfil</source>
        <translation>Rapportfil</translation>
    </message>
    <message>
        <source>Välj rapportfil</source>
        <translation>Välj rapportfil</translation>
    </message>
    <message>
        <source>&amp;Parametrar:</source>
        <translation>&amp;Parametrar:</translation>
    </message>
    <message>
        <source>Parametrar</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Värden åtskilda med ; (:PARA1, :PARA2, ...)</source>
        <translation>Värden åtskilda med ; (:PARA1, :PARA2, ...)</translation>
    </message>
    <message>
        <source>Skriv &amp;Ut</source>
        <translation>Skriv &amp;Ut</translation>
    </message>
    <message>
        <source>Skriv Ut</source>
        <translation>Skriv Ut</translation>
    </message>
    <message>
        <source>Resultat</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQLite</source>
        <translation>SQLite</translation>
    </message>
    <message>
        <source>PostgreSQL</source>
        <translation>PostgreSQL</translation>
    </message>
    <message>
        <source>ODBC-datakälla</source>
        <translation>ODBC-datakälla</translation>
    </message>
    <message>
        <source>Öppna rapport</source>
        <translation>Öppna rapport</translation>
    </message>
    <message>
        <source>Rapportmallar (*.ini)</source>
        <translation>Rapportmallar (*.ini)</translation>
    </message>
    <message>
        <source>Öppna databasfil</source>
        <translation>Öppna databasfil</translation>
    </message>
    <message>
        <source>SQLite-databaser (*.sqlite *.sqlite3 *.db);;Alla filer (*)</source>
        <translation>SQLite-databaser (*.sqlite *.sqlite3 *.db);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Klart</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Kunde inte ansluta</source>
        <translation>Kunde inte ansluta</translation>
    </message>
    <message>
        <source>Databa&amp;sfil</source>
        <translation>Databa&amp;sfil</translation>
    </message>
    <message>
        <source>Datakälla (D&amp;SN)</source>
        <translation>Datakälla (D&amp;SN)</translation>
    </message>
</context>
<context>
    <name>zr::TPageSetupForm</name>
    <message>
        <source>Är du säker på att du vill spara dessa inställningar som standard?</source>
        <translation>Är du säker på att du vill spara dessa inställningar som standard?</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; är inget giltigt tal.</source>
        <translation>%1: &apos;%2&apos; är inget giltigt tal.</translation>
    </message>
</context>
<context>
    <name>zr::TPreviewForm</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Den visade sidans zoom</source>
        <translation>Den visade sidans zoom</translation>
    </message>
    <message>
        <source>Sida</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Den visade sidans nummer och antalet sidor</source>
        <translation>Den visade sidans nummer och antalet sidor</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Tips om kontrollen under pekaren</source>
        <translation>Tips om kontrollen under pekaren</translation>
    </message>
    <message>
        <source>Sökning</source>
        <translation>Sökning</translation>
    </message>
    <message>
        <source>Antalet träffar och den som visas</source>
        <translation>Antalet träffar och den som visas</translation>
    </message>
    <message>
        <source>Sida %1 av %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
    <message>
        <source>Ingen träff</source>
        <translation>Ingen träff</translation>
    </message>
    <message>
        <source>Träff %1 av %2</source>
        <translation>Träff %1 av %2</translation>
    </message>
    <message>
        <source>Fel i utskrift: </source>
        <translation>Fel i utskrift: </translation>
    </message>
    <message>
        <source>rapport</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Spara som</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;PNG (*.png);;SVG (*.svg)</source>
        <translation>PDF (*.pdf);;PNG (*.png);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the file type is not PDF, PNG or SVG</source>
        <translation>Kan inte spara &quot;%1&quot;: filtypen är inte PDF, PNG eller SVG</translation>
    </message>
    <message>
        <source>Ingen skrivare: sidorna visas för %1</source>
        <translation>Ingen skrivare: sidorna visas för %1</translation>
    </message>
    <message>
        <source>av %1</source>
        <translation>av %1</translation>
    </message>
    <message>
        <source>Sida %1–%2 av %3</source>
        <translation>Sida %1–%2 av %3</translation>
    </message>
    <message>
        <source>Sidan finns inte: %1 sidor</source>
        <translation>Sidan finns inte: %1 sidor</translation>
    </message>
</context>
<context>
    <name>zr::TPrinterSetupDialog</name>
    <message>
        <source>Skrivarinställningar</source>
        <translation>Skrivarinställningar</translation>
    </message>
    <message>
        <source>Ingen skrivare hittades</source>
        <translation>Ingen skrivare hittades</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zrprn</name>
    <message>
        <source>Fel i utskrift: </source>
        <translation>Fel i utskrift: </translation>
    </message>
    <message>
        <source>Kunde inte skapa nödvändiga komponenter</source>
        <translation>Kunde inte skapa nödvändiga komponenter</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. Not a regular file</source>
        <translation>Kan inte öppna filen &quot;%1&quot;. Ingen vanlig fil</translation>
    </message>
    <message>
        <source>Kan inte hitta rapporten %1</source>
        <translation>Kan inte hitta rapporten %1</translation>
    </message>
</context>
</TS>
