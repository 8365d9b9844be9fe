<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <!--Glossary (Español). Keep these terms when adding or changing a translation.
  crossword = crucigrama; puzzle = pasatiempo; puzzle kind = tipo de pasatiempo
  find-a-word / word search = sopa de letras; letter grid of a find-a-word = sopa de letras
  grid = cuadrícula; square = casilla; box (printed square) = recuadro; blackouts = casillas negras
  clue = pista; hint = ayuda; answer = respuesta; solution = solución; answer sheet = hoja de soluciones
  across = horizontal(es); down = vertical(es) (as in the print table)
  word list = lista de palabras; unused words = palabras sin usar; dictionary = diccionario
  jumble (word jumble) = palabras revueltas; scramble = palabras desordenadas; code words = palabras en clave
  secret word = palabra secreta; secret message = mensaje secreto; code table = tabla del código
  communicative crossword = crucigrama comunicativo; clueless crossword = crucigrama cifrado
  no peeky crossword = crucigrama a ciegas; circle find-a-word = sopa de letras circular
  clue find-a-word = sopa de letras con pistas; word match = relacionar palabras; word definitions = definiciones
  cartoon jumble = palabras revueltas con viñeta; clue jumble = palabras revueltas con pistas
  standard / anagram / mystery clues = pistas normales / de anagrama / incompletas
  shape = forma; graphic = imagen; picture = imagen; background = fondo
  instructions = instrucciones; title = título; footer = pie de página; border = borde
  print language = idioma de impresión; interface language = idioma de la interfaz
  manual mode = modo manual; regenerate = regenerar; relocate = recolocar; place = colocar
  best layout = mejor disposición; player file = archivo de jugador; web page = página web
  File, Edit, Options, Help = Archivo, Edición, Opciones, Ayuda; Preferences = Preferencias
  Open, Save, Save As, Print, Cancel, Quit, OK = Abrir, Guardar, Guardar como, Imprimir, Cancelar, Salir, Aceptar
  Undo, Redo, Cut, Copy, Paste, Select All = Deshacer, Rehacer, Cortar, Copiar, Pegar, Seleccionar todo
  Tab/colon separated = separado por tabuladores / por dos puntos
Address: the teacher is "tú", as the pupils on the sheets are (print table).
Program name Quorvane and the formats ipuz, .puz, PDF, HTML stay as they are.-->
    <context>
        <name>App</name>
        <message>
            <source>File</source>
            <comment>kFile</comment>
            <extracomment>Key App.kFile.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Edit</source>
            <comment>kEdit</comment>
            <extracomment>Key App.kEdit.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Edición</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>kOptions</comment>
            <extracomment>Key App.kOptions.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>Extra Puzzles</source>
            <comment>kExtraPuzzles</comment>
            <extracomment>Key App.kExtraPuzzles.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Más pasatiempos</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>kHelp</comment>
            <extracomment>Key App.kHelp.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kFileSave</comment>
            <extracomment>Key App.kFileSave.
Used in mainwindow/ui/MainWindowCommandTable.cpp, text/Catalogue.cpp.</extracomment>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>New</source>
            <comment>kFileNew</comment>
            <extracomment>Key App.kFileNew.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Nuevo</translation>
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
            <translation>Guardar como...</translation>
        </message>
        <message>
            <source>Save As Player File...</source>
            <comment>kFileSaveAsPlayer</comment>
            <extracomment>Key App.kFileSaveAsPlayer.
Used in documents/Documents.cpp, mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Guardar como archivo de jugador...</translation>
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
            <translation>Importar lista de palabras/pistas</translation>
        </message>
        <message>
            <source>Import List From Clipboard</source>
            <comment>kFileImportListClipboard</comment>
            <extracomment>Key App.kFileImportListClipboard.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Importar lista del portapapeles</translation>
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
            <translation>Exportar lista de palabras/pistas</translation>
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
            <translation>Salir</translation>
        </message>
        <message>
            <source>Tab Separated...</source>
            <comment>kFileExportTabSeparated</comment>
            <extracomment>Key App.kFileExportTabSeparated.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Separado por tabuladores...</translation>
        </message>
        <message>
            <source>Colon Separated...</source>
            <comment>kFileExportColonSeparated</comment>
            <extracomment>Key App.kFileExportColonSeparated.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Separado por dos puntos...</translation>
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
            <translation>Separado por dos puntos...</translation>
        </message>
        <message>
            <source>Tab Separated...</source>
            <comment>kFileImportTabSeparated</comment>
            <extracomment>Key App.kFileImportTabSeparated.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Separado por tabuladores...</translation>
        </message>
        <message>
            <source>Word List Only...</source>
            <comment>kFileExportWordListOnly</comment>
            <extracomment>Key App.kFileExportWordListOnly.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Solo la lista de palabras...</translation>
        </message>
        <message>
            <source>Formatted Clues...</source>
            <comment>kFileExportFormatClues</comment>
            <extracomment>Key App.kFileExportFormatClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Pistas con formato...</translation>
        </message>
        <message>
            <source>Cut</source>
            <comment>kEditCut</comment>
            <extracomment>Key App.kEditCut.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Cortar</translation>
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
            <translation>Pegar</translation>
        </message>
        <message>
            <source>Select All</source>
            <comment>kEditSelectAll</comment>
            <extracomment>Key App.kEditSelectAll.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>Copy Puzzle</source>
            <comment>kEditCopyPuzzle</comment>
            <extracomment>Key App.kEditCopyPuzzle.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Copiar pasatiempo</translation>
        </message>
        <message>
            <source>Copy Solution</source>
            <comment>kEditCopySolution</comment>
            <extracomment>Key App.kEditCopySolution.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Copiar solución</translation>
        </message>
        <message>
            <source>Copy Crossword</source>
            <comment>kEditCopyCrossword</comment>
            <extracomment>Key App.kEditCopyCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Copiar crucigrama</translation>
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
            <translation>Tamaño del pasatiempo...</translation>
        </message>
        <message>
            <source>Regenerate Puzzle</source>
            <comment>kEditRegeneratePuzzle</comment>
            <extracomment>Key App.kEditRegeneratePuzzle.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Regenerar pasatiempo</translation>
        </message>
        <message>
            <source>Remove Last Word</source>
            <comment>kEditRemoveWord</comment>
            <extracomment>Key App.kEditRemoveWord.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Quitar última palabra</translation>
        </message>
        <message>
            <source>Relocate Last Word</source>
            <comment>kEditRelocateWord</comment>
            <extracomment>Key App.kEditRelocateWord.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Recolocar última palabra</translation>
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
            <translation>Preferencias...</translation>
        </message>
        <message>
            <source>Random Order</source>
            <comment>kEditRegenRandomOrder</comment>
            <extracomment>Key App.kEditRegenRandomOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Orden aleatorio</translation>
        </message>
        <message>
            <source>Alphabetical Order</source>
            <comment>kEditRegenAlphaOrder</comment>
            <extracomment>Key App.kEditRegenAlphaOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Orden alfabético</translation>
        </message>
        <message>
            <source>Word Length Order</source>
            <comment>kEditRegenWordLenOrder</comment>
            <extracomment>Key App.kEditRegenWordLenOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Por longitud</translation>
        </message>
        <message>
            <source>Small-Big</source>
            <comment>kEditRegenWordLen09</comment>
            <extracomment>Key App.kEditRegenWordLen09.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Corta-larga</translation>
        </message>
        <message>
            <source>Big-Small</source>
            <comment>kEditRegenWordLen90</comment>
            <extracomment>Key App.kEditRegenWordLen90.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Larga-corta</translation>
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
            <translation>Creación automática...</translation>
        </message>
        <message>
            <source>Create Wordlist</source>
            <comment>kOptionsCreateWordlist</comment>
            <extracomment>Key App.kOptionsCreateWordlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Crear lista de palabras</translation>
        </message>
        <message>
            <source>Edit Wordlist</source>
            <comment>kOptionsEditWordlist</comment>
            <extracomment>Key App.kOptionsEditWordlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Editar lista de palabras</translation>
        </message>
        <message>
            <source>Clear Unused Words</source>
            <comment>kOptionsClearUnusedlist</comment>
            <extracomment>Key App.kOptionsClearUnusedlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Borrar palabras sin usar</translation>
        </message>
        <message>
            <source>Add Graphic</source>
            <comment>kOptionsAddGraphic</comment>
            <extracomment>Key App.kOptionsAddGraphic.
Used in gridview/GridView.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Añadir imagen</translation>
        </message>
        <message>
            <source>Remove Graphic</source>
            <comment>kOptionsRemoveGraphic</comment>
            <extracomment>Key App.kOptionsRemoveGraphic.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Quitar imagen</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <comment>kOptionsAddShape</comment>
            <extracomment>Key App.kOptionsAddShape.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Añadir forma</translation>
        </message>
        <message>
            <source>Remove Shape</source>
            <comment>kOptionsRemoveShape</comment>
            <extracomment>Key App.kOptionsRemoveShape.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Quitar forma</translation>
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
            <translation>Imágenes en la cuadrícula</translation>
        </message>
        <message>
            <source>On</source>
            <comment>kOptionsGridGraphicsOn</comment>
            <extracomment>Key App.kOptionsGridGraphicsOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>kOptionsGridGraphicsOff</comment>
            <extracomment>Key App.kOptionsGridGraphicsOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <comment>kExtraFindaword</comment>
            <extracomment>Key App.kExtraFindaword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Sopa de letras estándar</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <comment>kExtraClueFindaword</comment>
            <extracomment>Key App.kExtraClueFindaword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Sopa de letras con pistas</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <comment>kExtraCluelessCrossword</comment>
            <extracomment>Key App.kExtraCluelessCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Crucigrama cifrado</translation>
        </message>
        <message>
            <source>Clue Scramble</source>
            <comment>kExtraClueScramble</comment>
            <extracomment>Key App.kExtraClueScramble.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Palabras desordenadas con pistas</translation>
        </message>
        <message>
            <source>Word Match</source>
            <comment>kExtraWordMatch</comment>
            <extracomment>Key App.kExtraWordMatch.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Relacionar palabras</translation>
        </message>
        <message>
            <source>Code Words</source>
            <comment>kExtraCodeWords</comment>
            <extracomment>Key App.kExtraCodeWords.
Used in kinds/PuzzleKinds.cpp, render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Palabras en clave</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <comment>kExtraWordDefinition</comment>
            <extracomment>Key App.kExtraWordDefinition.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Definiciones</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <comment>kExtraWordJumble</comment>
            <extracomment>Key App.kExtraWordJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras revueltas</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <comment>kExtraClueJumble</comment>
            <extracomment>Key App.kExtraClueJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras revueltas con pistas</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <comment>kExtraCartoonJumble</comment>
            <extracomment>Key App.kExtraCartoonJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras revueltas con viñeta</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <comment>kExtraNoPeekyCrossword</comment>
            <extracomment>Key App.kExtraNoPeekyCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Crucigrama a ciegas</translation>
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
            <translation>Buscar actualizaciones...</translation>
        </message>
        <message>
            <source>Web Support...</source>
            <comment>kHelpWebSupport</comment>
            <extracomment>Key App.kHelpWebSupport.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Ayuda en la web...</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <comment>kHelpAbout</comment>
            <extracomment>Key App.kHelpAbout.
Used in mainwindow/ui/About.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Acerca de Quorvane</translation>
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
            <translation>Crear</translation>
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
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Regenerate</source>
            <comment>kEditRegeneratePuzzleToolbar</comment>
            <extracomment>Key App.kEditRegeneratePuzzleToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Regenerar</translation>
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
            <translation>Imagen</translation>
        </message>
        <message>
            <source>No Graphic</source>
            <comment>kOptionsRemoveGraphicToolbar</comment>
            <extracomment>Key App.kOptionsRemoveGraphicToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Sin imagen</translation>
        </message>
        <message>
            <source>Relocate</source>
            <comment>kEditRelocateWordToolbar</comment>
            <extracomment>Key App.kEditRelocateWordToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Recolocar</translation>
        </message>
        <message>
            <source>Remove</source>
            <comment>kEditRemoveWordToolbar</comment>
            <extracomment>Key App.kEditRemoveWordToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Quitar</translation>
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
            <translation>Forma</translation>
        </message>
        <message>
            <source>Puzzles</source>
            <comment>kExtraPuzzles2</comment>
            <extracomment>Key App.kExtraPuzzles2.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Pasatiempos</translation>
        </message>
        <message>
            <source>Size</source>
            <comment>kSize</comment>
            <extracomment>Key App.kSize.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Current</source>
            <comment>kCurrent</comment>
            <extracomment>Key App.kCurrent.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Actual</translation>
        </message>
        <message>
            <source>Unused</source>
            <comment>kUnused</comment>
            <extracomment>Key App.kUnused.
Used in mainwindow/ui/MainWindow.cpp, model/BestLayoutApply.cpp, model/DocumentLife.cpp, model/Engine.cpp and 3 more.</extracomment>
            <translation>Sin usar</translation>
        </message>
        <message>
            <source>Current Clue</source>
            <comment>kCurrentClue</comment>
            <extracomment>Key App.kCurrentClue.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Pista actual</translation>
        </message>
        <message>
            <source>Word Entry</source>
            <comment>kWordEntry</comment>
            <extracomment>Key App.kWordEntry.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Palabra</translation>
        </message>
        <message>
            <source>Wordlist</source>
            <comment>kWordList</comment>
            <extracomment>Key App.kWordList.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ui/DictionaryWindow.cpp, mainwindow/ui/MainWindow.cpp, model/BestLayoutApply.cpp and 9 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Lista de palabras</translation>
        </message>
        <message>
            <source>Enter Words Here</source>
            <comment>kEnterWordsHere</comment>
            <extracomment>Key App.kEnterWordsHere.
Used in dialogs/ui/CreateWnd.cpp, mainwindow/ui/MainWindow.cpp, wordlists/WordEntry.cpp, wordlists/ui/EditFieldCentred.cpp.</extracomment>
            <translation>Escribe aquí las palabras</translation>
        </message>
        <message>
            <source>Save your crossword before closing?</source>
            <comment>kSaveChanges</comment>
            <extracomment>Key App.kSaveChanges.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>¿Guardar el crucigrama antes de cerrar?</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kSave</comment>
            <extracomment>Key App.kSave.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/SaveChanges.cpp, dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <comment>kDoNotSave</comment>
            <extracomment>Key App.kDoNotSave.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>No guardar</translation>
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
            <translation>Solo palabras</translation>
        </message>
        <message>
            <source>Wordlist + Clues</source>
            <comment>kWordlistClues</comment>
            <extracomment>Key App.kWordlistClues.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Palabras + pistas</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <comment>kDictionary</comment>
            <extracomment>Key App.kDictionary.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CurrentWnd.cpp, dictionary/ui/DictionaryWindow.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Diccionario</translation>
        </message>
        <message>
            <source>You can auto-create a Crossword by selecting one of the following options.</source>
            <comment>kAutoInstruct1</comment>
            <extracomment>Key App.kAutoInstruct1.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Puedes crear un crucigrama automáticamente eligiendo una de estas opciones.</translation>
        </message>
        <message>
            <source>Create a Crossword from a wordlist.
Format: One word per line</source>
            <comment>kAutoInstruct2</comment>
            <extracomment>Key App.kAutoInstruct2.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CreateWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>Crear un crucigrama a partir de una lista de palabras.
Formato: una palabra por línea</translation>
        </message>
        <message>
            <source>Create a Crossword from a wordlist including clues. 
Format = Word : Clue</source>
            <comment>kAutoInstruct3</comment>
            <extracomment>Key App.kAutoInstruct3.
Used in dialogs/ui/AutoWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>Crear un crucigrama a partir de una lista con pistas.
Formato = Palabra : Pista</translation>
        </message>
        <message>
            <source>Create a Crossword from the built-in dictionary.</source>
            <comment>kAutoInstruct4</comment>
            <extracomment>Key App.kAutoInstruct4.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Crear un crucigrama con el diccionario incorporado.</translation>
        </message>
        <message>
            <source>Create/Edit Wordlist</source>
            <comment>kCreateEditWordlistWnd</comment>
            <extracomment>Key App.kCreateEditWordlistWnd.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Crear/editar lista de palabras</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>kApply</comment>
            <extracomment>Key App.kApply.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/ShapeWnd.cpp, dictionary/ui/DictionaryWindow.cpp, documents/ui/DocumentCommands.cpp and 1 more.</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Remove</source>
            <comment>kRemove</comment>
            <extracomment>Key App.kRemove.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Change</source>
            <comment>kChange</comment>
            <extracomment>Key App.kChange.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Cambiar</translation>
        </message>
        <message>
            <source>Remove All</source>
            <comment>kClearAll</comment>
            <extracomment>Key App.kClearAll.
Used in dialogs/ui/CreateWnd.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Quitar todo</translation>
        </message>
        <message>
            <source>Add</source>
            <comment>kAddWord</comment>
            <extracomment>Key App.kAddWord.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Apri una Lista</source>
            <comment>kOpenBtn</comment>
            <extracomment>Key App.kOpenBtn.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Abrir lista</translation>
        </message>
        <message>
            <source>Use Current</source>
            <comment>kUseCurrent</comment>
            <extracomment>Key App.kUseCurrent.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Usar actual</translation>
        </message>
        <message>
            <source>Use the current Crossword data</source>
            <comment>kUseCurrentHelp</comment>
            <extracomment>Key App.kUseCurrentHelp.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Usar los datos del crucigrama actual</translation>
        </message>
        <message>
            <source>Manual Mode allows you to start a new word branch that is not attached to the current puzzle words. First enter a word in the space provided and select a direction you want the word to go, click OK and then click the location for the word on the puzzle grid.</source>
            <comment>kManualAdd</comment>
            <extracomment>Key App.kManualAdd.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>El modo manual te permite empezar una nueva rama de palabras que no está unida a las palabras actuales. Escribe primero una palabra en el espacio indicado, elige la dirección de la palabra, haz clic en Aceptar y después haz clic en la cuadrícula donde quieras colocarla.</translation>
        </message>
        <message>
            <source>Enter Word:</source>
            <comment>kManualEnterWord</comment>
            <extracomment>Key App.kManualEnterWord.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Palabra:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <comment>kManualDirection</comment>
            <extracomment>Key App.kManualDirection.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Dirección:</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>kManualOK</comment>
            <extracomment>Key App.kManualOK.
Used in dialogs/ui/ManualWnd.cpp, dialogs/ui/SetSizeWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp, mainwindow/ui/MainWindowEditMenu.cpp and 13 more.</extracomment>
            <translation>Aceptar</translation>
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
            <translation>Consejo de diseño</translation>
        </message>
        <message>
            <source>Place your first word in a location that allows easy branching, not too close to the edges.</source>
            <comment>kDesignSuggestion1</comment>
            <extracomment>Key App.kDesignSuggestion1.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Coloca la primera palabra en un lugar que permita ramificar con facilidad, no demasiado cerca de los bordes.</translation>
        </message>
        <message>
            <source>Adding A Shape</source>
            <comment>kAddShapeMsg</comment>
            <extracomment>Key App.kAddShapeMsg.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Añadir una forma</translation>
        </message>
        <message>
            <source>Create or load a shape for the current wordlist, all words may not fit.</source>
            <comment>kAddShapeMsg1</comment>
            <extracomment>Key App.kAddShapeMsg1.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Crea o carga una forma para la lista actual; puede que no quepan todas las palabras.</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kGraphicMsg</comment>
            <extracomment>Key App.kGraphicMsg.
Used in gridview/GridView.cpp.</extracomment>
            <translation>¿Mantener la proporción de la imagen de fondo?</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kGraphicMsg1</comment>
            <extracomment>Key App.kGraphicMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¿Mantener la proporción de la imagen de fondo?</translation>
        </message>
        <message>
            <source>Or stretch it to fit the area?</source>
            <comment>kGraphicMsg2</comment>
            <extracomment>Key App.kGraphicMsg2.
Used in gridview/GridView.cpp.</extracomment>
            <translation>¿O estirarla para llenar el área?</translation>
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
            <translation>Estirar</translation>
        </message>
        <message>
            <source>Relocation Error</source>
            <comment>kRelocateError</comment>
            <extracomment>Key App.kRelocateError.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Error al recolocar</translation>
        </message>
        <message>
            <source>There has been a Relocation Error</source>
            <comment>kRelocateError1</comment>
            <extracomment>Key App.kRelocateError1.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Se ha producido un error al recolocar</translation>
        </message>
        <message>
            <source>Printing Error</source>
            <comment>kPrintErrorMsg</comment>
            <extracomment>Key App.kPrintErrorMsg.
Used in kinds/ui/PrintReport.cpp, printoptions/KindPrintSetUp.cpp, printoptions/PrintOptions.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 5 more.</extracomment>
            <translation>Error de impresión</translation>
        </message>
        <message>
            <source>There is no puzzle to print yet.</source>
            <comment>kPrintErrorMsg1</comment>
            <extracomment>Key App.kPrintErrorMsg1.
Used in printoptions/KindPrintSetUp.cpp, printoptions/PrintOptions.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/JumbleOptionsWnd.cpp and 3 more.</extracomment>
            <translation>Todavía no hay ningún pasatiempo que imprimir.</translation>
        </message>
        <message>
            <source>Save Message</source>
            <comment>kSaveMsg</comment>
            <extracomment>Key App.kSaveMsg.
Used in dictionary/ui/DictionaryWindow.cpp, documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>You have not created a puzzle to SAVE, start adding a few words.</source>
            <comment>kSaveMsg1</comment>
            <extracomment>Key App.kSaveMsg1.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>No has creado ningún pasatiempo que GUARDAR; empieza añadiendo algunas palabras.</translation>
        </message>
        <message>
            <source>Quorvane Help Not Found.</source>
            <comment>kHelpMsg</comment>
            <extracomment>Key App.kHelpMsg.
Used in mainwindow/ui/MainWindowHelpMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>No se encuentra la ayuda de Quorvane.</translation>
        </message>
        <message>
            <source>Locate/download the RUrodEzo.pdf for an explanation of the program features and for sample printouts.</source>
            <comment>kHelpMsg1</comment>
            <extracomment>Key App.kHelpMsg1.
Used in mainwindow/ui/MainWindowHelpMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Busca o descarga el archivo RUrodEzo.pdf: explica las funciones del programa e incluye ejemplos impresos.</translation>
        </message>
        <message>
            <source>Locate/download the QVXSamples.pdf for sample printouts.</source>
            <comment>kHelpMsg3</comment>
            <extracomment>Key App.kHelpMsg3.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Busca o descarga el archivo QVXSamples.pdf con ejemplos impresos.</translation>
        </message>
        <message>
            <source>Quorvane Help. Samples not Found.</source>
            <comment>kHelpMsg2</comment>
            <extracomment>Key App.kHelpMsg2.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Ayuda de Quorvane: no se encuentran los ejemplos.</translation>
        </message>
        <message>
            <source>Heading Size Error</source>
            <comment>kHeadingSize</comment>
            <extracomment>Key App.kHeadingSize.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Error de tamaño del título</translation>
        </message>
        <message>
            <source>Puzzle Heading too long for the selected Font size.</source>
            <comment>kHeadingSize1</comment>
            <extracomment>Key App.kHeadingSize1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>El título del pasatiempo es demasiado largo para el tamaño de letra elegido.</translation>
        </message>
        <message>
            <source>Word Entry Error</source>
            <comment>kWordEntryError</comment>
            <extracomment>Key App.kWordEntryError.
Used in documents/Documents.cpp, gridview/GridView.cpp, model/Engine.cpp.</extracomment>
            <translation>Error al introducir la palabra</translation>
        </message>
        <message>
            <source>The Word will not fit in the chosen location! Try again.</source>
            <comment>kWordEntryError1</comment>
            <extracomment>Key App.kWordEntryError1.
Used in documents/Documents.cpp, model/Engine.cpp.</extracomment>
            <translation>La palabra no cabe en el lugar elegido. Vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>Invalid File Error</source>
            <comment>kInvalidFileError</comment>
            <extracomment>Key App.kInvalidFileError.
Used in documents/Documents.cpp.</extracomment>
            <translation>Archivo no válido</translation>
        </message>
        <message>
            <source>Try Importing Old QV Files from the File menu option.</source>
            <comment>kInvalidFileError1</comment>
            <extracomment>Key App.kInvalidFileError1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Prueba a importar archivos QV antiguos desde el menú Archivo.</translation>
        </message>
        <message>
            <source>Deletion Error</source>
            <comment>kDeleteError</comment>
            <extracomment>Key App.kDeleteError.
Used in model/RemoveRelocate.cpp.</extracomment>
            <translation>Error al borrar</translation>
        </message>
        <message>
            <source>You can't delete the first word. Select NEW Crossword to start again.</source>
            <comment>kDeleteError1</comment>
            <extracomment>Key App.kDeleteError1.
Used in model/RemoveRelocate.cpp.</extracomment>
            <translation>No puedes borrar la primera palabra. Elige Nuevo para empezar de nuevo.</translation>
        </message>
        <message>
            <source>Word Selection Error</source>
            <comment>kWordJumbleError</comment>
            <extracomment>Key App.kWordJumbleError.
Used in printoptions/KindPrintSetUp.cpp, printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Error al elegir la palabra</translation>
        </message>
        <message>
            <source>Select another word to Jumble. There are insufficient letters to create the puzzle.</source>
            <comment>kWordJumbleError1</comment>
            <extracomment>Key App.kWordJumbleError1.
Used in printoptions/KindPrintSetUp.cpp, printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Elige otra palabra para revolver. No hay letras suficientes para crear el pasatiempo.</translation>
        </message>
        <message>
            <source>File Error</source>
            <comment>kFormatError</comment>
            <extracomment>Key App.kFormatError.
Used in gridview/GridView.cpp, host/OpenDocument.cpp, printoptions/ui/CartoonJumbleWnd.cpp, shell/BatchPrint.cpp and 1 more.</extracomment>
            <translation>Error de archivo</translation>
        </message>
        <message>
            <source>I can't open this fileas it is not the right format?</source>
            <comment>kFormatError1</comment>
            <extracomment>Key App.kFormatError1.
Used in gridview/GridView.cpp, host/OpenDocument.cpp, printoptions/ui/CartoonJumbleWnd.cpp, shell/BatchPrint.cpp and 1 more.</extracomment>
            <translation>No puedo abrir este archivo: ¿quizá no tiene el formato correcto?</translation>
        </message>
        <message>
            <source>Dictionary Error</source>
            <comment>kDictionaryError</comment>
            <extracomment>Key App.kDictionaryError.
