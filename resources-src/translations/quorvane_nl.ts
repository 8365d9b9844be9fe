<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
    <!--Glossary (Nederlands). Keep these terms when adding or changing a translation.
  crossword = kruiswoordpuzzel; puzzle = puzzel; puzzle kind = puzzelsoort
  find-a-word / word search = woordzoeker; grid = raster; square = vakje; box (printed square) = vakje; blackouts = zwarte vakjes
  clue = omschrijving; hint = tip; answer = antwoord; solution = oplossing; answer sheet = oplossingsblad
  across = horizontaal; down = verticaal (as in the print table)
  word list = woordenlijst; unused words = ongebruikte woorden; dictionary = woordenboek
  word jumble = woordhussel; jumble words = husselwoorden; scramble = woordmix; code words = codewoorden
  secret word = geheim woord; secret message = geheime boodschap; code table = codetabel
  communicative crossword = duo-kruiswoordpuzzel; clueless crossword = cijferkruiswoordpuzzel
  no peeky crossword = blinde kruiswoordpuzzel; circle find-a-word = cirkelwoordzoeker
  clue find-a-word = woordzoeker met omschrijvingen; word match = woorden koppelen; word definitions = woorddefinities
  cartoon jumble = cartoonhussel; clue jumble = omschrijvingshussel
  standard / anagram / mystery clues = gewone / anagram- / mysterie-omschrijvingen
  shape = vorm; graphic, picture = afbeelding; background = achtergrond
  instructions = opdracht (as printed); title = titel; footer = voettekst; border = rand
  print language = afdruktaal; interface language = interfacetaal
  manual mode = handmatige modus; regenerate = opnieuw maken; relocate = verplaatsen; place = plaatsen
  best layout = beste indeling; player file = spelerbestand; web page = webpagina
  File, Edit, Options, Help = Bestand, Bewerken, Opties, Help; Preferences = Voorkeuren
  Open, Save, Save As, Print, Cancel, Quit = Openen, Opslaan, Opslaan als, Afdrukken, Annuleren, Afsluiten
  Undo, Redo, Cut, Copy, Paste, Select All = Ongedaan maken, Opnieuw, Knippen, Kopiëren, Plakken, Alles selecteren
  Tab/colon separated = tab-gescheiden / dubbelepunt-gescheiden
Address: the teacher is "u"; texts a pupil reads (sheets, the player) use "je", as the print table does.
Program name Quorvane and the formats ipuz, .puz, PDF, HTML stay as they are.-->
    <context>
        <name>App</name>
        <message>
            <source>File</source>
            <comment>kFile</comment>
            <extracomment>Key App.kFile.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Bestand</translation>
        </message>
        <message>
            <source>Edit</source>
            <comment>kEdit</comment>
            <extracomment>Key App.kEdit.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Bewerken</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>kOptions</comment>
            <extracomment>Key App.kOptions.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Opties</translation>
        </message>
        <message>
            <source>Extra Puzzles</source>
            <comment>kExtraPuzzles</comment>
            <extracomment>Key App.kExtraPuzzles.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Meer puzzels</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>kHelp</comment>
            <extracomment>Key App.kHelp.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Help</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kFileSave</comment>
            <extracomment>Key App.kFileSave.
Used in mainwindow/ui/MainWindowCommandTable.cpp, text/Catalogue.cpp.</extracomment>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>New</source>
            <comment>kFileNew</comment>
            <extracomment>Key App.kFileNew.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Nieuw</translation>
        </message>
        <message>
            <source>Open...</source>
            <comment>kFileOpen</comment>
            <extracomment>Key App.kFileOpen.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ShapeWnd.cpp, documents/Documents.cpp and 1 more.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Openen...</translation>
        </message>
        <message>
            <source>Save As...</source>
            <comment>kFileSaveAs</comment>
            <extracomment>Key App.kFileSaveAs.
Used in documents/Documents.cpp, mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Opslaan als...</translation>
        </message>
        <message>
            <source>Save As Player File...</source>
            <comment>kFileSaveAsPlayer</comment>
            <extracomment>Key App.kFileSaveAsPlayer.
Used in documents/Documents.cpp, mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Opslaan als spelerbestand...</translation>
        </message>
        <message>
            <source>Print...</source>
            <comment>kFilePrint</comment>
            <extracomment>Key App.kFilePrint.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Afdrukken...</translation>
        </message>
        <message>
            <source>Page Setup...</source>
            <comment>kFilePageSetup</comment>
            <extracomment>Key App.kFilePageSetup.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Pagina-instelling...</translation>
        </message>
        <message>
            <source>Import Word/Clue List</source>
            <comment>kFileImportWCList</comment>
            <extracomment>Key App.kFileImportWCList.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Woorden-/omschrijvingenlijst importeren</translation>
        </message>
        <message>
            <source>Import List From Clipboard</source>
            <comment>kFileImportListClipboard</comment>
            <extracomment>Key App.kFileImportListClipboard.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Lijst importeren van klembord</translation>
        </message>
        <message>
            <source>Export As HTML</source>
            <comment>kFileExporthtml</comment>
            <extracomment>Key App.kFileExporthtml.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/PlayableSet.cpp, webexport/StaticPage.cpp.</extracomment>
            <translation>Exporteren als HTML</translation>
        </message>
        <message>
            <source>Export Word/Clue List</source>
            <comment>kFileExportWordClueList</comment>
            <extracomment>Key App.kFileExportWordClueList.
Used in mainwindow/ui/MainWindowCommandTable.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Woorden-/omschrijvingenlijst exporteren</translation>
        </message>
        <message>
            <source>Export</source>
            <comment>kFileExport</comment>
            <extracomment>Key App.kFileExport.
Used in mainwindow/ui/MainWindowCommandTable.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Exporteren</translation>
        </message>
        <message>
            <source>Quit</source>
            <comment>kFileQuit</comment>
            <extracomment>Key App.kFileQuit.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Afsluiten</translation>
        </message>
        <message>
            <source>Tab Separated...</source>
            <comment>kFileExportTabSeparated</comment>
            <extracomment>Key App.kFileExportTabSeparated.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Tab-gescheiden...</translation>
        </message>
        <message>
            <source>Colon Separated...</source>
            <comment>kFileExportColonSeparated</comment>
            <extracomment>Key App.kFileExportColonSeparated.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Dubbelepunt-gescheiden...</translation>
        </message>
        <message>
            <source>Static Web Page...</source>
            <comment>kFileStaticWebPage</comment>
            <extracomment>Key App.kFileStaticWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Statische webpagina...</translation>
        </message>
        <message>
            <source>Colon Separated...</source>
            <comment>kFileImportColonSeparated</comment>
            <extracomment>Key App.kFileImportColonSeparated.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Dubbelepunt-gescheiden...</translation>
        </message>
        <message>
            <source>Tab Separated...</source>
            <comment>kFileImportTabSeparated</comment>
            <extracomment>Key App.kFileImportTabSeparated.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Tab-gescheiden...</translation>
        </message>
        <message>
            <source>Word List Only...</source>
            <comment>kFileExportWordListOnly</comment>
            <extracomment>Key App.kFileExportWordListOnly.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Alleen woordenlijst...</translation>
        </message>
        <message>
            <source>Formatted Clues...</source>
            <comment>kFileExportFormatClues</comment>
            <extracomment>Key App.kFileExportFormatClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Opgemaakte omschrijvingen...</translation>
        </message>
        <message>
            <source>Cut</source>
            <comment>kEditCut</comment>
            <extracomment>Key App.kEditCut.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Knippen</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>kEditCopy</comment>
            <extracomment>Key App.kEditCopy.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Kopiëren</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>kEditPaste</comment>
            <extracomment>Key App.kEditPaste.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Plakken</translation>
        </message>
        <message>
            <source>Select All</source>
            <comment>kEditSelectAll</comment>
            <extracomment>Key App.kEditSelectAll.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Alles selecteren</translation>
        </message>
        <message>
            <source>Copy Puzzle</source>
            <comment>kEditCopyPuzzle</comment>
            <extracomment>Key App.kEditCopyPuzzle.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Puzzel kopiëren</translation>
        </message>
        <message>
            <source>Copy Solution</source>
            <comment>kEditCopySolution</comment>
            <extracomment>Key App.kEditCopySolution.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Oplossing kopiëren</translation>
        </message>
        <message>
            <source>Copy Crossword</source>
            <comment>kEditCopyCrossword</comment>
            <extracomment>Key App.kEditCopyCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Kruiswoordpuzzel kopiëren</translation>
        </message>
        <message>
            <source>Copy Clues</source>
            <comment>kEditCopyClues</comment>
            <extracomment>Key App.kEditCopyClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Omschrijvingen kopiëren</translation>
        </message>
        <message>
            <source>Puzzle Size...</source>
            <comment>kEditPuzzleSize</comment>
            <extracomment>Key App.kEditPuzzleSize.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Puzzelgrootte...</translation>
        </message>
        <message>
            <source>Regenerate Puzzle</source>
            <comment>kEditRegeneratePuzzle</comment>
            <extracomment>Key App.kEditRegeneratePuzzle.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Puzzel opnieuw maken</translation>
        </message>
        <message>
            <source>Remove Last Word</source>
            <comment>kEditRemoveWord</comment>
            <extracomment>Key App.kEditRemoveWord.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Laatste woord verwijderen</translation>
        </message>
        <message>
            <source>Relocate Last Word</source>
            <comment>kEditRelocateWord</comment>
            <extracomment>Key App.kEditRelocateWord.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Laatste woord verplaatsen</translation>
        </message>
        <message>
            <source>Manual Mode...</source>
            <comment>kEditManualMode</comment>
            <extracomment>Key App.kEditManualMode.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Handmatige modus...</translation>
        </message>
        <message>
            <source>Preferences...</source>
            <comment>kEditPreferences</comment>
            <extracomment>Key App.kEditPreferences.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Voorkeuren...</translation>
        </message>
        <message>
            <source>Random Order</source>
            <comment>kEditRegenRandomOrder</comment>
            <extracomment>Key App.kEditRegenRandomOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Willekeurige volgorde</translation>
        </message>
        <message>
            <source>Alphabetical Order</source>
            <comment>kEditRegenAlphaOrder</comment>
            <extracomment>Key App.kEditRegenAlphaOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Alfabetische volgorde</translation>
        </message>
        <message>
            <source>Word Length Order</source>
            <comment>kEditRegenWordLenOrder</comment>
            <extracomment>Key App.kEditRegenWordLenOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Volgorde van woordlengte</translation>
        </message>
        <message>
            <source>Small-Big</source>
            <comment>kEditRegenWordLen09</comment>
            <extracomment>Key App.kEditRegenWordLen09.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Kort-lang</translation>
        </message>
        <message>
            <source>Big-Small</source>
            <comment>kEditRegenWordLen90</comment>
            <extracomment>Key App.kEditRegenWordLen90.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Lang-kort</translation>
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
            <translation>Automatisch maken...</translation>
        </message>
        <message>
            <source>Create Wordlist</source>
            <comment>kOptionsCreateWordlist</comment>
            <extracomment>Key App.kOptionsCreateWordlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Woordenlijst maken</translation>
        </message>
        <message>
            <source>Edit Wordlist</source>
            <comment>kOptionsEditWordlist</comment>
            <extracomment>Key App.kOptionsEditWordlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Woordenlijst bewerken</translation>
        </message>
        <message>
            <source>Clear Unused Words</source>
            <comment>kOptionsClearUnusedlist</comment>
            <extracomment>Key App.kOptionsClearUnusedlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ongebruikte woorden wissen</translation>
        </message>
        <message>
            <source>Add Graphic</source>
            <comment>kOptionsAddGraphic</comment>
            <extracomment>Key App.kOptionsAddGraphic.
Used in gridview/GridView.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Afbeelding toevoegen</translation>
        </message>
        <message>
            <source>Remove Graphic</source>
            <comment>kOptionsRemoveGraphic</comment>
            <extracomment>Key App.kOptionsRemoveGraphic.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Afbeelding verwijderen</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <comment>kOptionsAddShape</comment>
            <extracomment>Key App.kOptionsAddShape.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Vorm toevoegen</translation>
        </message>
        <message>
            <source>Remove Shape</source>
            <comment>kOptionsRemoveShape</comment>
            <extracomment>Key App.kOptionsRemoveShape.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Vorm verwijderen</translation>
        </message>
        <message>
            <source>Edit Clues...</source>
            <comment>kOptionsEditClues</comment>
            <extracomment>Key App.kOptionsEditClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Omschrijvingen bewerken...</translation>
        </message>
        <message>
            <source>Grid Graphics</source>
            <comment>kOptionsGridGraphics</comment>
            <extracomment>Key App.kOptionsGridGraphics.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Rasterafbeeldingen</translation>
        </message>
        <message>
            <source>On</source>
            <comment>kOptionsGridGraphicsOn</comment>
            <extracomment>Key App.kOptionsGridGraphicsOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Aan</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>kOptionsGridGraphicsOff</comment>
            <extracomment>Key App.kOptionsGridGraphicsOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Uit</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <comment>kExtraFindaword</comment>
            <extracomment>Key App.kExtraFindaword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Standaard woordzoeker</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <comment>kExtraClueFindaword</comment>
            <extracomment>Key App.kExtraClueFindaword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woordzoeker met omschrijvingen</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <comment>kExtraCluelessCrossword</comment>
            <extracomment>Key App.kExtraCluelessCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cijferkruiswoordpuzzel</translation>
        </message>
        <message>
            <source>Clue Scramble</source>
            <comment>kExtraClueScramble</comment>
            <extracomment>Key App.kExtraClueScramble.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Omschrijvingsmix</translation>
        </message>
        <message>
            <source>Word Match</source>
            <comment>kExtraWordMatch</comment>
            <extracomment>Key App.kExtraWordMatch.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woorden koppelen</translation>
        </message>
        <message>
            <source>Code Words</source>
            <comment>kExtraCodeWords</comment>
            <extracomment>Key App.kExtraCodeWords.
Used in kinds/PuzzleKinds.cpp, render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Codewoorden</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <comment>kExtraWordDefinition</comment>
            <extracomment>Key App.kExtraWordDefinition.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woorddefinities</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <comment>kExtraWordJumble</comment>
            <extracomment>Key App.kExtraWordJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woordhussel</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <comment>kExtraClueJumble</comment>
            <extracomment>Key App.kExtraClueJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Omschrijvingshussel</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <comment>kExtraCartoonJumble</comment>
            <extracomment>Key App.kExtraCartoonJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cartoonhussel</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <comment>kExtraNoPeekyCrossword</comment>
            <extracomment>Key App.kExtraNoPeekyCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Blinde kruiswoordpuzzel</translation>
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
            <translation>Versie controleren...</translation>
        </message>
        <message>
            <source>Web Support...</source>
            <comment>kHelpWebSupport</comment>
            <extracomment>Key App.kHelpWebSupport.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Ondersteuning op het web...</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <comment>kHelpAbout</comment>
            <extracomment>Key App.kHelpAbout.
Used in mainwindow/ui/About.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Over Quorvane</translation>
        </message>
        <message>
            <source>Prefs</source>
            <comment>kEditPreferencesTool</comment>
            <extracomment>Key App.kEditPreferencesTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Voork.</translation>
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
            <translation>Maken</translation>
        </message>
        <message>
            <source>Edit</source>
            <comment>kOptionsEditWordlistToolbar</comment>
            <extracomment>Key App.kOptionsEditWordlistToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Bewerken</translation>
        </message>
        <message>
            <source>Size</source>
            <comment>kEditPuzzleSizeToolbar</comment>
            <extracomment>Key App.kEditPuzzleSizeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Grootte</translation>
        </message>
        <message>
            <source>Regenerate</source>
            <comment>kEditRegeneratePuzzleToolbar</comment>
            <extracomment>Key App.kEditRegeneratePuzzleToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Opnieuw</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kOptionsEditCluesToolbar</comment>
            <extracomment>Key App.kOptionsEditCluesToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Omschr.</translation>
        </message>
        <message>
            <source>Graphic</source>
            <comment>kOptionsAddGraphicToolbar</comment>
            <extracomment>Key App.kOptionsAddGraphicToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Afbeelding</translation>
        </message>
        <message>
            <source>No Graphic</source>
            <comment>kOptionsRemoveGraphicToolbar</comment>
            <extracomment>Key App.kOptionsRemoveGraphicToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Geen afb.</translation>
        </message>
        <message>
            <source>Relocate</source>
            <comment>kEditRelocateWordToolbar</comment>
            <extracomment>Key App.kEditRelocateWordToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Verplaatsen</translation>
        </message>
        <message>
            <source>Remove</source>
            <comment>kEditRemoveWordToolbar</comment>
            <extracomment>Key App.kEditRemoveWordToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Manual</source>
            <comment>kEditManualModeToolbar</comment>
            <extracomment>Key App.kEditManualModeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Handmatig</translation>
        </message>
        <message>
            <source>Shape</source>
            <comment>kOptionsAddShapeToolbar</comment>
            <extracomment>Key App.kOptionsAddShapeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Vorm</translation>
        </message>
        <message>
            <source>Puzzles</source>
            <comment>kExtraPuzzles2</comment>
            <extracomment>Key App.kExtraPuzzles2.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Puzzels</translation>
        </message>
        <message>
            <source>Size</source>
            <comment>kSize</comment>
            <extracomment>Key App.kSize.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Grootte</translation>
        </message>
        <message>
            <source>Current</source>
            <comment>kCurrent</comment>
            <extracomment>Key App.kCurrent.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Huidig</translation>
        </message>
        <message>
            <source>Unused</source>
            <comment>kUnused</comment>
            <extracomment>Key App.kUnused.
Used in mainwindow/ui/MainWindow.cpp, model/BestLayoutApply.cpp, model/DocumentLife.cpp, model/Engine.cpp and 3 more.</extracomment>
            <translation>Ongebruikt</translation>
        </message>
        <message>
            <source>Current Clue</source>
            <comment>kCurrentClue</comment>
            <extracomment>Key App.kCurrentClue.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Huidige omschrijving</translation>
        </message>
        <message>
            <source>Word Entry</source>
            <comment>kWordEntry</comment>
            <extracomment>Key App.kWordEntry.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Woord invoeren</translation>
        </message>
        <message>
            <source>Wordlist</source>
            <comment>kWordList</comment>
            <extracomment>Key App.kWordList.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ui/DictionaryWindow.cpp, mainwindow/ui/MainWindow.cpp, model/BestLayoutApply.cpp and 9 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Woordenlijst</translation>
        </message>
        <message>
            <source>Enter Words Here</source>
            <comment>kEnterWordsHere</comment>
            <extracomment>Key App.kEnterWordsHere.
Used in dialogs/ui/CreateWnd.cpp, mainwindow/ui/MainWindow.cpp, wordlists/WordEntry.cpp, wordlists/ui/EditFieldCentred.cpp.</extracomment>
            <translation>Voer hier woorden in</translation>
        </message>
        <message>
            <source>Save your crossword before closing?</source>
            <comment>kSaveChanges</comment>
            <extracomment>Key App.kSaveChanges.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Puzzel opslaan voor het sluiten?</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kSave</comment>
            <extracomment>Key App.kSave.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/SaveChanges.cpp, dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <comment>kDoNotSave</comment>
            <extracomment>Key App.kDoNotSave.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Niet opslaan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>kCancel</comment>
            <extracomment>Key App.kCancel.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ManualWnd.cpp and 28 more.</extracomment>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Wordlist Only</source>
            <comment>kWordlistOnly</comment>
            <extracomment>Key App.kWordlistOnly.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Alleen woordenlijst</translation>
        </message>
        <message>
            <source>Wordlist + Clues</source>
            <comment>kWordlistClues</comment>
            <extracomment>Key App.kWordlistClues.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Lijst + omschrijvingen</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <comment>kDictionary</comment>
            <extracomment>Key App.kDictionary.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CurrentWnd.cpp, dictionary/ui/DictionaryWindow.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Woordenboek</translation>
        </message>
        <message>
            <source>You can auto-create a Crossword by selecting one of the following options.</source>
            <comment>kAutoInstruct1</comment>
            <extracomment>Key App.kAutoInstruct1.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>U kunt automatisch een kruiswoordpuzzel maken met een van de volgende opties.</translation>
        </message>
        <message>
            <source>Create a Crossword from a wordlist.
Format: One word per line</source>
            <comment>kAutoInstruct2</comment>
            <extracomment>Key App.kAutoInstruct2.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CreateWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>Puzzel maken van een woordenlijst.
Formaat: één woord per regel</translation>
        </message>
        <message>
            <source>Create a Crossword from a wordlist including clues. 
Format = Word : Clue</source>
            <comment>kAutoInstruct3</comment>
            <extracomment>Key App.kAutoInstruct3.
Used in dialogs/ui/AutoWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>Puzzel maken van een lijst met omschrijvingen. 
Formaat = Woord : Omschrijving</translation>
        </message>
        <message>
            <source>Create a Crossword from the built-in dictionary.</source>
            <comment>kAutoInstruct4</comment>
            <extracomment>Key App.kAutoInstruct4.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Puzzel maken uit het ingebouwde woordenboek.</translation>
        </message>
        <message>
            <source>Create/Edit Wordlist</source>
            <comment>kCreateEditWordlistWnd</comment>
            <extracomment>Key App.kCreateEditWordlistWnd.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Woordenlijst maken/bewerken</translation>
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
            <translation>Wissen</translation>
        </message>
        <message>
            <source>Change</source>
            <comment>kChange</comment>
            <extracomment>Key App.kChange.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Wijzigen</translation>
        </message>
        <message>
            <source>Remove All</source>
            <comment>kClearAll</comment>
            <extracomment>Key App.kClearAll.
Used in dialogs/ui/CreateWnd.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Alles wissen</translation>
        </message>
        <message>
            <source>Add</source>
            <comment>kAddWord</comment>
            <extracomment>Key App.kAddWord.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Toevoegen</translation>
        </message>
        <message>
            <source>Apri una Lista</source>
            <comment>kOpenBtn</comment>
            <extracomment>Key App.kOpenBtn.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Lijst openen</translation>
        </message>
        <message>
            <source>Use Current</source>
            <comment>kUseCurrent</comment>
            <extracomment>Key App.kUseCurrent.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Huidige lijst</translation>
        </message>
        <message>
            <source>Use the current Crossword data</source>
            <comment>kUseCurrentHelp</comment>
            <extracomment>Key App.kUseCurrentHelp.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>De gegevens van de huidige kruiswoordpuzzel gebruiken</translation>
        </message>
        <message>
            <source>Manual Mode allows you to start a new word branch that is not attached to the current puzzle words. First enter a word in the space provided and select a direction you want the word to go, click OK and then click the location for the word on the puzzle grid.</source>
            <comment>kManualAdd</comment>
            <extracomment>Key App.kManualAdd.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Met de handmatige modus begint u een nieuwe woordtak die niet aan de huidige puzzelwoorden vastzit. Voer eerst een woord in het vak in en kies de richting van het woord, klik op OK en klik dan op de plaats van het woord in het puzzelraster.</translation>
        </message>
        <message>
            <source>Enter Word:</source>
            <comment>kManualEnterWord</comment>
            <extracomment>Key App.kManualEnterWord.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Woord:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <comment>kManualDirection</comment>
            <extracomment>Key App.kManualDirection.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Richting:</translation>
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
            <translation>Verticaal</translation>
        </message>
        <message>
            <source>Across</source>
            <comment>kHorizontal</comment>
            <extracomment>Key App.kHorizontal.
Used in dialogs/ui/ManualWnd.cpp, gridview/GridReading.cpp, gridview/GridView.cpp, preferences/ui/PreferenceWnd.cpp and 1 more.</extracomment>
            <translation>Horizontaal</translation>
        </message>
        <message>
            <source>Design Suggestion</source>
            <comment>kDesignSuggestion</comment>
            <extracomment>Key App.kDesignSuggestion.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Ontwerptip</translation>
        </message>
        <message>
            <source>Place your first word in a location that allows easy branching, not too close to the edges.</source>
            <comment>kDesignSuggestion1</comment>
            <extracomment>Key App.kDesignSuggestion1.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Plaats uw eerste woord op een plek waar het makkelijk vertakt, niet te dicht bij de randen.</translation>
        </message>
        <message>
            <source>Adding A Shape</source>
            <comment>kAddShapeMsg</comment>
            <extracomment>Key App.kAddShapeMsg.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Een vorm toevoegen</translation>
        </message>
        <message>
            <source>Create or load a shape for the current wordlist, all words may not fit.</source>
            <comment>kAddShapeMsg1</comment>
            <extracomment>Key App.kAddShapeMsg1.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Maak of laad een vorm voor de huidige woordenlijst; misschien passen niet alle woorden.</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kGraphicMsg</comment>
            <extracomment>Key App.kGraphicMsg.
Used in gridview/GridView.cpp.</extracomment>
            <translation>De achtergrondafbeelding in verhouding houden?</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kGraphicMsg1</comment>
            <extracomment>Key App.kGraphicMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>De achtergrondafbeelding in verhouding houden?</translation>
        </message>
        <message>
            <source>Or stretch it to fit the area?</source>
            <comment>kGraphicMsg2</comment>
            <extracomment>Key App.kGraphicMsg2.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Of uitrekken tot het hele vlak?</translation>
        </message>
        <message>
            <source>Proportional</source>
            <comment>kGraphicMsg3</comment>
            <extracomment>Key App.kGraphicMsg3.
Used in gridview/GridView.cpp.</extracomment>
            <translation>In verhouding</translation>
        </message>
        <message>
            <source>Stretch</source>
            <comment>kGraphicMsg4</comment>
            <extracomment>Key App.kGraphicMsg4.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Uitrekken</translation>
        </message>
        <message>
            <source>Relocation Error</source>
            <comment>kRelocateError</comment>
            <extracomment>Key App.kRelocateError.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Fout bij verplaatsen</translation>
        </message>
        <message>
            <source>There has been a Relocation Error</source>
            <comment>kRelocateError1</comment>
            <extracomment>Key App.kRelocateError1.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Er is een fout opgetreden bij het verplaatsen</translation>
        </message>
        <message>
            <source>Printing Error</source>
            <comment>kPrintErrorMsg</comment>
            <extracomment>Key App.kPrintErrorMsg.
Used in kinds/ui/PrintReport.cpp, printoptions/KindPrintSetUp.cpp, printoptions/PrintOptions.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 5 more.</extracomment>
            <translation>Afdrukfout</translation>
        </message>
        <message>
            <source>There is no puzzle to print yet.</source>
            <comment>kPrintErrorMsg1</comment>
            <extracomment>Key App.kPrintErrorMsg1.
Used in printoptions/KindPrintSetUp.cpp, printoptions/PrintOptions.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/JumbleOptionsWnd.cpp and 3 more.</extracomment>
            <translation>Er is nog geen puzzel om af te drukken.</translation>
        </message>
        <message>
            <source>Save Message</source>
            <comment>kSaveMsg</comment>
            <extracomment>Key App.kSaveMsg.
Used in dictionary/ui/DictionaryWindow.cpp, documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>You have not created a puzzle to SAVE, start adding a few words.</source>
            <comment>kSaveMsg1</comment>
            <extracomment>Key App.kSaveMsg1.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>U hebt nog geen puzzel gemaakt om OP TE SLAAN; voeg eerst een paar woorden toe.</translation>
        </message>
        <message>
            <source>Quorvane Help Not Found.</source>
            <comment>kHelpMsg</comment>
            <extracomment>Key App.kHelpMsg.
Used in mainwindow/ui/MainWindowHelpMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Quorvane Help niet gevonden.</translation>
        </message>
        <message>
            <source>Locate/download the RUrodEzo.pdf for an explanation of the program features and for sample printouts.</source>
            <comment>kHelpMsg1</comment>
            <extracomment>Key App.kHelpMsg1.
Used in mainwindow/ui/MainWindowHelpMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Zoek of download RUrodEzo.pdf voor uitleg over de functies van het programma en voor voorbeeldafdrukken.</translation>
        </message>
        <message>
            <source>Locate/download the QVXSamples.pdf for sample printouts.</source>
            <comment>kHelpMsg3</comment>
            <extracomment>Key App.kHelpMsg3.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Zoek of download QVXSamples.pdf voor voorbeeldafdrukken.</translation>
        </message>
        <message>
            <source>Quorvane Help. Samples not Found.</source>
            <comment>kHelpMsg2</comment>
            <extracomment>Key App.kHelpMsg2.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Quorvane Help: voorbeelden niet gevonden.</translation>
        </message>
        <message>
            <source>Heading Size Error</source>
            <comment>kHeadingSize</comment>
            <extracomment>Key App.kHeadingSize.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Fout in koptekstgrootte</translation>
        </message>
        <message>
            <source>Puzzle Heading too long for the selected Font size.</source>
            <comment>kHeadingSize1</comment>
            <extracomment>Key App.kHeadingSize1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>De puzzelkop is te lang voor de gekozen lettergrootte.</translation>
        </message>
        <message>
            <source>Word Entry Error</source>
            <comment>kWordEntryError</comment>
            <extracomment>Key App.kWordEntryError.
Used in documents/Documents.cpp, gridview/GridView.cpp, model/Engine.cpp.</extracomment>
            <translation>Fout bij woordinvoer</translation>
        </message>
        <message>
            <source>The Word will not fit in the chosen location! Try again.</source>
            <comment>kWordEntryError1</comment>
            <extracomment>Key App.kWordEntryError1.
Used in documents/Documents.cpp, model/Engine.cpp.</extracomment>
            <translation>Het woord past niet op de gekozen plaats! Probeer het opnieuw.</translation>
        </message>
        <message>
            <source>Invalid File Error</source>
            <comment>kInvalidFileError</comment>
            <extracomment>Key App.kInvalidFileError.
Used in documents/Documents.cpp.</extracomment>
            <translation>Ongeldig bestand</translation>
        </message>
        <message>
            <source>Try Importing Old QV Files from the File menu option.</source>
            <comment>kInvalidFileError1</comment>
            <extracomment>Key App.kInvalidFileError1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Probeer oude QV-bestanden te importeren via het menu Bestand.</translation>
        </message>
        <message>
            <source>Deletion Error</source>
            <comment>kDeleteError</comment>
            <extracomment>Key App.kDeleteError.
