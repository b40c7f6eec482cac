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
    <name>CoverWords</name>
    <message>
        <source>row</source>
        <translation>横の列</translation>
    </message>
    <message>
        <source>column</source>
        <translation>縦の列</translation>
    </message>
    <message>
        <source>rising diagonal</source>
        <translation>右上がりの斜め</translation>
    </message>
    <message>
        <source>falling diagonal</source>
        <translation>右下がりの斜め</translation>
    </message>
    <message>
        <source>%1 along the row</source>
        <translation>%1 (横の列)</translation>
    </message>
    <message>
        <source>%1 along the column</source>
        <translation>%1 (縦の列)</translation>
    </message>
    <message>
        <source>%1 along the rising diagonal</source>
        <translation>%1 (右上がりの斜め)</translation>
    </message>
    <message>
        <source>%1 along the falling diagonal</source>
        <translation>%1 (右下がりの斜め)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list but the last two</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>covered by %1</source>
        <translation>%1の利きあり</translation>
    </message>
    <message numerus="yes">
        <source>covered by %n queens: %1</source>
        <translation>
            <numerusform>%n個のクイーンの利きあり: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>board, %1 by %1</source>
        <translation>チェス盤、%1×%1</translation>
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
    <message>
        <source>Pace</source>
        <translation>速さ</translation>
    </message>
    <message>
        <source>%1 runs one step</source>
        <translation>%1 で1ステップ進む</translation>
    </message>
    <message>
        <source>no search running</source>
        <translation>探索は行われていません</translation>
    </message>
    <message>
        <source>help page opened</source>
        <translation>ヘルプページを開きました</translation>
    </message>
    <message>
        <source>website opened</source>
        <translation>ウェブサイトを開きました</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>元に戻すものはありません</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>やり直すものはありません</translation>
    </message>
    <message>
        <source>no hint: this board takes too long to answer</source>
        <translation>ヒントなし: この盤は答えるのに時間がかかりすぎます</translation>
    </message>
    <message>
        <source>no step to go back to</source>
        <translation>戻れるステップがありません</translation>
    </message>
    <message>
        <source>hint: a queen on %1</source>
        <translation>ヒント: %1 にクイーン</translation>
    </message>
    <message>
        <source>no covering with %1 queens keeps these; take up %2</source>
        <translation>このままでは %1 個で覆えません。%2 を取る</translation>
    </message>
    <message>
        <source>a new best</source>
        <translation>自己ベスト更新</translation>
    </message>
    <message>
        <source>undone: %1</source>
        <translation>元に戻しました: %1</translation>
    </message>
    <message>
        <source>redone: %1</source>
        <translation>やり直しました: %1</translation>
    </message>
    <message>
        <source>hints are given in try mode</source>
        <translation>ヒントは手動モードで出ます</translation>
    </message>
    <message>
        <source>copied: %1</source>
        <translation>コピーしました: %1</translation>
    </message>
    <message>
        <source>positions are pasted in try mode</source>
        <translation>局面は手動モードで貼り付けます</translation>
    </message>
    <message>
        <source>position opened: %1</source>
        <translation>局面を開きました: %1</translation>
    </message>
    <message>
        <source>in try mode undo takes a queen back</source>
        <translation>手動モードでは元に戻すでクイーンを戻せます</translation>
    </message>
    <message>
        <source>step %1 back: %2</source>
        <translation>%1 ステップ目に戻りました: %2</translation>
    </message>
    <message>
        <source>1 queen</source>
        <translation>クイーン 1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n queens</source>
        <translation>
            <numerusform>クイーン %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>1 square not covered</source>
        <translation>利きのないマス 1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n squares not covered</source>
        <translation>
            <numerusform>利きのないマス %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n queens; the fewest that cover %1 × %1 is %2</source>
        <translation>
            <numerusform>クイーン %n 個。%1 × %1 の最少は %2 個です</numerusform>
        </translation>
    </message>
    <message>
        <source>with 1 queen: the fewest there is</source>
        <translation>クイーン 1 個: これが最少です</translation>
    </message>
    <message numerus="yes">
        <source>with %n queens: the fewest there is</source>
        <translation>
            <numerusform>クイーン %n 個: これが最少です</numerusform>
        </translation>
    </message>
    <message>
        <source>your best on %1 × %1: 1 queen</source>
        <translation>%1 × %1 の自己ベスト: クイーン 1 個</translation>
    </message>
    <message numerus="yes">
        <source>your best on %1 × %1: %n queens</source>
        <translation>
            <numerusform>%1 × %1 の自己ベスト: クイーン %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>盤にクイーンはありません</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>クイーン: %1</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>探索中です</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <source>largest: %1</source>
        <translation>最大: %1</translation>
    </message>
    <message>
        <source>smallest: %1</source>
        <translation>最小: %1</translation>
    </message>
