<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>atacada</translation>
    </message>
    <message>
        <source>not covered</source>
        <translation>não atacada</translation>
    </message>
</context>
<context>
    <name>BoardSideSpinBox</name>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>board</source>
        <translation>tabuleiro</translation>
    </message>
    <message>
        <source>edge of the board</source>
        <translation>borda do tabuleiro</translation>
    </message>
</context>
<context>
    <name>CoverWords</name>
    <message>
        <source>row</source>
        <translation>fileira</translation>
    </message>
    <message>
        <source>column</source>
        <translation>coluna</translation>
    </message>
    <message>
        <source>rising diagonal</source>
        <translation>diagonal ascendente</translation>
    </message>
    <message>
        <source>falling diagonal</source>
        <translation>diagonal descendente</translation>
    </message>
    <message>
        <source>%1 along the row</source>
        <translation>%1 pela fileira</translation>
    </message>
    <message>
        <source>%1 along the column</source>
        <translation>%1 pela coluna</translation>
    </message>
    <message>
        <source>%1 along the rising diagonal</source>
        <translation>%1 pela diagonal ascendente</translation>
    </message>
    <message>
        <source>%1 along the falling diagonal</source>
        <translation>%1 pela diagonal descendente</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list but the last two</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>covered by %1</source>
        <translation>atacada por %1</translation>
    </message>
    <message numerus="yes">
        <source>covered by %n queens: %1</source>
        <translation>
            <numerusform>atacada por %n dama: %1</numerusform>
            <numerusform>atacada por %n damas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>board, %1 by %1</source>
        <translation>tabuleiro, %1 por %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>how many queens are needed to cover a chessboard?</source>
        <translation>Quantas damas bastam para dominar o tabuleiro?</translation>
    </message>
    <message>
        <source>welcome at the queens puzzle</source>
        <translation>Bem-vindo ao quebra-cabeça das damas</translation>
    </message>
    <message>
        <source>solve puzzle by yourself</source>
        <translation>Resolva o quebra-cabeça você mesmo</translation>
    </message>
    <message>
        <source>click GO to solve</source>
        <translation>Clique em GO para buscar a solução</translation>
    </message>
    <message>
        <source>field already covered</source>
        <translation>Casa já atacada</translation>
    </message>
    <message>
        <source>all fields covered</source>
        <translation>Todas as casas estão atacadas</translation>
    </message>
    <message>
        <source>puzzle solved. Press GO for more solutions.</source>
        <translation>Resolvido! Clique em GO para mais soluções.</translation>
    </message>
    <message>
        <source>solving puzzle...</source>
        <translation>Buscando uma solução…</translation>
    </message>
    <message>
        <source>click RESET first</source>
        <translation>Clique primeiro em LIMPAR</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>Nenhuma solução</translation>
    </message>
    <message>
        <source>search interrupted</source>
        <translation>Busca interrompida</translation>
    </message>
    <message>
        <source>queens puzzle</source>
        <translation>quebra-cabeça das damas</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damas</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>limpar</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>try</source>
        <translation>jogar</translation>
    </message>
    <message>
        <source>visit wbsite</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>on line help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>in solve mode GO places the queens</source>
        <translation>no modo auto, GO coloca as damas</translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>tabuleiro limpo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>%1 runs one step</source>
        <translation>%1 dá um passo</translation>
    </message>
    <message>
        <source>no search running</source>
        <translation>nenhuma busca em andamento</translation>
    </message>
    <message>
        <source>help page opened</source>
        <translation>página de ajuda aberta</translation>
    </message>
    <message>
        <source>website opened</source>
        <translation>site aberto</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>não é possível abrir %1</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nada para desfazer</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nada para refazer</translation>
    </message>
    <message>
        <source>no hint: this board takes too long to answer</source>
        <translation>sem dica: este tabuleiro demora demais para responder</translation>
    </message>
    <message>
        <source>no step to go back to</source>
        <translation>não há passo para voltar</translation>
    </message>
    <message>
        <source>hint: a queen on %1</source>
        <translation>dica: uma dama em %1</translation>
    </message>
    <message>
        <source>no covering with %1 queens keeps these; take up %2</source>
        <translation>nenhuma cobertura com %1 damas mantém estas; retire %2</translation>
    </message>
    <message>
        <source>a new best</source>
        <translation>novo recorde</translation>
    </message>
    <message>
        <source>undone: %1</source>
        <translation>desfeito: %1</translation>
    </message>
    <message>
        <source>redone: %1</source>
        <translation>refeito: %1</translation>
    </message>
    <message>
        <source>hints are given in try mode</source>
        <translation>as dicas são dadas no modo jogar</translation>
    </message>
    <message>
        <source>copied: %1</source>
        <translation>copiado: %1</translation>
    </message>
    <message>
        <source>positions are pasted in try mode</source>
        <translation>as posições são coladas no modo jogar</translation>
    </message>
    <message>
        <source>position opened: %1</source>
        <translation>posição aberta: %1</translation>
    </message>
    <message>
        <source>in try mode undo takes a queen back</source>
        <translation>no modo jogar, desfazer retira uma dama</translation>
    </message>
    <message>
        <source>step %1 back: %2</source>
        <translation>passo %1 para trás: %2</translation>
    </message>
    <message>
        <source>1 queen</source>
        <translation>1 dama</translation>
    </message>
    <message numerus="yes">
        <source>%n queens</source>
        <translation>
            <numerusform>%n dama</numerusform>
            <numerusform>%n damas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 square not covered</source>
        <translation>1 casa não coberta</translation>
    </message>
    <message numerus="yes">
        <source>%n squares not covered</source>
        <translation>
            <numerusform>%n casa não coberta</numerusform>
            <numerusform>%n casas não cobertas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n queens; the fewest that cover %1 × %1 is %2</source>
        <translation>
            <numerusform>com %n dama; o mínimo que cobre %1 × %1 é %2</numerusform>
            <numerusform>com %n damas; o mínimo que cobre %1 × %1 é %2</numerusform>
        </translation>
    </message>
    <message>
        <source>with 1 queen: the fewest there is</source>
        <translation>com 1 dama: o mínimo possível</translation>
    </message>
    <message numerus="yes">
        <source>with %n queens: the fewest there is</source>
        <translation>
            <numerusform>com %n dama: o mínimo possível</numerusform>
            <numerusform>com %n damas: o mínimo possível</numerusform>
        </translation>
    </message>
    <message>
        <source>your best on %1 × %1: 1 queen</source>
        <translation>seu recorde em %1 × %1: 1 dama</translation>
    </message>
    <message numerus="yes">
        <source>your best on %1 × %1: %n queens</source>
        <translation>
            <numerusform>seu recorde em %1 × %1: %n dama</numerusform>
            <numerusform>seu recorde em %1 × %1: %n damas</numerusform>
        </translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>nenhuma dama no tabuleiro</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>damas em %1</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>a busca está em andamento</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <source>largest: %1</source>
        <translation>máximo: %1</translation>
    </message>
    <message>
        <source>smallest: %1</source>
        <translation>mínimo: %1</translation>
    </message>
