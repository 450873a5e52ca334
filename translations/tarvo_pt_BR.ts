<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Borda</translation>
    </message>
</context>
<context>
    <name>tarvo::BoardTable</name>
    <message>
        <source>Board. %1</source>
        <extracomment>The board&apos;s name with words told on it, %1.</extracomment>
        <translation>Tabuleiro. %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>9 by 9 cells. B tells the board, S the score and the next balls, R the row, C the column.</source>
        <extracomment>The letters are the keys themselves.</extracomment>
        <translation>9 por 9 casas. B lê o tabuleiro, S a pontuação e as próximas bolas, R a fileira, C a coluna.</translation>
    </message>
</context>
<context>
    <name>tarvo::CommandLine</name>
    <message>
        <source>Usage: tarvo [--help | --version] [Qt options]</source>
        <translation>Uso: tarvo [--help | --version] [opções do Qt]</translation>
    </message>
    <message>
        <source>A puzzle game: line up balls of one colour on a nine by nine board.
The game itself takes no options.

  --help     show this help and exit
  --version  show the version and exit

Qt&apos;s standard options, such as -platform NAME, -display HOST:SCREEN and
-style NAME, are passed on to Qt.
</source>
        <translation>Um jogo de raciocínio: alinhe bolas de uma mesma cor em um tabuleiro de nove
por nove. O jogo em si não tem opções.

  --help     mostra esta ajuda e sai
  --version  mostra a versão e sai

