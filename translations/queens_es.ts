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
