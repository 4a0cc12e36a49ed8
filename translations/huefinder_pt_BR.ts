<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessible</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red %1 green %2 blue %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 strands of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, error %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Thread Colour Finder</source>
        <extracomment>The kind of program, shown under its name in the desktop&apos;s menu.</extracomment>
        <translation>Localizador de cores de linha</translation>
    </message>
    <message>
        <source>Find the embroidery thread and two-thread blends nearest to a colour</source>
        <extracomment>The desktop menu&apos;s tooltip for the program.</extracomment>
        <translation>Encontrar a linha de bordar e as mesclas de duas linhas mais próximas de uma cor</translation>
    </message>
    <message>
        <source>embroidery;cross-stitch;floss;thread;colour;color;DMC;Anchor;blend;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by, each ended by a semicolon; words of your language, not the English ones.</extracomment>
        <translation>bordado;ponto cruz;linha;meada;cor;DMC;Anchor;mescla;</translation>
    </message>
</context>
<context>
    <name>FileTransfer</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something went wrong that Huefinder did not expect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be imported, and nothing was changed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetafileRender</name>
    <message>
        <source>the metafile could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the metafile helper gave no usable picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory to hold the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the metafile helper huefinder-emf is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the metafile helper could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drawing the metafile took too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the metafile could not be drawn (its converter stopped)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Find the embroidery thread nearest to a colour</source>
        <extracomment>The software centre&apos;s one-line summary: no full stop at the end.</extracomment>
        <translation>Encontrar a linha de bordar mais próxima de uma cor</translation>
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
        <translation>bordado</translation>
    </message>
    <message>
        <source>cross-stitch</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>ponto cruz</translation>
    </message>
    <message>
        <source>floss</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>meada</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>linha</translation>
    </message>
    <message>
        <source>palette</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>paleta</translation>
    </message>
