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
</context>
<context>
    <name>tarvo::TfrmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Игра окончена</translation>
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
</TS>
