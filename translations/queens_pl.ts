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
    <name>CoverWords</name>
    <message>
        <source>row</source>
        <translation>rząd</translation>
    </message>
    <message>
        <source>column</source>
        <translation>kolumna</translation>
    </message>
    <message>
        <source>rising diagonal</source>
        <translation>przekątna wznosząca</translation>
    </message>
    <message>
        <source>falling diagonal</source>
        <translation>przekątna opadająca</translation>
    </message>
    <message>
        <source>%1 along the row</source>
        <translation>%1 wzdłuż rzędu</translation>
    </message>
    <message>
        <source>%1 along the column</source>
        <translation>%1 wzdłuż kolumny</translation>
    </message>
    <message>
        <source>%1 along the rising diagonal</source>
        <translation>%1 wzdłuż przekątnej wznoszącej</translation>
    </message>
    <message>
        <source>%1 along the falling diagonal</source>
        <translation>%1 wzdłuż przekątnej opadającej</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list but the last two</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>covered by %1</source>
        <translation>atakowane przez %1</translation>
    </message>
    <message numerus="yes">
        <source>covered by %n queens: %1</source>
        <translation>
            <numerusform>atakowane przez %n hetmana: %1</numerusform>
            <numerusform>atakowane przez %n hetmany: %1</numerusform>
            <numerusform>atakowane przez %n hetmanów: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>board, %1 by %1</source>
        <translation>szachownica, %1 na %1</translation>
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
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>%1 runs one step</source>
        <translation>%1 wykonuje jeden krok</translation>
    </message>
    <message>
        <source>no search running</source>
        <translation>nie trwa żadne wyszukiwanie</translation>
    </message>
    <message>
        <source>help page opened</source>
        <translation>otwarto stronę pomocy</translation>
    </message>
    <message>
        <source>website opened</source>
        <translation>otwarto stronę internetową</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>nie można otworzyć %1</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nie ma czego cofnąć</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nie ma czego ponowić</translation>
    </message>
    <message>
        <source>no hint: this board takes too long to answer</source>
        <translation>brak podpowiedzi: ta szachownica wymaga zbyt wiele czasu</translation>
    </message>
    <message>
        <source>no step to go back to</source>
        <translation>nie ma kroku, do którego można wrócić</translation>
    </message>
    <message>
        <source>hint: a queen on %1</source>
        <translation>podpowiedź: hetman na %1</translation>
    </message>
    <message>
        <source>no covering with %1 queens keeps these; take up %2</source>
        <translation>żadne pokrycie %1 hetmanami nie zachowuje tych; zdejmij %2</translation>
    </message>
    <message>
        <source>a new best</source>
        <translation>nowy rekord</translation>
    </message>
    <message>
        <source>undone: %1</source>
        <translation>cofnięto: %1</translation>
    </message>
    <message>
        <source>redone: %1</source>
        <translation>ponowiono: %1</translation>
    </message>
    <message>
        <source>hints are given in try mode</source>
        <translation>podpowiedzi są w trybie graj</translation>
    </message>
    <message>
        <source>copied: %1</source>
        <translation>skopiowano: %1</translation>
    </message>
    <message>
        <source>positions are pasted in try mode</source>
        <translation>pozycje wkleja się w trybie graj</translation>
    </message>
    <message>
        <source>position opened: %1</source>
        <translation>otwarto pozycję: %1</translation>
    </message>
    <message>
        <source>in try mode undo takes a queen back</source>
        <translation>w trybie graj cofnij zdejmuje hetmana</translation>
    </message>
    <message>
        <source>step %1 back: %2</source>
        <translation>krok %1 wstecz: %2</translation>
    </message>
    <message>
        <source>1 queen</source>
        <translation>1 hetman</translation>
    </message>
    <message numerus="yes">
        <source>%n queens</source>
        <translation>
            <numerusform>%n hetman</numerusform>
            <numerusform>%n hetmany</numerusform>
            <numerusform>%n hetmanów</numerusform>
        </translation>
    </message>
    <message>
        <source>1 square not covered</source>
        <translation>1 pole niepokryte</translation>
    </message>
    <message numerus="yes">
        <source>%n squares not covered</source>
        <translation>
            <numerusform>%n pole niepokryte</numerusform>
            <numerusform>%n pola niepokryte</numerusform>
            <numerusform>%n pól niepokrytych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n queens; the fewest that cover %1 × %1 is %2</source>
        <translation>
            <numerusform>z %n hetmanem; najmniej, ile pokrywa %1 × %1, to %2</numerusform>
            <numerusform>z %n hetmanami; najmniej, ile pokrywa %1 × %1, to %2</numerusform>
            <numerusform>z %n hetmanami; najmniej, ile pokrywa %1 × %1, to %2</numerusform>
        </translation>
    </message>
    <message>
        <source>with 1 queen: the fewest there is</source>
        <translation>z 1 hetmanem: mniej się nie da</translation>
    </message>
    <message numerus="yes">
        <source>with %n queens: the fewest there is</source>
        <translation>
            <numerusform>z %n hetmanem: mniej się nie da</numerusform>
            <numerusform>z %n hetmanami: mniej się nie da</numerusform>
            <numerusform>z %n hetmanami: mniej się nie da</numerusform>
        </translation>
    </message>
    <message>
        <source>your best on %1 × %1: 1 queen</source>
        <translation>twój rekord na %1 × %1: 1 hetman</translation>
    </message>
    <message numerus="yes">
        <source>your best on %1 × %1: %n queens</source>
        <translation>
            <numerusform>twój rekord na %1 × %1: %n hetman</numerusform>
            <numerusform>twój rekord na %1 × %1: %n hetmany</numerusform>
            <numerusform>twój rekord na %1 × %1: %n hetmanów</numerusform>
        </translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>brak hetmanów na szachownicy</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>hetmany na %1</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>wyszukiwanie trwa</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <source>largest: %1</source>
        <translation>najwyżej %1</translation>
    </message>
    <message>
        <source>smallest: %1</source>
        <translation>najmniej %1</translation>
    </message>
