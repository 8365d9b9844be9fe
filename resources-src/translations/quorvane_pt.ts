<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
    <!--Glossary (português do Brasil, as the print table). Keep these terms when adding or changing a translation.
  crossword = palavras cruzadas (plural: estas palavras cruzadas); puzzle = passatempo; puzzle kind = tipo de passatempo
  find-a-word / word search = caça-palavras; grid = grade (as in the print table); square = quadrado
  blackouts = quadrados pretos; clue = pista (as in the print table); hint = dica
  answer = resposta; solution = solução; answer sheet = folha de respostas
  across = horizontais; down = verticais (print table); as a direction: horizontal, vertical
  word list = lista de palavras; unused words = palavras não usadas; dictionary = dicionário
  word jumble = palavras embaralhadas; scramble = palavras misturadas; code words = palavras codificadas (print table)
  secret word = palavra secreta, palavra-solução; secret message = mensagem secreta; code table = tabela do código
  communicative crossword = palavras cruzadas em dupla; clueless crossword = palavras cruzadas numéricas
  no peeky crossword = palavras cruzadas às cegas; circle find-a-word = caça-palavras circular
  clue find-a-word = caça-palavras com pistas; word match = associação de palavras; word definitions = definições de palavras
  cartoon jumble = palavras embaralhadas com cartum; clue jumble = palavras embaralhadas com pistas
  standard / anagram / mystery clues = pistas padrão / pistas em anagrama / pistas mistério
  worksheet (printed sheet) = folha
  shape = formato; graphic, picture = imagem; background = fundo
  instructions = instruções; title = título; footer = rodapé; border = borda
  print language = idioma de impressão; interface language = idioma da interface; password = senha
  manual mode = modo manual; regenerate = gerar novamente; relocate = mover; place = posicionar
  best layout = Melhor disposição; player file = arquivo do jogador; web page = página web
  File, Edit, Options, Help = Arquivo, Editar, Opções, Ajuda; Preferences = Preferências
  Open, Save, Save As, Print, Cancel, Quit = Abrir, Salvar, Salvar como, Imprimir, Cancelar, Sair
  Undo, Redo, Cut, Copy, Paste, Select All, Delete = Desfazer, Refazer, Recortar, Copiar, Colar, Selecionar tudo, Excluir
  Tab/colon separated = separada por tabulação / por dois-pontos
Address: "você", as in the print table.
Program name Quorvane and the formats ipuz, .puz, PDF, HTML stay as they are.-->
    <context>
        <name>App</name>
        <message>
            <source>File</source>
            <comment>kFile</comment>
            <extracomment>Key App.kFile.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Arquivo</translation>
        </message>
        <message>
            <source>Edit</source>
            <comment>kEdit</comment>
            <extracomment>Key App.kEdit.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>kOptions</comment>
            <extracomment>Key App.kOptions.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Opções</translation>
        </message>
        <message>
            <source>Extra Puzzles</source>
            <comment>kExtraPuzzles</comment>
            <extracomment>Key App.kExtraPuzzles.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Mais passatempos</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>kHelp</comment>
            <extracomment>Key App.kHelp.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kFileSave</comment>
            <extracomment>Key App.kFileSave.
Used in mainwindow/ui/MainWindowCommandTable.cpp, text/Catalogue.cpp.</extracomment>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>New</source>
            <comment>kFileNew</comment>
            <extracomment>Key App.kFileNew.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Open...</source>
            <comment>kFileOpen</comment>
            <extracomment>Key App.kFileOpen.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ShapeWnd.cpp, documents/Documents.cpp and 1 more.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Abrir...</translation>
        </message>
        <message>
            <source>Save As...</source>
            <comment>kFileSaveAs</comment>
            <extracomment>Key App.kFileSaveAs.
Used in documents/Documents.cpp, mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Salvar como...</translation>
        </message>
        <message>
            <source>Save As Player File...</source>
            <comment>kFileSaveAsPlayer</comment>
            <extracomment>Key App.kFileSaveAsPlayer.
Used in documents/Documents.cpp, mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Salvar como arquivo do jogador...</translation>
        </message>
        <message>
            <source>Print...</source>
            <comment>kFilePrint</comment>
            <extracomment>Key App.kFilePrint.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Imprimir...</translation>
        </message>
        <message>
            <source>Page Setup...</source>
            <comment>kFilePageSetup</comment>
            <extracomment>Key App.kFilePageSetup.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Configurar página...</translation>
        </message>
        <message>
            <source>Import Word/Clue List</source>
            <comment>kFileImportWCList</comment>
            <extracomment>Key App.kFileImportWCList.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Importar lista de palavras/pistas</translation>
        </message>
        <message>
            <source>Import List From Clipboard</source>
            <comment>kFileImportListClipboard</comment>
            <extracomment>Key App.kFileImportListClipboard.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Importar lista da área de transferência</translation>
        </message>
        <message>
            <source>Export As HTML</source>
            <comment>kFileExporthtml</comment>
            <extracomment>Key App.kFileExporthtml.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/PlayableSet.cpp, webexport/StaticPage.cpp.</extracomment>
            <translation>Exportar como HTML</translation>
        </message>
        <message>
            <source>Export Word/Clue List</source>
            <comment>kFileExportWordClueList</comment>
            <extracomment>Key App.kFileExportWordClueList.
Used in mainwindow/ui/MainWindowCommandTable.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Exportar lista de palavras/pistas</translation>
        </message>
        <message>
            <source>Export</source>
            <comment>kFileExport</comment>
            <extracomment>Key App.kFileExport.
Used in mainwindow/ui/MainWindowCommandTable.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Quit</source>
            <comment>kFileQuit</comment>
            <extracomment>Key App.kFileQuit.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Tab Separated...</source>
            <comment>kFileExportTabSeparated</comment>
            <extracomment>Key App.kFileExportTabSeparated.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Separada por tabulação...</translation>
        </message>
        <message>
            <source>Colon Separated...</source>
            <comment>kFileExportColonSeparated</comment>
            <extracomment>Key App.kFileExportColonSeparated.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Separada por dois-pontos...</translation>
        </message>
        <message>
            <source>Static Web Page...</source>
            <comment>kFileStaticWebPage</comment>
            <extracomment>Key App.kFileStaticWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Página web estática...</translation>
        </message>
        <message>
            <source>Colon Separated...</source>
            <comment>kFileImportColonSeparated</comment>
            <extracomment>Key App.kFileImportColonSeparated.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Separada por dois-pontos...</translation>
        </message>
        <message>
            <source>Tab Separated...</source>
            <comment>kFileImportTabSeparated</comment>
            <extracomment>Key App.kFileImportTabSeparated.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Separada por tabulação...</translation>
        </message>
        <message>
            <source>Word List Only...</source>
            <comment>kFileExportWordListOnly</comment>
            <extracomment>Key App.kFileExportWordListOnly.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Só a lista de palavras...</translation>
        </message>
        <message>
            <source>Formatted Clues...</source>
            <comment>kFileExportFormatClues</comment>
            <extracomment>Key App.kFileExportFormatClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Pistas formatadas...</translation>
        </message>
        <message>
            <source>Cut</source>
            <comment>kEditCut</comment>
            <extracomment>Key App.kEditCut.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Recortar</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>kEditCopy</comment>
            <extracomment>Key App.kEditCopy.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>kEditPaste</comment>
            <extracomment>Key App.kEditPaste.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Colar</translation>
        </message>
        <message>
            <source>Select All</source>
            <comment>kEditSelectAll</comment>
            <extracomment>Key App.kEditSelectAll.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Selecionar tudo</translation>
        </message>
        <message>
            <source>Copy Puzzle</source>
            <comment>kEditCopyPuzzle</comment>
            <extracomment>Key App.kEditCopyPuzzle.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Copiar passatempo</translation>
        </message>
        <message>
            <source>Copy Solution</source>
            <comment>kEditCopySolution</comment>
            <extracomment>Key App.kEditCopySolution.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Copiar solução</translation>
        </message>
        <message>
            <source>Copy Crossword</source>
            <comment>kEditCopyCrossword</comment>
            <extracomment>Key App.kEditCopyCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Copiar palavras cruzadas</translation>
        </message>
        <message>
            <source>Copy Clues</source>
            <comment>kEditCopyClues</comment>
            <extracomment>Key App.kEditCopyClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Copiar pistas</translation>
        </message>
        <message>
            <source>Puzzle Size...</source>
            <comment>kEditPuzzleSize</comment>
            <extracomment>Key App.kEditPuzzleSize.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Tamanho do passatempo...</translation>
        </message>
        <message>
            <source>Regenerate Puzzle</source>
            <comment>kEditRegeneratePuzzle</comment>
            <extracomment>Key App.kEditRegeneratePuzzle.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Gerar passatempo novamente</translation>
        </message>
        <message>
            <source>Remove Last Word</source>
            <comment>kEditRemoveWord</comment>
            <extracomment>Key App.kEditRemoveWord.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Remover última palavra</translation>
        </message>
        <message>
            <source>Relocate Last Word</source>
            <comment>kEditRelocateWord</comment>
            <extracomment>Key App.kEditRelocateWord.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Mover última palavra</translation>
        </message>
        <message>
            <source>Manual Mode...</source>
            <comment>kEditManualMode</comment>
            <extracomment>Key App.kEditManualMode.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Modo manual...</translation>
        </message>
        <message>
            <source>Preferences...</source>
            <comment>kEditPreferences</comment>
            <extracomment>Key App.kEditPreferences.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Preferências...</translation>
        </message>
        <message>
            <source>Random Order</source>
            <comment>kEditRegenRandomOrder</comment>
            <extracomment>Key App.kEditRegenRandomOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ordem aleatória</translation>
        </message>
        <message>
            <source>Alphabetical Order</source>
            <comment>kEditRegenAlphaOrder</comment>
            <extracomment>Key App.kEditRegenAlphaOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ordem alfabética</translation>
        </message>
        <message>
            <source>Word Length Order</source>
            <comment>kEditRegenWordLenOrder</comment>
            <extracomment>Key App.kEditRegenWordLenOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Por tamanho das palavras</translation>
        </message>
        <message>
            <source>Small-Big</source>
            <comment>kEditRegenWordLen09</comment>
            <extracomment>Key App.kEditRegenWordLen09.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Menor-Maior</translation>
        </message>
        <message>
            <source>Big-Small</source>
            <comment>kEditRegenWordLen90</comment>
            <extracomment>Key App.kEditRegenWordLen90.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Maior-Menor</translation>
        </message>
        <message>
            <source>A-Z</source>
            <comment>kEditRegenAlphaOrderAZ</comment>
            <extracomment>Key App.kEditRegenAlphaOrderAZ.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>A-Z</translation>
        </message>
        <message>
            <source>Z-A</source>
            <comment>kEditRegenAlphaOrderZA</comment>
            <extracomment>Key App.kEditRegenAlphaOrderZA.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Z-A</translation>
        </message>
        <message>
            <source>Auto Create...</source>
            <comment>kOptionsAutoCreate</comment>
            <extracomment>Key App.kOptionsAutoCreate.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Criar automaticamente...</translation>
        </message>
        <message>
            <source>Create Wordlist</source>
            <comment>kOptionsCreateWordlist</comment>
            <extracomment>Key App.kOptionsCreateWordlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Criar lista de palavras</translation>
        </message>
        <message>
            <source>Edit Wordlist</source>
            <comment>kOptionsEditWordlist</comment>
            <extracomment>Key App.kOptionsEditWordlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Editar lista de palavras</translation>
        </message>
        <message>
            <source>Clear Unused Words</source>
            <comment>kOptionsClearUnusedlist</comment>
            <extracomment>Key App.kOptionsClearUnusedlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Limpar palavras não usadas</translation>
        </message>
        <message>
            <source>Add Graphic</source>
            <comment>kOptionsAddGraphic</comment>
            <extracomment>Key App.kOptionsAddGraphic.
Used in gridview/GridView.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Adicionar imagem</translation>
        </message>
        <message>
            <source>Remove Graphic</source>
            <comment>kOptionsRemoveGraphic</comment>
            <extracomment>Key App.kOptionsRemoveGraphic.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Remover imagem</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <comment>kOptionsAddShape</comment>
            <extracomment>Key App.kOptionsAddShape.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Adicionar formato</translation>
        </message>
        <message>
            <source>Remove Shape</source>
            <comment>kOptionsRemoveShape</comment>
            <extracomment>Key App.kOptionsRemoveShape.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Remover formato</translation>
        </message>
        <message>
            <source>Edit Clues...</source>
            <comment>kOptionsEditClues</comment>
            <extracomment>Key App.kOptionsEditClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Editar pistas...</translation>
        </message>
        <message>
            <source>Grid Graphics</source>
            <comment>kOptionsGridGraphics</comment>
            <extracomment>Key App.kOptionsGridGraphics.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Imagens da grade</translation>
        </message>
        <message>
            <source>On</source>
            <comment>kOptionsGridGraphicsOn</comment>
            <extracomment>Key App.kOptionsGridGraphicsOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ligado</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>kOptionsGridGraphicsOff</comment>
            <extracomment>Key App.kOptionsGridGraphicsOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Desligado</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <comment>kExtraFindaword</comment>
            <extracomment>Key App.kExtraFindaword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Caça-palavras padrão</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <comment>kExtraClueFindaword</comment>
            <extracomment>Key App.kExtraClueFindaword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Caça-palavras com pistas</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <comment>kExtraCluelessCrossword</comment>
            <extracomment>Key App.kExtraCluelessCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras cruzadas numéricas</translation>
        </message>
        <message>
            <source>Clue Scramble</source>
            <comment>kExtraClueScramble</comment>
            <extracomment>Key App.kExtraClueScramble.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Palavras misturadas com pistas</translation>
        </message>
        <message>
            <source>Word Match</source>
            <comment>kExtraWordMatch</comment>
            <extracomment>Key App.kExtraWordMatch.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Associação de palavras</translation>
        </message>
        <message>
            <source>Code Words</source>
            <comment>kExtraCodeWords</comment>
            <extracomment>Key App.kExtraCodeWords.
Used in kinds/PuzzleKinds.cpp, render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Palavras codificadas</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <comment>kExtraWordDefinition</comment>
            <extracomment>Key App.kExtraWordDefinition.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Definições de palavras</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <comment>kExtraWordJumble</comment>
            <extracomment>Key App.kExtraWordJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras embaralhadas</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <comment>kExtraClueJumble</comment>
            <extracomment>Key App.kExtraClueJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras embaralhadas com pistas</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <comment>kExtraCartoonJumble</comment>
            <extracomment>Key App.kExtraCartoonJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras embaralhadas com cartum</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <comment>kExtraNoPeekyCrossword</comment>
            <extracomment>Key App.kExtraNoPeekyCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras cruzadas às cegas</translation>
        </message>
        <message>
            <source>Quorvane</source>
            <comment>kHelpQuorvane</comment>
            <extracomment>Key App.kHelpQuorvane.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Quorvane</translation>
        </message>
        <message>
            <source>Version Check...</source>
            <comment>kHelpVersionCheck</comment>
            <extracomment>Key App.kHelpVersionCheck.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Verificar atualizações...</translation>
        </message>
        <message>
            <source>Web Support...</source>
            <comment>kHelpWebSupport</comment>
            <extracomment>Key App.kHelpWebSupport.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Suporte na web...</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <comment>kHelpAbout</comment>
            <extracomment>Key App.kHelpAbout.
Used in mainwindow/ui/About.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Sobre o Quorvane</translation>
        </message>
        <message>
            <source>Prefs</source>
            <comment>kEditPreferencesTool</comment>
            <extracomment>Key App.kEditPreferencesTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Prefs.</translation>
        </message>
        <message>
            <source>Auto</source>
            <comment>kOptionsAutoCreateToolbar</comment>
            <extracomment>Key App.kOptionsAutoCreateToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Create</source>
            <comment>kOptionsCreateWordlistToolbar</comment>
            <extracomment>Key App.kOptionsCreateWordlistToolbar.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Criar</translation>
        </message>
        <message>
            <source>Edit</source>
            <comment>kOptionsEditWordlistToolbar</comment>
            <extracomment>Key App.kOptionsEditWordlistToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Size</source>
            <comment>kEditPuzzleSizeToolbar</comment>
            <extracomment>Key App.kEditPuzzleSizeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Tamanho</translation>
        </message>
        <message>
            <source>Regenerate</source>
            <comment>kEditRegeneratePuzzleToolbar</comment>
            <extracomment>Key App.kEditRegeneratePuzzleToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Gerar</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kOptionsEditCluesToolbar</comment>
            <extracomment>Key App.kOptionsEditCluesToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Pistas</translation>
        </message>
        <message>
            <source>Graphic</source>
            <comment>kOptionsAddGraphicToolbar</comment>
            <extracomment>Key App.kOptionsAddGraphicToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Imagem</translation>
        </message>
        <message>
            <source>No Graphic</source>
            <comment>kOptionsRemoveGraphicToolbar</comment>
            <extracomment>Key App.kOptionsRemoveGraphicToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Sem imagem</translation>
        </message>
        <message>
            <source>Relocate</source>
            <comment>kEditRelocateWordToolbar</comment>
            <extracomment>Key App.kEditRelocateWordToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Mover</translation>
        </message>
        <message>
            <source>Remove</source>
            <comment>kEditRemoveWordToolbar</comment>
            <extracomment>Key App.kEditRemoveWordToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Manual</source>
            <comment>kEditManualModeToolbar</comment>
            <extracomment>Key App.kEditManualModeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Manual</translation>
        </message>
        <message>
            <source>Shape</source>
            <comment>kOptionsAddShapeToolbar</comment>
            <extracomment>Key App.kOptionsAddShapeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Puzzles</source>
            <comment>kExtraPuzzles2</comment>
            <extracomment>Key App.kExtraPuzzles2.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Passatempos</translation>
        </message>
        <message>
            <source>Size</source>
            <comment>kSize</comment>
            <extracomment>Key App.kSize.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Tamanho</translation>
        </message>
        <message>
            <source>Current</source>
            <comment>kCurrent</comment>
            <extracomment>Key App.kCurrent.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Atual</translation>
        </message>
        <message>
            <source>Unused</source>
            <comment>kUnused</comment>
            <extracomment>Key App.kUnused.
Used in mainwindow/ui/MainWindow.cpp, model/BestLayoutApply.cpp, model/DocumentLife.cpp, model/Engine.cpp and 3 more.</extracomment>
            <translation>Não usadas</translation>
        </message>
        <message>
            <source>Current Clue</source>
            <comment>kCurrentClue</comment>
            <extracomment>Key App.kCurrentClue.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Pista atual</translation>
        </message>
        <message>
            <source>Word Entry</source>
            <comment>kWordEntry</comment>
            <extracomment>Key App.kWordEntry.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Entrada de palavras</translation>
        </message>
        <message>
            <source>Wordlist</source>
            <comment>kWordList</comment>
            <extracomment>Key App.kWordList.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ui/DictionaryWindow.cpp, mainwindow/ui/MainWindow.cpp, model/BestLayoutApply.cpp and 9 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Lista de palavras</translation>
        </message>
        <message>
            <source>Enter Words Here</source>
            <comment>kEnterWordsHere</comment>
            <extracomment>Key App.kEnterWordsHere.
Used in dialogs/ui/CreateWnd.cpp, mainwindow/ui/MainWindow.cpp, wordlists/WordEntry.cpp, wordlists/ui/EditFieldCentred.cpp.</extracomment>
            <translation>Digite as palavras aqui</translation>
        </message>
        <message>
            <source>Save your crossword before closing?</source>
            <comment>kSaveChanges</comment>
            <extracomment>Key App.kSaveChanges.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Salvar as palavras cruzadas antes de fechar?</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kSave</comment>
            <extracomment>Key App.kSave.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/SaveChanges.cpp, dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <comment>kDoNotSave</comment>
            <extracomment>Key App.kDoNotSave.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Não salvar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>kCancel</comment>
            <extracomment>Key App.kCancel.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ManualWnd.cpp and 28 more.</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Wordlist Only</source>
            <comment>kWordlistOnly</comment>
            <extracomment>Key App.kWordlistOnly.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Só a lista de palavras</translation>
        </message>
        <message>
            <source>Wordlist + Clues</source>
            <comment>kWordlistClues</comment>
            <extracomment>Key App.kWordlistClues.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Lista de palavras + pistas</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <comment>kDictionary</comment>
            <extracomment>Key App.kDictionary.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CurrentWnd.cpp, dictionary/ui/DictionaryWindow.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Dicionário</translation>
        </message>
        <message>
            <source>You can auto-create a Crossword by selecting one of the following options.</source>
            <comment>kAutoInstruct1</comment>
            <extracomment>Key App.kAutoInstruct1.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Você pode criar palavras cruzadas automaticamente escolhendo uma das opções a seguir.</translation>
        </message>
        <message>
            <source>Create a Crossword from a wordlist.
Format: One word per line</source>
            <comment>kAutoInstruct2</comment>
            <extracomment>Key App.kAutoInstruct2.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CreateWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>Criar palavras cruzadas a partir de uma lista de palavras.
Formato: uma palavra por linha</translation>
        </message>
        <message>
            <source>Create a Crossword from a wordlist including clues. 
Format = Word : Clue</source>
            <comment>kAutoInstruct3</comment>
            <extracomment>Key App.kAutoInstruct3.
Used in dialogs/ui/AutoWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>Criar palavras cruzadas a partir de uma lista de palavras com pistas. 
Formato = Palavra : Pista</translation>
        </message>
        <message>
            <source>Create a Crossword from the built-in dictionary.</source>
            <comment>kAutoInstruct4</comment>
            <extracomment>Key App.kAutoInstruct4.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Criar palavras cruzadas a partir do dicionário embutido.</translation>
        </message>
        <message>
            <source>Create/Edit Wordlist</source>
            <comment>kCreateEditWordlistWnd</comment>
            <extracomment>Key App.kCreateEditWordlistWnd.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Criar/editar lista de palavras</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>kApply</comment>
            <extracomment>Key App.kApply.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/ShapeWnd.cpp, dictionary/ui/DictionaryWindow.cpp, documents/ui/DocumentCommands.cpp and 1 more.</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Remove</source>
            <comment>kRemove</comment>
            <extracomment>Key App.kRemove.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Change</source>
            <comment>kChange</comment>
            <extracomment>Key App.kChange.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Remove All</source>
            <comment>kClearAll</comment>
            <extracomment>Key App.kClearAll.
Used in dialogs/ui/CreateWnd.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Remover todas</translation>
        </message>
        <message>
            <source>Add</source>
            <comment>kAddWord</comment>
            <extracomment>Key App.kAddWord.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Apri una Lista</source>
            <comment>kOpenBtn</comment>
            <extracomment>Key App.kOpenBtn.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Abrir uma lista</translation>
        </message>
        <message>
            <source>Use Current</source>
            <comment>kUseCurrent</comment>
            <extracomment>Key App.kUseCurrent.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Usar atual</translation>
        </message>
        <message>
            <source>Use the current Crossword data</source>
            <comment>kUseCurrentHelp</comment>
            <extracomment>Key App.kUseCurrentHelp.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Usar os dados das palavras cruzadas atuais</translation>
        </message>
        <message>
            <source>Manual Mode allows you to start a new word branch that is not attached to the current puzzle words. First enter a word in the space provided and select a direction you want the word to go, click OK and then click the location for the word on the puzzle grid.</source>
            <comment>kManualAdd</comment>
            <extracomment>Key App.kManualAdd.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>O modo manual permite começar um novo ramo de palavras que não está ligado às palavras atuais do passatempo. Primeiro digite uma palavra no espaço indicado e escolha a direção da palavra, clique em OK e depois clique no lugar da palavra na grade.</translation>
        </message>
        <message>
            <source>Enter Word:</source>
            <comment>kManualEnterWord</comment>
            <extracomment>Key App.kManualEnterWord.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Digite a palavra:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <comment>kManualDirection</comment>
            <extracomment>Key App.kManualDirection.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Direção:</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>kManualOK</comment>
            <extracomment>Key App.kManualOK.
Used in dialogs/ui/ManualWnd.cpp, dialogs/ui/SetSizeWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp, mainwindow/ui/MainWindowEditMenu.cpp and 13 more.</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Down</source>
            <comment>kVertical</comment>
            <extracomment>Key App.kVertical.
Used in dialogs/ui/ManualWnd.cpp, gridview/GridReading.cpp, gridview/GridView.cpp, preferences/ui/PreferenceWnd.cpp and 1 more.</extracomment>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Across</source>
            <comment>kHorizontal</comment>
            <extracomment>Key App.kHorizontal.
Used in dialogs/ui/ManualWnd.cpp, gridview/GridReading.cpp, gridview/GridView.cpp, preferences/ui/PreferenceWnd.cpp and 1 more.</extracomment>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Design Suggestion</source>
            <comment>kDesignSuggestion</comment>
            <extracomment>Key App.kDesignSuggestion.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Sugestão de montagem</translation>
        </message>
        <message>
            <source>Place your first word in a location that allows easy branching, not too close to the edges.</source>
            <comment>kDesignSuggestion1</comment>
            <extracomment>Key App.kDesignSuggestion1.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Coloque a primeira palavra num lugar que facilite ramificar outras palavras, não muito perto das bordas.</translation>
        </message>
        <message>
            <source>Adding A Shape</source>
            <comment>kAddShapeMsg</comment>
            <extracomment>Key App.kAddShapeMsg.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Adicionando um formato</translation>
        </message>
        <message>
            <source>Create or load a shape for the current wordlist, all words may not fit.</source>
            <comment>kAddShapeMsg1</comment>
            <extracomment>Key App.kAddShapeMsg1.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Crie ou carregue um formato para a lista de palavras atual; talvez nem todas as palavras caibam.</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kGraphicMsg</comment>
            <extracomment>Key App.kGraphicMsg.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Manter a proporção da imagem de fundo?</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kGraphicMsg1</comment>
            <extracomment>Key App.kGraphicMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Manter a proporção da imagem de fundo?</translation>
        </message>
        <message>
            <source>Or stretch it to fit the area?</source>
            <comment>kGraphicMsg2</comment>
            <extracomment>Key App.kGraphicMsg2.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Ou esticá-la para preencher a área?</translation>
        </message>
        <message>
            <source>Proportional</source>
            <comment>kGraphicMsg3</comment>
            <extracomment>Key App.kGraphicMsg3.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Proporcional</translation>
        </message>
        <message>
            <source>Stretch</source>
            <comment>kGraphicMsg4</comment>
            <extracomment>Key App.kGraphicMsg4.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Esticar</translation>
        </message>
        <message>
            <source>Relocation Error</source>
            <comment>kRelocateError</comment>
            <extracomment>Key App.kRelocateError.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Erro ao mover</translation>
        </message>
        <message>
            <source>There has been a Relocation Error</source>
            <comment>kRelocateError1</comment>
            <extracomment>Key App.kRelocateError1.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Houve um erro ao mover a palavra</translation>
        </message>
        <message>
            <source>Printing Error</source>
            <comment>kPrintErrorMsg</comment>
            <extracomment>Key App.kPrintErrorMsg.
Used in kinds/ui/PrintReport.cpp, printoptions/KindPrintSetUp.cpp, printoptions/PrintOptions.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 5 more.</extracomment>
            <translation>Erro de impressão</translation>
        </message>
        <message>
            <source>There is no puzzle to print yet.</source>
            <comment>kPrintErrorMsg1</comment>
            <extracomment>Key App.kPrintErrorMsg1.
Used in printoptions/KindPrintSetUp.cpp, printoptions/PrintOptions.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/JumbleOptionsWnd.cpp and 3 more.</extracomment>
            <translation>Ainda não há passatempo para imprimir.</translation>
        </message>
        <message>
            <source>Save Message</source>
            <comment>kSaveMsg</comment>
            <extracomment>Key App.kSaveMsg.
Used in dictionary/ui/DictionaryWindow.cpp, documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Mensagem</translation>
        </message>
        <message>
            <source>You have not created a puzzle to SAVE, start adding a few words.</source>
            <comment>kSaveMsg1</comment>
            <extracomment>Key App.kSaveMsg1.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Você ainda não criou um passatempo para SALVAR; comece adicionando algumas palavras.</translation>
        </message>
        <message>
            <source>Quorvane Help Not Found.</source>
            <comment>kHelpMsg</comment>
            <extracomment>Key App.kHelpMsg.
Used in mainwindow/ui/MainWindowHelpMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>A ajuda do Quorvane não foi encontrada.</translation>
        </message>
        <message>
            <source>Locate/download the RUrodEzo.pdf for an explanation of the program features and for sample printouts.</source>
            <comment>kHelpMsg1</comment>
            <extracomment>Key App.kHelpMsg1.
Used in mainwindow/ui/MainWindowHelpMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Localize ou baixe o arquivo RUrodEzo.pdf, que explica os recursos do programa e traz exemplos impressos.</translation>
        </message>
        <message>
            <source>Locate/download the QVXSamples.pdf for sample printouts.</source>
            <comment>kHelpMsg3</comment>
            <extracomment>Key App.kHelpMsg3.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Localize ou baixe o arquivo QVXSamples.pdf com exemplos impressos.</translation>
        </message>
        <message>
            <source>Quorvane Help. Samples not Found.</source>
            <comment>kHelpMsg2</comment>
            <extracomment>Key App.kHelpMsg2.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Ajuda do Quorvane: exemplos não encontrados.</translation>
        </message>
        <message>
            <source>Heading Size Error</source>
            <comment>kHeadingSize</comment>
            <extracomment>Key App.kHeadingSize.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Erro no tamanho do cabeçalho</translation>
        </message>
        <message>
            <source>Puzzle Heading too long for the selected Font size.</source>
            <comment>kHeadingSize1</comment>
            <extracomment>Key App.kHeadingSize1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>O cabeçalho do passatempo é longo demais para o tamanho de fonte escolhido.</translation>
        </message>
        <message>
            <source>Word Entry Error</source>
            <comment>kWordEntryError</comment>
            <extracomment>Key App.kWordEntryError.
Used in documents/Documents.cpp, gridview/GridView.cpp, model/Engine.cpp.</extracomment>
            <translation>Erro na entrada da palavra</translation>
        </message>
        <message>
            <source>The Word will not fit in the chosen location! Try again.</source>
            <comment>kWordEntryError1</comment>
            <extracomment>Key App.kWordEntryError1.
Used in documents/Documents.cpp, model/Engine.cpp.</extracomment>
            <translation>A palavra não cabe no lugar escolhido! Tente novamente.</translation>
        </message>
        <message>
            <source>Invalid File Error</source>
            <comment>kInvalidFileError</comment>
            <extracomment>Key App.kInvalidFileError.
Used in documents/Documents.cpp.</extracomment>
            <translation>Arquivo inválido</translation>
        </message>
        <message>
            <source>Try Importing Old QV Files from the File menu option.</source>
            <comment>kInvalidFileError1</comment>
            <extracomment>Key App.kInvalidFileError1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Tente importar arquivos antigos do QV pelo menu Arquivo.</translation>
        </message>
        <message>
            <source>Deletion Error</source>
            <comment>kDeleteError</comment>
            <extracomment>Key App.kDeleteError.
Used in model/RemoveRelocate.cpp.</extracomment>
            <translation>Erro ao excluir</translation>
        </message>
        <message>
            <source>You can't delete the first word. Select NEW Crossword to start again.</source>
            <comment>kDeleteError1</comment>
            <extracomment>Key App.kDeleteError1.
Used in model/RemoveRelocate.cpp.</extracomment>
            <translation>Não é possível excluir a primeira palavra. Escolha NOVO para começar de novo.</translation>
        </message>
        <message>
            <source>Word Selection Error</source>
            <comment>kWordJumbleError</comment>
            <extracomment>Key App.kWordJumbleError.
