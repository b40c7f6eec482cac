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
    <name>CoverWords</name>
    <message>
        <source>row</source>
        <translation>横行</translation>
    </message>
    <message>
        <source>column</source>
        <translation>纵列</translation>
    </message>
    <message>
        <source>rising diagonal</source>
        <translation>上升斜线</translation>
    </message>
    <message>
        <source>falling diagonal</source>
        <translation>下降斜线</translation>
    </message>
    <message>
        <source>%1 along the row</source>
        <translation>%1（横行）</translation>
    </message>
    <message>
        <source>%1 along the column</source>
        <translation>%1（纵列）</translation>
    </message>
    <message>
        <source>%1 along the rising diagonal</source>
        <translation>%1（上升斜线）</translation>
    </message>
    <message>
        <source>%1 along the falling diagonal</source>
        <translation>%1（下降斜线）</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list but the last two</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>covered by %1</source>
        <translation>被 %1 控制</translation>
    </message>
    <message numerus="yes">
        <source>covered by %n queens: %1</source>
        <translation>
            <numerusform>被 %n 个皇后控制：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>board, %1 by %1</source>
        <translation>棋盘，%1 乘 %1</translation>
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
    <message>
        <source>Pace</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>%1 runs one step</source>
        <translation>%1 执行一步</translation>
    </message>
    <message>
        <source>no search running</source>
        <translation>没有正在进行的搜索</translation>
    </message>
    <message>
        <source>help page opened</source>
        <translation>已打开帮助页</translation>
    </message>
    <message>
        <source>website opened</source>
        <translation>已打开网站</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>没有可重做的操作</translation>
    </message>
    <message>
        <source>no hint: this board takes too long to answer</source>
        <translation>没有提示：这个棋盘需要的时间太长</translation>
    </message>
    <message>
        <source>no step to go back to</source>
        <translation>没有可以退回的步骤</translation>
    </message>
    <message>
        <source>hint: a queen on %1</source>
        <translation>提示：在 %1 放一个皇后</translation>
    </message>
    <message>
        <source>no covering with %1 queens keeps these; take up %2</source>
        <translation>没有用 %1 个皇后并保留这些的覆盖；请拿走 %2</translation>
    </message>
    <message>
        <source>a new best</source>
        <translation>新纪录</translation>
    </message>
    <message>
        <source>undone: %1</source>
        <translation>已撤销：%1</translation>
    </message>
    <message>
        <source>redone: %1</source>
        <translation>已重做：%1</translation>
    </message>
    <message>
        <source>hints are given in try mode</source>
        <translation>提示只在手动模式下给出</translation>
    </message>
    <message>
        <source>copied: %1</source>
        <translation>已复制：%1</translation>
    </message>
    <message>
        <source>positions are pasted in try mode</source>
        <translation>局面在手动模式下粘贴</translation>
    </message>
    <message>
        <source>position opened: %1</source>
        <translation>已打开局面：%1</translation>
    </message>
    <message>
        <source>in try mode undo takes a queen back</source>
        <translation>在手动模式下撤销会拿回一个皇后</translation>
    </message>
    <message>
        <source>step %1 back: %2</source>
        <translation>退回到第 %1 步：%2</translation>
    </message>
    <message>
        <source>1 queen</source>
        <translation>1 个皇后</translation>
    </message>
    <message numerus="yes">
        <source>%n queens</source>
        <translation>
            <numerusform>%n 个皇后</numerusform>
        </translation>
    </message>
    <message>
        <source>1 square not covered</source>
        <translation>1 个格子未覆盖</translation>
    </message>
    <message numerus="yes">
        <source>%n squares not covered</source>
        <translation>
            <numerusform>%n 个格子未覆盖</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n queens; the fewest that cover %1 × %1 is %2</source>
        <translation>
            <numerusform>用了 %n 个皇后；覆盖 %1 × %1 最少需要 %2 个</numerusform>
        </translation>
    </message>
    <message>
        <source>with 1 queen: the fewest there is</source>
        <translation>用了 1 个皇后：这是最少的</translation>
    </message>
    <message numerus="yes">
        <source>with %n queens: the fewest there is</source>
        <translation>
            <numerusform>用了 %n 个皇后：这是最少的</numerusform>
        </translation>
    </message>
    <message>
        <source>your best on %1 × %1: 1 queen</source>
        <translation>你在 %1 × %1 上的纪录：1 个皇后</translation>
    </message>
    <message numerus="yes">
        <source>your best on %1 × %1: %n queens</source>
        <translation>
            <numerusform>你在 %1 × %1 上的纪录：%n 个皇后</numerusform>
        </translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>棋盘上没有皇后</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>皇后在 %1</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>正在搜索</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <source>largest: %1</source>
        <translation>最大：%1</translation>
    </message>
    <message>
        <source>smallest: %1</source>
        <translation>最小：%1</translation>
    </message>
