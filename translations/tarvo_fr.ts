<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Utilisation&#xa0;: tarvo [--help | --version] [options de Qt]</translation>
    </message>
    <message>
        <source>A puzzle game: line up balls of one colour on a nine by nine board.
The game itself takes no options.

  --help     show this help and exit
  --version  show the version and exit

Qt&apos;s standard options, such as -platform NAME, -display HOST:SCREEN and
-style NAME, are passed on to Qt.
</source>
        <translation>Un jeu de réflexion&#xa0;: alignez des boules d&apos;une même couleur sur un plateau
de neuf cases sur neuf. Le jeu lui-même n&apos;a pas d&apos;options.

  --help     affiche cette aide et quitte
  --version  affiche la version et quitte

Les options standard de Qt, comme -platform NOM, -display HÔTE:ÉCRAN et
-style NOM, sont transmises à Qt.
</translation>
    </message>
    <message>
        <source>tarvo: option &apos;%1&apos; needs a value</source>
        <translation>tarvo&#xa0;: l&apos;option «&#xa0;%1&#xa0;» attend une valeur</translation>
    </message>
    <message>
        <source>tarvo: unknown argument &apos;%1&apos;</source>
        <translation>tarvo&#xa0;: argument inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>tarvo::Counters</name>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Points won in this game</source>
        <translation>Points gagnés dans cette partie</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Lines of three or more balls removed in this game</source>
        <translation>Lignes de trois boules ou plus retirées dans cette partie</translation>
    </message>
</context>
<context>
    <name>tarvo::Messages</name>
    <message>
        <source>Not selected sphere.</source>
        <translation>Aucune boule n&apos;est sélectionnée.</translation>
    </message>
    <message>
        <source>This sphere is already selected.</source>
        <translation>Cette boule est déjà sélectionnée.</translation>
    </message>
    <message>
        <source>Here already occupy.</source>
        <translation>Cette case est déjà prise.</translation>
    </message>
    <message>
        <source>This sphere not yet apear.</source>
        <translation>Cette boule n&apos;est pas encore apparue.</translation>
    </message>
    <message>
        <source>There are not sphere.</source>
        <translation>Il n&apos;y a pas de boule ici.</translation>
    </message>
    <message>
        <source>There are not way.</source>
        <translation>Aucun chemin ne mène là.</translation>
    </message>
    <message>
        <source>New game started.</source>
        <translation>Nouvelle partie commencée.</translation>
    </message>
    <message>
        <source>Save impossible!</source>
        <translation>Enregistrement impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Load impossible!</source>
        <translation>Chargement impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry.In this version this not avialable.</source>
        <translation>Désolé, ce n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Music is unavailable: no audio device.</source>
        <translation>Musique indisponible&#xa0;: aucun périphérique audio.</translation>
    </message>
    <message>
        <source>Music is unavailable: no soundfont.</source>
        <translation>Musique indisponible&#xa0;: aucune banque de sons.</translation>
    </message>
    <message>
        <source>Music is unavailable: cannot open Dravvel_friends.mid.</source>
        <translation>Musique indisponible&#xa0;: impossible d&apos;ouvrir Dravvel_friends.mid.</translation>
    </message>
    <message>
        <source>Sound output lost; playing silently until it returns.</source>
        <translation>Sortie audio perdue&#xa0;; silence jusqu&apos;à son retour.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translation>Image bitmap non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a MIDI file</source>
        <translation>ce n&apos;est pas un fichier MIDI</translation>
    </message>
    <message>
        <source>it is timed in SMPTE frames, which the synthesiser cannot play</source>
        <translation>il est cadencé en trames SMPTE, que le synthétiseur ne sait pas jouer</translation>
    </message>
    <message>
        <source>no usable time division</source>
        <translation>aucune division temporelle utilisable</translation>
    </message>
    <message>
        <source>no MIDI soundfont is installed</source>
        <translation>aucune banque de sons MIDI n&apos;est installée</translation>
    </message>
    <message>
        <source>the synthesiser cannot start</source>
        <translation>le synthétiseur ne démarre pas</translation>
    </message>
    <message>
        <source>the synthesiser refuses it</source>
        <translation>le synthétiseur le refuse</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message numerus="yes">
        <source>it plays %n notes within a second, more than anyone can hear</source>
        <translation>
            <numerusform>il joue %n note en une seconde, plus que quiconque ne peut entendre</numerusform>
            <numerusform>il joue %n notes en une seconde, plus que quiconque ne peut entendre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it sends %n events within a second, more than a synthesiser can follow</source>
        <translation>
            <numerusform>il envoie %n événement en une seconde, plus qu&apos;un synthétiseur ne peut suivre</numerusform>
            <numerusform>il envoie %n événements en une seconde, plus qu&apos;un synthétiseur ne peut suivre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>larger than %n MB</source>
        <translation>
            <numerusform>plus de %n&#xa0;Mo</numerusform>
            <numerusform>plus de %n&#xa0;Mo</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier musical «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer les données de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Failed to create key %1.</source>
        <translation>Impossible de créer la clé %1.</translation>
    </message>
    <message>
        <source>The records file %1 is larger than %2 MB and is not a records file of this game: it was left as it is.</source>
        <translation>Le fichier des meilleurs scores %1 dépasse %2&#xa0;Mo et n&apos;est pas un fichier de ce jeu&#xa0;: il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The records file %1 would grow past %2 MB with the records and is not a records file of this game: it was left as it is.</source>
        <translation>Le fichier des meilleurs scores %1 dépasserait %2&#xa0;Mo avec les scores et n&apos;est pas un fichier de ce jeu&#xa0;: il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: it was left as it is.</source>
        <translation>Le fichier des meilleurs scores %1 est endommagé&#xa0;: il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The records file was damaged: it is kept as %1, and the records start afresh.</source>
        <translation>Le fichier des meilleurs scores était endommagé&#xa0;: il est conservé sous le nom %1, et les scores repartent de zéro.</translation>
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
        <translation>Partie terminée</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;Load game</source>
        <translation>&amp;Charger une partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Recordes</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Music...</source>
        <translation>M&amp;usique...</translation>
    </message>
    <message>
        <source>Music &amp;on</source>
        <translation>Musique &amp;activée</translation>
    </message>
    <message>
        <source>&amp;Sound on</source>
        <translation>&amp;Sons activés</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>The pictures are looked for in: %1</source>
        <translation>Les images sont cherchées dans&#xa0;: %1</translation>
    </message>
</context>
</TS>
