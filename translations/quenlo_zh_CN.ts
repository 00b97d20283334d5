<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Layout</name>
    <message>
        <source>Quenlo</source>
        <comment>the game&apos;s name</comment>
        <translation>Quenlo</translation>
    </message>
    <message>
        <source>Logic game: Quenlo.</source>
        <translation>逻辑游戏：Quenlo</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button: empties the selected field</comment>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button: empties every field you wrote</comment>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: checks your grid</comment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button: shows the solution</comment>
        <translation>显示答案</translation>
    </message>
</context>
<context>
    <name>Memos</name>
    <message>
        <source>Quenlo rules:</source>
        <translation>Quenlo 规则：</translation>
    </message>
    <message>
        <source>1. In the grid fields, write the numbers from 0 to 9.</source>
        <translation>1. 在网格的格子中填入数字 0 到 9。</translation>
    </message>
    <message>
        <source>2. In each row, each number must be written exactly once.</source>
        <translation>2. 每一行中，每个数字必须恰好出现一次。</translation>
    </message>
    <message>
        <source>3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.</source>
        <translation>3. 相同的数字不能相邻，横向、纵向、斜向都不行。</translation>
    </message>
    <message>
        <source>4. The sum of the numbers of a column must equal the corresponding sum in the last row.</source>
        <translation>4. 每一列数字之和必须等于该列下方给出的和。</translation>
    </message>
    <message>
        <source>Quenlo application help:</source>
        <translation>Quenlo 帮助：</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <translation>请先点击要填写数字的格子，然后点击带有这个数字的按钮。点击“清除”按钮可清空选中的格子。</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <translation>填完所有数字后，点击“完成”按钮检查答案。</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Puzzle</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>New</source>
        <comment>Puzzle &gt; New: starts a new puzzle</comment>
        <translation>新谜题</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>谜题大小</translation>
    </message>
    <message>
        <source>%1 x 10</source>
        <comment>rows by columns</comment>
        <translation>%1 × 10</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>%1 级</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>来源与版权</translation>
    </message>
    <message>
        <source>&quot;Mindquarry&quot; website</source>
        <comment>Mindquarry is a name</comment>
        <translation>Mindquarry 网站</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于 Quenlo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have successfully solved this Quenlo puzzle!</source>
        <translation>恭喜，你成功解开了这道 Quenlo 谜题！</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Quenlo puzzle !</source>
        <translation>很遗憾，你填写的数字不是这道 Quenlo 谜题的正确答案。</translation>
    </message>
    <message>
        <source>Quenlo licence</source>
        <translation>Quenlo 许可</translation>
    </message>
    <message>
        <source>Quenlo is a logic puzzle that was found on the &quot;Mindquarry&quot; website (%1), where it is listed under the name &quot;Quenlo&quot;. </source>
        <translation>Quenlo 是一种逻辑谜题，见于 Mindquarry 网站（%1），在该网站上名为“Quenlo”。</translation>
    </message>
    <message>
        <source>It may have been invented by the author of that website, who may hold the rights to the puzzle. </source>
        <translation>这一谜题可能由该网站的作者发明，作者或许拥有它的相关权利。</translation>
    </message>
    <message>
        <source>This program is free to use and to share, but the conditions that the &quot;Mindquarry&quot; website sets for its puzzles may apply to the puzzle itself.</source>
        <translation>本程序可以自由使用和分享，但 Mindquarry 网站为其谜题规定的条件可能适用于谜题本身。</translation>
    </message>
    <message>
        <source>About &quot;Quenlo&quot;</source>
        <translation>关于 Quenlo</translation>
    </message>
    <message>
        <source>Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules.</source>
        <translation>按照 Quenlo 的游戏规则，在网格中填入数字 0 到 9。</translation>
    </message>
    <message>
        <source>Version %1, © The Quenlo developers, December 2026.</source>
        <translation>版本 %1，© Quenlo 开发者，2026 年 12 月。</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <translation>另请参阅：来源与版权。</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>a field: what it shows, then its place</comment>
        <translation>第%2行第%3列，%1</translation>
    </message>
    <message>
        <source>given %1</source>
        <comment>a field the puzzle shows: its digit</comment>
        <translation>给定数字%1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a field without a digit</comment>
        <translation>空白</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <comment>the selected field: its digit or empty</comment>
        <translation>%1，已选中</translation>
    </message>
    <message>
        <source>Column %1 sum: %2</source>
        <translation>第%1列的和：%2</translation>
    </message>
    <message>
        <source>New puzzle shown, %1 rows</source>
        <translation>已显示新谜题，共%1行</translation>
    </message>
    <message>
        <source>Every field you wrote is cleared</source>
        <translation>你填写的数字已全部清除</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>已显示答案</translation>
    </message>
</context>
</TS>
