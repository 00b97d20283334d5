<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Layout</name>
    <message>
        <source>Quenlo</source>
        <comment>the game&apos;s name</comment>
        <translation>Quenlo</translation>
    </message>
    <message>
        <source>Logic game: Quenlo.</source>
        <translation>Логічна гра: Quenlo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button: empties the selected field</comment>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button: empties every field you wrote</comment>
        <translation>Спочатку</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: checks your grid</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button: shows the solution</comment>
        <translation>Розв’язок</translation>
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
        <translation>1. Впишіть у клітинки сітки цифри від 0 до 9.</translation>
    </message>
    <message>
        <source>2. In each row, each number must be written exactly once.</source>
        <translation>2. У кожному рядку кожна цифра має стояти рівно один раз.</translation>
    </message>
    <message>
        <source>3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.</source>
        <translation>3. Однакові цифри не повинні торкатися ні по горизонталі, ні по вертикалі, ні по діагоналі.</translation>
    </message>
    <message>
        <source>4. The sum of the numbers of a column must equal the corresponding sum in the last row.</source>
        <translation>4. Сума цифр кожного стовпця має дорівнювати сумі, вказаній під цим стовпцем.</translation>
    </message>
    <message>
        <source>Quenlo application help:</source>
        <translation>Довідка з Quenlo:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <translation>Клацніть клітинку, у яку хочете вписати цифру, а потім натисніть кнопку з цією цифрою. Кнопка «Стерти» очищає вибрану клітинку.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <translation>Коли впишете всі цифри, натисніть «Готово», щоб перевірити розв’язок.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Puzzle</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>New</source>
        <comment>Puzzle &gt; New: starts a new puzzle</comment>
        <translation>Нова головоломка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Розмір головоломки</translation>
    </message>
    <message>
        <source>%1 x 10</source>
        <comment>rows by columns</comment>
        <translation>%1 × 10</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Складність</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Походження та авторські права</translation>
    </message>
    <message>
        <source>&quot;Mindquarry&quot; website</source>
        <comment>Mindquarry is a name</comment>
        <translation>Сайт Mindquarry</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про Quenlo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have successfully solved this Quenlo puzzle!</source>
        <translation>Вітаємо, ви розв’язали цю головоломку Quenlo!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Quenlo puzzle !</source>
        <translation>На жаль, ваші цифри не є правильним розв’язком цієї головоломки Quenlo.</translation>
    </message>
    <message>
        <source>Quenlo licence</source>
        <translation>Ліцензія Quenlo</translation>
    </message>
    <message>
        <source>Quenlo is a logic puzzle that was found on the &quot;Mindquarry&quot; website (%1), where it is listed under the name &quot;Quenlo&quot;. </source>
        <translation>Quenlo — логічна головоломка, знайдена на сайті Mindquarry (%1), де її подано під назвою «Quenlo». </translation>
    </message>
    <message>
        <source>It may have been invented by the author of that website, who may hold the rights to the puzzle. </source>
        <translation>Можливо, її вигадав автор цього сайту, якому можуть належати права на головоломку. </translation>
    </message>
    <message>
        <source>This program is free to use and to share, but the conditions that the &quot;Mindquarry&quot; website sets for its puzzles may apply to the puzzle itself.</source>
        <translation>Цю програму можна вільно використовувати й поширювати, але до самої головоломки можуть застосовуватися умови, які сайт Mindquarry встановлює для своїх головоломок.</translation>
    </message>
    <message>
        <source>About &quot;Quenlo&quot;</source>
        <translation>Про Quenlo</translation>
    </message>
    <message>
        <source>Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules.</source>
        <translation>Заповніть сітку цифрами від 0 до 9 за правилами гри Quenlo.</translation>
    </message>
    <message>
        <source>Version %1, © The Quenlo developers, December 2026.</source>
        <translation>Версія %1, © Розробники Quenlo, грудень 2026 р.</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <translation>Див. також: Походження та авторські права.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>a field: what it shows, then its place</comment>
        <translation>%1, рядок %2, стовпець %3</translation>
    </message>
    <message>
        <source>given %1</source>
        <comment>a field the puzzle shows: its digit</comment>
        <translation>задано %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a field without a digit</comment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <comment>the selected field: its digit or empty</comment>
        <translation>%1, вибрана</translation>
    </message>
    <message>
        <source>Column %1 sum: %2</source>
        <translation>Сума стовпця %1: %2</translation>
    </message>
    <message>
        <source>New puzzle shown, %1 rows</source>
        <translation>Нова головоломка, рядків: %1</translation>
    </message>
    <message>
        <source>Every field you wrote is cleared</source>
        <translation>Усі вписані цифри стерто</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>Показано розв’язок</translation>
    </message>
</context>
</TS>
