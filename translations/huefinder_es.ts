<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>red %1 green %2 blue %3</source>
        <translation>rojo %1 verde %2 azul %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 strands of %2</source>
        <translation>%1 hebras de %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Blend of %1</source>
        <translation>Mezcla de %1</translation>
    </message>
    <message>
        <source>%1, error %2</source>
        <translation>%1, error %2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Thread Colour Finder</source>
        <extracomment>The kind of program, shown under its name in the desktop&apos;s menu.</extracomment>
        <translation>Buscador de colores de hilo</translation>
    </message>
    <message>
        <source>Find the embroidery thread and two-thread blends nearest to a colour</source>
        <extracomment>The desktop menu&apos;s tooltip for the program.</extracomment>
        <translation>Encontrar el hilo de bordar y las mezclas de dos hilos más cercanos a un color</translation>
    </message>
    <message>
        <source>embroidery;cross-stitch;floss;thread;colour;color;DMC;Anchor;blend;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by, each ended by a semicolon; words of your language, not the English ones.</extracomment>
        <translation>bordado;punto de cruz;hilo;mouliné;color;DMC;Anchor;mezcla;</translation>
    </message>
</context>
<context>
    <name>FileTransfer</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>something went wrong that Huefinder did not expect</source>
        <translation>algo falló de un modo que Huefinder no esperaba</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>%1 could not be imported, and nothing was changed: %2.</source>
        <translation>No se pudo importar %1 y no se cambió nada: %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>MetafileRender</name>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>no se pudo dibujar el metarchivo</translation>
    </message>
    <message>
        <source>the metafile helper gave no usable picture</source>
        <translation>el auxiliar de metarchivos no dio una imagen utilizable</translation>
    </message>
    <message>
        <source>not enough memory to hold the picture</source>
        <translation>no hay memoria suficiente para la imagen</translation>
    </message>
    <message>
        <source>the metafile helper huefinder-emf is not installed</source>
        <translation>el auxiliar de metarchivos huefinder-emf no está instalado</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>no hay carpeta temporal: %1</translation>
    </message>
    <message>
        <source>the metafile helper could not be started: %1</source>
        <translation>no se pudo iniciar el auxiliar de metarchivos: %1</translation>
    </message>
    <message>
        <source>drawing the metafile took too long</source>
        <translation>dibujar el metarchivo tardó demasiado</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the metafile could not be drawn (its converter stopped)</source>
        <translation>no se pudo dibujar el metarchivo (su conversor se detuvo)</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Find the embroidery thread nearest to a colour</source>
        <extracomment>The software centre&apos;s one-line summary: no full stop at the end.</extracomment>
        <translation>Encontrar el hilo de bordar más cercano a un color</translation>
    </message>
    <message>
        <source>Huefinder finds embroidery threads for a colour. Give it one colour, typed as red, green and blue, chosen as a thread of a floss range, or picked with an eyedropper from a picture, and it shows the nearest single thread of the current floss range and the 100 nearest blends: two different threads stitched together in the needle.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Huefinder encuentra hilos de bordar para un color. Dele un color, escrito como rojo, verde y azul, elegido como un hilo de una carta de colores o tomado con el cuentagotas de una imagen, y le muestra el hilo más cercano de la carta de colores actual y las 100 mezclas más cercanas: dos hilos distintos bordados juntos en la aguja.</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Funciones:</translation>
    </message>
    <message>
        <source>Floss ranges for DMC stranded cotton, DMC monochrome, Anchor and Madeira</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Cartas de colores de mouliné DMC, DMC monocromo, Anchor y Madeira</translation>
    </message>
    <message>
        <source>Alternatives to a thread: the nearest other thread and blends without it</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Alternativas a un hilo: el otro hilo más cercano y mezclas sin él</translation>
    </message>
    <message>
        <source>The threads that make each blend, and its error from the wanted colour</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Los hilos que forman cada mezcla y su error respecto al color buscado</translation>
    </message>
    <message>
        <source>Every other brand as a range of your own, added from a table of readings, a GIMP palette or a KXStitch floss scheme, with the same search, blends and comparisons</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Cualquier otra marca como carta de colores propia, añadida desde una tabla de mediciones, una paleta de GIMP o un esquema de hilos de KXStitch, con la misma búsqueda, mezclas y comparaciones</translation>
    </message>
    <message>
        <source>Palettes out for GIMP, Inkscape, Krita and pattern programs</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Exportación de paletas para GIMP, Inkscape, Krita y programas de patrones</translation>
    </message>
    <message>
        <source>A command-line matcher for scripts and pattern pipelines</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Un buscador de colores en línea de órdenes para scripts y flujos de patrones</translation>
    </message>
    <message>
        <source>embroidery</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>bordado</translation>
    </message>
    <message>
        <source>cross-stitch</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>punto de cruz</translation>
    </message>
    <message>
        <source>floss</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>mouliné</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>hilo</translation>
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
        <translation>tendría %1 bytes, demasiado para una lista de números de hilo (se leen como máximo %2 bytes)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>no se pudo volver a leer: %1</translation>
    </message>
