<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>queen</source>
        <translation>クイーン</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>利きあり</translation>
    </message>
    <message>
        <source>not covered</source>
        <translation>利きなし</translation>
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
        <translation>チェス盤</translation>
    </message>
    <message>
        <source>edge of the board</source>
        <translation>盤の端です</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>how many queens are needed to cover a chessboard?</source>
        <translation>盤の全マスに利きを通すには、クイーンは何個必要？</translation>
    </message>
    <message>
        <source>welcome at the queens puzzle</source>
        <translation>クイーンパズルへようこそ</translation>
    </message>
    <message>
        <source>solve puzzle by yourself</source>
        <translation>自分でパズルを解いてみましょう</translation>
    </message>
    <message>
        <source>click GO to solve</source>
        <translation>「開始」を押すと自動で解きます</translation>
    </message>
    <message>
        <source>field already covered</source>
        <translation>そのマスにはすでに利きがあります</translation>
    </message>
    <message>
        <source>all fields covered</source>
        <translation>すべてのマスに利きがあります</translation>
    </message>
    <message>
        <source>puzzle solved. Press GO for more solutions.</source>
        <translation>解けました。「開始」で次の解を探します。</translation>
    </message>
    <message>
        <source>solving puzzle...</source>
        <translation>解を探しています…</translation>
    </message>
    <message>
        <source>click RESET first</source>
        <translation>先に「クリア」を押してください</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>解はありません</translation>
    </message>
    <message>
        <source>search interrupted</source>
        <translation>探索を中断しました</translation>
    </message>
    <message>
        <source>queens puzzle</source>
        <translation>クイーンパズル</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>solve</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>try</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>visit wbsite</source>
        <translation>ウェブサイトを開く</translation>
    </message>
    <message>
        <source>on line help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>in solve mode GO places the queens</source>
        <translation>自動モードでは「開始」でクイーンを置きます</translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>盤をクリアしました</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤</translation>
    </message>
</context>
<context>
    <name>SitePicture</name>
    <message>
        <source>math puzzles</source>
        <extracomment>The site picture&apos;s words, white on a small navy label (79 by 19 pixels): keep them short.</extracomment>
        <translation>数学パズル</translation>
    </message>
</context>
</TS>