</context>
<context>
    <name>OwnedStore</name>
    <message>
        <source>it would be %1 bytes, too large for a list of thread numbers (at most %2 bytes are read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnedThreads</name>
    <message>
        <source>My Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of threads you own in this range (%1) could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You own no thread of this range yet: check yours in Edit &gt; My Threads…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The list below starts empty; OK replaces that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved to %1: %2. The file was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest %1 Colour I Own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest %1 Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blends of Threads I Own. Nearer top = less error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest Blended Colours. Nearer top = less error. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an enhanced metafile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends before its last record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged: a record has an impossible size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>All Graphics Files (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG&apos;s (*.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metafiles (*.emf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF&apos;s (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG&apos;s (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP pictures (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large to hold in memory (%1 x %2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huefinder does not read this kind of file; it opens BMP, JPEG, GIF, PNG, EMF, WebP and TIFF pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory to hold it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeImport</name>
    <message>
        <source>Huefinder thread list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KXStitch floss scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds NUL bytes, as a picture or a program does: it is no list of threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is none of the forms a range is read from: a Huefinder thread list, a table with a header naming a &quot;number&quot; column, a GIMP palette or a KXStitch floss scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Error RMS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <source>Picking from the screen on Wayland needs the desktop portal&apos;s colour picker (xdg-desktop-portal), which did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the desktop portal&apos;s colour picker to answer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick from Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R:%1 G:%2 B:%3
#%4</source>
        <translation type="unfinished"></translation>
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
    <name>TRangeColours</name>
    <message>
        <source>Thread Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The list below starts with no colours of yours; OK replaces that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your colours could not be saved to %1: %2. The file was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (your colour; listed %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRangeThreadsCache</name>
    <message>
        <source>%1 was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserColourStore</name>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThreadList</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserRanges</name>
    <message>
        <source>a range needs a title</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Jacob sheep, spotted brown and white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Huefinder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TBlendSpreadDialog</name>
    <message>
        <source>Limit Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread limit in ΔE2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend only threads within %1 ΔE2000 of each other (0: no limit)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalents</name>
    <message>
        <source>among the threads you own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the nearest thread but the one chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you own no thread of this range yet: all count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalentsWindow</name>
    <message>
        <source>Equivalents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest thread of every range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a line to switch to that range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the table on the clipboard, as tab-separated text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest thread of every range to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (your colour)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range on show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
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
    <name>huefinder::THelpWindow</name>
    <message>
        <source>This page of the help is not shown: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its tables or lists are nested more than %1 deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huefinder Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens in your web browser: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link is not followed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TNavigatorWindow</name>
    <message>
        <source>Navigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole picture; a red rectangle marks the part shown. Click or drag there, or press the arrow keys, to move it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open or paste a picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TOwnedThreadsDialog</name>
    <message>
        <source>Import Thread Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists of thread numbers (*.txt *.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Thread Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Threads - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the %1 threads you own. With Edit &gt; Only Threads I Own, the nearest thread and the blends come from these alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I own this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I own %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 threads checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no thread numbers: nothing was checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My %1 threads.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureLoader</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: there is not enough memory to hold it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TPicturePanel</name>
    <message>
        <source>Zoom = %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during Paste Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, Failed to copy image to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture, zoom %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to move the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to take the colour under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureTools</name>
    <message>
        <source>&amp;Clear Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 is no longer there. It has been removed from the recent pictures.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TPortalColourPicker</name>
    <message>
        <source>There is no session bus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TResultDisplay</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered colour, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No blend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not in this range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TScreenPicker</name>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadColoursDialog</name>
    <message>
        <source>Thread Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L* %1, a* %2, b* %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The listed colour; no colour of yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listed colour %1; none of yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left: the listed colour. Right: yours, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, from your reading %1 (D50)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listed colour %1; yours %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a thread in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: your colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: the listed colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour. Type red, green and blue, each 0 to 255, such as 200,60,80, or #C83C50 (red first).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no readings: nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your colours with it could not be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My %1 colours.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Thread Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables of colours (*.csv *.tsv *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Thread Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the %1 colours come from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is recorded for this range: its list file is not one that comes with Huefinder, or RangeSources.ini is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How they were made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured on a skein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread Colours - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the colours come from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give a thread the colour it really has: measured with a colorimeter, or picked from a photo of the skein. The nearest thread and the blends of %1 then use it; the list&apos;s own colour stays beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only threads with your colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the threads you gave a colour of your own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads of %1 and their colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listed | Yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listed R,G,B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your R,G,B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far your colour lies from the listed one (CIEDE2000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R,G,B or #RRGGBB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of the chosen thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type red, green and blue (0 to 255), such as 200,60,80, or #C83C50 (red first), then press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the colour in a colour dialog, or pick it from the screen there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Entered Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour the main window searched for last (%1): typed, or picked from a picture of the skein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen thread takes its listed colour again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every thread takes its listed colour again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>Export &amp;Palette…</source>
        <translation>Exportar &amp;paleta…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste Image</source>
        <translation>Co&amp;lar imagem</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Capturar da &amp;tela</translation>
    </message>
    <message>
        <source>&amp;Navigator</source>
        <translation>&amp;Navegador</translation>
    </message>
    <message>
        <source>Choose &amp;Floss Range</source>
        <translation>Escolher a &amp;gama de linhas</translation>
    </message>
    <message>
        <source>Floss &amp;Ranges…</source>
        <translation>Gamas de l&amp;inhas…</translation>
    </message>
    <message>
        <source>&amp;Match By</source>
        <translation>Comparar &amp;por</translation>
    </message>
    <message>
        <source>&amp;RGB Distance</source>
        <translation>Distância &amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Perceived Difference (CIEDE2000)</source>
        <translation>Diferença &amp;percebida (CIEDE2000)</translation>
    </message>
    <message>
        <source>My &amp;Threads…</source>
        <translation>&amp;Minhas linhas…</translation>
    </message>
    <message>
        <source>Only Threads I &amp;Own</source>
        <translation>Só as linhas &amp;que tenho</translation>
    </message>
    <message>
        <source>Thread Co&amp;lours…</source>
        <translation>C&amp;ores das linhas…</translation>
    </message>
    <message>
        <source>&amp;Equivalents…</source>
        <translation>&amp;Equivalências…</translation>
    </message>
    <message>
        <source>&amp;Sample Size</source>
        <translation>&amp;Tamanho da amostra</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>&amp;Ponto</translation>
    </message>
    <message>
        <source>&amp;3 by 3 Average</source>
        <translation>Média &amp;3 × 3</translation>
    </message>
    <message>
        <source>&amp;5 by 5 Average</source>
        <translation>Média &amp;5 × 5</translation>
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
    <message>
        <source>Huefinder - Search for Alternative Thread Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huefinder - Search for Nearest Thread Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Floss defined by &apos;%1.csv&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit &amp;Spread…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in number of  thread to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Entry Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest DMC Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error RMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen blend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Components of Blend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairs making this colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of combinations making this colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Two Strands (1 + 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;hree Strands (2 + 1 and 1 + 1 + 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ick Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;an Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit &amp;Spread (ΔE %1)…</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>huefinder: no display could be opened%1; is the display running, and may this user use it?
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
