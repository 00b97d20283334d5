<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Layout</name>
    <message>
        <source>Quenlo</source>
        <comment>the game&apos;s name</comment>
        <translation>Quenlo</translation>
    </message>
    <message>
        <source>Logic game: Quenlo.</source>
        <translation>Jogo de lógica: Quenlo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button: empties the selected field</comment>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button: empties every field you wrote</comment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: checks your grid</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button: shows the solution</comment>
        <translation>Solução</translation>
    </message>
</context>
<context>
    <name>Memos</name>
    <message>
        <source>Quenlo rules:</source>
        <translation>Regras do Quenlo:</translation>
    </message>
    <message>
        <source>1. In the grid fields, write the numbers from 0 to 9.</source>
        <translation>1. Escreva nas casas da grade os algarismos de 0 a 9.</translation>
    </message>
    <message>
        <source>2. In each row, each number must be written exactly once.</source>
        <translation>2. Em cada linha, cada algarismo deve aparecer exatamente uma vez.</translation>
    </message>
    <message>
        <source>3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.</source>
        <translation>3. Algarismos iguais não podem se tocar, nem na horizontal, nem na vertical, nem na diagonal.</translation>
    </message>
    <message>
        <source>4. The sum of the numbers of a column must equal the corresponding sum in the last row.</source>
        <translation>4. A soma dos algarismos de uma coluna deve ser igual à soma indicada embaixo dela.</translation>
    </message>
    <message>
        <source>Quenlo application help:</source>
        <translation>Ajuda do Quenlo:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <translation>Clique na casa em que você quer escrever um algarismo e depois clique no botão com esse algarismo. O botão “Apagar” limpa a casa selecionada.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <translation>Depois de escrever todos os algarismos, clique em “Pronto” para verificar a solução.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Puzzle</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>New</source>
        <comment>Puzzle &gt; New: starts a new puzzle</comment>
        <translation>Novo quebra-cabeça</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Tamanho da grade</translation>
    </message>
    <message>
        <source>%1 x 10</source>
        <comment>rows by columns</comment>
        <translation>%1 × 10</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Origem e direitos autorais</translation>
    </message>
    <message>
        <source>&quot;Mindquarry&quot; website</source>
        <comment>Mindquarry is a name</comment>
        <translation>Site do Mindquarry</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre o Quenlo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have successfully solved this Quenlo puzzle!</source>
        <translation>Parabéns, você resolveu este quebra-cabeça do Quenlo!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Quenlo puzzle !</source>
        <translation>Que pena. Seus algarismos não formam uma solução válida deste quebra-cabeça do Quenlo.</translation>
    </message>
    <message>
        <source>Quenlo licence</source>
        <translation>Licença do Quenlo</translation>
    </message>
    <message>
        <source>Quenlo is a logic puzzle that was found on the &quot;Mindquarry&quot; website (%1), where it is listed under the name &quot;Quenlo&quot;. </source>
        <translation>Quenlo é um quebra-cabeça de lógica encontrado no site do Mindquarry (%1), onde aparece com o nome “Quenlo”. </translation>
    </message>
    <message>
        <source>It may have been invented by the author of that website, who may hold the rights to the puzzle. </source>
        <translation>Ele pode ter sido inventado pelo autor desse site, que talvez detenha os direitos sobre o quebra-cabeça. </translation>
    </message>
    <message>
        <source>This program is free to use and to share, but the conditions that the &quot;Mindquarry&quot; website sets for its puzzles may apply to the puzzle itself.</source>
        <translation>Este programa pode ser usado e compartilhado livremente, mas as condições que o site do Mindquarry define para os seus quebra-cabeças podem valer para o próprio quebra-cabeça.</translation>
    </message>
    <message>
        <source>About &quot;Quenlo&quot;</source>
        <translation>Sobre o Quenlo</translation>
    </message>
    <message>
        <source>Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules.</source>
        <translation>Preencha a grade com algarismos de 0 a 9, seguindo as regras do jogo Quenlo.</translation>
    </message>
    <message>
        <source>Version %1, © The Quenlo developers, December 2026.</source>
        <translation>Versão %1, © Os desenvolvedores do Quenlo, dezembro de 2026.</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <translation>Veja também: Origem e direitos autorais.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>a field: what it shows, then its place</comment>
        <translation>%1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>given %1</source>
        <comment>a field the puzzle shows: its digit</comment>
        <translation>%1 fixo</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a field without a digit</comment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <comment>the selected field: its digit or empty</comment>
        <translation>%1, selecionada</translation>
    </message>
    <message>
        <source>Column %1 sum: %2</source>
        <translation>Soma da coluna %1: %2</translation>
    </message>
    <message>
        <source>New puzzle shown, %1 rows</source>
        <translation>Novo quebra-cabeça, %1 linhas</translation>
    </message>
    <message>
        <source>Every field you wrote is cleared</source>
        <translation>Todos os algarismos que você escreveu foram apagados</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>A solução foi revelada</translation>
    </message>
</context>
</TS>
