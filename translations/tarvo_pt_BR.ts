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
</context>
<context>
    <name>tarvo::TfrmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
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
</TS>
