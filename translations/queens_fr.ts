<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>contrôlée</translation>
    </message>
    <message>
        <source>not covered</source>
        <translation>non contrôlée</translation>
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
        <translation>échiquier</translation>
    </message>
    <message>
        <source>edge of the board</source>
        <translation>bord de l’échiquier</translation>
    </message>
</context>
<context>
    <name>CoverWords</name>
    <message>
        <source>row</source>
        <translation>rangée</translation>
    </message>
    <message>
        <source>column</source>
        <translation>colonne</translation>
    </message>
    <message>
        <source>rising diagonal</source>
        <translation>diagonale montante</translation>
    </message>
    <message>
        <source>falling diagonal</source>
        <translation>diagonale descendante</translation>
    </message>
    <message>
        <source>%1 along the row</source>
        <translation>%1 par la rangée</translation>
    </message>
    <message>
        <source>%1 along the column</source>
        <translation>%1 par la colonne</translation>
    </message>
    <message>
        <source>%1 along the rising diagonal</source>
        <translation>%1 par la diagonale montante</translation>
    </message>
    <message>
        <source>%1 along the falling diagonal</source>
        <translation>%1 par la diagonale descendante</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list but the last two</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>covered by %1</source>
        <translation>contrôlée par %1</translation>
    </message>
    <message numerus="yes">
        <source>covered by %n queens: %1</source>
        <translation>
            <numerusform>contrôlée par %n dame : %1</numerusform>
            <numerusform>contrôlée par %n dames : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>board, %1 by %1</source>
        <translation>échiquier, %1 sur %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>how many queens are needed to cover a chessboard?</source>
        <translation>Combien faut-il de dames pour contrôler l’échiquier&#xa0;?</translation>
    </message>
    <message>
        <source>welcome at the queens puzzle</source>
        <translation>Bienvenue dans le casse-tête des dames</translation>
    </message>
    <message>
        <source>solve puzzle by yourself</source>
        <translation>Résolvez le casse-tête vous-même</translation>
    </message>
    <message>
        <source>click GO to solve</source>
        <translation>Cliquez sur GO pour lancer la recherche</translation>
    </message>
    <message>
        <source>field already covered</source>
        <translation>Case déjà contrôlée</translation>
    </message>
    <message>
        <source>all fields covered</source>
        <translation>Toutes les cases sont contrôlées</translation>
    </message>
    <message>
        <source>puzzle solved. Press GO for more solutions.</source>
        <translation>Résolu&#xa0;! GO pour d’autres solutions.</translation>
    </message>
    <message>
        <source>solving puzzle...</source>
        <translation>Recherche d’une solution…</translation>
    </message>
    <message>
        <source>click RESET first</source>
        <translation>Cliquez d’abord sur VIDER</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>Aucune solution</translation>
    </message>
    <message>
        <source>search interrupted</source>
        <translation>Recherche interrompue</translation>
    </message>
    <message>
        <source>queens puzzle</source>
        <translation>casse-tête des dames</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>vider</translation>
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
        <translation>essai</translation>
    </message>
    <message>
        <source>visit wbsite</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <source>on line help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>in solve mode GO places the queens</source>
        <translation>en mode auto, GO place les dames</translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>échiquier vidé</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Allure</translation>
    </message>
    <message>
        <source>%1 runs one step</source>
        <translation>%1 fait un pas</translation>
    </message>
    <message>
        <source>no search running</source>
        <translation>aucune recherche en cours</translation>
    </message>
    <message>
        <source>help page opened</source>
        <translation>page d’aide ouverte</translation>
    </message>
    <message>
        <source>website opened</source>
        <translation>site web ouvert</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>impossible d’ouvrir %1</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>rien à annuler</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>rien à rétablir</translation>
    </message>
    <message>
        <source>no hint: this board takes too long to answer</source>
        <translation>pas d’indice : ce plateau demande trop de temps</translation>
    </message>
    <message>
        <source>no step to go back to</source>
        <translation>aucun pas en arrière possible</translation>
    </message>
    <message>
        <source>hint: a queen on %1</source>
        <translation>indice : une dame en %1</translation>
    </message>
    <message>
        <source>no covering with %1 queens keeps these; take up %2</source>
        <translation>aucune couverture à %1 dames ne garde celles-ci ; retirez %2</translation>
    </message>
    <message>
        <source>a new best</source>
        <translation>nouveau record</translation>
    </message>
    <message>
        <source>undone: %1</source>
        <translation>annulé : %1</translation>
    </message>
    <message>
        <source>redone: %1</source>
        <translation>rétabli : %1</translation>
    </message>
    <message>
        <source>hints are given in try mode</source>
        <translation>les indices sont donnés en mode essai</translation>
    </message>
    <message>
        <source>copied: %1</source>
        <translation>copié : %1</translation>
    </message>
    <message>
        <source>positions are pasted in try mode</source>
        <translation>les positions se collent en mode essai</translation>
    </message>
    <message>
        <source>position opened: %1</source>
        <translation>position ouverte : %1</translation>
    </message>
    <message>
        <source>in try mode undo takes a queen back</source>
        <translation>en mode essai, annuler reprend une dame</translation>
    </message>
    <message>
        <source>step %1 back: %2</source>
        <translation>pas %1 en arrière : %2</translation>
    </message>
    <message>
        <source>1 queen</source>
        <translation>1 dame</translation>
    </message>
    <message numerus="yes">
        <source>%n queens</source>
        <translation>
            <numerusform>%n dame</numerusform>
            <numerusform>%n dames</numerusform>
        </translation>
    </message>
    <message>
        <source>1 square not covered</source>
        <translation>1 case non couverte</translation>
    </message>
    <message numerus="yes">
        <source>%n squares not covered</source>
        <translation>
            <numerusform>%n case non couverte</numerusform>
            <numerusform>%n cases non couvertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n queens; the fewest that cover %1 × %1 is %2</source>
        <translation>
            <numerusform>avec %n dame ; le minimum pour couvrir %1 × %1 est %2</numerusform>
            <numerusform>avec %n dames ; le minimum pour couvrir %1 × %1 est %2</numerusform>
        </translation>
    </message>
    <message>
        <source>with 1 queen: the fewest there is</source>
        <translation>avec 1 dame : le minimum possible</translation>
    </message>
    <message numerus="yes">
        <source>with %n queens: the fewest there is</source>
        <translation>
            <numerusform>avec %n dame : le minimum possible</numerusform>
            <numerusform>avec %n dames : le minimum possible</numerusform>
        </translation>
    </message>
    <message>
        <source>your best on %1 × %1: 1 queen</source>
        <translation>votre record sur %1 × %1 : 1 dame</translation>
    </message>
    <message numerus="yes">
        <source>your best on %1 × %1: %n queens</source>
        <translation>
            <numerusform>votre record sur %1 × %1 : %n dame</numerusform>
            <numerusform>votre record sur %1 × %1 : %n dames</numerusform>
        </translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>aucune dame sur l’échiquier</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>dames en %1</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>la recherche est en cours</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <source>largest: %1</source>
        <translation>maximum : %1</translation>
    </message>
    <message>
        <source>smallest: %1</source>
        <translation>minimum : %1</translation>
    </message>