Used in dictionary/ADictionary.cpp, dictionary/DictionaryLoading.cpp, dictionary/DictionarySearch.cpp, dictionary/FoundWords.cpp and 1 more.</extracomment>
            <translation>Error del diccionario</translation>
        </message>
        <message>
            <source>No words found yet, Click SEARCH to try again or Cancel.</source>
            <comment>kDictionaryError1</comment>
            <extracomment>Key App.kDictionaryError1.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Aún no se han encontrado palabras. Haz clic en BUSCAR para volver a intentarlo o en Cancelar.</translation>
        </message>
        <message>
            <source>Shape Crossword Error</source>
            <comment>kShapeCrosswordError</comment>
            <extracomment>Key App.kShapeCrosswordError.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Error del crucigrama con forma</translation>
        </message>
        <message>
            <source>You can't have a shape and graphic on the same puzzle. The shape will be removed.</source>
            <comment>kShapeCrosswordError1</comment>
            <extracomment>Key App.kShapeCrosswordError1.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Un pasatiempo no puede tener a la vez una forma y una imagen. Se quitará la forma.</translation>
        </message>
        <message>
            <source>Import Error</source>
            <comment>kImportErrorMsg</comment>
            <extracomment>Key App.kImportErrorMsg.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Error de importación</translation>
        </message>
        <message>
            <source>Clipboard text is in the wrong format. Try a different Import option.</source>
            <comment>kImportErrorMsg1</comment>
            <extracomment>Key App.kImportErrorMsg1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>El texto del portapapeles tiene un formato incorrecto. Prueba otra opción de importación.</translation>
        </message>
        <message>
            <source>Quorvane Error</source>
            <comment>kHTMLExportErrorMsg</comment>
            <extracomment>Key App.kHTMLExportErrorMsg.
Used in webexport/WebExport.cpp, webexport/ui/WebExportInstall.cpp.</extracomment>
            <translation>Error de Quorvane</translation>
        </message>
        <message>
            <source>There is no crossword puzzle to export.</source>
            <comment>kHTMLExportErrorMsg1</comment>
            <extracomment>Key App.kHTMLExportErrorMsg1.
Used in webexport/WebExport.cpp, webexport/ui/WebExportInstall.cpp.</extracomment>
            <translation>No hay ningún crucigrama que exportar.</translation>
        </message>
        <message>
            <source>Puzzle Size Error</source>
            <comment>kGridSizeErrorMsg</comment>
            <extracomment>Key App.kGridSizeErrorMsg.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Error de tamaño del pasatiempo</translation>
        </message>
        <message>
            <source>The grid size has been adjusted to fit your largest word.</source>
            <comment>kGridSizeErrorMsg1</comment>
            <extracomment>Key App.kGridSizeErrorMsg1.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>El tamaño de la cuadrícula se ha ajustado a tu palabra más larga.</translation>
        </message>
        <message>
            <source>Shape Size Error</source>
            <comment>kShapeErrorMsg</comment>
            <extracomment>Key App.kShapeErrorMsg.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Error de tamaño de la forma</translation>
        </message>
        <message>
            <source>The puzzle size is smaller than 25x20, the shape will be removed.</source>
            <comment>kShapeErrorMsg1</comment>
            <extracomment>Key App.kShapeErrorMsg1.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>El pasatiempo es menor de 25x20; se quitará la forma.</translation>
        </message>
        <message>
            <source>Puzzle Error</source>
            <comment>kCurrentEntryError</comment>
            <extracomment>Key App.kCurrentEntryError.
Used in dialogs/PrintedKind.cpp, dialogs/ui/CurrentWnd.cpp, render/games/CodeWords.cpp.</extracomment>
            <translation>Error del pasatiempo</translation>
        </message>
        <message>
            <source>No current puzzle to use. Create a puzzle or use the Dictionary to create one.</source>
            <comment>kCurrentEntryError1</comment>
            <extracomment>Key App.kCurrentEntryError1.
Used in dialogs/PrintedKind.cpp, dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>No hay ningún pasatiempo actual. Crea uno o usa el diccionario para crearlo.</translation>
        </message>
        <message>
            <source>You haven't entered any clues yet!
</source>
            <comment>kClueToolMsg</comment>
            <extracomment>Key App.kClueToolMsg.
Used in wordlists/ui/WordListCommands.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>¡Todavía no has escrito ninguna pista!
</translation>
        </message>
        <message>
            <source>Relocation Error</source>
            <comment>kSetsizeMsg</comment>
            <extracomment>Key App.kSetsizeMsg.
Used in mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Error al recolocar</translation>
        </message>
        <message>
            <source>Error Alert</source>
            <comment>kErrorAlert</comment>
            <extracomment>Key App.kErrorAlert.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ShapeWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp and 10 more.</extracomment>
            <translation>Aviso de error</translation>
        </message>
        <message>
            <source>Import aborted.</source>
            <comment>kErrorAlert1</comment>
            <extracomment>Key App.kErrorAlert1.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ImportPreview.cpp, dictionary/ui/ImportPreviewWnd.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Importación cancelada.</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzles size</source>
            <comment>kErrorAlert2</comment>
            <extracomment>Key App.kErrorAlert2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>La palabra que has escrito es demasiado larga para el tamaño actual del pasatiempo</translation>
        </message>
        <message>
            <source>Words must be more than one character.</source>
            <comment>kErrorAlert3</comment>
            <extracomment>Key App.kErrorAlert3.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.</extracomment>
            <translation>Las palabras deben tener más de un carácter.</translation>
        </message>
        <message>
            <source>The word you entered has spaces which are not allowed. Please re-enter the word with the spaces removed.
</source>
            <comment>kErrorAlert4</comment>
            <extracomment>Key App.kErrorAlert4.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>La palabra que has escrito contiene espacios, que no están permitidos. Vuelve a escribirla sin espacios.
</translation>
        </message>
        <message>
            <source>Double entry warning</source>
            <comment>kErrorAlert5</comment>
            <extracomment>Key App.kErrorAlert5.
Used in wordlists/WordEntry.cpp.</extracomment>
            <translation>Aviso de palabra repetida</translation>
        </message>
        <message>
            <source>This word already exists, do you want to add it anyway?</source>
            <comment>kErrorAlert6</comment>
            <extracomment>Key App.kErrorAlert6.
Used in wordlists/WordEntry.cpp.</extracomment>
            <translation>Esta palabra ya existe. ¿Quieres añadirla de todos modos?</translation>
        </message>
        <message>
            <source>Insufficient squares coloured in. It may not be possible to generate a Shape Puzzle!</source>
            <comment>kErrorAlert7</comment>
            <extracomment>Key App.kErrorAlert7.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>No hay suficientes casillas coloreadas. ¡Puede que no sea posible generar un pasatiempo con forma!</translation>
        </message>
        <message>
            <source>Please run on Mac OS X 10.9+</source>
            <comment>kErrorAlert10</comment>
            <extracomment>Key App.kErrorAlert10.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Se necesita Mac OS X 10.9 o posterior</translation>
        </message>
        <message>
            <source>The word doesn't seem to fit and has been deleted.
</source>
            <comment>kErrorAlert11</comment>
            <extracomment>Key App.kErrorAlert11.
Used in gridview/GridView.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Parece que la palabra no cabe y se ha borrado.
</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzles size</source>
            <comment>kErrorAlert12</comment>
            <extracomment>Key App.kErrorAlert12.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>La palabra que has escrito es demasiado larga para el tamaño actual del pasatiempo</translation>
        </message>
        <message>
            <source>The file that you have just Opened appears to be in the wrong format. The Zorveth will try extract as many words as possible.
</source>
            <comment>kErrorAlert13</comment>
            <extracomment>Key App.kErrorAlert13.
Used in wordlists/WordLists.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Parece que el archivo que acabas de abrir tiene un formato incorrecto. Zorveth intentará extraer tantas palabras como sea posible.
</translation>
        </message>
        <message>
            <source>Your picture was saved.</source>
            <comment>kErrorAlert14</comment>
            <extracomment>Key App.kErrorAlert14.
Used in gridview/GridView.cpp.</extracomment>
            <translation>La imagen se ha guardado.</translation>
        </message>
        <message>
            <source>Your picture was not saved.</source>
            <comment>kErrorAlert15</comment>
            <extracomment>Key App.kErrorAlert15.
Used in gridview/GridView.cpp.</extracomment>
            <translation>La imagen no se ha guardado.</translation>
        </message>
        <message>
            <source>Web Page Exports are only available for Standard Crossword Puzzles.
</source>
            <comment>kErrorAlert16</comment>
            <extracomment>Key App.kErrorAlert16.
Used in webexport/PlayableSet.cpp, webexport/StaticPage.cpp, webexport/WebExport.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>La exportación a página web solo está disponible para crucigramas estándar.
</translation>
        </message>
        <message>
            <source>There is no graphic to remove.</source>
            <comment>kErrorAlert17</comment>
            <extracomment>Key App.kErrorAlert17.
Used in gridview/GridView.cpp.</extracomment>
            <translation>No hay ninguna imagen que quitar.</translation>
        </message>
        <message>
            <source>This is not a Version 3 or Version 4 Crossword File.</source>
            <comment>kErrorAlert18</comment>
            <extracomment>Key App.kErrorAlert18.
Used in documents/Documents.cpp.</extracomment>
            <translation>No es un archivo de crucigrama de la versión 3 o 4.</translation>
        </message>
        <message>
            <source>You have loaded a wordlist but you still need to add the CLUES.
Close this window and add the clues before printing.</source>
            <comment>kErrorAlert19</comment>
            <extracomment>Key App.kErrorAlert19.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).</extracomment>
            <translation>Has cargado una lista de palabras, pero aún tienes que añadir las PISTAS.
Cierra esta ventana y añade las pistas antes de imprimir.</translation>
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
            <translation>El pasatiempo de definiciones se imprimirá, pero con esta opción NO habrá solución.
Para obtener el mejor resultado, crea un crucigrama completo y usa el botón Usar actual.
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
            <translation>El pasatiempo de palabras desordenadas se imprimirá, pero con esta opción NO habrá pistas.
Para obtener el mejor resultado, crea un crucigrama completo y usa el botón Usar actual.
</translation>
        </message>
        <message>
            <source>Click on an empty square!</source>
            <comment>kErrorAlert22</comment>
            <extracomment>Key App.kErrorAlert22.
Used in gridview/GridView.cpp.</extracomment>
            <translation>¡Haz clic en una casilla vacía!</translation>
        </message>
        <message>
            <source>Open Dictionary</source>
            <comment>kOpenDictBtn</comment>
            <extracomment>Key App.kOpenDictBtn.
Used in dictionary/ui/DictionaryWindow.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Abrir diccionario</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kSaveList</comment>
            <extracomment>Key App.kSaveList.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Save List</source>
            <comment>kSaveListTip</comment>
            <extracomment>Key App.kSaveListTip.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Guardar lista</translation>
        </message>
        <message>
            <source>Use Word List</source>
            <comment>kApply1</comment>
            <extracomment>Key App.kApply1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Usar lista</translation>
        </message>
        <message>
            <source>Search</source>
            <comment>kSearch</comment>
            <extracomment>Key App.kSearch.
Used in dictionary/ui/DictionaryWindow.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Search Dictionary for Words</source>
            <comment>kSearch1</comment>
            <extracomment>Key App.kSearch1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Buscar palabras en el diccionario</translation>
        </message>
        <message>
            <source>Change Dictionary</source>
            <comment>kOpenDictBtn1</comment>
            <extracomment>Key App.kOpenDictBtn1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Cambiar diccionario</translation>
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
            <translation>.*        = una o más letras
{x}      = exactamente x letras
{x,y}   = mín. x, máx. y letras
{x,}     = x letras o más
AB{1,} = «AB» y luego 1 o más letras
{1,4}P = de 1 a 4 letras y luego «P»</translation>
        </message>
        <message>
            <source>Search Pattern</source>
            <comment>kSearchDictHelp1</comment>
            <extracomment>Key App.kSearchDictHelp1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Patrón de búsqueda</translation>
        </message>
        <message>
            <source>Search Entry</source>
            <comment>kSearchDictHelp2</comment>
            <extracomment>Key App.kSearchDictHelp2.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Texto de búsqueda</translation>
        </message>
        <message>
            <source>Max Words (200)</source>
            <comment>kSearchDictHelp3</comment>
            <extracomment>Key App.kSearchDictHelp3.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Máx. palabras (200)</translation>
        </message>
        <message>
            <source>Words and Clues</source>
            <comment>kWordsClues</comment>
            <extracomment>Key App.kWordsClues.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Palabras y pistas</translation>
        </message>
        <message>
            <source>Words Only</source>
            <comment>kWordsOnly</comment>
            <extracomment>Key App.kWordsOnly.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Solo palabras</translation>
        </message>
        <message>
            <source>Dictionary Search Options</source>
            <comment>kDictionarySearchTitle</comment>
            <extracomment>Key App.kDictionarySearchTitle.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Opciones de búsqueda en el diccionario</translation>
        </message>
        <message>
            <source>Open Dictionary</source>
            <comment>kOpenDictBtn2</comment>
            <extracomment>Key App.kOpenDictBtn2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abrir diccionario</translation>
        </message>
        <message>
            <source>Problem loading dictionary. Please locate the file 'Default Dictionary.txt' in the Quorvane application folder.
</source>
            <comment>kDictionaryError2</comment>
            <extracomment>Key App.kDictionaryError2.
Used in dictionary/DictionaryLoading.cpp, wordlists/ClueDictionary.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Problema al cargar el diccionario. Busca el archivo «Default Dictionary.txt» en la carpeta de la aplicación Quorvane.
</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Jumble Word Puzzle. Use the &quot;Test Word&quot; button to check. Make your selections and then click OK. </source>
            <comment>kPrintJumble</comment>
            <extracomment>Key App.kPrintJumble.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintJumbleWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>No todas las palabras de la lista cumplen las condiciones para crear el pasatiempo de palabras revueltas. Usa el botón «Probar» para comprobarlo. Haz tu elección y después haz clic en Aceptar. </translation>
        </message>
        <message>
            <source>Enter A Title for your Puzzle</source>
            <comment>kPrintJumble1</comment>
            <extracomment>Key App.kPrintJumble1.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Escribe un título para tu pasatiempo</translation>
        </message>
        <message>
            <source>Enter Puzzle Instructions</source>
            <comment>kPrintJumble2</comment>
            <extracomment>Key App.kPrintJumble2.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Escribe las instrucciones del pasatiempo</translation>
        </message>
        <message>
            <source>Jumble Clue:</source>
            <comment>kPrintJumble3</comment>
            <extracomment>Key App.kPrintJumble3.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Pista secreta:</translation>
        </message>
        <message>
            <source>Select Jumble Word:</source>
            <comment>kPrintJumble4</comment>
            <extracomment>Key App.kPrintJumble4.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Elige la palabra secreta:</translation>
        </message>
        <message>
            <source>Test Word</source>
            <comment>kTestWordBtn</comment>
            <extracomment>Key App.kTestWordBtn.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Probar</translation>
        </message>
        <message>
            <source>Quorvane Puzzles</source>
            <comment>kPuzzlesTitle</comment>
            <extracomment>Key App.kPuzzlesTitle.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Pasatiempos de Quorvane</translation>
        </message>
        <message>
            <source>Click on the puzzle to see a preview and description and then click the create button. Closing this window will take you back to standard crossword creator.</source>
            <comment>kPuzzlesTitle1</comment>
            <extracomment>Key App.kPuzzlesTitle1.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Haz clic en un pasatiempo para ver una vista previa y una descripción, y después haz clic en el botón Crear. Al cerrar esta ventana vuelves al creador de crucigramas estándar.</translation>
        </message>
        <message>
            <source>Miscellaneous</source>
            <comment>kPuzzlesTitle2</comment>
            <extracomment>Key App.kPuzzlesTitle2.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Varios</translation>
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
            <translation>Crucigrama comunicativo </translation>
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
            <translation>Un profesor de idiomas propuso este crucigrama como ejercicio de expresión oral.

Los alumnos trabajan en parejas con una barrera entre ellos: uno tiene todas las palabras verticales y el otro las horizontales.

Cada uno intenta que su compañero complete el crucigrama definiéndole la palabra que tiene delante (sin decirla).

Este tipo de crucigrama también sirve para alumnos con más dificultades si se les da la mitad de las palabras.
</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <comment>kWorksheetMsgPT2</comment>
            <extracomment>Key App.kWorksheetMsgPT2.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Crucigrama cifrado</translation>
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
            <translation>Una variante interesante pensada para poner a prueba al alumno.

Cada letra del pasatiempo está codificada con un número; cuanto más difícil es el nivel elegido, menos letras se muestran.

Para hacerlo más interesante, puedes añadir un mensaje cifrado al pie del pasatiempo.

Este pasatiempo puede usarse aunque no hayas escrito las pistas: basta con una lista de palabras.

Puede darse al final de un tema, cuando los alumnos ya están algo familiarizados con los términos.
</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <comment>kWorksheetMsgPT4</comment>
            <extracomment>Key App.kWorksheetMsgPT4.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Crucigrama a ciegas</translation>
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
            <translation>Este pasatiempo se añadió tarde en el desarrollo de Quorvane.

Es básicamente un crucigrama estándar sin casillas negras.

Lo propuso un profesor que usaba QV y quería un pasatiempo que supusiera un reto mayor.

Sin casillas negras, los alumnos tienen que pensar mucho más, porque no saben la longitud de la respuesta y deben barajar más posibilidades.
</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <comment>kWorksheetMsgPT6</comment>
            <extracomment>Key App.kWorksheetMsgPT6.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Sopa de letras estándar</translation>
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
            <translation>Las sopas de letras complementan perfectamente los crucigramas como herramienta de lectoescritura.

Si la prioridad es la ortografía de la lista semanal, recomiendo usar este pasatiempo antes de presentar un crucigrama, en el que lo prioritario es el significado de la palabra.

Las palabras pueden ir en 2, 4 u 8 direcciones para aumentar o reducir la dificultad.

Por último, la lista de palabras puede imprimirse en formato ESTÁNDAR, ANAGRAMA o INCOMPLETO (letras que faltan).
</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <comment>kWorksheetMsgPT8</comment>
            <extracomment>Key App.kWorksheetMsgPT8.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Sopa de letras con pistas</translation>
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
            <translation>Las sopas de letras complementan perfectamente los crucigramas.

Si la prioridad es la ortografía de la lista semanal, recomiendo una sopa de letras estándar; si quieres presentar el significado junto con la ortografía, este es el pasatiempo adecuado.

Las palabras pueden ir en 2, 4 u 8 direcciones para aumentar o reducir la dificultad.

En lugar de la lista de palabras se imprimen las pistas bajo el pasatiempo, lo que supone para los alumnos un proceso algo más abstracto.
</translation>
        </message>
        <message>
            <source>Circle Find-A-Word</source>
            <comment>kWorksheetMsgPT10</comment>
            <extracomment>Key App.kWorksheetMsgPT10.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Sopa de letras circular</translation>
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
            <translation>Esta sopa de letras es todo un reto por la disposición circular de las letras.

Úsala para hacer algo un poco distinto. Prueba a proyectarla en la pizarra digital y pide a los alumnos que salgan a señalar las palabras.

Las palabras pueden ir en 2, 4 u 8 direcciones para aumentar o reducir la dificultad.

Por último, la lista de palabras puede imprimirse en formato ESTÁNDAR, ANAGRAMA o INCOMPLETO (letras que faltan).
</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <comment>kWorksheetMsgPT12</comment>
            <extracomment>Key App.kWorksheetMsgPT12.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras revueltas</translation>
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
            <translation>El pasatiempo básico de palabras revueltas.

Primero hay que ordenar las letras para formar palabras del tema o de la lista semanal que se está estudiando.

Después hay que ordenar las letras recuadradas de cada una de esas palabras para descubrir la respuesta final.

Recuerda que la palabra que elijas como respuesta debe tener letras que aparezcan en las otras palabras.

Usa el botón PROBAR para saber si hay letras suficientes para formar la palabra elegida.
</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <comment>kWorksheetMsgPT14</comment>
            <extracomment>Key App.kWorksheetMsgPT14.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras revueltas con pistas</translation>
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
            <translation>Parecido a las palabras revueltas con viñeta.

Primero hay que ordenar las palabras, pero esta vez con ayuda de las pistas.

Después hay que ordenar las letras recuadradas de cada una de esas palabras para descubrir la respuesta final.

Recuerda que la palabra que elijas como respuesta debe tener letras que aparezcan en las otras palabras.

Usa el botón PROBAR para saber si hay letras suficientes para formar la palabra elegida.
</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <comment>kWorksheetMsgPT16</comment>
            <extracomment>Key App.kWorksheetMsgPT16.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras revueltas con viñeta</translation>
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
            <translation>Un pasatiempo que permite añadir un toque de humor del profesor.

Primero hay que ordenar las palabras.

Después hay que ordenar las letras recuadradas de cada una de esas palabras para descubrir la respuesta final.

Recuerda que la palabra que elijas como respuesta debe tener letras que aparezcan en las otras palabras.

Usa el botón PROBAR para saber si hay letras suficientes para formar la palabra elegida.

Añade una viñeta de tu elección relacionada con el tema de la lista y después un pie ingenioso para completar el pasatiempo. 
</translation>
        </message>
        <message>
            <source>Word Match</source>
            <comment>kWorksheetMsgPT18</comment>
            <extracomment>Key App.kWorksheetMsgPT18.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Relacionar palabras</translation>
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
            <translation>Una ficha de repaso excelente.

Las respuestas están a la izquierda y las definiciones o pistas, en orden aleatorio, a la derecha.

Basta con escribir el número de la pista junto a la definición que le corresponde. 

</translation>
        </message>
        <message>
            <source>Code Words</source>
            <comment>kWorksheetMsgPT20</comment>
            <extracomment>Key App.kWorksheetMsgPT20.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras en clave</translation>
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
            <translation>Un pasatiempo sencillo pero exigente. Con las pistas y las letras de las respuestas en código numérico, hay que desentrañar el pasatiempo.

Debajo puede darse una pista secreta opcional basada en las palabras cifradas.

</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <comment>kWorksheetMsgPT22</comment>
            <extracomment>Key App.kWorksheetMsgPT22.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Definiciones</translation>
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
            <translation>Nada complicado: usa esta ficha para un examen de definiciones o para practicar antes de un examen.

La lista de palabras se imprime a la izquierda y a la derecha hay líneas para escribir la definición.

Puedes elegir cuántas líneas se imprimen para escribir las definiciones. 

</translation>
        </message>
        <message>
            <source>Delete All Clues</source>
            <comment>kClearAllTip</comment>
            <extracomment>Key App.kClearAllTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Borrar todas las pistas</translation>
        </message>
        <message>
            <source>Open Custom Dictionary</source>
            <comment>kOpenDictTip</comment>
            <extracomment>Key App.kOpenDictTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Abrir diccionario personal</translation>
        </message>
        <message>
            <source>Search All</source>
            <comment>kSearchAll</comment>
            <extracomment>Key App.kSearchAll.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Buscar todas</translation>
        </message>
        <message>
            <source>Search Dictionary for All Answers</source>
            <comment>kSearchAllTip</comment>
            <extracomment>Key App.kSearchAllTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Buscar en el diccionario todas las respuestas</translation>
        </message>
        <message>
            <source>Export Formatted Clues</source>
            <comment>kFileExportTip</comment>
            <extracomment>Key App.kFileExportTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Exportar pistas con formato</translation>
        </message>
        <message>
            <source>Search Dictionary for Current Answer</source>
            <comment>kSearchTip</comment>
            <extracomment>Key App.kSearchTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Buscar en el diccionario la respuesta actual</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>kNext</comment>
            <extracomment>Key App.kNext.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Siguiente</translation>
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
            <translation>Pistas</translation>
        </message>
        <message>
            <source>Return Key = NEXT, Left Arrow = PREVIOUS, Right Arrow = NEXT</source>
            <comment>kClueEntryTitle1</comment>
            <extracomment>Key App.kClueEntryTitle1.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Intro = SIGUIENTE, flecha izquierda = ANTERIOR, flecha derecha = SIGUIENTE</translation>
        </message>
        <message>
            <source>Enter your clues for each answer or click the Search button to check the dictionary for a clue. Search All button to find clues for ALL words.</source>
            <comment>kClueEntryTitle2</comment>
            <extracomment>Key App.kClueEntryTitle2.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Escribe una pista para cada respuesta o haz clic en Buscar para buscar una pista en el diccionario. Buscar todas busca pistas para TODAS las palabras.</translation>
        </message>
        <message>
            <source>Answer:</source>
            <comment>kClueEntryTitle3</comment>
            <extracomment>Key App.kClueEntryTitle3.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Respuesta:</translation>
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
            <translation>Crear un crucigrama comunicativo: usa la lista actual, abre una nueva o crea una lista con el diccionario para este crucigrama comunicativo.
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
            <translation>Crear un crucigrama cifrado: usa la lista actual, abre una nueva o crea una lista con el diccionario para este crucigrama cifrado.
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
            <translation>Crear un crucigrama a ciegas: usa la lista actual, abre una nueva o crea una lista con el diccionario para este crucigrama a ciegas.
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
            <translation>Crear una sopa de letras: usa la lista actual, abre una nueva o crea una lista con el diccionario para esta sopa de letras.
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
            <translation>Crear una sopa de letras con pistas: usa la lista actual, abre una nueva o crea una lista con el diccionario para esta sopa de letras con pistas.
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
            <translation>Crear una sopa de letras circular: usa la lista actual, abre una nueva o crea una lista con el diccionario para esta sopa de letras circular.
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
            <translation>Crear palabras revueltas: usa la lista actual, abre una nueva o crea una lista con el diccionario para este pasatiempo de palabras revueltas.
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
            <translation>Crear palabras revueltas con pistas: usa la lista actual o crea una lista del diccionario CON pistas para este pasatiempo. Nota: ¡este pasatiempo necesita pistas!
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
            <translation>Crear palabras revueltas con viñeta: usa la lista actual, abre una nueva o crea una lista con el diccionario para este pasatiempo con viñeta.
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
            <translation>Crear un pasatiempo de relacionar palabras: usa la lista actual o crea una lista con el diccionario para este pasatiempo.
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
            <translation>Crear palabras en clave: usa la lista actual o crea una lista con el diccionario para este pasatiempo de palabras en clave.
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
            <translation>Crear un pasatiempo de definiciones: usa la lista actual, abre una nueva o crea una lista con el diccionario para este pasatiempo.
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
            <translation>Crear un crucigrama: usa la lista actual, abre una nueva o crea una lista con el diccionario para este crucigrama estándar.
</translation>
        </message>
        <message>
            <source>Puzzle Request</source>
            <comment>kCurrentTitle</comment>
            <extracomment>Key App.kCurrentTitle.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Elegir pasatiempo</translation>
        </message>
        <message>
            <source>Crossword Size</source>
            <comment>kSizeTitle</comment>
            <extracomment>Key App.kSizeTitle.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Tamaño del crucigrama</translation>
        </message>
        <message>
            <source>Manual Placement</source>
            <comment>kManualTitle</comment>
            <extracomment>Key App.kManualTitle.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Colocación manual</translation>
        </message>
        <message>
            <source>Crossword Shape Creator</source>
            <comment>kShapeTitle</comment>
            <extracomment>Key App.kShapeTitle.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Creador de formas de crucigrama</translation>
        </message>
        <message>
            <source>Clear</source>
            <comment>kClear</comment>
            <extracomment>Key App.kClear.