Used in model/RemoveRelocate.cpp.</extracomment>
            <translation>Fout bij verwijderen</translation>
        </message>
        <message>
            <source>You can't delete the first word. Select NEW Crossword to start again.</source>
            <comment>kDeleteError1</comment>
            <extracomment>Key App.kDeleteError1.
Used in model/RemoveRelocate.cpp.</extracomment>
            <translation>U kunt het eerste woord niet verwijderen. Kies NIEUW om opnieuw te beginnen.</translation>
        </message>
        <message>
            <source>Word Selection Error</source>
            <comment>kWordJumbleError</comment>
            <extracomment>Key App.kWordJumbleError.
Used in printoptions/KindPrintSetUp.cpp, printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Fout bij woordkeuze</translation>
        </message>
        <message>
            <source>Select another word to Jumble. There are insufficient letters to create the puzzle.</source>
            <comment>kWordJumbleError1</comment>
            <extracomment>Key App.kWordJumbleError1.
Used in printoptions/KindPrintSetUp.cpp, printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Kies een ander woord om te husselen. Er zijn te weinig letters om de puzzel te maken.</translation>
        </message>
        <message>
            <source>File Error</source>
            <comment>kFormatError</comment>
            <extracomment>Key App.kFormatError.
Used in gridview/GridView.cpp, host/OpenDocument.cpp, printoptions/ui/CartoonJumbleWnd.cpp, shell/BatchPrint.cpp and 1 more.</extracomment>
            <translation>Bestandsfout</translation>
        </message>
        <message>
            <source>I can't open this fileas it is not the right format?</source>
            <comment>kFormatError1</comment>
            <extracomment>Key App.kFormatError1.
Used in gridview/GridView.cpp, host/OpenDocument.cpp, printoptions/ui/CartoonJumbleWnd.cpp, shell/BatchPrint.cpp and 1 more.</extracomment>
            <translation>Dit bestand kan niet worden geopend: het formaat klopt niet.</translation>
        </message>
        <message>
            <source>Dictionary Error</source>
            <comment>kDictionaryError</comment>
            <extracomment>Key App.kDictionaryError.
Used in dictionary/ADictionary.cpp, dictionary/DictionaryLoading.cpp, dictionary/DictionarySearch.cpp, dictionary/FoundWords.cpp and 1 more.</extracomment>
            <translation>Woordenboekfout</translation>
        </message>
        <message>
            <source>No words found yet, Click SEARCH to try again or Cancel.</source>
            <comment>kDictionaryError1</comment>
            <extracomment>Key App.kDictionaryError1.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Nog geen woorden gevonden. Klik op ZOEKEN om het opnieuw te proberen of op Annuleren.</translation>
        </message>
        <message>
            <source>Shape Crossword Error</source>
            <comment>kShapeCrosswordError</comment>
            <extracomment>Key App.kShapeCrosswordError.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Fout in vormpuzzel</translation>
        </message>
        <message>
            <source>You can't have a shape and graphic on the same puzzle. The shape will be removed.</source>
            <comment>kShapeCrosswordError1</comment>
            <extracomment>Key App.kShapeCrosswordError1.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Een puzzel kan niet zowel een vorm als een afbeelding hebben. De vorm wordt verwijderd.</translation>
        </message>
        <message>
            <source>Import Error</source>
            <comment>kImportErrorMsg</comment>
            <extracomment>Key App.kImportErrorMsg.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Importfout</translation>
        </message>
        <message>
            <source>Clipboard text is in the wrong format. Try a different Import option.</source>
            <comment>kImportErrorMsg1</comment>
            <extracomment>Key App.kImportErrorMsg1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>De tekst op het klembord heeft het verkeerde formaat. Probeer een andere importoptie.</translation>
        </message>
        <message>
            <source>Quorvane Error</source>
            <comment>kHTMLExportErrorMsg</comment>
            <extracomment>Key App.kHTMLExportErrorMsg.
Used in webexport/WebExport.cpp, webexport/ui/WebExportInstall.cpp.</extracomment>
            <translation>Quorvane-fout</translation>
        </message>
        <message>
            <source>There is no crossword puzzle to export.</source>
            <comment>kHTMLExportErrorMsg1</comment>
            <extracomment>Key App.kHTMLExportErrorMsg1.
Used in webexport/WebExport.cpp, webexport/ui/WebExportInstall.cpp.</extracomment>
            <translation>Er is geen kruiswoordpuzzel om te exporteren.</translation>
        </message>
        <message>
            <source>Puzzle Size Error</source>
            <comment>kGridSizeErrorMsg</comment>
            <extracomment>Key App.kGridSizeErrorMsg.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Fout in puzzelgrootte</translation>
        </message>
        <message>
            <source>The grid size has been adjusted to fit your largest word.</source>
            <comment>kGridSizeErrorMsg1</comment>
            <extracomment>Key App.kGridSizeErrorMsg1.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>De rastergrootte is aangepast aan uw langste woord.</translation>
        </message>
        <message>
            <source>Shape Size Error</source>
            <comment>kShapeErrorMsg</comment>
            <extracomment>Key App.kShapeErrorMsg.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Fout in vormgrootte</translation>
        </message>
        <message>
            <source>The puzzle size is smaller than 25x20, the shape will be removed.</source>
            <comment>kShapeErrorMsg1</comment>
            <extracomment>Key App.kShapeErrorMsg1.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>De puzzel is kleiner dan 25x20; de vorm wordt verwijderd.</translation>
        </message>
        <message>
            <source>Puzzle Error</source>
            <comment>kCurrentEntryError</comment>
            <extracomment>Key App.kCurrentEntryError.
Used in dialogs/PrintedKind.cpp, dialogs/ui/CurrentWnd.cpp, render/games/CodeWords.cpp.</extracomment>
            <translation>Puzzelfout</translation>
        </message>
        <message>
            <source>No current puzzle to use. Create a puzzle or use the Dictionary to create one.</source>
            <comment>kCurrentEntryError1</comment>
            <extracomment>Key App.kCurrentEntryError1.
Used in dialogs/PrintedKind.cpp, dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Er is geen huidige puzzel. Maak een puzzel of gebruik het woordenboek om er een te maken.</translation>
        </message>
        <message>
            <source>You haven't entered any clues yet!
</source>
            <comment>kClueToolMsg</comment>
            <extracomment>Key App.kClueToolMsg.
Used in wordlists/ui/WordListCommands.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>U hebt nog geen omschrijvingen ingevoerd!
</translation>
        </message>
        <message>
            <source>Relocation Error</source>
            <comment>kSetsizeMsg</comment>
            <extracomment>Key App.kSetsizeMsg.
Used in mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Fout bij verplaatsen</translation>
        </message>
        <message>
            <source>Error Alert</source>
            <comment>kErrorAlert</comment>
            <extracomment>Key App.kErrorAlert.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ShapeWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp and 10 more.</extracomment>
            <translation>Foutmelding</translation>
        </message>
        <message>
            <source>Import aborted.</source>
            <comment>kErrorAlert1</comment>
            <extracomment>Key App.kErrorAlert1.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ImportPreview.cpp, dictionary/ui/ImportPreviewWnd.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Importeren afgebroken.</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzles size</source>
            <comment>kErrorAlert2</comment>
            <extracomment>Key App.kErrorAlert2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Het ingevoerde woord is te lang voor de huidige puzzelgrootte</translation>
        </message>
        <message>
            <source>Words must be more than one character.</source>
            <comment>kErrorAlert3</comment>
            <extracomment>Key App.kErrorAlert3.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.</extracomment>
            <translation>Woorden moeten meer dan één teken hebben.</translation>
        </message>
        <message>
            <source>The word you entered has spaces which are not allowed. Please re-enter the word with the spaces removed.
</source>
            <comment>kErrorAlert4</comment>
            <extracomment>Key App.kErrorAlert4.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Het ingevoerde woord bevat spaties, en die zijn niet toegestaan. Voer het woord opnieuw in zonder spaties.
</translation>
        </message>
        <message>
            <source>Double entry warning</source>
            <comment>kErrorAlert5</comment>
            <extracomment>Key App.kErrorAlert5.
Used in wordlists/WordEntry.cpp.</extracomment>
            <translation>Dubbel woord</translation>
        </message>
        <message>
            <source>This word already exists, do you want to add it anyway?</source>
            <comment>kErrorAlert6</comment>
            <extracomment>Key App.kErrorAlert6.
Used in wordlists/WordEntry.cpp.</extracomment>
            <translation>Dit woord bestaat al. Wilt u het toch toevoegen?</translation>
        </message>
        <message>
            <source>Insufficient squares coloured in. It may not be possible to generate a Shape Puzzle!</source>
            <comment>kErrorAlert7</comment>
            <extracomment>Key App.kErrorAlert7.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Te weinig vakjes ingekleurd. Misschien kan er geen vormpuzzel worden gemaakt!</translation>
        </message>
        <message>
            <source>Please run on Mac OS X 10.9+</source>
            <comment>kErrorAlert10</comment>
            <extracomment>Key App.kErrorAlert10.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Gebruik Mac OS X 10.9 of nieuwer</translation>
        </message>
        <message>
            <source>The word doesn't seem to fit and has been deleted.
</source>
            <comment>kErrorAlert11</comment>
            <extracomment>Key App.kErrorAlert11.
Used in gridview/GridView.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Het woord lijkt niet te passen en is verwijderd.
</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzles size</source>
            <comment>kErrorAlert12</comment>
            <extracomment>Key App.kErrorAlert12.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Het ingevoerde woord is te lang voor de huidige puzzelgrootte</translation>
        </message>
        <message>
            <source>The file that you have just Opened appears to be in the wrong format. The Zorveth will try extract as many words as possible.
</source>
            <comment>kErrorAlert13</comment>
            <extracomment>Key App.kErrorAlert13.
Used in wordlists/WordLists.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Het bestand dat u net hebt geopend lijkt het verkeerde formaat te hebben. Zorveth probeert er zo veel mogelijk woorden uit te halen.
</translation>
        </message>
        <message>
            <source>Your picture was saved.</source>
            <comment>kErrorAlert14</comment>
            <extracomment>Key App.kErrorAlert14.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Uw afbeelding is opgeslagen.</translation>
        </message>
        <message>
            <source>Your picture was not saved.</source>
            <comment>kErrorAlert15</comment>
            <extracomment>Key App.kErrorAlert15.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Uw afbeelding is niet opgeslagen.</translation>
        </message>
        <message>
            <source>Web Page Exports are only available for Standard Crossword Puzzles.
</source>
            <comment>kErrorAlert16</comment>
            <extracomment>Key App.kErrorAlert16.
Used in webexport/PlayableSet.cpp, webexport/StaticPage.cpp, webexport/WebExport.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Export naar een webpagina kan alleen voor standaard kruiswoordpuzzels.
</translation>
        </message>
        <message>
            <source>There is no graphic to remove.</source>
            <comment>kErrorAlert17</comment>
            <extracomment>Key App.kErrorAlert17.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Er is geen afbeelding om te verwijderen.</translation>
        </message>
        <message>
            <source>This is not a Version 3 or Version 4 Crossword File.</source>
            <comment>kErrorAlert18</comment>
            <extracomment>Key App.kErrorAlert18.
Used in documents/Documents.cpp.</extracomment>
            <translation>Dit is geen kruiswoordbestand van versie 3 of versie 4.</translation>
        </message>
        <message>
            <source>You have loaded a wordlist but you still need to add the CLUES.
Close this window and add the clues before printing.</source>
            <comment>kErrorAlert19</comment>
            <extracomment>Key App.kErrorAlert19.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).</extracomment>
            <translation>U hebt een woordenlijst geladen, maar de OMSCHRIJVINGEN ontbreken nog.
Sluit dit venster en voeg de omschrijvingen toe voor het afdrukken.</translation>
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
            <translation>De definitiepuzzel wordt afgedrukt, maar met deze optie is er GEEN oplossing.
Maak voor het beste resultaat een volledige kruiswoordpuzzel en gebruik de knop Huidige.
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
            <translation>De omschrijvingsmix wordt afgedrukt, maar met deze optie zijn er GEEN omschrijvingen.
Maak voor het beste resultaat een volledige kruiswoordpuzzel en gebruik de knop Huidige.
</translation>
        </message>
        <message>
            <source>Click on an empty square!</source>
            <comment>kErrorAlert22</comment>
            <extracomment>Key App.kErrorAlert22.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Klik op een leeg vakje!</translation>
        </message>
        <message>
            <source>Open Dictionary</source>
            <comment>kOpenDictBtn</comment>
            <extracomment>Key App.kOpenDictBtn.
Used in dictionary/ui/DictionaryWindow.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Woordenboek...</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kSaveList</comment>
            <extracomment>Key App.kSaveList.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Save List</source>
            <comment>kSaveListTip</comment>
            <extracomment>Key App.kSaveListTip.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Lijst opslaan</translation>
        </message>
        <message>
            <source>Use Word List</source>
            <comment>kApply1</comment>
            <extracomment>Key App.kApply1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Woordenlijst gebruiken</translation>
        </message>
        <message>
            <source>Search</source>
            <comment>kSearch</comment>
            <extracomment>Key App.kSearch.
Used in dictionary/ui/DictionaryWindow.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Zoeken</translation>
        </message>
        <message>
            <source>Search Dictionary for Words</source>
            <comment>kSearch1</comment>
            <extracomment>Key App.kSearch1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Woorden zoeken in het woordenboek</translation>
        </message>
        <message>
            <source>Change Dictionary</source>
            <comment>kOpenDictBtn1</comment>
            <extracomment>Key App.kOpenDictBtn1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Ander woordenboek</translation>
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
            <translation>.*        = een of meer letters
{x}      = precies x letters
{x,y}   = min. x, max. y letters
{x,}     = min. x letters, onbeperkt
AB{1,} = 'AB', dan 1 of meer letters
{1,4}P = 1 tot 4 letters, dan 'P'</translation>
        </message>
        <message>
            <source>Search Pattern</source>
            <comment>kSearchDictHelp1</comment>
            <extracomment>Key App.kSearchDictHelp1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Zoekpatroon</translation>
        </message>
        <message>
            <source>Search Entry</source>
            <comment>kSearchDictHelp2</comment>
            <extracomment>Key App.kSearchDictHelp2.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Zoekinvoer</translation>
        </message>
        <message>
            <source>Max Words (200)</source>
            <comment>kSearchDictHelp3</comment>
            <extracomment>Key App.kSearchDictHelp3.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Max. woorden (200)</translation>
        </message>
        <message>
            <source>Words and Clues</source>
            <comment>kWordsClues</comment>
            <extracomment>Key App.kWordsClues.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Met omschrijving</translation>
        </message>
        <message>
            <source>Words Only</source>
            <comment>kWordsOnly</comment>
            <extracomment>Key App.kWordsOnly.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Alleen woorden</translation>
        </message>
        <message>
            <source>Dictionary Search Options</source>
            <comment>kDictionarySearchTitle</comment>
            <extracomment>Key App.kDictionarySearchTitle.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Zoekopties woordenboek</translation>
        </message>
        <message>
            <source>Open Dictionary</source>
            <comment>kOpenDictBtn2</comment>
            <extracomment>Key App.kOpenDictBtn2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Woordenboek openen</translation>
        </message>
        <message>
            <source>Problem loading dictionary. Please locate the file 'Default Dictionary.txt' in the Quorvane application folder.
</source>
            <comment>kDictionaryError2</comment>
            <extracomment>Key App.kDictionaryError2.
Used in dictionary/DictionaryLoading.cpp, wordlists/ClueDictionary.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Probleem bij het laden van het woordenboek. Zoek het bestand 'Default Dictionary.txt' in de programmamap van Quorvane.
</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Jumble Word Puzzle. Use the &quot;Test Word&quot; button to check. Make your selections and then click OK. </source>
            <comment>kPrintJumble</comment>
            <extracomment>Key App.kPrintJumble.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintJumbleWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Niet alle woorden in de lijst voldoen aan de voorwaarden voor de woordhussel. Controleer met de knop &quot;Woord testen&quot;. Maak uw keuzes en klik dan op OK. </translation>
        </message>
        <message>
            <source>Enter A Title for your Puzzle</source>
            <comment>kPrintJumble1</comment>
            <extracomment>Key App.kPrintJumble1.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Voer een titel in voor uw puzzel</translation>
        </message>
        <message>
            <source>Enter Puzzle Instructions</source>
            <comment>kPrintJumble2</comment>
            <extracomment>Key App.kPrintJumble2.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Voer de opdracht voor de puzzel in</translation>
        </message>
        <message>
            <source>Jumble Clue:</source>
            <comment>kPrintJumble3</comment>
            <extracomment>Key App.kPrintJumble3.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Omschrijving:</translation>
        </message>
        <message>
            <source>Select Jumble Word:</source>
            <comment>kPrintJumble4</comment>
            <extracomment>Key App.kPrintJumble4.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Kies het husselwoord:</translation>
        </message>
        <message>
            <source>Test Word</source>
            <comment>kTestWordBtn</comment>
            <extracomment>Key App.kTestWordBtn.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Woord testen</translation>
        </message>
        <message>
            <source>Quorvane Puzzles</source>
            <comment>kPuzzlesTitle</comment>
            <extracomment>Key App.kPuzzlesTitle.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Quorvane-puzzels</translation>
        </message>
        <message>
            <source>Click on the puzzle to see a preview and description and then click the create button. Closing this window will take you back to standard crossword creator.</source>
            <comment>kPuzzlesTitle1</comment>
            <extracomment>Key App.kPuzzlesTitle1.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Klik op een puzzel voor een voorbeeld en beschrijving en klik dan op de knop Maken. Als u dit venster sluit, keert u terug naar de gewone kruiswoordpuzzel.</translation>
        </message>
        <message>
            <source>Miscellaneous</source>
            <comment>kPuzzlesTitle2</comment>
            <extracomment>Key App.kPuzzlesTitle2.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Diversen</translation>
        </message>
        <message>
            <source>Continue</source>
            <comment>kContinue</comment>
            <extracomment>Key App.kContinue.
Used in dialogs/ui/MenuWnd.cpp, mainwindow/ui/MainWindowToolbar.cpp, printoptions/MissingClues.cpp.</extracomment>
            <translation>Doorgaan</translation>
        </message>
        <message>
            <source>Communicative Crossword </source>
            <comment>kWorksheetMsgPT</comment>
            <extracomment>Key App.kWorksheetMsgPT.
Used in kinds/PuzzleKinds.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Duo-kruiswoordpuzzel </translation>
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
            <translation>Deze kruiswoordpuzzel werd voorgesteld door een taaldocent als spreekoefening.

Leerlingen werken in tweetallen met een scherm tussen hen in; de ene leerling heeft alle verticale woorden en de andere de horizontale.

Ze helpen elkaar de puzzel in te vullen door het woord dat ze voor zich hebben aan hun partner te omschrijven (zonder het woord te zeggen).

Deze puzzelsoort kan ook voor zwakkere leerlingen worden gebruikt door hun de helft van de woorden te geven.
</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <comment>kWorksheetMsgPT2</comment>
            <extracomment>Key App.kWorksheetMsgPT2.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cijferkruiswoordpuzzel</translation>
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
            <translation>Een interessante variant die de gebruiker uitdaagt.

Elke letter in de puzzel is vervangen door een getal; hoe moeilijker het gekozen niveau, hoe minder letters er te zien zijn.

Voor extra uitdaging kunt u onder de puzzel een gecodeerde boodschap zetten. 

Deze puzzel kan ook als u nog geen omschrijvingen hebt gemaakt; een woordenlijst is genoeg.

Geef deze puzzel aan het eind van een onderwerp, als leerlingen al wat vertrouwd zijn met de gebruikte begrippen.
</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <comment>kWorksheetMsgPT4</comment>
            <extracomment>Key App.kWorksheetMsgPT4.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Blinde kruiswoordpuzzel</translation>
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
            <translation>Deze puzzel is laat in de ontwikkeling van Quorvane toegevoegd.

Het is in feite een gewone kruiswoordpuzzel zonder zwarte vakjes.

Het idee kwam van een docent die QV gebruikte maar een puzzel wilde met een extra uitdaging. 

Zonder zwarte vakjes moesten de leerlingen extra goed nadenken: ze wisten de lengte van het antwoord niet en moesten meer mogelijkheden afwegen.
</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <comment>kWorksheetMsgPT6</comment>
            <extracomment>Key App.kWorksheetMsgPT6.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Standaard woordzoeker</translation>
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
            <translation>Woordzoekers zijn een perfecte aanvulling op kruiswoordpuzzels om lezen en schrijven te oefenen.

Als het spellen van de woordenlijst van de week voorop staat, raad ik aan deze puzzel te gebruiken voordat u een kruiswoordpuzzel geeft, waarbij de betekenis van het woord voorop staat.

De woorden in de puzzel kunnen in 2, 4 of 8 richtingen lopen om de puzzel makkelijker of moeilijker te maken. 

Tot slot kan de woordenlijst worden afgedrukt als STANDAARD, ANAGRAM of MYSTERIE (ontbrekende letters).
</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <comment>kWorksheetMsgPT8</comment>
            <extracomment>Key App.kWorksheetMsgPT8.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woordzoeker met omschrijvingen</translation>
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
            <translation>Woordzoekers zijn een perfecte aanvulling op kruiswoordpuzzels.

Als het spellen van de woordenlijst van de week voorop staat, raad ik een standaard woordzoeker aan; wilt u naast de spelling ook de betekenis van het woord behandelen, dan is dit de juiste puzzel.

De woorden in de puzzel kunnen in 2, 4 of 8 richtingen lopen om de puzzel makkelijker of moeilijker te maken. 

In plaats van een woordenlijst worden de omschrijvingen onder de puzzel afgedrukt, wat leerlingen voor een iets abstractere opgave zet.
</translation>
        </message>
        <message>
            <source>Circle Find-A-Word</source>
            <comment>kWorksheetMsgPT10</comment>
            <extracomment>Key App.kWorksheetMsgPT10.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cirkelwoordzoeker</translation>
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
            <translation>Deze woordzoeker is echt uitdagend, juist omdat de letters in een cirkel staan.

Gebruik deze puzzel voor iets anders dan anders. Projecteer hem op het digibord en laat leerlingen naar voren komen om de woorden aan te wijzen.

De woorden in de puzzel kunnen in 2, 4 of 8 richtingen lopen om de puzzel makkelijker of moeilijker te maken. 

Tot slot kan de woordenlijst worden afgedrukt als STANDAARD, ANAGRAM of MYSTERIE (ontbrekende letters).
</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <comment>kWorksheetMsgPT12</comment>
            <extracomment>Key App.kWorksheetMsgPT12.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woordhussel</translation>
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
            <translation>De eenvoudige woordhussel.

Eerst zetten de leerlingen de letters in de juiste volgorde om woorden te vormen uit het onderwerp of de woordenlijst van de week.

Daarna zetten ze de omkaderde letters uit de woorden hierboven in de juiste volgorde om het eindantwoord te vinden. 

Let op: het woord dat u als antwoord kiest, moet bestaan uit letters die in de andere woorden voorkomen.

Met de knop TESTEN ziet u of er genoeg letters zijn voor het gekozen woord.
</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <comment>kWorksheetMsgPT14</comment>
            <extracomment>Key App.kWorksheetMsgPT14.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Omschrijvingshussel</translation>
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
            <translation>Lijkt op de cartoonhussel.

Eerst zetten de leerlingen de letters van de woorden in de juiste volgorde, maar nu met hulp van de omschrijvingen. 

Daarna zetten ze de omkaderde letters uit de woorden hierboven in de juiste volgorde om het eindantwoord te vinden. 

Let op: het woord dat u als antwoord kiest, moet bestaan uit letters die in de andere woorden voorkomen.

Met de knop TESTEN ziet u of er genoeg letters zijn voor het gekozen woord.
</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <comment>kWorksheetMsgPT16</comment>
            <extracomment>Key App.kWorksheetMsgPT16.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cartoonhussel</translation>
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
            <translation>Een puzzel met ruimte voor wat docentenhumor.

Eerst zetten de leerlingen de letters van de woorden in de juiste volgorde. 

Daarna zetten ze de omkaderde letters uit de woorden hierboven in de juiste volgorde om het eindantwoord te vinden. 

Let op: het woord dat u als antwoord kiest, moet bestaan uit letters die in de andere woorden voorkomen.

Met de knop TESTEN ziet u of er genoeg letters zijn voor het gekozen woord.

Voeg een cartoon naar keuze toe die iets met het thema van de woordenlijst te maken heeft en maak de puzzel af met een geestig onderschrift. 
</translation>
        </message>
        <message>
            <source>Word Match</source>
            <comment>kWorksheetMsgPT18</comment>
            <extracomment>Key App.kWorksheetMsgPT18.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woorden koppelen</translation>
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
            <translation>Een uitstekend herhalingsblad.

Links staan de antwoorden, rechts de definities/omschrijvingen in willekeurige volgorde. 

Zet gewoon het nummer van de omschrijving naast de passende definitie. 

</translation>
        </message>
        <message>
            <source>Code Words</source>
            <comment>kWorksheetMsgPT20</comment>
            <extracomment>Key App.kWorksheetMsgPT20.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Codewoorden</translation>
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
            <translation>Een eenvoudige maar uitdagende puzzel. Met de omschrijvingen en de letters van de antwoorden als cijfercode moet de gebruiker de puzzel ontrafelen.

Onder de puzzel staat desgewenst een geheime omschrijving op basis van de gecodeerde woorden hierboven.

</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <comment>kWorksheetMsgPT22</comment>
            <extracomment>Key App.kWorksheetMsgPT22.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woorddefinities</translation>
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
            <translation>Niets bijzonders aan dit werkblad: gebruik het voor een definitietoets of om vooraf te oefenen.

De woordenlijst staat links en rechts staan lijnen om de definitie op te schrijven.

U kunt kiezen hoeveel lijnen er worden afgedrukt om de definities op te schrijven. 

</translation>
        </message>
        <message>
            <source>Delete All Clues</source>
            <comment>kClearAllTip</comment>
            <extracomment>Key App.kClearAllTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Alle omschrijvingen wissen</translation>
        </message>
        <message>
            <source>Open Custom Dictionary</source>
            <comment>kOpenDictTip</comment>
            <extracomment>Key App.kOpenDictTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Eigen woordenboek openen</translation>
        </message>
        <message>
            <source>Search All</source>
            <comment>kSearchAll</comment>
            <extracomment>Key App.kSearchAll.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Alles zoeken</translation>
        </message>
        <message>
            <source>Search Dictionary for All Answers</source>
            <comment>kSearchAllTip</comment>
            <extracomment>Key App.kSearchAllTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Woordenboek doorzoeken voor alle antwoorden</translation>
        </message>
        <message>
            <source>Export Formatted Clues</source>
            <comment>kFileExportTip</comment>
            <extracomment>Key App.kFileExportTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Opgemaakte omschrijvingen exporteren</translation>
        </message>
        <message>
            <source>Search Dictionary for Current Answer</source>
            <comment>kSearchTip</comment>
            <extracomment>Key App.kSearchTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Woordenboek doorzoeken voor het huidige antwoord</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>kNext</comment>
            <extracomment>Key App.kNext.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Volgende</translation>
        </message>
        <message>
            <source>Previous</source>
            <comment>kPrevious</comment>
            <extracomment>Key App.kPrevious.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Vorige</translation>
        </message>
        <message>
            <source>Clue Entry</source>
            <comment>kClueEntryTitle</comment>
            <extracomment>Key App.kClueEntryTitle.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Omschrijvingen invoeren</translation>
        </message>
        <message>
            <source>Return Key = NEXT, Left Arrow = PREVIOUS, Right Arrow = NEXT</source>
            <comment>kClueEntryTitle1</comment>
            <extracomment>Key App.kClueEntryTitle1.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Enter = VOLGENDE, pijl links = VORIGE, pijl rechts = VOLGENDE</translation>
        </message>
        <message>
            <source>Enter your clues for each answer or click the Search button to check the dictionary for a clue. Search All button to find clues for ALL words.</source>
            <comment>kClueEntryTitle2</comment>
            <extracomment>Key App.kClueEntryTitle2.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Voer bij elk antwoord een omschrijving in of klik op Zoeken om in het woordenboek te zoeken. Met Alles zoeken vindt u omschrijvingen voor ALLE woorden.</translation>
        </message>
        <message>
            <source>Answer:</source>
            <comment>kClueEntryTitle3</comment>
            <extracomment>Key App.kClueEntryTitle3.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Antw.:</translation>
        </message>
        <message>
            <source>Clue:</source>
            <comment>kClueEntryTitle4</comment>
            <extracomment>Key App.kClueEntryTitle4.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Tekst:</translation>
        </message>
        <message>
            <source>Create Communicative Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Communicative Crossword Puzzle.
