<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Accessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>red %1 green %2 blue %3</source>
        <translation>красный %1, зелёный %2, синий %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 strands of %2</source>
        <translation>%1 нити %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Blend of %1</source>
        <translation>Смесь: %1</translation>
    </message>
    <message>
        <source>%1, error %2</source>
        <translation>%1, ошибка %2</translation>
    </message>
</context>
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
        <translation>Найти нитки для вышивки и смеси из двух ниток, ближайшие к цвету</translation>
    </message>
    <message>
        <source>embroidery;cross-stitch;floss;thread;colour;color;DMC;Anchor;blend;</source>
        <extracomment>Words the desktop&apos;s menu search finds the program by, each ended by a semicolon; words of your language, not the English ones.</extracomment>
        <translation>вышивка;вышивка крестом;мулине;нитки;цвет;палитра;DMC;Anchor;смесь;</translation>
    </message>
</context>
<context>
    <name>FileTransfer</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation>для этого не хватает памяти</translation>
    </message>
    <message>
        <source>something went wrong that Huefinder did not expect</source>
        <translation>произошла непредвиденная для Huefinder ошибка</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Не удалось прочитать %1: %2.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <source>%1 could not be imported, and nothing was changed: %2.</source>
        <translation>Не удалось импортировать %1, ничего не изменено: %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>MetafileRender</name>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>не удалось отрисовать метафайл</translation>
    </message>
    <message>
        <source>the metafile helper gave no usable picture</source>
        <translation>вспомогательная программа для метафайлов не выдала пригодного изображения</translation>
    </message>
    <message>
        <source>not enough memory to hold the picture</source>
        <translation>не хватает памяти для изображения</translation>
    </message>
    <message>
        <source>the metafile helper huefinder-emf is not installed</source>
        <translation>вспомогательная программа для метафайлов huefinder-emf не установлена</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>нет временной папки: %1</translation>
    </message>
    <message>
        <source>the metafile helper could not be started: %1</source>
        <translation>не удалось запустить вспомогательную программу для метафайлов: %1</translation>
    </message>
    <message>
        <source>drawing the metafile took too long</source>
        <translation>отрисовка метафайла заняла слишком много времени</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>the metafile could not be drawn (its converter stopped)</source>
        <translation>не удалось отрисовать метафайл (его конвертер остановился)</translation>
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
        <translation>Huefinder подбирает нитки для вышивки к цвету. Задайте цвет: введите значения красного, зелёного и синего, выберите нитку из палитры или возьмите цвет пипеткой с изображения, и программа покажет ближайшую нитку текущей палитры и 100 ближайших смесей: две разные нитки, вдетые в одну иглу.</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Возможности:</translation>
    </message>
    <message>
        <source>Floss ranges for DMC stranded cotton, DMC monochrome, Anchor and Madeira</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Палитры мулине DMC, DMC monochrome, Anchor и Madeira</translation>
    </message>
    <message>
        <source>Alternatives to a thread: the nearest other thread and blends without it</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Замена нитки: ближайшая другая нитка и смеси без неё</translation>
    </message>
    <message>
        <source>The threads that make each blend, and its error from the wanted colour</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Нитки каждой смеси и её отклонение от нужного цвета</translation>
    </message>
    <message>
        <source>Every other brand as a range of your own, added from a table of readings, a GIMP palette or a KXStitch floss scheme, with the same search, blends and comparisons</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Любая другая марка ниток как ваша собственная палитра из таблицы замеров, палитры GIMP или схемы мулине KXStitch, с тем же поиском, смесями и сравнениями</translation>
    </message>
    <message>
        <source>Palettes out for GIMP, Inkscape, Krita and pattern programs</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Экспорт палитр для GIMP, Inkscape, Krita и программ для создания схем</translation>
    </message>
    <message>
        <source>A command-line matcher for scripts and pattern pipelines</source>
        <extracomment>An item of a list in the software centre&apos;s description.</extracomment>
        <translation>Подбор из командной строки для скриптов и обработки схем</translation>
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
    <name>OwnedStore</name>
    <message>
        <source>it would be %1 bytes, too large for a list of thread numbers (at most %2 bytes are read)</source>
        <translation>он занял бы %1 байт, слишком много для списка номеров ниток (читается не более %2 байт)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>не удалось прочитать его повторно: %1</translation>
    </message>
