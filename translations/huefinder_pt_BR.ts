<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>red %1 green %2 blue %3</source>
        <translation>vermelho %1 verde %2 azul %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 strands of %2</source>
        <translation>%1 fios de %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Blend of %1</source>
        <translation>Mistura de %1</translation>
    </message>
    <message>
        <source>%1, error %2</source>
        <translation>%1, erro %2</translation>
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
        <translation>Encontrar a linha de bordar e as misturas de duas linhas mais próximas de uma cor</translation>
    </message>
    <message>
        <source>embroidery;cross-stitch;floss;thread;colour;color;DMC;Anchor;blend;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by, each ended by a semicolon; words of your language, not the English ones.</extracomment>
        <translation>bordado;ponto cruz;linha;meada;cor;DMC;Anchor;mistura;mescla;</translation>
    </message>
</context>
<context>
    <name>FileTransfer</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation>não há memória suficiente</translation>
    </message>
    <message>
        <source>something went wrong that Huefinder did not expect</source>
        <translation>algo deu errado de um modo que o Huefinder não esperava</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 could not be imported, and nothing was changed: %2.</source>
        <translation>Não foi possível importar %1, e nada foi alterado: %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>MetafileRender</name>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>não foi possível desenhar o metarquivo</translation>
    </message>
    <message>
        <source>the metafile helper gave no usable picture</source>
        <translation>o auxiliar de metarquivos não deu uma imagem utilizável</translation>
    </message>
    <message>
        <source>not enough memory to hold the picture</source>
        <translation>não há memória suficiente para a imagem</translation>
    </message>
    <message>
        <source>the metafile helper huefinder-emf is not installed</source>
        <translation>o auxiliar de metarquivos huefinder-emf não está instalado</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>sem pasta temporária: %1</translation>
    </message>
    <message>
        <source>the metafile helper could not be started: %1</source>
        <translation>não foi possível iniciar o auxiliar de metarquivos: %1</translation>
    </message>
    <message>
        <source>drawing the metafile took too long</source>
        <translation>desenhar o metarquivo demorou demais</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the metafile could not be drawn (its converter stopped)</source>
        <translation>não foi possível desenhar o metarquivo (o conversor parou)</translation>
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
        <translation>O Huefinder encontra linhas de bordar para uma cor. Dê a ele uma cor, digitada como vermelho, verde e azul, escolhida como uma linha de uma cartela de cores ou capturada com o conta-gotas de uma imagem, e ele mostra a linha mais próxima da cartela de cores atual e as 100 misturas mais próximas: duas linhas diferentes bordadas juntas na agulha.</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Recursos:</translation>
    </message>
    <message>
        <source>Floss ranges for DMC stranded cotton, DMC monochrome, Anchor and Madeira</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Cartelas de cores de meadas DMC, DMC monocromáticas, Anchor e Madeira</translation>
    </message>
    <message>
        <source>Alternatives to a thread: the nearest other thread and blends without it</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Alternativas a uma linha: a outra linha mais próxima e misturas sem ela</translation>
    </message>
    <message>
        <source>The threads that make each blend, and its error from the wanted colour</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>As linhas que formam cada mistura e o seu erro em relação à cor desejada</translation>
    </message>
    <message>
        <source>Every other brand as a range of your own, added from a table of readings, a GIMP palette or a KXStitch floss scheme, with the same search, blends and comparisons</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Qualquer outra marca como uma cartela própria, adicionada a partir de uma tabela de medições, uma paleta do GIMP ou um esquema de linhas do KXStitch, com a mesma busca, misturas e comparações</translation>
    </message>
    <message>
        <source>Palettes out for GIMP, Inkscape, Krita and pattern programs</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Exportação de paletas para GIMP, Inkscape, Krita e programas de gráficos</translation>
    </message>
    <message>
        <source>A command-line matcher for scripts and pattern pipelines</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Um localizador de cores de linha de comando para scripts e fluxos de gráficos</translation>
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
        <translation>teria %1 bytes, grande demais para uma lista de números de linha (são lidos no máximo %2 bytes)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>não foi possível lê-lo de novo: %1</translation>
    </message>
