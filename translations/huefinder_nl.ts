<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Accessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>red %1 green %2 blue %3</source>
        <translation>rood %1, groen %2, blauw %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 strands of %2</source>
        <translation>%1 draden van %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Blend of %1</source>
        <translation>Mengsel van %1</translation>
    </message>
    <message>
        <source>%1, error %2</source>
        <translation>%1, afwijking %2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Thread Colour Finder</source>
        <extracomment>The kind of program, shown under its name in the desktop&apos;s menu.</extracomment>
        <translation>Garenkleurzoeker</translation>
    </message>
    <message>
        <source>Find the embroidery thread and two-thread blends nearest to a colour</source>
        <extracomment>The desktop menu&apos;s tooltip for the program.</extracomment>
        <translation>Het borduurgaren en de mengsels van twee garens vinden die het dichtst bij een kleur liggen</translation>
    </message>
    <message>
        <source>embroidery;cross-stitch;floss;thread;colour;color;DMC;Anchor;blend;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by, each ended by a semicolon; words of your language, not the English ones.</extracomment>
        <translation>borduren;kruissteek;borduurgaren;garen;kleur;DMC;Anchor;mengsel;</translation>
    </message>
</context>
<context>
    <name>FileTransfer</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation>daarvoor is niet genoeg geheugen</translation>
    </message>
    <message>
        <source>something went wrong that Huefinder did not expect</source>
        <translation>er ging iets mis waar Huefinder niet op rekende</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 kon niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 is niet gevonden.</translation>
    </message>
    <message>
        <source>%1 could not be imported, and nothing was changed: %2.</source>
        <translation>%1 kon niet worden geïmporteerd en er is niets veranderd: %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 kon niet worden geschreven: %2.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>MetafileRender</name>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>het metabestand kon niet worden getekend</translation>
    </message>
    <message>
        <source>the metafile helper gave no usable picture</source>
        <translation>het hulpprogramma voor metabestanden gaf geen bruikbare afbeelding</translation>
    </message>
    <message>
        <source>not enough memory to hold the picture</source>
        <translation>niet genoeg geheugen voor de afbeelding</translation>
    </message>
    <message>
        <source>the metafile helper huefinder-emf is not installed</source>
        <translation>het hulpprogramma voor metabestanden, huefinder-emf, is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>geen tijdelijke map: %1</translation>
    </message>
    <message>
        <source>the metafile helper could not be started: %1</source>
        <translation>het hulpprogramma voor metabestanden kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>drawing the metafile took too long</source>
        <translation>het tekenen van het metabestand duurde te lang</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>geannuleerd</translation>
    </message>
    <message>
        <source>the metafile could not be drawn (its converter stopped)</source>
        <translation>het metabestand kon niet worden getekend (de omzetter stopte)</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Find the embroidery thread nearest to a colour</source>
        <extracomment>The software centre&apos;s one-line summary: no full stop at the end.</extracomment>
        <translation>Het borduurgaren vinden dat het dichtst bij een kleur ligt</translation>
    </message>
    <message>
        <source>Huefinder finds embroidery threads for a colour. Give it one colour, typed as red, green and blue, chosen as a thread of a floss range, or picked with an eyedropper from a picture, and it shows the nearest single thread of the current floss range and the 100 nearest blends: two different threads stitched together in the needle.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Huefinder zoekt borduurgaren bij een kleur. Geef één kleur op – getypt als rood, groen en blauw, gekozen als garen uit een garenreeks of met een pipet uit een afbeelding genomen – en het toont het dichtstbijzijnde losse garen uit de huidige garenreeks en de 100 dichtstbijzijnde mengsels: twee verschillende garens samen in de naald.</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Mogelijkheden:</translation>
    </message>
    <message>
        <source>Floss ranges for DMC stranded cotton, DMC monochrome, Anchor and Madeira</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Garenreeksen voor DMC-splijtgaren, DMC monochroom, Anchor en Madeira</translation>
    </message>
    <message>
        <source>Alternatives to a thread: the nearest other thread and blends without it</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Alternatieven voor een garen: het dichtstbijzijnde andere garen en mengsels zonder dat garen</translation>
    </message>
    <message>
        <source>The threads that make each blend, and its error from the wanted colour</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>De garens van elk mengsel en de afwijking van de gewenste kleur</translation>
    </message>
    <message>
        <source>Every other brand as a range of your own, added from a table of readings, a GIMP palette or a KXStitch floss scheme, with the same search, blends and comparisons</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Elk ander merk als eigen garenreeks, toegevoegd uit een tabel met meetwaarden, een GIMP-palet of een KXStitch-garenschema, met dezelfde zoekfunctie, mengsels en vergelijkingen</translation>
    </message>
    <message>
        <source>Palettes out for GIMP, Inkscape, Krita and pattern programs</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Paletten exporteren voor GIMP, Inkscape, Krita en patroonprogramma&apos;s</translation>
    </message>
    <message>
        <source>A command-line matcher for scripts and pattern pipelines</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Een opdrachtregelprogramma dat kleuren vergelijkt, voor scripts en patroonverwerking</translation>
    </message>
    <message>
        <source>embroidery</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>borduren</translation>
    </message>
    <message>
        <source>cross-stitch</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>kruissteek</translation>
    </message>
    <message>
        <source>floss</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>borduurgaren</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>garen</translation>
    </message>
    <message>
        <source>palette</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>palet</translation>
    </message>