As opções padrão do Qt, como -platform NOME, -display HOST:TELA e
-style NOME, são repassadas ao Qt.
</translation>
    </message>
    <message>
        <source>tarvo: option &apos;%1&apos; needs a value</source>
        <translation>tarvo: a opção &apos;%1&apos; precisa de um valor</translation>
    </message>
    <message>
        <source>tarvo: unknown argument &apos;%1&apos;</source>
        <translation>tarvo: argumento desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>nenhuma tela X foi indicada (DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>não foi possível conectar à tela X &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>a tela X &quot;%1&quot; não responde</translation>
    </message>
    <message>
        <source>no Wayland compositor can be found (XDG_RUNTIME_DIR is not set)</source>
        <translation>nenhum compositor Wayland foi encontrado (XDG_RUNTIME_DIR não está definida)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>nenhum compositor Wayland responde em %1</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>não há tela para mostrar a janela (nem DISPLAY nem WAYLAND_DISPLAY estão definidas)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation>o Qt não tem o plugin de plataforma &quot;%1&quot; (tem: %2)</translation>
    </message>
    <message>
        <source>no Qt platform plugin is named</source>
        <translation>nenhum plugin de plataforma do Qt foi indicado</translation>
    </message>
</context>
<context>
    <name>tarvo::Counters</name>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Points won in this game</source>
        <translation>Pontos ganhos neste jogo</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Lines of three or more balls removed in this game</source>
        <translation>Linhas de três ou mais bolas removidas neste jogo</translation>
    </message>
</context>
<context>
    <name>tarvo::Messages</name>
    <message>
        <source>Not selected sphere.</source>
        <translation>Nenhuma bola selecionada.</translation>
    </message>
    <message>
        <source>This sphere is already selected.</source>
        <translation>Esta bola já está selecionada.</translation>
    </message>
    <message>
        <source>Here already occupy.</source>
        <translation>Esta casa já está ocupada.</translation>
    </message>
    <message>
        <source>This sphere not yet apear.</source>
        <translation>Esta bola ainda não apareceu.</translation>
    </message>
    <message>
        <source>There are not sphere.</source>
        <translation>Não há bola aqui.</translation>
    </message>
    <message>
        <source>There are not way.</source>
        <translation>Não há caminho até lá.</translation>
    </message>
    <message>
        <source>New game started.</source>
        <translation>Novo jogo iniciado.</translation>
    </message>
    <message>
        <source>Save impossible!</source>
        <translation>Não foi possível salvar!</translation>
    </message>
    <message>
        <source>Load impossible!</source>
        <translation>Não foi possível carregar!</translation>
    </message>
    <message>
        <source>Sorry.In this version this not avialable.</source>
        <translation>Desculpe, isto não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Music is unavailable: no audio device.</source>
        <translation>Música indisponível: nenhum dispositivo de áudio.</translation>
    </message>
    <message>
        <source>Music is unavailable: no soundfont.</source>
        <translation>Música indisponível: nenhum banco de sons.</translation>
    </message>
    <message>
        <source>Music is unavailable: cannot open Dravvel_friends.mid.</source>
        <translation>Música indisponível: não foi possível abrir Dravvel_friends.mid.</translation>
    </message>
    <message>
        <source>Sound output lost; playing silently until it returns.</source>
        <translation>Saída de som perdida; em silêncio até ela voltar.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translation>Imagem bitmap inválida: %1</translation>
    </message>
    <message>
        <source>not a MIDI file</source>
        <translation>não é um arquivo MIDI</translation>
    </message>
    <message>
        <source>it is timed in SMPTE frames, which the synthesiser cannot play</source>
        <translation>está marcado em quadros SMPTE, que o sintetizador não consegue tocar</translation>
    </message>
    <message>
        <source>no usable time division</source>
        <translation>não tem uma divisão de tempo utilizável</translation>
    </message>
    <message>
        <source>no MIDI soundfont is installed</source>
        <translation>nenhum banco de sons MIDI está instalado</translation>
    </message>
    <message>
        <source>the synthesiser cannot start</source>
        <translation>o sintetizador não consegue iniciar</translation>
    </message>
    <message>
        <source>the synthesiser refuses it</source>
        <translation>o sintetizador o recusa</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message numerus="yes">
        <source>it plays %n notes within a second, more than anyone can hear</source>
        <translation>
            <numerusform>toca %n nota em um segundo, mais do que alguém consegue ouvir</numerusform>
            <numerusform>toca %n notas em um segundo, mais do que alguém consegue ouvir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it sends %n events within a second, more than a synthesiser can follow</source>
        <translation>
            <numerusform>envia %n evento em um segundo, mais do que um sintetizador consegue acompanhar</numerusform>
            <numerusform>envia %n eventos em um segundo, mais do que um sintetizador consegue acompanhar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>larger than %n MB</source>
        <translation>
            <numerusform>maior que %n MB</numerusform>
            <numerusform>maior que %n MB</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir o arquivo de música &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;.</source>
        <translation>Não foi possível gravar os dados de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to create key %1.</source>
        <translation>Não foi possível criar a chave %1.</translation>
    </message>
    <message>
        <source>The records file %1 is larger than %2 MB and is not a records file of this game: it was left as it is.</source>
        <translation>O arquivo de recordes %1 tem mais de %2 MB e não é um arquivo de recordes deste jogo: ele foi deixado como estava.</translation>
    </message>
    <message>
        <source>The records file %1 would grow past %2 MB with the records and is not a records file of this game: it was left as it is.</source>
        <translation>O arquivo de recordes %1 passaria de %2 MB com os recordes e não é um arquivo de recordes deste jogo: ele foi deixado como estava.</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: it was left as it is.</source>
        <translation>O arquivo de recordes %1 está danificado: ele foi deixado como estava.</translation>
    </message>
    <message>
        <source>The records file was damaged: it is kept as %1, and the records start afresh.</source>
        <translation>O arquivo de recordes estava danificado: ele foi guardado como %1, e os recordes recomeçam do zero.</translation>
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
        <translation>Sobre o Tarvo!</translation>
    </message>
    <message>
        <source>Version %1, by the Tarvo! developers. Keys: arrows; Home, End, with Ctrl the corners; Ctrl+arrow, next ball; G, letter, digit, a cell; Space presses; B, R, C, S read. Enter closes.</source>
        <extracomment>%1 the version. The keys by the names this language&apos;s keyboard prints on them; G, B, R, C and S are letter keys and stay as they are.</extracomment>
        <translation>Versão %1, pelos desenvolvedores do Tarvo!. Teclas: setas; Home, End, com Ctrl os cantos; Ctrl+seta, próxima bola; G, letra, número, uma casa; Espaço pressiona; B, R, C, S leem. Enter fecha.</translation>
    </message>
    <message>
        <source>Tarvo! title picture</source>
        <translation>Imagem do título do Tarvo!</translation>
    </message>
    <message>
        <source>Balls of many colours under the title, and the words: Line up three or more of one colour.</source>
        <extracomment>What the picture shows; its words are drawn in English.</extracomment>
        <translation>Bolas de várias cores sob o título e as palavras: alinhe três ou mais da mesma cor.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Enter starts a new game.</source>
        <translation>Enter inicia um novo jogo.</translation>
    </message>
    <message>
        <source>Game Over picture</source>
        <translation>Imagem de fim de jogo</translation>
    </message>
    <message>
        <source>Final score %1, lines %2; Enter starts a new game.</source>
        <translation>Pontuação final %1, linhas %2; Enter inicia um novo jogo.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Salvar jogo</translation>
    </message>
    <message>
        <source>&amp;Load game</source>
        <translation>&amp;Carregar jogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Recordes</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>&amp;Music...</source>
        <translation>&amp;Música...</translation>
    </message>
    <message>
        <source>Music &amp;on</source>
        <translation>Música &amp;ligada</translation>
    </message>
    <message>
        <source>&amp;Sound on</source>
        <translation>S&amp;ons ligados</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>The pictures are looked for in: %1</source>
        <translation>As imagens são procuradas em: %1</translation>
    </message>
</context>
<context>
    <name>tarvo::Words</name>
    <message>
        <source>red</source>
        <translation>vermelha</translation>
    </message>
    <message>
        <source>Red ball</source>
        <translation>Bola vermelha</translation>
    </message>
    <message>
        <source>Red line</source>
        <translation>Linha vermelha</translation>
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
        <translation>Linha verde</translation>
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
        <translation>Linha azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarela</translation>
    </message>
    <message>
        <source>Yellow ball</source>
        <translation>Bola amarela</translation>
    </message>
    <message>
        <source>Yellow line</source>
        <translation>Linha amarela</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxa</translation>
    </message>
    <message>
        <source>Purple ball</source>
        <translation>Bola roxa</translation>
    </message>
    <message>
        <source>Purple line</source>
        <translation>Linha roxa</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>Cyan ball</source>
        <translation>Bola ciano</translation>
    </message>
    <message>
        <source>Cyan line</source>
        <translation>Linha ciano</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>Orange ball</source>
        <translation>Bola laranja</translation>
    </message>
    <message>
        <source>Orange line</source>
        <translation>Linha laranja</translation>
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
        <translation>Linha rosa</translation>
    </message>
    <message>
        <source>pearl</source>
        <translation>pérola</translation>
    </message>
    <message>
        <source>Pearl ball</source>
        <translation>Bola pérola</translation>
    </message>
    <message>
        <source>Pearl line</source>
        <translation>Linha pérola</translation>
    </message>
    <message>
        <source>announced %1</source>
        <extracomment>A cell&apos;s content: a ball announced to land there next; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>%1 anunciada</translation>
    </message>
    <message>
        <source>selected empty</source>
        <extracomment>A cell&apos;s content: the empty cell where a selected ball was.</extracomment>
        <translation>vazia, selecionada</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>selected %1</source>
        <extracomment>A cell&apos;s content: the selected ball; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>%1 selecionada</translation>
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
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n removed, %2 to %3, %4</source>
        <extracomment>A line removed: %1 the line as &quot;Red line&quot;, %n its length in balls, %2 and %3 its first and last cells, %4 the points as &quot;100 points&quot;.</extracomment>
        <translation>
            <numerusform>%1 de %n bola removida, de %2 a %3, %4</numerusform>
            <numerusform>%1 de %n bolas removida, de %2 a %3, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>No balls announced.</source>
        <extracomment>The balls that land after the next move: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Nenhuma bola anunciada.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Próximas: %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>row</comment>
        <extracomment>A row or a column with no ball.</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell&apos;s name: %1 what it shows (&quot;empty&quot;, &quot;red&quot;, &quot;selected red&quot;), %2 its place (&quot;D5&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Score %1, lines %2.</source>
        <translation>Pontos %1, linhas %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The balls of one colour on the board: %1 the colour (&quot;Red&quot;), %2 their cells.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>No balls.</source>
        <translation>Nenhuma bola.</translation>
    </message>
    <message>
        <source>Selected %1.</source>
        <extracomment>The selected ball&apos;s cell, in the words of the whole board.</extracomment>
        <translation>Selecionada: %1.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 the row&apos;s number, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>Fileira %1: %2.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 the column&apos;s letter, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>Coluna %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Game loaded. Score %1, lines %2, %n balls.</source>
        <extracomment>%n the balls on the board.</extracomment>
        <translation>
            <numerusform>Jogo carregado. Pontos %1, linhas %2, %n bola.</numerusform>
            <numerusform>Jogo carregado. Pontos %1, linhas %2, %n bolas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved as %1 in the home folder.</source>
        <translation>Salvo como %1 na pasta pessoal.</translation>
    </message>
    <message>
        <source>Saved as %1 in the root folder.</source>
        <translation>Salvo como %1 na pasta raiz.</translation>
    </message>
    <message>
        <source>Saved as %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 the folder&apos;s name.</extracomment>
        <translation>Salvo como %1 em %2.</translation>
    </message>
    <message>
        <source>B, R, C and S read the board; About lists the keys.</source>
        <extracomment>Said once, as the board first has the focus. The letters are the keys themselves; About is the menu item that shows the About box.</extracomment>
        <translation>B, R, C e S leem o tabuleiro; Sobre lista as teclas.</translation>
    </message>
    <message>
        <source>Moved.</source>
        <translation>Movida.</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%1 para %2.</translation>
    </message>
    <message>
        <source>Landed: %1.</source>
        <extracomment>Where the announced balls landed: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Pousaram: %1.</translation>
    </message>
    <message>
        <source>Selected.</source>
        <translation>Selecionada.</translation>
    </message>
    <message>
        <source>%1 selected, %2.</source>
        <translation>%1 selecionada, %2.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Seleção desfeita.</translation>
    </message>
    <message>
        <source>%1, score %2.</source>
        <extracomment>%1 the lines removed, each as &quot;Red line of 3 removed, A9 to C9, 100 points&quot;, %2 the new score.</extracomment>
        <translation>%1, pontuação %2.</translation>
    </message>
    <message>
        <source>Balls: %1.</source>
        <extracomment>A new game&apos;s first balls: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>Bolas: %1.</translation>
    </message>
</context>
</TS>
