<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>queen</source>
        <translation>ферзь</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>под боем</translation>
    </message>
    <message>
        <source>not covered</source>
        <translation>не под боем</translation>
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
        <translation>доска</translation>
    </message>
    <message>
        <source>edge of the board</source>
        <translation>край доски</translation>
    </message>
</context>
<context>
    <name>CoverWords</name>
    <message>
        <source>row</source>
        <translation>горизонталь</translation>
    </message>
    <message>
        <source>column</source>
        <translation>вертикаль</translation>
    </message>
    <message>
        <source>rising diagonal</source>
        <translation>восходящая диагональ</translation>
    </message>
    <message>
        <source>falling diagonal</source>
        <translation>нисходящая диагональ</translation>
    </message>
    <message>
        <source>%1 along the row</source>
        <translation>%1 по горизонтали</translation>
    </message>
    <message>
        <source>%1 along the column</source>
        <translation>%1 по вертикали</translation>
    </message>
    <message>
        <source>%1 along the rising diagonal</source>
        <translation>%1 по восходящей диагонали</translation>
    </message>
    <message>
        <source>%1 along the falling diagonal</source>
        <translation>%1 по нисходящей диагонали</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list but the last two</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>covered by %1</source>
        <translation>под боем %1</translation>
    </message>
    <message numerus="yes">
        <source>covered by %n queens: %1</source>
        <translation>
            <numerusform>под боем %n ферзя: %1</numerusform>
            <numerusform>под боем %n ферзей: %1</numerusform>
            <numerusform>под боем %n ферзей: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>board, %1 by %1</source>
        <translation>доска, %1 на %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>how many queens are needed to cover a chessboard?</source>
        <translation>Сколько ферзей нужно, чтобы бить все поля доски?</translation>
    </message>
    <message>
        <source>welcome at the queens puzzle</source>
        <translation>Добро пожаловать в головоломку о ферзях</translation>
    </message>
    <message>
        <source>solve puzzle by yourself</source>
        <translation>Решите головоломку сами</translation>
    </message>
    <message>
        <source>click GO to solve</source>
        <translation>Нажмите ПУСК, чтобы найти решение</translation>
    </message>
    <message>
        <source>field already covered</source>
        <translation>Поле уже под боем</translation>
    </message>
    <message>
        <source>all fields covered</source>
        <translation>Все поля под боем</translation>
    </message>
    <message>
        <source>puzzle solved. Press GO for more solutions.</source>
        <translation>Решено! ПУСК ищет следующие решения.</translation>
    </message>
    <message>
        <source>solving puzzle...</source>
        <translation>Поиск решения…</translation>
    </message>
    <message>
        <source>click RESET first</source>
        <translation>Сначала нажмите СБРОС</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>Решений нет</translation>
    </message>
    <message>
        <source>search interrupted</source>
        <translation>Поиск прерван</translation>
    </message>
    <message>
        <source>queens puzzle</source>
        <translation>головоломка о ферзях</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Ферзи</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>сброс</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>ПУСК</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>try</source>
        <translation>сам</translation>
    </message>
    <message>
        <source>visit wbsite</source>
        <translation>Посетить сайт</translation>
    </message>
    <message>
        <source>on line help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>in solve mode GO places the queens</source>
        <translation>в режиме «авто» ферзей ставит ПУСК</translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>доска очищена</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>%1 runs one step</source>
        <translation>%1 делает один шаг</translation>
    </message>
    <message>
        <source>no search running</source>
        <translation>поиск не идёт</translation>
    </message>
    <message>
        <source>help page opened</source>
        <translation>справка открыта</translation>
    </message>
    <message>
        <source>website opened</source>
        <translation>сайт открыт</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>не удаётся открыть %1</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>нечего отменить</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>нечего повторить</translation>
    </message>
    <message>
        <source>no hint: this board takes too long to answer</source>
        <translation>нет подсказки: эта доска требует слишком много времени</translation>
    </message>
    <message>
        <source>no step to go back to</source>
        <translation>нет шага, к которому можно вернуться</translation>
    </message>
    <message>
        <source>hint: a queen on %1</source>
        <translation>подсказка: ферзь на %1</translation>
    </message>
    <message>
        <source>no covering with %1 queens keeps these; take up %2</source>
        <translation>ни одно покрытие %1 ферзями не сохраняет этих; уберите %2</translation>
    </message>
    <message>
        <source>a new best</source>
        <translation>новый рекорд</translation>
    </message>
    <message>
        <source>undone: %1</source>
        <translation>отменено: %1</translation>
    </message>
    <message>
        <source>redone: %1</source>
        <translation>повторено: %1</translation>
    </message>
    <message>
        <source>hints are given in try mode</source>
        <translation>подсказки даются в режиме «сам»</translation>
    </message>
    <message>
        <source>copied: %1</source>
        <translation>скопировано: %1</translation>
    </message>
    <message>
        <source>positions are pasted in try mode</source>
        <translation>позиции вставляются в режиме «сам»</translation>
    </message>
    <message>
        <source>position opened: %1</source>
        <translation>позиция открыта: %1</translation>
    </message>
    <message>
        <source>in try mode undo takes a queen back</source>
        <translation>в режиме «сам» отмена убирает ферзя</translation>
    </message>
    <message>
        <source>step %1 back: %2</source>
        <translation>шаг %1 назад: %2</translation>
    </message>
    <message>
        <source>1 queen</source>
        <translation>1 ферзь</translation>
    </message>
    <message numerus="yes">
        <source>%n queens</source>
        <translation>
            <numerusform>%n ферзь</numerusform>
            <numerusform>%n ферзя</numerusform>
            <numerusform>%n ферзей</numerusform>
        </translation>
    </message>
    <message>
        <source>1 square not covered</source>
        <translation>1 поле не покрыто</translation>
    </message>
    <message numerus="yes">
        <source>%n squares not covered</source>
        <translation>
            <numerusform>%n поле не покрыто</numerusform>
            <numerusform>%n поля не покрыты</numerusform>
            <numerusform>%n полей не покрыто</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n queens; the fewest that cover %1 × %1 is %2</source>
        <translation>
            <numerusform>с %n ферзём; для %1 × %1 достаточно %2</numerusform>
            <numerusform>с %n ферзями; для %1 × %1 достаточно %2</numerusform>
            <numerusform>с %n ферзями; для %1 × %1 достаточно %2</numerusform>
        </translation>
    </message>
    <message>
        <source>with 1 queen: the fewest there is</source>
        <translation>с 1 ферзём: меньше нельзя</translation>
    </message>
    <message numerus="yes">
        <source>with %n queens: the fewest there is</source>
        <translation>
            <numerusform>с %n ферзём: меньше нельзя</numerusform>
            <numerusform>с %n ферзями: меньше нельзя</numerusform>
            <numerusform>с %n ферзями: меньше нельзя</numerusform>
        </translation>
    </message>
    <message>
        <source>your best on %1 × %1: 1 queen</source>
        <translation>ваш рекорд на %1 × %1: 1 ферзь</translation>
    </message>
    <message numerus="yes">
        <source>your best on %1 × %1: %n queens</source>
        <translation>
            <numerusform>ваш рекорд на %1 × %1: %n ферзь</numerusform>
            <numerusform>ваш рекорд на %1 × %1: %n ферзя</numerusform>
            <numerusform>ваш рекорд на %1 × %1: %n ферзей</numerusform>
        </translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>на доске нет ферзей</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>ферзи на %1</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>поиск идёт</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <source>largest: %1</source>
        <translation>не больше %1</translation>
    </message>
    <message>
        <source>smallest: %1</source>
        <translation>не меньше %1</translation>
    </message>