</context>
<context>
    <name>PaceBox</name>
    <message>
        <source>step</source>
        <translation>krok po kroku</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalne</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>szybkie</translation>
    </message>
    <message>
        <source>%1, top of the list</source>
        <translation>%1, początek listy</translation>
    </message>
    <message>
        <source>%1, bottom of the list</source>
        <translation>%1, koniec listy</translation>
    </message>
</context>
<context>
    <name>PositionWords</name>
    <message>
        <source>the text names no squares</source>
        <translation>tekst nie wymienia żadnych pól</translation>
    </message>
    <message>
        <source>a position is one line; the text has more</source>
        <translation>pozycja to jeden wiersz; tekst ma ich więcej</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a board from 1 × 1 to 26 × 26</source>
        <translation>„%1” nie jest szachownicą od 1 × 1 do 26 × 26</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a square of %2 × %2</source>
        <translation>„%1” nie jest polem szachownicy %2 × %2</translation>
    </message>
    <message>
        <source>%1 is named twice</source>
        <translation>%1 podano dwa razy</translation>
    </message>
    <message>
        <source>%1 and %2 are on one row</source>
        <translation>%1 i %2 stoją w jednym rzędzie</translation>
    </message>
    <message>
        <source>%1 and %2 are on one column</source>
        <translation>%1 i %2 stoją w jednej kolumnie</translation>
    </message>
    <message>
        <source>%1 and %2 are on one diagonal</source>
        <translation>%1 i %2 stoją na jednej przekątnej</translation>
    </message>
</context>
<context>
    <name>ReaderWords</name>
    <message>
        <source>puzzle solved: queens on %1. Press GO for more solutions.</source>
        <translation>Rozwiązane: hetmany na %1. START szuka kolejnych rozwiązań.</translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>brak hetmanów na szachownicy</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>hetmany na %1</translation>
    </message>
    <message>
        <source>squares not covered: %1</source>
        <translation>pola niepokryte: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 taken up</source>
        <translation>%1 zdjęty</translation>
    </message>
    <message>
        <source>queen on %1</source>
        <translation>hetman na %1</translation>
    </message>
    <message>
        <source>no covering of %1 by %1 uses fewer than %2 queens</source>
        <translation>żadne pokrycie %1 na %1 nie używa mniej niż %2 hetmanów</translation>
    </message>
    <message numerus="yes">
        <source>going on with %n queens</source>
        <translation>
            <numerusform>dalej z %n hetmanem</numerusform>
            <numerusform>dalej z %n hetmanami</numerusform>
            <numerusform>dalej z %n hetmanami</numerusform>
        </translation>
    </message>
    <message>
        <source>steps are played in solve mode</source>
        <translation>kroki wykonuje się w trybie rozwiązywania</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, the largest</source>
        <translation>%1, największy</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <translation>%1, najmniejszy</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>wyszukiwanie trwa</translation>
    </message>
    <message>
        <source>%1, the only square not covered</source>
        <translation>%1, jedyne niepokryte pole</translation>
    </message>
    <message>
        <source>every square is covered</source>
        <translation>wszystkie pola są pokryte</translation>
    </message>
</context>
<context>
    <name>SearchProgressLine</name>
    <message>
        <source>1 step in %1</source>
        <translation>1 krok w %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps in %2</source>
        <translation>
            <numerusform>%1 krok w %2</numerusform>
            <numerusform>%1 kroki w %2</numerusform>
            <numerusform>%1 kroków w %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no covering of %1 × %1 uses fewer than %2 queens</source>
        <translation>żadne pokrycie %1 × %1 nie używa mniej niż %2 hetmanów</translation>
    </message>
    <message>
        <source>about %1 %</source>
        <translation>około %1 %</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · estimating</source>
        <translation>%1 · całe przeszukiwanie: zrobiono %2 · szacowanie</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · more than a day left</source>
        <translation>%1 · całe przeszukiwanie: zrobiono %2 · zostało ponad dzień</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · about %3 left</source>
        <translation>%1 · całe przeszukiwanie: zrobiono %2 · zostało około %3</translation>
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