</source>
            <comment>kWorksheetMsg</comment>
            <extracomment>Key App.kWorksheetMsg.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Duo-kruiswoordpuzzel maken - Gebruik de huidige woordenlijst, open een nieuwe woordenlijst of maak een woordenlijst uit het woordenboek voor deze duo-kruiswoordpuzzel.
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
            <translation>Cijferkruiswoordpuzzel maken - Gebruik de huidige woordenlijst, open een nieuwe woordenlijst of maak een woordenlijst uit het woordenboek voor deze cijferkruiswoordpuzzel.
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
            <translation>Blinde kruiswoordpuzzel maken - Gebruik de huidige woordenlijst, open een nieuwe woordenlijst of maak een woordenlijst uit het woordenboek voor deze blinde kruiswoordpuzzel.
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
            <translation>Woordzoeker maken - Gebruik de huidige woordenlijst, open een nieuwe woordenlijst of maak een woordenlijst uit het woordenboek voor deze woordzoeker.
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
            <translation>Woordzoeker met omschrijvingen maken - Gebruik de huidige woordenlijst, open een nieuwe woordenlijst of maak een woordenlijst uit het woordenboek voor deze woordzoeker.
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
            <translation>Cirkelwoordzoeker maken - Gebruik de huidige woordenlijst, open een nieuwe woordenlijst of maak een woordenlijst uit het woordenboek voor deze cirkelwoordzoeker.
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
            <translation>Woordhussel maken - Gebruik de huidige woordenlijst, open een nieuwe woordenlijst of maak een woordenlijst uit het woordenboek voor deze woordhussel.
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
            <translation>Omschrijvingshussel maken - Gebruik de huidige woordenlijst of maak een woordenlijst MET omschrijvingen uit het woordenboek voor deze omschrijvingshussel. Let op: deze puzzel heeft omschrijvingen nodig!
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
            <translation>Cartoonhussel maken - Gebruik de huidige woordenlijst, open een nieuwe woordenlijst of maak een woordenlijst uit het woordenboek voor deze cartoonhussel.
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
            <translation>Woorden koppelen maken - Gebruik de huidige woordenlijst of maak een woordenlijst uit het woordenboek voor deze puzzel.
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
            <translation>Codewoordpuzzel maken - Gebruik de huidige woordenlijst of maak een woordenlijst uit het woordenboek voor deze codewoordpuzzel.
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
            <translation>Woorddefinities maken - Gebruik de huidige woordenlijst, open een nieuwe woordenlijst of maak een woordenlijst uit het woordenboek voor dit definitieblad.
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
            <translation>Kruiswoordpuzzel maken - Gebruik de huidige woordenlijst, open een nieuwe woordenlijst of maak een woordenlijst uit het woordenboek voor deze standaard kruiswoordpuzzel.
</translation>
        </message>
        <message>
            <source>Puzzle Request</source>
            <comment>kCurrentTitle</comment>
            <extracomment>Key App.kCurrentTitle.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Puzzelaanvraag</translation>
        </message>
        <message>
            <source>Crossword Size</source>
            <comment>kSizeTitle</comment>
            <extracomment>Key App.kSizeTitle.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Grootte kruiswoordpuzzel</translation>
        </message>
        <message>
            <source>Manual Placement</source>
            <comment>kManualTitle</comment>
            <extracomment>Key App.kManualTitle.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Handmatig plaatsen</translation>
        </message>
        <message>
            <source>Crossword Shape Creator</source>
            <comment>kShapeTitle</comment>
            <extracomment>Key App.kShapeTitle.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Vormen maken</translation>
        </message>
        <message>
            <source>Clear</source>
            <comment>kClear</comment>
            <extracomment>Key App.kClear.
Used in dialogs/ui/ShapeWnd.cpp, printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Wissen</translation>
        </message>
        <message>
            <source>Blue</source>
            <comment>kBlue</comment>
            <extracomment>Key App.kBlue.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Blauw</translation>
        </message>
        <message>
            <source>Green</source>
            <comment>kBlue1</comment>
            <extracomment>Key App.kBlue1.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Groen</translation>
        </message>
        <message>
            <source>Shape crosswords must use a 25x20 grid. The more detail you colour the more words you can fit.</source>
            <comment>kShapeTitle1</comment>
            <extracomment>Key App.kShapeTitle1.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Vormpuzzels gebruiken een raster van 25x20. Hoe meer details u inkleurt, hoe meer woorden er passen.</translation>
        </message>
        <message>
            <source>No Shape Selected</source>
            <comment>kShapeTitle2</comment>
            <extracomment>Key App.kShapeTitle2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Geen vorm gekozen</translation>
        </message>
        <message>
            <source>Save Your Crossword Shape</source>
            <comment>kShapeTitle3</comment>
            <extracomment>Key App.kShapeTitle3.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Uw puzzelvorm opslaan</translation>
        </message>
        <message>
            <source>Shape Save</source>
            <comment>kShapeTitle4</comment>
            <extracomment>Key App.kShapeTitle4.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Vorm opslaan</translation>
        </message>
        <message>
            <source>Import Preview</source>
            <comment>kImportTitle</comment>
            <extracomment>Key App.kImportTitle.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Voorbeeld van import</translation>
        </message>
        <message>
            <source>Check the preview and click OK to continue the process. If nothing appears then the file is not in the correct format. Limit of 200 Words.</source>
            <comment>kImportTitle1</comment>
            <extracomment>Key App.kImportTitle1.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Controleer het voorbeeld en klik op OK om door te gaan. Verschijnt er niets, dan heeft het bestand niet het juiste formaat. Maximaal 200 woorden.</translation>
        </message>
        <message>
            <source>eg   Word : Clue      OR  Word Clue
       Word : Clue              Word Clue</source>
            <comment>kImportTitle2</comment>
            <extracomment>Key App.kImportTitle2.
Used in dictionary/ui/ImportPreviewWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>bijv. Woord : Omschr.   OF  Woord Omschr.
       Woord : Omschr.          Woord Omschr.</translation>
        </message>
        <message>
            <source>Word	Clue</source>
            <comment>kImportTitle3</comment>
            <extracomment>Key App.kImportTitle3.
Used in dictionary/ui/ImportPreviewWnd.cpp.
The rows of a pop-up menu, one a line: keep all 1 lines, in this order.
A tab separates the two column headings: keep it.</extracomment>
            <translation>Woord	Omschrijving</translation>
        </message>
        <message>
            <source>Web Page Options</source>
            <comment>kHTMLTitle</comment>
            <extracomment>Key App.kHTMLTitle.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Opties webpagina</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kHTML1</comment>
            <extracomment>Key App.kHTML1.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Maak uw keuzes met de knoppen hieronder en klik dan op OK. U kunt deze opties als standaard opslaan in het venster Voorkeuren.</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kHTML2</comment>
            <extracomment>Key App.kHTML2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Maak uw keuzes met de knoppen hieronder en klik dan op OK. U kunt deze opties als standaard opslaan in het venster Voorkeuren.</translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.  NB: Don't use single quotes ' in these boxes!</source>
            <comment>kHTML3</comment>
            <extracomment>Key App.kHTML3.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Voer een titel in.  Let op: geen enkele aanhalingstekens ' in deze vakken!</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kHTML4</comment>
            <extracomment>Key App.kHTML4.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Voer de opdracht in die boven aan uw puzzel moet staan.</translation>
        </message>
        <message>
            <source>Click box to change colour</source>
            <comment>kHTML5</comment>
            <extracomment>Key App.kHTML5.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Klik voor een andere kleur</translation>
        </message>
        <message>
            <source>Standard Clues</source>
            <comment>kOptionStandardClue</comment>
            <extracomment>Key App.kOptionStandardClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Gewone omschrijvingen</translation>
        </message>
        <message>
            <source>Anagram Clues</source>
            <comment>kOptionAnagramClue</comment>
            <extracomment>Key App.kOptionAnagramClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Anagram-omschrijvingen</translation>
        </message>
        <message>
            <source>Mystery Clues</source>
            <comment>kOptionMysteryClue</comment>
            <extracomment>Key App.kOptionMysteryClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Mysterie-omschrijvingen</translation>
        </message>
        <message>
            <source>Append Answer Length</source>
            <comment>kOptionClueLength</comment>
            <extracomment>Key App.kOptionClueLength.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Woordlengte toevoegen</translation>
        </message>
        <message>
            <source>Print Solution</source>
            <comment>kOptionPrintSolution</comment>
            <extracomment>Key App.kOptionPrintSolution.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Oplossing afdrukken</translation>
        </message>
        <message>
            <source>Title Bar</source>
            <comment>kOptionTitleBar</comment>
            <extracomment>Key App.kOptionTitleBar.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Titelbalk</translation>
        </message>
        <message>
            <source>Background</source>
            <comment>kOptionBackground</comment>
            <extracomment>Key App.kOptionBackground.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Achtergrond</translation>
        </message>
        <message>
            <source>Text</source>
            <comment>kOptionText</comment>
            <extracomment>Key App.kOptionText.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Tekst</translation>
        </message>
        <message>
            <source>Print the Crossword and complete the puzzle. Check the solution online when completed.</source>
            <comment>kHTMLTitleInstructions</comment>
            <extracomment>Key App.kHTMLTitleInstructions.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Druk de kruiswoordpuzzel af en vul hem in. Controleer daarna de oplossing online.</translation>
        </message>
        <message>
            <source>Crossword Save Successful!</source>
            <comment>kSaveOK</comment>
            <extracomment>Key App.kSaveOK.
Used in host/ui/SaveprogressWnd.cpp.</extracomment>
            <translation>Kruiswoordpuzzel opgeslagen!</translation>
        </message>
        <message>
            <source>Border</source>
            <comment>kPrintJumble5</comment>
            <extracomment>Key App.kPrintJumble5.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Rand</translation>
        </message>
        <message>
            <source>Solution Clue</source>
            <comment>kPrintJumble6</comment>
            <extracomment>Key App.kPrintJumble6.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Tip oplossing</translation>
        </message>
        <message>
            <source>Colour</source>
            <comment>kPrintJumble7</comment>
            <extracomment>Key App.kPrintJumble7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>Code Word Printing Options</source>
            <comment>kPrintJumbleTitle</comment>
            <extracomment>Key App.kPrintJumbleTitle.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Afdrukopties codewoorden</translation>
        </message>
        <message>
            <source>Word Jumble Printing Options</source>
            <comment>kPrintJumbleTitle1</comment>
            <extracomment>Key App.kPrintJumbleTitle1.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Afdrukopties woordhussel</translation>
        </message>
        <message>
            <source>Clue Jumble Printing Options</source>
            <comment>kPrintJumbleTitle2</comment>
            <extracomment>Key App.kPrintJumbleTitle2.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Afdrukopties omschrijvingshussel</translation>
        </message>
        <message>
            <source>Solution</source>
            <comment>kPrintJumble8</comment>
            <extracomment>Key App.kPrintJumble8.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Oplossing</translation>
        </message>
        <message>
            <source>Enter Cartoon Caption:</source>
            <comment>kPrintJumble9</comment>
            <extracomment>Key App.kPrintJumble9.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Onderschrift cartoon:</translation>
        </message>
        <message>
            <source>Drag &amp; Drop Graphic Here</source>
            <comment>kPrintJumble10Tip</comment>
            <extracomment>Key App.kPrintJumble10Tip.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Sleep de afbeelding hierheen</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Cartoon Jumble. Use the &quot;Test Word&quot; button to check and then click OK. </source>
            <comment>kPrintJumble10</comment>
            <extracomment>Key App.kPrintJumble10.
Used in printoptions/ui/CartoonJumbleWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Niet alle woorden in de lijst voldoen aan de voorwaarden voor de cartoonhussel. Controleer met de knop &quot;Woord testen&quot; en klik dan op OK. </translation>
        </message>
        <message>
            <source>Load Graphic</source>
            <comment>kLoadGraphic</comment>
            <extracomment>Key App.kLoadGraphic.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Afbeelding laden</translation>
        </message>
        <message>
            <source>Photos</source>
            <comment>kLoadGraphic1</comment>
            <extracomment>Key App.kLoadGraphic1.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Foto's</translation>
        </message>
        <message>
            <source>Open Photos</source>
            <comment>kLoadGraphic2</comment>
            <extracomment>Key App.kLoadGraphic2.
Used in mainwindow/ui/MainWindowToolbar.cpp, printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Foto's openen</translation>
        </message>
        <message>
            <source>Word accepted for Jumble</source>
            <comment>kTestWordBtn1</comment>
            <extracomment>Key App.kTestWordBtn1.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>Woord geschikt voor de hussel</translation>
        </message>
        <message>
            <source>Insufficient common letters to complete</source>
            <comment>kTestWordBtn2</comment>
            <extracomment>Key App.kTestWordBtn2.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>Te weinig gemeenschappelijke letters</translation>
        </message>
        <message>
            <source>Border</source>
            <comment>kBorder</comment>
            <extracomment>Key App.kBorder.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 4 more.</extracomment>
            <translation>Rand</translation>
        </message>
        <message>
            <source>Solution</source>
            <comment>kSolution</comment>
            <extracomment>Key App.kSolution.
Used in kinds/PuzzleReport.cpp, preferences/PreferenceTable.h, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 5 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Oplossing</translation>
        </message>
        <message>
            <source>Colour</source>
            <comment>kColour</comment>
            <extracomment>Key App.kColour.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 4 more.</extracomment>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>First Letter</source>
            <comment>kFirstLetter</comment>
            <extracomment>Key App.kFirstLetter.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Eerste letter</translation>
        </message>
        <message>
            <source>Vowels</source>
            <comment>kVowels</comment>
            <extracomment>Key App.kVowels.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 5 more.</extracomment>
            <translation>Klinkers</translation>
        </message>
        <message>
            <source>Consonants</source>
            <comment>kConsonants</comment>
            <extracomment>Key App.kConsonants.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Medeklinkers</translation>
        </message>
        <message>
            <source>No Hint</source>
            <comment>kNoHint</comment>
            <extracomment>Key App.kNoHint.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Geen tip</translation>
        </message>
        <message>
            <source>Hints - Show...</source>
            <comment>kHintsShow</comment>
            <extracomment>Key App.kHintsShow.
Used in preferences/PreferenceTable.h, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Tips - Tonen...</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. </source>
            <comment>kWordScrambleTitle1</comment>
            <extracomment>Key App.kWordScrambleTitle1.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp, printoptions/ui/PrintCommWnd.cpp and 1 more.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Maak uw keuzes met de knoppen hieronder en klik dan op OK. </translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.</source>
            <comment>kWordScrambleTitle2</comment>
            <extracomment>Key App.kWordScrambleTitle2.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Voer een titel in voor uw puzzel.</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kWordScrambleTitle3</comment>
            <extracomment>Key App.kWordScrambleTitle3.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Voer de opdracht in die boven aan uw puzzel moet staan.</translation>
        </message>
        <message>
            <source>Puzzle</source>
            <comment>kPuzzle</comment>
            <extracomment>Key App.kPuzzle.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 4 more.</extracomment>
            <translation>Puzzel</translation>
        </message>
        <message>
            <source>Plain</source>
            <comment>kPlain</comment>
            <extracomment>Key App.kPlain.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Gewoon</translation>
        </message>
        <message>
            <source>Anagram</source>
            <comment>kAnagram</comment>
            <extracomment>Key App.kAnagram.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Anagram</translation>
        </message>
        <message>
            <source>Mystery</source>
            <comment>kMystery</comment>
            <extracomment>Key App.kMystery.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Mysterie</translation>
        </message>
        <message>
            <source>Printing Options</source>
            <comment>kPrintTitle</comment>
            <extracomment>Key App.kPrintTitle.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp and 2 more.</extracomment>
            <translation>Afdrukopties</translation>
        </message>
        <message>
            <source>Across</source>
            <comment>kHorizontal1</comment>
            <extracomment>Key App.kHorizontal1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Horizontaal</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kPrintTitle1</comment>
            <extracomment>Key App.kPrintTitle1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>Maak uw keuzes met de knoppen hieronder en klik dan op OK. U kunt deze opties als standaard opslaan in het venster Voorkeuren.</translation>
        </message>
        <message>
            <source>Footer</source>
            <comment>kFooter</comment>
            <extracomment>Key App.kFooter.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Voettekst</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kClue1</comment>
            <extracomment>Key App.kClue1.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>Omschr.</translation>
        </message>
        <message>
            <source>Append Word Length</source>
            <comment>kAppend</comment>
            <extracomment>Key App.kAppend.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>Woordlengte toevoegen</translation>
        </message>
        <message>
            <source>1 Column</source>
            <comment>kColumnClue</comment>
            <extracomment>Key App.kColumnClue.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>1 kolom</translation>
        </message>
        <message>
            <source>2 Columns</source>
            <comment>kColumnClue1</comment>
            <extracomment>Key App.kColumnClue1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>2 kolommen</translation>
        </message>
        <message>
            <source>Across Answers</source>
            <comment>kAcrossAnswers</comment>
            <extracomment>Key App.kAcrossAnswers.
Used in printoptions/ui/PrintCommWnd.cpp, wordlists/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Antwoorden horizontaal</translation>
        </message>
        <message>
            <source>Down Answers</source>
            <comment>kDownAnswers1</comment>
            <extracomment>Key App.kDownAnswers1.
Used in printoptions/ui/PrintCommWnd.cpp, wordlists/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Antwoorden verticaal</translation>
        </message>
        <message>
            <source>Clueless Printing Options</source>
            <comment>kCluelessTitle</comment>
            <extracomment>Key App.kCluelessTitle.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Afdrukopties cijferpuzzel</translation>
        </message>
        <message>
            <source>Enter your Secret Message here.</source>
            <comment>kCluelessTitle1</comment>
            <extracomment>Key App.kCluelessTitle1.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Voer hier uw geheime boodschap in.</translation>
        </message>
        <message>
            <source>Message</source>
            <comment>kMessage</comment>
            <extracomment>Key App.kMessage.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Boodschap</translation>
        </message>
        <message>
            <source>Level</source>
            <comment>kLevel</comment>
            <extracomment>Key App.kLevel.
Used in printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>Easy</source>
            <comment>kLevel1</comment>
            <extracomment>Key App.kLevel1.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Makkelijk</translation>
        </message>
        <message>
            <source>Medium</source>
            <comment>kLevel2</comment>
            <extracomment>Key App.kLevel2.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Gemiddeld</translation>
        </message>
        <message>
            <source>Hard</source>
            <comment>kLevel3</comment>
            <extracomment>Key App.kLevel3.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Moeilijk</translation>
        </message>
        <message>
            <source>Genius</source>
            <comment>kLevel4</comment>
            <extracomment>Key App.kLevel4.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Genie</translation>
        </message>
        <message>
            <source>Clue</source>
            <comment>kClue</comment>
            <extracomment>Key App.kClue.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Omschrijving</translation>
        </message>
        <message>
            <source>Crossword Clue</source>
            <comment>kClueCrossword</comment>
            <extracomment>Key App.kClueCrossword.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Kruiswoordomschrijving</translation>
        </message>
        <message>
            <source>Anagram Wordlist</source>
            <comment>kClueAnagram</comment>
            <extracomment>Key App.kClueAnagram.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Anagram-woordenlijst</translation>
        </message>
        <message>
            <source>Mystery Wordlist</source>
            <comment>kClueMystery</comment>
            <extracomment>Key App.kClueMystery.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Mysterie-woordenlijst</translation>
        </message>
        <message>
            <source>Word Direction</source>
            <comment>kWordDirection</comment>
            <extracomment>Key App.kWordDirection.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Woordrichting</translation>
        </message>
        <message>
            <source>2 Directions</source>
            <comment>kWordDirection1</comment>
            <extracomment>Key App.kWordDirection1.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>2 richtingen</translation>
        </message>
        <message>
            <source>4 Directions</source>
            <comment>kWordDirection2</comment>
            <extracomment>Key App.kWordDirection2.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>4 richtingen</translation>
        </message>
        <message>
            <source>8 Directions</source>
            <comment>kWordDirection3</comment>
            <extracomment>Key App.kWordDirection3.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>8 richtingen</translation>
        </message>
        <message>
            <source>Clue Find-A-Word Printing Options</source>
            <comment>kClueFwordTitle</comment>
            <extracomment>Key App.kClueFwordTitle.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Afdrukopties woordzoeker met omschrijvingen</translation>
        </message>
        <message>
            <source>Solution Clue</source>
            <comment>kSolutionClue</comment>
            <extracomment>Key App.kSolutionClue.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Tip oplossing</translation>
        </message>
        <message>
            <source>Definition/Lines</source>
            <comment>kDefnLines</comment>
            <extracomment>Key App.kDefnLines.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Definitie/lijnen</translation>
        </message>
        <message>
            <source>Word Scramble Printing Options</source>
            <comment>kWordScrambleTitle</comment>
            <extracomment>Key App.kWordScrambleTitle.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Afdrukopties woordmix</translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by using the clues below.</source>
            <comment>kInstruct</comment>
            <extracomment>Key App.kInstruct.
Used in kinds/PuzzleKinds.cpp, kinds/PuzzleKinds.h, model/DocumentLife.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Opdracht: Vul elk antwoord in met behulp van de omschrijvingen hieronder.</translation>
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
            <translation>Opdracht: Ontcijfer het anagram in elke omschrijving om de antwoorden te vinden
</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters in the clues to solve the crossword answers.</source>
            <comment>kInstruct2</comment>
            <extracomment>Key App.kInstruct2.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Opdracht: Vul de ontbrekende letters in de omschrijvingen aan om de antwoorden van de kruiswoordpuzzel te vinden.</translation>
        </message>
        <message>
            <source>Instructions: You either have all the DOWN words or all the ACROSS words to begin. Working with a partner orally give a clue to one of the words to help solve the puzzle.</source>
            <comment>kInstruct3</comment>
            <extracomment>Key App.kInstruct3.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Opdracht: Je begint met alle VERTICALE woorden of met alle HORIZONTALE woorden. Werk samen met een partner en geef mondeling een omschrijving van een van de woorden om samen de puzzel op te lossen.</translation>
        </message>
        <message>
            <source>Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them and solve the secret message.</source>
            <comment>kInstruct4</comment>
            <extracomment>Key App.kInstruct4.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Opdracht: Kraak de code hieronder om de kruiswoordpuzzel in te vullen. Schrijf de woorden op zodra je ze vindt en los de geheime boodschap op.</translation>
        </message>
        <message>
            <source>Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them in the space provided. </source>
            <comment>kInstruct5</comment>
            <extracomment>Key App.kInstruct5.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Opdracht: Kraak de code hieronder om de kruiswoordpuzzel in te vullen. Schrijf de gevonden woorden in de vrije ruimte. </translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by answering the clues below. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct6</comment>
            <extracomment>Key App.kInstruct6.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Opdracht: Vul elk antwoord in door de omschrijvingen hieronder op te lossen. Je krijgt niet te zien hoe lang de woorden in de puzzel of in de omschrijving zijn!!</translation>
        </message>
        <message>
            <source>Instructions: Unscramble each anagram clue to find the answers. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct7</comment>
            <extracomment>Key App.kInstruct7.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Opdracht: Ontcijfer het anagram in elke omschrijving om de antwoorden te vinden. Je krijgt niet te zien hoe lang de woorden in de puzzel of in de omschrijving zijn!!</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters in the clues to solve the crossword answers. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct8</comment>
            <extracomment>Key App.kInstruct8.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Opdracht: Vul de ontbrekende letters in de omschrijvingen aan om de antwoorden van de kruiswoordpuzzel te vinden. Je krijgt niet te zien hoe lang de woorden in de puzzel of in de omschrijving zijn!!</translation>
        </message>
        <message>
            <source>Instructions: Find each word from the wordlist in the puzzle below.</source>
            <comment>kInstruct9</comment>
            <extracomment>Key App.kInstruct9.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Opdracht: Zoek elk woord uit de woordenlijst in de puzzel hieronder.</translation>
        </message>
        <message>
            <source>Instructions: Unscramble each word and then find each word in the puzzle below.</source>
            <comment>kInstruct10</comment>
            <extracomment>Key App.kInstruct10.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Opdracht: Zet de letters van elk woord in de juiste volgorde en zoek daarna elk woord in de puzzel hieronder.</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters and then find each word from the wordlist in the puzzle below</source>
            <comment>kInstruct11</comment>
            <extracomment>Key App.kInstruct11.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Opdracht: Vul de ontbrekende letters aan en zoek daarna elk woord uit de woordenlijst in de puzzel hieronder</translation>
        </message>
        <message>
            <source>Instructions: Find as many words in the puzzle as you can and write them in the space provided.</source>
            <comment>kInstruct12</comment>
            <extracomment>Key App.kInstruct12.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Opdracht: Zoek zo veel mogelijk woorden in de puzzel en schrijf ze in de vrije ruimte.</translation>
        </message>
        <message>
            <source>Unjumble each of the words and then use the boxed letters to form the final Jumble word.</source>
            <comment>kInstruct13</comment>
            <extracomment>Key App.kInstruct13.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Zet de letters van elk woord in de juiste volgorde en vorm daarna met de omkaderde letters het laatste woord.</translation>
        </message>
        <message>
            <source>Find the word or phrase from Column B that best matches the word in Column A</source>
            <comment>kInstruct14</comment>
            <extracomment>Key App.kInstruct14.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Zoek in kolom B het woord of de uitdrukking die het best past bij het woord in kolom A</translation>
        </message>
        <message>
            <source>Use the clues to help solve the Code Words and then crack the code to find the solution word.</source>
            <comment>kInstruct15</comment>
            <extracomment>Key App.kInstruct15.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Gebruik de omschrijvingen om de codewoorden op te lossen en kraak daarna de code om het oplossingswoord te vinden.</translation>
        </message>
        <message>
            <source>Write a definition in Column B for the word or phrase in Column A</source>
            <comment>kInstruct16</comment>
            <extracomment>Key App.kInstruct16.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Schrijf in kolom B een definitie van het woord of de uitdrukking in kolom A</translation>
        </message>
        <message>
            <source>Lowercase
Uppercase</source>
            <comment>kUppercase</comment>
            <extracomment>Key App.kUppercase.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintScramWnd.cpp.
The rows of a pop-up menu, one a line: keep all 2 lines, in this order.</extracomment>
            <translation>Kleine letters
Hoofdletters</translation>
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
            <translation>1 lijn
2 lijnen
3 lijnen
4 lijnen</translation>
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
            <translation>Slagschaduw
Zwarte vakjes + raster
Zwarte vakjes
Gewoon - geen raster</translation>
        </message>
        <message>
            <source>Drop Shadow
Plain - No Grid</source>
            <comment>kDropShadow1</comment>
            <extracomment>Key App.kDropShadow1.
Used in printoptions/ui/PrintCommWnd.cpp.
The rows of a pop-up menu, one a line: keep all 2 lines, in this order.</extracomment>
            <translation>Slagschaduw
Gewoon - geen raster</translation>
        </message>
        <message>
            <source>Make your Clipboard selections and then click COPY.</source>
            <comment>kCipboardInstructions</comment>
            <extracomment>Key App.kCipboardInstructions.
Used in printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Maak uw keuzes voor het klembord en klik dan op KOPIËREN.</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>kCopy</comment>
            <extracomment>Key App.kCopy.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kopiëren</translation>
        </message>
        <message>
            <source>Layout</source>
            <comment>kLayout</comment>
            <extracomment>Key App.kLayout.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Indeling</translation>
        </message>
        <message>
            <source>Misc.</source>
            <comment>kMisc</comment>
            <extracomment>Key App.kMisc.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Overig</translation>
        </message>
        <message>
            <source>Quorvane Preferences</source>
            <comment>kPreferencesTitle</comment>
            <extracomment>Key App.kPreferencesTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Voorkeuren Quorvane</translation>
        </message>
        <message>
            <source>Make Default</source>
            <comment>kMakeDefault</comment>
            <extracomment>Key App.kMakeDefault.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Als standaard</translation>
        </message>
        <message>
            <source>Preset Colours</source>
            <comment>kPreset</comment>
            <extracomment>Key App.kPreset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Vaste kleuren</translation>
        </message>
        <message>
            <source>Set as Defaults</source>
            <comment>kMakeDefault1</comment>
            <extracomment>Key App.kMakeDefault1.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Als standaard instellen</translation>
        </message>
        <message>
            <source>Make your colour choices for each of the puzzle components. The Default button will save these choices for all puzzles.</source>
            <comment>kPreferencesTitle1</comment>
            <extracomment>Key App.kPreferencesTitle1.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Kies de kleuren voor elk onderdeel van de puzzel. Met de knop Standaard bewaart u deze keuzes voor alle puzzels.</translation>
        </message>
        <message>
            <source>Puzzle Title</source>
            <comment>kPuzzleTitle</comment>
            <extracomment>Key App.kPuzzleTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Puzzeltitel</translation>
        </message>
        <message>
            <source>Instructions</source>
            <comment>kPrefsInstructions</comment>
            <extracomment>Key App.kPrefsInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Opdracht</translation>
        </message>
        <message>
            <source>Box Border</source>
            <comment>kPrefsInstructions1</comment>
            <extracomment>Key App.kPrefsInstructions1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Rand van vakjes</translation>
        </message>
        <message>
            <source>Box Border</source>
            <comment>kPrefsInstructions2</comment>
            <extracomment>Key App.kPrefsInstructions2.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Rand van vakjes</translation>
        </message>
        <message>
            <source>Across/Down</source>
            <comment>kPrefsInstructions3</comment>
            <extracomment>Key App.kPrefsInstructions3.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Horizontaal/verticaal</translation>
        </message>
        <message>
            <source>Footer: Author Details</source>
            <comment>kPrefsInstructions4</comment>
            <extracomment>Key App.kPrefsInstructions4.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Voettekst: auteur</translation>
        </message>
        <message>
            <source>Footer: Text</source>
            <comment>kFooterAuthor</comment>
            <extracomment>Key App.kFooterAuthor.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Voettekst: tekst</translation>
        </message>
        <message>
            <source>Black &amp;&amp; White Printing</source>
            <comment>kBlackWhitePrinting</comment>
            <extracomment>Key App.kBlackWhitePrinting.
Used in preferences/ui/PreferenceWnd.cpp.
&amp;&amp; shows as one &amp;: write &amp;&amp; for an ampersand.</extracomment>
            <translation>Zwart-wit afdrukken</translation>
        </message>
        <message>
            <source>Box Fill</source>
            <comment>kPrefsInstructions5</comment>
            <extracomment>Key App.kPrefsInstructions5.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Vulling vakjes</translation>
        </message>
        <message>
            <source>Make your selections and then click OK. These options can be saved as defaults by clicking the Default button.</source>
            <comment>kPreferencesTitle2</comment>
            <extracomment>Key App.kPreferencesTitle2.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Maak uw keuzes en klik dan op OK. Met de knop Standaard bewaart u deze opties als standaard.</translation>
        </message>
        <message>
            <source>Customize your headings below.</source>
            <comment>kPrefsInstructions6</comment>
            <extracomment>Key App.kPrefsInstructions6.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Pas hieronder uw koppen aan.</translation>
        </message>
        <message>
            <source>Across</source>
            <comment>kAcross</comment>
            <extracomment>Key App.kAcross.