</context>
<context>
    <name>PaceBox</name>
    <message>
        <source>step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>%1, top of the list</source>
        <translation>%1，列表开头</translation>
    </message>
    <message>
        <source>%1, bottom of the list</source>
        <translation>%1，列表末尾</translation>
    </message>
</context>
<context>
    <name>PositionWords</name>
    <message>
        <source>the text names no squares</source>
        <translation>这段文字没有任何格子</translation>
    </message>
    <message>
        <source>a position is one line; the text has more</source>
        <translation>局面只有一行；这段文字有多行</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a board from 1 × 1 to 26 × 26</source>
        <translation>“%1”不是 1 × 1 到 26 × 26 的棋盘</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a square of %2 × %2</source>
        <translation>“%1”不是 %2 × %2 的格子</translation>
    </message>
    <message>
        <source>%1 is named twice</source>
        <translation>%1 出现了两次</translation>
    </message>
    <message>
        <source>%1 and %2 are on one row</source>
        <translation>%1 和 %2 在同一行</translation>
    </message>
    <message>
        <source>%1 and %2 are on one column</source>
        <translation>%1 和 %2 在同一列</translation>
    </message>
    <message>
        <source>%1 and %2 are on one diagonal</source>
        <translation>%1 和 %2 在同一条斜线上</translation>
    </message>
</context>
<context>
    <name>ReaderWords</name>
    <message>
        <source>puzzle solved: queens on %1. Press GO for more solutions.</source>
        <translation>已解出：皇后在 %1。点击“开始”查看更多解。</translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>棋盘上没有皇后</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>皇后在 %1</translation>
    </message>
    <message>
        <source>squares not covered: %1</source>
        <translation>未覆盖的格子：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1，另有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 taken up</source>
        <translation>%1 已移走</translation>
    </message>
    <message>
        <source>queen on %1</source>
        <translation>皇后在 %1</translation>
    </message>
    <message>
        <source>no covering of %1 by %1 uses fewer than %2 queens</source>
        <translation>%1 乘 %1 的覆盖不可能少于 %2 个皇后</translation>
    </message>
    <message numerus="yes">
        <source>going on with %n queens</source>
        <translation>
            <numerusform>继续使用 %n 个皇后</numerusform>
        </translation>
    </message>
    <message>
        <source>steps are played in solve mode</source>
        <translation>单步只在求解模式下进行</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, the largest</source>
        <translation>%1，最大</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <translation>%1，最小</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>%1, the only square not covered</source>
        <translation>%1，唯一未覆盖的格子</translation>
    </message>
    <message>
        <source>every square is covered</source>
        <translation>所有格子都已覆盖</translation>
    </message>
</context>
<context>
    <name>SearchProgressLine</name>
    <message>
        <source>1 step in %1</source>
        <translation>%1 内 1 步</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps in %2</source>
        <translation>
            <numerusform>%2 内 %1 步</numerusform>
        </translation>
    </message>
    <message>
        <source>no covering of %1 × %1 uses fewer than %2 queens</source>
        <translation>覆盖 %1 × %1 至少需要 %2 个皇后</translation>
    </message>
    <message>
        <source>about %1 %</source>
        <translation>约 %1 %</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · estimating</source>
        <translation>%1 · 整个搜索: 完成 %2 · 估算中</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · more than a day left</source>
        <translation>%1 · 整个搜索: 完成 %2 · 剩余超过一天</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · about %3 left</source>
        <translation>%1 · 整个搜索: 完成 %2 · 约剩 %3</translation>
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
