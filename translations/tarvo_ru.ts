<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>tarvo::Announcer</name>
    <message>
        <source>Edge</source>
        <extracomment>The cursor met the board&apos;s edge and did not move.</extracomment>
        <translation>Край</translation>
    </message>
</context>
<context>
    <name>tarvo::BoardTable</name>
    <message>
        <source>Board. %1</source>
        <extracomment>The board&apos;s name with words told on it, %1.</extracomment>
        <translation>Поле. %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>9 by 9 cells. B tells the board, S the score and the next balls, R the row, C the column.</source>
        <extracomment>The letters are the keys themselves.</extracomment>
        <translation>9 на 9 клеток. B читает поле, S — счёт и следующие шары, R — ряд, C — столбец.</translation>
    </message>
</context>
<context>
    <name>tarvo::CommandLine</name>
    <message>
        <source>Usage: tarvo [--help | --version] [Qt options]</source>
        <translation>Использование: tarvo [--help | --version] [параметры Qt]</translation>
    </message>
    <message>
        <source>A puzzle game: line up balls of one colour on a nine by nine board.
The game itself takes no options.

  --help     show this help and exit
  --version  show the version and exit

Qt&apos;s standard options, such as -platform NAME, -display HOST:SCREEN and
-style NAME, are passed on to Qt.
</source>
        <translation>Головоломка: выстраивайте в линию шары одного цвета на поле девять на девять.
У самой игры параметров нет.

  --help     показать эту справку и выйти
  --version  показать версию и выйти

