<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BarcodeSymbol</name>
    <message>
        <source>invalid check digit &apos;%1&apos;, expecting &apos;%2&apos;</source>
        <translation>invalid check digit &apos;%1&apos;, expecting &apos;%2&apos;</translation>
    </message>
    <message>
        <source>libzint has no memory for a symbol</source>
        <translation>libzint has no memory for a symbol</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no symbology: write one of %2</source>
        <translation>&apos;%1&apos; is no symbology: write one of %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no %2 data: %3</source>
        <translation>&apos;%1&apos; is no %2 data: %3</translation>
    </message>
    <message>
        <source>%1 takes %2 digits, or %3 with the check digit</source>
        <translation>%1 takes %2 digits, or %3 with the check digit</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Kan inte hitta rapporten %1</source>
        <translation>Cannot find the report %1</translation>
    </message>
    <message>
        <source>note: </source>
        <translation>note: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>export: the file to write; its extension (.pdf, .png, .svg, .json) chooses the format. - writes PDF or JSON to standard output, as --format says.</source>
        <translation>export: the file to write; its extension (.pdf, .png, .svg, .json) chooses the format. - writes PDF or JSON to standard output, as --format says.</translation>
    </message>
    <message>
        <source>print, preview: the printer (default: the default printer).</source>
        <translation>print, preview: the printer (default: the default printer).</translation>
    </message>
    <message>
        <source>The database connection string (default: the environment variable ZREPORT_CONNECT, else Provider=SQLite;Data Source=:memory:). Every user can read it in the process list: give a password through --connect-file or ZREPORT_CONNECT, which keep it private.</source>
        <translation>The database connection string (default: the environment variable ZREPORT_CONNECT, else Provider=SQLite;Data Source=:memory:). Every user can read it in the process list: give a password through --connect-file or ZREPORT_CONNECT, which keep it private.</translation>
    </message>
    <message>
        <source>Reads the connection string from FILE (its first line), so that its password stays out of the process list.</source>
        <translation>Reads the connection string from FILE (its first line), so that its password stays out of the process list.</translation>
    </message>
    <message>
        <source>The report parameters :PARA1 to :PARA9, separated by &quot;;&quot;.</source>
        <translation>The report parameters :PARA1 to :PARA9, separated by &quot;;&quot;.</translation>
    </message>
    <message>
        <source>Number of copies (default 1).</source>
        <translation>Number of copies (default 1).</translation>
    </message>
    <message>
        <source>Numbers and dates as in this locale, e.g. sv_SE (default: the user&apos;s locale). The language of windows and messages stays the desktop&apos;s.</source>
        <translation>Numbers and dates as in this locale, e.g. sv_SE (default: the user&apos;s locale). The language of windows and messages stays the desktop&apos;s.</translation>
    </message>
    <message>
        <source>export: pdf or json, the format of -o -.</source>
        <translation>export: pdf or json, the format of -o -.</translation>
    </message>
    <message>
        <source>export: the resolution the pages are laid out in, in pixels per inch (default 600).</source>
        <translation>export: the resolution the pages are laid out in, in pixels per inch (default 600).</translation>
    </message>
    <message>
        <source>export: the resolution of PNG pictures, in pixels per inch (default 150).</source>
        <translation>export: the resolution of PNG pictures, in pixels per inch (default 150).</translation>
    </message>
    <message>
        <source>export: SVG text as glyph outlines, exact without the fonts but not searchable.</source>
        <translation>export: SVG text as glyph outlines, exact without the fonts but not searchable.</translation>
    </message>
    <message>
        <source>export: JSON indented for reading (default compact).</source>
        <translation>export: JSON indented for reading (default compact).</translation>
    </message>
    <message>
        <source>Ends with a summary line on standard error (default when it is a terminal).</source>
        <translation>Ends with a summary line on standard error (default when it is a terminal).</translation>
    </message>
    <message>
        <source>print, preview, printers: how long to wait for the CUPS scheduler to connect and to answer each request, in seconds (default 30).</source>
        <translation>print, preview, printers: how long to wait for the CUPS scheduler to connect and to answer each request, in seconds (default 30).</translation>
    </message>
    <message>
        <source>print: --wait[=SECONDS] follows the job until CUPS has printed it (exit 0); exit 1 when it is aborted, cancelled or its backend fails, or when SECONDS (default 600) pass first.</source>
        <translation>print: --wait[=SECONDS] follows the job until CUPS has printed it (exit 0); exit 1 when it is aborted, cancelled or its backend fails, or when SECONDS (default 600) pass first.</translation>
    </message>
    <message>
        <source>Shows the progress on standard error (default when it is a terminal).</source>
        <translation>Shows the progress on standard error (default when it is a terminal).</translation>
    </message>
    <message>
        <source>export, print, preview, check, page-setup or printers.</source>
        <translation>export, print, preview, check, page-setup or printers.</translation>
    </message>
    <message>
        <source>The template file.</source>
        <translation>The template file.</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; is not a whole number from %3 to %4</source>
        <translation>--%1 &apos;%2&apos; is not a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>--paper &apos;%1&apos; is not a known paper size</source>
        <translation>--paper &apos;%1&apos; is not a known paper size</translation>
    </message>
    <message>
        <source>--locale &apos;%1&apos; is not a known locale</source>
        <translation>--locale &apos;%1&apos; is not a known locale</translation>
    </message>
    <message>
        <source>-o &apos;%1&apos; must end in .pdf, .png, .svg or .json</source>
        <translation>-o &apos;%1&apos; must end in .pdf, .png, .svg or .json</translation>
    </message>
    <message>
        <source>-o - needs --format pdf or --format json</source>
        <translation>-o - needs --format pdf or --format json</translation>
    </message>
    <message>
        <source>--format is for -o -; the extension of &apos;%1&apos; chooses its format</source>
        <translation>--format is for -o -; the extension of &apos;%1&apos; chooses its format</translation>
    </message>
    <message>
        <source>--format &apos;%1&apos;: standard output takes pdf or json</source>
        <translation>--format &apos;%1&apos;: standard output takes pdf or json</translation>
    </message>
    <message>
        <source>--pages &apos;%1&apos;: %2</source>
        <translation>--pages &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>Larger than %1 KB</source>
        <translation>Larger than %1 KB</translation>
    </message>
    <message>
        <source>--connect-file &apos;%1&apos;: %2</source>
        <translation>--connect-file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>give either --connect or --connect-file, not both</source>
        <translation>give either --connect or --connect-file, not both</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a command</source>
        <translation>option &apos;%1&apos; needs a command</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not apply to %2</source>
        <translation>option &apos;%1&apos; does not apply to %2</translation>
    </message>
    <message>
        <source>%1 needs a TEMPLATE</source>
        <translation>%1 needs a TEMPLATE</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>export needs -o OUT</source>
        <translation>export needs -o OUT</translation>
    </message>
    <message>
        <source>Try &apos;zreport --help&apos;.</source>
        <translation>Try &apos;zreport --help&apos;.</translation>
    </message>
    <message>
        <source>the window needs a display (DISPLAY is not set); use zreport export or zreport print</source>
        <translation>the window needs a display (DISPLAY is not set); use zreport export or zreport print</translation>
    </message>
    <message>
        <source>Prints only these pages, e.g. 3-5,9 or 2- (default all).</source>
        <translation>Prints only these pages, e.g. 3-5,9 or 2- (default all).</translation>
    </message>
    <message>
        <source>warning: --connect-file &apos;%1&apos; can be read by other users; make it private with: chmod 600 &apos;%1&apos;</source>
        <translation>warning: --connect-file &apos;%1&apos; can be read by other users; make it private with: chmod 600 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>command</source>
        <translation>command</translation>
    </message>
    <message>
        <source>[command]</source>
        <translation>[command]</translation>
    </message>
    <message>
        <source>export, check: paper size, e.g. A4, A3, A5, Letter, Legal (default A4); preview: the paper when there is no printer.</source>
        <translation>export, check: paper size, e.g. A4, A3, A5, Letter, Legal (default A4); preview: the paper when there is no printer.</translation>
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
        <translation>Usage: zreport export TEMPLATE -o OUT [options]
       zreport export TEMPLATE --each SQL -o PATTERN [-j N] [options]
       zreport print TEMPLATE [--printer NAME] [options]
       zreport preview TEMPLATE [--printer NAME] [options]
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
        <translation>Prints database reports described by templates.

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
  printers          lists the installed printers, the default marked *</translation>
    </message>