</context>
<context>
    <name>OwnedStore</name>
    <message>
        <source>it would be %1 bytes, too large for a list of thread numbers (at most %2 bytes are read)</source>
        <translation>het bestand zou %1 bytes zijn, te groot voor een lijst met garennummers (er worden hoogstens %2 bytes gelezen)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>het bestand kon niet opnieuw worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>OwnedThreads</name>
    <message>
        <source>My Threads</source>
        <translation>Mijn garens</translation>
    </message>
    <message>
        <source>The list of threads you own in this range (%1) could not be read: %2.</source>
        <translation>De lijst met garens die u hebt in deze reeks (%1) kon niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>You own no thread of this range yet: check yours in Edit &gt; My Threads…</source>
        <translation>U hebt nog geen garen uit deze reeks: vink uw garens aan in Bewerken &gt; Mijn garens…</translation>
    </message>
    <message>
        <source>%1 The list below starts empty; OK replaces that file.</source>
        <translation>%1 De lijst hieronder begint leeg; OK vervangt dat bestand.</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved to %1: %2. The file was left as it was.</source>
        <translation>De lijst met garens die u hebt kon niet worden opgeslagen in %1: %2. Het bestand is ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>Nearest %1 Colour I Own</source>
        <translation>Dichtstbijzijnde eigen kleur uit %1</translation>
    </message>
    <message>
        <source>Nearest %1 Colour</source>
        <translation>Dichtstbijzijnde kleur uit %1</translation>
    </message>
    <message>
        <source>Blends of Threads I Own. Nearer top = less error.</source>
        <translation>Mengsels van eigen garens. Hoger = kleinere afwijking.</translation>
    </message>
    <message>
        <source>Closest Blended Colours. Nearer top = less error. </source>
        <translation>Beste mengkleuren. Hoger = kleinere afwijking. </translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>het bestand eindigt vóór de laatste rij pixels</translation>
    </message>
    <message>
        <source>not an enhanced metafile</source>
        <translation>geen enhanced metafile</translation>
    </message>
    <message>
        <source>the file ends before its last record</source>
        <translation>het bestand eindigt vóór het laatste record</translation>
    </message>
    <message>
        <source>damaged: a record has an impossible size</source>
        <translation>beschadigd: een record heeft een onmogelijke grootte</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>All Graphics Files (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</source>
        <translation>Alle afbeeldingsbestanden (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG&apos;s (*.jpg *.jpeg)</source>
        <translation>JPEG-afbeeldingen (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Metafiles (*.emf)</source>
        <translation>Metabestanden (*.emf)</translation>
    </message>
    <message>
        <source>GIF&apos;s (*.gif)</source>
        <translation>GIF-afbeeldingen (*.gif)</translation>
    </message>
    <message>
        <source>PNG&apos;s (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>WebP pictures (*.webp)</source>
        <translation>WebP-afbeeldingen (*.webp)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>TIFF-afbeeldingen (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Afbeelding openen</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2.</source>
        <translation>De afbeelding “%1” kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>it is too large to hold in memory (%1 x %2 pixels)</source>
        <translation>ze is te groot voor het geheugen (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>Huefinder does not read this kind of file; it opens BMP, JPEG, GIF, PNG, EMF, WebP and TIFF pictures</source>
        <translation>Huefinder leest dit soort bestand niet; het opent BMP-, JPEG-, GIF-, PNG-, EMF-, WebP- en TIFF-afbeeldingen</translation>
    </message>
    <message>
        <source>there is not enough memory to hold it</source>
        <translation>er is niet genoeg geheugen voor</translation>
    </message>
</context>
<context>
    <name>RangeImport</name>
    <message>
        <source>Huefinder thread list</source>
        <translation>Huefinder-garenlijst</translation>
    </message>
    <message>
        <source>table</source>
        <translation>tabel</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-palet</translation>
    </message>
    <message>
        <source>KXStitch floss scheme</source>
        <translation>KXStitch-garenschema</translation>
    </message>
    <message>
        <source>it holds NUL bytes, as a picture or a program does: it is no list of threads</source>
        <translation>het bevat NUL-bytes, zoals een afbeelding of een programma: het is geen garenlijst</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>het is leeg</translation>
    </message>
    <message>
        <source>it is none of the forms a range is read from: a Huefinder thread list, a table with a header naming a &quot;number&quot; column, a GIMP palette or a KXStitch floss scheme</source>
        <translation>het is geen van de vormen waaruit een reeks wordt gelezen: een Huefinder-garenlijst, een tabel met een kopregel die een kolom “number” noemt, een GIMP-palet of een KXStitch-garenschema</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>er is niet genoeg geheugen om het te lezen</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>dat bestand bestaat niet</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>het is geen eenvoudig bestand</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Error RMS</source>
        <translation>RMS-fout</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <source>Picking from the screen on Wayland needs the desktop portal&apos;s colour picker (xdg-desktop-portal), which did not answer.</source>
        <translation>Een kleur van het scherm kiezen vereist onder Wayland de kleurkiezer van het desktopportaal (xdg-desktop-portal), en die antwoordde niet.</translation>
    </message>
    <message>
        <source>Waiting for the desktop portal&apos;s colour picker to answer.</source>
        <translation>Wachten op antwoord van de kleurkiezer van het desktopportaal.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Van scherm kiezen</translation>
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
        <translation>Garenreeksen</translation>
    </message>
</context>
<context>
    <name>TRangeColours</name>
    <message>
        <source>Thread Colours</source>
        <translation>Garenkleuren</translation>
    </message>
    <message>
        <source>%1 The list below starts with no colours of yours; OK replaces that file.</source>
        <translation>%1 De lijst hieronder begint zonder eigen kleuren; OK vervangt dat bestand.</translation>
    </message>
    <message>
        <source>Your colours could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Uw kleuren konden niet worden opgeslagen in %1: %2. Het bestand is ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>%1 (your colour; listed %2)</source>
        <translation>%1 (uw kleur; volgens de lijst %2)</translation>
    </message>
</context>
<context>
    <name>TRangeThreadsCache</name>
    <message>
        <source>%1 was not found</source>
        <translation>%1 is niet gevonden</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 kon niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>TUserColourStore</name>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2.</source>
        <translation>Uw kleuren voor de garens van deze reeks (%1) konden niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2</source>
        <translation>Uw kleuren voor de garens van deze reeks (%1) konden niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>het bestand kon niet opnieuw worden gelezen: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
</context>
<context>
    <name>ThreadList</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 en nog %n</numerusform>
            <numerusform>%1 en nog %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserRanges</name>
    <message>
        <source>a range needs a title</source>
        <translation>een reeks heeft een titel nodig</translation>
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

Vindt het borduurgaren dat het dichtst bij een kleur komt, en de mengsels van twee garens die daarna het dichtst komen.

Typ het rood, groen en blauw van een kleur, kies een garen uit de huidige garenreeks om er een alternatief voor te vinden, zoek een garen op nummer of naam, of neem een kleur uit een afbeelding. Huefinder toont het dichtstbijzijnde garen en geeft de honderd dichtstbijzijnde mengsels, de beste eerst, met de paren garens waaruit ze bestaan. Er worden vier garenreeksen meegeleverd: DMC Cotton Floss, DMC Monochrome Floss, Anchor Floss en Madeira Floss; meer kunnen worden opgegeven in Strandmix.ini.

Geschiedenis:
Versie 1.0, 17 juni 2020: de eerste uitgave, die getypte, gekozen en opgenomen kleuren vergelijkt, met het opzoeken van garens en het menu met garenreeksen.

Het schaap op de afbeelding is een Jacobschaap, een oud ras met een bruin-wit gevlekte vacht en twee, vier of zelfs zes hoorns. Spinners sorteren de kleuren uit elkaar of kaarden ze samen tot tinten van crème tot donkerbruin, zonder enige verf: mengen, zoals dit programma met garens doet.</translation>
    </message>
    <message>
        <source>A Jacob sheep, spotted brown and white</source>
        <translation>Een Jacobschaap, bruin en wit gevlekt</translation>
    </message>
    <message>
        <source>About Huefinder</source>
        <translation>Over Huefinder</translation>
    </message>
</context>
<context>
    <name>huefinder::TBlendSpreadDialog</name>
    <message>
        <source>Limit Spread</source>
        <translation>Spreiding beperken</translation>
    </message>
    <message>
        <source>Spread limit in ΔE2000</source>
        <translation>Maximale spreiding in ΔE2000</translation>
    </message>
    <message>
        <source>Blend only threads within %1 ΔE2000 of each other (0: no limit)</source>
        <translation>Alleen garens mengen die hoogstens %1 ΔE2000 van elkaar verschillen (0: geen grens)</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalents</name>
    <message>
        <source>among the threads you own</source>
        <translation>onder de garens die u hebt</translation>
    </message>
    <message>
        <source>the nearest thread but the one chosen</source>
        <translation>het dichtstbijzijnde garen behalve het gekozen garen</translation>
    </message>
    <message>
        <source>you own no thread of this range yet: all count</source>
        <translation>u hebt nog geen garen uit deze reeks: alle tellen mee</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalentsWindow</name>
    <message>
        <source>Equivalents</source>
        <translation>Equivalenten</translation>
    </message>
    <message>
        <source>Nearest thread of every range</source>
        <translation>Dichtstbijzijnde garen van elke reeks</translation>
    </message>
    <message>
        <source>Double-click a line to switch to that range</source>
        <translation>Dubbelklik op een regel om naar die reeks over te schakelen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Put the table on the clipboard, as tab-separated text</source>
        <translation>De tabel naar het klembord kopiëren, als tekst gescheiden door tabs</translation>
    </message>
    <message>
        <source>Nearest thread of every range to %1</source>
        <translation>Dichtstbijzijnde garen van elke reeks bij %1</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Reeks</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>%1 (your colour)</source>
        <translation>%1 (uw kleur)</translation>
    </message>
    <message>
        <source>The range on show</source>
        <translation>De getoonde reeks</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
</context>
<context>
    <name>huefinder::TExportPaletteDialog</name>
    <message>
        <source>Export Palette</source>
        <translation>Palet exporteren</translation>
    </message>
    <message>
        <source>The threads of %1 as a palette, in the colours the window shows them (yours where you gave one):</source>
        <translation>De garens van %1 als palet, in de kleuren die het venster toont (uw eigen kleur waar u er een gaf):</translation>
    </message>
    <message>
        <source>&amp;GIMP palette (.gpl), for GIMP, Inkscape, Krita and pattern programs</source>
        <translation>&amp;GIMP-palet (.gpl), voor GIMP, Inkscape, Krita en patroonprogramma&apos;s</translation>
    </message>
    <message>
        <source>&amp;CSV: number, name, R, G, B, hex</source>
        <translation>&amp;CSV: nummer, naam, R, G, B, hex</translation>
    </message>
    <message>
        <source>&amp;Only the threads I own</source>
        <translation>Alleen garens die ik &amp;heb</translation>
    </message>
    <message>
        <source>You own no thread of this range yet (Edit &gt; My Threads).</source>
        <translation>U hebt nog geen garen uit deze reeks (Bewerken &gt; Mijn garens).</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Opslaan…</translation>
    </message>
</context>
<context>
    <name>huefinder::TFlossRangesDialog</name>
    <message>
        <source>Range</source>
        <translation>Reeks</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Garens</translation>
    </message>
    <message>
        <source>Where from</source>
        <translation>Herkomst</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Toevoegen…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Hernoemen…</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Ranges that come with Huefinder or Strandmix.ini declares (read only)</source>
        <translation>Reeksen die Huefinder meelevert of Strandmix.ini opgeeft (alleen-lezen)</translation>
    </message>
    <message>
        <source>Your own ranges</source>
        <translation>Uw eigen reeksen</translation>
    </message>
    <message>
        <source>None yet: Add… reads a thread list, a table, a GIMP palette or a KXStitch scheme</source>
        <translation>Nog geen: Toevoegen… leest een garenlijst, een tabel, een GIMP-palet of een KXStitch-schema</translation>
    </message>
    <message>
        <source>Add a Floss Range</source>
        <translation>Garenreeks toevoegen</translation>
    </message>
    <message>
        <source>Floss ranges (*.csv *.tsv *.txt *.gpl *.xml);;All files (*)</source>
        <translation>Garenreeksen (*.csv *.tsv *.txt *.gpl *.xml);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1 cannot be added as a floss range: %2.</source>
        <translation>%1 kan niet als garenreeks worden toegevoegd: %2.</translation>
    </message>
    <message>
        <source>Title of the Floss Range</source>
        <translation>Titel van de garenreeks</translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s) read from %1 (a %2). The range&apos;s title:</source>
        <translation>
            <numerusform>%n garen gelezen uit %1 (%2). Titel van de reeks:</numerusform>
            <numerusform>%n garens gelezen uit %1 (%2). Titel van de reeks:</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding %1: making the blends of every two threads…</source>
        <translation>%1 toevoegen: de mengsels van elk paar garens worden gemaakt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <translation>%1 is niet toegevoegd: %2.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was added with %n thread(s). From %2:</source>
        <translation>
            <numerusform>“%1” is toegevoegd met %n garen. Uit %2:</numerusform>
            <numerusform>“%1” is toegevoegd met %n garens. Uit %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a Floss Range</source>
        <translation>Garenreeks hernoemen</translation>
    </message>
    <message>
        <source>The range&apos;s new title:</source>
        <translation>Nieuwe titel van de reeks:</translation>
    </message>
    <message>
        <source>The range was not renamed: %1.</source>
        <translation>De reeks is niet hernoemd: %1.</translation>
    </message>
    <message>
        <source>Remove the range &quot;%1&quot;? Its thread list and blend list are deleted.

The threads you own in it and your colours of its threads stay on disk, so adding the same range again under the same title brings them back.</source>
        <translation>De reeks “%1” verwijderen? De garenlijst en de mengsellijst worden gewist.

De garens die u ervan hebt en uw kleuren van de garens blijven bewaard, dus als u dezelfde reeks opnieuw toevoegt onder dezelfde titel, komen ze terug.</translation>
    </message>
    <message>
        <source>The range was not removed: %1.</source>
        <translation>De reeks is niet verwijderd: %1.</translation>
    </message>
</context>
<context>
    <name>huefinder::THelpWindow</name>
    <message>
        <source>This page of the help is not shown: %1.</source>
        <translation>Deze helppagina wordt niet getoond: %1.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ze is groter dan %1 MB</translation>
    </message>
    <message>
        <source>its tables or lists are nested more than %1 deep</source>
        <translation>de tabellen of lijsten zijn meer dan %1 niveaus diep genest</translation>
    </message>
    <message>
        <source>Huefinder Help</source>
        <translation>Huefinder Help</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Helppagina</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Opens in your web browser: %1</source>
        <translation>Opent in uw webbrowser: %1</translation>
    </message>
    <message>
        <source>This link is not followed: %1</source>
        <translation>Deze koppeling wordt niet gevolgd: %1</translation>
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
        <translation>De hele afbeelding; een rode rechthoek toont het zichtbare deel. Klik of sleep daar, of druk op de pijltoetsen, om het te verplaatsen.</translation>
    </message>
    <message>
        <source>Open or paste a picture</source>
        <translation>Open of plak een afbeelding</translation>
    </message>
</context>
<context>
    <name>huefinder::TOwnedThreadsDialog</name>
    <message>
        <source>Import Thread Numbers</source>
        <translation>Garennummers importeren</translation>
    </message>
    <message>
        <source>Lists of thread numbers (*.txt *.csv);;All files (*)</source>
        <translation>Lijsten met garennummers (*.txt *.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Export Thread Numbers</source>
        <translation>Garennummers exporteren</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>My Threads - %1</source>
        <translation>Mijn garens - %1</translation>
    </message>
    <message>
        <source>Check the %1 threads you own. With Edit &gt; Only Threads I Own, the nearest thread and the blends come from these alone.</source>
        <translation>Vink de garens uit %1 aan die u hebt. Met Bewerken &gt; Alleen garens die ik heb komen het dichtstbijzijnde garen en de mengsels alleen hieruit.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Alleen tonen: nummer of deel van een naam</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Alleen deze garens tonen</translation>
    </message>
    <message>
        <source>Threads of %1</source>
        <translation>Garens van %1</translation>
    </message>
    <message>
        <source>I own this</source>
        <translation>Heb ik</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>I own %1 %2</source>
        <translation>Ik heb %1 %2</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alles aanvinken</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alles uitvinken</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>%1 of %2 threads checked</source>
        <translation>%1 van %2 garens aangevinkt</translation>
    </message>
    <message>
        <source>%1 holds no thread numbers: nothing was checked.</source>
        <translation>%1 bevat geen garennummers: er is niets aangevinkt.</translation>
    </message>
    <message>
        <source>My %1 threads.txt</source>
        <translation>Mijn garens %1.txt</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved: %1.</source>
        <translation>De lijst met garens die u hebt kon niet worden opgeslagen: %1.</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Mijn garens</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureLoader</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: there is not enough memory to hold it.</source>
        <translation>De afbeelding “%1” kan niet worden geopend: er is niet genoeg geheugen voor.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>“%1” wordt geopend...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Fout bij het plakken</translation>
    </message>
    <message>
        <source>Sorry, Failed to copy image to clipboard.</source>
        <translation>Helaas kon de afbeelding niet naar het klembord worden gekopieerd.</translation>
    </message>
    <message>
        <source>Picture, zoom %1%</source>
        <translation>Afbeelding, zoom %1%</translation>
    </message>
    <message>
        <source>Drag to move the picture</source>
        <translation>Sleep om de afbeelding te verplaatsen</translation>
    </message>
    <message>
        <source>Click to take the colour under the pointer</source>
        <translation>Klik om de kleur onder de aanwijzer op te nemen</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureTools</name>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>Lijst &amp;wissen</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there. It has been removed from the recent pictures.</source>
        <translation>De afbeelding %1 bestaat niet meer. Ze is verwijderd uit de recente afbeeldingen.</translation>
    </message>
</context>
<context>
    <name>huefinder::TPortalColourPicker</name>
    <message>
        <source>There is no session bus.</source>
        <translation>Er is geen sessiebus.</translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation>Het desktopportaal gaf geen kleur.</translation>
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
        <translation>Ingevoerde kleur, %1</translation>
    </message>
    <message>
        <source>No thread</source>
        <translation>Geen garen</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Geen mengsel</translation>
    </message>
    <message>
        <source>%1 not in this range</source>
        <translation>%1 niet in deze reeks</translation>
    </message>
</context>
<context>
    <name>huefinder::TScreenPicker</name>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>Het desktopportaal kon geen kleur kiezen: %1</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Het scherm kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadColoursDialog</name>
    <message>
        <source>Thread Colours</source>
        <translation>Garenkleuren</translation>
    </message>
    <message>
        <source>L* %1, a* %2, b* %3</source>
        <translation>L* %1, a* %2, b* %3</translation>
    </message>
    <message>
        <source>The listed colour; no colour of yours</source>
        <translation>De lijstkleur; geen eigen kleur</translation>
    </message>
    <message>
        <source>Listed colour %1; none of yours</source>
        <translation>Lijstkleur %1; geen eigen kleur</translation>
    </message>
    <message>
        <source>Left: the listed colour. Right: yours, %1</source>
        <translation>Links: de lijstkleur. Rechts: uw kleur, %1</translation>
    </message>
    <message>
        <source>, from your reading %1 (D50)</source>
        <translation>, uit uw meting %1 (D50)</translation>
    </message>
    <message>
        <source>Listed colour %1; yours %2</source>
        <translation>Lijstkleur %1; uw kleur %2</translation>
    </message>
    <message>
        <source>Choose a thread in the list.</source>
        <translation>Kies een garen in de lijst.</translation>
    </message>
    <message>
        <source>%1 %2: your colour</source>
        <translation>%1 %2: uw kleur</translation>
    </message>
    <message>
        <source>%1 %2: the listed colour</source>
        <translation>%1 %2: de lijstkleur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour. Type red, green and blue, each 0 to 255, such as 200,60,80, or #C83C50 (red first).</source>
        <translation>“%1” is geen kleur. Typ rood, groen en blauw, elk 0 tot 255, zoals 200,60,80, of #C83C50 (rood eerst).</translation>
    </message>
    <message>
        <source>Colour of %1 %2</source>
        <translation>Kleur van %1 %2</translation>
    </message>
    <message>
        <source>%1 holds no readings: nothing was changed.</source>
        <translation>%1 bevat geen metingen: er is niets veranderd.</translation>
    </message>
    <message>
        <source>your colours with it could not be kept: %1</source>
        <translation>uw kleuren daarmee konden niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>My %1 colours.csv</source>
        <translation>Mijn kleuren %1.csv</translation>
    </message>
    <message>
        <source>Import Thread Colours</source>
        <translation>Garenkleuren importeren</translation>
    </message>
    <message>
        <source>Tables of colours (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Kleurentabellen (*.csv *.tsv *.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Export Thread Colours</source>
        <translation>Garenkleuren exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Where the %1 colours come from</source>
        <translation>Waar de kleuren van %1 vandaan komen</translation>
    </message>
    <message>
        <source>Nothing is recorded for this range: its list file is not one that comes with Huefinder, or RangeSources.ini is missing.</source>
        <translation>Voor deze reeks is niets vastgelegd: het lijstbestand wordt niet met Huefinder meegeleverd, of RangeSources.ini ontbreekt.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>How they were made</source>
        <translation>Hoe ze zijn gemaakt</translation>
    </message>
    <message>
        <source>Measured on a skein</source>
        <translation>Gemeten aan een streng</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Thread Colours - %1</source>
        <translation>Garenkleuren - %1</translation>
    </message>
    <message>
        <source>Where the colours come from</source>
        <translation>Waar de kleuren vandaan komen</translation>
    </message>
    <message>
        <source>Give a thread the colour it really has: measured with a colorimeter, or picked from a photo of the skein. The nearest thread and the blends of %1 then use it; the list&apos;s own colour stays beside it.</source>
        <translation>Geef een garen de kleur die het echt heeft: gemeten met een colorimeter of gekozen uit een foto van de streng. Het dichtstbijzijnde garen en de mengsels van %1 gebruiken die dan; de kleur van de lijst blijft ernaast staan.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Alleen tonen: nummer of deel van een naam</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Alleen deze garens tonen</translation>
    </message>
    <message>
        <source>Only threads with your colours</source>
        <translation>Alleen garens met eigen kleuren</translation>
    </message>
    <message>
        <source>Show only the threads you gave a colour of your own</source>
        <translation>Alleen de garens tonen waaraan u een eigen kleur hebt gegeven</translation>
    </message>
    <message>
        <source>Threads of %1 and their colours</source>
        <translation>Garens van %1 en hun kleuren</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Listed | Yours</source>
        <translation>Lijst | Uw</translation>
    </message>
    <message>
        <source>Listed R,G,B</source>
        <translation>R,G,B lijst</translation>
    </message>
    <message>
        <source>Your R,G,B</source>
        <translation>Uw R,G,B</translation>
    </message>
    <message>
        <source>How far your colour lies from the listed one (CIEDE2000)</source>
        <translation>Hoe ver uw kleur van de lijstkleur afligt (CIEDE2000)</translation>
    </message>
    <message>
        <source>R,G,B or #RRGGBB</source>
        <translation>R,G,B of #RRGGBB</translation>
    </message>
    <message>
        <source>Colour of the chosen thread</source>
        <translation>Kleur van het gekozen garen</translation>
    </message>
    <message>
        <source>Type red, green and blue (0 to 255), such as 200,60,80, or #C83C50 (red first), then press Enter</source>
        <translation>Typ rood, groen en blauw (0 tot 255), zoals 200,60,80, of #C83C50 (rood eerst), en druk op Enter</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Choose the colour in a colour dialog, or pick it from the screen there</source>
        <translation>Kies de kleur in een kleurendialoog, of neem hem daar van het scherm</translation>
    </message>
    <message>
        <source>Use Entered Colour</source>
        <translation>Ingevoerde kleur gebruiken</translation>
    </message>
    <message>
        <source>The colour the main window searched for last (%1): typed, or picked from a picture of the skein</source>
        <translation>De kleur waarnaar het hoofdvenster het laatst zocht (%1): getypt, of gekozen uit een afbeelding van de streng</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>The chosen thread takes its listed colour again</source>
        <translation>Het gekozen garen krijgt weer zijn lijstkleur</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles herstellen</translation>
    </message>
    <message>
        <source>Every thread takes its listed colour again</source>
        <translation>Elk garen krijgt weer zijn lijstkleur</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadPickerForm</name>
    <message>
        <source>Your own floss range</source>
        <translation>Uw eigen garenreeks</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>Export &amp;Palette…</source>
        <translation>Palet e&amp;xporteren…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste Image</source>
        <translation>Afbeelding &amp;plakken</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Van &amp;scherm kiezen</translation>
    </message>
    <message>
        <source>&amp;Navigator</source>
        <translation>&amp;Navigator</translation>
    </message>
    <message>
        <source>Choose &amp;Floss Range</source>
        <translation>&amp;Garenreeks kiezen</translation>
    </message>
    <message>
        <source>Floss &amp;Ranges…</source>
        <translation>Garen&amp;reeksen…</translation>
    </message>
    <message>
        <source>&amp;Match By</source>
        <translation>&amp;Vergelijken op</translation>
    </message>
    <message>
        <source>&amp;RGB Distance</source>
        <translation>&amp;RGB-afstand</translation>
    </message>
    <message>
        <source>&amp;Perceived Difference (CIEDE2000)</source>
        <translation>&amp;Waargenomen verschil (CIEDE2000)</translation>
    </message>
    <message>
        <source>My &amp;Threads…</source>
        <translation>&amp;Mijn garens…</translation>
    </message>
    <message>
        <source>Only Threads I &amp;Own</source>
        <translation>Alleen garens &amp;die ik heb</translation>
    </message>
    <message>
        <source>Thread Co&amp;lours…</source>
        <translation>Garenk&amp;leuren…</translation>
    </message>
    <message>
        <source>&amp;Equivalents…</source>
        <translation>&amp;Equivalenten…</translation>
    </message>
    <message>
        <source>&amp;Sample Size</source>
        <translation>&amp;Monstergrootte</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>&amp;Punt</translation>
    </message>
    <message>
        <source>&amp;3 by 3 Average</source>
        <translation>&amp;3 × 3 gemiddeld</translation>
    </message>
    <message>
        <source>&amp;5 by 5 Average</source>
        <translation>&amp;5 × 5 gemiddeld</translation>
    </message>
    <message>
        <source>Declared in Strandmix.ini: %1</source>
        <translation>Opgegeven in Strandmix.ini: %1</translation>
    </message>
    <message>
        <source>Save the Palette</source>
        <translation>Palet opslaan</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>GIMP palettes (*.gpl)</source>
        <translation>GIMP-paletten (*.gpl)</translation>
    </message>
    <message>
        <source>The palette could not be saved to %1: %2.</source>
        <translation>Het palet kon niet worden opgeslagen in %1: %2.</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Palet exporteren</translation>
    </message>
    <message>
        <source>Huefinder - Search for Alternative Thread Colour</source>
        <translation>Huefinder - Alternatieve garenkleur zoeken</translation>
    </message>
    <message>
        <source>Thread Colours</source>
        <translation>Garenkleuren</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Mijn garens</translation>
    </message>
    <message>
        <source>Entered Colour</source>
        <translation>Ingevoerde kleur</translation>
    </message>
    <message>
        <source>Huefinder - Search for Nearest Thread Colour</source>
        <translation>Huefinder - Dichtstbijzijnde garenkleur zoeken</translation>
    </message>
    <message>
        <source>Check Floss defined by &apos;%1.csv&apos;</source>
        <translation>Garenreeks uit &apos;%1.csv&apos; kiezen</translation>
    </message>
    <message>
        <source>Limit &amp;Spread…</source>
        <translation>&amp;Spreiding beperken…</translation>
    </message>
    <message>
        <source>Thread Colour</source>
        <translation>Garenkleur</translation>
    </message>
    <message>
        <source>Type in number of  thread to search for.</source>
        <translation>Typ het nummer van het garen dat u zoekt.</translation>
    </message>
    <message>
        <source>Search for a thread</source>
        <translation>Een garen zoeken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Garen</translation>
    </message>
    <message>
        <source>Enter Components</source>
        <translation>Kleurwaarden invoeren</translation>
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
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Swap Entry Method</source>
        <translation>Invoer wisselen</translation>
    </message>
    <message>
        <source>Picked Colour</source>
        <translation>Gekozen kleur</translation>
    </message>
    <message>
        <source>Closest DMC Colour:</source>
        <translation>Dichtstbijzijnde DMC-kleur:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Error RMS</source>
        <translation>RMS-fout</translation>
    </message>
    <message>
        <source>Chosen blend</source>
        <translation>Gekozen mengsel</translation>
    </message>
    <message>
        <source>Components of Blend</source>
        <translation>Garens van het mengsel</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Vorig paar</translation>
    </message>
    <message>
        <source>Pairs making this colour</source>
        <translation>Paren voor deze kleur</translation>
    </message>
    <message>
        <source>Number of combinations making this colour.</source>
        <translation>Aantal combinaties die deze kleur geven.</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Volgend paar</translation>
    </message>
    <message>
        <source>Picture tools</source>
        <translation>Afbeeldingsgereedschap</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Afbeelding plakken</translation>
    </message>
    <message>
        <source>Pan Image</source>
        <translation>Afbeelding verschuiven</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Kleur opnemen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Blends</source>
        <translation>Meng&amp;ing</translation>
    </message>
    <message>
        <source>&amp;Two Strands (1 + 1)</source>
        <translation>&amp;Twee draden (1 + 1)</translation>
    </message>
    <message>
        <source>T&amp;hree Strands (2 + 1 and 1 + 1 + 1)</source>
        <translation>&amp;Drie draden (2 + 1 en 1 + 1 + 1)</translation>
    </message>
    <message>
        <source>P&amp;ick Colour</source>
        <translation>Kle&amp;ur opnemen</translation>
    </message>
    <message>
        <source>P&amp;an Image</source>
        <translation>&amp;Afbeelding verschuiven</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>In&amp;zoomen</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Ui&amp;tzoomen</translation>
    </message>
    <message>
        <source>Limit &amp;Spread (ΔE %1)…</source>
        <translation>&amp;Spreiding beperken (ΔE %1)…</translation>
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
        <translation>Gebruik: huefinder [BESTAND]
         huefinder --help | --version

Vindt het borduurgaren, en de mengsels van twee garens, die het dichtst bij een kleur liggen.
BESTAND is een afbeelding (BMP, JPEG, GIF, PNG, EMF, WebP of TIFF) die bij de start wordt geopend.

Opties:
  -h, --help     deze hulp tonen en afsluiten
  --version      naam en versie van het programma tonen en afsluiten
</translation>
    </message>
    <message>
        <source>huefinder: no display could be opened%1; is the display running, and may this user use it?
</source>
        <translation>huefinder: er kon geen display worden geopend%1; draait het display, en mag deze gebruiker het gebruiken?
</translation>
    </message>
</context>
</TS>