</context>
<context>
    <name>PaceBox</name>
    <message>
        <source>step</source>
        <translation>passo a passo</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápido</translation>
    </message>
    <message>
        <source>%1, top of the list</source>
        <translation>%1, início da lista</translation>
    </message>
    <message>
        <source>%1, bottom of the list</source>
        <translation>%1, fim da lista</translation>
    </message>
</context>
<context>
    <name>PositionWords</name>
    <message>
        <source>the text names no squares</source>
        <translation>o texto não nomeia nenhuma casa</translation>
    </message>
    <message>
        <source>a position is one line; the text has more</source>
        <translation>uma posição ocupa uma linha; o texto tem mais</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a board from 1 × 1 to 26 × 26</source>
        <translation>“%1” não é um tabuleiro de 1 × 1 a 26 × 26</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a square of %2 × %2</source>
        <translation>“%1” não é uma casa de %2 × %2</translation>
    </message>
    <message>
        <source>%1 is named twice</source>
        <translation>%1 aparece duas vezes</translation>
    </message>
    <message>
        <source>%1 and %2 are on one row</source>
        <translation>%1 e %2 estão na mesma fileira</translation>
    </message>
    <message>
        <source>%1 and %2 are on one column</source>
        <translation>%1 e %2 estão na mesma coluna</translation>
    </message>
    <message>
        <source>%1 and %2 are on one diagonal</source>
        <translation>%1 e %2 estão na mesma diagonal</translation>
    </message>
</context>
<context>
    <name>ReaderWords</name>
    <message>
        <source>puzzle solved: queens on %1. Press GO for more solutions.</source>
        <translation>Resolvido: damas em %1. Clique em GO para mais soluções.</translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>nenhuma dama no tabuleiro</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>damas em %1</translation>
    </message>
    <message>
        <source>squares not covered: %1</source>
        <translation>casas não cobertas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 taken up</source>
        <translation>%1 retirada</translation>
    </message>
    <message>
        <source>queen on %1</source>
        <translation>dama em %1</translation>
    </message>
    <message>
        <source>no covering of %1 by %1 uses fewer than %2 queens</source>
        <translation>nenhuma cobertura de %1 por %1 usa menos de %2 damas</translation>
    </message>
    <message numerus="yes">
        <source>going on with %n queens</source>
        <translation>
            <numerusform>continuando com %n dama</numerusform>
            <numerusform>continuando com %n damas</numerusform>
        </translation>
    </message>
    <message>
        <source>steps are played in solve mode</source>
        <translation>os passos são dados no modo resolver</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, the largest</source>
        <translation>%1, o máximo</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <translation>%1, o mínimo</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>a busca está em andamento</translation>
    </message>
    <message>
        <source>%1, the only square not covered</source>
        <translation>%1, a única casa não coberta</translation>
    </message>
    <message>
        <source>every square is covered</source>
        <translation>todas as casas estão cobertas</translation>
    </message>
</context>
<context>
    <name>SearchProgressLine</name>
    <message>
        <source>1 step in %1</source>
        <translation>1 passo em %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps in %2</source>
        <translation>
            <numerusform>%1 passo em %2</numerusform>
            <numerusform>%1 passos em %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no covering of %1 × %1 uses fewer than %2 queens</source>
        <translation>nenhuma cobertura de %1 × %1 usa menos de %2 damas</translation>
    </message>
    <message>
        <source>about %1 %</source>
        <translation>cerca de %1 %</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · estimating</source>
        <translation>%1 · a busca inteira: %2 feito · estimando</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · more than a day left</source>
        <translation>%1 · a busca inteira: %2 feito · falta mais de um dia</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · about %3 left</source>
        <translation>%1 · a busca inteira: %2 feito · faltam cerca de %3</translation>
    </message>
</context>
<context>
    <name>SitePicture</name>
    <message>
        <source>math puzzles</source>
        <extracomment>The site picture&apos;s words, white on a small navy label (79 by 19 pixels): keep them short.</extracomment>
        <translation>enigmas de matemática</translation>
    </message>
</context>
</TS>