Used in printoptions/KindPrintSetUp.cpp, printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Erro na escolha da palavra</translation>
        </message>
        <message>
            <source>Select another word to Jumble. There are insufficient letters to create the puzzle.</source>
            <comment>kWordJumbleError1</comment>
            <extracomment>Key App.kWordJumbleError1.
Used in printoptions/KindPrintSetUp.cpp, printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Escolha outra palavra para embaralhar. Não há letras suficientes para criar o passatempo.</translation>
        </message>
        <message>
            <source>File Error</source>
            <comment>kFormatError</comment>
            <extracomment>Key App.kFormatError.
Used in gridview/GridView.cpp, host/OpenDocument.cpp, printoptions/ui/CartoonJumbleWnd.cpp, shell/BatchPrint.cpp and 1 more.</extracomment>
            <translation>Erro de arquivo</translation>
        </message>
        <message>
            <source>I can't open this fileas it is not the right format?</source>
            <comment>kFormatError1</comment>
            <extracomment>Key App.kFormatError1.
Used in gridview/GridView.cpp, host/OpenDocument.cpp, printoptions/ui/CartoonJumbleWnd.cpp, shell/BatchPrint.cpp and 1 more.</extracomment>
            <translation>Não consigo abrir este arquivo. Será que ele não está no formato certo?</translation>
        </message>
        <message>
            <source>Dictionary Error</source>
            <comment>kDictionaryError</comment>
            <extracomment>Key App.kDictionaryError.
Used in dictionary/ADictionary.cpp, dictionary/DictionaryLoading.cpp, dictionary/DictionarySearch.cpp, dictionary/FoundWords.cpp and 1 more.</extracomment>
            <translation>Erro do dicionário</translation>
        </message>
        <message>
            <source>No words found yet, Click SEARCH to try again or Cancel.</source>
            <comment>kDictionaryError1</comment>
            <extracomment>Key App.kDictionaryError1.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Nenhuma palavra encontrada ainda. Clique em PROCURAR para tentar de novo ou em Cancelar.</translation>
        </message>
        <message>
            <source>Shape Crossword Error</source>
            <comment>kShapeCrosswordError</comment>
            <extracomment>Key App.kShapeCrosswordError.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Erro nas palavras cruzadas com formato</translation>
        </message>
        <message>
            <source>You can't have a shape and graphic on the same puzzle. The shape will be removed.</source>
            <comment>kShapeCrosswordError1</comment>
            <extracomment>Key App.kShapeCrosswordError1.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Um passatempo não pode ter um formato e uma imagem ao mesmo tempo. O formato será removido.</translation>
        </message>
        <message>
            <source>Import Error</source>
            <comment>kImportErrorMsg</comment>
            <extracomment>Key App.kImportErrorMsg.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Erro de importação</translation>
        </message>
        <message>
            <source>Clipboard text is in the wrong format. Try a different Import option.</source>
            <comment>kImportErrorMsg1</comment>
            <extracomment>Key App.kImportErrorMsg1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>O texto da área de transferência está no formato errado. Tente outra opção de importação.</translation>
        </message>
        <message>
            <source>Quorvane Error</source>
            <comment>kHTMLExportErrorMsg</comment>
            <extracomment>Key App.kHTMLExportErrorMsg.
Used in webexport/WebExport.cpp, webexport/ui/WebExportInstall.cpp.</extracomment>
            <translation>Erro do Quorvane</translation>
        </message>
        <message>
            <source>There is no crossword puzzle to export.</source>
            <comment>kHTMLExportErrorMsg1</comment>
            <extracomment>Key App.kHTMLExportErrorMsg1.
Used in webexport/WebExport.cpp, webexport/ui/WebExportInstall.cpp.</extracomment>
            <translation>Não há palavras cruzadas para exportar.</translation>
        </message>
        <message>
            <source>Puzzle Size Error</source>
            <comment>kGridSizeErrorMsg</comment>
            <extracomment>Key App.kGridSizeErrorMsg.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Erro no tamanho do passatempo</translation>
        </message>
        <message>
            <source>The grid size has been adjusted to fit your largest word.</source>
            <comment>kGridSizeErrorMsg1</comment>
            <extracomment>Key App.kGridSizeErrorMsg1.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>O tamanho da grade foi ajustado para caber a sua palavra mais longa.</translation>
        </message>
        <message>
            <source>Shape Size Error</source>
            <comment>kShapeErrorMsg</comment>
            <extracomment>Key App.kShapeErrorMsg.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Erro no tamanho do formato</translation>
        </message>
        <message>
            <source>The puzzle size is smaller than 25x20, the shape will be removed.</source>
            <comment>kShapeErrorMsg1</comment>
            <extracomment>Key App.kShapeErrorMsg1.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>O passatempo é menor que 25x20; o formato será removido.</translation>
        </message>
        <message>
            <source>Puzzle Error</source>
            <comment>kCurrentEntryError</comment>
            <extracomment>Key App.kCurrentEntryError.
Used in dialogs/PrintedKind.cpp, dialogs/ui/CurrentWnd.cpp, render/games/CodeWords.cpp.</extracomment>
            <translation>Erro no passatempo</translation>
        </message>
        <message>
            <source>No current puzzle to use. Create a puzzle or use the Dictionary to create one.</source>
            <comment>kCurrentEntryError1</comment>
            <extracomment>Key App.kCurrentEntryError1.
Used in dialogs/PrintedKind.cpp, dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Não há passatempo atual para usar. Crie um passatempo ou use o dicionário para criar um.</translation>
        </message>
        <message>
            <source>You haven't entered any clues yet!
</source>
            <comment>kClueToolMsg</comment>
            <extracomment>Key App.kClueToolMsg.
Used in wordlists/ui/WordListCommands.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Você ainda não digitou nenhuma pista!
</translation>
        </message>
        <message>
            <source>Relocation Error</source>
            <comment>kSetsizeMsg</comment>
            <extracomment>Key App.kSetsizeMsg.
Used in mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Erro ao mover</translation>
        </message>
        <message>
            <source>Error Alert</source>
            <comment>kErrorAlert</comment>
            <extracomment>Key App.kErrorAlert.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ShapeWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp and 10 more.</extracomment>
            <translation>Alerta de erro</translation>
        </message>
        <message>
            <source>Import aborted.</source>
            <comment>kErrorAlert1</comment>
            <extracomment>Key App.kErrorAlert1.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ImportPreview.cpp, dictionary/ui/ImportPreviewWnd.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Importação cancelada.</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzles size</source>
            <comment>kErrorAlert2</comment>
            <extracomment>Key App.kErrorAlert2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>A palavra digitada é grande demais para o tamanho atual do passatempo</translation>
        </message>
        <message>
            <source>Words must be more than one character.</source>
            <comment>kErrorAlert3</comment>
            <extracomment>Key App.kErrorAlert3.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.</extracomment>
            <translation>As palavras precisam ter mais de um caractere.</translation>
        </message>
        <message>
            <source>The word you entered has spaces which are not allowed. Please re-enter the word with the spaces removed.
</source>
            <comment>kErrorAlert4</comment>
            <extracomment>Key App.kErrorAlert4.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>A palavra digitada tem espaços, que não são permitidos. Digite a palavra novamente sem os espaços.
</translation>
        </message>
        <message>
            <source>Double entry warning</source>
            <comment>kErrorAlert5</comment>
            <extracomment>Key App.kErrorAlert5.
Used in wordlists/WordEntry.cpp.</extracomment>
            <translation>Aviso de palavra repetida</translation>
        </message>
        <message>
            <source>This word already exists, do you want to add it anyway?</source>
            <comment>kErrorAlert6</comment>
            <extracomment>Key App.kErrorAlert6.
Used in wordlists/WordEntry.cpp.</extracomment>
            <translation>Esta palavra já existe. Deseja adicioná-la mesmo assim?</translation>
        </message>
        <message>
            <source>Insufficient squares coloured in. It may not be possible to generate a Shape Puzzle!</source>
            <comment>kErrorAlert7</comment>
            <extracomment>Key App.kErrorAlert7.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Poucos quadrados foram pintados. Talvez não seja possível gerar um passatempo com formato!</translation>
        </message>
        <message>
            <source>Please run on Mac OS X 10.9+</source>
            <comment>kErrorAlert10</comment>
            <extracomment>Key App.kErrorAlert10.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Execute no Mac OS X 10.9 ou mais recente</translation>
        </message>
        <message>
            <source>The word doesn't seem to fit and has been deleted.
</source>
            <comment>kErrorAlert11</comment>
            <extracomment>Key App.kErrorAlert11.
Used in gridview/GridView.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>A palavra parece não caber e foi excluída.
</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzles size</source>
            <comment>kErrorAlert12</comment>
            <extracomment>Key App.kErrorAlert12.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>A palavra digitada é grande demais para o tamanho atual do passatempo</translation>
        </message>
        <message>
            <source>The file that you have just Opened appears to be in the wrong format. The Zorveth will try extract as many words as possible.
</source>
            <comment>kErrorAlert13</comment>
            <extracomment>Key App.kErrorAlert13.
Used in wordlists/WordLists.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>O arquivo que você acabou de abrir parece estar no formato errado. O Zorveth tentará extrair o máximo de palavras possível.
</translation>
        </message>
        <message>
            <source>Your picture was saved.</source>
            <comment>kErrorAlert14</comment>
            <extracomment>Key App.kErrorAlert14.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Sua imagem foi salva.</translation>
        </message>
        <message>
            <source>Your picture was not saved.</source>
            <comment>kErrorAlert15</comment>
            <extracomment>Key App.kErrorAlert15.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Sua imagem não foi salva.</translation>
        </message>
        <message>
            <source>Web Page Exports are only available for Standard Crossword Puzzles.
</source>
            <comment>kErrorAlert16</comment>
            <extracomment>Key App.kErrorAlert16.
Used in webexport/PlayableSet.cpp, webexport/StaticPage.cpp, webexport/WebExport.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>A exportação para página web só está disponível para palavras cruzadas padrão.
</translation>
        </message>
        <message>
            <source>There is no graphic to remove.</source>
            <comment>kErrorAlert17</comment>
            <extracomment>Key App.kErrorAlert17.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Não há imagem para remover.</translation>
        </message>
        <message>
            <source>This is not a Version 3 or Version 4 Crossword File.</source>
            <comment>kErrorAlert18</comment>
            <extracomment>Key App.kErrorAlert18.
Used in documents/Documents.cpp.</extracomment>
            <translation>Este não é um arquivo de palavras cruzadas da versão 3 ou 4.</translation>
        </message>
        <message>
            <source>You have loaded a wordlist but you still need to add the CLUES.
Close this window and add the clues before printing.</source>
            <comment>kErrorAlert19</comment>
            <extracomment>Key App.kErrorAlert19.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).</extracomment>
            <translation>Você carregou uma lista de palavras, mas ainda precisa adicionar as PISTAS.
Feche esta janela e adicione as pistas antes de imprimir.</translation>
        </message>
        <message>
            <source>The Definition Puzzle will print but NO Solution will be available using this option.
For best results create a complete Crossword and use the Current button.
</source>
            <comment>kErrorAlert20</comment>
            <extracomment>Key App.kErrorAlert20.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (2).
Ends with a line break: keep it.</extracomment>
            <translation>O passatempo de definições será impresso, mas com esta opção NÃO haverá solução.
Para um resultado melhor, crie palavras cruzadas completas e use o botão Atual.
</translation>
        </message>
        <message>
            <source>The Clue Scramble Puzzle will print but NO Clues will be available using this option.
For best results create a complete Crossword and use the Current button.
</source>
            <comment>kErrorAlert21</comment>
            <extracomment>Key App.kErrorAlert21.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (2).
Ends with a line break: keep it.</extracomment>
            <translation>As palavras misturadas com pistas serão impressas, mas com esta opção NÃO haverá pistas.
Para um resultado melhor, crie palavras cruzadas completas e use o botão Atual.
</translation>
        </message>
        <message>
            <source>Click on an empty square!</source>
            <comment>kErrorAlert22</comment>
            <extracomment>Key App.kErrorAlert22.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Clique num quadrado vazio!</translation>
        </message>
        <message>
            <source>Open Dictionary</source>
            <comment>kOpenDictBtn</comment>
            <extracomment>Key App.kOpenDictBtn.
Used in dictionary/ui/DictionaryWindow.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Abrir dicionário</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kSaveList</comment>
            <extracomment>Key App.kSaveList.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Save List</source>
            <comment>kSaveListTip</comment>
            <extracomment>Key App.kSaveListTip.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Salvar lista</translation>
        </message>
        <message>
            <source>Use Word List</source>
            <comment>kApply1</comment>
            <extracomment>Key App.kApply1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Usar lista de palavras</translation>
        </message>
        <message>
            <source>Search</source>
            <comment>kSearch</comment>
            <extracomment>Key App.kSearch.
Used in dictionary/ui/DictionaryWindow.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Search Dictionary for Words</source>
            <comment>kSearch1</comment>
            <extracomment>Key App.kSearch1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Procurar palavras no dicionário</translation>
        </message>
        <message>
            <source>Change Dictionary</source>
            <comment>kOpenDictBtn1</comment>
            <extracomment>Key App.kOpenDictBtn1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Trocar de dicionário</translation>
        </message>
        <message>
            <source>.*        = one or more letters
{x}      = exactly x letters
{x,y}   = min x, max y letters
{x,}     = min x to unlimited letters
AB{1,} = 'AB', then 1 or more letters
{1,4}P = 1 to 4 letters, then 'P'</source>
            <comment>kSearchDictHelp</comment>
            <extracomment>Key App.kSearchDictHelp.
Used in dictionary/ui/DictionaryWindow.cpp.
Keep every line break (5).</extracomment>
            <translation>.*        = uma ou mais letras
{x}      = exatamente x letras
{x,y}   = mín. x, máx. y letras
{x,}     = mín. x letras, sem limite
AB{1,} = 'AB', depois 1 ou mais letras
{1,4}P = de 1 a 4 letras, depois 'P'</translation>
        </message>
        <message>
            <source>Search Pattern</source>
            <comment>kSearchDictHelp1</comment>
            <extracomment>Key App.kSearchDictHelp1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Padrão de busca</translation>
        </message>
        <message>
            <source>Search Entry</source>
            <comment>kSearchDictHelp2</comment>
            <extracomment>Key App.kSearchDictHelp2.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Texto da busca</translation>
        </message>
        <message>
            <source>Max Words (200)</source>
            <comment>kSearchDictHelp3</comment>
            <extracomment>Key App.kSearchDictHelp3.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Máx. de palavras (200)</translation>
        </message>
        <message>
            <source>Words and Clues</source>
            <comment>kWordsClues</comment>
            <extracomment>Key App.kWordsClues.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Palavras e pistas</translation>
        </message>
        <message>
            <source>Words Only</source>
            <comment>kWordsOnly</comment>
            <extracomment>Key App.kWordsOnly.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Só palavras</translation>
        </message>
        <message>
            <source>Dictionary Search Options</source>
            <comment>kDictionarySearchTitle</comment>
            <extracomment>Key App.kDictionarySearchTitle.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Opções de busca no dicionário</translation>
        </message>
        <message>
            <source>Open Dictionary</source>
            <comment>kOpenDictBtn2</comment>
            <extracomment>Key App.kOpenDictBtn2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abrir dicionário</translation>
        </message>
        <message>
            <source>Problem loading dictionary. Please locate the file 'Default Dictionary.txt' in the Quorvane application folder.
</source>
            <comment>kDictionaryError2</comment>
            <extracomment>Key App.kDictionaryError2.
Used in dictionary/DictionaryLoading.cpp, wordlists/ClueDictionary.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Problema ao carregar o dicionário. Localize o arquivo 'Default Dictionary.txt' na pasta do programa Quorvane.
</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Jumble Word Puzzle. Use the &quot;Test Word&quot; button to check. Make your selections and then click OK. </source>
            <comment>kPrintJumble</comment>
            <extracomment>Key App.kPrintJumble.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintJumbleWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Nem todas as palavras da lista cumprem as condições para criar o passatempo de palavras embaralhadas. Use o botão &quot;Testar palavra&quot; para verificar. Faça suas escolhas e clique em OK. </translation>
        </message>
        <message>
            <source>Enter A Title for your Puzzle</source>
            <comment>kPrintJumble1</comment>
            <extracomment>Key App.kPrintJumble1.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Digite um título para o passatempo</translation>
        </message>
        <message>
            <source>Enter Puzzle Instructions</source>
            <comment>kPrintJumble2</comment>
            <extracomment>Key App.kPrintJumble2.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Digite as instruções do passatempo</translation>
        </message>
        <message>
            <source>Jumble Clue:</source>
            <comment>kPrintJumble3</comment>
            <extracomment>Key App.kPrintJumble3.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Pista das palavras embaralhadas:</translation>
        </message>
        <message>
            <source>Select Jumble Word:</source>
            <comment>kPrintJumble4</comment>
            <extracomment>Key App.kPrintJumble4.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Escolha a palavra-solução:</translation>
        </message>
        <message>
            <source>Test Word</source>
            <comment>kTestWordBtn</comment>
            <extracomment>Key App.kTestWordBtn.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Testar palavra</translation>
        </message>
        <message>
            <source>Quorvane Puzzles</source>
            <comment>kPuzzlesTitle</comment>
            <extracomment>Key App.kPuzzlesTitle.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Passatempos do Quorvane</translation>
        </message>
        <message>
            <source>Click on the puzzle to see a preview and description and then click the create button. Closing this window will take you back to standard crossword creator.</source>
            <comment>kPuzzlesTitle1</comment>
            <extracomment>Key App.kPuzzlesTitle1.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Clique num passatempo para ver uma prévia e a descrição e depois clique no botão Criar. Ao fechar esta janela, você volta ao criador de palavras cruzadas padrão.</translation>
        </message>
        <message>
            <source>Miscellaneous</source>
            <comment>kPuzzlesTitle2</comment>
            <extracomment>Key App.kPuzzlesTitle2.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Diversos</translation>
        </message>
        <message>
            <source>Continue</source>
            <comment>kContinue</comment>
            <extracomment>Key App.kContinue.
Used in dialogs/ui/MenuWnd.cpp, mainwindow/ui/MainWindowToolbar.cpp, printoptions/MissingClues.cpp.</extracomment>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Communicative Crossword </source>
            <comment>kWorksheetMsgPT</comment>
            <extracomment>Key App.kWorksheetMsgPT.
Used in kinds/PuzzleKinds.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Palavras cruzadas em dupla </translation>
        </message>
        <message>
            <source>This crossword was suggested by a language teacher as an oracy exercise.

Students work in pairs with a barrier between them, one student has all the down words and the other has the across words.

They try to get  each other  to complete the crossword by defining the term they have in front of them (without saying the word) to their partner.

The crossword type could also be used for lower ability students by giving them half the words.
</source>
            <comment>kWorksheetMsgPT1</comment>
            <extracomment>Key App.kWorksheetMsgPT1.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (7).
Ends with a line break: keep it.</extracomment>
            <translation>Estas palavras cruzadas foram sugeridas por uma professora de línguas como exercício de expressão oral.

Os alunos trabalham em duplas com uma barreira entre eles; um tem todas as palavras verticais e o outro, as horizontais.

Cada um tenta fazer o colega completar as palavras cruzadas definindo o termo que tem à frente (sem dizer a palavra).

Este tipo de palavras cruzadas também serve para alunos com mais dificuldade: basta dar a eles metade das palavras.
</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <comment>kWorksheetMsgPT2</comment>
            <extracomment>Key App.kWorksheetMsgPT2.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras cruzadas numéricas</translation>
        </message>
        <message>
            <source>An interesting puzzle variation designed to challenge the user.

Every letter in the puzzle is coded by a number, the harder the level selected the fewer the letters shown.

To add some extra interest you can include a coded message at the bottom of the puzzle. 

This puzzle can be used even if you haven't created your clues, in other words you just need a word list.

This puzzle could be given at the end of a topic when students have had some familiarisation with terms used.
</source>
            <comment>kWorksheetMsgPT3</comment>
            <extracomment>Key App.kWorksheetMsgPT3.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (9).
Ends with a line break: keep it.</extracomment>
            <translation>Uma variação interessante, feita para desafiar.

Cada letra do passatempo é codificada por um número; quanto mais difícil o nível escolhido, menos letras aparecem.

Para deixar tudo mais interessante, você pode incluir uma mensagem codificada na parte de baixo do passatempo. 

Este passatempo pode ser usado mesmo que você ainda não tenha criado as pistas: basta uma lista de palavras.

Pode ser aplicado no fim de um tema, quando os alunos já estiverem um pouco familiarizados com os termos.
</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <comment>kWorksheetMsgPT4</comment>
            <extracomment>Key App.kWorksheetMsgPT4.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras cruzadas às cegas</translation>
        </message>
        <message>
            <source>This puzzle was added late in the development of Quorvane.

It is basically a standard crossword puzzle minus the blackouts.

The suggestion was made by a teacher using QV but who wanted a puzzle that provided an extra challenge. 

By removing the blackouts the students had to think extra hard as they didn't know the length of the answer and would have to sift through more possibilities.
</source>
            <comment>kWorksheetMsgPT5</comment>
            <extracomment>Key App.kWorksheetMsgPT5.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (7).
Ends with a line break: keep it.</extracomment>
            <translation>Este passatempo foi incluído já no fim do desenvolvimento do Quorvane.

São basicamente palavras cruzadas padrão sem os quadrados pretos.

A sugestão veio de um professor que usava o QV, mas queria um passatempo com um desafio a mais. 

Sem os quadrados pretos, os alunos precisavam pensar muito mais, pois não sabiam o tamanho da resposta e tinham de considerar mais possibilidades.
</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <comment>kWorksheetMsgPT6</comment>
            <extracomment>Key App.kWorksheetMsgPT6.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Caça-palavras padrão</translation>
        </message>
        <message>
            <source>Find-A-Word puzzles or Word Search puzzles provide a perfect complement for Crosswords as a literacy tool.

If spelling the weekly wordlist is the first priority I recommend you use this puzzle prior to introducing a crossword where the meaning of the word becomes the priority.

The words in the puzzle can be set to run in 2, 4 or 8 direction to increase or decrease the level of difficulty. 

Finally the word list can be printed as a STANDARD, ANAGRAM or MYSTERY (missing letters) format.
</source>
            <comment>kWorksheetMsgPT7</comment>
            <extracomment>Key App.kWorksheetMsgPT7.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (7).
Ends with a line break: keep it.</extracomment>
            <translation>O caça-palavras é o complemento perfeito das palavras cruzadas como ferramenta de alfabetização.

Se a ortografia da lista de palavras da semana for a prioridade, recomendo usar este passatempo antes de apresentar palavras cruzadas, em que o significado da palavra passa a ser a prioridade.

As palavras podem seguir 2, 4 ou 8 direções, para aumentar ou diminuir a dificuldade. 

Por fim, a lista de palavras pode ser impressa no formato PADRÃO, ANAGRAMA ou MISTÉRIO (letras que faltam).
</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <comment>kWorksheetMsgPT8</comment>
            <extracomment>Key App.kWorksheetMsgPT8.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Caça-palavras com pistas</translation>
        </message>
        <message>
            <source>Find-A-Word puzzles or Word Search puzzles provide a perfect complement for Crosswords.

If spelling of the weekly wordlist is the first priority I recommend you use a Standard Find-A-Word but if you want to introduce the word meaning along with the spelling then this is the correct puzzle.

The words in the puzzle can be set to run in 2, 4 or 8 direction to increase or decrease the level of difficulty. 

Instead of a word list the clues are printed under the puzzle giving students a slightly more abstract process to deal with.
</source>
            <comment>kWorksheetMsgPT9</comment>
            <extracomment>Key App.kWorksheetMsgPT9.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (7).
Ends with a line break: keep it.</extracomment>
            <translation>O caça-palavras é o complemento perfeito das palavras cruzadas.

Se a ortografia da lista de palavras da semana for a prioridade, recomendo o caça-palavras padrão; mas se você quiser apresentar o significado da palavra junto com a ortografia, este é o passatempo certo.

As palavras podem seguir 2, 4 ou 8 direções, para aumentar ou diminuir a dificuldade. 

Em vez de uma lista de palavras, as pistas são impressas abaixo do passatempo, o que exige dos alunos um raciocínio um pouco mais abstrato.
</translation>
        </message>
        <message>
            <source>Circle Find-A-Word</source>
            <comment>kWorksheetMsgPT10</comment>
            <extracomment>Key App.kWorksheetMsgPT10.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Caça-palavras circular</translation>
        </message>
        <message>
            <source>This Find-A-Word is definitely challenging just because of the circular nature the letters are arranged in.

Use this puzzle for something a little different. Try projecting it on the classroom whiteboard and have students come out and identify the words.

The words in the puzzle can be set to run in 2, 4 or 8 direction to increase or decrease the level of difficulty. 

Finally the word list can be printed as a STANDARD, ANAGRAM or MYSTERY (missing letters) format.
</source>
            <comment>kWorksheetMsgPT11</comment>
            <extracomment>Key App.kWorksheetMsgPT11.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (7).
Ends with a line break: keep it.</extracomment>
            <translation>Este caça-palavras é um desafio e tanto só pela disposição circular das letras.

Use este passatempo para variar. Experimente projetá-lo no quadro da sala e chamar os alunos para identificar as palavras.

As palavras podem seguir 2, 4 ou 8 direções, para aumentar ou diminuir a dificuldade. 

Por fim, a lista de palavras pode ser impressa no formato PADRÃO, ANAGRAMA ou MISTÉRIO (letras que faltam).
</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <comment>kWorksheetMsgPT12</comment>
            <extracomment>Key App.kWorksheetMsgPT12.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras embaralhadas</translation>
        </message>
        <message>
            <source>The basic word jumble puzzle.

Firstly users have to unscramble the letters to form words from the topic or weekly word list they are studying.

Next they need to unscramble the letters that are boxed in each of the words above to reveal the final answer. 

Remember the word that you select as the answer must contain letters that appear in other words.

Use the TEST button to find out if there are sufficient letters to make the word you have selected.
</source>
            <comment>kWorksheetMsgPT13</comment>
            <extracomment>Key App.kWorksheetMsgPT13.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (9).
Ends with a line break: keep it.</extracomment>
            <translation>O passatempo básico de palavras embaralhadas.

Primeiro os alunos desembaralham as letras para formar palavras do tema ou da lista de palavras da semana que estão estudando.

Depois desembaralham as letras destacadas em cada uma das palavras acima para revelar a resposta final. 

Lembre-se: a palavra escolhida como resposta precisa ter letras que aparecem nas outras palavras.

Use o botão TESTAR para saber se há letras suficientes para formar a palavra escolhida.
</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <comment>kWorksheetMsgPT14</comment>
            <extracomment>Key App.kWorksheetMsgPT14.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras embaralhadas com pistas</translation>
        </message>
        <message>
            <source>Similar to the Cartoon Jumble.

Firstly users have to unscramble the the words but this time with the help of the clues. 

Next they need to unscramble the letters that are boxed in each of the words above to reveal the final answer. 

Remember the word that you select as the answer must contain letters that appear in other words.

Use the TEST button to find out if there are sufficient letters to make the word you have selected.
</source>
            <comment>kWorksheetMsgPT15</comment>
            <extracomment>Key App.kWorksheetMsgPT15.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (9).
Ends with a line break: keep it.</extracomment>
            <translation>Parecido com as palavras embaralhadas com cartum.

Primeiro os alunos desembaralham as palavras, mas desta vez com a ajuda das pistas. 

Depois desembaralham as letras destacadas em cada uma das palavras acima para revelar a resposta final. 

Lembre-se: a palavra escolhida como resposta precisa ter letras que aparecem nas outras palavras.

Use o botão TESTAR para saber se há letras suficientes para formar a palavra escolhida.
</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <comment>kWorksheetMsgPT16</comment>
            <extracomment>Key App.kWorksheetMsgPT16.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras embaralhadas com cartum</translation>
        </message>
        <message>
            <source>A puzzle with a chance to add a bit of that teacher humour.

Firstly users have to unscramble the the words. 

Next they need to unscramble the letters that are boxed in each of the words above to reveal the final answer. 

Remember the word that you select as the answer must contain letters that appear in other words.

Use the TEST button to find out if there are sufficient letters to make the word you have selected.

Add a cartoon graphic of your choosing that may have something to do with the wordlist theme and then add a whitty caption to complete the puzzle. 
</source>
            <comment>kWorksheetMsgPT17</comment>
            <extracomment>Key App.kWorksheetMsgPT17.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (11).
Ends with a line break: keep it.</extracomment>
            <translation>Um passatempo com espaço para um pouco de humor de professor.

Primeiro os alunos desembaralham as palavras. 

Depois desembaralham as letras destacadas em cada uma das palavras acima para revelar a resposta final. 

Lembre-se: a palavra escolhida como resposta precisa ter letras que aparecem nas outras palavras.

Use o botão TESTAR para saber se há letras suficientes para formar a palavra escolhida.

Adicione um cartum de sua escolha que tenha a ver com o tema da lista de palavras e uma legenda espirituosa para completar o passatempo. 
</translation>
        </message>
        <message>
            <source>Word Match</source>
            <comment>kWorksheetMsgPT18</comment>
            <extracomment>Key App.kWorksheetMsgPT18.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Associação de palavras</translation>
        </message>
        <message>
            <source>An excellent review worksheet.

Answers on the left and definitions/clues are randomly arranged on the right. 

Simply place the number of the clue along side the matching definition. 

</source>
            <comment>kWorksheetMsgPT19</comment>
            <extracomment>Key App.kWorksheetMsgPT19.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (6).
Ends with a line break: keep it.</extracomment>
            <translation>Uma ótima folha de revisão.

As respostas ficam à esquerda e as definições/pistas, em ordem aleatória, à direita. 

Basta escrever o número da pista ao lado da definição correspondente. 

</translation>
        </message>
        <message>
            <source>Code Words</source>
            <comment>kWorksheetMsgPT20</comment>
            <extracomment>Key App.kWorksheetMsgPT20.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras codificadas</translation>
        </message>
        <message>
            <source>A simple but challenging puzzle. Given the clues and the answer letters as a numerical code, the user has to unravel the puzzle.

An optional secret code clue is given below based on the coded words above.

</source>
            <comment>kWorksheetMsgPT21</comment>
            <extracomment>Key App.kWorksheetMsgPT21.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (4).
Ends with a line break: keep it.</extracomment>
            <translation>Um passatempo simples, mas desafiador. Com as pistas e as letras das respostas em código numérico, é preciso desvendar o passatempo.

Abaixo pode aparecer uma pista secreta opcional, baseada nas palavras codificadas acima.

</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <comment>kWorksheetMsgPT22</comment>
            <extracomment>Key App.kWorksheetMsgPT22.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Definições de palavras</translation>
        </message>
        <message>
            <source>Nothing fancy about this worksheet, use it for a definition test or for some pretest practice.

The wordlist is printed on the left side and lines on the right for you to write the definition.

You can select the number of lines that you want printed to write your definitions on. 

</source>
            <comment>kWorksheetMsgPT23</comment>
            <extracomment>Key App.kWorksheetMsgPT23.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (6).
Ends with a line break: keep it.</extracomment>
            <translation>Nada de sofisticado nesta folha: use-a para uma prova de definições ou para praticar antes da prova.

A lista de palavras é impressa à esquerda, com linhas à direita para escrever a definição.

Você pode escolher quantas linhas serão impressas para as definições. 

