<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Borde</translation>
    </message>
</context>
<context>
    <name>tarvo::BoardTable</name>
    <message>
        <source>Board. %1</source>
        <extracomment>The board&apos;s name with words told on it, %1.</extracomment>
        <translation>Tablero. %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>9 by 9 cells. B tells the board, S the score and the next balls, R the row, C the column.</source>
        <extracomment>The letters are the keys themselves.</extracomment>
        <translation>9 por 9 casillas. B lee el tablero, S la puntuación y las bolas siguientes, R la fila, C la columna.</translation>
    </message>
</context>
<context>
    <name>tarvo::CommandLine</name>
    <message>
        <source>Usage: tarvo [--help | --version] [Qt options]</source>
        <translation>Uso: tarvo [--help | --version] [opciones de Qt]</translation>
    </message>
    <message>
        <source>A puzzle game: line up balls of one colour on a nine by nine board.
The game itself takes no options.

  --help     show this help and exit
  --version  show the version and exit

Qt&apos;s standard options, such as -platform NAME, -display HOST:SCREEN and
-style NAME, are passed on to Qt.
</source>
        <translation>Un juego de ingenio: alinea bolas de un mismo color en un tablero de nueve
por nueve. El juego en sí no tiene opciones.

  --help     muestra esta ayuda y sale
  --version  muestra la versión y sale