</context>
<context>
    <name>CupsScheduler</name>
    <message>
        <source>Cannot print: the CUPS library could not be loaded (%1)</source>
        <translation>Cannot print: the CUPS library could not be loaded (%1)</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; is not available</source>
        <translation>Printer &quot;%1&quot; is not available</translation>
    </message>
    <message>
        <source>Cannot create the print file for &quot;%1&quot;: %2</source>
        <translation>Cannot create the print file for &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No print job is open on &quot;%1&quot;</source>
        <translation>No print job is open on &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed</source>
        <translation>Printing on &quot;%1&quot; failed</translation>
    </message>
    <message>
        <source>Cannot reach the CUPS scheduler at %1: it accepts no connection</source>
        <translation>Cannot reach the CUPS scheduler at %1: it accepts no connection</translation>
    </message>
    <message>
        <source>The CUPS scheduler at %1 did not answer within %2 s</source>
        <translation>The CUPS scheduler at %1 did not answer within %2 s</translation>
    </message>
    <message>
        <source>Cannot read the printers of the CUPS scheduler at %1</source>
        <translation>Cannot read the printers of the CUPS scheduler at %1</translation>
    </message>
    <message>
        <source>Cannot read the state of printer &quot;%1&quot;</source>
        <translation>Cannot read the state of printer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot read the state of job %1</source>
        <translation>Cannot read the state of job %1</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>The pages printed before the error are lost: %1</source>
        <translation>The pages printed before the error are lost: %1</translation>
    </message>
    <message>
        <source>The pages printed before the error are in &quot;%1&quot;</source>
        <translation>The pages printed before the error are in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The %1 pages printed before the error are in &quot;%2&quot; to &quot;%3&quot;</source>
        <translation>The %1 pages printed before the error are in &quot;%2&quot; to &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>LoadedLibrary</name>
    <message>
        <source>%1 is not loaded</source>
        <translation>%1 is not loaded</translation>
    </message>
    <message>
        <source>%1 has no function %2</source>
        <translation>%1 has no function %2</translation>
    </message>
</context>
<context>
    <name>PageSelection</name>
    <message>
        <source>&quot;%1&quot; is not a page or a range of pages such as 3-5</source>
        <translation>&quot;%1&quot; is not a page or a range of pages such as 3-5</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: pages are counted from 1</source>
        <translation>&quot;%1&quot;: pages are counted from 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the range ends before it begins</source>
        <translation>&quot;%1&quot;: the range ends before it begins</translation>
    </message>
</context>
<context>
    <name>PageSetupForm</name>
    <message>
        <source>Sidinställningar</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source> Marginaler: </source>
        <translation> Margins: </translation>
    </message>
    <message>
        <source>Marginaler</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Tum</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimetre</translation>
    </message>
    <message>
        <source>Vänster:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Vänster marginal</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <source>Höger:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Höger marginal</source>
        <translation>Right margin</translation>
    </message>
    <message>
        <source>Överkant:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Övre marginal</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>Underkant:</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>Nedre marginal</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <source> Orientering:  </source>
        <translation> Orientation:  </translation>
    </message>
    <message>
        <source>Orientering</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Stående</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Liggande</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Stående sida</source>
        <translation>Portrait page</translation>
    </message>
    <message>
        <source>Liggande sida</source>
        <translation>Landscape page</translation>
    </message>
    <message>
        <source> Sidhuvud: </source>
        <translation> Header: </translation>
    </message>
    <message>
        <source>Sidhuvud</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Sidhuvud, text</source>
        <translation>Header, text</translation>
    </message>
    <message>
        <source>Marginaler:</source>
        <translation>Margins:</translation>
    </message>
    <message>
        <source>Sidhuvud, marginal</source>
        <translation>Header, margin</translation>
    </message>
    <message>
        <source>Justering:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Sidhuvud, justering</source>
        <translation>Header, alignment</translation>
    </message>
    <message>
        <source>Vänster</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Höger</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Centrerat</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Sidhuvud, font</source>
        <translation>Header, font</translation>
    </message>
    <message>
        <source> Sidfot: </source>
        <translation> Footer: </translation>
    </message>
    <message>
        <source>Sidfot</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Sidfot, text</source>
        <translation>Footer, text</translation>
    </message>
    <message>
        <source>Sidfot, marginal</source>
        <translation>Footer, margin</translation>
    </message>
    <message>
        <source>Sidfot, justering</source>
        <translation>Footer, alignment</translation>
    </message>
    <message>
        <source>Sidfot, font</source>
        <translation>Footer, font</translation>
    </message>
    <message>
        <source> Numrering: </source>
        <translation> Numbering: </translation>
    </message>
    <message>
        <source>Numrering</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Placering:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Sidnummer, placering</source>
        <translation>Page number, position</translation>
    </message>
    <message>
        <source>ingen</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Överkant</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Underkant</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Sidnummer, justering</source>
        <translation>Page number, alignment</translation>
    </message>
    <message>
        <source>Text (%d = sidnummer):</source>
        <translation>Text (%d = page no.):</translation>
    </message>
    <message>
        <source>Sidnummer, text</source>
        <translation>Page number, text</translation>
    </message>
    <message>
        <source>Sidnummer, font</source>
        <translation>Page number, font</translation>
    </message>
    <message>
        <source>Ange som standard</source>
        <translation>Set as default</translation>
    </message>
    <message>
        <source>Skrivarinställningar...</source>
        <translation>Printer Setup...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PdfWriter</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Not a usable font: %1 (face %2)</source>
        <translation>Not a usable font: %1 (face %2)</translation>
    </message>
    <message>
        <source>Out of memory subsetting %1</source>
        <translation>Out of memory subsetting %1</translation>
    </message>
    <message>
        <source>Cannot subset the font %1</source>
        <translation>Cannot subset the font %1</translation>
    </message>
    <message>
        <source>Cannot set up compression (level %1)</source>
        <translation>Cannot set up compression (level %1)</translation>
    </message>
    <message>
        <source>Compression failed (%1 bytes)</source>
        <translation>Compression failed (%1 bytes)</translation>
    </message>
    <message>
        <source>PDF object %1 is not reserved or written twice</source>
        <translation>PDF object %1 is not reserved or written twice</translation>
    </message>
    <message>
        <source>The PDF file is too large for its cross-reference table</source>
        <translation>The PDF file is too large for its cross-reference table</translation>
    </message>
    <message>
        <source>PDF object %1 was reserved but never written</source>
        <translation>PDF object %1 was reserved but never written</translation>
    </message>
    <message>
        <source>Page %1 has no usable page size (%2 x %3 pixels at %4 x %5 pixels per inch)</source>
        <translation>Page %1 has no usable page size (%2 x %3 pixels at %4 x %5 pixels per inch)</translation>
    </message>
    <message>
        <source>A page was added to a finished PDF document</source>
        <translation>A page was added to a finished PDF document</translation>
    </message>
    <message>
        <source>The PDF document could not be finished</source>
        <translation>The PDF document could not be finished</translation>
    </message>
    <message>
        <source>No TrueType font found for &quot;%1&quot;</source>
        <translation>No TrueType font found for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file: %1</source>
        <translation>Cannot write the PDF file: %1</translation>
    </message>
