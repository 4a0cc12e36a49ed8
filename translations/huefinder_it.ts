<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Accessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>red %1 green %2 blue %3</source>
        <translation>rosso %1 verde %2 blu %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 strands of %2</source>
        <translation>%1 capi di %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Blend of %1</source>
        <translation>Miscela di %1</translation>
    </message>
    <message>
        <source>%1, error %2</source>
        <translation>%1, errore %2</translation>
    </message>
</context>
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
    <name>FileTransfer</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation>la memoria non basta</translation>
    </message>
    <message>
        <source>something went wrong that Huefinder did not expect</source>
        <translation>si è verificato un errore che Huefinder non prevedeva</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 non è stato trovato.</translation>
    </message>
    <message>
        <source>%1 could not be imported, and nothing was changed: %2.</source>
        <translation>Impossibile importare %1; non è stato cambiato nulla: %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>MetafileRender</name>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>impossibile disegnare il metafile</translation>
    </message>
    <message>
        <source>the metafile helper gave no usable picture</source>
        <translation>il programma ausiliario dei metafile non ha dato un&apos;immagine utilizzabile</translation>
    </message>
    <message>
        <source>not enough memory to hold the picture</source>
        <translation>memoria insufficiente per contenere l&apos;immagine</translation>
    </message>
    <message>
        <source>the metafile helper huefinder-emf is not installed</source>
        <translation>il programma ausiliario dei metafile huefinder-emf non è installato</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>nessuna cartella temporanea: %1</translation>
    </message>
    <message>
        <source>the metafile helper could not be started: %1</source>
        <translation>impossibile avviare il programma ausiliario dei metafile: %1</translation>
    </message>
    <message>
        <source>drawing the metafile took too long</source>
        <translation>il disegno del metafile ha richiesto troppo tempo</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>the metafile could not be drawn (its converter stopped)</source>
        <translation>impossibile disegnare il metafile (il suo convertitore si è fermato)</translation>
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
        <translation>Huefinder trova i fili da ricamo per un colore. Dagli un colore, digitato come rosso, verde e blu, scelto tra i fili di una gamma o prelevato con il contagocce da un&apos;immagine: mostra il singolo filo più vicino della gamma attuale e le 100 miscele più vicine, cioè due fili diversi ricamati insieme nello stesso ago.</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Funzioni:</translation>
    </message>
    <message>
        <source>Floss ranges for DMC stranded cotton, DMC monochrome, Anchor and Madeira</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Gamme di fili per il mouliné DMC, il DMC monocromatico, Anchor e Madeira</translation>
    </message>
    <message>
        <source>Alternatives to a thread: the nearest other thread and blends without it</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Alternative a un filo: l&apos;altro filo più vicino e miscele senza di esso</translation>
    </message>
    <message>
        <source>The threads that make each blend, and its error from the wanted colour</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>I fili che compongono ogni miscela e il suo errore rispetto al colore voluto</translation>
    </message>
    <message>
        <source>Every other brand as a range of your own, added from a table of readings, a GIMP palette or a KXStitch floss scheme, with the same search, blends and comparisons</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Ogni altra marca come gamma personale, aggiunta da una tabella di misure, una tavolozza GIMP o uno schema di fili KXStitch, con la stessa ricerca, le stesse miscele e gli stessi confronti</translation>
    </message>
    <message>
        <source>Palettes out for GIMP, Inkscape, Krita and pattern programs</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Esportazione di tavolozze per GIMP, Inkscape, Krita e i programmi per schemi</translation>
    </message>
    <message>
        <source>A command-line matcher for scripts and pattern pipelines</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Uno strumento a riga di comando per script e catene di lavorazione di schemi</translation>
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
    <name>OwnedStore</name>
    <message>
        <source>it would be %1 bytes, too large for a list of thread numbers (at most %2 bytes are read)</source>
        <translation>sarebbe di %1 byte, troppo per un elenco di numeri di fili (se ne leggono al massimo %2 byte)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>impossibile rileggerlo: %1</translation>
    </message>
