<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>bedroht</translation>
    </message>
    <message>
        <source>not covered</source>
        <translation>nicht bedroht</translation>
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
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>edge of the board</source>
        <translation>Rand des Bretts</translation>
    </message>
</context>
<context>
    <name>CoverWords</name>
    <message>
        <source>row</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>column</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>rising diagonal</source>
        <translation>steigende Diagonale</translation>
    </message>
    <message>
        <source>falling diagonal</source>
        <translation>fallende Diagonale</translation>
    </message>
    <message>
        <source>%1 along the row</source>
        <translation>%1 auf der Reihe</translation>
    </message>
    <message>
        <source>%1 along the column</source>
        <translation>%1 auf der Linie</translation>
    </message>
    <message>
        <source>%1 along the rising diagonal</source>
        <translation>%1 auf der steigenden Diagonale</translation>
    </message>
    <message>
        <source>%1 along the falling diagonal</source>
        <translation>%1 auf der fallenden Diagonale</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list but the last two</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>covered by %1</source>
        <translation>bedroht von %1</translation>
    </message>
    <message numerus="yes">
        <source>covered by %n queens: %1</source>
        <translation>
            <numerusform>bedroht von %n Dame: %1</numerusform>
            <numerusform>bedroht von %n Damen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>board, %1 by %1</source>
        <translation>Schachbrett, %1 mal %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>how many queens are needed to cover a chessboard?</source>
        <translation>Mit wie vielen Damen bedroht man jedes Feld?</translation>
    </message>
    <message>
        <source>welcome at the queens puzzle</source>
        <translation>Willkommen beim Damenrätsel</translation>
    </message>
    <message>
        <source>solve puzzle by yourself</source>
        <translation>Löse das Rätsel selbst</translation>
    </message>
    <message>
        <source>click GO to solve</source>
        <translation>Mit LOS sucht der Computer eine Lösung</translation>
    </message>
    <message>
        <source>field already covered</source>
        <translation>Das Feld ist schon bedroht</translation>
    </message>
    <message>
        <source>all fields covered</source>
        <translation>Alle Felder sind bedroht</translation>
    </message>
    <message>
        <source>puzzle solved. Press GO for more solutions.</source>
        <translation>Gelöst! LOS zeigt weitere Lösungen.</translation>
    </message>
    <message>
        <source>solving puzzle...</source>
        <translation>Suche eine Lösung…</translation>
    </message>
    <message>
        <source>click RESET first</source>
        <translation>Erst auf LEEREN klicken</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>search interrupted</source>
        <translation>Suche abgebrochen</translation>
    </message>
    <message>
        <source>queens puzzle</source>
        <translation>Damenrätsel</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>leeren</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>lösen</translation>
    </message>
    <message>
        <source>try</source>
        <translation>selbst</translation>
    </message>
    <message>
        <source>visit wbsite</source>
        <translation>Webseite besuchen</translation>
    </message>
    <message>
        <source>on line help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>in solve mode GO places the queens</source>
        <translation>im Lösungsmodus setzt LOS die Damen</translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>Brett geleert</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>%1 runs one step</source>
        <translation>%1 macht einen Schritt</translation>
    </message>
    <message>
        <source>no search running</source>
        <translation>keine Suche läuft</translation>
    </message>
    <message>
        <source>help page opened</source>
        <translation>Hilfeseite geöffnet</translation>
    </message>
    <message>
        <source>website opened</source>
        <translation>Website geöffnet</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>kann %1 nicht öffnen</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nichts zu wiederholen</translation>
    </message>
    <message>
        <source>no hint: this board takes too long to answer</source>
        <translation>kein Tipp: dieses Brett braucht zu lange</translation>
    </message>
    <message>
        <source>no step to go back to</source>
        <translation>kein Schritt zurück mehr</translation>
    </message>
    <message>
        <source>hint: a queen on %1</source>
        <translation>Tipp: eine Dame auf %1</translation>
    </message>
    <message>
        <source>no covering with %1 queens keeps these; take up %2</source>
        <translation>keine Bedeckung mit %1 Damen behält diese; nimm %2 weg</translation>
    </message>
    <message>
        <source>a new best</source>
        <translation>neue Bestleistung</translation>
    </message>
    <message>
        <source>undone: %1</source>
        <translation>rückgängig: %1</translation>
    </message>
    <message>
        <source>redone: %1</source>
        <translation>wiederholt: %1</translation>
    </message>
    <message>
        <source>hints are given in try mode</source>
        <translation>Tipps gibt es im Modus selbst</translation>
    </message>
    <message>
        <source>copied: %1</source>
        <translation>kopiert: %1</translation>
    </message>
    <message>
        <source>positions are pasted in try mode</source>
        <translation>Stellungen werden im Modus selbst eingefügt</translation>
    </message>
    <message>
        <source>position opened: %1</source>
        <translation>Stellung geöffnet: %1</translation>
    </message>
    <message>
        <source>in try mode undo takes a queen back</source>
        <translation>im Modus selbst nimmt Rückgängig eine Dame zurück</translation>
    </message>
    <message>
        <source>step %1 back: %2</source>
        <translation>Schritt %1 zurück: %2</translation>
    </message>
    <message>
        <source>1 queen</source>
        <translation>1 Dame</translation>
    </message>
    <message numerus="yes">
        <source>%n queens</source>
        <translation>
            <numerusform>%n Dame</numerusform>
            <numerusform>%n Damen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 square not covered</source>
        <translation>1 Feld nicht bedroht</translation>
    </message>
    <message numerus="yes">
        <source>%n squares not covered</source>
        <translation>
            <numerusform>%n Feld nicht bedroht</numerusform>
            <numerusform>%n Felder nicht bedroht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n queens; the fewest that cover %1 × %1 is %2</source>
        <translation>
            <numerusform>mit %n Dame; %1 × %1 braucht mindestens %2</numerusform>
            <numerusform>mit %n Damen; %1 × %1 braucht mindestens %2</numerusform>
        </translation>
    </message>
    <message>
        <source>with 1 queen: the fewest there is</source>
        <translation>mit 1 Dame: weniger geht nicht</translation>
    </message>
    <message numerus="yes">
        <source>with %n queens: the fewest there is</source>
        <translation>
            <numerusform>mit %n Dame: weniger geht nicht</numerusform>
            <numerusform>mit %n Damen: weniger geht nicht</numerusform>
        </translation>
    </message>
    <message>
        <source>your best on %1 × %1: 1 queen</source>
        <translation>deine Bestleistung auf %1 × %1: 1 Dame</translation>
    </message>
    <message numerus="yes">
        <source>your best on %1 × %1: %n queens</source>
        <translation>
            <numerusform>deine Bestleistung auf %1 × %1: %n Dame</numerusform>
            <numerusform>deine Bestleistung auf %1 × %1: %n Damen</numerusform>
        </translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>keine Damen auf dem Brett</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>Damen auf %1</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>die Suche läuft</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <source>largest: %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>smallest: %1</source>
        <translation>mindestens %1</translation>
    </message>
