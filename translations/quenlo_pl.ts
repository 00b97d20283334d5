<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Layout</name>
    <message>
        <source>Quenlo</source>
        <comment>the game&apos;s name</comment>
        <translation>Quenlo</translation>
    </message>
    <message>
        <source>Logic game: Quenlo.</source>
        <translation>Gra logiczna: Quenlo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button: empties the selected field</comment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button: empties every field you wrote</comment>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: checks your grid</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button: shows the solution</comment>
        <translation>Rozwiąż</translation>
    </message>
</context>
<context>
    <name>Memos</name>
    <message>
        <source>Quenlo rules:</source>
        <translation>Zasady gry Quenlo:</translation>
    </message>
    <message>
        <source>1. In the grid fields, write the numbers from 0 to 9.</source>
        <translation>1. Wpisz w pola planszy cyfry od 0 do 9.</translation>
    </message>
    <message>
        <source>2. In each row, each number must be written exactly once.</source>
        <translation>2. W każdym wierszu każda cyfra musi wystąpić dokładnie raz.</translation>
    </message>
    <message>
        <source>3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.</source>
        <translation>3. Takie same cyfry nie mogą się stykać ani w poziomie, ani w pionie, ani po przekątnej.</translation>
    </message>
    <message>
        <source>4. The sum of the numbers of a column must equal the corresponding sum in the last row.</source>
        <translation>4. Suma cyfr w kolumnie musi być równa sumie widocznej pod tą kolumną.</translation>
    </message>
    <message>
        <source>Quenlo application help:</source>
        <translation>Pomoc do gry Quenlo:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <translation>Kliknij pole, w które chcesz wpisać cyfrę, a potem kliknij przycisk z tą cyfrą. Przycisk „Wyczyść” opróżnia zaznaczone pole.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <translation>Gdy wpiszesz wszystkie cyfry, kliknij „Gotowe”, aby sprawdzić rozwiązanie.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Puzzle</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>New</source>
        <comment>Puzzle &gt; New: starts a new puzzle</comment>
        <translation>Nowa łamigłówka</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Rozmiar planszy</translation>
    </message>
    <message>
        <source>%1 x 10</source>
        <comment>rows by columns</comment>
        <translation>%1 × 10</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Poziom trudności</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Pochodzenie i prawa autorskie</translation>
    </message>
    <message>
        <source>&quot;Mindquarry&quot; website</source>
        <comment>Mindquarry is a name</comment>
        <translation>Strona Mindquarry</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze Quenlo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have successfully solved this Quenlo puzzle!</source>
        <translation>Brawo! Udało ci się rozwiązać tę łamigłówkę Quenlo!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Quenlo puzzle !</source>
        <translation>Niestety, twoje cyfry nie są poprawnym rozwiązaniem tej łamigłówki Quenlo.</translation>
    </message>
    <message>
        <source>Quenlo licence</source>
        <translation>Licencja gry Quenlo</translation>
    </message>
    <message>
        <source>Quenlo is a logic puzzle that was found on the &quot;Mindquarry&quot; website (%1), where it is listed under the name &quot;Quenlo&quot;. </source>
        <translation>Quenlo to łamigłówka logiczna znaleziona na stronie Mindquarry (%1), gdzie występuje pod nazwą „Quenlo”. </translation>
    </message>
    <message>
        <source>It may have been invented by the author of that website, who may hold the rights to the puzzle. </source>
        <translation>Być może wymyślił ją autor tej strony, do którego mogą należeć prawa do łamigłówki. </translation>
    </message>
    <message>
        <source>This program is free to use and to share, but the conditions that the &quot;Mindquarry&quot; website sets for its puzzles may apply to the puzzle itself.</source>
        <translation>Z tego programu można swobodnie korzystać i dzielić się nim, ale do samej łamigłówki mogą się odnosić warunki, które strona Mindquarry określa dla swoich łamigłówek.</translation>
    </message>
    <message>
        <source>About &quot;Quenlo&quot;</source>
        <translation>O grze Quenlo</translation>
    </message>
    <message>
        <source>Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules.</source>
        <translation>Wypełnij planszę cyframi od 0 do 9 zgodnie z zasadami gry Quenlo.</translation>
    </message>
    <message>
        <source>Version %1, © The Quenlo developers, December 2026.</source>
        <translation>Wersja %1, © Twórcy Quenlo, grudzień 2026.</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <translation>Zobacz też: Pochodzenie i prawa autorskie.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>a field: what it shows, then its place</comment>
        <translation>%1, wiersz %2, kolumna %3</translation>
    </message>
    <message>
        <source>given %1</source>
        <comment>a field the puzzle shows: its digit</comment>
        <translation>stałe %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a field without a digit</comment>
        <translation>puste</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <comment>the selected field: its digit or empty</comment>
        <translation>%1, zaznaczone</translation>
    </message>
    <message>
        <source>Column %1 sum: %2</source>
        <translation>Suma kolumny %1: %2</translation>
    </message>
    <message>
        <source>New puzzle shown, %1 rows</source>
        <translation>Nowa łamigłówka, liczba wierszy: %1</translation>
    </message>
    <message>
        <source>Every field you wrote is cleared</source>
        <translation>Wyczyszczono wszystkie wpisane cyfry</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>Wyświetlono rozwiązanie</translation>
    </message>
</context>
</TS>