</context>
<context>
    <name>PrevPrinter</name>
    <message>
        <source>EndDoc without BeginDoc: there is no document</source>
        <translation>EndDoc without BeginDoc: there is no document</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>--printer &apos;%1&apos; is not installed (zreport printers lists the printers)</source>
        <translation>--printer &apos;%1&apos; is not installed (zreport printers lists the printers)</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot; is not accepting jobs%2</source>
        <translation>printer &quot;%1&quot; is not accepting jobs%2</translation>
    </message>
    <message>
        <source>warning: printer &quot;%1&quot; is paused%2: the job waits until it is resumed</source>
        <translation>warning: printer &quot;%1&quot; is paused%2: the job waits until it is resumed</translation>
    </message>
    <message>
        <source>No printers are installed.</source>
        <translation>No printers are installed.</translation>
    </message>
</context>
<context>
    <name>PrintJobWait</name>
    <message>
        <source>pending</source>
        <translation>pending</translation>
    </message>
    <message>
        <source>held</source>
        <translation>held</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>processing</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>aborted</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>in state %1</source>
        <translation>in state %1</translation>
    </message>
    <message>
        <source>job %1 on &quot;%2&quot;</source>
        <translation>job %1 on &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>%1 was %2</source>
        <translation>%1 was %2</translation>
    </message>
    <message>
        <source>%1 is %2, its queue stopped</source>
        <translation>%1 is %2, its queue stopped</translation>
    </message>
    <message>
        <source>%1 is still %2 after %3 s</source>
        <translation>%1 is still %2 after %3 s</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Paginating page %1</source>
        <translation>Paginating page %1</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Printing page %1 of %2</translation>
    </message>
    <message>
        <source>Printing page %1</source>
        <translation>Printing page %1</translation>
    </message>
    <message>
        <source>Pagination Complete</source>
        <translation>Pagination Complete</translation>
    </message>
    <message>
        <source>Print Job Complete</source>
        <translation>Print Job Complete</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>%1: 1 page, %2 s</source>
        <translation>%1: 1 page, %2 s</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3 s</source>
        <translation>%1: %2 pages, %3 s</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>&apos;%1&apos; is not a known locale</source>
        <translation>&apos;%1&apos; is not a known locale</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; is not a valid date and time</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>a special character in the wrong place (quote it)</source>
        <translation>a special character in the wrong place (quote it)</translation>
    </message>
    <message>
        <source>more than one decimal separator</source>
        <translation>more than one decimal separator</translation>
    </message>
    <message>
        <source>a malformed exponent</source>
        <translation>a malformed exponent</translation>
    </message>
    <message>
        <source>more than one percent sign</source>
        <translation>more than one percent sign</translation>
    </message>
    <message>
        <source>more than one per mille sign</source>
        <translation>more than one per mille sign</translation>
    </message>
    <message>
        <source>a misplaced padding</source>
        <translation>a misplaced padding</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number pattern: %2</source>
        <translation>&apos;%1&apos; is no number pattern: %2</translation>
    </message>
    <message>
        <source>%1 does not print: %2</source>
        <translation>%1 does not print: %2</translation>
    </message>
</context>
<context>
    <name>TADOConnection</name>
    <message>
        <source>Invalid connection string: item %1 %2</source>
        <translation>Invalid connection string: item %1 %2</translation>
    </message>
    <message>
        <source>(&apos;%1&apos;): the value has no closing quote</source>
        <translation>(&apos;%1&apos;): the value has no closing quote</translation>
    </message>
    <message>
        <source>has no &apos;=&apos;</source>
        <translation>has no &apos;=&apos;</translation>
    </message>
    <message>
        <source>has no key before &apos;=&apos;</source>
        <translation>has no key before &apos;=&apos;</translation>
    </message>
    <message>
        <source>(&apos;%1&apos;): text after the closing quote</source>
        <translation>(&apos;%1&apos;): text after the closing quote</translation>
    </message>
    <message>
        <source>Invalid connection string: Connect Timeout &apos;%1&apos; is not a number of seconds</source>
        <translation>Invalid connection string: Connect Timeout &apos;%1&apos; is not a number of seconds</translation>
    </message>
    <message>
        <source>Invalid connection string: ReadOnly &apos;%1&apos; is not True or False</source>
        <translation>Invalid connection string: ReadOnly &apos;%1&apos; is not True or False</translation>
    </message>
    <message>
        <source>SQLite connection string has no Data Source</source>
        <translation>SQLite connection string has no Data Source</translation>
    </message>
    <message>
        <source>Invalid connection string: Port &apos;%1&apos; is not a port number</source>
        <translation>Invalid connection string: Port &apos;%1&apos; is not a port number</translation>
    </message>
    <message>
        <source>No connection string</source>
        <translation>No connection string</translation>
    </message>
    <message>
        <source>The connection string names no Provider</source>
        <translation>The connection string names no Provider</translation>
    </message>
    <message>
        <source>Unknown provider &apos;%1&apos;</source>
        <translation>Unknown provider &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot connect to the database: SQLite file &apos;%1&apos; does not exist</source>
        <translation>Cannot connect to the database: SQLite file &apos;%1&apos; does not exist</translation>
    </message>
    <message>
        <source>Cannot change the connection string of an open connection</source>
        <translation>Cannot change the connection string of an open connection</translation>
    </message>
    <message>
        <source>Cannot change the access of an open connection</source>
        <translation>Cannot change the access of an open connection</translation>
    </message>
    <message>
        <source>Cannot connect to the database: the Qt driver %1 is not installed</source>
        <translation>Cannot connect to the database: the Qt driver %1 is not installed</translation>
    </message>
    <message>
        <source>Cannot connect to the database: </source>
        <translation>Cannot connect to the database: </translation>
    </message>