Стандартные параметры Qt, например -platform ИМЯ, -display ХОСТ:ЭКРАН и
-style ИМЯ, передаются Qt.
</translation>
    </message>
    <message>
        <source>tarvo: option &apos;%1&apos; needs a value</source>
        <translation>tarvo: параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>tarvo: unknown argument &apos;%1&apos;</source>
        <translation>tarvo: неизвестный аргумент «%1»</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>не указан X-дисплей (DISPLAY не задана)</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>не удаётся подключиться к X-дисплею «%1»</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X-дисплей «%1» не отвечает</translation>
    </message>
    <message>
        <source>no Wayland compositor can be found (XDG_RUNTIME_DIR is not set)</source>
        <translation>не найден композитор Wayland (XDG_RUNTIME_DIR не задана)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>композитор Wayland не отвечает по адресу %1</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>негде показать окно (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation>у Qt нет модуля платформы «%1» (есть: %2)</translation>
    </message>
    <message>
        <source>no Qt platform plugin is named</source>
        <translation>не указан модуль платформы Qt</translation>
    </message>
</context>
<context>
    <name>tarvo::Counters</name>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Points won in this game</source>
        <translation>Очки, набранные в этой игре</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>Lines of three or more balls removed in this game</source>
        <translation>Линии из трёх и более шаров, убранные в этой игре</translation>
    </message>
</context>
<context>
    <name>tarvo::Messages</name>
    <message>
        <source>Not selected sphere.</source>
        <translation>Шар не выбран.</translation>
    </message>
    <message>
        <source>This sphere is already selected.</source>
        <translation>Этот шар уже выбран.</translation>
    </message>
    <message>
        <source>Here already occupy.</source>
        <translation>Эта клетка уже занята.</translation>
    </message>
    <message>
        <source>This sphere not yet apear.</source>
        <translation>Этот шар ещё не появился.</translation>
    </message>
    <message>
        <source>There are not sphere.</source>
        <translation>Здесь нет шара.</translation>
    </message>
    <message>
        <source>There are not way.</source>
        <translation>Туда нет пути.</translation>
    </message>
    <message>
        <source>New game started.</source>
        <translation>Начата новая игра.</translation>
    </message>
    <message>
        <source>Save impossible!</source>
        <translation>Сохранить не удалось!</translation>
    </message>
    <message>
        <source>Load impossible!</source>
        <translation>Загрузить не удалось!</translation>
    </message>
    <message>
        <source>Sorry.In this version this not avialable.</source>
        <translation>Извините, в этой версии это недоступно.</translation>
    </message>
    <message>
        <source>Music is unavailable: no audio device.</source>
        <translation>Музыка недоступна: нет звукового устройства.</translation>
    </message>
    <message>
        <source>Music is unavailable: no soundfont.</source>
        <translation>Музыка недоступна: нет банка звуков.</translation>
    </message>
    <message>
        <source>Music is unavailable: cannot open Dravvel_friends.mid.</source>
        <translation>Музыка недоступна: не удаётся открыть Dravvel_friends.mid.</translation>
    </message>
    <message>
        <source>Sound output lost; playing silently until it returns.</source>
        <translation>Звук пропал; тишина, пока он не вернётся.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translation>Недопустимое растровое изображение: %1</translation>
    </message>
    <message>
        <source>not a MIDI file</source>
        <translation>это не MIDI-файл</translation>
    </message>
    <message>
        <source>it is timed in SMPTE frames, which the synthesiser cannot play</source>
        <translation>он размечен в кадрах SMPTE, которые синтезатор не умеет играть</translation>
    </message>
    <message>
        <source>no usable time division</source>
        <translation>нет пригодного деления времени</translation>
    </message>
    <message>
        <source>no MIDI soundfont is installed</source>
        <translation>не установлен банк звуков MIDI</translation>
    </message>
    <message>
        <source>the synthesiser cannot start</source>
        <translation>синтезатор не запускается</translation>
    </message>
    <message>
        <source>the synthesiser refuses it</source>
        <translation>синтезатор его не принимает</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message numerus="yes">
        <source>it plays %n notes within a second, more than anyone can hear</source>
        <translation>
            <numerusform>в нём %n нота за секунду — больше, чем можно расслышать</numerusform>
            <numerusform>в нём %n ноты за секунду — больше, чем можно расслышать</numerusform>
            <numerusform>в нём %n нот за секунду — больше, чем можно расслышать</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it sends %n events within a second, more than a synthesiser can follow</source>
        <translation>
            <numerusform>в нём %n событие за секунду — больше, чем успевает синтезатор</numerusform>
            <numerusform>в нём %n события за секунду — больше, чем успевает синтезатор</numerusform>
            <numerusform>в нём %n событий за секунду — больше, чем успевает синтезатор</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>larger than %n MB</source>
        <translation>
            <numerusform>больше %n МБ</numerusform>
            <numerusform>больше %n МБ</numerusform>
            <numerusform>больше %n МБ</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть музыкальный файл «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;.</source>
        <translation>Не удалось записать данные для «%1».</translation>
    </message>
    <message>
        <source>Failed to create key %1.</source>
        <translation>Не удалось создать ключ %1.</translation>
    </message>
    <message>
        <source>The records file %1 is larger than %2 MB and is not a records file of this game: it was left as it is.</source>
        <translation>Файл рекордов %1 больше %2 МБ и не является файлом рекордов этой игры: он оставлен как есть.</translation>
    </message>
    <message>
        <source>The records file %1 would grow past %2 MB with the records and is not a records file of this game: it was left as it is.</source>
        <translation>Файл рекордов %1 с рекордами превысил бы %2 МБ и не является файлом рекордов этой игры: он оставлен как есть.</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: it was left as it is.</source>
        <translation>Файл рекордов %1 повреждён: он оставлен как есть.</translation>
    </message>
    <message>
        <source>The records file was damaged: it is kept as %1, and the records start afresh.</source>
        <translation>Файл рекордов был повреждён: он сохранён как %1, а рекорды начинаются заново.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmAbout</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About Tarvo!</source>
        <translation>Об игре Tarvo!</translation>
    </message>
    <message>
        <source>Version %1, by the Tarvo! developers. Keys: arrows; Home, End, with Ctrl the corners; Ctrl+arrow, next ball; G, letter, digit, a cell; Space presses; B, R, C, S read. Enter closes.</source>
        <extracomment>%1 the version. The keys by the names this language&apos;s keyboard prints on them; G, B, R, C and S are letter keys and stay as they are.</extracomment>
        <translation>Версия %1, от разработчиков Tarvo!. Клавиши: стрелки; Home, End, с Ctrl — углы; Ctrl+стрелка — следующий шар; G, буква, цифра — клетка; Пробел нажимает; B, R, C, S читают. Enter закрывает.</translation>
    </message>
    <message>
        <source>Tarvo! title picture</source>
        <translation>Заставка Tarvo!</translation>
    </message>
    <message>
        <source>Balls of many colours under the title, and the words: Line up three or more of one colour.</source>
        <extracomment>What the picture shows; its words are drawn in English.</extracomment>
        <translation>Разноцветные шары под названием и слова: выстройте в линию три шара одного цвета или больше.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>Enter starts a new game.</source>
        <translation>Enter начинает новую игру.</translation>
    </message>
    <message>
        <source>Game Over picture</source>
        <translation>Картинка «Игра окончена»</translation>
    </message>
    <message>
        <source>Final score %1, lines %2; Enter starts a new game.</source>
        <translation>Итоговый счёт %1, линий %2; Enter начинает новую игру.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Сохранить игру</translation>
    </message>
    <message>
        <source>&amp;Load game</source>
        <translation>&amp;Загрузить игру</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Recordes</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>&amp;Music...</source>
        <translation>&amp;Музыка...</translation>
    </message>
    <message>
        <source>Music &amp;on</source>
        <translation>Музыка &amp;включена</translation>
    </message>
    <message>
        <source>&amp;Sound on</source>
        <translation>З&amp;вуки включены</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Об игре</translation>
    </message>
    <message>
        <source>The pictures are looked for in: %1</source>
        <translation>Изображения ищутся в папках: %1</translation>
    </message>
</context>
<context>
    <name>tarvo::Words</name>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>Red ball</source>
        <translation>Красный шар</translation>
    </message>
    <message>
        <source>Red line</source>
        <translation>Красная линия</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>Green ball</source>
        <translation>Зелёный шар</translation>
    </message>
    <message>
        <source>Green line</source>
        <translation>Зелёная линия</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>Blue ball</source>
        <translation>Синий шар</translation>
    </message>
    <message>
        <source>Blue line</source>
        <translation>Синяя линия</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>Yellow ball</source>
        <translation>Жёлтый шар</translation>
    </message>
    <message>
        <source>Yellow line</source>
        <translation>Жёлтая линия</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>Purple ball</source>
        <translation>Фиолетовый шар</translation>
    </message>
    <message>
        <source>Purple line</source>
        <translation>Фиолетовая линия</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>Cyan ball</source>
        <translation>Голубой шар</translation>
    </message>
    <message>
        <source>Cyan line</source>
        <translation>Голубая линия</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>Orange ball</source>
        <translation>Оранжевый шар</translation>
    </message>
    <message>
        <source>Orange line</source>
        <translation>Оранжевая линия</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>розовый</translation>
    </message>
    <message>
        <source>Pink ball</source>
        <translation>Розовый шар</translation>
    </message>
    <message>
        <source>Pink line</source>
        <translation>Розовая линия</translation>
    </message>
    <message>
        <source>pearl</source>
        <translation>жемчужный</translation>
    </message>
    <message>
        <source>Pearl ball</source>
        <translation>Жемчужный шар</translation>
    </message>
    <message>
        <source>Pearl line</source>
        <translation>Жемчужная линия</translation>
    </message>
    <message>
        <source>announced %1</source>
        <extracomment>A cell&apos;s content: a ball announced to land there next; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>следующий %1</translation>
    </message>
    <message>
        <source>selected empty</source>
        <extracomment>A cell&apos;s content: the empty cell where a selected ball was.</extracomment>
        <translation>пусто, выбрано</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>selected %1</source>
        <extracomment>A cell&apos;s content: the selected ball; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>выбран %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One ball in a list: %1 the cell&apos;s content (&quot;red&quot;, &quot;announced blue&quot;), %2 the cell (&quot;D5&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>How many points a line won, said after the line&apos;s cells.</extracomment>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очка</numerusform>
            <numerusform>%n очков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n removed, %2 to %3, %4</source>
        <extracomment>A line removed: %1 the line as &quot;Red line&quot;, %n its length in balls, %2 and %3 its first and last cells, %4 the points as &quot;100 points&quot;.</extracomment>
        <translation>
            <numerusform>%1 из %n шара убрана, от %2 до %3, %4</numerusform>
            <numerusform>%1 из %n шаров убрана, от %2 до %3, %4</numerusform>
            <numerusform>%1 из %n шаров убрана, от %2 до %3, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>No balls announced.</source>
        <extracomment>The balls that land after the next move: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Следующих шаров нет.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Следующие: %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>row</comment>
        <extracomment>A row or a column with no ball.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell&apos;s name: %1 what it shows (&quot;empty&quot;, &quot;red&quot;, &quot;selected red&quot;), %2 its place (&quot;D5&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Score %1, lines %2.</source>
        <translation>Очки %1, линии %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The balls of one colour on the board: %1 the colour (&quot;Red&quot;), %2 their cells.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>No balls.</source>
        <translation>Шаров нет.</translation>
    </message>
    <message>
        <source>Selected %1.</source>
        <extracomment>The selected ball&apos;s cell, in the words of the whole board.</extracomment>
        <translation>Выбран %1.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 the row&apos;s number, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>Ряд %1: %2.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 the column&apos;s letter, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>Столбец %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Game loaded. Score %1, lines %2, %n balls.</source>
        <extracomment>%n the balls on the board.</extracomment>
        <translation>
            <numerusform>Игра загружена. Очки %1, линии %2, %n шар.</numerusform>
            <numerusform>Игра загружена. Очки %1, линии %2, %n шара.</numerusform>
            <numerusform>Игра загружена. Очки %1, линии %2, %n шаров.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved as %1 in the home folder.</source>
        <translation>Сохранено как %1 в домашней папке.</translation>
    </message>
    <message>
        <source>Saved as %1 in the root folder.</source>
        <translation>Сохранено как %1 в корневой папке.</translation>
    </message>
    <message>
        <source>Saved as %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 the folder&apos;s name.</extracomment>
        <translation>Сохранено как %1 в папке %2.</translation>
    </message>
    <message>
        <source>B, R, C and S read the board; About lists the keys.</source>
        <extracomment>Said once, as the board first has the focus. The letters are the keys themselves; About is the menu item that shows the About box.</extracomment>
        <translation>B, R, C и S читают поле; все клавиши — в «Об игре».</translation>
    </message>
    <message>
        <source>Moved.</source>
        <translation>Ход сделан.</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%1 на %2.</translation>
    </message>
    <message>
        <source>Landed: %1.</source>
        <extracomment>Where the announced balls landed: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Появились: %1.</translation>
    </message>
    <message>
        <source>Selected.</source>
        <translation>Выбран.</translation>
    </message>
    <message>
        <source>%1 selected, %2.</source>
        <translation>%1 выбран, %2.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Выбор снят.</translation>
    </message>
    <message>
        <source>%1, score %2.</source>
        <extracomment>%1 the lines removed, each as &quot;Red line of 3 removed, A9 to C9, 100 points&quot;, %2 the new score.</extracomment>
        <translation>%1, счёт %2.</translation>
    </message>
    <message>
        <source>Balls: %1.</source>
        <extracomment>A new game&apos;s first balls: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Шары: %1.</translation>
    </message>
</context>
</TS>
