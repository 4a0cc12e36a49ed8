<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>red %1 green %2 blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 strands of %2</source>
        <translation>%1 Fäden von %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Blend of %1</source>
        <translation>Mischung aus %1</translation>
    </message>
    <message>
        <source>%1, error %2</source>
        <translation>%1, Abweichung %2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Thread Colour Finder</source>
        <extracomment>The kind of program, shown under its name in the desktop&apos;s menu.</extracomment>
        <translation>Garnfarben-Finder</translation>
    </message>
    <message>
        <source>Find the embroidery thread and two-thread blends nearest to a colour</source>
        <extracomment>The desktop menu&apos;s tooltip for the program.</extracomment>
        <translation>Das Stickgarn und die Mischungen aus zwei Garnen finden, die einer Farbe am nächsten kommen</translation>
    </message>
    <message>
        <source>embroidery;cross-stitch;floss;thread;colour;color;DMC;Anchor;blend;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by, each ended by a semicolon; words of your language, not the English ones.</extracomment>
        <translation>Sticken;Stickerei;Kreuzstich;Stickgarn;Garn;Farbe;DMC;Anchor;Mischung;</translation>
    </message>
</context>
<context>
    <name>FileTransfer</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation>dafür reicht der Speicher nicht</translation>
    </message>
    <message>
        <source>something went wrong that Huefinder did not expect</source>
        <translation>etwas ist schiefgegangen, womit Huefinder nicht gerechnet hat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 could not be imported, and nothing was changed: %2.</source>
        <translation>%1 konnte nicht importiert werden, und nichts wurde geändert: %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>MetafileRender</name>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>die Metadatei konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the metafile helper gave no usable picture</source>
        <translation>das Hilfsprogramm für Metadateien lieferte kein brauchbares Bild</translation>
    </message>
    <message>
        <source>not enough memory to hold the picture</source>
        <translation>nicht genug Speicher für das Bild</translation>
    </message>
    <message>
        <source>the metafile helper huefinder-emf is not installed</source>
        <translation>das Hilfsprogramm für Metadateien, huefinder-emf, ist nicht installiert</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>kein temporärer Ordner: %1</translation>
    </message>
    <message>
        <source>the metafile helper could not be started: %1</source>
        <translation>das Hilfsprogramm für Metadateien konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>drawing the metafile took too long</source>
        <translation>das Zeichnen der Metadatei dauerte zu lange</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the metafile could not be drawn (its converter stopped)</source>
        <translation>die Metadatei konnte nicht gezeichnet werden (ihr Konverter brach ab)</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Find the embroidery thread nearest to a colour</source>
        <extracomment>The software centre&apos;s one-line summary: no full stop at the end.</extracomment>
        <translation>Das Stickgarn finden, das einer Farbe am nächsten kommt</translation>
    </message>
    <message>
        <source>Huefinder finds embroidery threads for a colour. Give it one colour, typed as red, green and blue, chosen as a thread of a floss range, or picked with an eyedropper from a picture, and it shows the nearest single thread of the current floss range and the 100 nearest blends: two different threads stitched together in the needle.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Huefinder findet Stickgarne zu einer Farbe. Geben Sie ihm eine Farbe – als Rot, Grün und Blau eingetippt, als Garn eines Garnsortiments gewählt oder mit der Pipette aus einem Bild aufgenommen –, und es zeigt das nächste einzelne Garn des aktuellen Garnsortiments und die 100 nächsten Mischungen: zwei verschiedene Garne, zusammen in der Nadel verstickt.</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Funktionen:</translation>
    </message>
    <message>
        <source>Floss ranges for DMC stranded cotton, DMC monochrome, Anchor and Madeira</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Garnsortimente für DMC-Sticktwist, DMC Monochrome, Anchor und Madeira</translation>
    </message>
    <message>
        <source>Alternatives to a thread: the nearest other thread and blends without it</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Alternativen zu einem Garn: das nächste andere Garn und Mischungen ohne dieses Garn</translation>
    </message>
    <message>
        <source>The threads that make each blend, and its error from the wanted colour</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Die Garne jeder Mischung und ihre Abweichung von der gewünschten Farbe</translation>
    </message>
    <message>
        <source>Every other brand as a range of your own, added from a table of readings, a GIMP palette or a KXStitch floss scheme, with the same search, blends and comparisons</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Jede andere Marke als eigenes Garnsortiment, hinzugefügt aus einer Tabelle von Messwerten, einer GIMP-Palette oder einem KXStitch-Garnschema, mit derselben Suche, denselben Mischungen und Vergleichen</translation>
    </message>
    <message>
        <source>Palettes out for GIMP, Inkscape, Krita and pattern programs</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Paletten-Export für GIMP, Inkscape, Krita und Stickmusterprogramme</translation>
    </message>
    <message>
        <source>A command-line matcher for scripts and pattern pipelines</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Ein Befehlszeilenprogramm für den Farbvergleich in Skripten und Stickmuster-Abläufen</translation>
    </message>
    <message>
        <source>embroidery</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>Sticken</translation>
    </message>
    <message>
        <source>cross-stitch</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>Kreuzstich</translation>
    </message>
    <message>
        <source>floss</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>Stickgarn</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>Garn</translation>
    </message>
    <message>
        <source>palette</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>Farbpalette</translation>
    </message>