</context>
<context>
    <name>TADOQuery</name>
    <message>
        <source>The ODBC driver failed</source>
        <translation>The ODBC driver failed</translation>
    </message>
    <message>
        <source>A value of column &apos;%1&apos; is longer than the driver declared</source>
        <translation>A value of column &apos;%1&apos; is longer than the driver declared</translation>
    </message>
    <message>
        <source>the SQL statement around it</source>
        <translation>the SQL statement around it</translation>
    </message>
    <message>
        <source>the SQL comment it stands in</source>
        <translation>the SQL comment it stands in</translation>
    </message>
    <message>
        <source>the dollar-quoted text it stands in</source>
        <translation>the dollar-quoted text it stands in</translation>
    </message>
    <message>
        <source>the quoted name it stands in</source>
        <translation>the quoted name it stands in</translation>
    </message>
    <message>
        <source>The value of %1 holds a NUL character, which no SQL statement can carry</source>
        <translation>The value of %1 holds a NUL character, which no SQL statement can carry</translation>
    </message>
    <message>
        <source>The value of %1 is no number and stands outside quotes in the SQL statement: put %1 inside quotes</source>
        <translation>The value of %1 is no number and stands outside quotes in the SQL statement: put %1 inside quotes</translation>
    </message>
    <message>
        <source>The value of %1 would change %2</source>
        <translation>The value of %1 would change %2</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>No query</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Unable to execute multiple statements at a time</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Parameter count mismatch</translation>
    </message>
    <message>
        <source>Query failed: </source>
        <translation>Query failed: </translation>
    </message>
    <message>
        <source>The query reads its records forward only</source>
        <translation>The query reads its records forward only</translation>
    </message>
    <message>
        <source>The query has no connection</source>
        <translation>The query has no connection</translation>
    </message>
    <message>
        <source>Field index %1 out of range: the result has %2 fields</source>
        <translation>Field index %1 out of range: the result has %2 fields</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist</source>
        <translation>Cannot open file &quot;%1&quot;. The file does not exist</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <translation>Cannot open file &quot;%1&quot;. It is not a regular file</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>the picture of %1 × %2 pixels is larger than the %3 pixels a picture may have</source>
        <translation>the picture of %1 × %2 pixels is larger than the %3 pixels a picture may have</translation>
    </message>
    <message>
        <source>the picture of %1 bytes is larger than the %2 bytes a picture may have</source>
        <translation>the picture of %1 bytes is larger than the %2 bytes a picture may have</translation>
    </message>
    <message>
        <source>the value is no picture: %1</source>
        <translation>the value is no picture: %1</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Förhandsgranska</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Förhandsgranskning av rapportens sidor</source>
        <translation>Preview of the report&apos;s pages</translation>
    </message>
    <message>
        <source>Verktygsfält</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Sidvisning, zoom, utskrift och sökning</source>
        <translation>Pages, zoom, printing and search</translation>
    </message>
    <message>
        <source>Första sidan</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Visar rapportens första sida</source>
        <translation>Shows the report&apos;s first page</translation>
    </message>
    <message>
        <source>Föregående sida</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Visar sidan före den som visas</source>
        <translation>Shows the page before the one shown</translation>
    </message>
    <message>
        <source>Nästa sida</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Visar sidan efter den som visas</source>
        <translation>Shows the page after the one shown</translation>
    </message>
    <message>
        <source>Sista sidan</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Visar rapportens sista sida</source>
        <translation>Shows the report&apos;s last page</translation>
    </message>
    <message>
        <source>Zooma</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Väljer hur stor sidan visas</source>
        <translation>Chooses how large the page is shown</translation>
    </message>
    <message>
        <source>Hel sida</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Sidans bredd</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Anpassad</source>
        <translation>Custom</translation>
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
        <translation>Shows the page&apos;s whole height in the window</translation>
    </message>
    <message>
        <source>Visar sidan i fönstrets bredd</source>
        <translation>Shows the page in the window&apos;s width</translation>
    </message>
    <message>
        <source>Visa marginaler</source>
        <translation>Show margins</translation>
    </message>
    <message>
        <source>Visar linjer en tum innanför sidans kanter</source>
        <translation>Shows lines one inch inside the page&apos;s edges</translation>
    </message>
    <message>
        <source>Förstoringsglas</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Ett klick på sidan förstorar eller förminskar den</source>
        <translation>A click on the page enlarges or reduces it</translation>
    </message>
    <message>
        <source>Flytta dokumentet</source>
        <translation>Move the document</translation>
    </message>
    <message>
        <source>Dra i sidan för att flytta den</source>
        <translation>Drag the page to move it</translation>
    </message>
    <message>
        <source>Visa två sidor</source>
        <translation>Show two pages</translation>
    </message>
    <message>
        <source>Visar två sidor bredvid varandra</source>
        <translation>Shows two pages side by side</translation>
    </message>
    <message>
        <source>Skriv ut</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Väljer skrivare och skriver ut alla sidor</source>
        <translation>Chooses a printer and prints every page</translation>
    </message>
    <message>
        <source>Skrivarinställningar</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Väljer skrivare, papper och orientering och visar sidorna på nytt</source>
        <translation>Chooses printer, paper and orientation and shows the pages again</translation>
    </message>
    <message>
        <source>Gå till sida</source>
        <translation>Go to page</translation>
    </message>
    <message>
        <source>Sidnummer</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>Visar sidan med det angivna numret</source>
        <translation>Shows the page with the number given</translation>
    </message>
    <message>
        <source>Sök text på alla sidor (Enter: nästa träff)</source>
        <translation>Find text on every page (Enter: next match)</translation>
    </message>
    <message>
        <source>Sök</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Söker texten på alla sidor utan hänsyn till versaler; Enter visar nästa träff</source>
        <translation>Finds the text on every page, ignoring case; Enter shows the next match</translation>
    </message>
    <message>
        <source>Spara som PDF, PNG eller SVG</source>
        <translation>Save as PDF, PNG or SVG</translation>
    </message>
    <message>
        <source>Spara som</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Sparar alla sidor som PDF, PNG eller SVG</source>
        <translation>Saves every page as PDF, PNG or SVG</translation>
    </message>
    <message>
        <source>Stäng fönstret</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stänger förhandsgranskningen</source>
        <translation>Closes the preview</translation>
    </message>
    <message>
        <source>&amp;Stäng</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Sidområde</source>
        <translation>Page area</translation>
    </message>
    <message>
        <source>Visar de inspelade sidorna; piltangenterna rullar</source>
        <translation>Shows the recorded pages; the arrow keys scroll</translation>
    </message>
    <message>
        <source>Skrivbord</source>
        <translation>Desk</translation>
    </message>
    <message>
        <source>Ytan som sidorna ligger på</source>
        <translation>The surface the pages lie on</translation>
    </message>
    <message>
        <source>Sida</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Den visade sidan</source>
        <translation>The page shown</translation>
    </message>
    <message>
        <source>Sidan</source>
        <translation>The page</translation>
    </message>
    <message>
        <source>Sidan som visas; klicka för att zooma eller dra med handen</source>
        <translation>The page shown; click to zoom or drag with the hand</translation>
    </message>
    <message>
        <source>Andra sidan</source>
        <translation>Second page</translation>
    </message>
    <message>
        <source>Sidan till höger</source>
        <translation>The page on the right</translation>
    </message>
    <message>
        <source>Sidan efter den som visas</source>
        <translation>The page after the one shown</translation>
    </message>
    <message>
        <source>Statusrad</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Zoom, sida och tips</source>
        <translation>Zoom, page and hints</translation>
    </message>
    <message>
        <source>Antalet sidor</source>
        <translation>The number of pages</translation>
    </message>
