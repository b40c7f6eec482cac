<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>aangevallen</translation>
    </message>
    <message>
        <source>not covered</source>
        <translation>niet aangevallen</translation>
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
        <translation>schaakbord</translation>
    </message>
    <message>
        <source>edge of the board</source>
        <translation>rand van het bord</translation>
    </message>
</context>
<context>
    <name>CoverWords</name>
    <message>
        <source>row</source>
        <translation>rij</translation>
    </message>
    <message>
        <source>column</source>
        <translation>lijn</translation>
    </message>
    <message>
        <source>rising diagonal</source>
        <translation>stijgende diagonaal</translation>
    </message>
    <message>
        <source>falling diagonal</source>
        <translation>dalende diagonaal</translation>
    </message>
    <message>
        <source>%1 along the row</source>
        <translation>%1 langs de rij</translation>
    </message>
    <message>
        <source>%1 along the column</source>
        <translation>%1 langs de lijn</translation>
    </message>
    <message>
        <source>%1 along the rising diagonal</source>
        <translation>%1 langs de stijgende diagonaal</translation>
    </message>
    <message>
        <source>%1 along the falling diagonal</source>
        <translation>%1 langs de dalende diagonaal</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list but the last two</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>covered by %1</source>
        <translation>aangevallen door %1</translation>
    </message>
    <message numerus="yes">
        <source>covered by %n queens: %1</source>
        <translation>
            <numerusform>aangevallen door %n dame: %1</numerusform>
            <numerusform>aangevallen door %n dames: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>board, %1 by %1</source>
        <translation>schaakbord, %1 bij %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>how many queens are needed to cover a chessboard?</source>
        <translation>Hoeveel dames zijn nodig om elk veld aan te vallen?</translation>
    </message>
    <message>
        <source>welcome at the queens puzzle</source>
        <translation>Welkom bij de damespuzzel</translation>
    </message>
    <message>
        <source>solve puzzle by yourself</source>
        <translation>Los de puzzel zelf op</translation>
    </message>
    <message>
        <source>click GO to solve</source>
        <translation>Klik op GO om hem te laten oplossen</translation>
    </message>
    <message>
        <source>field already covered</source>
        <translation>Veld wordt al aangevallen</translation>
    </message>
    <message>
        <source>all fields covered</source>
        <translation>Alle velden worden aangevallen</translation>
    </message>
    <message>
        <source>puzzle solved. Press GO for more solutions.</source>
        <translation>Opgelost! Klik op GO voor meer oplossingen.</translation>
    </message>
    <message>
        <source>solving puzzle...</source>
        <translation>Bezig met oplossen…</translation>
    </message>
    <message>
        <source>click RESET first</source>
        <translation>Klik eerst op WISSEN</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>Geen oplossing</translation>
    </message>
    <message>
        <source>search interrupted</source>
        <translation>Zoeken afgebroken</translation>
    </message>
    <message>
        <source>queens puzzle</source>
        <translation>damespuzzel</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>wissen</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>zoek</translation>
    </message>
    <message>
        <source>try</source>
        <translation>zelf</translation>
    </message>
    <message>
        <source>visit wbsite</source>
        <translation>Website bezoeken</translation>
    </message>
    <message>
        <source>on line help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>in solve mode GO places the queens</source>
        <translation>in zoekmodus zet GO de dames neer</translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>bord gewist</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>%1 runs one step</source>
        <translation>%1 zet één stap</translation>
    </message>
    <message>
        <source>no search running</source>
        <translation>er loopt geen zoektocht</translation>
    </message>
    <message>
        <source>help page opened</source>
        <translation>helppagina geopend</translation>
    </message>
    <message>
        <source>website opened</source>
        <translation>website geopend</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>kan %1 niet openen</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>niets om ongedaan te maken</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>niets om opnieuw te doen</translation>
    </message>
    <message>
        <source>no hint: this board takes too long to answer</source>
        <translation>geen tip: dit bord kost te veel tijd</translation>
    </message>
    <message>
        <source>no step to go back to</source>
        <translation>geen stap om naar terug te gaan</translation>
    </message>
    <message>
        <source>hint: a queen on %1</source>
        <translation>tip: een dame op %1</translation>
    </message>
    <message>
        <source>no covering with %1 queens keeps these; take up %2</source>
        <translation>geen bedekking met %1 dames houdt deze; neem %2 weg</translation>
    </message>
    <message>
        <source>a new best</source>
        <translation>nieuw record</translation>
    </message>
    <message>
        <source>undone: %1</source>
        <translation>ongedaan gemaakt: %1</translation>
    </message>
    <message>
        <source>redone: %1</source>
        <translation>opnieuw gedaan: %1</translation>
    </message>
    <message>
        <source>hints are given in try mode</source>
        <translation>tips krijg je in de modus zelf</translation>
    </message>
    <message>
        <source>copied: %1</source>
        <translation>gekopieerd: %1</translation>
    </message>
    <message>
        <source>positions are pasted in try mode</source>
        <translation>stellingen plak je in de modus zelf</translation>
    </message>
    <message>
        <source>position opened: %1</source>
        <translation>stelling geopend: %1</translation>
    </message>
    <message>
        <source>in try mode undo takes a queen back</source>
        <translation>in de modus zelf neemt ongedaan maken een dame terug</translation>
    </message>
    <message>
        <source>step %1 back: %2</source>
        <translation>stap %1 terug: %2</translation>
    </message>
    <message>
        <source>1 queen</source>
        <translation>1 dame</translation>
    </message>
    <message numerus="yes">
        <source>%n queens</source>
        <translation>
            <numerusform>%n dame</numerusform>
            <numerusform>%n dames</numerusform>
        </translation>
    </message>
    <message>
        <source>1 square not covered</source>
        <translation>1 veld niet bestreken</translation>
    </message>
    <message numerus="yes">
        <source>%n squares not covered</source>
        <translation>
            <numerusform>%n veld niet bestreken</numerusform>
            <numerusform>%n velden niet bestreken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n queens; the fewest that cover %1 × %1 is %2</source>
        <translation>
            <numerusform>met %n dame; %1 × %1 vraagt er minstens %2</numerusform>
            <numerusform>met %n dames; %1 × %1 vraagt er minstens %2</numerusform>
        </translation>
    </message>
    <message>
        <source>with 1 queen: the fewest there is</source>
        <translation>met 1 dame: minder kan niet</translation>
    </message>
    <message numerus="yes">
        <source>with %n queens: the fewest there is</source>
        <translation>
            <numerusform>met %n dame: minder kan niet</numerusform>
            <numerusform>met %n dames: minder kan niet</numerusform>
        </translation>
    </message>
    <message>
        <source>your best on %1 × %1: 1 queen</source>
        <translation>je record op %1 × %1: 1 dame</translation>
    </message>
    <message numerus="yes">
        <source>your best on %1 × %1: %n queens</source>
        <translation>
            <numerusform>je record op %1 × %1: %n dame</numerusform>
            <numerusform>je record op %1 × %1: %n dames</numerusform>
        </translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>geen dames op het bord</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>dames op %1</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>de zoektocht loopt</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <source>largest: %1</source>
        <translation>hoogstens %1</translation>
    </message>
    <message>
        <source>smallest: %1</source>
        <translation>minstens %1</translation>
    </message>