</context>
<context>
    <name>PaceBox</name>
    <message>
        <source>step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>%1, top of the list</source>
        <translation>%1, Anfang der Liste</translation>
    </message>
    <message>
        <source>%1, bottom of the list</source>
        <translation>%1, Ende der Liste</translation>
    </message>
</context>
<context>
    <name>PositionWords</name>
    <message>
        <source>the text names no squares</source>
        <translation>der Text nennt keine Felder</translation>
    </message>
    <message>
        <source>a position is one line; the text has more</source>
        <translation>eine Stellung ist eine Zeile; der Text hat mehr</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a board from 1 × 1 to 26 × 26</source>
        <translation>„%1“ ist kein Brett von 1 × 1 bis 26 × 26</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a square of %2 × %2</source>
        <translation>„%1“ ist kein Feld von %2 × %2</translation>
    </message>
    <message>
        <source>%1 is named twice</source>
        <translation>%1 ist doppelt genannt</translation>
    </message>
    <message>
        <source>%1 and %2 are on one row</source>
        <translation>%1 und %2 stehen in einer Reihe</translation>
    </message>
    <message>
        <source>%1 and %2 are on one column</source>
        <translation>%1 und %2 stehen in einer Spalte</translation>
    </message>
    <message>
        <source>%1 and %2 are on one diagonal</source>
        <translation>%1 und %2 stehen auf einer Diagonale</translation>
    </message>
</context>
<context>
    <name>ReaderWords</name>
    <message>
        <source>puzzle solved: queens on %1. Press GO for more solutions.</source>
        <translation>Gelöst: Damen auf %1. LOS zeigt weitere Lösungen.</translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>keine Damen auf dem Brett</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>Damen auf %1</translation>
    </message>
    <message>
        <source>squares not covered: %1</source>
        <translation>nicht bedroht: %1 Felder</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 taken up</source>
        <translation>%1 abgeräumt</translation>
    </message>
    <message>
        <source>queen on %1</source>
        <translation>Dame auf %1</translation>
    </message>
    <message>
        <source>no covering of %1 by %1 uses fewer than %2 queens</source>
        <translation>%1 mal %1 braucht mindestens %2 Damen</translation>
    </message>
    <message numerus="yes">
        <source>going on with %n queens</source>
        <translation>
            <numerusform>weiter mit %n Dame</numerusform>
            <numerusform>weiter mit %n Damen</numerusform>
        </translation>
    </message>
    <message>
        <source>steps are played in solve mode</source>
        <translation>Schritte gibt es im Lösungsmodus</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, the largest</source>
        <translation>%1, am größten</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <translation>%1, am kleinsten</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>die Suche läuft</translation>
    </message>
    <message>
        <source>%1, the only square not covered</source>
        <translation>%1, das einzige nicht bedrohte Feld</translation>
    </message>
    <message>
        <source>every square is covered</source>
        <translation>alle Felder sind bedroht</translation>
    </message>
</context>
<context>
    <name>SearchProgressLine</name>
    <message>
        <source>1 step in %1</source>
        <translation>1 Schritt in %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps in %2</source>
        <translation>
            <numerusform>%1 Schritt in %2</numerusform>
            <numerusform>%1 Schritte in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no covering of %1 × %1 uses fewer than %2 queens</source>
        <translation>%1 × %1 braucht mindestens %2 Damen</translation>
    </message>
    <message>
        <source>about %1 %</source>
        <translation>etwa %1 %</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · estimating</source>
        <translation>%1 · die ganze Suche: %2 erledigt · wird geschätzt</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · more than a day left</source>
        <translation>%1 · die ganze Suche: %2 erledigt · noch mehr als ein Tag</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · about %3 left</source>
        <translation>%1 · die ganze Suche: %2 erledigt · noch etwa %3</translation>
    </message>
</context>
<context>
    <name>SitePicture</name>
    <message>
        <source>math puzzles</source>
        <extracomment>The site picture&apos;s words, white on a small navy label (79 by 19 pixels): keep them short.</extracomment>
        <translation>Mathe-Rätsel</translation>
    </message>
</context>
</TS>
