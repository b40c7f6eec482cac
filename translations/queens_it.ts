<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>queen</source>
        <translation>regina</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>attaccata</translation>
    </message>
    <message>
        <source>not covered</source>
        <translation>non attaccata</translation>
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
        <translation>scacchiera</translation>
    </message>
    <message>
        <source>edge of the board</source>
        <translation>bordo della scacchiera</translation>
    </message>
</context>
<context>
    <name>CoverWords</name>
    <message>
        <source>row</source>
        <translation>traversa</translation>
    </message>
    <message>
        <source>column</source>
        <translation>colonna</translation>
    </message>
    <message>
        <source>rising diagonal</source>
        <translation>diagonale ascendente</translation>
    </message>
    <message>
        <source>falling diagonal</source>
        <translation>diagonale discendente</translation>
    </message>
    <message>
        <source>%1 along the row</source>
        <translation>%1 lungo la traversa</translation>
    </message>
    <message>
        <source>%1 along the column</source>
        <translation>%1 lungo la colonna</translation>
    </message>
    <message>
        <source>%1 along the rising diagonal</source>
        <translation>%1 lungo la diagonale ascendente</translation>
    </message>
    <message>
        <source>%1 along the falling diagonal</source>
        <translation>%1 lungo la diagonale discendente</translation>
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
        <translation>attaccata da %1</translation>
    </message>
    <message numerus="yes">
        <source>covered by %n queens: %1</source>
        <translation>
            <numerusform>attaccata da %n regina: %1</numerusform>
            <numerusform>attaccata da %n regine: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>board, %1 by %1</source>
        <translation>scacchiera, %1 per %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>how many queens are needed to cover a chessboard?</source>
        <translation>Quante regine servono per controllare la scacchiera?</translation>
    </message>
    <message>
        <source>welcome at the queens puzzle</source>
        <translation>Benvenuto nel rompicapo delle regine</translation>
    </message>
    <message>
        <source>solve puzzle by yourself</source>
        <translation>Risolvi il rompicapo da solo</translation>
    </message>
    <message>
        <source>click GO to solve</source>
        <translation>Premi VIA per farlo risolvere</translation>
    </message>
    <message>
        <source>field already covered</source>
        <translation>Casella già attaccata</translation>
    </message>
    <message>
        <source>all fields covered</source>
        <translation>Tutte le caselle sono attaccate</translation>
    </message>
    <message>
        <source>puzzle solved. Press GO for more solutions.</source>
        <translation>Risolto! Premi VIA per altre soluzioni.</translation>
    </message>
    <message>
        <source>solving puzzle...</source>
        <translation>Ricerca di una soluzione…</translation>
    </message>
    <message>
        <source>click RESET first</source>
        <translation>Premi prima AZZERA</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>Nessuna soluzione</translation>
    </message>
    <message>
        <source>search interrupted</source>
        <translation>Ricerca interrotta</translation>
    </message>
    <message>
        <source>queens puzzle</source>
        <translation>rompicapo delle regine</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Regine</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>azzera</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>VIA</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>try</source>
        <translation>prova</translation>
    </message>
    <message>
        <source>visit wbsite</source>
        <translation>Visita il sito web</translation>
    </message>
    <message>
        <source>on line help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>in solve mode GO places the queens</source>
        <translation>in modalità auto è VIA a mettere le regine</translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>scacchiera azzerata</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>%1 runs one step</source>
        <translation>%1 fa un passo</translation>
    </message>
    <message>
        <source>no search running</source>
        <translation>nessuna ricerca in corso</translation>
    </message>
    <message>
        <source>help page opened</source>
        <translation>pagina di aiuto aperta</translation>
    </message>
    <message>
        <source>website opened</source>
        <translation>sito web aperto</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>impossibile aprire %1</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>niente da annullare</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>niente da ripetere</translation>
    </message>
    <message>
        <source>no hint: this board takes too long to answer</source>
        <translation>nessun suggerimento: questa scacchiera richiede troppo tempo</translation>
    </message>
    <message>
        <source>no step to go back to</source>
        <translation>nessun passo a cui tornare</translation>
    </message>
    <message>
        <source>hint: a queen on %1</source>
        <translation>suggerimento: una regina in %1</translation>
    </message>
    <message>
        <source>no covering with %1 queens keeps these; take up %2</source>
        <translation>nessuna copertura con %1 regine mantiene queste; togli %2</translation>
    </message>
    <message>
        <source>a new best</source>
        <translation>nuovo record</translation>
    </message>
    <message>
        <source>undone: %1</source>
        <translation>annullato: %1</translation>
    </message>
    <message>
        <source>redone: %1</source>
        <translation>ripetuto: %1</translation>
    </message>
    <message>
        <source>hints are given in try mode</source>
        <translation>i suggerimenti si danno in modalità prova</translation>
    </message>
    <message>
        <source>copied: %1</source>
        <translation>copiato: %1</translation>
    </message>
    <message>
        <source>positions are pasted in try mode</source>
        <translation>le posizioni si incollano in modalità prova</translation>
    </message>
    <message>
        <source>position opened: %1</source>
        <translation>posizione aperta: %1</translation>
    </message>
    <message>
        <source>in try mode undo takes a queen back</source>
        <translation>in modalità prova annulla riprende una regina</translation>
    </message>
    <message>
        <source>step %1 back: %2</source>
        <translation>passo %1 indietro: %2</translation>
    </message>
    <message>
        <source>1 queen</source>
        <translation>1 regina</translation>
    </message>
    <message numerus="yes">
        <source>%n queens</source>
        <translation>
            <numerusform>%n regina</numerusform>
            <numerusform>%n regine</numerusform>
        </translation>
    </message>
    <message>
        <source>1 square not covered</source>
        <translation>1 casella non coperta</translation>
    </message>
    <message numerus="yes">
        <source>%n squares not covered</source>
        <translation>
            <numerusform>%n casella non coperta</numerusform>
            <numerusform>%n caselle non coperte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n queens; the fewest that cover %1 × %1 is %2</source>
        <translation>
            <numerusform>con %n regina; il minimo per coprire %1 × %1 è %2</numerusform>
            <numerusform>con %n regine; il minimo per coprire %1 × %1 è %2</numerusform>
        </translation>
    </message>
    <message>
        <source>with 1 queen: the fewest there is</source>
        <translation>con 1 regina: il minimo possibile</translation>
    </message>
    <message numerus="yes">
        <source>with %n queens: the fewest there is</source>
        <translation>
            <numerusform>con %n regina: il minimo possibile</numerusform>
            <numerusform>con %n regine: il minimo possibile</numerusform>
        </translation>
    </message>
    <message>
        <source>your best on %1 × %1: 1 queen</source>
        <translation>il tuo record su %1 × %1: 1 regina</translation>
    </message>
    <message numerus="yes">
        <source>your best on %1 × %1: %n queens</source>
        <translation>
            <numerusform>il tuo record su %1 × %1: %n regina</numerusform>
            <numerusform>il tuo record su %1 × %1: %n regine</numerusform>
        </translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>nessuna regina sulla scacchiera</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>regine in %1</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>la ricerca è in corso</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <source>largest: %1</source>
        <translation>massimo: %1</translation>
    </message>
    <message>
        <source>smallest: %1</source>
        <translation>minimo: %1</translation>
    </message>