</context>
<context>
    <name>TPrinter</name>
    <message>
        <source>Cannot print to standard output: it takes PDF or JSON</source>
        <translation>Cannot print to standard output: it takes PDF or JSON</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: the file type is not PDF, PNG, SVG or JSON</source>
        <translation>Cannot print to &quot;%1&quot;: the file type is not PDF, PNG, SVG or JSON</translation>
    </message>
    <message>
        <source>No print job is open on &quot;%1&quot;</source>
        <translation>No print job is open on &quot;%1&quot;</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a file</source>
        <translation>it is a FIFO (named pipe), not a file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>the folder &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written to</source>
        <translation>the folder &quot;%1&quot; cannot be written to</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;, a page of an earlier &quot;%2&quot;: %3</source>
        <translation>Cannot remove &quot;%1&quot;, a page of an earlier &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>compression failed (ISA-L status %1)</source>
        <translation>compression failed (ISA-L status %1)</translation>
    </message>
    <message>
        <source>a picture without pixels</source>
        <translation>a picture without pixels</translation>
    </message>
    <message>
        <source>a page of %1 by %2 pixels (%3 megapixels) is larger than the %4 megapixels a PNG page may have; a lower --png-dpi or a smaller --paper makes it smaller</source>
        <translation>a page of %1 by %2 pixels (%3 megapixels) is larger than the %4 megapixels a PNG page may have; a lower --png-dpi or a smaller --paper makes it smaller</translation>
    </message>
    <message>
        <source>a page of %1 by %2 pixels cannot be drawn</source>
        <translation>a page of %1 by %2 pixels cannot be drawn</translation>
    </message>
    <message>
        <source>the picture cannot be encoded: %1</source>
        <translation>the picture cannot be encoded: %1</translation>
    </message>
    <message>
        <source>the drawing cannot be started</source>
        <translation>the drawing cannot be started</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Printing in progress</translation>
    </message>
    <message>
        <source>Printer index out of range</source>
        <translation>Printer index out of range</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>There is no default printer currently selected</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>Printer is not currently printing</translation>
    </message>
    <message>
        <source>Page %1 is not printed: the document has only 1 page</source>
        <translation>Page %1 is not printed: the document has only 1 page</translation>
    </message>
    <message>
        <source>Page %1 is not printed: the document has only %2 pages</source>
        <translation>Page %1 is not printed: the document has only %2 pages</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;, left by an earlier failed run: %2</source>
        <translation>Cannot remove &quot;%1&quot;, left by an earlier failed run: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>&quot;%1&quot; is not a folder</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>The settings file &quot;%1&quot; is no regular file</source>
        <translation>The settings file &quot;%1&quot; is no regular file</translation>
    </message>
    <message>
        <source>Failed to write the settings file &quot;%1&quot;</source>
        <translation>Failed to write the settings file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read</source>
        <translation>The settings file &quot;%1&quot; cannot be read</translation>
    </message>
</context>
<context>
    <name>TSettingsFileMessages</name>
    <message>
        <source>Standardinställningarna i &quot;%1&quot; kan inte läsas</source>
        <translation>The default settings in &quot;%1&quot; cannot be read</translation>
    </message>
    <message>
        <source>Standardinställningarna i &quot;%1&quot; kan inte läsas: %2</source>
        <translation>The default settings in &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Kan inte spara standardinställningarna i &quot;%1&quot;: %2</source>
        <translation>Cannot save the default settings in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>det är en mapp, inte en fil</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>det är en enhet, inte en fil</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>det är en FIFO (namngiven pipe), inte en fil</source>
        <translation>it is a FIFO (named pipe), not a file</translation>
    </message>
    <message>
        <source>det är en socket, inte en fil</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>det är ingen vanlig fil</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>filen är skrivskyddad</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>&quot;%1&quot; är ingen mapp</source>
        <translation>&quot;%1&quot; is not a folder</translation>
    </message>
    <message>
        <source>det går inte att skriva i mappen &quot;%1&quot;</source>
        <translation>the folder &quot;%1&quot; cannot be written to</translation>
    </message>
    <message>
        <source>disken är full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>filen kunde inte skrivas</source>
        <translation>the file could not be written</translation>
    </message>