</translation>
        </message>
        <message>
            <source>Delete All Clues</source>
            <comment>kClearAllTip</comment>
            <extracomment>Key App.kClearAllTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Excluir todas as pistas</translation>
        </message>
        <message>
            <source>Open Custom Dictionary</source>
            <comment>kOpenDictTip</comment>
            <extracomment>Key App.kOpenDictTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Abrir dicionário personalizado</translation>
        </message>
        <message>
            <source>Search All</source>
            <comment>kSearchAll</comment>
            <extracomment>Key App.kSearchAll.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Procurar todas</translation>
        </message>
        <message>
            <source>Search Dictionary for All Answers</source>
            <comment>kSearchAllTip</comment>
            <extracomment>Key App.kSearchAllTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Procurar no dicionário todas as respostas</translation>
        </message>
        <message>
            <source>Export Formatted Clues</source>
            <comment>kFileExportTip</comment>
            <extracomment>Key App.kFileExportTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Exportar pistas formatadas</translation>
        </message>
        <message>
            <source>Search Dictionary for Current Answer</source>
            <comment>kSearchTip</comment>
            <extracomment>Key App.kSearchTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Procurar no dicionário a resposta atual</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>kNext</comment>
            <extracomment>Key App.kNext.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Próxima</translation>
        </message>
        <message>
            <source>Previous</source>
            <comment>kPrevious</comment>
            <extracomment>Key App.kPrevious.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Clue Entry</source>
            <comment>kClueEntryTitle</comment>
            <extracomment>Key App.kClueEntryTitle.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Entrada de pistas</translation>
        </message>
        <message>
            <source>Return Key = NEXT, Left Arrow = PREVIOUS, Right Arrow = NEXT</source>
            <comment>kClueEntryTitle1</comment>
            <extracomment>Key App.kClueEntryTitle1.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Enter = PRÓXIMA, seta para a esquerda = ANTERIOR, seta para a direita = PRÓXIMA</translation>
        </message>
        <message>
            <source>Enter your clues for each answer or click the Search button to check the dictionary for a clue. Search All button to find clues for ALL words.</source>
            <comment>kClueEntryTitle2</comment>
            <extracomment>Key App.kClueEntryTitle2.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Digite a pista de cada resposta ou clique no botão Procurar para buscar uma pista no dicionário. O botão Procurar todas encontra pistas para TODAS as palavras.</translation>
        </message>
        <message>
            <source>Answer:</source>
            <comment>kClueEntryTitle3</comment>
            <extracomment>Key App.kClueEntryTitle3.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Resposta:</translation>
        </message>
        <message>
            <source>Clue:</source>
            <comment>kClueEntryTitle4</comment>
            <extracomment>Key App.kClueEntryTitle4.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Pista:</translation>
        </message>
        <message>
            <source>Create Communicative Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Communicative Crossword Puzzle.
</source>
            <comment>kWorksheetMsg</comment>
            <extracomment>Key App.kWorksheetMsg.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar palavras cruzadas em dupla – use a lista de palavras atual, abra uma nova lista de palavras ou crie uma lista de palavras do dicionário para estas palavras cruzadas em dupla.
</translation>
        </message>
        <message>
            <source>Create Clueless Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Clueless Crossword Puzzle.
</source>
            <comment>kWorksheetMsg1</comment>
            <extracomment>Key App.kWorksheetMsg1.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar palavras cruzadas numéricas – use a lista de palavras atual, abra uma nova lista de palavras ou crie uma lista de palavras do dicionário para estas palavras cruzadas numéricas.
</translation>
        </message>
        <message>
            <source>Create No Peeky Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this No Peeky Crossword Puzzle.
</source>
            <comment>kWorksheetMsg2</comment>
            <extracomment>Key App.kWorksheetMsg2.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar palavras cruzadas às cegas – use a lista de palavras atual, abra uma nova lista de palavras ou crie uma lista de palavras do dicionário para estas palavras cruzadas às cegas.
</translation>
        </message>
        <message>
            <source>Create Find-A-Word Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Find-A-Word Puzzle.
</source>
            <comment>kWorksheetMsg3</comment>
            <extracomment>Key App.kWorksheetMsg3.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar caça-palavras – use a lista de palavras atual, abra uma nova lista de palavras ou crie uma lista de palavras do dicionário para este caça-palavras.
</translation>
        </message>
        <message>
            <source>Create Clue Find-A-Word Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Clue Find-A-Word Puzzle.
</source>
            <comment>kWorksheetMsg4</comment>
            <extracomment>Key App.kWorksheetMsg4.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar caça-palavras com pistas – use a lista de palavras atual, abra uma nova lista de palavras ou crie uma lista de palavras do dicionário para este caça-palavras com pistas.
</translation>
        </message>
        <message>
            <source>Create Circle Find-A-Word Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Circle Find-A-Word Puzzle.
</source>
            <comment>kWorksheetMsg5</comment>
            <extracomment>Key App.kWorksheetMsg5.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar caça-palavras circular – use a lista de palavras atual, abra uma nova lista de palavras ou crie uma lista de palavras do dicionário para este caça-palavras circular.
</translation>
        </message>
        <message>
            <source>Create Word Jumble Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Word Jumble Puzzle.
</source>
            <comment>kWorksheetMsg6</comment>
            <extracomment>Key App.kWorksheetMsg6.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar palavras embaralhadas – use a lista de palavras atual, abra uma nova lista de palavras ou crie uma lista de palavras do dicionário para este passatempo.
</translation>
        </message>
        <message>
            <source>Create Clue Jumble Puzzle - Use the Current wordlist or Create a Dictionary Wordlist PLUS Clues for this Clue Jumble Puzzle. NB: Clues are needed for this puzzle!
</source>
            <comment>kWorksheetMsg7</comment>
            <extracomment>Key App.kWorksheetMsg7.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar palavras embaralhadas com pistas – use a lista de palavras atual ou crie uma lista de palavras MAIS pistas do dicionário para este passatempo. Obs.: este passatempo precisa de pistas!
</translation>
        </message>
        <message>
            <source>Create Cartoon Jumble Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Cartoon Jumble Puzzle.
</source>
            <comment>kWorksheetMsg8</comment>
            <extracomment>Key App.kWorksheetMsg8.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar palavras embaralhadas com cartum – use a lista de palavras atual, abra uma nova lista de palavras ou crie uma lista de palavras do dicionário para este passatempo.
</translation>
        </message>
        <message>
            <source>Create Word Match Puzzle - Use the Current wordlist or create a Dictionary wordlist for this Word Match Puzzle.
</source>
            <comment>kWorksheetMsg9</comment>
            <extracomment>Key App.kWorksheetMsg9.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar associação de palavras – use a lista de palavras atual ou crie uma lista de palavras do dicionário para este passatempo.
</translation>
        </message>
        <message>
            <source>Create Code Word Puzzle - Use the Current wordlist or create a Dictionary wordlist for this Code Word Puzzle.
</source>
            <comment>kWorksheetMsg10</comment>
            <extracomment>Key App.kWorksheetMsg10.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar palavras codificadas – use a lista de palavras atual ou crie uma lista de palavras do dicionário para este passatempo.
</translation>
        </message>
        <message>
            <source>Create Word Definition Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Word Definition Puzzle.
</source>
            <comment>kWorksheetMsg11</comment>
            <extracomment>Key App.kWorksheetMsg11.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar definições de palavras – use a lista de palavras atual, abra uma nova lista de palavras ou crie uma lista de palavras do dicionário para esta folha de definições.
</translation>
        </message>
        <message>
            <source>Create Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Standard Crossword Puzzle.
</source>
            <comment>kWorksheetMsg12</comment>
            <extracomment>Key App.kWorksheetMsg12.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Criar palavras cruzadas – use a lista de palavras atual, abra uma nova lista de palavras ou crie uma lista de palavras do dicionário para estas palavras cruzadas padrão.
</translation>
        </message>
        <message>
            <source>Puzzle Request</source>
            <comment>kCurrentTitle</comment>
            <extracomment>Key App.kCurrentTitle.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Pedido de passatempo</translation>
        </message>
        <message>
            <source>Crossword Size</source>
            <comment>kSizeTitle</comment>
            <extracomment>Key App.kSizeTitle.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Tamanho das palavras cruzadas</translation>
        </message>
        <message>
            <source>Manual Placement</source>
            <comment>kManualTitle</comment>
            <extracomment>Key App.kManualTitle.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Posicionamento manual</translation>
        </message>
        <message>
            <source>Crossword Shape Creator</source>
            <comment>kShapeTitle</comment>
            <extracomment>Key App.kShapeTitle.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Criador de formatos de palavras cruzadas</translation>
        </message>
        <message>
            <source>Clear</source>
            <comment>kClear</comment>
            <extracomment>Key App.kClear.
Used in dialogs/ui/ShapeWnd.cpp, printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Blue</source>
            <comment>kBlue</comment>
            <extracomment>Key App.kBlue.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Green</source>
            <comment>kBlue1</comment>
            <extracomment>Key App.kBlue1.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Shape crosswords must use a 25x20 grid. The more detail you colour the more words you can fit.</source>
            <comment>kShapeTitle1</comment>
            <extracomment>Key App.kShapeTitle1.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Palavras cruzadas com formato precisam de uma grade 25x20. Quanto mais detalhes você pintar, mais palavras cabem.</translation>
        </message>
        <message>
            <source>No Shape Selected</source>
            <comment>kShapeTitle2</comment>
            <extracomment>Key App.kShapeTitle2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Nenhum formato escolhido</translation>
        </message>
        <message>
            <source>Save Your Crossword Shape</source>
            <comment>kShapeTitle3</comment>
            <extracomment>Key App.kShapeTitle3.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Salvar o formato das palavras cruzadas</translation>
        </message>
        <message>
            <source>Shape Save</source>
            <comment>kShapeTitle4</comment>
            <extracomment>Key App.kShapeTitle4.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Salvar formato</translation>
        </message>
        <message>
            <source>Import Preview</source>
            <comment>kImportTitle</comment>
            <extracomment>Key App.kImportTitle.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Prévia da importação</translation>
        </message>
        <message>
            <source>Check the preview and click OK to continue the process. If nothing appears then the file is not in the correct format. Limit of 200 Words.</source>
            <comment>kImportTitle1</comment>
            <extracomment>Key App.kImportTitle1.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Confira a prévia e clique em OK para continuar. Se nada aparecer, o arquivo não está no formato correto. Limite de 200 palavras.</translation>
        </message>
        <message>
            <source>eg   Word : Clue      OR  Word Clue
       Word : Clue              Word Clue</source>
            <comment>kImportTitle2</comment>
            <extracomment>Key App.kImportTitle2.
Used in dictionary/ui/ImportPreviewWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>ex.  Palavra : Pista      OU  Palavra Pista
       Palavra : Pista            Palavra Pista</translation>
        </message>
        <message>
            <source>Word	Clue</source>
            <comment>kImportTitle3</comment>
            <extracomment>Key App.kImportTitle3.
Used in dictionary/ui/ImportPreviewWnd.cpp.
The rows of a pop-up menu, one a line: keep all 1 lines, in this order.
A tab separates the two column headings: keep it.</extracomment>
            <translation>Palavra	Pista</translation>
        </message>
        <message>
            <source>Web Page Options</source>
            <comment>kHTMLTitle</comment>
            <extracomment>Key App.kHTMLTitle.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Opções da página web</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kHTML1</comment>
            <extracomment>Key App.kHTML1.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Faça suas escolhas com os botões abaixo e clique em OK. Estas opções podem ser salvas como padrão na janela de preferências.</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kHTML2</comment>
            <extracomment>Key App.kHTML2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Faça suas escolhas com os botões abaixo e clique em OK. Estas opções podem ser salvas como padrão na janela de preferências.</translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.  NB: Don't use single quotes ' in these boxes!</source>
            <comment>kHTML3</comment>
            <extracomment>Key App.kHTML3.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Digite um título para o passatempo.  Obs.: não use aspas simples ' nestes campos!</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kHTML4</comment>
            <extracomment>Key App.kHTML4.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Digite as instruções que devem aparecer no alto do passatempo.</translation>
        </message>
        <message>
            <source>Click box to change colour</source>
            <comment>kHTML5</comment>
            <extracomment>Key App.kHTML5.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Clique no quadro para mudar a cor</translation>
        </message>
        <message>
            <source>Standard Clues</source>
            <comment>kOptionStandardClue</comment>
            <extracomment>Key App.kOptionStandardClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Pistas padrão</translation>
        </message>
        <message>
            <source>Anagram Clues</source>
            <comment>kOptionAnagramClue</comment>
            <extracomment>Key App.kOptionAnagramClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Pistas em anagrama</translation>
        </message>
        <message>
            <source>Mystery Clues</source>
            <comment>kOptionMysteryClue</comment>
            <extracomment>Key App.kOptionMysteryClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Pistas mistério</translation>
        </message>
        <message>
            <source>Append Answer Length</source>
            <comment>kOptionClueLength</comment>
            <extracomment>Key App.kOptionClueLength.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Acrescentar tamanho da resposta</translation>
        </message>
        <message>
            <source>Print Solution</source>
            <comment>kOptionPrintSolution</comment>
            <extracomment>Key App.kOptionPrintSolution.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Imprimir solução</translation>
        </message>
        <message>
            <source>Title Bar</source>
            <comment>kOptionTitleBar</comment>
            <extracomment>Key App.kOptionTitleBar.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Barra de título</translation>
        </message>
        <message>
            <source>Background</source>
            <comment>kOptionBackground</comment>
            <extracomment>Key App.kOptionBackground.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Fundo</translation>
        </message>
        <message>
            <source>Text</source>
            <comment>kOptionText</comment>
            <extracomment>Key App.kOptionText.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Print the Crossword and complete the puzzle. Check the solution online when completed.</source>
            <comment>kHTMLTitleInstructions</comment>
            <extracomment>Key App.kHTMLTitleInstructions.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Imprima as palavras cruzadas e resolva o passatempo. Confira a solução on-line ao terminar.</translation>
        </message>
        <message>
            <source>Crossword Save Successful!</source>
            <comment>kSaveOK</comment>
            <extracomment>Key App.kSaveOK.
Used in host/ui/SaveprogressWnd.cpp.</extracomment>
            <translation>Palavras cruzadas salvas com sucesso!</translation>
        </message>
        <message>
            <source>Border</source>
            <comment>kPrintJumble5</comment>
            <extracomment>Key App.kPrintJumble5.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Borda</translation>
        </message>
        <message>
            <source>Solution Clue</source>
            <comment>kPrintJumble6</comment>
            <extracomment>Key App.kPrintJumble6.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Pista da solução</translation>
        </message>
        <message>
            <source>Colour</source>
            <comment>kPrintJumble7</comment>
            <extracomment>Key App.kPrintJumble7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Code Word Printing Options</source>
            <comment>kPrintJumbleTitle</comment>
            <extracomment>Key App.kPrintJumbleTitle.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Opções de impressão de palavras codificadas</translation>
        </message>
        <message>
            <source>Word Jumble Printing Options</source>
            <comment>kPrintJumbleTitle1</comment>
            <extracomment>Key App.kPrintJumbleTitle1.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Opções de impressão de palavras embaralhadas</translation>
        </message>
        <message>
            <source>Clue Jumble Printing Options</source>
            <comment>kPrintJumbleTitle2</comment>
            <extracomment>Key App.kPrintJumbleTitle2.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Opções de impressão de palavras embaralhadas com pistas</translation>
        </message>
        <message>
            <source>Solution</source>
            <comment>kPrintJumble8</comment>
            <extracomment>Key App.kPrintJumble8.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Solução</translation>
        </message>
        <message>
            <source>Enter Cartoon Caption:</source>
            <comment>kPrintJumble9</comment>
            <extracomment>Key App.kPrintJumble9.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Digite a legenda do cartum:</translation>
        </message>
        <message>
            <source>Drag &amp; Drop Graphic Here</source>
            <comment>kPrintJumble10Tip</comment>
            <extracomment>Key App.kPrintJumble10Tip.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Arraste e solte a imagem aqui</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Cartoon Jumble. Use the &quot;Test Word&quot; button to check and then click OK. </source>
            <comment>kPrintJumble10</comment>
            <extracomment>Key App.kPrintJumble10.
Used in printoptions/ui/CartoonJumbleWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Nem todas as palavras da lista cumprem as condições para criar as palavras embaralhadas com cartum. Use o botão &quot;Testar palavra&quot; para verificar e depois clique em OK. </translation>
        </message>
        <message>
            <source>Load Graphic</source>
            <comment>kLoadGraphic</comment>
            <extracomment>Key App.kLoadGraphic.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Carregar imagem</translation>
        </message>
        <message>
            <source>Photos</source>
            <comment>kLoadGraphic1</comment>
            <extracomment>Key App.kLoadGraphic1.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Fotos</translation>
        </message>
        <message>
            <source>Open Photos</source>
            <comment>kLoadGraphic2</comment>
            <extracomment>Key App.kLoadGraphic2.
Used in mainwindow/ui/MainWindowToolbar.cpp, printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Abrir Fotos</translation>
        </message>
        <message>
            <source>Word accepted for Jumble</source>
            <comment>kTestWordBtn1</comment>
            <extracomment>Key App.kTestWordBtn1.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>Palavra aceita para embaralhar</translation>
        </message>
        <message>
            <source>Insufficient common letters to complete</source>
            <comment>kTestWordBtn2</comment>
            <extracomment>Key App.kTestWordBtn2.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>Letras em comum insuficientes para completar</translation>
        </message>
        <message>
            <source>Border</source>
            <comment>kBorder</comment>
            <extracomment>Key App.kBorder.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 4 more.</extracomment>
            <translation>Borda</translation>
        </message>
        <message>
            <source>Solution</source>
            <comment>kSolution</comment>
            <extracomment>Key App.kSolution.
Used in kinds/PuzzleReport.cpp, preferences/PreferenceTable.h, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 5 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Solução</translation>
        </message>
        <message>
            <source>Colour</source>
            <comment>kColour</comment>
            <extracomment>Key App.kColour.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 4 more.</extracomment>
            <translation>Cor</translation>
        </message>
        <message>
            <source>First Letter</source>
            <comment>kFirstLetter</comment>
            <extracomment>Key App.kFirstLetter.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Primeira letra</translation>
        </message>
        <message>
            <source>Vowels</source>
            <comment>kVowels</comment>
            <extracomment>Key App.kVowels.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 5 more.</extracomment>
            <translation>Vogais</translation>
        </message>
        <message>
            <source>Consonants</source>
            <comment>kConsonants</comment>
            <extracomment>Key App.kConsonants.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Consoantes</translation>
        </message>
        <message>
            <source>No Hint</source>
            <comment>kNoHint</comment>
            <extracomment>Key App.kNoHint.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Sem dica</translation>
        </message>
        <message>
            <source>Hints - Show...</source>
            <comment>kHintsShow</comment>
            <extracomment>Key App.kHintsShow.
Used in preferences/PreferenceTable.h, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Dicas - mostrar...</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. </source>
            <comment>kWordScrambleTitle1</comment>
            <extracomment>Key App.kWordScrambleTitle1.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp, printoptions/ui/PrintCommWnd.cpp and 1 more.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Faça suas escolhas com os botões abaixo e clique em OK. </translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.</source>
            <comment>kWordScrambleTitle2</comment>
            <extracomment>Key App.kWordScrambleTitle2.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Digite um título para o passatempo.</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kWordScrambleTitle3</comment>
            <extracomment>Key App.kWordScrambleTitle3.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Digite as instruções que devem aparecer no alto do passatempo.</translation>
        </message>
        <message>
            <source>Puzzle</source>
            <comment>kPuzzle</comment>
            <extracomment>Key App.kPuzzle.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 4 more.</extracomment>
            <translation>Passatempo</translation>
        </message>
        <message>
            <source>Plain</source>
            <comment>kPlain</comment>
            <extracomment>Key App.kPlain.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Simples</translation>
        </message>
        <message>
            <source>Anagram</source>
            <comment>kAnagram</comment>
            <extracomment>Key App.kAnagram.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Anagrama</translation>
        </message>
        <message>
            <source>Mystery</source>
            <comment>kMystery</comment>
            <extracomment>Key App.kMystery.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Mistério</translation>
        </message>
        <message>
            <source>Printing Options</source>
            <comment>kPrintTitle</comment>
            <extracomment>Key App.kPrintTitle.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp and 2 more.</extracomment>
            <translation>Opções de impressão</translation>
        </message>
        <message>
            <source>Across</source>
            <comment>kHorizontal1</comment>
            <extracomment>Key App.kHorizontal1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kPrintTitle1</comment>
            <extracomment>Key App.kPrintTitle1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>Faça suas escolhas com os botões abaixo e clique em OK. Estas opções podem ser salvas como padrão na janela de preferências.</translation>
        </message>
        <message>
            <source>Footer</source>
            <comment>kFooter</comment>
            <extracomment>Key App.kFooter.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Rodapé</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kClue1</comment>
            <extracomment>Key App.kClue1.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>Pistas</translation>
        </message>
        <message>
            <source>Append Word Length</source>
            <comment>kAppend</comment>
            <extracomment>Key App.kAppend.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>Acrescentar tamanho da palavra</translation>
        </message>
        <message>
            <source>1 Column</source>
            <comment>kColumnClue</comment>
            <extracomment>Key App.kColumnClue.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>1 coluna</translation>
        </message>
        <message>
            <source>2 Columns</source>
            <comment>kColumnClue1</comment>
            <extracomment>Key App.kColumnClue1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>2 colunas</translation>
        </message>
        <message>
            <source>Across Answers</source>
            <comment>kAcrossAnswers</comment>
            <extracomment>Key App.kAcrossAnswers.
Used in printoptions/ui/PrintCommWnd.cpp, wordlists/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Respostas horizontais</translation>
        </message>
        <message>
            <source>Down Answers</source>
            <comment>kDownAnswers1</comment>
            <extracomment>Key App.kDownAnswers1.
Used in printoptions/ui/PrintCommWnd.cpp, wordlists/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Respostas verticais</translation>
        </message>
        <message>
            <source>Clueless Printing Options</source>
            <comment>kCluelessTitle</comment>
            <extracomment>Key App.kCluelessTitle.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Opções de impressão das cruzadas numéricas</translation>
        </message>
        <message>
            <source>Enter your Secret Message here.</source>
            <comment>kCluelessTitle1</comment>
            <extracomment>Key App.kCluelessTitle1.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Digite aqui a sua mensagem secreta.</translation>
        </message>
        <message>
            <source>Message</source>
            <comment>kMessage</comment>
            <extracomment>Key App.kMessage.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Mensagem</translation>
        </message>
        <message>
            <source>Level</source>
            <comment>kLevel</comment>
            <extracomment>Key App.kLevel.
Used in printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Nível</translation>
        </message>
        <message>
            <source>Easy</source>
            <comment>kLevel1</comment>
            <extracomment>Key App.kLevel1.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Medium</source>
            <comment>kLevel2</comment>
            <extracomment>Key App.kLevel2.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Hard</source>
            <comment>kLevel3</comment>
            <extracomment>Key App.kLevel3.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Genius</source>
            <comment>kLevel4</comment>
            <extracomment>Key App.kLevel4.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Gênio</translation>
        </message>
        <message>
            <source>Clue</source>
            <comment>kClue</comment>
            <extracomment>Key App.kClue.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Pista</translation>
        </message>
        <message>
            <source>Crossword Clue</source>
            <comment>kClueCrossword</comment>
            <extracomment>Key App.kClueCrossword.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Pista das palavras cruzadas</translation>
        </message>
        <message>
            <source>Anagram Wordlist</source>
            <comment>kClueAnagram</comment>
            <extracomment>Key App.kClueAnagram.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Lista de palavras em anagrama</translation>
        </message>
        <message>
            <source>Mystery Wordlist</source>
            <comment>kClueMystery</comment>
            <extracomment>Key App.kClueMystery.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Lista de palavras mistério</translation>
        </message>
        <message>
            <source>Word Direction</source>
            <comment>kWordDirection</comment>
            <extracomment>Key App.kWordDirection.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Direção das palavras</translation>
        </message>
        <message>
            <source>2 Directions</source>
            <comment>kWordDirection1</comment>
            <extracomment>Key App.kWordDirection1.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>2 direções</translation>
        </message>
        <message>
            <source>4 Directions</source>
            <comment>kWordDirection2</comment>
            <extracomment>Key App.kWordDirection2.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>4 direções</translation>
        </message>
        <message>
            <source>8 Directions</source>
            <comment>kWordDirection3</comment>
            <extracomment>Key App.kWordDirection3.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>8 direções</translation>
        </message>
        <message>
            <source>Clue Find-A-Word Printing Options</source>
            <comment>kClueFwordTitle</comment>
            <extracomment>Key App.kClueFwordTitle.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Opções de impressão do caça-palavras com pistas</translation>
        </message>
        <message>
            <source>Solution Clue</source>
            <comment>kSolutionClue</comment>
            <extracomment>Key App.kSolutionClue.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Pista da solução</translation>
        </message>
        <message>
            <source>Definition/Lines</source>
            <comment>kDefnLines</comment>
            <extracomment>Key App.kDefnLines.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Definição/linhas</translation>
        </message>
        <message>
            <source>Word Scramble Printing Options</source>
            <comment>kWordScrambleTitle</comment>
            <extracomment>Key App.kWordScrambleTitle.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Opções de impressão de palavras misturadas</translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by using the clues below.</source>
            <comment>kInstruct</comment>
            <extracomment>Key App.kInstruct.
Used in kinds/PuzzleKinds.cpp, kinds/PuzzleKinds.h, model/DocumentLife.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instruções: Preencha cada resposta com a ajuda das pistas abaixo.</translation>
        </message>
        <message>
            <source>Instructions: Unscramble each anagram clue to find the answers
</source>
            <comment>kInstruct1</comment>
            <extracomment>Key App.kInstruct1.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Instruções: Desembaralhe o anagrama de cada pista para encontrar as respostas
</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters in the clues to solve the crossword answers.</source>
            <comment>kInstruct2</comment>
            <extracomment>Key App.kInstruct2.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instruções: Complete as letras que faltam nas pistas para descobrir as respostas das palavras cruzadas.</translation>
        </message>
        <message>
            <source>Instructions: You either have all the DOWN words or all the ACROSS words to begin. Working with a partner orally give a clue to one of the words to help solve the puzzle.</source>
            <comment>kInstruct3</comment>
            <extracomment>Key App.kInstruct3.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instruções: Você começa com todas as palavras VERTICAIS ou com todas as palavras HORIZONTAIS. Trabalhando com um colega, dê oralmente uma pista sobre uma das palavras para ajudar a resolver as palavras cruzadas.</translation>
        </message>
        <message>
            <source>Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them and solve the secret message.</source>
            <comment>kInstruct4</comment>
            <extracomment>Key App.kInstruct4.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instruções: Decifre o código abaixo para completar as palavras cruzadas. Anote as palavras à medida que as encontrar e decifre a mensagem secreta.</translation>
        </message>
        <message>
            <source>Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them in the space provided. </source>
            <comment>kInstruct5</comment>
            <extracomment>Key App.kInstruct5.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Instruções: Decifre o código abaixo para completar as palavras cruzadas. Anote as palavras encontradas no espaço indicado. </translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by answering the clues below. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct6</comment>
            <extracomment>Key App.kInstruct6.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instruções: Preencha cada resposta resolvendo as pistas abaixo. O tamanho das palavras não é indicado nem nas palavras cruzadas nem na pista!!</translation>
        </message>
        <message>
            <source>Instructions: Unscramble each anagram clue to find the answers. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct7</comment>
            <extracomment>Key App.kInstruct7.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instruções: Desembaralhe o anagrama de cada pista para encontrar as respostas. O tamanho das palavras não é indicado nem nas palavras cruzadas nem na pista!!</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters in the clues to solve the crossword answers. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct8</comment>
            <extracomment>Key App.kInstruct8.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instruções: Complete as letras que faltam nas pistas para descobrir as respostas das palavras cruzadas. O tamanho das palavras não é indicado nem nas palavras cruzadas nem na pista!!</translation>
        </message>
        <message>
            <source>Instructions: Find each word from the wordlist in the puzzle below.</source>
            <comment>kInstruct9</comment>
            <extracomment>Key App.kInstruct9.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instruções: Encontre cada palavra da lista no caça-palavras abaixo.</translation>
        </message>
        <message>
            <source>Instructions: Unscramble each word and then find each word in the puzzle below.</source>
            <comment>kInstruct10</comment>
            <extracomment>Key App.kInstruct10.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instruções: Desembaralhe cada palavra e depois encontre cada uma delas no caça-palavras abaixo.</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters and then find each word from the wordlist in the puzzle below</source>
            <comment>kInstruct11</comment>
            <extracomment>Key App.kInstruct11.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instruções: Complete as letras que faltam e depois encontre cada palavra da lista no caça-palavras abaixo</translation>
        </message>
        <message>
            <source>Instructions: Find as many words in the puzzle as you can and write them in the space provided.</source>
            <comment>kInstruct12</comment>
            <extracomment>Key App.kInstruct12.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instruções: Encontre o máximo de palavras que puder no caça-palavras e escreva-as no espaço indicado.</translation>
        </message>
        <message>
            <source>Unjumble each of the words and then use the boxed letters to form the final Jumble word.</source>
            <comment>kInstruct13</comment>
            <extracomment>Key App.kInstruct13.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Desembaralhe cada uma das palavras e depois use as letras em destaque para formar a palavra final.</translation>
        </message>
        <message>
            <source>Find the word or phrase from Column B that best matches the word in Column A</source>
            <comment>kInstruct14</comment>
            <extracomment>Key App.kInstruct14.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Encontre na coluna B a palavra ou expressão que melhor corresponde à palavra da coluna A</translation>
        </message>
        <message>
            <source>Use the clues to help solve the Code Words and then crack the code to find the solution word.</source>
            <comment>kInstruct15</comment>
            <extracomment>Key App.kInstruct15.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Use as pistas para resolver as palavras codificadas e depois decifre o código para encontrar a palavra-solução.</translation>
        </message>
        <message>
            <source>Write a definition in Column B for the word or phrase in Column A</source>
            <comment>kInstruct16</comment>
            <extracomment>Key App.kInstruct16.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Escreva na coluna B uma definição para a palavra ou expressão da coluna A</translation>
        </message>
        <message>
            <source>Lowercase
Uppercase</source>
            <comment>kUppercase</comment>
            <extracomment>Key App.kUppercase.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintScramWnd.cpp.
The rows of a pop-up menu, one a line: keep all 2 lines, in this order.</extracomment>
            <translation>Minúsculas
Maiúsculas</translation>
        </message>
        <message>
            <source>1 Line
2 Lines
3 Lines
4 Lines</source>
            <comment>kDefnLines1</comment>
            <extracomment>Key App.kDefnLines1.
Used in printoptions/ui/PrintScramWnd.cpp.
The rows of a pop-up menu, one a line: keep all 4 lines, in this order.</extracomment>
            <translation>1 linha
2 linhas
3 linhas
4 linhas</translation>
        </message>
        <message>
            <source>Drop Shadow
Blackouts + Grid
Blackouts
Plain - No Grid</source>
            <comment>kDropShadow</comment>
            <extracomment>Key App.kDropShadow.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp.
The rows of a pop-up menu, one a line: keep all 4 lines, in this order.</extracomment>
            <translation>Sombra
Quadrados pretos + grade
Quadrados pretos
Simples - sem grade</translation>
        </message>
        <message>
            <source>Drop Shadow
Plain - No Grid</source>
            <comment>kDropShadow1</comment>
            <extracomment>Key App.kDropShadow1.
Used in printoptions/ui/PrintCommWnd.cpp.
The rows of a pop-up menu, one a line: keep all 2 lines, in this order.</extracomment>
            <translation>Sombra