Used in model/BestLayout.cpp, model/BestLayoutAnnealing.cpp, model/BestLayoutBoard.cpp, model/BestLayoutBoard.h and 4 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Horizontaal</translation>
        </message>
        <message>
            <source>Down</source>
            <comment>kDown</comment>
            <extracomment>Key App.kDown.
Used in model/BestLayout.cpp, model/BestLayoutAnnealing.cpp, model/BestLayoutAnnealing.h, model/BestLayoutBoard.cpp and 5 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Verticaal</translation>
        </message>
        <message>
            <source>Warning: Some layouts impose restrictions on the length of the clue. </source>
            <comment>kPrefsInstructions7</comment>
            <extracomment>Key App.kPrefsInstructions7.
Used in preferences/ui/PreferenceWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Let op: bij sommige indelingen is de lengte van de omschrijving beperkt. </translation>
        </message>
        <message>
            <source>Clue Columns</source>
            <comment>kClueColumns</comment>
            <extracomment>Key App.kClueColumns.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Kolommen</translation>
        </message>
        <message>
            <source>Full Page</source>
            <comment>kFullPage</comment>
            <extracomment>Key App.kFullPage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Hele pagina</translation>
        </message>
        <message>
            <source>Small</source>
            <comment>kSmall</comment>
            <extracomment>Key App.kSmall.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Klein</translation>
        </message>
        <message>
            <source>Text Only</source>
            <comment>kTextOnly</comment>
            <extracomment>Key App.kTextOnly.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Alleen tekst</translation>
        </message>
        <message>
            <source>Clue Size</source>
            <comment>kClueFont</comment>
            <extracomment>Key App.kClueFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Grootte omschrijving</translation>
        </message>
        <message>
            <source>Clue Number</source>
            <comment>kClueNumber</comment>
            <extracomment>Key App.kClueNumber.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Nummer omschrijving</translation>
        </message>
        <message>
            <source>Title Style</source>
            <comment>kPrefsTitleStyle</comment>
            <extracomment>Key App.kPrefsTitleStyle.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Titelstijl</translation>
        </message>
        <message>
            <source>Title Font</source>
            <comment>kPrefsTitleFont</comment>
            <extracomment>Key App.kPrefsTitleFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Lettertype titel</translation>
        </message>
        <message>
            <source>Clue Font</source>
            <comment>kPrefsClueFont</comment>
            <extracomment>Key App.kPrefsClueFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Lettertype omschrijving</translation>
        </message>
        <message>
            <source>Border Thickness</source>
            <comment>kPrefsBorderThickness</comment>
            <extracomment>Key App.kPrefsBorderThickness.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Randdikte</translation>
        </message>
        <message>
            <source>Title Size</source>
            <comment>kPrefsTitleSize</comment>
            <extracomment>Key App.kPrefsTitleSize.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Titelgrootte</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <comment>kScaleToFit</comment>
            <extracomment>Key App.kScaleToFit.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Passend schalen</translation>
        </message>
        <message>
            <source>First Word</source>
            <comment>kPrefsFirstWord</comment>
            <extracomment>Key App.kPrefsFirstWord.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Eerste woord</translation>
        </message>
        <message>
            <source>Random</source>
            <comment>kPrefsRandom</comment>
            <extracomment>Key App.kPrefsRandom.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Willekeurig</translation>
        </message>
        <message>
            <source>The password below is used by the 'Quorvane Player' to allow students to access the answers to a crossword puzzle.</source>
            <comment>kPreferencesTitle3</comment>
            <extracomment>Key App.kPreferencesTitle3.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Met het wachtwoord hieronder geeft de 'Quorvane Player' leerlingen toegang tot de antwoorden van een kruiswoordpuzzel.</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>kPassword</comment>
            <extracomment>Key App.kPassword.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Wachtwoord:</translation>
        </message>
        <message>
            <source>You can set the amount of time Quorvane will try to place the words from the wordlist. </source>
            <comment>kPreferencesTitle4</comment>
            <extracomment>Key App.kPreferencesTitle4.
Used in preferences/ui/PreferenceWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>U kunt instellen hoe lang Quorvane probeert de woorden uit de woordenlijst te plaatsen. </translation>
        </message>
        <message>
            <source>Search Time:</source>
            <comment>kPrefsInstructions8</comment>
            <extracomment>Key App.kPrefsInstructions8.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Zoektijd:</translation>
        </message>
        <message>
            <source>Reset Default Window position:</source>
            <comment>kPrefsInstructions9</comment>
            <extracomment>Key App.kPrefsInstructions9.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Vensterpositie herstellen:</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>kReset</comment>
            <extracomment>Key App.kReset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Herstellen</translation>
        </message>
        <message>
            <source>Choose a location to save your file</source>
            <comment>kFileSaveMsg</comment>
            <extracomment>Key App.kFileSaveMsg.
Used in dictionary/ui/DictionaryWindow.cpp, documents/Documents.cpp, webexport/StaticPage.cpp.</extracomment>
            <translation>Kies een plaats om uw bestand op te slaan</translation>
        </message>
        <message>
            <source>Open a Wordlist Text File, one word per line or colon separated.</source>
            <comment>kWordListPrompt</comment>
            <extracomment>Key App.kWordListPrompt.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Open een tekstbestand met een woordenlijst: één woord per regel of gescheiden door een dubbele punt.</translation>
        </message>
        <message>
            <source>Open a Wordlist File.</source>
            <comment>kWordListPrompt1</comment>
            <extracomment>Key App.kWordListPrompt1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Open een woordenlijstbestand.</translation>
        </message>
        <message>
            <source>Open a Custom Dictionary to create your Wordlists.</source>
            <comment>kDictionaryPrompt</comment>
            <extracomment>Key App.kDictionaryPrompt.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Open een eigen woordenboek om uw woordenlijsten te maken.</translation>
        </message>
        <message>
            <source>Open Dictionary File</source>
            <comment>kDictionaryPrompt1</comment>
            <extracomment>Key App.kDictionaryPrompt1.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Woordenboekbestand openen</translation>
        </message>
        <message>
            <source>Open a Dictionary to create your Wordlists.</source>
            <comment>kOpenDictBtn3</comment>
            <extracomment>Key App.kOpenDictBtn3.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Open een woordenboek om uw woordenlijsten te maken.</translation>
        </message>
        <message>
            <source>Select a location to Save your WordList.</source>
            <comment>kSaveMsg4</comment>
            <extracomment>Key App.kSaveMsg4.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Kies een plaats om uw woordenlijst op te slaan.</translation>
        </message>
        <message>
            <source>Open a Graphic File, JPEG, PNG.</source>
            <comment>kOptionsAddGraphic1</comment>
            <extracomment>Key App.kOptionsAddGraphic1.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Open een afbeeldingsbestand, JPEG, PNG.</translation>
        </message>
        <message>
            <source>Save WordList As</source>
            <comment>kSaveMsg5</comment>
            <extracomment>Key App.kSaveMsg5.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Woordenlijst opslaan als</translation>
        </message>
        <message>
            <source>Web Page Location</source>
            <comment>kWebMsg</comment>
            <extracomment>Key App.kWebMsg.
Used in webexport/StaticPage.cpp.</extracomment>
            <translation>Locatie webpagina</translation>
        </message>
        <message>
            <source>Export your current Word List as a text file.</source>
            <comment>kFileExportList</comment>
            <extracomment>Key App.kFileExportList.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exporteer uw huidige woordenlijst als tekstbestand.</translation>
        </message>
        <message>
            <source>Export Word List</source>
            <comment>kFileExportList1</comment>
            <extracomment>Key App.kFileExportList1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Woordenlijst exporteren</translation>
        </message>
        <message>
            <source>Export as a Colon separated text file.</source>
            <comment>kFileExportWordClueList1</comment>
            <extracomment>Key App.kFileExportWordClueList1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exporteren als tekstbestand gescheiden door dubbele punten.</translation>
        </message>
        <message>
            <source>Export as a Tab separated text file.</source>
            <comment>kFileExportWordClueList2</comment>
            <extracomment>Key App.kFileExportWordClueList2.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exporteren als tekstbestand gescheiden door tabs.</translation>
        </message>
        <message>
            <source>Export Clues</source>
            <comment>kFileExport1</comment>
            <extracomment>Key App.kFileExport1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Omschrijvingen exporteren</translation>
        </message>
        <message>
            <source>Export your current Clues as a formatted text file.</source>
            <comment>kFileExport2</comment>
            <extracomment>Key App.kFileExport2.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exporteer uw huidige omschrijvingen als opgemaakt tekstbestand.</translation>
        </message>
        <message>
            <source>Open Shape File</source>
            <comment>kOpenShape</comment>
            <extracomment>Key App.kOpenShape.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Vormbestand openen</translation>
        </message>
        <message>
            <source>Untitled</source>
            <comment>kUntitled</comment>
            <extracomment>Key App.kUntitled.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/ShapeWnd.cpp, documents/Documents.cpp, documents/Workspace.cpp and 3 more.</extracomment>
            <translation>Naamloos</translation>
        </message>
        <message>
            <source>Open Quorvane Puzzle</source>
            <comment>kFileOpen2</comment>
            <extracomment>Key App.kFileOpen2.
Used in documents/Documents.cpp.</extracomment>
            <translation>Quorvane-puzzel openen</translation>
        </message>
        <message>
            <source>Open Crossword</source>
            <comment>kFileOpen3</comment>
            <extracomment>Key App.kFileOpen3.
Used in documents/Documents.cpp.</extracomment>
            <translation>Kruiswoordpuzzel openen</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kBackgroundStretchMsg</comment>
            <extracomment>Key App.kBackgroundStretchMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>De achtergrondafbeelding in verhouding houden?</translation>
        </message>
        <message>
            <source>Or stretch it to fit the area?</source>
            <comment>kBackgroundStretchMsg1</comment>
            <extracomment>Key App.kBackgroundStretchMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Of uitrekken tot het hele vlak?</translation>
        </message>
        <message>
            <source>Proportional</source>
            <comment>kBackgroundStretchMsg2</comment>
            <extracomment>Key App.kBackgroundStretchMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>In verhouding</translation>
        </message>
        <message>
            <source>Stretch</source>
            <comment>kBackgroundStretchMsg3</comment>
            <extracomment>Key App.kBackgroundStretchMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Uitrekken</translation>
        </message>
        <message>
            <source>Clue Error</source>
            <comment>kClueError</comment>
            <extracomment>Key App.kClueError.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>Fout in omschrijving</translation>
        </message>
        <message>
            <source> clue is missing. Do you want to continue printing?</source>
            <comment>kClueError1</comment>
            <extracomment>Key App.kClueError1.
Used in printoptions/FindAWordOptions.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> omschrijving ontbreekt. Wilt u toch afdrukken?</translation>
        </message>
        <message>
            <source> clue(s) are missing. Do you want to continue printing?</source>
            <comment>kClueError2</comment>
            <extracomment>Key App.kClueError2.
Used in printoptions/FindAWordOptions.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> omschrijving(en) ontbreken. Wilt u toch afdrukken?</translation>
        </message>
        <message>
            <source>Too many 'spaces' or other foreign characters</source>
            <comment>kErrorAlert23</comment>
            <extracomment>Key App.kErrorAlert23.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Te veel 'spaties' of andere vreemde tekens</translation>
        </message>
        <message>
            <source>Input Alert</source>
            <comment>kAlertInput</comment>
            <extracomment>Key App.kAlertInput.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Invoermelding</translation>
        </message>
        <message>
            <source>words added</source>
            <comment>kAlertInput1</comment>
            <extracomment>Key App.kAlertInput1.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>woorden toegevoegd</translation>
        </message>
        <message>
            <source>Save Dictionary as TAB or COLON separated?</source>
            <comment>kSaveMsg2</comment>
            <extracomment>Key App.kSaveMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Woordenboek opslaan gescheiden door TAB of DUBBELE PUNT?</translation>
        </message>
        <message>
            <source>The default is COLON separated Dictionaries.</source>
            <comment>kSaveMsg3</comment>
            <extracomment>Key App.kSaveMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Standaard zijn woordenboeken gescheiden door een DUBBELE PUNT.</translation>
        </message>
        <message>
            <source>Invalid search syntax, try again.</source>
            <comment>kDictionaryError3</comment>
            <extracomment>Key App.kDictionaryError3.
Used in dictionary/DictionarySearch.cpp.</extracomment>
            <translation>Ongeldige zoeksyntaxis, probeer het opnieuw.</translation>
        </message>
        <message>
            <source>Dictionary format is WORD : CLUE</source>
            <comment>kDictionaryPrompt2</comment>
            <extracomment>Key App.kDictionaryPrompt2.
Used in dictionary/ui/DictWnd.cpp.</extracomment>
            <translation>Woordenboekformaat is WOORD : OMSCHRIJVING</translation>
        </message>
        <message>
            <source>Save Changes</source>
            <comment>kFileSave1</comment>
            <extracomment>Key App.kFileSave1.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Wijzigingen opslaan</translation>
        </message>
        <message>
            <source>Drag and Drop Background</source>
            <comment>kLoadGraphic3</comment>
            <extracomment>Key App.kLoadGraphic3.
Used in mainwindow/ui/MainWindowCommandTable.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Sleep een achtergrond hierheen</translation>
        </message>
        <message>
            <source>Find-A-Word</source>
            <comment>kExtraFindaword1</comment>
            <extracomment>Key App.kExtraFindaword1.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Woordzoeker</translation>
        </message>
        <message>
            <source>Do you want to DELETE the currently highlighted word from the Wordlist?</source>
            <comment>kDeleteError2</comment>
            <extracomment>Key App.kDeleteError2.
Used in wordlists/ui/DeleteWnd.cpp.</extracomment>
            <translation>Wilt u het gemarkeerde woord VERWIJDEREN uit de woordenlijst?</translation>
        </message>
        <message>
            <source>Deleting can be undone with Edit &gt; Undo.</source>
            <comment>kDeleteError3</comment>
            <extracomment>Key App.kDeleteError3.
Used in wordlists/ui/DeleteWnd.cpp.</extracomment>
            <translation>Verwijderen kan ongedaan worden gemaakt met Bewerken &gt; Ongedaan maken.</translation>
        </message>
        <message>
            <source>Delete Word</source>
            <comment>kDeleteWord</comment>
            <extracomment>Key App.kDeleteWord.
Used in wordlists/ui/DeleteWnd.cpp, wordlists/ui/WordListViews.cpp.</extracomment>
            <translation>Woord wissen</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>kName</comment>
            <extracomment>Key App.kName.
Used in kinds/PuzzleReport.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 3 more.</extracomment>
            <translation>Naam:</translation>
        </message>
        <message>
            <source>Put NAME on the top of the printout</source>
            <comment>kName1</comment>
            <extracomment>Key App.kName1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>NAAM boven aan de afdruk zetten</translation>
        </message>
        <message>
            <source>Crosswords</source>
            <comment>kCrosswords</comment>
            <extracomment>Key App.kCrosswords.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Kruiswoordpuzzels</translation>
        </message>
        <message>
            <source>Wordlist Solution</source>
            <comment>kWordListSolution</comment>
            <extracomment>Key App.kWordListSolution.
Used in render/findaword/FindAWordSheet.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Oplossing woordenlijst</translation>
        </message>
        <message>
            <source>Code Cracker Table</source>
            <comment>kWSCodeCracker</comment>
            <extracomment>Key App.kWSCodeCracker.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Codetabel</translation>
        </message>
        <message>
            <source>Solve the Secret Message</source>
            <comment>kWSCodeCracker1</comment>
            <extracomment>Key App.kWSCodeCracker1.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Los de geheime boodschap op</translation>
        </message>
        <message>
            <source>Here is the Secret Message</source>
            <comment>kWSCodeCracker2</comment>
            <extracomment>Key App.kWSCodeCracker2.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Dit is de geheime boodschap</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>kFileOpenTool</comment>
            <extracomment>Key App.kFileOpenTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Openen</translation>
        </message>
        <message>
            <source>Print</source>
            <comment>kFilePrintTool</comment>
            <extracomment>Key App.kFilePrintTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Afdrukken</translation>
        </message>
        <message>
            <source>Add Words</source>
            <comment>kAddExtraWordsToolbar</comment>
            <extracomment>Key App.kAddExtraWordsToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Woorden erbij</translation>
        </message>
        <message>
            <source>Add extra words from the dictionary</source>
            <comment>kAddExtraWordsTool</comment>
            <extracomment>Key App.kAddExtraWordsTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Extra woorden uit het woordenboek toevoegen</translation>
        </message>
        <message>
            <source>Adding extra words from the dictionary to the current wordlist will cause the crossword to be redrawn. Do you want to continue?</source>
            <comment>kDictionaryPrompt3</comment>
            <extracomment>Key App.kDictionaryPrompt3.
Used in mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Als u extra woorden uit het woordenboek aan de huidige woordenlijst toevoegt, wordt de kruiswoordpuzzel opnieuw opgebouwd. Wilt u doorgaan?</translation>
        </message>
        <message>
            <source>Only Qorvane V5 &amp; V7 can be played!</source>
            <comment>kInvalidFileError2</comment>
            <extracomment>Key App.kInvalidFileError2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Alleen Qorvane V5 en V7 kunnen worden gespeeld!</translation>
        </message>
        <message>
            <source>Select a location to Save your Quorvane Player File.</source>
            <comment>kDialogSave</comment>
            <extracomment>Key App.kDialogSave.
Used in documents/Documents.cpp.</extracomment>
            <translation>Kies een plaats om uw Quorvane-spelerbestand op te slaan.</translation>
        </message>
        <message>
            <source>Quorvane Player Save As</source>
            <comment>kTitleSaveAs</comment>
            <extracomment>Key App.kTitleSaveAs.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Quorvane Player opslaan als</translation>
        </message>
        <message>
            <source>Crossword Puzzle</source>
            <comment>kCrosswordPuzzle</comment>
            <extracomment>Key App.kCrosswordPuzzle.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kruiswoordpuzzel</translation>
        </message>
        <message>
            <source>File Error</source>
            <comment>kFileTypeErrorMsg</comment>
            <extracomment>Key App.kFileTypeErrorMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Bestandsfout</translation>
        </message>
        <message>
            <source>File type not recognised</source>
            <comment>kFileTypeErrorMsg1</comment>
            <extracomment>Key App.kFileTypeErrorMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Bestandstype niet herkend</translation>
        </message>
        <message>
            <source>You need to load a puzzle first!</source>
            <comment>kFileTypeErrorMsg2</comment>
            <extracomment>Key App.kFileTypeErrorMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Laad eerst een puzzel!</translation>
        </message>
        <message>
            <source>Password Request</source>
            <comment>kPassword1</comment>
            <extracomment>Key App.kPassword1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Wachtwoord gevraagd</translation>
        </message>
        <message>
            <source>Password Error</source>
            <comment>kPassword2</comment>
            <extracomment>Key App.kPassword2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Wachtwoordfout</translation>
        </message>
        <message>
            <source>That password is incorrect. Try again or ask your Teacher.</source>
            <comment>kAnswerAlert1</comment>
            <extracomment>Key App.kAnswerAlert1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Dat wachtwoord is onjuist. Probeer het opnieuw of vraag het je docent.</translation>
        </message>
        <message>
            <source>About Quorvane Player</source>
            <comment>kHelpAboutPlayer</comment>
            <extracomment>Key App.kHelpAboutPlayer.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Over Quorvane Player</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>kSave1</comment>
            <extracomment>Key App.kSave1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Op&amp;slaan</translation>
        </message>
        <message>
            <source>&amp;Don't Save</source>
            <comment>kSaveDont</comment>
            <extracomment>Key App.kSaveDont.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>&amp;Niet opslaan</translation>
        </message>
        <message>
            <source>Save Error</source>
            <comment>kSaveError</comment>
            <extracomment>Key App.kSaveError.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Fout bij opslaan</translation>
        </message>
        <message>
            <source>Nothing to Save</source>
            <comment>kSaveError1</comment>
            <extracomment>Key App.kSaveError1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Niets om op te slaan</translation>
        </message>
        <message>
            <source>Load a puzzle or select NEW!</source>
            <comment>kErrorAlert24</comment>
            <extracomment>Key App.kErrorAlert24.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Laad een puzzel of kies NIEUW!</translation>
        </message>
        <message>
            <source>Open Quorvane Puzzle</source>
            <comment>kDialogOpen</comment>
            <extracomment>Key App.kDialogOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Quorvane-puzzel openen</translation>
        </message>
        <message>
            <source>Open Puzzle</source>
            <comment>kTitleOpen</comment>
            <extracomment>Key App.kTitleOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Puzzel openen</translation>
        </message>
        <message>
            <source>The answers will appear briefly then be erased. Your overall score will be reduced by an additional 5% each peek.</source>
            <comment>kAnswerAlert</comment>
            <extracomment>Key App.kAnswerAlert.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>De antwoorden verschijnen even en worden dan gewist. Je totaalscore wordt bij elke keer kijken met nog eens 5% verlaagd.</translation>
        </message>
        <message>
            <source>Show First Letter...</source>
            <comment>kShowFirstLetter</comment>
            <extracomment>Key App.kShowFirstLetter.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Eerste letter tonen...</translation>
        </message>
        <message>
            <source>Show Vowels...</source>
            <comment>kShowVowels</comment>
            <extracomment>Key App.kShowVowels.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Klinkers tonen...</translation>
        </message>
        <message>
            <source>Lettercase</source>
            <comment>kLettercase</comment>
            <extracomment>Key App.kLettercase.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Hoofd-/kleine letters</translation>
        </message>
        <message>
            <source>Lowercase</source>
            <comment>kLowercase</comment>
            <extracomment>Key App.kLowercase.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kleine letters</translation>
        </message>
        <message>
            <source>Speak Clues</source>
            <comment>kSpeakClues</comment>
            <extracomment>Key App.kSpeakClues.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Omschrijvingen voorlezen</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>kOff</comment>
            <extracomment>Key App.kOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Uit</translation>
        </message>
        <message>
            <source>On</source>
            <comment>kOn</comment>
            <extracomment>Key App.kOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Aan</translation>
        </message>
        <message>
            <source>The First Letter of the current word will appear briefly then be erased. </source>
            <comment>kHintsFirstLetter</comment>
            <extracomment>Key App.kHintsFirstLetter.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>De eerste letter van het huidige woord verschijnt even en wordt dan gewist. </translation>
        </message>
        <message>
            <source>Your overall score will be reduced by an additional 5%.</source>
            <comment>kHintsFirstLetter1</comment>
            <extracomment>Key App.kHintsFirstLetter1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Je totaalscore wordt met nog eens 5% verlaagd.</translation>
        </message>
        <message>
            <source>Clues will now be spoken.</source>
            <comment>kSpeakMsg</comment>
            <extracomment>Key App.kSpeakMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>De omschrijvingen worden nu voorgelezen.</translation>
        </message>
        <message>
            <source>All the Vowels of all the words will appear briefly then be erased.</source>
            <comment>kHintsVowels</comment>
            <extracomment>Key App.kHintsVowels.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Alle klinkers van alle woorden verschijnen even en worden dan gewist.</translation>
        </message>
        <message>
            <source>Your overall score will be reduced by 5% each peek.</source>
            <comment>kHintsVowels1</comment>
            <extracomment>Key App.kHintsVowels1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Je totaalscore wordt bij elke keer kijken met 5% verlaagd.</translation>
        </message>
        <message>
            <source>Would you like to check your answers?</source>
            <comment>kMarkMsg</comment>
            <extracomment>Key App.kMarkMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Wil je je antwoorden laten nakijken?</translation>
        </message>
        <message>
            <source>The printed report will show the incorrect answers for review.</source>
            <comment>kMarkMsg1</comment>
            <extracomment>Key App.kMarkMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Het afgedrukte verslag toont de foute antwoorden om na te kijken.</translation>
        </message>
        <message>
            <source>Are you sure you want to race the clock?</source>
            <comment>kMarkMsg2</comment>
            <extracomment>Key App.kMarkMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Weet je zeker dat je tegen de klok wilt spelen?</translation>
        </message>
        <message>
            <source>The time will appear in the Window Title.</source>
            <comment>kMarkMsg3</comment>
            <extracomment>Key App.kMarkMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>De tijd verschijnt in de titel van het venster.</translation>
        </message>
        <message>
            <source>Are you sure you want to cancel the timer?</source>
            <comment>kMarkMsg4</comment>
            <extracomment>Key App.kMarkMsg4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Weet je zeker dat je de timer wilt stoppen?</translation>
        </message>
        <message>
            <source>Are you sure you want to clear all your answers?</source>
            <comment>kMarkMsg5</comment>
            <extracomment>Key App.kMarkMsg5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Weet je zeker dat je al je antwoorden wilt wissen?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <comment>kMarkMsg6</comment>
            <extracomment>Key App.kMarkMsg6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Dit kan niet ongedaan worden gemaakt.</translation>
        </message>
        <message>
            <source>Are you sure you want to clear the current word?</source>
            <comment>kMarkMsg7</comment>
            <extracomment>Key App.kMarkMsg7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Weet je zeker dat je het huidige woord wilt wissen?</translation>
        </message>
        <message>
            <source>Adjusted Score:</source>
            <comment>kMarkWnd</comment>
            <extracomment>Key App.kMarkWnd.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Aangepaste score:</translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by answering the clues below.</source>
            <comment>kInstruct17</comment>
            <extracomment>Key App.kInstruct17.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Opdracht: Vul elk antwoord in door de omschrijvingen hieronder op te lossen.</translation>
        </message>
        <message>
            <source>Across Clues</source>
            <comment>kDAcrossClue</comment>
            <extracomment>Key App.kDAcrossClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Horizontaal</translation>
        </message>
        <message>
            <source>Down Clues</source>
            <comment>kDDownClue</comment>
            <extracomment>Key App.kDDownClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Verticaal</translation>
        </message>
        <message>
            <source>Hint Count</source>
            <comment>kDHintCount</comment>
            <extracomment>Key App.kDHintCount.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Aantal tips</translation>
        </message>
        <message>
            <source>Current Clue:</source>
            <comment>kDCurrentClue</comment>
            <extracomment>Key App.kDCurrentClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Huidige omschrijving:</translation>
        </message>
        <message>
            <source>Click a clue and type your answer. KEYS: Delete, Up Arrow, Down Arrow</source>
            <comment>kMainInstruction</comment>
            <extracomment>Key App.kMainInstruction.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Klik op een omschrijving en typ je antwoord. TOETSEN: Delete, pijl omhoog, pijl omlaag</translation>
        </message>
        <message>
            <source>Crossword Report</source>
            <comment>kReport</comment>
            <extracomment>Key App.kReport.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Verslag kruiswoordpuzzel</translation>
        </message>
        <message>
            <source>Adjusted Score: </source>
            <comment>kReportAdjusted</comment>
            <extracomment>Key App.kReportAdjusted.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Aangepaste score: </translation>
        </message>
        <message>
            <source>Correct Answers: </source>
            <comment>kReportCorrect</comment>
            <extracomment>Key App.kReportCorrect.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Goede antwoorden: </translation>
        </message>
        <message>
            <source>Incorrect Answers: </source>
            <comment>kReportIncorrect</comment>
            <extracomment>Key App.kReportIncorrect.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Foute antwoorden: </translation>
        </message>
        <message>
            <source>Peeks: </source>
            <comment>kReportPeeks</comment>
            <extracomment>Key App.kReportPeeks.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Keer gekeken: </translation>
        </message>
        <message>
            <source>Percentage Correct: </source>
            <comment>kReportPercentage</comment>
            <extracomment>Key App.kReportPercentage.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Percentage goed: </translation>
        </message>
        <message>
            <source>Time: </source>
            <comment>kReportTime</comment>
            <extracomment>Key App.kReportTime.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Tijd: </translation>
        </message>
        <message>
            <source>Quorvane Player Report</source>
            <comment>kPlayerReport</comment>
            <extracomment>Key App.kPlayerReport.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Verslag Quorvane Player</translation>
        </message>
        <message>
            <source>Enter your name and then choose to print the Report or the Report plus the clues to the incorrect answers.</source>
            <comment>kPlayerReport1</comment>
            <extracomment>Key App.kPlayerReport1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Voer je naam in en kies of je alleen het verslag afdrukt of het verslag met de omschrijvingen van de foute antwoorden.</translation>
        </message>
        <message>
            <source>The incorrectly answered questions can be used for revision or research.</source>
            <comment>kPlayerReport2</comment>
            <extracomment>Key App.kPlayerReport2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>De fout beantwoorde vragen kun je gebruiken om te herhalen of om verder uit te zoeken.</translation>
        </message>
        <message>
            <source>Enter Your Name:</source>
            <comment>kPlayerReport3</comment>
            <extracomment>Key App.kPlayerReport3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Voer je naam in:</translation>
        </message>
        <message>
            <source>Correct Answers:</source>
            <comment>kPlayerReport4</comment>
            <extracomment>Key App.kPlayerReport4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Goede antwoorden:</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>kPlayerReport5</comment>
            <extracomment>Key App.kPlayerReport5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Percentage:</translation>
        </message>
        <message>
            <source>Answer Peeks:</source>
            <comment>kPlayerReport6</comment>
            <extracomment>Key App.kPlayerReport6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Keer gekeken:</translation>
        </message>
        <message>
            <source>Report and Incorrect Clues</source>
            <comment>kPlayerReport7</comment>
            <extracomment>Key App.kPlayerReport7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Verslag en foute omschrijvingen</translation>
        </message>
        <message>
            <source>Report Only</source>
            <comment>kPlayerReport8</comment>
            <extracomment>Key App.kPlayerReport8.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Alleen verslag</translation>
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
            <translation>Alles wissen</translation>
        </message>
        <message>
            <source>Clear Word</source>
            <comment>kToolClearWord</comment>
            <extracomment>Key App.kToolClearWord.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Woord wissen</translation>
        </message>
        <message>
            <source>Remove the picture from background</source>
            <comment>kToolHelp</comment>
            <extracomment>Key App.kToolHelp.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>De afbeelding van de achtergrond verwijderen</translation>
        </message>
        <message>
            <source>Print your Crossword</source>
            <comment>kToolHelp1</comment>
            <extracomment>Key App.kToolHelp1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Je kruiswoordpuzzel afdrukken</translation>
        </message>
        <message>
            <source>Turn Timer Off</source>
            <comment>kToolHelp2</comment>
            <extracomment>Key App.kToolHelp2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Timer uitzetten</translation>
        </message>
        <message>
            <source>Turn Timer On</source>
            <comment>kToolHelp3</comment>
            <extracomment>Key App.kToolHelp3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Timer aanzetten</translation>
        </message>
        <message>
            <source>Clear All Answers</source>
            <comment>kToolHelp4</comment>
            <extracomment>Key App.kToolHelp4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Alle antwoorden wissen</translation>
        </message>
        <message>
            <source>Clear Current Word</source>
            <comment>kToolHelp5</comment>
            <extracomment>Key App.kToolHelp5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Huidig woord wissen</translation>
        </message>
        <message>
            <source>Mark the Crossword</source>
            <comment>kToolHelp6</comment>
            <extracomment>Key App.kToolHelp6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>De kruiswoordpuzzel nakijken</translation>
        </message>
        <message>
            <source>Save the Crossword</source>
            <comment>kToolHelp7</comment>
            <extracomment>Key App.kToolHelp7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>De kruiswoordpuzzel opslaan</translation>
        </message>
        <message>
            <source>Open a Crossword</source>
            <comment>kToolHelp8</comment>
            <extracomment>Key App.kToolHelp8.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Een kruiswoordpuzzel openen</translation>
        </message>
        <message>
            <source>Create a new puzzle from Dictionary</source>
            <comment>kToolHelp9</comment>
            <extracomment>Key App.kToolHelp9.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Nieuwe puzzel maken uit het woordenboek</translation>
        </message>
        <message>
            <source>Mark</source>
            <comment>kToolMark</comment>
            <extracomment>Key App.kToolMark.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Nakijken</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>kToolOpen</comment>
            <extracomment>Key App.kToolOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Openen</translation>
        </message>
        <message>
            <source>Print</source>
            <comment>kToolPrint</comment>
            <extracomment>Key App.kToolPrint.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Afdrukken</translation>
        </message>
        <message>
            <source>Remove Image</source>
            <comment>kToolRemoveImage</comment>
            <extracomment>Key App.kToolRemoveImage.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Afbeelding weg</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kToolSave</comment>
            <extracomment>Key App.kToolSave.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Timer Off</source>
            <comment>kToolTimerOff</comment>
            <extracomment>Key App.kToolTimerOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Timer uit</translation>
        </message>
        <message>
            <source>Timer On</source>
            <comment>kToolTimerOn</comment>
            <extracomment>Key App.kToolTimerOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Timer aan</translation>
        </message>
        <message>
            <source>Open a Dictionary to create your Worldlist.</source>
            <comment>kDialogDictionary</comment>
            <extracomment>Key App.kDialogDictionary.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Open een woordenboek om uw woordenlijst te maken.</translation>
        </message>
        <message>
            <source>Open a Graphic File, JPEG, PNG</source>
            <comment>kDialogGraphic</comment>
            <extracomment>Key App.kDialogGraphic.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Open een afbeeldingsbestand, JPEG, PNG</translation>
        </message>
        <message>
            <source>Open Custom Dictionary</source>
            <comment>kOpenDictTip1</comment>
            <extracomment>Key App.kOpenDictTip1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Eigen woordenboek openen</translation>
        </message>
        <message>
            <source>Create Crossword</source>
            <comment>kOpenDictTip2</comment>
            <extracomment>Key App.kOpenDictTip2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kruiswoordpuzzel maken</translation>
        </message>
        <message>
            <source>Letters per word</source>
            <comment>kSearchDictHelp4</comment>
            <extracomment>Key App.kSearchDictHelp4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Letters per woord</translation>
        </message>
        <message>
            <source>Common Suffixes</source>
            <comment>kSearchDictHelp5</comment>
            <extracomment>Key App.kSearchDictHelp5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Gangbare achtervoegsels</translation>
        </message>
        <message>
            <source>Common Sounds</source>
            <comment>kSearchDictHelp6</comment>
            <extracomment>Key App.kSearchDictHelp6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Gangbare klanken</translation>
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
            <translation>Willekeurig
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
            <translation>Geen keuze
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
            <translation>Geen keuze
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
            <translation>Fout melden per e-mail</translation>
        </message>
        <message>
            <source>Visit Morvell Software</source>
            <comment>kAbout1</comment>
            <extracomment>Key App.kAbout1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Naar Morvell Software</translation>
        </message>
        <message>
            <source>Drop Shadow