</context>
<context>
    <name>PaceBox</name>
    <message>
        <source>step</source>
        <translation>pas à pas</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>%1, top of the list</source>
        <translation>%1, début de la liste</translation>
    </message>
    <message>
        <source>%1, bottom of the list</source>
        <translation>%1, fin de la liste</translation>
    </message>
</context>
<context>
    <name>PositionWords</name>
    <message>
        <source>the text names no squares</source>
        <translation>le texte ne nomme aucune case</translation>
    </message>
    <message>
        <source>a position is one line; the text has more</source>
        <translation>une position tient sur une ligne ; le texte en a plus</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a board from 1 × 1 to 26 × 26</source>
        <translation>« %1 » n’est pas un plateau de 1 × 1 à 26 × 26</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a square of %2 × %2</source>
        <translation>« %1 » n’est pas une case de %2 × %2</translation>
    </message>
    <message>
        <source>%1 is named twice</source>
        <translation>%1 est nommée deux fois</translation>
    </message>
    <message>
        <source>%1 and %2 are on one row</source>
        <translation>%1 et %2 sont sur une même rangée</translation>
    </message>
    <message>
        <source>%1 and %2 are on one column</source>
        <translation>%1 et %2 sont sur une même colonne</translation>
    </message>
    <message>
        <source>%1 and %2 are on one diagonal</source>
        <translation>%1 et %2 sont sur une même diagonale</translation>
    </message>
</context>
<context>
    <name>ReaderWords</name>
    <message>
        <source>puzzle solved: queens on %1. Press GO for more solutions.</source>
        <translation>Résolu : dames en %1. GO pour d’autres solutions.</translation>
    </message>
    <message>
        <source>no queens on the board</source>
        <translation>aucune dame sur l’échiquier</translation>
    </message>
    <message>
        <source>queens on %1</source>
        <translation>dames en %1</translation>
    </message>
    <message>
        <source>squares not covered: %1</source>
        <translation>cases non couvertes : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 taken up</source>
        <translation>%1 retirée</translation>
    </message>
    <message>
        <source>queen on %1</source>
        <translation>dame en %1</translation>
    </message>
    <message>
        <source>no covering of %1 by %1 uses fewer than %2 queens</source>
        <translation>aucune couverture de %1 sur %1 n’utilise moins de %2 dames</translation>
    </message>
    <message numerus="yes">
        <source>going on with %n queens</source>
        <translation>
            <numerusform>on continue avec %n dame</numerusform>
            <numerusform>on continue avec %n dames</numerusform>
        </translation>
    </message>
    <message>
        <source>steps are played in solve mode</source>
        <translation>les pas se jouent en mode résolution</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, the largest</source>
        <translation>%1, le maximum</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <translation>%1, le minimum</translation>
    </message>
    <message>
        <source>the search is running</source>
        <translation>la recherche est en cours</translation>
    </message>
    <message>
        <source>%1, the only square not covered</source>
        <translation>%1, la seule case non couverte</translation>
    </message>
    <message>
        <source>every square is covered</source>
        <translation>toutes les cases sont couvertes</translation>
    </message>
</context>
<context>
    <name>SearchProgressLine</name>
    <message>
        <source>1 step in %1</source>
        <translation>1 pas en %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps in %2</source>
        <translation>
            <numerusform>%1 pas en %2</numerusform>
            <numerusform>%1 pas en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no covering of %1 × %1 uses fewer than %2 queens</source>
        <translation>aucune couverture de %1 × %1 n’utilise moins de %2 dames</translation>
    </message>
    <message>
        <source>about %1 %</source>
        <translation>environ %1 %</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · estimating</source>
        <translation>%1 · toute la recherche : %2 fait · estimation en cours</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · more than a day left</source>
        <translation>%1 · toute la recherche : %2 fait · reste plus d’un jour</translation>
    </message>
    <message>
        <source>%1 · the whole search: %2 done · about %3 left</source>
        <translation>%1 · toute la recherche : %2 fait · reste environ %3</translation>
    </message>
</context>
<context>
    <name>SitePicture</name>
    <message>
        <source>math puzzles</source>
        <extracomment>The site picture&apos;s words, white on a small navy label (79 by 19 pixels): keep them short.</extracomment>
        <translation>énigmes de maths</translation>
    </message>
</context>
</TS>
