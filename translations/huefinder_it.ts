<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Thread Colour Finder</source>
        <extracomment>The kind of program, shown under its name in the desktop&apos;s menu.</extracomment>
        <translation>Ricerca colori dei fili</translation>
    </message>
    <message>
        <source>Find the embroidery thread and two-thread blends nearest to a colour</source>
        <extracomment>The desktop menu&apos;s tooltip for the program.</extracomment>
        <translation>Trovare il filo da ricamo e le miscele di due fili più vicini a un colore</translation>
    </message>
    <message>
        <source>embroidery;cross-stitch;floss;thread;colour;color;DMC;Anchor;blend;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by, each ended by a semicolon; words of your language, not the English ones.</extracomment>
        <translation>ricamo;punto croce;filo;mouliné;colore;DMC;Anchor;miscela;</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Find the embroidery thread nearest to a colour</source>
        <extracomment>The software centre&apos;s one-line summary: no full stop at the end.</extracomment>
        <translation>Trovare il filo da ricamo più vicino a un colore</translation>
    </message>
    <message>
        <source>Huefinder finds embroidery threads for a colour. Give it one colour, typed as red, green and blue, chosen as a thread of a floss range, or picked with an eyedropper from a picture, and it shows the nearest single thread of the current floss range and the 100 nearest blends: two different threads stitched together in the needle.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floss ranges for DMC stranded cotton, DMC monochrome, Anchor and Madeira</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternatives to a thread: the nearest other thread and blends without it</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The threads that make each blend, and its error from the wanted colour</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every other brand as a range of your own, added from a table of readings, a GIMP palette or a KXStitch floss scheme, with the same search, blends and comparisons</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palettes out for GIMP, Inkscape, Krita and pattern programs</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command-line matcher for scripts and pattern pipelines</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>embroidery</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>ricamo</translation>
    </message>
    <message>
        <source>cross-stitch</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>punto croce</translation>
    </message>
    <message>
        <source>floss</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>mouliné</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>filo</translation>
    </message>
    <message>
        <source>palette</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>tavolozza</translation>
    </message>
</context>
<context>
    <name>TFlossRangesDialog</name>
    <message>
        <source>Floss Ranges</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TExportPaletteDialog</name>
    <message>
        <source>Export Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The threads of %1 as a palette, in the colours the window shows them (yours where you gave one):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;GIMP palette (.gpl), for GIMP, Inkscape, Krita and pattern programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CSV: number, name, R, G, B, hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Only the threads I own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You own no thread of this range yet (Edit &gt; My Threads).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TFlossRangesDialog</name>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranges that come with Huefinder or Strandmix.ini declares (read only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None yet: Add… reads a thread list, a table, a GIMP palette or a KXStitch scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Floss Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floss ranges (*.csv *.tsv *.txt *.gpl *.xml);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be added as a floss range: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title of the Floss Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s) read from %1 (a %2). The range&apos;s title:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Adding %1: making the blends of every two threads…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was added with %n thread(s). From %2:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a Floss Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range&apos;s new title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range was not renamed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the range &quot;%1&quot;? Its thread list and blend list are deleted.

The threads you own in it and your colours of its threads stay on disk, so adding the same range again under the same title brings them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range was not removed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadPickerForm</name>
    <message>
        <source>Your own floss range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>Export &amp;Palette…</source>
        <translation>Esporta &amp;tavolozza…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste Image</source>
        <translation>&amp;Incolla immagine</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Preleva dallo &amp;schermo</translation>
    </message>
    <message>
        <source>&amp;Navigator</source>
        <translation>&amp;Navigatore</translation>
    </message>
    <message>
        <source>Choose &amp;Floss Range</source>
        <translation>Scegli la &amp;gamma di fili</translation>
    </message>
    <message>
        <source>Floss &amp;Ranges…</source>
        <translation>Gamme di &amp;fili…</translation>
    </message>
    <message>
        <source>&amp;Match By</source>
        <translation>Confronta &amp;per</translation>
    </message>
    <message>
        <source>&amp;RGB Distance</source>
        <translation>Distanza &amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Perceived Difference (CIEDE2000)</source>
        <translation>Differenza &amp;percepita (CIEDE2000)</translation>
    </message>
    <message>
        <source>My &amp;Threads…</source>
        <translation>I &amp;miei fili…</translation>
    </message>
    <message>
        <source>Only Threads I &amp;Own</source>
        <translation>Solo i fili p&amp;osseduti</translation>
    </message>
    <message>
        <source>Thread Co&amp;lours…</source>
        <translation>Colo&amp;ri dei fili…</translation>
    </message>
    <message>
        <source>&amp;Equivalents…</source>
        <translation>&amp;Equivalenze…</translation>
    </message>
    <message>
        <source>&amp;Sample Size</source>
        <translation>&amp;Dimensione del campione</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>&amp;Punto</translation>
    </message>
    <message>
        <source>&amp;3 by 3 Average</source>
        <translation>Media &amp;3 × 3</translation>
    </message>
    <message>
        <source>&amp;5 by 5 Average</source>
        <translation>Media &amp;5 × 5</translation>
    </message>
    <message>
        <source>Declared in Strandmix.ini: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIMP palettes (*.gpl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
