<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Layout</name>
    <message>
        <source>Quenlo</source>
        <comment>the game&apos;s name</comment>
        <translation>Quenlo</translation>
    </message>
    <message>
        <source>Logic game: Quenlo.</source>
        <translation>Gioco di logica: Quenlo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button: empties the selected field</comment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button: empties every field you wrote</comment>
        <translation>Da capo</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: checks your grid</comment>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button: shows the solution</comment>
        <translation>Soluzione</translation>
    </message>
</context>
<context>
    <name>Memos</name>
    <message>
        <source>Quenlo rules:</source>
        <translation>Regole di Quenlo:</translation>
    </message>
    <message>
        <source>1. In the grid fields, write the numbers from 0 to 9.</source>
        <translation>1. Scrivi nelle caselle della griglia le cifre da 0 a 9.</translation>
    </message>
    <message>
        <source>2. In each row, each number must be written exactly once.</source>
        <translation>2. In ogni riga, ogni cifra deve comparire esattamente una volta.</translation>
    </message>
    <message>
        <source>3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.</source>
        <translation>3. Cifre uguali non devono toccarsi, né in orizzontale, né in verticale, né in diagonale.</translation>
    </message>
    <message>
        <source>4. The sum of the numbers of a column must equal the corresponding sum in the last row.</source>
        <translation>4. La somma delle cifre di una colonna deve essere uguale alla somma indicata sotto di essa.</translation>
    </message>
    <message>
        <source>Quenlo application help:</source>
        <translation>Aiuto di Quenlo:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <translation>Fai clic sulla casella in cui vuoi scrivere una cifra, poi sul pulsante con quella cifra. Il pulsante «Cancella» svuota la casella selezionata.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <translation>Quando hai scritto tutte le cifre, fai clic su «Fatto» per verificare la soluzione.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Puzzle</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>New</source>
        <comment>Puzzle &gt; New: starts a new puzzle</comment>
        <translation>Nuovo rompicapo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Dimensioni della griglia</translation>
    </message>
    <message>
        <source>%1 x 10</source>
        <comment>rows by columns</comment>
        <translation>%1 × 10</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Origine e diritti d’autore</translation>
    </message>
    <message>
        <source>&quot;Mindquarry&quot; website</source>
        <comment>Mindquarry is a name</comment>
        <translation>Sito di Mindquarry</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni su Quenlo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have successfully solved this Quenlo puzzle!</source>
        <translation>Complimenti, hai risolto questo rompicapo di Quenlo!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Quenlo puzzle !</source>
        <translation>Spiacente, le tue cifre non formano una soluzione valida di questo rompicapo di Quenlo.</translation>
    </message>
    <message>
        <source>Quenlo licence</source>
        <translation>Licenza di Quenlo</translation>
    </message>
    <message>
        <source>Quenlo is a logic puzzle that was found on the &quot;Mindquarry&quot; website (%1), where it is listed under the name &quot;Quenlo&quot;. </source>
        <translation>Quenlo è un rompicapo logico trovato sul sito di Mindquarry (%1), dove compare con il nome «Quenlo». </translation>
    </message>
    <message>
        <source>It may have been invented by the author of that website, who may hold the rights to the puzzle. </source>
        <translation>Forse l’ha inventato l’autore di quel sito, che potrebbe detenerne i diritti. </translation>
    </message>
    <message>
        <source>This program is free to use and to share, but the conditions that the &quot;Mindquarry&quot; website sets for its puzzles may apply to the puzzle itself.</source>
        <translation>Questo programma si può usare e condividere liberamente, ma al rompicapo stesso possono applicarsi le condizioni che il sito di Mindquarry stabilisce per i suoi rompicapi.</translation>
    </message>
    <message>
        <source>About &quot;Quenlo&quot;</source>
        <translation>Informazioni su Quenlo</translation>
    </message>
    <message>
        <source>Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules.</source>
        <translation>Riempi la griglia con cifre da 0 a 9, seguendo le regole del gioco Quenlo.</translation>
    </message>
    <message>
        <source>Version %1, © The Quenlo developers, December 2026.</source>
        <translation>Versione %1, © Gli sviluppatori di Quenlo, dicembre 2026.</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <translation>Vedi anche: Origine e diritti d’autore.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>a field: what it shows, then its place</comment>
        <translation>%1, riga %2, colonna %3</translation>
    </message>
    <message>
        <source>given %1</source>
        <comment>a field the puzzle shows: its digit</comment>
        <translation>%1 fisso</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a field without a digit</comment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <comment>the selected field: its digit or empty</comment>
        <translation>%1, selezionata</translation>
    </message>
    <message>
        <source>Column %1 sum: %2</source>
        <translation>Somma della colonna %1: %2</translation>
    </message>
    <message>
        <source>New puzzle shown, %1 rows</source>
        <translation>Nuovo rompicapo, %1 righe</translation>
    </message>
    <message>
        <source>Every field you wrote is cleared</source>
        <translation>Tutte le cifre che hai scritto sono state cancellate</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>Ecco la soluzione</translation>
    </message>
</context>
</TS>
