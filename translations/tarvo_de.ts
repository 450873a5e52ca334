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
    <name>tarvo::Announcer</name>
    <message>
        <source>Edge</source>
        <extracomment>The cursor met the board&apos;s edge and did not move.</extracomment>
        <translation>Rand</translation>
    </message>
</context>
<context>
    <name>tarvo::BoardTable</name>
    <message>
        <source>Board. %1</source>
        <extracomment>The board&apos;s name with words told on it, %1.</extracomment>
        <translation>Brett. %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>9 by 9 cells. B tells the board, S the score and the next balls, R the row, C the column.</source>
        <extracomment>The letters are the keys themselves.</extracomment>
        <translation>9 mal 9 Felder. B liest das Brett vor, S den Punktestand und die nächsten Kugeln, R die Zeile, C die Spalte.</translation>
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
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>kein X-Display angegeben (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>keine Verbindung zum X-Display „%1“</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X-Display „%1“ antwortet nicht</translation>
    </message>
    <message>
        <source>no Wayland compositor can be found (XDG_RUNTIME_DIR is not set)</source>
        <translation>kein Wayland-Compositor zu finden (XDG_RUNTIME_DIR ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>kein Wayland-Compositor antwortet unter %1</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>kein Bildschirm für das Fenster (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation>Qt hat kein Plattform-Plugin „%1“ (vorhanden: %2)</translation>
    </message>
    <message>
        <source>no Qt platform plugin is named</source>
        <translation>kein Qt-Plattform-Plugin angegeben</translation>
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
    <message>
        <source>About Tarvo!</source>
        <translation>Über Tarvo!</translation>
    </message>
    <message>
        <source>Version %1, by the Tarvo! developers. Keys: arrows; Home, End, with Ctrl the corners; Ctrl+arrow, next ball; G, letter, digit, a cell; Space presses; B, R, C, S read. Enter closes.</source>
        <extracomment>%1 the version. The keys by the names this language&apos;s keyboard prints on them; G, B, R, C and S are letter keys and stay as they are.</extracomment>
        <translation>Version %1, von den Entwicklern von Tarvo!. Tasten: Pfeiltasten; Pos1, Ende, mit Strg die Ecken; Strg+Pfeil, nächste Kugel; G, Buchstabe, Ziffer, ein Feld; Leertaste drückt; B, R, C, S lesen vor. Eingabetaste schließt.</translation>
    </message>
    <message>
        <source>Tarvo! title picture</source>
        <translation>Titelbild von Tarvo!</translation>
    </message>
    <message>
        <source>Balls of many colours under the title, and the words: Line up three or more of one colour.</source>
        <extracomment>What the picture shows; its words are drawn in English.</extracomment>
        <translation>Bunte Kugeln unter dem Titel und die Worte: Bilde Reihen aus drei oder mehr Kugeln einer Farbe.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Enter starts a new game.</source>
        <translation>Eingabetaste startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>Game Over picture</source>
        <translation>Bild „Spiel vorbei“</translation>
    </message>
    <message>
        <source>Final score %1, lines %2; Enter starts a new game.</source>
        <translation>Endstand %1 Punkte, %2 Reihen; Eingabetaste startet ein neues Spiel.</translation>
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
<context>
    <name>tarvo::Words</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>Red ball</source>
        <translation>Rote Kugel</translation>
    </message>
    <message>
        <source>Red line</source>
        <translation>Rote Reihe</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>Green ball</source>
        <translation>Grüne Kugel</translation>
    </message>
    <message>
        <source>Green line</source>
        <translation>Grüne Reihe</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>Blue ball</source>
        <translation>Blaue Kugel</translation>
    </message>
    <message>
        <source>Blue line</source>
        <translation>Blaue Reihe</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>Yellow ball</source>
        <translation>Gelbe Kugel</translation>
    </message>
    <message>
        <source>Yellow line</source>
        <translation>Gelbe Reihe</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>Purple ball</source>
        <translation>Lila Kugel</translation>
    </message>
    <message>
        <source>Purple line</source>
        <translation>Lila Reihe</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>Cyan ball</source>
        <translation>Türkise Kugel</translation>
    </message>
    <message>
        <source>Cyan line</source>
        <translation>Türkise Reihe</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>Orange ball</source>
        <translation>Orange Kugel</translation>
    </message>
    <message>
        <source>Orange line</source>
        <translation>Orange Reihe</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>Pink ball</source>
        <translation>Rosa Kugel</translation>
    </message>
    <message>
        <source>Pink line</source>
        <translation>Rosa Reihe</translation>
    </message>
    <message>
        <source>pearl</source>
        <translation>perlweiß</translation>
    </message>
    <message>
        <source>Pearl ball</source>
        <translation>Perlweiße Kugel</translation>
    </message>
    <message>
        <source>Pearl line</source>
        <translation>Perlweiße Reihe</translation>
    </message>
    <message>
        <source>announced %1</source>
        <extracomment>A cell&apos;s content: a ball announced to land there next; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>%1, angekündigt</translation>
    </message>
    <message>
        <source>selected empty</source>
        <extracomment>A cell&apos;s content: the empty cell where a selected ball was.</extracomment>
        <translation>leer, ausgewählt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>selected %1</source>
        <extracomment>A cell&apos;s content: the selected ball; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>%1, ausgewählt</translation>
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
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n removed, %2 to %3, %4</source>
        <extracomment>A line removed: %1 the line as &quot;Red line&quot;, %n its length in balls, %2 and %3 its first and last cells, %4 the points as &quot;100 points&quot;.</extracomment>
        <translation>
            <numerusform>%1 aus %n Kugel entfernt, %2 bis %3, %4</numerusform>
            <numerusform>%1 aus %n Kugeln entfernt, %2 bis %3, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>No balls announced.</source>
        <extracomment>The balls that land after the next move: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Keine Kugeln angekündigt.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Als Nächstes: %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>row</comment>
        <extracomment>A row or a column with no ball.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell&apos;s name: %1 what it shows (&quot;empty&quot;, &quot;red&quot;, &quot;selected red&quot;), %2 its place (&quot;D5&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Score %1, lines %2.</source>
        <translation>Punkte %1, Reihen %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The balls of one colour on the board: %1 the colour (&quot;Red&quot;), %2 their cells.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>No balls.</source>
        <translation>Keine Kugeln.</translation>
    </message>
    <message>
        <source>Selected %1.</source>
        <extracomment>The selected ball&apos;s cell, in the words of the whole board.</extracomment>
        <translation>Ausgewählt: %1.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 the row&apos;s number, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 the column&apos;s letter, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>Spalte %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Game loaded. Score %1, lines %2, %n balls.</source>
        <extracomment>%n the balls on the board.</extracomment>
        <translation>
            <numerusform>Spiel geladen. Punkte %1, Reihen %2, %n Kugel.</numerusform>
            <numerusform>Spiel geladen. Punkte %1, Reihen %2, %n Kugeln.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved as %1 in the home folder.</source>
        <translation>Gespeichert als %1 im persönlichen Ordner.</translation>
    </message>
    <message>
        <source>Saved as %1 in the root folder.</source>
        <translation>Gespeichert als %1 im Wurzelordner.</translation>
    </message>
    <message>
        <source>Saved as %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 the folder&apos;s name.</extracomment>
        <translation>Gespeichert als %1 in %2.</translation>
    </message>
    <message>
        <source>B, R, C and S read the board; About lists the keys.</source>
        <extracomment>Said once, as the board first has the focus. The letters are the keys themselves; About is the menu item that shows the About box.</extracomment>
        <translation>B, R, C und S lesen das Brett vor; Über listet die Tasten auf.</translation>
    </message>
    <message>
        <source>Moved.</source>
        <translation>Gezogen.</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%1 nach %2.</translation>
    </message>
    <message>
        <source>Landed: %1.</source>
        <extracomment>Where the announced balls landed: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Gelandet: %1.</translation>
    </message>
    <message>
        <source>Selected.</source>
        <translation>Ausgewählt.</translation>
    </message>
    <message>
        <source>%1 selected, %2.</source>
        <translation>%1 ausgewählt, %2.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Auswahl aufgehoben.</translation>
    </message>
    <message>
        <source>%1, score %2.</source>
        <extracomment>%1 the lines removed, each as &quot;Red line of 3 removed, A9 to C9, 100 points&quot;, %2 the new score.</extracomment>
        <translation>%1, Punktestand %2.</translation>
    </message>
    <message>
        <source>Balls: %1.</source>
        <extracomment>A new game&apos;s first balls: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Kugeln: %1.</translation>
    </message>
</context>
</TS>