</context>
<context>
    <name>OwnedThreads</name>
    <message>
        <source>My Threads</source>
        <translation>Minhas linhas</translation>
    </message>
    <message>
        <source>The list of threads you own in this range (%1) could not be read: %2.</source>
        <translation>Não foi possível ler a lista das linhas que você tem desta cartela (%1): %2.</translation>
    </message>
    <message>
        <source>You own no thread of this range yet: check yours in Edit &gt; My Threads…</source>
        <translation>Você ainda não tem nenhuma linha desta cartela: marque as suas em Editar &gt; Minhas linhas…</translation>
    </message>
    <message>
        <source>%1 The list below starts empty; OK replaces that file.</source>
        <translation>%1 A lista abaixo começa vazia; OK substitui esse arquivo.</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Não foi possível salvar a lista das linhas que você tem em %1: %2. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Nearest %1 Colour I Own</source>
        <translation>Cor mais próxima de %1 que tenho</translation>
    </message>
    <message>
        <source>Nearest %1 Colour</source>
        <translation>Cor mais próxima de %1</translation>
    </message>
    <message>
        <source>Blends of Threads I Own. Nearer top = less error.</source>
        <translation>Misturas das minhas linhas. Mais acima = menos erro.</translation>
    </message>
    <message>
        <source>Closest Blended Colours. Nearer top = less error. </source>
        <translation>Misturas mais próximas. Mais acima = menos erro. </translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>o arquivo termina antes da última linha de pixels</translation>
    </message>
    <message>
        <source>not an enhanced metafile</source>
        <translation>não é um metarquivo avançado (EMF)</translation>
    </message>
    <message>
        <source>the file ends before its last record</source>
        <translation>o arquivo termina antes do último registro</translation>
    </message>
    <message>
        <source>damaged: a record has an impossible size</source>
        <translation>danificado: um registro tem um tamanho impossível</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>All Graphics Files (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</source>
        <translation>Todos os arquivos de imagem (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG&apos;s (*.jpg *.jpeg)</source>
        <translation>Imagens JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Metafiles (*.emf)</source>
        <translation>Metarquivos (*.emf)</translation>
    </message>
    <message>
        <source>GIF&apos;s (*.gif)</source>
        <translation>Imagens GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG&apos;s (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>WebP pictures (*.webp)</source>
        <translation>Imagens WebP (*.webp)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>Imagens TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagem</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2.</source>
        <translation>Não é possível abrir a imagem &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is too large to hold in memory (%1 x %2 pixels)</source>
        <translation>ela é grande demais para caber na memória (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>Huefinder does not read this kind of file; it opens BMP, JPEG, GIF, PNG, EMF, WebP and TIFF pictures</source>
        <translation>O Huefinder não lê este tipo de arquivo; ele abre imagens BMP, JPEG, GIF, PNG, EMF, WebP e TIFF</translation>
    </message>
    <message>
        <source>there is not enough memory to hold it</source>
        <translation>não há memória suficiente para ela</translation>
    </message>
</context>
<context>
    <name>RangeImport</name>
    <message>
        <source>Huefinder thread list</source>
        <translation>lista de linhas do Huefinder</translation>
    </message>
    <message>
        <source>table</source>
        <translation>tabela</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>paleta do GIMP</translation>
    </message>
    <message>
        <source>KXStitch floss scheme</source>
        <translation>esquema de linhas do KXStitch</translation>
    </message>
    <message>
        <source>it holds NUL bytes, as a picture or a program does: it is no list of threads</source>
        <translation>contém bytes NUL, como uma imagem ou um programa: não é uma lista de linhas</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>it is none of the forms a range is read from: a Huefinder thread list, a table with a header naming a &quot;number&quot; column, a GIMP palette or a KXStitch floss scheme</source>
        <translation>não está em nenhuma das formas de onde se lê uma cartela: uma lista de linhas do Huefinder, uma tabela com um cabeçalho que nomeia uma coluna &quot;number&quot;, uma paleta do GIMP ou um esquema de linhas do KXStitch</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>não há memória suficiente para lê-lo</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse arquivo não existe</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo simples</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Error RMS</source>
        <translation>Erro RMS</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <source>Picking from the screen on Wayland needs the desktop portal&apos;s colour picker (xdg-desktop-portal), which did not answer.</source>
        <translation>Capturar cores da tela no Wayland requer o seletor de cores do portal da área de trabalho (xdg-desktop-portal), que não respondeu.</translation>
    </message>
    <message>
        <source>Waiting for the desktop portal&apos;s colour picker to answer.</source>
        <translation>Aguardando a resposta do seletor de cores do portal da área de trabalho.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Capturar da tela</translation>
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
        <translation>Cartelas de cores</translation>
    </message>
</context>
<context>
    <name>TRangeColours</name>
    <message>
        <source>Thread Colours</source>
        <translation>Cores das linhas</translation>
    </message>
    <message>
        <source>%1 The list below starts with no colours of yours; OK replaces that file.</source>
        <translation>%1 A lista abaixo começa sem cores suas; OK substitui esse arquivo.</translation>
    </message>
    <message>
        <source>Your colours could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Não foi possível salvar as suas cores em %1: %2. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>%1 (your colour; listed %2)</source>
        <translation>%1 (sua cor; na lista %2)</translation>
    </message>
</context>
<context>
    <name>TRangeThreadsCache</name>
    <message>
        <source>%1 was not found</source>
        <translation>%1 não foi encontrado</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
</context>
<context>
    <name>TUserColourStore</name>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2.</source>
        <translation>Não foi possível ler as suas cores das linhas desta cartela (%1): %2.</translation>
    </message>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2</source>
        <translation>Não foi possível ler as suas cores das linhas desta cartela (%1): %2</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>não foi possível lê-lo de novo: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>ThreadList</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserRanges</name>
    <message>
        <source>a range needs a title</source>
        <translation>uma cartela precisa de um título</translation>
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

Encontra a linha de bordar que mais se aproxima de uma cor e, depois dela, as misturas de duas linhas que mais se aproximam.

Digite o vermelho, o verde e o azul de uma cor, escolha uma linha da cartela de cores atual para encontrar uma alternativa a ela, procure uma linha pelo número ou pelo nome, ou capture uma cor de uma imagem. O Huefinder mostra a linha mais próxima e lista as cem misturas mais próximas, da melhor para a pior, com os pares de linhas que as formam. Quatro cartelas de cores vêm com ele: DMC Cotton Floss, DMC Monochrome Floss, Anchor Floss e Madeira Floss; outras podem ser declaradas no Strandmix.ini.

Histórico:
Versão 1.0, 17 de junho de 2020: a primeira versão, que busca cores digitadas, escolhidas e capturadas, com a busca de linhas e o menu de cartelas de cores.

A ovelha da imagem é uma Jacob, uma raça antiga de lã malhada de marrom e branco, com dois, quatro ou até seis chifres. Os fiandeiros separam as suas cores ou as cardam juntas para obter tons do creme ao marrom-escuro sem nenhum tingimento: uma mistura, como este programa faz com as linhas.</translation>
    </message>
    <message>
        <source>A Jacob sheep, spotted brown and white</source>
        <translation>Uma ovelha Jacob, malhada de marrom e branco</translation>
    </message>
    <message>
        <source>About Huefinder</source>
        <translation>Sobre o Huefinder</translation>
    </message>
</context>
<context>
    <name>huefinder::TBlendSpreadDialog</name>
    <message>
        <source>Limit Spread</source>
        <translation>Limitar distância</translation>
    </message>
    <message>
        <source>Spread limit in ΔE2000</source>
        <translation>Distância máxima em ΔE2000</translation>
    </message>
    <message>
        <source>Blend only threads within %1 ΔE2000 of each other (0: no limit)</source>
        <translation>Misturar só linhas a menos de %1 ΔE2000 uma da outra (0: sem limite)</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalents</name>
    <message>
        <source>among the threads you own</source>
        <translation>entre as linhas que você tem</translation>
    </message>
    <message>
        <source>the nearest thread but the one chosen</source>
        <translation>a linha mais próxima exceto a escolhida</translation>
    </message>
    <message>
        <source>you own no thread of this range yet: all count</source>
        <translation>você ainda não tem linhas desta cartela: todas contam</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalentsWindow</name>
    <message>
        <source>Equivalents</source>
        <translation>Equivalências</translation>
    </message>
    <message>
        <source>Nearest thread of every range</source>
        <translation>Linha mais próxima de cada cartela</translation>
    </message>
    <message>
        <source>Double-click a line to switch to that range</source>
        <translation>Clique duas vezes numa linha da tabela para mudar para essa cartela</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Put the table on the clipboard, as tab-separated text</source>
        <translation>Copiar a tabela para a área de transferência, como texto separado por tabulações</translation>
    </message>
    <message>
        <source>Nearest thread of every range to %1</source>
        <translation>Linha mais próxima de cada cartela para %1</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Cartela</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>%1 (your colour)</source>
        <translation>%1 (sua cor)</translation>
    </message>
    <message>
        <source>The range on show</source>
        <translation>A cartela mostrada</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>As linhas de %1 como paleta, nas cores que a janela mostra (as suas onde você deu uma):</translation>
    </message>
    <message>
        <source>&amp;GIMP palette (.gpl), for GIMP, Inkscape, Krita and pattern programs</source>
        <translation>Paleta do &amp;GIMP (.gpl), para GIMP, Inkscape, Krita e programas de gráficos</translation>
    </message>
    <message>
        <source>&amp;CSV: number, name, R, G, B, hex</source>
        <translation>&amp;CSV: número, nome, R, G, B, hex</translation>
    </message>
    <message>
        <source>&amp;Only the threads I own</source>
        <translation>Só as linhas &amp;que tenho</translation>
    </message>
    <message>
        <source>You own no thread of this range yet (Edit &gt; My Threads).</source>
        <translation>Você ainda não tem nenhuma linha desta cartela (Editar &gt; Minhas linhas).</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Salvar…</translation>
    </message>
</context>
<context>
    <name>huefinder::TFlossRangesDialog</name>
    <message>
        <source>Range</source>
        <translation>Cartela</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Where from</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionada</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Adicionar…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renomear…</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;mover</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Ranges that come with Huefinder or Strandmix.ini declares (read only)</source>
        <translation>Cartelas que vêm com o Huefinder ou declaradas no Strandmix.ini (só leitura)</translation>
    </message>
    <message>
        <source>Your own ranges</source>
        <translation>As suas cartelas</translation>
    </message>
    <message>
        <source>None yet: Add… reads a thread list, a table, a GIMP palette or a KXStitch scheme</source>
        <translation>Nenhuma ainda: Adicionar… lê uma lista de linhas, uma tabela, uma paleta do GIMP ou um esquema do KXStitch</translation>
    </message>
    <message>
        <source>Add a Floss Range</source>
        <translation>Adicionar uma cartela de cores</translation>
    </message>
    <message>
        <source>Floss ranges (*.csv *.tsv *.txt *.gpl *.xml);;All files (*)</source>
        <translation>Cartelas de cores (*.csv *.tsv *.txt *.gpl *.xml);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be added as a floss range: %2.</source>
        <translation>Não é possível adicionar %1 como cartela de cores: %2.</translation>
    </message>
    <message>
        <source>Title of the Floss Range</source>
        <translation>Título da cartela de cores</translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s) read from %1 (a %2). The range&apos;s title:</source>
        <translation>
            <numerusform>%n linha lida de %1 (%2). Título da cartela:</numerusform>
            <numerusform>%n linhas lidas de %1 (%2). Título da cartela:</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding %1: making the blends of every two threads…</source>
        <translation>Adicionando %1: formando as misturas de cada par de linhas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <translation>%1 não foi adicionado: %2.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was added with %n thread(s). From %2:</source>
        <translation>
            <numerusform>&quot;%1&quot; foi adicionada com %n linha. De %2:</numerusform>
            <numerusform>&quot;%1&quot; foi adicionada com %n linhas. De %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a Floss Range</source>
        <translation>Renomear uma cartela de cores</translation>
    </message>
    <message>
        <source>The range&apos;s new title:</source>
        <translation>Novo título da cartela:</translation>
    </message>
    <message>
        <source>The range was not renamed: %1.</source>
        <translation>A cartela não foi renomeada: %1.</translation>
    </message>
    <message>
        <source>Remove the range &quot;%1&quot;? Its thread list and blend list are deleted.

The threads you own in it and your colours of its threads stay on disk, so adding the same range again under the same title brings them back.</source>
        <translation>Remover a cartela &quot;%1&quot;? A lista de linhas e a lista de misturas dela são apagadas.

As linhas que você tem dela e as suas cores das linhas dela ficam no disco; assim, adicionar a mesma cartela de novo com o mesmo título as traz de volta.</translation>
    </message>
    <message>
        <source>The range was not removed: %1.</source>
        <translation>A cartela não foi removida: %1.</translation>
    </message>
</context>
<context>
    <name>huefinder::THelpWindow</name>
    <message>
        <source>This page of the help is not shown: %1.</source>
        <translation>Esta página da ajuda não é mostrada: %1.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ela tem mais de %1 MB</translation>
    </message>
    <message>
        <source>its tables or lists are nested more than %1 deep</source>
        <translation>as tabelas ou listas dela estão aninhadas em mais de %1 níveis</translation>
    </message>
    <message>
        <source>Huefinder Help</source>
        <translation>Ajuda do Huefinder</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página da ajuda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Opens in your web browser: %1</source>
        <translation>Abre no seu navegador: %1</translation>
    </message>
    <message>
        <source>This link is not followed: %1</source>
        <translation>Este link não é seguido: %1</translation>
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
        <translation>A imagem inteira; um retângulo vermelho marca a parte mostrada. Clique ou arraste ali, ou use as setas, para movê-la.</translation>
    </message>
    <message>
        <source>Open or paste a picture</source>
        <translation>Abra ou cole uma imagem</translation>
    </message>
</context>
<context>
    <name>huefinder::TOwnedThreadsDialog</name>
    <message>
        <source>Import Thread Numbers</source>
        <translation>Importar números de linhas</translation>
    </message>
    <message>
        <source>Lists of thread numbers (*.txt *.csv);;All files (*)</source>
        <translation>Listas de números de linhas (*.txt *.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export Thread Numbers</source>
        <translation>Exportar números de linhas</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>My Threads - %1</source>
        <translation>Minhas linhas - %1</translation>
    </message>
    <message>
        <source>Check the %1 threads you own. With Edit &gt; Only Threads I Own, the nearest thread and the blends come from these alone.</source>
        <translation>Marque as linhas de %1 que você tem. Com Editar &gt; Só as linhas que tenho, a linha mais próxima e as misturas saem só delas.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Mostrar só: número ou parte de um nome</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Mostrar só as linhas</translation>
    </message>
    <message>
        <source>Threads of %1</source>
        <translation>Linhas de %1</translation>
    </message>
    <message>
        <source>I own this</source>
        <translation>Tenho esta</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>I own %1 %2</source>
        <translation>Tenho %1 %2</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todas</translation>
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
        <translation>%1 de %2 linhas marcadas</translation>
    </message>
    <message>
        <source>%1 holds no thread numbers: nothing was checked.</source>
        <translation>%1 não contém números de linhas: nada foi marcado.</translation>
    </message>
    <message>
        <source>My %1 threads.txt</source>
        <translation>Minhas linhas %1.txt</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved: %1.</source>
        <translation>Não foi possível salvar a lista das linhas que você tem: %1.</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Minhas linhas</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureLoader</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: there is not enough memory to hold it.</source>
        <translation>Não é possível abrir a imagem &quot;%1&quot;: não há memória suficiente para ela.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Abrindo &quot;%1&quot;...</translation>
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
        <translation>Erro ao colar</translation>
    </message>
    <message>
        <source>Sorry, Failed to copy image to clipboard.</source>
        <translation>Não foi possível copiar a imagem para a área de transferência.</translation>
    </message>
    <message>
        <source>Picture, zoom %1%</source>
        <translation>Imagem, zoom %1%</translation>
    </message>
    <message>
        <source>Drag to move the picture</source>
        <translation>Arraste para mover a imagem</translation>
    </message>
    <message>
        <source>Click to take the colour under the pointer</source>
        <translation>Clique para capturar a cor sob o ponteiro</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureTools</name>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Limpar recentes</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there. It has been removed from the recent pictures.</source>
        <translation>A imagem %1 não está mais lá. Ela foi removida das imagens recentes.</translation>
    </message>
</context>
<context>
    <name>huefinder::TPortalColourPicker</name>
    <message>
        <source>There is no session bus.</source>
        <translation>Não há barramento de sessão.</translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation>O portal da área de trabalho não deu nenhuma cor.</translation>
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
        <translation>Cor informada, %1</translation>
    </message>
    <message>
        <source>No thread</source>
        <translation>Nenhuma linha</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Nenhuma mistura</translation>
    </message>
    <message>
        <source>%1 not in this range</source>
        <translation>%1 não está nesta cartela</translation>
    </message>
</context>
<context>
    <name>huefinder::TScreenPicker</name>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>O portal da área de trabalho não conseguiu capturar uma cor: %1</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Não foi possível ler a tela.</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadColoursDialog</name>
    <message>
        <source>Thread Colours</source>
        <translation>Cores das linhas</translation>
    </message>
    <message>
        <source>L* %1, a* %2, b* %3</source>
        <translation>L* %1, a* %2, b* %3</translation>
    </message>
    <message>
        <source>The listed colour; no colour of yours</source>
        <translation>A cor da lista; nenhuma cor sua</translation>
    </message>
    <message>
        <source>Listed colour %1; none of yours</source>
        <translation>Cor da lista %1; nenhuma sua</translation>
    </message>
    <message>
        <source>Left: the listed colour. Right: yours, %1</source>
        <translation>Esquerda: a cor da lista. Direita: a sua, %1</translation>
    </message>
    <message>
        <source>, from your reading %1 (D50)</source>
        <translation>, da sua medição %1 (D50)</translation>
    </message>
    <message>
        <source>Listed colour %1; yours %2</source>
        <translation>Cor da lista %1; a sua %2</translation>
    </message>
    <message>
        <source>Choose a thread in the list.</source>
        <translation>Escolha uma linha na lista.</translation>
    </message>
    <message>
        <source>%1 %2: your colour</source>
        <translation>%1 %2: a sua cor</translation>
    </message>
    <message>
        <source>%1 %2: the listed colour</source>
        <translation>%1 %2: a cor da lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour. Type red, green and blue, each 0 to 255, such as 200,60,80, or #C83C50 (red first).</source>
        <translation>&quot;%1&quot; não é uma cor. Digite vermelho, verde e azul, cada um de 0 a 255, como 200,60,80, ou #C83C50 (vermelho primeiro).</translation>
    </message>
    <message>
        <source>Colour of %1 %2</source>
        <translation>Cor de %1 %2</translation>
    </message>
    <message>
        <source>%1 holds no readings: nothing was changed.</source>
        <translation>%1 não contém medições: nada foi alterado.</translation>
    </message>
    <message>
        <source>your colours with it could not be kept: %1</source>
        <translation>não foi possível guardar as suas cores com ela: %1</translation>
    </message>
    <message>
        <source>My %1 colours.csv</source>
        <translation>Minhas cores %1.csv</translation>
    </message>
    <message>
        <source>Import Thread Colours</source>
        <translation>Importar cores das linhas</translation>
    </message>
    <message>
        <source>Tables of colours (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Tabelas de cores (*.csv *.tsv *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export Thread Colours</source>
        <translation>Exportar cores das linhas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Where the %1 colours come from</source>
        <translation>De onde vêm as cores de %1</translation>
    </message>
    <message>
        <source>Nothing is recorded for this range: its list file is not one that comes with Huefinder, or RangeSources.ini is missing.</source>
        <translation>Nada está registrado para esta cartela: o arquivo de lista dela não é um dos que vêm com o Huefinder, ou falta o RangeSources.ini.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>How they were made</source>
        <translation>Como foram obtidas</translation>
    </message>
    <message>
        <source>Measured on a skein</source>
        <translation>Medidas numa meada</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Thread Colours - %1</source>
        <translation>Cores das linhas - %1</translation>
    </message>
    <message>
        <source>Where the colours come from</source>
        <translation>De onde vêm as cores</translation>
    </message>
    <message>
        <source>Give a thread the colour it really has: measured with a colorimeter, or picked from a photo of the skein. The nearest thread and the blends of %1 then use it; the list&apos;s own colour stays beside it.</source>
        <translation>Dê a uma linha a cor que ela tem de verdade: medida com um colorímetro ou capturada de uma foto da meada. A linha mais próxima e as misturas de %1 passam a usá-la; a cor da própria lista fica ao lado.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Mostrar só: número ou parte de um nome</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Mostrar só as linhas</translation>
    </message>
    <message>
        <source>Only threads with your colours</source>
        <translation>Só linhas com as suas cores</translation>
    </message>
    <message>
        <source>Show only the threads you gave a colour of your own</source>
        <translation>Mostrar só as linhas às quais você deu uma cor própria</translation>
    </message>
    <message>
        <source>Threads of %1 and their colours</source>
        <translation>Linhas de %1 e as suas cores</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Listed | Yours</source>
        <translation>Da lista | Sua</translation>
    </message>
    <message>
        <source>Listed R,G,B</source>
        <translation>R,G,B da lista</translation>
    </message>
    <message>
        <source>Your R,G,B</source>
        <translation>Seu R,G,B</translation>
    </message>
    <message>
        <source>How far your colour lies from the listed one (CIEDE2000)</source>
        <translation>Quanto a sua cor se afasta da cor da lista (CIEDE2000)</translation>
    </message>
    <message>
        <source>R,G,B or #RRGGBB</source>
        <translation>R,G,B ou #RRGGBB</translation>
    </message>
    <message>
        <source>Colour of the chosen thread</source>
        <translation>Cor da linha escolhida</translation>
    </message>
    <message>
        <source>Type red, green and blue (0 to 255), such as 200,60,80, or #C83C50 (red first), then press Enter</source>
        <translation>Digite vermelho, verde e azul (0 a 255), como 200,60,80, ou #C83C50 (vermelho primeiro), e tecle Enter</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Choose the colour in a colour dialog, or pick it from the screen there</source>
        <translation>Escolher a cor numa janela de cores, ou capturá-la da tela por ali</translation>
    </message>
    <message>
        <source>Use Entered Colour</source>
        <translation>Usar a cor informada</translation>
    </message>
    <message>
        <source>The colour the main window searched for last (%1): typed, or picked from a picture of the skein</source>
        <translation>A última cor buscada na janela principal (%1): digitada ou capturada de uma imagem da meada</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The chosen thread takes its listed colour again</source>
        <translation>A linha escolhida volta à cor da lista</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Restaurar todas</translation>
    </message>
    <message>
        <source>Every thread takes its listed colour again</source>
        <translation>Todas as linhas voltam à cor da lista</translation>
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
        <translation>Sua cartela de cores própria</translation>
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
        <translation>E&amp;scolher cartela de cores</translation>
    </message>
    <message>
        <source>Floss &amp;Ranges…</source>
        <translation>Ca&amp;rtelas de cores…</translation>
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
        <translation>Declarada no Strandmix.ini: %1</translation>
    </message>
    <message>
        <source>Save the Palette</source>
        <translation>Salvar a paleta</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>GIMP palettes (*.gpl)</source>
        <translation>Paletas do GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette could not be saved to %1: %2.</source>
        <translation>Não foi possível salvar a paleta em %1: %2.</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exportar paleta</translation>
    </message>
    <message>
        <source>Huefinder - Search for Alternative Thread Colour</source>
        <translation>Huefinder - Buscar uma linha alternativa</translation>
    </message>
    <message>
        <source>Thread Colours</source>
        <translation>Cores das linhas</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Minhas linhas</translation>
    </message>
    <message>
        <source>Entered Colour</source>
        <translation>Cor informada</translation>
    </message>
    <message>
        <source>Huefinder - Search for Nearest Thread Colour</source>
        <translation>Huefinder - Buscar a linha mais próxima</translation>
    </message>
    <message>
        <source>Check Floss defined by &apos;%1.csv&apos;</source>
        <translation>Cartela de cores definida por &apos;%1.csv&apos;</translation>
    </message>
    <message>
        <source>Limit &amp;Spread…</source>
        <translation>&amp;Limitar distância…</translation>
    </message>
    <message>
        <source>Thread Colour</source>
        <translation>Cor da linha</translation>
    </message>
    <message>
        <source>Type in number of  thread to search for.</source>
        <translation>Digite o número da linha a buscar.</translation>
    </message>
    <message>
        <source>Search for a thread</source>
        <translation>Buscar uma linha</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Enter Components</source>
        <translation>Informar componentes</translation>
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
        <translation>Vermelho</translation>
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
        <translation>Trocar entrada</translation>
    </message>
    <message>
        <source>Picked Colour</source>
        <translation>Cor capturada</translation>
    </message>
    <message>
        <source>Closest DMC Colour:</source>
        <translation>Cor DMC mais próxima:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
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
        <translation>Erro RMS</translation>
    </message>
    <message>
        <source>Chosen blend</source>
        <translation>Mistura escolhida</translation>
    </message>
    <message>
        <source>Components of Blend</source>
        <translation>Componentes da mistura</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Par anterior</translation>
    </message>
    <message>
        <source>Pairs making this colour</source>
        <translation>Pares que formam esta cor</translation>
    </message>
    <message>
        <source>Number of combinations making this colour.</source>
        <translation>Número de combinações que formam esta cor.</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Próximo par</translation>
    </message>
    <message>
        <source>Picture tools</source>
        <translation>Ferramentas de imagem</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Colar imagem</translation>
    </message>
    <message>
        <source>Pan Image</source>
        <translation>Mover imagem</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Conta-gotas</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Blends</source>
        <translation>M&amp;isturas</translation>
    </message>
    <message>
        <source>&amp;Two Strands (1 + 1)</source>
        <translation>&amp;Dois fios (1 + 1)</translation>
    </message>
    <message>
        <source>T&amp;hree Strands (2 + 1 and 1 + 1 + 1)</source>
        <translation>&amp;Três fios (2 + 1 e 1 + 1 + 1)</translation>
    </message>
    <message>
        <source>P&amp;ick Colour</source>
        <translation>Conta-&amp;gotas</translation>
    </message>
    <message>
        <source>P&amp;an Image</source>
        <translation>Mo&amp;ver imagem</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>Aumentar &amp;zoom</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>&amp;Diminuir zoom</translation>
    </message>
    <message>
        <source>Limit &amp;Spread (ΔE %1)…</source>
        <translation>&amp;Limitar distância (ΔE %1)…</translation>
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
        <translation>Uso: huefinder [ARQUIVO]
     huefinder --help | --version

Encontra a linha de bordar, e as misturas de duas linhas, mais próximas de uma cor.
ARQUIVO é uma imagem (BMP, JPEG, GIF, PNG, EMF, WebP ou TIFF) a abrir no início.

Opções:
  -h, --help     mostra esta ajuda e sai
  --version      mostra o nome e a versão do programa e sai
</translation>
    </message>
    <message>
        <source>huefinder: no display could be opened%1; is the display running, and may this user use it?
</source>
        <translation>huefinder: não foi possível abrir nenhum display%1; o display está rodando, e este usuário pode usá-lo?
</translation>
    </message>
</context>
</TS>
