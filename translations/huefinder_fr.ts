<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>red %1 green %2 blue %3</source>
        <translation>rouge %1 vert %2 bleu %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 strands of %2</source>
        <translation>%1 brins de %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Blend of %1</source>
        <translation>Mélange de %1</translation>
    </message>
    <message>
        <source>%1, error %2</source>
        <translation>%1, écart %2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Thread Colour Finder</source>
        <extracomment>The kind of program, shown under its name in the desktop&apos;s menu.</extracomment>
        <translation>Recherche de coloris de fils</translation>
    </message>
    <message>
        <source>Find the embroidery thread and two-thread blends nearest to a colour</source>
        <extracomment>The desktop menu&apos;s tooltip for the program.</extracomment>
        <translation>Trouver le fil à broder et les mélanges de deux fils les plus proches d&apos;une couleur</translation>
    </message>
    <message>
        <source>embroidery;cross-stitch;floss;thread;colour;color;DMC;Anchor;blend;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by, each ended by a semicolon; words of your language, not the English ones.</extracomment>
        <translation>broderie;point de croix;fil;mouliné;coloris;couleur;DMC;Anchor;mélange;</translation>
    </message>
</context>
<context>
    <name>FileTransfer</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation>la mémoire ne suffit pas</translation>
    </message>
    <message>
        <source>something went wrong that Huefinder did not expect</source>
        <translation>une erreur que Huefinder n&apos;attendait pas s&apos;est produite</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 could not be imported, and nothing was changed: %2.</source>
        <translation>%1 n&apos;a pas pu être importé, et rien n&apos;a été modifié&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>MetafileRender</name>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>le métafichier n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>the metafile helper gave no usable picture</source>
        <translation>l&apos;assistant des métafichiers n&apos;a rendu aucune image utilisable</translation>
    </message>
    <message>
        <source>not enough memory to hold the picture</source>
        <translation>pas assez de mémoire pour contenir l&apos;image</translation>
    </message>
    <message>
        <source>the metafile helper huefinder-emf is not installed</source>
        <translation>l&apos;assistant des métafichiers huefinder-emf n&apos;est pas installé</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>pas de dossier temporaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>the metafile helper could not be started: %1</source>
        <translation>l&apos;assistant des métafichiers n&apos;a pas pu être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>drawing the metafile took too long</source>
        <translation>le dessin du métafichier a pris trop de temps</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>the metafile could not be drawn (its converter stopped)</source>
        <translation>le métafichier n&apos;a pas pu être dessiné (son convertisseur s&apos;est arrêté)</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Find the embroidery thread nearest to a colour</source>
        <extracomment>The software centre&apos;s one-line summary: no full stop at the end.</extracomment>
        <translation>Trouver le fil à broder le plus proche d&apos;une couleur</translation>
    </message>
    <message>
        <source>Huefinder finds embroidery threads for a colour. Give it one colour, typed as red, green and blue, chosen as a thread of a floss range, or picked with an eyedropper from a picture, and it shows the nearest single thread of the current floss range and the 100 nearest blends: two different threads stitched together in the needle.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Huefinder trouve les fils à broder qui correspondent à une couleur. Donnez-lui une couleur, tapée en rouge, vert et bleu, choisie parmi les fils d&apos;une gamme ou prélevée à la pipette dans une image : il montre le fil de la gamme en cours le plus proche et les 100 mélanges les plus proches, c&apos;est-à-dire deux fils différents brodés ensemble dans l&apos;aiguille.</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Fonctionnalités&#xa0;:</translation>
    </message>
    <message>
        <source>Floss ranges for DMC stranded cotton, DMC monochrome, Anchor and Madeira</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Gammes de fils pour le mouliné DMC, le DMC monochrome, Anchor et Madeira</translation>
    </message>
    <message>
        <source>Alternatives to a thread: the nearest other thread and blends without it</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Remplaçants d&apos;un fil&#xa0;: l&apos;autre fil le plus proche et des mélanges sans lui</translation>
    </message>
    <message>
        <source>The threads that make each blend, and its error from the wanted colour</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Les fils qui composent chaque mélange, et son écart avec la couleur voulue</translation>
    </message>
    <message>
        <source>Every other brand as a range of your own, added from a table of readings, a GIMP palette or a KXStitch floss scheme, with the same search, blends and comparisons</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Toute autre marque comme gamme personnelle, ajoutée depuis un tableau de mesures, une palette GIMP ou un nuancier KXStitch, avec la même recherche, les mêmes mélanges et les mêmes comparaisons</translation>
    </message>
    <message>
        <source>Palettes out for GIMP, Inkscape, Krita and pattern programs</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Export de palettes pour GIMP, Inkscape, Krita et les logiciels de grilles</translation>
    </message>
    <message>
        <source>A command-line matcher for scripts and pattern pipelines</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Un outil en ligne de commande pour les scripts et les chaînes de création de grilles</translation>
    </message>
    <message>
        <source>embroidery</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>broderie</translation>
    </message>
    <message>
        <source>cross-stitch</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>point de croix</translation>
    </message>
    <message>
        <source>floss</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>mouliné</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>fil</translation>
    </message>
    <message>
        <source>palette</source>
        <extracomment>A word the software centre&apos;s search finds the program by.</extracomment>
        <translation>palette</translation>
    </message>
