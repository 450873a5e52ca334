<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Aufruf: tarvo [--help | --version] [Qt-Optionen]</translation>
    </message>
    <message>
        <source>A puzzle game: line up balls of one colour on a nine by nine board.
The game itself takes no options.

  --help     show this help and exit
  --version  show the version and exit

Qt&apos;s standard options, such as -platform NAME, -display HOST:SCREEN and
-style NAME, are passed on to Qt.
</source>
        <translation>Ein Denkspiel: Bringe Kugeln einer Farbe auf einem Brett mit neun mal neun
Feldern in eine Reihe. Das Spiel selbst hat keine Optionen.

  --help     diese Hilfe zeigen und beenden
  --version  die Version zeigen und beenden

Die Standardoptionen von Qt wie -platform NAME, -display HOST:BILDSCHIRM und
-style NAME werden an Qt weitergegeben.
</translation>
    </message>
    <message>
        <source>tarvo: option &apos;%1&apos; needs a value</source>
        <translation>tarvo: Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>tarvo: unknown argument &apos;%1&apos;</source>
        <translation>tarvo: unbekanntes Argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>tarvo::Counters</name>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Points won in this game</source>
        <translation>In diesem Spiel gewonnene Punkte</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Lines of three or more balls removed in this game</source>
        <translation>In diesem Spiel entfernte Reihen aus drei oder mehr Kugeln</translation>
    </message>
</context>
<context>
    <name>tarvo::Messages</name>
    <message>
        <source>Not selected sphere.</source>
        <translation>Keine Kugel ausgewählt.</translation>
    </message>
    <message>
        <source>This sphere is already selected.</source>
        <translation>Diese Kugel ist schon ausgewählt.</translation>
    </message>
    <message>
        <source>Here already occupy.</source>
        <translation>Dieses Feld ist schon belegt.</translation>
    </message>
    <message>
        <source>This sphere not yet apear.</source>
        <translation>Diese Kugel ist noch nicht erschienen.</translation>
    </message>
    <message>
        <source>There are not sphere.</source>
        <translation>Hier ist keine Kugel.</translation>
    </message>
    <message>
        <source>There are not way.</source>
        <translation>Dorthin gibt es keinen Weg.</translation>
    </message>
    <message>
        <source>New game started.</source>
        <translation>Neues Spiel gestartet.</translation>
    </message>
    <message>
        <source>Save impossible!</source>
        <translation>Speichern nicht möglich!</translation>
    </message>
    <message>
        <source>Load impossible!</source>
        <translation>Laden nicht möglich!</translation>
    </message>
    <message>
        <source>Sorry.In this version this not avialable.</source>
        <translation>Leider gibt es das in dieser Version noch nicht.</translation>
    </message>
    <message>
        <source>Music is unavailable: no audio device.</source>
        <translation>Musik nicht verfügbar: kein Audiogerät.</translation>
    </message>
    <message>
        <source>Music is unavailable: no soundfont.</source>
        <translation>Musik nicht verfügbar: kein Soundfont.</translation>
    </message>
    <message>
        <source>Music is unavailable: cannot open Dravvel_friends.mid.</source>
        <translation>Musik nicht verfügbar: Dravvel_friends.mid lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Sound output lost; playing silently until it returns.</source>
        <translation>Tonausgabe verloren; stumm, bis sie wiederkommt.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translation>Ungültiges Bitmap-Bild: %1</translation>
    </message>
    <message>
        <source>not a MIDI file</source>
        <translation>keine MIDI-Datei</translation>
    </message>
    <message>
        <source>it is timed in SMPTE frames, which the synthesiser cannot play</source>
        <translation>sie ist in SMPTE-Frames getaktet, die der Synthesizer nicht abspielen kann</translation>
    </message>
    <message>
        <source>no usable time division</source>
        <translation>keine brauchbare Zeitteilung</translation>
    </message>
    <message>
        <source>no MIDI soundfont is installed</source>
        <translation>kein MIDI-Soundfont installiert</translation>
    </message>
    <message>
        <source>the synthesiser cannot start</source>
        <translation>der Synthesizer startet nicht</translation>
    </message>
    <message>
        <source>the synthesiser refuses it</source>
        <translation>der Synthesizer lehnt sie ab</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message numerus="yes">
        <source>it plays %n notes within a second, more than anyone can hear</source>
        <translation>
            <numerusform>sie spielt %n Note in einer Sekunde, mehr als jemand hören kann</numerusform>
            <numerusform>sie spielt %n Noten in einer Sekunde, mehr als jemand hören kann</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it sends %n events within a second, more than a synthesiser can follow</source>
        <translation>
            <numerusform>sie sendet %n Ereignis in einer Sekunde, mehr als ein Synthesizer verarbeiten kann</numerusform>
            <numerusform>sie sendet %n Ereignisse in einer Sekunde, mehr als ein Synthesizer verarbeiten kann</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>larger than %n MB</source>
        <translation>
            <numerusform>größer als %n MB</numerusform>
            <numerusform>größer als %n MB</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>Die Musikdatei „%1“ lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;.</source>
        <translation>Die Daten für „%1“ ließen sich nicht speichern.</translation>
    </message>
    <message>
        <source>Failed to create key %1.</source>
        <translation>Der Schlüssel %1 ließ sich nicht anlegen.</translation>
    </message>
    <message>
        <source>The records file %1 is larger than %2 MB and is not a records file of this game: it was left as it is.</source>
        <translation>Die Bestenlisten-Datei %1 ist größer als %2 MB und keine Bestenliste dieses Spiels: Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The records file %1 would grow past %2 MB with the records and is not a records file of this game: it was left as it is.</source>
        <translation>Die Bestenlisten-Datei %1 würde mit den Einträgen größer als %2 MB und ist keine Bestenliste dieses Spiels: Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: it was left as it is.</source>
        <translation>Die Bestenlisten-Datei %1 ist beschädigt: Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The records file was damaged: it is kept as %1, and the records start afresh.</source>
        <translation>Die Bestenlisten-Datei war beschädigt: Sie wurde als %1 aufbewahrt, und die Bestenliste beginnt von vorn.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmAbout</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load game</source>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Recordes</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Music...</source>
        <translation>&amp;Musik...</translation>
    </message>
    <message>
        <source>Music &amp;on</source>
        <translation>Musik &amp;an</translation>
    </message>
    <message>
        <source>&amp;Sound on</source>
        <translation>&amp;Töne an</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>The pictures are looked for in: %1</source>
        <translation>Die Bilder werden gesucht in: %1</translation>
    </message>
</context>
</TS>