Blackouts
Plain Grid</source>
            <comment>kDropShadow2</comment>
            <extracomment>Key App.kDropShadow2.
Shown nowhere at present; translate it all the same.
Keep every line break (2).</extracomment>
            <translation>Slagschaduw
Zwarte vakjes
Gewoon raster</translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.</source>
            <comment>kPrintTitle2</comment>
            <extracomment>Key App.kPrintTitle2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Voer een titel in voor uw puzzel.</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kPrintTitle3</comment>
            <extracomment>Key App.kPrintTitle3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Voer de opdracht in die boven aan uw puzzel moet staan.</translation>
        </message>
        <message>
            <source>This option is not available for Windows Users.</source>
            <comment>kWindowsUsers</comment>
            <extracomment>Key App.kWindowsUsers.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Deze optie is niet beschikbaar voor Windows-gebruikers.</translation>
        </message>
        <message>
            <source>No word in the dictionary matches the pattern &quot;%1&quot;. Try a pattern with fewer letters or a wider count.</source>
            <comment>kDictionaryNoMatch</comment>
            <extracomment>Key App.kDictionaryNoMatch.
Used in dictionary/DictionarySearch.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Geen woord in het woordenboek past bij het patroon &quot;%1&quot;. Probeer een patroon met minder letters of een ruimer aantal.</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzle size: a word may have at most %1 letters, the longer side of the %2 x %3 grid.</source>
            <comment>kErrorAlert2Limit</comment>
            <extracomment>Key App.kErrorAlert2Limit.
Used in wordlists/WordEntry.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Het ingevoerde woord is te lang voor de huidige puzzelgrootte: een woord mag hoogstens %1 letters hebben, de lange zijde van het raster van %2 x %3.</translation>
        </message>
        <message>
            <source>%1 does not fit from this square: its %2 letters going %3 would run off the grid. Click a square with room for the whole word.</source>
            <comment>kManualOffGrid</comment>
            <extracomment>Key App.kManualOffGrid.
Used in gridview/GridView.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 past niet vanaf dit vakje: de %2 letters zouden %3 buiten het raster lopen. Klik op een vakje met ruimte voor het hele woord.</translation>
        </message>
        <message>
            <source>%1 does not fit from this square: its %2 letters going %3 would leave the grid's shape. Click a square with room for the whole word inside the shape.</source>
            <comment>kManualOffShape</comment>
            <extracomment>Key App.kManualOffShape.
Used in gridview/GridView.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 past niet vanaf dit vakje: de %2 letters zouden %3 buiten de vorm van het raster lopen. Klik op een vakje met ruimte voor het hele woord binnen de vorm.</translation>
        </message>
        <message>
            <source>Word refused: a character has no code</source>
            <comment>kTestWordUncodable</comment>
            <extracomment>Key App.kTestWordUncodable.
Used in printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Woord geweigerd: een teken heeft geen code</translation>
        </message>
        <message>
            <source>(continued)</source>
            <comment>kContinued</comment>
            <extracomment>Key App.kContinued.
Used in render/crossword/ClueLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>(vervolg)</translation>
        </message>
        <message>
            <source>Words Left Out</source>
            <comment>kWordsLeftOut</comment>
            <extracomment>Key App.kWordsLeftOut.
Used in dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp, printoptions/KindPrintSetUp.cpp, printoptions/MissingClues.cpp and 2 more.</extracomment>
            <translation>Weggelaten woorden</translation>
        </message>
        <message>
            <source>1 of the %1 words did not fit in the puzzle and will not be printed: %2</source>
            <comment>kLeftOutOne</comment>
            <extracomment>Key App.kLeftOutOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 van de %1 woorden paste niet in de puzzel en wordt niet afgedrukt: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words did not fit in the puzzle and will not be printed: %3</source>
            <comment>kLeftOutMany</comment>
            <extracomment>Key App.kLeftOutMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 van de %2 woorden pasten niet in de puzzel en worden niet afgedrukt: %3</translation>
        </message>
        <message>
            <source>1 of the %1 words did not fit in the puzzle and will be left out of the export: %2</source>
            <comment>kLeftOutOfExportOne</comment>
            <extracomment>Key App.kLeftOutOfExportOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 van de %1 woorden paste niet in de puzzel en wordt niet geëxporteerd: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words did not fit in the puzzle and will be left out of the export: %3</source>
            <comment>kLeftOutOfExportMany</comment>
            <extracomment>Key App.kLeftOutOfExportMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 van de %2 woorden pasten niet in de puzzel en worden niet geëxporteerd: %3</translation>
        </message>
        <message>
            <source> and %1 more</source>
            <comment>kLeftOutMore</comment>
            <extracomment>Key App.kLeftOutMore.
Used in printoptions/MissingClues.cpp, text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.
Begins with a blank: keep it.</extracomment>
            <translation> en nog %1</translation>
        </message>
        <message>
            <source>. Use fewer or shorter words to fit them all.</source>
            <comment>kLeftOutFixedGrid</comment>
            <extracomment>Key App.kLeftOutFixedGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Gebruik minder of kortere woorden om ze allemaal te laten passen.</translation>
        </message>
        <message>
            <source>. Use a larger grid, or fewer or shorter words, to fit them all.</source>
            <comment>kLeftOutLargerGrid</comment>
            <extracomment>Key App.kLeftOutLargerGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Gebruik een groter raster, of minder of kortere woorden, om ze allemaal te laten passen.</translation>
        </message>
        <message>
            <source>1 of the %1 words is not placed in the crossword, and this sheet uses only the placed words. It will not be printed: %2</source>
            <comment>kGameLeftOutOne</comment>
            <extracomment>Key App.kGameLeftOutOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 van de %1 woorden staat niet in de kruiswoordpuzzel, en dit blad gebruikt alleen de geplaatste woorden. Het wordt niet afgedrukt: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words are not placed in the crossword, and this sheet uses only the placed words. They will not be printed: %3</source>
            <comment>kGameLeftOutMany</comment>
            <extracomment>Key App.kGameLeftOutMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 van de %2 woorden staan niet in de kruiswoordpuzzel, en dit blad gebruikt alleen de geplaatste woorden. Ze worden niet afgedrukt: %3</translation>
        </message>
        <message>
            <source>. Place them in the crossword (Manual Mode, or a larger grid) to print them.</source>
            <comment>kGameLeftOutAdvice</comment>
            <extracomment>Key App.kGameLeftOutAdvice.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Plaats ze in de kruiswoordpuzzel (handmatige modus of een groter raster) om ze af te drukken.</translation>
        </message>
        <message>
            <source>Words Not Used</source>
            <comment>kJumbleWordsNotUsed</comment>
            <extracomment>Key App.kJumbleWordsNotUsed.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>Niet gebruikte woorden</translation>
        </message>
        <message>
            <source>The sheet hides the secret word %1 in %2 of the %3 words, a word for each of its letters; these are not on the sheet: %4</source>
            <comment>kJumbleWordsNotUsed1</comment>
            <extracomment>Key App.kJumbleWordsNotUsed1.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Het blad verstopt het geheime woord %1 in %2 van de %3 woorden, een woord per letter; deze staan niet op het blad: %4</translation>
        </message>
        <message>
            <source>. Place them in the crossword by hand (Manual Mode) to print them: its grid is already the largest there is.</source>
            <comment>kGameLeftOutAdviceLargestGrid</comment>
            <extracomment>Key App.kGameLeftOutAdviceLargestGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Plaats ze met de hand in de kruiswoordpuzzel (handmatige modus) om ze af te drukken: het raster is al het grootste dat er is.</translation>
        </message>
        <message>
            <source>Prints a border and the footer around this sheet only.</source>
            <comment>kCircleBorderTip</comment>
            <extracomment>Key App.kCircleBorderTip.
Used in printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Drukt alleen om dit blad een rand en de voettekst af.</translation>
        </message>
        <message>
            <source>An error occurred.</source>
            <comment>kAnErrorOccurred</comment>
            <extracomment>Key App.kAnErrorOccurred.
Used in model/ErrorReport.cpp.</extracomment>
            <translation>Er is een fout opgetreden.</translation>
        </message>
        <message>
            <source>Type: </source>
            <comment>kType</comment>
            <extracomment>Key App.kType.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Type: </translation>
        </message>
        <message>
            <source>Module: </source>
            <comment>kModule</comment>
            <extracomment>Key App.kModule.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Module: </translation>
        </message>
        <message>
            <source>Message: </source>
            <comment>kMessage2</comment>
            <extracomment>Key App.kMessage2.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Melding: </translation>
        </message>
        <message>
            <source>Click the grid to place the word</source>
            <comment>kManualPlacementTip</comment>
            <extracomment>Key App.kManualPlacementTip.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Klik in het raster om het woord te plaatsen</translation>
        </message>
        <message>
            <source>Text files</source>
            <comment>kTextFiles</comment>
            <extracomment>Key App.kTextFiles.
Used in dialogs/ui/CreateWnd.cpp, documents/FileTypes.cpp.</extracomment>
            <translation>Tekstbestanden</translation>
        </message>
        <message>
            <source>Text or rich text files</source>
            <comment>kTextOrRichText</comment>
            <extracomment>Key App.kTextOrRichText.