</context>
<context>
    <name>OwnedStore</name>
    <message>
        <source>it would be %1 bytes, too large for a list of thread numbers (at most %2 bytes are read)</source>
        <translation>il ferait %1 octets, trop pour une liste de numéros de fils (au plus %2 octets sont lus)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>il n&apos;a pas pu être relu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>OwnedThreads</name>
    <message>
        <source>My Threads</source>
        <translation>Mes fils</translation>
    </message>
    <message>
        <source>The list of threads you own in this range (%1) could not be read: %2.</source>
        <translation>La liste de vos fils de cette gamme (%1) n&apos;a pas pu être lue&#xa0;: %2.</translation>
    </message>
    <message>
        <source>You own no thread of this range yet: check yours in Edit &gt; My Threads…</source>
        <translation>Vous n&apos;avez encore aucun fil de cette gamme&#xa0;: cochez les vôtres dans Édition &gt; Mes fils…</translation>
    </message>
    <message>
        <source>%1 The list below starts empty; OK replaces that file.</source>
        <translation>%1 La liste ci-dessous commence vide&#xa0;; OK remplace ce fichier.</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved to %1: %2. The file was left as it was.</source>
        <translation>La liste de vos fils n&apos;a pas pu être enregistrée dans %1&#xa0;: %2. Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>Nearest %1 Colour I Own</source>
        <translation>Mon fil %1 le plus proche</translation>
    </message>
    <message>
        <source>Nearest %1 Colour</source>
        <translation>Fil %1 le plus proche</translation>
    </message>
    <message>
        <source>Blends of Threads I Own. Nearer top = less error.</source>
        <translation>Mélanges de mes fils. Plus haut = moindre écart.</translation>
    </message>
    <message>
        <source>Closest Blended Colours. Nearer top = less error. </source>
        <translation>Mélanges les plus proches. Plus haut = moindre écart. </translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>le fichier s&apos;arrête avant sa dernière ligne de pixels</translation>
    </message>
    <message>
        <source>not an enhanced metafile</source>
        <translation>ce n&apos;est pas un métafichier amélioré (EMF)</translation>
    </message>
    <message>
        <source>the file ends before its last record</source>
        <translation>le fichier s&apos;arrête avant son dernier enregistrement</translation>
    </message>
    <message>
        <source>damaged: a record has an impossible size</source>
        <translation>endommagé&#xa0;: un enregistrement a une taille impossible</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>All Graphics Files (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</source>
        <translation>Toutes les images (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG&apos;s (*.jpg *.jpeg)</source>
        <translation>Images JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Metafiles (*.emf)</source>
        <translation>Métafichiers (*.emf)</translation>
    </message>
    <message>
        <source>GIF&apos;s (*.gif)</source>
        <translation>Images GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG&apos;s (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>WebP pictures (*.webp)</source>
        <translation>Images WebP (*.webp)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>Images TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ouvrir l&apos;image «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is too large to hold in memory (%1 x %2 pixels)</source>
        <translation>elle est trop grande pour tenir en mémoire (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>Huefinder does not read this kind of file; it opens BMP, JPEG, GIF, PNG, EMF, WebP and TIFF pictures</source>
        <translation>Huefinder ne lit pas ce type de fichier&#xa0;; il ouvre les images BMP, JPEG, GIF, PNG, EMF, WebP et TIFF</translation>
    </message>
    <message>
        <source>there is not enough memory to hold it</source>
        <translation>la mémoire ne suffit pas pour la contenir</translation>
    </message>
</context>
<context>
    <name>RangeImport</name>
    <message>
        <source>Huefinder thread list</source>
        <translation>liste de fils Huefinder</translation>
    </message>
    <message>
        <source>table</source>
        <translation>tableau</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>palette GIMP</translation>
    </message>
    <message>
        <source>KXStitch floss scheme</source>
        <translation>nuancier KXStitch</translation>
    </message>
    <message>
        <source>it holds NUL bytes, as a picture or a program does: it is no list of threads</source>
        <translation>il contient des octets NUL, comme une image ou un programme&#xa0;: ce n&apos;est pas une liste de fils</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is none of the forms a range is read from: a Huefinder thread list, a table with a header naming a &quot;number&quot; column, a GIMP palette or a KXStitch floss scheme</source>
        <translation>il n&apos;a aucune des formes d&apos;où une gamme se lit&#xa0;: une liste de fils Huefinder, un tableau dont l&apos;en-tête nomme une colonne «&#xa0;number&#xa0;», une palette GIMP ou un nuancier KXStitch</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>la mémoire ne suffit pas pour le lire</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un simple fichier</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Error RMS</source>
        <translation>Écart</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <source>Picking from the screen on Wayland needs the desktop portal&apos;s colour picker (xdg-desktop-portal), which did not answer.</source>
        <translation>Prélever sur l&apos;écran sous Wayland demande le sélecteur de couleur du portail du bureau (xdg-desktop-portal), qui n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Waiting for the desktop portal&apos;s colour picker to answer.</source>
        <translation>En attente de la réponse du sélecteur de couleur du portail du bureau.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Prélever sur l&apos;écran</translation>
    </message>
    <message>
        <source>R:%1 G:%2 B:%3
#%4</source>
        <translation>R:%1 V:%2 B:%3
#%4</translation>
    </message>
</context>
<context>
    <name>TFlossRangesDialog</name>
    <message>
        <source>Floss Ranges</source>
        <translation>Gammes de fils</translation>
    </message>
</context>
<context>
    <name>TRangeColours</name>
    <message>
        <source>Thread Colours</source>
        <translation>Coloris des fils</translation>
    </message>
    <message>
        <source>%1 The list below starts with no colours of yours; OK replaces that file.</source>
        <translation>%1 La liste ci-dessous commence sans vos couleurs&#xa0;; OK remplace ce fichier.</translation>
    </message>
    <message>
        <source>Your colours could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Vos couleurs n&apos;ont pas pu être enregistrées dans %1&#xa0;: %2. Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>%1 (your colour; listed %2)</source>
        <translation>%1 (votre couleur&#xa0;; liste&#xa0;: %2)</translation>
    </message>
</context>
<context>
    <name>TRangeThreadsCache</name>
    <message>
        <source>%1 was not found</source>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TUserColourStore</name>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2.</source>
        <translation>Vos couleurs des fils de cette gamme (%1) n&apos;ont pas pu être lues&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2</source>
        <translation>Vos couleurs des fils de cette gamme (%1) n&apos;ont pas pu être lues&#xa0;: %2</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>il n&apos;a pas pu être relu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>ThreadList</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserRanges</name>
    <message>
        <source>a range needs a title</source>
        <translation>une gamme a besoin d&apos;un titre</translation>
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

Trouve le fil à broder le plus proche d&apos;une couleur, puis les mélanges de deux fils qui s&apos;en approchent le plus.

Tapez le rouge, le vert et le bleu d&apos;une couleur, choisissez un fil de la gamme en cours pour lui trouver un remplaçant, cherchez un fil par son numéro ou son nom, ou prélevez une couleur dans une image. Huefinder montre le fil le plus proche et liste les cent mélanges les plus proches, du meilleur au moins bon, avec les paires de fils qui les composent. Quatre gammes de fils sont fournies&#xa0;: DMC Cotton Floss, DMC Monochrome Floss, Anchor Floss et Madeira Floss&#xa0;; d&apos;autres peuvent être déclarées dans Strandmix.ini.

Historique&#xa0;:
Version 1.0, 17 juin 2020&#xa0;: première version, qui compare les couleurs tapées, choisies et prélevées, avec la recherche de fil et le menu des gammes de fils.

Le mouton de l&apos;image est un Jacob, une race ancienne à la toison tachetée de brun et de blanc, qui porte deux, quatre, voire six cornes. Les fileuses trient ses couleurs ou les cardent ensemble pour obtenir des nuances du crème au brun foncé sans aucune teinture&#xa0;: un mélange, comme ce programme le fait avec les fils.</translation>
    </message>
    <message>
        <source>A Jacob sheep, spotted brown and white</source>
        <translation>Un mouton Jacob, tacheté de brun et de blanc</translation>
    </message>
    <message>
        <source>About Huefinder</source>
        <translation>À propos de Huefinder</translation>
    </message>
</context>
<context>
    <name>huefinder::TBlendSpreadDialog</name>
    <message>
        <source>Limit Spread</source>
        <translation>Limiter l&apos;écart</translation>
    </message>
    <message>
        <source>Spread limit in ΔE2000</source>
        <translation>Écart maximal en ΔE2000</translation>
    </message>
    <message>
        <source>Blend only threads within %1 ΔE2000 of each other (0: no limit)</source>
        <translation>Ne mélanger que des fils distants d&apos;au plus %1 ΔE2000 (0&#xa0;: sans limite)</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalents</name>
    <message>
        <source>among the threads you own</source>
        <translation>parmi vos fils</translation>
    </message>
    <message>
        <source>the nearest thread but the one chosen</source>
        <translation>le fil le plus proche hors celui choisi</translation>
    </message>
    <message>
        <source>you own no thread of this range yet: all count</source>
        <translation>vous n&apos;avez encore aucun fil de cette gamme&#xa0;: tous comptent</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalentsWindow</name>
    <message>
        <source>Equivalents</source>
        <translation>Équivalences</translation>
    </message>
    <message>
        <source>Nearest thread of every range</source>
        <translation>Fil le plus proche de chaque gamme</translation>
    </message>
    <message>
        <source>Double-click a line to switch to that range</source>
        <translation>Double-cliquez sur une ligne pour passer à cette gamme</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Put the table on the clipboard, as tab-separated text</source>
        <translation>Copier le tableau dans le presse-papiers, en texte séparé par des tabulations</translation>
    </message>
    <message>
        <source>Nearest thread of every range to %1</source>
        <translation>Fil le plus proche de %1 dans chaque gamme</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>%1 (your colour)</source>
        <translation>%1 (votre couleur)</translation>
    </message>
    <message>
        <source>The range on show</source>
        <translation>La gamme affichée</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>huefinder::TExportPaletteDialog</name>
    <message>
        <source>Export Palette</source>
        <translation>Exporter la palette</translation>
    </message>
    <message>
        <source>The threads of %1 as a palette, in the colours the window shows them (yours where you gave one):</source>
        <translation>Les fils de %1 en palette, dans les couleurs que montre la fenêtre (les vôtres quand vous en avez donné)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;GIMP palette (.gpl), for GIMP, Inkscape, Krita and pattern programs</source>
        <translation>Palette &amp;GIMP (.gpl), pour GIMP, Inkscape, Krita et les logiciels de grilles</translation>
    </message>
    <message>
        <source>&amp;CSV: number, name, R, G, B, hex</source>
        <translation>&amp;CSV&#xa0;: numéro, nom, R, V, B, hex</translation>
    </message>
    <message>
        <source>&amp;Only the threads I own</source>
        <translation>&amp;Uniquement mes fils</translation>
    </message>
    <message>
        <source>You own no thread of this range yet (Edit &gt; My Threads).</source>
        <translation>Vous n&apos;avez encore aucun fil de cette gamme (Édition &gt; Mes fils).</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
</context>
<context>
    <name>huefinder::TFlossRangesDialog</name>
    <message>
        <source>Range</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Fils</translation>
    </message>
    <message>
        <source>Where from</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutée le</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>Re&amp;nommer…</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Ranges that come with Huefinder or Strandmix.ini declares (read only)</source>
        <translation>Gammes fournies avec Huefinder ou déclarées dans Strandmix.ini (lecture seule)</translation>
    </message>
    <message>
        <source>Your own ranges</source>
        <translation>Vos gammes personnelles</translation>
    </message>
    <message>
        <source>None yet: Add… reads a thread list, a table, a GIMP palette or a KXStitch scheme</source>
        <translation>Aucune pour l&apos;instant&#xa0;: Ajouter… lit une liste de fils, un tableau, une palette GIMP ou un nuancier KXStitch</translation>
    </message>
    <message>
        <source>Add a Floss Range</source>
        <translation>Ajouter une gamme de fils</translation>
    </message>
    <message>
        <source>Floss ranges (*.csv *.tsv *.txt *.gpl *.xml);;All files (*)</source>
        <translation>Gammes de fils (*.csv *.tsv *.txt *.gpl *.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be added as a floss range: %2.</source>
        <translation>%1 ne peut pas être ajouté comme gamme de fils&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Title of the Floss Range</source>
        <translation>Titre de la gamme de fils</translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s) read from %1 (a %2). The range&apos;s title:</source>
        <translation>
            <numerusform>%n fil lu dans %1 (format&#xa0;: %2). Titre de la gamme&#xa0;:</numerusform>
            <numerusform>%n fils lus dans %1 (format&#xa0;: %2). Titre de la gamme&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding %1: making the blends of every two threads…</source>
        <translation>Ajout de %1&#xa0;: création des mélanges de chaque paire de fils…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <translation>%1 n&apos;a pas été ajouté&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was added with %n thread(s). From %2:</source>
        <translation>
            <numerusform>La gamme «&#xa0;%1&#xa0;» a été ajoutée avec %n fil. À propos de %2&#xa0;:</numerusform>
            <numerusform>La gamme «&#xa0;%1&#xa0;» a été ajoutée avec %n fils. À propos de %2&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a Floss Range</source>
        <translation>Renommer une gamme de fils</translation>
    </message>
    <message>
        <source>The range&apos;s new title:</source>
        <translation>Nouveau titre de la gamme&#xa0;:</translation>
    </message>
    <message>
        <source>The range was not renamed: %1.</source>
        <translation>La gamme n&apos;a pas été renommée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Remove the range &quot;%1&quot;? Its thread list and blend list are deleted.

The threads you own in it and your colours of its threads stay on disk, so adding the same range again under the same title brings them back.</source>
        <translation>Supprimer la gamme «&#xa0;%1&#xa0;»&#xa0;? Sa liste de fils et sa liste de mélanges sont effacées.

Vos fils de cette gamme et vos couleurs de ses fils restent sur le disque&#xa0;: ajouter de nouveau la même gamme sous le même titre les fait revenir.</translation>
    </message>
    <message>
        <source>The range was not removed: %1.</source>
        <translation>La gamme n&apos;a pas été supprimée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>huefinder::THelpWindow</name>
    <message>
        <source>This page of the help is not shown: %1.</source>
        <translation>Cette page de l&apos;aide n&apos;est pas affichée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>elle dépasse %1 Mo</translation>
    </message>
    <message>
        <source>its tables or lists are nested more than %1 deep</source>
        <translation>ses tableaux ou listes sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>Huefinder Help</source>
        <translation>Aide de Huefinder</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Opens in your web browser: %1</source>
        <translation>S&apos;ouvre dans votre navigateur web&#xa0;: %1</translation>
    </message>
    <message>
        <source>This link is not followed: %1</source>
        <translation>Ce lien n&apos;est pas suivi&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>huefinder::TNavigatorWindow</name>
    <message>
        <source>Navigator</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>The whole picture; a red rectangle marks the part shown. Click or drag there, or press the arrow keys, to move it.</source>
        <translation>L&apos;image entière&#xa0;; un rectangle rouge marque la partie affichée. Cliquez ou faites glisser ici, ou appuyez sur les flèches, pour le déplacer.</translation>
    </message>
    <message>
        <source>Open or paste a picture</source>
        <translation>Ouvrez ou collez une image</translation>
    </message>
</context>
<context>
    <name>huefinder::TOwnedThreadsDialog</name>
    <message>
        <source>Import Thread Numbers</source>
        <translation>Importer des numéros de fils</translation>
    </message>
    <message>
        <source>Lists of thread numbers (*.txt *.csv);;All files (*)</source>
        <translation>Listes de numéros de fils (*.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Thread Numbers</source>
        <translation>Exporter les numéros de fils</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>My Threads - %1</source>
        <translation>Mes fils - %1</translation>
    </message>
    <message>
        <source>Check the %1 threads you own. With Edit &gt; Only Threads I Own, the nearest thread and the blends come from these alone.</source>
        <translation>Cochez les fils %1 que vous avez. Avec Édition &gt; Uniquement mes fils, le fil le plus proche et les mélanges ne viennent que d&apos;eux.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Afficher seulement&#xa0;: numéro ou partie d&apos;un nom</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Afficher seulement les fils</translation>
    </message>
    <message>
        <source>Threads of %1</source>
        <translation>Fils de %1</translation>
    </message>
    <message>
        <source>I own this</source>
        <translation>Je l&apos;ai</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>I own %1 %2</source>
        <translation>J&apos;ai %1 %2</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>%1 of %2 threads checked</source>
        <translation>%1 fils cochés sur %2</translation>
    </message>
    <message>
        <source>%1 holds no thread numbers: nothing was checked.</source>
        <translation>%1 ne contient aucun numéro de fil&#xa0;: rien n&apos;a été coché.</translation>
    </message>
    <message>
        <source>My %1 threads.txt</source>
        <translation>Mes fils %1.txt</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved: %1.</source>
        <translation>La liste de vos fils n&apos;a pas pu être enregistrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Mes fils</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureLoader</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: there is not enough memory to hold it.</source>
        <translation>Impossible d&apos;ouvrir l&apos;image «&#xa0;%1&#xa0;»&#xa0;: la mémoire ne suffit pas pour la contenir.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Ouverture de «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>huefinder::TPicturePanel</name>
    <message>
        <source>Zoom = %1%</source>
        <translation>Zoom = %1&#xa0;%</translation>
    </message>
    <message>
        <source>Error during Paste Operation</source>
        <translation>Erreur pendant le collage</translation>
    </message>
    <message>
        <source>Sorry, Failed to copy image to clipboard.</source>
        <translation>Désolé, l&apos;image n&apos;a pas pu être copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Picture, zoom %1%</source>
        <translation>Image, zoom %1&#xa0;%</translation>
    </message>
    <message>
        <source>Drag to move the picture</source>
        <translation>Faites glisser pour déplacer l&apos;image</translation>
    </message>
    <message>
        <source>Click to take the colour under the pointer</source>
        <translation>Cliquez pour prendre la couleur sous le pointeur</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureTools</name>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there. It has been removed from the recent pictures.</source>
        <translation>L&apos;image %1 n&apos;existe plus. Elle a été retirée des images récentes.</translation>
    </message>
</context>
<context>
    <name>huefinder::TPortalColourPicker</name>
    <message>
        <source>There is no session bus.</source>
        <translation>Il n&apos;y a pas de bus de session.</translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation>Le portail du bureau n&apos;a donné aucune couleur.</translation>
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
        <translation>Couleur saisie, %1</translation>
    </message>
    <message>
        <source>No thread</source>
        <translation>Aucun fil</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Aucun mélange</translation>
    </message>
    <message>
        <source>%1 not in this range</source>
        <translation>%1 absent de cette gamme</translation>
    </message>
</context>
<context>
    <name>huefinder::TScreenPicker</name>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>Le portail du bureau n&apos;a pas pu prélever de couleur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>L&apos;écran n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadColoursDialog</name>
    <message>
        <source>Thread Colours</source>
        <translation>Coloris des fils</translation>
    </message>
    <message>
        <source>L* %1, a* %2, b* %3</source>
        <translation>L* %1, a* %2, b* %3</translation>
    </message>
    <message>
        <source>The listed colour; no colour of yours</source>
        <translation>La couleur de la liste&#xa0;; aucune couleur à vous</translation>
    </message>
    <message>
        <source>Listed colour %1; none of yours</source>
        <translation>Couleur de la liste %1&#xa0;; aucune à vous</translation>
    </message>
    <message>
        <source>Left: the listed colour. Right: yours, %1</source>
        <translation>À gauche&#xa0;: la couleur de la liste. À droite&#xa0;: la vôtre, %1</translation>
    </message>
    <message>
        <source>, from your reading %1 (D50)</source>
        <translation>, d&apos;après votre mesure %1 (D50)</translation>
    </message>
    <message>
        <source>Listed colour %1; yours %2</source>
        <translation>Couleur de la liste %1&#xa0;; la vôtre %2</translation>
    </message>
    <message>
        <source>Choose a thread in the list.</source>
        <translation>Choisissez un fil dans la liste.</translation>
    </message>
    <message>
        <source>%1 %2: your colour</source>
        <translation>%1 %2&#xa0;: votre couleur</translation>
    </message>
    <message>
        <source>%1 %2: the listed colour</source>
        <translation>%1 %2&#xa0;: la couleur de la liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour. Type red, green and blue, each 0 to 255, such as 200,60,80, or #C83C50 (red first).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une couleur. Tapez le rouge, le vert et le bleu, chacun de 0 à 255, par exemple 200,60,80, ou #C83C50 (rouge d&apos;abord).</translation>
    </message>
    <message>
        <source>Colour of %1 %2</source>
        <translation>Couleur de %1 %2</translation>
    </message>
    <message>
        <source>%1 holds no readings: nothing was changed.</source>
        <translation>%1 ne contient aucune mesure&#xa0;: rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>your colours with it could not be kept: %1</source>
        <translation>vos couleurs avec lui n&apos;ont pas pu être gardées&#xa0;: %1</translation>
    </message>
    <message>
        <source>My %1 colours.csv</source>
        <translation>Mes couleurs %1.csv</translation>
    </message>
    <message>
        <source>Import Thread Colours</source>
        <translation>Importer des coloris de fils</translation>
    </message>
    <message>
        <source>Tables of colours (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Tableaux de couleurs (*.csv *.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Thread Colours</source>
        <translation>Exporter les coloris des fils</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Where the %1 colours come from</source>
        <translation>D&apos;où viennent les couleurs %1</translation>
    </message>
    <message>
        <source>Nothing is recorded for this range: its list file is not one that comes with Huefinder, or RangeSources.ini is missing.</source>
        <translation>Rien n&apos;est noté pour cette gamme&#xa0;: son fichier de liste n&apos;est pas fourni avec Huefinder, ou RangeSources.ini manque.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>How they were made</source>
        <translation>Comment elles ont été obtenues</translation>
    </message>
    <message>
        <source>Measured on a skein</source>
        <translation>Mesurées sur un écheveau</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Thread Colours - %1</source>
        <translation>Coloris des fils - %1</translation>
    </message>
    <message>
        <source>Where the colours come from</source>
        <translation>D&apos;où viennent les couleurs</translation>
    </message>
    <message>
        <source>Give a thread the colour it really has: measured with a colorimeter, or picked from a photo of the skein. The nearest thread and the blends of %1 then use it; the list&apos;s own colour stays beside it.</source>
        <translation>Donnez à un fil la couleur qu&apos;il a vraiment&#xa0;: mesurée au colorimètre, ou prélevée sur une photo de l&apos;écheveau. Le fil le plus proche et les mélanges de %1 l&apos;utilisent alors&#xa0;; la couleur de la liste reste à côté.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Afficher seulement&#xa0;: numéro ou partie d&apos;un nom</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Afficher seulement les fils</translation>
    </message>
    <message>
        <source>Only threads with your colours</source>
        <translation>Seulement les fils à vos couleurs</translation>
    </message>
    <message>
        <source>Show only the threads you gave a colour of your own</source>
        <translation>Afficher seulement les fils auxquels vous avez donné votre propre couleur</translation>
    </message>
    <message>
        <source>Threads of %1 and their colours</source>
        <translation>Fils de %1 et leurs couleurs</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Listed | Yours</source>
        <translation>Liste | Vôtre</translation>
    </message>
    <message>
        <source>Listed R,G,B</source>
        <translation>R,V,B de la liste</translation>
    </message>
    <message>
        <source>Your R,G,B</source>
        <translation>Vos R,V,B</translation>
    </message>
    <message>
        <source>How far your colour lies from the listed one (CIEDE2000)</source>
        <translation>L&apos;écart entre votre couleur et celle de la liste (CIEDE2000)</translation>
    </message>
    <message>
        <source>R,G,B or #RRGGBB</source>
        <translation>R,V,B ou #RRVVBB</translation>
    </message>
    <message>
        <source>Colour of the chosen thread</source>
        <translation>Couleur du fil choisi</translation>
    </message>
    <message>
        <source>Type red, green and blue (0 to 255), such as 200,60,80, or #C83C50 (red first), then press Enter</source>
        <translation>Tapez le rouge, le vert et le bleu (de 0 à 255), par exemple 200,60,80, ou #C83C50 (rouge d&apos;abord), puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose the colour in a colour dialog, or pick it from the screen there</source>
        <translation>Choisir la couleur dans un sélecteur de couleur, ou la prélever sur l&apos;écran depuis celui-ci</translation>
    </message>
    <message>
        <source>Use Entered Colour</source>
        <translation>Prendre la couleur saisie</translation>
    </message>
    <message>
        <source>The colour the main window searched for last (%1): typed, or picked from a picture of the skein</source>
        <translation>La dernière couleur cherchée dans la fenêtre principale (%1)&#xa0;: tapée, ou prélevée sur une image de l&apos;écheveau</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>The chosen thread takes its listed colour again</source>
        <translation>Le fil choisi reprend la couleur de la liste</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout rétablir</translation>
    </message>
    <message>
        <source>Every thread takes its listed colour again</source>
        <translation>Chaque fil reprend la couleur de la liste</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadPickerForm</name>
    <message>
        <source>Your own floss range</source>
        <translation>Votre gamme de fils personnelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Export &amp;Palette…</source>
        <translation>Exporter la &amp;palette…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste Image</source>
        <translation>Coller l&apos;&amp;image</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Prélever sur l&apos;&amp;écran</translation>
    </message>
    <message>
        <source>&amp;Navigator</source>
        <translation>&amp;Navigateur</translation>
    </message>
    <message>
        <source>Choose &amp;Floss Range</source>
        <translation>Choisir la &amp;gamme de fils</translation>
    </message>
    <message>
        <source>Floss &amp;Ranges…</source>
        <translation>G&amp;ammes de fils…</translation>
    </message>
    <message>
        <source>&amp;Match By</source>
        <translation>Comparer &amp;selon</translation>
    </message>
    <message>
        <source>&amp;RGB Distance</source>
        <translation>Distance &amp;RVB</translation>
    </message>
    <message>
        <source>&amp;Perceived Difference (CIEDE2000)</source>
        <translation>Différence &amp;perçue (CIEDE2000)</translation>
    </message>
    <message>
        <source>My &amp;Threads…</source>
        <translation>&amp;Mes fils…</translation>
    </message>
    <message>
        <source>Only Threads I &amp;Own</source>
        <translation>&amp;Uniquement mes fils</translation>
    </message>
    <message>
        <source>Thread Co&amp;lours…</source>
        <translation>Co&amp;loris des fils…</translation>
    </message>
    <message>
        <source>&amp;Equivalents…</source>
        <translation>É&amp;quivalences…</translation>
    </message>
    <message>
        <source>&amp;Sample Size</source>
        <translation>&amp;Taille de l&apos;échantillon</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>&amp;Point</translation>
    </message>
    <message>
        <source>&amp;3 by 3 Average</source>
        <translation>Moyenne &amp;3 × 3</translation>
    </message>
    <message>
        <source>&amp;5 by 5 Average</source>
        <translation>Moyenne &amp;5 × 5</translation>
    </message>
    <message>
        <source>Declared in Strandmix.ini: %1</source>
        <translation>Déclarée dans Strandmix.ini&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save the Palette</source>
        <translation>Enregistrer la palette</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>GIMP palettes (*.gpl)</source>
        <translation>Palettes GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette could not be saved to %1: %2.</source>
        <translation>La palette n&apos;a pas pu être enregistrée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exporter la palette</translation>
    </message>
    <message>
        <source>Huefinder - Search for Alternative Thread Colour</source>
        <translation>Huefinder - Recherche d&apos;un fil de remplacement</translation>
    </message>
    <message>
        <source>Thread Colours</source>
        <translation>Coloris des fils</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Mes fils</translation>
    </message>
    <message>
        <source>Entered Colour</source>
        <translation>Couleur saisie</translation>
    </message>
    <message>
        <source>Huefinder - Search for Nearest Thread Colour</source>
        <translation>Huefinder - Recherche du fil le plus proche</translation>
    </message>
    <message>
        <source>Check Floss defined by &apos;%1.csv&apos;</source>
        <translation>Choisir les fils définis par &apos;%1.csv&apos;</translation>
    </message>
    <message>
        <source>Limit &amp;Spread…</source>
        <translation>&amp;Limiter l&apos;écart…</translation>
    </message>
    <message>
        <source>Thread Colour</source>
        <translation>Couleur d&apos;un fil</translation>
    </message>
    <message>
        <source>Type in number of  thread to search for.</source>
        <translation>Tapez le numéro du fil à chercher.</translation>
    </message>
    <message>
        <source>Search for a thread</source>
        <translation>Chercher un fil</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Enter Components</source>
        <translation>Saisir les composantes</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Swap Entry Method</source>
        <translation>Changer de saisie</translation>
    </message>
    <message>
        <source>Picked Colour</source>
        <translation>Couleur prélevée</translation>
    </message>
    <message>
        <source>Closest DMC Colour:</source>
        <translation>Fil DMC le plus proche&#xa0;:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Error RMS</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Chosen blend</source>
        <translation>Mélange choisi</translation>
    </message>
    <message>
        <source>Components of Blend</source>
        <translation>Fils du mélange</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Paire précédente</translation>
    </message>
    <message>
        <source>Pairs making this colour</source>
        <translation>Paires qui donnent cette couleur</translation>
    </message>
    <message>
        <source>Number of combinations making this colour.</source>
        <translation>Nombre de combinaisons qui donnent cette couleur.</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Paire suivante</translation>
    </message>
    <message>
        <source>Picture tools</source>
        <translation>Outils d&apos;image</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Pan Image</source>
        <translation>Déplacer l&apos;image</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Prélever la couleur</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Blends</source>
        <translation>Mélang&amp;es</translation>
    </message>
    <message>
        <source>&amp;Two Strands (1 + 1)</source>
        <translation>&amp;Deux brins (1 + 1)</translation>
    </message>
    <message>
        <source>T&amp;hree Strands (2 + 1 and 1 + 1 + 1)</source>
        <translation>&amp;Trois brins (2 + 1 et 1 + 1 + 1)</translation>
    </message>
    <message>
        <source>P&amp;ick Colour</source>
        <translation>&amp;Prélever la couleur</translation>
    </message>
    <message>
        <source>P&amp;an Image</source>
        <translation>&amp;Déplacer l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Limit &amp;Spread (ΔE %1)…</source>
        <translation>&amp;Limiter l&apos;écart (ΔE %1)…</translation>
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
        <translation>Utilisation : huefinder [FICHIER]
              huefinder --help | --version

Trouve le fil à broder, et les mélanges de deux fils, les plus proches d&apos;une couleur.
FICHIER est une image (BMP, JPEG, GIF, PNG, EMF, WebP ou TIFF) à ouvrir au démarrage.

Options :
  -h, --help     affiche cette aide et quitte
  --version      affiche le nom et la version du programme et quitte
</translation>
    </message>
    <message>
        <source>huefinder: no display could be opened%1; is the display running, and may this user use it?
</source>
        <translation>huefinder: aucun affichage n&apos;a pu être ouvert%1 ; l&apos;affichage est-il lancé, et cet utilisateur a-t-il le droit de s&apos;en servir ?
</translation>
    </message>
</context>
</TS>