Simples - sem grade</translation>
        </message>
        <message>
            <source>Make your Clipboard selections and then click COPY.</source>
            <comment>kCipboardInstructions</comment>
            <extracomment>Key App.kCipboardInstructions.
Used in printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Faça suas escolhas para a área de transferência e clique em COPIAR.</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>kCopy</comment>
            <extracomment>Key App.kCopy.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Layout</source>
            <comment>kLayout</comment>
            <extracomment>Key App.kLayout.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Misc.</source>
            <comment>kMisc</comment>
            <extracomment>Key App.kMisc.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Diversos</translation>
        </message>
        <message>
            <source>Quorvane Preferences</source>
            <comment>kPreferencesTitle</comment>
            <extracomment>Key App.kPreferencesTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Preferências do Quorvane</translation>
        </message>
        <message>
            <source>Make Default</source>
            <comment>kMakeDefault</comment>
            <extracomment>Key App.kMakeDefault.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Tornar padrão</translation>
        </message>
        <message>
            <source>Preset Colours</source>
            <comment>kPreset</comment>
            <extracomment>Key App.kPreset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Cores predefinidas</translation>
        </message>
        <message>
            <source>Set as Defaults</source>
            <comment>kMakeDefault1</comment>
            <extracomment>Key App.kMakeDefault1.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Definir como padrão</translation>
        </message>
        <message>
            <source>Make your colour choices for each of the puzzle components. The Default button will save these choices for all puzzles.</source>
            <comment>kPreferencesTitle1</comment>
            <extracomment>Key App.kPreferencesTitle1.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Escolha as cores de cada parte do passatempo. O botão Padrão salva estas escolhas para todos os passatempos.</translation>
        </message>
        <message>
            <source>Puzzle Title</source>
            <comment>kPuzzleTitle</comment>
            <extracomment>Key App.kPuzzleTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Título do passatempo</translation>
        </message>
        <message>
            <source>Instructions</source>
            <comment>kPrefsInstructions</comment>
            <extracomment>Key App.kPrefsInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Instruções</translation>
        </message>
        <message>
            <source>Box Border</source>
            <comment>kPrefsInstructions1</comment>
            <extracomment>Key App.kPrefsInstructions1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Borda dos quadrados</translation>
        </message>
        <message>
            <source>Box Border</source>
            <comment>kPrefsInstructions2</comment>
            <extracomment>Key App.kPrefsInstructions2.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Borda dos quadrados</translation>
        </message>
        <message>
            <source>Across/Down</source>
            <comment>kPrefsInstructions3</comment>
            <extracomment>Key App.kPrefsInstructions3.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Horizontais/Verticais</translation>
        </message>
        <message>
            <source>Footer: Author Details</source>
            <comment>kPrefsInstructions4</comment>
            <extracomment>Key App.kPrefsInstructions4.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Rodapé: dados do autor</translation>
        </message>
        <message>
            <source>Footer: Text</source>
            <comment>kFooterAuthor</comment>
            <extracomment>Key App.kFooterAuthor.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Rodapé: texto</translation>
        </message>
        <message>
            <source>Black &amp;&amp; White Printing</source>
            <comment>kBlackWhitePrinting</comment>
            <extracomment>Key App.kBlackWhitePrinting.
Used in preferences/ui/PreferenceWnd.cpp.
&amp;&amp; shows as one &amp;: write &amp;&amp; for an ampersand.</extracomment>
            <translation>Impressão em preto e branco</translation>
        </message>
        <message>
            <source>Box Fill</source>
            <comment>kPrefsInstructions5</comment>
            <extracomment>Key App.kPrefsInstructions5.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Preenchimento dos quadrados</translation>
        </message>
        <message>
            <source>Make your selections and then click OK. These options can be saved as defaults by clicking the Default button.</source>
            <comment>kPreferencesTitle2</comment>
            <extracomment>Key App.kPreferencesTitle2.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Faça suas escolhas e clique em OK. Estas opções podem ser salvas como padrão clicando no botão Padrão.</translation>
        </message>
        <message>
            <source>Customize your headings below.</source>
            <comment>kPrefsInstructions6</comment>
            <extracomment>Key App.kPrefsInstructions6.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Personalize os seus cabeçalhos abaixo.</translation>
        </message>
        <message>
            <source>Across</source>
            <comment>kAcross</comment>
            <extracomment>Key App.kAcross.
Used in model/BestLayout.cpp, model/BestLayoutAnnealing.cpp, model/BestLayoutBoard.cpp, model/BestLayoutBoard.h and 4 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Horizontais</translation>
        </message>
        <message>
            <source>Down</source>
            <comment>kDown</comment>
            <extracomment>Key App.kDown.
Used in model/BestLayout.cpp, model/BestLayoutAnnealing.cpp, model/BestLayoutAnnealing.h, model/BestLayoutBoard.cpp and 5 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Verticais</translation>
        </message>
        <message>
            <source>Warning: Some layouts impose restrictions on the length of the clue. </source>
            <comment>kPrefsInstructions7</comment>
            <extracomment>Key App.kPrefsInstructions7.
Used in preferences/ui/PreferenceWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Atenção: alguns layouts limitam o tamanho da pista. </translation>
        </message>
        <message>
            <source>Clue Columns</source>
            <comment>kClueColumns</comment>
            <extracomment>Key App.kClueColumns.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Colunas de pistas</translation>
        </message>
        <message>
            <source>Full Page</source>
            <comment>kFullPage</comment>
            <extracomment>Key App.kFullPage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Página inteira</translation>
        </message>
        <message>
            <source>Small</source>
            <comment>kSmall</comment>
            <extracomment>Key App.kSmall.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Pequeno</translation>
        </message>
        <message>
            <source>Text Only</source>
            <comment>kTextOnly</comment>
            <extracomment>Key App.kTextOnly.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Só texto</translation>
        </message>
        <message>
            <source>Clue Size</source>
            <comment>kClueFont</comment>
            <extracomment>Key App.kClueFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Tamanho das pistas</translation>
        </message>
        <message>
            <source>Clue Number</source>
            <comment>kClueNumber</comment>
            <extracomment>Key App.kClueNumber.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Número da pista</translation>
        </message>
        <message>
            <source>Title Style</source>
            <comment>kPrefsTitleStyle</comment>
            <extracomment>Key App.kPrefsTitleStyle.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Estilo do título</translation>
        </message>
        <message>
            <source>Title Font</source>
            <comment>kPrefsTitleFont</comment>
            <extracomment>Key App.kPrefsTitleFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Fonte do título</translation>
        </message>
        <message>
            <source>Clue Font</source>
            <comment>kPrefsClueFont</comment>
            <extracomment>Key App.kPrefsClueFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Fonte das pistas</translation>
        </message>
        <message>
            <source>Border Thickness</source>
            <comment>kPrefsBorderThickness</comment>
            <extracomment>Key App.kPrefsBorderThickness.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Espessura da borda</translation>
        </message>
        <message>
            <source>Title Size</source>
            <comment>kPrefsTitleSize</comment>
            <extracomment>Key App.kPrefsTitleSize.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Tamanho do título</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <comment>kScaleToFit</comment>
            <extracomment>Key App.kScaleToFit.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Ajustar à página</translation>
        </message>
        <message>
            <source>First Word</source>
            <comment>kPrefsFirstWord</comment>
            <extracomment>Key App.kPrefsFirstWord.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Primeira palavra</translation>
        </message>
        <message>
            <source>Random</source>
            <comment>kPrefsRandom</comment>
            <extracomment>Key App.kPrefsRandom.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Aleatório</translation>
        </message>
        <message>
            <source>The password below is used by the 'Quorvane Player' to allow students to access the answers to a crossword puzzle.</source>
            <comment>kPreferencesTitle3</comment>
            <extracomment>Key App.kPreferencesTitle3.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>A senha abaixo é usada pelo 'Quorvane Player' para permitir que os alunos vejam as respostas das palavras cruzadas.</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>kPassword</comment>
            <extracomment>Key App.kPassword.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Senha:</translation>
        </message>
        <message>
            <source>You can set the amount of time Quorvane will try to place the words from the wordlist. </source>
            <comment>kPreferencesTitle4</comment>
            <extracomment>Key App.kPreferencesTitle4.
Used in preferences/ui/PreferenceWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Você pode definir por quanto tempo o Quorvane tentará posicionar as palavras da lista. </translation>
        </message>
        <message>
            <source>Search Time:</source>
            <comment>kPrefsInstructions8</comment>
            <extracomment>Key App.kPrefsInstructions8.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Tempo de busca:</translation>
        </message>
        <message>
            <source>Reset Default Window position:</source>
            <comment>kPrefsInstructions9</comment>
            <extracomment>Key App.kPrefsInstructions9.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Restaurar a posição padrão da janela:</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>kReset</comment>
            <extracomment>Key App.kReset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Choose a location to save your file</source>
            <comment>kFileSaveMsg</comment>
            <extracomment>Key App.kFileSaveMsg.
Used in dictionary/ui/DictionaryWindow.cpp, documents/Documents.cpp, webexport/StaticPage.cpp.</extracomment>
            <translation>Escolha um local para salvar o arquivo</translation>
        </message>
        <message>
            <source>Open a Wordlist Text File, one word per line or colon separated.</source>
            <comment>kWordListPrompt</comment>
            <extracomment>Key App.kWordListPrompt.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Abra um arquivo de texto com a lista de palavras, uma palavra por linha ou separadas por dois-pontos.</translation>
        </message>
        <message>
            <source>Open a Wordlist File.</source>
            <comment>kWordListPrompt1</comment>
            <extracomment>Key App.kWordListPrompt1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Abra um arquivo de lista de palavras.</translation>
        </message>
        <message>
            <source>Open a Custom Dictionary to create your Wordlists.</source>
            <comment>kDictionaryPrompt</comment>
            <extracomment>Key App.kDictionaryPrompt.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Abra um dicionário personalizado para criar suas listas de palavras.</translation>
        </message>
        <message>
            <source>Open Dictionary File</source>
            <comment>kDictionaryPrompt1</comment>
            <extracomment>Key App.kDictionaryPrompt1.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Abrir arquivo de dicionário</translation>
        </message>
        <message>
            <source>Open a Dictionary to create your Wordlists.</source>
            <comment>kOpenDictBtn3</comment>
            <extracomment>Key App.kOpenDictBtn3.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Abra um dicionário para criar suas listas de palavras.</translation>
        </message>
        <message>
            <source>Select a location to Save your WordList.</source>
            <comment>kSaveMsg4</comment>
            <extracomment>Key App.kSaveMsg4.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Escolha um local para salvar a lista de palavras.</translation>
        </message>
        <message>
            <source>Open a Graphic File, JPEG, PNG.</source>
            <comment>kOptionsAddGraphic1</comment>
            <extracomment>Key App.kOptionsAddGraphic1.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Abra um arquivo de imagem (JPEG, PNG).</translation>
        </message>
        <message>
            <source>Save WordList As</source>
            <comment>kSaveMsg5</comment>
            <extracomment>Key App.kSaveMsg5.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Salvar lista de palavras como</translation>
        </message>
        <message>
            <source>Web Page Location</source>
            <comment>kWebMsg</comment>
            <extracomment>Key App.kWebMsg.
Used in webexport/StaticPage.cpp.</extracomment>
            <translation>Local da página web</translation>
        </message>
        <message>
            <source>Export your current Word List as a text file.</source>
            <comment>kFileExportList</comment>
            <extracomment>Key App.kFileExportList.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exporte a lista de palavras atual como arquivo de texto.</translation>
        </message>
        <message>
            <source>Export Word List</source>
            <comment>kFileExportList1</comment>
            <extracomment>Key App.kFileExportList1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exportar lista de palavras</translation>
        </message>
        <message>
            <source>Export as a Colon separated text file.</source>
            <comment>kFileExportWordClueList1</comment>
            <extracomment>Key App.kFileExportWordClueList1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exportar como arquivo de texto separado por dois-pontos.</translation>
        </message>
        <message>
            <source>Export as a Tab separated text file.</source>
            <comment>kFileExportWordClueList2</comment>
            <extracomment>Key App.kFileExportWordClueList2.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exportar como arquivo de texto separado por tabulação.</translation>
        </message>
        <message>
            <source>Export Clues</source>
            <comment>kFileExport1</comment>
            <extracomment>Key App.kFileExport1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exportar pistas</translation>
        </message>
        <message>
            <source>Export your current Clues as a formatted text file.</source>
            <comment>kFileExport2</comment>
            <extracomment>Key App.kFileExport2.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exporte as pistas atuais como arquivo de texto formatado.</translation>
        </message>
        <message>
            <source>Open Shape File</source>
            <comment>kOpenShape</comment>
            <extracomment>Key App.kOpenShape.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Abrir arquivo de formato</translation>
        </message>
        <message>
            <source>Untitled</source>
            <comment>kUntitled</comment>
            <extracomment>Key App.kUntitled.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/ShapeWnd.cpp, documents/Documents.cpp, documents/Workspace.cpp and 3 more.</extracomment>
            <translation>Sem título</translation>
        </message>
        <message>
            <source>Open Quorvane Puzzle</source>
            <comment>kFileOpen2</comment>
            <extracomment>Key App.kFileOpen2.
Used in documents/Documents.cpp.</extracomment>
            <translation>Abrir passatempo do Quorvane</translation>
        </message>
        <message>
            <source>Open Crossword</source>
            <comment>kFileOpen3</comment>
            <extracomment>Key App.kFileOpen3.
Used in documents/Documents.cpp.</extracomment>
            <translation>Abrir palavras cruzadas</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kBackgroundStretchMsg</comment>
            <extracomment>Key App.kBackgroundStretchMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Manter a proporção da imagem de fundo?</translation>
        </message>
        <message>
            <source>Or stretch it to fit the area?</source>
            <comment>kBackgroundStretchMsg1</comment>
            <extracomment>Key App.kBackgroundStretchMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ou esticá-la para preencher a área?</translation>
        </message>
        <message>
            <source>Proportional</source>
            <comment>kBackgroundStretchMsg2</comment>
            <extracomment>Key App.kBackgroundStretchMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Proporcional</translation>
        </message>
        <message>
            <source>Stretch</source>
            <comment>kBackgroundStretchMsg3</comment>
            <extracomment>Key App.kBackgroundStretchMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Esticar</translation>
        </message>
        <message>
            <source>Clue Error</source>
            <comment>kClueError</comment>
            <extracomment>Key App.kClueError.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>Erro nas pistas</translation>
        </message>
        <message>
            <source> clue is missing. Do you want to continue printing?</source>
            <comment>kClueError1</comment>
            <extracomment>Key App.kClueError1.
Used in printoptions/FindAWordOptions.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> pista está faltando. Deseja continuar a impressão?</translation>
        </message>
        <message>
            <source> clue(s) are missing. Do you want to continue printing?</source>
            <comment>kClueError2</comment>
            <extracomment>Key App.kClueError2.
Used in printoptions/FindAWordOptions.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> pista(s) estão faltando. Deseja continuar a impressão?</translation>
        </message>
        <message>
            <source>Too many 'spaces' or other foreign characters</source>
            <comment>kErrorAlert23</comment>
            <extracomment>Key App.kErrorAlert23.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Espaços demais ou outros caracteres estranhos</translation>
        </message>
        <message>
            <source>Input Alert</source>
            <comment>kAlertInput</comment>
            <extracomment>Key App.kAlertInput.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Alerta de entrada</translation>
        </message>
        <message>
            <source>words added</source>
            <comment>kAlertInput1</comment>
            <extracomment>Key App.kAlertInput1.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>palavras adicionadas</translation>
        </message>
        <message>
            <source>Save Dictionary as TAB or COLON separated?</source>
            <comment>kSaveMsg2</comment>
            <extracomment>Key App.kSaveMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Salvar o dicionário separado por TABULAÇÃO ou por DOIS-PONTOS?</translation>
        </message>
        <message>
            <source>The default is COLON separated Dictionaries.</source>
            <comment>kSaveMsg3</comment>
            <extracomment>Key App.kSaveMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>O padrão são dicionários separados por DOIS-PONTOS.</translation>
        </message>
        <message>
            <source>Invalid search syntax, try again.</source>
            <comment>kDictionaryError3</comment>
            <extracomment>Key App.kDictionaryError3.
Used in dictionary/DictionarySearch.cpp.</extracomment>
            <translation>Sintaxe de busca inválida, tente novamente.</translation>
        </message>
        <message>
            <source>Dictionary format is WORD : CLUE</source>
            <comment>kDictionaryPrompt2</comment>
            <extracomment>Key App.kDictionaryPrompt2.
Used in dictionary/ui/DictWnd.cpp.</extracomment>
            <translation>O formato do dicionário é PALAVRA : PISTA</translation>
        </message>
        <message>
            <source>Save Changes</source>
            <comment>kFileSave1</comment>
            <extracomment>Key App.kFileSave1.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Salvar alterações</translation>
        </message>
        <message>
            <source>Drag and Drop Background</source>
            <comment>kLoadGraphic3</comment>
            <extracomment>Key App.kLoadGraphic3.
Used in mainwindow/ui/MainWindowCommandTable.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Arraste e solte o fundo</translation>
        </message>
        <message>
            <source>Find-A-Word</source>
            <comment>kExtraFindaword1</comment>
            <extracomment>Key App.kExtraFindaword1.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Caça-palavras</translation>
        </message>
        <message>
            <source>Do you want to DELETE the currently highlighted word from the Wordlist?</source>
            <comment>kDeleteError2</comment>
            <extracomment>Key App.kDeleteError2.
Used in wordlists/ui/DeleteWnd.cpp.</extracomment>
            <translation>Deseja EXCLUIR da lista de palavras a palavra destacada?</translation>
        </message>
        <message>
            <source>Deleting can be undone with Edit &gt; Undo.</source>
            <comment>kDeleteError3</comment>
            <extracomment>Key App.kDeleteError3.
Used in wordlists/ui/DeleteWnd.cpp.</extracomment>
            <translation>A exclusão pode ser desfeita em Editar &gt; Desfazer.</translation>
        </message>
        <message>
            <source>Delete Word</source>
            <comment>kDeleteWord</comment>
            <extracomment>Key App.kDeleteWord.
Used in wordlists/ui/DeleteWnd.cpp, wordlists/ui/WordListViews.cpp.</extracomment>
            <translation>Excluir palavra</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>kName</comment>
            <extracomment>Key App.kName.
Used in kinds/PuzzleReport.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 3 more.</extracomment>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Put NAME on the top of the printout</source>
            <comment>kName1</comment>
            <extracomment>Key App.kName1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Colocar o NOME no alto da impressão</translation>
        </message>
        <message>
            <source>Crosswords</source>
            <comment>kCrosswords</comment>
            <extracomment>Key App.kCrosswords.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Palavras cruzadas</translation>
        </message>
        <message>
            <source>Wordlist Solution</source>
            <comment>kWordListSolution</comment>
            <extracomment>Key App.kWordListSolution.
Used in render/findaword/FindAWordSheet.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Solução da lista de palavras</translation>
        </message>
        <message>
            <source>Code Cracker Table</source>
            <comment>kWSCodeCracker</comment>
            <extracomment>Key App.kWSCodeCracker.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Tabela do código</translation>
        </message>
        <message>
            <source>Solve the Secret Message</source>
            <comment>kWSCodeCracker1</comment>
            <extracomment>Key App.kWSCodeCracker1.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Decifre a mensagem secreta</translation>
        </message>
        <message>
            <source>Here is the Secret Message</source>
            <comment>kWSCodeCracker2</comment>
            <extracomment>Key App.kWSCodeCracker2.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Esta é a mensagem secreta</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>kFileOpenTool</comment>
            <extracomment>Key App.kFileOpenTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Print</source>
            <comment>kFilePrintTool</comment>
            <extracomment>Key App.kFilePrintTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Add Words</source>
            <comment>kAddExtraWordsToolbar</comment>
            <extracomment>Key App.kAddExtraWordsToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Adicionar palavras</translation>
        </message>
        <message>
            <source>Add extra words from the dictionary</source>
            <comment>kAddExtraWordsTool</comment>
            <extracomment>Key App.kAddExtraWordsTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Adicionar mais palavras do dicionário</translation>
        </message>
        <message>
            <source>Adding extra words from the dictionary to the current wordlist will cause the crossword to be redrawn. Do you want to continue?</source>
            <comment>kDictionaryPrompt3</comment>
            <extracomment>Key App.kDictionaryPrompt3.
Used in mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Adicionar palavras do dicionário à lista atual fará as palavras cruzadas serem redesenhadas. Deseja continuar?</translation>
        </message>
        <message>
            <source>Only Qorvane V5 &amp; V7 can be played!</source>
            <comment>kInvalidFileError2</comment>
            <extracomment>Key App.kInvalidFileError2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Só é possível jogar Qorvane V5 e V7!</translation>
        </message>
        <message>
            <source>Select a location to Save your Quorvane Player File.</source>
            <comment>kDialogSave</comment>
            <extracomment>Key App.kDialogSave.
Used in documents/Documents.cpp.</extracomment>
            <translation>Escolha um local para salvar o arquivo do jogador do Quorvane.</translation>
        </message>
        <message>
            <source>Quorvane Player Save As</source>
            <comment>kTitleSaveAs</comment>
            <extracomment>Key App.kTitleSaveAs.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Quorvane Player – Salvar como</translation>
        </message>
        <message>
            <source>Crossword Puzzle</source>
            <comment>kCrosswordPuzzle</comment>
            <extracomment>Key App.kCrosswordPuzzle.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Palavras cruzadas</translation>
        </message>
        <message>
            <source>File Error</source>
            <comment>kFileTypeErrorMsg</comment>
            <extracomment>Key App.kFileTypeErrorMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Erro de arquivo</translation>
        </message>
        <message>
            <source>File type not recognised</source>
            <comment>kFileTypeErrorMsg1</comment>
            <extracomment>Key App.kFileTypeErrorMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Tipo de arquivo não reconhecido</translation>
        </message>
        <message>
            <source>You need to load a puzzle first!</source>
            <comment>kFileTypeErrorMsg2</comment>
            <extracomment>Key App.kFileTypeErrorMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Você precisa carregar um passatempo primeiro!</translation>
        </message>
        <message>
            <source>Password Request</source>
            <comment>kPassword1</comment>
            <extracomment>Key App.kPassword1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Pedido de senha</translation>
        </message>
        <message>
            <source>Password Error</source>
            <comment>kPassword2</comment>
            <extracomment>Key App.kPassword2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Erro de senha</translation>
        </message>
        <message>
            <source>That password is incorrect. Try again or ask your Teacher.</source>
            <comment>kAnswerAlert1</comment>
            <extracomment>Key App.kAnswerAlert1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Senha incorreta. Tente de novo ou pergunte ao seu professor.</translation>
        </message>
        <message>
            <source>About Quorvane Player</source>
            <comment>kHelpAboutPlayer</comment>
            <extracomment>Key App.kHelpAboutPlayer.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Sobre o Quorvane Player</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>kSave1</comment>
            <extracomment>Key App.kSave1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>&amp;Salvar</translation>
        </message>
        <message>
            <source>&amp;Don't Save</source>
            <comment>kSaveDont</comment>
            <extracomment>Key App.kSaveDont.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>&amp;Não salvar</translation>
        </message>
        <message>
            <source>Save Error</source>
            <comment>kSaveError</comment>
            <extracomment>Key App.kSaveError.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Erro ao salvar</translation>
        </message>
        <message>
            <source>Nothing to Save</source>
            <comment>kSaveError1</comment>
            <extracomment>Key App.kSaveError1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Nada para salvar</translation>
        </message>
        <message>
            <source>Load a puzzle or select NEW!</source>
            <comment>kErrorAlert24</comment>
            <extracomment>Key App.kErrorAlert24.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Carregue um passatempo ou escolha NOVO!</translation>
        </message>
        <message>
            <source>Open Quorvane Puzzle</source>
            <comment>kDialogOpen</comment>
            <extracomment>Key App.kDialogOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abrir passatempo do Quorvane</translation>
        </message>
        <message>
            <source>Open Puzzle</source>
            <comment>kTitleOpen</comment>
            <extracomment>Key App.kTitleOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abrir passatempo</translation>
        </message>
        <message>
            <source>The answers will appear briefly then be erased. Your overall score will be reduced by an additional 5% each peek.</source>
            <comment>kAnswerAlert</comment>
            <extracomment>Key App.kAnswerAlert.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>As respostas vão aparecer por um instante e depois ser apagadas. Sua pontuação total cai mais 5% a cada espiada.</translation>
        </message>
        <message>
            <source>Show First Letter...</source>
            <comment>kShowFirstLetter</comment>
            <extracomment>Key App.kShowFirstLetter.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Mostrar primeira letra...</translation>
        </message>
        <message>
            <source>Show Vowels...</source>
            <comment>kShowVowels</comment>
            <extracomment>Key App.kShowVowels.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Mostrar vogais...</translation>
        </message>
        <message>
            <source>Lettercase</source>
            <comment>kLettercase</comment>
            <extracomment>Key App.kLettercase.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Maiúsculas/minúsculas</translation>
        </message>
        <message>
            <source>Lowercase</source>
            <comment>kLowercase</comment>
            <extracomment>Key App.kLowercase.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Minúsculas</translation>
        </message>
        <message>
            <source>Speak Clues</source>
            <comment>kSpeakClues</comment>
            <extracomment>Key App.kSpeakClues.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ler pistas em voz alta</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>kOff</comment>
            <extracomment>Key App.kOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Desligado</translation>
        </message>
        <message>
            <source>On</source>
            <comment>kOn</comment>
            <extracomment>Key App.kOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ligado</translation>
        </message>
        <message>
            <source>The First Letter of the current word will appear briefly then be erased. </source>
            <comment>kHintsFirstLetter</comment>
            <extracomment>Key App.kHintsFirstLetter.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>A primeira letra da palavra atual vai aparecer por um instante e depois ser apagada. </translation>
        </message>
        <message>
            <source>Your overall score will be reduced by an additional 5%.</source>
            <comment>kHintsFirstLetter1</comment>
            <extracomment>Key App.kHintsFirstLetter1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Sua pontuação total cai mais 5%.</translation>
        </message>
        <message>
            <source>Clues will now be spoken.</source>
            <comment>kSpeakMsg</comment>
            <extracomment>Key App.kSpeakMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>As pistas agora serão lidas em voz alta.</translation>
        </message>
        <message>
            <source>All the Vowels of all the words will appear briefly then be erased.</source>
            <comment>kHintsVowels</comment>
            <extracomment>Key App.kHintsVowels.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Todas as vogais de todas as palavras vão aparecer por um instante e depois ser apagadas.</translation>
        </message>
        <message>
            <source>Your overall score will be reduced by 5% each peek.</source>
            <comment>kHintsVowels1</comment>
            <extracomment>Key App.kHintsVowels1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Sua pontuação total cai 5% a cada espiada.</translation>
        </message>
        <message>
            <source>Would you like to check your answers?</source>
            <comment>kMarkMsg</comment>
            <extracomment>Key App.kMarkMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Quer conferir suas respostas?</translation>
        </message>
        <message>
            <source>The printed report will show the incorrect answers for review.</source>
            <comment>kMarkMsg1</comment>
            <extracomment>Key App.kMarkMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>O relatório impresso mostra as respostas erradas para revisão.</translation>
        </message>
        <message>
            <source>Are you sure you want to race the clock?</source>
            <comment>kMarkMsg2</comment>
            <extracomment>Key App.kMarkMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Tem certeza de que quer correr contra o relógio?</translation>
        </message>
        <message>
            <source>The time will appear in the Window Title.</source>
            <comment>kMarkMsg3</comment>
            <extracomment>Key App.kMarkMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>O tempo vai aparecer no título da janela.</translation>
        </message>
        <message>
            <source>Are you sure you want to cancel the timer?</source>
            <comment>kMarkMsg4</comment>
            <extracomment>Key App.kMarkMsg4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Tem certeza de que quer cancelar o cronômetro?</translation>
        </message>
        <message>
            <source>Are you sure you want to clear all your answers?</source>
            <comment>kMarkMsg5</comment>
            <extracomment>Key App.kMarkMsg5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Tem certeza de que quer apagar todas as suas respostas?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <comment>kMarkMsg6</comment>
            <extracomment>Key App.kMarkMsg6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Isto não pode ser desfeito.</translation>
        </message>
        <message>
            <source>Are you sure you want to clear the current word?</source>
            <comment>kMarkMsg7</comment>
            <extracomment>Key App.kMarkMsg7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Tem certeza de que quer apagar a palavra atual?</translation>
        </message>
        <message>
            <source>Adjusted Score:</source>
            <comment>kMarkWnd</comment>
            <extracomment>Key App.kMarkWnd.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Pontuação ajustada:</translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by answering the clues below.</source>
            <comment>kInstruct17</comment>
            <extracomment>Key App.kInstruct17.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Instruções: Preencha cada resposta resolvendo as pistas abaixo.</translation>
        </message>
        <message>
            <source>Across Clues</source>
            <comment>kDAcrossClue</comment>
            <extracomment>Key App.kDAcrossClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Pistas horizontais</translation>
        </message>
        <message>
            <source>Down Clues</source>
            <comment>kDDownClue</comment>
            <extracomment>Key App.kDDownClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Pistas verticais</translation>
        </message>
        <message>
            <source>Hint Count</source>
            <comment>kDHintCount</comment>
            <extracomment>Key App.kDHintCount.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Número de dicas</translation>
        </message>
        <message>
            <source>Current Clue:</source>
            <comment>kDCurrentClue</comment>
            <extracomment>Key App.kDCurrentClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Pista atual:</translation>
        </message>
        <message>
            <source>Click a clue and type your answer. KEYS: Delete, Up Arrow, Down Arrow</source>
            <comment>kMainInstruction</comment>
            <extracomment>Key App.kMainInstruction.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Clique numa pista e digite a resposta. TECLAS: Delete, seta para cima, seta para baixo</translation>
        </message>
        <message>
            <source>Crossword Report</source>
            <comment>kReport</comment>
            <extracomment>Key App.kReport.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Relatório das palavras cruzadas</translation>
        </message>
        <message>
            <source>Adjusted Score: </source>
            <comment>kReportAdjusted</comment>
            <extracomment>Key App.kReportAdjusted.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Pontuação ajustada: </translation>
        </message>
        <message>
            <source>Correct Answers: </source>
            <comment>kReportCorrect</comment>
            <extracomment>Key App.kReportCorrect.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Respostas certas: </translation>
        </message>
        <message>
            <source>Incorrect Answers: </source>
            <comment>kReportIncorrect</comment>
            <extracomment>Key App.kReportIncorrect.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Respostas erradas: </translation>
        </message>
        <message>
            <source>Peeks: </source>
            <comment>kReportPeeks</comment>
            <extracomment>Key App.kReportPeeks.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Espiadas: </translation>
        </message>
        <message>
            <source>Percentage Correct: </source>
            <comment>kReportPercentage</comment>
            <extracomment>Key App.kReportPercentage.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Porcentagem de acertos: </translation>
        </message>
        <message>
            <source>Time: </source>
            <comment>kReportTime</comment>
            <extracomment>Key App.kReportTime.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Tempo: </translation>
        </message>
        <message>
            <source>Quorvane Player Report</source>
            <comment>kPlayerReport</comment>
            <extracomment>Key App.kPlayerReport.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Relatório do Quorvane Player</translation>
        </message>
        <message>
            <source>Enter your name and then choose to print the Report or the Report plus the clues to the incorrect answers.</source>
            <comment>kPlayerReport1</comment>
            <extracomment>Key App.kPlayerReport1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Digite seu nome e escolha imprimir só o relatório ou o relatório com as pistas das respostas erradas.</translation>
        </message>
        <message>
            <source>The incorrectly answered questions can be used for revision or research.</source>
            <comment>kPlayerReport2</comment>
            <extracomment>Key App.kPlayerReport2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>As perguntas respondidas de forma errada podem ser usadas para revisão ou pesquisa.</translation>
        </message>
        <message>
            <source>Enter Your Name:</source>
            <comment>kPlayerReport3</comment>
            <extracomment>Key App.kPlayerReport3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Digite seu nome:</translation>
        </message>
        <message>
            <source>Correct Answers:</source>
            <comment>kPlayerReport4</comment>
            <extracomment>Key App.kPlayerReport4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Respostas certas:</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>kPlayerReport5</comment>
            <extracomment>Key App.kPlayerReport5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Porcentagem:</translation>
        </message>
        <message>
            <source>Answer Peeks:</source>
            <comment>kPlayerReport6</comment>
            <extracomment>Key App.kPlayerReport6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Espiadas nas respostas:</translation>
        </message>
        <message>
            <source>Report and Incorrect Clues</source>
            <comment>kPlayerReport7</comment>
            <extracomment>Key App.kPlayerReport7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Relatório e pistas erradas</translation>
        </message>
        <message>
            <source>Report Only</source>
            <comment>kPlayerReport8</comment>
            <extracomment>Key App.kPlayerReport8.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Só o relatório</translation>
        </message>
        <message>
            <source>Email</source>
            <comment>kPlayerReport9</comment>
            <extracomment>Key App.kPlayerReport9.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Clear All</source>
            <comment>kToolClearAll</comment>
            <extracomment>Key App.kToolClearAll.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Apagar tudo</translation>
        </message>
        <message>
            <source>Clear Word</source>
            <comment>kToolClearWord</comment>
            <extracomment>Key App.kToolClearWord.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Apagar palavra</translation>
        </message>
        <message>
            <source>Remove the picture from background</source>
            <comment>kToolHelp</comment>
            <extracomment>Key App.kToolHelp.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Remover a imagem do fundo</translation>
        </message>
        <message>
            <source>Print your Crossword</source>
            <comment>kToolHelp1</comment>
            <extracomment>Key App.kToolHelp1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Imprimir as palavras cruzadas</translation>
        </message>
        <message>
            <source>Turn Timer Off</source>
            <comment>kToolHelp2</comment>
            <extracomment>Key App.kToolHelp2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Desligar o cronômetro</translation>
        </message>
        <message>
            <source>Turn Timer On</source>
            <comment>kToolHelp3</comment>
            <extracomment>Key App.kToolHelp3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ligar o cronômetro</translation>
        </message>
        <message>
            <source>Clear All Answers</source>
            <comment>kToolHelp4</comment>
            <extracomment>Key App.kToolHelp4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Apagar todas as respostas</translation>
        </message>
        <message>
            <source>Clear Current Word</source>
            <comment>kToolHelp5</comment>
            <extracomment>Key App.kToolHelp5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Apagar a palavra atual</translation>
        </message>
        <message>
            <source>Mark the Crossword</source>
            <comment>kToolHelp6</comment>
            <extracomment>Key App.kToolHelp6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Corrigir as palavras cruzadas</translation>
        </message>
        <message>
            <source>Save the Crossword</source>
            <comment>kToolHelp7</comment>
            <extracomment>Key App.kToolHelp7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Salvar as palavras cruzadas</translation>
        </message>
        <message>
            <source>Open a Crossword</source>
            <comment>kToolHelp8</comment>
            <extracomment>Key App.kToolHelp8.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abrir palavras cruzadas</translation>
        </message>
        <message>
            <source>Create a new puzzle from Dictionary</source>
            <comment>kToolHelp9</comment>
            <extracomment>Key App.kToolHelp9.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Criar um novo passatempo a partir do dicionário</translation>
        </message>
        <message>
            <source>Mark</source>
            <comment>kToolMark</comment>
            <extracomment>Key App.kToolMark.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Corrigir</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>kToolOpen</comment>
            <extracomment>Key App.kToolOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Print</source>
            <comment>kToolPrint</comment>
            <extracomment>Key App.kToolPrint.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Remove Image</source>
            <comment>kToolRemoveImage</comment>
            <extracomment>Key App.kToolRemoveImage.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Remover imagem</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kToolSave</comment>
            <extracomment>Key App.kToolSave.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Timer Off</source>
            <comment>kToolTimerOff</comment>
            <extracomment>Key App.kToolTimerOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Cronômetro desligado</translation>
        </message>
        <message>
            <source>Timer On</source>
            <comment>kToolTimerOn</comment>
            <extracomment>Key App.kToolTimerOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Cronômetro ligado</translation>
        </message>
        <message>
            <source>Open a Dictionary to create your Worldlist.</source>
            <comment>kDialogDictionary</comment>
            <extracomment>Key App.kDialogDictionary.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abra um dicionário para criar sua lista de palavras.</translation>
        </message>
        <message>
            <source>Open a Graphic File, JPEG, PNG</source>
            <comment>kDialogGraphic</comment>
            <extracomment>Key App.kDialogGraphic.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abra um arquivo de imagem (JPEG, PNG)</translation>
        </message>
        <message>
            <source>Open Custom Dictionary</source>
            <comment>kOpenDictTip1</comment>
            <extracomment>Key App.kOpenDictTip1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abrir dicionário personalizado</translation>
        </message>
        <message>
            <source>Create Crossword</source>
            <comment>kOpenDictTip2</comment>
            <extracomment>Key App.kOpenDictTip2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Criar palavras cruzadas</translation>
        </message>
        <message>
            <source>Letters per word</source>
            <comment>kSearchDictHelp4</comment>
            <extracomment>Key App.kSearchDictHelp4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Letras por palavra</translation>
        </message>
        <message>
            <source>Common Suffixes</source>
            <comment>kSearchDictHelp5</comment>
            <extracomment>Key App.kSearchDictHelp5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Sufixos comuns</translation>
        </message>
        <message>
            <source>Common Sounds</source>
            <comment>kSearchDictHelp6</comment>
            <extracomment>Key App.kSearchDictHelp6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Sons comuns</translation>
        </message>
        <message>
            <source>Random
