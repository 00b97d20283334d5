<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Layout</name>
    <message>
        <source>Quenlo</source>
        <comment>the game&apos;s name</comment>
        <translation>Quenlo</translation>
    </message>
    <message>
        <source>Logic game: Quenlo.</source>
        <translation>Juego de lógica: Quenlo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button: empties the selected field</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button: empties every field you wrote</comment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: checks your grid</comment>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button: shows the solution</comment>
        <translation>Solución</translation>
    </message>
</context>
<context>
    <name>Memos</name>
    <message>
        <source>Quenlo rules:</source>
        <translation>Reglas de Quenlo:</translation>
    </message>
    <message>
        <source>1. In the grid fields, write the numbers from 0 to 9.</source>
        <translation>1. Escribe en las casillas de la cuadrícula las cifras del 0 al 9.</translation>
    </message>
    <message>
        <source>2. In each row, each number must be written exactly once.</source>
        <translation>2. En cada fila, cada cifra debe aparecer exactamente una vez.</translation>
    </message>
    <message>
        <source>3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.</source>
        <translation>3. Las cifras iguales no pueden tocarse, ni en horizontal, ni en vertical, ni en diagonal.</translation>
    </message>
    <message>
        <source>4. The sum of the numbers of a column must equal the corresponding sum in the last row.</source>
        <translation>4. La suma de las cifras de una columna debe ser igual a la suma indicada debajo de ella.</translation>
    </message>
    <message>
        <source>Quenlo application help:</source>
        <translation>Ayuda de Quenlo:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <translation>Haz clic en la casilla donde quieras poner una cifra y luego en el botón de esa cifra para escribirla en ella. El botón «Borrar» vacía la casilla seleccionada.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <translation>Cuando hayas escrito todas tus cifras, pulsa el botón «Hecho» para comprobar la solución.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Puzzle</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>New</source>
        <comment>Puzzle &gt; New: starts a new puzzle</comment>
        <translation>Nuevo puzle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Tamaño del puzle</translation>
    </message>
    <message>
        <source>%1 x 10</source>
        <comment>rows by columns</comment>
        <translation>%1 × 10</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Origen y derechos de autor</translation>
    </message>
    <message>
        <source>&quot;Mindquarry&quot; website</source>
        <comment>Mindquarry is a name</comment>
        <translation>Sitio web «Mindquarry»</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have successfully solved this Quenlo puzzle!</source>
        <translation>¡Has resuelto este puzle de Quenlo!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Quenlo puzzle !</source>
        <translation>Lo siento. Tus cifras no son una solución válida de este puzle de Quenlo.</translation>
    </message>
    <message>
        <source>Quenlo licence</source>
        <translation>Licencia de Quenlo</translation>
    </message>
    <message>
        <source>Quenlo is a logic puzzle that was found on the &quot;Mindquarry&quot; website (%1), where it is listed under the name &quot;Quenlo&quot;. </source>
        <translation>Quenlo es un puzle de lógica que se encontró en el sitio web «Mindquarry» (%1), donde figura con el nombre «Quenlo». </translation>
    </message>
    <message>
        <source>It may have been invented by the author of that website, who may hold the rights to the puzzle. </source>
        <translation>Es posible que lo inventara el autor de ese sitio web, que podría tener los derechos sobre el puzle. </translation>
    </message>
    <message>
        <source>This program is free to use and to share, but the conditions that the &quot;Mindquarry&quot; website sets for its puzzles may apply to the puzzle itself.</source>
        <translation>Este programa se puede usar y compartir libremente, pero las condiciones que el sitio web «Mindquarry» establece para sus puzles podrían aplicarse al propio puzle.</translation>
    </message>
    <message>
        <source>About &quot;Quenlo&quot;</source>
        <translation>Acerca de «Quenlo»</translation>
    </message>
    <message>
        <source>Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules.</source>
        <translation>Rellena la cuadrícula con cifras del 0 al 9 según las reglas de Quenlo.</translation>
    </message>
    <message>
        <source>Version %1, © The Quenlo developers, December 2026.</source>
        <translation>Versión %1, © Los desarrolladores de Quenlo, diciembre de 2026.</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <translation>Véase también: Origen y derechos de autor.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>a field: what it shows, then its place</comment>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>given %1</source>
        <comment>a field the puzzle shows: its digit</comment>
        <translation>pista %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a field without a digit</comment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <comment>the selected field: its digit or empty</comment>
        <translation>%1, seleccionada</translation>
    </message>
    <message>
        <source>Column %1 sum: %2</source>
        <translation>Suma de la columna %1: %2</translation>
    </message>
    <message>
        <source>New puzzle shown, %1 rows</source>
        <translation>Nuevo puzle, %1 filas</translation>
    </message>
    <message>
        <source>Every field you wrote is cleared</source>
        <translation>Se han borrado todas las cifras que has escrito</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>Se muestra la solución</translation>
    </message>
</context>
</TS>