</context>
<context>
    <name>TStringList</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Cannot read file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Cannot write file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Stream write error</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>warning: %1 &apos;%2&apos; is lost before its &apos;//&apos;: a template keeps only the text after &apos;//&apos; (begin a comment line with &apos;;&apos;)</source>
        <translation>warning: %1 &apos;%2&apos; is lost before its &apos;//&apos;: a template keeps only the text after &apos;//&apos; (begin a comment line with &apos;;&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; opens no section that a report reads</source>
        <translation>&apos;%1&apos; opens no section that a report reads</translation>
    </message>
    <message>
        <source>&apos;%1&apos; opens no section: write [%2] without blanks</source>
        <translation>&apos;%1&apos; opens no section: write [%2] without blanks</translation>
    </message>
    <message>
        <source>[%1] comes again: only its first section is read</source>
        <translation>[%1] comes again: only its first section is read</translation>
    </message>
    <message>
        <source>[%1] is not read in a plain report (VERSION=%2)</source>
        <translation>[%1] is not read in a plain report (VERSION=%2)</translation>
    </message>
    <message>
        <source>[%1] is not read in a grouped report (VERSION=%2)</source>
        <translation>[%1] is not read in a grouped report (VERSION=%2)</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>warning: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no NAME=value line</source>
        <translation>&apos;%1&apos; is no NAME=value line</translation>
    </message>
    <message>
        <source>nothing reads the key &apos;%1&apos;%2</source>
        <translation>nothing reads the key &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source> (%1 without blanks?)</source>
        <translation> (%1 without blanks?)</translation>
    </message>
    <message>
        <source>%1 is set again: only its first line counts</source>
        <translation>%1 is set again: only its first line counts</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is no whole number, so the default holds</source>
        <translation>%1 &apos;%2&apos; is no whole number, so the default holds</translation>
    </message>
    <message>
        <source>VERSION %1 prints nothing: 0 is a plain report, 1 a grouped one</source>
        <translation>VERSION %1 prints nothing: 0 is a plain report, 1 a grouped one</translation>
    </message>
    <message>
        <source>%1 is not read in a plain report (VERSION=0): it orders the levels of a grouped one</source>
        <translation>%1 is not read in a plain report (VERSION=0): it orders the levels of a grouped one</translation>
    </message>
    <message>
        <source>:PARA%1 has no value: the parameters give %2</source>
        <translation>:PARA%1 has no value: the parameters give %2</translation>
    </message>
    <message>
        <source>the first line is the section&apos;s query, not an item: %1</source>
        <translation>the first line is the section&apos;s query, not an item: %1</translation>
    </message>
    <message>
        <source>begin the section with an empty line</source>
        <translation>begin the section with an empty line</translation>
    </message>
    <message>
        <source>put the query above it</source>
        <translation>put the query above it</translation>
    </message>
    <message>
        <source>%1 without a comma is no item: write %1,</source>
        <translation>%1 without a comma is no item: write %1,</translation>
    </message>
    <message>
        <source>unknown keyword &apos;%1&apos;%2</source>
        <translation>unknown keyword &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source> (%1?)</source>
        <translation> (%1?)</translation>
    </message>
    <message>
        <source>%1 is not carried out in this section; the line only takes column %2</source>
        <translation>%1 is not carried out in this section; the line only takes column %2</translation>
    </message>
    <message>
        <source>%1 takes 1 argument (%2), the line has %3</source>
        <translation>%1 takes 1 argument (%2), the line has %3</translation>
    </message>
    <message>
        <source>%1 takes %4 arguments (%2), the line has %3</source>
        <translation>%1 takes %4 arguments (%2), the line has %3</translation>
    </message>
    <message>
        <source>%1 takes at least 1 argument (%2), the line has %3</source>
        <translation>%1 takes at least 1 argument (%2), the line has %3</translation>
    </message>
    <message>
        <source>%1 takes at least %4 arguments (%2), the line has %3</source>
        <translation>%1 takes at least %4 arguments (%2), the line has %3</translation>
    </message>
    <message>
        <source>%1&apos;s %2 &apos;%3&apos; is no whole number</source>
        <translation>%1&apos;s %2 &apos;%3&apos; is no whole number</translation>
    </message>
    <message>
        <source>%1&apos;s %2 %3 lies beyond the paper, %4 mm wide</source>
        <translation>%1&apos;s %2 %3 lies beyond the paper, %4 mm wide</translation>
    </message>
    <message>
        <source>%1&apos;s %2 %3 lies beyond the paper, %4 mm high</source>
        <translation>%1&apos;s %2 %3 lies beyond the paper, %4 mm high</translation>
    </message>
    <message>
        <source>the bitmap &apos;%1&apos; is neither in the current folder nor beside the template</source>
        <translation>the bitmap &apos;%1&apos; is neither in the current folder nor beside the template</translation>
    </message>
    <message>
        <source>the query does not prepare: %1</source>
        <translation>the query does not prepare: %1</translation>
    </message>
    <message>
        <source>the column counts are not checked: %1 tells the columns of a statement only by running it</source>
        <translation>the column counts are not checked: %1 tells the columns of a statement only by running it</translation>
    </message>
    <message>
        <source>the query has 1 column, and line %1 reads column %1</source>
        <translation>the query has 1 column, and line %1 reads column %1</translation>
    </message>
    <message>
        <source>the query has %1 columns, and line %2 reads column %2</source>
        <translation>the query has %1 columns, and line %2 reads column %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is off: only 1 turns it on</source>
        <translation>%1 &apos;%2&apos; is off: only 1 turns it on</translation>
    </message>
    <message>
        <source>NEGATIVECOLOR &apos;%1&apos; is no colour: write #RRGGBB</source>
        <translation>NEGATIVECOLOR &apos;%1&apos; is no colour: write #RRGGBB</translation>
    </message>
    <message>
        <source>&apos;%1&apos; opens no section that a report reads ([%2]?)</source>
        <translation>&apos;%1&apos; opens no section that a report reads ([%2]?)</translation>
    </message>
    <message>
        <source>%1 %2 is more than a page holds (MAXROW - STARTROW = %3 mm): it begins a page before every record it keeps that is not the first on its page</source>
        <translation>%1 %2 is more than a page holds (MAXROW - STARTROW = %3 mm): it begins a page before every record it keeps that is not the first on its page</translation>
    </message>
    <message>
        <source>TOTALKEEP keeps the last row with totaldata, which a grouped report has not: TOTALKEEP1 to TOTALKEEP3 keep it with rowtotal1 to rowtotal3</source>
        <translation>TOTALKEEP keeps the last row with totaldata, which a grouped report has not: TOTALKEEP1 to TOTALKEEP3 keep it with rowtotal1 to rowtotal3</translation>
    </message>
</context>
<context>
    <name>TemplateLoader</name>
    <message>
        <source>Not a regular file</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lines</translation>
    </message>
    <message>
        <source>DATAFILE &quot;%1&quot; includes itself</source>
        <translation>DATAFILE &quot;%1&quot; includes itself</translation>
    </message>
    <message>
        <source>DATAFILE &quot;%1&quot;: includes nested more than %2 deep</source>
        <translation>DATAFILE &quot;%1&quot;: includes nested more than %2 deep</translation>
    </message>
    <message>
        <source>DATAFILE &quot;%1&quot;: more than %2 includes in one section</source>
        <translation>DATAFILE &quot;%1&quot;: more than %2 includes in one section</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Cannot read file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>DATAFILE &quot;%1&quot;: the template grows past %2 with its includes</source>
        <translation>DATAFILE &quot;%1&quot;: the template grows past %2 with its includes</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; is larger than %2</source>
        <translation>Template &quot;%1&quot; is larger than %2</translation>
    </message>
</context>
<context>
    <name>TemplateSources</name>
    <message>
        <source>  i %1, [%2] rad %3: %4</source>
        <translation>  in %1, [%2] line %3: %4</translation>
    </message>
    <message>
        <source> (post %1)</source>
        <translation> (record %1)</translation>
    </message>
</context>
<context>
    <name>ZRPrinterData</name>
    <message>
        <source>Column %1 (%2) of the totals query holds no number: %3</source>
        <translation>Column %1 (%2) of the totals query holds no number: %3</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>There is no grouping level %1</source>
        <translation>There is no grouping level %1</translation>
    </message>
    <message>
        <source>The query of grouping level %1 could not be created</source>
        <translation>The query of grouping level %1 could not be created</translation>
    </message>
    <message>
        <source>Invalid variant operation: %1 has no value</source>
        <translation>Invalid variant operation: %1 has no value</translation>
    </message>
    <message>
        <source>Variant or safe array index out of bounds</source>
        <translation>Variant or safe array index out of bounds</translation>
    </message>
    <message>
        <source>Field index %1 out of range: line %1 reads column %1, the query has 1 column</source>
        <translation>Field index %1 out of range: line %1 reads column %1, the query has 1 column</translation>
    </message>
    <message>
        <source>Field index %1 out of range: line %1 reads column %1, the query has %2 columns</source>
        <translation>Field index %1 out of range: line %1 reads column %1, the query has %2 columns</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no colour: write #RRGGBB</source>
        <translation>&apos;%1&apos; is no colour: write #RRGGBB</translation>
    </message>
    <message>
        <source>NEGATIVECOLOR &apos;%1&apos; is no colour: write #RRGGBB</source>
        <translation>NEGATIVECOLOR &apos;%1&apos; is no colour: write #RRGGBB</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no style: write the letters b, i and u (bold, italic, underline) or nothing</source>
        <translation>&apos;%1&apos; is no style: write the letters b, i and u (bold, italic, underline) or nothing</translation>
    </message>
    <message>
        <source>NUMBER: &apos;%1&apos; is not a number</source>
        <translation>NUMBER: &apos;%1&apos; is not a number</translation>
    </message>