4
5
6
7
8
9
10</source>
            <comment>kOpenDictBtn4</comment>
            <extracomment>Key App.kOpenDictBtn4.
Shown nowhere at present; translate it all the same.
Keep every line break (7).</extracomment>
            <translation>Aleatório
4
5
6
7
8
9
10</translation>
        </message>
        <message>
            <source>No Selection
able
al
er
est
ful
ible
ily
ing
less
ly
ness
or</source>
            <comment>kOpenDictBtn5</comment>
            <extracomment>Key App.kOpenDictBtn5.
Shown nowhere at present; translate it all the same.
Keep every line break (12).</extracomment>
            <translation>Nenhuma seleção
able
al
er
est
ful
ible
ily
ing
less
ly
ness
or</translation>
        </message>
        <message>
            <source>No Selection
oo
ee
qu
ch
ock
ack
all
er
ay
wh
sh
ph</source>
            <comment>kOpenDictBtn6</comment>
            <extracomment>Key App.kOpenDictBtn6.
Shown nowhere at present; translate it all the same.
Keep every line break (12).</extracomment>
            <translation>Nenhuma seleção
oo
ee
qu
ch
ock
ack
all
er
ay
wh
sh
ph</translation>
        </message>
        <message>
            <source>Email Bug Report</source>
            <comment>kAbout</comment>
            <extracomment>Key App.kAbout.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Enviar relatório de erro por e-mail</translation>
        </message>
        <message>
            <source>Visit Morvell Software</source>
            <comment>kAbout1</comment>
            <extracomment>Key App.kAbout1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Visitar a Morvell Software</translation>
        </message>
        <message>
            <source>Drop Shadow
Blackouts
Plain Grid</source>
            <comment>kDropShadow2</comment>
            <extracomment>Key App.kDropShadow2.
Shown nowhere at present; translate it all the same.
Keep every line break (2).</extracomment>
            <translation>Sombra
Quadrados pretos
Grade simples</translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.</source>
            <comment>kPrintTitle2</comment>
            <extracomment>Key App.kPrintTitle2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Digite um título para o passatempo.</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kPrintTitle3</comment>
            <extracomment>Key App.kPrintTitle3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Digite as instruções que devem aparecer no alto do passatempo.</translation>
        </message>
        <message>
            <source>This option is not available for Windows Users.</source>
            <comment>kWindowsUsers</comment>
            <extracomment>Key App.kWindowsUsers.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Esta opção não está disponível para usuários do Windows.</translation>
        </message>
        <message>
            <source>No word in the dictionary matches the pattern &quot;%1&quot;. Try a pattern with fewer letters or a wider count.</source>
            <comment>kDictionaryNoMatch</comment>
            <extracomment>Key App.kDictionaryNoMatch.
Used in dictionary/DictionarySearch.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Nenhuma palavra do dicionário corresponde ao padrão &quot;%1&quot;. Tente um padrão com menos letras ou uma contagem mais ampla.</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzle size: a word may have at most %1 letters, the longer side of the %2 x %3 grid.</source>
            <comment>kErrorAlert2Limit</comment>
            <extracomment>Key App.kErrorAlert2Limit.
Used in wordlists/WordEntry.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A palavra digitada é grande demais para o tamanho atual do passatempo: uma palavra pode ter no máximo %1 letras, o lado maior da grade de %2 x %3.</translation>
        </message>
        <message>
            <source>%1 does not fit from this square: its %2 letters going %3 would run off the grid. Click a square with room for the whole word.</source>
            <comment>kManualOffGrid</comment>
            <extracomment>Key App.kManualOffGrid.
Used in gridview/GridView.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 não cabe a partir deste quadrado: suas %2 letras na direção %3 sairiam da grade. Clique num quadrado com espaço para a palavra inteira.</translation>
        </message>
        <message>
            <source>%1 does not fit from this square: its %2 letters going %3 would leave the grid's shape. Click a square with room for the whole word inside the shape.</source>
            <comment>kManualOffShape</comment>
            <extracomment>Key App.kManualOffShape.
Used in gridview/GridView.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 não cabe a partir deste quadrado: suas %2 letras na direção %3 sairiam do formato da grade. Clique num quadrado com espaço para a palavra inteira dentro do formato.</translation>
        </message>
        <message>
            <source>Word refused: a character has no code</source>
            <comment>kTestWordUncodable</comment>
            <extracomment>Key App.kTestWordUncodable.
Used in printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Palavra recusada: um caractere não tem código</translation>
        </message>
        <message>
            <source>(continued)</source>
            <comment>kContinued</comment>
            <extracomment>Key App.kContinued.
Used in render/crossword/ClueLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>(continuação)</translation>
        </message>
        <message>
            <source>Words Left Out</source>
            <comment>kWordsLeftOut</comment>
            <extracomment>Key App.kWordsLeftOut.
Used in dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp, printoptions/KindPrintSetUp.cpp, printoptions/MissingClues.cpp and 2 more.</extracomment>
            <translation>Palavras deixadas de fora</translation>
        </message>
        <message>
            <source>1 of the %1 words did not fit in the puzzle and will not be printed: %2</source>
            <comment>kLeftOutOne</comment>
            <extracomment>Key App.kLeftOutOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 das %1 palavras não coube no passatempo e não será impressa: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words did not fit in the puzzle and will not be printed: %3</source>
            <comment>kLeftOutMany</comment>
            <extracomment>Key App.kLeftOutMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 das %2 palavras não couberam no passatempo e não serão impressas: %3</translation>
        </message>
        <message>
            <source>1 of the %1 words did not fit in the puzzle and will be left out of the export: %2</source>
            <comment>kLeftOutOfExportOne</comment>
            <extracomment>Key App.kLeftOutOfExportOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 das %1 palavras não coube no passatempo e ficará fora da exportação: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words did not fit in the puzzle and will be left out of the export: %3</source>
            <comment>kLeftOutOfExportMany</comment>
            <extracomment>Key App.kLeftOutOfExportMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 das %2 palavras não couberam no passatempo e ficarão fora da exportação: %3</translation>
        </message>
        <message>
            <source> and %1 more</source>
            <comment>kLeftOutMore</comment>
            <extracomment>Key App.kLeftOutMore.
Used in printoptions/MissingClues.cpp, text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.
Begins with a blank: keep it.</extracomment>
            <translation> e mais %1</translation>
        </message>
        <message>
            <source>. Use fewer or shorter words to fit them all.</source>
            <comment>kLeftOutFixedGrid</comment>
            <extracomment>Key App.kLeftOutFixedGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Use menos palavras ou palavras mais curtas para que todas caibam.</translation>
        </message>
        <message>
            <source>. Use a larger grid, or fewer or shorter words, to fit them all.</source>
            <comment>kLeftOutLargerGrid</comment>
            <extracomment>Key App.kLeftOutLargerGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Use uma grade maior, ou menos palavras ou palavras mais curtas, para que todas caibam.</translation>
        </message>
        <message>
            <source>1 of the %1 words is not placed in the crossword, and this sheet uses only the placed words. It will not be printed: %2</source>
            <comment>kGameLeftOutOne</comment>
            <extracomment>Key App.kGameLeftOutOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 das %1 palavras não está posicionada nas palavras cruzadas, e esta folha usa só as palavras posicionadas. Ela não será impressa: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words are not placed in the crossword, and this sheet uses only the placed words. They will not be printed: %3</source>
            <comment>kGameLeftOutMany</comment>
            <extracomment>Key App.kGameLeftOutMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 das %2 palavras não estão posicionadas nas palavras cruzadas, e esta folha usa só as palavras posicionadas. Elas não serão impressas: %3</translation>
        </message>
        <message>
            <source>. Place them in the crossword (Manual Mode, or a larger grid) to print them.</source>
            <comment>kGameLeftOutAdvice</comment>
            <extracomment>Key App.kGameLeftOutAdvice.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Posicione-as nas palavras cruzadas (modo manual ou uma grade maior) para imprimi-las.</translation>
        </message>
        <message>
            <source>Words Not Used</source>
            <comment>kJumbleWordsNotUsed</comment>
            <extracomment>Key App.kJumbleWordsNotUsed.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>Palavras não usadas</translation>
        </message>
        <message>
            <source>The sheet hides the secret word %1 in %2 of the %3 words, a word for each of its letters; these are not on the sheet: %4</source>
            <comment>kJumbleWordsNotUsed1</comment>
            <extracomment>Key App.kJumbleWordsNotUsed1.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A folha esconde a palavra secreta %1 em %2 das %3 palavras, uma palavra para cada letra dela; estas não estão na folha: %4</translation>
        </message>
        <message>
            <source>. Place them in the crossword by hand (Manual Mode) to print them: its grid is already the largest there is.</source>
            <comment>kGameLeftOutAdviceLargestGrid</comment>
            <extracomment>Key App.kGameLeftOutAdviceLargestGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Posicione-as à mão nas palavras cruzadas (modo manual) para imprimi-las: a grade delas já é a maior que existe.</translation>
        </message>
        <message>
            <source>Prints a border and the footer around this sheet only.</source>
            <comment>kCircleBorderTip</comment>
            <extracomment>Key App.kCircleBorderTip.
Used in printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Imprime uma borda e o rodapé só em volta desta folha.</translation>
        </message>
        <message>
            <source>An error occurred.</source>
            <comment>kAnErrorOccurred</comment>
            <extracomment>Key App.kAnErrorOccurred.
Used in model/ErrorReport.cpp.</extracomment>
            <translation>Ocorreu um erro.</translation>
        </message>
        <message>
            <source>Type: </source>
            <comment>kType</comment>
            <extracomment>Key App.kType.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Tipo: </translation>
        </message>
        <message>
            <source>Module: </source>
            <comment>kModule</comment>
            <extracomment>Key App.kModule.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Módulo: </translation>
        </message>
        <message>
            <source>Message: </source>
            <comment>kMessage2</comment>
            <extracomment>Key App.kMessage2.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Mensagem: </translation>
        </message>
        <message>
            <source>Click the grid to place the word</source>
            <comment>kManualPlacementTip</comment>
            <extracomment>Key App.kManualPlacementTip.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Clique na grade para posicionar a palavra</translation>
        </message>
        <message>
            <source>Text files</source>
            <comment>kTextFiles</comment>
            <extracomment>Key App.kTextFiles.
Used in dialogs/ui/CreateWnd.cpp, documents/FileTypes.cpp.</extracomment>
            <translation>Arquivos de texto</translation>
        </message>
        <message>
            <source>Text or rich text files</source>
            <comment>kTextOrRichText</comment>
            <extracomment>Key App.kTextOrRichText.
Used in documents/FileTypes.cpp.</extracomment>
            <translation>Arquivos de texto ou rich text</translation>
        </message>
        <message>
            <source>JPEG or PNG picture (*.jpg *.jpeg *.png)</source>
            <comment>kPictureFilesFilter</comment>
            <extracomment>Key App.kPictureFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Imagem JPEG ou PNG (*.jpg *.jpeg *.png)</translation>
        </message>
        <message>
            <source>JPEG picture (*.jpg *.jpeg)</source>
            <comment>kJpegFilesFilter</comment>
            <extracomment>Key App.kJpegFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Imagem JPEG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG picture (*.png)</source>
            <comment>kPngFilesFilter</comment>
            <extracomment>Key App.kPngFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Imagem PNG (*.png)</translation>
        </message>
        <message>
            <source>PNG picture (*.png);;JPEG picture (*.jpg *.jpeg);;BMP picture (*.bmp)</source>
            <comment>kPictureExportFilters</comment>
            <extracomment>Key App.kPictureExportFilters.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Imagem PNG (*.png);;Imagem JPEG (*.jpg *.jpeg);;Imagem BMP (*.bmp)</translation>
        </message>
        <message>
            <source>Quorvane Help could not be opened.</source>
            <comment>kHelpNotOpened</comment>
            <extracomment>Key App.kHelpNotOpened.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Não foi possível abrir a ajuda do Quorvane.</translation>
        </message>
        <message>
            <source>No program on this computer opened the file %1. Open it with a PDF viewer.</source>
            <comment>kHelpNotOpenedExplanation</comment>
            <extracomment>Key App.kHelpNotOpenedExplanation.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Nenhum programa deste computador abriu o arquivo %1. Abra-o com um leitor de PDF.</translation>
        </message>
        <message>
            <source>Quorvane V6</source>
            <comment>kQuorvaneV6</comment>
            <extracomment>Key App.kQuorvaneV6.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Quorvane V6</translation>
        </message>
        <message>
            <source>Break</source>
            <comment>kBreak</comment>
            <extracomment>Key App.kBreak.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Quebra</translation>
        </message>
        <message>
            <source>Current Puzzle Size</source>
            <comment>kCurrentPuzzleSize</comment>
            <extracomment>Key App.kCurrentPuzzleSize.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Tamanho atual do passatempo</translation>
        </message>
        <message>
            <source>Extra</source>
            <comment>kExtra</comment>
            <extracomment>Key App.kExtra.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Extra</translation>
        </message>
        <message>
            <source>JPEG or PNG picture</source>
            <comment>kPictureFilesName</comment>
            <extracomment>Key App.kPictureFilesName.
Used in mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Imagem JPEG ou PNG</translation>
        </message>
        <message>
            <source>Puzzle Clues (Page %1)</source>
            <comment>kPuzzleCluesPage</comment>
            <extracomment>Key App.kPuzzleCluesPage.
Used in render/findaword/ClueFindAWord.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Pistas (página %1)</translation>
        </message>
        <message>
            <source>Puzzle Clues</source>
            <comment>kPuzzleClues</comment>
            <extracomment>Key App.kPuzzleClues.
Used in render/findaword/ClueFindAWord.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Pistas</translation>
        </message>
        <message>
            <source> Cont.</source>
            <comment>kCont</comment>
            <extracomment>Key App.kCont.
Used in render/crossword/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.
Begins with a blank: keep it.</extracomment>
            <translation> (cont.)</translation>
        </message>
        <message>
            <source>Jumble Words</source>
            <comment>kJumbleWords</comment>
            <extracomment>Key App.kJumbleWords.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Palavras embaralhadas</translation>
        </message>
        <message>
            <source>Secret Jumble Clue</source>
            <comment>kSecretJumbleClue</comment>
            <extracomment>Key App.kSecretJumbleClue.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Pista secreta</translation>
        </message>
        <message>
            <source>No Clue available.</source>
            <comment>kNoClueAvailable</comment>
            <extracomment>Key App.kNoClueAvailable.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Nenhuma pista.</translation>
        </message>
        <message>
            <source>Jumble Clues</source>
            <comment>kJumbleClues</comment>
            <extracomment>Key App.kJumbleClues.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Pistas das palavras embaralhadas</translation>
        </message>
        <message>
            <source>Solution:</source>
            <comment>kSolution2</comment>
            <extracomment>Key App.kSolution2.
Used in render/games/CodeWords.cpp, render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Solução:</translation>
        </message>
        <message>
            <source>Scrambled Words</source>
            <comment>kScrambledWords</comment>
            <extracomment>Key App.kScrambledWords.
Used in render/games/WordScramble.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Palavras misturadas</translation>
        </message>
        <message>
            <source>Scramble Clues</source>
            <comment>kScrambleClues</comment>
            <extracomment>Key App.kScrambleClues.
Used in render/games/WordScramble.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Pistas das palavras misturadas</translation>
        </message>
        <message>
            <source>No clue available</source>
            <comment>kNoClueAvailable2</comment>
            <extracomment>Key App.kNoClueAvailable2.
Used in model/PrintEffects.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Nenhuma pista</translation>
        </message>
        <message>
            <source>Secret Code Clue</source>
            <comment>kSecretCodeClue</comment>
            <extracomment>Key App.kSecretCodeClue.
Used in kinds/PuzzleKinds.cpp, render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Pista secreta</translation>
        </message>
        <message>
            <source>Code Word Clues</source>
            <comment>kCodeWordClues</comment>
            <extracomment>Key App.kCodeWordClues.
Used in render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Pistas das palavras codificadas</translation>
        </message>
        <message>
            <source>There has been a problem creating the puzzle. (Code Words Out Of Bounds)</source>
            <comment>kCodeWordsOutOfBounds</comment>
            <extracomment>Key App.kCodeWordsOutOfBounds.
Used in render/games/CodeWords.cpp.</extracomment>
            <translation>Houve um problema ao criar o passatempo. (Palavras codificadas fora dos limites)</translation>
        </message>
        <message>
            <source>Code Table</source>
            <comment>kCodeTable</comment>
            <extracomment>Key App.kCodeTable.
Used in render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Tabela do código</translation>
        </message>
        <message>
            <source>Column A</source>
            <comment>kColumnA</comment>
            <extracomment>Key App.kColumnA.
Used in render/games/WordMatch.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Coluna A</translation>
        </message>
        <message>
            <source>Column B</source>
            <comment>kColumnB</comment>
            <extracomment>Key App.kColumnB.
Used in render/games/WordMatch.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Coluna B</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <comment>kCannotBeOpened</comment>
            <extracomment>Key App.kCannotBeOpened.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>não pode ser aberto</translation>
        </message>
        <message>
            <source>does not open with this program's key</source>
            <comment>kDoesNotOpenWith</comment>
            <extracomment>Key App.kDoesNotOpenWith.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>não abre com a chave deste programa</translation>
        </message>
        <message>
            <source>is damaged</source>
            <comment>kIsDamaged</comment>
            <extracomment>Key App.kIsDamaged.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>está danificado</translation>
        </message>
        <message>
            <source>is larger than any dictionary and was not read</source>
            <comment>kIsLargerThanAny</comment>
            <extracomment>Key App.kIsLargerThanAny.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>é maior que qualquer dicionário e não foi lido</translation>
        </message>
        <message>
            <source>Error connecting to the database
The %1 dictionary %2.</source>
            <comment>kDictionaryConnectionError</comment>
            <extracomment>Key App.kDictionaryConnectionError.
Used in dictionary/DictionaryLoading.cpp.
Keep every line break (1).
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Erro ao conectar ao banco de dados
O dicionário de %1 %2.</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available: it %2.</source>
            <comment>kDictionaryNotAvailableBecause</comment>
            <extracomment>Key App.kDictionaryNotAvailableBecause.
Used in dictionary/DictionaryLoading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>O dicionário de %1 não está disponível: ele %2.</translation>
        </message>
        <message>
            <source>Error found while creating the file</source>
            <comment>kErrorFoundWhileCreating</comment>
            <extracomment>Key App.kErrorFoundWhileCreating.
Used in dictionary/DictionaryLoading.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Erro ao criar o arquivo</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available.</source>
            <comment>kDictionaryNotAvailable</comment>
            <extracomment>Key App.kDictionaryNotAvailable.
Used in dictionary/DictionaryLoading.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>O dicionário de %1 não está disponível.</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available: its file is missing.</source>
            <comment>kDictionaryFileMissing</comment>
            <extracomment>Key App.kDictionaryFileMissing.
Used in dictionary/DictionaryLoading.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>O dicionário de %1 não está disponível: o arquivo dele está faltando.</translation>
        </message>
        <message>
            <source>Problem loading dictionary. Please locate the file of the correct format. See the manual for format.</source>
            <comment>kDictionaryLoadError</comment>
            <extracomment>Key App.kDictionaryLoadError.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>Problema ao carregar o dicionário. Localize um arquivo no formato correto. Consulte o manual para ver o formato.</translation>
        </message>
        <message>
            <source> is not in this Dictionary</source>
            <comment>kNotInDictionary</comment>
            <extracomment>Key App.kNotInDictionary.
Used in dictionary/ADictionary.cpp, dictionary/DictionaryLoading.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> não está neste dicionário</translation>
        </message>
        <message>
            <source>No dictionary is loaded. Choose a language from the Dictionary pop-up.</source>
            <comment>kNoDictionaryIsLoaded</comment>
            <extracomment>Key App.kNoDictionaryIsLoaded.
Used in dictionary/DictionarySearch.cpp.</extracomment>
            <translation>Nenhum dicionário carregado. Escolha um idioma na lista Dicionário.</translation>
        </message>
        <message>
            <source>Rich Text</source>
            <comment>kRichText</comment>
            <extracomment>Key App.kRichText.
Used in dictionary/ImportPreview.cpp.</extracomment>
            <translation>Rich text</translation>
        </message>
        <message>
            <source>Plain Text</source>
            <comment>kPlainText</comment>
            <extracomment>Key App.kPlainText.
Used in dictionary/ImportPreview.cpp.</extracomment>
            <translation>Texto simples</translation>
        </message>
        <message>
            <source> delimiter detected</source>
            <comment>kDelimiterDetected</comment>
            <extracomment>Key App.kDelimiterDetected.
Used in dictionary/ImportPreview.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> detectado como delimitador</translation>
        </message>
        <message>
            <source>%1 words read, the first %2 will be imported</source>
            <comment>kWordsReadTheFirst</comment>
            <extracomment>Key App.kWordsReadTheFirst.
Used in dictionary/ImportPreview.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 palavras lidas; as primeiras %2 serão importadas</translation>
        </message>
        <message>
            <source> words successfully imported</source>
            <comment>kWordsSuccessfullyImported</comment>
            <extracomment>Key App.kWordsSuccessfullyImported.
Used in dictionary/ImportPreview.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> palavras importadas com sucesso</translation>
        </message>
        <message>
            <source>Problem Using dictionary. Please contact Morvell Software.</source>
            <comment>kDictionaryUseError</comment>
            <extracomment>Key App.kDictionaryUseError.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Problema ao usar o dicionário. Entre em contato com a Morvell Software.</translation>
        </message>
        <message>
            <source>There has been a problem loading the Dictionary. It is most likely the wrong format. Check the manual.(Nil)</source>
            <comment>kDictionaryWrongFormat</comment>
            <extracomment>Key App.kDictionaryWrongFormat.
Used in dictionary/ADictionary.cpp.</extracomment>
            <translation>Houve um problema ao carregar o dicionário. Provavelmente está no formato errado. Consulte o manual. (Nil)</translation>
        </message>
        <message>
            <source>eg. {4}   {3,7}    ..LY{1,}   {1,}LY</source>
            <comment>kSearchPatternExamples</comment>
            <extracomment>Key App.kSearchPatternExamples.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>ex. {4}   {3,7}    ..LY{1,}   {1,}LY</translation>
        </message>
        <message>
            <source>Loading the %1 dictionary…</source>
            <comment>kLoadingDictionary</comment>
            <extracomment>Key App.kLoadingDictionary.
Used in dictionary/ui/DictionaryWindow.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Carregando o dicionário de %1…</translation>
        </message>
        <message>
            <source>No Words</source>
            <comment>kNoWords</comment>
            <extracomment>Key App.kNoWords.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Nenhuma palavra</translation>
        </message>
        <message>
            <source>Import File</source>
            <comment>kImportFile</comment>
            <extracomment>Key App.kImportFile.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Importar arquivo</translation>
        </message>
        <message>
            <source>Read SQLite</source>
            <comment>kReadSqlite</comment>
            <extracomment>Key App.kReadSqlite.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Ler SQLite</translation>
        </message>
        <message>
            <source>Save SQLIte</source>
            <comment>kSaveSqlite</comment>
            <extracomment>Key App.kSaveSqlite.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Salvar SQLite</translation>
        </message>
        <message>
            <source>Save Text</source>
            <comment>kSaveText</comment>
            <extracomment>Key App.kSaveText.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Salvar texto</translation>
        </message>
        <message>
            <source>Save the current import</source>
            <comment>kSaveTheCurrentImport</comment>
            <extracomment>Key App.kSaveTheCurrentImport.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Salvar a importação atual</translation>
        </message>
        <message>
            <source>Some words were too long, they need to be 25 characters or less or you reached the maximum import number of 200!</source>
            <comment>kImportWordsTooLong</comment>
            <extracomment>Key App.kImportWordsTooLong.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Algumas palavras eram longas demais (precisam ter 25 caracteres ou menos) ou você atingiu o limite de importação de 200 palavras!</translation>
        </message>
        <message>
            <source>Save As Dictionary File</source>
            <comment>kSaveAsDictionaryFile</comment>
            <extracomment>Key App.kSaveAsDictionaryFile.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Salvar como arquivo de dicionário</translation>
        </message>
        <message>
            <source>Select a location to Save Dictionary.</source>
            <comment>kDictionarySavePrompt</comment>
            <extracomment>Key App.kDictionarySavePrompt.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Escolha um local para salvar o dicionário.</translation>
        </message>
        <message>
            <source>File Saving Error</source>
            <comment>kFileSavingError</comment>
            <extracomment>Key App.kFileSavingError.
Used in dialogs/ShapeFile.cpp, dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp, documents/ListFile.cpp and 5 more.</extracomment>
            <translation>Erro ao salvar o arquivo</translation>
        </message>
        <message>
            <source>Problem saving crossword. The crossword may be corrupt or permissions may be incorrect.</source>
            <comment>kCrosswordSavingError</comment>
            <extracomment>Key App.kCrosswordSavingError.
Used in dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp.</extracomment>
            <translation>Problema ao salvar as palavras cruzadas. O arquivo pode estar corrompido ou as permissões podem estar incorretas.</translation>
        </message>
        <message>
            <source>There are no lines to save as a dictionary.</source>
            <comment>kThereAreNoLines</comment>
            <extracomment>Key App.kThereAreNoLines.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Não há linhas para salvar como dicionário.</translation>
        </message>
        <message>
            <source>Backup finished.</source>
            <comment>kBackupFinished</comment>
            <extracomment>Key App.kBackupFinished.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Backup concluído.</translation>
        </message>
        <message>
            <source>Error: </source>
            <comment>kError</comment>
            <extracomment>Key App.kError.