</context>
<context>
    <name>PaceBox</name>
    <message>
        <source>step</source>
        <translation>stap voor stap</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normaal</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>snel</translation>
    </message>
    <message>
        <source>%1, top of the list</source>
        <translation>%1, begin van de lijst</translation>
    </message>
    <message>
        <source>%1, bottom of the list</source>
        <translation>%1, einde van de lijst</translation>
    </message>
</context>
<context>
    <name>PositionWords</name>
    <message>
        <source>the text names no squares</source>
        <translation>de tekst noemt geen velden</translation>
    </message>
    <message>
        <source>a position is one line; the text has more</source>
        <translation>een stelling is één regel; de tekst heeft er meer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a board from 1 × 1 to 26 × 26</source>
        <translation>‘%1’ is geen bord van 1 × 1 tot 26 × 26</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a square of %2 × %2</source>
        <translation>‘%1’ is geen veld van %2 × %2</translation>
    </message>
    <message>
        <source>%1 is named twice</source>
        <translation>%1 staat er twee keer</translation>
    </message>
    <message>
        <source>%1 and %2 are on one row</source>
        <translation>%1 en %2 staan in één rij</translation>
    </message>
    <message>
        <source>%1 and %2 are on one column</source>
        <translation>%1 en %2 staan in één kolom</translation>
    </message>
    <message>
        <source>%1 and %2 are on one diagonal</source>
        <translation>%1 en %2 staan op één diagonaal</translation>
    </message>
</context>
<context>
    <name>ReaderWords</name>
    <message>
        <source>puzzle solved: queens on %1. Press GO for more solutions.</source>
        <translation>Opgelost: dames op %1. Klik op GO voor meer oplossingen.</translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>geen dames op het bord</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>dames op %1</translation>
    </message>
    <message>
        <source>squares not covered: %1</source>
        <translation>niet bestreken velden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 en nog %n</numerusform>
            <numerusform>%1 en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 taken up</source>
        <translation>%1 weggenomen</translation>
    </message>
    <message>
        <source>queen on %1</source>
        <translation>dame op %1</translation>
    </message>
    <message>
        <source>no covering of %1 by %1 uses fewer than %2 queens</source>
        <translation>geen bedekking van %1 bij %1 gebruikt minder dan %2 dames</translation>
    </message>
    <message numerus="yes">
        <source>going on with %n queens</source>
        <translation>
            <numerusform>verder met %n dame</numerusform>
            <numerusform>verder met %n dames</numerusform>
        </translation>
    </message>
    <message>
        <source>steps are played in solve mode</source>
        <translation>stappen zijn er in de oplosmodus</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, the largest</source>
        <translation>%1, het grootst</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <translation>%1, het kleinst</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>de zoektocht loopt</translation>
    </message>
    <message>
        <source>%1, the only square not covered</source>
        <translation>%1, het enige niet bestreken veld</translation>
    </message>
    <message>
        <source>every square is covered</source>
        <translation>alle velden zijn bestreken</translation>
    </message>
</context>
<context>
    <name>SearchProgressLine</name>
    <message>
        <source>1 step in %1</source>
        <translation>1 stap in %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps in %2</source>
        <translation>
            <numerusform>%1 stap in %2</numerusform>
            <numerusform>%1 stappen in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no covering of %1 × %1 uses fewer than %2 queens</source>
        <translation>geen bedekking van %1 × %1 gebruikt minder dan %2 dames</translation>
    </message>
    <message>
        <source>about %1 %</source>
        <translation>ongeveer %1 %</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · estimating</source>
        <translation>%1 · hele zoektocht: %2 gedaan · wordt geschat</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · more than a day left</source>
        <translation>%1 · hele zoektocht: %2 gedaan · nog meer dan een dag</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · about %3 left</source>
        <translation>%1 · hele zoektocht: %2 gedaan · nog ongeveer %3</translation>
    </message>
</context>
<context>
    <name>SitePicture</name>
    <message>
        <source>math puzzles</source>
        <extracomment>The site picture&apos;s words, white on a small navy label (79 by 19 pixels): keep them short.</extracomment>
        <translation>wiskundepuzzels</translation>
    </message>
</context>
</TS>