Used in dialogs/ui/ShapeWnd.cpp, printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Borrar</translation>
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
            <translation>Los crucigramas con forma usan una cuadrícula de 25x20. Cuanto más detalle coloreas, más palabras caben.</translation>
        </message>
        <message>
            <source>No Shape Selected</source>
            <comment>kShapeTitle2</comment>
            <extracomment>Key App.kShapeTitle2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ninguna forma elegida</translation>
        </message>
        <message>
            <source>Save Your Crossword Shape</source>
            <comment>kShapeTitle3</comment>
            <extracomment>Key App.kShapeTitle3.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Guarda la forma de tu crucigrama</translation>
        </message>
        <message>
            <source>Shape Save</source>
            <comment>kShapeTitle4</comment>
            <extracomment>Key App.kShapeTitle4.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Guardar forma</translation>
        </message>
        <message>
            <source>Import Preview</source>
            <comment>kImportTitle</comment>
            <extracomment>Key App.kImportTitle.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Vista previa de la importación</translation>
        </message>
        <message>
            <source>Check the preview and click OK to continue the process. If nothing appears then the file is not in the correct format. Limit of 200 Words.</source>
            <comment>kImportTitle1</comment>
            <extracomment>Key App.kImportTitle1.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Revisa la vista previa y haz clic en Aceptar para continuar. Si no aparece nada, el archivo no tiene el formato correcto. Límite de 200 palabras.</translation>
        </message>
        <message>
            <source>eg   Word : Clue      OR  Word Clue
       Word : Clue              Word Clue</source>
            <comment>kImportTitle2</comment>
            <extracomment>Key App.kImportTitle2.
Used in dictionary/ui/ImportPreviewWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>p. ej.  Palabra : Pista      O  Palabra Pista
          Palabra : Pista           Palabra Pista</translation>
        </message>
        <message>
            <source>Word	Clue</source>
            <comment>kImportTitle3</comment>
            <extracomment>Key App.kImportTitle3.
Used in dictionary/ui/ImportPreviewWnd.cpp.
The rows of a pop-up menu, one a line: keep all 1 lines, in this order.
A tab separates the two column headings: keep it.</extracomment>
            <translation>Palabra	Pista</translation>
        </message>
        <message>
            <source>Web Page Options</source>
            <comment>kHTMLTitle</comment>
            <extracomment>Key App.kHTMLTitle.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Opciones de la página web</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kHTML1</comment>
            <extracomment>Key App.kHTML1.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Elige las opciones con los botones de abajo y haz clic en Aceptar. Puedes guardarlas como predeterminadas en la ventana de preferencias.</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kHTML2</comment>
            <extracomment>Key App.kHTML2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Elige las opciones con los botones de abajo y haz clic en Aceptar. Puedes guardarlas como predeterminadas en la ventana de preferencias.</translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.  NB: Don't use single quotes ' in these boxes!</source>
            <comment>kHTML3</comment>
            <extracomment>Key App.kHTML3.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Título del pasatiempo. Nota: ¡no uses comillas simples ' aquí!</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kHTML4</comment>
            <extracomment>Key App.kHTML4.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Escribe las instrucciones para el encabezado del pasatiempo.</translation>
        </message>
        <message>
            <source>Click box to change colour</source>
            <comment>kHTML5</comment>
            <extracomment>Key App.kHTML5.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Clic para cambiar el color</translation>
        </message>
        <message>
            <source>Standard Clues</source>
            <comment>kOptionStandardClue</comment>
            <extracomment>Key App.kOptionStandardClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Pistas normales</translation>
        </message>
        <message>
            <source>Anagram Clues</source>
            <comment>kOptionAnagramClue</comment>
            <extracomment>Key App.kOptionAnagramClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Pistas de anagrama</translation>
        </message>
        <message>
            <source>Mystery Clues</source>
            <comment>kOptionMysteryClue</comment>
            <extracomment>Key App.kOptionMysteryClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Pistas incompletas</translation>
        </message>
        <message>
            <source>Append Answer Length</source>
            <comment>kOptionClueLength</comment>
            <extracomment>Key App.kOptionClueLength.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Añadir longitud</translation>
        </message>
        <message>
            <source>Print Solution</source>
            <comment>kOptionPrintSolution</comment>
            <extracomment>Key App.kOptionPrintSolution.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Imprimir solución</translation>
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
            <translation>Fondo</translation>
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
            <translation>Imprime el crucigrama y resuélvelo. Cuando termines, comprueba la solución en línea.</translation>
        </message>
        <message>
            <source>Crossword Save Successful!</source>
            <comment>kSaveOK</comment>
            <extracomment>Key App.kSaveOK.
Used in host/ui/SaveprogressWnd.cpp.</extracomment>
            <translation>¡Crucigrama guardado!</translation>
        </message>
        <message>
            <source>Border</source>
            <comment>kPrintJumble5</comment>
            <extracomment>Key App.kPrintJumble5.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Borde</translation>
        </message>
        <message>
            <source>Solution Clue</source>
            <comment>kPrintJumble6</comment>
            <extracomment>Key App.kPrintJumble6.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Pista secreta</translation>
        </message>
        <message>
            <source>Colour</source>
            <comment>kPrintJumble7</comment>
            <extracomment>Key App.kPrintJumble7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Color</translation>
        </message>
        <message>
            <source>Code Word Printing Options</source>
            <comment>kPrintJumbleTitle</comment>
            <extracomment>Key App.kPrintJumbleTitle.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Opciones de impresión: palabras en clave</translation>
        </message>
        <message>
            <source>Word Jumble Printing Options</source>
            <comment>kPrintJumbleTitle1</comment>
            <extracomment>Key App.kPrintJumbleTitle1.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Opciones de impresión: palabras revueltas</translation>
        </message>
        <message>
            <source>Clue Jumble Printing Options</source>
            <comment>kPrintJumbleTitle2</comment>
            <extracomment>Key App.kPrintJumbleTitle2.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Opciones de impresión: revueltas con pistas</translation>
        </message>
        <message>
            <source>Solution</source>
            <comment>kPrintJumble8</comment>
            <extracomment>Key App.kPrintJumble8.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Solución</translation>
        </message>
        <message>
            <source>Enter Cartoon Caption:</source>
            <comment>kPrintJumble9</comment>
            <extracomment>Key App.kPrintJumble9.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Pie de la viñeta:</translation>
        </message>
        <message>
            <source>Drag &amp; Drop Graphic Here</source>
            <comment>kPrintJumble10Tip</comment>
            <extracomment>Key App.kPrintJumble10Tip.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Arrastra y suelta aquí la imagen</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Cartoon Jumble. Use the &quot;Test Word&quot; button to check and then click OK. </source>
            <comment>kPrintJumble10</comment>
            <extracomment>Key App.kPrintJumble10.
Used in printoptions/ui/CartoonJumbleWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>No todas las palabras de la lista cumplen las condiciones para crear las palabras revueltas con viñeta. Usa el botón «Probar» para comprobarlo y después haz clic en Aceptar. </translation>
        </message>
        <message>
            <source>Load Graphic</source>
            <comment>kLoadGraphic</comment>
            <extracomment>Key App.kLoadGraphic.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Cargar imagen</translation>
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
            <translation>Palabra aceptada</translation>
        </message>
        <message>
            <source>Insufficient common letters to complete</source>
            <comment>kTestWordBtn2</comment>
            <extracomment>Key App.kTestWordBtn2.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>No hay suficientes letras comunes</translation>
        </message>
        <message>
            <source>Border</source>
            <comment>kBorder</comment>
            <extracomment>Key App.kBorder.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 4 more.</extracomment>
            <translation>Borde</translation>
        </message>
        <message>
            <source>Solution</source>
            <comment>kSolution</comment>
            <extracomment>Key App.kSolution.
Used in kinds/PuzzleReport.cpp, preferences/PreferenceTable.h, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 5 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Solución</translation>
        </message>
        <message>
            <source>Colour</source>
            <comment>kColour</comment>
            <extracomment>Key App.kColour.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 4 more.</extracomment>
            <translation>Color</translation>
        </message>
        <message>
            <source>First Letter</source>
            <comment>kFirstLetter</comment>
            <extracomment>Key App.kFirstLetter.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Primera letra</translation>
        </message>
        <message>
            <source>Vowels</source>
            <comment>kVowels</comment>
            <extracomment>Key App.kVowels.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 5 more.</extracomment>
            <translation>Vocales</translation>
        </message>
        <message>
            <source>Consonants</source>
            <comment>kConsonants</comment>
            <extracomment>Key App.kConsonants.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Consonantes</translation>
        </message>
        <message>
            <source>No Hint</source>
            <comment>kNoHint</comment>
            <extracomment>Key App.kNoHint.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Sin ayuda</translation>
        </message>
        <message>
            <source>Hints - Show...</source>
            <comment>kHintsShow</comment>
            <extracomment>Key App.kHintsShow.
Used in preferences/PreferenceTable.h, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Ayudas: mostrar...</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. </source>
            <comment>kWordScrambleTitle1</comment>
            <extracomment>Key App.kWordScrambleTitle1.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp, printoptions/ui/PrintCommWnd.cpp and 1 more.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Elige las opciones con los botones de abajo y haz clic en Aceptar. </translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.</source>
            <comment>kWordScrambleTitle2</comment>
            <extracomment>Key App.kWordScrambleTitle2.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Escribe un título para tu pasatiempo.</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kWordScrambleTitle3</comment>
            <extracomment>Key App.kWordScrambleTitle3.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Escribe las instrucciones para el encabezado del pasatiempo.</translation>
        </message>
        <message>
            <source>Puzzle</source>
            <comment>kPuzzle</comment>
            <extracomment>Key App.kPuzzle.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 4 more.</extracomment>
            <translation>Pasatiempo</translation>
        </message>
        <message>
            <source>Plain</source>
            <comment>kPlain</comment>
            <extracomment>Key App.kPlain.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Normal</translation>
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
            <translation>Incompleta</translation>
        </message>
        <message>
            <source>Printing Options</source>
            <comment>kPrintTitle</comment>
            <extracomment>Key App.kPrintTitle.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp and 2 more.</extracomment>
            <translation>Opciones de impresión</translation>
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
            <translation>Elige las opciones con los botones de abajo y haz clic en Aceptar. Puedes guardarlas como predeterminadas en la ventana de preferencias.</translation>
        </message>
        <message>
            <source>Footer</source>
            <comment>kFooter</comment>
            <extracomment>Key App.kFooter.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Pie de página</translation>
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
            <translation>Añadir longitud</translation>
        </message>
        <message>
            <source>1 Column</source>
            <comment>kColumnClue</comment>
            <extracomment>Key App.kColumnClue.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>1 columna</translation>
        </message>
        <message>
            <source>2 Columns</source>
            <comment>kColumnClue1</comment>
            <extracomment>Key App.kColumnClue1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>2 columnas</translation>
        </message>
        <message>
            <source>Across Answers</source>
            <comment>kAcrossAnswers</comment>
            <extracomment>Key App.kAcrossAnswers.
Used in printoptions/ui/PrintCommWnd.cpp, wordlists/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Respuestas horizontales</translation>
        </message>
        <message>
            <source>Down Answers</source>
            <comment>kDownAnswers1</comment>
            <extracomment>Key App.kDownAnswers1.
Used in printoptions/ui/PrintCommWnd.cpp, wordlists/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Respuestas verticales</translation>
        </message>
        <message>
            <source>Clueless Printing Options</source>
            <comment>kCluelessTitle</comment>
            <extracomment>Key App.kCluelessTitle.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Opciones de impresión: crucigrama cifrado</translation>
        </message>
        <message>
            <source>Enter your Secret Message here.</source>
            <comment>kCluelessTitle1</comment>
            <extracomment>Key App.kCluelessTitle1.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Escribe aquí tu mensaje secreto.</translation>
        </message>
        <message>
            <source>Message</source>
            <comment>kMessage</comment>
            <extracomment>Key App.kMessage.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Level</source>
            <comment>kLevel</comment>
            <extracomment>Key App.kLevel.
Used in printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Nivel</translation>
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
            <translation>Medio</translation>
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
            <translation>Genio</translation>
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
            <translation>Pista de crucigrama</translation>
        </message>
        <message>
            <source>Anagram Wordlist</source>
            <comment>kClueAnagram</comment>
            <extracomment>Key App.kClueAnagram.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Lista en anagramas</translation>
        </message>
        <message>
            <source>Mystery Wordlist</source>
            <comment>kClueMystery</comment>
            <extracomment>Key App.kClueMystery.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Lista incompleta</translation>
        </message>
        <message>
            <source>Word Direction</source>
            <comment>kWordDirection</comment>
            <extracomment>Key App.kWordDirection.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>2 Directions</source>
            <comment>kWordDirection1</comment>
            <extracomment>Key App.kWordDirection1.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>2 sentidos</translation>
        </message>
        <message>
            <source>4 Directions</source>
            <comment>kWordDirection2</comment>
            <extracomment>Key App.kWordDirection2.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>4 sentidos</translation>
        </message>
        <message>
            <source>8 Directions</source>
            <comment>kWordDirection3</comment>
            <extracomment>Key App.kWordDirection3.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>8 sentidos</translation>
        </message>
        <message>
            <source>Clue Find-A-Word Printing Options</source>
            <comment>kClueFwordTitle</comment>
            <extracomment>Key App.kClueFwordTitle.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Opciones de impresión: sopa con pistas</translation>
        </message>
        <message>
            <source>Solution Clue</source>
            <comment>kSolutionClue</comment>
            <extracomment>Key App.kSolutionClue.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Pista secreta</translation>
        </message>
        <message>
            <source>Definition/Lines</source>
            <comment>kDefnLines</comment>
            <extracomment>Key App.kDefnLines.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Definición/líneas</translation>
        </message>
        <message>
            <source>Word Scramble Printing Options</source>
            <comment>kWordScrambleTitle</comment>
            <extracomment>Key App.kWordScrambleTitle.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Opciones de impresión: palabras desordenadas</translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by using the clues below.</source>
            <comment>kInstruct</comment>
            <extracomment>Key App.kInstruct.
Used in kinds/PuzzleKinds.cpp, kinds/PuzzleKinds.h, model/DocumentLife.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instrucciones: Completa cada respuesta con ayuda de las pistas de abajo.</translation>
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
            <translation>Instrucciones: Resuelve el anagrama de cada pista para encontrar las respuestas
</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters in the clues to solve the crossword answers.</source>
            <comment>kInstruct2</comment>
            <extracomment>Key App.kInstruct2.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instrucciones: Completa las letras que faltan en las pistas para resolver las respuestas del crucigrama.</translation>
        </message>
        <message>
            <source>Instructions: You either have all the DOWN words or all the ACROSS words to begin. Working with a partner orally give a clue to one of the words to help solve the puzzle.</source>
            <comment>kInstruct3</comment>
            <extracomment>Key App.kInstruct3.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instrucciones: Empiezas con todas las palabras VERTICALES o con todas las HORIZONTALES. Trabajando con un compañero, da oralmente una pista sobre una de las palabras para ayudar a resolver el crucigrama.</translation>
        </message>
        <message>
            <source>Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them and solve the secret message.</source>
            <comment>kInstruct4</comment>
            <extracomment>Key App.kInstruct4.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instrucciones: Descifra el código de abajo para completar el crucigrama. Anota las palabras a medida que las encuentres y descifra el mensaje secreto.</translation>
        </message>
        <message>
            <source>Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them in the space provided. </source>
            <comment>kInstruct5</comment>
            <extracomment>Key App.kInstruct5.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Instrucciones: Descifra el código de abajo para completar el crucigrama. Anota las palabras que encuentres en el espacio indicado. </translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by answering the clues below. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct6</comment>
            <extracomment>Key App.kInstruct6.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instrucciones: Completa cada respuesta resolviendo las pistas de abajo. ¡¡No se indica la longitud de las palabras ni en el crucigrama ni en la pista!!</translation>
        </message>
        <message>
            <source>Instructions: Unscramble each anagram clue to find the answers. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct7</comment>
            <extracomment>Key App.kInstruct7.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instrucciones: Resuelve el anagrama de cada pista para encontrar las respuestas. ¡¡No se indica la longitud de las palabras ni en el crucigrama ni en la pista!!</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters in the clues to solve the crossword answers. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct8</comment>
            <extracomment>Key App.kInstruct8.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instrucciones: Completa las letras que faltan en las pistas para resolver las respuestas del crucigrama. ¡¡No se indica la longitud de las palabras ni en el crucigrama ni en la pista!!</translation>
        </message>
        <message>
            <source>Instructions: Find each word from the wordlist in the puzzle below.</source>
            <comment>kInstruct9</comment>
            <extracomment>Key App.kInstruct9.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instrucciones: Busca cada palabra de la lista en la sopa de letras de abajo.</translation>
        </message>
        <message>
            <source>Instructions: Unscramble each word and then find each word in the puzzle below.</source>
            <comment>kInstruct10</comment>
            <extracomment>Key App.kInstruct10.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instrucciones: Ordena las letras de cada palabra y después busca cada palabra en la sopa de letras de abajo.</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters and then find each word from the wordlist in the puzzle below</source>
            <comment>kInstruct11</comment>
            <extracomment>Key App.kInstruct11.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instrucciones: Completa las letras que faltan y después busca cada palabra de la lista en la sopa de letras de abajo</translation>
        </message>
        <message>
            <source>Instructions: Find as many words in the puzzle as you can and write them in the space provided.</source>
            <comment>kInstruct12</comment>
            <extracomment>Key App.kInstruct12.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Instrucciones: Encuentra todas las palabras que puedas en la sopa de letras y escríbelas en el espacio indicado.</translation>
        </message>
        <message>
            <source>Unjumble each of the words and then use the boxed letters to form the final Jumble word.</source>
            <comment>kInstruct13</comment>
            <extracomment>Key App.kInstruct13.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Ordena las letras de cada palabra y después usa las letras recuadradas para formar la palabra final.</translation>
        </message>
        <message>
            <source>Find the word or phrase from Column B that best matches the word in Column A</source>
            <comment>kInstruct14</comment>
            <extracomment>Key App.kInstruct14.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Busca en la columna B la palabra o expresión que mejor corresponde a la palabra de la columna A</translation>
        </message>
        <message>
            <source>Use the clues to help solve the Code Words and then crack the code to find the solution word.</source>
            <comment>kInstruct15</comment>
            <extracomment>Key App.kInstruct15.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Usa las pistas para resolver las palabras en clave y después descifra el código para encontrar la palabra solución.</translation>
        </message>
        <message>
            <source>Write a definition in Column B for the word or phrase in Column A</source>
            <comment>kInstruct16</comment>
            <extracomment>Key App.kInstruct16.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Escribe en la columna B una definición de la palabra o expresión de la columna A</translation>
        </message>
        <message>
            <source>Lowercase
Uppercase</source>
            <comment>kUppercase</comment>
            <extracomment>Key App.kUppercase.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintScramWnd.cpp.
The rows of a pop-up menu, one a line: keep all 2 lines, in this order.</extracomment>
            <translation>Minúsculas
Mayúsculas</translation>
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
            <translation>1 línea
2 líneas
3 líneas
4 líneas</translation>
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
Casillas negras + cuadrícula
Casillas negras
Simple, sin cuadrícula</translation>
        </message>
        <message>
            <source>Drop Shadow
Plain - No Grid</source>
            <comment>kDropShadow1</comment>
            <extracomment>Key App.kDropShadow1.
Used in printoptions/ui/PrintCommWnd.cpp.
The rows of a pop-up menu, one a line: keep all 2 lines, in this order.</extracomment>
            <translation>Sombra
Simple, sin cuadrícula</translation>
        </message>
        <message>
            <source>Make your Clipboard selections and then click COPY.</source>
            <comment>kCipboardInstructions</comment>
            <extracomment>Key App.kCipboardInstructions.
Used in printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Elige qué copiar al portapapeles y haz clic en COPIAR.</translation>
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
            <translation>Diseño</translation>
        </message>
        <message>
            <source>Misc.</source>
            <comment>kMisc</comment>
            <extracomment>Key App.kMisc.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Varios</translation>
        </message>
        <message>
            <source>Quorvane Preferences</source>
            <comment>kPreferencesTitle</comment>
            <extracomment>Key App.kPreferencesTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Preferencias de Quorvane</translation>
        </message>
        <message>
            <source>Make Default</source>
            <comment>kMakeDefault</comment>
            <extracomment>Key App.kMakeDefault.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Predeterminar</translation>
        </message>
        <message>
            <source>Preset Colours</source>
            <comment>kPreset</comment>
            <extracomment>Key App.kPreset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Colores predefinidos</translation>
        </message>
        <message>
            <source>Set as Defaults</source>
            <comment>kMakeDefault1</comment>
            <extracomment>Key App.kMakeDefault1.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Guardar como predeterminado</translation>
        </message>
        <message>
            <source>Make your colour choices for each of the puzzle components. The Default button will save these choices for all puzzles.</source>
            <comment>kPreferencesTitle1</comment>
            <extracomment>Key App.kPreferencesTitle1.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Elige los colores de cada elemento del pasatiempo. El botón Predeterminar guarda estos colores para todos los pasatiempos.</translation>
        </message>
        <message>
            <source>Puzzle Title</source>
            <comment>kPuzzleTitle</comment>
            <extracomment>Key App.kPuzzleTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Título</translation>
        </message>
        <message>
            <source>Instructions</source>
            <comment>kPrefsInstructions</comment>
            <extracomment>Key App.kPrefsInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Instrucciones</translation>
        </message>
        <message>
            <source>Box Border</source>
            <comment>kPrefsInstructions1</comment>
            <extracomment>Key App.kPrefsInstructions1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Borde del recuadro</translation>
        </message>
        <message>
            <source>Box Border</source>
            <comment>kPrefsInstructions2</comment>
            <extracomment>Key App.kPrefsInstructions2.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Borde del recuadro</translation>
        </message>
        <message>
            <source>Across/Down</source>
            <comment>kPrefsInstructions3</comment>
            <extracomment>Key App.kPrefsInstructions3.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Horiz./Vert.</translation>
        </message>
        <message>
            <source>Footer: Author Details</source>
            <comment>kPrefsInstructions4</comment>
            <extracomment>Key App.kPrefsInstructions4.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Pie: datos del autor</translation>
        </message>
        <message>
            <source>Footer: Text</source>
            <comment>kFooterAuthor</comment>
            <extracomment>Key App.kFooterAuthor.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Pie: texto</translation>
        </message>
        <message>
            <source>Black &amp;&amp; White Printing</source>
            <comment>kBlackWhitePrinting</comment>
            <extracomment>Key App.kBlackWhitePrinting.
Used in preferences/ui/PreferenceWnd.cpp.
&amp;&amp; shows as one &amp;: write &amp;&amp; for an ampersand.</extracomment>
            <translation>Blanco &amp;&amp; negro</translation>
        </message>
        <message>
            <source>Box Fill</source>
            <comment>kPrefsInstructions5</comment>
            <extracomment>Key App.kPrefsInstructions5.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Relleno del recuadro</translation>
        </message>
        <message>
            <source>Make your selections and then click OK. These options can be saved as defaults by clicking the Default button.</source>
            <comment>kPreferencesTitle2</comment>
            <extracomment>Key App.kPreferencesTitle2.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Elige las opciones y haz clic en Aceptar. Puedes guardarlas como predeterminadas con el botón Predeterminar.</translation>
        </message>
        <message>
            <source>Customize your headings below.</source>
            <comment>kPrefsInstructions6</comment>
            <extracomment>Key App.kPrefsInstructions6.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Personaliza los encabezados aquí debajo.</translation>
        </message>
        <message>
            <source>Across</source>
            <comment>kAcross</comment>
            <extracomment>Key App.kAcross.
Used in model/BestLayout.cpp, model/BestLayoutAnnealing.cpp, model/BestLayoutBoard.cpp, model/BestLayoutBoard.h and 4 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Horizontales</translation>
        </message>
        <message>
            <source>Down</source>
            <comment>kDown</comment>
            <extracomment>Key App.kDown.
Used in model/BestLayout.cpp, model/BestLayoutAnnealing.cpp, model/BestLayoutAnnealing.h, model/BestLayoutBoard.cpp and 5 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Verticales</translation>
        </message>
        <message>
            <source>Warning: Some layouts impose restrictions on the length of the clue. </source>
            <comment>kPrefsInstructions7</comment>
            <extracomment>Key App.kPrefsInstructions7.
Used in preferences/ui/PreferenceWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Atención: algunos diseños limitan la longitud de la pista. </translation>
        </message>
        <message>
            <source>Clue Columns</source>
            <comment>kClueColumns</comment>
            <extracomment>Key App.kClueColumns.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Columnas</translation>
        </message>
        <message>
            <source>Full Page</source>
            <comment>kFullPage</comment>
            <extracomment>Key App.kFullPage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Página completa</translation>
        </message>
        <message>
            <source>Small</source>
            <comment>kSmall</comment>
            <extracomment>Key App.kSmall.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Pequeño</translation>
        </message>
        <message>
            <source>Text Only</source>
            <comment>kTextOnly</comment>
            <extracomment>Key App.kTextOnly.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Solo texto</translation>
        </message>
        <message>
            <source>Clue Size</source>
            <comment>kClueFont</comment>
            <extracomment>Key App.kClueFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Tamaño de pista</translation>
        </message>
        <message>
            <source>Clue Number</source>
            <comment>kClueNumber</comment>
            <extracomment>Key App.kClueNumber.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Número de pista</translation>
        </message>
        <message>
            <source>Title Style</source>
            <comment>kPrefsTitleStyle</comment>
            <extracomment>Key App.kPrefsTitleStyle.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Estilo del título</translation>
        </message>
        <message>
            <source>Title Font</source>
            <comment>kPrefsTitleFont</comment>
            <extracomment>Key App.kPrefsTitleFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Fuente del título</translation>
        </message>
        <message>
            <source>Clue Font</source>
            <comment>kPrefsClueFont</comment>
            <extracomment>Key App.kPrefsClueFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Fuente de pistas</translation>
        </message>
        <message>
            <source>Border Thickness</source>
            <comment>kPrefsBorderThickness</comment>
            <extracomment>Key App.kPrefsBorderThickness.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Grosor del borde</translation>
        </message>
        <message>
            <source>Title Size</source>
            <comment>kPrefsTitleSize</comment>
            <extracomment>Key App.kPrefsTitleSize.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Tamaño del título</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <comment>kScaleToFit</comment>
            <extracomment>Key App.kScaleToFit.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Ajustar al tamaño</translation>
        </message>
        <message>
            <source>First Word</source>
            <comment>kPrefsFirstWord</comment>
            <extracomment>Key App.kPrefsFirstWord.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Primera palabra</translation>
        </message>
        <message>
            <source>Random</source>
            <comment>kPrefsRandom</comment>
            <extracomment>Key App.kPrefsRandom.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Aleatoria</translation>
        </message>
        <message>
            <source>The password below is used by the 'Quorvane Player' to allow students to access the answers to a crossword puzzle.</source>
            <comment>kPreferencesTitle3</comment>
            <extracomment>Key App.kPreferencesTitle3.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>El «Quorvane Player» usa la contraseña de abajo para que los alumnos puedan ver las respuestas de un crucigrama.</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>kPassword</comment>
            <extracomment>Key App.kPassword.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Contraseña:</translation>
        </message>
        <message>
            <source>You can set the amount of time Quorvane will try to place the words from the wordlist. </source>
            <comment>kPreferencesTitle4</comment>
            <extracomment>Key App.kPreferencesTitle4.