Used in dictionary/ui/ImportPreviewWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Erro: </translation>
        </message>
        <message>
            <source>Instructions: These instructions can be customised for each puzzle in the Header Menu Option.</source>
            <comment>kPrefsSampleInstructions</comment>
            <extracomment>Key App.kPrefsSampleInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Instruções: estas instruções podem ser personalizadas para cada passatempo na opção de menu Cabeçalho.</translation>
        </message>
        <message>
            <source>Default Print Language</source>
            <comment>kDefaultPrintLanguage</comment>
            <extracomment>Key App.kDefaultPrintLanguage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Idioma de impressão padrão</translation>
        </message>
        <message>
            <source>For titles and instructions</source>
            <comment>kForTitlesAndInstructions</comment>
            <extracomment>Key App.kForTitlesAndInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Para títulos e instruções</translation>
        </message>
        <message>
            <source>Problem saving the preferences. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingThePreferences</comment>
            <extracomment>Key App.kProblemSavingThePreferences.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Problema ao salvar as preferências. A pasta pode ser somente leitura ou o disco pode estar cheio.</translation>
        </message>
        <message>
            <source>Not Available</source>
            <comment>kNotAvailable</comment>
            <extracomment>Key App.kNotAvailable.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Não disponível</translation>
        </message>
        <message>
            <source>The window position could not be reset.</source>
            <comment>kWindowPositionNotReset</comment>
            <extracomment>Key App.kWindowPositionNotReset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Não foi possível restaurar a posição da janela.</translation>
        </message>
        <message>
            <source>The saved position (the file QVX6Win in the settings folder) could not be removed. Check that the folder can be written to.</source>
            <comment>kWindowPositionNotRemoved</comment>
            <extracomment>Key App.kWindowPositionNotRemoved.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Não foi possível remover a posição salva (o arquivo QVX6Win na pasta de configurações). Verifique se é possível gravar na pasta.</translation>
        </message>
        <message>
            <source>Reset OK</source>
            <comment>kResetOk</comment>
            <extracomment>Key App.kResetOk.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Restaurado</translation>
        </message>
        <message>
            <source>The app needs to shut down to make this change</source>
            <comment>kShutDownNeeded</comment>
            <extracomment>Key App.kShutDownNeeded.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>O programa precisa ser fechado para aplicar esta mudança</translation>
        </message>
        <message>
            <source>File Loading Error</source>
            <comment>kFileLoadingError</comment>
            <extracomment>Key App.kFileLoadingError.
Used in dialogs/ShapeFile.cpp, documents/Documents.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Erro ao carregar o arquivo</translation>
        </message>
        <message>
            <source>Problem loading the shape. The file could not be read.</source>
            <comment>kProblemLoadingTheShape</comment>
            <extracomment>Key App.kProblemLoadingTheShape.
Used in dialogs/ShapeFile.cpp.</extracomment>
            <translation>Problema ao carregar o formato. Não foi possível ler o arquivo.</translation>
        </message>
        <message>
            <source>Problem saving the shape. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheShape</comment>
            <extracomment>Key App.kProblemSavingTheShape.
Used in dialogs/ShapeFile.cpp.</extracomment>
            <translation>Problema ao salvar o formato. A pasta pode ser somente leitura ou o disco pode estar cheio.</translation>
        </message>
        <message>
            <source>Current File:</source>
            <comment>kCurrentFile</comment>
            <extracomment>Key App.kCurrentFile.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Arquivo atual:</translation>
        </message>
        <message>
            <source>Nil</source>
            <comment>kNil</comment>
            <extracomment>Key App.kNil.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>HORIZONTAL (Min/Max 5 - 25)</source>
            <comment>kHorizontalMinMax5</comment>
            <extracomment>Key App.kHorizontalMinMax5.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>HORIZONTAL (mín./máx. 5 - 25)</translation>
        </message>
        <message>
            <source>VERTICAL       (Min/Max 5 - 20)</source>
            <comment>kVerticalMinMax5</comment>
            <extracomment>Key App.kVerticalMinMax5.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>VERTICAL       (mín./máx. 5 - 20)</translation>
        </message>
        <message>
            <source>Clear Text</source>
            <comment>kClearText</comment>
            <extracomment>Key App.kClearText.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Limpar texto</translation>
        </message>
        <message>
            <source>Append</source>
            <comment>kAppend2</comment>
            <extracomment>Key App.kAppend2.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Acrescentar</translation>
        </message>
        <message>
            <source>Word Limit Reached</source>
            <comment>kWordLimitReached</comment>
            <extracomment>Key App.kWordLimitReached.
Used in dialogs/ui/CreateWnd.cpp, model/ManualPlacement.cpp, wordlists/WordEntry.cpp.</extracomment>
            <translation>Limite de palavras atingido</translation>
        </message>
        <message>
            <source>Auto-Create Crossword</source>
            <comment>kAutoCreateCrossword</comment>
            <extracomment>Key App.kAutoCreateCrossword.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Criar palavras cruzadas automaticamente</translation>
        </message>
        <message>
            <source>a blank</source>
            <comment>kABlank</comment>
            <extracomment>Key App.kABlank.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>um espaço</translation>
        </message>
        <message>
            <source>the character “%1”</source>
            <comment>kQuotedCharacter</comment>
            <extracomment>Key App.kQuotedCharacter.
Used in printoptions/JumbleWordTest.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>o caractere &quot;%1&quot;</translation>
        </message>
        <message>
            <source>The word “%1” holds %2, which cannot be given a code number. Choose another secret word, or take the character out of the word in the word list.</source>
            <comment>kUncodableCharacter</comment>
            <extracomment>Key App.kUncodableCharacter.
Used in printoptions/JumbleWordTest.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A palavra &quot;%1&quot; contém %2, que não pode receber um número de código. Escolha outra palavra secreta ou retire o caractere da palavra na lista de palavras.</translation>
        </message>
        <message>
            <source>(Hint: </source>
            <comment>kHint</comment>
            <extracomment>Key App.kHint.
Used in printoptions/FindAWordOptions.cpp.
Printed on puzzle sheets and pages in the print language.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>(Dica: </translation>
        </message>
        <message>
            <source> directions)</source>
            <comment>kDirections</comment>
            <extracomment>Key App.kDirections.
Used in printoptions/FindAWordOptions.cpp.
Printed on puzzle sheets and pages in the print language.
Begins with a blank: keep it.</extracomment>
            <translation> direções)</translation>
        </message>
        <message>
            <source>Print Language:</source>
            <comment>kPrintLanguage</comment>
            <extracomment>Key App.kPrintLanguage.
Used in printoptions/ui/PrintWnd.cpp.</extracomment>
            <translation>Idioma de impressão:</translation>
        </message>
        <message>
            <source>Find-A-Word Printing Options</source>
            <comment>kFindAWordPrinting</comment>
            <extracomment>Key App.kFindAWordPrinting.
Used in printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Opções de impressão do caça-palavras</translation>
        </message>
        <message>
            <source>Tick Across Answers, Down Answers or both.</source>
            <comment>kTickAcrossOrDown</comment>
            <extracomment>Key App.kTickAcrossOrDown.
Used in printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Marque respostas horizontais, respostas verticais ou ambas.</translation>
        </message>
        <message>
            <source>Cartoon Jumble Printing Options</source>
            <comment>kCartoonJumblePrintingOptions</comment>
            <extracomment>Key App.kCartoonJumblePrintingOptions.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Opções de impressão de palavras embaralhadas com cartum</translation>
        </message>
        <message>
            <source>Save your crossword before starting a new one?</source>
            <comment>kSaveChangesBeforeNew</comment>
            <extracomment>Key App.kSaveChangesBeforeNew.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Salvar as palavras cruzadas antes de começar outras?</translation>
        </message>
        <message>
            <source>Save your crossword before opening another file?</source>
            <comment>kSaveChangesBeforeOpening</comment>
            <extracomment>Key App.kSaveChangesBeforeOpening.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Salvar as palavras cruzadas antes de abrir outro arquivo?</translation>
        </message>
        <message>
            <source>Save your crossword before the import replaces it?</source>
            <comment>kSaveChangesBeforeImporting</comment>
            <extracomment>Key App.kSaveChangesBeforeImporting.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Salvar as palavras cruzadas antes que a importação as substitua?</translation>
        </message>
        <message>
            <source>&quot;%1&quot; has been changed since you opened it.</source>
            <comment>kFileChangedOnDisk</comment>
            <extracomment>Key App.kFileChangedOnDisk.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>&quot;%1&quot; foi alterado desde que você o abriu.</translation>
        </message>
        <message>
            <source>Another window or program saved this file after you opened it here. Save As keeps both puzzles; Replace puts this puzzle in the place of what was saved there.</source>
            <comment>kFileChangedOnDisk1</comment>
            <extracomment>Key App.kFileChangedOnDisk1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Outra janela ou programa salvou este arquivo depois que você o abriu aqui. Salvar como mantém os dois passatempos; Substituir põe este passatempo no lugar do que foi salvo ali.</translation>
        </message>
        <message>
            <source>Replace</source>
            <comment>kReplace</comment>
            <extracomment>Key App.kReplace.
Used in documents/Documents.cpp, printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Substituir</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Code Word Puzzle. Use the &quot;Test Word&quot; button to check. Make your selections and then click OK. </source>
            <comment>kPrintCodeWords</comment>
            <extracomment>Key App.kPrintCodeWords.
Used in kinds/PuzzleKinds.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Nem todas as palavras da lista cumprem as condições para criar o passatempo de palavras codificadas. Use o botão &quot;Testar palavra&quot; para verificar. Faça suas escolhas e clique em OK. </translation>
        </message>
        <message>
            <source>Select Secret Word:</source>
            <comment>kSelectSecretWord</comment>
            <extracomment>Key App.kSelectSecretWord.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Escolha a palavra secreta:</translation>
        </message>
        <message>
            <source>Open Graphic File</source>
            <comment>kOpenGraphicFile</comment>
            <extracomment>Key App.kOpenGraphicFile.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Abrir arquivo de imagem</translation>
        </message>
        <message>
            <source>Open a Graphic File, PICT, BMP, JPEG or GIF.</source>
            <comment>kOpenGraphicPrompt</comment>
            <extracomment>Key App.kOpenGraphicPrompt.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Abra um arquivo de imagem (PICT, BMP, JPEG ou GIF).</translation>
        </message>
        <message>
            <source>Preview</source>
            <comment>kPreview</comment>
            <extracomment>Key App.kPreview.
Used in dictionary/ui/ImportPreviewWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Prévia</translation>
        </message>
        <message>
            <source>Language:</source>
            <comment>kLanguage</comment>
            <extracomment>Key App.kLanguage.
Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Idioma:</translation>
        </message>
        <message>
            <source> clues not found!</source>
            <comment>kCluesNotFound</comment>
            <extracomment>Key App.kCluesNotFound.
Used in wordlists/ClueEntry.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> pistas não encontradas!</translation>
        </message>
        <message>
            <source>Definitions were found for all your words. Edit as needed.</source>
            <comment>kAllDefinitionsFound</comment>
            <extracomment>Key App.kAllDefinitionsFound.
Used in wordlists/ClueEntry.cpp.</extracomment>
            <translation>Foram encontradas definições para todas as suas palavras. Edite-as como precisar.</translation>
        </message>
        <message>
            <source>File Format Error</source>
            <comment>kFileFormatError</comment>
            <extracomment>Key App.kFileFormatError.
Used in documents/Documents.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Erro no formato do arquivo</translation>
        </message>
        <message>
            <source>Quorvane found changes that were not saved when it last closed: &quot;%1&quot;, last kept %2.</source>
            <comment>kRecoveryFound</comment>
            <extracomment>Key App.kRecoveryFound.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>O Quorvane encontrou alterações que não foram salvas quando foi fechado pela última vez: &quot;%1&quot;, guardadas pela última vez %2.</translation>
        </message>
        <message>
            <source>Quorvane found changes that were not saved when it last closed: a puzzle never saved, last kept %1.</source>
            <comment>kRecoveryFoundUntitled</comment>
            <extracomment>Key App.kRecoveryFoundUntitled.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>O Quorvane encontrou alterações que não foram salvas quando foi fechado pela última vez: um passatempo nunca salvo, guardado pela última vez %1.</translation>
        </message>
        <message>
            <source>Restore opens them as a puzzle with unsaved changes; save it to keep them. Discard deletes them for good.</source>
            <comment>kRecoveryFoundExplanation</comment>
            <extracomment>Key App.kRecoveryFoundExplanation.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Restaurar abre as alterações como um passatempo com alterações não salvas; salve-o para mantê-las. Descartar as apaga para sempre.</translation>
        </message>
        <message>
            <source>Restore</source>
            <comment>kRecoveryRestore</comment>
            <extracomment>Key App.kRecoveryRestore.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Discard</source>
            <comment>kRecoveryDiscard</comment>
            <extracomment>Key App.kRecoveryDiscard.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>The changes Quorvane kept could not be read.</source>
            <comment>kRecoveryUnreadable</comment>
            <extracomment>Key App.kRecoveryUnreadable.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Não foi possível ler as alterações que o Quorvane guardou.</translation>
        </message>
        <message>
            <source>The kept copy may be damaged. Nothing was deleted: it is now at %1.</source>
            <comment>kRecoveryUnreadableMoved</comment>
            <extracomment>Key App.kRecoveryUnreadableMoved.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A cópia guardada pode estar danificada. Nada foi apagado: ela agora está em %1.</translation>
        </message>
        <message>
            <source>Quorvane cannot keep a copy of your unsaved changes</source>
            <comment>kRecoveryUnwritable</comment>
            <extracomment>Key App.kRecoveryUnwritable.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>O Quorvane não consegue guardar uma cópia das suas alterações não salvas</translation>
        </message>
        <message>
            <source>The copy that would bring them back after a crash could not be written in %1. Your puzzle is as it was; save it to keep your changes. Quorvane tries again at each change and says nothing more until a copy is written.</source>
            <comment>kRecoveryUnwritable1</comment>
            <extracomment>Key App.kRecoveryUnwritable1.
Used in documents/ui/DocumentCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A cópia que as traria de volta depois de uma falha não pôde ser gravada em %1. Seu passatempo está como estava; salve-o para manter as alterações. O Quorvane tenta de novo a cada alteração e não avisa mais nada até conseguir gravar uma cópia.</translation>
        </message>
        <message>
            <source>The kept copy may be damaged. Nothing was deleted: it stays at %1 and is offered again at the next start.</source>
            <comment>kRecoveryUnreadableKept</comment>
            <extracomment>Key App.kRecoveryUnreadableKept.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A cópia guardada pode estar danificada. Nada foi apagado: ela continua em %1 e será oferecida de novo na próxima inicialização.</translation>
        </message>
        <message>
            <source>No DELIMITER found in the file to separate the word and clues. Try Wordlist option in AutoCreate.</source>
            <comment>kNoDelimiterFound</comment>
            <extracomment>Key App.kNoDelimiterFound.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Nenhum DELIMITADOR encontrado no arquivo para separar a palavra e as pistas. Tente a opção Lista de palavras em Criar automaticamente.</translation>
        </message>
        <message>
            <source>Problem loading the list. The file could not be read.</source>
            <comment>kListNotRead</comment>
            <extracomment>Key App.kListNotRead.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Problema ao carregar a lista. Não foi possível ler o arquivo.</translation>
        </message>
        <message>
            <source>Problem loading the list. The file is not a text file, so nothing was imported.</source>
            <comment>kListNotText</comment>
            <extracomment>Key App.kListNotText.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Problema ao carregar a lista. O arquivo não é um arquivo de texto, então nada foi importado.</translation>
        </message>
        <message>
            <source>1 word of the list is longer than %1 letters, the most this list may hold, and was left out: %2</source>
            <comment>kLongWordLeftOutOne</comment>
            <extracomment>Key App.kLongWordLeftOutOne.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 palavra da lista tem mais de %1 letras, o máximo que esta lista permite, e foi deixada de fora: %2</translation>
        </message>
        <message>
            <source>Every word of a Tab separated list must have at most %1 characters and no blank. This word does not: &quot;%2&quot;</source>
            <comment>kTabWordRefused</comment>
            <extracomment>Key App.kTabWordRefused.
Used in dictionary/ImportPreview.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Toda palavra de uma lista separada por tabulação pode ter no máximo %1 caracteres e nenhum espaço. Esta palavra não cumpre isso: &quot;%2&quot;</translation>
        </message>
        <message>
            <source>%1 words of the list are longer than %2 letters, the most this list may hold, and were left out: %3</source>
            <comment>kLongWordsLeftOutMany</comment>
            <extracomment>Key App.kLongWordsLeftOutMany.
Used in text/LongWords.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 palavras da lista têm mais de %2 letras, o máximo que esta lista permite, e foram deixadas de fora: %3</translation>
        </message>
        <message>
            <source>The list has 1 word more than a puzzle takes of a list (%1): %2 was left out.</source>
            <comment>kPastLimitOne</comment>
            <extracomment>Key App.kPastLimitOne.
Used in text/WordsPastLimit.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A lista tem 1 palavra a mais do que um passatempo aceita de uma lista (%1): %2 ficou de fora.</translation>
        </message>
        <message>
            <source>The list has %1 words more than a puzzle takes of a list (%2): they were left out, in alphabetical order from %3 to %4.</source>
            <comment>kPastLimitMany</comment>
            <extracomment>Key App.kPastLimitMany.
Used in text/WordsPastLimit.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A lista tem %1 palavras a mais do que um passatempo aceita de uma lista (%2): elas ficaram de fora, em ordem alfabética de %3 a %4.</translation>
        </message>
        <message>
            <source>1 word is in the list more than once and is taken once: %1</source>
            <comment>kRepeatedWordOne</comment>
            <extracomment>Key App.kRepeatedWordOne.
Used in text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 palavra aparece mais de uma vez na lista e é tomada uma vez: %1</translation>
        </message>
        <message>
            <source>%1 words are in the list more than once and are each taken once: %2</source>
            <comment>kRepeatedWordsMany</comment>
            <extracomment>Key App.kRepeatedWordsMany.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 palavras aparecem mais de uma vez na lista e cada uma é tomada uma vez: %2</translation>
        </message>
        <message>
            <source>1 line of the list gives no word and was left out: %1</source>
            <comment>kUnreadLineOne</comment>
            <extracomment>Key App.kUnreadLineOne.
Used in text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 linha da lista não traz nenhuma palavra e ficou de fora: %1</translation>
        </message>
        <message>
            <source>%1 lines of the list give no word and were left out: %2</source>
            <comment>kUnreadLinesMany</comment>
            <extracomment>Key App.kUnreadLinesMany.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 linhas da lista não trazem nenhuma palavra e ficaram de fora: %2</translation>
        </message>
        <message>
            <source>Open Wordlist File</source>
            <comment>kOpenWordlistFile</comment>
            <extracomment>Key App.kOpenWordlistFile.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Abrir arquivo de lista de palavras</translation>
        </message>
        <message>
            <source>Open a Wordlist Text File, one word per line.</source>
            <comment>kOpenWordlistPrompt</comment>
            <extracomment>Key App.kOpenWordlistPrompt.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Abra um arquivo de texto com a lista de palavras, uma palavra por linha.</translation>
        </message>
        <message>
            <source>Reading the list...</source>
            <comment>kReadingTheList</comment>
            <extracomment>Key App.kReadingTheList.
Used in wordlists/WordLists.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Lendo a lista...</translation>
        </message>
        <message>
            <source>ACROSS CLUES</source>
            <comment>kAcrossClues</comment>
            <extracomment>Key App.kAcrossClues.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>PISTAS HORIZONTAIS</translation>
        </message>
        <message>
            <source>DOWN CLUES</source>
            <comment>kDownClues</comment>
            <extracomment>Key App.kDownClues.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>PISTAS VERTICAIS</translation>
        </message>
        <message>
            <source>Clue #:</source>
            <comment>kClue2</comment>
            <extracomment>Key App.kClue2.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Pista nº:</translation>
        </message>
        <message>
            <source>(Clues - 1000 Characters Max)</source>
            <comment>kClues1000CharactersMax</comment>
            <extracomment>Key App.kClues1000CharactersMax.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>(Pistas - máx. 1000 caracteres)</translation>
        </message>
        <message>
            <source>Problem saving the web page. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheWeb</comment>
            <extracomment>Key App.kProblemSavingTheWeb.
Used in webexport/PageWriter.cpp.</extracomment>
            <translation>Problema ao salvar a página web. A pasta pode ser somente leitura ou o disco pode estar cheio.</translation>
        </message>
        <message>
            <source>Playable Web Page Set...</source>
            <comment>kPlayableWebPageSet</comment>
            <extracomment>Key App.kPlayableWebPageSet.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h, webexport/ui/WebExportCommands.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Conjunto de páginas web jogáveis...</translation>
        </message>
        <message>
            <source>Interactive Web Page...</source>
            <comment>kInteractiveWebPage</comment>
            <extracomment>Key App.kInteractiveWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Página web interativa...</translation>
        </message>
        <message>
            <source>Playable Web Page...</source>
            <comment>kPlayableWebPage</comment>
            <extracomment>Key App.kPlayableWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Página web jogável...</translation>
        </message>
        <message>
            <source>Playable Web Page Template...</source>
            <comment>kPlayableWebPageTemplate</comment>
            <extracomment>Key App.kPlayableWebPageTemplate.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Modelo de página web jogável...</translation>
        </message>
        <message>
            <source>Web pages</source>
            <comment>kWebPages</comment>
            <extracomment>Key App.kWebPages.
Used in webexport/WebExport.cpp.</extracomment>
            <translation>Páginas web</translation>
        </message>
        <message>
            <source>Colours</source>
            <comment>kColours</comment>
            <extracomment>Key App.kColours.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Cores</translation>
        </message>
        <message>
            <source>Web Crossword</source>
            <comment>kWebCrossword</comment>
            <extracomment>Key App.kWebCrossword.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Palavras cruzadas na web</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TITLE BAR</source>
            <comment>kColourPromptWebTitleBar</comment>
            <extracomment>Key App.kColourPromptWebTitleBar.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Escolha uma cor para a BARRA DE TÍTULO do passatempo</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle BACKGROUND</source>
            <comment>kColourPromptWebBackground</comment>
            <extracomment>Key App.kColourPromptWebBackground.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Escolha uma cor para o FUNDO do passatempo</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TEXT</source>
            <comment>kColourPromptWebText</comment>
            <extracomment>Key App.kColourPromptWebText.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Escolha uma cor para o TEXTO do passatempo</translation>
        </message>
        <message>
            <source>Choose a location to save your Web Page SOLUTION.</source>
            <comment>kWebSolutionPrompt</comment>
            <extracomment>Key App.kWebSolutionPrompt.
Used in webexport/PlayableSet.cpp, webexport/StaticPage.cpp, webexport/interactive/SolutionPage.cpp.</extracomment>
            <translation>Escolha um local para salvar a SOLUÇÃO da página web.</translation>
        </message>
        <message>
            <source>List Web Page</source>
            <comment>kListWebPage</comment>
            <extracomment>Key App.kListWebPage.
Used in webexport/interactive/SolutionPage.cpp.</extracomment>
            <translation>Página web com lista</translation>
        </message>
        <message>
            <source>Export Playable Web Page</source>
            <comment>kExportPlayableWebPage</comment>
            <extracomment>Key App.kExportPlayableWebPage.
Used in webexport/PlayableSet.cpp.</extracomment>
            <translation>Exportar página web jogável</translation>
        </message>
        <message>
            <source>Choose a location to save your Playable Web Page</source>
            <comment>kPlayablePagePrompt</comment>
            <extracomment>Key App.kPlayablePagePrompt.
Used in webexport/PlayableSet.cpp.</extracomment>
            <translation>Escolha um local para salvar a página web jogável</translation>
        </message>
        <message>
            <source>Choose a location to save your Web Page</source>
            <comment>kWebPagePrompt</comment>
            <extracomment>Key App.kWebPagePrompt.
Used in webexport/interactive/InteractivePage.cpp, webexport/twoframe/TwoFramePage.cpp.</extracomment>
            <translation>Escolha um local para salvar a página web</translation>
        </message>
        <message>
            <source>Export As Web Page</source>
            <comment>kExportAsWebPage</comment>
            <extracomment>Key App.kExportAsWebPage.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Exportar como página web</translation>
        </message>
        <message>
            <source>Web Page Save Request</source>
            <comment>kWebPageSaveRequest</comment>
            <extracomment>Key App.kWebPageSaveRequest.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Salvar página web</translation>
        </message>
        <message>
            <source>Export As Playable Web Page</source>
            <comment>kExportAsPlayableWeb</comment>
            <extracomment>Key App.kExportAsPlayableWeb.
Used in webexport/twoframe/TwoFramePage.cpp.</extracomment>
            <translation>Exportar como página web jogável</translation>
        </message>
        <message>
            <source>Problem saving the list. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheList</comment>
            <extracomment>Key App.kProblemSavingTheList.
Used in documents/ListFile.cpp.</extracomment>
            <translation>Problema ao salvar a lista. A pasta pode ser somente leitura ou o disco pode estar cheio.</translation>
        </message>
        <message>
            <source>Open V3/4 Quorvane Puzzle</source>
            <comment>kOpenV34Quorvane</comment>
            <extracomment>Key App.kOpenV34Quorvane.
Used in documents/Documents.cpp.</extracomment>
            <translation>Abrir passatempo do Quorvane V3/4</translation>
        </message>
        <message>
            <source>Invalid File. Contact Morvell Software with the details.</source>
            <comment>kInvalidOldFile</comment>
            <extracomment>Key App.kInvalidOldFile.
Used in documents/Documents.cpp.</extracomment>
            <translation>Arquivo inválido. Entre em contato com a Morvell Software informando os detalhes.</translation>
        </message>
        <message>
            <source>Player File Message</source>
            <comment>kPlayerFileMessage</comment>
            <extracomment>Key App.kPlayerFileMessage.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Mensagem sobre o arquivo do jogador</translation>
        </message>
        <message>
            <source>If you are saving for a Mobile device dimensions of 18x18 or less view best.</source>
            <comment>kPlayerFileMobileHint</comment>
            <extracomment>Key App.kPlayerFileMobileHint.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Se você estiver salvando para um dispositivo móvel, tamanhos de 18x18 ou menos ficam melhores.</translation>
        </message>
        <message>
            <source>Current Languages and Dictionaries Avaliable are</source>
            <comment>kLanguagesAvailable</comment>
            <extracomment>Key App.kLanguagesAvailable.
Used in text/Messages.cpp.</extracomment>
            <translation>Idiomas e dicionários disponíveis no momento:</translation>
        </message>
        <message>
            <source>English, French, Italian, Spanish and German</source>
            <comment>kLanguagesAvailableList</comment>
            <extracomment>Key App.kLanguagesAvailableList.
Used in text/Messages.cpp.</extracomment>
            <translation>inglês, francês, italiano, espanhol e alemão</translation>
        </message>
        <message>
            <source>Unknown Language</source>
            <comment>kUnknownLanguage</comment>
            <extracomment>Key App.kUnknownLanguage.
Used in text/Messages.cpp.</extracomment>
            <translation>Idioma desconhecido</translation>
        </message>
        <message>
            <source>I don't know what country you are in??</source>
            <comment>kUnknownCountry</comment>
            <extracomment>Key App.kUnknownCountry.
Used in text/Messages.cpp.</extracomment>
            <translation>Não sei em que país você está??</translation>
        </message>
        <message>
            <source>Please select a different language.</source>
            <comment>kPleaseSelectADifferent</comment>
            <extracomment>Key App.kPleaseSelectADifferent.
Used in text/Messages.cpp.</extracomment>
            <translation>Escolha outro idioma.</translation>
        </message>
        <message>
            <source>Problem loading crossword. The file may be corrupt or an old version.</source>
            <comment>kCrosswordLoadingError</comment>
            <extracomment>Key App.kCrosswordLoadingError.
Used in documents/Documents.cpp.</extracomment>
            <translation>Problema ao carregar as palavras cruzadas. O arquivo pode estar corrompido ou ser de uma versão antiga.</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TITLE</source>
            <comment>kColourPromptTitle</comment>
            <extracomment>Key App.kColourPromptTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Escolha uma cor para o TÍTULO do passatempo</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle INSTRUCTIONS</source>
            <comment>kColourPromptInstructions</comment>
            <extracomment>Key App.kColourPromptInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Escolha uma cor para as INSTRUÇÕES do passatempo</translation>
        </message>
        <message>
            <source>Select a Color for your Box Outlines</source>
            <comment>kColourPromptBoxOutlines</comment>
            <extracomment>Key App.kColourPromptBoxOutlines.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Escolha uma cor para as bordas dos quadrados</translation>
        </message>
        <message>
            <source>Select a Color for your Box Fill</source>
            <comment>kColourPromptBoxFill</comment>
            <extracomment>Key App.kColourPromptBoxFill.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Escolha uma cor para o preenchimento dos quadrados</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle WORDLIST HEADING</source>
            <comment>kColourPromptWordlistHeading</comment>
            <extracomment>Key App.kColourPromptWordlistHeading.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Escolha uma cor para o CABEÇALHO DA LISTA DE PALAVRAS do passatempo</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle WORDLIST</source>
            <comment>kColourPromptWordlist</comment>
            <extracomment>Key App.kColourPromptWordlist.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Escolha uma cor para a LISTA DE PALAVRAS do passatempo</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle BORDER</source>
            <comment>kColourPromptBorder</comment>
            <extracomment>Key App.kColourPromptBorder.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Escolha uma cor para a BORDA do passatempo</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle FOOTER</source>
            <comment>kColourPromptFooter</comment>
            <extracomment>Key App.kColourPromptFooter.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Escolha uma cor para o RODAPÉ do passatempo</translation>
        </message>
        <message>
            <source>Open V3-V4 Crosswords</source>
            <comment>kMenuOpenOldCrosswords</comment>
            <extracomment>Key App.kMenuOpenOldCrosswords.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Abrir palavras cruzadas V3-V4</translation>
        </message>
        <message>
            <source>Communicative Crossword</source>
            <comment>kMenuCommunicativeCrossword</comment>
            <extracomment>Key App.kMenuCommunicativeCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras cruzadas em dupla</translation>
        </message>
        <message>
            <source>Quorvane Help</source>
            <comment>kMenuHelpCrossword</comment>
            <extracomment>Key App.kMenuHelpCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ajuda do Quorvane</translation>
        </message>
        <message>
            <source>English</source>
            <comment>kLanguageEnglish</comment>
            <extracomment>Key App.kLanguageEnglish.
