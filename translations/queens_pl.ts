<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>queen</source>
        <translation>hetman</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>atakowane</translation>
    </message>
    <message>
        <source>not covered</source>
        <translation>nieatakowane</translation>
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
        <translation>szachownica</translation>
    </message>
    <message>
        <source>edge of the board</source>
        <translation>krawędź szachownicy</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>how many queens are needed to cover a chessboard?</source>
        <translation>Ile hetmanów trzeba, by atakować całą szachownicę?</translation>
    </message>
    <message>
        <source>welcome at the queens puzzle</source>
        <translation>Witaj w łamigłówce z hetmanami</translation>
    </message>
    <message>
        <source>solve puzzle by yourself</source>
        <translation>Rozwiąż łamigłówkę samodzielnie</translation>
    </message>
    <message>
        <source>click GO to solve</source>
        <translation>Kliknij START, by znaleźć rozwiązanie</translation>
    </message>
    <message>
        <source>field already covered</source>
        <translation>Pole jest już atakowane</translation>
    </message>
    <message>
        <source>all fields covered</source>
        <translation>Wszystkie pola są atakowane</translation>
    </message>
    <message>
        <source>puzzle solved. Press GO for more solutions.</source>
        <translation>Rozwiązane! START szuka kolejnych rozwiązań.</translation>
    </message>
    <message>
        <source>solving puzzle...</source>
        <translation>Szukam rozwiązania…</translation>
    </message>
    <message>
        <source>click RESET first</source>
        <translation>Najpierw kliknij ZERUJ</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>Brak rozwiązania</translation>
    </message>
    <message>
        <source>search interrupted</source>
        <translation>Szukanie przerwane</translation>
    </message>
    <message>
        <source>queens puzzle</source>
        <translation>łamigłówka z hetmanami</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>zeruj</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>START</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>try</source>
        <translation>graj</translation>
    </message>
    <message>
        <source>visit wbsite</source>
        <translation>Odwiedź stronę</translation>
    </message>
    <message>
        <source>on line help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>in solve mode GO places the queens</source>
        <translation>w trybie auto hetmany ustawia START</translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>szachownica wyczyszczona</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
</context>
<context>
    <name>SitePicture</name>
    <message>
        <source>math puzzles</source>
        <extracomment>The site picture&apos;s words, white on a small navy label (79 by 19 pixels): keep them short.</extracomment>
        <translation>zagadki z matmy</translation>
    </message>
</context>
</TS>