Used in preferences/ui/PreferenceWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Puedes fijar el tiempo que Quorvane dedica a colocar las palabras de la lista. </translation>
        </message>
        <message>
            <source>Search Time:</source>
            <comment>kPrefsInstructions8</comment>
            <extracomment>Key App.kPrefsInstructions8.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Tiempo de búsqueda:</translation>
        </message>
        <message>
            <source>Reset Default Window position:</source>
            <comment>kPrefsInstructions9</comment>
            <extracomment>Key App.kPrefsInstructions9.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Posición de la ventana:</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>kReset</comment>
            <extracomment>Key App.kReset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>Choose a location to save your file</source>
            <comment>kFileSaveMsg</comment>
            <extracomment>Key App.kFileSaveMsg.
Used in dictionary/ui/DictionaryWindow.cpp, documents/Documents.cpp, webexport/StaticPage.cpp.</extracomment>
            <translation>Elige dónde guardar el archivo</translation>
        </message>
        <message>
            <source>Open a Wordlist Text File, one word per line or colon separated.</source>
            <comment>kWordListPrompt</comment>
            <extracomment>Key App.kWordListPrompt.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Abre un archivo de texto con la lista: una palabra por línea o separado por dos puntos.</translation>
        </message>
        <message>
            <source>Open a Wordlist File.</source>
            <comment>kWordListPrompt1</comment>
            <extracomment>Key App.kWordListPrompt1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Abre un archivo de lista de palabras.</translation>
        </message>
        <message>
            <source>Open a Custom Dictionary to create your Wordlists.</source>
            <comment>kDictionaryPrompt</comment>
            <extracomment>Key App.kDictionaryPrompt.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Abre un diccionario personal para crear tus listas de palabras.</translation>
        </message>
        <message>
            <source>Open Dictionary File</source>
            <comment>kDictionaryPrompt1</comment>
            <extracomment>Key App.kDictionaryPrompt1.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Abrir archivo de diccionario</translation>
        </message>
        <message>
            <source>Open a Dictionary to create your Wordlists.</source>
            <comment>kOpenDictBtn3</comment>
            <extracomment>Key App.kOpenDictBtn3.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Abre un diccionario para crear tus listas de palabras.</translation>
        </message>
        <message>
            <source>Select a location to Save your WordList.</source>
            <comment>kSaveMsg4</comment>
            <extracomment>Key App.kSaveMsg4.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Elige dónde guardar la lista de palabras.</translation>
        </message>
        <message>
            <source>Open a Graphic File, JPEG, PNG.</source>
            <comment>kOptionsAddGraphic1</comment>
            <extracomment>Key App.kOptionsAddGraphic1.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Abre un archivo de imagen, JPEG o PNG.</translation>
        </message>
        <message>
            <source>Save WordList As</source>
            <comment>kSaveMsg5</comment>
            <extracomment>Key App.kSaveMsg5.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Guardar lista como</translation>
        </message>
        <message>
            <source>Web Page Location</source>
            <comment>kWebMsg</comment>
            <extracomment>Key App.kWebMsg.
Used in webexport/StaticPage.cpp.</extracomment>
            <translation>Ubicación de la página web</translation>
        </message>
        <message>
            <source>Export your current Word List as a text file.</source>
            <comment>kFileExportList</comment>
            <extracomment>Key App.kFileExportList.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exporta la lista de palabras actual como archivo de texto.</translation>
        </message>
        <message>
            <source>Export Word List</source>
            <comment>kFileExportList1</comment>
            <extracomment>Key App.kFileExportList1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exportar lista de palabras</translation>
        </message>
        <message>
            <source>Export as a Colon separated text file.</source>
            <comment>kFileExportWordClueList1</comment>
            <extracomment>Key App.kFileExportWordClueList1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exportar como texto separado por dos puntos.</translation>
        </message>
        <message>
            <source>Export as a Tab separated text file.</source>
            <comment>kFileExportWordClueList2</comment>
            <extracomment>Key App.kFileExportWordClueList2.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exportar como texto separado por tabuladores.</translation>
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
            <translation>Exporta las pistas actuales como archivo de texto con formato.</translation>
        </message>
        <message>
            <source>Open Shape File</source>
            <comment>kOpenShape</comment>
            <extracomment>Key App.kOpenShape.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Abrir archivo de forma</translation>
        </message>
        <message>
            <source>Untitled</source>
            <comment>kUntitled</comment>
            <extracomment>Key App.kUntitled.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/ShapeWnd.cpp, documents/Documents.cpp, documents/Workspace.cpp and 3 more.</extracomment>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>Open Quorvane Puzzle</source>
            <comment>kFileOpen2</comment>
            <extracomment>Key App.kFileOpen2.
Used in documents/Documents.cpp.</extracomment>
            <translation>Abrir pasatiempo de Quorvane</translation>
        </message>
        <message>
            <source>Open Crossword</source>
            <comment>kFileOpen3</comment>
            <extracomment>Key App.kFileOpen3.
Used in documents/Documents.cpp.</extracomment>
            <translation>Abrir crucigrama</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kBackgroundStretchMsg</comment>
            <extracomment>Key App.kBackgroundStretchMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¿Mantener la proporción de la imagen de fondo?</translation>
        </message>
        <message>
            <source>Or stretch it to fit the area?</source>
            <comment>kBackgroundStretchMsg1</comment>
            <extracomment>Key App.kBackgroundStretchMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¿O estirarla para llenar el área?</translation>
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
            <translation>Estirar</translation>
        </message>
        <message>
            <source>Clue Error</source>
            <comment>kClueError</comment>
            <extracomment>Key App.kClueError.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>Error de pistas</translation>
        </message>
        <message>
            <source> clue is missing. Do you want to continue printing?</source>
            <comment>kClueError1</comment>
            <extracomment>Key App.kClueError1.
Used in printoptions/FindAWordOptions.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> pista sin escribir. ¿Quieres seguir imprimiendo?</translation>
        </message>
        <message>
            <source> clue(s) are missing. Do you want to continue printing?</source>
            <comment>kClueError2</comment>
            <extracomment>Key App.kClueError2.
Used in printoptions/FindAWordOptions.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> pistas sin escribir. ¿Quieres seguir imprimiendo?</translation>
        </message>
        <message>
            <source>Too many 'spaces' or other foreign characters</source>
            <comment>kErrorAlert23</comment>
            <extracomment>Key App.kErrorAlert23.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Demasiados espacios u otros caracteres extraños</translation>
        </message>
        <message>
            <source>Input Alert</source>
            <comment>kAlertInput</comment>
            <extracomment>Key App.kAlertInput.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Aviso de entrada</translation>
        </message>
        <message>
            <source>words added</source>
            <comment>kAlertInput1</comment>
            <extracomment>Key App.kAlertInput1.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>palabras añadidas</translation>
        </message>
        <message>
            <source>Save Dictionary as TAB or COLON separated?</source>
            <comment>kSaveMsg2</comment>
            <extracomment>Key App.kSaveMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¿Guardar el diccionario separado por TABULADORES o por DOS PUNTOS?</translation>
        </message>
        <message>
            <source>The default is COLON separated Dictionaries.</source>
            <comment>kSaveMsg3</comment>
            <extracomment>Key App.kSaveMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>De forma predeterminada, los diccionarios se separan por DOS PUNTOS.</translation>
        </message>
        <message>
            <source>Invalid search syntax, try again.</source>
            <comment>kDictionaryError3</comment>
            <extracomment>Key App.kDictionaryError3.
Used in dictionary/DictionarySearch.cpp.</extracomment>
            <translation>Sintaxis de búsqueda no válida. Vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>Dictionary format is WORD : CLUE</source>
            <comment>kDictionaryPrompt2</comment>
            <extracomment>Key App.kDictionaryPrompt2.
Used in dictionary/ui/DictWnd.cpp.</extracomment>
            <translation>El formato del diccionario es PALABRA : PISTA</translation>
        </message>
        <message>
            <source>Save Changes</source>
            <comment>kFileSave1</comment>
            <extracomment>Key App.kFileSave1.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Guardar cambios</translation>
        </message>
        <message>
            <source>Drag and Drop Background</source>
            <comment>kLoadGraphic3</comment>
            <extracomment>Key App.kLoadGraphic3.
Used in mainwindow/ui/MainWindowCommandTable.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Arrastra y suelta el fondo</translation>
        </message>
        <message>
            <source>Find-A-Word</source>
            <comment>kExtraFindaword1</comment>
            <extracomment>Key App.kExtraFindaword1.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Sopa de letras</translation>
        </message>
        <message>
            <source>Do you want to DELETE the currently highlighted word from the Wordlist?</source>
            <comment>kDeleteError2</comment>
            <extracomment>Key App.kDeleteError2.
Used in wordlists/ui/DeleteWnd.cpp.</extracomment>
            <translation>¿Quieres BORRAR de la lista la palabra resaltada?</translation>
        </message>
        <message>
            <source>Deleting can be undone with Edit &gt; Undo.</source>
            <comment>kDeleteError3</comment>
            <extracomment>Key App.kDeleteError3.
Used in wordlists/ui/DeleteWnd.cpp.</extracomment>
            <translation>Puedes deshacer el borrado con Edición &gt; Deshacer.</translation>
        </message>
        <message>
            <source>Delete Word</source>
            <comment>kDeleteWord</comment>
            <extracomment>Key App.kDeleteWord.
Used in wordlists/ui/DeleteWnd.cpp, wordlists/ui/WordListViews.cpp.</extracomment>
            <translation>Borrar palabra</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>kName</comment>
            <extracomment>Key App.kName.
Used in kinds/PuzzleReport.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 3 more.</extracomment>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>Put NAME on the top of the printout</source>
            <comment>kName1</comment>
            <extracomment>Key App.kName1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Poner NOMBRE al principio de la hoja</translation>
        </message>
        <message>
            <source>Crosswords</source>
            <comment>kCrosswords</comment>
            <extracomment>Key App.kCrosswords.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Crucigramas</translation>
        </message>
        <message>
            <source>Wordlist Solution</source>
            <comment>kWordListSolution</comment>
            <extracomment>Key App.kWordListSolution.
Used in render/findaword/FindAWordSheet.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Solución de la lista de palabras</translation>
        </message>
        <message>
            <source>Code Cracker Table</source>
            <comment>kWSCodeCracker</comment>
            <extracomment>Key App.kWSCodeCracker.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Tabla del código</translation>
        </message>
        <message>
            <source>Solve the Secret Message</source>
            <comment>kWSCodeCracker1</comment>
            <extracomment>Key App.kWSCodeCracker1.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Descifra el mensaje secreto</translation>
        </message>
        <message>
            <source>Here is the Secret Message</source>
            <comment>kWSCodeCracker2</comment>
            <extracomment>Key App.kWSCodeCracker2.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Este es el mensaje secreto</translation>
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
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Add extra words from the dictionary</source>
            <comment>kAddExtraWordsTool</comment>
            <extracomment>Key App.kAddExtraWordsTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Añadir más palabras del diccionario</translation>
        </message>
        <message>
            <source>Adding extra words from the dictionary to the current wordlist will cause the crossword to be redrawn. Do you want to continue?</source>
            <comment>kDictionaryPrompt3</comment>
            <extracomment>Key App.kDictionaryPrompt3.
Used in mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Añadir palabras del diccionario a la lista actual hará que se vuelva a dibujar el crucigrama. ¿Quieres continuar?</translation>
        </message>
        <message>
            <source>Only Qorvane V5 &amp; V7 can be played!</source>
            <comment>kInvalidFileError2</comment>
            <extracomment>Key App.kInvalidFileError2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¡Solo se pueden jugar archivos de Qorvane V5 y V7!</translation>
        </message>
        <message>
            <source>Select a location to Save your Quorvane Player File.</source>
            <comment>kDialogSave</comment>
            <extracomment>Key App.kDialogSave.
Used in documents/Documents.cpp.</extracomment>
            <translation>Elige dónde guardar el archivo de jugador de Quorvane.</translation>
        </message>
        <message>
            <source>Quorvane Player Save As</source>
            <comment>kTitleSaveAs</comment>
            <extracomment>Key App.kTitleSaveAs.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Guardar como (Quorvane Player)</translation>
        </message>
        <message>
            <source>Crossword Puzzle</source>
            <comment>kCrosswordPuzzle</comment>
            <extracomment>Key App.kCrosswordPuzzle.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Crucigrama</translation>
        </message>
        <message>
            <source>File Error</source>
            <comment>kFileTypeErrorMsg</comment>
            <extracomment>Key App.kFileTypeErrorMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Error de archivo</translation>
        </message>
        <message>
            <source>File type not recognised</source>
            <comment>kFileTypeErrorMsg1</comment>
            <extracomment>Key App.kFileTypeErrorMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Tipo de archivo no reconocido</translation>
        </message>
        <message>
            <source>You need to load a puzzle first!</source>
            <comment>kFileTypeErrorMsg2</comment>
            <extracomment>Key App.kFileTypeErrorMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¡Primero tienes que cargar un pasatiempo!</translation>
        </message>
        <message>
            <source>Password Request</source>
            <comment>kPassword1</comment>
            <extracomment>Key App.kPassword1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Solicitud de contraseña</translation>
        </message>
        <message>
            <source>Password Error</source>
            <comment>kPassword2</comment>
            <extracomment>Key App.kPassword2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Error de contraseña</translation>
        </message>
        <message>
            <source>That password is incorrect. Try again or ask your Teacher.</source>
            <comment>kAnswerAlert1</comment>
            <extracomment>Key App.kAnswerAlert1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>La contraseña no es correcta. Vuelve a intentarlo o pregunta a tu profesor.</translation>
        </message>
        <message>
            <source>About Quorvane Player</source>
            <comment>kHelpAboutPlayer</comment>
            <extracomment>Key App.kHelpAboutPlayer.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Acerca de Quorvane Player</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>kSave1</comment>
            <extracomment>Key App.kSave1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>&amp;Don't Save</source>
            <comment>kSaveDont</comment>
            <extracomment>Key App.kSaveDont.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>&amp;No guardar</translation>
        </message>
        <message>
            <source>Save Error</source>
            <comment>kSaveError</comment>
            <extracomment>Key App.kSaveError.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Error al guardar</translation>
        </message>
        <message>
            <source>Nothing to Save</source>
            <comment>kSaveError1</comment>
            <extracomment>Key App.kSaveError1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>No hay nada que guardar</translation>
        </message>
        <message>
            <source>Load a puzzle or select NEW!</source>
            <comment>kErrorAlert24</comment>
            <extracomment>Key App.kErrorAlert24.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¡Carga un pasatiempo o elige NUEVO!</translation>
        </message>
        <message>
            <source>Open Quorvane Puzzle</source>
            <comment>kDialogOpen</comment>
            <extracomment>Key App.kDialogOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abrir pasatiempo de Quorvane</translation>
        </message>
        <message>
            <source>Open Puzzle</source>
            <comment>kTitleOpen</comment>
            <extracomment>Key App.kTitleOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abrir pasatiempo</translation>
        </message>
        <message>
            <source>The answers will appear briefly then be erased. Your overall score will be reduced by an additional 5% each peek.</source>
            <comment>kAnswerAlert</comment>
            <extracomment>Key App.kAnswerAlert.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Las respuestas aparecerán un momento y después se borrarán. Cada vistazo resta otro 5 % a tu puntuación total.</translation>
        </message>
        <message>
            <source>Show First Letter...</source>
            <comment>kShowFirstLetter</comment>
            <extracomment>Key App.kShowFirstLetter.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Mostrar primera letra...</translation>
        </message>
        <message>
            <source>Show Vowels...</source>
            <comment>kShowVowels</comment>
            <extracomment>Key App.kShowVowels.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Mostrar vocales...</translation>
        </message>
        <message>
            <source>Lettercase</source>
            <comment>kLettercase</comment>
            <extracomment>Key App.kLettercase.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Mayúsculas/minúsculas</translation>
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
            <translation>Leer pistas en voz alta</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>kOff</comment>
            <extracomment>Key App.kOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>On</source>
            <comment>kOn</comment>
            <extracomment>Key App.kOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Activado</translation>
        </message>
        <message>
            <source>The First Letter of the current word will appear briefly then be erased. </source>
            <comment>kHintsFirstLetter</comment>
            <extracomment>Key App.kHintsFirstLetter.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>La primera letra de la palabra actual aparecerá un momento y después se borrará. </translation>
        </message>
        <message>
            <source>Your overall score will be reduced by an additional 5%.</source>
            <comment>kHintsFirstLetter1</comment>
            <extracomment>Key App.kHintsFirstLetter1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Se restará otro 5 % a tu puntuación total.</translation>
        </message>
        <message>
            <source>Clues will now be spoken.</source>
            <comment>kSpeakMsg</comment>
            <extracomment>Key App.kSpeakMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ahora las pistas se leerán en voz alta.</translation>
        </message>
        <message>
            <source>All the Vowels of all the words will appear briefly then be erased.</source>
            <comment>kHintsVowels</comment>
            <extracomment>Key App.kHintsVowels.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Todas las vocales de todas las palabras aparecerán un momento y después se borrarán.</translation>
        </message>
        <message>
            <source>Your overall score will be reduced by 5% each peek.</source>
            <comment>kHintsVowels1</comment>
            <extracomment>Key App.kHintsVowels1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Cada vistazo resta un 5 % a tu puntuación total.</translation>
        </message>
        <message>
            <source>Would you like to check your answers?</source>
            <comment>kMarkMsg</comment>
            <extracomment>Key App.kMarkMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¿Quieres comprobar tus respuestas?</translation>
        </message>
        <message>
            <source>The printed report will show the incorrect answers for review.</source>
            <comment>kMarkMsg1</comment>
            <extracomment>Key App.kMarkMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>El informe impreso mostrará las respuestas incorrectas para repasarlas.</translation>
        </message>
        <message>
            <source>Are you sure you want to race the clock?</source>
            <comment>kMarkMsg2</comment>
            <extracomment>Key App.kMarkMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¿Seguro que quieres jugar contra reloj?</translation>
        </message>
        <message>
            <source>The time will appear in the Window Title.</source>
            <comment>kMarkMsg3</comment>
            <extracomment>Key App.kMarkMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>El tiempo aparecerá en el título de la ventana.</translation>
        </message>
        <message>
            <source>Are you sure you want to cancel the timer?</source>
            <comment>kMarkMsg4</comment>
            <extracomment>Key App.kMarkMsg4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¿Seguro que quieres cancelar el cronómetro?</translation>
        </message>
        <message>
            <source>Are you sure you want to clear all your answers?</source>
            <comment>kMarkMsg5</comment>
            <extracomment>Key App.kMarkMsg5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¿Seguro que quieres borrar todas tus respuestas?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <comment>kMarkMsg6</comment>
            <extracomment>Key App.kMarkMsg6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>No se puede deshacer.</translation>
        </message>
        <message>
            <source>Are you sure you want to clear the current word?</source>
            <comment>kMarkMsg7</comment>
            <extracomment>Key App.kMarkMsg7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>¿Seguro que quieres borrar la palabra actual?</translation>
        </message>
        <message>
            <source>Adjusted Score:</source>
            <comment>kMarkWnd</comment>
            <extracomment>Key App.kMarkWnd.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Puntuación ajustada:</translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by answering the clues below.</source>
            <comment>kInstruct17</comment>
            <extracomment>Key App.kInstruct17.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Instrucciones: Completa cada respuesta resolviendo las pistas de abajo.</translation>
        </message>
        <message>
            <source>Across Clues</source>
            <comment>kDAcrossClue</comment>
            <extracomment>Key App.kDAcrossClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Pistas horizontales</translation>
        </message>
        <message>
            <source>Down Clues</source>
            <comment>kDDownClue</comment>
            <extracomment>Key App.kDDownClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Pistas verticales</translation>
        </message>
        <message>
            <source>Hint Count</source>
            <comment>kDHintCount</comment>
            <extracomment>Key App.kDHintCount.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ayudas usadas</translation>
        </message>
        <message>
            <source>Current Clue:</source>
            <comment>kDCurrentClue</comment>
            <extracomment>Key App.kDCurrentClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Pista actual:</translation>
        </message>
        <message>
            <source>Click a clue and type your answer. KEYS: Delete, Up Arrow, Down Arrow</source>
            <comment>kMainInstruction</comment>
            <extracomment>Key App.kMainInstruction.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Haz clic en una pista y escribe la respuesta. TECLAS: Supr, flecha arriba, flecha abajo</translation>
        </message>
        <message>
            <source>Crossword Report</source>
            <comment>kReport</comment>
            <extracomment>Key App.kReport.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Informe del crucigrama</translation>
        </message>
        <message>
            <source>Adjusted Score: </source>
            <comment>kReportAdjusted</comment>
            <extracomment>Key App.kReportAdjusted.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Puntuación ajustada: </translation>
        </message>
        <message>
            <source>Correct Answers: </source>
            <comment>kReportCorrect</comment>
            <extracomment>Key App.kReportCorrect.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Respuestas correctas: </translation>
        </message>
        <message>
            <source>Incorrect Answers: </source>
            <comment>kReportIncorrect</comment>
            <extracomment>Key App.kReportIncorrect.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Respuestas incorrectas: </translation>
        </message>
        <message>
            <source>Peeks: </source>
            <comment>kReportPeeks</comment>
            <extracomment>Key App.kReportPeeks.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Vistazos: </translation>
        </message>
        <message>
            <source>Percentage Correct: </source>
            <comment>kReportPercentage</comment>
            <extracomment>Key App.kReportPercentage.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Porcentaje de aciertos: </translation>
        </message>
        <message>
            <source>Time: </source>
            <comment>kReportTime</comment>
            <extracomment>Key App.kReportTime.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Tiempo: </translation>
        </message>
        <message>
            <source>Quorvane Player Report</source>
            <comment>kPlayerReport</comment>
            <extracomment>Key App.kPlayerReport.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Informe de Quorvane Player</translation>
        </message>
        <message>
            <source>Enter your name and then choose to print the Report or the Report plus the clues to the incorrect answers.</source>
            <comment>kPlayerReport1</comment>
            <extracomment>Key App.kPlayerReport1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Escribe tu nombre y elige imprimir el informe o el informe con las pistas de las respuestas incorrectas.</translation>
        </message>
        <message>
            <source>The incorrectly answered questions can be used for revision or research.</source>
            <comment>kPlayerReport2</comment>
            <extracomment>Key App.kPlayerReport2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Las preguntas falladas pueden servir para repasar o investigar.</translation>
        </message>
        <message>
            <source>Enter Your Name:</source>
            <comment>kPlayerReport3</comment>
            <extracomment>Key App.kPlayerReport3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Escribe tu nombre:</translation>
        </message>
        <message>
            <source>Correct Answers:</source>
            <comment>kPlayerReport4</comment>
            <extracomment>Key App.kPlayerReport4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Respuestas correctas:</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>kPlayerReport5</comment>
            <extracomment>Key App.kPlayerReport5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Porcentaje:</translation>
        </message>
        <message>
            <source>Answer Peeks:</source>
            <comment>kPlayerReport6</comment>
            <extracomment>Key App.kPlayerReport6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Vistazos a respuestas:</translation>
        </message>
        <message>
            <source>Report and Incorrect Clues</source>
            <comment>kPlayerReport7</comment>
            <extracomment>Key App.kPlayerReport7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Informe y pistas falladas</translation>
        </message>
        <message>
            <source>Report Only</source>
            <comment>kPlayerReport8</comment>
            <extracomment>Key App.kPlayerReport8.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Solo el informe</translation>
        </message>
        <message>
            <source>Email</source>
            <comment>kPlayerReport9</comment>
            <extracomment>Key App.kPlayerReport9.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Correo electrónico</translation>
        </message>
        <message>
            <source>Clear All</source>
            <comment>kToolClearAll</comment>
            <extracomment>Key App.kToolClearAll.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Borrar todo</translation>
        </message>
        <message>
            <source>Clear Word</source>
            <comment>kToolClearWord</comment>
            <extracomment>Key App.kToolClearWord.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Borrar palabra</translation>
        </message>
        <message>
            <source>Remove the picture from background</source>
            <comment>kToolHelp</comment>
            <extracomment>Key App.kToolHelp.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Quitar la imagen del fondo</translation>
        </message>
        <message>
            <source>Print your Crossword</source>
            <comment>kToolHelp1</comment>
            <extracomment>Key App.kToolHelp1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Imprimir el crucigrama</translation>
        </message>
        <message>
            <source>Turn Timer Off</source>
            <comment>kToolHelp2</comment>
            <extracomment>Key App.kToolHelp2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Desactivar cronómetro</translation>
        </message>
        <message>
            <source>Turn Timer On</source>
            <comment>kToolHelp3</comment>
            <extracomment>Key App.kToolHelp3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Activar cronómetro</translation>
        </message>
        <message>
            <source>Clear All Answers</source>
            <comment>kToolHelp4</comment>
            <extracomment>Key App.kToolHelp4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Borrar todas las respuestas</translation>
        </message>
        <message>
            <source>Clear Current Word</source>
            <comment>kToolHelp5</comment>
            <extracomment>Key App.kToolHelp5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Borrar la palabra actual</translation>
        </message>
        <message>
            <source>Mark the Crossword</source>
            <comment>kToolHelp6</comment>
            <extracomment>Key App.kToolHelp6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Corregir el crucigrama</translation>
        </message>
        <message>
            <source>Save the Crossword</source>
            <comment>kToolHelp7</comment>
            <extracomment>Key App.kToolHelp7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Guardar el crucigrama</translation>
        </message>
        <message>
            <source>Open a Crossword</source>
            <comment>kToolHelp8</comment>
            <extracomment>Key App.kToolHelp8.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abrir un crucigrama</translation>
        </message>
        <message>
            <source>Create a new puzzle from Dictionary</source>
            <comment>kToolHelp9</comment>
            <extracomment>Key App.kToolHelp9.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Crear un pasatiempo nuevo con el diccionario</translation>
        </message>
        <message>
            <source>Mark</source>
            <comment>kToolMark</comment>
            <extracomment>Key App.kToolMark.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Corregir</translation>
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
            <translation>Quitar imagen</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kToolSave</comment>
            <extracomment>Key App.kToolSave.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Timer Off</source>
            <comment>kToolTimerOff</comment>
            <extracomment>Key App.kToolTimerOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Sin cronómetro</translation>
        </message>
        <message>
            <source>Timer On</source>
            <comment>kToolTimerOn</comment>
            <extracomment>Key App.kToolTimerOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Con cronómetro</translation>
        </message>
        <message>
            <source>Open a Dictionary to create your Worldlist.</source>
            <comment>kDialogDictionary</comment>
            <extracomment>Key App.kDialogDictionary.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abre un diccionario para crear tu lista de palabras.</translation>
        </message>
        <message>
            <source>Open a Graphic File, JPEG, PNG</source>
            <comment>kDialogGraphic</comment>
            <extracomment>Key App.kDialogGraphic.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abre un archivo de imagen, JPEG o PNG</translation>
        </message>
        <message>
            <source>Open Custom Dictionary</source>
            <comment>kOpenDictTip1</comment>
            <extracomment>Key App.kOpenDictTip1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Abrir diccionario personal</translation>
        </message>
        <message>
            <source>Create Crossword</source>
            <comment>kOpenDictTip2</comment>
            <extracomment>Key App.kOpenDictTip2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Crear crucigrama</translation>
        </message>
        <message>
            <source>Letters per word</source>
            <comment>kSearchDictHelp4</comment>
            <extracomment>Key App.kSearchDictHelp4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Letras por palabra</translation>
        </message>
        <message>
            <source>Common Suffixes</source>
            <comment>kSearchDictHelp5</comment>
            <extracomment>Key App.kSearchDictHelp5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Sufijos frecuentes</translation>
        </message>
        <message>
            <source>Common Sounds</source>
            <comment>kSearchDictHelp6</comment>
            <extracomment>Key App.kSearchDictHelp6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Sonidos frecuentes</translation>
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
            <translation>Aleatorio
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
            <translation>Ninguno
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
            <translation>Ninguno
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
            <translation>Enviar informe de error</translation>
        </message>
        <message>
            <source>Visit Morvell Software</source>
            <comment>kAbout1</comment>
            <extracomment>Key App.kAbout1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Visitar Morvell Software</translation>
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
Casillas negras
Cuadrícula simple</translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.</source>
            <comment>kPrintTitle2</comment>
            <extracomment>Key App.kPrintTitle2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Escribe un título para tu pasatiempo.</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kPrintTitle3</comment>
            <extracomment>Key App.kPrintTitle3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Escribe las instrucciones para el encabezado del pasatiempo.</translation>
        </message>
        <message>
            <source>This option is not available for Windows Users.</source>
            <comment>kWindowsUsers</comment>
            <extracomment>Key App.kWindowsUsers.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Esta opción no está disponible en Windows.</translation>
        </message>
        <message>
            <source>No word in the dictionary matches the pattern &quot;%1&quot;. Try a pattern with fewer letters or a wider count.</source>
            <comment>kDictionaryNoMatch</comment>
            <extracomment>Key App.kDictionaryNoMatch.