Used in dictionary/ui/ImportPreviewWnd.cpp, mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Inglês</translation>
        </message>
        <message>
            <source>French</source>
            <comment>kLanguageFrench</comment>
            <extracomment>Key App.kLanguageFrench.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Francês</translation>
        </message>
        <message>
            <source>German</source>
            <comment>kLanguageGerman</comment>
            <extracomment>Key App.kLanguageGerman.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Alemão</translation>
        </message>
        <message>
            <source>Spanish</source>
            <comment>kLanguageSpanish</comment>
            <extracomment>Key App.kLanguageSpanish.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Espanhol</translation>
        </message>
        <message>
            <source>Italian</source>
            <comment>kLanguageItalian</comment>
            <extracomment>Key App.kLanguageItalian.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>Dutch</source>
            <comment>kLanguageDutch</comment>
            <extracomment>Key App.kLanguageDutch.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Holandês</translation>
        </message>
        <message>
            <source>Swedish</source>
            <comment>kLanguageSwedish</comment>
            <extracomment>Key App.kLanguageSwedish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Sueco</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <comment>kLanguagePortuguese</comment>
            <extracomment>Key App.kLanguagePortuguese.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Português</translation>
        </message>
        <message>
            <source>Turkish</source>
            <comment>kLanguageTurkish</comment>
            <extracomment>Key App.kLanguageTurkish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Turco</translation>
        </message>
        <message>
            <source>Polish</source>
            <comment>kLanguagePolish</comment>
            <extracomment>Key App.kLanguagePolish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Polonês</translation>
        </message>
        <message>
            <source>Chinese</source>
            <comment>kLanguageChinese</comment>
            <extracomment>Key App.kLanguageChinese.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Chinês</translation>
        </message>
        <message>
            <source>Crossword Samples</source>
            <comment>kMenuHelpSamples</comment>
            <extracomment>Key App.kMenuHelpSamples.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Exemplos de palavras cruzadas</translation>
        </message>
        <message>
            <source>About</source>
            <comment>kAbout2</comment>
            <extracomment>Key App.kAbout2.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Sobre</translation>
        </message>
        <message>
            <source>Credits</source>
            <comment>kCredits</comment>
            <extracomment>Key App.kCredits.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Créditos</translation>
        </message>
        <message>
            <source>Disclaimer</source>
            <comment>kDisclaimer</comment>
            <extracomment>Key App.kDisclaimer.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Aviso legal</translation>
        </message>
        <message>
            <source>Version 6.0
Copyright © the Quorvane developers.
All rights reserved.</source>
            <comment>kAboutRights</comment>
            <extracomment>Key App.kAboutRights.
Used in mainwindow/ui/About.cpp.
Keep every line break (2).</extracomment>
            <translation>Versão 6.0
Copyright © os desenvolvedores do Quorvane.
Todos os direitos reservados.</translation>
        </message>
        <message>
            <source>Visit Web Site...</source>
            <comment>kVisitWebSite</comment>
            <extracomment>Key App.kVisitWebSite.
Used in mainwindow/ui/About.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Visitar o site...</translation>
        </message>
        <message>
            <source>Email Bug Report...</source>
            <comment>kEmailBugReport</comment>
            <extracomment>Key App.kEmailBugReport.
Used in mainwindow/ui/About.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Enviar relatório de erro por e-mail...</translation>
        </message>
        <message>
            <source>Programmed and designed by the Quorvane team,
with thanks to the teachers who tried every puzzle.</source>
            <comment>kAboutCredits</comment>
            <extracomment>Key App.kAboutCredits.
Used in mainwindow/ui/About.cpp.
Keep every line break (1).</extracomment>
            <translation>Programado e criado pela equipe do Quorvane,
com agradecimentos aos professores que testaram cada passatempo.</translation>
        </message>
        <message>
            <source>Note: 
The dictionary translations in various languages may not be grammatically correct. Every effort has been made for them to be correct but in some instances translations were made from internet sources without verification .

If you would like something corrected please write to

</source>
            <comment>kDisclaimerNote</comment>
            <extracomment>Key App.kDisclaimerNote.
Used in mainwindow/ui/About.cpp.
Keep every line break (5).
Ends with a line break: keep it.</extracomment>
            <translation>Observação: 
As traduções dos dicionários nos vários idiomas podem não estar gramaticalmente corretas. Fizemos todo o possível para que estejam corretas, mas em alguns casos as traduções vieram de fontes da internet sem verificação.

Se quiser que algo seja corrigido, escreva para

</translation>
        </message>
        <message>
            <source>OpenDict</source>
            <comment>kOpenDict</comment>
            <extracomment>Key App.kOpenDict.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Abrir dicionário</translation>
        </message>
        <message>
            <source>Do you wish to save the current Background image as the Web Page Background?</source>
            <comment>kWebBackgroundQuestion</comment>
            <extracomment>Key App.kWebBackgroundQuestion.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Deseja salvar a imagem de fundo atual como fundo da página web?</translation>
        </message>
        <message>
            <source>ipuz Crossword...</source>
            <comment>kFileExportIpuzCrossword</comment>
            <extracomment>Key App.kFileExportIpuzCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Palavras cruzadas ipuz...</translation>
        </message>
        <message>
            <source>Across Lite Crossword (.puz)...</source>
            <comment>kFileExportPuz</comment>
            <extracomment>Key App.kFileExportPuz.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Palavras cruzadas Across Lite (.puz)...</translation>
        </message>
        <message>
            <source>Sheet as PNG...</source>
            <comment>kFileExportSheetPng</comment>
            <extracomment>Key App.kFileExportSheetPng.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Folha como PNG...</translation>
        </message>
        <message>
            <source>Sheet as SVG...</source>
            <comment>kFileExportSheetSvg</comment>
            <extracomment>Key App.kFileExportSheetSvg.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Folha como SVG...</translation>
        </message>
        <message>
            <source>Sheet as PDF...</source>
            <comment>kFileExportSheetPdf</comment>
            <extracomment>Key App.kFileExportSheetPdf.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Folha como PDF...</translation>
        </message>
        <message>
            <source>Copy Sheet</source>
            <comment>kEditCopySheet</comment>
            <extracomment>Key App.kEditCopySheet.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Copiar folha</translation>
        </message>
        <message>
            <source>Export Sheet</source>
            <comment>kSheetExportTitle</comment>
            <extracomment>Key App.kSheetExportTitle.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Exportar folha</translation>
        </message>
        <message>
            <source>Pages:</source>
            <comment>kSheetExportPages</comment>
            <extracomment>Key App.kSheetExportPages.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Páginas:</translation>
        </message>
        <message>
            <source>Puzzle sheet</source>
            <comment>kSheetExportPuzzle</comment>
            <extracomment>Key App.kSheetExportPuzzle.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Folha do passatempo</translation>
        </message>
        <message>
            <source>Answer sheet</source>
            <comment>kSheetExportAnswers</comment>
            <extracomment>Key App.kSheetExportAnswers.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Folha de respostas</translation>
        </message>
        <message>
            <source>All pages</source>
            <comment>kSheetExportAll</comment>
            <extracomment>Key App.kSheetExportAll.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Todas as páginas</translation>
        </message>
        <message>
            <source>Paper:</source>
            <comment>kSheetExportPaper</comment>
            <extracomment>Key App.kSheetExportPaper.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Papel:</translation>
        </message>
        <message>
            <source>Several pages are written, each named after the file with its page number.</source>
            <comment>kSheetExportSeveral</comment>
            <extracomment>Key App.kSheetExportSeveral.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Várias páginas são gravadas, cada uma com o nome do arquivo e o número da página.</translation>
        </message>
        <message>
            <source>PNG Pictures</source>
            <comment>kSheetPngFiles</comment>
            <extracomment>Key App.kSheetPngFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Imagens PNG</translation>
        </message>
        <message>
            <source>SVG Drawings</source>
            <comment>kSheetSvgFiles</comment>
            <extracomment>Key App.kSheetSvgFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Desenhos SVG</translation>
        </message>
        <message>
            <source>PDF Files</source>
            <comment>kSheetPdfFiles</comment>
            <extracomment>Key App.kSheetPdfFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Arquivos PDF</translation>
        </message>
        <message>
            <source>%1 exists already.</source>
            <comment>kSheetExistsTitle</comment>
            <extracomment>Key App.kSheetExistsTitle.
Used in printoptions/ui/SheetCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 já existe.</translation>
        </message>
        <message>
            <source>Replace puts the sheet in its place; Cancel writes nothing.</source>
            <comment>kSheetExistsExplanation</comment>
            <extracomment>Key App.kSheetExistsExplanation.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Substituir coloca a folha no lugar do arquivo existente; Cancelar não grava nada.</translation>
        </message>
        <message>
            <source>%1 could not be written. The folder may be read-only or the disk full; nothing was written over.</source>
            <comment>kSheetNotWritten</comment>
            <extracomment>Key App.kSheetNotWritten.
Used in printoptions/ui/SheetCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Não foi possível gravar %1. A pasta pode ser somente leitura ou o disco pode estar cheio; nada foi sobrescrito.</translation>
        </message>
        <message>
            <source>ipuz Word Search...</source>
            <comment>kFileExportIpuzWordSearch</comment>
            <extracomment>Key App.kFileExportIpuzWordSearch.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Caça-palavras ipuz...</translation>
        </message>
        <message>
            <source>Export Crossword</source>
            <comment>kOpenFormatExportTitle</comment>
            <extracomment>Key App.kOpenFormatExportTitle.
Used in documents/Documents.cpp.</extracomment>
            <translation>Exportar palavras cruzadas</translation>
        </message>
        <message>
            <source>Save the crossword as an ipuz file that other crossword programs and players open.</source>
            <comment>kOpenFormatIpuzPrompt</comment>
            <extracomment>Key App.kOpenFormatIpuzPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Salve as palavras cruzadas como arquivo ipuz, que outros programas e jogos de palavras cruzadas abrem.</translation>
        </message>
        <message>
            <source>Save the crossword as an Across Lite (.puz) file that crossword players open.</source>
            <comment>kOpenFormatPuzPrompt</comment>
            <extracomment>Key App.kOpenFormatPuzPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Salve as palavras cruzadas como arquivo Across Lite (.puz), que os jogos de palavras cruzadas abrem.</translation>
        </message>
        <message>
            <source>Export Word Search</source>
            <comment>kOpenFormatWordSearchTitle</comment>
            <extracomment>Key App.kOpenFormatWordSearchTitle.
Used in documents/Documents.cpp.</extracomment>
            <translation>Exportar caça-palavras</translation>
        </message>
        <message>
            <source>Save the find-a-word as an ipuz word search file.</source>
            <comment>kOpenFormatWordSearchPrompt</comment>
            <extracomment>Key App.kOpenFormatWordSearchPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Salve o caça-palavras como arquivo de caça-palavras ipuz.</translation>
        </message>
        <message>
            <source>ipuz Puzzle</source>
            <comment>kOpenFormatIpuzFiles</comment>
            <extracomment>Key App.kOpenFormatIpuzFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Passatempo ipuz</translation>
        </message>
        <message>
            <source>Across Lite Puzzle</source>
            <comment>kOpenFormatPuzFiles</comment>
            <extracomment>Key App.kOpenFormatPuzFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Passatempo Across Lite</translation>
        </message>
        <message>
            <source>Quorvane, ipuz or Across Lite Puzzle</source>
            <comment>kOpenFormatOpenFiles</comment>
            <extracomment>Key App.kOpenFormatOpenFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Passatempo Quorvane, ipuz ou Across Lite</translation>
        </message>
        <message>
            <source>This crossword cannot be saved as Across Lite</source>
            <comment>kPuzUnwritable</comment>
            <extracomment>Key App.kPuzUnwritable.
Used in documents/Documents.cpp.</extracomment>
            <translation>Estas palavras cruzadas não podem ser salvas como Across Lite</translation>
        </message>
        <message>
            <source>It cannot be saved as Across Lite because these words or clues hold characters that the format's Western European (ISO-8859-1) letters do not include: %1. Nothing was written. Export it as an ipuz crossword instead, which keeps every character.</source>
            <comment>kPuzUnwritable1</comment>
            <extracomment>Key App.kPuzUnwritable1.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Não é possível salvá-las como Across Lite porque estas palavras ou pistas têm caracteres que as letras da Europa Ocidental do formato (ISO-8859-1) não incluem: %1. Nada foi gravado. Exporte-as como palavras cruzadas ipuz, que mantêm todos os caracteres.</translation>
        </message>
        <message>
            <source>Some words will not import back</source>
            <comment>kWordClueExportLoses</comment>
            <extracomment>Key App.kWordClueExportLoses.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Algumas palavras não serão importadas de volta</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List does not read these words back from a colon separated list, because the word holds a colon, or has more than 25 letters or fewer than 2: %1. Export the list as Tab Separated to keep the words that hold a colon.</source>
            <comment>kWordClueExportLoses1</comment>
            <extracomment>Key App.kWordClueExportLoses1.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A lista foi gravada, mas Importar lista de palavras/pistas não lê de volta estas palavras numa lista separada por dois-pontos, porque a palavra contém dois-pontos ou tem mais de 25 letras ou menos de 2: %1. Exporte a lista separada por tabulação para manter as palavras que contêm dois-pontos.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List refuses the whole of a tab separated list that holds a word of more than 25 letters, or a word with a blank, and does not read back a word of fewer than 2: %1.</source>
            <comment>kWordClueExportLoses2</comment>
            <extracomment>Key App.kWordClueExportLoses2.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A lista foi gravada, mas Importar lista de palavras/pistas recusa inteira uma lista separada por tabulação que contenha uma palavra de mais de 25 letras, ou uma palavra com espaço, e não lê de volta uma palavra de menos de 2: %1.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List reads a list in which every word holds a colon as a colon separated list, and cuts each word at its colon: %1.</source>
            <comment>kWordClueExportLoses3</comment>
            <extracomment>Key App.kWordClueExportLoses3.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A lista foi gravada, mas Importar lista de palavras/pistas lê uma lista em que toda palavra contém dois-pontos como lista separada por dois-pontos e corta cada palavra nos dois-pontos: %1.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List takes a word once, as the word entry does, so these words, which the list holds twice, come back with their first clue only: %1.</source>
            <comment>kWordClueExportLoses4</comment>
            <extracomment>Key App.kWordClueExportLoses4.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A lista foi gravada, mas Importar lista de palavras/pistas toma uma palavra uma única vez, como a entrada de palavras, por isso estas palavras, que aparecem duas vezes na lista, voltam só com a primeira pista: %1.</translation>
        </message>
        <message>
            <source>The file could not be read.</source>
            <comment>kOpenFormatUnreadable</comment>
            <extracomment>Key App.kOpenFormatUnreadable.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Não foi possível ler o arquivo.</translation>
        </message>
        <message>
            <source>The file is larger than 1 MB, more than any crossword needs, so it was not opened.</source>
            <comment>kOpenFormatTooLarge</comment>
            <extracomment>Key App.kOpenFormatTooLarge.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O arquivo tem mais de 1 MB, mais do que quaisquer palavras cruzadas precisam, por isso não foi aberto.</translation>
        </message>
        <message>
            <source>The file is not valid ipuz: its JSON cannot be read.</source>
            <comment>kOpenFormatNotJson</comment>
            <extracomment>Key App.kOpenFormatNotJson.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O arquivo não é um ipuz válido: não é possível ler o JSON dele.</translation>
        </message>
        <message>
            <source>The file is not valid ipuz: its JSON holds no puzzle object.</source>
            <comment>kOpenFormatNotObject</comment>
            <extracomment>Key App.kOpenFormatNotObject.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O arquivo não é um ipuz válido: o JSON dele não contém um objeto de passatempo.</translation>
        </message>
        <message>
            <source>The file holds a kind of puzzle this program cannot read; only ipuz crosswords and word searches can be opened.</source>
            <comment>kOpenFormatUnknownKind</comment>
            <extracomment>Key App.kOpenFormatUnknownKind.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O arquivo contém um tipo de passatempo que este programa não sabe ler; só é possível abrir palavras cruzadas e caça-palavras ipuz.</translation>
        </message>
        <message>
            <source>The puzzle's size does not match the rows and columns of its grid.</source>
            <comment>kOpenFormatBadDimensions</comment>
            <extracomment>Key App.kOpenFormatBadDimensions.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O tamanho do passatempo não corresponde às linhas e colunas da grade.</translation>
        </message>
        <message>
            <source>The puzzle's grid holds a cell value the format does not allow.</source>
            <comment>kOpenFormatBadCell</comment>
            <extracomment>Key App.kOpenFormatBadCell.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>A grade do passatempo contém um valor de casa que o formato não permite.</translation>
        </message>
        <message>
            <source>The file ends before the grid and clues its header announces.</source>
            <comment>kOpenFormatTruncated</comment>
            <extracomment>Key App.kOpenFormatTruncated.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O arquivo termina antes da grade e das pistas anunciadas no cabeçalho.</translation>
        </message>
        <message>
            <source>The file is not an Across Lite puzzle: its header is missing.</source>
            <comment>kOpenFormatNotPuzFile</comment>
            <extracomment>Key App.kOpenFormatNotPuzFile.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O arquivo não é um passatempo Across Lite: falta o cabeçalho.</translation>
        </message>
        <message>
            <source>The file is damaged: its checksums do not match its contents.</source>
            <comment>kOpenFormatBadChecksum</comment>
            <extracomment>Key App.kOpenFormatBadChecksum.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O arquivo está danificado: as somas de verificação não correspondem ao conteúdo.</translation>
        </message>
        <message>
            <source>The puzzle's solution is locked (scrambled), so its words cannot be read.</source>
            <comment>kOpenFormatScrambled</comment>
            <extracomment>Key App.kOpenFormatScrambled.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>A solução do passatempo está bloqueada (embaralhada), por isso as palavras não podem ser lidas.</translation>
        </message>
        <message>
            <source>The number of clues does not match the words of the grid.</source>
            <comment>kOpenFormatClueCount</comment>
            <extracomment>Key App.kOpenFormatClueCount.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O número de pistas não corresponde às palavras da grade.</translation>
        </message>
        <message>
            <source>The file holds no words of two letters or more to make a puzzle from.</source>
            <comment>kOpenFormatNoWords</comment>
            <extracomment>Key App.kOpenFormatNoWords.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O arquivo não contém palavras de duas letras ou mais para montar um passatempo.</translation>
        </message>
        <message>
            <source>The puzzle has rebus squares (several letters in one square), but its table of them does not give each square's letters, so its answers cannot be read.</source>
            <comment>kOpenFormatBadRebus</comment>
            <extracomment>Key App.kOpenFormatBadRebus.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O passatempo tem quadrados de rébus (várias letras num quadrado), mas a tabela deles não dá as letras de cada quadrado, por isso as respostas não podem ser lidas.</translation>
        </message>
        <message>
            <source>The file does not give the letters of every answer (its solution is missing or incomplete), so its words cannot be read.</source>
            <comment>kOpenFormatNoSolution</comment>
            <extracomment>Key App.kOpenFormatNoSolution.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>O arquivo não dá as letras de todas as respostas (a solução falta ou está incompleta), por isso as palavras não podem ser lidas.</translation>
        </message>
        <message>
            <source>Its clue &quot;%1&quot; names no single answer of the grid (a clue that joins several answers, or a number no square carries), so its words cannot be read.</source>
            <comment>kOpenFormatUnmappedClue</comment>
            <extracomment>Key App.kOpenFormatUnmappedClue.
Used in documents/OpenPuzzle.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A pista &quot;%1&quot; não corresponde a nenhuma resposta única da grade (uma pista que junta várias respostas, ou um número que nenhum quadrado tem), por isso as palavras não podem ser lidas.</translation>
        </message>
        <message>
            <source>It holds clues that cannot be matched to Across and Down answers: &quot;%1&quot;. Only one set of Across clues and one set of Down clues can be read.</source>
            <comment>kOpenFormatClueSets</comment>
            <extracomment>Key App.kOpenFormatClueSets.
Used in documents/OpenPuzzle.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Ele contém pistas que não podem ser associadas a respostas horizontais e verticais: &quot;%1&quot;. Só é possível ler um conjunto de pistas horizontais e um de pistas verticais.</translation>
        </message>
        <message>
            <source>The file's grid is laid out again</source>
            <comment>kOpenFormatLaidOutAgain</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain.
Used in documents/Documents.cpp.</extracomment>
            <translation>A grade do arquivo é disposta de novo</translation>
        </message>
        <message>
            <source>Crossword files write an answer of several words as one run of letters, ICECREAM for ICE CREAM, with the lengths of its words after the clue, (3,5); the printed grid gives the blank between them a square of its own. So the file's grid is laid out again from the same words and clues, and differs from the printed one.</source>
            <comment>kOpenFormatLaidOutAgain1</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Os arquivos de palavras cruzadas gravam uma resposta de várias palavras como uma sequência única de letras, ICECREAM para ICE CREAM, com o tamanho das palavras depois da pista, (3,5); a grade impressa dá ao espaço entre elas um quadrado próprio. Por isso a grade do arquivo é disposta de novo a partir das mesmas palavras e pistas, e difere da impressa.</translation>
        </message>
        <message>
            <source> These words did not fit it and are not in the file: %1</source>
            <comment>kOpenFormatLaidOutAgain2</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain2.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.
Begins with a blank: keep it.</extracomment>
            <translation> Estas palavras não couberam nela e não estão no arquivo: %1</translation>
        </message>
        <message>
            <source>Best Layout</source>
            <comment>kPuzzlesBestLayout</comment>
            <extracomment>Key App.kPuzzlesBestLayout.
Used in mainwindow/ui/MainWindow.cpp, mainwindow/ui/MainWindowCommandTable.cpp, mainwindow/ui/MainWindowHistory.cpp.</extracomment>
            <translation>Melhor disposição</translation>
        </message>
        <message>
            <source>Best Layout, Longer Search</source>
            <comment>kPuzzlesBestLayoutLonger</comment>
            <extracomment>Key App.kPuzzlesBestLayoutLonger.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Melhor disposição, busca mais longa</translation>
        </message>
        <message>
            <source>Stop</source>
            <comment>kBestLayoutStop</comment>
            <extracomment>Key App.kBestLayoutStop.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Searching for the best layout...</source>
            <comment>kBestLayoutSearching</comment>
            <extracomment>Key App.kBestLayoutSearching.
Used in mainwindow/ui/BestLayoutRun.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Buscando a melhor disposição...</translation>
        </message>
        <message>
            <source>Best Layout: all %1 words placed, %2 crossings.</source>
            <comment>kBestLayoutAllPlaced</comment>
            <extracomment>Key App.kBestLayoutAllPlaced.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Melhor disposição: todas as %1 palavras posicionadas, %2 cruzamentos.</translation>
        </message>
        <message>
            <source>Best Layout: %1 of %2 words placed, %3 left out. %4</source>
            <comment>kBestLayoutLeftOut</comment>
            <extracomment>Key App.kBestLayoutLeftOut.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Melhor disposição: %1 de %2 palavras posicionadas, %3 deixadas de fora. %4</translation>
        </message>
        <message>
            <source>The word list changed during the search: the layout was left as it was.</source>
            <comment>kBestLayoutListChanged</comment>
            <extracomment>Key App.kBestLayoutListChanged.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>A lista de palavras mudou durante a busca: a disposição ficou como estava.</translation>
        </message>
        <message>
            <source>The layout found broke a placement rule: the list was laid out in its own order instead.</source>
            <comment>kBestLayoutRefused</comment>
            <extracomment>Key App.kBestLayoutRefused.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>A disposição encontrada violou uma regra de posicionamento: a lista foi disposta na sua própria ordem.</translation>
        </message>
        <message>
            <source>%1 is longer than the grid</source>
            <comment>kLeftOutLongerThanGrid</comment>
            <extracomment>Key App.kLeftOutLongerThanGrid.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 é mais longa que a grade</translation>
        </message>
        <message>
            <source>%1 is longer than any line of the shape</source>
            <comment>kLeftOutNoPlaceInShape</comment>
            <extracomment>Key App.kLeftOutNoPlaceInShape.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 é mais longa que qualquer linha do formato</translation>
        </message>
        <message>
            <source>%1 shares no letter with the words in the grid</source>
            <comment>kLeftOutNoSharedLetter</comment>
            <extracomment>Key App.kLeftOutNoSharedLetter.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 não tem nenhuma letra em comum com as palavras da grade</translation>
        </message>
        <message>
            <source>%1: no letter it shares with the grid is free</source>
            <comment>kLeftOutNoFreeLetter</comment>
            <extracomment>Key App.kLeftOutNoFreeLetter.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: nenhuma letra que ela tem em comum com a grade está livre</translation>
        </message>
        <message>
            <source>%1: every place it could cross runs into other words</source>
            <comment>kLeftOutNoRoom</comment>
            <extracomment>Key App.kLeftOutNoRoom.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: todo lugar em que ela poderia cruzar esbarra em outras palavras</translation>
        </message>
        <message>
            <source>Usage: quorvane [FILE...]
       quorvane --pdf OUT.pdf [OPTIONS] WORDLIST_OR_PUZZLE
       quorvane --pdf-dir OUTDIR [OPTIONS] FILE...
       quorvane --png OUTDIR [OPTIONS] FILE...
       quorvane --svg OUTDIR [OPTIONS] FILE...
       quorvane --export FORMAT OUTDIR [OPTIONS] WORDLIST_OR_PUZZLE

With files and no option, Quorvane opens them in its window: puzzle and player files
(.qvxtext, .qvx, .qv6, .qv5, .qvytext, .qvy), shapes (.sqvtext, .sqv, .qvs), word lists
(.txt) and ipuz and Across Lite crosswords (.ipuz, .puz).

Printing and exporting need no window and no display:
  --pdf OUT.pdf          print one word list or puzzle to a PDF file
  --pdf-dir OUTDIR       print every file named to OUTDIR, one PDF each, named after it
  --png OUTDIR           draw every page of every file named into OUTDIR as a PNG picture at
                         %8 dots an inch, one a page, named LIST-KIND-PAGE.png; a name that
                         exists already is not written over
  --svg OUTDIR           the same as SVG drawings whose text stays text: LIST-KIND-PAGE.svg
  --export FORMAT OUTDIR
                         export a crossword; FORMAT is one of: %1
  --kind KIND            the puzzle to print (crossword when not given): %2
  --answers              add the answer sheet
  --paper PAPER          the paper size (letter when not given): %3
  --title TITLE          the title printed at the top instead of the usual one, at most %4
                         characters; a long title is printed smaller, on up to three lines
  --default-settings     print with the settings of a first start, not your preferences
  --best-layout          lay the crossword out with Best Layout, a saved puzzle too (word
                         lists and ipuz and Across Lite crosswords are, unless --list-order
                         is given; a saved puzzle otherwise keeps its own layout)
  --list-order           lay a word list out in its order from a random first place, as the
                         window does when it opens one: it may leave words out
  --lang CODE            the language of the messages and of the window: %9; without it
                         the system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). A language not
                         wholly translated yet shows English
  --help                 show this help
  --version              show the version

A word list has one word a line; a line 'WORD&lt;TAB&gt;clue' or 'WORD:clue' gives the word its
clue, parted at the first tab or colon. A word may have up to %7 letters. A crossword takes
at most %5 words of a list, %6 of a list with clues. The words a longer list leaves out, a
longer word, a line that gives no word and a word that comes twice (taken once) are named
on standard error, and so is every word the crossword could not place. A word jumble, clue jumble or code words sheet hides its secret word in a few of
the words, one for each of its letters, and names the words it does not use. A file that cannot be used is named with the
reason, and nothing is written for it.</source>
            <comment>kCommandLineHelp</comment>
            <extracomment>Key App.kCommandLineHelp.
Used in shell/CommandLine.cpp.
Keep every line break (43).
Keep %8, %1, %2, %3, %4, %9, %7, %5, %6: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Uso: quorvane [ARQUIVO...]
     quorvane --pdf SAIDA.pdf [OPÇÕES] LISTA_OU_PASSATEMPO
     quorvane --pdf-dir PASTA [OPÇÕES] ARQUIVO...
     quorvane --png PASTA [OPÇÕES] ARQUIVO...
     quorvane --svg PASTA [OPÇÕES] ARQUIVO...
     quorvane --export FORMATO PASTA [OPÇÕES] LISTA_OU_PASSATEMPO

Com arquivos e sem opção, o Quorvane os abre na sua janela: arquivos de passatempo e do jogador
(.qvxtext, .qvx, .qv6, .qv5, .qvytext, .qvy), formatos (.sqvtext, .sqv, .qvs), listas de palavras
(.txt) e palavras cruzadas ipuz e Across Lite (.ipuz, .puz).

