<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Layout</name>
    <message>
        <source>Quenlo</source>
        <comment>the game&apos;s name</comment>
        <translation>Quenlo</translation>
    </message>
    <message>
        <source>Logic game: Quenlo.</source>
        <translation>Logikspiel: Quenlo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button: empties the selected field</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button: empties every field you wrote</comment>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: checks your grid</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button: shows the solution</comment>
        <translation>Lösung</translation>
    </message>
</context>
<context>
    <name>Memos</name>
    <message>
        <source>Quenlo rules:</source>
        <translation>Quenlo-Regeln:</translation>
    </message>
    <message>
        <source>1. In the grid fields, write the numbers from 0 to 9.</source>
        <translation>1. Schreiben Sie in die Felder des Gitters die Ziffern von 0 bis 9.</translation>
    </message>
    <message>
        <source>2. In each row, each number must be written exactly once.</source>
        <translation>2. In jeder Zeile muss jede Ziffer genau einmal vorkommen.</translation>
    </message>
    <message>
        <source>3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.</source>
        <translation>3. Gleiche Ziffern dürfen sich nicht berühren, weder waagerecht noch senkrecht noch diagonal.</translation>
    </message>
    <message>
        <source>4. The sum of the numbers of a column must equal the corresponding sum in the last row.</source>
        <translation>4. Die Summe der Ziffern einer Spalte muss gleich der Summe unter der Spalte sein.</translation>
    </message>
    <message>
        <source>Quenlo application help:</source>
        <translation>Hilfe zu Quenlo:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <translation>Klicken Sie auf das Feld, in das Sie eine Ziffer schreiben möchten, und dann auf die Schaltfläche mit dieser Ziffer. Mit „Löschen“ leeren Sie das ausgewählte Feld.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <translation>Wenn Sie alle Ziffern eingetragen haben, klicken Sie auf „Fertig“, um die Lösung zu prüfen.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Puzzle</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New</source>
        <comment>Puzzle &gt; New: starts a new puzzle</comment>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Rätselgröße</translation>
    </message>
    <message>
        <source>%1 x 10</source>
        <comment>rows by columns</comment>
        <translation>%1 × 10</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Herkunft und Urheberrecht</translation>
    </message>
    <message>
        <source>&quot;Mindquarry&quot; website</source>
        <comment>Mindquarry is a name</comment>
        <translation>Mindquarry-Website</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quenlo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have successfully solved this Quenlo puzzle!</source>
        <translation>Sie haben dieses Quenlo-Rätsel erfolgreich gelöst!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Quenlo puzzle !</source>
        <translation>Leider sind Ihre Ziffern keine gültige Lösung dieses Quenlo-Rätsels.</translation>
    </message>
    <message>
        <source>Quenlo licence</source>
        <translation>Quenlo-Lizenz</translation>
    </message>
    <message>
        <source>Quenlo is a logic puzzle that was found on the &quot;Mindquarry&quot; website (%1), where it is listed under the name &quot;Quenlo&quot;. </source>
        <translation>Quenlo ist ein Logikrätsel, das auf der Mindquarry-Website (%1) gefunden wurde, wo es unter dem Namen „Quenlo“ aufgeführt ist. </translation>
    </message>
    <message>
        <source>It may have been invented by the author of that website, who may hold the rights to the puzzle. </source>
        <translation>Möglicherweise hat es der Autor dieser Website erfunden, dem die Rechte an dem Rätsel zustehen könnten. </translation>
    </message>
    <message>
        <source>This program is free to use and to share, but the conditions that the &quot;Mindquarry&quot; website sets for its puzzles may apply to the puzzle itself.</source>
        <translation>Dieses Programm darf frei benutzt und weitergegeben werden; für das Rätsel selbst können jedoch die Bedingungen gelten, die die Mindquarry-Website für ihre Rätsel festlegt.</translation>
    </message>
    <message>
        <source>About &quot;Quenlo&quot;</source>
        <translation>Über Quenlo</translation>
    </message>
    <message>
        <source>Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules.</source>
        <translation>Füllen Sie das Gitter nach den Spielregeln von Quenlo mit Ziffern von 0 bis 9.</translation>
    </message>
    <message>
        <source>Version %1, © The Quenlo developers, December 2026.</source>
        <translation>Version %1, © Die Quenlo-Entwickler, Dezember 2026.</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <translation>Siehe auch: Herkunft und Urheberrecht.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>a field: what it shows, then its place</comment>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>given %1</source>
        <comment>a field the puzzle shows: its digit</comment>
        <translation>Vorgabe %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a field without a digit</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <comment>the selected field: its digit or empty</comment>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>Column %1 sum: %2</source>
        <translation>Summe der Spalte %1: %2</translation>
    </message>
    <message>
        <source>New puzzle shown, %1 rows</source>
        <translation>Neues Rätsel, %1 Zeilen</translation>
    </message>
    <message>
        <source>Every field you wrote is cleared</source>
        <translation>Alle eingetragenen Ziffern sind gelöscht</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>Die Lösung wird angezeigt</translation>
    </message>
</context>
</TS>
