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
</context>
<context>
    <name>tarvo::TfrmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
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
</TS>
