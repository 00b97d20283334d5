<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Layout</name>
    <message>
        <source>Quenlo</source>
        <comment>the game&apos;s name</comment>
        <translation>Quenlo</translation>
    </message>
    <message>
        <source>Logic game: Quenlo.</source>
        <translation>Jeu de logique : Quenlo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button: empties the selected field</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button: empties every field you wrote</comment>
        <translation>Tout vider</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: checks your grid</comment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button: shows the solution</comment>
        <translation>Solution</translation>
    </message>
</context>
<context>
    <name>Memos</name>
    <message>
        <source>Quenlo rules:</source>
        <translation>Règles de Quenlo :</translation>
    </message>
    <message>
        <source>1. In the grid fields, write the numbers from 0 to 9.</source>
        <translation>1. Inscrivez dans les cases de la grille les chiffres de 0 à 9.</translation>
    </message>
    <message>
        <source>2. In each row, each number must be written exactly once.</source>
        <translation>2. Dans chaque ligne, chaque chiffre doit figurer exactement une fois.</translation>
    </message>
    <message>
        <source>3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.</source>
        <translation>3. Deux chiffres identiques ne doivent se toucher ni horizontalement, ni verticalement, ni en diagonale.</translation>
    </message>
    <message>
        <source>4. The sum of the numbers of a column must equal the corresponding sum in the last row.</source>
        <translation>4. La somme des chiffres d’une colonne doit être égale à la somme indiquée sous cette colonne.</translation>
    </message>
    <message>
        <source>Quenlo application help:</source>
        <translation>Aide de Quenlo :</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <translation>Cliquez sur la case où vous voulez placer un chiffre, puis sur un bouton de chiffre pour l’y inscrire. Le bouton « Effacer » vide la case sélectionnée.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <translation>Quand vous avez placé tous vos chiffres, cliquez sur « Terminé » pour vérifier la solution.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Puzzle</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>New</source>
        <comment>Puzzle &gt; New: starts a new puzzle</comment>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>%1 x 10</source>
        <comment>rows by columns</comment>
        <translation>%1 × 10</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Origine et droits d’auteur</translation>
    </message>
    <message>
        <source>&quot;Mindquarry&quot; website</source>
        <comment>Mindquarry is a name</comment>
        <translation>Site web « Mindquarry »</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Quenlo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have successfully solved this Quenlo puzzle!</source>
        <translation>Bravo, vous avez résolu cette grille de Quenlo !</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Quenlo puzzle !</source>
        <translation>Désolé, vos chiffres ne forment pas une solution valable de cette grille de Quenlo.</translation>
    </message>
    <message>
        <source>Quenlo licence</source>
        <translation>Licence de Quenlo</translation>
    </message>
    <message>
        <source>Quenlo is a logic puzzle that was found on the &quot;Mindquarry&quot; website (%1), where it is listed under the name &quot;Quenlo&quot;. </source>
        <translation>Quenlo est un jeu de logique trouvé sur le site web « Mindquarry » (%1), où il figure sous le nom « Quenlo ». </translation>
    </message>
    <message>
        <source>It may have been invented by the author of that website, who may hold the rights to the puzzle. </source>
        <translation>Il a peut-être été inventé par l’auteur de ce site, qui pourrait en détenir les droits. </translation>
    </message>
    <message>
        <source>This program is free to use and to share, but the conditions that the &quot;Mindquarry&quot; website sets for its puzzles may apply to the puzzle itself.</source>
        <translation>Ce programme est libre d’utilisation et de partage, mais les conditions que le site « Mindquarry » fixe pour ses jeux peuvent s’appliquer au jeu lui-même.</translation>
    </message>
    <message>
        <source>About &quot;Quenlo&quot;</source>
        <translation>À propos de Quenlo</translation>
    </message>
    <message>
        <source>Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules.</source>
        <translation>Remplissez la grille de chiffres de 0 à 9 en suivant les règles du jeu Quenlo.</translation>
    </message>
    <message>
        <source>Version %1, © The Quenlo developers, December 2026.</source>
        <translation>Version %1, © Les développeurs de Quenlo, décembre 2026.</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <translation>Voir aussi : Origine et droits d’auteur.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>a field: what it shows, then its place</comment>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>given %1</source>
        <comment>a field the puzzle shows: its digit</comment>
        <translation>indice %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a field without a digit</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <comment>the selected field: its digit or empty</comment>
        <translation>%1, sélectionnée</translation>
    </message>
    <message>
        <source>Column %1 sum: %2</source>
        <translation>Somme de la colonne %1 : %2</translation>
    </message>
    <message>
        <source>New puzzle shown, %1 rows</source>
        <translation>Nouvelle grille affichée, %1 lignes</translation>
    </message>
    <message>
        <source>Every field you wrote is cleared</source>
        <translation>Tous les chiffres que vous avez inscrits sont effacés</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>La solution est affichée</translation>
    </message>
</context>
</TS>