</context>
<context>
    <name>OwnedThreads</name>
    <message>
        <source>My Threads</source>
        <translation>Мои нитки</translation>
    </message>
    <message>
        <source>The list of threads you own in this range (%1) could not be read: %2.</source>
        <translation>Не удалось прочитать список ваших ниток этой палитры (%1): %2.</translation>
    </message>
    <message>
        <source>You own no thread of this range yet: check yours in Edit &gt; My Threads…</source>
        <translation>У вас пока нет ниток этой палитры: отметьте свои в меню Правка &gt; Мои нитки…</translation>
    </message>
    <message>
        <source>%1 The list below starts empty; OK replaces that file.</source>
        <translation>%1 Список ниже начинается пустым; кнопка OK заменит этот файл.</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Не удалось сохранить список ваших ниток в %1: %2. Файл остался прежним.</translation>
    </message>
    <message>
        <source>Nearest %1 Colour I Own</source>
        <translation>Ближайший цвет %1 из моих</translation>
    </message>
    <message>
        <source>Nearest %1 Colour</source>
        <translation>Ближайший цвет %1</translation>
    </message>
    <message>
        <source>Blends of Threads I Own. Nearer top = less error.</source>
        <translation>Смеси из моих ниток. Выше = меньше ошибка.</translation>
    </message>
    <message>
        <source>Closest Blended Colours. Nearer top = less error. </source>
        <translation>Ближайшие смеси. Выше = меньше ошибка. </translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>the file ends before its last row of pixels</source>
        <translation>файл обрывается до последней строки пикселей</translation>
    </message>
    <message>
        <source>not an enhanced metafile</source>
        <translation>это не расширенный метафайл (EMF)</translation>
    </message>
    <message>
        <source>the file ends before its last record</source>
        <translation>файл обрывается до последней записи</translation>
    </message>
    <message>
        <source>damaged: a record has an impossible size</source>
        <translation>файл повреждён: у записи невозможный размер</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>All Graphics Files (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</source>
        <translation>Все изображения (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Растровые изображения (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG&apos;s (*.jpg *.jpeg)</source>
        <translation>Изображения JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Metafiles (*.emf)</source>
        <translation>Метафайлы (*.emf)</translation>
    </message>
    <message>
        <source>GIF&apos;s (*.gif)</source>
        <translation>Изображения GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG&apos;s (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>WebP pictures (*.webp)</source>
        <translation>Изображения WebP (*.webp)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>Изображения TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: %2.</source>
        <translation>Не удаётся открыть изображение «%1»: %2.</translation>
    </message>
    <message>
        <source>it is too large to hold in memory (%1 x %2 pixels)</source>
        <translation>оно слишком велико, чтобы уместиться в памяти (%1 x %2 пикселей)</translation>
    </message>
    <message>
        <source>Huefinder does not read this kind of file; it opens BMP, JPEG, GIF, PNG, EMF, WebP and TIFF pictures</source>
        <translation>Huefinder не читает файлы такого вида; он открывает изображения BMP, JPEG, GIF, PNG, EMF, WebP и TIFF</translation>
    </message>
    <message>
        <source>there is not enough memory to hold it</source>
        <translation>для него не хватает памяти</translation>
    </message>
</context>
<context>
    <name>RangeImport</name>
    <message>
        <source>Huefinder thread list</source>
        <translation>список ниток Huefinder</translation>
    </message>
    <message>
        <source>table</source>
        <translation>таблица</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>палитра GIMP</translation>
    </message>
    <message>
        <source>KXStitch floss scheme</source>
        <translation>схема мулине KXStitch</translation>
    </message>
    <message>
        <source>it holds NUL bytes, as a picture or a program does: it is no list of threads</source>
        <translation>в нём есть нулевые байты, как в изображении или программе: это не список ниток</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>он пуст</translation>
    </message>
    <message>
        <source>it is none of the forms a range is read from: a Huefinder thread list, a table with a header naming a &quot;number&quot; column, a GIMP palette or a KXStitch floss scheme</source>
        <translation>он не в одном из видов, из которых читается палитра: список ниток Huefinder, таблица с заголовком, где есть столбец &quot;number&quot;, палитра GIMP или схема мулине KXStitch</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>для его чтения не хватает памяти</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>это не простой файл</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Error RMS</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <source>Picking from the screen on Wayland needs the desktop portal&apos;s colour picker (xdg-desktop-portal), which did not answer.</source>
        <translation>Чтобы взять цвет с экрана в Wayland, нужна пипетка портала рабочего стола (xdg-desktop-portal), а она не ответила.</translation>
    </message>
    <message>
        <source>Waiting for the desktop portal&apos;s colour picker to answer.</source>
        <translation>Ожидание ответа пипетки портала рабочего стола.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Взять с экрана</translation>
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
        <translation>Палитры ниток</translation>
    </message>
</context>
<context>
    <name>TRangeColours</name>
    <message>
        <source>Thread Colours</source>
        <translation>Цвета ниток</translation>
    </message>
    <message>
        <source>%1 The list below starts with no colours of yours; OK replaces that file.</source>
        <translation>%1 Список ниже начинается без ваших цветов; кнопка OK заменит этот файл.</translation>
    </message>
    <message>
        <source>Your colours could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Не удалось сохранить ваши цвета в %1: %2. Файл остался прежним.</translation>
    </message>
    <message>
        <source>%1 (your colour; listed %2)</source>
        <translation>%1 (ваш цвет; по списку %2)</translation>
    </message>
</context>
<context>
    <name>TRangeThreadsCache</name>
    <message>
        <source>%1 was not found</source>
        <translation>%1 не найден</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>не удалось прочитать %1: %2</translation>
    </message>
</context>
<context>
    <name>TUserColourStore</name>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2.</source>
        <translation>Не удалось прочитать ваши цвета ниток этой палитры (%1): %2.</translation>
    </message>
    <message>
        <source>Your colours of this range&apos;s threads (%1) could not be read: %2</source>
        <translation>Не удалось прочитать ваши цвета ниток этой палитры (%1): %2</translation>
    </message>
    <message>
        <source>it could not be read again: %1</source>
        <translation>не удалось прочитать его повторно: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>ThreadList</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserRanges</name>
    <message>
        <source>a range needs a title</source>
        <translation>у палитры должно быть название</translation>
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

Находит нитку для вышивки, ближайшую к цвету, и смеси из двух ниток, которые ближе всего после неё.

Введите красный, зелёный и синий цвета, выберите нитку текущей палитры, чтобы найти ей замену, найдите нитку по номеру или названию или возьмите цвет с изображения. Huefinder покажет ближайшую нитку и сотню ближайших смесей, от лучшей к худшей, с парами ниток, из которых они состоят. В комплекте четыре палитры: DMC Cotton Floss, DMC Monochrome Floss, Anchor Floss и Madeira Floss; другие можно объявить в Strandmix.ini.

История:
Версия 1.0, 17 июня 2020 г.: первый выпуск; подбор введённых, выбранных и взятых пипеткой цветов, поиск нитки и меню палитр.

Овца на картинке — якобская, старинная порода с пятнистым коричнево-белым руном и двумя, четырьмя или даже шестью рогами. Прядильщики разбирают её шерсть по цветам или вычёсывают вместе, получая оттенки от кремового до тёмно-коричневого без всякой краски: это смешивание, как и то, что делает эта программа с нитками.</translation>
    </message>
    <message>
        <source>A Jacob sheep, spotted brown and white</source>
        <translation>Якобская овца, пятнистая, коричнево-белая</translation>
    </message>
    <message>
        <source>About Huefinder</source>
        <translation>О Huefinder</translation>
    </message>
</context>
<context>
    <name>huefinder::TBlendSpreadDialog</name>
    <message>
        <source>Limit Spread</source>
        <translation>Ограничить разброс</translation>
    </message>
    <message>
        <source>Spread limit in ΔE2000</source>
        <translation>Предел разброса в ΔE2000</translation>
    </message>
    <message>
        <source>Blend only threads within %1 ΔE2000 of each other (0: no limit)</source>
        <translation>Смешивать только нитки, отличающиеся друг от друга не более чем на %1 ΔE2000 (0: без ограничения)</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalents</name>
    <message>
        <source>among the threads you own</source>
        <translation>среди ваших ниток</translation>
    </message>
    <message>
        <source>the nearest thread but the one chosen</source>
        <translation>ближайшая нитка, кроме выбранной</translation>
    </message>
    <message>
        <source>you own no thread of this range yet: all count</source>
        <translation>у вас пока нет ниток этой палитры: учитываются все</translation>
    </message>
</context>
<context>
    <name>huefinder::TEquivalentsWindow</name>
    <message>
        <source>Equivalents</source>
        <translation>Аналоги</translation>
    </message>
    <message>
        <source>Nearest thread of every range</source>
        <translation>Ближайшая нитка каждой палитры</translation>
    </message>
    <message>
        <source>Double-click a line to switch to that range</source>
        <translation>Дважды щёлкните по строке, чтобы перейти к этой палитре</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Put the table on the clipboard, as tab-separated text</source>
        <translation>Скопировать таблицу в буфер обмена как текст с табуляциями</translation>
    </message>
    <message>
        <source>Nearest thread of every range to %1</source>
        <translation>Ближайшая к %1 нитка каждой палитры</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>%1 (your colour)</source>
        <translation>%1 (ваш цвет)</translation>
    </message>
    <message>
        <source>The range on show</source>
        <translation>Текущая палитра</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
</context>
<context>
    <name>huefinder::TExportPaletteDialog</name>
    <message>
        <source>Export Palette</source>
        <translation>Экспорт палитры</translation>
    </message>
    <message>
        <source>The threads of %1 as a palette, in the colours the window shows them (yours where you gave one):</source>
        <translation>Нитки %1 как палитра, в цветах, которые показывает окно (ваших, где вы их задали):</translation>
    </message>
    <message>
        <source>&amp;GIMP palette (.gpl), for GIMP, Inkscape, Krita and pattern programs</source>
        <translation>Палитра &amp;GIMP (.gpl) для GIMP, Inkscape, Krita и программ для схем</translation>
    </message>
    <message>
        <source>&amp;CSV: number, name, R, G, B, hex</source>
        <translation>&amp;CSV: номер, название, R, G, B, hex</translation>
    </message>
    <message>
        <source>&amp;Only the threads I own</source>
        <translation>&amp;Только мои нитки</translation>
    </message>
    <message>
        <source>You own no thread of this range yet (Edit &gt; My Threads).</source>
        <translation>У вас пока нет ниток этой палитры (Правка &gt; Мои нитки).</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>Со&amp;хранить…</translation>
    </message>
</context>
<context>
    <name>huefinder::TFlossRangesDialog</name>
    <message>
        <source>Range</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Ниток</translation>
    </message>
    <message>
        <source>Where from</source>
        <translation>Откуда</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлена</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Добавить…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Переименовать…</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Ranges that come with Huefinder or Strandmix.ini declares (read only)</source>
        <translation>Палитры из комплекта Huefinder или объявленные в Strandmix.ini (только для чтения)</translation>
    </message>
    <message>
        <source>Your own ranges</source>
        <translation>Ваши палитры</translation>
    </message>
    <message>
        <source>None yet: Add… reads a thread list, a table, a GIMP palette or a KXStitch scheme</source>
        <translation>Пока нет: «Добавить…» читает список ниток, таблицу, палитру GIMP или схему KXStitch</translation>
    </message>
    <message>
        <source>Add a Floss Range</source>
        <translation>Добавить палитру ниток</translation>
    </message>
    <message>
        <source>Floss ranges (*.csv *.tsv *.txt *.gpl *.xml);;All files (*)</source>
        <translation>Палитры ниток (*.csv *.tsv *.txt *.gpl *.xml);;Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 cannot be added as a floss range: %2.</source>
        <translation>%1 нельзя добавить как палитру ниток: %2.</translation>
    </message>
    <message>
        <source>Title of the Floss Range</source>
        <translation>Название палитры ниток</translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s) read from %1 (a %2). The range&apos;s title:</source>
        <translation>
            <numerusform>Из %1 (%2) прочитана %n нитка. Название палитры:</numerusform>
            <numerusform>Из %1 (%2) прочитаны %n нитки. Название палитры:</numerusform>
            <numerusform>Из %1 (%2) прочитано %n ниток. Название палитры:</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding %1: making the blends of every two threads…</source>
        <translation>Добавление %1: составление смесей из каждой пары ниток…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 was not added: %2.</source>
        <translation>%1 не добавлен: %2.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was added with %n thread(s). From %2:</source>
        <translation>
            <numerusform>Палитра «%1» добавлена: %n нитка. Из %2:</numerusform>
            <numerusform>Палитра «%1» добавлена: %n нитки. Из %2:</numerusform>
            <numerusform>Палитра «%1» добавлена: %n ниток. Из %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename a Floss Range</source>
        <translation>Переименовать палитру ниток</translation>
    </message>
    <message>
        <source>The range&apos;s new title:</source>
        <translation>Новое название палитры:</translation>
    </message>
    <message>
        <source>The range was not renamed: %1.</source>
        <translation>Палитра не переименована: %1.</translation>
    </message>
    <message>
        <source>Remove the range &quot;%1&quot;? Its thread list and blend list are deleted.

The threads you own in it and your colours of its threads stay on disk, so adding the same range again under the same title brings them back.</source>
        <translation>Удалить палитру «%1»? Её список ниток и список смесей будут удалены.

Ваши нитки этой палитры и ваши цвета её ниток останутся на диске, так что если снова добавить ту же палитру под тем же названием, они вернутся.</translation>
    </message>
    <message>
        <source>The range was not removed: %1.</source>
        <translation>Палитра не удалена: %1.</translation>
    </message>
</context>
<context>
    <name>huefinder::THelpWindow</name>
    <message>
        <source>This page of the help is not shown: %1.</source>
        <translation>Эта страница справки не показана: %1.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>она больше %1 МБ</translation>
    </message>
    <message>
        <source>its tables or lists are nested more than %1 deep</source>
        <translation>её таблицы или списки вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>Huefinder Help</source>
        <translation>Справка Huefinder</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Страница справки</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Opens in your web browser: %1</source>
        <translation>Откроется в веб-браузере: %1</translation>
    </message>
    <message>
        <source>This link is not followed: %1</source>
        <translation>По этой ссылке переход не выполняется: %1</translation>
    </message>
</context>
<context>
    <name>huefinder::TNavigatorWindow</name>
    <message>
        <source>Navigator</source>
        <translation>Навигатор</translation>
    </message>
    <message>
        <source>The whole picture; a red rectangle marks the part shown. Click or drag there, or press the arrow keys, to move it.</source>
        <translation>Всё изображение; красный прямоугольник отмечает показанную часть. Чтобы сдвинуть её, щёлкните или тяните здесь или нажимайте клавиши со стрелками.</translation>
    </message>
    <message>
        <source>Open or paste a picture</source>
        <translation>Откройте или вставьте изображение</translation>
    </message>
</context>
<context>
    <name>huefinder::TOwnedThreadsDialog</name>
    <message>
        <source>Import Thread Numbers</source>
        <translation>Импорт номеров ниток</translation>
    </message>
    <message>
        <source>Lists of thread numbers (*.txt *.csv);;All files (*)</source>
        <translation>Списки номеров ниток (*.txt *.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export Thread Numbers</source>
        <translation>Экспорт номеров ниток</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>My Threads - %1</source>
        <translation>Мои нитки - %1</translation>
    </message>
    <message>
        <source>Check the %1 threads you own. With Edit &gt; Only Threads I Own, the nearest thread and the blends come from these alone.</source>
        <translation>Отметьте нитки %1, которые у вас есть. С пунктом Правка &gt; Только мои нитки ближайшая нитка и смеси подбираются только из них.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Показать только: номер или часть названия</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Показать только нитки</translation>
    </message>
    <message>
        <source>Threads of %1</source>
        <translation>Нитки %1</translation>
    </message>
    <message>
        <source>I own this</source>
        <translation>Есть у меня</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>I own %1 %2</source>
        <translation>У меня есть %1 %2</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>%1 of %2 threads checked</source>
        <translation>Отмечено ниток: %1 из %2</translation>
    </message>
    <message>
        <source>%1 holds no thread numbers: nothing was checked.</source>
        <translation>В %1 нет номеров ниток: ничего не отмечено.</translation>
    </message>
    <message>
        <source>My %1 threads.txt</source>
        <translation>Мои нитки %1.txt</translation>
    </message>
    <message>
        <source>The list of threads you own could not be saved: %1.</source>
        <translation>Не удалось сохранить список ваших ниток: %1.</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Мои нитки</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureLoader</name>
    <message>
        <source>Cannot open the picture &quot;%1&quot;: there is not enough memory to hold it.</source>
        <translation>Не удаётся открыть изображение «%1»: для него не хватает памяти.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Открытие «%1»...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>huefinder::TPicturePanel</name>
    <message>
        <source>Zoom = %1%</source>
        <translation>Масштаб = %1%</translation>
    </message>
    <message>
        <source>Error during Paste Operation</source>
        <translation>Ошибка при вставке</translation>
    </message>
    <message>
        <source>Sorry, Failed to copy image to clipboard.</source>
        <translation>Не удалось скопировать изображение в буфер обмена.</translation>
    </message>
    <message>
        <source>Picture, zoom %1%</source>
        <translation>Изображение, масштаб %1%</translation>
    </message>
    <message>
        <source>Drag to move the picture</source>
        <translation>Тяните, чтобы сдвинуть изображение</translation>
    </message>
    <message>
        <source>Click to take the colour under the pointer</source>
        <translation>Щёлкните, чтобы взять цвет под указателем</translation>
    </message>
</context>
<context>
    <name>huefinder::TPictureTools</name>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there. It has been removed from the recent pictures.</source>
        <translation>Изображения %1 больше нет. Оно убрано из списка недавних.</translation>
    </message>
</context>
<context>
    <name>huefinder::TPortalColourPicker</name>
    <message>
        <source>There is no session bus.</source>
        <translation>Нет сеансовой шины.</translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation>Портал рабочего стола не выдал цвет.</translation>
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
        <translation>Введённый цвет, %1</translation>
    </message>
    <message>
        <source>No thread</source>
        <translation>Нет нитки</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Нет смеси</translation>
    </message>
    <message>
        <source>%1 not in this range</source>
        <translation>%1 нет в этой палитре</translation>
    </message>
</context>
<context>
    <name>huefinder::TScreenPicker</name>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>Портал рабочего стола не смог взять цвет: %1</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Не удалось прочитать экран.</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadColoursDialog</name>
    <message>
        <source>Thread Colours</source>
        <translation>Цвета ниток</translation>
    </message>
    <message>
        <source>L* %1, a* %2, b* %3</source>
        <translation>L* %1, a* %2, b* %3</translation>
    </message>
    <message>
        <source>The listed colour; no colour of yours</source>
        <translation>Цвет по списку; вашего цвета нет</translation>
    </message>
    <message>
        <source>Listed colour %1; none of yours</source>
        <translation>Цвет по списку %1; вашего нет</translation>
    </message>
    <message>
        <source>Left: the listed colour. Right: yours, %1</source>
        <translation>Слева: цвет по списку. Справа: ваш, %1</translation>
    </message>
    <message>
        <source>, from your reading %1 (D50)</source>
        <translation>, по вашему замеру %1 (D50)</translation>
    </message>
    <message>
        <source>Listed colour %1; yours %2</source>
        <translation>Цвет по списку %1; ваш %2</translation>
    </message>
    <message>
        <source>Choose a thread in the list.</source>
        <translation>Выберите нитку в списке.</translation>
    </message>
    <message>
        <source>%1 %2: your colour</source>
        <translation>%1 %2: ваш цвет</translation>
    </message>
    <message>
        <source>%1 %2: the listed colour</source>
        <translation>%1 %2: цвет по списку</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour. Type red, green and blue, each 0 to 255, such as 200,60,80, or #C83C50 (red first).</source>
        <translation>«%1» — не цвет. Введите красный, зелёный и синий, каждый от 0 до 255, например 200,60,80, или #C83C50 (сначала красный).</translation>
    </message>
    <message>
        <source>Colour of %1 %2</source>
        <translation>Цвет %1 %2</translation>
    </message>
    <message>
        <source>%1 holds no readings: nothing was changed.</source>
        <translation>В %1 нет замеров: ничего не изменено.</translation>
    </message>
    <message>
        <source>your colours with it could not be kept: %1</source>
        <translation>ваши цвета вместе с ним не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>My %1 colours.csv</source>
        <translation>Мои цвета %1.csv</translation>
    </message>
    <message>
        <source>Import Thread Colours</source>
        <translation>Импорт цветов ниток</translation>
    </message>
    <message>
        <source>Tables of colours (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Таблицы цветов (*.csv *.tsv *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export Thread Colours</source>
        <translation>Экспорт цветов ниток</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Where the %1 colours come from</source>
        <translation>Откуда взяты цвета %1</translation>
    </message>
    <message>
        <source>Nothing is recorded for this range: its list file is not one that comes with Huefinder, or RangeSources.ini is missing.</source>
        <translation>Для этой палитры ничего не записано: её файл списка не из комплекта Huefinder или нет файла RangeSources.ini.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>How they were made</source>
        <translation>Как получены</translation>
    </message>
    <message>
        <source>Measured on a skein</source>
        <translation>Измерены на мотке</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Thread Colours - %1</source>
        <translation>Цвета ниток - %1</translation>
    </message>
    <message>
        <source>Where the colours come from</source>
        <translation>Откуда взяты цвета</translation>
    </message>
    <message>
        <source>Give a thread the colour it really has: measured with a colorimeter, or picked from a photo of the skein. The nearest thread and the blends of %1 then use it; the list&apos;s own colour stays beside it.</source>
        <translation>Задайте нитке её настоящий цвет: измеренный колориметром или взятый с фотографии мотка. Тогда ближайшая нитка и смеси %1 будут подбираться по нему; цвет из списка останется рядом.</translation>
    </message>
    <message>
        <source>Show only: number or part of a name</source>
        <translation>Показать только: номер или часть названия</translation>
    </message>
    <message>
        <source>Show only the threads</source>
        <translation>Показать только нитки</translation>
    </message>
    <message>
        <source>Only threads with your colours</source>
        <translation>Только нитки с вашими цветами</translation>
    </message>
    <message>
        <source>Show only the threads you gave a colour of your own</source>
        <translation>Показать только нитки, которым вы задали свой цвет</translation>
    </message>
    <message>
        <source>Threads of %1 and their colours</source>
        <translation>Нитки %1 и их цвета</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Listed | Yours</source>
        <translation>По списку | Ваш</translation>
    </message>
    <message>
        <source>Listed R,G,B</source>
        <translation>R,G,B по списку</translation>
    </message>
    <message>
        <source>Your R,G,B</source>
        <translation>Ваши R,G,B</translation>
    </message>
    <message>
        <source>How far your colour lies from the listed one (CIEDE2000)</source>
        <translation>Насколько ваш цвет отличается от цвета по списку (CIEDE2000)</translation>
    </message>
    <message>
        <source>R,G,B or #RRGGBB</source>
        <translation>R,G,B / #RRGGBB</translation>
    </message>
    <message>
        <source>Colour of the chosen thread</source>
        <translation>Цвет выбранной нитки</translation>
    </message>
    <message>
        <source>Type red, green and blue (0 to 255), such as 200,60,80, or #C83C50 (red first), then press Enter</source>
        <translation>Введите красный, зелёный и синий (от 0 до 255), например 200,60,80, или #C83C50 (сначала красный), и нажмите Enter</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Choose the colour in a colour dialog, or pick it from the screen there</source>
        <translation>Выбрать цвет в окне выбора цвета или взять его там с экрана</translation>
    </message>
    <message>
        <source>Use Entered Colour</source>
        <translation>Взять введённый цвет</translation>
    </message>
    <message>
        <source>The colour the main window searched for last (%1): typed, or picked from a picture of the skein</source>
        <translation>Цвет последнего поиска в главном окне (%1): введённый или взятый с изображения мотка</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>The chosen thread takes its listed colour again</source>
        <translation>Вернуть выбранной нитке цвет по списку</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Сбросить все</translation>
    </message>
    <message>
        <source>Every thread takes its listed colour again</source>
        <translation>Вернуть всем ниткам цвета по списку</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
</context>
<context>
    <name>huefinder::TThreadPickerForm</name>
    <message>
        <source>Your own floss range</source>
        <translation>Ваша собственная палитра</translation>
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
        <translation>Вы&amp;брать палитру</translation>
    </message>
    <message>
        <source>Floss &amp;Ranges…</source>
        <translation>Палит&amp;ры ниток…</translation>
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
        <translation>Мои н&amp;итки…</translation>
    </message>
    <message>
        <source>Only Threads I &amp;Own</source>
        <translation>&amp;Только мои нитки</translation>
    </message>
    <message>
        <source>Thread Co&amp;lours…</source>
        <translation>&amp;Цвета ниток…</translation>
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
        <translation>Объявлена в Strandmix.ini: %1</translation>
    </message>
    <message>
        <source>Save the Palette</source>
        <translation>Сохранить палитру</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>GIMP palettes (*.gpl)</source>
        <translation>Палитры GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>The palette could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить палитру в %1: %2.</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Экспорт палитры</translation>
    </message>
    <message>
        <source>Huefinder - Search for Alternative Thread Colour</source>
        <translation>Huefinder - поиск замены цвета нитки</translation>
    </message>
    <message>
        <source>Thread Colours</source>
        <translation>Цвета ниток</translation>
    </message>
    <message>
        <source>My Threads</source>
        <translation>Мои нитки</translation>
    </message>
    <message>
        <source>Entered Colour</source>
        <translation>Введённый цвет</translation>
    </message>
    <message>
        <source>Huefinder - Search for Nearest Thread Colour</source>
        <translation>Huefinder - поиск ближайшего цвета нитки</translation>
    </message>
    <message>
        <source>Check Floss defined by &apos;%1.csv&apos;</source>
        <translation>Отметить палитру из файла &apos;%1.csv&apos;</translation>
    </message>
    <message>
        <source>Limit &amp;Spread…</source>
        <translation>&amp;Ограничить разброс…</translation>
    </message>
    <message>
        <source>Thread Colour</source>
        <translation>Цвет нитки</translation>
    </message>
    <message>
        <source>Type in number of  thread to search for.</source>
        <translation>Введите номер нитки для поиска.</translation>
    </message>
    <message>
        <source>Search for a thread</source>
        <translation>Поиск нитки</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Нитка</translation>
    </message>
    <message>
        <source>Enter Components</source>
        <translation>Ввод составляющих</translation>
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
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Swap Entry Method</source>
        <translation>Сменить ввод</translation>
    </message>
    <message>
        <source>Picked Colour</source>
        <translation>Цвет с пипетки</translation>
    </message>
    <message>
        <source>Closest DMC Colour:</source>
        <translation>Ближайший цвет DMC:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Error RMS</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Chosen blend</source>
        <translation>Выбранная смесь</translation>
    </message>
    <message>
        <source>Components of Blend</source>
        <translation>Состав смеси</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Предыдущая пара</translation>
    </message>
    <message>
        <source>Pairs making this colour</source>
        <translation>Пары, дающие этот цвет</translation>
    </message>
    <message>
        <source>Number of combinations making this colour.</source>
        <translation>Число сочетаний, дающих этот цвет.</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Следующая пара</translation>
    </message>
    <message>
        <source>Picture tools</source>
        <translation>Инструменты изображения</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Pan Image</source>
        <translation>Двигать изображение</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Blends</source>
        <translation>&amp;Смеси</translation>
    </message>
    <message>
        <source>&amp;Two Strands (1 + 1)</source>
        <translation>&amp;Две нити (1 + 1)</translation>
    </message>
    <message>
        <source>T&amp;hree Strands (2 + 1 and 1 + 1 + 1)</source>
        <translation>&amp;Три нити (2 + 1 и 1 + 1 + 1)</translation>
    </message>
    <message>
        <source>P&amp;ick Colour</source>
        <translation>&amp;Пипетка</translation>
    </message>
    <message>
        <source>P&amp;an Image</source>
        <translation>&amp;Двигать изображение</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Limit &amp;Spread (ΔE %1)…</source>
        <translation>&amp;Ограничить разброс (ΔE %1)…</translation>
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
        <translation>Использование: huefinder [ФАЙЛ]
               huefinder --help | --version

Находит нитку для вышивки и смеси из двух ниток, ближайшие к цвету.
ФАЙЛ: изображение (BMP, JPEG, GIF, PNG, EMF, WebP или TIFF), которое откроется при запуске.

Параметры:
  -h, --help     показать эту справку и выйти
  --version      показать название и версию программы и выйти
</translation>
    </message>
    <message>
        <source>huefinder: no display could be opened%1; is the display running, and may this user use it?
</source>
        <translation>huefinder: не удалось открыть дисплей%1; запущен ли он и есть ли у этого пользователя доступ к нему?
</translation>
    </message>
</context>
</TS>