Used in dictionary/DictionarySearch.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Ninguna palabra del diccionario coincide con el patrón «%1». Prueba un patrón con menos letras o un recuento más amplio.</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzle size: a word may have at most %1 letters, the longer side of the %2 x %3 grid.</source>
            <comment>kErrorAlert2Limit</comment>
            <extracomment>Key App.kErrorAlert2Limit.
Used in wordlists/WordEntry.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La palabra es demasiado larga para el tamaño actual: una palabra puede tener como máximo %1 letras, el lado más largo de la cuadrícula de %2 x %3.</translation>
        </message>
        <message>
            <source>%1 does not fit from this square: its %2 letters going %3 would run off the grid. Click a square with room for the whole word.</source>
            <comment>kManualOffGrid</comment>
            <extracomment>Key App.kManualOffGrid.
Used in gridview/GridView.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 no cabe desde esta casilla: sus %2 letras en dirección %3 se saldrían de la cuadrícula. Haz clic en una casilla con sitio para toda la palabra.</translation>
        </message>
        <message>
            <source>%1 does not fit from this square: its %2 letters going %3 would leave the grid's shape. Click a square with room for the whole word inside the shape.</source>
            <comment>kManualOffShape</comment>
            <extracomment>Key App.kManualOffShape.
Used in gridview/GridView.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 no cabe desde esta casilla: sus %2 letras en dirección %3 se saldrían de la forma. Haz clic en una casilla con sitio para toda la palabra dentro de la forma.</translation>
        </message>
        <message>
            <source>Word refused: a character has no code</source>
            <comment>kTestWordUncodable</comment>
            <extracomment>Key App.kTestWordUncodable.
Used in printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Palabra rechazada: un carácter no tiene código</translation>
        </message>
        <message>
            <source>(continued)</source>
            <comment>kContinued</comment>
            <extracomment>Key App.kContinued.
Used in render/crossword/ClueLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>(continuación)</translation>
        </message>
        <message>
            <source>Words Left Out</source>
            <comment>kWordsLeftOut</comment>
            <extracomment>Key App.kWordsLeftOut.
Used in dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp, printoptions/KindPrintSetUp.cpp, printoptions/MissingClues.cpp and 2 more.</extracomment>
            <translation>Palabras excluidas</translation>
        </message>
        <message>
            <source>1 of the %1 words did not fit in the puzzle and will not be printed: %2</source>
            <comment>kLeftOutOne</comment>
            <extracomment>Key App.kLeftOutOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 de las %1 palabras no cabe en el pasatiempo y no se imprimirá: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words did not fit in the puzzle and will not be printed: %3</source>
            <comment>kLeftOutMany</comment>
            <extracomment>Key App.kLeftOutMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 de las %2 palabras no caben en el pasatiempo y no se imprimirán: %3</translation>
        </message>
        <message>
            <source>1 of the %1 words did not fit in the puzzle and will be left out of the export: %2</source>
            <comment>kLeftOutOfExportOne</comment>
            <extracomment>Key App.kLeftOutOfExportOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 de las %1 palabras no cabe en el pasatiempo y quedará fuera de la exportación: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words did not fit in the puzzle and will be left out of the export: %3</source>
            <comment>kLeftOutOfExportMany</comment>
            <extracomment>Key App.kLeftOutOfExportMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 de las %2 palabras no caben en el pasatiempo y quedarán fuera de la exportación: %3</translation>
        </message>
        <message>
            <source> and %1 more</source>
            <comment>kLeftOutMore</comment>
            <extracomment>Key App.kLeftOutMore.
Used in printoptions/MissingClues.cpp, text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.
Begins with a blank: keep it.</extracomment>
            <translation> y %1 más</translation>
        </message>
        <message>
            <source>. Use fewer or shorter words to fit them all.</source>
            <comment>kLeftOutFixedGrid</comment>
            <extracomment>Key App.kLeftOutFixedGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Usa menos palabras o palabras más cortas para que quepan todas.</translation>
        </message>
        <message>
            <source>. Use a larger grid, or fewer or shorter words, to fit them all.</source>
            <comment>kLeftOutLargerGrid</comment>
            <extracomment>Key App.kLeftOutLargerGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Usa una cuadrícula más grande, o menos palabras o más cortas, para que quepan todas.</translation>
        </message>
        <message>
            <source>1 of the %1 words is not placed in the crossword, and this sheet uses only the placed words. It will not be printed: %2</source>
            <comment>kGameLeftOutOne</comment>
            <extracomment>Key App.kGameLeftOutOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 de las %1 palabras no está colocada en el crucigrama, y esta hoja solo usa las palabras colocadas. No se imprimirá: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words are not placed in the crossword, and this sheet uses only the placed words. They will not be printed: %3</source>
            <comment>kGameLeftOutMany</comment>
            <extracomment>Key App.kGameLeftOutMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 de las %2 palabras no están colocadas en el crucigrama, y esta hoja solo usa las palabras colocadas. No se imprimirán: %3</translation>
        </message>
        <message>
            <source>. Place them in the crossword (Manual Mode, or a larger grid) to print them.</source>
            <comment>kGameLeftOutAdvice</comment>
            <extracomment>Key App.kGameLeftOutAdvice.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Colócalas en el crucigrama (modo manual o una cuadrícula más grande) para imprimirlas.</translation>
        </message>
        <message>
            <source>Words Not Used</source>
            <comment>kJumbleWordsNotUsed</comment>
            <extracomment>Key App.kJumbleWordsNotUsed.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>Palabras sin usar</translation>
        </message>
        <message>
            <source>The sheet hides the secret word %1 in %2 of the %3 words, a word for each of its letters; these are not on the sheet: %4</source>
            <comment>kJumbleWordsNotUsed1</comment>
            <extracomment>Key App.kJumbleWordsNotUsed1.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La hoja esconde la palabra secreta %1 en %2 de las %3 palabras, una por cada letra; estas no están en la hoja: %4</translation>
        </message>
        <message>
            <source>. Place them in the crossword by hand (Manual Mode) to print them: its grid is already the largest there is.</source>
            <comment>kGameLeftOutAdviceLargestGrid</comment>
            <extracomment>Key App.kGameLeftOutAdviceLargestGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Colócalas a mano en el crucigrama (modo manual) para imprimirlas: su cuadrícula ya es la más grande posible.</translation>
        </message>
        <message>
            <source>Prints a border and the footer around this sheet only.</source>
            <comment>kCircleBorderTip</comment>
            <extracomment>Key App.kCircleBorderTip.
Used in printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Imprime un borde y el pie de página solo en esta hoja.</translation>
        </message>
        <message>
            <source>An error occurred.</source>
            <comment>kAnErrorOccurred</comment>
            <extracomment>Key App.kAnErrorOccurred.
Used in model/ErrorReport.cpp.</extracomment>
            <translation>Se ha producido un error.</translation>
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
            <translation>Mensaje: </translation>
        </message>
        <message>
            <source>Click the grid to place the word</source>
            <comment>kManualPlacementTip</comment>
            <extracomment>Key App.kManualPlacementTip.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Haz clic en la cuadrícula para colocar la palabra</translation>
        </message>
        <message>
            <source>Text files</source>
            <comment>kTextFiles</comment>
            <extracomment>Key App.kTextFiles.
Used in dialogs/ui/CreateWnd.cpp, documents/FileTypes.cpp.</extracomment>
            <translation>Archivos de texto</translation>
        </message>
        <message>
            <source>Text or rich text files</source>
            <comment>kTextOrRichText</comment>
            <extracomment>Key App.kTextOrRichText.
Used in documents/FileTypes.cpp.</extracomment>
            <translation>Archivos de texto o texto enriquecido</translation>
        </message>
        <message>
            <source>JPEG or PNG picture (*.jpg *.jpeg *.png)</source>
            <comment>kPictureFilesFilter</comment>
            <extracomment>Key App.kPictureFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Imagen JPEG o PNG (*.jpg *.jpeg *.png)</translation>
        </message>
        <message>
            <source>JPEG picture (*.jpg *.jpeg)</source>
            <comment>kJpegFilesFilter</comment>
            <extracomment>Key App.kJpegFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Imagen JPEG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG picture (*.png)</source>
            <comment>kPngFilesFilter</comment>
            <extracomment>Key App.kPngFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Imagen PNG (*.png)</translation>
        </message>
        <message>
            <source>PNG picture (*.png);;JPEG picture (*.jpg *.jpeg);;BMP picture (*.bmp)</source>
            <comment>kPictureExportFilters</comment>
            <extracomment>Key App.kPictureExportFilters.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Imagen PNG (*.png);;Imagen JPEG (*.jpg *.jpeg);;Imagen BMP (*.bmp)</translation>
        </message>
        <message>
            <source>Quorvane Help could not be opened.</source>
            <comment>kHelpNotOpened</comment>
            <extracomment>Key App.kHelpNotOpened.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>No se ha podido abrir la ayuda de Quorvane.</translation>
        </message>
        <message>
            <source>No program on this computer opened the file %1. Open it with a PDF viewer.</source>
            <comment>kHelpNotOpenedExplanation</comment>
            <extracomment>Key App.kHelpNotOpenedExplanation.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Ningún programa de este ordenador ha abierto el archivo %1. Ábrelo con un visor de PDF.</translation>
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
            <translation>Salto</translation>
        </message>
        <message>
            <source>Current Puzzle Size</source>
            <comment>kCurrentPuzzleSize</comment>
            <extracomment>Key App.kCurrentPuzzleSize.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Tamaño actual del pasatiempo</translation>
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
            <translation>Imagen JPEG o PNG</translation>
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
            <translation>Palabras revueltas</translation>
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
            <translation>No hay pista.</translation>
        </message>
        <message>
            <source>Jumble Clues</source>
            <comment>kJumbleClues</comment>
            <extracomment>Key App.kJumbleClues.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Pistas de las palabras revueltas</translation>
        </message>
        <message>
            <source>Solution:</source>
            <comment>kSolution2</comment>
            <extracomment>Key App.kSolution2.
Used in render/games/CodeWords.cpp, render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Solución:</translation>
        </message>
        <message>
            <source>Scrambled Words</source>
            <comment>kScrambledWords</comment>
            <extracomment>Key App.kScrambledWords.
Used in render/games/WordScramble.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Palabras desordenadas</translation>
        </message>
        <message>
            <source>Scramble Clues</source>
            <comment>kScrambleClues</comment>
            <extracomment>Key App.kScrambleClues.
Used in render/games/WordScramble.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Pistas de las palabras desordenadas</translation>
        </message>
        <message>
            <source>No clue available</source>
            <comment>kNoClueAvailable2</comment>
            <extracomment>Key App.kNoClueAvailable2.
Used in model/PrintEffects.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>No hay pista</translation>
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
            <translation>Pistas de las palabras en clave</translation>
        </message>
        <message>
            <source>There has been a problem creating the puzzle. (Code Words Out Of Bounds)</source>
            <comment>kCodeWordsOutOfBounds</comment>
            <extracomment>Key App.kCodeWordsOutOfBounds.
Used in render/games/CodeWords.cpp.</extracomment>
            <translation>Se ha producido un problema al crear el pasatiempo. (Palabras en clave fuera de rango)</translation>
        </message>
        <message>
            <source>Code Table</source>
            <comment>kCodeTable</comment>
            <extracomment>Key App.kCodeTable.
Used in render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Tabla del código</translation>
        </message>
        <message>
            <source>Column A</source>
            <comment>kColumnA</comment>
            <extracomment>Key App.kColumnA.
Used in render/games/WordMatch.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Columna A</translation>
        </message>
        <message>
            <source>Column B</source>
            <comment>kColumnB</comment>
            <extracomment>Key App.kColumnB.
Used in render/games/WordMatch.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Columna B</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <comment>kCannotBeOpened</comment>
            <extracomment>Key App.kCannotBeOpened.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>no se puede abrir</translation>
        </message>
        <message>
            <source>does not open with this program's key</source>
            <comment>kDoesNotOpenWith</comment>
            <extracomment>Key App.kDoesNotOpenWith.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>no se abre con la clave de este programa</translation>
        </message>
        <message>
            <source>is damaged</source>
            <comment>kIsDamaged</comment>
            <extracomment>Key App.kIsDamaged.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>está dañado</translation>
        </message>
        <message>
            <source>is larger than any dictionary and was not read</source>
            <comment>kIsLargerThanAny</comment>
            <extracomment>Key App.kIsLargerThanAny.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>es mayor que cualquier diccionario y no se ha leído</translation>
        </message>
        <message>
            <source>Error connecting to the database
The %1 dictionary %2.</source>
            <comment>kDictionaryConnectionError</comment>
            <extracomment>Key App.kDictionaryConnectionError.
Used in dictionary/DictionaryLoading.cpp.
Keep every line break (1).
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Error al conectar con la base de datos
El diccionario %1 %2.</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available: it %2.</source>
            <comment>kDictionaryNotAvailableBecause</comment>
            <extracomment>Key App.kDictionaryNotAvailableBecause.
Used in dictionary/DictionaryLoading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>El diccionario %1 no está disponible: %2.</translation>
        </message>
        <message>
            <source>Error found while creating the file</source>
            <comment>kErrorFoundWhileCreating</comment>
            <extracomment>Key App.kErrorFoundWhileCreating.
Used in dictionary/DictionaryLoading.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Error al crear el archivo</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available.</source>
            <comment>kDictionaryNotAvailable</comment>
            <extracomment>Key App.kDictionaryNotAvailable.
Used in dictionary/DictionaryLoading.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>El diccionario %1 no está disponible.</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available: its file is missing.</source>
            <comment>kDictionaryFileMissing</comment>
            <extracomment>Key App.kDictionaryFileMissing.
Used in dictionary/DictionaryLoading.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>El diccionario %1 no está disponible: falta su archivo.</translation>
        </message>
        <message>
            <source>Problem loading dictionary. Please locate the file of the correct format. See the manual for format.</source>
            <comment>kDictionaryLoadError</comment>
            <extracomment>Key App.kDictionaryLoadError.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>Problema al cargar el diccionario. Busca un archivo con el formato correcto. Consulta el formato en el manual.</translation>
        </message>
        <message>
            <source> is not in this Dictionary</source>
            <comment>kNotInDictionary</comment>
            <extracomment>Key App.kNotInDictionary.
Used in dictionary/ADictionary.cpp, dictionary/DictionaryLoading.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> no está en este diccionario</translation>
        </message>
        <message>
            <source>No dictionary is loaded. Choose a language from the Dictionary pop-up.</source>
            <comment>kNoDictionaryIsLoaded</comment>
            <extracomment>Key App.kNoDictionaryIsLoaded.
Used in dictionary/DictionarySearch.cpp.</extracomment>
            <translation>No hay ningún diccionario cargado. Elige un idioma en la lista Diccionario.</translation>
        </message>
        <message>
            <source>Rich Text</source>
            <comment>kRichText</comment>
            <extracomment>Key App.kRichText.
Used in dictionary/ImportPreview.cpp.</extracomment>
            <translation>Texto enriquecido</translation>
        </message>
        <message>
            <source>Plain Text</source>
            <comment>kPlainText</comment>
            <extracomment>Key App.kPlainText.
Used in dictionary/ImportPreview.cpp.</extracomment>
            <translation>Texto plano</translation>
        </message>
        <message>
            <source> delimiter detected</source>
            <comment>kDelimiterDetected</comment>
            <extracomment>Key App.kDelimiterDetected.
Used in dictionary/ImportPreview.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> como delimitador</translation>
        </message>
        <message>
            <source>%1 words read, the first %2 will be imported</source>
            <comment>kWordsReadTheFirst</comment>
            <extracomment>Key App.kWordsReadTheFirst.
Used in dictionary/ImportPreview.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 palabras leídas; se importarán las %2 primeras</translation>
        </message>
        <message>
            <source> words successfully imported</source>
            <comment>kWordsSuccessfullyImported</comment>
            <extracomment>Key App.kWordsSuccessfullyImported.
Used in dictionary/ImportPreview.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> palabras importadas correctamente</translation>
        </message>
        <message>
            <source>Problem Using dictionary. Please contact Morvell Software.</source>
            <comment>kDictionaryUseError</comment>
            <extracomment>Key App.kDictionaryUseError.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Problema al usar el diccionario. Ponte en contacto con Morvell Software.</translation>
        </message>
        <message>
            <source>There has been a problem loading the Dictionary. It is most likely the wrong format. Check the manual.(Nil)</source>
            <comment>kDictionaryWrongFormat</comment>
            <extracomment>Key App.kDictionaryWrongFormat.
Used in dictionary/ADictionary.cpp.</extracomment>
            <translation>Se ha producido un problema al cargar el diccionario. Lo más probable es que tenga un formato incorrecto. Consulta el manual. (Nil)</translation>
        </message>
        <message>
            <source>eg. {4}   {3,7}    ..LY{1,}   {1,}LY</source>
            <comment>kSearchPatternExamples</comment>
            <extracomment>Key App.kSearchPatternExamples.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>p. ej. {4}   {3,7}    ..LY{1,}   {1,}LY</translation>
        </message>
        <message>
            <source>Loading the %1 dictionary…</source>
            <comment>kLoadingDictionary</comment>
            <extracomment>Key App.kLoadingDictionary.
Used in dictionary/ui/DictionaryWindow.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Cargando el diccionario %1…</translation>
        </message>
        <message>
            <source>No Words</source>
            <comment>kNoWords</comment>
            <extracomment>Key App.kNoWords.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Sin palabras</translation>
        </message>
        <message>
            <source>Import File</source>
            <comment>kImportFile</comment>
            <extracomment>Key App.kImportFile.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Importar archivo</translation>
        </message>
        <message>
            <source>Read SQLite</source>
            <comment>kReadSqlite</comment>
            <extracomment>Key App.kReadSqlite.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Leer SQLite</translation>
        </message>
        <message>
            <source>Save SQLIte</source>
            <comment>kSaveSqlite</comment>
            <extracomment>Key App.kSaveSqlite.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Guardar SQLite</translation>
        </message>
        <message>
            <source>Save Text</source>
            <comment>kSaveText</comment>
            <extracomment>Key App.kSaveText.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Guardar texto</translation>
        </message>
        <message>
            <source>Save the current import</source>
            <comment>kSaveTheCurrentImport</comment>
            <extracomment>Key App.kSaveTheCurrentImport.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Guardar la importación actual</translation>
        </message>
        <message>
            <source>Some words were too long, they need to be 25 characters or less or you reached the maximum import number of 200!</source>
            <comment>kImportWordsTooLong</comment>
            <extracomment>Key App.kImportWordsTooLong.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Algunas palabras eran demasiado largas (deben tener 25 caracteres o menos) o has llegado al máximo de 200 palabras importadas.</translation>
        </message>
        <message>
            <source>Save As Dictionary File</source>
            <comment>kSaveAsDictionaryFile</comment>
            <extracomment>Key App.kSaveAsDictionaryFile.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Guardar como archivo de diccionario</translation>
        </message>
        <message>
            <source>Select a location to Save Dictionary.</source>
            <comment>kDictionarySavePrompt</comment>
            <extracomment>Key App.kDictionarySavePrompt.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Elige dónde guardar el diccionario.</translation>
        </message>
        <message>
            <source>File Saving Error</source>
            <comment>kFileSavingError</comment>
            <extracomment>Key App.kFileSavingError.
Used in dialogs/ShapeFile.cpp, dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp, documents/ListFile.cpp and 5 more.</extracomment>
            <translation>Error al guardar el archivo</translation>
        </message>
        <message>
            <source>Problem saving crossword. The crossword may be corrupt or permissions may be incorrect.</source>
            <comment>kCrosswordSavingError</comment>
            <extracomment>Key App.kCrosswordSavingError.
Used in dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp.</extracomment>
            <translation>Problema al guardar el crucigrama. Puede que el crucigrama esté dañado o que los permisos no sean correctos.</translation>
        </message>
        <message>
            <source>There are no lines to save as a dictionary.</source>
            <comment>kThereAreNoLines</comment>
            <extracomment>Key App.kThereAreNoLines.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>No hay líneas que guardar como diccionario.</translation>
        </message>
        <message>
            <source>Backup finished.</source>
            <comment>kBackupFinished</comment>
            <extracomment>Key App.kBackupFinished.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Copia de seguridad terminada.</translation>
        </message>
        <message>
            <source>Error: </source>
            <comment>kError</comment>
            <extracomment>Key App.kError.
Used in dictionary/ui/ImportPreviewWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Error: </translation>
        </message>
        <message>
            <source>Instructions: These instructions can be customised for each puzzle in the Header Menu Option.</source>
            <comment>kPrefsSampleInstructions</comment>
            <extracomment>Key App.kPrefsSampleInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Instrucciones: se pueden personalizar para cada pasatiempo en la opción Encabezado.</translation>
        </message>
        <message>
            <source>Default Print Language</source>
            <comment>kDefaultPrintLanguage</comment>
            <extracomment>Key App.kDefaultPrintLanguage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Idioma de impresión</translation>
        </message>
        <message>
            <source>For titles and instructions</source>
            <comment>kForTitlesAndInstructions</comment>
            <extracomment>Key App.kForTitlesAndInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Para títulos e instrucciones</translation>
        </message>
        <message>
            <source>Problem saving the preferences. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingThePreferences</comment>
            <extracomment>Key App.kProblemSavingThePreferences.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Problema al guardar las preferencias. Puede que la carpeta sea de solo lectura o que el disco esté lleno.</translation>
        </message>
        <message>
            <source>Not Available</source>
            <comment>kNotAvailable</comment>
            <extracomment>Key App.kNotAvailable.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>No disponible</translation>
        </message>
        <message>
            <source>The window position could not be reset.</source>
            <comment>kWindowPositionNotReset</comment>
            <extracomment>Key App.kWindowPositionNotReset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>No se ha podido restablecer la posición de la ventana.</translation>
        </message>
        <message>
            <source>The saved position (the file QVX6Win in the settings folder) could not be removed. Check that the folder can be written to.</source>
            <comment>kWindowPositionNotRemoved</comment>
            <extracomment>Key App.kWindowPositionNotRemoved.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>No se ha podido quitar la posición guardada (el archivo QVX6Win de la carpeta de configuración). Comprueba que se puede escribir en la carpeta.</translation>
        </message>
        <message>
            <source>Reset OK</source>
            <comment>kResetOk</comment>
            <extracomment>Key App.kResetOk.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Restablecido</translation>
        </message>
        <message>
            <source>The app needs to shut down to make this change</source>
            <comment>kShutDownNeeded</comment>
            <extracomment>Key App.kShutDownNeeded.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>La aplicación tiene que cerrarse para aplicar este cambio</translation>
        </message>
        <message>
            <source>File Loading Error</source>
            <comment>kFileLoadingError</comment>
            <extracomment>Key App.kFileLoadingError.
Used in dialogs/ShapeFile.cpp, documents/Documents.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Error al cargar el archivo</translation>
        </message>
        <message>
            <source>Problem loading the shape. The file could not be read.</source>
            <comment>kProblemLoadingTheShape</comment>
            <extracomment>Key App.kProblemLoadingTheShape.
Used in dialogs/ShapeFile.cpp.</extracomment>
            <translation>Problema al cargar la forma. No se ha podido leer el archivo.</translation>
        </message>
        <message>
            <source>Problem saving the shape. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheShape</comment>
            <extracomment>Key App.kProblemSavingTheShape.
