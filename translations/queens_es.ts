<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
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
        <translation>no atacada</translation>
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
        <translation>tablero</translation>
    </message>
    <message>
        <source>edge of the board</source>
        <translation>borde del tablero</translation>
    </message>
</context>
<context>
    <name>CoverWords</name>
    <message>
        <source>row</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>column</source>
        <translation>columna</translation>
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
        <translation>%1 por la fila</translation>
    </message>
    <message>
        <source>%1 along the column</source>
        <translation>%1 por la columna</translation>
    </message>
    <message>
        <source>%1 along the rising diagonal</source>
        <translation>%1 por la diagonal ascendente</translation>
    </message>
    <message>
        <source>%1 along the falling diagonal</source>
        <translation>%1 por la diagonal descendente</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list but the last two</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 y %2</translation>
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
        <translation>tablero, %1 por %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>how many queens are needed to cover a chessboard?</source>
        <translation>¿Cuántas damas hacen falta para dominar el tablero?</translation>
    </message>
    <message>
        <source>welcome at the queens puzzle</source>
        <translation>Bienvenido al problema de las damas</translation>
    </message>
    <message>
        <source>solve puzzle by yourself</source>
        <translation>Resuelve el problema tú mismo</translation>
    </message>
    <message>
        <source>click GO to solve</source>
        <translation>Pulsa GO para que se resuelva</translation>
    </message>
    <message>
        <source>field already covered</source>
        <translation>Casilla ya atacada</translation>
    </message>
    <message>
        <source>all fields covered</source>
        <translation>Todas las casillas están atacadas</translation>
    </message>
    <message>
        <source>puzzle solved. Press GO for more solutions.</source>
        <translation>¡Resuelto! Pulsa GO para más soluciones.</translation>
    </message>
    <message>
        <source>solving puzzle...</source>
        <translation>Buscando una solución…</translation>
    </message>
    <message>
        <source>click RESET first</source>
        <translation>Pulsa primero BORRAR</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>No hay solución</translation>
    </message>
    <message>
        <source>search interrupted</source>
        <translation>Búsqueda interrumpida</translation>
    </message>
    <message>
        <source>queens puzzle</source>
        <translation>problema de las damas</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damas</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>borrar</translation>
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
        <translation>jugar</translation>
    </message>
    <message>
        <source>visit wbsite</source>
        <translation>Visitar el sitio web</translation>
    </message>
    <message>
        <source>on line help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>in solve mode GO places the queens</source>
        <translation>en modo auto, GO coloca las damas</translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>tablero borrado</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>%1 runs one step</source>
        <translation>%1 da un paso</translation>
    </message>
    <message>
        <source>no search running</source>
        <translation>no hay búsqueda en curso</translation>
    </message>
    <message>
        <source>help page opened</source>
        <translation>página de ayuda abierta</translation>
    </message>
    <message>
        <source>website opened</source>
        <translation>sitio web abierto</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nada que deshacer</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nada que rehacer</translation>
    </message>
    <message>
        <source>no hint: this board takes too long to answer</source>
        <translation>sin pista: este tablero tarda demasiado en responderse</translation>
    </message>
    <message>
        <source>no step to go back to</source>
        <translation>no hay paso al que volver</translation>
    </message>
    <message>
        <source>hint: a queen on %1</source>
        <translation>pista: una dama en %1</translation>
    </message>
    <message>
        <source>no covering with %1 queens keeps these; take up %2</source>
        <translation>ningún recubrimiento con %1 damas conserva estas; retira %2</translation>
    </message>
    <message>
        <source>a new best</source>
        <translation>nuevo récord</translation>
    </message>
    <message>
        <source>undone: %1</source>
        <translation>deshecho: %1</translation>
    </message>
    <message>
        <source>redone: %1</source>
        <translation>rehecho: %1</translation>
    </message>
    <message>
        <source>hints are given in try mode</source>
        <translation>las pistas se dan en el modo jugar</translation>
    </message>
    <message>
        <source>copied: %1</source>
        <translation>copiado: %1</translation>
    </message>
    <message>
        <source>positions are pasted in try mode</source>
        <translation>las posiciones se pegan en el modo jugar</translation>
    </message>
    <message>
        <source>position opened: %1</source>
        <translation>posición abierta: %1</translation>
    </message>
    <message>
        <source>in try mode undo takes a queen back</source>
        <translation>en el modo jugar, deshacer retira una dama</translation>
    </message>
    <message>
        <source>step %1 back: %2</source>
        <translation>paso %1 atrás: %2</translation>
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
        <translation>1 casilla sin cubrir</translation>
    </message>
    <message numerus="yes">
        <source>%n squares not covered</source>
        <translation>
            <numerusform>%n casilla sin cubrir</numerusform>
            <numerusform>%n casillas sin cubrir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n queens; the fewest that cover %1 × %1 is %2</source>
        <translation>
            <numerusform>con %n dama; el mínimo que cubre %1 × %1 es %2</numerusform>
            <numerusform>con %n damas; el mínimo que cubre %1 × %1 es %2</numerusform>
        </translation>
    </message>
    <message>
        <source>with 1 queen: the fewest there is</source>
        <translation>con 1 dama: la menor cantidad posible</translation>
    </message>
    <message numerus="yes">
        <source>with %n queens: the fewest there is</source>
        <translation>
            <numerusform>con %n dama: la menor cantidad posible</numerusform>
            <numerusform>con %n damas: la menor cantidad posible</numerusform>
        </translation>
    </message>
    <message>
        <source>your best on %1 × %1: 1 queen</source>
        <translation>tu récord en %1 × %1: 1 dama</translation>
    </message>
    <message numerus="yes">
        <source>your best on %1 × %1: %n queens</source>
        <translation>
            <numerusform>tu récord en %1 × %1: %n dama</numerusform>
            <numerusform>tu récord en %1 × %1: %n damas</numerusform>
        </translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>ninguna dama en el tablero</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>damas en %1</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>la búsqueda está en curso</translation>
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
        <translation>paso a paso</translation>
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
        <translation>%1, principio de la lista</translation>
    </message>
    <message>
        <source>%1, bottom of the list</source>
        <translation>%1, final de la lista</translation>
    </message>
