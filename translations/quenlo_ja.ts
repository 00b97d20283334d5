<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Layout</name>
    <message>
        <source>Quenlo</source>
        <comment>the game&apos;s name</comment>
        <translation>Quenlo</translation>
    </message>
    <message>
        <source>Logic game: Quenlo.</source>
        <translation>ロジックゲーム：Quenlo</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button: empties the selected field</comment>
        <translation>消去</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button: empties every field you wrote</comment>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: checks your grid</comment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button: shows the solution</comment>
        <translation>答えを表示</translation>
    </message>
</context>
<context>
    <name>Memos</name>
    <message>
        <source>Quenlo rules:</source>
        <translation>Quenlo のルール：</translation>
    </message>
    <message>
        <source>1. In the grid fields, write the numbers from 0 to 9.</source>
        <translation>1. 盤面のマスに 0～9 の数字を入れます。</translation>
    </message>
    <message>
        <source>2. In each row, each number must be written exactly once.</source>
        <translation>2. どの行にも、各数字をちょうど 1 回ずつ入れます。</translation>
    </message>
    <message>
        <source>3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.</source>
        <translation>3. 同じ数字どうしは、縦にも横にも斜めにも隣り合ってはいけません。</translation>
    </message>
    <message>
        <source>4. The sum of the numbers of a column must equal the corresponding sum in the last row.</source>
        <translation>4. 各列の数字の合計は、その列の下に示された合計と等しくなければなりません。</translation>
    </message>
    <message>
        <source>Quenlo application help:</source>
        <translation>Quenlo のヘルプ：</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <translation>マスをクリックし、入れる数字のボタンを押します。選択したマスは「消去」ボタンで空欄にできます。</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <translation>数字をすべて入れたら、「完了」ボタンを押して答え合わせをします。</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Puzzle</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>New</source>
        <comment>Puzzle &gt; New: starts a new puzzle</comment>
        <translation>新しいパズル</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>パズルのサイズ</translation>
    </message>
    <message>
        <source>%1 x 10</source>
        <comment>rows by columns</comment>
        <translation>%1 × 10</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>出典と著作権</translation>
    </message>
    <message>
        <source>&quot;Mindquarry&quot; website</source>
        <comment>Mindquarry is a name</comment>
        <translation>Mindquarry のウェブサイト</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quenlo について</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have successfully solved this Quenlo puzzle!</source>
        <translation>この Quenlo パズルを見事に解きました！</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Quenlo puzzle !</source>
        <translation>残念ながら、入れた数字はこの Quenlo パズルの正しい答えではありません。</translation>
    </message>
    <message>
        <source>Quenlo licence</source>
        <translation>Quenlo のライセンス</translation>
    </message>
    <message>
        <source>Quenlo is a logic puzzle that was found on the &quot;Mindquarry&quot; website (%1), where it is listed under the name &quot;Quenlo&quot;. </source>
        <translation>Quenlo は Mindquarry というウェブサイト（%1）で見つかったロジックパズルで、そこでは「Quenlo」という名前で掲載されています。</translation>
    </message>
    <message>
        <source>It may have been invented by the author of that website, who may hold the rights to the puzzle. </source>
        <translation>このパズルはそのウェブサイトの作者が考案したものかもしれず、作者がパズルの権利を持っている可能性があります。</translation>
    </message>
    <message>
        <source>This program is free to use and to share, but the conditions that the &quot;Mindquarry&quot; website sets for its puzzles may apply to the puzzle itself.</source>
        <translation>このプログラムは自由に使用・共有できますが、パズルそのものには、Mindquarry のウェブサイトがそのパズルに定めている条件が適用される場合があります。</translation>
    </message>
    <message>
        <source>About &quot;Quenlo&quot;</source>
        <translation>Quenlo について</translation>
    </message>
    <message>
        <source>Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules.</source>
        <translation>Quenlo のルールに従って、盤面に 0～9 の数字を入れてください。</translation>
    </message>
    <message>
        <source>Version %1, © The Quenlo developers, December 2026.</source>
        <translation>バージョン %1、© Quenlo 開発者、2026 年 12 月。</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <translation>「出典と著作権」もご覧ください。</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>a field: what it shows, then its place</comment>
        <translation>%2行目%3列目、%1</translation>
    </message>
    <message>
        <source>given %1</source>
        <comment>a field the puzzle shows: its digit</comment>
        <translation>問題の数字 %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a field without a digit</comment>
        <translation>空欄</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <comment>the selected field: its digit or empty</comment>
        <translation>%1、選択中</translation>
    </message>
    <message>
        <source>Column %1 sum: %2</source>
        <translation>%1列目の合計：%2</translation>
    </message>
    <message>
        <source>New puzzle shown, %1 rows</source>
        <translation>%1行の新しいパズルを表示しました</translation>
    </message>
    <message>
        <source>Every field you wrote is cleared</source>
        <translation>入れた数字をすべて消去しました</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>答えを表示しました</translation>
    </message>
</context>
</TS>