Used in dialogs/ShapeFile.cpp.</extracomment>
            <translation>Problema al guardar la forma. Puede que la carpeta sea de solo lectura o que el disco esté lleno.</translation>
        </message>
        <message>
            <source>Current File:</source>
            <comment>kCurrentFile</comment>
            <extracomment>Key App.kCurrentFile.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Archivo actual:</translation>
        </message>
        <message>
            <source>Nil</source>
            <comment>kNil</comment>
            <extracomment>Key App.kNil.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Nada</translation>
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
            <translation>Borrar texto</translation>
        </message>
        <message>
            <source>Append</source>
            <comment>kAppend2</comment>
            <extracomment>Key App.kAppend2.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Anexar</translation>
        </message>
        <message>
            <source>Word Limit Reached</source>
            <comment>kWordLimitReached</comment>
            <extracomment>Key App.kWordLimitReached.
Used in dialogs/ui/CreateWnd.cpp, model/ManualPlacement.cpp, wordlists/WordEntry.cpp.</extracomment>
            <translation>Límite de palabras alcanzado</translation>
        </message>
        <message>
            <source>Auto-Create Crossword</source>
            <comment>kAutoCreateCrossword</comment>
            <extracomment>Key App.kAutoCreateCrossword.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Crear crucigrama automáticamente</translation>
        </message>
        <message>
            <source>a blank</source>
            <comment>kABlank</comment>
            <extracomment>Key App.kABlank.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>un espacio</translation>
        </message>
        <message>
            <source>the character “%1”</source>
            <comment>kQuotedCharacter</comment>
            <extracomment>Key App.kQuotedCharacter.
Used in printoptions/JumbleWordTest.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>el carácter «%1»</translation>
        </message>
        <message>
            <source>The word “%1” holds %2, which cannot be given a code number. Choose another secret word, or take the character out of the word in the word list.</source>
            <comment>kUncodableCharacter</comment>
            <extracomment>Key App.kUncodableCharacter.
Used in printoptions/JumbleWordTest.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La palabra «%1» contiene %2, al que no se puede dar un número de código. Elige otra palabra secreta o quita ese carácter de la palabra en la lista.</translation>
        </message>
        <message>
            <source>(Hint: </source>
            <comment>kHint</comment>
            <extracomment>Key App.kHint.
Used in printoptions/FindAWordOptions.cpp.
Printed on puzzle sheets and pages in the print language.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>(Pista: </translation>
        </message>
        <message>
            <source> directions)</source>
            <comment>kDirections</comment>
            <extracomment>Key App.kDirections.
Used in printoptions/FindAWordOptions.cpp.
Printed on puzzle sheets and pages in the print language.
Begins with a blank: keep it.</extracomment>
            <translation> direcciones)</translation>
        </message>
        <message>
            <source>Print Language:</source>
            <comment>kPrintLanguage</comment>
            <extracomment>Key App.kPrintLanguage.
Used in printoptions/ui/PrintWnd.cpp.</extracomment>
            <translation>Idioma:</translation>
        </message>
        <message>
            <source>Find-A-Word Printing Options</source>
            <comment>kFindAWordPrinting</comment>
            <extracomment>Key App.kFindAWordPrinting.
Used in printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Opciones de impresión: sopa de letras</translation>
        </message>
        <message>
            <source>Tick Across Answers, Down Answers or both.</source>
            <comment>kTickAcrossOrDown</comment>
            <extracomment>Key App.kTickAcrossOrDown.
Used in printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Marca Respuestas horizontales, Respuestas verticales o ambas.</translation>
        </message>
        <message>
            <source>Cartoon Jumble Printing Options</source>
            <comment>kCartoonJumblePrintingOptions</comment>
            <extracomment>Key App.kCartoonJumblePrintingOptions.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Opciones de impresión: revueltas con viñeta</translation>
        </message>
        <message>
            <source>Save your crossword before starting a new one?</source>
            <comment>kSaveChangesBeforeNew</comment>
            <extracomment>Key App.kSaveChangesBeforeNew.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>¿Guardar el crucigrama antes de empezar uno nuevo?</translation>
        </message>
        <message>
            <source>Save your crossword before opening another file?</source>
            <comment>kSaveChangesBeforeOpening</comment>
            <extracomment>Key App.kSaveChangesBeforeOpening.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>¿Guardar el crucigrama antes de abrir otro archivo?</translation>
        </message>
        <message>
            <source>Save your crossword before the import replaces it?</source>
            <comment>kSaveChangesBeforeImporting</comment>
            <extracomment>Key App.kSaveChangesBeforeImporting.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>¿Guardar el crucigrama antes de que la importación lo sustituya?</translation>
        </message>
        <message>
            <source>&quot;%1&quot; has been changed since you opened it.</source>
            <comment>kFileChangedOnDisk</comment>
            <extracomment>Key App.kFileChangedOnDisk.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>«%1» ha cambiado desde que lo abriste.</translation>
        </message>
        <message>
            <source>Another window or program saved this file after you opened it here. Save As keeps both puzzles; Replace puts this puzzle in the place of what was saved there.</source>
            <comment>kFileChangedOnDisk1</comment>
            <extracomment>Key App.kFileChangedOnDisk1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Otra ventana u otro programa ha guardado este archivo después de que lo abrieras aquí. Guardar como conserva los dos pasatiempos; Reemplazar pone este pasatiempo en lugar de lo que se guardó allí.</translation>
        </message>
        <message>
            <source>Replace</source>
            <comment>kReplace</comment>
            <extracomment>Key App.kReplace.
Used in documents/Documents.cpp, printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Reemplazar</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Code Word Puzzle. Use the &quot;Test Word&quot; button to check. Make your selections and then click OK. </source>
            <comment>kPrintCodeWords</comment>
            <extracomment>Key App.kPrintCodeWords.
Used in kinds/PuzzleKinds.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>No todas las palabras de la lista cumplen las condiciones para crear las palabras en clave. Usa el botón «Probar» para comprobarlo. Haz tu elección y después haz clic en Aceptar. </translation>
        </message>
        <message>
            <source>Select Secret Word:</source>
            <comment>kSelectSecretWord</comment>
            <extracomment>Key App.kSelectSecretWord.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Elige la palabra secreta:</translation>
        </message>
        <message>
            <source>Open Graphic File</source>
            <comment>kOpenGraphicFile</comment>
            <extracomment>Key App.kOpenGraphicFile.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Abrir archivo de imagen</translation>
        </message>
        <message>
            <source>Open a Graphic File, PICT, BMP, JPEG or GIF.</source>
            <comment>kOpenGraphicPrompt</comment>
            <extracomment>Key App.kOpenGraphicPrompt.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Abre un archivo de imagen: PICT, BMP, JPEG o GIF.</translation>
        </message>
        <message>
            <source>Preview</source>
            <comment>kPreview</comment>
            <extracomment>Key App.kPreview.
Used in dictionary/ui/ImportPreviewWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Vista previa</translation>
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
            <translation> pistas no encontradas.</translation>
        </message>
        <message>
            <source>Definitions were found for all your words. Edit as needed.</source>
            <comment>kAllDefinitionsFound</comment>
            <extracomment>Key App.kAllDefinitionsFound.
Used in wordlists/ClueEntry.cpp.</extracomment>
            <translation>Se han encontrado definiciones para todas tus palabras. Edítalas si hace falta.</translation>
        </message>
        <message>
            <source>File Format Error</source>
            <comment>kFileFormatError</comment>
            <extracomment>Key App.kFileFormatError.
Used in documents/Documents.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Error de formato de archivo</translation>
        </message>
        <message>
            <source>Quorvane found changes that were not saved when it last closed: &quot;%1&quot;, last kept %2.</source>
            <comment>kRecoveryFound</comment>
            <extracomment>Key App.kRecoveryFound.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Quorvane ha encontrado cambios sin guardar de la última vez que se cerró: «%1», copia del %2.</translation>
        </message>
        <message>
            <source>Quorvane found changes that were not saved when it last closed: a puzzle never saved, last kept %1.</source>
            <comment>kRecoveryFoundUntitled</comment>
            <extracomment>Key App.kRecoveryFoundUntitled.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Quorvane ha encontrado cambios sin guardar de la última vez que se cerró: un pasatiempo nunca guardado, copia del %1.</translation>
        </message>
        <message>
            <source>Restore opens them as a puzzle with unsaved changes; save it to keep them. Discard deletes them for good.</source>
            <comment>kRecoveryFoundExplanation</comment>
            <extracomment>Key App.kRecoveryFoundExplanation.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Recuperar los abre como un pasatiempo con cambios sin guardar; guárdalo para conservarlos. Descartar los borra definitivamente.</translation>
        </message>
        <message>
            <source>Restore</source>
            <comment>kRecoveryRestore</comment>
            <extracomment>Key App.kRecoveryRestore.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Recuperar</translation>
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
            <translation>No se han podido leer los cambios que guardó Quorvane.</translation>
        </message>
        <message>
            <source>The kept copy may be damaged. Nothing was deleted: it is now at %1.</source>
            <comment>kRecoveryUnreadableMoved</comment>
            <extracomment>Key App.kRecoveryUnreadableMoved.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Puede que la copia guardada esté dañada. No se ha borrado nada: ahora está en %1.</translation>
        </message>
        <message>
            <source>Quorvane cannot keep a copy of your unsaved changes</source>
            <comment>kRecoveryUnwritable</comment>
            <extracomment>Key App.kRecoveryUnwritable.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Quorvane no puede guardar una copia de tus cambios sin guardar</translation>
        </message>
        <message>
            <source>The copy that would bring them back after a crash could not be written in %1. Your puzzle is as it was; save it to keep your changes. Quorvane tries again at each change and says nothing more until a copy is written.</source>
            <comment>kRecoveryUnwritable1</comment>
            <extracomment>Key App.kRecoveryUnwritable1.
Used in documents/ui/DocumentCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>No se ha podido escribir en %1 la copia que los recuperaría tras un fallo. Tu pasatiempo sigue igual; guárdalo para conservar los cambios. Quorvane lo vuelve a intentar con cada cambio y no dirá nada más hasta que consiga escribir una copia.</translation>
        </message>
        <message>
            <source>The kept copy may be damaged. Nothing was deleted: it stays at %1 and is offered again at the next start.</source>
            <comment>kRecoveryUnreadableKept</comment>
            <extracomment>Key App.kRecoveryUnreadableKept.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Puede que la copia guardada esté dañada. No se ha borrado nada: sigue en %1 y se volverá a ofrecer en el próximo inicio.</translation>
        </message>
        <message>
            <source>No DELIMITER found in the file to separate the word and clues. Try Wordlist option in AutoCreate.</source>
            <comment>kNoDelimiterFound</comment>
            <extracomment>Key App.kNoDelimiterFound.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>No se ha encontrado ningún DELIMITADOR en el archivo que separe palabras y pistas. Prueba la opción Lista de palabras de la creación automática.</translation>
        </message>
        <message>
            <source>Problem loading the list. The file could not be read.</source>
            <comment>kListNotRead</comment>
            <extracomment>Key App.kListNotRead.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Problema al cargar la lista. No se ha podido leer el archivo.</translation>
        </message>
        <message>
            <source>Problem loading the list. The file is not a text file, so nothing was imported.</source>
            <comment>kListNotText</comment>
            <extracomment>Key App.kListNotText.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Problema al cargar la lista. El archivo no es de texto, así que no se ha importado nada.</translation>
        </message>
        <message>
            <source>1 word of the list is longer than %1 letters, the most this list may hold, and was left out: %2</source>
            <comment>kLongWordLeftOutOne</comment>
            <extracomment>Key App.kLongWordLeftOutOne.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 palabra de la lista tiene más de %1 letras, el máximo que admite esta lista, y se ha excluido: %2</translation>
        </message>
        <message>
            <source>Every word of a Tab separated list must have at most %1 characters and no blank. This word does not: &quot;%2&quot;</source>
            <comment>kTabWordRefused</comment>
            <extracomment>Key App.kTabWordRefused.
Used in dictionary/ImportPreview.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Cada palabra de una lista separada por tabuladores debe tener como máximo %1 caracteres y ningún espacio. Esta palabra no lo cumple: «%2»</translation>
        </message>
        <message>
            <source>%1 words of the list are longer than %2 letters, the most this list may hold, and were left out: %3</source>
            <comment>kLongWordsLeftOutMany</comment>
            <extracomment>Key App.kLongWordsLeftOutMany.
Used in text/LongWords.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 palabras de la lista tienen más de %2 letras, el máximo que admite esta lista, y se han excluido: %3</translation>
        </message>
        <message>
            <source>The list has 1 word more than a puzzle takes of a list (%1): %2 was left out.</source>
            <comment>kPastLimitOne</comment>
            <extracomment>Key App.kPastLimitOne.
Used in text/WordsPastLimit.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La lista tiene 1 palabra más de las que un pasatiempo admite de una lista (%1): se ha excluido %2.</translation>
        </message>
        <message>
            <source>The list has %1 words more than a puzzle takes of a list (%2): they were left out, in alphabetical order from %3 to %4.</source>
            <comment>kPastLimitMany</comment>
            <extracomment>Key App.kPastLimitMany.
Used in text/WordsPastLimit.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La lista tiene %1 palabras más de las que un pasatiempo admite de una lista (%2): se han excluido, en orden alfabético de %3 a %4.</translation>
        </message>
        <message>
            <source>1 word is in the list more than once and is taken once: %1</source>
            <comment>kRepeatedWordOne</comment>
            <extracomment>Key App.kRepeatedWordOne.
Used in text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 palabra aparece más de una vez en la lista y se toma una sola vez: %1</translation>
        </message>
        <message>
            <source>%1 words are in the list more than once and are each taken once: %2</source>
            <comment>kRepeatedWordsMany</comment>
            <extracomment>Key App.kRepeatedWordsMany.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 palabras aparecen más de una vez en la lista y se toman una sola vez cada una: %2</translation>
        </message>
        <message>
            <source>1 line of the list gives no word and was left out: %1</source>
            <comment>kUnreadLineOne</comment>
            <extracomment>Key App.kUnreadLineOne.
Used in text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 línea de la lista no da ninguna palabra y se ha dejado fuera: %1</translation>
        </message>
        <message>
            <source>%1 lines of the list give no word and were left out: %2</source>
            <comment>kUnreadLinesMany</comment>
            <extracomment>Key App.kUnreadLinesMany.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 líneas de la lista no dan ninguna palabra y se han dejado fuera: %2</translation>
        </message>
        <message>
            <source>Open Wordlist File</source>
            <comment>kOpenWordlistFile</comment>
            <extracomment>Key App.kOpenWordlistFile.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Abrir archivo de lista de palabras</translation>
        </message>
        <message>
            <source>Open a Wordlist Text File, one word per line.</source>
            <comment>kOpenWordlistPrompt</comment>
            <extracomment>Key App.kOpenWordlistPrompt.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Abre un archivo de texto con la lista, una palabra por línea.</translation>
        </message>
        <message>
            <source>Reading the list...</source>
            <comment>kReadingTheList</comment>
            <extracomment>Key App.kReadingTheList.
Used in wordlists/WordLists.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Leyendo la lista...</translation>
        </message>
        <message>
            <source>ACROSS CLUES</source>
            <comment>kAcrossClues</comment>
            <extracomment>Key App.kAcrossClues.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>PISTAS HORIZONTALES</translation>
        </message>
        <message>
            <source>DOWN CLUES</source>
            <comment>kDownClues</comment>
            <extracomment>Key App.kDownClues.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>PISTAS VERTICALES</translation>
        </message>
        <message>
            <source>Clue #:</source>
            <comment>kClue2</comment>
            <extracomment>Key App.kClue2.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>N.º de pista:</translation>
        </message>
        <message>
            <source>(Clues - 1000 Characters Max)</source>
            <comment>kClues1000CharactersMax</comment>
            <extracomment>Key App.kClues1000CharactersMax.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>(Pistas: máx. 1000 caracteres)</translation>
        </message>
        <message>
            <source>Problem saving the web page. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheWeb</comment>
            <extracomment>Key App.kProblemSavingTheWeb.
Used in webexport/PageWriter.cpp.</extracomment>
            <translation>Problema al guardar la página web. Puede que la carpeta sea de solo lectura o que el disco esté lleno.</translation>
        </message>
        <message>
            <source>Playable Web Page Set...</source>
            <comment>kPlayableWebPageSet</comment>
            <extracomment>Key App.kPlayableWebPageSet.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h, webexport/ui/WebExportCommands.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Conjunto de páginas web jugables...</translation>
        </message>
        <message>
            <source>Interactive Web Page...</source>
            <comment>kInteractiveWebPage</comment>
            <extracomment>Key App.kInteractiveWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Página web interactiva...</translation>
        </message>
        <message>
            <source>Playable Web Page...</source>
            <comment>kPlayableWebPage</comment>
            <extracomment>Key App.kPlayableWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Página web jugable...</translation>
        </message>
        <message>
            <source>Playable Web Page Template...</source>
            <comment>kPlayableWebPageTemplate</comment>
            <extracomment>Key App.kPlayableWebPageTemplate.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Plantilla de página web jugable...</translation>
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
            <translation>Colores</translation>
        </message>
        <message>
            <source>Web Crossword</source>
            <comment>kWebCrossword</comment>
            <extracomment>Key App.kWebCrossword.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Crucigrama web</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TITLE BAR</source>
            <comment>kColourPromptWebTitleBar</comment>
            <extracomment>Key App.kColourPromptWebTitleBar.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Elige un color para la BARRA DE TÍTULO del pasatiempo</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle BACKGROUND</source>
            <comment>kColourPromptWebBackground</comment>
            <extracomment>Key App.kColourPromptWebBackground.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Elige un color para el FONDO del pasatiempo</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TEXT</source>
            <comment>kColourPromptWebText</comment>
            <extracomment>Key App.kColourPromptWebText.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Elige un color para el TEXTO del pasatiempo</translation>
        </message>
        <message>
            <source>Choose a location to save your Web Page SOLUTION.</source>
            <comment>kWebSolutionPrompt</comment>
            <extracomment>Key App.kWebSolutionPrompt.
Used in webexport/PlayableSet.cpp, webexport/StaticPage.cpp, webexport/interactive/SolutionPage.cpp.</extracomment>
            <translation>Elige dónde guardar la SOLUCIÓN de la página web.</translation>
        </message>
        <message>
            <source>List Web Page</source>
            <comment>kListWebPage</comment>
            <extracomment>Key App.kListWebPage.
Used in webexport/interactive/SolutionPage.cpp.</extracomment>
            <translation>Página web de lista</translation>
        </message>
        <message>
            <source>Export Playable Web Page</source>
            <comment>kExportPlayableWebPage</comment>
            <extracomment>Key App.kExportPlayableWebPage.
Used in webexport/PlayableSet.cpp.</extracomment>
            <translation>Exportar página web jugable</translation>
        </message>
        <message>
            <source>Choose a location to save your Playable Web Page</source>
            <comment>kPlayablePagePrompt</comment>
            <extracomment>Key App.kPlayablePagePrompt.
Used in webexport/PlayableSet.cpp.</extracomment>
            <translation>Elige dónde guardar la página web jugable</translation>
        </message>
        <message>
            <source>Choose a location to save your Web Page</source>
            <comment>kWebPagePrompt</comment>
            <extracomment>Key App.kWebPagePrompt.
Used in webexport/interactive/InteractivePage.cpp, webexport/twoframe/TwoFramePage.cpp.</extracomment>
            <translation>Elige dónde guardar la página web</translation>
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
            <translation>Guardar página web</translation>
        </message>
        <message>
            <source>Export As Playable Web Page</source>
            <comment>kExportAsPlayableWeb</comment>
            <extracomment>Key App.kExportAsPlayableWeb.
Used in webexport/twoframe/TwoFramePage.cpp.</extracomment>
            <translation>Exportar como página web jugable</translation>
        </message>
        <message>
            <source>Problem saving the list. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheList</comment>
            <extracomment>Key App.kProblemSavingTheList.
Used in documents/ListFile.cpp.</extracomment>
            <translation>Problema al guardar la lista. Puede que la carpeta sea de solo lectura o que el disco esté lleno.</translation>
        </message>
        <message>
            <source>Open V3/4 Quorvane Puzzle</source>
            <comment>kOpenV34Quorvane</comment>
            <extracomment>Key App.kOpenV34Quorvane.
Used in documents/Documents.cpp.</extracomment>
            <translation>Abrir pasatiempo de Quorvane V3/4</translation>
        </message>
        <message>
            <source>Invalid File. Contact Morvell Software with the details.</source>
            <comment>kInvalidOldFile</comment>
            <extracomment>Key App.kInvalidOldFile.
Used in documents/Documents.cpp.</extracomment>
            <translation>Archivo no válido. Ponte en contacto con Morvell Software con los detalles.</translation>
        </message>
        <message>
            <source>Player File Message</source>
            <comment>kPlayerFileMessage</comment>
            <extracomment>Key App.kPlayerFileMessage.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Archivo de jugador</translation>
        </message>
        <message>
            <source>If you are saving for a Mobile device dimensions of 18x18 or less view best.</source>
            <comment>kPlayerFileMobileHint</comment>
            <extracomment>Key App.kPlayerFileMobileHint.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Si guardas para un dispositivo móvil, las medidas de 18x18 o menos se ven mejor.</translation>
        </message>
        <message>
            <source>Current Languages and Dictionaries Avaliable are</source>
            <comment>kLanguagesAvailable</comment>
            <extracomment>Key App.kLanguagesAvailable.
Used in text/Messages.cpp.</extracomment>
            <translation>Idiomas y diccionarios disponibles actualmente:</translation>
        </message>
        <message>
            <source>English, French, Italian, Spanish and German</source>
            <comment>kLanguagesAvailableList</comment>
            <extracomment>Key App.kLanguagesAvailableList.
Used in text/Messages.cpp.</extracomment>
            <translation>inglés, francés, italiano, español y alemán</translation>
        </message>
        <message>
            <source>Unknown Language</source>
            <comment>kUnknownLanguage</comment>
            <extracomment>Key App.kUnknownLanguage.
Used in text/Messages.cpp.</extracomment>
            <translation>Idioma desconocido</translation>
        </message>
        <message>
            <source>I don't know what country you are in??</source>
            <comment>kUnknownCountry</comment>
            <extracomment>Key App.kUnknownCountry.
Used in text/Messages.cpp.</extracomment>
            <translation>No sé en qué país estás.</translation>
        </message>
        <message>
            <source>Please select a different language.</source>
            <comment>kPleaseSelectADifferent</comment>
            <extracomment>Key App.kPleaseSelectADifferent.
Used in text/Messages.cpp.</extracomment>
            <translation>Elige otro idioma.</translation>
        </message>
        <message>
            <source>Problem loading crossword. The file may be corrupt or an old version.</source>
            <comment>kCrosswordLoadingError</comment>
            <extracomment>Key App.kCrosswordLoadingError.
Used in documents/Documents.cpp.</extracomment>
            <translation>Problema al cargar el crucigrama. Puede que el archivo esté dañado o sea de una versión antigua.</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TITLE</source>
            <comment>kColourPromptTitle</comment>
            <extracomment>Key App.kColourPromptTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Elige un color para el TÍTULO del pasatiempo</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle INSTRUCTIONS</source>
            <comment>kColourPromptInstructions</comment>
            <extracomment>Key App.kColourPromptInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Elige un color para las INSTRUCCIONES del pasatiempo</translation>
        </message>
        <message>
            <source>Select a Color for your Box Outlines</source>
            <comment>kColourPromptBoxOutlines</comment>
            <extracomment>Key App.kColourPromptBoxOutlines.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Elige un color para el borde de los recuadros</translation>
        </message>
        <message>
            <source>Select a Color for your Box Fill</source>
            <comment>kColourPromptBoxFill</comment>
            <extracomment>Key App.kColourPromptBoxFill.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Elige un color para el relleno de los recuadros</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle WORDLIST HEADING</source>
            <comment>kColourPromptWordlistHeading</comment>
            <extracomment>Key App.kColourPromptWordlistHeading.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Elige un color para el ENCABEZADO DE LA LISTA</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle WORDLIST</source>
            <comment>kColourPromptWordlist</comment>
            <extracomment>Key App.kColourPromptWordlist.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Elige un color para la LISTA DE PALABRAS</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle BORDER</source>
            <comment>kColourPromptBorder</comment>
            <extracomment>Key App.kColourPromptBorder.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Elige un color para el BORDE del pasatiempo</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle FOOTER</source>
            <comment>kColourPromptFooter</comment>
            <extracomment>Key App.kColourPromptFooter.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Elige un color para el PIE DE PÁGINA del pasatiempo</translation>
        </message>
        <message>
            <source>Open V3-V4 Crosswords</source>
            <comment>kMenuOpenOldCrosswords</comment>
            <extracomment>Key App.kMenuOpenOldCrosswords.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Abrir crucigramas V3-V4</translation>
        </message>
        <message>
            <source>Communicative Crossword</source>
            <comment>kMenuCommunicativeCrossword</comment>
            <extracomment>Key App.kMenuCommunicativeCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Crucigrama comunicativo</translation>
        </message>
        <message>
            <source>Quorvane Help</source>
            <comment>kMenuHelpCrossword</comment>
            <extracomment>Key App.kMenuHelpCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ayuda de Quorvane</translation>
        </message>
        <message>
            <source>English</source>
            <comment>kLanguageEnglish</comment>
            <extracomment>Key App.kLanguageEnglish.
Used in dictionary/ui/ImportPreviewWnd.cpp, mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Inglés</translation>
        </message>
        <message>
            <source>French</source>
            <comment>kLanguageFrench</comment>
            <extracomment>Key App.kLanguageFrench.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Francés</translation>
        </message>
        <message>
            <source>German</source>
            <comment>kLanguageGerman</comment>
            <extracomment>Key App.kLanguageGerman.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Alemán</translation>
        </message>
        <message>
            <source>Spanish</source>
            <comment>kLanguageSpanish</comment>
            <extracomment>Key App.kLanguageSpanish.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Español</translation>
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
            <translation>Neerlandés</translation>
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
            <translation>Portugués</translation>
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
            <translation>Polaco</translation>
        </message>
        <message>
            <source>Chinese</source>
            <comment>kLanguageChinese</comment>
            <extracomment>Key App.kLanguageChinese.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Chino</translation>
        </message>
        <message>
            <source>Crossword Samples</source>
            <comment>kMenuHelpSamples</comment>
            <extracomment>Key App.kMenuHelpSamples.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ejemplos de crucigramas</translation>
        </message>
        <message>
            <source>About</source>
            <comment>kAbout2</comment>
            <extracomment>Key App.kAbout2.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Acerca de</translation>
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
            <translation>Versión 6.0
Copyright © los desarrolladores de Quorvane.
Todos los derechos reservados.</translation>
        </message>
        <message>
            <source>Visit Web Site...</source>
            <comment>kVisitWebSite</comment>
            <extracomment>Key App.kVisitWebSite.
Used in mainwindow/ui/About.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Visitar el sitio web...</translation>
        </message>
        <message>
            <source>Email Bug Report...</source>
            <comment>kEmailBugReport</comment>
            <extracomment>Key App.kEmailBugReport.