</context>
<context>
    <name>PositionWords</name>
    <message>
        <source>the text names no squares</source>
        <translation>el texto no nombra ninguna casilla</translation>
    </message>
    <message>
        <source>a position is one line; the text has more</source>
        <translation>una posición ocupa una línea; el texto tiene más</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a board from 1 × 1 to 26 × 26</source>
        <translation>«%1» no es un tablero de 1 × 1 a 26 × 26</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a square of %2 × %2</source>
        <translation>«%1» no es una casilla de %2 × %2</translation>
    </message>
    <message>
        <source>%1 is named twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 and %2 are on one row</source>
        <translation>%1 y %2 están en una misma fila</translation>
    </message>
    <message>
        <source>%1 and %2 are on one column</source>
        <translation>%1 y %2 están en una misma columna</translation>
    </message>
    <message>
        <source>%1 and %2 are on one diagonal</source>
        <translation>%1 y %2 están en una misma diagonal</translation>
    </message>
</context>
<context>
    <name>ReaderWords</name>
    <message>
        <source>puzzle solved: queens on %1. Press GO for more solutions.</source>
        <translation>¡Resuelto! Damas en %1. Pulsa GO para más soluciones.</translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>ninguna dama en el tablero</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>damas en %1</translation>
    </message>
    <message>
        <source>squares not covered: %1</source>
        <translation>casillas sin cubrir: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 taken up</source>
        <translation>%1 retirada</translation>
    </message>
    <message>
        <source>queen on %1</source>
        <translation>dama en %1</translation>
    </message>
    <message>
        <source>no covering of %1 by %1 uses fewer than %2 queens</source>
        <translation>ningún cubrimiento de %1 por %1 usa menos de %2 damas</translation>
    </message>
    <message numerus="yes">
        <source>going on with %n queens</source>
        <translation>
            <numerusform>se sigue con %n dama</numerusform>
            <numerusform>se sigue con %n damas</numerusform>
        </translation>
    </message>
    <message>
        <source>steps are played in solve mode</source>
        <translation>los pasos se dan en el modo resolver</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, the largest</source>
        <translation>%1, el máximo</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <translation>%1, el mínimo</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>la búsqueda está en curso</translation>
    </message>
    <message>
        <source>%1, the only square not covered</source>
        <translation>%1, la única casilla sin cubrir</translation>
    </message>
    <message>
        <source>every square is covered</source>
        <translation>todas las casillas están cubiertas</translation>
    </message>
</context>
<context>
    <name>SearchProgressLine</name>
    <message>
        <source>1 step in %1</source>
        <translation>1 paso en %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps in %2</source>
        <translation>
            <numerusform>%1 paso en %2</numerusform>
            <numerusform>%1 pasos en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no covering of %1 × %1 uses fewer than %2 queens</source>
        <translation>ningún recubrimiento de %1 × %1 usa menos de %2 damas</translation>
    </message>
    <message>
        <source>about %1 %</source>
        <translation>cerca del %1 %</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · estimating</source>
        <translation>%1 · toda la búsqueda: hecho %2 · estimando</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · more than a day left</source>
        <translation>%1 · toda la búsqueda: hecho %2 · queda más de un día</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · about %3 left</source>
        <translation>%1 · toda la búsqueda: hecho %2 · quedan unos %3</translation>
    </message>
</context>
<context>
    <name>SitePicture</name>
    <message>
        <source>math puzzles</source>
        <extracomment>The site picture&apos;s words, white on a small navy label (79 by 19 pixels): keep them short.</extracomment>
        <translation>puzles de mates</translation>
    </message>
</context>
</TS>
