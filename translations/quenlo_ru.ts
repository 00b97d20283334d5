<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Layout</name>
    <message>
        <source>Quenlo</source>
        <comment>the game&apos;s name</comment>
        <translation>Quenlo</translation>
    </message>
    <message>
        <source>Logic game: Quenlo.</source>
        <translation>Логическая игра: Quenlo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button: empties the selected field</comment>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button: empties every field you wrote</comment>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: checks your grid</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button: shows the solution</comment>
        <translation>Решение</translation>
    </message>
</context>
<context>
    <name>Memos</name>
    <message>
        <source>Quenlo rules:</source>
        <translation>Правила Quenlo:</translation>
    </message>
    <message>
        <source>1. In the grid fields, write the numbers from 0 to 9.</source>
        <translation>1. Впишите в клетки сетки цифры от 0 до 9.</translation>
    </message>
    <message>
        <source>2. In each row, each number must be written exactly once.</source>
        <translation>2. В каждой строке каждая цифра должна стоять ровно один раз.</translation>
    </message>
    <message>
        <source>3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.</source>
        <translation>3. Одинаковые цифры не должны соприкасаться ни по горизонтали, ни по вертикали, ни по диагонали.</translation>
    </message>
    <message>
        <source>4. The sum of the numbers of a column must equal the corresponding sum in the last row.</source>
        <translation>4. Сумма цифр каждого столбца должна быть равна сумме, указанной под этим столбцом.</translation>
    </message>
    <message>
        <source>Quenlo application help:</source>
        <translation>Справка по Quenlo:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <translation>Щёлкните клетку, в которую хотите вписать цифру, а затем нажмите кнопку с этой цифрой. Кнопка «Стереть» очищает выбранную клетку.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <translation>Когда впишете все цифры, нажмите «Готово», чтобы проверить решение.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Puzzle</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>New</source>
        <comment>Puzzle &gt; New: starts a new puzzle</comment>
        <translation>Новая головоломка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Размер головоломки</translation>
    </message>
    <message>
        <source>%1 x 10</source>
        <comment>rows by columns</comment>
        <translation>%1 × 10</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Происхождение и авторские права</translation>
    </message>
    <message>
        <source>&quot;Mindquarry&quot; website</source>
        <comment>Mindquarry is a name</comment>
        <translation>Сайт Mindquarry</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе Quenlo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have successfully solved this Quenlo puzzle!</source>
        <translation>Поздравляем, вы решили эту головоломку Quenlo!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Quenlo puzzle !</source>
        <translation>К сожалению, ваши цифры не являются правильным решением этой головоломки Quenlo.</translation>
    </message>
    <message>
        <source>Quenlo licence</source>
        <translation>Лицензия Quenlo</translation>
    </message>
    <message>
        <source>Quenlo is a logic puzzle that was found on the &quot;Mindquarry&quot; website (%1), where it is listed under the name &quot;Quenlo&quot;. </source>
        <translation>Quenlo — логическая головоломка, найденная на сайте Mindquarry (%1), где она приведена под названием «Quenlo». </translation>
    </message>
    <message>
        <source>It may have been invented by the author of that website, who may hold the rights to the puzzle. </source>
        <translation>Возможно, её придумал автор этого сайта, которому могут принадлежать права на головоломку. </translation>
    </message>
    <message>
        <source>This program is free to use and to share, but the conditions that the &quot;Mindquarry&quot; website sets for its puzzles may apply to the puzzle itself.</source>
        <translation>Эту программу можно свободно использовать и распространять, но на саму головоломку могут распространяться условия, которые сайт Mindquarry устанавливает для своих головоломок.</translation>
    </message>
    <message>
        <source>About &quot;Quenlo&quot;</source>
        <translation>О программе Quenlo</translation>
    </message>
    <message>
        <source>Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules.</source>
        <translation>Заполните сетку цифрами от 0 до 9 по правилам игры Quenlo.</translation>
    </message>
    <message>
        <source>Version %1, © The Quenlo developers, December 2026.</source>
        <translation>Версия %1, © Разработчики Quenlo, декабрь 2026 г.</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <translation>См. также: Происхождение и авторские права.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>a field: what it shows, then its place</comment>
        <translation>%1, строка %2, столбец %3</translation>
    </message>
    <message>
        <source>given %1</source>
        <comment>a field the puzzle shows: its digit</comment>
        <translation>задано %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a field without a digit</comment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <comment>the selected field: its digit or empty</comment>
        <translation>%1, выбрана</translation>
    </message>
    <message>
        <source>Column %1 sum: %2</source>
        <translation>Сумма столбца %1: %2</translation>
    </message>
    <message>
        <source>New puzzle shown, %1 rows</source>
        <translation>Новая головоломка, строк: %1</translation>
    </message>
    <message>
        <source>Every field you wrote is cleared</source>
        <translation>Все вписанные цифры стёрты</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>Показано решение</translation>
    </message>
</context>
</TS>