</context>
<context>
    <name>OwnedThreads</name>
    <message>
        <source>My Threads</source>
        <translation>I miei fili</translation>
    </message>
    <message>
        <source>The list of threads you own in this range (%1) could not be read: %2.</source>
        <translation>Impossibile leggere l&apos;elenco dei fili posseduti di questa gamma (%1): %2.</translation>
    </message>
    <message>
        <source>You own no thread of this range yet: check yours in Edit &gt; My Threads…</source>
        <translation>Non possiedi ancora nessun filo di questa gamma: spunta i tuoi in Modifica &gt; I miei fili…</translation>
    </message>
    <message>
        <source>%1 The list below starts empty; OK replaces that file.</source>
        <translation>%1 L&apos;elenco sotto parte vuoto; OK sostituisce quel file.</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Impossibile salvare l&apos;elenco dei fili posseduti in %1: %2. Il file è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>Nearest %1 Colour I Own</source>
        <translation>Mio filo %1 più vicino</translation>
    </message>
    <message>
        <source>Nearest %1 Colour</source>
        <translation>Filo %1 più vicino</translation>
    </message>
    <message>
        <source>Blends of Threads I Own. Nearer top = less error.</source>
        <translation>Miscele dei miei fili. Più in alto = meno errore.</translation>
    </message>
    <message>
        <source>Closest Blended Colours. Nearer top = less error. </source>
        <translation>Miscele più vicine. Più in alto = meno errore. </translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>il file termina prima della sua ultima riga di pixel</translation>
    </message>
    <message>
        <source>not an enhanced metafile</source>
        <translation>non è un metafile avanzato (EMF)</translation>
    </message>
    <message>
        <source>the file ends before its last record</source>
        <translation>il file termina prima del suo ultimo record</translation>
    </message>
    <message>
        <source>damaged: a record has an impossible size</source>
        <translation>danneggiato: un record ha una dimensione impossibile</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>All Graphics Files (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</source>
        <translation>Tutte le immagini (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Immagini bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG&apos;s (*.jpg *.jpeg)</source>
        <translation>Immagini JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Metafiles (*.emf)</source>
        <translation>Metafile (*.emf)</translation>
    </message>
    <message>
        <source>GIF&apos;s (*.gif)</source>
        <translation>Immagini GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG&apos;s (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>WebP pictures (*.webp)</source>
        <translation>Immagini WebP (*.webp)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>Immagini TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2.</source>
        <translation>Impossibile aprire l&apos;immagine &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is too large to hold in memory (%1 x %2 pixels)</source>
        <translation>è troppo grande per stare in memoria (%1 x %2 pixel)</translation>
    </message>
    <message>
        <source>Huefinder does not read this kind of file; it opens BMP, JPEG, GIF, PNG, EMF, WebP and TIFF pictures</source>
        <translation>Huefinder non legge questo tipo di file; apre immagini BMP, JPEG, GIF, PNG, EMF, WebP e TIFF</translation>
    </message>
    <message>
        <source>there is not enough memory to hold it</source>
        <translation>la memoria non basta per contenerla</translation>
    </message>
</context>
<context>
    <name>RangeImport</name>
    <message>
        <source>Huefinder thread list</source>
        <translation>elenco di fili Huefinder</translation>
    </message>
    <message>
        <source>table</source>
        <translation>tabella</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>tavolozza GIMP</translation>
    </message>
    <message>
        <source>KXStitch floss scheme</source>
        <translation>schema di fili KXStitch</translation>
    </message>
    <message>
        <source>it holds NUL bytes, as a picture or a program does: it is no list of threads</source>
        <translation>contiene byte NUL, come un&apos;immagine o un programma: non è un elenco di fili</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it is none of the forms a range is read from: a Huefinder thread list, a table with a header naming a &quot;number&quot; column, a GIMP palette or a KXStitch floss scheme</source>
        <translation>non ha nessuna delle forme da cui si legge una gamma: un elenco di fili Huefinder, una tabella con un&apos;intestazione che nomina una colonna &quot;number&quot;, una tavolozza GIMP o uno schema di fili KXStitch</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>la memoria non basta per leggerlo</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un semplice file</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Error RMS</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <source>Picking from the screen on Wayland needs the desktop portal&apos;s colour picker (xdg-desktop-portal), which did not answer.</source>
        <translation>Prelevare dallo schermo su Wayland richiede il selettore di colore del portale del desktop (xdg-desktop-portal), che non ha risposto.</translation>
    </message>
    <message>
        <source>Waiting for the desktop portal&apos;s colour picker to answer.</source>
        <translation>In attesa della risposta del selettore di colore del portale del desktop.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Preleva dallo schermo</translation>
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
        <translation>Gamme di fili</translation>
    </message>
</context>
<context>
    <name>TRangeColours</name>
    <message>
        <source>Thread Colours</source>
        <translation>Colori dei fili</translation>
    </message>
    <message>
        <source>%1 The list below starts with no colours of yours; OK replaces that file.</source>
        <translation>%1 L&apos;elenco sotto parte senza i tuoi colori; OK sostituisce quel file.</translation>
    </message>
    <message>
        <source>Your colours could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Impossibile salvare i tuoi colori in %1: %2. Il file è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>%1 (your colour; listed %2)</source>
        <translation>%1 (tuo colore; elenco: %2)</translation>
    </message>
</context>
<context>
    <name>TRangeThreadsCache</name>
    <message>
        <source>%1 was not found</source>
        <translation>%1 non è stato trovato</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
</context>
<context>
    <name>TUserColourStore</name>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2.</source>
        <translation>Impossibile leggere i tuoi colori dei fili di questa gamma (%1): %2.</translation>
    </message>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2</source>
        <translation>Impossibile leggere i tuoi colori dei fili di questa gamma (%1): %2</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>impossibile rileggerlo: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
</context>
<context>
    <name>ThreadList</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserRanges</name>
    <message>
        <source>a range needs a title</source>
        <translation>una gamma ha bisogno di un titolo</translation>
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

Trova il filo da ricamo più vicino a un colore e, dopo di esso, le miscele di due fili più vicine.

Digita il rosso, il verde e il blu di un colore, scegli un filo della gamma attuale per trovargli un&apos;alternativa, cerca un filo per numero o per nome, oppure preleva un colore da un&apos;immagine. Huefinder mostra il filo più vicino ed elenca le cento miscele più vicine, dalla migliore, con le coppie di fili che le compongono. Sono incluse quattro gamme di fili: DMC Cotton Floss, DMC Monochrome Floss, Anchor Floss e Madeira Floss; altre si possono dichiarare in Strandmix.ini.

Cronologia:
Versione 1.0, 17 giugno 2020: prima versione, con la ricerca dei colori digitati, scelti e prelevati, la ricerca dei fili e il menu delle gamme di fili.

La pecora nell&apos;immagine è una Jacob, un&apos;antica razza dal vello pezzato marrone e bianco, con due, quattro o persino sei corna. Chi fila ne separa i colori o li carda insieme per ottenere sfumature dal crema al marrone scuro senza alcuna tintura: una miscela, come fa questo programma con i fili.</translation>
    </message>
    <message>
        <source>A Jacob sheep, spotted brown and white</source>
        <translation>Una pecora Jacob, pezzata marrone e bianca</translation>
    </message>
    <message>
        <source>About Huefinder</source>
        <translation>Informazioni su Huefinder</translation>
    </message>
</context>
<context>
    <name>huefinder::TBlendSpreadDialog</name>
    <message>
        <source>Limit Spread</source>
        <translation>Limita la differenza</translation>
    </message>
    <message>
        <source>Spread limit in ΔE2000</source>
        <translation>Differenza massima in ΔE2000</translation>
    </message>
    <message>
        <source>Blend only threads within %1 ΔE2000 of each other (0: no limit)</source>
        <translation>Miscela solo fili che distano al massimo %1 ΔE2000 (0: nessun limite)</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalents</name>
    <message>
        <source>among the threads you own</source>
        <translation>tra i fili posseduti</translation>
    </message>
    <message>
        <source>the nearest thread but the one chosen</source>
        <translation>il filo più vicino escluso quello scelto</translation>
    </message>
    <message>
        <source>you own no thread of this range yet: all count</source>
        <translation>non possiedi ancora fili di questa gamma: contano tutti</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalentsWindow</name>
    <message>
        <source>Equivalents</source>
        <translation>Equivalenze</translation>
    </message>
    <message>
        <source>Nearest thread of every range</source>
        <translation>Filo più vicino di ogni gamma</translation>
    </message>
    <message>
        <source>Double-click a line to switch to that range</source>
        <translation>Fai doppio clic su una riga per passare a quella gamma</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Put the table on the clipboard, as tab-separated text</source>
        <translation>Copia la tabella negli appunti, come testo separato da tabulazioni</translation>
    </message>
    <message>
        <source>Nearest thread of every range to %1</source>
        <translation>Filo più vicino a %1 in ogni gamma</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>%1 (your colour)</source>
        <translation>%1 (tuo colore)</translation>
    </message>
    <message>
        <source>The range on show</source>
        <translation>La gamma mostrata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
</context>
<context>
    <name>huefinder::TExportPaletteDialog</name>
    <message>
        <source>Export Palette</source>
        <translation>Esporta tavolozza</translation>
    </message>
    <message>
        <source>The threads of %1 as a palette, in the colours the window shows them (yours where you gave one):</source>
        <translation>I fili di %1 come tavolozza, nei colori mostrati dalla finestra (i tuoi dove ne hai dato uno):</translation>
    </message>
    <message>
        <source>&amp;GIMP palette (.gpl), for GIMP, Inkscape, Krita and pattern programs</source>
        <translation>Tavolozza &amp;GIMP (.gpl), per GIMP, Inkscape, Krita e i programmi per schemi</translation>
    </message>
    <message>
        <source>&amp;CSV: number, name, R, G, B, hex</source>
        <translation>&amp;CSV: numero, nome, R, G, B, hex</translation>
    </message>
    <message>
        <source>&amp;Only the threads I own</source>
        <translation>&amp;Solo i fili posseduti</translation>
    </message>
    <message>
        <source>You own no thread of this range yet (Edit &gt; My Threads).</source>
        <translation>Non possiedi ancora fili di questa gamma (Modifica &gt; I miei fili).</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>Sal&amp;va…</translation>
    </message>
</context>
<context>
    <name>huefinder::TFlossRangesDialog</name>
    <message>
        <source>Range</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Fili</translation>
    </message>
    <message>
        <source>Where from</source>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunta il</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Aggiungi…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Rinomina…</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Ranges that come with Huefinder or Strandmix.ini declares (read only)</source>
        <translation>Gamme incluse in Huefinder o dichiarate in Strandmix.ini (sola lettura)</translation>
    </message>
    <message>
        <source>Your own ranges</source>
        <translation>Le tue gamme</translation>
    </message>
    <message>
        <source>None yet: Add… reads a thread list, a table, a GIMP palette or a KXStitch scheme</source>
        <translation>Ancora nessuna: Aggiungi… legge un elenco di fili, una tabella, una tavolozza GIMP o uno schema KXStitch</translation>
    </message>
    <message>
        <source>Add a Floss Range</source>
        <translation>Aggiungi una gamma di fili</translation>
    </message>
    <message>
        <source>Floss ranges (*.csv *.tsv *.txt *.gpl *.xml);;All files (*)</source>
        <translation>Gamme di fili (*.csv *.tsv *.txt *.gpl *.xml);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 cannot be added as a floss range: %2.</source>
        <translation>Impossibile aggiungere %1 come gamma di fili: %2.</translation>
    </message>
    <message>
        <source>Title of the Floss Range</source>
        <translation>Titolo della gamma di fili</translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s) read from %1 (a %2). The range&apos;s title:</source>
        <translation>
            <numerusform>%n filo letto da %1 (formato: %2). Titolo della gamma:</numerusform>
            <numerusform>%n fili letti da %1 (formato: %2). Titolo della gamma:</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding %1: making the blends of every two threads…</source>
        <translation>Aggiunta di %1: creazione delle miscele di ogni coppia di fili…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <translation>%1 non è stato aggiunto: %2.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was added with %n thread(s). From %2:</source>
        <translation>
            <numerusform>La gamma &quot;%1&quot; è stata aggiunta con %n filo. Da %2:</numerusform>
            <numerusform>La gamma &quot;%1&quot; è stata aggiunta con %n fili. Da %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a Floss Range</source>
        <translation>Rinomina una gamma di fili</translation>
    </message>
    <message>
        <source>The range&apos;s new title:</source>
        <translation>Nuovo titolo della gamma:</translation>
    </message>
    <message>
        <source>The range was not renamed: %1.</source>
        <translation>La gamma non è stata rinominata: %1.</translation>
    </message>
    <message>
        <source>Remove the range &quot;%1&quot;? Its thread list and blend list are deleted.

The threads you own in it and your colours of its threads stay on disk, so adding the same range again under the same title brings them back.</source>
        <translation>Eliminare la gamma &quot;%1&quot;? Il suo elenco di fili e il suo elenco di miscele vengono cancellati.

I fili posseduti di questa gamma e i tuoi colori dei suoi fili restano sul disco, quindi aggiungendo di nuovo la stessa gamma con lo stesso titolo tornano.</translation>
    </message>
    <message>
        <source>The range was not removed: %1.</source>
        <translation>La gamma non è stata eliminata: %1.</translation>
    </message>
</context>
<context>
    <name>huefinder::THelpWindow</name>
    <message>
        <source>This page of the help is not shown: %1.</source>
        <translation>Questa pagina della guida non viene mostrata: %1.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>supera %1 MB</translation>
    </message>
    <message>
        <source>its tables or lists are nested more than %1 deep</source>
        <translation>le sue tabelle o i suoi elenchi sono annidati per più di %1 livelli</translation>
    </message>
    <message>
        <source>Huefinder Help</source>
        <translation>Guida di Huefinder</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Opens in your web browser: %1</source>
        <translation>Si apre nel browser web: %1</translation>
    </message>
    <message>
        <source>This link is not followed: %1</source>
        <translation>Questo collegamento non viene seguito: %1</translation>
    </message>
</context>
<context>
    <name>huefinder::TNavigatorWindow</name>
    <message>
        <source>Navigator</source>
        <translation>Navigatore</translation>
    </message>
    <message>
        <source>The whole picture; a red rectangle marks the part shown. Click or drag there, or press the arrow keys, to move it.</source>
        <translation>L&apos;intera immagine; un rettangolo rosso segna la parte mostrata. Fai clic o trascina lì, o premi i tasti freccia, per spostarlo.</translation>
    </message>
    <message>
        <source>Open or paste a picture</source>
        <translation>Apri o incolla un&apos;immagine</translation>
    </message>
</context>
<context>
    <name>huefinder::TOwnedThreadsDialog</name>
    <message>
        <source>Import Thread Numbers</source>
        <translation>Importa numeri di fili</translation>
    </message>
    <message>
        <source>Lists of thread numbers (*.txt *.csv);;All files (*)</source>
        <translation>Elenchi di numeri di fili (*.txt *.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export Thread Numbers</source>
        <translation>Esporta numeri di fili</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>My Threads - %1</source>
        <translation>I miei fili - %1</translation>
    </message>
    <message>
        <source>Check the %1 threads you own. With Edit &gt; Only Threads I Own, the nearest thread and the blends come from these alone.</source>
        <translation>Spunta i fili %1 che possiedi. Con Modifica &gt; Solo i fili posseduti, il filo più vicino e le miscele vengono solo da questi.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Mostra solo: numero o parte di un nome</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Mostra solo i fili</translation>
    </message>
    <message>
        <source>Threads of %1</source>
        <translation>Fili di %1</translation>
    </message>
    <message>
        <source>I own this</source>
        <translation>Lo possiedo</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>I own %1 %2</source>
        <translation>Possiedo %1 %2</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Spunta tutti</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Togli tutti</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>%1 of %2 threads checked</source>
        <translation>%1 fili spuntati su %2</translation>
    </message>
    <message>
        <source>%1 holds no thread numbers: nothing was checked.</source>
        <translation>%1 non contiene numeri di fili: non è stato spuntato nulla.</translation>
    </message>
    <message>
        <source>My %1 threads.txt</source>
        <translation>I miei fili %1.txt</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved: %1.</source>
        <translation>Impossibile salvare l&apos;elenco dei fili posseduti: %1.</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>I miei fili</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureLoader</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: there is not enough memory to hold it.</source>
        <translation>Impossibile aprire l&apos;immagine &quot;%1&quot;: la memoria non basta per contenerla.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Apertura di &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Errore durante l&apos;operazione Incolla</translation>
    </message>
    <message>
        <source>Sorry, Failed to copy image to clipboard.</source>
        <translation>Spiacenti, impossibile copiare l&apos;immagine negli appunti.</translation>
    </message>
    <message>
        <source>Picture, zoom %1%</source>
        <translation>Immagine, zoom %1%</translation>
    </message>
    <message>
        <source>Drag to move the picture</source>
        <translation>Trascina per spostare l&apos;immagine</translation>
    </message>
    <message>
        <source>Click to take the colour under the pointer</source>
        <translation>Fai clic per prendere il colore sotto il puntatore</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureTools</name>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there. It has been removed from the recent pictures.</source>
        <translation>L&apos;immagine %1 non c&apos;è più. È stata tolta dalle immagini recenti.</translation>
    </message>
</context>
<context>
    <name>huefinder::TPortalColourPicker</name>
    <message>
        <source>There is no session bus.</source>
        <translation>Non c&apos;è un bus di sessione.</translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation>Il portale del desktop non ha dato alcun colore.</translation>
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
        <translation>Colore inserito, %1</translation>
    </message>
    <message>
        <source>No thread</source>
        <translation>Nessun filo</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Nessuna miscela</translation>
    </message>
    <message>
        <source>%1 not in this range</source>
        <translation>%1 non è in questa gamma</translation>
    </message>
</context>
<context>
    <name>huefinder::TScreenPicker</name>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>Il portale del desktop non ha potuto prelevare un colore: %1</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Impossibile leggere lo schermo.</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadColoursDialog</name>
    <message>
        <source>Thread Colours</source>
        <translation>Colori dei fili</translation>
    </message>
    <message>
        <source>L* %1, a* %2, b* %3</source>
        <translation>L* %1, a* %2, b* %3</translation>
    </message>
    <message>
        <source>The listed colour; no colour of yours</source>
        <translation>Il colore dell&apos;elenco; nessun colore tuo</translation>
    </message>
    <message>
        <source>Listed colour %1; none of yours</source>
        <translation>Colore dell&apos;elenco %1; nessuno tuo</translation>
    </message>
    <message>
        <source>Left: the listed colour. Right: yours, %1</source>
        <translation>A sinistra: il colore dell&apos;elenco. A destra: il tuo, %1</translation>
    </message>
    <message>
        <source>, from your reading %1 (D50)</source>
        <translation>, dalla tua misura %1 (D50)</translation>
    </message>
    <message>
        <source>Listed colour %1; yours %2</source>
        <translation>Colore dell&apos;elenco %1; il tuo %2</translation>
    </message>
    <message>
        <source>Choose a thread in the list.</source>
        <translation>Scegli un filo nell&apos;elenco.</translation>
    </message>
    <message>
        <source>%1 %2: your colour</source>
        <translation>%1 %2: il tuo colore</translation>
    </message>
    <message>
        <source>%1 %2: the listed colour</source>
        <translation>%1 %2: il colore dell&apos;elenco</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour. Type red, green and blue, each 0 to 255, such as 200,60,80, or #C83C50 (red first).</source>
        <translation>&quot;%1&quot; non è un colore. Digita rosso, verde e blu, ciascuno da 0 a 255, per esempio 200,60,80, oppure #C83C50 (prima il rosso).</translation>
    </message>
    <message>
        <source>Colour of %1 %2</source>
        <translation>Colore di %1 %2</translation>
    </message>
    <message>
        <source>%1 holds no readings: nothing was changed.</source>
        <translation>%1 non contiene misure: non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>your colours with it could not be kept: %1</source>
        <translation>impossibile conservare i tuoi colori con esso: %1</translation>
    </message>
    <message>
        <source>My %1 colours.csv</source>
        <translation>I miei colori %1.csv</translation>
    </message>
    <message>
        <source>Import Thread Colours</source>
        <translation>Importa colori dei fili</translation>
    </message>
    <message>
        <source>Tables of colours (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Tabelle di colori (*.csv *.tsv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export Thread Colours</source>
        <translation>Esporta colori dei fili</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Where the %1 colours come from</source>
        <translation>Da dove vengono i colori %1</translation>
    </message>
    <message>
        <source>Nothing is recorded for this range: its list file is not one that comes with Huefinder, or RangeSources.ini is missing.</source>
        <translation>Non è registrato nulla per questa gamma: il suo file di elenco non è incluso in Huefinder, oppure manca RangeSources.ini.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>How they were made</source>
        <translation>Come sono stati ottenuti</translation>
    </message>
    <message>
        <source>Measured on a skein</source>
        <translation>Misurati su una matassina</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Thread Colours - %1</source>
        <translation>Colori dei fili - %1</translation>
    </message>
    <message>
        <source>Where the colours come from</source>
        <translation>Da dove vengono i colori</translation>
    </message>
    <message>
        <source>Give a thread the colour it really has: measured with a colorimeter, or picked from a photo of the skein. The nearest thread and the blends of %1 then use it; the list&apos;s own colour stays beside it.</source>
        <translation>Dai a un filo il colore che ha davvero: misurato con un colorimetro o prelevato da una foto della matassina. Il filo più vicino e le miscele di %1 lo usano poi; il colore dell&apos;elenco resta accanto.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Mostra solo: numero o parte di un nome</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Mostra solo i fili</translation>
    </message>
    <message>
        <source>Only threads with your colours</source>
        <translation>Solo fili con i tuoi colori</translation>
    </message>
    <message>
        <source>Show only the threads you gave a colour of your own</source>
        <translation>Mostra solo i fili a cui hai dato un colore tuo</translation>
    </message>
    <message>
        <source>Threads of %1 and their colours</source>
        <translation>Fili di %1 e i loro colori</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Listed | Yours</source>
        <translation>Elenco | Tuo</translation>
    </message>
    <message>
        <source>Listed R,G,B</source>
        <translation>R,G,B dell&apos;elenco</translation>
    </message>
    <message>
        <source>Your R,G,B</source>
        <translation>I tuoi R,G,B</translation>
    </message>
    <message>
        <source>How far your colour lies from the listed one (CIEDE2000)</source>
        <translation>Quanto il tuo colore dista da quello dell&apos;elenco (CIEDE2000)</translation>
    </message>
    <message>
        <source>R,G,B or #RRGGBB</source>
        <translation>R,G,B o #RRGGBB</translation>
    </message>
    <message>
        <source>Colour of the chosen thread</source>
        <translation>Colore del filo scelto</translation>
    </message>
    <message>
        <source>Type red, green and blue (0 to 255), such as 200,60,80, or #C83C50 (red first), then press Enter</source>
        <translation>Digita rosso, verde e blu (da 0 a 255), per esempio 200,60,80, oppure #C83C50 (prima il rosso), poi premi Invio</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Choose the colour in a colour dialog, or pick it from the screen there</source>
        <translation>Scegli il colore in una finestra di selezione, o prelevalo da lì dallo schermo</translation>
    </message>
    <message>
        <source>Use Entered Colour</source>
        <translation>Usa colore inserito</translation>
    </message>
    <message>
        <source>The colour the main window searched for last (%1): typed, or picked from a picture of the skein</source>
        <translation>L&apos;ultimo colore cercato dalla finestra principale (%1): digitato o prelevato da un&apos;immagine della matassina</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>The chosen thread takes its listed colour again</source>
        <translation>Il filo scelto riprende il colore dell&apos;elenco</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Ripristina tutti</translation>
    </message>
    <message>
        <source>Every thread takes its listed colour again</source>
        <translation>Ogni filo riprende il colore dell&apos;elenco</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadPickerForm</name>
    <message>
        <source>Your own floss range</source>
        <translation>La tua gamma di fili</translation>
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
        <translation>Di&amp;mensione del campione</translation>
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
        <translation>Dichiarata in Strandmix.ini: %1</translation>
    </message>
    <message>
        <source>Save the Palette</source>
        <translation>Salva la tavolozza</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>GIMP palettes (*.gpl)</source>
        <translation>Tavolozze GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette could not be saved to %1: %2.</source>
        <translation>Impossibile salvare la tavolozza in %1: %2.</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Esporta tavolozza</translation>
    </message>
    <message>
        <source>Huefinder - Search for Alternative Thread Colour</source>
        <translation>Huefinder - Ricerca di un filo alternativo</translation>
    </message>
    <message>
        <source>Thread Colours</source>
        <translation>Colori dei fili</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>I miei fili</translation>
    </message>
    <message>
        <source>Entered Colour</source>
        <translation>Colore inserito</translation>
    </message>
    <message>
        <source>Huefinder - Search for Nearest Thread Colour</source>
        <translation>Huefinder - Ricerca del filo più vicino</translation>
    </message>
    <message>
        <source>Check Floss defined by &apos;%1.csv&apos;</source>
        <translation>Scegli i fili definiti da &apos;%1.csv&apos;</translation>
    </message>
    <message>
        <source>Limit &amp;Spread…</source>
        <translation>&amp;Limita la differenza…</translation>
    </message>
    <message>
        <source>Thread Colour</source>
        <translation>Colore di un filo</translation>
    </message>
    <message>
        <source>Type in number of  thread to search for.</source>
        <translation>Digita il numero del filo da cercare.</translation>
    </message>
    <message>
        <source>Search for a thread</source>
        <translation>Cerca un filo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Filo</translation>
    </message>
    <message>
        <source>Enter Components</source>
        <translation>Inserisci i componenti</translation>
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
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Swap Entry Method</source>
        <translation>Cambia inserimento</translation>
    </message>
    <message>
        <source>Picked Colour</source>
        <translation>Colore prelevato</translation>
    </message>
    <message>
        <source>Closest DMC Colour:</source>
        <translation>Filo DMC più vicino:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Error RMS</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Chosen blend</source>
        <translation>Miscela scelta</translation>
    </message>
    <message>
        <source>Components of Blend</source>
        <translation>Fili della miscela</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Coppia precedente</translation>
    </message>
    <message>
        <source>Pairs making this colour</source>
        <translation>Coppie che danno questo colore</translation>
    </message>
    <message>
        <source>Number of combinations making this colour.</source>
        <translation>Numero di combinazioni che danno questo colore.</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Coppia successiva</translation>
    </message>
    <message>
        <source>Picture tools</source>
        <translation>Strumenti immagine</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Incolla immagine</translation>
    </message>
    <message>
        <source>Pan Image</source>
        <translation>Trascina immagine</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Preleva colore</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Blends</source>
        <translation>Misce&amp;le</translation>
    </message>
    <message>
        <source>&amp;Two Strands (1 + 1)</source>
        <translation>&amp;Due capi (1 + 1)</translation>
    </message>
    <message>
        <source>T&amp;hree Strands (2 + 1 and 1 + 1 + 1)</source>
        <translation>&amp;Tre capi (2 + 1 e 1 + 1 + 1)</translation>
    </message>
    <message>
        <source>P&amp;ick Colour</source>
        <translation>Prele&amp;va colore</translation>
    </message>
    <message>
        <source>P&amp;an Image</source>
        <translation>&amp;Trascina immagine</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>Ingran&amp;disci</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Rid&amp;uci</translation>
    </message>
    <message>
        <source>Limit &amp;Spread (ΔE %1)…</source>
        <translation>&amp;Limita la differenza (ΔE %1)…</translation>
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
        <translation>Uso: huefinder [FILE]
     huefinder --help | --version

Trova il filo da ricamo, e le miscele di due fili, più vicini a un colore.
FILE è un&apos;immagine (BMP, JPEG, GIF, PNG, EMF, WebP o TIFF) da aprire all&apos;avvio.

Opzioni:
  -h, --help     mostra questo aiuto ed esce
  --version      mostra il nome e la versione del programma ed esce
</translation>
    </message>
    <message>
        <source>huefinder: no display could be opened%1; is the display running, and may this user use it?
</source>
        <translation>huefinder: impossibile aprire un display%1; il display è in esecuzione e questo utente può usarlo?
</translation>
    </message>
</context>
</TS>