Used in documents/FileTypes.cpp.</extracomment>
            <translation>Tekst- of RTF-bestanden</translation>
        </message>
        <message>
            <source>JPEG or PNG picture (*.jpg *.jpeg *.png)</source>
            <comment>kPictureFilesFilter</comment>
            <extracomment>Key App.kPictureFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>JPEG- of PNG-afbeelding (*.jpg *.jpeg *.png)</translation>
        </message>
        <message>
            <source>JPEG picture (*.jpg *.jpeg)</source>
            <comment>kJpegFilesFilter</comment>
            <extracomment>Key App.kJpegFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>JPEG-afbeelding (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG picture (*.png)</source>
            <comment>kPngFilesFilter</comment>
            <extracomment>Key App.kPngFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>PNG-afbeelding (*.png)</translation>
        </message>
        <message>
            <source>PNG picture (*.png);;JPEG picture (*.jpg *.jpeg);;BMP picture (*.bmp)</source>
            <comment>kPictureExportFilters</comment>
            <extracomment>Key App.kPictureExportFilters.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>PNG-afbeelding (*.png);;JPEG-afbeelding (*.jpg *.jpeg);;BMP-afbeelding (*.bmp)</translation>
        </message>
        <message>
            <source>Quorvane Help could not be opened.</source>
            <comment>kHelpNotOpened</comment>
            <extracomment>Key App.kHelpNotOpened.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Quorvane Help kon niet worden geopend.</translation>
        </message>
        <message>
            <source>No program on this computer opened the file %1. Open it with a PDF viewer.</source>
            <comment>kHelpNotOpenedExplanation</comment>
            <extracomment>Key App.kHelpNotOpenedExplanation.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Geen programma op deze computer heeft het bestand %1 geopend. Open het met een pdf-lezer.</translation>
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
            <translation>Onderbreken</translation>
        </message>
        <message>
            <source>Current Puzzle Size</source>
            <comment>kCurrentPuzzleSize</comment>
            <extracomment>Key App.kCurrentPuzzleSize.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Huidige puzzelgrootte</translation>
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
            <translation>JPEG- of PNG-afbeelding</translation>
        </message>
        <message>
            <source>Puzzle Clues (Page %1)</source>
            <comment>kPuzzleCluesPage</comment>
            <extracomment>Key App.kPuzzleCluesPage.
Used in render/findaword/ClueFindAWord.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Omschrijvingen (pagina %1)</translation>
        </message>
        <message>
            <source>Puzzle Clues</source>
            <comment>kPuzzleClues</comment>
            <extracomment>Key App.kPuzzleClues.
Used in render/findaword/ClueFindAWord.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Omschrijvingen</translation>
        </message>
        <message>
            <source> Cont.</source>
            <comment>kCont</comment>
            <extracomment>Key App.kCont.
Used in render/crossword/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.
Begins with a blank: keep it.</extracomment>
            <translation> (vervolg)</translation>
        </message>
        <message>
            <source>Jumble Words</source>
            <comment>kJumbleWords</comment>
            <extracomment>Key App.kJumbleWords.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Husselwoorden</translation>
        </message>
        <message>
            <source>Secret Jumble Clue</source>
            <comment>kSecretJumbleClue</comment>
            <extracomment>Key App.kSecretJumbleClue.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Geheime omschrijving</translation>
        </message>
        <message>
            <source>No Clue available.</source>
            <comment>kNoClueAvailable</comment>
            <extracomment>Key App.kNoClueAvailable.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Geen omschrijving.</translation>
        </message>
        <message>
            <source>Jumble Clues</source>
            <comment>kJumbleClues</comment>
            <extracomment>Key App.kJumbleClues.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Omschrijvingen bij de husselwoorden</translation>
        </message>
        <message>
            <source>Solution:</source>
            <comment>kSolution2</comment>
            <extracomment>Key App.kSolution2.
Used in render/games/CodeWords.cpp, render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Oplossing:</translation>
        </message>
        <message>
            <source>Scrambled Words</source>
            <comment>kScrambledWords</comment>
            <extracomment>Key App.kScrambledWords.
Used in render/games/WordScramble.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Door elkaar gehusselde woorden</translation>
        </message>
        <message>
            <source>Scramble Clues</source>
            <comment>kScrambleClues</comment>
            <extracomment>Key App.kScrambleClues.
Used in render/games/WordScramble.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Omschrijvingen</translation>
        </message>
        <message>
            <source>No clue available</source>
            <comment>kNoClueAvailable2</comment>
            <extracomment>Key App.kNoClueAvailable2.
Used in model/PrintEffects.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Geen omschrijving</translation>
        </message>
        <message>
            <source>Secret Code Clue</source>
            <comment>kSecretCodeClue</comment>
            <extracomment>Key App.kSecretCodeClue.
Used in kinds/PuzzleKinds.cpp, render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Geheime omschrijving</translation>
        </message>
        <message>
            <source>Code Word Clues</source>
            <comment>kCodeWordClues</comment>
            <extracomment>Key App.kCodeWordClues.
Used in render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Omschrijvingen bij de codewoorden</translation>
        </message>
        <message>
            <source>There has been a problem creating the puzzle. (Code Words Out Of Bounds)</source>
            <comment>kCodeWordsOutOfBounds</comment>
            <extracomment>Key App.kCodeWordsOutOfBounds.
Used in render/games/CodeWords.cpp.</extracomment>
            <translation>Er is een probleem opgetreden bij het maken van de puzzel. (Codewoorden buiten bereik)</translation>
        </message>
        <message>
            <source>Code Table</source>
            <comment>kCodeTable</comment>
            <extracomment>Key App.kCodeTable.
Used in render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Codetabel</translation>
        </message>
        <message>
            <source>Column A</source>
            <comment>kColumnA</comment>
            <extracomment>Key App.kColumnA.
Used in render/games/WordMatch.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Kolom A</translation>
        </message>
        <message>
            <source>Column B</source>
            <comment>kColumnB</comment>
            <extracomment>Key App.kColumnB.
Used in render/games/WordMatch.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Kolom B</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <comment>kCannotBeOpened</comment>
            <extracomment>Key App.kCannotBeOpened.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>kan niet worden geopend</translation>
        </message>
        <message>
            <source>does not open with this program's key</source>
            <comment>kDoesNotOpenWith</comment>
            <extracomment>Key App.kDoesNotOpenWith.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>gaat niet open met de sleutel van dit programma</translation>
        </message>
        <message>
            <source>is damaged</source>
            <comment>kIsDamaged</comment>
            <extracomment>Key App.kIsDamaged.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>is beschadigd</translation>
        </message>
        <message>
            <source>is larger than any dictionary and was not read</source>
            <comment>kIsLargerThanAny</comment>
            <extracomment>Key App.kIsLargerThanAny.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>is groter dan elk woordenboek en is niet gelezen</translation>
        </message>
        <message>
            <source>Error connecting to the database
The %1 dictionary %2.</source>
            <comment>kDictionaryConnectionError</comment>
            <extracomment>Key App.kDictionaryConnectionError.
Used in dictionary/DictionaryLoading.cpp.
Keep every line break (1).
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Fout bij verbinden met de database
Het woordenboek %1 %2.</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available: it %2.</source>
            <comment>kDictionaryNotAvailableBecause</comment>
            <extracomment>Key App.kDictionaryNotAvailableBecause.
Used in dictionary/DictionaryLoading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Het woordenboek %1 is niet beschikbaar: het %2.</translation>
        </message>
        <message>
            <source>Error found while creating the file</source>
            <comment>kErrorFoundWhileCreating</comment>
            <extracomment>Key App.kErrorFoundWhileCreating.
Used in dictionary/DictionaryLoading.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Fout bij het maken van het bestand</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available.</source>
            <comment>kDictionaryNotAvailable</comment>
            <extracomment>Key App.kDictionaryNotAvailable.
Used in dictionary/DictionaryLoading.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Het woordenboek %1 is niet beschikbaar.</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available: its file is missing.</source>
            <comment>kDictionaryFileMissing</comment>
            <extracomment>Key App.kDictionaryFileMissing.
Used in dictionary/DictionaryLoading.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Het woordenboek %1 is niet beschikbaar: het bestand ontbreekt.</translation>
        </message>
        <message>
            <source>Problem loading dictionary. Please locate the file of the correct format. See the manual for format.</source>
            <comment>kDictionaryLoadError</comment>
            <extracomment>Key App.kDictionaryLoadError.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>Probleem bij het laden van het woordenboek. Zoek een bestand met het juiste formaat. Zie de handleiding voor het formaat.</translation>
        </message>
        <message>
            <source> is not in this Dictionary</source>
            <comment>kNotInDictionary</comment>
            <extracomment>Key App.kNotInDictionary.
Used in dictionary/ADictionary.cpp, dictionary/DictionaryLoading.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> staat niet in dit woordenboek</translation>
        </message>
        <message>
            <source>No dictionary is loaded. Choose a language from the Dictionary pop-up.</source>
            <comment>kNoDictionaryIsLoaded</comment>
            <extracomment>Key App.kNoDictionaryIsLoaded.
Used in dictionary/DictionarySearch.cpp.</extracomment>
            <translation>Er is geen woordenboek geladen. Kies een taal in het keuzemenu Woordenboek.</translation>
        </message>
        <message>
            <source>Rich Text</source>
            <comment>kRichText</comment>
            <extracomment>Key App.kRichText.
Used in dictionary/ImportPreview.cpp.</extracomment>
            <translation>RTF-tekst</translation>
        </message>
        <message>
            <source>Plain Text</source>
            <comment>kPlainText</comment>
            <extracomment>Key App.kPlainText.
Used in dictionary/ImportPreview.cpp.</extracomment>
            <translation>Platte tekst</translation>
        </message>
        <message>
            <source> delimiter detected</source>
            <comment>kDelimiterDetected</comment>
            <extracomment>Key App.kDelimiterDetected.
Used in dictionary/ImportPreview.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> scheidingsteken gevonden</translation>
        </message>
        <message>
            <source>%1 words read, the first %2 will be imported</source>
            <comment>kWordsReadTheFirst</comment>
            <extracomment>Key App.kWordsReadTheFirst.
Used in dictionary/ImportPreview.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 woorden gelezen, de eerste %2 worden geïmporteerd</translation>
        </message>
        <message>
            <source> words successfully imported</source>
            <comment>kWordsSuccessfullyImported</comment>
            <extracomment>Key App.kWordsSuccessfullyImported.
Used in dictionary/ImportPreview.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> woorden geïmporteerd</translation>
        </message>
        <message>
            <source>Problem Using dictionary. Please contact Morvell Software.</source>
            <comment>kDictionaryUseError</comment>
            <extracomment>Key App.kDictionaryUseError.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Probleem bij het gebruik van het woordenboek. Neem contact op met Morvell Software.</translation>
        </message>
        <message>
            <source>There has been a problem loading the Dictionary. It is most likely the wrong format. Check the manual.(Nil)</source>
            <comment>kDictionaryWrongFormat</comment>
            <extracomment>Key App.kDictionaryWrongFormat.
Used in dictionary/ADictionary.cpp.</extracomment>
            <translation>Er is een probleem opgetreden bij het laden van het woordenboek. Waarschijnlijk is het formaat verkeerd. Zie de handleiding.(Nil)</translation>
        </message>
        <message>
            <source>eg. {4}   {3,7}    ..LY{1,}   {1,}LY</source>
            <comment>kSearchPatternExamples</comment>
            <extracomment>Key App.kSearchPatternExamples.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>bijv. {4}   {3,7}    ..LY{1,}   {1,}LY</translation>
        </message>
        <message>
            <source>Loading the %1 dictionary…</source>
            <comment>kLoadingDictionary</comment>
            <extracomment>Key App.kLoadingDictionary.
Used in dictionary/ui/DictionaryWindow.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Woordenboek %1 wordt geladen…</translation>
        </message>
        <message>
            <source>No Words</source>
            <comment>kNoWords</comment>
            <extracomment>Key App.kNoWords.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Geen woorden</translation>
        </message>
        <message>
            <source>Import File</source>
            <comment>kImportFile</comment>
            <extracomment>Key App.kImportFile.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Bestand</translation>
        </message>
        <message>
            <source>Read SQLite</source>
            <comment>kReadSqlite</comment>
            <extracomment>Key App.kReadSqlite.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>SQLite lezen</translation>
        </message>
        <message>
            <source>Save SQLIte</source>
            <comment>kSaveSqlite</comment>
            <extracomment>Key App.kSaveSqlite.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>SQLite opslaan</translation>
        </message>
        <message>
            <source>Save Text</source>
            <comment>kSaveText</comment>
            <extracomment>Key App.kSaveText.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Tekst opslaan</translation>
        </message>
        <message>
            <source>Save the current import</source>
            <comment>kSaveTheCurrentImport</comment>
            <extracomment>Key App.kSaveTheCurrentImport.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>De huidige import opslaan</translation>
        </message>
        <message>
            <source>Some words were too long, they need to be 25 characters or less or you reached the maximum import number of 200!</source>
            <comment>kImportWordsTooLong</comment>
            <extracomment>Key App.kImportWordsTooLong.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Sommige woorden waren te lang: ze mogen hoogstens 25 tekens hebben. Of u hebt het maximum van 200 geïmporteerde woorden bereikt!</translation>
        </message>
        <message>
            <source>Save As Dictionary File</source>
            <comment>kSaveAsDictionaryFile</comment>
            <extracomment>Key App.kSaveAsDictionaryFile.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Opslaan als woordenboekbestand</translation>
        </message>
        <message>
            <source>Select a location to Save Dictionary.</source>
            <comment>kDictionarySavePrompt</comment>
            <extracomment>Key App.kDictionarySavePrompt.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Kies een plaats om het woordenboek op te slaan.</translation>
        </message>
        <message>
            <source>File Saving Error</source>
            <comment>kFileSavingError</comment>
            <extracomment>Key App.kFileSavingError.
Used in dialogs/ShapeFile.cpp, dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp, documents/ListFile.cpp and 5 more.</extracomment>
            <translation>Fout bij opslaan van bestand</translation>
        </message>
        <message>
            <source>Problem saving crossword. The crossword may be corrupt or permissions may be incorrect.</source>
            <comment>kCrosswordSavingError</comment>
            <extracomment>Key App.kCrosswordSavingError.
Used in dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp.</extracomment>
            <translation>Probleem bij het opslaan van de kruiswoordpuzzel. De puzzel is misschien beschadigd of de rechten kloppen niet.</translation>
        </message>
        <message>
            <source>There are no lines to save as a dictionary.</source>
            <comment>kThereAreNoLines</comment>
            <extracomment>Key App.kThereAreNoLines.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Er zijn geen regels om als woordenboek op te slaan.</translation>
        </message>
        <message>
            <source>Backup finished.</source>
            <comment>kBackupFinished</comment>
            <extracomment>Key App.kBackupFinished.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Back-up voltooid.</translation>
        </message>
        <message>
            <source>Error: </source>
            <comment>kError</comment>
            <extracomment>Key App.kError.
Used in dictionary/ui/ImportPreviewWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Fout: </translation>
        </message>
        <message>
            <source>Instructions: These instructions can be customised for each puzzle in the Header Menu Option.</source>
            <comment>kPrefsSampleInstructions</comment>
            <extracomment>Key App.kPrefsSampleInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Opdracht: deze opdracht kunt u per puzzel aanpassen via de menuoptie Kop.</translation>
        </message>
        <message>
            <source>Default Print Language</source>
            <comment>kDefaultPrintLanguage</comment>
            <extracomment>Key App.kDefaultPrintLanguage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Standaard afdruktaal</translation>
        </message>
        <message>
            <source>For titles and instructions</source>
            <comment>kForTitlesAndInstructions</comment>
            <extracomment>Key App.kForTitlesAndInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Voor titels en opdrachten</translation>
        </message>
        <message>
            <source>Problem saving the preferences. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingThePreferences</comment>
            <extracomment>Key App.kProblemSavingThePreferences.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Probleem bij het opslaan van de voorkeuren. De map is misschien alleen-lezen of de schijf is vol.</translation>
        </message>
        <message>
            <source>Not Available</source>
            <comment>kNotAvailable</comment>
            <extracomment>Key App.kNotAvailable.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Niet beschikbaar</translation>
        </message>
        <message>
            <source>The window position could not be reset.</source>
            <comment>kWindowPositionNotReset</comment>
            <extracomment>Key App.kWindowPositionNotReset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>De vensterpositie kon niet worden hersteld.</translation>
        </message>
        <message>
            <source>The saved position (the file QVX6Win in the settings folder) could not be removed. Check that the folder can be written to.</source>
            <comment>kWindowPositionNotRemoved</comment>
            <extracomment>Key App.kWindowPositionNotRemoved.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>De opgeslagen positie (het bestand QVX6Win in de map met instellingen) kon niet worden verwijderd. Controleer of er in de map geschreven kan worden.</translation>
        </message>
        <message>
            <source>Reset OK</source>
            <comment>kResetOk</comment>
            <extracomment>Key App.kResetOk.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Hersteld</translation>
        </message>
        <message>
            <source>The app needs to shut down to make this change</source>
            <comment>kShutDownNeeded</comment>
            <extracomment>Key App.kShutDownNeeded.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Het programma moet afsluiten om deze wijziging door te voeren</translation>
        </message>
        <message>
            <source>File Loading Error</source>
            <comment>kFileLoadingError</comment>
            <extracomment>Key App.kFileLoadingError.
Used in dialogs/ShapeFile.cpp, documents/Documents.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Fout bij laden van bestand</translation>
        </message>
        <message>
            <source>Problem loading the shape. The file could not be read.</source>
            <comment>kProblemLoadingTheShape</comment>
            <extracomment>Key App.kProblemLoadingTheShape.
Used in dialogs/ShapeFile.cpp.</extracomment>
            <translation>Probleem bij het laden van de vorm. Het bestand kon niet worden gelezen.</translation>
        </message>
        <message>
            <source>Problem saving the shape. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheShape</comment>
            <extracomment>Key App.kProblemSavingTheShape.
Used in dialogs/ShapeFile.cpp.</extracomment>
            <translation>Probleem bij het opslaan van de vorm. De map is misschien alleen-lezen of de schijf is vol.</translation>
        </message>
        <message>
            <source>Current File:</source>
            <comment>kCurrentFile</comment>
            <extracomment>Key App.kCurrentFile.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Bestand:</translation>
        </message>
        <message>
            <source>Nil</source>
            <comment>kNil</comment>
            <extracomment>Key App.kNil.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Geen</translation>
        </message>
        <message>
            <source>HORIZONTAL (Min/Max 5 - 25)</source>
            <comment>kHorizontalMinMax5</comment>
            <extracomment>Key App.kHorizontalMinMax5.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>HORIZONTAAL (min./max. 5 - 25)</translation>
        </message>
        <message>
            <source>VERTICAL       (Min/Max 5 - 20)</source>
            <comment>kVerticalMinMax5</comment>
            <extracomment>Key App.kVerticalMinMax5.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>VERTICAAL       (min./max. 5 - 20)</translation>
        </message>
        <message>
            <source>Clear Text</source>
            <comment>kClearText</comment>
            <extracomment>Key App.kClearText.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Tekst wissen</translation>
        </message>
        <message>
            <source>Append</source>
            <comment>kAppend2</comment>
            <extracomment>Key App.kAppend2.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Aanvullen</translation>
        </message>
        <message>
            <source>Word Limit Reached</source>
            <comment>kWordLimitReached</comment>
            <extracomment>Key App.kWordLimitReached.
Used in dialogs/ui/CreateWnd.cpp, model/ManualPlacement.cpp, wordlists/WordEntry.cpp.</extracomment>
            <translation>Woordlimiet bereikt</translation>
        </message>
        <message>
            <source>Auto-Create Crossword</source>
            <comment>kAutoCreateCrossword</comment>
            <extracomment>Key App.kAutoCreateCrossword.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Kruiswoordpuzzel automatisch maken</translation>
        </message>
        <message>
            <source>a blank</source>
            <comment>kABlank</comment>
            <extracomment>Key App.kABlank.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>een spatie</translation>
        </message>
        <message>
            <source>the character “%1”</source>
            <comment>kQuotedCharacter</comment>
            <extracomment>Key App.kQuotedCharacter.
Used in printoptions/JumbleWordTest.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>het teken “%1”</translation>
        </message>
        <message>
            <source>The word “%1” holds %2, which cannot be given a code number. Choose another secret word, or take the character out of the word in the word list.</source>
            <comment>kUncodableCharacter</comment>
            <extracomment>Key App.kUncodableCharacter.
Used in printoptions/JumbleWordTest.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Het woord “%1” bevat %2, dat geen codenummer kan krijgen. Kies een ander geheim woord of haal het teken uit het woord in de woordenlijst.</translation>
        </message>
        <message>
            <source>(Hint: </source>
            <comment>kHint</comment>
            <extracomment>Key App.kHint.
Used in printoptions/FindAWordOptions.cpp.
Printed on puzzle sheets and pages in the print language.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>(Tip: </translation>
        </message>
        <message>
            <source> directions)</source>
            <comment>kDirections</comment>
            <extracomment>Key App.kDirections.
Used in printoptions/FindAWordOptions.cpp.
Printed on puzzle sheets and pages in the print language.
Begins with a blank: keep it.</extracomment>
            <translation> richtingen)</translation>
        </message>
        <message>
            <source>Print Language:</source>
            <comment>kPrintLanguage</comment>
            <extracomment>Key App.kPrintLanguage.
Used in printoptions/ui/PrintWnd.cpp.</extracomment>
            <translation>Afdruktaal:</translation>
        </message>
        <message>
            <source>Find-A-Word Printing Options</source>
            <comment>kFindAWordPrinting</comment>
            <extracomment>Key App.kFindAWordPrinting.
Used in printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Afdrukopties woordzoeker</translation>
        </message>
        <message>
            <source>Tick Across Answers, Down Answers or both.</source>
            <comment>kTickAcrossOrDown</comment>
            <extracomment>Key App.kTickAcrossOrDown.
Used in printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Vink antwoorden horizontaal, verticaal of beide aan.</translation>
        </message>
        <message>
            <source>Cartoon Jumble Printing Options</source>
            <comment>kCartoonJumblePrintingOptions</comment>
            <extracomment>Key App.kCartoonJumblePrintingOptions.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Afdrukopties cartoonhussel</translation>
        </message>
        <message>
            <source>Save your crossword before starting a new one?</source>
            <comment>kSaveChangesBeforeNew</comment>
            <extracomment>Key App.kSaveChangesBeforeNew.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Puzzel opslaan voordat u een nieuwe begint?</translation>
        </message>
        <message>
            <source>Save your crossword before opening another file?</source>
            <comment>kSaveChangesBeforeOpening</comment>
            <extracomment>Key App.kSaveChangesBeforeOpening.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Puzzel opslaan voordat u een ander bestand opent?</translation>
        </message>
        <message>
            <source>Save your crossword before the import replaces it?</source>
            <comment>kSaveChangesBeforeImporting</comment>
            <extracomment>Key App.kSaveChangesBeforeImporting.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Puzzel opslaan voordat de import hem vervangt?</translation>
        </message>
        <message>
            <source>&quot;%1&quot; has been changed since you opened it.</source>
            <comment>kFileChangedOnDisk</comment>
            <extracomment>Key App.kFileChangedOnDisk.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>&quot;%1&quot; is gewijzigd sinds u het opende.</translation>
        </message>
        <message>
            <source>Another window or program saved this file after you opened it here. Save As keeps both puzzles; Replace puts this puzzle in the place of what was saved there.</source>
            <comment>kFileChangedOnDisk1</comment>
            <extracomment>Key App.kFileChangedOnDisk1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Een ander venster of programma heeft dit bestand opgeslagen nadat u het hier opende. Opslaan als bewaart beide puzzels; Vervangen zet deze puzzel in de plaats van wat daar is opgeslagen.</translation>
        </message>
        <message>
            <source>Replace</source>
            <comment>kReplace</comment>
            <extracomment>Key App.kReplace.
Used in documents/Documents.cpp, printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Vervangen</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Code Word Puzzle. Use the &quot;Test Word&quot; button to check. Make your selections and then click OK. </source>
            <comment>kPrintCodeWords</comment>
            <extracomment>Key App.kPrintCodeWords.
Used in kinds/PuzzleKinds.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Niet alle woorden in de lijst voldoen aan de voorwaarden voor de codewoordpuzzel. Controleer met de knop &quot;Woord testen&quot;. Maak uw keuzes en klik dan op OK. </translation>
        </message>
        <message>
            <source>Select Secret Word:</source>
            <comment>kSelectSecretWord</comment>
            <extracomment>Key App.kSelectSecretWord.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Kies het geheime woord:</translation>
        </message>
        <message>
            <source>Open Graphic File</source>
            <comment>kOpenGraphicFile</comment>
            <extracomment>Key App.kOpenGraphicFile.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Afbeeldingsbestand openen</translation>
        </message>
        <message>
            <source>Open a Graphic File, PICT, BMP, JPEG or GIF.</source>
            <comment>kOpenGraphicPrompt</comment>
            <extracomment>Key App.kOpenGraphicPrompt.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Open een afbeeldingsbestand, PICT, BMP, JPEG of GIF.</translation>
        </message>
        <message>
            <source>Preview</source>
            <comment>kPreview</comment>
            <extracomment>Key App.kPreview.
Used in dictionary/ui/ImportPreviewWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Voorbeeld</translation>
        </message>
        <message>
            <source>Language:</source>
            <comment>kLanguage</comment>
            <extracomment>Key App.kLanguage.
Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Taal:</translation>
        </message>
        <message>
            <source> clues not found!</source>
            <comment>kCluesNotFound</comment>
            <extracomment>Key App.kCluesNotFound.
Used in wordlists/ClueEntry.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> omschrijvingen niet gevonden!</translation>
        </message>
        <message>
            <source>Definitions were found for all your words. Edit as needed.</source>
            <comment>kAllDefinitionsFound</comment>
            <extracomment>Key App.kAllDefinitionsFound.
Used in wordlists/ClueEntry.cpp.</extracomment>
            <translation>Voor al uw woorden zijn definities gevonden. Pas ze zo nodig aan.</translation>
        </message>
        <message>
            <source>File Format Error</source>
            <comment>kFileFormatError</comment>
            <extracomment>Key App.kFileFormatError.
Used in documents/Documents.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Fout in bestandsformaat</translation>
        </message>
        <message>
            <source>Quorvane found changes that were not saved when it last closed: &quot;%1&quot;, last kept %2.</source>
            <comment>kRecoveryFound</comment>
            <extracomment>Key App.kRecoveryFound.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Quorvane heeft wijzigingen gevonden die bij het vorige afsluiten niet waren opgeslagen: &quot;%1&quot;, laatst bewaard %2.</translation>
        </message>
        <message>
            <source>Quorvane found changes that were not saved when it last closed: a puzzle never saved, last kept %1.</source>
            <comment>kRecoveryFoundUntitled</comment>
            <extracomment>Key App.kRecoveryFoundUntitled.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Quorvane heeft wijzigingen gevonden die bij het vorige afsluiten niet waren opgeslagen: een nooit opgeslagen puzzel, laatst bewaard %1.</translation>
        </message>
        <message>
            <source>Restore opens them as a puzzle with unsaved changes; save it to keep them. Discard deletes them for good.</source>
            <comment>kRecoveryFoundExplanation</comment>
            <extracomment>Key App.kRecoveryFoundExplanation.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Herstellen opent ze als puzzel met niet-opgeslagen wijzigingen; sla die op om ze te bewaren. Weggooien verwijdert ze definitief.</translation>
        </message>
        <message>
            <source>Restore</source>
            <comment>kRecoveryRestore</comment>
            <extracomment>Key App.kRecoveryRestore.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Herstellen</translation>
        </message>
        <message>
            <source>Discard</source>
            <comment>kRecoveryDiscard</comment>
            <extracomment>Key App.kRecoveryDiscard.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Weggooien</translation>
        </message>
        <message>
            <source>The changes Quorvane kept could not be read.</source>
            <comment>kRecoveryUnreadable</comment>
            <extracomment>Key App.kRecoveryUnreadable.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>De wijzigingen die Quorvane bewaarde, konden niet worden gelezen.</translation>
        </message>
        <message>
            <source>The kept copy may be damaged. Nothing was deleted: it is now at %1.</source>
            <comment>kRecoveryUnreadableMoved</comment>
            <extracomment>Key App.kRecoveryUnreadableMoved.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De bewaarde kopie is misschien beschadigd. Er is niets verwijderd: ze staat nu in %1.</translation>
        </message>
        <message>
            <source>Quorvane cannot keep a copy of your unsaved changes</source>
            <comment>kRecoveryUnwritable</comment>
            <extracomment>Key App.kRecoveryUnwritable.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Quorvane kan geen kopie van uw niet-opgeslagen wijzigingen bewaren</translation>
        </message>
        <message>
            <source>The copy that would bring them back after a crash could not be written in %1. Your puzzle is as it was; save it to keep your changes. Quorvane tries again at each change and says nothing more until a copy is written.</source>
            <comment>kRecoveryUnwritable1</comment>
            <extracomment>Key App.kRecoveryUnwritable1.
Used in documents/ui/DocumentCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De kopie die ze na een crash terugbrengt, kon niet worden geschreven in %1. Uw puzzel is onveranderd; sla hem op om uw wijzigingen te bewaren. Quorvane probeert het bij elke wijziging opnieuw en zegt niets meer tot er een kopie is geschreven.</translation>
        </message>
        <message>
            <source>The kept copy may be damaged. Nothing was deleted: it stays at %1 and is offered again at the next start.</source>
            <comment>kRecoveryUnreadableKept</comment>
            <extracomment>Key App.kRecoveryUnreadableKept.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De bewaarde kopie is misschien beschadigd. Er is niets verwijderd: ze blijft in %1 en wordt bij de volgende start opnieuw aangeboden.</translation>
        </message>
        <message>
            <source>No DELIMITER found in the file to separate the word and clues. Try Wordlist option in AutoCreate.</source>
            <comment>kNoDelimiterFound</comment>
            <extracomment>Key App.kNoDelimiterFound.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Geen SCHEIDINGSTEKEN in het bestand gevonden tussen woord en omschrijving. Probeer de optie Woordenlijst bij Automatisch maken.</translation>
        </message>
        <message>
            <source>Problem loading the list. The file could not be read.</source>
            <comment>kListNotRead</comment>
            <extracomment>Key App.kListNotRead.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Probleem bij het laden van de lijst. Het bestand kon niet worden gelezen.</translation>
        </message>
        <message>
            <source>Problem loading the list. The file is not a text file, so nothing was imported.</source>
            <comment>kListNotText</comment>
            <extracomment>Key App.kListNotText.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Probleem bij het laden van de lijst. Het bestand is geen tekstbestand; er is niets geïmporteerd.</translation>
        </message>
        <message>
            <source>1 word of the list is longer than %1 letters, the most this list may hold, and was left out: %2</source>
            <comment>kLongWordLeftOutOne</comment>
            <extracomment>Key App.kLongWordLeftOutOne.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 woord uit de lijst is langer dan %1 letters, het maximum voor deze lijst, en is weggelaten: %2</translation>
        </message>
        <message>
            <source>Every word of a Tab separated list must have at most %1 characters and no blank. This word does not: &quot;%2&quot;</source>
            <comment>kTabWordRefused</comment>
            <extracomment>Key App.kTabWordRefused.
Used in dictionary/ImportPreview.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Elk woord in een lijst gescheiden door tabs mag hoogstens %1 tekens hebben en geen spatie. Dit woord voldoet daar niet aan: &quot;%2&quot;</translation>
        </message>
        <message>
            <source>%1 words of the list are longer than %2 letters, the most this list may hold, and were left out: %3</source>
            <comment>kLongWordsLeftOutMany</comment>
            <extracomment>Key App.kLongWordsLeftOutMany.
Used in text/LongWords.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 woorden uit de lijst zijn langer dan %2 letters, het maximum voor deze lijst, en zijn weggelaten: %3</translation>
        </message>
        <message>
            <source>The list has 1 word more than a puzzle takes of a list (%1): %2 was left out.</source>
            <comment>kPastLimitOne</comment>
            <extracomment>Key App.kPastLimitOne.
Used in text/WordsPastLimit.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De lijst heeft 1 woord meer dan een puzzel uit een lijst overneemt (%1): %2 is weggelaten.</translation>
        </message>
        <message>
            <source>The list has %1 words more than a puzzle takes of a list (%2): they were left out, in alphabetical order from %3 to %4.</source>
            <comment>kPastLimitMany</comment>
            <extracomment>Key App.kPastLimitMany.
Used in text/WordsPastLimit.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De lijst heeft %1 woorden meer dan een puzzel uit een lijst overneemt (%2): ze zijn weggelaten, in alfabetische volgorde van %3 tot %4.</translation>
        </message>
        <message>
            <source>1 word is in the list more than once and is taken once: %1</source>
            <comment>kRepeatedWordOne</comment>
            <extracomment>Key App.kRepeatedWordOne.
Used in text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 woord staat meer dan eens in de lijst en wordt één keer overgenomen: %1</translation>
        </message>
        <message>
            <source>%1 words are in the list more than once and are each taken once: %2</source>
            <comment>kRepeatedWordsMany</comment>
            <extracomment>Key App.kRepeatedWordsMany.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 woorden staan meer dan eens in de lijst en worden elk één keer overgenomen: %2</translation>
        </message>
        <message>
            <source>1 line of the list gives no word and was left out: %1</source>
            <comment>kUnreadLineOne</comment>
            <extracomment>Key App.kUnreadLineOne.
Used in text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 regel van de lijst geeft geen woord en is weggelaten: %1</translation>
        </message>
        <message>
            <source>%1 lines of the list give no word and were left out: %2</source>
            <comment>kUnreadLinesMany</comment>
            <extracomment>Key App.kUnreadLinesMany.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 regels van de lijst geven geen woord en zijn weggelaten: %2</translation>
        </message>
        <message>
            <source>Open Wordlist File</source>
            <comment>kOpenWordlistFile</comment>
            <extracomment>Key App.kOpenWordlistFile.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Woordenlijstbestand openen</translation>
        </message>
        <message>
            <source>Open a Wordlist Text File, one word per line.</source>
            <comment>kOpenWordlistPrompt</comment>
            <extracomment>Key App.kOpenWordlistPrompt.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Open een tekstbestand met een woordenlijst, één woord per regel.</translation>
        </message>
        <message>
            <source>Reading the list...</source>
            <comment>kReadingTheList</comment>
            <extracomment>Key App.kReadingTheList.
Used in wordlists/WordLists.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>De lijst wordt gelezen...</translation>
        </message>
        <message>
            <source>ACROSS CLUES</source>
            <comment>kAcrossClues</comment>
            <extracomment>Key App.kAcrossClues.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>HORIZONTAAL</translation>
        </message>
        <message>
            <source>DOWN CLUES</source>
            <comment>kDownClues</comment>
            <extracomment>Key App.kDownClues.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>VERTICAAL</translation>
        </message>
        <message>
            <source>Clue #:</source>
            <comment>kClue2</comment>
            <extracomment>Key App.kClue2.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Nr.:</translation>
        </message>
        <message>
            <source>(Clues - 1000 Characters Max)</source>
            <comment>kClues1000CharactersMax</comment>
            <extracomment>Key App.kClues1000CharactersMax.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>(Omschrijvingen - max. 1000 tekens)</translation>
        </message>
        <message>
            <source>Problem saving the web page. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheWeb</comment>
            <extracomment>Key App.kProblemSavingTheWeb.
Used in webexport/PageWriter.cpp.</extracomment>
            <translation>Probleem bij het opslaan van de webpagina. De map is misschien alleen-lezen of de schijf is vol.</translation>
        </message>
        <message>
            <source>Playable Web Page Set...</source>
            <comment>kPlayableWebPageSet</comment>
            <extracomment>Key App.kPlayableWebPageSet.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h, webexport/ui/WebExportCommands.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Speelbare webpagina's...</translation>
        </message>
        <message>
            <source>Interactive Web Page...</source>
            <comment>kInteractiveWebPage</comment>
            <extracomment>Key App.kInteractiveWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Interactieve webpagina...</translation>
        </message>
        <message>
            <source>Playable Web Page...</source>
            <comment>kPlayableWebPage</comment>
            <extracomment>Key App.kPlayableWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Speelbare webpagina...</translation>
        </message>
        <message>
            <source>Playable Web Page Template...</source>
            <comment>kPlayableWebPageTemplate</comment>
            <extracomment>Key App.kPlayableWebPageTemplate.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Sjabloon speelbare webpagina...</translation>
        </message>
        <message>
            <source>Web pages</source>
            <comment>kWebPages</comment>
            <extracomment>Key App.kWebPages.
Used in webexport/WebExport.cpp.</extracomment>
            <translation>Webpagina's</translation>
        </message>
        <message>
            <source>Colours</source>
            <comment>kColours</comment>
            <extracomment>Key App.kColours.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Kleuren</translation>
        </message>
        <message>
            <source>Web Crossword</source>
            <comment>kWebCrossword</comment>
            <extracomment>Key App.kWebCrossword.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Webkruiswoordpuzzel</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TITLE BAR</source>
            <comment>kColourPromptWebTitleBar</comment>
            <extracomment>Key App.kColourPromptWebTitleBar.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Kies een kleur voor de TITELBALK van uw puzzel</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle BACKGROUND</source>
            <comment>kColourPromptWebBackground</comment>
            <extracomment>Key App.kColourPromptWebBackground.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Kies een kleur voor de ACHTERGROND van uw puzzel</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TEXT</source>
            <comment>kColourPromptWebText</comment>
            <extracomment>Key App.kColourPromptWebText.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Kies een kleur voor de TEKST van uw puzzel</translation>
        </message>
        <message>
            <source>Choose a location to save your Web Page SOLUTION.</source>
            <comment>kWebSolutionPrompt</comment>
            <extracomment>Key App.kWebSolutionPrompt.
Used in webexport/PlayableSet.cpp, webexport/StaticPage.cpp, webexport/interactive/SolutionPage.cpp.</extracomment>
            <translation>Kies een plaats om de OPLOSSING van uw webpagina op te slaan.</translation>
        </message>
        <message>
            <source>List Web Page</source>
            <comment>kListWebPage</comment>
            <extracomment>Key App.kListWebPage.
Used in webexport/interactive/SolutionPage.cpp.</extracomment>
            <translation>Webpagina met lijst</translation>
        </message>
        <message>
            <source>Export Playable Web Page</source>
            <comment>kExportPlayableWebPage</comment>
            <extracomment>Key App.kExportPlayableWebPage.
Used in webexport/PlayableSet.cpp.</extracomment>
            <translation>Speelbare webpagina exporteren</translation>
        </message>
        <message>
            <source>Choose a location to save your Playable Web Page</source>
            <comment>kPlayablePagePrompt</comment>
            <extracomment>Key App.kPlayablePagePrompt.
Used in webexport/PlayableSet.cpp.</extracomment>
            <translation>Kies een plaats om uw speelbare webpagina op te slaan</translation>
        </message>
        <message>
            <source>Choose a location to save your Web Page</source>
            <comment>kWebPagePrompt</comment>
            <extracomment>Key App.kWebPagePrompt.
Used in webexport/interactive/InteractivePage.cpp, webexport/twoframe/TwoFramePage.cpp.</extracomment>
            <translation>Kies een plaats om uw webpagina op te slaan</translation>
        </message>
        <message>
            <source>Export As Web Page</source>
            <comment>kExportAsWebPage</comment>
            <extracomment>Key App.kExportAsWebPage.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Exporteren als webpagina</translation>
        </message>
        <message>
            <source>Web Page Save Request</source>
            <comment>kWebPageSaveRequest</comment>
            <extracomment>Key App.kWebPageSaveRequest.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Webpagina opslaan</translation>
        </message>
        <message>
            <source>Export As Playable Web Page</source>
            <comment>kExportAsPlayableWeb</comment>
            <extracomment>Key App.kExportAsPlayableWeb.
Used in webexport/twoframe/TwoFramePage.cpp.</extracomment>
            <translation>Exporteren als speelbare webpagina</translation>
        </message>
        <message>
            <source>Problem saving the list. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheList</comment>
            <extracomment>Key App.kProblemSavingTheList.
Used in documents/ListFile.cpp.</extracomment>
            <translation>Probleem bij het opslaan van de lijst. De map is misschien alleen-lezen of de schijf is vol.</translation>
        </message>
        <message>
            <source>Open V3/4 Quorvane Puzzle</source>
            <comment>kOpenV34Quorvane</comment>
            <extracomment>Key App.kOpenV34Quorvane.
Used in documents/Documents.cpp.</extracomment>
            <translation>Quorvane-puzzel V3/4 openen</translation>
        </message>
        <message>
            <source>Invalid File. Contact Morvell Software with the details.</source>
            <comment>kInvalidOldFile</comment>
            <extracomment>Key App.kInvalidOldFile.
Used in documents/Documents.cpp.</extracomment>
            <translation>Ongeldig bestand. Neem contact op met Morvell Software en geef de details door.</translation>
        </message>
        <message>
            <source>Player File Message</source>
            <comment>kPlayerFileMessage</comment>
            <extracomment>Key App.kPlayerFileMessage.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Melding spelerbestand</translation>
        </message>
        <message>
            <source>If you are saving for a Mobile device dimensions of 18x18 or less view best.</source>
            <comment>kPlayerFileMobileHint</comment>
            <extracomment>Key App.kPlayerFileMobileHint.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Slaat u op voor een mobiel apparaat, dan werkt 18x18 of kleiner het best.</translation>
        </message>
        <message>
            <source>Current Languages and Dictionaries Avaliable are</source>
            <comment>kLanguagesAvailable</comment>
            <extracomment>Key App.kLanguagesAvailable.
Used in text/Messages.cpp.</extracomment>
            <translation>Beschikbare talen en woordenboeken zijn nu</translation>
        </message>
        <message>
            <source>English, French, Italian, Spanish and German</source>
            <comment>kLanguagesAvailableList</comment>
            <extracomment>Key App.kLanguagesAvailableList.
Used in text/Messages.cpp.</extracomment>
            <translation>Engels, Frans, Italiaans, Spaans en Duits</translation>
        </message>
        <message>
            <source>Unknown Language</source>
            <comment>kUnknownLanguage</comment>
            <extracomment>Key App.kUnknownLanguage.
Used in text/Messages.cpp.</extracomment>
            <translation>Onbekende taal</translation>
        </message>
        <message>
            <source>I don't know what country you are in??</source>
            <comment>kUnknownCountry</comment>
            <extracomment>Key App.kUnknownCountry.
Used in text/Messages.cpp.</extracomment>
            <translation>In welk land bent u? Dat is niet bekend.</translation>
        </message>
        <message>
            <source>Please select a different language.</source>
            <comment>kPleaseSelectADifferent</comment>
            <extracomment>Key App.kPleaseSelectADifferent.
Used in text/Messages.cpp.</extracomment>
            <translation>Kies een andere taal.</translation>
        </message>
        <message>
            <source>Problem loading crossword. The file may be corrupt or an old version.</source>
            <comment>kCrosswordLoadingError</comment>
            <extracomment>Key App.kCrosswordLoadingError.
Used in documents/Documents.cpp.</extracomment>
            <translation>Probleem bij het laden van de kruiswoordpuzzel. Het bestand is misschien beschadigd of van een oude versie.</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TITLE</source>
            <comment>kColourPromptTitle</comment>
            <extracomment>Key App.kColourPromptTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Kies een kleur voor de TITEL van uw puzzel</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle INSTRUCTIONS</source>
            <comment>kColourPromptInstructions</comment>
            <extracomment>Key App.kColourPromptInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Kies een kleur voor de OPDRACHT van uw puzzel</translation>
        </message>
        <message>
            <source>Select a Color for your Box Outlines</source>
            <comment>kColourPromptBoxOutlines</comment>
            <extracomment>Key App.kColourPromptBoxOutlines.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Kies een kleur voor de rand van de vakjes</translation>
        </message>
        <message>
            <source>Select a Color for your Box Fill</source>
            <comment>kColourPromptBoxFill</comment>
            <extracomment>Key App.kColourPromptBoxFill.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Kies een kleur voor de vulling van de vakjes</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle WORDLIST HEADING</source>
            <comment>kColourPromptWordlistHeading</comment>
            <extracomment>Key App.kColourPromptWordlistHeading.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Kies een kleur voor de KOP VAN DE WOORDENLIJST</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle WORDLIST</source>
            <comment>kColourPromptWordlist</comment>
            <extracomment>Key App.kColourPromptWordlist.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Kies een kleur voor de WOORDENLIJST van uw puzzel</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle BORDER</source>
            <comment>kColourPromptBorder</comment>
            <extracomment>Key App.kColourPromptBorder.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Kies een kleur voor de RAND van uw puzzel</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle FOOTER</source>
            <comment>kColourPromptFooter</comment>
            <extracomment>Key App.kColourPromptFooter.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Kies een kleur voor de VOETTEKST van uw puzzel</translation>
        </message>
        <message>
            <source>Open V3-V4 Crosswords</source>
            <comment>kMenuOpenOldCrosswords</comment>
            <extracomment>Key App.kMenuOpenOldCrosswords.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Kruiswoordpuzzels V3-V4 openen</translation>
        </message>
        <message>
            <source>Communicative Crossword</source>
            <comment>kMenuCommunicativeCrossword</comment>
            <extracomment>Key App.kMenuCommunicativeCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Duo-kruiswoordpuzzel</translation>
        </message>
        <message>
            <source>Quorvane Help</source>
            <comment>kMenuHelpCrossword</comment>
            <extracomment>Key App.kMenuHelpCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Quorvane Help</translation>
        </message>
        <message>
            <source>English</source>
            <comment>kLanguageEnglish</comment>
            <extracomment>Key App.kLanguageEnglish.
Used in dictionary/ui/ImportPreviewWnd.cpp, mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Engels</translation>
        </message>
        <message>
            <source>French</source>
            <comment>kLanguageFrench</comment>
            <extracomment>Key App.kLanguageFrench.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Frans</translation>
        </message>
        <message>
            <source>German</source>
            <comment>kLanguageGerman</comment>
            <extracomment>Key App.kLanguageGerman.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Duits</translation>
        </message>
        <message>
            <source>Spanish</source>
            <comment>kLanguageSpanish</comment>
            <extracomment>Key App.kLanguageSpanish.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Spaans</translation>
        </message>
        <message>
            <source>Italian</source>
            <comment>kLanguageItalian</comment>
            <extracomment>Key App.kLanguageItalian.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Italiaans</translation>
        </message>
        <message>
            <source>Dutch</source>
            <comment>kLanguageDutch</comment>
            <extracomment>Key App.kLanguageDutch.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Nederlands</translation>
        </message>
        <message>
            <source>Swedish</source>
            <comment>kLanguageSwedish</comment>
            <extracomment>Key App.kLanguageSwedish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Zweeds</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <comment>kLanguagePortuguese</comment>
            <extracomment>Key App.kLanguagePortuguese.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Portugees</translation>
        </message>
        <message>
            <source>Turkish</source>
            <comment>kLanguageTurkish</comment>
            <extracomment>Key App.kLanguageTurkish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Turks</translation>
        </message>
        <message>
            <source>Polish</source>
            <comment>kLanguagePolish</comment>
            <extracomment>Key App.kLanguagePolish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Pools</translation>
        </message>
        <message>
            <source>Chinese</source>
            <comment>kLanguageChinese</comment>
            <extracomment>Key App.kLanguageChinese.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Chinees</translation>
        </message>
        <message>
            <source>Crossword Samples</source>
            <comment>kMenuHelpSamples</comment>
            <extracomment>Key App.kMenuHelpSamples.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Voorbeelden</translation>
        </message>
        <message>
            <source>About</source>
            <comment>kAbout2</comment>
            <extracomment>Key App.kAbout2.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Over</translation>
        </message>
        <message>
            <source>Credits</source>
            <comment>kCredits</comment>
            <extracomment>Key App.kCredits.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Met dank aan</translation>
        </message>
        <message>
            <source>Disclaimer</source>
            <comment>kDisclaimer</comment>
            <extracomment>Key App.kDisclaimer.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Disclaimer</translation>
        </message>
        <message>
            <source>Version 6.0
Copyright © the Quorvane developers.
All rights reserved.</source>
            <comment>kAboutRights</comment>
            <extracomment>Key App.kAboutRights.
Used in mainwindow/ui/About.cpp.
Keep every line break (2).</extracomment>
            <translation>Versie 6.0
Copyright © de ontwikkelaars van Quorvane.
Alle rechten voorbehouden.</translation>
        </message>
        <message>
            <source>Visit Web Site...</source>
            <comment>kVisitWebSite</comment>
            <extracomment>Key App.kVisitWebSite.
Used in mainwindow/ui/About.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Website bezoeken...</translation>
        </message>
        <message>
            <source>Email Bug Report...</source>
            <comment>kEmailBugReport</comment>
            <extracomment>Key App.kEmailBugReport.
Used in mainwindow/ui/About.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Fout melden per e-mail...</translation>
        </message>
        <message>
            <source>Programmed and designed by the Quorvane team,
with thanks to the teachers who tried every puzzle.</source>
            <comment>kAboutCredits</comment>
            <extracomment>Key App.kAboutCredits.
Used in mainwindow/ui/About.cpp.
Keep every line break (1).</extracomment>
            <translation>Geprogrammeerd en ontworpen door het Quorvane-team,
met dank aan de docenten die elke puzzel hebben uitgeprobeerd.</translation>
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
            <translation>Let op: 
De woordenboekvertalingen in de verschillende talen zijn misschien niet altijd grammaticaal juist. Er is alles aan gedaan om ze juist te maken, maar soms zijn vertalingen zonder controle uit internetbronnen overgenomen.

Wilt u iets laten verbeteren, schrijf dan naar

</translation>
        </message>
        <message>
            <source>OpenDict</source>
            <comment>kOpenDict</comment>
            <extracomment>Key App.kOpenDict.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Woordenboek openen</translation>
        </message>
        <message>
            <source>Do you wish to save the current Background image as the Web Page Background?</source>
            <comment>kWebBackgroundQuestion</comment>
            <extracomment>Key App.kWebBackgroundQuestion.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Wilt u de huidige achtergrondafbeelding opslaan als achtergrond van de webpagina?</translation>
        </message>
        <message>
            <source>ipuz Crossword...</source>
            <comment>kFileExportIpuzCrossword</comment>
            <extracomment>Key App.kFileExportIpuzCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>ipuz-kruiswoordpuzzel...</translation>
        </message>
        <message>
            <source>Across Lite Crossword (.puz)...</source>
            <comment>kFileExportPuz</comment>
            <extracomment>Key App.kFileExportPuz.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Across Lite-kruiswoordpuzzel (.puz)...</translation>
        </message>
        <message>
            <source>Sheet as PNG...</source>
            <comment>kFileExportSheetPng</comment>
            <extracomment>Key App.kFileExportSheetPng.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Blad als PNG...</translation>
        </message>
        <message>
            <source>Sheet as SVG...</source>
            <comment>kFileExportSheetSvg</comment>
            <extracomment>Key App.kFileExportSheetSvg.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Blad als SVG...</translation>
        </message>
        <message>
            <source>Sheet as PDF...</source>
            <comment>kFileExportSheetPdf</comment>
            <extracomment>Key App.kFileExportSheetPdf.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Blad als pdf...</translation>
        </message>
        <message>
            <source>Copy Sheet</source>
            <comment>kEditCopySheet</comment>
            <extracomment>Key App.kEditCopySheet.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Blad kopiëren</translation>
        </message>
        <message>
            <source>Export Sheet</source>
            <comment>kSheetExportTitle</comment>
            <extracomment>Key App.kSheetExportTitle.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Blad exporteren</translation>
        </message>
        <message>
            <source>Pages:</source>
            <comment>kSheetExportPages</comment>
            <extracomment>Key App.kSheetExportPages.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Pagina's:</translation>
        </message>
        <message>
            <source>Puzzle sheet</source>
            <comment>kSheetExportPuzzle</comment>
            <extracomment>Key App.kSheetExportPuzzle.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Puzzelblad</translation>
        </message>
        <message>
            <source>Answer sheet</source>
            <comment>kSheetExportAnswers</comment>
            <extracomment>Key App.kSheetExportAnswers.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Oplossingsblad</translation>
        </message>
        <message>
            <source>All pages</source>
            <comment>kSheetExportAll</comment>
            <extracomment>Key App.kSheetExportAll.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Alle pagina's</translation>
        </message>
        <message>
            <source>Paper:</source>
            <comment>kSheetExportPaper</comment>
            <extracomment>Key App.kSheetExportPaper.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Papier:</translation>
        </message>
        <message>
            <source>Several pages are written, each named after the file with its page number.</source>
            <comment>kSheetExportSeveral</comment>
            <extracomment>Key App.kSheetExportSeveral.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Er worden meerdere pagina's geschreven, elk genoemd naar het bestand met het paginanummer.</translation>
        </message>
        <message>
            <source>PNG Pictures</source>
            <comment>kSheetPngFiles</comment>
            <extracomment>Key App.kSheetPngFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>PNG-afbeeldingen</translation>
        </message>
        <message>
            <source>SVG Drawings</source>
            <comment>kSheetSvgFiles</comment>
            <extracomment>Key App.kSheetSvgFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>SVG-tekeningen</translation>
        </message>
        <message>
            <source>PDF Files</source>
            <comment>kSheetPdfFiles</comment>
            <extracomment>Key App.kSheetPdfFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Pdf-bestanden</translation>
        </message>
        <message>
            <source>%1 exists already.</source>
            <comment>kSheetExistsTitle</comment>
            <extracomment>Key App.kSheetExistsTitle.
Used in printoptions/ui/SheetCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 bestaat al.</translation>
        </message>
        <message>
            <source>Replace puts the sheet in its place; Cancel writes nothing.</source>
            <comment>kSheetExistsExplanation</comment>
            <extracomment>Key App.kSheetExistsExplanation.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Vervangen zet het blad op die plek; Annuleren schrijft niets.</translation>
        </message>
        <message>
            <source>%1 could not be written. The folder may be read-only or the disk full; nothing was written over.</source>
            <comment>kSheetNotWritten</comment>
            <extracomment>Key App.kSheetNotWritten.
Used in printoptions/ui/SheetCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 kon niet worden geschreven. De map is misschien alleen-lezen of de schijf is vol; er is niets overschreven.</translation>
        </message>
        <message>
            <source>ipuz Word Search...</source>
            <comment>kFileExportIpuzWordSearch</comment>
            <extracomment>Key App.kFileExportIpuzWordSearch.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>ipuz-woordzoeker...</translation>
        </message>
        <message>
            <source>Export Crossword</source>
            <comment>kOpenFormatExportTitle</comment>
            <extracomment>Key App.kOpenFormatExportTitle.
Used in documents/Documents.cpp.</extracomment>
            <translation>Kruiswoordpuzzel exporteren</translation>
        </message>
        <message>
            <source>Save the crossword as an ipuz file that other crossword programs and players open.</source>
            <comment>kOpenFormatIpuzPrompt</comment>
            <extracomment>Key App.kOpenFormatIpuzPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Sla de kruiswoordpuzzel op als ipuz-bestand, dat andere puzzelprogramma's en spelers kunnen openen.</translation>
        </message>
        <message>
            <source>Save the crossword as an Across Lite (.puz) file that crossword players open.</source>
            <comment>kOpenFormatPuzPrompt</comment>
            <extracomment>Key App.kOpenFormatPuzPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Sla de kruiswoordpuzzel op als Across Lite-bestand (.puz), dat puzzelspelers kunnen openen.</translation>
        </message>
        <message>
            <source>Export Word Search</source>
            <comment>kOpenFormatWordSearchTitle</comment>
            <extracomment>Key App.kOpenFormatWordSearchTitle.
Used in documents/Documents.cpp.</extracomment>
            <translation>Woordzoeker exporteren</translation>
        </message>
        <message>
            <source>Save the find-a-word as an ipuz word search file.</source>
            <comment>kOpenFormatWordSearchPrompt</comment>
            <extracomment>Key App.kOpenFormatWordSearchPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Sla de woordzoeker op als ipuz-woordzoekerbestand.</translation>
        </message>
        <message>
            <source>ipuz Puzzle</source>
            <comment>kOpenFormatIpuzFiles</comment>
            <extracomment>Key App.kOpenFormatIpuzFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>ipuz-puzzel</translation>
        </message>
        <message>
            <source>Across Lite Puzzle</source>
            <comment>kOpenFormatPuzFiles</comment>
            <extracomment>Key App.kOpenFormatPuzFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Across Lite-puzzel</translation>
        </message>
        <message>
            <source>Quorvane, ipuz or Across Lite Puzzle</source>
            <comment>kOpenFormatOpenFiles</comment>
            <extracomment>Key App.kOpenFormatOpenFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Quorvane-, ipuz- of Across Lite-puzzel</translation>
        </message>
        <message>
            <source>This crossword cannot be saved as Across Lite</source>
            <comment>kPuzUnwritable</comment>
            <extracomment>Key App.kPuzUnwritable.
Used in documents/Documents.cpp.</extracomment>
            <translation>Deze kruiswoordpuzzel kan niet als Across Lite worden opgeslagen</translation>
        </message>
        <message>
            <source>It cannot be saved as Across Lite because these words or clues hold characters that the format's Western European (ISO-8859-1) letters do not include: %1. Nothing was written. Export it as an ipuz crossword instead, which keeps every character.</source>
            <comment>kPuzUnwritable1</comment>
            <extracomment>Key App.kPuzUnwritable1.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Hij kan niet als Across Lite worden opgeslagen, omdat deze woorden of omschrijvingen tekens bevatten die niet bij de West-Europese letters (ISO-8859-1) van het formaat horen: %1. Er is niets geschreven. Exporteer hem in plaats daarvan als ipuz-kruiswoordpuzzel, dat elk teken bewaart.</translation>
        </message>
        <message>
            <source>Some words will not import back</source>
            <comment>kWordClueExportLoses</comment>
            <extracomment>Key App.kWordClueExportLoses.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Sommige woorden worden niet terug geïmporteerd</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List does not read these words back from a colon separated list, because the word holds a colon, or has more than 25 letters or fewer than 2: %1. Export the list as Tab Separated to keep the words that hold a colon.</source>
            <comment>kWordClueExportLoses1</comment>
            <extracomment>Key App.kWordClueExportLoses1.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De lijst is geschreven, maar Woorden-/omschrijvingenlijst importeren leest deze woorden niet terug uit een lijst met dubbele punten, omdat het woord een dubbele punt bevat, of meer dan 25 of minder dan 2 letters heeft: %1. Exporteer de lijst als Tab-gescheiden om de woorden met een dubbele punt te bewaren.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List refuses the whole of a tab separated list that holds a word of more than 25 letters, or a word with a blank, and does not read back a word of fewer than 2: %1.</source>
            <comment>kWordClueExportLoses2</comment>
            <extracomment>Key App.kWordClueExportLoses2.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De lijst is geschreven, maar Woorden-/omschrijvingenlijst importeren weigert een hele lijst met tabs die een woord van meer dan 25 letters of een woord met een spatie bevat, en leest een woord van minder dan 2 letters niet terug: %1.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List reads a list in which every word holds a colon as a colon separated list, and cuts each word at its colon: %1.</source>
            <comment>kWordClueExportLoses3</comment>
            <extracomment>Key App.kWordClueExportLoses3.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De lijst is geschreven, maar Woorden-/omschrijvingenlijst importeren leest een lijst waarin elk woord een dubbele punt bevat als lijst met dubbele punten, en knipt elk woord af bij de dubbele punt: %1.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List takes a word once, as the word entry does, so these words, which the list holds twice, come back with their first clue only: %1.</source>
            <comment>kWordClueExportLoses4</comment>
            <extracomment>Key App.kWordClueExportLoses4.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De lijst is geschreven, maar Woorden-/omschrijvingenlijst importeren neemt een woord één keer, zoals de woordinvoer, dus deze woorden, die twee keer in de lijst staan, komen alleen met hun eerste omschrijving terug: %1.</translation>
        </message>
        <message>
            <source>The file could not be read.</source>
            <comment>kOpenFormatUnreadable</comment>
            <extracomment>Key App.kOpenFormatUnreadable.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het bestand kon niet worden gelezen.</translation>
        </message>
        <message>
            <source>The file is larger than 1 MB, more than any crossword needs, so it was not opened.</source>
            <comment>kOpenFormatTooLarge</comment>
            <extracomment>Key App.kOpenFormatTooLarge.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het bestand is groter dan 1 MB, meer dan een kruiswoordpuzzel nodig heeft, en is daarom niet geopend.</translation>
        </message>
        <message>
            <source>The file is not valid ipuz: its JSON cannot be read.</source>
            <comment>kOpenFormatNotJson</comment>
            <extracomment>Key App.kOpenFormatNotJson.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het bestand is geen geldig ipuz: de JSON kan niet worden gelezen.</translation>
        </message>
        <message>
            <source>The file is not valid ipuz: its JSON holds no puzzle object.</source>
            <comment>kOpenFormatNotObject</comment>
            <extracomment>Key App.kOpenFormatNotObject.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het bestand is geen geldig ipuz: de JSON bevat geen puzzelobject.</translation>
        </message>
        <message>
            <source>The file holds a kind of puzzle this program cannot read; only ipuz crosswords and word searches can be opened.</source>
            <comment>kOpenFormatUnknownKind</comment>
            <extracomment>Key App.kOpenFormatUnknownKind.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het bestand bevat een puzzelsoort die dit programma niet kan lezen; alleen ipuz-kruiswoordpuzzels en -woordzoekers kunnen worden geopend.</translation>
        </message>
        <message>
            <source>The puzzle's size does not match the rows and columns of its grid.</source>
            <comment>kOpenFormatBadDimensions</comment>
            <extracomment>Key App.kOpenFormatBadDimensions.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>De grootte van de puzzel komt niet overeen met de rijen en kolommen van het raster.</translation>
        </message>
        <message>
            <source>The puzzle's grid holds a cell value the format does not allow.</source>
            <comment>kOpenFormatBadCell</comment>
            <extracomment>Key App.kOpenFormatBadCell.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het raster van de puzzel bevat een waarde die het formaat niet toestaat.</translation>
        </message>
        <message>
            <source>The file ends before the grid and clues its header announces.</source>
            <comment>kOpenFormatTruncated</comment>
            <extracomment>Key App.kOpenFormatTruncated.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het bestand houdt op voor het raster en de omschrijvingen die de kop aankondigt.</translation>
        </message>
        <message>
            <source>The file is not an Across Lite puzzle: its header is missing.</source>
            <comment>kOpenFormatNotPuzFile</comment>
            <extracomment>Key App.kOpenFormatNotPuzFile.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het bestand is geen Across Lite-puzzel: de kop ontbreekt.</translation>
        </message>
        <message>
            <source>The file is damaged: its checksums do not match its contents.</source>
            <comment>kOpenFormatBadChecksum</comment>
            <extracomment>Key App.kOpenFormatBadChecksum.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het bestand is beschadigd: de controlesommen kloppen niet met de inhoud.</translation>
        </message>
        <message>
            <source>The puzzle's solution is locked (scrambled), so its words cannot be read.</source>
            <comment>kOpenFormatScrambled</comment>
            <extracomment>Key App.kOpenFormatScrambled.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>De oplossing van de puzzel is vergrendeld (versleuteld), dus de woorden kunnen niet worden gelezen.</translation>
        </message>
        <message>
            <source>The number of clues does not match the words of the grid.</source>
            <comment>kOpenFormatClueCount</comment>
            <extracomment>Key App.kOpenFormatClueCount.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het aantal omschrijvingen klopt niet met de woorden in het raster.</translation>
        </message>
        <message>
            <source>The file holds no words of two letters or more to make a puzzle from.</source>
            <comment>kOpenFormatNoWords</comment>
            <extracomment>Key App.kOpenFormatNoWords.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het bestand bevat geen woorden van twee of meer letters om een puzzel van te maken.</translation>
        </message>
        <message>
            <source>The puzzle has rebus squares (several letters in one square), but its table of them does not give each square's letters, so its answers cannot be read.</source>
            <comment>kOpenFormatBadRebus</comment>
            <extracomment>Key App.kOpenFormatBadRebus.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>De puzzel heeft rebusvakjes (meerdere letters in één vakje), maar de tabel ervan geeft niet de letters van elk vakje, dus de antwoorden kunnen niet worden gelezen.</translation>
        </message>
        <message>
            <source>The file does not give the letters of every answer (its solution is missing or incomplete), so its words cannot be read.</source>
            <comment>kOpenFormatNoSolution</comment>
            <extracomment>Key App.kOpenFormatNoSolution.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Het bestand geeft niet de letters van elk antwoord (de oplossing ontbreekt of is onvolledig), dus de woorden kunnen niet worden gelezen.</translation>
        </message>
        <message>
            <source>Its clue &quot;%1&quot; names no single answer of the grid (a clue that joins several answers, or a number no square carries), so its words cannot be read.</source>
            <comment>kOpenFormatUnmappedClue</comment>
            <extracomment>Key App.kOpenFormatUnmappedClue.
Used in documents/OpenPuzzle.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De omschrijving &quot;%1&quot; hoort bij geen enkel antwoord van het raster (een omschrijving die meerdere antwoorden samenvoegt, of een nummer dat geen vakje draagt), dus de woorden kunnen niet worden gelezen.</translation>
        </message>
        <message>
            <source>It holds clues that cannot be matched to Across and Down answers: &quot;%1&quot;. Only one set of Across clues and one set of Down clues can be read.</source>
            <comment>kOpenFormatClueSets</comment>
            <extracomment>Key App.kOpenFormatClueSets.
Used in documents/OpenPuzzle.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Het bevat omschrijvingen die niet bij horizontale en verticale antwoorden passen: &quot;%1&quot;. Er kan maar één reeks horizontale en één reeks verticale omschrijvingen worden gelezen.</translation>
        </message>
        <message>
            <source>The file's grid is laid out again</source>
            <comment>kOpenFormatLaidOutAgain</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain.
Used in documents/Documents.cpp.</extracomment>
            <translation>Het raster van het bestand wordt opnieuw ingedeeld</translation>
        </message>
        <message>
            <source>Crossword files write an answer of several words as one run of letters, ICECREAM for ICE CREAM, with the lengths of its words after the clue, (3,5); the printed grid gives the blank between them a square of its own. So the file's grid is laid out again from the same words and clues, and differs from the printed one.</source>
            <comment>kOpenFormatLaidOutAgain1</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Kruiswoordbestanden schrijven een antwoord van meerdere woorden als één reeks letters, ICECREAM voor ICE CREAM, met de lengtes van de woorden na de omschrijving, (3,5); het afgedrukte raster geeft de spatie ertussen een eigen vakje. Daarom wordt het raster van het bestand opnieuw ingedeeld uit dezelfde woorden en omschrijvingen, en verschilt het van het afgedrukte.</translation>
        </message>
        <message>
            <source> These words did not fit it and are not in the file: %1</source>
            <comment>kOpenFormatLaidOutAgain2</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain2.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.
Begins with a blank: keep it.</extracomment>
            <translation> Deze woorden pasten er niet in en staan niet in het bestand: %1</translation>
        </message>
        <message>
            <source>Best Layout</source>
            <comment>kPuzzlesBestLayout</comment>
            <extracomment>Key App.kPuzzlesBestLayout.
Used in mainwindow/ui/MainWindow.cpp, mainwindow/ui/MainWindowCommandTable.cpp, mainwindow/ui/MainWindowHistory.cpp.</extracomment>
            <translation>Beste indeling</translation>
        </message>
        <message>
            <source>Best Layout, Longer Search</source>
            <comment>kPuzzlesBestLayoutLonger</comment>
            <extracomment>Key App.kPuzzlesBestLayoutLonger.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Beste indeling, langer zoeken</translation>
        </message>
        <message>
            <source>Stop</source>
            <comment>kBestLayoutStop</comment>
            <extracomment>Key App.kBestLayoutStop.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>Stoppen</translation>
        </message>
        <message>
            <source>Searching for the best layout...</source>
            <comment>kBestLayoutSearching</comment>
            <extracomment>Key App.kBestLayoutSearching.
Used in mainwindow/ui/BestLayoutRun.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Beste indeling zoeken...</translation>
        </message>
        <message>
            <source>Best Layout: all %1 words placed, %2 crossings.</source>
            <comment>kBestLayoutAllPlaced</comment>
            <extracomment>Key App.kBestLayoutAllPlaced.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Beste indeling: alle %1 woorden geplaatst, %2 kruisingen.</translation>
        </message>
        <message>
            <source>Best Layout: %1 of %2 words placed, %3 left out. %4</source>
            <comment>kBestLayoutLeftOut</comment>
            <extracomment>Key App.kBestLayoutLeftOut.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Beste indeling: %1 van %2 woorden geplaatst, %3 weggelaten. %4</translation>
        </message>
        <message>
            <source>The word list changed during the search: the layout was left as it was.</source>
            <comment>kBestLayoutListChanged</comment>
            <extracomment>Key App.kBestLayoutListChanged.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>De woordenlijst is tijdens het zoeken gewijzigd: de indeling is gebleven zoals ze was.</translation>
        </message>
        <message>
            <source>The layout found broke a placement rule: the list was laid out in its own order instead.</source>
            <comment>kBestLayoutRefused</comment>
            <extracomment>Key App.kBestLayoutRefused.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>De gevonden indeling overtrad een plaatsingsregel: de lijst is in plaats daarvan in haar eigen volgorde ingedeeld.</translation>
        </message>
        <message>
            <source>%1 is longer than the grid</source>
            <comment>kLeftOutLongerThanGrid</comment>
            <extracomment>Key App.kLeftOutLongerThanGrid.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 is langer dan het raster</translation>
        </message>
        <message>
            <source>%1 is longer than any line of the shape</source>
            <comment>kLeftOutNoPlaceInShape</comment>
            <extracomment>Key App.kLeftOutNoPlaceInShape.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 is langer dan elke lijn van de vorm</translation>
        </message>
        <message>
            <source>%1 shares no letter with the words in the grid</source>
            <comment>kLeftOutNoSharedLetter</comment>
            <extracomment>Key App.kLeftOutNoSharedLetter.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 heeft geen letter gemeen met de woorden in het raster</translation>
        </message>
        <message>
            <source>%1: no letter it shares with the grid is free</source>
            <comment>kLeftOutNoFreeLetter</comment>
            <extracomment>Key App.kLeftOutNoFreeLetter.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: geen enkele gedeelde letter in het raster is vrij</translation>
        </message>
        <message>
            <source>%1: every place it could cross runs into other words</source>
            <comment>kLeftOutNoRoom</comment>
            <extracomment>Key App.kLeftOutNoRoom.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: elke plek waar het kan kruisen, botst met andere woorden</translation>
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
            <translation>Gebruik: quorvane [BESTAND...]
         quorvane --pdf UIT.pdf [OPTIES] WOORDENLIJST_OF_PUZZEL
         quorvane --pdf-dir UITMAP [OPTIES] BESTAND...
         quorvane --png UITMAP [OPTIES] BESTAND...
         quorvane --svg UITMAP [OPTIES] BESTAND...
         quorvane --export FORMAAT UITMAP [OPTIES] WOORDENLIJST_OF_PUZZEL

Met bestanden en zonder optie opent Quorvane ze in zijn venster: puzzel- en spelerbestanden
(.qvxtext, .qvx, .qv6, .qv5, .qvytext, .qvy), vormen (.sqvtext, .sqv, .qvs), woordenlijsten
(.txt) en ipuz- en Across Lite-kruiswoordpuzzels (.ipuz, .puz).

Afdrukken en exporteren hebben geen venster en geen beeldscherm nodig:
  --pdf UIT.pdf          één woordenlijst of puzzel afdrukken naar een pdf-bestand
  --pdf-dir UITMAP       elk genoemd bestand afdrukken naar UITMAP, één pdf per bestand, ernaar genoemd
  --png UITMAP           elke pagina van elk genoemd bestand in UITMAP tekenen als PNG-afbeelding van
                         %8 punten per inch, één per pagina, genoemd LIJST-SOORT-PAGINA.png; een naam die
                         al bestaat wordt niet overschreven
  --svg UITMAP           hetzelfde als SVG-tekeningen waarvan de tekst tekst blijft: LIJST-SOORT-PAGINA.svg
  --export FORMAAT UITMAP
                         een kruiswoordpuzzel exporteren; FORMAAT is een van: %1
  --kind SOORT           de puzzel die wordt afgedrukt (zonder opgave crossword): %2
  --answers              het oplossingsblad toevoegen
  --paper PAPIER         het papierformaat (zonder opgave letter): %3
  --title TITEL          de titel bovenaan in plaats van de gewone, hoogstens %4
                         tekens; een lange titel wordt kleiner afgedrukt, op maximaal drie regels
  --default-settings     afdrukken met de instellingen van een eerste start, niet uw voorkeuren
  --best-layout          de kruiswoordpuzzel indelen met Beste indeling, ook een opgeslagen puzzel
                         (woordenlijsten en ipuz- en Across Lite-puzzels altijd, tenzij --list-order
                         is opgegeven; een opgeslagen puzzel houdt anders zijn eigen indeling)
  --list-order           een woordenlijst in haar volgorde indelen vanaf een willekeurige eerste plek,
                         zoals het venster doet bij het openen: er kunnen woorden wegvallen
  --lang CODE            de taal van de meldingen en van het venster: %9; zonder deze optie
                         die van het systeem (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Een taal die nog
                         niet helemaal vertaald is, toont Engels
  --help                 deze hulp tonen
  --version              de versie tonen

Een woordenlijst heeft één woord per regel; een regel 'WOORD&lt;TAB&gt;omschrijving' of 'WOORD:omschrijving'
geeft het woord zijn omschrijving, gescheiden bij de eerste tab of dubbele punt. Een woord mag tot %7
letters hebben. Een kruiswoordpuzzel neemt hoogstens %5 woorden uit een lijst, %6 uit een lijst met
omschrijvingen. De woorden die een langere lijst weglaat, een langer woord, een regel zonder woord
en een woord dat twee keer voorkomt (één keer overgenomen) worden op de standaardfout genoemd,
net als elk woord dat de kruiswoordpuzzel niet kon plaatsen. Een woordhussel, omschrijvingshussel
of codewoordenblad verstopt het geheime woord in een paar woorden, één per letter, en noemt de woorden die het niet gebruikt. Een bestand dat niet bruikbaar is, wordt met de reden genoemd, en er wordt niets voor geschreven.</translation>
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
            <translation>Zie 'quorvane --help' voor meer.</translation>
        </message>
        <message>
            <source>quorvane: there is no display to show the window on. Printing and exporting need none: see 'quorvane --help'.</source>
            <comment>kCommandLineNoDisplay</comment>
            <extracomment>Key App.kCommandLineNoDisplay.
Used in shell/ui/Application.cpp.</extracomment>
            <translation>quorvane: er is geen beeldscherm om het venster op te tonen. Afdrukken en exporteren hebben er geen nodig: zie 'quorvane --help'.</translation>
        </message>
        <message>
            <source>quorvane: the answer could not be written to standard output: %1</source>
            <comment>kCommandLineNotWritten</comment>
            <extracomment>Key App.kCommandLineNotWritten.
Used in shell/ui/Application.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>quorvane: het antwoord kon niet naar de standaarduitvoer worden geschreven: %1</translation>
        </message>
        <message>
            <source>Unknown option: %1</source>
            <comment>kCommandLineUnknownOption</comment>
            <extracomment>Key App.kCommandLineUnknownOption.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Onbekende optie: %1</translation>
        </message>
        <message>
            <source>The option %1 needs a value.</source>
            <comment>kCommandLineMissingValue</comment>
            <extracomment>Key App.kCommandLineMissingValue.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De optie %1 heeft een waarde nodig.</translation>
        </message>
        <message>
            <source>%1 %2: it must be one of: %3</source>
            <comment>kCommandLineUnknownValue</comment>
            <extracomment>Key App.kCommandLineUnknownValue.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 %2: het moet een van deze zijn: %3</translation>
        </message>
        <message>
            <source>The option %1 is given twice.</source>
            <comment>kCommandLineTwice</comment>
            <extracomment>Key App.kCommandLineTwice.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De optie %1 is twee keer opgegeven.</translation>
        </message>
        <message>
            <source>The option %1 goes with --pdf, --pdf-dir, --png, --svg or --export.</source>
            <comment>kCommandLineOptionWithoutBatch</comment>
            <extracomment>Key App.kCommandLineOptionWithoutBatch.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De optie %1 hoort bij --pdf, --pdf-dir, --png, --svg of --export.</translation>
        </message>
        <message>
            <source>The option %1 goes with --pdf, --pdf-dir, --png or --svg: --export always makes a crossword, with no paper or answer sheet.</source>
            <comment>kCommandLinePrintOnly</comment>
            <extracomment>Key App.kCommandLinePrintOnly.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De optie %1 hoort bij --pdf, --pdf-dir, --png of --svg: --export maakt altijd een kruiswoordpuzzel, zonder papier of oplossingsblad.</translation>
        </message>
        <message>
            <source>Give only one of --pdf, --pdf-dir, --png, --svg and --export.</source>
            <comment>kCommandLineOneBatch</comment>
            <extracomment>Key App.kCommandLineOneBatch.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Geef maar één van --pdf, --pdf-dir, --png, --svg en --export op.</translation>
        </message>
        <message>
            <source>Give only one of --best-layout and --list-order.</source>
            <comment>kCommandLineOneLayout</comment>
            <extracomment>Key App.kCommandLineOneLayout.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Geef slechts één van --best-layout en --list-order op.</translation>
        </message>
        <message>
            <source>The title has %1 characters; a title may have at most %2.</source>
            <comment>kCommandLineTitleTooLong</comment>
            <extracomment>Key App.kCommandLineTitleTooLong.
Used in shell/CommandLine.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De titel heeft %1 tekens; een titel mag er hoogstens %2 hebben.</translation>
        </message>
        <message>
            <source>Name a word list or puzzle file.</source>
            <comment>kCommandLineNoInput</comment>
            <extracomment>Key App.kCommandLineNoInput.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Geef een woordenlijst of puzzelbestand op.</translation>
        </message>
        <message>
            <source>--pdf and --export take one file; --pdf-dir, --png and --svg take several.</source>
            <comment>kCommandLineOneInput</comment>
            <extracomment>Key App.kCommandLineOneInput.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>--pdf en --export nemen één bestand; --pdf-dir, --png en --svg nemen er meerdere.</translation>
        </message>
        <message>
            <source>The folder %1 does not exist.</source>
            <comment>kCommandLineNoFolder</comment>
            <extracomment>Key App.kCommandLineNoFolder.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De map %1 bestaat niet.</translation>
        </message>
        <message>
            <source>%1 is a file, not a folder.</source>
            <comment>kCommandLineNotAFolder</comment>
            <extracomment>Key App.kCommandLineNotAFolder.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 is een bestand, geen map.</translation>
        </message>
        <message>
            <source>Printing %1 of %2: %3</source>
            <comment>kCommandLineProgress</comment>
            <extracomment>Key App.kCommandLineProgress.
Used in shell/BatchPrint.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 van %2 afdrukken: %3</translation>
        </message>
        <message>
            <source>Exporting %1 of %2: %3</source>
            <comment>kCommandLineExportProgress</comment>
            <extracomment>Key App.kCommandLineExportProgress.
Used in shell/BatchPrint.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 van %2 exporteren: %3</translation>
        </message>
        <message>
            <source>%1: nothing was written.</source>
            <comment>kCommandLineFileFailed</comment>
            <extracomment>Key App.kCommandLineFileFailed.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: er is niets geschreven.</translation>
        </message>
        <message>
            <source>%1: %2 is already the PDF of an earlier file.</source>
            <comment>kCommandLineSameOutput</comment>
            <extracomment>Key App.kCommandLineSameOutput.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 is al de pdf van een eerder bestand.</translation>
        </message>
        <message>
            <source>%1: %2 is a file being read and is not written over.</source>
            <comment>kCommandLineOutputIsInput</comment>
            <extracomment>Key App.kCommandLineOutputIsInput.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 is een bestand dat wordt gelezen en wordt niet overschreven.</translation>
        </message>
        <message>
            <source>%1: %2 exists already and is not written over.</source>
            <comment>kCommandLineSheetExists</comment>
            <extracomment>Key App.kCommandLineSheetExists.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 bestaat al en wordt niet overschreven.</translation>
        </message>
        <message>
            <source>%1: %2 could not be written. The folder may be read-only or the disk full.</source>
            <comment>kCommandLineSheetNotWritten</comment>
            <extracomment>Key App.kCommandLineSheetNotWritten.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 kon niet worden geschreven. De map is misschien alleen-lezen of de schijf is vol.</translation>
        </message>
        <message>
            <source>%1 of %2 files printed.</source>
            <comment>kCommandLineSummary</comment>
            <extracomment>Key App.kCommandLineSummary.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 van %2 bestanden afgedrukt.</translation>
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
            <translation>Woordzoekers, de lijst van soorten en miniaturen:
  --size BREEDTExHOOGTE  het raster van de woordzoeker, %1 tot %2 vakjes breed en %1 tot %3 hoog,
                         of één getal voor een vierkant raster (zonder opgave %4x%5)
  --directions N         de woordrichtingen van de woordzoeker, de woordzoeker met omschrijvingen
                         en de cirkel: %6 (zoals in het puzzelbestand, of 2, zonder opgave)
  --list                 de soorten en de keuzes van elke soort tonen
  --thumbnail GROOTTE BESTAND AFBEELDING
                         een PNG-afbeelding van het raster van een puzzel- of spelerbestand schrijven,
                         GROOTTE pixels (%7 tot %8) aan de langste zijde, zoals een bestandsbeheerder
                         die toont; een onleesbaar bestand schrijft niets</translation>
        </message>
        <message>
            <source>--size %1: a find-a-word grid is %2 to %3 squares across by %2 to %4 down, given as ACROSSxDOWN or as one number for a square grid (15 or 15x12).</source>
            <comment>kCommandLineSizeRange</comment>
            <extracomment>Key App.kCommandLineSizeRange.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--size %1: een woordzoekerraster is %2 tot %3 vakjes breed en %2 tot %4 hoog, opgegeven als BREEDTExHOOGTE of als één getal voor een vierkant raster (15 of 15x12).</translation>
        </message>
        <message>
            <source>The option --size goes with --kind find-a-word: the %1's window offers no choice of grid size.</source>
            <comment>kCommandLineSizeKind</comment>
            <extracomment>Key App.kCommandLineSizeKind.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De optie --size hoort bij --kind find-a-word: het venster van de soort %1 biedt geen keuze in rastergrootte.</translation>
        </message>
        <message>
            <source>The option --directions goes with --kind find-a-word, clue-find-a-word or circle: the %1 has no word directions to choose.</source>
            <comment>kCommandLineDirectionsKind</comment>
            <extracomment>Key App.kCommandLineDirectionsKind.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De optie --directions hoort bij --kind find-a-word, clue-find-a-word of circle: de soort %1 heeft geen woordrichtingen om te kiezen.</translation>
        </message>
        <message>
            <source>Every kind takes --paper, --answers and --title; these take more:</source>
            <comment>kCommandLineListHeading</comment>
            <extracomment>Key App.kCommandLineListHeading.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Elke soort neemt --paper, --answers en --title; deze nemen meer:</translation>
        </message>
        <message>
            <source>--size from %1x%1 to %2x%3 (%4x%5 when not given)</source>
            <comment>kCommandLineListSize</comment>
            <extracomment>Key App.kCommandLineListSize.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3, %4, %5: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--size van %1x%1 tot %2x%3 (zonder opgave %4x%5)</translation>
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
            <translation>het raster is altijd %1x%2</translation>
        </message>
        <message>
            <source>nothing more</source>
            <comment>kCommandLineListNothingMore</comment>
            <extracomment>Key App.kCommandLineListNothingMore.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>niets meer</translation>
        </message>
        <message>
            <source>--thumbnail %1: the picture's size is a number of pixels from %2 to %3.</source>
            <comment>kCommandLineThumbnailSize</comment>
            <extracomment>Key App.kCommandLineThumbnailSize.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--thumbnail %1: de grootte van de afbeelding is een aantal pixels van %2 tot %3.</translation>
        </message>
        <message>
            <source>--thumbnail takes its size, one puzzle file and the picture to write, and no other option.</source>
            <comment>kCommandLineThumbnailAlone</comment>
            <extracomment>Key App.kCommandLineThumbnailAlone.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>--thumbnail neemt de grootte, één puzzelbestand en de te schrijven afbeelding, en geen andere optie.</translation>
        </message>
        <message>
            <source>%1: no thumbnail: %2</source>
            <comment>kThumbnailFailed</comment>
            <extracomment>Key App.kThumbnailFailed.
Used in shell/Thumbnail.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: geen miniatuur: %2</translation>
        </message>
        <message>
            <source>the file cannot be read, or is too large to be a puzzle.</source>
            <comment>kThumbnailNotRead</comment>
            <extracomment>Key App.kThumbnailNotRead.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>het bestand kan niet worden gelezen, of is te groot voor een puzzel.</translation>
        </message>
        <message>
            <source>it is not a puzzle file Quorvane can read.</source>
            <comment>kThumbnailNotAPuzzle</comment>
            <extracomment>Key App.kThumbnailNotAPuzzle.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>het is geen puzzelbestand dat Quorvane kan lezen.</translation>
        </message>
        <message>
            <source>the file took too long to read; it may be damaged.</source>
            <comment>kThumbnailTooLong</comment>
            <extracomment>Key App.kThumbnailTooLong.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>het lezen van het bestand duurde te lang; het is misschien beschadigd.</translation>
        </message>
        <message>
            <source>The thumbnail %1 could not be written.</source>
            <comment>kThumbnailNotWritten</comment>
            <extracomment>Key App.kThumbnailNotWritten.
Used in shell/Thumbnail.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De miniatuur %1 kon niet worden geschreven.</translation>
        </message>
        <message>
            <source>Problem saving the PDF file. The folder may be read-only or the disk full.</source>
            <comment>kPdfSavingError1</comment>
            <extracomment>Key App.kPdfSavingError1.
Used in kinds/ui/PrintReport.cpp, shell/BatchPrint.cpp.</extracomment>
            <translation>Probleem bij het opslaan van het pdf-bestand. De map is misschien alleen-lezen of de schijf is vol.</translation>
        </message>
        <message>
            <source>The printout ends at page %1, before the pages chosen, so nothing was printed.</source>
            <comment>kPrintRangePastEnd</comment>
            <extracomment>Key App.kPrintRangePastEnd.
Used in kinds/ui/PrintReport.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>De afdruk eindigt op pagina %1, voor de gekozen pagina's; er is dus niets afgedrukt.</translation>
        </message>
        <message>
            <source>The printer could not start the job, so nothing was printed.</source>
            <comment>kPrintJobRefused</comment>
            <extracomment>Key App.kPrintJobRefused.
Used in kinds/ui/PrintReport.cpp.</extracomment>
            <translation>De printer kon de afdruktaak niet starten; er is dus niets afgedrukt.</translation>
        </message>
        <message>
            <source>%1 %2, letter %3 of %4</source>
            <comment>kWebBoxWord</comment>
            <extracomment>Key App.kWebBoxWord.
Used in gridview/GridReading.cpp, webexport/WebAccess.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 %2, letter %3 van %4</translation>
        </message>
        <message>
            <source>row %1 column %2</source>
            <comment>kWebBoxPlace</comment>
            <extracomment>Key App.kWebBoxPlace.
Used in gridview/GridReading.cpp, webexport/WebAccess.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>rij %1 kolom %2</translation>
        </message>
        <message>
            <source>Crossword grid</source>
            <comment>kWebGrid</comment>
            <extracomment>Key App.kWebGrid.
Used in webexport/WebExport.cpp, webexport/interactive/InteractivePage.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Kruiswoordraster</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kWebClues</comment>
            <extracomment>Key App.kWebClues.
Used in webexport/PlayableSet.cpp, webexport/interactive/InteractivePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Omschrijvingen</translation>
        </message>
        <message>
            <source>Messages</source>
            <comment>kWebMessagesFrame</comment>
            <extracomment>Key App.kWebMessagesFrame.
Used in webexport/PlayableSet.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Berichten</translation>
        </message>
        <message>
            <source>Crossword</source>
            <comment>kWebPuzzleFrame</comment>
            <extracomment>Key App.kWebPuzzleFrame.
Used in webexport/PlayableSet.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Kruiswoordpuzzel</translation>
        </message>
        <message>
            <source>Home page</source>
            <comment>kWebHomePage</comment>
            <extracomment>Key App.kWebHomePage.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Startpagina</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>kEditUndo</comment>
            <extracomment>Key App.kEditUndo.
Used in host/DocumentEdits.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ongedaan maken</translation>
        </message>
        <message>
            <source>Redo</source>
            <comment>kEditRedo</comment>
            <extracomment>Key App.kEditRedo.
Used in host/DocumentEdits.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Opnieuw</translation>
        </message>
        <message>
            <source>Undo %1</source>
            <comment>kEditUndoStep</comment>
            <extracomment>Key App.kEditUndoStep.
Used in host/DocumentEdits.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Ongedaan maken: %1</translation>
        </message>
        <message>
            <source>Redo %1</source>
            <comment>kEditRedoStep</comment>
            <extracomment>Key App.kEditRedoStep.
Used in host/DocumentEdits.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Opnieuw: %1</translation>
        </message>
        <message>
            <source>Add Word</source>
            <comment>kStepAddWord</comment>
            <extracomment>Key App.kStepAddWord.
Used in model/ManualPlacement.cpp, model/PuzzleObserver.h, wordlists/WordEntry.cpp.</extracomment>
            <translation>Woord toevoegen</translation>
        </message>
        <message>
            <source>Add Words</source>
            <comment>kStepAddWords</comment>
            <extracomment>Key App.kStepAddWords.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Woorden toevoegen</translation>
        </message>
        <message>
            <source>Remove Word</source>
            <comment>kStepRemoveWord</comment>
            <extracomment>Key App.kStepRemoveWord.
Used in mainwindow/ui/MainWindowEditMenu.cpp, wordlists/ui/WordListViews.cpp.</extracomment>
            <translation>Woord verwijderen</translation>
        </message>
        <message>
            <source>Relocate Word</source>
            <comment>kStepRelocateWord</comment>
            <extracomment>Key App.kStepRelocateWord.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Woord verplaatsen</translation>
        </message>
        <message>
            <source>Regenerate</source>
            <comment>kStepRegenerate</comment>
            <extracomment>Key App.kStepRegenerate.
Used in dialogs/ui/CurrentWnd.cpp, host/DocumentEdits.h, mainwindow/ui/MainWindowEditMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Opnieuw maken</translation>
        </message>
        <message>
            <source>Place Word</source>
            <comment>kStepPlaceWord</comment>
            <extracomment>Key App.kStepPlaceWord.
Used in gridview/GridView.cpp, model/ManualPlacement.cpp.</extracomment>
            <translation>Woord plaatsen</translation>
        </message>
        <message>
            <source>Edit Clues</source>
            <comment>kStepEditClues</comment>
            <extracomment>Key App.kStepEditClues.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Omschrijvingen bewerken</translation>
        </message>
        <message>
            <source>Apply Shape</source>
            <comment>kStepApplyShape</comment>
            <extracomment>Key App.kStepApplyShape.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Vorm toepassen</translation>
        </message>
        <message>
            <source>Remove Shape</source>
            <comment>kStepRemoveShape</comment>
            <extracomment>Key App.kStepRemoveShape.
Used in dialogs/ui/ShapeWnd.cpp, mainwindow/ui/MainWindowOptionsMenu.cpp.</extracomment>
            <translation>Vorm verwijderen</translation>
        </message>
        <message>
            <source>Puzzle Size</source>
            <comment>kStepGridSize</comment>
            <extracomment>Key App.kStepGridSize.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Puzzelgrootte</translation>
        </message>
        <message>
            <source>Letter Case</source>
            <comment>kStepLetterCase</comment>
            <extracomment>Key App.kStepLetterCase.
Used in printoptions/ui/OptionsSheet.cpp.</extracomment>
            <translation>Hoofd-/kleine letters</translation>
        </message>
        <message>
            <source>Import</source>
            <comment>kStepImport</comment>
            <extracomment>Key App.kStepImport.
Used in dictionary/ui/ImportPreviewWnd.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Importeren</translation>
        </message>
        <message>
            <source>Load Word List</source>
            <comment>kStepLoadList</comment>
            <extracomment>Key App.kStepLoadList.
Used in dialogs/WordSource.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Woordenlijst laden</translation>
        </message>
        <message>
            <source>Edit Word List</source>
            <comment>kStepEditWordList</comment>
            <extracomment>Key App.kStepEditWordList.
Used in dialogs/WordListEditor.cpp.</extracomment>
            <translation>Woordenlijst bewerken</translation>
        </message>
        <message>
            <source>Add Picture</source>
            <comment>kStepAddPicture</comment>
            <extracomment>Key App.kStepAddPicture.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Afbeelding toevoegen</translation>
        </message>
        <message>
            <source>Remove Picture</source>
            <comment>kStepRemovePicture</comment>
            <extracomment>Key App.kStepRemovePicture.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Afbeelding verwijderen</translation>
        </message>
        <message>
            <source>Title and Instructions</source>
            <comment>kStepTitle</comment>
            <extracomment>Key App.kStepTitle.
Used in printoptions/ui/OptionsSheet.cpp.</extracomment>
            <translation>Titel en opdracht</translation>
        </message>
        <message>
            <source>Clear Unused List</source>
            <comment>kStepClearUnused</comment>
            <extracomment>Key App.kStepClearUnused.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp.</extracomment>
            <translation>Ongebruikte lijst wissen</translation>
        </message>
        <message>
            <source>The word you entered has a character that no square of the grid can hold, such as an emoji. Please re-enter the word without it.
</source>
            <comment>kErrorAlertNoSquare</comment>
            <extracomment>Key App.kErrorAlertNoSquare.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Het ingevoerde woord bevat een teken dat geen vakje van het raster kan bevatten, zoals een emoji. Voer het woord opnieuw in zonder dat teken.
</translation>
        </message>
        <message>
            <source>Interface Language</source>
            <comment>kInterfaceLanguage</comment>
            <extracomment>Key App.kInterfaceLanguage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Interfacetaal</translation>
        </message>
        <message>
            <source>System language</source>
            <comment>kSystemLanguage</comment>
            <extracomment>Key App.kSystemLanguage.
Used in text/InterfaceLanguage.cpp.</extracomment>
            <translation>Systeemtaal</translation>
        </message>
        <message>
            <source>Quorvane shows the language you chose the next time it starts.</source>
            <comment>kInterfaceLanguageNextStart</comment>
            <extracomment>Key App.kInterfaceLanguageNextStart.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Quorvane toont de gekozen taal bij de volgende start.</translation>
        </message>
        <message>
            <source>The interface language could not be kept: the settings file cannot be written.</source>
            <comment>kInterfaceLanguageNotKept</comment>
            <extracomment>Key App.kInterfaceLanguageNotKept.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>De interfacetaal kon niet worden bewaard: het instellingenbestand is niet beschrijfbaar.</translation>
        </message>
        <message>
            <source>Puzzle Grid</source>
            <comment>kGridName</comment>
            <extracomment>Key App.kGridName.
Used in gridview/ui/GridCanvas.cpp.</extracomment>
            <translation>Puzzelraster</translation>
        </message>
        <message>
            <source>Arrow keys move the square cursor. While a word waits to be placed by hand, Space turns it, Return places it at the cursor and Escape sends it back.</source>
            <comment>kGridKeys</comment>
            <extracomment>Key App.kGridKeys.
Used in gridview/ui/GridCanvas.cpp.</extracomment>
            <translation>De pijltoetsen verplaatsen de vakjescursor. Terwijl een woord wacht om met de hand te worden geplaatst, draait Spatie het, plaatst Enter het bij de cursor en stuurt Escape het terug.</translation>
        </message>
        <message>
            <source>empty</source>
            <comment>kGridEmptySquare</comment>
            <extracomment>Key App.kGridEmptySquare.
Used in gridview/GridReading.cpp.</extracomment>
            <translation>leeg</translation>
        </message>
        <message>
            <source>%1 waits to be placed going %2</source>
            <comment>kGridWaitingWord</comment>
            <extracomment>Key App.kGridWaitingWord.
Used in gridview/GridReading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 wacht op plaatsing, richting %2</translation>
        </message>
        <message>
            <source>%1 would start here going %2</source>
            <comment>kGridWaitingStart</comment>
            <extracomment>Key App.kGridWaitingStart.
Used in gridview/GridReading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 zou hier beginnen, richting %2</translation>
        </message>
        <message>
            <source>Selected word: %1, %2 %3</source>
            <comment>kGridSelectedWord</comment>
            <extracomment>Key App.kGridSelectedWord.
Used in gridview/GridReading.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Gekozen woord: %1, %2 %3</translation>
        </message>
        <message>
            <source>Return places the chosen word by hand, as dragging it to the grid does. Delete removes it.</source>
            <comment>kUnusedListKeys</comment>
            <extracomment>Key App.kUnusedListKeys.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Enter plaatst het gekozen woord met de hand, zoals het naar het raster slepen. Delete verwijdert het.</translation>
        </message>
        <message>
            <source>Word Lists</source>
            <comment>kWordLists</comment>
            <extracomment>Key App.kWordLists.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Woordenlijsten</translation>
        </message>
        <message>
            <source>This list reads right to left, and these words of it read left to right: %1. A puzzle reads one way only, so they wait on the unused list and the puzzle is laid out right to left. Give them in the list's own script to place them.</source>
            <comment>kWordsReadLeftToRight</comment>
            <extracomment>Key App.kWordsReadLeftToRight.
Used in text/WritingDirection.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Deze lijst leest van rechts naar links, en deze woorden ervan lezen van links naar rechts: %1. Een puzzel leest maar in één richting, dus wachten ze in de lijst met ongebruikte woorden en wordt de puzzel van rechts naar links ingedeeld. Geef ze in het schrift van de lijst op om ze te plaatsen.</translation>
        </message>
        <message>
            <source>This list reads left to right, and these words of it read right to left: %1. A puzzle reads one way only, so they wait on the unused list and the puzzle is laid out left to right. Give them in the list's own script to place them.</source>
            <comment>kWordsReadRightToLeft</comment>
            <extracomment>Key App.kWordsReadRightToLeft.
Used in text/WritingDirection.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Deze lijst leest van links naar rechts, en deze woorden ervan lezen van rechts naar links: %1. Een puzzel leest maar in één richting, dus wachten ze in de lijst met ongebruikte woorden en wordt de puzzel van links naar rechts ingedeeld. Geef ze in het schrift van de lijst op om ze te plaatsen.</translation>
        </message>
        <message>
            <source>The List Reads Both Ways</source>
            <comment>kListReadsBothWays</comment>
            <extracomment>Key App.kListReadsBothWays.
Used in model/ReadingWay.cpp.</extracomment>
            <translation>De lijst leest in beide richtingen</translation>
        </message>
        <message>
            <source>This crossword cannot be exported in this format</source>
            <comment>kOpenFormatRightToLeft</comment>
            <extracomment>Key App.kOpenFormatRightToLeft.
Used in documents/Documents.cpp.</extracomment>
            <translation>Deze kruiswoordpuzzel kan niet in dit formaat worden geëxporteerd</translation>
        </message>
        <message>
            <source>It reads right to left, and a crossword file of the %1 format has no way to say so: a program that opens one reads each Across answer from left to right, and would show this crossword's answers backwards. Nothing was written. Print it, or export it as a web page, to share it.</source>
            <comment>kOpenFormatRightToLeft1</comment>
            <extracomment>Key App.kOpenFormatRightToLeft1.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Hij leest van rechts naar links, en een kruiswoordbestand in het formaat %1 kan dat niet aangeven: een programma dat het opent, leest elk horizontaal antwoord van links naar rechts en zou de antwoorden van deze puzzel achterstevoren tonen. Er is niets geschreven. Druk hem af, of exporteer hem als webpagina, om hem te delen.</translation>
        </message>
        <message>
            <source>Print Preview...</source>
            <comment>kFilePrintPreview</comment>
            <extracomment>Key App.kFilePrintPreview.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Afdrukvoorbeeld...</translation>
        </message>
        <message>
            <source>Preview</source>
            <comment>kFilePrintPreviewTool</comment>
            <extracomment>Key App.kFilePrintPreviewTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Voorbeeld</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <comment>kPrintPreviewTitle</comment>
            <extracomment>Key App.kPrintPreviewTitle.
Used in kinds/ui/PrintPreview.cpp.</extracomment>
            <translation>Afdrukvoorbeeld</translation>
        </message>
    </context>
    <context>
        <name>FixedText</name>
        <message>
            <source>Jumble</source>
            <extracomment>Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Hussel</translation>
        </message>
        <message>
            <source>The default dictionary is English</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Het standaardwoordenboek is Engels</translation>
        </message>
        <message>
            <source>Click Dictionary to change</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Klik op Woordenboek om te wijzigen</translation>
        </message>
        <message>
            <source>The default dictionary is French</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Het standaardwoordenboek is Frans</translation>
        </message>
        <message>
            <source>The default dictionary is Italian</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Het standaardwoordenboek is Italiaans</translation>
        </message>
        <message>
            <source>The default dictionary is German</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Het standaardwoordenboek is Duits</translation>
        </message>
        <message>
            <source>The default dictionary is Spanish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Het standaardwoordenboek is Spaans</translation>
        </message>
        <message>
            <source>The default dictionary is Dutch</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Het standaardwoordenboek is Nederlands</translation>
        </message>
        <message>
            <source>The default dictionary is Turkish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Het standaardwoordenboek is Turks</translation>
        </message>
        <message>
            <source>The default dictionary is Portuguese</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Het standaardwoordenboek is Portugees</translation>
        </message>
        <message>
            <source>The default dictionary is Swedish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Het standaardwoordenboek is Zweeds</translation>
        </message>
        <message>
            <source>The default dictionary is Polish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Het standaardwoordenboek is Pools</translation>
        </message>
        <message>
            <source>The default dictionary is Chinese</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Het standaardwoordenboek is Chinees</translation>
        </message>
        <message>
            <source>Comm</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Duo</translation>
        </message>
        <message>
            <source>Communicative Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Duo-kruiswoordpuzzel</translation>
        </message>
        <message>
            <source>Clueless</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cijfers</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cijferkruiswoordpuzzel</translation>
        </message>
        <message>
            <source>No Peeky</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Blind</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Blinde kruiswoordpuzzel</translation>
        </message>
        <message>
            <source>Standard</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Standaard</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Standaard woordzoeker</translation>
        </message>
        <message>
            <source>Clue</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Omschr.</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woordzoeker met omschrijvingen</translation>
        </message>
        <message>
            <source>Circle</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cirkel</translation>
        </message>
        <message>
            <source>Circle Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cirkelwoordzoeker</translation>
        </message>
        <message>
            <source>Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woord</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woordhussel</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Omschrijvingshussel</translation>
        </message>
        <message>
            <source>Cartoon</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cartoon</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cartoonhussel</translation>
        </message>
        <message>
            <source>Match</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Koppelen</translation>
        </message>
        <message>
            <source>Word Match</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woorden koppelen</translation>
        </message>
        <message>
            <source>Code</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Code</translation>
        </message>
        <message>
            <source>Code Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Codewoord</translation>
        </message>
        <message>
            <source>Defn</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Defin.</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Woorddefinities</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>Used in mainwindow/ui/MainToolbar.cpp.</extracomment>
            <translation>Naamloos</translation>
        </message>
        <message>
            <source>Double-Click to Edit Word</source>
            <extracomment>Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Dubbelklik om het woord te bewerken</translation>
        </message>
        <message>
            <source>Double-Click to Remove</source>
            <extracomment>Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Dubbelklik om te verwijderen</translation>
        </message>
        <message>
            <source>Bold/Underline</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Vet/onderstreept</translation>
        </message>
        <message>
            <source>Bold</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Vet</translation>
        </message>
        <message>
            <source>Plain/Underline</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Normaal/onderstreept</translation>
        </message>
        <message>
            <source>Plain</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Normaal</translation>
        </message>
        <message>
            <source>Across</source>
            <extracomment>Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Horizontaal</translation>
        </message>
        <message>
            <source>Down</source>
            <extracomment>Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Verticaal</translation>
        </message>
        <message>
            <source>Pictures</source>
            <extracomment>Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Afbeeldingen</translation>
        </message>
        <message>
            <source>Lowercase</source>
            <extracomment>Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Kleine letters</translation>
        </message>
        <message>
            <source>Uppercase</source>
            <extracomment>Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Hoofdletters</translation>
        </message>
        <message>
            <source>Puzzle Error</source>
            <extracomment>Used in text/EngineTexts.h.</extracomment>
            <translation>Puzzelfout</translation>
        </message>
        <message>
            <source>There has been a problem trying to place the words in the puzzle. Try clicking the REGENERATE button.</source>
            <extracomment>Used in text/EngineTexts.h.</extracomment>
            <translation>Er is een probleem opgetreden bij het plaatsen van de woorden in de puzzel. Klik op de knop OPNIEUW.</translation>
        </message>
        <message>
            <source>Illegal Cast Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Uitzondering: ongeldige conversie</translation>
        </message>
        <message>
            <source>Key Not Found Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Uitzondering: sleutel niet gevonden</translation>
        </message>
        <message>
            <source>Nil Object Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Uitzondering: leeg object</translation>
        </message>
        <message>
            <source>Out Of Bounds Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Uitzondering: buiten bereik</translation>
        </message>
        <message>
            <source>Out Of Memory Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Uitzondering: geheugen vol</translation>
        </message>
        <message>
            <source>RegEx Search Pattern Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Uitzondering: RegEx-zoekpatroon</translation>
        </message>
        <message>
            <source>RegEx Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Uitzondering: RegEx</translation>
        </message>
        <message>
            <source>Type Mismatch Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Uitzondering: typen komen niet overeen</translation>
        </message>
        <message>
            <source>Unsupported Format Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Uitzondering: formaat niet ondersteund</translation>
        </message>
        <message>
            <source>Runtime Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Uitzondering tijdens uitvoering</translation>
        </message>
        <message>
            <source>Unknown Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Onbekende uitzondering</translation>
        </message>
        <message>
            <source>JPEG pictures</source>
            <extracomment>Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>JPEG-afbeeldingen</translation>
        </message>
    </context>
</TS>