</context>
<context>
    <name>OwnedThreads</name>
    <message>
        <source>My Threads</source>
        <translation>Mis hilos</translation>
    </message>
    <message>
        <source>The list of threads you own in this range (%1) could not be read: %2.</source>
        <translation>No se pudo leer la lista de hilos que tiene de esta carta (%1): %2.</translation>
    </message>
    <message>
        <source>You own no thread of this range yet: check yours in Edit &gt; My Threads…</source>
        <translation>Aún no tiene ningún hilo de esta carta: marque los suyos en Editar &gt; Mis hilos…</translation>
    </message>
    <message>
        <source>%1 The list below starts empty; OK replaces that file.</source>
        <translation>%1 La lista de abajo empieza vacía; Aceptar reemplaza ese archivo.</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved to %1: %2. The file was left as it was.</source>
        <translation>No se pudo guardar la lista de hilos que tiene en %1: %2. El archivo quedó como estaba.</translation>
    </message>
    <message>
        <source>Nearest %1 Colour I Own</source>
        <translation>Color más cercano de %1 que tengo</translation>
    </message>
    <message>
        <source>Nearest %1 Colour</source>
        <translation>Color más cercano de %1</translation>
    </message>
    <message>
        <source>Blends of Threads I Own. Nearer top = less error.</source>
        <translation>Mezclas de mis hilos. Más arriba = menos error.</translation>
    </message>
    <message>
        <source>Closest Blended Colours. Nearer top = less error. </source>
        <translation>Mezclas más cercanas. Más arriba = menos error. </translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>el archivo termina antes de su última fila de píxeles</translation>
    </message>
    <message>
        <source>not an enhanced metafile</source>
        <translation>no es un metarchivo mejorado (EMF)</translation>
    </message>
    <message>
        <source>the file ends before its last record</source>
        <translation>el archivo termina antes de su último registro</translation>
    </message>
    <message>
        <source>damaged: a record has an impossible size</source>
        <translation>dañado: un registro tiene un tamaño imposible</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>All Graphics Files (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</source>
        <translation>Todos los archivos gráficos (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG&apos;s (*.jpg *.jpeg)</source>
        <translation>Imágenes JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Metafiles (*.emf)</source>
        <translation>Metarchivos (*.emf)</translation>
    </message>
    <message>
        <source>GIF&apos;s (*.gif)</source>
        <translation>Imágenes GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG&apos;s (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>WebP pictures (*.webp)</source>
        <translation>Imágenes WebP (*.webp)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>Imágenes TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir la imagen «%1»: %2.</translation>
    </message>
    <message>
        <source>it is too large to hold in memory (%1 x %2 pixels)</source>
        <translation>es demasiado grande para tenerla en memoria (%1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>Huefinder does not read this kind of file; it opens BMP, JPEG, GIF, PNG, EMF, WebP and TIFF pictures</source>
        <translation>Huefinder no lee este tipo de archivo; abre imágenes BMP, JPEG, GIF, PNG, EMF, WebP y TIFF</translation>
    </message>
    <message>
        <source>there is not enough memory to hold it</source>
        <translation>no hay memoria suficiente para tenerla</translation>
    </message>
</context>
<context>
    <name>RangeImport</name>
    <message>
        <source>Huefinder thread list</source>
        <translation>lista de hilos de Huefinder</translation>
    </message>
    <message>
        <source>table</source>
        <translation>tabla</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>paleta de GIMP</translation>
    </message>
    <message>
        <source>KXStitch floss scheme</source>
        <translation>esquema de hilos de KXStitch</translation>
    </message>
    <message>
        <source>it holds NUL bytes, as a picture or a program does: it is no list of threads</source>
        <translation>contiene bytes NUL, como una imagen o un programa: no es una lista de hilos</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is none of the forms a range is read from: a Huefinder thread list, a table with a header naming a &quot;number&quot; column, a GIMP palette or a KXStitch floss scheme</source>
        <translation>no tiene ninguna de las formas de las que se lee una carta: una lista de hilos de Huefinder, una tabla con una cabecera que nombra una columna &quot;number&quot;, una paleta de GIMP o un esquema de hilos de KXStitch</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>no hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo simple</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Error RMS</source>
        <translation>Error RMS</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <source>Picking from the screen on Wayland needs the desktop portal&apos;s colour picker (xdg-desktop-portal), which did not answer.</source>
        <translation>Tomar colores de la pantalla en Wayland necesita el selector de color del portal de escritorio (xdg-desktop-portal), que no respondió.</translation>
    </message>
    <message>
        <source>Waiting for the desktop portal&apos;s colour picker to answer.</source>
        <translation>Esperando la respuesta del selector de color del portal de escritorio.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Tomar de la pantalla</translation>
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
        <translation>Cartas de colores</translation>
    </message>
</context>
<context>
    <name>TRangeColours</name>
    <message>
        <source>Thread Colours</source>
        <translation>Colores de los hilos</translation>
    </message>
    <message>
        <source>%1 The list below starts with no colours of yours; OK replaces that file.</source>
        <translation>%1 La lista de abajo empieza sin colores suyos; Aceptar reemplaza ese archivo.</translation>
    </message>
    <message>
        <source>Your colours could not be saved to %1: %2. The file was left as it was.</source>
        <translation>No se pudieron guardar sus colores en %1: %2. El archivo quedó como estaba.</translation>
    </message>
    <message>
        <source>%1 (your colour; listed %2)</source>
        <translation>%1 (su color; en la lista %2)</translation>
    </message>
</context>
<context>
    <name>TRangeThreadsCache</name>
    <message>
        <source>%1 was not found</source>
        <translation>no se encontró %1</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>no se pudo leer %1: %2</translation>
    </message>
</context>
<context>
    <name>TUserColourStore</name>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2.</source>
        <translation>No se pudieron leer sus colores de los hilos de esta carta (%1): %2.</translation>
    </message>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2</source>
        <translation>No se pudieron leer sus colores de los hilos de esta carta (%1): %2</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>no se pudo volver a leer: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>ThreadList</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserRanges</name>
    <message>
        <source>a range needs a title</source>
        <translation>una carta de colores necesita un título</translation>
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

Encuentra el hilo de bordar que más se acerca a un color y, después, las mezclas de dos hilos que más se acercan.

Escriba el rojo, el verde y el azul de un color, elija un hilo de la carta de colores actual para encontrarle una alternativa, busque un hilo por su número o su nombre, o tome un color de una imagen. Huefinder muestra el hilo más cercano y lista las cien mezclas más cercanas, de mejor a peor, con los pares de hilos que las forman. Incluye cuatro cartas de colores: DMC Cotton Floss, DMC Monochrome Floss, Anchor Floss y Madeira Floss; se pueden declarar más en Strandmix.ini.

Historial:
Versión 1.0, 17 de junio de 2020: la primera versión, que busca colores escritos, elegidos y tomados, con la búsqueda de hilos y el menú de cartas de colores.

La oveja de la imagen es una Jacob, una raza antigua de vellón con manchas marrones y blancas, y dos, cuatro o incluso seis cuernos. Las hilanderas separan sus colores o los cardan juntos para obtener tonos del crema al marrón oscuro sin ningún tinte: mezclar, como hace este programa con los hilos.</translation>
    </message>
    <message>
        <source>A Jacob sheep, spotted brown and white</source>
        <translation>Una oveja Jacob, con manchas marrones y blancas</translation>
    </message>
    <message>
        <source>About Huefinder</source>
        <translation>Acerca de Huefinder</translation>
    </message>
</context>
<context>
    <name>huefinder::TBlendSpreadDialog</name>
    <message>
        <source>Limit Spread</source>
        <translation>Limitar separación</translation>
    </message>
    <message>
        <source>Spread limit in ΔE2000</source>
        <translation>Separación máxima en ΔE2000</translation>
    </message>
    <message>
        <source>Blend only threads within %1 ΔE2000 of each other (0: no limit)</source>
        <translation>Mezclar solo hilos a menos de %1 ΔE2000 entre sí (0: sin límite)</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalents</name>
    <message>
        <source>among the threads you own</source>
        <translation>entre los hilos que tiene</translation>
    </message>
    <message>
        <source>the nearest thread but the one chosen</source>
        <translation>el hilo más cercano salvo el elegido</translation>
    </message>
    <message>
        <source>you own no thread of this range yet: all count</source>
        <translation>aún no tiene hilos de esta carta: cuentan todos</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalentsWindow</name>
    <message>
        <source>Equivalents</source>
        <translation>Equivalencias</translation>
    </message>
    <message>
        <source>Nearest thread of every range</source>
        <translation>Hilo más cercano de cada carta</translation>
    </message>
    <message>
        <source>Double-click a line to switch to that range</source>
        <translation>Haga doble clic en una línea para cambiar a esa carta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Put the table on the clipboard, as tab-separated text</source>
        <translation>Copiar la tabla al portapapeles, como texto separado por tabuladores</translation>
    </message>
    <message>
        <source>Nearest thread of every range to %1</source>
        <translation>Hilo más cercano de cada carta a %1</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>%1 (your colour)</source>
        <translation>%1 (su color)</translation>
    </message>
    <message>
        <source>The range on show</source>
        <translation>La carta mostrada</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>huefinder::TExportPaletteDialog</name>
    <message>
        <source>Export Palette</source>
        <translation>Exportar paleta</translation>
    </message>
    <message>
        <source>The threads of %1 as a palette, in the colours the window shows them (yours where you gave one):</source>
        <translation>Los hilos de %1 como paleta, en los colores que muestra la ventana (los suyos donde dio uno):</translation>
    </message>
    <message>
        <source>&amp;GIMP palette (.gpl), for GIMP, Inkscape, Krita and pattern programs</source>
        <translation>&amp;Paleta de GIMP (.gpl), para GIMP, Inkscape, Krita y programas de patrones</translation>
    </message>
    <message>
        <source>&amp;CSV: number, name, R, G, B, hex</source>
        <translation>&amp;CSV: número, nombre, R, G, B, hex</translation>
    </message>
    <message>
        <source>&amp;Only the threads I own</source>
        <translation>&amp;Solo los hilos que tengo</translation>
    </message>
    <message>
        <source>You own no thread of this range yet (Edit &gt; My Threads).</source>
        <translation>Aún no tiene ningún hilo de esta carta (Editar &gt; Mis hilos).</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
</context>
<context>
    <name>huefinder::TFlossRangesDialog</name>
    <message>
        <source>Range</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Hilos</translation>
    </message>
    <message>
        <source>Where from</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadida</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>Cambiar &amp;nombre…</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Ranges that come with Huefinder or Strandmix.ini declares (read only)</source>
        <translation>Cartas incluidas en Huefinder o declaradas en Strandmix.ini (solo lectura)</translation>
    </message>
    <message>
        <source>Your own ranges</source>
        <translation>Sus cartas propias</translation>
    </message>
    <message>
        <source>None yet: Add… reads a thread list, a table, a GIMP palette or a KXStitch scheme</source>
        <translation>Ninguna aún: Añadir… lee una lista de hilos, una tabla, una paleta de GIMP o un esquema de KXStitch</translation>
    </message>
    <message>
        <source>Add a Floss Range</source>
        <translation>Añadir una carta de colores</translation>
    </message>
    <message>
        <source>Floss ranges (*.csv *.tsv *.txt *.gpl *.xml);;All files (*)</source>
        <translation>Cartas de colores (*.csv *.tsv *.txt *.gpl *.xml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be added as a floss range: %2.</source>
        <translation>%1 no se puede añadir como carta de colores: %2.</translation>
    </message>
    <message>
        <source>Title of the Floss Range</source>
        <translation>Título de la carta de colores</translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s) read from %1 (a %2). The range&apos;s title:</source>
        <translation>
            <numerusform>%n hilo leído de %1 (%2). Título de la carta:</numerusform>
            <numerusform>%n hilos leídos de %1 (%2). Título de la carta:</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding %1: making the blends of every two threads…</source>
        <translation>Añadiendo %1: formando las mezclas de cada par de hilos…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <translation>%1 no se añadió: %2.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was added with %n thread(s). From %2:</source>
        <translation>
            <numerusform>«%1» se añadió con %n hilo. Desde %2:</numerusform>
            <numerusform>«%1» se añadió con %n hilos. Desde %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a Floss Range</source>
        <translation>Cambiar el nombre de una carta de colores</translation>
    </message>
    <message>
        <source>The range&apos;s new title:</source>
        <translation>Nuevo título de la carta:</translation>
    </message>
    <message>
        <source>The range was not renamed: %1.</source>
        <translation>No se cambió el nombre de la carta: %1.</translation>
    </message>
    <message>
        <source>Remove the range &quot;%1&quot;? Its thread list and blend list are deleted.

The threads you own in it and your colours of its threads stay on disk, so adding the same range again under the same title brings them back.</source>
        <translation>¿Quitar la carta «%1»? Se borran su lista de hilos y su lista de mezclas.

Los hilos que tiene de ella y sus colores de sus hilos se quedan en el disco, así que si vuelve a añadir la misma carta con el mismo título, vuelven.</translation>
    </message>
    <message>
        <source>The range was not removed: %1.</source>
        <translation>No se quitó la carta: %1.</translation>
    </message>
</context>
<context>
    <name>huefinder::THelpWindow</name>
    <message>
        <source>This page of the help is not shown: %1.</source>
        <translation>Esta página de la ayuda no se muestra: %1.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>its tables or lists are nested more than %1 deep</source>
        <translation>sus tablas o listas se anidan más de %1 niveles</translation>
    </message>
    <message>
        <source>Huefinder Help</source>
        <translation>Ayuda de Huefinder</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Opens in your web browser: %1</source>
        <translation>Se abre en su navegador web: %1</translation>
    </message>
    <message>
        <source>This link is not followed: %1</source>
        <translation>Este enlace no se sigue: %1</translation>
    </message>
</context>
<context>
    <name>huefinder::TNavigatorWindow</name>
    <message>
        <source>Navigator</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>The whole picture; a red rectangle marks the part shown. Click or drag there, or press the arrow keys, to move it.</source>
        <translation>La imagen entera; un rectángulo rojo marca la parte mostrada. Haga clic o arrastre allí, o pulse las flechas, para moverla.</translation>
    </message>
    <message>
        <source>Open or paste a picture</source>
        <translation>Abra o pegue una imagen</translation>
    </message>
</context>
<context>
    <name>huefinder::TOwnedThreadsDialog</name>
    <message>
        <source>Import Thread Numbers</source>
        <translation>Importar números de hilo</translation>
    </message>
    <message>
        <source>Lists of thread numbers (*.txt *.csv);;All files (*)</source>
        <translation>Listas de números de hilo (*.txt *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Thread Numbers</source>
        <translation>Exportar números de hilo</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>My Threads - %1</source>
        <translation>Mis hilos - %1</translation>
    </message>
    <message>
        <source>Check the %1 threads you own. With Edit &gt; Only Threads I Own, the nearest thread and the blends come from these alone.</source>
        <translation>Marque los hilos de %1 que tiene. Con Editar &gt; Solo los hilos que tengo, el hilo más cercano y las mezclas salen solo de ellos.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Mostrar solo: número o parte de un nombre</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Mostrar solo los hilos</translation>
    </message>
    <message>
        <source>Threads of %1</source>
        <translation>Hilos de %1</translation>
    </message>
    <message>
        <source>I own this</source>
        <translation>Lo tengo</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>I own %1 %2</source>
        <translation>Tengo %1 %2</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>%1 of %2 threads checked</source>
        <translation>%1 de %2 hilos marcados</translation>
    </message>
    <message>
        <source>%1 holds no thread numbers: nothing was checked.</source>
        <translation>%1 no contiene números de hilo: no se marcó nada.</translation>
    </message>
    <message>
        <source>My %1 threads.txt</source>
        <translation>Mis hilos %1.txt</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved: %1.</source>
        <translation>No se pudo guardar la lista de hilos que tiene: %1.</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Mis hilos</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureLoader</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: there is not enough memory to hold it.</source>
        <translation>No se puede abrir la imagen «%1»: no hay memoria suficiente para tenerla.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Abriendo «%1»...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Error al pegar</translation>
    </message>
    <message>
        <source>Sorry, Failed to copy image to clipboard.</source>
        <translation>No se pudo copiar la imagen al portapapeles.</translation>
    </message>
    <message>
        <source>Picture, zoom %1%</source>
        <translation>Imagen, zoom %1%</translation>
    </message>
    <message>
        <source>Drag to move the picture</source>
        <translation>Arrastre para mover la imagen</translation>
    </message>
    <message>
        <source>Click to take the colour under the pointer</source>
        <translation>Haga clic para tomar el color bajo el puntero</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureTools</name>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Borrar recientes</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there. It has been removed from the recent pictures.</source>
        <translation>La imagen %1 ya no está. Se ha quitado de las imágenes recientes.</translation>
    </message>
</context>
<context>
    <name>huefinder::TPortalColourPicker</name>
    <message>
        <source>There is no session bus.</source>
        <translation>No hay bus de sesión.</translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation>El portal de escritorio no dio ningún color.</translation>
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
        <translation>Color introducido, %1</translation>
    </message>
    <message>
        <source>No thread</source>
        <translation>Ningún hilo</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Ninguna mezcla</translation>
    </message>
    <message>
        <source>%1 not in this range</source>
        <translation>%1 no está en esta carta</translation>
    </message>
</context>
<context>
    <name>huefinder::TScreenPicker</name>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>El portal de escritorio no pudo tomar un color: %1</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>No se pudo leer la pantalla.</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadColoursDialog</name>
    <message>
        <source>Thread Colours</source>
        <translation>Colores de los hilos</translation>
    </message>
    <message>
        <source>L* %1, a* %2, b* %3</source>
        <translation>L* %1, a* %2, b* %3</translation>
    </message>
    <message>
        <source>The listed colour; no colour of yours</source>
        <translation>El color de la lista; ningún color suyo</translation>
    </message>
    <message>
        <source>Listed colour %1; none of yours</source>
        <translation>Color de la lista %1; ninguno suyo</translation>
    </message>
    <message>
        <source>Left: the listed colour. Right: yours, %1</source>
        <translation>Izquierda: el color de la lista. Derecha: el suyo, %1</translation>
    </message>
    <message>
        <source>, from your reading %1 (D50)</source>
        <translation>, de su medición %1 (D50)</translation>
    </message>
    <message>
        <source>Listed colour %1; yours %2</source>
        <translation>Color de la lista %1; el suyo %2</translation>
    </message>
    <message>
        <source>Choose a thread in the list.</source>
        <translation>Elija un hilo de la lista.</translation>
    </message>
    <message>
        <source>%1 %2: your colour</source>
        <translation>%1 %2: su color</translation>
    </message>
    <message>
        <source>%1 %2: the listed colour</source>
        <translation>%1 %2: el color de la lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour. Type red, green and blue, each 0 to 255, such as 200,60,80, or #C83C50 (red first).</source>
        <translation>«%1» no es un color. Escriba rojo, verde y azul, cada uno de 0 a 255, como 200,60,80, o #C83C50 (primero el rojo).</translation>
    </message>
    <message>
        <source>Colour of %1 %2</source>
        <translation>Color de %1 %2</translation>
    </message>
    <message>
        <source>%1 holds no readings: nothing was changed.</source>
        <translation>%1 no contiene mediciones: no se cambió nada.</translation>
    </message>
    <message>
        <source>your colours with it could not be kept: %1</source>
        <translation>no se pudieron guardar sus colores con él: %1</translation>
    </message>
    <message>
        <source>My %1 colours.csv</source>
        <translation>Mis colores %1.csv</translation>
    </message>
    <message>
        <source>Import Thread Colours</source>
        <translation>Importar colores de hilos</translation>
    </message>
    <message>
        <source>Tables of colours (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Tablas de colores (*.csv *.tsv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Thread Colours</source>
        <translation>Exportar colores de hilos</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Where the %1 colours come from</source>
        <translation>De dónde vienen los colores de %1</translation>
    </message>
    <message>
        <source>Nothing is recorded for this range: its list file is not one that comes with Huefinder, or RangeSources.ini is missing.</source>
        <translation>No hay nada registrado para esta carta: su archivo de lista no es uno de los que vienen con Huefinder, o falta RangeSources.ini.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>How they were made</source>
        <translation>Cómo se obtuvieron</translation>
    </message>
    <message>
        <source>Measured on a skein</source>
        <translation>Medidos en una madeja</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Thread Colours - %1</source>
        <translation>Colores de los hilos - %1</translation>
    </message>
    <message>
        <source>Where the colours come from</source>
        <translation>De dónde vienen los colores</translation>
    </message>
    <message>
        <source>Give a thread the colour it really has: measured with a colorimeter, or picked from a photo of the skein. The nearest thread and the blends of %1 then use it; the list&apos;s own colour stays beside it.</source>
        <translation>Dé a un hilo el color que tiene de verdad: medido con un colorímetro o tomado de una foto de la madeja. El hilo más cercano y las mezclas de %1 lo usan entonces; el color de la lista se queda a su lado.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Mostrar solo: número o parte de un nombre</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Mostrar solo los hilos</translation>
    </message>
    <message>
        <source>Only threads with your colours</source>
        <translation>Solo hilos con sus colores</translation>
    </message>
    <message>
        <source>Show only the threads you gave a colour of your own</source>
        <translation>Mostrar solo los hilos a los que dio un color propio</translation>
    </message>
    <message>
        <source>Threads of %1 and their colours</source>
        <translation>Hilos de %1 y sus colores</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Listed | Yours</source>
        <translation>De la lista | Suyo</translation>
    </message>
    <message>
        <source>Listed R,G,B</source>
        <translation>R,G,B de la lista</translation>
    </message>
    <message>
        <source>Your R,G,B</source>
        <translation>Su R,G,B</translation>
    </message>
    <message>
        <source>How far your colour lies from the listed one (CIEDE2000)</source>
        <translation>Cuánto se aleja su color del de la lista (CIEDE2000)</translation>
    </message>
    <message>
        <source>R,G,B or #RRGGBB</source>
        <translation>R,G,B o #RRGGBB</translation>
    </message>
    <message>
        <source>Colour of the chosen thread</source>
        <translation>Color del hilo elegido</translation>
    </message>
    <message>
        <source>Type red, green and blue (0 to 255), such as 200,60,80, or #C83C50 (red first), then press Enter</source>
        <translation>Escriba rojo, verde y azul (de 0 a 255), como 200,60,80, o #C83C50 (primero el rojo), y pulse Intro</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose the colour in a colour dialog, or pick it from the screen there</source>
        <translation>Elegir el color en un diálogo de color, o tomarlo allí de la pantalla</translation>
    </message>
    <message>
        <source>Use Entered Colour</source>
        <translation>Usar el color introducido</translation>
    </message>
    <message>
        <source>The colour the main window searched for last (%1): typed, or picked from a picture of the skein</source>
        <translation>El último color que buscó la ventana principal (%1): escrito o tomado de una imagen de la madeja</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>The chosen thread takes its listed colour again</source>
        <translation>El hilo elegido vuelve a tomar su color de la lista</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Restablecer todos</translation>
    </message>
    <message>
        <source>Every thread takes its listed colour again</source>
        <translation>Todos los hilos vuelven a tomar su color de la lista</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadPickerForm</name>
    <message>
        <source>Your own floss range</source>
        <translation>Su carta de colores propia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Export &amp;Palette…</source>
        <translation>Exportar &amp;paleta…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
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
        <translation>&amp;Pegar imagen</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>&amp;Tomar de la pantalla</translation>
    </message>
    <message>
        <source>&amp;Navigator</source>
        <translation>&amp;Navegador</translation>
    </message>
    <message>
        <source>Choose &amp;Floss Range</source>
        <translation>Ele&amp;gir carta de colores</translation>
    </message>
    <message>
        <source>Floss &amp;Ranges…</source>
        <translation>Carta&amp;s de colores…</translation>
    </message>
    <message>
        <source>&amp;Match By</source>
        <translation>Criterio de compa&amp;ración</translation>
    </message>
    <message>
        <source>&amp;RGB Distance</source>
        <translation>Distancia &amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Perceived Difference (CIEDE2000)</source>
        <translation>Diferencia &amp;percibida (CIEDE2000)</translation>
    </message>
    <message>
        <source>My &amp;Threads…</source>
        <translation>Mis h&amp;ilos…</translation>
    </message>
    <message>
        <source>Only Threads I &amp;Own</source>
        <translation>Solo &amp;los hilos que tengo</translation>
    </message>
    <message>
        <source>Thread Co&amp;lours…</source>
        <translation>Colores de los &amp;hilos…</translation>
    </message>
    <message>
        <source>&amp;Equivalents…</source>
        <translation>&amp;Equivalencias…</translation>
    </message>
    <message>
        <source>&amp;Sample Size</source>
        <translation>&amp;Tamaño de muestra</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>&amp;Punto</translation>
    </message>
    <message>
        <source>&amp;3 by 3 Average</source>
        <translation>Promedio &amp;3 × 3</translation>
    </message>
    <message>
        <source>&amp;5 by 5 Average</source>
        <translation>Promedio &amp;5 × 5</translation>
    </message>
    <message>
        <source>Declared in Strandmix.ini: %1</source>
        <translation>Declarada en Strandmix.ini: %1</translation>
    </message>
    <message>
        <source>Save the Palette</source>
        <translation>Guardar la paleta</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>GIMP palettes (*.gpl)</source>
        <translation>Paletas de GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette could not be saved to %1: %2.</source>
        <translation>No se pudo guardar la paleta en %1: %2.</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exportar paleta</translation>
    </message>
    <message>
        <source>Huefinder - Search for Alternative Thread Colour</source>
        <translation>Huefinder - Buscar un hilo alternativo</translation>
    </message>
    <message>
        <source>Thread Colours</source>
        <translation>Colores de los hilos</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Mis hilos</translation>
    </message>
    <message>
        <source>Entered Colour</source>
        <translation>Color introducido</translation>
    </message>
    <message>
        <source>Huefinder - Search for Nearest Thread Colour</source>
        <translation>Huefinder - Buscar el hilo más cercano</translation>
    </message>
    <message>
        <source>Check Floss defined by &apos;%1.csv&apos;</source>
        <translation>Carta de colores definida por &apos;%1.csv&apos;</translation>
    </message>
    <message>
        <source>Limit &amp;Spread…</source>
        <translation>&amp;Limitar separación…</translation>
    </message>
    <message>
        <source>Thread Colour</source>
        <translation>Color de hilo</translation>
    </message>
    <message>
        <source>Type in number of  thread to search for.</source>
        <translation>Escriba el número del hilo que busca.</translation>
    </message>
    <message>
        <source>Search for a thread</source>
        <translation>Buscar un hilo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Hilo</translation>
    </message>
    <message>
        <source>Enter Components</source>
        <translation>Introducir componentes</translation>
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
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Swap Entry Method</source>
        <translation>Cambiar entrada</translation>
    </message>
    <message>
        <source>Picked Colour</source>
        <translation>Color tomado</translation>
    </message>
    <message>
        <source>Closest DMC Colour:</source>
        <translation>Color DMC más cercano:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Error RMS</source>
        <translation>Error RMS</translation>
    </message>
    <message>
        <source>Chosen blend</source>
        <translation>Mezcla elegida</translation>
    </message>
    <message>
        <source>Components of Blend</source>
        <translation>Componentes de la mezcla</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Par anterior</translation>
    </message>
    <message>
        <source>Pairs making this colour</source>
        <translation>Pares que forman este color</translation>
    </message>
    <message>
        <source>Number of combinations making this colour.</source>
        <translation>Número de combinaciones que forman este color.</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Par siguiente</translation>
    </message>
    <message>
        <source>Picture tools</source>
        <translation>Herramientas de imagen</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Pegar imagen</translation>
    </message>
    <message>
        <source>Pan Image</source>
        <translation>Desplazar imagen</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Tomar color</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Blends</source>
        <translation>Me&amp;zclas</translation>
    </message>
    <message>
        <source>&amp;Two Strands (1 + 1)</source>
        <translation>&amp;Dos hebras (1 + 1)</translation>
    </message>
    <message>
        <source>T&amp;hree Strands (2 + 1 and 1 + 1 + 1)</source>
        <translation>&amp;Tres hebras (2 + 1 y 1 + 1 + 1)</translation>
    </message>
    <message>
        <source>P&amp;ick Colour</source>
        <translation>Tomar c&amp;olor</translation>
    </message>
    <message>
        <source>P&amp;an Image</source>
        <translation>&amp;Desplazar imagen</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Red&amp;ucir</translation>
    </message>
    <message>
        <source>Limit &amp;Spread (ΔE %1)…</source>
        <translation>&amp;Limitar separación (ΔE %1)…</translation>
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
        <translation>Uso: huefinder [ARCHIVO]
     huefinder --help | --version

Encuentra el hilo de bordar, y las mezclas de dos hilos, más cercanos a un color.
ARCHIVO es una imagen (BMP, JPEG, GIF, PNG, EMF, WebP o TIFF) que se abre al inicio.

Opciones:
  -h, --help     muestra esta ayuda y termina
  --version      muestra el nombre y la versión del programa y termina
</translation>
    </message>
    <message>
        <source>huefinder: no display could be opened%1; is the display running, and may this user use it?
</source>
        <translation>huefinder: no se pudo abrir ninguna pantalla%1; ¿está en marcha la pantalla y puede usarla este usuario?
</translation>
    </message>
</context>
</TS>