</context>
<context>
    <name>zr::BatchCommand</name>
    <message>
        <source>Kan inte hitta rapporten %1</source>
        <translation>Cannot find the report %1</translation>
    </message>
    <message>
        <source>no rows: nothing to run</source>
        <translation>no rows: nothing to run</translation>
    </message>
    <message>
        <source>no rows in this shard: nothing to run</source>
        <translation>no rows in this shard: nothing to run</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not written, as runs failed; an earlier file stays as it was</source>
        <translation>&quot;%1&quot; is not written, as runs failed; an earlier file stays as it was</translation>
    </message>
</context>
<context>
    <name>zr::BatchLog</name>
    <message>
        <source>Cannot write the manifest &quot;%1&quot;: %2</source>
        <translation>Cannot write the manifest &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 of %2 runs</source>
        <translation>%1 of %2 runs</translation>
    </message>
    <message>
        <source>, %1 a second, %2 left</source>
        <translation>, %1 a second, %2 left</translation>
    </message>
    <message>
        <source>the manifest &quot;%1&quot; is incomplete: %2</source>
        <translation>the manifest &quot;%1&quot; is incomplete: %2</translation>
    </message>
    <message>
        <source>%1 of %2 runs failed:</source>
        <translation>%1 of %2 runs failed:</translation>
    </message>
    <message>
        <source>run %1 (%2), %3:</source>
        <translation>run %1 (%2), %3:</translation>
    </message>
    <message>
        <source>%1 runs, %2</source>
        <translation>%1 runs, %2</translation>
    </message>
</context>
<context>
    <name>zr::BatchOptions</name>
    <message>
        <source>--%1 &apos;%2&apos; is not a whole number from %3 to %4</source>
        <translation>--%1 &apos;%2&apos; is not a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>--shard &apos;%1&apos; is not K/N with 0 &lt;= K &lt; N (e.g. 0/3, 1/3, 2/3)</source>
        <translation>--shard &apos;%1&apos; is not K/N with 0 &lt;= K &lt; N (e.g. 0/3, 1/3, 2/3)</translation>
    </message>
    <message>
        <source>A worker process of a batch.</source>
        <translation>A worker process of a batch.</translation>
    </message>
    <message>
        <source>export, print: one run of the template for each row the statement returns, its columns as :PARA1 to :PARA9; -o is then a pattern: {1} to {9} are the row&apos;s values, {n} the run&apos;s number; a pattern without them puts every run into one document. check: checks the statement&apos;s columns against the template.</source>
        <translation>export, print: one run of the template for each row the statement returns, its columns as :PARA1 to :PARA9; -o is then a pattern: {1} to {9} are the row&apos;s values, {n} the run&apos;s number; a pattern without them puts every run into one document. check: checks the statement&apos;s columns against the template.</translation>
    </message>
    <message>
        <source>As --each, with the rows of a CSV file (comma-separated, UTF-8).</source>
        <translation>As --each, with the rows of a CSV file (comma-separated, UTF-8).</translation>
    </message>
    <message>
        <source>The first line of the --each-file names the columns and is skipped.</source>
        <translation>The first line of the --each-file names the columns and is skipped.</translation>
    </message>
    <message>
        <source>export --each: the number of worker processes (default: one per core).</source>
        <translation>export --each: the number of worker processes (default: one per core).</translation>
    </message>
    <message>
        <source>--each: writes one JSON object a line for each run as it ends (number, values, output, pages, status, error, seconds).</source>
        <translation>--each: writes one JSON object a line for each run as it ends (number, values, output, pages, status, error, seconds).</translation>
    </message>
    <message>
        <source>export --each: skips the runs whose output exists, so that a stopped batch resumes.</source>
        <translation>export --each: skips the runs whose output exists, so that a stopped batch resumes.</translation>
    </message>
    <message>
        <source>--each: runs only the rows whose position (from 0, in the statement&apos;s order) modulo N is K.</source>
        <translation>--each: runs only the rows whose position (from 0, in the statement&apos;s order) modulo N is K.</translation>
    </message>
    <message>
        <source>print --each: every run in one print job.</source>
        <translation>print --each: every run in one print job.</translation>
    </message>
    <message>
        <source>--each needs a statement</source>
        <translation>--each needs a statement</translation>
    </message>
    <message>
        <source>give either --each or --each-file, not both</source>
        <translation>give either --each or --each-file, not both</translation>
    </message>
    <message>
        <source>--each-header is for --each-file</source>
        <translation>--each-header is for --each-file</translation>
    </message>
    <message>
        <source>--%1 needs --each or --each-file</source>
        <translation>--%1 needs --each or --each-file</translation>
    </message>
    <message>
        <source>--params does not go with --each or --each-file: the rows give the parameters</source>
        <translation>--params does not go with --each or --each-file: the rows give the parameters</translation>
    </message>
    <message>
        <source>-o - does not go with --each or --each-file: the runs are written to files</source>
        <translation>-o - does not go with --each or --each-file: the runs are written to files</translation>
    </message>
</context>
<context>
    <name>zr::BatchPlan</name>
    <message>
        <source>run %1 (%2) writes &quot;%3&quot;</source>
        <translation>run %1 (%2) writes &quot;%3&quot;</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>the output pattern gives two runs one file, so no run is started:
  %1</source>
        <translation>the output pattern gives two runs one file, so no run is started:
  %1</translation>
    </message>
    <message>
        <source>the output name of run %1 is longer than %2 bytes: &quot;%3&quot;</source>
        <translation>the output name of run %1 is longer than %2 bytes: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>the --each statement has no ORDER BY: without an order on a key its rows may come in another order each time, and shards then miss or repeat rows</source>
        <translation>the --each statement has no ORDER BY: without an order on a key its rows may come in another order each time, and shards then miss or repeat rows</translation>
    </message>
    <message>
        <source>the --each statement returns %1 columns; a run takes at most %2 (:PARA1 to :PARA%2)</source>
        <translation>the --each statement returns %1 columns; a run takes at most %2 (:PARA1 to :PARA%2)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>the output pattern names {%1}, and the rows have %2 values</source>
        <translation>the output pattern names {%1}, and the rows have %2 values</translation>
    </message>