</context>
<context>
    <name>PaceBox</name>
    <message>
        <source>step</source>
        <translation>по шагам</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычный</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>быстрый</translation>
    </message>
    <message>
        <source>%1, top of the list</source>
        <translation>%1, начало списка</translation>
    </message>
    <message>
        <source>%1, bottom of the list</source>
        <translation>%1, конец списка</translation>
    </message>
</context>
<context>
    <name>PositionWords</name>
    <message>
        <source>the text names no squares</source>
        <translation>в тексте нет ни одного поля</translation>
    </message>
    <message>
        <source>a position is one line; the text has more</source>
        <translation>позиция — это одна строка; в тексте их больше</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a board from 1 × 1 to 26 × 26</source>
        <translation>«%1» — не доска от 1 × 1 до 26 × 26</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a square of %2 × %2</source>
        <translation>«%1» — не поле доски %2 × %2</translation>
    </message>
    <message>
        <source>%1 is named twice</source>
        <translation>%1 названо дважды</translation>
    </message>
    <message>
        <source>%1 and %2 are on one row</source>
        <translation>%1 и %2 стоят на одной горизонтали</translation>
    </message>
    <message>
        <source>%1 and %2 are on one column</source>
        <translation>%1 и %2 стоят на одной вертикали</translation>
    </message>
    <message>
        <source>%1 and %2 are on one diagonal</source>
        <translation>%1 и %2 стоят на одной диагонали</translation>
    </message>
