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