</context>
<context>
    <name>zr::BatchWorkers</name>
    <message>
        <source>no worker process starts: %1</source>
        <translation>no worker process starts: %1</translation>
    </message>
    <message>
        <source>the worker process answered what is no run: %1</source>
        <translation>the worker process answered what is no run: %1</translation>
    </message>
    <message>
        <source>the worker process crashed: %1</source>
        <translation>the worker process crashed: %1</translation>
    </message>
    <message>
        <source>the worker process ended with exit status %1</source>
        <translation>the worker process ended with exit status %1</translation>
    </message>
</context>
<context>
    <name>zr::CsvRows</name>
    <message>
        <source>a quote inside a field that does not begin with one (write the field in quotes and double the quote)</source>
        <translation>a quote inside a field that does not begin with one (write the field in quotes and double the quote)</translation>
    </message>
    <message>
        <source>the quoted field is not closed</source>
        <translation>the quoted field is not closed</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>text after the closing quote of a field</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>the text is not UTF-8</translation>
    </message>
    <message>
        <source>%1 fields; a run takes at most %2 (:PARA1 to :PARA%2)</source>
        <translation>%1 fields; a run takes at most %2 (:PARA1 to :PARA%2)</translation>
    </message>
    <message>
        <source>%1 fields, where the first row has %2</source>
        <translation>%1 fields, where the first row has %2</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>No such file</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>zr::EachCheck</name>
    <message>
        <source>the --each statement is not checked: give --connect</source>
        <translation>the --each statement is not checked: give --connect</translation>
    </message>
    <message>
        <source>--each: warning: %1</source>
        <translation>--each: warning: %1</translation>
    </message>
    <message>
        <source>--each: the statement does not prepare: %1</source>
        <translation>--each: the statement does not prepare: %1</translation>
    </message>
    <message>
        <source>the columns of the --each statement are not checked: %1 tells the columns of a statement only by running it</source>
        <translation>the columns of the --each statement are not checked: %1 tells the columns of a statement only by running it</translation>
    </message>
    <message>
        <source>--each: the statement returns %1 columns; a run takes at most %2 (:PARA1 to :PARA%2)</source>
        <translation>--each: the statement returns %1 columns; a run takes at most %2 (:PARA1 to :PARA%2)</translation>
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
        <translation>Database</translation>
    </message>
    <message>
        <source>&amp;Typ:</source>
        <translation>&amp;Type:</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Databastyp</source>
        <translation>Database type</translation>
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
        <translation>Choose database file</translation>
    </message>
    <message>
        <source>A&amp;nvändare:</source>
        <translation>U&amp;ser:</translation>
    </message>
    <message>
        <source>Användare</source>
        <translation>User</translation>
    </message>
    <message>
        <source>&amp;Lösenord:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Lösenord</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&amp;Databas</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <source>&amp;Anslut</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>Anslut</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>&amp;Fråga:</source>
        <translation>&amp;Query:</translation>
    </message>
    <message>
        <source>Fråga</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Ctrl+Enter kör frågan</source>
        <translation>Ctrl+Enter runs the query</translation>
    </message>
    <message>
        <source>&amp;Kör</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Kör</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Rapport</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Rapportfil</source>
        <translation>Report file</translation>
    </message>
    <message>
        <source>Välj rapportfil</source>
        <translation>Choose report file</translation>
    </message>
    <message>
        <source>&amp;Parametrar:</source>
        <translation>P&amp;arameters:</translation>
    </message>
    <message>
        <source>Parametrar</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Värden åtskilda med ; (:PARA1, :PARA2, ...)</source>
        <translation>Values separated by ; (:PARA1, :PARA2, ...)</translation>
    </message>
    <message>
        <source>Skriv &amp;Ut</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Skriv Ut</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Resultat</source>
        <translation>Result</translation>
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
        <translation>ODBC data source</translation>
    </message>
    <message>
        <source>Öppna rapport</source>
        <translation>Open Report</translation>
    </message>
    <message>
        <source>Rapportmallar (*.ini)</source>
        <translation>Report templates (*.ini)</translation>
    </message>
    <message>
        <source>Öppna databasfil</source>
        <translation>Open Database File</translation>
    </message>
    <message>
        <source>SQLite-databaser (*.sqlite *.sqlite3 *.db);;Alla filer (*)</source>
        <translation>SQLite databases (*.sqlite *.sqlite3 *.db);;All files (*)</translation>
    </message>
    <message>
        <source>Klart</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Kunde inte ansluta</source>
        <translation>Could not connect</translation>
    </message>
    <message>
        <source>Databa&amp;sfil</source>
        <translation>Database &amp;file</translation>
    </message>
    <message>
        <source>Datakälla (D&amp;SN)</source>
        <translation>Data source (D&amp;SN)</translation>
    </message>
</context>
<context>
    <name>zr::TPageSetupForm</name>
    <message>
        <source>Är du säker på att du vill spara dessa inställningar som standard?</source>
        <translation>Are you sure you want to save these settings as the default?</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; är inget giltigt tal.</source>
        <translation>%1: &apos;%2&apos; is not a valid number.</translation>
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
        <translation>The zoom of the page shown</translation>
    </message>
    <message>
        <source>Sida</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Den visade sidans nummer och antalet sidor</source>
        <translation>The number of the page shown and the number of pages</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Tips om kontrollen under pekaren</source>
        <translation>A hint about the control under the pointer</translation>
    </message>
    <message>
        <source>Sökning</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Antalet träffar och den som visas</source>
        <translation>The number of matches and the one shown</translation>
    </message>
    <message>
        <source>Sida %1 av %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Ingen träff</source>
        <translation>No match</translation>
    </message>
    <message>
        <source>Träff %1 av %2</source>
        <translation>Match %1 of %2</translation>
    </message>
    <message>
        <source>Fel i utskrift: </source>
        <translation>Print error: </translation>
    </message>
    <message>
        <source>rapport</source>
        <translation>report</translation>
    </message>
    <message>
        <source>Spara som</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;PNG (*.png);;SVG (*.svg)</source>
        <translation>PDF (*.pdf);;PNG (*.png);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the file type is not PDF, PNG or SVG</source>
        <translation>Cannot save &quot;%1&quot;: the file type is not PDF, PNG or SVG</translation>
    </message>
    <message>
        <source>Ingen skrivare: sidorna visas för %1</source>
        <translation>No printer: the pages are shown for %1</translation>
    </message>
    <message>
        <source>av %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>Sida %1–%2 av %3</source>
        <translation>Pages %1–%2 of %3</translation>
    </message>
    <message>
        <source>Sidan finns inte: %1 sidor</source>
        <translation>No such page: %1 pages</translation>
    </message>
</context>
<context>
    <name>zr::TPrinterSetupDialog</name>
    <message>
        <source>Skrivarinställningar</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Ingen skrivare hittades</source>
        <translation>No printer was found</translation>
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
        <translation>Print error: </translation>
    </message>
    <message>
        <source>Kunde inte skapa nödvändiga komponenter</source>
        <translation>Could not create the necessary components</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. Not a regular file</source>
        <translation>Cannot open file &quot;%1&quot;. Not a regular file</translation>
    </message>
    <message>
        <source>Kan inte hitta rapporten %1</source>
        <translation>Cannot find the report %1</translation>
    </message>
</context>
</TS>