</context>
<context>
    <name>PaceBox</name>
    <message>
        <source>step</source>
        <translation>1ステップずつ</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>%1, top of the list</source>
        <translation>%1、リストの先頭</translation>
    </message>
    <message>
        <source>%1, bottom of the list</source>
        <translation>%1、リストの末尾</translation>
    </message>
</context>
<context>
    <name>PositionWords</name>
    <message>
        <source>the text names no squares</source>
        <translation>テキストにマスがありません</translation>
    </message>
    <message>
        <source>a position is one line; the text has more</source>
        <translation>局面は 1 行です。テキストに複数行あります</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a board from 1 × 1 to 26 × 26</source>
        <translation>「%1」は 1 × 1 から 26 × 26 の盤ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a square of %2 × %2</source>
        <translation>「%1」は %2 × %2 のマスではありません</translation>
    </message>
    <message>
        <source>%1 is named twice</source>
        <translation>%1 が二度書かれています</translation>
    </message>
    <message>
        <source>%1 and %2 are on one row</source>
        <translation>%1 と %2 は同じ行にあります</translation>
    </message>
    <message>
        <source>%1 and %2 are on one column</source>
        <translation>%1 と %2 は同じ列にあります</translation>
    </message>
    <message>
        <source>%1 and %2 are on one diagonal</source>
        <translation>%1 と %2 は同じ斜線上にあります</translation>
    </message>
</context>
<context>
    <name>ReaderWords</name>
    <message>
        <source>puzzle solved: queens on %1. Press GO for more solutions.</source>
        <translation>解けました。クイーン %1。「開始」で次の解へ。</translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>盤にクイーンはありません</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>クイーン: %1</translation>
    </message>
    <message>
        <source>squares not covered: %1</source>
        <translation>未カバーのマス: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1、ほか%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 taken up</source>
        <translation>%1を取り除きました</translation>
    </message>
    <message>
        <source>queen on %1</source>
        <translation>%1にクイーン</translation>
    </message>
    <message>
        <source>no covering of %1 by %1 uses fewer than %2 queens</source>
        <translation>%1×%1 を%2個未満のクイーンでカバーする方法はありません</translation>
    </message>
    <message numerus="yes">
        <source>going on with %n queens</source>
        <translation>
            <numerusform>%n個のクイーンで続けます</numerusform>
        </translation>
    </message>
    <message>
        <source>steps are played in solve mode</source>
        <translation>ステップは解くモードで実行します</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, the largest</source>
        <translation>%1、最大</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <translation>%1、最小</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>探索中です</translation>
    </message>
    <message>
        <source>%1, the only square not covered</source>
        <translation>%1、ただ一つの未カバーのマス</translation>
    </message>
    <message>
        <source>every square is covered</source>
        <translation>すべてのマスがカバーされています</translation>
    </message>
</context>
<context>
    <name>SearchProgressLine</name>
    <message>
        <source>1 step in %1</source>
        <translation>%1 で 1 ステップ</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps in %2</source>
        <translation>
            <numerusform>%2 で %1 ステップ</numerusform>
        </translation>
    </message>
    <message>
        <source>no covering of %1 × %1 uses fewer than %2 queens</source>
        <translation>%1 × %1 を覆うには少なくとも %2 個のクイーンが必要です</translation>
    </message>
    <message>
        <source>about %1 %</source>
        <translation>約 %1 %</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · estimating</source>
        <translation>%1 · 探索全体: %2 完了 · 見積もり中</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · more than a day left</source>
        <translation>%1 · 探索全体: %2 完了 · 残り1日以上</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · about %3 left</source>
        <translation>%1 · 探索全体: %2 完了 · 残り約 %3</translation>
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
