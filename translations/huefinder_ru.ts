<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Thread Colour Finder</source>
        <extracomment>The kind of program, shown under its name in the desktop&apos;s menu.</extracomment>
        <translation>Подбор цвета ниток</translation>
    </message>
    <message>
        <source>Find the embroidery thread and two-thread blends nearest to a colour</source>
        <extracomment>The desktop menu&apos;s tooltip for the program.</extracomment>
        <translation>Найти нитки для вышивки и смешения двух ниток, ближайшие к цвету</translation>
    </message>
    <message>
        <source>embroidery;cross-stitch;floss;thread;colour;color;DMC;Anchor;blend;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by, each ended by a semicolon; words of your language, not the English ones.</extracomment>
        <translation>вышивка;вышивка крестом;мулине;нитки;цвет;DMC;Anchor;смешение;</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Find the embroidery thread nearest to a colour</source>
        <extracomment>The software centre&apos;s one-line summary: no full stop at the end.</extracomment>
        <translation>Найти нитки для вышивки, ближайшие к цвету</translation>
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
        <translation>вышивка</translation>
    </message>
    <message>
        <source>cross-stitch</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>вышивка крестом</translation>
    </message>
    <message>
        <source>floss</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>мулине</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>нитки</translation>
    </message>
    <message>
        <source>palette</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>палитра</translation>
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
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние</translation>
    </message>
    <message>
        <source>Export &amp;Palette…</source>
        <translation>Экспорт &amp;палитры…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О про&amp;грамме</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste Image</source>
        <translation>&amp;Вставить изображение</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Взять с &amp;экрана</translation>
    </message>
    <message>
        <source>&amp;Navigator</source>
        <translation>&amp;Навигатор</translation>
    </message>
    <message>
        <source>Choose &amp;Floss Range</source>
        <translation>Выбрать &amp;серию ниток</translation>
    </message>
    <message>
        <source>Floss &amp;Ranges…</source>
        <translation>Серии н&amp;иток…</translation>
    </message>
    <message>
        <source>&amp;Match By</source>
        <translation>Сравнивать п&amp;о</translation>
    </message>
    <message>
        <source>&amp;RGB Distance</source>
        <translation>Расстояние &amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Perceived Difference (CIEDE2000)</source>
        <translation>&amp;Воспринимаемая разница (CIEDE2000)</translation>
    </message>
    <message>
        <source>My &amp;Threads…</source>
        <translation>&amp;Мои нитки…</translation>
    </message>
    <message>
        <source>Only Threads I &amp;Own</source>
        <translation>&amp;Только мои нитки</translation>
    </message>
    <message>
        <source>Thread Co&amp;lours…</source>
        <translation>Цв&amp;ета ниток…</translation>
    </message>
    <message>
        <source>&amp;Equivalents…</source>
        <translation>&amp;Аналоги…</translation>
    </message>
    <message>
        <source>&amp;Sample Size</source>
        <translation>&amp;Размер пробы</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>&amp;Точка</translation>
    </message>
    <message>
        <source>&amp;3 by 3 Average</source>
        <translation>Среднее &amp;3 × 3</translation>
    </message>
    <message>
        <source>&amp;5 by 5 Average</source>
        <translation>Среднее &amp;5 × 5</translation>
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