</context>
<context>
    <name>ReaderWords</name>
    <message>
        <source>puzzle solved: queens on %1. Press GO for more solutions.</source>
        <translation>Решено: ферзи на %1. ПУСК ищет следующие решения.</translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>на доске нет ферзей</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>ферзи на %1</translation>
    </message>
    <message>
        <source>squares not covered: %1</source>
        <translation>непокрытых полей: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 taken up</source>
        <translation>%1 снят</translation>
    </message>
    <message>
        <source>queen on %1</source>
        <translation>ферзь на %1</translation>
    </message>
    <message>
        <source>no covering of %1 by %1 uses fewer than %2 queens</source>
        <translation>для %1 на %1 нужно не меньше %2 ферзей</translation>
    </message>
    <message numerus="yes">
        <source>going on with %n queens</source>
        <translation>
            <numerusform>продолжаем с %n ферзём</numerusform>
            <numerusform>продолжаем с %n ферзями</numerusform>
            <numerusform>продолжаем с %n ферзями</numerusform>
        </translation>
    </message>
    <message>
        <source>steps are played in solve mode</source>
        <translation>шаги делаются в режиме решения</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, the largest</source>
        <translation>%1, наибольший</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <translation>%1, наименьший</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>поиск идёт</translation>
    </message>
    <message>
        <source>%1, the only square not covered</source>
        <translation>%1, единственное поле не под боем</translation>
    </message>
    <message>
        <source>every square is covered</source>
        <translation>все поля под боем</translation>
    </message>
</context>
<context>
    <name>SearchProgressLine</name>
    <message>
        <source>1 step in %1</source>
        <translation>1 шаг за %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps in %2</source>
        <translation>
            <numerusform>%1 шаг за %2</numerusform>
            <numerusform>%1 шага за %2</numerusform>
            <numerusform>%1 шагов за %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no covering of %1 × %1 uses fewer than %2 queens</source>
        <translation>для %1 × %1 нужно не меньше %2 ферзей</translation>
    </message>
    <message>
        <source>about %1 %</source>
        <translation>около %1 %</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · estimating</source>
        <translation>%1 · весь поиск: сделано %2 · оценивается</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · more than a day left</source>
        <translation>%1 · весь поиск: сделано %2 · осталось больше суток</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · about %3 left</source>
        <translation>%1 · весь поиск: сделано %2 · осталось около %3</translation>
    </message>
</context>
<context>
    <name>SitePicture</name>
    <message>
        <source>math puzzles</source>
        <extracomment>The site picture&apos;s words, white on a small navy label (79 by 19 pixels): keep them short.</extracomment>
        <translation>Головоломки</translation>
    </message>
</context>
</TS>