</context>
<context>
    <name>PaceBox</name>
    <message>
        <source>step</source>
        <translation>passo passo</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>%1, top of the list</source>
        <translation>%1, inizio dell’elenco</translation>
    </message>
    <message>
        <source>%1, bottom of the list</source>
        <translation>%1, fine dell’elenco</translation>
    </message>
</context>
<context>
    <name>PositionWords</name>
    <message>
        <source>the text names no squares</source>
        <translation>il testo non nomina caselle</translation>
    </message>
    <message>
        <source>a position is one line; the text has more</source>
        <translation>una posizione sta su una riga; il testo ne ha di più</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a board from 1 × 1 to 26 × 26</source>
        <translation>«%1» non è una scacchiera da 1 × 1 a 26 × 26</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a square of %2 × %2</source>
        <translation>«%1» non è una casella di %2 × %2</translation>
    </message>
    <message>
        <source>%1 is named twice</source>
        <translation>%1 è nominata due volte</translation>
    </message>
    <message>
        <source>%1 and %2 are on one row</source>
        <translation>%1 e %2 sono sulla stessa traversa</translation>
    </message>
    <message>
        <source>%1 and %2 are on one column</source>
        <translation>%1 e %2 sono sulla stessa colonna</translation>
    </message>
    <message>
        <source>%1 and %2 are on one diagonal</source>
        <translation>%1 e %2 sono sulla stessa diagonale</translation>
    </message>
</context>
<context>
    <name>ReaderWords</name>
    <message>
        <source>puzzle solved: queens on %1. Press GO for more solutions.</source>
        <translation>Risolto: regine in %1. Premi VIA per altre soluzioni.</translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>nessuna regina sulla scacchiera</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>regine in %1</translation>
    </message>
    <message>
        <source>squares not covered: %1</source>
        <translation>caselle non coperte: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altra</numerusform>
            <numerusform>%1 e altre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 taken up</source>
        <translation>%1 tolta</translation>
    </message>
    <message>
        <source>queen on %1</source>
        <translation>regina in %1</translation>
    </message>
    <message>
        <source>no covering of %1 by %1 uses fewer than %2 queens</source>
        <translation>nessuna copertura di %1 per %1 usa meno di %2 regine</translation>
    </message>
    <message numerus="yes">
        <source>going on with %n queens</source>
        <translation>
            <numerusform>si continua con %n regina</numerusform>
            <numerusform>si continua con %n regine</numerusform>
        </translation>
    </message>
    <message>
        <source>steps are played in solve mode</source>
        <translation>i passi si giocano in modalità risolvi</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, the largest</source>
        <translation>%1, il massimo</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <translation>%1, il minimo</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>la ricerca è in corso</translation>
    </message>
    <message>
        <source>%1, the only square not covered</source>
        <translation>%1, l’unica casella non coperta</translation>
    </message>
    <message>
        <source>every square is covered</source>
        <translation>tutte le caselle sono coperte</translation>
    </message>
</context>
<context>
    <name>SearchProgressLine</name>
    <message>
        <source>1 step in %1</source>
        <translation>1 passo in %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps in %2</source>
        <translation>
            <numerusform>%1 passo in %2</numerusform>
            <numerusform>%1 passi in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no covering of %1 × %1 uses fewer than %2 queens</source>
        <translation>nessuna copertura di %1 × %1 usa meno di %2 regine</translation>
    </message>
    <message>
        <source>about %1 %</source>
        <translation>circa il %1 %</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · estimating</source>
        <translation>%1 · tutta la ricerca: fatto %2 · stima in corso</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · more than a day left</source>
        <translation>%1 · tutta la ricerca: fatto %2 · manca più di un giorno</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · about %3 left</source>
        <translation>%1 · tutta la ricerca: fatto %2 · mancano circa %3</translation>
    </message>
</context>
<context>
    <name>SitePicture</name>
    <message>
        <source>math puzzles</source>
        <extracomment>The site picture&apos;s words, white on a small navy label (79 by 19 pixels): keep them short.</extracomment>
        <translation>enigmi matematici</translation>
    </message>
</context>
</TS>