Imprimir e exportar não precisam de janela nem de tela:
  --pdf SAIDA.pdf        imprime uma lista de palavras ou um passatempo num arquivo PDF
  --pdf-dir PASTA        imprime cada arquivo indicado em PASTA, um PDF para cada, com o nome dele
  --png PASTA            desenha cada página de cada arquivo indicado em PASTA como imagem PNG a
                         %8 pontos por polegada, uma por página, com o nome LISTA-TIPO-PÁGINA.png; um
                         nome que já existe não é sobrescrito
  --svg PASTA            o mesmo como desenhos SVG cujo texto continua texto: LISTA-TIPO-PÁGINA.svg
  --export FORMATO PASTA
                         exporta palavras cruzadas; FORMATO é um destes: %1
  --kind TIPO            o passatempo a imprimir (crossword se não for indicado): %2
  --answers              acrescenta a folha de respostas
  --paper PAPEL          o tamanho do papel (letter se não for indicado): %3
  --title TÍTULO         o título impresso no alto em vez do habitual, no máximo %4
                         caracteres; um título longo é impresso menor, em até três linhas
  --default-settings     imprime com as configurações da primeira execução, não com as suas preferências
  --best-layout          dispõe as palavras cruzadas com a Melhor disposição, mesmo um passatempo salvo
                         (listas de palavras e palavras cruzadas ipuz e Across Lite já são, a menos que
                         --list-order seja indicado; um passatempo salvo mantém a sua disposição)
  --list-order           dispõe uma lista de palavras na sua ordem a partir de um primeiro lugar aleatório,
                         como a janela faz ao abri-la: pode deixar palavras de fora
  --lang CÓDIGO          o idioma das mensagens e da janela: %9; sem ela, o do
                         sistema (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Um idioma ainda não
                         totalmente traduzido aparece em inglês
  --help                 mostra esta ajuda
  --version              mostra a versão

Uma lista de palavras tem uma palavra por linha; uma linha 'PALAVRA&lt;TAB&gt;pista' ou 'PALAVRA:pista' dá
à palavra a sua pista, separada na primeira tabulação ou nos primeiros dois-pontos. Uma palavra pode ter até %7
letras. Palavras cruzadas aceitam no máximo %5 palavras de uma lista, %6 de uma lista com pistas. As palavras
que uma lista mais longa deixa de fora, uma palavra mais longa, uma linha sem palavra e uma palavra repetida
(tomada uma vez) são indicadas na saída de erro padrão, assim como cada palavra que as palavras cruzadas não conseguiram posicionar. Uma folha de palavras embaralhadas,
embaralhadas com pistas ou palavras codificadas esconde a palavra secreta em algumas palavras, uma para cada letra dela, e indica as palavras que não usa. Um arquivo que não pode ser usado é indicado com o
motivo, e nada é gravado para ele.</translation>
        </message>
        <message>
            <source>Quorvane %1</source>
            <comment>kCommandLineVersion</comment>
            <extracomment>Key App.kCommandLineVersion.
Used in shell/ui/Application.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Quorvane %1</translation>
        </message>
        <message>
            <source>Try 'quorvane --help' for more.</source>
            <comment>kCommandLineMore</comment>
            <extracomment>Key App.kCommandLineMore.
Used in shell/ui/Application.cpp.</extracomment>
            <translation>Veja 'quorvane --help' para saber mais.</translation>
        </message>
        <message>
            <source>quorvane: there is no display to show the window on. Printing and exporting need none: see 'quorvane --help'.</source>
            <comment>kCommandLineNoDisplay</comment>
            <extracomment>Key App.kCommandLineNoDisplay.
Used in shell/ui/Application.cpp.</extracomment>
            <translation>quorvane: não há tela para mostrar a janela. Imprimir e exportar não precisam de tela: veja 'quorvane --help'.</translation>
        </message>
        <message>
            <source>quorvane: the answer could not be written to standard output: %1</source>
            <comment>kCommandLineNotWritten</comment>
            <extracomment>Key App.kCommandLineNotWritten.
Used in shell/ui/Application.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>quorvane: não foi possível escrever a resposta na saída padrão: %1</translation>
        </message>
        <message>
            <source>Unknown option: %1</source>
            <comment>kCommandLineUnknownOption</comment>
            <extracomment>Key App.kCommandLineUnknownOption.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Opção desconhecida: %1</translation>
        </message>
        <message>
            <source>The option %1 needs a value.</source>
            <comment>kCommandLineMissingValue</comment>
            <extracomment>Key App.kCommandLineMissingValue.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A opção %1 precisa de um valor.</translation>
        </message>
        <message>
            <source>%1 %2: it must be one of: %3</source>
            <comment>kCommandLineUnknownValue</comment>
            <extracomment>Key App.kCommandLineUnknownValue.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 %2: deve ser um destes: %3</translation>
        </message>
        <message>
            <source>The option %1 is given twice.</source>
            <comment>kCommandLineTwice</comment>
            <extracomment>Key App.kCommandLineTwice.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A opção %1 foi indicada duas vezes.</translation>
        </message>
        <message>
            <source>The option %1 goes with --pdf, --pdf-dir, --png, --svg or --export.</source>
            <comment>kCommandLineOptionWithoutBatch</comment>
            <extracomment>Key App.kCommandLineOptionWithoutBatch.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A opção %1 vai com --pdf, --pdf-dir, --png, --svg ou --export.</translation>
        </message>
        <message>
            <source>The option %1 goes with --pdf, --pdf-dir, --png or --svg: --export always makes a crossword, with no paper or answer sheet.</source>
            <comment>kCommandLinePrintOnly</comment>
            <extracomment>Key App.kCommandLinePrintOnly.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A opção %1 vai com --pdf, --pdf-dir, --png ou --svg: --export sempre cria palavras cruzadas, sem papel nem folha de respostas.</translation>
        </message>
        <message>
            <source>Give only one of --pdf, --pdf-dir, --png, --svg and --export.</source>
            <comment>kCommandLineOneBatch</comment>
            <extracomment>Key App.kCommandLineOneBatch.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Informe só uma das opções --pdf, --pdf-dir, --png, --svg e --export.</translation>
        </message>
        <message>
            <source>Give only one of --best-layout and --list-order.</source>
            <comment>kCommandLineOneLayout</comment>
            <extracomment>Key App.kCommandLineOneLayout.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Indique só uma das opções --best-layout e --list-order.</translation>
        </message>
        <message>
            <source>The title has %1 characters; a title may have at most %2.</source>
            <comment>kCommandLineTitleTooLong</comment>
            <extracomment>Key App.kCommandLineTitleTooLong.
Used in shell/CommandLine.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>O título tem %1 caracteres; um título pode ter no máximo %2.</translation>
        </message>
        <message>
            <source>Name a word list or puzzle file.</source>
            <comment>kCommandLineNoInput</comment>
            <extracomment>Key App.kCommandLineNoInput.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Indique um arquivo de lista de palavras ou de passatempo.</translation>
        </message>
        <message>
            <source>--pdf and --export take one file; --pdf-dir, --png and --svg take several.</source>
            <comment>kCommandLineOneInput</comment>
            <extracomment>Key App.kCommandLineOneInput.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>--pdf e --export recebem um arquivo; --pdf-dir, --png e --svg recebem vários.</translation>
        </message>
        <message>
            <source>The folder %1 does not exist.</source>
            <comment>kCommandLineNoFolder</comment>
            <extracomment>Key App.kCommandLineNoFolder.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A pasta %1 não existe.</translation>
        </message>
        <message>
            <source>%1 is a file, not a folder.</source>
            <comment>kCommandLineNotAFolder</comment>
            <extracomment>Key App.kCommandLineNotAFolder.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 é um arquivo, não uma pasta.</translation>
        </message>
        <message>
            <source>Printing %1 of %2: %3</source>
            <comment>kCommandLineProgress</comment>
            <extracomment>Key App.kCommandLineProgress.
Used in shell/BatchPrint.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Imprimindo %1 de %2: %3</translation>
        </message>
        <message>
            <source>Exporting %1 of %2: %3</source>
            <comment>kCommandLineExportProgress</comment>
            <extracomment>Key App.kCommandLineExportProgress.
Used in shell/BatchPrint.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Exportando %1 de %2: %3</translation>
        </message>
        <message>
            <source>%1: nothing was written.</source>
            <comment>kCommandLineFileFailed</comment>
            <extracomment>Key App.kCommandLineFileFailed.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: nada foi gravado.</translation>
        </message>
        <message>
            <source>%1: %2 is already the PDF of an earlier file.</source>
            <comment>kCommandLineSameOutput</comment>
            <extracomment>Key App.kCommandLineSameOutput.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 já é o PDF de um arquivo anterior.</translation>
        </message>
        <message>
            <source>%1: %2 is a file being read and is not written over.</source>
            <comment>kCommandLineOutputIsInput</comment>
            <extracomment>Key App.kCommandLineOutputIsInput.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 é um arquivo que está sendo lido e não será sobrescrito.</translation>
        </message>
        <message>
            <source>%1: %2 exists already and is not written over.</source>
            <comment>kCommandLineSheetExists</comment>
            <extracomment>Key App.kCommandLineSheetExists.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 já existe e não é sobrescrito.</translation>
        </message>
        <message>
            <source>%1: %2 could not be written. The folder may be read-only or the disk full.</source>
            <comment>kCommandLineSheetNotWritten</comment>
            <extracomment>Key App.kCommandLineSheetNotWritten.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: não foi possível gravar %2. A pasta pode ser somente leitura ou o disco pode estar cheio.</translation>
        </message>
        <message>
            <source>%1 of %2 files printed.</source>
            <comment>kCommandLineSummary</comment>
            <extracomment>Key App.kCommandLineSummary.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 de %2 arquivos impressos.</translation>
        </message>
        <message>
            <source>Word searches, the list of kinds and thumbnails:
  --size ACROSSxDOWN     the find-a-word's grid, %1 to %2 squares across by %1 to %3 down,
                         or one number for a square grid (%4x%5 when not given)
  --directions N         the word directions of the find-a-word, the clue find-a-word and the
                         circle: %6 (as a puzzle file holds them, or 2, when not given)
  --list                 list the kinds and the choices each takes
  --thumbnail SIZE FILE PICTURE
                         write a PNG picture of a puzzle or player file's grid, SIZE pixels
                         (%7 to %8) on its longest side, as a file manager shows it; a file
                         that cannot be read writes nothing</source>
            <comment>kCommandLineHelpChoices</comment>
            <extracomment>Key App.kCommandLineHelpChoices.
Used in shell/CommandLine.cpp.
Keep every line break (9).
Keep %1, %2, %3, %4, %5, %6, %7, %8: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Caça-palavras, a lista de tipos e miniaturas:
  --size LARGxALT        a grade do caça-palavras, de %1 a %2 quadrados de largura por %1 a %3 de
                         altura, ou um número para uma grade quadrada (%4x%5 se não informado)
  --directions N         as direções das palavras do caça-palavras, do caça-palavras com pistas e
                         do circular: %6 (as do arquivo de passatempo, ou 2, se não informado)
  --list                 lista os tipos e as escolhas que cada um aceita
  --thumbnail TAMANHO ARQUIVO IMAGEM
                         grava uma imagem PNG da grade de um arquivo de passatempo ou do jogador,
                         de TAMANHO pixels (%7 a %8) no lado maior, como um gerenciador de arquivos
                         a mostra; um arquivo que não pode ser lido não grava nada</translation>
        </message>
        <message>
            <source>--size %1: a find-a-word grid is %2 to %3 squares across by %2 to %4 down, given as ACROSSxDOWN or as one number for a square grid (15 or 15x12).</source>
            <comment>kCommandLineSizeRange</comment>
            <extracomment>Key App.kCommandLineSizeRange.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--size %1: a grade de um caça-palavras tem de %2 a %3 quadrados de largura por %2 a %4 de altura, informada como LARGURAxALTURA ou como um número para uma grade quadrada (15 ou 15x12).</translation>
        </message>
        <message>
            <source>The option --size goes with --kind find-a-word: the %1's window offers no choice of grid size.</source>
            <comment>kCommandLineSizeKind</comment>
            <extracomment>Key App.kCommandLineSizeKind.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A opção --size vai com --kind find-a-word: a janela do tipo %1 não oferece escolha de tamanho da grade.</translation>
        </message>
        <message>
            <source>The option --directions goes with --kind find-a-word, clue-find-a-word or circle: the %1 has no word directions to choose.</source>
            <comment>kCommandLineDirectionsKind</comment>
            <extracomment>Key App.kCommandLineDirectionsKind.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A opção --directions vai com --kind find-a-word, clue-find-a-word ou circle: o tipo %1 não tem direções de palavras a escolher.</translation>
        </message>
        <message>
            <source>Every kind takes --paper, --answers and --title; these take more:</source>
            <comment>kCommandLineListHeading</comment>
            <extracomment>Key App.kCommandLineListHeading.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Todo tipo aceita --paper, --answers e --title; estes aceitam mais:</translation>
        </message>
        <message>
            <source>--size from %1x%1 to %2x%3 (%4x%5 when not given)</source>
            <comment>kCommandLineListSize</comment>
            <extracomment>Key App.kCommandLineListSize.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3, %4, %5: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--size de %1x%1 a %2x%3 (%4x%5 se não informado)</translation>
        </message>
        <message>
            <source>--directions %1</source>
            <comment>kCommandLineListDirections</comment>
            <extracomment>Key App.kCommandLineListDirections.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--directions %1</translation>
        </message>
        <message>
            <source>its grid is always %1x%2</source>
            <comment>kCommandLineListFixedGrid</comment>
            <extracomment>Key App.kCommandLineListFixedGrid.
Used in shell/CommandLine.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>a grade é sempre %1x%2</translation>
        </message>
        <message>
            <source>nothing more</source>
            <comment>kCommandLineListNothingMore</comment>
            <extracomment>Key App.kCommandLineListNothingMore.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>nada mais</translation>
        </message>
        <message>
            <source>--thumbnail %1: the picture's size is a number of pixels from %2 to %3.</source>
            <comment>kCommandLineThumbnailSize</comment>
            <extracomment>Key App.kCommandLineThumbnailSize.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--thumbnail %1: o tamanho da imagem é um número de pixels de %2 a %3.</translation>
        </message>
        <message>
            <source>--thumbnail takes its size, one puzzle file and the picture to write, and no other option.</source>
            <comment>kCommandLineThumbnailAlone</comment>
            <extracomment>Key App.kCommandLineThumbnailAlone.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>--thumbnail recebe o tamanho, um arquivo de passatempo e a imagem a gravar, e nenhuma outra opção.</translation>
        </message>
        <message>
            <source>%1: no thumbnail: %2</source>
            <comment>kThumbnailFailed</comment>
            <extracomment>Key App.kThumbnailFailed.
Used in shell/Thumbnail.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: sem miniatura: %2</translation>
        </message>
        <message>
            <source>the file cannot be read, or is too large to be a puzzle.</source>
            <comment>kThumbnailNotRead</comment>
            <extracomment>Key App.kThumbnailNotRead.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>o arquivo não pode ser lido ou é grande demais para ser um passatempo.</translation>
        </message>
        <message>
            <source>it is not a puzzle file Quorvane can read.</source>
            <comment>kThumbnailNotAPuzzle</comment>
            <extracomment>Key App.kThumbnailNotAPuzzle.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>não é um arquivo de passatempo que o Quorvane sabe ler.</translation>
        </message>
        <message>
            <source>the file took too long to read; it may be damaged.</source>
            <comment>kThumbnailTooLong</comment>
            <extracomment>Key App.kThumbnailTooLong.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>a leitura do arquivo demorou demais; ele pode estar danificado.</translation>
        </message>
        <message>
            <source>The thumbnail %1 could not be written.</source>
            <comment>kThumbnailNotWritten</comment>
            <extracomment>Key App.kThumbnailNotWritten.
Used in shell/Thumbnail.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Não foi possível gravar a miniatura %1.</translation>
        </message>
        <message>
            <source>Problem saving the PDF file. The folder may be read-only or the disk full.</source>
            <comment>kPdfSavingError1</comment>
            <extracomment>Key App.kPdfSavingError1.
Used in kinds/ui/PrintReport.cpp, shell/BatchPrint.cpp.</extracomment>
            <translation>Problema ao salvar o arquivo PDF. A pasta pode ser somente leitura ou o disco pode estar cheio.</translation>
        </message>
        <message>
            <source>The printout ends at page %1, before the pages chosen, so nothing was printed.</source>
            <comment>kPrintRangePastEnd</comment>
            <extracomment>Key App.kPrintRangePastEnd.
Used in kinds/ui/PrintReport.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>A impressão termina na página %1, antes das páginas escolhidas, por isso nada foi impresso.</translation>
        </message>
        <message>
            <source>The printer could not start the job, so nothing was printed.</source>
            <comment>kPrintJobRefused</comment>
            <extracomment>Key App.kPrintJobRefused.
Used in kinds/ui/PrintReport.cpp.</extracomment>
            <translation>A impressora não conseguiu iniciar o trabalho, por isso nada foi impresso.</translation>
        </message>
        <message>
            <source>%1 %2, letter %3 of %4</source>
            <comment>kWebBoxWord</comment>
            <extracomment>Key App.kWebBoxWord.
Used in gridview/GridReading.cpp, webexport/WebAccess.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 %2, letra %3 de %4</translation>
        </message>
        <message>
            <source>row %1 column %2</source>
            <comment>kWebBoxPlace</comment>
            <extracomment>Key App.kWebBoxPlace.
Used in gridview/GridReading.cpp, webexport/WebAccess.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>linha %1 coluna %2</translation>
        </message>
        <message>
            <source>Crossword grid</source>
            <comment>kWebGrid</comment>
            <extracomment>Key App.kWebGrid.
Used in webexport/WebExport.cpp, webexport/interactive/InteractivePage.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Grade das palavras cruzadas</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kWebClues</comment>
            <extracomment>Key App.kWebClues.
Used in webexport/PlayableSet.cpp, webexport/interactive/InteractivePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Pistas</translation>
        </message>
        <message>
            <source>Messages</source>
            <comment>kWebMessagesFrame</comment>
            <extracomment>Key App.kWebMessagesFrame.
Used in webexport/PlayableSet.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Mensagens</translation>
        </message>
        <message>
            <source>Crossword</source>
            <comment>kWebPuzzleFrame</comment>
            <extracomment>Key App.kWebPuzzleFrame.
Used in webexport/PlayableSet.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Palavras cruzadas</translation>
        </message>
        <message>
            <source>Home page</source>
            <comment>kWebHomePage</comment>
            <extracomment>Key App.kWebHomePage.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Página inicial</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>kEditUndo</comment>
            <extracomment>Key App.kEditUndo.
Used in host/DocumentEdits.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Redo</source>
            <comment>kEditRedo</comment>
            <extracomment>Key App.kEditRedo.
Used in host/DocumentEdits.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Refazer</translation>
        </message>
        <message>
            <source>Undo %1</source>
            <comment>kEditUndoStep</comment>
            <extracomment>Key App.kEditUndoStep.
Used in host/DocumentEdits.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Desfazer %1</translation>
        </message>
        <message>
            <source>Redo %1</source>
            <comment>kEditRedoStep</comment>
            <extracomment>Key App.kEditRedoStep.
Used in host/DocumentEdits.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Refazer %1</translation>
        </message>
        <message>
            <source>Add Word</source>
            <comment>kStepAddWord</comment>
            <extracomment>Key App.kStepAddWord.
Used in model/ManualPlacement.cpp, model/PuzzleObserver.h, wordlists/WordEntry.cpp.</extracomment>
            <translation>Adicionar palavra</translation>
        </message>
        <message>
            <source>Add Words</source>
            <comment>kStepAddWords</comment>
            <extracomment>Key App.kStepAddWords.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Adicionar palavras</translation>
        </message>
        <message>
            <source>Remove Word</source>
            <comment>kStepRemoveWord</comment>
            <extracomment>Key App.kStepRemoveWord.
Used in mainwindow/ui/MainWindowEditMenu.cpp, wordlists/ui/WordListViews.cpp.</extracomment>
            <translation>Remover palavra</translation>
        </message>
        <message>
            <source>Relocate Word</source>
            <comment>kStepRelocateWord</comment>
            <extracomment>Key App.kStepRelocateWord.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Mover palavra</translation>
        </message>
        <message>
            <source>Regenerate</source>
            <comment>kStepRegenerate</comment>
            <extracomment>Key App.kStepRegenerate.
Used in dialogs/ui/CurrentWnd.cpp, host/DocumentEdits.h, mainwindow/ui/MainWindowEditMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Gerar novamente</translation>
        </message>
        <message>
            <source>Place Word</source>
            <comment>kStepPlaceWord</comment>
            <extracomment>Key App.kStepPlaceWord.
Used in gridview/GridView.cpp, model/ManualPlacement.cpp.</extracomment>
            <translation>Posicionar palavra</translation>
        </message>
        <message>
            <source>Edit Clues</source>
            <comment>kStepEditClues</comment>
            <extracomment>Key App.kStepEditClues.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Editar pistas</translation>
        </message>
        <message>
            <source>Apply Shape</source>
            <comment>kStepApplyShape</comment>
            <extracomment>Key App.kStepApplyShape.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Aplicar formato</translation>
        </message>
        <message>
            <source>Remove Shape</source>
            <comment>kStepRemoveShape</comment>
            <extracomment>Key App.kStepRemoveShape.
Used in dialogs/ui/ShapeWnd.cpp, mainwindow/ui/MainWindowOptionsMenu.cpp.</extracomment>
            <translation>Remover formato</translation>
        </message>
        <message>
            <source>Puzzle Size</source>
            <comment>kStepGridSize</comment>
            <extracomment>Key App.kStepGridSize.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Tamanho do passatempo</translation>
        </message>
        <message>
            <source>Letter Case</source>
            <comment>kStepLetterCase</comment>
            <extracomment>Key App.kStepLetterCase.
Used in printoptions/ui/OptionsSheet.cpp.</extracomment>
            <translation>Maiúsculas/minúsculas</translation>
        </message>
        <message>
            <source>Import</source>
            <comment>kStepImport</comment>
            <extracomment>Key App.kStepImport.
Used in dictionary/ui/ImportPreviewWnd.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Load Word List</source>
            <comment>kStepLoadList</comment>
            <extracomment>Key App.kStepLoadList.
Used in dialogs/WordSource.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Carregar lista de palavras</translation>
        </message>
        <message>
            <source>Edit Word List</source>
            <comment>kStepEditWordList</comment>
            <extracomment>Key App.kStepEditWordList.
Used in dialogs/WordListEditor.cpp.</extracomment>
            <translation>Editar lista de palavras</translation>
        </message>
        <message>
            <source>Add Picture</source>
            <comment>kStepAddPicture</comment>
            <extracomment>Key App.kStepAddPicture.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Adicionar imagem</translation>
        </message>
        <message>
            <source>Remove Picture</source>
            <comment>kStepRemovePicture</comment>
            <extracomment>Key App.kStepRemovePicture.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Remover imagem</translation>
        </message>
        <message>
            <source>Title and Instructions</source>
            <comment>kStepTitle</comment>
            <extracomment>Key App.kStepTitle.
Used in printoptions/ui/OptionsSheet.cpp.</extracomment>
            <translation>Título e instruções</translation>
        </message>
        <message>
            <source>Clear Unused List</source>
            <comment>kStepClearUnused</comment>
            <extracomment>Key App.kStepClearUnused.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp.</extracomment>
            <translation>Limpar lista de não usadas</translation>
        </message>
        <message>
            <source>The word you entered has a character that no square of the grid can hold, such as an emoji. Please re-enter the word without it.
</source>
            <comment>kErrorAlertNoSquare</comment>
            <extracomment>Key App.kErrorAlertNoSquare.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>A palavra digitada tem um caractere que nenhum quadrado da grade comporta, como um emoji. Digite a palavra novamente sem ele.
</translation>
        </message>
        <message>
            <source>Interface Language</source>
            <comment>kInterfaceLanguage</comment>
            <extracomment>Key App.kInterfaceLanguage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Idioma da interface</translation>
        </message>
        <message>
            <source>System language</source>
            <comment>kSystemLanguage</comment>
            <extracomment>Key App.kSystemLanguage.
Used in text/InterfaceLanguage.cpp.</extracomment>
            <translation>Idioma do sistema</translation>
        </message>
        <message>
            <source>Quorvane shows the language you chose the next time it starts.</source>
            <comment>kInterfaceLanguageNextStart</comment>
            <extracomment>Key App.kInterfaceLanguageNextStart.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>O Quorvane vai aparecer no idioma escolhido na próxima vez que for iniciado.</translation>
        </message>
        <message>
            <source>The interface language could not be kept: the settings file cannot be written.</source>
            <comment>kInterfaceLanguageNotKept</comment>
            <extracomment>Key App.kInterfaceLanguageNotKept.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Não foi possível guardar o idioma da interface: o arquivo de configurações não pode ser gravado.</translation>
        </message>
        <message>
            <source>Puzzle Grid</source>
            <comment>kGridName</comment>
            <extracomment>Key App.kGridName.
Used in gridview/ui/GridCanvas.cpp.</extracomment>
            <translation>Grade do passatempo</translation>
        </message>
        <message>
            <source>Arrow keys move the square cursor. While a word waits to be placed by hand, Space turns it, Return places it at the cursor and Escape sends it back.</source>
            <comment>kGridKeys</comment>
            <extracomment>Key App.kGridKeys.
Used in gridview/ui/GridCanvas.cpp.</extracomment>
            <translation>As setas movem o cursor de quadrado. Enquanto uma palavra aguarda ser posicionada à mão, Espaço a vira, Enter a posiciona no cursor e Esc a manda de volta.</translation>
        </message>
        <message>
            <source>empty</source>
            <comment>kGridEmptySquare</comment>
            <extracomment>Key App.kGridEmptySquare.
Used in gridview/GridReading.cpp.</extracomment>
            <translation>vazio</translation>
        </message>
        <message>
            <source>%1 waits to be placed going %2</source>
            <comment>kGridWaitingWord</comment>
            <extracomment>Key App.kGridWaitingWord.
Used in gridview/GridReading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 aguarda ser posicionada na direção %2</translation>
        </message>
        <message>
            <source>%1 would start here going %2</source>
            <comment>kGridWaitingStart</comment>
            <extracomment>Key App.kGridWaitingStart.
Used in gridview/GridReading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 começaria aqui na direção %2</translation>
        </message>
        <message>
            <source>Selected word: %1, %2 %3</source>
            <comment>kGridSelectedWord</comment>
            <extracomment>Key App.kGridSelectedWord.
Used in gridview/GridReading.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Palavra selecionada: %1, %2 %3</translation>
        </message>
        <message>
            <source>Return places the chosen word by hand, as dragging it to the grid does. Delete removes it.</source>
            <comment>kUnusedListKeys</comment>
            <extracomment>Key App.kUnusedListKeys.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Enter posiciona à mão a palavra escolhida, como arrastá-la para a grade. Delete a remove.</translation>
        </message>
        <message>
            <source>Word Lists</source>
            <comment>kWordLists</comment>
            <extracomment>Key App.kWordLists.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Listas de palavras</translation>
        </message>
        <message>
            <source>This list reads right to left, and these words of it read left to right: %1. A puzzle reads one way only, so they wait on the unused list and the puzzle is laid out right to left. Give them in the list's own script to place them.</source>
            <comment>kWordsReadLeftToRight</comment>
            <extracomment>Key App.kWordsReadLeftToRight.
Used in text/WritingDirection.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Esta lista é lida da direita para a esquerda, e estas palavras dela, da esquerda para a direita: %1. Um passatempo é lido num só sentido, então elas aguardam na lista de palavras não usadas e o passatempo é disposto da direita para a esquerda. Digite-as na escrita da lista para colocá-las.</translation>
        </message>
        <message>
            <source>This list reads left to right, and these words of it read right to left: %1. A puzzle reads one way only, so they wait on the unused list and the puzzle is laid out left to right. Give them in the list's own script to place them.</source>
            <comment>kWordsReadRightToLeft</comment>
            <extracomment>Key App.kWordsReadRightToLeft.
Used in text/WritingDirection.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Esta lista é lida da esquerda para a direita, e estas palavras dela, da direita para a esquerda: %1. Um passatempo é lido num só sentido, então elas aguardam na lista de palavras não usadas e o passatempo é disposto da esquerda para a direita. Digite-as na escrita da lista para colocá-las.</translation>
        </message>
        <message>
            <source>The List Reads Both Ways</source>
            <comment>kListReadsBothWays</comment>
            <extracomment>Key App.kListReadsBothWays.
Used in model/ReadingWay.cpp.</extracomment>
            <translation>A lista é lida nos dois sentidos</translation>
        </message>
        <message>
            <source>This crossword cannot be exported in this format</source>
            <comment>kOpenFormatRightToLeft</comment>
            <extracomment>Key App.kOpenFormatRightToLeft.
Used in documents/Documents.cpp.</extracomment>
            <translation>Estas palavras cruzadas não podem ser exportadas neste formato</translation>
        </message>
        <message>
            <source>It reads right to left, and a crossword file of the %1 format has no way to say so: a program that opens one reads each Across answer from left to right, and would show this crossword's answers backwards. Nothing was written. Print it, or export it as a web page, to share it.</source>
            <comment>kOpenFormatRightToLeft1</comment>
            <extracomment>Key App.kOpenFormatRightToLeft1.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Elas são lidas da direita para a esquerda, e um arquivo de palavras cruzadas no formato %1 não tem como indicar isso: um programa que o abre lê cada resposta horizontal da esquerda para a direita e mostraria as respostas destas palavras cruzadas ao contrário. Nada foi gravado. Imprima-as, ou exporte-as como página web, para compartilhá-las.</translation>
        </message>
        <message>
            <source>Print Preview...</source>
            <comment>kFilePrintPreview</comment>
            <extracomment>Key App.kFilePrintPreview.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Visualizar impressão...</translation>
        </message>
        <message>
            <source>Preview</source>
            <comment>kFilePrintPreviewTool</comment>
            <extracomment>Key App.kFilePrintPreviewTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Visualizar</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <comment>kPrintPreviewTitle</comment>
            <extracomment>Key App.kPrintPreviewTitle.
Used in kinds/ui/PrintPreview.cpp.</extracomment>
            <translation>Visualizar impressão</translation>
        </message>
    </context>
    <context>
        <name>FixedText</name>
        <message>
            <source>Jumble</source>
            <extracomment>Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Embaralhadas</translation>
        </message>
        <message>
            <source>The default dictionary is English</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>O dicionário padrão é o de inglês</translation>
        </message>
        <message>
            <source>Click Dictionary to change</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Clique em Dicionário para trocar</translation>
        </message>
        <message>
            <source>The default dictionary is French</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>O dicionário padrão é o de francês</translation>
        </message>
        <message>
            <source>The default dictionary is Italian</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>O dicionário padrão é o de italiano</translation>
        </message>
        <message>
            <source>The default dictionary is German</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>O dicionário padrão é o de alemão</translation>
        </message>
        <message>
            <source>The default dictionary is Spanish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>O dicionário padrão é o de espanhol</translation>
        </message>
        <message>
            <source>The default dictionary is Dutch</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>O dicionário padrão é o de holandês</translation>
        </message>
        <message>
            <source>The default dictionary is Turkish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>O dicionário padrão é o de turco</translation>
        </message>
        <message>
            <source>The default dictionary is Portuguese</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>O dicionário padrão é o de português</translation>
        </message>
        <message>
            <source>The default dictionary is Swedish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>O dicionário padrão é o de sueco</translation>
        </message>
        <message>
            <source>The default dictionary is Polish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>O dicionário padrão é o de polonês</translation>
        </message>
        <message>
            <source>The default dictionary is Chinese</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>O dicionário padrão é o de chinês</translation>
        </message>
        <message>
            <source>Comm</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Em dupla</translation>
        </message>
        <message>
            <source>Communicative Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras cruzadas em dupla</translation>
        </message>
        <message>
            <source>Clueless</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Numéricas</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras cruzadas numéricas</translation>
        </message>
        <message>
            <source>No Peeky</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Às cegas</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras cruzadas às cegas</translation>
        </message>
        <message>
            <source>Standard</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Padrão</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Caça-palavras padrão</translation>
        </message>
        <message>
            <source>Clue</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Com pistas</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Caça-palavras com pistas</translation>
        </message>
        <message>
            <source>Circle</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Circular</translation>
        </message>
        <message>
            <source>Circle Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Caça-palavras circular</translation>
        </message>
        <message>
            <source>Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras embaralhadas</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras embaralhadas com pistas</translation>
        </message>
        <message>
            <source>Cartoon</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cartum</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras embaralhadas com cartum</translation>
        </message>
        <message>
            <source>Match</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Associação</translation>
        </message>
        <message>
            <source>Word Match</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Associação de palavras</translation>
        </message>
        <message>
            <source>Code</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Código</translation>
        </message>
        <message>
            <source>Code Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palavras codificadas</translation>
        </message>
        <message>
            <source>Defn</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Definições</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Definições de palavras</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>Used in mainwindow/ui/MainToolbar.cpp.</extracomment>
            <translation>Sem título</translation>
        </message>
        <message>
            <source>Double-Click to Edit Word</source>
            <extracomment>Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Clique duas vezes para editar a palavra</translation>
        </message>
        <message>
            <source>Double-Click to Remove</source>
            <extracomment>Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Clique duas vezes para remover</translation>
        </message>
        <message>
            <source>Bold/Underline</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Negrito/sublinhado</translation>
        </message>
        <message>
            <source>Bold</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Negrito</translation>
        </message>
        <message>
            <source>Plain/Underline</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Normal/sublinhado</translation>
        </message>
        <message>
            <source>Plain</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Across</source>
            <extracomment>Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Horizontais</translation>
        </message>
        <message>
            <source>Down</source>
            <extracomment>Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Verticais</translation>
        </message>
        <message>
            <source>Pictures</source>
            <extracomment>Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Imagens</translation>
        </message>
        <message>
            <source>Lowercase</source>
            <extracomment>Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Minúsculas</translation>
        </message>
        <message>
            <source>Uppercase</source>
            <extracomment>Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Maiúsculas</translation>
        </message>
        <message>
            <source>Puzzle Error</source>
            <extracomment>Used in text/EngineTexts.h.</extracomment>
            <translation>Erro no passatempo</translation>
        </message>
        <message>
            <source>There has been a problem trying to place the words in the puzzle. Try clicking the REGENERATE button.</source>
            <extracomment>Used in text/EngineTexts.h.</extracomment>
            <translation>Houve um problema ao tentar posicionar as palavras no passatempo. Tente clicar no botão GERAR.</translation>
        </message>
        <message>
            <source>Illegal Cast Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exceção de conversão inválida</translation>
        </message>
        <message>
            <source>Key Not Found Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exceção de chave não encontrada</translation>
        </message>
        <message>
            <source>Nil Object Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exceção de objeto Nil</translation>
        </message>
        <message>
            <source>Out Of Bounds Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exceção de fora dos limites</translation>
        </message>
        <message>
            <source>Out Of Memory Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exceção de falta de memória</translation>
        </message>
        <message>
            <source>RegEx Search Pattern Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exceção do padrão de busca RegEx</translation>
        </message>
        <message>
            <source>RegEx Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exceção de RegEx</translation>
        </message>
        <message>
            <source>Type Mismatch Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exceção de tipos incompatíveis</translation>
        </message>
        <message>
            <source>Unsupported Format Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exceção de formato não suportado</translation>
        </message>
        <message>
            <source>Runtime Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exceção em tempo de execução</translation>
        </message>
        <message>
            <source>Unknown Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exceção desconhecida</translation>
        </message>
        <message>
            <source>JPEG pictures</source>
            <extracomment>Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Imagens JPEG</translation>
        </message>
    </context>
</TS>