Used in mainwindow/ui/About.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Enviar informe de error...</translation>
        </message>
        <message>
            <source>Programmed and designed by the Quorvane team,
with thanks to the teachers who tried every puzzle.</source>
            <comment>kAboutCredits</comment>
            <extracomment>Key App.kAboutCredits.
Used in mainwindow/ui/About.cpp.
Keep every line break (1).</extracomment>
            <translation>Programado y diseñado por el equipo de Quorvane,
con agradecimiento a los profesores que probaron cada pasatiempo.</translation>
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
            <translation>Nota: 
Las traducciones de los diccionarios a distintos idiomas pueden no ser gramaticalmente correctas. Se ha hecho todo lo posible para que lo sean, pero en algunos casos se tradujeron a partir de fuentes de internet sin verificarlas.

Si quieres que se corrija algo, escribe a

</translation>
        </message>
        <message>
            <source>OpenDict</source>
            <comment>kOpenDict</comment>
            <extracomment>Key App.kOpenDict.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Abrir dicc.</translation>
        </message>
        <message>
            <source>Do you wish to save the current Background image as the Web Page Background?</source>
            <comment>kWebBackgroundQuestion</comment>
            <extracomment>Key App.kWebBackgroundQuestion.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>¿Quieres guardar la imagen de fondo actual como fondo de la página web?</translation>
        </message>
        <message>
            <source>ipuz Crossword...</source>
            <comment>kFileExportIpuzCrossword</comment>
            <extracomment>Key App.kFileExportIpuzCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Crucigrama ipuz...</translation>
        </message>
        <message>
            <source>Across Lite Crossword (.puz)...</source>
            <comment>kFileExportPuz</comment>
            <extracomment>Key App.kFileExportPuz.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Crucigrama Across Lite (.puz)...</translation>
        </message>
        <message>
            <source>Sheet as PNG...</source>
            <comment>kFileExportSheetPng</comment>
            <extracomment>Key App.kFileExportSheetPng.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Hoja como PNG...</translation>
        </message>
        <message>
            <source>Sheet as SVG...</source>
            <comment>kFileExportSheetSvg</comment>
            <extracomment>Key App.kFileExportSheetSvg.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Hoja como SVG...</translation>
        </message>
        <message>
            <source>Sheet as PDF...</source>
            <comment>kFileExportSheetPdf</comment>
            <extracomment>Key App.kFileExportSheetPdf.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Hoja como PDF...</translation>
        </message>
        <message>
            <source>Copy Sheet</source>
            <comment>kEditCopySheet</comment>
            <extracomment>Key App.kEditCopySheet.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Copiar hoja</translation>
        </message>
        <message>
            <source>Export Sheet</source>
            <comment>kSheetExportTitle</comment>
            <extracomment>Key App.kSheetExportTitle.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Exportar hoja</translation>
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
            <translation>Hoja del pasatiempo</translation>
        </message>
        <message>
            <source>Answer sheet</source>
            <comment>kSheetExportAnswers</comment>
            <extracomment>Key App.kSheetExportAnswers.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Hoja de soluciones</translation>
        </message>
        <message>
            <source>All pages</source>
            <comment>kSheetExportAll</comment>
            <extracomment>Key App.kSheetExportAll.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Todas las páginas</translation>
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
            <translation>Se escriben varias páginas, cada una con el nombre del archivo y su número de página.</translation>
        </message>
        <message>
            <source>PNG Pictures</source>
            <comment>kSheetPngFiles</comment>
            <extracomment>Key App.kSheetPngFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Imágenes PNG</translation>
        </message>
        <message>
            <source>SVG Drawings</source>
            <comment>kSheetSvgFiles</comment>
            <extracomment>Key App.kSheetSvgFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Dibujos SVG</translation>
        </message>
        <message>
            <source>PDF Files</source>
            <comment>kSheetPdfFiles</comment>
            <extracomment>Key App.kSheetPdfFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Archivos PDF</translation>
        </message>
        <message>
            <source>%1 exists already.</source>
            <comment>kSheetExistsTitle</comment>
            <extracomment>Key App.kSheetExistsTitle.
Used in printoptions/ui/SheetCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 ya existe.</translation>
        </message>
        <message>
            <source>Replace puts the sheet in its place; Cancel writes nothing.</source>
            <comment>kSheetExistsExplanation</comment>
            <extracomment>Key App.kSheetExistsExplanation.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Reemplazar pone la hoja en su lugar; Cancelar no escribe nada.</translation>
        </message>
        <message>
            <source>%1 could not be written. The folder may be read-only or the disk full; nothing was written over.</source>
            <comment>kSheetNotWritten</comment>
            <extracomment>Key App.kSheetNotWritten.
Used in printoptions/ui/SheetCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>No se pudo escribir %1. Puede que la carpeta sea de solo lectura o que el disco esté lleno; no se sobrescribió nada.</translation>
        </message>
        <message>
            <source>ipuz Word Search...</source>
            <comment>kFileExportIpuzWordSearch</comment>
            <extracomment>Key App.kFileExportIpuzWordSearch.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Sopa de letras ipuz...</translation>
        </message>
        <message>
            <source>Export Crossword</source>
            <comment>kOpenFormatExportTitle</comment>
            <extracomment>Key App.kOpenFormatExportTitle.
Used in documents/Documents.cpp.</extracomment>
            <translation>Exportar crucigrama</translation>
        </message>
        <message>
            <source>Save the crossword as an ipuz file that other crossword programs and players open.</source>
            <comment>kOpenFormatIpuzPrompt</comment>
            <extracomment>Key App.kOpenFormatIpuzPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Guarda el crucigrama como archivo ipuz, que abren otros programas y reproductores de crucigramas.</translation>
        </message>
        <message>
            <source>Save the crossword as an Across Lite (.puz) file that crossword players open.</source>
            <comment>kOpenFormatPuzPrompt</comment>
            <extracomment>Key App.kOpenFormatPuzPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Guarda el crucigrama como archivo Across Lite (.puz), que abren los reproductores de crucigramas.</translation>
        </message>
        <message>
            <source>Export Word Search</source>
            <comment>kOpenFormatWordSearchTitle</comment>
            <extracomment>Key App.kOpenFormatWordSearchTitle.
Used in documents/Documents.cpp.</extracomment>
            <translation>Exportar sopa de letras</translation>
        </message>
        <message>
            <source>Save the find-a-word as an ipuz word search file.</source>
            <comment>kOpenFormatWordSearchPrompt</comment>
            <extracomment>Key App.kOpenFormatWordSearchPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Guarda la sopa de letras como archivo ipuz de sopa de letras.</translation>
        </message>
        <message>
            <source>ipuz Puzzle</source>
            <comment>kOpenFormatIpuzFiles</comment>
            <extracomment>Key App.kOpenFormatIpuzFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Pasatiempo ipuz</translation>
        </message>
        <message>
            <source>Across Lite Puzzle</source>
            <comment>kOpenFormatPuzFiles</comment>
            <extracomment>Key App.kOpenFormatPuzFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Pasatiempo Across Lite</translation>
        </message>
        <message>
            <source>Quorvane, ipuz or Across Lite Puzzle</source>
            <comment>kOpenFormatOpenFiles</comment>
            <extracomment>Key App.kOpenFormatOpenFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Pasatiempo de Quorvane, ipuz o Across Lite</translation>
        </message>
        <message>
            <source>This crossword cannot be saved as Across Lite</source>
            <comment>kPuzUnwritable</comment>
            <extracomment>Key App.kPuzUnwritable.
Used in documents/Documents.cpp.</extracomment>
            <translation>Este crucigrama no se puede guardar como Across Lite</translation>
        </message>
        <message>
            <source>It cannot be saved as Across Lite because these words or clues hold characters that the format's Western European (ISO-8859-1) letters do not include: %1. Nothing was written. Export it as an ipuz crossword instead, which keeps every character.</source>
            <comment>kPuzUnwritable1</comment>
            <extracomment>Key App.kPuzUnwritable1.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>No se puede guardar como Across Lite porque estas palabras o pistas contienen caracteres que no están entre las letras de Europa occidental (ISO-8859-1) del formato: %1. No se ha escrito nada. Expórtalo como crucigrama ipuz, que conserva todos los caracteres.</translation>
        </message>
        <message>
            <source>Some words will not import back</source>
            <comment>kWordClueExportLoses</comment>
            <extracomment>Key App.kWordClueExportLoses.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Algunas palabras no se volverán a importar</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List does not read these words back from a colon separated list, because the word holds a colon, or has more than 25 letters or fewer than 2: %1. Export the list as Tab Separated to keep the words that hold a colon.</source>
            <comment>kWordClueExportLoses1</comment>
            <extracomment>Key App.kWordClueExportLoses1.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La lista se ha escrito, pero Importar lista de palabras/pistas no vuelve a leer estas palabras de una lista separada por dos puntos, porque la palabra contiene dos puntos o tiene más de 25 letras o menos de 2: %1. Exporta la lista separada por tabuladores para conservar las palabras con dos puntos.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List refuses the whole of a tab separated list that holds a word of more than 25 letters, or a word with a blank, and does not read back a word of fewer than 2: %1.</source>
            <comment>kWordClueExportLoses2</comment>
            <extracomment>Key App.kWordClueExportLoses2.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La lista se ha escrito, pero Importar lista de palabras/pistas rechaza entera una lista separada por tabuladores que contenga una palabra de más de 25 letras, o una palabra con espacios, y no vuelve a leer una palabra de menos de 2: %1.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List reads a list in which every word holds a colon as a colon separated list, and cuts each word at its colon: %1.</source>
            <comment>kWordClueExportLoses3</comment>
            <extracomment>Key App.kWordClueExportLoses3.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La lista se ha escrito, pero Importar lista de palabras/pistas lee una lista en la que cada palabra contiene dos puntos como lista separada por dos puntos, y corta cada palabra por sus dos puntos: %1.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List takes a word once, as the word entry does, so these words, which the list holds twice, come back with their first clue only: %1.</source>
            <comment>kWordClueExportLoses4</comment>
            <extracomment>Key App.kWordClueExportLoses4.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La lista se ha escrito, pero Importar lista de palabras/pistas toma cada palabra una sola vez, como el campo de palabra, así que estas palabras, que la lista contiene dos veces, vuelven solo con su primera pista: %1.</translation>
        </message>
        <message>
            <source>The file could not be read.</source>
            <comment>kOpenFormatUnreadable</comment>
            <extracomment>Key App.kOpenFormatUnreadable.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>No se ha podido leer el archivo.</translation>
        </message>
        <message>
            <source>The file is larger than 1 MB, more than any crossword needs, so it was not opened.</source>
            <comment>kOpenFormatTooLarge</comment>
            <extracomment>Key App.kOpenFormatTooLarge.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El archivo ocupa más de 1 MB, más de lo que necesita cualquier crucigrama, así que no se ha abierto.</translation>
        </message>
        <message>
            <source>The file is not valid ipuz: its JSON cannot be read.</source>
            <comment>kOpenFormatNotJson</comment>
            <extracomment>Key App.kOpenFormatNotJson.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El archivo no es un ipuz válido: no se puede leer su JSON.</translation>
        </message>
        <message>
            <source>The file is not valid ipuz: its JSON holds no puzzle object.</source>
            <comment>kOpenFormatNotObject</comment>
            <extracomment>Key App.kOpenFormatNotObject.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El archivo no es un ipuz válido: su JSON no contiene ningún objeto de pasatiempo.</translation>
        </message>
        <message>
            <source>The file holds a kind of puzzle this program cannot read; only ipuz crosswords and word searches can be opened.</source>
            <comment>kOpenFormatUnknownKind</comment>
            <extracomment>Key App.kOpenFormatUnknownKind.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El archivo contiene un tipo de pasatiempo que este programa no puede leer; solo se pueden abrir crucigramas y sopas de letras ipuz.</translation>
        </message>
        <message>
            <source>The puzzle's size does not match the rows and columns of its grid.</source>
            <comment>kOpenFormatBadDimensions</comment>
            <extracomment>Key App.kOpenFormatBadDimensions.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El tamaño del pasatiempo no coincide con las filas y columnas de su cuadrícula.</translation>
        </message>
        <message>
            <source>The puzzle's grid holds a cell value the format does not allow.</source>
            <comment>kOpenFormatBadCell</comment>
            <extracomment>Key App.kOpenFormatBadCell.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>La cuadrícula del pasatiempo contiene un valor de casilla que el formato no permite.</translation>
        </message>
        <message>
            <source>The file ends before the grid and clues its header announces.</source>
            <comment>kOpenFormatTruncated</comment>
            <extracomment>Key App.kOpenFormatTruncated.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El archivo termina antes de la cuadrícula y las pistas que anuncia su cabecera.</translation>
        </message>
        <message>
            <source>The file is not an Across Lite puzzle: its header is missing.</source>
            <comment>kOpenFormatNotPuzFile</comment>
            <extracomment>Key App.kOpenFormatNotPuzFile.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El archivo no es un pasatiempo Across Lite: falta su cabecera.</translation>
        </message>
        <message>
            <source>The file is damaged: its checksums do not match its contents.</source>
            <comment>kOpenFormatBadChecksum</comment>
            <extracomment>Key App.kOpenFormatBadChecksum.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El archivo está dañado: sus sumas de control no coinciden con su contenido.</translation>
        </message>
        <message>
            <source>The puzzle's solution is locked (scrambled), so its words cannot be read.</source>
            <comment>kOpenFormatScrambled</comment>
            <extracomment>Key App.kOpenFormatScrambled.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>La solución del pasatiempo está bloqueada (cifrada), así que no se pueden leer sus palabras.</translation>
        </message>
        <message>
            <source>The number of clues does not match the words of the grid.</source>
            <comment>kOpenFormatClueCount</comment>
            <extracomment>Key App.kOpenFormatClueCount.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El número de pistas no coincide con las palabras de la cuadrícula.</translation>
        </message>
        <message>
            <source>The file holds no words of two letters or more to make a puzzle from.</source>
            <comment>kOpenFormatNoWords</comment>
            <extracomment>Key App.kOpenFormatNoWords.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El archivo no contiene palabras de dos o más letras con las que crear un pasatiempo.</translation>
        </message>
        <message>
            <source>The puzzle has rebus squares (several letters in one square), but its table of them does not give each square's letters, so its answers cannot be read.</source>
            <comment>kOpenFormatBadRebus</comment>
            <extracomment>Key App.kOpenFormatBadRebus.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El pasatiempo tiene casillas rebus (varias letras en una casilla), pero su tabla no da las letras de cada casilla, así que no se pueden leer sus respuestas.</translation>
        </message>
        <message>
            <source>The file does not give the letters of every answer (its solution is missing or incomplete), so its words cannot be read.</source>
            <comment>kOpenFormatNoSolution</comment>
            <extracomment>Key App.kOpenFormatNoSolution.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>El archivo no da las letras de todas las respuestas (falta su solución o está incompleta), así que no se pueden leer sus palabras.</translation>
        </message>
        <message>
            <source>Its clue &quot;%1&quot; names no single answer of the grid (a clue that joins several answers, or a number no square carries), so its words cannot be read.</source>
            <comment>kOpenFormatUnmappedClue</comment>
            <extracomment>Key App.kOpenFormatUnmappedClue.
Used in documents/OpenPuzzle.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Su pista «%1» no corresponde a una sola respuesta de la cuadrícula (una pista que une varias respuestas, o un número que no lleva ninguna casilla), así que no se pueden leer sus palabras.</translation>
        </message>
        <message>
            <source>It holds clues that cannot be matched to Across and Down answers: &quot;%1&quot;. Only one set of Across clues and one set of Down clues can be read.</source>
            <comment>kOpenFormatClueSets</comment>
            <extracomment>Key App.kOpenFormatClueSets.
Used in documents/OpenPuzzle.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Contiene pistas que no se pueden asociar a respuestas horizontales y verticales: «%1». Solo se puede leer un grupo de pistas horizontales y otro de verticales.</translation>
        </message>
        <message>
            <source>The file's grid is laid out again</source>
            <comment>kOpenFormatLaidOutAgain</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain.
Used in documents/Documents.cpp.</extracomment>
            <translation>La cuadrícula del archivo se vuelve a disponer</translation>
        </message>
        <message>
            <source>Crossword files write an answer of several words as one run of letters, ICECREAM for ICE CREAM, with the lengths of its words after the clue, (3,5); the printed grid gives the blank between them a square of its own. So the file's grid is laid out again from the same words and clues, and differs from the printed one.</source>
            <comment>kOpenFormatLaidOutAgain1</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Los archivos de crucigrama escriben una respuesta de varias palabras como una sola tira de letras, ICECREAM para ICE CREAM, con la longitud de sus palabras tras la pista, (3,5); la cuadrícula impresa da al espacio entre ellas una casilla propia. Por eso la cuadrícula del archivo se vuelve a disponer con las mismas palabras y pistas, y difiere de la impresa.</translation>
        </message>
        <message>
            <source> These words did not fit it and are not in the file: %1</source>
            <comment>kOpenFormatLaidOutAgain2</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain2.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.
Begins with a blank: keep it.</extracomment>
            <translation> Estas palabras no han cabido y no están en el archivo: %1</translation>
        </message>
        <message>
            <source>Best Layout</source>
            <comment>kPuzzlesBestLayout</comment>
            <extracomment>Key App.kPuzzlesBestLayout.
Used in mainwindow/ui/MainWindow.cpp, mainwindow/ui/MainWindowCommandTable.cpp, mainwindow/ui/MainWindowHistory.cpp.</extracomment>
            <translation>Mejor disposición</translation>
        </message>
        <message>
            <source>Best Layout, Longer Search</source>
            <comment>kPuzzlesBestLayoutLonger</comment>
            <extracomment>Key App.kPuzzlesBestLayoutLonger.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Mejor disposición, búsqueda larga</translation>
        </message>
        <message>
            <source>Stop</source>
            <comment>kBestLayoutStop</comment>
            <extracomment>Key App.kBestLayoutStop.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Searching for the best layout...</source>
            <comment>kBestLayoutSearching</comment>
            <extracomment>Key App.kBestLayoutSearching.
Used in mainwindow/ui/BestLayoutRun.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Buscando la mejor disposición...</translation>
        </message>
        <message>
            <source>Best Layout: all %1 words placed, %2 crossings.</source>
            <comment>kBestLayoutAllPlaced</comment>
            <extracomment>Key App.kBestLayoutAllPlaced.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Mejor disposición: %1 palabras colocadas, %2 cruces.</translation>
        </message>
        <message>
            <source>Best Layout: %1 of %2 words placed, %3 left out. %4</source>
            <comment>kBestLayoutLeftOut</comment>
            <extracomment>Key App.kBestLayoutLeftOut.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Mejor disposición: %1 de %2 palabras colocadas, %3 excluidas. %4</translation>
        </message>
        <message>
            <source>The word list changed during the search: the layout was left as it was.</source>
            <comment>kBestLayoutListChanged</comment>
            <extracomment>Key App.kBestLayoutListChanged.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>La lista de palabras cambió durante la búsqueda: la disposición se ha dejado como estaba.</translation>
        </message>
        <message>
            <source>The layout found broke a placement rule: the list was laid out in its own order instead.</source>
            <comment>kBestLayoutRefused</comment>
            <extracomment>Key App.kBestLayoutRefused.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>La disposición encontrada incumplía una regla de colocación: la lista se ha dispuesto en su propio orden.</translation>
        </message>
        <message>
            <source>%1 is longer than the grid</source>
            <comment>kLeftOutLongerThanGrid</comment>
            <extracomment>Key App.kLeftOutLongerThanGrid.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 es más larga que la cuadrícula</translation>
        </message>
        <message>
            <source>%1 is longer than any line of the shape</source>
            <comment>kLeftOutNoPlaceInShape</comment>
            <extracomment>Key App.kLeftOutNoPlaceInShape.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 es más larga que cualquier línea de la forma</translation>
        </message>
        <message>
            <source>%1 shares no letter with the words in the grid</source>
            <comment>kLeftOutNoSharedLetter</comment>
            <extracomment>Key App.kLeftOutNoSharedLetter.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 no comparte ninguna letra con las palabras de la cuadrícula</translation>
        </message>
        <message>
            <source>%1: no letter it shares with the grid is free</source>
            <comment>kLeftOutNoFreeLetter</comment>
            <extracomment>Key App.kLeftOutNoFreeLetter.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: ninguna letra que comparte con la cuadrícula está libre</translation>
        </message>
        <message>
            <source>%1: every place it could cross runs into other words</source>
            <comment>kLeftOutNoRoom</comment>
            <extracomment>Key App.kLeftOutNoRoom.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: cada lugar donde podría cruzarse choca con otras palabras</translation>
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
            <translation>Uso: quorvane [ARCHIVO...]
     quorvane --pdf SALIDA.pdf [OPCIONES] LISTA_O_PASATIEMPO
     quorvane --pdf-dir CARPETA [OPCIONES] ARCHIVO...
     quorvane --png CARPETA [OPCIONES] ARCHIVO...
     quorvane --svg CARPETA [OPCIONES] ARCHIVO...
     quorvane --export FORMATO CARPETA [OPCIONES] LISTA_O_PASATIEMPO

Con archivos y sin opciones, Quorvane los abre en su ventana: pasatiempos y archivos de jugador
(.qvxtext, .qvx, .qv6, .qv5, .qvytext, .qvy), formas (.sqvtext, .sqv, .qvs), listas de palabras
(.txt) y crucigramas ipuz y Across Lite (.ipuz, .puz).