Las opciones estándar de Qt, como -platform NOMBRE, -display HOST:PANTALLA y
-style NOMBRE, se pasan a Qt.
</translation>
    </message>
    <message>
        <source>tarvo: option &apos;%1&apos; needs a value</source>
        <translation>tarvo: la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>tarvo: unknown argument &apos;%1&apos;</source>
        <translation>tarvo: argumento desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>no se indica ninguna pantalla X (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>no se puede conectar con la pantalla X «%1»</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>la pantalla X «%1» no responde</translation>
    </message>
    <message>
        <source>no Wayland compositor can be found (XDG_RUNTIME_DIR is not set)</source>
        <translation>no se encuentra ningún compositor Wayland (XDG_RUNTIME_DIR no está definida)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>ningún compositor Wayland responde en %1</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no hay pantalla donde mostrar la ventana (no están definidas ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation>Qt no tiene el complemento de plataforma «%1» (tiene: %2)</translation>
    </message>
    <message>
        <source>no Qt platform plugin is named</source>
        <translation>no se indica ningún complemento de plataforma de Qt</translation>
    </message>
</context>
<context>
    <name>tarvo::Counters</name>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Points won in this game</source>
        <translation>Puntos ganados en esta partida</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Lines of three or more balls removed in this game</source>
        <translation>Líneas de tres o más bolas retiradas en esta partida</translation>
    </message>
</context>
<context>
    <name>tarvo::Messages</name>
    <message>
        <source>Not selected sphere.</source>
        <translation>No hay ninguna bola seleccionada.</translation>
    </message>
    <message>
        <source>This sphere is already selected.</source>
        <translation>Esta bola ya está seleccionada.</translation>
    </message>
    <message>
        <source>Here already occupy.</source>
        <translation>Esta casilla ya está ocupada.</translation>
    </message>
    <message>
        <source>This sphere not yet apear.</source>
        <translation>Esta bola aún no ha aparecido.</translation>
    </message>
    <message>
        <source>There are not sphere.</source>
        <translation>Aquí no hay ninguna bola.</translation>
    </message>
    <message>
        <source>There are not way.</source>
        <translation>No hay camino hasta allí.</translation>
    </message>
    <message>
        <source>New game started.</source>
        <translation>Nueva partida.</translation>
    </message>
    <message>
        <source>Save impossible!</source>
        <translation>¡No se puede guardar!</translation>
    </message>
    <message>
        <source>Load impossible!</source>
        <translation>¡No se puede cargar!</translation>
    </message>
    <message>
        <source>Sorry.In this version this not avialable.</source>
        <translation>Lo sentimos, no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Music is unavailable: no audio device.</source>
        <translation>Música no disponible: no hay dispositivo de audio.</translation>
    </message>
    <message>
        <source>Music is unavailable: no soundfont.</source>
        <translation>Música no disponible: no hay banco de sonidos.</translation>
    </message>
    <message>
        <source>Music is unavailable: cannot open Dravvel_friends.mid.</source>
        <translation>Música no disponible: no se puede abrir Dravvel_friends.mid.</translation>
    </message>
    <message>
        <source>Sound output lost; playing silently until it returns.</source>
        <translation>Sin salida de sonido; en silencio hasta que vuelva.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translation>Imagen de mapa de bits no válida: %1</translation>
    </message>
    <message>
        <source>not a MIDI file</source>
        <translation>no es un archivo MIDI</translation>
    </message>
    <message>
        <source>it is timed in SMPTE frames, which the synthesiser cannot play</source>
        <translation>está medido en fotogramas SMPTE, que el sintetizador no puede reproducir</translation>
    </message>
    <message>
        <source>no usable time division</source>
        <translation>no tiene una división de tiempo utilizable</translation>
    </message>
    <message>
        <source>no MIDI soundfont is installed</source>
        <translation>no hay ningún banco de sonidos MIDI instalado</translation>
    </message>
    <message>
        <source>the synthesiser cannot start</source>
        <translation>el sintetizador no puede arrancar</translation>
    </message>
    <message>
        <source>the synthesiser refuses it</source>
        <translation>el sintetizador lo rechaza</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message numerus="yes">
        <source>it plays %n notes within a second, more than anyone can hear</source>
        <translation>
            <numerusform>toca %n nota en un segundo, más de lo que nadie puede oír</numerusform>
            <numerusform>toca %n notas en un segundo, más de las que nadie puede oír</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it sends %n events within a second, more than a synthesiser can follow</source>
        <translation>
            <numerusform>envía %n evento en un segundo, más de lo que un sintetizador puede seguir</numerusform>
            <numerusform>envía %n eventos en un segundo, más de los que un sintetizador puede seguir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>larger than %n MB</source>
        <translation>
            <numerusform>ocupa más de %n MB</numerusform>
            <numerusform>ocupa más de %n MB</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo de música «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;.</source>
        <translation>No se pudieron guardar los datos de «%1».</translation>
    </message>
    <message>
        <source>Failed to create key %1.</source>
        <translation>No se pudo crear la clave %1.</translation>
    </message>
    <message>
        <source>The records file %1 is larger than %2 MB and is not a records file of this game: it was left as it is.</source>
        <translation>El archivo de récords %1 ocupa más de %2 MB y no es un archivo de récords de este juego: se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The records file %1 would grow past %2 MB with the records and is not a records file of this game: it was left as it is.</source>
        <translation>El archivo de récords %1 superaría %2 MB con los récords y no es un archivo de récords de este juego: se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: it was left as it is.</source>
        <translation>El archivo de récords %1 está dañado: se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The records file was damaged: it is kept as %1, and the records start afresh.</source>
        <translation>El archivo de récords estaba dañado: se conserva como %1 y los récords empiezan de nuevo.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmAbout</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Tarvo!</source>
        <translation>Acerca de Tarvo!</translation>
    </message>
    <message>
        <source>Version %1, by the Tarvo! developers. Keys: arrows; Home, End, with Ctrl the corners; Ctrl+arrow, next ball; G, letter, digit, a cell; Space presses; B, R, C, S read. Enter closes.</source>
        <extracomment>%1 the version. The keys by the names this language&apos;s keyboard prints on them; G, B, R, C and S are letter keys and stay as they are.</extracomment>
        <translation>Versión %1, de los desarrolladores de Tarvo!. Teclas: flechas; Inicio, Fin, con Ctrl las esquinas; Ctrl+flecha, siguiente bola; G, letra, número, una casilla; Espacio pulsa; B, R, C, S leen. Intro cierra.</translation>
    </message>
    <message>
        <source>Tarvo! title picture</source>
        <translation>Imagen del título de Tarvo!</translation>
    </message>
    <message>
        <source>Balls of many colours under the title, and the words: Line up three or more of one colour.</source>
        <extracomment>What the picture shows; its words are drawn in English.</extracomment>
        <translation>Bolas de muchos colores bajo el título y las palabras: alinea tres o más de un mismo color.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Enter starts a new game.</source>
        <translation>Intro empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Game Over picture</source>
        <translation>Imagen de fin de la partida</translation>
    </message>
    <message>
        <source>Final score %1, lines %2; Enter starts a new game.</source>
        <translation>Puntuación final %1, líneas %2; Intro empieza una partida nueva.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Guardar partida</translation>
    </message>
    <message>
        <source>&amp;Load game</source>
        <translation>&amp;Cargar partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Recordes</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>&amp;Music...</source>
        <translation>&amp;Música...</translation>
    </message>
    <message>
        <source>Music &amp;on</source>
        <translation>Música &amp;activada</translation>
    </message>
    <message>
        <source>&amp;Sound on</source>
        <translation>&amp;Sonido activado</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>The pictures are looked for in: %1</source>
        <translation>Las imágenes se buscan en: %1</translation>
    </message>
</context>
<context>
    <name>tarvo::Words</name>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>Red ball</source>
        <translation>Bola roja</translation>
    </message>
    <message>
        <source>Red line</source>
        <translation>Línea roja</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Green ball</source>
        <translation>Bola verde</translation>
    </message>
    <message>
        <source>Green line</source>
        <translation>Línea verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>Blue ball</source>
        <translation>Bola azul</translation>
    </message>
    <message>
        <source>Blue line</source>
        <translation>Línea azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>Yellow ball</source>
        <translation>Bola amarilla</translation>
    </message>
    <message>
        <source>Yellow line</source>
        <translation>Línea amarilla</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morada</translation>
    </message>
    <message>
        <source>Purple ball</source>
        <translation>Bola morada</translation>
    </message>
    <message>
        <source>Purple line</source>
        <translation>Línea morada</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>Cyan ball</source>
        <translation>Bola cian</translation>
    </message>
    <message>
        <source>Cyan line</source>
        <translation>Línea cian</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>Orange ball</source>
        <translation>Bola naranja</translation>
    </message>
    <message>
        <source>Orange line</source>
        <translation>Línea naranja</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>Pink ball</source>
        <translation>Bola rosa</translation>
    </message>
    <message>
        <source>Pink line</source>
        <translation>Línea rosa</translation>
    </message>
    <message>
        <source>pearl</source>
        <translation>perla</translation>
    </message>
    <message>
        <source>Pearl ball</source>
        <translation>Bola perla</translation>
    </message>
    <message>
        <source>Pearl line</source>
        <translation>Línea perla</translation>
    </message>
    <message>
        <source>announced %1</source>
        <extracomment>A cell&apos;s content: a ball announced to land there next; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>%1 anunciada</translation>
    </message>
    <message>
        <source>selected empty</source>
        <extracomment>A cell&apos;s content: the empty cell where a selected ball was.</extracomment>
        <translation>vacía, seleccionada</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>selected %1</source>
        <extracomment>A cell&apos;s content: the selected ball; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>%1 seleccionada</translation>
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
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n removed, %2 to %3, %4</source>
        <extracomment>A line removed: %1 the line as &quot;Red line&quot;, %n its length in balls, %2 and %3 its first and last cells, %4 the points as &quot;100 points&quot;.</extracomment>
        <translation>
            <numerusform>%1 de %n bola retirada, de %2 a %3, %4</numerusform>
            <numerusform>%1 de %n bolas retirada, de %2 a %3, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>No balls announced.</source>
        <extracomment>The balls that land after the next move: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>No hay bolas anunciadas.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Siguientes: %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>row</comment>
        <extracomment>A row or a column with no ball.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell&apos;s name: %1 what it shows (&quot;empty&quot;, &quot;red&quot;, &quot;selected red&quot;), %2 its place (&quot;D5&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Score %1, lines %2.</source>
        <translation>Puntos %1, líneas %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The balls of one colour on the board: %1 the colour (&quot;Red&quot;), %2 their cells.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>No balls.</source>
        <translation>No hay bolas.</translation>
    </message>
    <message>
        <source>Selected %1.</source>
        <extracomment>The selected ball&apos;s cell, in the words of the whole board.</extracomment>
        <translation>Seleccionada: %1.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 the row&apos;s number, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 the column&apos;s letter, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>Columna %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Game loaded. Score %1, lines %2, %n balls.</source>
        <extracomment>%n the balls on the board.</extracomment>
        <translation>
            <numerusform>Partida cargada. Puntos %1, líneas %2, %n bola.</numerusform>
            <numerusform>Partida cargada. Puntos %1, líneas %2, %n bolas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved as %1 in the home folder.</source>
        <translation>Guardada como %1 en la carpeta personal.</translation>
    </message>
    <message>
        <source>Saved as %1 in the root folder.</source>
        <translation>Guardada como %1 en la carpeta raíz.</translation>
    </message>
    <message>
        <source>Saved as %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 the folder&apos;s name.</extracomment>
        <translation>Guardada como %1 en %2.</translation>
    </message>
    <message>
        <source>B, R, C and S read the board; About lists the keys.</source>
        <extracomment>Said once, as the board first has the focus. The letters are the keys themselves; About is the menu item that shows the About box.</extracomment>
        <translation>B, R, C y S leen el tablero; Acerca de enumera las teclas.</translation>
    </message>
    <message>
        <source>Moved.</source>
        <translation>Movida.</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%1 a %2.</translation>
    </message>
    <message>
        <source>Landed: %1.</source>
        <extracomment>Where the announced balls landed: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Colocadas: %1.</translation>
    </message>
    <message>
        <source>Selected.</source>
        <translation>Seleccionada.</translation>
    </message>
    <message>
        <source>%1 selected, %2.</source>
        <translation>%1 seleccionada, %2.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Selección anulada.</translation>
    </message>
    <message>
        <source>%1, score %2.</source>
        <extracomment>%1 the lines removed, each as &quot;Red line of 3 removed, A9 to C9, 100 points&quot;, %2 the new score.</extracomment>
        <translation>%1, puntuación %2.</translation>
    </message>
    <message>
        <source>Balls: %1.</source>
        <extracomment>A new game&apos;s first balls: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Bolas: %1.</translation>
    </message>
</context>
</TS>
