<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Layout</name>
    <message>
        <source>Quenlo</source>
        <comment>the game&apos;s name</comment>
        <translation>Quenlo</translation>
    </message>
    <message>
        <source>Logic game: Quenlo.</source>
        <translation>Logicaspel: Quenlo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button: empties the selected field</comment>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button: empties every field you wrote</comment>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: checks your grid</comment>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button: shows the solution</comment>
        <translation>Oplossing</translation>
    </message>
</context>
<context>
    <name>Memos</name>
    <message>
        <source>Quenlo rules:</source>
        <translation>Regels van Quenlo:</translation>
    </message>
    <message>
        <source>1. In the grid fields, write the numbers from 0 to 9.</source>
        <translation>1. Vul de vakjes van het rooster met de cijfers 0 tot en met 9.</translation>
    </message>
    <message>
        <source>2. In each row, each number must be written exactly once.</source>
        <translation>2. In elke rij moet elk cijfer precies één keer staan.</translation>
    </message>
    <message>
        <source>3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.</source>
        <translation>3. Gelijke cijfers mogen elkaar niet raken: niet horizontaal, niet verticaal en ook niet diagonaal.</translation>
    </message>
    <message>
        <source>4. The sum of the numbers of a column must equal the corresponding sum in the last row.</source>
        <translation>4. De som van de cijfers in een kolom moet gelijk zijn aan de som onder die kolom.</translation>
    </message>
    <message>
        <source>Quenlo application help:</source>
        <translation>Hulp bij Quenlo:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <translation>Klik op het vakje waarin je een cijfer wilt invullen en klik dan op de knop met dat cijfer. Met „Wissen” maak je het geselecteerde vakje leeg.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <translation>Als je alle cijfers hebt ingevuld, klik je op „Klaar” om de oplossing te controleren.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Puzzle</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>New</source>
        <comment>Puzzle &gt; New: starts a new puzzle</comment>
        <translation>Nieuwe puzzel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Puzzelgrootte</translation>
    </message>
    <message>
        <source>%1 x 10</source>
        <comment>rows by columns</comment>
        <translation>%1 × 10</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheidsgraad</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Herkomst en auteursrecht</translation>
    </message>
    <message>
        <source>&quot;Mindquarry&quot; website</source>
        <comment>Mindquarry is a name</comment>
        <translation>Website van Mindquarry</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Quenlo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have successfully solved this Quenlo puzzle!</source>
        <translation>Gefeliciteerd, je hebt deze Quenlo-puzzel opgelost!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Quenlo puzzle !</source>
        <translation>Helaas, je cijfers vormen geen geldige oplossing van deze Quenlo-puzzel.</translation>
    </message>
    <message>
        <source>Quenlo licence</source>
        <translation>Licentie van Quenlo</translation>
    </message>
    <message>
        <source>Quenlo is a logic puzzle that was found on the &quot;Mindquarry&quot; website (%1), where it is listed under the name &quot;Quenlo&quot;. </source>
        <translation>Quenlo is een logicapuzzel die is gevonden op de website van Mindquarry (%1), waar hij onder de naam „Quenlo” vermeld staat. </translation>
    </message>
    <message>
        <source>It may have been invented by the author of that website, who may hold the rights to the puzzle. </source>
        <translation>Mogelijk is hij bedacht door de maker van die website, die dan ook de rechten op de puzzel kan hebben. </translation>
    </message>
    <message>
        <source>This program is free to use and to share, but the conditions that the &quot;Mindquarry&quot; website sets for its puzzles may apply to the puzzle itself.</source>
        <translation>Dit programma mag vrij worden gebruikt en gedeeld, maar voor de puzzel zelf kunnen de voorwaarden gelden die de website van Mindquarry aan zijn puzzels stelt.</translation>
    </message>
    <message>
        <source>About &quot;Quenlo&quot;</source>
        <translation>Over Quenlo</translation>
    </message>
    <message>
        <source>Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules.</source>
        <translation>Vul het rooster met cijfers van 0 tot en met 9, volgens de spelregels van Quenlo.</translation>
    </message>
    <message>
        <source>Version %1, © The Quenlo developers, December 2026.</source>
        <translation>Versie %1, © De ontwikkelaars van Quenlo, december 2026.</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <translation>Zie ook: Herkomst en auteursrecht.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>a field: what it shows, then its place</comment>
        <translation>%1, rij %2, kolom %3</translation>
    </message>
    <message>
        <source>given %1</source>
        <comment>a field the puzzle shows: its digit</comment>
        <translation>gegeven %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a field without a digit</comment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <comment>the selected field: its digit or empty</comment>
        <translation>%1, geselecteerd</translation>
    </message>
    <message>
        <source>Column %1 sum: %2</source>
        <translation>Som van kolom %1: %2</translation>
    </message>
    <message>
        <source>New puzzle shown, %1 rows</source>
        <translation>Nieuwe puzzel, %1 rijen</translation>
    </message>
    <message>
        <source>Every field you wrote is cleared</source>
        <translation>Alle cijfers die je hebt ingevuld zijn gewist</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>De oplossing wordt getoond</translation>
    </message>
</context>
</TS>
