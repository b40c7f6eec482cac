<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>queen</source>
        <translation>皇后</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>已控制</translation>
    </message>
    <message>
        <source>not covered</source>
        <translation>未控制</translation>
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
        <translation>棋盘</translation>
    </message>
    <message>
        <source>edge of the board</source>
        <translation>已到棋盘边缘</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>how many queens are needed to cover a chessboard?</source>
        <translation>需要几个皇后才能控制整个棋盘？</translation>
    </message>
    <message>
        <source>welcome at the queens puzzle</source>
        <translation>欢迎来到皇后谜题</translation>
    </message>
    <message>
        <source>solve puzzle by yourself</source>
        <translation>自己动手解谜</translation>
    </message>
    <message>
        <source>click GO to solve</source>
        <translation>点击“开始”自动求解</translation>
    </message>
    <message>
        <source>field already covered</source>
        <translation>该格已被控制</translation>
    </message>
    <message>
        <source>all fields covered</source>
        <translation>所有格子都已被控制</translation>
    </message>
    <message>
        <source>puzzle solved. Press GO for more solutions.</source>
        <translation>已解出。点击“开始”查看更多解。</translation>
    </message>
    <message>
        <source>solving puzzle...</source>
        <translation>正在求解…</translation>
    </message>
    <message>
        <source>click RESET first</source>
        <translation>请先点击“清空”</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>无解</translation>
    </message>
    <message>
        <source>search interrupted</source>
        <translation>搜索已中断</translation>
    </message>
    <message>
        <source>queens puzzle</source>
        <translation>皇后谜题</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>皇后</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>try</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>visit wbsite</source>
        <translation>访问网站</translation>
    </message>
    <message>
        <source>on line help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>in solve mode GO places the queens</source>
        <translation>自动模式下由“开始”放置皇后</translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>棋盘已清空</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
</context>
<context>
    <name>SitePicture</name>
    <message>
        <source>math puzzles</source>
        <extracomment>The site picture&apos;s words, white on a small navy label (79 by 19 pixels): keep them short.</extracomment>
        <translation>数学谜题</translation>
    </message>
</context>
</TS>
