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
    <name>tarvo::Announcer</name>
    <message>
        <source>Edge</source>
        <extracomment>The cursor met the board&apos;s edge and did not move.</extracomment>
        <translation>Bord</translation>
    </message>
</context>
<context>
    <name>tarvo::BoardTable</name>
    <message>
        <source>Board. %1</source>
        <extracomment>The board&apos;s name with words told on it, %1.</extracomment>
        <translation>Plateau. %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>9 by 9 cells. B tells the board, S the score and the next balls, R the row, C the column.</source>
        <extracomment>The letters are the keys themselves.</extracomment>
        <translation>9 sur 9 cases. B lit le plateau, S le score et les boules suivantes, R la rangée, C la colonne.</translation>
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
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>aucun écran X n&apos;est indiqué (DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>impossible de se connecter à l&apos;écran X «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>l&apos;écran X «&#xa0;%1&#xa0;» ne répond pas</translation>
    </message>
    <message>
        <source>no Wayland compositor can be found (XDG_RUNTIME_DIR is not set)</source>
        <translation>aucun compositeur Wayland n&apos;est trouvable (XDG_RUNTIME_DIR n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>aucun compositeur Wayland ne répond à %1</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>aucun écran où afficher la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation>Qt n&apos;a pas de greffon de plateforme «&#xa0;%1&#xa0;» (il a&#xa0;: %2)</translation>
    </message>
    <message>
        <source>no Qt platform plugin is named</source>
        <translation>aucun greffon de plateforme Qt n&apos;est indiqué</translation>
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
    <message>
        <source>About Tarvo!</source>
        <translation>À propos de Tarvo!</translation>
    </message>
    <message>
        <source>Version %1, by the Tarvo! developers. Keys: arrows; Home, End, with Ctrl the corners; Ctrl+arrow, next ball; G, letter, digit, a cell; Space presses; B, R, C, S read. Enter closes.</source>
        <extracomment>%1 the version. The keys by the names this language&apos;s keyboard prints on them; G, B, R, C and S are letter keys and stay as they are.</extracomment>
        <translation>Version %1, par les développeurs de Tarvo!. Touches : flèches ; Début, Fin, avec Ctrl les coins ; Ctrl+flèche, boule suivante ; G, lettre, chiffre, une case ; Espace appuie ; B, R, C, S lisent. Entrée ferme.</translation>
    </message>
    <message>
        <source>Tarvo! title picture</source>
        <translation>Image de titre de Tarvo!</translation>
    </message>
    <message>
        <source>Balls of many colours under the title, and the words: Line up three or more of one colour.</source>
        <extracomment>What the picture shows; its words are drawn in English.</extracomment>
        <translation>Des boules de toutes les couleurs sous le titre, et les mots : alignez trois boules ou plus d&apos;une même couleur.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Enter starts a new game.</source>
        <translation>Entrée lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Game Over picture</source>
        <translation>Image de fin de partie</translation>
    </message>
    <message>
        <source>Final score %1, lines %2; Enter starts a new game.</source>
        <translation>Score final %1, lignes %2 ; Entrée lance une nouvelle partie.</translation>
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
<context>
    <name>tarvo::Words</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Red ball</source>
        <translation>Boule rouge</translation>
    </message>
    <message>
        <source>Red line</source>
        <translation>Ligne rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verte</translation>
    </message>
    <message>
        <source>Green ball</source>
        <translation>Boule verte</translation>
    </message>
    <message>
        <source>Green line</source>
        <translation>Ligne verte</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleue</translation>
    </message>
    <message>
        <source>Blue ball</source>
        <translation>Boule bleue</translation>
    </message>
    <message>
        <source>Blue line</source>
        <translation>Ligne bleue</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>Yellow ball</source>
        <translation>Boule jaune</translation>
    </message>
    <message>
        <source>Yellow line</source>
        <translation>Ligne jaune</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violette</translation>
    </message>
    <message>
        <source>Purple ball</source>
        <translation>Boule violette</translation>
    </message>
    <message>
        <source>Purple line</source>
        <translation>Ligne violette</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>Cyan ball</source>
        <translation>Boule cyan</translation>
    </message>
    <message>
        <source>Cyan line</source>
        <translation>Ligne cyan</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>Orange ball</source>
        <translation>Boule orange</translation>
    </message>
    <message>
        <source>Orange line</source>
        <translation>Ligne orange</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>Pink ball</source>
        <translation>Boule rose</translation>
    </message>
    <message>
        <source>Pink line</source>
        <translation>Ligne rose</translation>
    </message>
    <message>
        <source>pearl</source>
        <translation>nacrée</translation>
    </message>
    <message>
        <source>Pearl ball</source>
        <translation>Boule nacrée</translation>
    </message>
    <message>
        <source>Pearl line</source>
        <translation>Ligne nacrée</translation>
    </message>
    <message>
        <source>announced %1</source>
        <extracomment>A cell&apos;s content: a ball announced to land there next; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>%1 annoncée</translation>
    </message>
    <message>
        <source>selected empty</source>
        <extracomment>A cell&apos;s content: the empty cell where a selected ball was.</extracomment>
        <translation>vide, sélectionnée</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>selected %1</source>
        <extracomment>A cell&apos;s content: the selected ball; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>%1 sélectionnée</translation>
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
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n removed, %2 to %3, %4</source>
        <extracomment>A line removed: %1 the line as &quot;Red line&quot;, %n its length in balls, %2 and %3 its first and last cells, %4 the points as &quot;100 points&quot;.</extracomment>
        <translation>
            <numerusform>%1 de %n boule retirée, de %2 à %3, %4</numerusform>
            <numerusform>%1 de %n boules retirée, de %2 à %3, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>No balls announced.</source>
        <extracomment>The balls that land after the next move: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Aucune boule annoncée.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Suivantes : %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>row</comment>
        <extracomment>A row or a column with no ball.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell&apos;s name: %1 what it shows (&quot;empty&quot;, &quot;red&quot;, &quot;selected red&quot;), %2 its place (&quot;D5&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Score %1, lines %2.</source>
        <translation>Score %1, lignes %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The balls of one colour on the board: %1 the colour (&quot;Red&quot;), %2 their cells.</extracomment>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>No balls.</source>
        <translation>Aucune boule.</translation>
    </message>
    <message>
        <source>Selected %1.</source>
        <extracomment>The selected ball&apos;s cell, in the words of the whole board.</extracomment>
        <translation>Sélectionnée : %1.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 the row&apos;s number, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>Rangée %1 : %2.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 the column&apos;s letter, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>Colonne %1 : %2.</translation>
    </message>
    <message numerus="yes">
        <source>Game loaded. Score %1, lines %2, %n balls.</source>
        <extracomment>%n the balls on the board.</extracomment>
        <translation>
            <numerusform>Partie chargée. Score %1, lignes %2, %n boule.</numerusform>
            <numerusform>Partie chargée. Score %1, lignes %2, %n boules.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved as %1 in the home folder.</source>
        <translation>Enregistrée sous %1 dans le dossier personnel.</translation>
    </message>
    <message>
        <source>Saved as %1 in the root folder.</source>
        <translation>Enregistrée sous %1 dans le dossier racine.</translation>
    </message>
    <message>
        <source>Saved as %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 the folder&apos;s name.</extracomment>
        <translation>Enregistrée sous %1 dans %2.</translation>
    </message>
    <message>
        <source>B, R, C and S read the board; About lists the keys.</source>
        <extracomment>Said once, as the board first has the focus. The letters are the keys themselves; About is the menu item that shows the About box.</extracomment>
        <translation>B, R, C et S lisent le plateau ; À propos liste les touches.</translation>
    </message>
    <message>
        <source>Moved.</source>
        <translation>Déplacée.</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%1 en %2.</translation>
    </message>
    <message>
        <source>Landed: %1.</source>
        <extracomment>Where the announced balls landed: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Posées : %1.</translation>
    </message>
    <message>
        <source>Selected.</source>
        <translation>Sélectionnée.</translation>
    </message>
    <message>
        <source>%1 selected, %2.</source>
        <translation>%1 sélectionnée, %2.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Sélection annulée.</translation>
    </message>
    <message>
        <source>%1, score %2.</source>
        <extracomment>%1 the lines removed, each as &quot;Red line of 3 removed, A9 to C9, 100 points&quot;, %2 the new score.</extracomment>
        <translation>%1, score %2.</translation>
    </message>
    <message>
        <source>Balls: %1.</source>
        <extracomment>A new game&apos;s first balls: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Boules : %1.</translation>
    </message>
</context>
</TS>