</context>
<context>
    <name>OwnedStore</name>
    <message>
        <source>it would be %1 bytes, too large for a list of thread numbers (at most %2 bytes are read)</source>
        <translation>die Datei wäre %1 Bytes groß, zu groß für eine Liste von Garnnummern (höchstens %2 Bytes werden gelesen)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>die Datei konnte nicht erneut gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>OwnedThreads</name>
    <message>
        <source>My Threads</source>
        <translation>Meine Garne</translation>
    </message>
    <message>
        <source>The list of threads you own in this range (%1) could not be read: %2.</source>
        <translation>Die Liste Ihrer eigenen Garne dieses Sortiments (%1) konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>You own no thread of this range yet: check yours in Edit &gt; My Threads…</source>
        <translation>Noch kein eigenes Garn in diesem Sortiment: markieren Sie Ihre Garne unter Bearbeiten &gt; Meine Garne…</translation>
    </message>
    <message>
        <source>%1 The list below starts empty; OK replaces that file.</source>
        <translation>%1 Die Liste unten beginnt leer; OK ersetzt diese Datei.</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Die Liste Ihrer eigenen Garne konnte nicht in %1 gespeichert werden: %2. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Nearest %1 Colour I Own</source>
        <translation>Nächste eigene Farbe aus %1</translation>
    </message>
    <message>
        <source>Nearest %1 Colour</source>
        <translation>Nächste Farbe aus %1</translation>
    </message>
    <message>
        <source>Blends of Threads I Own. Nearer top = less error.</source>
        <translation>Mischungen eigener Garne. Weiter oben = genauer.</translation>
    </message>
    <message>
        <source>Closest Blended Colours. Nearer top = less error. </source>
        <translation>Nächste Mischfarben. Weiter oben = genauer. </translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>die Datei endet vor ihrer letzten Pixelzeile</translation>
    </message>
    <message>
        <source>not an enhanced metafile</source>
        <translation>keine Enhanced-Metafile-Datei</translation>
    </message>
    <message>
        <source>the file ends before its last record</source>
        <translation>die Datei endet vor ihrem letzten Datensatz</translation>
    </message>
    <message>
        <source>damaged: a record has an impossible size</source>
        <translation>beschädigt: ein Datensatz hat eine unmögliche Größe</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>All Graphics Files (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</source>
        <translation>Alle Grafikdateien (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG&apos;s (*.jpg *.jpeg)</source>
        <translation>JPEG-Bilder (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Metafiles (*.emf)</source>
        <translation>Metadateien (*.emf)</translation>
    </message>
    <message>
        <source>GIF&apos;s (*.gif)</source>
        <translation>GIF-Bilder (*.gif)</translation>
    </message>
    <message>
        <source>PNG&apos;s (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>WebP pictures (*.webp)</source>
        <translation>WebP-Bilder (*.webp)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>TIFF-Bilder (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2.</source>
        <translation>Das Bild „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>it is too large to hold in memory (%1 x %2 pixels)</source>
        <translation>es ist zu groß für den Speicher (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>Huefinder does not read this kind of file; it opens BMP, JPEG, GIF, PNG, EMF, WebP and TIFF pictures</source>
        <translation>Huefinder liest diese Art von Datei nicht; es öffnet BMP-, JPEG-, GIF-, PNG-, EMF-, WebP- und TIFF-Bilder</translation>
    </message>
    <message>
        <source>there is not enough memory to hold it</source>
        <translation>dafür reicht der Speicher nicht</translation>
    </message>
</context>
<context>
    <name>RangeImport</name>
    <message>
        <source>Huefinder thread list</source>
        <translation>Huefinder-Garnliste</translation>
    </message>
    <message>
        <source>table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>KXStitch floss scheme</source>
        <translation>KXStitch-Garnschema</translation>
    </message>
    <message>
        <source>it holds NUL bytes, as a picture or a program does: it is no list of threads</source>
        <translation>die Datei enthält NUL-Bytes wie ein Bild oder ein Programm: sie ist keine Garnliste</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is none of the forms a range is read from: a Huefinder thread list, a table with a header naming a &quot;number&quot; column, a GIMP palette or a KXStitch floss scheme</source>
        <translation>die Datei hat keine der Formen, aus denen ein Sortiment gelesen wird: Huefinder-Garnliste, Tabelle mit einer Kopfzeile, die eine Spalte „number“ nennt, GIMP-Palette oder KXStitch-Garnschema</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>zum Lesen reicht der Speicher nicht</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Error RMS</source>
        <translation>RMS-Abw.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <source>Picking from the screen on Wayland needs the desktop portal&apos;s colour picker (xdg-desktop-portal), which did not answer.</source>
        <translation>Die Farbaufnahme vom Bildschirm braucht unter Wayland die Farbauswahl des Desktop-Portals (xdg-desktop-portal), und diese hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Waiting for the desktop portal&apos;s colour picker to answer.</source>
        <translation>Warten auf die Antwort der Farbauswahl des Desktop-Portals.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>R:%1 G:%2 B:%3
#%4</source>
        <translation>R:%1 G:%2 B:%3
#%4</translation>
    </message>
</context>
<context>
    <name>TFlossRangesDialog</name>
    <message>
        <source>Floss Ranges</source>
        <translation>Garnsortimente</translation>
    </message>
</context>
<context>
    <name>TRangeColours</name>
    <message>
        <source>Thread Colours</source>
        <translation>Garnfarben</translation>
    </message>
    <message>
        <source>%1 The list below starts with no colours of yours; OK replaces that file.</source>
        <translation>%1 Die Liste unten beginnt ohne eigene Farben; OK ersetzt diese Datei.</translation>
    </message>
    <message>
        <source>Your colours could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Ihre Farben konnten nicht in %1 gespeichert werden: %2. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>%1 (your colour; listed %2)</source>
        <translation>%1 (Ihre Farbe; laut Liste %2)</translation>
    </message>
</context>
<context>
    <name>TRangeThreadsCache</name>
    <message>
        <source>%1 was not found</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>TUserColourStore</name>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2.</source>
        <translation>Ihre Farben der Garne dieses Sortiments (%1) konnten nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2</source>
        <translation>Ihre Farben der Garne dieses Sortiments (%1) konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>die Datei konnte nicht erneut gelesen werden: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>ThreadList</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserRanges</name>
    <message>
        <source>a range needs a title</source>
        <translation>ein Sortiment braucht einen Titel</translation>
    </message>
</context>
<context>
    <name>huefinder::TAboutBox</name>
    <message>
        <source>Huefinder 1.0

Finds the embroidery thread that comes nearest to a colour, and the blends of two threads that come nearest after it.

Type the red, green and blue of a colour, choose a thread of the current floss range to find an alternative to it, look a thread up by its number or name, or pick a colour from a picture. Huefinder shows the nearest thread and lists the hundred nearest blends, best first, with the pairs of threads that make them. Four floss ranges come with it: DMC Cotton Floss, DMC Monochrome Floss, Anchor Floss and Madeira Floss; more can be declared in Strandmix.ini.

History:
Version 1.0, 17 June 2020: the first release, matching typed, chosen and picked colours, with the thread lookup and the floss range menu.

The sheep in the picture is a Jacob, an old breed with a fleece spotted brown and white, and two, four or even six horns. Spinners sort its colours apart or card them together for shades from cream to dark brown without any dye: blending, as this program does with threads.</source>
        <translation>Huefinder 1.0

Findet das Stickgarn, das einer Farbe am nächsten kommt, und die Mischungen aus zwei Garnen, die ihr danach am nächsten kommen.

Tippen Sie Rot, Grün und Blau einer Farbe ein, wählen Sie ein Garn des aktuellen Garnsortiments, um eine Alternative dazu zu finden, suchen Sie ein Garn nach Nummer oder Name, oder nehmen Sie eine Farbe aus einem Bild auf. Huefinder zeigt das nächste Garn und listet die hundert nächsten Mischungen auf, die beste zuerst, mit den Garnpaaren, aus denen sie bestehen. Vier Garnsortimente gehören dazu: DMC Cotton Floss, DMC Monochrome Floss, Anchor Floss und Madeira Floss; weitere lassen sich in Strandmix.ini angeben.

Versionsgeschichte:
Version 1.0, 17. Juni 2020: die erste Ausgabe, mit dem Vergleich eingetippter, gewählter und aufgenommener Farben, der Garnsuche und dem Menü der Garnsortimente.

Das Schaf im Bild ist ein Jakobschaf, eine alte Rasse mit braun-weiß geflecktem Vlies und zwei, vier oder sogar sechs Hörnern. Spinnerinnen sortieren seine Farben auseinander oder kardieren sie zusammen zu Tönen von Creme bis Dunkelbraun, ganz ohne Färben: Mischen, wie es dieses Programm mit Garnen tut.</translation>
    </message>
    <message>
        <source>A Jacob sheep, spotted brown and white</source>
        <translation>Ein Jakobschaf, braun und weiß gefleckt</translation>
    </message>
    <message>
        <source>About Huefinder</source>
        <translation>Über Huefinder</translation>
    </message>
</context>
<context>
    <name>huefinder::TBlendSpreadDialog</name>
    <message>
        <source>Limit Spread</source>
        <translation>Abstand begrenzen</translation>
    </message>
    <message>
        <source>Spread limit in ΔE2000</source>
        <translation>Höchster Abstand in ΔE2000</translation>
    </message>
    <message>
        <source>Blend only threads within %1 ΔE2000 of each other (0: no limit)</source>
        <translation>Nur Garne mischen, die höchstens %1 ΔE2000 auseinanderliegen (0: keine Grenze)</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalents</name>
    <message>
        <source>among the threads you own</source>
        <translation>unter Ihren eigenen Garnen</translation>
    </message>
    <message>
        <source>the nearest thread but the one chosen</source>
        <translation>das nächste Garn außer dem gewählten</translation>
    </message>
    <message>
        <source>you own no thread of this range yet: all count</source>
        <translation>noch kein eigenes Garn in diesem Sortiment: alle zählen</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalentsWindow</name>
    <message>
        <source>Equivalents</source>
        <translation>Entsprechungen</translation>
    </message>
    <message>
        <source>Nearest thread of every range</source>
        <translation>Nächstes Garn jedes Sortiments</translation>
    </message>
    <message>
        <source>Double-click a line to switch to that range</source>
        <translation>Doppelklick auf eine Zeile wechselt zu diesem Sortiment</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Put the table on the clipboard, as tab-separated text</source>
        <translation>Die Tabelle als tabulatorgetrennten Text in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Nearest thread of every range to %1</source>
        <translation>Nächstes Garn jedes Sortiments zu %1</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Sortiment</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1 (your colour)</source>
        <translation>%1 (Ihre Farbe)</translation>
    </message>
    <message>
        <source>The range on show</source>
        <translation>Das angezeigte Sortiment</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>huefinder::TExportPaletteDialog</name>
    <message>
        <source>Export Palette</source>
        <translation>Palette exportieren</translation>
    </message>
    <message>
        <source>The threads of %1 as a palette, in the colours the window shows them (yours where you gave one):</source>
        <translation>Die Garne von %1 als Palette, in den Farben, die das Fenster zeigt (Ihre eigenen, wo Sie eine angegeben haben):</translation>
    </message>
    <message>
        <source>&amp;GIMP palette (.gpl), for GIMP, Inkscape, Krita and pattern programs</source>
        <translation>&amp;GIMP-Palette (.gpl), für GIMP, Inkscape, Krita und Stickmusterprogramme</translation>
    </message>
    <message>
        <source>&amp;CSV: number, name, R, G, B, hex</source>
        <translation>&amp;CSV: Nummer, Name, R, G, B, Hex</translation>
    </message>
    <message>
        <source>&amp;Only the threads I own</source>
        <translation>&amp;Nur eigene Garne</translation>
    </message>
    <message>
        <source>You own no thread of this range yet (Edit &gt; My Threads).</source>
        <translation>Noch kein eigenes Garn in diesem Sortiment (Bearbeiten &gt; Meine Garne).</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
</context>
<context>
    <name>huefinder::TFlossRangesDialog</name>
    <message>
        <source>Range</source>
        <translation>Sortiment</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Garne</translation>
    </message>
    <message>
        <source>Where from</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Ranges that come with Huefinder or Strandmix.ini declares (read only)</source>
        <translation>Sortimente, die Huefinder mitbringt oder Strandmix.ini angibt (schreibgeschützt)</translation>
    </message>
    <message>
        <source>Your own ranges</source>
        <translation>Ihre eigenen Sortimente</translation>
    </message>
    <message>
        <source>None yet: Add… reads a thread list, a table, a GIMP palette or a KXStitch scheme</source>
        <translation>Noch keine: Hinzufügen… liest eine Garnliste, eine Tabelle, eine GIMP-Palette oder ein KXStitch-Schema</translation>
    </message>
    <message>
        <source>Add a Floss Range</source>
        <translation>Garnsortiment hinzufügen</translation>
    </message>
    <message>
        <source>Floss ranges (*.csv *.tsv *.txt *.gpl *.xml);;All files (*)</source>
        <translation>Garnsortimente (*.csv *.tsv *.txt *.gpl *.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be added as a floss range: %2.</source>
        <translation>%1 kann nicht als Garnsortiment hinzugefügt werden: %2.</translation>
    </message>
    <message>
        <source>Title of the Floss Range</source>
        <translation>Titel des Garnsortiments</translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s) read from %1 (a %2). The range&apos;s title:</source>
        <translation>
            <numerusform>%n Garn aus %1 gelesen (%2). Titel des Sortiments:</numerusform>
            <numerusform>%n Garne aus %1 gelesen (%2). Titel des Sortiments:</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding %1: making the blends of every two threads…</source>
        <translation>%1 wird hinzugefügt: die Mischungen aus je zwei Garnen entstehen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <translation>%1 wurde nicht hinzugefügt: %2.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was added with %n thread(s). From %2:</source>
        <translation>
            <numerusform>„%1“ wurde mit %n Garn hinzugefügt. Aus %2:</numerusform>
            <numerusform>„%1“ wurde mit %n Garnen hinzugefügt. Aus %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a Floss Range</source>
        <translation>Garnsortiment umbenennen</translation>
    </message>
    <message>
        <source>The range&apos;s new title:</source>
        <translation>Neuer Titel des Sortiments:</translation>
    </message>
    <message>
        <source>The range was not renamed: %1.</source>
        <translation>Das Sortiment wurde nicht umbenannt: %1.</translation>
    </message>
    <message>
        <source>Remove the range &quot;%1&quot;? Its thread list and blend list are deleted.

The threads you own in it and your colours of its threads stay on disk, so adding the same range again under the same title brings them back.</source>
        <translation>Das Sortiment „%1“ entfernen? Seine Garnliste und seine Mischungsliste werden gelöscht.

Ihre eigenen Garne darin und Ihre Farben seiner Garne bleiben gespeichert: Wird dasselbe Sortiment unter demselben Titel wieder hinzugefügt, sind sie wieder da.</translation>
    </message>
    <message>
        <source>The range was not removed: %1.</source>
        <translation>Das Sortiment wurde nicht entfernt: %1.</translation>
    </message>
</context>
<context>
    <name>huefinder::THelpWindow</name>
    <message>
        <source>This page of the help is not shown: %1.</source>
        <translation>Diese Hilfeseite wird nicht angezeigt: %1.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>its tables or lists are nested more than %1 deep</source>
        <translation>ihre Tabellen oder Listen sind mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>Huefinder Help</source>
        <translation>Huefinder-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Opens in your web browser: %1</source>
        <translation>Öffnet sich in Ihrem Webbrowser: %1</translation>
    </message>
    <message>
        <source>This link is not followed: %1</source>
        <translation>Dieser Verweis wird nicht geöffnet: %1</translation>
    </message>
</context>
<context>
    <name>huefinder::TNavigatorWindow</name>
    <message>
        <source>Navigator</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>The whole picture; a red rectangle marks the part shown. Click or drag there, or press the arrow keys, to move it.</source>
        <translation>Das ganze Bild; ein rotes Rechteck zeigt den sichtbaren Teil. Klicken oder ziehen Sie dort, oder drücken Sie die Pfeiltasten, um ihn zu verschieben.</translation>
    </message>
    <message>
        <source>Open or paste a picture</source>
        <translation>Ein Bild öffnen oder einfügen</translation>
    </message>
</context>
<context>
    <name>huefinder::TOwnedThreadsDialog</name>
    <message>
        <source>Import Thread Numbers</source>
        <translation>Garnnummern importieren</translation>
    </message>
    <message>
        <source>Lists of thread numbers (*.txt *.csv);;All files (*)</source>
        <translation>Listen von Garnnummern (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Thread Numbers</source>
        <translation>Garnnummern exportieren</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>My Threads - %1</source>
        <translation>Meine Garne - %1</translation>
    </message>
    <message>
        <source>Check the %1 threads you own. With Edit &gt; Only Threads I Own, the nearest thread and the blends come from these alone.</source>
        <translation>Markieren Sie Ihre eigenen Garne aus %1. Mit Bearbeiten &gt; Nur eigene Garne kommen das nächste Garn und die Mischungen allein aus diesen.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Nur zeigen: Nummer oder Teil eines Namens</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Nur diese Garne zeigen</translation>
    </message>
    <message>
        <source>Threads of %1</source>
        <translation>Garne von %1</translation>
    </message>
    <message>
        <source>I own this</source>
        <translation>Besitze ich</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>I own %1 %2</source>
        <translation>Ich besitze %1 %2</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Keine markieren</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>%1 of %2 threads checked</source>
        <translation>%1 von %2 Garnen markiert</translation>
    </message>
    <message>
        <source>%1 holds no thread numbers: nothing was checked.</source>
        <translation>%1 enthält keine Garnnummern: nichts wurde markiert.</translation>
    </message>
    <message>
        <source>My %1 threads.txt</source>
        <translation>Meine Garne %1.txt</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved: %1.</source>
        <translation>Die Liste Ihrer eigenen Garne konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Meine Garne</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureLoader</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: there is not enough memory to hold it.</source>
        <translation>Das Bild „%1“ kann nicht geöffnet werden: dafür reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>„%1“ wird geöffnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>huefinder::TPicturePanel</name>
    <message>
        <source>Zoom = %1%</source>
        <translation>Zoom = %1%</translation>
    </message>
    <message>
        <source>Error during Paste Operation</source>
        <translation>Fehler beim Einfügen</translation>
    </message>
    <message>
        <source>Sorry, Failed to copy image to clipboard.</source>
        <translation>Das Bild konnte leider nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>Picture, zoom %1%</source>
        <translation>Bild, Zoom %1%</translation>
    </message>
    <message>
        <source>Drag to move the picture</source>
        <translation>Ziehen, um das Bild zu verschieben</translation>
    </message>
    <message>
        <source>Click to take the colour under the pointer</source>
        <translation>Klicken, um die Farbe unter dem Zeiger aufzunehmen</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureTools</name>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there. It has been removed from the recent pictures.</source>
        <translation>Das Bild %1 ist nicht mehr vorhanden. Es wurde aus den zuletzt geöffneten Bildern entfernt.</translation>
    </message>
</context>
<context>
    <name>huefinder::TPortalColourPicker</name>
    <message>
        <source>There is no session bus.</source>
        <translation>Es gibt keinen Sitzungsbus.</translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation>Das Desktop-Portal lieferte keine Farbe.</translation>
    </message>
</context>
<context>
    <name>huefinder::TResultDisplay</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Entered colour, %1</source>
        <translation>Eingegebene Farbe, %1</translation>
    </message>
    <message>
        <source>No thread</source>
        <translation>Kein Garn</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Keine Mischung</translation>
    </message>
    <message>
        <source>%1 not in this range</source>
        <translation>%1 nicht in diesem Sortiment</translation>
    </message>
</context>
<context>
    <name>huefinder::TScreenPicker</name>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>Das Desktop-Portal konnte keine Farbe aufnehmen: %1</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Der Bildschirm konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadColoursDialog</name>
    <message>
        <source>Thread Colours</source>
        <translation>Garnfarben</translation>
    </message>
    <message>
        <source>L* %1, a* %2, b* %3</source>
        <translation>L* %1, a* %2, b* %3</translation>
    </message>
    <message>
        <source>The listed colour; no colour of yours</source>
        <translation>Die Listenfarbe; keine eigene Farbe</translation>
    </message>
    <message>
        <source>Listed colour %1; none of yours</source>
        <translation>Listenfarbe %1; keine eigene</translation>
    </message>
    <message>
        <source>Left: the listed colour. Right: yours, %1</source>
        <translation>Links: die Listenfarbe. Rechts: Ihre, %1</translation>
    </message>
    <message>
        <source>, from your reading %1 (D50)</source>
        <translation>, aus Ihrem Messwert %1 (D50)</translation>
    </message>
    <message>
        <source>Listed colour %1; yours %2</source>
        <translation>Listenfarbe %1; Ihre %2</translation>
    </message>
    <message>
        <source>Choose a thread in the list.</source>
        <translation>Wählen Sie ein Garn in der Liste.</translation>
    </message>
    <message>
        <source>%1 %2: your colour</source>
        <translation>%1 %2: Ihre Farbe</translation>
    </message>
    <message>
        <source>%1 %2: the listed colour</source>
        <translation>%1 %2: die Listenfarbe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour. Type red, green and blue, each 0 to 255, such as 200,60,80, or #C83C50 (red first).</source>
        <translation>„%1“ ist keine Farbe. Geben Sie Rot, Grün und Blau ein, jeweils 0 bis 255, etwa 200,60,80, oder #C83C50 (Rot zuerst).</translation>
    </message>
    <message>
        <source>Colour of %1 %2</source>
        <translation>Farbe von %1 %2</translation>
    </message>
    <message>
        <source>%1 holds no readings: nothing was changed.</source>
        <translation>%1 enthält keine Messwerte: nichts wurde geändert.</translation>
    </message>
    <message>
        <source>your colours with it could not be kept: %1</source>
        <translation>Ihre Farben damit konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>My %1 colours.csv</source>
        <translation>Meine Farben %1.csv</translation>
    </message>
    <message>
        <source>Import Thread Colours</source>
        <translation>Garnfarben importieren</translation>
    </message>
    <message>
        <source>Tables of colours (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Farbtabellen (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Thread Colours</source>
        <translation>Garnfarben exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Where the %1 colours come from</source>
        <translation>Woher die Farben von %1 stammen</translation>
    </message>
    <message>
        <source>Nothing is recorded for this range: its list file is not one that comes with Huefinder, or RangeSources.ini is missing.</source>
        <translation>Für dieses Sortiment ist nichts vermerkt: seine Listendatei gehört nicht zu Huefinder, oder RangeSources.ini fehlt.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>How they were made</source>
        <translation>Wie sie entstanden</translation>
    </message>
    <message>
        <source>Measured on a skein</source>
        <translation>An einem Strang gemessen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Thread Colours - %1</source>
        <translation>Garnfarben - %1</translation>
    </message>
    <message>
        <source>Where the colours come from</source>
        <translation>Woher die Farben stammen</translation>
    </message>
    <message>
        <source>Give a thread the colour it really has: measured with a colorimeter, or picked from a photo of the skein. The nearest thread and the blends of %1 then use it; the list&apos;s own colour stays beside it.</source>
        <translation>Geben Sie einem Garn die Farbe, die es wirklich hat: mit einem Colorimeter gemessen oder aus einem Foto des Strangs aufgenommen. Das nächste Garn und die Mischungen von %1 verwenden dann diese; die Farbe der Liste bleibt daneben stehen.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Nur zeigen: Nummer oder Teil eines Namens</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Nur diese Garne zeigen</translation>
    </message>
    <message>
        <source>Only threads with your colours</source>
        <translation>Nur Garne mit eigenen Farben</translation>
    </message>
    <message>
        <source>Show only the threads you gave a colour of your own</source>
        <translation>Nur die Garne zeigen, denen Sie eine eigene Farbe gegeben haben</translation>
    </message>
    <message>
        <source>Threads of %1 and their colours</source>
        <translation>Garne von %1 und ihre Farben</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Listed | Yours</source>
        <translation>Liste | Ihre</translation>
    </message>
    <message>
        <source>Listed R,G,B</source>
        <translation>R,G,B laut Liste</translation>
    </message>
    <message>
        <source>Your R,G,B</source>
        <translation>Ihr R,G,B</translation>
    </message>
    <message>
        <source>How far your colour lies from the listed one (CIEDE2000)</source>
        <translation>Wie weit Ihre Farbe von der Listenfarbe abweicht (CIEDE2000)</translation>
    </message>
    <message>
        <source>R,G,B or #RRGGBB</source>
        <translation>R,G,B / #RRGGBB</translation>
    </message>
    <message>
        <source>Colour of the chosen thread</source>
        <translation>Farbe des gewählten Garns</translation>
    </message>
    <message>
        <source>Type red, green and blue (0 to 255), such as 200,60,80, or #C83C50 (red first), then press Enter</source>
        <translation>Rot, Grün und Blau eingeben (0 bis 255), etwa 200,60,80, oder #C83C50 (Rot zuerst), dann Enter drücken</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Choose the colour in a colour dialog, or pick it from the screen there</source>
        <translation>Die Farbe in einem Farbdialog wählen oder dort vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Use Entered Colour</source>
        <translation>Eingegebene Farbe verwenden</translation>
    </message>
    <message>
        <source>The colour the main window searched for last (%1): typed, or picked from a picture of the skein</source>
        <translation>Die Farbe, nach der das Hauptfenster zuletzt gesucht hat (%1): eingetippt oder aus einem Bild des Strangs aufgenommen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>The chosen thread takes its listed colour again</source>
        <translation>Das gewählte Garn erhält wieder seine Listenfarbe</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Every thread takes its listed colour again</source>
        <translation>Jedes Garn erhält wieder seine Listenfarbe</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadPickerForm</name>
    <message>
        <source>Your own floss range</source>
        <translation>Ihr eigenes Garnsortiment</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Export &amp;Palette…</source>
        <translation>Palette e&amp;xportieren…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Image</source>
        <translation>Bild &amp;einfügen</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Vom &amp;Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Navigator</source>
        <translation>&amp;Navigator</translation>
    </message>
    <message>
        <source>Choose &amp;Floss Range</source>
        <translation>&amp;Garnsortiment wählen</translation>
    </message>
    <message>
        <source>Floss &amp;Ranges…</source>
        <translation>Garn&amp;sortimente…</translation>
    </message>
    <message>
        <source>&amp;Match By</source>
        <translation>&amp;Vergleichen nach</translation>
    </message>
    <message>
        <source>&amp;RGB Distance</source>
        <translation>&amp;RGB-Abstand</translation>
    </message>
    <message>
        <source>&amp;Perceived Difference (CIEDE2000)</source>
        <translation>&amp;Wahrgenommener Unterschied (CIEDE2000)</translation>
    </message>
    <message>
        <source>My &amp;Threads…</source>
        <translation>&amp;Meine Garne…</translation>
    </message>
    <message>
        <source>Only Threads I &amp;Own</source>
        <translation>Nu&amp;r eigene Garne</translation>
    </message>
    <message>
        <source>Thread Co&amp;lours…</source>
        <translation>Garn&amp;farben…</translation>
    </message>
    <message>
        <source>&amp;Equivalents…</source>
        <translation>Ents&amp;prechungen…</translation>
    </message>
    <message>
        <source>&amp;Sample Size</source>
        <translation>&amp;Aufnahmegröße</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>&amp;Punkt</translation>
    </message>
    <message>
        <source>&amp;3 by 3 Average</source>
        <translation>&amp;3 × 3 gemittelt</translation>
    </message>
    <message>
        <source>&amp;5 by 5 Average</source>
        <translation>&amp;5 × 5 gemittelt</translation>
    </message>
    <message>
        <source>Declared in Strandmix.ini: %1</source>
        <translation>In Strandmix.ini angegeben: %1</translation>
    </message>
    <message>
        <source>Save the Palette</source>
        <translation>Palette speichern</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>GIMP palettes (*.gpl)</source>
        <translation>GIMP-Paletten (*.gpl)</translation>
    </message>
    <message>
        <source>The palette could not be saved to %1: %2.</source>
        <translation>Die Palette konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Palette exportieren</translation>
    </message>
    <message>
        <source>Huefinder - Search for Alternative Thread Colour</source>
        <translation>Huefinder - Alternative Garnfarbe suchen</translation>
    </message>
    <message>
        <source>Thread Colours</source>
        <translation>Garnfarben</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Meine Garne</translation>
    </message>
    <message>
        <source>Entered Colour</source>
        <translation>Eingegebene Farbe</translation>
    </message>
    <message>
        <source>Huefinder - Search for Nearest Thread Colour</source>
        <translation>Huefinder - Nächste Garnfarbe suchen</translation>
    </message>
    <message>
        <source>Check Floss defined by &apos;%1.csv&apos;</source>
        <translation>Garnsortiment aus &apos;%1.csv&apos; wählen</translation>
    </message>
    <message>
        <source>Limit &amp;Spread…</source>
        <translation>&amp;Abstand begrenzen…</translation>
    </message>
    <message>
        <source>Thread Colour</source>
        <translation>Garnfarbe</translation>
    </message>
    <message>
        <source>Type in number of  thread to search for.</source>
        <translation>Nummer des gesuchten Garns eingeben.</translation>
    </message>
    <message>
        <source>Search for a thread</source>
        <translation>Ein Garn suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>Enter Components</source>
        <translation>Farbwerte eingeben</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Swap Entry Method</source>
        <translation>Eingabe wechseln</translation>
    </message>
    <message>
        <source>Picked Colour</source>
        <translation>Aufgenommene Farbe</translation>
    </message>
    <message>
        <source>Closest DMC Colour:</source>
        <translation>Nächste DMC-Farbe:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Error RMS</source>
        <translation>RMS-Abw.</translation>
    </message>
    <message>
        <source>Chosen blend</source>
        <translation>Gewählte Mischung</translation>
    </message>
    <message>
        <source>Components of Blend</source>
        <translation>Garne der Mischung</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Vorheriges Paar</translation>
    </message>
    <message>
        <source>Pairs making this colour</source>
        <translation>Paare für diese Farbe</translation>
    </message>
    <message>
        <source>Number of combinations making this colour.</source>
        <translation>Anzahl der Kombinationen, die diese Farbe ergeben.</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Nächstes Paar</translation>
    </message>
    <message>
        <source>Picture tools</source>
        <translation>Bildwerkzeuge</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Pan Image</source>
        <translation>Bild verschieben</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Hineinzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Herauszoomen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Blends</source>
        <translation>M&amp;ischungen</translation>
    </message>
    <message>
        <source>&amp;Two Strands (1 + 1)</source>
        <translation>&amp;Zwei Fäden (1 + 1)</translation>
    </message>
    <message>
        <source>T&amp;hree Strands (2 + 1 and 1 + 1 + 1)</source>
        <translation>&amp;Drei Fäden (2 + 1 und 1 + 1 + 1)</translation>
    </message>
    <message>
        <source>P&amp;ick Colour</source>
        <translation>Farbe a&amp;ufnehmen</translation>
    </message>
    <message>
        <source>P&amp;an Image</source>
        <translation>Bil&amp;d verschieben</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>Hinein&amp;zoomen</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>&amp;Herauszoomen</translation>
    </message>
    <message>
        <source>Limit &amp;Spread (ΔE %1)…</source>
        <translation>&amp;Abstand begrenzen (ΔE %1)…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: huefinder [FILE]
       huefinder --help | --version

Finds the embroidery thread, and the two-thread blends, nearest to a colour.
FILE is a picture (BMP, JPEG, GIF, PNG, EMF, WebP or TIFF) to open at start.

Options:
  -h, --help     show this help and exit
  --version      show the program&apos;s name and version and exit
</source>
        <translation>Aufruf: huefinder [DATEI]
        huefinder --help | --version

Findet das Stickgarn und die Mischungen aus zwei Garnen, die einer Farbe am nächsten kommen.
DATEI ist ein Bild (BMP, JPEG, GIF, PNG, EMF, WebP oder TIFF), das beim Start geöffnet wird.

Optionen:
  -h, --help     diese Hilfe zeigen und beenden
  --version      Name und Version des Programms zeigen und beenden
</translation>
    </message>
    <message>
        <source>huefinder: no display could be opened%1; is the display running, and may this user use it?
</source>
        <translation>huefinder: kein Display konnte geöffnet werden%1; läuft das Display, und darf dieser Benutzer es verwenden?
</translation>
    </message>
</context>
</TS>