Imprimir y exportar no necesitan ventana ni pantalla:
  --pdf SALIDA.pdf       imprime una lista de palabras o un pasatiempo en un archivo PDF
  --pdf-dir CARPETA      imprime cada archivo indicado en CARPETA, un PDF por archivo, con su nombre
  --png CARPETA          dibuja cada página de cada archivo indicado en CARPETA como imagen PNG a
                         %8 puntos por pulgada, una por página, llamada LISTA-TIPO-PÁGINA.png; un nombre
                         que ya existe no se sobrescribe
  --svg CARPETA          lo mismo como dibujos SVG cuyo texto sigue siendo texto: LISTA-TIPO-PÁGINA.svg
  --export FORMATO CARPETA
                         exporta un crucigrama; FORMATO es uno de: %1
  --kind TIPO            el pasatiempo que se imprime (crossword si no se indica): %2
  --answers              añade la hoja de soluciones
  --paper PAPEL          el tamaño del papel (letter si no se indica): %3
  --title TÍTULO         el título impreso arriba en lugar del habitual, de %4 caracteres
                         como máximo; un título largo se imprime más pequeño, en hasta tres líneas
  --default-settings     imprime con la configuración del primer inicio, no con tus preferencias
  --best-layout          dispone el crucigrama con Mejor disposición, también uno guardado (las
                         listas y los crucigramas ipuz y Across Lite ya lo hacen, salvo con
                         --list-order; si no, un pasatiempo guardado conserva su disposición)
  --list-order           dispone una lista en su orden desde un primer lugar aleatorio, como
                         hace la ventana al abrirla: puede dejar palabras fuera
  --lang CÓDIGO          el idioma de los mensajes y de la ventana: %9; sin ella, el
                         del sistema (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Un idioma aún no
                         traducido por completo se muestra en inglés
  --help                 muestra esta ayuda
  --version              muestra la versión

Una lista de palabras tiene una palabra por línea; una línea 'PALABRA&lt;TAB&gt;pista' o 'PALABRA:pista'
da a la palabra su pista, separada en el primer tabulador o los primeros dos puntos. Una palabra
puede tener hasta %7 letras. Un crucigrama admite como máximo %5 palabras de una lista, %6 de una
lista con pistas. Las palabras que una lista más larga deja fuera, una palabra más larga, una línea
sin palabra y una palabra repetida (tomada una vez) se indican en la salida de error estándar,
igual que cada palabra que el crucigrama no pudo colocar. Unas palabras revueltas, palabras revueltas con pistas o palabras en clave esconden su palabra secreta en algunas palabras, una por cada letra, e indican las palabras que no usan. Un archivo que no se puede usar se indica con el
motivo, y no se escribe nada para él.</translation>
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
            <translation>Prueba 'quorvane --help' para más información.</translation>
        </message>
        <message>
            <source>quorvane: there is no display to show the window on. Printing and exporting need none: see 'quorvane --help'.</source>
            <comment>kCommandLineNoDisplay</comment>
            <extracomment>Key App.kCommandLineNoDisplay.
Used in shell/ui/Application.cpp.</extracomment>
            <translation>quorvane: no hay pantalla en la que mostrar la ventana. Imprimir y exportar no la necesitan: consulta 'quorvane --help'.</translation>
        </message>
        <message>
            <source>quorvane: the answer could not be written to standard output: %1</source>
            <comment>kCommandLineNotWritten</comment>
            <extracomment>Key App.kCommandLineNotWritten.
Used in shell/ui/Application.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>quorvane: no se ha podido escribir la respuesta en la salida estándar: %1</translation>
        </message>
        <message>
            <source>Unknown option: %1</source>
            <comment>kCommandLineUnknownOption</comment>
            <extracomment>Key App.kCommandLineUnknownOption.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Opción desconocida: %1</translation>
        </message>
        <message>
            <source>The option %1 needs a value.</source>
            <comment>kCommandLineMissingValue</comment>
            <extracomment>Key App.kCommandLineMissingValue.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La opción %1 necesita un valor.</translation>
        </message>
        <message>
            <source>%1 %2: it must be one of: %3</source>
            <comment>kCommandLineUnknownValue</comment>
            <extracomment>Key App.kCommandLineUnknownValue.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 %2: debe ser uno de: %3</translation>
        </message>
        <message>
            <source>The option %1 is given twice.</source>
            <comment>kCommandLineTwice</comment>
            <extracomment>Key App.kCommandLineTwice.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La opción %1 se ha indicado dos veces.</translation>
        </message>
        <message>
            <source>The option %1 goes with --pdf, --pdf-dir, --png, --svg or --export.</source>
            <comment>kCommandLineOptionWithoutBatch</comment>
            <extracomment>Key App.kCommandLineOptionWithoutBatch.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La opción %1 va con --pdf, --pdf-dir, --png, --svg o --export.</translation>
        </message>
        <message>
            <source>The option %1 goes with --pdf, --pdf-dir, --png or --svg: --export always makes a crossword, with no paper or answer sheet.</source>
            <comment>kCommandLinePrintOnly</comment>
            <extracomment>Key App.kCommandLinePrintOnly.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La opción %1 va con --pdf, --pdf-dir, --png o --svg: --export siempre crea un crucigrama, sin papel ni hoja de soluciones.</translation>
        </message>
        <message>
            <source>Give only one of --pdf, --pdf-dir, --png, --svg and --export.</source>
            <comment>kCommandLineOneBatch</comment>
            <extracomment>Key App.kCommandLineOneBatch.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Indica solo una de las opciones --pdf, --pdf-dir, --png, --svg y --export.</translation>
        </message>
        <message>
            <source>Give only one of --best-layout and --list-order.</source>
            <comment>kCommandLineOneLayout</comment>
            <extracomment>Key App.kCommandLineOneLayout.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Indica solo una de --best-layout y --list-order.</translation>
        </message>
        <message>
            <source>The title has %1 characters; a title may have at most %2.</source>
            <comment>kCommandLineTitleTooLong</comment>
            <extracomment>Key App.kCommandLineTitleTooLong.
Used in shell/CommandLine.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>El título tiene %1 caracteres; un título puede tener como máximo %2.</translation>
        </message>
        <message>
            <source>Name a word list or puzzle file.</source>
            <comment>kCommandLineNoInput</comment>
            <extracomment>Key App.kCommandLineNoInput.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Indica una lista de palabras o un archivo de pasatiempo.</translation>
        </message>
        <message>
            <source>--pdf and --export take one file; --pdf-dir, --png and --svg take several.</source>
            <comment>kCommandLineOneInput</comment>
            <extracomment>Key App.kCommandLineOneInput.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>--pdf y --export toman un archivo; --pdf-dir, --png y --svg toman varios.</translation>
        </message>
        <message>
            <source>The folder %1 does not exist.</source>
            <comment>kCommandLineNoFolder</comment>
            <extracomment>Key App.kCommandLineNoFolder.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La carpeta %1 no existe.</translation>
        </message>
        <message>
            <source>%1 is a file, not a folder.</source>
            <comment>kCommandLineNotAFolder</comment>
            <extracomment>Key App.kCommandLineNotAFolder.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 es un archivo, no una carpeta.</translation>
        </message>
        <message>
            <source>Printing %1 of %2: %3</source>
            <comment>kCommandLineProgress</comment>
            <extracomment>Key App.kCommandLineProgress.
Used in shell/BatchPrint.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Imprimiendo %1 de %2: %3</translation>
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
            <translation>%1: no se ha escrito nada.</translation>
        </message>
        <message>
            <source>%1: %2 is already the PDF of an earlier file.</source>
            <comment>kCommandLineSameOutput</comment>
            <extracomment>Key App.kCommandLineSameOutput.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 ya es el PDF de un archivo anterior.</translation>
        </message>
        <message>
            <source>%1: %2 is a file being read and is not written over.</source>
            <comment>kCommandLineOutputIsInput</comment>
            <extracomment>Key App.kCommandLineOutputIsInput.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 es un archivo que se está leyendo y no se sobrescribe.</translation>
        </message>
        <message>
            <source>%1: %2 exists already and is not written over.</source>
            <comment>kCommandLineSheetExists</comment>
            <extracomment>Key App.kCommandLineSheetExists.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 ya existe y no se sobrescribe.</translation>
        </message>
        <message>
            <source>%1: %2 could not be written. The folder may be read-only or the disk full.</source>
            <comment>kCommandLineSheetNotWritten</comment>
            <extracomment>Key App.kCommandLineSheetNotWritten.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: no se pudo escribir %2. Puede que la carpeta sea de solo lectura o que el disco esté lleno.</translation>
        </message>
        <message>
            <source>%1 of %2 files printed.</source>
            <comment>kCommandLineSummary</comment>
            <extracomment>Key App.kCommandLineSummary.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 de %2 archivos impresos.</translation>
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
            <translation>Sopas de letras, la lista de tipos y miniaturas:
  --size ANCHOxALTO      la cuadrícula de la sopa de letras, de %1 a %2 casillas de ancho por %1 a %3
                         de alto, o un número para una cuadrícula cuadrada (%4x%5 si no se indica)
  --directions N         las direcciones de las palabras de la sopa de letras, la sopa de letras con
                         pistas y la circular: %6 (las del archivo de pasatiempo, o 2, si no se indica)
  --list                 lista los tipos y las opciones que acepta cada uno
  --thumbnail TAMAÑO ARCHIVO IMAGEN
                         escribe una imagen PNG de la cuadrícula de un archivo de pasatiempo o de
                         jugador, de TAMAÑO píxeles (%7 a %8) en su lado más largo, como la muestra un
                         gestor de archivos; un archivo que no se puede leer no escribe nada</translation>
        </message>
        <message>
            <source>--size %1: a find-a-word grid is %2 to %3 squares across by %2 to %4 down, given as ACROSSxDOWN or as one number for a square grid (15 or 15x12).</source>
            <comment>kCommandLineSizeRange</comment>
            <extracomment>Key App.kCommandLineSizeRange.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--size %1: una sopa de letras tiene de %2 a %3 casillas de ancho por %2 a %4 de alto, indicado como ANCHOxALTO o como un número para una cuadrícula cuadrada (15 o 15x12).</translation>
        </message>
        <message>
            <source>The option --size goes with --kind find-a-word: the %1's window offers no choice of grid size.</source>
            <comment>kCommandLineSizeKind</comment>
            <extracomment>Key App.kCommandLineSizeKind.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La opción --size va con --kind find-a-word: la ventana de %1 no permite elegir el tamaño de la cuadrícula.</translation>
        </message>
        <message>
            <source>The option --directions goes with --kind find-a-word, clue-find-a-word or circle: the %1 has no word directions to choose.</source>
            <comment>kCommandLineDirectionsKind</comment>
            <extracomment>Key App.kCommandLineDirectionsKind.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La opción --directions va con --kind find-a-word, clue-find-a-word o circle: %1 no tiene direcciones de palabras que elegir.</translation>
        </message>
        <message>
            <source>Every kind takes --paper, --answers and --title; these take more:</source>
            <comment>kCommandLineListHeading</comment>
            <extracomment>Key App.kCommandLineListHeading.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Todos los tipos aceptan --paper, --answers y --title; estos aceptan más:</translation>
        </message>
        <message>
            <source>--size from %1x%1 to %2x%3 (%4x%5 when not given)</source>
            <comment>kCommandLineListSize</comment>
            <extracomment>Key App.kCommandLineListSize.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3, %4, %5: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--size de %1x%1 a %2x%3 (%4x%5 si no se indica)</translation>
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
            <translation>su cuadrícula es siempre de %1x%2</translation>
        </message>
        <message>
            <source>nothing more</source>
            <comment>kCommandLineListNothingMore</comment>
            <extracomment>Key App.kCommandLineListNothingMore.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>nada más</translation>
        </message>
        <message>
            <source>--thumbnail %1: the picture's size is a number of pixels from %2 to %3.</source>
            <comment>kCommandLineThumbnailSize</comment>
            <extracomment>Key App.kCommandLineThumbnailSize.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--thumbnail %1: el tamaño de la imagen es un número de píxeles de %2 a %3.</translation>
        </message>
        <message>
            <source>--thumbnail takes its size, one puzzle file and the picture to write, and no other option.</source>
            <comment>kCommandLineThumbnailAlone</comment>
            <extracomment>Key App.kCommandLineThumbnailAlone.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>--thumbnail toma su tamaño, un archivo de pasatiempo y la imagen que escribir, y ninguna otra opción.</translation>
        </message>
        <message>
            <source>%1: no thumbnail: %2</source>
            <comment>kThumbnailFailed</comment>
            <extracomment>Key App.kThumbnailFailed.
Used in shell/Thumbnail.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: sin miniatura: %2</translation>
        </message>
        <message>
            <source>the file cannot be read, or is too large to be a puzzle.</source>
            <comment>kThumbnailNotRead</comment>
            <extracomment>Key App.kThumbnailNotRead.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>el archivo no se puede leer o es demasiado grande para ser un pasatiempo.</translation>
        </message>
        <message>
            <source>it is not a puzzle file Quorvane can read.</source>
            <comment>kThumbnailNotAPuzzle</comment>
            <extracomment>Key App.kThumbnailNotAPuzzle.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>no es un archivo de pasatiempo que Quorvane pueda leer.</translation>
        </message>
        <message>
            <source>the file took too long to read; it may be damaged.</source>
            <comment>kThumbnailTooLong</comment>
            <extracomment>Key App.kThumbnailTooLong.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>el archivo tardó demasiado en leerse; puede estar dañado.</translation>
        </message>
        <message>
            <source>The thumbnail %1 could not be written.</source>
            <comment>kThumbnailNotWritten</comment>
            <extracomment>Key App.kThumbnailNotWritten.
Used in shell/Thumbnail.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>No se pudo escribir la miniatura %1.</translation>
        </message>
        <message>
            <source>Problem saving the PDF file. The folder may be read-only or the disk full.</source>
            <comment>kPdfSavingError1</comment>
            <extracomment>Key App.kPdfSavingError1.
Used in kinds/ui/PrintReport.cpp, shell/BatchPrint.cpp.</extracomment>
            <translation>Problema al guardar el archivo PDF. Puede que la carpeta sea de solo lectura o que el disco esté lleno.</translation>
        </message>
        <message>
            <source>The printout ends at page %1, before the pages chosen, so nothing was printed.</source>
            <comment>kPrintRangePastEnd</comment>
            <extracomment>Key App.kPrintRangePastEnd.
Used in kinds/ui/PrintReport.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La impresión termina en la página %1, antes de las páginas elegidas, así que no se ha impreso nada.</translation>
        </message>
        <message>
            <source>The printer could not start the job, so nothing was printed.</source>
            <comment>kPrintJobRefused</comment>
            <extracomment>Key App.kPrintJobRefused.
Used in kinds/ui/PrintReport.cpp.</extracomment>
            <translation>La impresora no ha podido iniciar el trabajo, así que no se ha impreso nada.</translation>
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
            <translation>fila %1 columna %2</translation>
        </message>
        <message>
            <source>Crossword grid</source>
            <comment>kWebGrid</comment>
            <extracomment>Key App.kWebGrid.
Used in webexport/WebExport.cpp, webexport/interactive/InteractivePage.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Cuadrícula del crucigrama</translation>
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
            <translation>Mensajes</translation>
        </message>
        <message>
            <source>Crossword</source>
            <comment>kWebPuzzleFrame</comment>
            <extracomment>Key App.kWebPuzzleFrame.
Used in webexport/PlayableSet.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Crucigrama</translation>
        </message>
        <message>
            <source>Home page</source>
            <comment>kWebHomePage</comment>
            <extracomment>Key App.kWebHomePage.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Página de inicio</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>kEditUndo</comment>
            <extracomment>Key App.kEditUndo.
Used in host/DocumentEdits.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>Redo</source>
            <comment>kEditRedo</comment>
            <extracomment>Key App.kEditRedo.
Used in host/DocumentEdits.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Rehacer</translation>
        </message>
        <message>
            <source>Undo %1</source>
            <comment>kEditUndoStep</comment>
            <extracomment>Key App.kEditUndoStep.
Used in host/DocumentEdits.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Deshacer %1</translation>
        </message>
        <message>
            <source>Redo %1</source>
            <comment>kEditRedoStep</comment>
            <extracomment>Key App.kEditRedoStep.
Used in host/DocumentEdits.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Rehacer %1</translation>
        </message>
        <message>
            <source>Add Word</source>
            <comment>kStepAddWord</comment>
            <extracomment>Key App.kStepAddWord.
Used in model/ManualPlacement.cpp, model/PuzzleObserver.h, wordlists/WordEntry.cpp.</extracomment>
            <translation>Añadir palabra</translation>
        </message>
        <message>
            <source>Add Words</source>
            <comment>kStepAddWords</comment>
            <extracomment>Key App.kStepAddWords.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Añadir palabras</translation>
        </message>
        <message>
            <source>Remove Word</source>
            <comment>kStepRemoveWord</comment>
            <extracomment>Key App.kStepRemoveWord.
Used in mainwindow/ui/MainWindowEditMenu.cpp, wordlists/ui/WordListViews.cpp.</extracomment>
            <translation>Quitar palabra</translation>
        </message>
        <message>
            <source>Relocate Word</source>
            <comment>kStepRelocateWord</comment>
            <extracomment>Key App.kStepRelocateWord.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Recolocar palabra</translation>
        </message>
        <message>
            <source>Regenerate</source>
            <comment>kStepRegenerate</comment>
            <extracomment>Key App.kStepRegenerate.
Used in dialogs/ui/CurrentWnd.cpp, host/DocumentEdits.h, mainwindow/ui/MainWindowEditMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Regenerar</translation>
        </message>
        <message>
            <source>Place Word</source>
            <comment>kStepPlaceWord</comment>
            <extracomment>Key App.kStepPlaceWord.
Used in gridview/GridView.cpp, model/ManualPlacement.cpp.</extracomment>
            <translation>Colocar palabra</translation>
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
            <translation>Aplicar forma</translation>
        </message>
        <message>
            <source>Remove Shape</source>
            <comment>kStepRemoveShape</comment>
            <extracomment>Key App.kStepRemoveShape.
Used in dialogs/ui/ShapeWnd.cpp, mainwindow/ui/MainWindowOptionsMenu.cpp.</extracomment>
            <translation>Quitar forma</translation>
        </message>
        <message>
            <source>Puzzle Size</source>
            <comment>kStepGridSize</comment>
            <extracomment>Key App.kStepGridSize.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Tamaño del pasatiempo</translation>
        </message>
        <message>
            <source>Letter Case</source>
            <comment>kStepLetterCase</comment>
            <extracomment>Key App.kStepLetterCase.
Used in printoptions/ui/OptionsSheet.cpp.</extracomment>
            <translation>Mayúsculas/minúsculas</translation>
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
            <translation>Cargar lista de palabras</translation>
        </message>
        <message>
            <source>Edit Word List</source>
            <comment>kStepEditWordList</comment>
            <extracomment>Key App.kStepEditWordList.
Used in dialogs/WordListEditor.cpp.</extracomment>
            <translation>Editar lista de palabras</translation>
        </message>
        <message>
            <source>Add Picture</source>
            <comment>kStepAddPicture</comment>
            <extracomment>Key App.kStepAddPicture.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Añadir imagen</translation>
        </message>
        <message>
            <source>Remove Picture</source>
            <comment>kStepRemovePicture</comment>
            <extracomment>Key App.kStepRemovePicture.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Quitar imagen</translation>
        </message>
        <message>
            <source>Title and Instructions</source>
            <comment>kStepTitle</comment>
            <extracomment>Key App.kStepTitle.
Used in printoptions/ui/OptionsSheet.cpp.</extracomment>
            <translation>Título e instrucciones</translation>
        </message>
        <message>
            <source>Clear Unused List</source>
            <comment>kStepClearUnused</comment>
            <extracomment>Key App.kStepClearUnused.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp.</extracomment>
            <translation>Vaciar lista de palabras sin usar</translation>
        </message>
        <message>
            <source>The word you entered has a character that no square of the grid can hold, such as an emoji. Please re-enter the word without it.
</source>
            <comment>kErrorAlertNoSquare</comment>
            <extracomment>Key App.kErrorAlertNoSquare.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>La palabra que has escrito tiene un carácter que ninguna casilla de la cuadrícula puede contener, como un emoji. Vuelve a escribirla sin él.
</translation>
        </message>
        <message>
            <source>Interface Language</source>
            <comment>kInterfaceLanguage</comment>
            <extracomment>Key App.kInterfaceLanguage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Idioma de la interfaz</translation>
        </message>
        <message>
            <source>System language</source>
            <comment>kSystemLanguage</comment>
            <extracomment>Key App.kSystemLanguage.
Used in text/InterfaceLanguage.cpp.</extracomment>
            <translation>Idioma del sistema</translation>
        </message>
        <message>
            <source>Quorvane shows the language you chose the next time it starts.</source>
            <comment>kInterfaceLanguageNextStart</comment>
            <extracomment>Key App.kInterfaceLanguageNextStart.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Quorvane mostrará el idioma elegido la próxima vez que se inicie.</translation>
        </message>
        <message>
            <source>The interface language could not be kept: the settings file cannot be written.</source>
            <comment>kInterfaceLanguageNotKept</comment>
            <extracomment>Key App.kInterfaceLanguageNotKept.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>No se ha podido guardar el idioma de la interfaz: no se puede escribir el archivo de configuración.</translation>
        </message>
        <message>
            <source>Puzzle Grid</source>
            <comment>kGridName</comment>
            <extracomment>Key App.kGridName.
Used in gridview/ui/GridCanvas.cpp.</extracomment>
            <translation>Cuadrícula del pasatiempo</translation>
        </message>
        <message>
            <source>Arrow keys move the square cursor. While a word waits to be placed by hand, Space turns it, Return places it at the cursor and Escape sends it back.</source>
            <comment>kGridKeys</comment>
            <extracomment>Key App.kGridKeys.
Used in gridview/ui/GridCanvas.cpp.</extracomment>
            <translation>Las flechas mueven el cursor de casilla. Mientras una palabra espera a colocarse a mano, Espacio la gira, Intro la coloca en el cursor y Esc la devuelve.</translation>
        </message>
        <message>
            <source>empty</source>
            <comment>kGridEmptySquare</comment>
            <extracomment>Key App.kGridEmptySquare.
Used in gridview/GridReading.cpp.</extracomment>
            <translation>vacía</translation>
        </message>
        <message>
            <source>%1 waits to be placed going %2</source>
            <comment>kGridWaitingWord</comment>
            <extracomment>Key App.kGridWaitingWord.
Used in gridview/GridReading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 espera a colocarse en dirección %2</translation>
        </message>
        <message>
            <source>%1 would start here going %2</source>
            <comment>kGridWaitingStart</comment>
            <extracomment>Key App.kGridWaitingStart.
Used in gridview/GridReading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 empezaría aquí en dirección %2</translation>
        </message>
        <message>
            <source>Selected word: %1, %2 %3</source>
            <comment>kGridSelectedWord</comment>
            <extracomment>Key App.kGridSelectedWord.
Used in gridview/GridReading.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Palabra elegida: %1, %2 %3</translation>
        </message>
        <message>
            <source>Return places the chosen word by hand, as dragging it to the grid does. Delete removes it.</source>
            <comment>kUnusedListKeys</comment>
            <extracomment>Key App.kUnusedListKeys.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Intro coloca a mano la palabra elegida, como arrastrarla a la cuadrícula. Supr la quita.</translation>
        </message>
        <message>
            <source>Word Lists</source>
            <comment>kWordLists</comment>
            <extracomment>Key App.kWordLists.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Listas de palabras</translation>
        </message>
        <message>
            <source>This list reads right to left, and these words of it read left to right: %1. A puzzle reads one way only, so they wait on the unused list and the puzzle is laid out right to left. Give them in the list's own script to place them.</source>
            <comment>kWordsReadLeftToRight</comment>
            <extracomment>Key App.kWordsReadLeftToRight.
Used in text/WritingDirection.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Esta lista se lee de derecha a izquierda, y estas palabras suyas se leen de izquierda a derecha: %1. Un pasatiempo se lee en un solo sentido, así que esperan en la lista de palabras sin usar y el pasatiempo se dispone de derecha a izquierda. Escríbelas en la escritura de la lista para colocarlas.</translation>
        </message>
        <message>
            <source>This list reads left to right, and these words of it read right to left: %1. A puzzle reads one way only, so they wait on the unused list and the puzzle is laid out left to right. Give them in the list's own script to place them.</source>
            <comment>kWordsReadRightToLeft</comment>
            <extracomment>Key App.kWordsReadRightToLeft.
Used in text/WritingDirection.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Esta lista se lee de izquierda a derecha, y estas palabras suyas se leen de derecha a izquierda: %1. Un pasatiempo se lee en un solo sentido, así que esperan en la lista de palabras sin usar y el pasatiempo se dispone de izquierda a derecha. Escríbelas en la escritura de la lista para colocarlas.</translation>
        </message>
        <message>
            <source>The List Reads Both Ways</source>
            <comment>kListReadsBothWays</comment>
            <extracomment>Key App.kListReadsBothWays.
Used in model/ReadingWay.cpp.</extracomment>
            <translation>La lista se lee en ambos sentidos</translation>
        </message>
        <message>
            <source>This crossword cannot be exported in this format</source>
            <comment>kOpenFormatRightToLeft</comment>
            <extracomment>Key App.kOpenFormatRightToLeft.
Used in documents/Documents.cpp.</extracomment>
            <translation>Este crucigrama no se puede exportar en este formato</translation>
        </message>
        <message>
            <source>It reads right to left, and a crossword file of the %1 format has no way to say so: a program that opens one reads each Across answer from left to right, and would show this crossword's answers backwards. Nothing was written. Print it, or export it as a web page, to share it.</source>
            <comment>kOpenFormatRightToLeft1</comment>
            <extracomment>Key App.kOpenFormatRightToLeft1.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Se lee de derecha a izquierda, y un archivo de crucigrama del formato %1 no puede indicarlo: un programa que lo abra lee cada respuesta horizontal de izquierda a derecha y mostraría las respuestas de este crucigrama al revés. No se escribió nada. Imprímelo o expórtalo como página web para compartirlo.</translation>
        </message>
        <message>
            <source>Print Preview...</source>
            <comment>kFilePrintPreview</comment>
            <extracomment>Key App.kFilePrintPreview.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Previsualizar impresión...</translation>
        </message>
        <message>
            <source>Preview</source>
            <comment>kFilePrintPreviewTool</comment>
            <extracomment>Key App.kFilePrintPreviewTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <comment>kPrintPreviewTitle</comment>
            <extracomment>Key App.kPrintPreviewTitle.
Used in kinds/ui/PrintPreview.cpp.</extracomment>
            <translation>Previsualizar impresión</translation>
        </message>
    </context>
    <context>
        <name>FixedText</name>
        <message>
            <source>Jumble</source>
            <extracomment>Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Revueltas</translation>
        </message>
        <message>
            <source>The default dictionary is English</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>El diccionario predeterminado es el inglés</translation>
        </message>
        <message>
            <source>Click Dictionary to change</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Haz clic en Diccionario para cambiarlo</translation>
        </message>
        <message>
            <source>The default dictionary is French</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>El diccionario predeterminado es el francés</translation>
        </message>
        <message>
            <source>The default dictionary is Italian</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>El diccionario predeterminado es el italiano</translation>
        </message>
        <message>
            <source>The default dictionary is German</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>El diccionario predeterminado es el alemán</translation>
        </message>
        <message>
            <source>The default dictionary is Spanish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>El diccionario predeterminado es el español</translation>
        </message>
        <message>
            <source>The default dictionary is Dutch</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>El diccionario predeterminado es el neerlandés</translation>
        </message>
        <message>
            <source>The default dictionary is Turkish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>El diccionario predeterminado es el turco</translation>
        </message>
        <message>
            <source>The default dictionary is Portuguese</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>El diccionario predeterminado es el portugués</translation>
        </message>
        <message>
            <source>The default dictionary is Swedish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>El diccionario predeterminado es el sueco</translation>
        </message>
        <message>
            <source>The default dictionary is Polish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>El diccionario predeterminado es el polaco</translation>
        </message>
        <message>
            <source>The default dictionary is Chinese</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>El diccionario predeterminado es el chino</translation>
        </message>
        <message>
            <source>Comm</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Comunic.</translation>
        </message>
        <message>
            <source>Communicative Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Crucigrama comunicativo</translation>
        </message>
        <message>
            <source>Clueless</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cifrado</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Crucigrama cifrado</translation>
        </message>
        <message>
            <source>No Peeky</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>A ciegas</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Crucigrama a ciegas</translation>
        </message>
        <message>
            <source>Standard</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Estándar</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Sopa de letras estándar</translation>
        </message>
        <message>
            <source>Clue</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Pistas</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Sopa de letras con pistas</translation>
        </message>
        <message>
            <source>Circle</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Circular</translation>
        </message>
        <message>
            <source>Circle Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Sopa de letras circular</translation>
        </message>
        <message>
            <source>Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras revueltas</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras revueltas con pistas</translation>
        </message>
        <message>
            <source>Cartoon</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Viñeta</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras revueltas con viñeta</translation>
        </message>
        <message>
            <source>Match</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Relacionar</translation>
        </message>
        <message>
            <source>Word Match</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Relacionar palabras</translation>
        </message>
        <message>
            <source>Code</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Clave</translation>
        </message>
        <message>
            <source>Code Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Palabras en clave</translation>
        </message>
        <message>
            <source>Defn</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Defin.</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Definiciones</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>Used in mainwindow/ui/MainToolbar.cpp.</extracomment>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>Double-Click to Edit Word</source>
            <extracomment>Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Doble clic para editar la palabra</translation>
        </message>
        <message>
            <source>Double-Click to Remove</source>
            <extracomment>Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Doble clic para quitar</translation>
        </message>
        <message>
            <source>Bold/Underline</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Negrita/subrayado</translation>
        </message>
        <message>
            <source>Bold</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Negrita</translation>
        </message>
        <message>
            <source>Plain/Underline</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Normal/subrayado</translation>
        </message>
        <message>
            <source>Plain</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Across</source>
            <extracomment>Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Horiz.</translation>
        </message>
        <message>
            <source>Down</source>
            <extracomment>Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Vert.</translation>
        </message>
        <message>
            <source>Pictures</source>
            <extracomment>Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Imágenes</translation>
        </message>
        <message>
            <source>Lowercase</source>
            <extracomment>Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Minúsculas</translation>
        </message>
        <message>
            <source>Uppercase</source>
            <extracomment>Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Mayúsculas</translation>
        </message>
        <message>
            <source>Puzzle Error</source>
            <extracomment>Used in text/EngineTexts.h.</extracomment>
            <translation>Error del pasatiempo</translation>
        </message>
        <message>
            <source>There has been a problem trying to place the words in the puzzle. Try clicking the REGENERATE button.</source>
            <extracomment>Used in text/EngineTexts.h.</extracomment>
            <translation>Se ha producido un problema al colocar las palabras en el pasatiempo. Prueba a hacer clic en el botón REGENERAR.</translation>
        </message>
        <message>
            <source>Illegal Cast Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Excepción de conversión no válida</translation>
        </message>
        <message>
            <source>Key Not Found Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Excepción de clave no encontrada</translation>
        </message>
        <message>
            <source>Nil Object Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Excepción de objeto nulo</translation>
        </message>
        <message>
            <source>Out Of Bounds Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Excepción de fuera de rango</translation>
        </message>
        <message>
            <source>Out Of Memory Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Excepción de memoria insuficiente</translation>
        </message>
        <message>
            <source>RegEx Search Pattern Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Excepción del patrón de búsqueda RegEx</translation>
        </message>
        <message>
            <source>RegEx Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Excepción de RegEx</translation>
        </message>
        <message>
            <source>Type Mismatch Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Excepción de tipos incompatibles</translation>
        </message>
        <message>
            <source>Unsupported Format Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Excepción de formato no admitido</translation>
        </message>
        <message>
            <source>Runtime Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Excepción en tiempo de ejecución</translation>
        </message>
        <message>
            <source>Unknown Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Excepción desconocida</translation>
        </message>
        <message>
            <source>JPEG pictures</source>
            <extracomment>Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Imágenes JPEG</translation>
        </message>
    </context>
</TS>
