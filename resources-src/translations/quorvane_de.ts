<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <!--Glossary (Deutsch). Keep these terms when adding or changing a translation.
  crossword = Kreuzworträtsel; puzzle = Rätsel; puzzle kind = Rätselart
  find-a-word / word search = Wortsuchrätsel (Suchsel); letter grid of a find-a-word = Buchstabengitter
  grid = Gitter; square = Feld; box (printed square) = Kästchen; blackouts = Schwarzfelder
  clue = Hinweis; hint = Tipp; answer = Antwort; solution = Lösung; answer sheet = Lösungsblatt
  across = waagerecht; down = senkrecht (as in the print table)
  word list = Wortliste; unused words = unbenutzte Wörter; dictionary = Wörterbuch
  jumble (word jumble) = Buchstabensalat; scramble = Wortsalat; code words = Codewörter
  secret word = Lösungswort; secret message = Geheimbotschaft; code table = Codetabelle
  communicative crossword = Partner-Kreuzworträtsel; clueless crossword = Zahlen-Kreuzworträtsel
  no peeky crossword = Blind-Kreuzworträtsel; circle find-a-word = Kreis-Wortsuchrätsel
  clue find-a-word = Wortsuchrätsel mit Hinweisen; word match = Wortzuordnung; word definitions = Wortdefinitionen
  cartoon jumble = Cartoon-Buchstabensalat; clue jumble = Buchstabensalat mit Hinweisen
  standard / anagram / mystery clues = normale / Anagramm- / Lückenhinweise
  shape = Form; graphic = Grafik; picture = Bild; background = Hintergrund
  instructions = Anleitung; title = Titel; footer = Fußzeile; border = Rahmen
  print language = Drucksprache; interface language = Sprache der Oberfläche
  manual mode = manueller Modus; regenerate = neu erzeugen; relocate = versetzen; place = platzieren
  best layout = Beste Anordnung; player file = Spieler-Datei; web page = Webseite
  File, Edit, Options, Help = Datei, Bearbeiten, Optionen, Hilfe; Preferences = Einstellungen
  Open, Save, Save As, Print, Cancel, Quit = Öffnen, Speichern, Speichern unter, Drucken, Abbrechen, Beenden
  Undo, Redo, Cut, Copy, Paste, Select All = Rückgängig, Wiederherstellen, Ausschneiden, Kopieren, Einfügen, Alles auswählen
  Tab/colon separated = tabulatorgetrennt / doppelpunktgetrennt
Address: the teacher is "Sie"; texts a pupil reads (sheets, the player) use "du", as the print table does.
Program name Quorvane and the formats ipuz, .puz, PDF, HTML stay as they are.-->
    <context>
        <name>App</name>
        <message>
            <source>File</source>
            <comment>kFile</comment>
            <extracomment>Key App.kFile.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Edit</source>
            <comment>kEdit</comment>
            <extracomment>Key App.kEdit.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>kOptions</comment>
            <extracomment>Key App.kOptions.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Extra Puzzles</source>
            <comment>kExtraPuzzles</comment>
            <extracomment>Key App.kExtraPuzzles.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Weitere Rätsel</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>kHelp</comment>
            <extracomment>Key App.kHelp.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kFileSave</comment>
            <extracomment>Key App.kFileSave.
Used in mainwindow/ui/MainWindowCommandTable.cpp, text/Catalogue.cpp.</extracomment>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>New</source>
            <comment>kFileNew</comment>
            <extracomment>Key App.kFileNew.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Neu</translation>
        </message>
        <message>
            <source>Open...</source>
            <comment>kFileOpen</comment>
            <extracomment>Key App.kFileOpen.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ShapeWnd.cpp, documents/Documents.cpp and 1 more.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Öffnen...</translation>
        </message>
        <message>
            <source>Save As...</source>
            <comment>kFileSaveAs</comment>
            <extracomment>Key App.kFileSaveAs.
Used in documents/Documents.cpp, mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Speichern unter...</translation>
        </message>
        <message>
            <source>Save As Player File...</source>
            <comment>kFileSaveAsPlayer</comment>
            <extracomment>Key App.kFileSaveAsPlayer.
Used in documents/Documents.cpp, mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Als Spieler-Datei speichern...</translation>
        </message>
        <message>
            <source>Print...</source>
            <comment>kFilePrint</comment>
            <extracomment>Key App.kFilePrint.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Drucken...</translation>
        </message>
        <message>
            <source>Page Setup...</source>
            <comment>kFilePageSetup</comment>
            <extracomment>Key App.kFilePageSetup.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Seite einrichten...</translation>
        </message>
        <message>
            <source>Import Word/Clue List</source>
            <comment>kFileImportWCList</comment>
            <extracomment>Key App.kFileImportWCList.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Wort-/Hinweisliste importieren</translation>
        </message>
        <message>
            <source>Import List From Clipboard</source>
            <comment>kFileImportListClipboard</comment>
            <extracomment>Key App.kFileImportListClipboard.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Liste aus der Zwischenablage importieren</translation>
        </message>
        <message>
            <source>Export As HTML</source>
            <comment>kFileExporthtml</comment>
            <extracomment>Key App.kFileExporthtml.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/PlayableSet.cpp, webexport/StaticPage.cpp.</extracomment>
            <translation>Als HTML exportieren</translation>
        </message>
        <message>
            <source>Export Word/Clue List</source>
            <comment>kFileExportWordClueList</comment>
            <extracomment>Key App.kFileExportWordClueList.
Used in mainwindow/ui/MainWindowCommandTable.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Wort-/Hinweisliste exportieren</translation>
        </message>
        <message>
            <source>Export</source>
            <comment>kFileExport</comment>
            <extracomment>Key App.kFileExport.
Used in mainwindow/ui/MainWindowCommandTable.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Quit</source>
            <comment>kFileQuit</comment>
            <extracomment>Key App.kFileQuit.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Tab Separated...</source>
            <comment>kFileExportTabSeparated</comment>
            <extracomment>Key App.kFileExportTabSeparated.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Tabulatorgetrennt...</translation>
        </message>
        <message>
            <source>Colon Separated...</source>
            <comment>kFileExportColonSeparated</comment>
            <extracomment>Key App.kFileExportColonSeparated.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Doppelpunktgetrennt...</translation>
        </message>
        <message>
            <source>Static Web Page...</source>
            <comment>kFileStaticWebPage</comment>
            <extracomment>Key App.kFileStaticWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Statische Webseite...</translation>
        </message>
        <message>
            <source>Colon Separated...</source>
            <comment>kFileImportColonSeparated</comment>
            <extracomment>Key App.kFileImportColonSeparated.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Doppelpunktgetrennt...</translation>
        </message>
        <message>
            <source>Tab Separated...</source>
            <comment>kFileImportTabSeparated</comment>
            <extracomment>Key App.kFileImportTabSeparated.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Tabulatorgetrennt...</translation>
        </message>
        <message>
            <source>Word List Only...</source>
            <comment>kFileExportWordListOnly</comment>
            <extracomment>Key App.kFileExportWordListOnly.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Nur Wortliste...</translation>
        </message>
        <message>
            <source>Formatted Clues...</source>
            <comment>kFileExportFormatClues</comment>
            <extracomment>Key App.kFileExportFormatClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Formatierte Hinweise...</translation>
        </message>
        <message>
            <source>Cut</source>
            <comment>kEditCut</comment>
            <extracomment>Key App.kEditCut.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>kEditCopy</comment>
            <extracomment>Key App.kEditCopy.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>kEditPaste</comment>
            <extracomment>Key App.kEditPaste.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Select All</source>
            <comment>kEditSelectAll</comment>
            <extracomment>Key App.kEditSelectAll.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Alles auswählen</translation>
        </message>
        <message>
            <source>Copy Puzzle</source>
            <comment>kEditCopyPuzzle</comment>
            <extracomment>Key App.kEditCopyPuzzle.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Rätsel kopieren</translation>
        </message>
        <message>
            <source>Copy Solution</source>
            <comment>kEditCopySolution</comment>
            <extracomment>Key App.kEditCopySolution.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Lösung kopieren</translation>
        </message>
        <message>
            <source>Copy Crossword</source>
            <comment>kEditCopyCrossword</comment>
            <extracomment>Key App.kEditCopyCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Kreuzworträtsel kopieren</translation>
        </message>
        <message>
            <source>Copy Clues</source>
            <comment>kEditCopyClues</comment>
            <extracomment>Key App.kEditCopyClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Hinweise kopieren</translation>
        </message>
        <message>
            <source>Puzzle Size...</source>
            <comment>kEditPuzzleSize</comment>
            <extracomment>Key App.kEditPuzzleSize.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Rätselgröße...</translation>
        </message>
        <message>
            <source>Regenerate Puzzle</source>
            <comment>kEditRegeneratePuzzle</comment>
            <extracomment>Key App.kEditRegeneratePuzzle.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Rätsel neu erzeugen</translation>
        </message>
        <message>
            <source>Remove Last Word</source>
            <comment>kEditRemoveWord</comment>
            <extracomment>Key App.kEditRemoveWord.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Letztes Wort entfernen</translation>
        </message>
        <message>
            <source>Relocate Last Word</source>
            <comment>kEditRelocateWord</comment>
            <extracomment>Key App.kEditRelocateWord.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Letztes Wort versetzen</translation>
        </message>
        <message>
            <source>Manual Mode...</source>
            <comment>kEditManualMode</comment>
            <extracomment>Key App.kEditManualMode.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Manueller Modus...</translation>
        </message>
        <message>
            <source>Preferences...</source>
            <comment>kEditPreferences</comment>
            <extracomment>Key App.kEditPreferences.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Einstellungen...</translation>
        </message>
        <message>
            <source>Random Order</source>
            <comment>kEditRegenRandomOrder</comment>
            <extracomment>Key App.kEditRegenRandomOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Zufällige Reihenfolge</translation>
        </message>
        <message>
            <source>Alphabetical Order</source>
            <comment>kEditRegenAlphaOrder</comment>
            <extracomment>Key App.kEditRegenAlphaOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Alphabetische Reihenfolge</translation>
        </message>
        <message>
            <source>Word Length Order</source>
            <comment>kEditRegenWordLenOrder</comment>
            <extracomment>Key App.kEditRegenWordLenOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Nach Wortlänge</translation>
        </message>
        <message>
            <source>Small-Big</source>
            <comment>kEditRegenWordLen09</comment>
            <extracomment>Key App.kEditRegenWordLen09.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Kurz-Lang</translation>
        </message>
        <message>
            <source>Big-Small</source>
            <comment>kEditRegenWordLen90</comment>
            <extracomment>Key App.kEditRegenWordLen90.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Lang-Kurz</translation>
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
            <translation>Automatisch erstellen...</translation>
        </message>
        <message>
            <source>Create Wordlist</source>
            <comment>kOptionsCreateWordlist</comment>
            <extracomment>Key App.kOptionsCreateWordlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Wortliste erstellen</translation>
        </message>
        <message>
            <source>Edit Wordlist</source>
            <comment>kOptionsEditWordlist</comment>
            <extracomment>Key App.kOptionsEditWordlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Wortliste bearbeiten</translation>
        </message>
        <message>
            <source>Clear Unused Words</source>
            <comment>kOptionsClearUnusedlist</comment>
            <extracomment>Key App.kOptionsClearUnusedlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Unbenutzte Wörter löschen</translation>
        </message>
        <message>
            <source>Add Graphic</source>
            <comment>kOptionsAddGraphic</comment>
            <extracomment>Key App.kOptionsAddGraphic.
Used in gridview/GridView.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Grafik hinzufügen</translation>
        </message>
        <message>
            <source>Remove Graphic</source>
            <comment>kOptionsRemoveGraphic</comment>
            <extracomment>Key App.kOptionsRemoveGraphic.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Grafik entfernen</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <comment>kOptionsAddShape</comment>
            <extracomment>Key App.kOptionsAddShape.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Form hinzufügen</translation>
        </message>
        <message>
            <source>Remove Shape</source>
            <comment>kOptionsRemoveShape</comment>
            <extracomment>Key App.kOptionsRemoveShape.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Form entfernen</translation>
        </message>
        <message>
            <source>Edit Clues...</source>
            <comment>kOptionsEditClues</comment>
            <extracomment>Key App.kOptionsEditClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Hinweise bearbeiten...</translation>
        </message>
        <message>
            <source>Grid Graphics</source>
            <comment>kOptionsGridGraphics</comment>
            <extracomment>Key App.kOptionsGridGraphics.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Gittergrafik</translation>
        </message>
        <message>
            <source>On</source>
            <comment>kOptionsGridGraphicsOn</comment>
            <extracomment>Key App.kOptionsGridGraphicsOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>kOptionsGridGraphicsOff</comment>
            <extracomment>Key App.kOptionsGridGraphicsOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <comment>kExtraFindaword</comment>
            <extracomment>Key App.kExtraFindaword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Standard-Wortsuchrätsel</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <comment>kExtraClueFindaword</comment>
            <extracomment>Key App.kExtraClueFindaword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Wortsuchrätsel mit Hinweisen</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <comment>kExtraCluelessCrossword</comment>
            <extracomment>Key App.kExtraCluelessCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Zahlen-Kreuzworträtsel</translation>
        </message>
        <message>
            <source>Clue Scramble</source>
            <comment>kExtraClueScramble</comment>
            <extracomment>Key App.kExtraClueScramble.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Wortsalat mit Hinweisen</translation>
        </message>
        <message>
            <source>Word Match</source>
            <comment>kExtraWordMatch</comment>
            <extracomment>Key App.kExtraWordMatch.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Wortzuordnung</translation>
        </message>
        <message>
            <source>Code Words</source>
            <comment>kExtraCodeWords</comment>
            <extracomment>Key App.kExtraCodeWords.
Used in kinds/PuzzleKinds.cpp, render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Codewörter</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <comment>kExtraWordDefinition</comment>
            <extracomment>Key App.kExtraWordDefinition.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Wortdefinitionen</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <comment>kExtraWordJumble</comment>
            <extracomment>Key App.kExtraWordJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Buchstabensalat</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <comment>kExtraClueJumble</comment>
            <extracomment>Key App.kExtraClueJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Buchstabensalat mit Hinweisen</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <comment>kExtraCartoonJumble</comment>
            <extracomment>Key App.kExtraCartoonJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cartoon-Buchstabensalat</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <comment>kExtraNoPeekyCrossword</comment>
            <extracomment>Key App.kExtraNoPeekyCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Blind-Kreuzworträtsel</translation>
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
            <translation>Nach Updates suchen...</translation>
        </message>
        <message>
            <source>Web Support...</source>
            <comment>kHelpWebSupport</comment>
            <extracomment>Key App.kHelpWebSupport.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Hilfe im Web...</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <comment>kHelpAbout</comment>
            <extracomment>Key App.kHelpAbout.
Used in mainwindow/ui/About.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Über Quorvane</translation>
        </message>
        <message>
            <source>Prefs</source>
            <comment>kEditPreferencesTool</comment>
            <extracomment>Key App.kEditPreferencesTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Einst.</translation>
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
            <translation>Erstellen</translation>
        </message>
        <message>
            <source>Edit</source>
            <comment>kOptionsEditWordlistToolbar</comment>
            <extracomment>Key App.kOptionsEditWordlistToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Size</source>
            <comment>kEditPuzzleSizeToolbar</comment>
            <extracomment>Key App.kEditPuzzleSizeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Regenerate</source>
            <comment>kEditRegeneratePuzzleToolbar</comment>
            <extracomment>Key App.kEditRegeneratePuzzleToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Neu erzeugen</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kOptionsEditCluesToolbar</comment>
            <extracomment>Key App.kOptionsEditCluesToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Hinweise</translation>
        </message>
        <message>
            <source>Graphic</source>
            <comment>kOptionsAddGraphicToolbar</comment>
            <extracomment>Key App.kOptionsAddGraphicToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Grafik</translation>
        </message>
        <message>
            <source>No Graphic</source>
            <comment>kOptionsRemoveGraphicToolbar</comment>
            <extracomment>Key App.kOptionsRemoveGraphicToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Keine Grafik</translation>
        </message>
        <message>
            <source>Relocate</source>
            <comment>kEditRelocateWordToolbar</comment>
            <extracomment>Key App.kEditRelocateWordToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Versetzen</translation>
        </message>
        <message>
            <source>Remove</source>
            <comment>kEditRemoveWordToolbar</comment>
            <extracomment>Key App.kEditRemoveWordToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Manual</source>
            <comment>kEditManualModeToolbar</comment>
            <extracomment>Key App.kEditManualModeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Manuell</translation>
        </message>
        <message>
            <source>Shape</source>
            <comment>kOptionsAddShapeToolbar</comment>
            <extracomment>Key App.kOptionsAddShapeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Form</translation>
        </message>
        <message>
            <source>Puzzles</source>
            <comment>kExtraPuzzles2</comment>
            <extracomment>Key App.kExtraPuzzles2.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Rätsel</translation>
        </message>
        <message>
            <source>Size</source>
            <comment>kSize</comment>
            <extracomment>Key App.kSize.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Current</source>
            <comment>kCurrent</comment>
            <extracomment>Key App.kCurrent.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Aktuell</translation>
        </message>
        <message>
            <source>Unused</source>
            <comment>kUnused</comment>
            <extracomment>Key App.kUnused.
Used in mainwindow/ui/MainWindow.cpp, model/BestLayoutApply.cpp, model/DocumentLife.cpp, model/Engine.cpp and 3 more.</extracomment>
            <translation>Unbenutzt</translation>
        </message>
        <message>
            <source>Current Clue</source>
            <comment>kCurrentClue</comment>
            <extracomment>Key App.kCurrentClue.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Aktueller Hinweis</translation>
        </message>
        <message>
            <source>Word Entry</source>
            <comment>kWordEntry</comment>
            <extracomment>Key App.kWordEntry.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Worteingabe</translation>
        </message>
        <message>
            <source>Wordlist</source>
            <comment>kWordList</comment>
            <extracomment>Key App.kWordList.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ui/DictionaryWindow.cpp, mainwindow/ui/MainWindow.cpp, model/BestLayoutApply.cpp and 9 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Wortliste</translation>
        </message>
        <message>
            <source>Enter Words Here</source>
            <comment>kEnterWordsHere</comment>
            <extracomment>Key App.kEnterWordsHere.
Used in dialogs/ui/CreateWnd.cpp, mainwindow/ui/MainWindow.cpp, wordlists/WordEntry.cpp, wordlists/ui/EditFieldCentred.cpp.</extracomment>
            <translation>Wörter hier eingeben</translation>
        </message>
        <message>
            <source>Save your crossword before closing?</source>
            <comment>kSaveChanges</comment>
            <extracomment>Key App.kSaveChanges.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Kreuzworträtsel vor dem Schließen speichern?</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kSave</comment>
            <extracomment>Key App.kSave.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/SaveChanges.cpp, dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <comment>kDoNotSave</comment>
            <extracomment>Key App.kDoNotSave.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Nicht speichern</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>kCancel</comment>
            <extracomment>Key App.kCancel.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ManualWnd.cpp and 28 more.</extracomment>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Wordlist Only</source>
            <comment>kWordlistOnly</comment>
            <extracomment>Key App.kWordlistOnly.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Nur Wortliste</translation>
        </message>
        <message>
            <source>Wordlist + Clues</source>
            <comment>kWordlistClues</comment>
            <extracomment>Key App.kWordlistClues.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Wortliste + Hinweise</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <comment>kDictionary</comment>
            <extracomment>Key App.kDictionary.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CurrentWnd.cpp, dictionary/ui/DictionaryWindow.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Wörterbuch</translation>
        </message>
        <message>
            <source>You can auto-create a Crossword by selecting one of the following options.</source>
            <comment>kAutoInstruct1</comment>
            <extracomment>Key App.kAutoInstruct1.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Sie können ein Kreuzworträtsel automatisch erstellen, indem Sie eine der folgenden Möglichkeiten wählen.</translation>
        </message>
        <message>
            <source>Create a Crossword from a wordlist.
Format: One word per line</source>
            <comment>kAutoInstruct2</comment>
            <extracomment>Key App.kAutoInstruct2.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CreateWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>Kreuzworträtsel aus einer Wortliste erstellen.
Format: ein Wort pro Zeile</translation>
        </message>
        <message>
            <source>Create a Crossword from a wordlist including clues. 
Format = Word : Clue</source>
            <comment>kAutoInstruct3</comment>
            <extracomment>Key App.kAutoInstruct3.
Used in dialogs/ui/AutoWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>Kreuzworträtsel aus einer Wortliste mit Hinweisen erstellen. 
Format = Wort : Hinweis</translation>
        </message>
        <message>
            <source>Create a Crossword from the built-in dictionary.</source>
            <comment>kAutoInstruct4</comment>
            <extracomment>Key App.kAutoInstruct4.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Kreuzworträtsel aus dem eingebauten Wörterbuch erstellen.</translation>
        </message>
        <message>
            <source>Create/Edit Wordlist</source>
            <comment>kCreateEditWordlistWnd</comment>
            <extracomment>Key App.kCreateEditWordlistWnd.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Wortliste erstellen/bearbeiten</translation>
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
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Change</source>
            <comment>kChange</comment>
            <extracomment>Key App.kChange.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Remove All</source>
            <comment>kClearAll</comment>
            <extracomment>Key App.kClearAll.
Used in dialogs/ui/CreateWnd.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Alle entfernen</translation>
        </message>
        <message>
            <source>Add</source>
            <comment>kAddWord</comment>
            <extracomment>Key App.kAddWord.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Apri una Lista</source>
            <comment>kOpenBtn</comment>
            <extracomment>Key App.kOpenBtn.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Liste öffnen</translation>
        </message>
        <message>
            <source>Use Current</source>
            <comment>kUseCurrent</comment>
            <extracomment>Key App.kUseCurrent.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Aktuelle verwenden</translation>
        </message>
        <message>
            <source>Use the current Crossword data</source>
            <comment>kUseCurrentHelp</comment>
            <extracomment>Key App.kUseCurrentHelp.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Die Daten des aktuellen Kreuzworträtsels verwenden</translation>
        </message>
        <message>
            <source>Manual Mode allows you to start a new word branch that is not attached to the current puzzle words. First enter a word in the space provided and select a direction you want the word to go, click OK and then click the location for the word on the puzzle grid.</source>
            <comment>kManualAdd</comment>
            <extracomment>Key App.kManualAdd.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Im manuellen Modus können Sie einen neuen Wortzweig beginnen, der nicht mit den bisherigen Wörtern des Rätsels verbunden ist. Geben Sie zuerst ein Wort in das Feld ein und wählen Sie die Richtung des Wortes, klicken Sie auf OK und dann auf die Stelle im Rätselgitter, an der das Wort stehen soll.</translation>
        </message>
        <message>
            <source>Enter Word:</source>
            <comment>kManualEnterWord</comment>
            <extracomment>Key App.kManualEnterWord.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Wort eingeben:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <comment>kManualDirection</comment>
            <extracomment>Key App.kManualDirection.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Richtung:</translation>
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
            <translation>Senkrecht</translation>
        </message>
        <message>
            <source>Across</source>
            <comment>kHorizontal</comment>
            <extracomment>Key App.kHorizontal.
Used in dialogs/ui/ManualWnd.cpp, gridview/GridReading.cpp, gridview/GridView.cpp, preferences/ui/PreferenceWnd.cpp and 1 more.</extracomment>
            <translation>Waagerecht</translation>
        </message>
        <message>
            <source>Design Suggestion</source>
            <comment>kDesignSuggestion</comment>
            <extracomment>Key App.kDesignSuggestion.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Gestaltungstipp</translation>
        </message>
        <message>
            <source>Place your first word in a location that allows easy branching, not too close to the edges.</source>
            <comment>kDesignSuggestion1</comment>
            <extracomment>Key App.kDesignSuggestion1.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Setzen Sie das erste Wort an eine Stelle, von der aus leicht weitere Wörter abzweigen können, nicht zu nah am Rand.</translation>
        </message>
        <message>
            <source>Adding A Shape</source>
            <comment>kAddShapeMsg</comment>
            <extracomment>Key App.kAddShapeMsg.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Form hinzufügen</translation>
        </message>
        <message>
            <source>Create or load a shape for the current wordlist, all words may not fit.</source>
            <comment>kAddShapeMsg1</comment>
            <extracomment>Key App.kAddShapeMsg1.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Erstellen oder laden Sie eine Form für die aktuelle Wortliste; eventuell passen nicht alle Wörter hinein.</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kGraphicMsg</comment>
            <extracomment>Key App.kGraphicMsg.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Seitenverhältnis der Hintergrundgrafik beibehalten?</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kGraphicMsg1</comment>
            <extracomment>Key App.kGraphicMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Seitenverhältnis der Hintergrundgrafik beibehalten?</translation>
        </message>
        <message>
            <source>Or stretch it to fit the area?</source>
            <comment>kGraphicMsg2</comment>
            <extracomment>Key App.kGraphicMsg2.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Oder soll sie auf die Fläche gestreckt werden?</translation>
        </message>
        <message>
            <source>Proportional</source>
            <comment>kGraphicMsg3</comment>
            <extracomment>Key App.kGraphicMsg3.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Proportional</translation>
        </message>
        <message>
            <source>Stretch</source>
            <comment>kGraphicMsg4</comment>
            <extracomment>Key App.kGraphicMsg4.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Strecken</translation>
        </message>
        <message>
            <source>Relocation Error</source>
            <comment>kRelocateError</comment>
            <extracomment>Key App.kRelocateError.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Fehler beim Versetzen</translation>
        </message>
        <message>
            <source>There has been a Relocation Error</source>
            <comment>kRelocateError1</comment>
            <extracomment>Key App.kRelocateError1.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Beim Versetzen ist ein Fehler aufgetreten.</translation>
        </message>
        <message>
            <source>Printing Error</source>
            <comment>kPrintErrorMsg</comment>
            <extracomment>Key App.kPrintErrorMsg.
Used in kinds/ui/PrintReport.cpp, printoptions/KindPrintSetUp.cpp, printoptions/PrintOptions.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 5 more.</extracomment>
            <translation>Druckfehler</translation>
        </message>
        <message>
            <source>There is no puzzle to print yet.</source>
            <comment>kPrintErrorMsg1</comment>
            <extracomment>Key App.kPrintErrorMsg1.
Used in printoptions/KindPrintSetUp.cpp, printoptions/PrintOptions.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/JumbleOptionsWnd.cpp and 3 more.</extracomment>
            <translation>Es gibt noch kein Rätsel zum Drucken.</translation>
        </message>
        <message>
            <source>Save Message</source>
            <comment>kSaveMsg</comment>
            <extracomment>Key App.kSaveMsg.
Used in dictionary/ui/DictionaryWindow.cpp, documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>You have not created a puzzle to SAVE, start adding a few words.</source>
            <comment>kSaveMsg1</comment>
            <extracomment>Key App.kSaveMsg1.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Sie haben noch kein Rätsel zum SPEICHERN erstellt. Fügen Sie zuerst einige Wörter hinzu.</translation>
        </message>
        <message>
            <source>Quorvane Help Not Found.</source>
            <comment>kHelpMsg</comment>
            <extracomment>Key App.kHelpMsg.
Used in mainwindow/ui/MainWindowHelpMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Die Quorvane-Hilfe wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>Locate/download the RUrodEzo.pdf for an explanation of the program features and for sample printouts.</source>
            <comment>kHelpMsg1</comment>
            <extracomment>Key App.kHelpMsg1.
Used in mainwindow/ui/MainWindowHelpMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Suchen oder laden Sie die Datei RUrodEzo.pdf herunter: Sie erklärt die Funktionen des Programms und enthält Beispielausdrucke.</translation>
        </message>
        <message>
            <source>Locate/download the QVXSamples.pdf for sample printouts.</source>
            <comment>kHelpMsg3</comment>
            <extracomment>Key App.kHelpMsg3.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Suchen oder laden Sie die Datei QVXSamples.pdf mit Beispielausdrucken herunter.</translation>
        </message>
        <message>
            <source>Quorvane Help. Samples not Found.</source>
            <comment>kHelpMsg2</comment>
            <extracomment>Key App.kHelpMsg2.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Quorvane-Hilfe: Beispiele nicht gefunden.</translation>
        </message>
        <message>
            <source>Heading Size Error</source>
            <comment>kHeadingSize</comment>
            <extracomment>Key App.kHeadingSize.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Fehler bei der Überschriftgröße</translation>
        </message>
        <message>
            <source>Puzzle Heading too long for the selected Font size.</source>
            <comment>kHeadingSize1</comment>
            <extracomment>Key App.kHeadingSize1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Die Überschrift des Rätsels ist für die gewählte Schriftgröße zu lang.</translation>
        </message>
        <message>
            <source>Word Entry Error</source>
            <comment>kWordEntryError</comment>
            <extracomment>Key App.kWordEntryError.
Used in documents/Documents.cpp, gridview/GridView.cpp, model/Engine.cpp.</extracomment>
            <translation>Fehler bei der Worteingabe</translation>
        </message>
        <message>
            <source>The Word will not fit in the chosen location! Try again.</source>
            <comment>kWordEntryError1</comment>
            <extracomment>Key App.kWordEntryError1.
Used in documents/Documents.cpp, model/Engine.cpp.</extracomment>
            <translation>Das Wort passt nicht an die gewählte Stelle! Versuchen Sie es noch einmal.</translation>
        </message>
        <message>
            <source>Invalid File Error</source>
            <comment>kInvalidFileError</comment>
            <extracomment>Key App.kInvalidFileError.
Used in documents/Documents.cpp.</extracomment>
            <translation>Ungültige Datei</translation>
        </message>
        <message>
            <source>Try Importing Old QV Files from the File menu option.</source>
            <comment>kInvalidFileError1</comment>
            <extracomment>Key App.kInvalidFileError1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Versuchen Sie, alte QV-Dateien über das Menü „Datei“ zu importieren.</translation>
        </message>
        <message>
            <source>Deletion Error</source>
            <comment>kDeleteError</comment>
            <extracomment>Key App.kDeleteError.
Used in model/RemoveRelocate.cpp.</extracomment>
            <translation>Fehler beim Löschen</translation>
        </message>
        <message>
            <source>You can't delete the first word. Select NEW Crossword to start again.</source>
            <comment>kDeleteError1</comment>
            <extracomment>Key App.kDeleteError1.
Used in model/RemoveRelocate.cpp.</extracomment>
            <translation>Das erste Wort kann nicht gelöscht werden. Wählen Sie NEU, um ein neues Kreuzworträtsel zu beginnen.</translation>
        </message>
        <message>
            <source>Word Selection Error</source>
            <comment>kWordJumbleError</comment>
            <extracomment>Key App.kWordJumbleError.
Used in printoptions/KindPrintSetUp.cpp, printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Fehler bei der Wortauswahl</translation>
        </message>
        <message>
            <source>Select another word to Jumble. There are insufficient letters to create the puzzle.</source>
            <comment>kWordJumbleError1</comment>
            <extracomment>Key App.kWordJumbleError1.
Used in printoptions/KindPrintSetUp.cpp, printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Wählen Sie ein anderes Wort für den Buchstabensalat. Es gibt nicht genug Buchstaben, um das Rätsel zu erstellen.</translation>
        </message>
        <message>
            <source>File Error</source>
            <comment>kFormatError</comment>
            <extracomment>Key App.kFormatError.
Used in gridview/GridView.cpp, host/OpenDocument.cpp, printoptions/ui/CartoonJumbleWnd.cpp, shell/BatchPrint.cpp and 1 more.</extracomment>
            <translation>Dateifehler</translation>
        </message>
        <message>
            <source>I can't open this fileas it is not the right format?</source>
            <comment>kFormatError1</comment>
            <extracomment>Key App.kFormatError1.
Used in gridview/GridView.cpp, host/OpenDocument.cpp, printoptions/ui/CartoonJumbleWnd.cpp, shell/BatchPrint.cpp and 1 more.</extracomment>
            <translation>Diese Datei kann nicht geöffnet werden. Hat sie vielleicht nicht das richtige Format?</translation>
        </message>
        <message>
            <source>Dictionary Error</source>
            <comment>kDictionaryError</comment>
            <extracomment>Key App.kDictionaryError.
Used in dictionary/ADictionary.cpp, dictionary/DictionaryLoading.cpp, dictionary/DictionarySearch.cpp, dictionary/FoundWords.cpp and 1 more.</extracomment>
            <translation>Wörterbuchfehler</translation>
        </message>
        <message>
            <source>No words found yet, Click SEARCH to try again or Cancel.</source>
            <comment>kDictionaryError1</comment>
            <extracomment>Key App.kDictionaryError1.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Noch keine Wörter gefunden. Klicken Sie auf SUCHEN, um es erneut zu versuchen, oder auf Abbrechen.</translation>
        </message>
        <message>
            <source>Shape Crossword Error</source>
            <comment>kShapeCrosswordError</comment>
            <extracomment>Key App.kShapeCrosswordError.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Fehler beim Form-Kreuzworträtsel</translation>
        </message>
        <message>
            <source>You can't have a shape and graphic on the same puzzle. The shape will be removed.</source>
            <comment>kShapeCrosswordError1</comment>
            <extracomment>Key App.kShapeCrosswordError1.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Ein Rätsel kann nicht zugleich eine Form und eine Grafik haben. Die Form wird entfernt.</translation>
        </message>
        <message>
            <source>Import Error</source>
            <comment>kImportErrorMsg</comment>
            <extracomment>Key App.kImportErrorMsg.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Importfehler</translation>
        </message>
        <message>
            <source>Clipboard text is in the wrong format. Try a different Import option.</source>
            <comment>kImportErrorMsg1</comment>
            <extracomment>Key App.kImportErrorMsg1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Der Text in der Zwischenablage hat das falsche Format. Versuchen Sie eine andere Importmöglichkeit.</translation>
        </message>
        <message>
            <source>Quorvane Error</source>
            <comment>kHTMLExportErrorMsg</comment>
            <extracomment>Key App.kHTMLExportErrorMsg.
Used in webexport/WebExport.cpp, webexport/ui/WebExportInstall.cpp.</extracomment>
            <translation>Quorvane-Fehler</translation>
        </message>
        <message>
            <source>There is no crossword puzzle to export.</source>
            <comment>kHTMLExportErrorMsg1</comment>
            <extracomment>Key App.kHTMLExportErrorMsg1.
Used in webexport/WebExport.cpp, webexport/ui/WebExportInstall.cpp.</extracomment>
            <translation>Es gibt kein Kreuzworträtsel zum Exportieren.</translation>
        </message>
        <message>
            <source>Puzzle Size Error</source>
            <comment>kGridSizeErrorMsg</comment>
            <extracomment>Key App.kGridSizeErrorMsg.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Fehler bei der Rätselgröße</translation>
        </message>
        <message>
            <source>The grid size has been adjusted to fit your largest word.</source>
            <comment>kGridSizeErrorMsg1</comment>
            <extracomment>Key App.kGridSizeErrorMsg1.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Die Gittergröße wurde an Ihr längstes Wort angepasst.</translation>
        </message>
        <message>
            <source>Shape Size Error</source>
            <comment>kShapeErrorMsg</comment>
            <extracomment>Key App.kShapeErrorMsg.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Fehler bei der Formgröße</translation>
        </message>
        <message>
            <source>The puzzle size is smaller than 25x20, the shape will be removed.</source>
            <comment>kShapeErrorMsg1</comment>
            <extracomment>Key App.kShapeErrorMsg1.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Das Rätsel ist kleiner als 25x20; die Form wird entfernt.</translation>
        </message>
        <message>
            <source>Puzzle Error</source>
            <comment>kCurrentEntryError</comment>
            <extracomment>Key App.kCurrentEntryError.
Used in dialogs/PrintedKind.cpp, dialogs/ui/CurrentWnd.cpp, render/games/CodeWords.cpp.</extracomment>
            <translation>Rätselfehler</translation>
        </message>
        <message>
            <source>No current puzzle to use. Create a puzzle or use the Dictionary to create one.</source>
            <comment>kCurrentEntryError1</comment>
            <extracomment>Key App.kCurrentEntryError1.
Used in dialogs/PrintedKind.cpp, dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Kein aktuelles Rätsel vorhanden. Erstellen Sie ein Rätsel oder verwenden Sie dazu das Wörterbuch.</translation>
        </message>
        <message>
            <source>You haven't entered any clues yet!
</source>
            <comment>kClueToolMsg</comment>
            <extracomment>Key App.kClueToolMsg.
Used in wordlists/ui/WordListCommands.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Sie haben noch keine Hinweise eingegeben!
</translation>
        </message>
        <message>
            <source>Relocation Error</source>
            <comment>kSetsizeMsg</comment>
            <extracomment>Key App.kSetsizeMsg.
Used in mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Fehler beim Versetzen</translation>
        </message>
        <message>
            <source>Error Alert</source>
            <comment>kErrorAlert</comment>
            <extracomment>Key App.kErrorAlert.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ShapeWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp and 10 more.</extracomment>
            <translation>Fehlermeldung</translation>
        </message>
        <message>
            <source>Import aborted.</source>
            <comment>kErrorAlert1</comment>
            <extracomment>Key App.kErrorAlert1.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ImportPreview.cpp, dictionary/ui/ImportPreviewWnd.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Import abgebrochen.</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzles size</source>
            <comment>kErrorAlert2</comment>
            <extracomment>Key App.kErrorAlert2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Das eingegebene Wort ist zu lang für die aktuelle Rätselgröße</translation>
        </message>
        <message>
            <source>Words must be more than one character.</source>
            <comment>kErrorAlert3</comment>
            <extracomment>Key App.kErrorAlert3.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.</extracomment>
            <translation>Wörter müssen mehr als ein Zeichen haben.</translation>
        </message>
        <message>
            <source>The word you entered has spaces which are not allowed. Please re-enter the word with the spaces removed.
</source>
            <comment>kErrorAlert4</comment>
            <extracomment>Key App.kErrorAlert4.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Das eingegebene Wort enthält Leerzeichen, die nicht erlaubt sind. Bitte geben Sie das Wort ohne Leerzeichen erneut ein.
</translation>
        </message>
        <message>
            <source>Double entry warning</source>
            <comment>kErrorAlert5</comment>
            <extracomment>Key App.kErrorAlert5.
Used in wordlists/WordEntry.cpp.</extracomment>
            <translation>Warnung: doppelter Eintrag</translation>
        </message>
        <message>
            <source>This word already exists, do you want to add it anyway?</source>
            <comment>kErrorAlert6</comment>
            <extracomment>Key App.kErrorAlert6.
Used in wordlists/WordEntry.cpp.</extracomment>
            <translation>Dieses Wort ist schon vorhanden. Möchten Sie es trotzdem hinzufügen?</translation>
        </message>
        <message>
            <source>Insufficient squares coloured in. It may not be possible to generate a Shape Puzzle!</source>
            <comment>kErrorAlert7</comment>
            <extracomment>Key App.kErrorAlert7.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Zu wenige Felder ausgemalt. Möglicherweise lässt sich kein Form-Rätsel erzeugen!</translation>
        </message>
        <message>
            <source>Please run on Mac OS X 10.9+</source>
            <comment>kErrorAlert10</comment>
            <extracomment>Key App.kErrorAlert10.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Bitte unter Mac OS X 10.9 oder neuer ausführen</translation>
        </message>
        <message>
            <source>The word doesn't seem to fit and has been deleted.
</source>
            <comment>kErrorAlert11</comment>
            <extracomment>Key App.kErrorAlert11.
Used in gridview/GridView.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Das Wort scheint nicht zu passen und wurde gelöscht.
</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzles size</source>
            <comment>kErrorAlert12</comment>
            <extracomment>Key App.kErrorAlert12.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Das eingegebene Wort ist zu lang für die aktuelle Rätselgröße</translation>
        </message>
        <message>
            <source>The file that you have just Opened appears to be in the wrong format. The Zorveth will try extract as many words as possible.
</source>
            <comment>kErrorAlert13</comment>
            <extracomment>Key App.kErrorAlert13.
Used in wordlists/WordLists.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Die soeben geöffnete Datei scheint das falsche Format zu haben. Zorveth versucht, so viele Wörter wie möglich zu übernehmen.
</translation>
        </message>
        <message>
            <source>Your picture was saved.</source>
            <comment>kErrorAlert14</comment>
            <extracomment>Key App.kErrorAlert14.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Ihr Bild wurde gespeichert.</translation>
        </message>
        <message>
            <source>Your picture was not saved.</source>
            <comment>kErrorAlert15</comment>
            <extracomment>Key App.kErrorAlert15.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Ihr Bild wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>Web Page Exports are only available for Standard Crossword Puzzles.
</source>
            <comment>kErrorAlert16</comment>
            <extracomment>Key App.kErrorAlert16.
Used in webexport/PlayableSet.cpp, webexport/StaticPage.cpp, webexport/WebExport.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Der Export als Webseite ist nur für Standard-Kreuzworträtsel möglich.
</translation>
        </message>
        <message>
            <source>There is no graphic to remove.</source>
            <comment>kErrorAlert17</comment>
            <extracomment>Key App.kErrorAlert17.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Es gibt keine Grafik zum Entfernen.</translation>
        </message>
        <message>
            <source>This is not a Version 3 or Version 4 Crossword File.</source>
            <comment>kErrorAlert18</comment>
            <extracomment>Key App.kErrorAlert18.
Used in documents/Documents.cpp.</extracomment>
            <translation>Dies ist keine Kreuzworträtsel-Datei der Version 3 oder 4.</translation>
        </message>
        <message>
            <source>You have loaded a wordlist but you still need to add the CLUES.
Close this window and add the clues before printing.</source>
            <comment>kErrorAlert19</comment>
            <extracomment>Key App.kErrorAlert19.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).</extracomment>
            <translation>Sie haben eine Wortliste geladen, müssen aber noch die HINWEISE hinzufügen.
Schließen Sie dieses Fenster und fügen Sie die Hinweise vor dem Drucken hinzu.</translation>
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
            <translation>Das Definitionsrätsel wird gedruckt, mit dieser Möglichkeit gibt es aber KEINE Lösung.
Das beste Ergebnis erhalten Sie, wenn Sie ein vollständiges Kreuzworträtsel erstellen und die Schaltfläche „Aktuelle“ verwenden.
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
            <translation>Der Wortsalat mit Hinweisen wird gedruckt, mit dieser Möglichkeit gibt es aber KEINE Hinweise.
Das beste Ergebnis erhalten Sie, wenn Sie ein vollständiges Kreuzworträtsel erstellen und die Schaltfläche „Aktuelle“ verwenden.
</translation>
        </message>
        <message>
            <source>Click on an empty square!</source>
            <comment>kErrorAlert22</comment>
            <extracomment>Key App.kErrorAlert22.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Klicken Sie auf ein leeres Feld!</translation>
        </message>
        <message>
            <source>Open Dictionary</source>
            <comment>kOpenDictBtn</comment>
            <extracomment>Key App.kOpenDictBtn.
Used in dictionary/ui/DictionaryWindow.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Wörterbuch öffnen</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kSaveList</comment>
            <extracomment>Key App.kSaveList.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Save List</source>
            <comment>kSaveListTip</comment>
            <extracomment>Key App.kSaveListTip.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Liste speichern</translation>
        </message>
        <message>
            <source>Use Word List</source>
            <comment>kApply1</comment>
            <extracomment>Key App.kApply1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Wortliste verwenden</translation>
        </message>
        <message>
            <source>Search</source>
            <comment>kSearch</comment>
            <extracomment>Key App.kSearch.
Used in dictionary/ui/DictionaryWindow.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Search Dictionary for Words</source>
            <comment>kSearch1</comment>
            <extracomment>Key App.kSearch1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Wörterbuch nach Wörtern durchsuchen</translation>
        </message>
        <message>
            <source>Change Dictionary</source>
            <comment>kOpenDictBtn1</comment>
            <extracomment>Key App.kOpenDictBtn1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Wörterbuch wechseln</translation>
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
            <translation>.*        = ein oder mehr Buchstaben
{x}      = genau x Buchstaben
{x,y}   = mind. x, höchst. y Buchstaben
{x,}     = mind. x Buchstaben, beliebig viele
AB{1,} = „AB“, dann 1 oder mehr Buchstaben
{1,4}P = 1 bis 4 Buchstaben, dann „P“</translation>
        </message>
        <message>
            <source>Search Pattern</source>
            <comment>kSearchDictHelp1</comment>
            <extracomment>Key App.kSearchDictHelp1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Suchmuster</translation>
        </message>
        <message>
            <source>Search Entry</source>
            <comment>kSearchDictHelp2</comment>
            <extracomment>Key App.kSearchDictHelp2.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Sucheingabe</translation>
        </message>
        <message>
            <source>Max Words (200)</source>
            <comment>kSearchDictHelp3</comment>
            <extracomment>Key App.kSearchDictHelp3.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Max. Wörter (200)</translation>
        </message>
        <message>
            <source>Words and Clues</source>
            <comment>kWordsClues</comment>
            <extracomment>Key App.kWordsClues.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Wörter und Hinweise</translation>
        </message>
        <message>
            <source>Words Only</source>
            <comment>kWordsOnly</comment>
            <extracomment>Key App.kWordsOnly.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Nur Wörter</translation>
        </message>
        <message>
            <source>Dictionary Search Options</source>
            <comment>kDictionarySearchTitle</comment>
            <extracomment>Key App.kDictionarySearchTitle.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Optionen der Wörterbuchsuche</translation>
        </message>
        <message>
            <source>Open Dictionary</source>
            <comment>kOpenDictBtn2</comment>
            <extracomment>Key App.kOpenDictBtn2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Wörterbuch öffnen</translation>
        </message>
        <message>
            <source>Problem loading dictionary. Please locate the file 'Default Dictionary.txt' in the Quorvane application folder.
</source>
            <comment>kDictionaryError2</comment>
            <extracomment>Key App.kDictionaryError2.
Used in dictionary/DictionaryLoading.cpp, wordlists/ClueDictionary.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Problem beim Laden des Wörterbuchs. Bitte suchen Sie die Datei „Default Dictionary.txt“ im Programmordner von Quorvane.
</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Jumble Word Puzzle. Use the &quot;Test Word&quot; button to check. Make your selections and then click OK. </source>
            <comment>kPrintJumble</comment>
            <extracomment>Key App.kPrintJumble.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintJumbleWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Nicht alle Wörter der Liste erfüllen die Bedingungen für den Buchstabensalat. Prüfen Sie sie mit der Schaltfläche „Wort testen“. Treffen Sie Ihre Auswahl und klicken Sie dann auf OK. </translation>
        </message>
        <message>
            <source>Enter A Title for your Puzzle</source>
            <comment>kPrintJumble1</comment>
            <extracomment>Key App.kPrintJumble1.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Titel für Ihr Rätsel eingeben</translation>
        </message>
        <message>
            <source>Enter Puzzle Instructions</source>
            <comment>kPrintJumble2</comment>
            <extracomment>Key App.kPrintJumble2.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Anleitung für das Rätsel eingeben</translation>
        </message>
        <message>
            <source>Jumble Clue:</source>
            <comment>kPrintJumble3</comment>
            <extracomment>Key App.kPrintJumble3.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Hinweis zum Buchstabensalat:</translation>
        </message>
        <message>
            <source>Select Jumble Word:</source>
            <comment>kPrintJumble4</comment>
            <extracomment>Key App.kPrintJumble4.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Lösungswort wählen:</translation>
        </message>
        <message>
            <source>Test Word</source>
            <comment>kTestWordBtn</comment>
            <extracomment>Key App.kTestWordBtn.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Wort testen</translation>
        </message>
        <message>
            <source>Quorvane Puzzles</source>
            <comment>kPuzzlesTitle</comment>
            <extracomment>Key App.kPuzzlesTitle.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Quorvane-Rätsel</translation>
        </message>
        <message>
            <source>Click on the puzzle to see a preview and description and then click the create button. Closing this window will take you back to standard crossword creator.</source>
            <comment>kPuzzlesTitle1</comment>
            <extracomment>Key App.kPuzzlesTitle1.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Klicken Sie auf ein Rätsel, um eine Vorschau und Beschreibung zu sehen, und dann auf „Erstellen“. Wenn Sie dieses Fenster schließen, kehren Sie zum normalen Kreuzworträtsel zurück.</translation>
        </message>
        <message>
            <source>Miscellaneous</source>
            <comment>kPuzzlesTitle2</comment>
            <extracomment>Key App.kPuzzlesTitle2.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Verschiedenes</translation>
        </message>
        <message>
            <source>Continue</source>
            <comment>kContinue</comment>
            <extracomment>Key App.kContinue.
Used in dialogs/ui/MenuWnd.cpp, mainwindow/ui/MainWindowToolbar.cpp, printoptions/MissingClues.cpp.</extracomment>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Communicative Crossword </source>
            <comment>kWorksheetMsgPT</comment>
            <extracomment>Key App.kWorksheetMsgPT.
Used in kinds/PuzzleKinds.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Partner-Kreuzworträtsel </translation>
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
            <translation>Dieses Kreuzworträtsel hat eine Sprachlehrerin als Sprechübung vorgeschlagen.

Die Schüler arbeiten zu zweit mit einer Sichtwand zwischen sich; einer hat alle senkrechten Wörter, der andere die waagerechten.

Sie versuchen, sich gegenseitig zum Lösen des Kreuzworträtsels zu bringen, indem sie dem Partner den Begriff vor sich umschreiben (ohne das Wort zu sagen).

Für schwächere Schüler lässt sich diese Rätselart auch nutzen, indem man ihnen die Hälfte der Wörter gibt.
</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <comment>kWorksheetMsgPT2</comment>
            <extracomment>Key App.kWorksheetMsgPT2.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Zahlen-Kreuzworträtsel</translation>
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
            <translation>Eine interessante Rätselvariante, die herausfordert.

Jeder Buchstabe im Rätsel ist durch eine Zahl verschlüsselt; je schwerer die gewählte Stufe, desto weniger Buchstaben werden gezeigt.

Für zusätzlichen Reiz können Sie unten im Rätsel eine verschlüsselte Botschaft hinzufügen. 

Dieses Rätsel geht auch ohne Hinweise, Sie brauchen also nur eine Wortliste.

Sie können es am Ende eines Themas einsetzen, wenn die Schüler mit den Begriffen schon etwas vertraut sind.
</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <comment>kWorksheetMsgPT4</comment>
            <extracomment>Key App.kWorksheetMsgPT4.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Blind-Kreuzworträtsel</translation>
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
            <translation>Dieses Rätsel kam erst spät in der Entwicklung von Quorvane hinzu.

Es ist im Grunde ein normales Kreuzworträtsel ohne Schwarzfelder.

Vorgeschlagen hat es eine Lehrkraft, die QV nutzte, sich aber ein Rätsel mit einer zusätzlichen Herausforderung wünschte. 

Ohne die Schwarzfelder mussten die Schüler besonders scharf nachdenken, da sie die Länge der Antwort nicht kannten und mehr Möglichkeiten durchgehen mussten.
</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <comment>kWorksheetMsgPT6</comment>
            <extracomment>Key App.kWorksheetMsgPT6.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Standard-Wortsuchrätsel</translation>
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
            <translation>Wortsuchrätsel (Suchsel) ergänzen Kreuzworträtsel perfekt als Lese- und Schreibübung.

Wenn die Rechtschreibung der Wortliste der Woche im Vordergrund steht, empfehle ich dieses Rätsel vor einem Kreuzworträtsel, bei dem dann die Bedeutung der Wörter im Vordergrund steht.

Die Wörter im Rätsel können in 2, 4 oder 8 Richtungen laufen, um den Schwierigkeitsgrad zu erhöhen oder zu senken. 

Schließlich kann die Wortliste im Format STANDARD, ANAGRAMM oder LÜCKEN (fehlende Buchstaben) gedruckt werden.
</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <comment>kWorksheetMsgPT8</comment>
            <extracomment>Key App.kWorksheetMsgPT8.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Wortsuchrätsel mit Hinweisen</translation>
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
            <translation>Wortsuchrätsel (Suchsel) ergänzen Kreuzworträtsel perfekt.

Wenn die Rechtschreibung der Wortliste der Woche im Vordergrund steht, empfehle ich das Standard-Wortsuchrätsel; wenn Sie aber neben der Schreibung auch die Bedeutung der Wörter einführen möchten, ist dies das richtige Rätsel.

Die Wörter im Rätsel können in 2, 4 oder 8 Richtungen laufen, um den Schwierigkeitsgrad zu erhöhen oder zu senken. 

Statt einer Wortliste werden die Hinweise unter das Rätsel gedruckt; das verlangt von den Schülern etwas mehr Abstraktion.
</translation>
        </message>
        <message>
            <source>Circle Find-A-Word</source>
            <comment>kWorksheetMsgPT10</comment>
            <extracomment>Key App.kWorksheetMsgPT10.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Kreis-Wortsuchrätsel</translation>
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
            <translation>Dieses Wortsuchrätsel ist allein schon durch die kreisförmige Anordnung der Buchstaben eine Herausforderung.

Nutzen Sie es für etwas Abwechslung. Projizieren Sie es zum Beispiel an die Tafel und lassen Sie die Schüler nach vorn kommen und die Wörter zeigen.

Die Wörter im Rätsel können in 2, 4 oder 8 Richtungen laufen, um den Schwierigkeitsgrad zu erhöhen oder zu senken. 

Schließlich kann die Wortliste im Format STANDARD, ANAGRAMM oder LÜCKEN (fehlende Buchstaben) gedruckt werden.
</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <comment>kWorksheetMsgPT12</comment>
            <extracomment>Key App.kWorksheetMsgPT12.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Buchstabensalat</translation>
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
            <translation>Der einfache Buchstabensalat.

Zuerst müssen die Schüler die Buchstaben ordnen, um Wörter aus dem Thema oder der Wortliste der Woche zu bilden.

Dann ordnen sie die eingerahmten Buchstaben aus den Wörtern oben, um das Lösungswort zu finden. 

Denken Sie daran: Das gewählte Lösungswort darf nur Buchstaben enthalten, die in den anderen Wörtern vorkommen.

Mit der Schaltfläche TESTEN prüfen Sie, ob es genug Buchstaben für das gewählte Wort gibt.
</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <comment>kWorksheetMsgPT14</comment>
            <extracomment>Key App.kWorksheetMsgPT14.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Buchstabensalat mit Hinweisen</translation>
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
            <translation>Ähnlich wie der Cartoon-Buchstabensalat.

Zuerst müssen die Schüler die Wörter ordnen, diesmal aber mithilfe der Hinweise. 

Dann ordnen sie die eingerahmten Buchstaben aus den Wörtern oben, um das Lösungswort zu finden. 

Denken Sie daran: Das gewählte Lösungswort darf nur Buchstaben enthalten, die in den anderen Wörtern vorkommen.

Mit der Schaltfläche TESTEN prüfen Sie, ob es genug Buchstaben für das gewählte Wort gibt.
</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <comment>kWorksheetMsgPT16</comment>
            <extracomment>Key App.kWorksheetMsgPT16.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cartoon-Buchstabensalat</translation>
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
            <translation>Ein Rätsel, bei dem Sie etwas Lehrerhumor einbringen können.

Zuerst müssen die Schüler die Wörter ordnen. 

Dann ordnen sie die eingerahmten Buchstaben aus den Wörtern oben, um das Lösungswort zu finden. 

Denken Sie daran: Das gewählte Lösungswort darf nur Buchstaben enthalten, die in den anderen Wörtern vorkommen.

Mit der Schaltfläche TESTEN prüfen Sie, ob es genug Buchstaben für das gewählte Wort gibt.

Fügen Sie einen Cartoon Ihrer Wahl hinzu, der etwas mit dem Thema der Wortliste zu tun hat, und ergänzen Sie eine witzige Bildunterschrift. 
</translation>
        </message>
        <message>
            <source>Word Match</source>
            <comment>kWorksheetMsgPT18</comment>
            <extracomment>Key App.kWorksheetMsgPT18.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Wortzuordnung</translation>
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
            <translation>Ein hervorragendes Arbeitsblatt zur Wiederholung.

Links stehen die Antworten, rechts in zufälliger Reihenfolge die Definitionen/Hinweise. 

Die Schüler schreiben einfach die Nummer des Hinweises neben die passende Definition. 

</translation>
        </message>
        <message>
            <source>Code Words</source>
            <comment>kWorksheetMsgPT20</comment>
            <extracomment>Key App.kWorksheetMsgPT20.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Codewörter</translation>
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
            <translation>Ein einfaches, aber anspruchsvolles Rätsel. Mit den Hinweisen und den Buchstaben der Antworten als Zahlencode muss das Rätsel entschlüsselt werden.

Darunter kann ein geheimer Hinweis stehen, der auf den verschlüsselten Wörtern oben beruht.

</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <comment>kWorksheetMsgPT22</comment>
            <extracomment>Key App.kWorksheetMsgPT22.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Wortdefinitionen</translation>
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
            <translation>Nichts Besonderes an diesem Arbeitsblatt: Nutzen Sie es für einen Definitionstest oder zum Üben vor einem Test.

Die Wortliste steht links, rechts sind Linien, auf die die Definition geschrieben wird.

Sie können wählen, wie viele Linien für die Definitionen gedruckt werden. 

</translation>
        </message>
        <message>
            <source>Delete All Clues</source>
            <comment>kClearAllTip</comment>
            <extracomment>Key App.kClearAllTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Alle Hinweise löschen</translation>
        </message>
        <message>
            <source>Open Custom Dictionary</source>
            <comment>kOpenDictTip</comment>
            <extracomment>Key App.kOpenDictTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Eigenes Wörterbuch öffnen</translation>
        </message>
        <message>
            <source>Search All</source>
            <comment>kSearchAll</comment>
            <extracomment>Key App.kSearchAll.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Alle suchen</translation>
        </message>
        <message>
            <source>Search Dictionary for All Answers</source>
            <comment>kSearchAllTip</comment>
            <extracomment>Key App.kSearchAllTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Wörterbuch nach allen Antworten durchsuchen</translation>
        </message>
        <message>
            <source>Export Formatted Clues</source>
            <comment>kFileExportTip</comment>
            <extracomment>Key App.kFileExportTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Formatierte Hinweise exportieren</translation>
        </message>
        <message>
            <source>Search Dictionary for Current Answer</source>
            <comment>kSearchTip</comment>
            <extracomment>Key App.kSearchTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Wörterbuch nach der aktuellen Antwort durchsuchen</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>kNext</comment>
            <extracomment>Key App.kNext.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Previous</source>
            <comment>kPrevious</comment>
            <extracomment>Key App.kPrevious.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Clue Entry</source>
            <comment>kClueEntryTitle</comment>
            <extracomment>Key App.kClueEntryTitle.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Hinweise eingeben</translation>
        </message>
        <message>
            <source>Return Key = NEXT, Left Arrow = PREVIOUS, Right Arrow = NEXT</source>
            <comment>kClueEntryTitle1</comment>
            <extracomment>Key App.kClueEntryTitle1.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Eingabetaste = WEITER, Pfeil links = ZURÜCK, Pfeil rechts = WEITER</translation>
        </message>
        <message>
            <source>Enter your clues for each answer or click the Search button to check the dictionary for a clue. Search All button to find clues for ALL words.</source>
            <comment>kClueEntryTitle2</comment>
            <extracomment>Key App.kClueEntryTitle2.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Geben Sie zu jeder Antwort einen Hinweis ein oder klicken Sie auf „Suchen“, um im Wörterbuch nach einem Hinweis zu suchen. Mit „Alle suchen“ finden Sie Hinweise für ALLE Wörter.</translation>
        </message>
        <message>
            <source>Answer:</source>
            <comment>kClueEntryTitle3</comment>
            <extracomment>Key App.kClueEntryTitle3.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Antwort:</translation>
        </message>
        <message>
            <source>Clue:</source>
            <comment>kClueEntryTitle4</comment>
            <extracomment>Key App.kClueEntryTitle4.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Hinweis:</translation>
        </message>
        <message>
            <source>Create Communicative Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Communicative Crossword Puzzle.
</source>
            <comment>kWorksheetMsg</comment>
            <extracomment>Key App.kWorksheetMsg.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Partner-Kreuzworträtsel erstellen – verwenden Sie die aktuelle Wortliste, öffnen Sie eine neue Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für dieses Partner-Kreuzworträtsel.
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
            <translation>Zahlen-Kreuzworträtsel erstellen – verwenden Sie die aktuelle Wortliste, öffnen Sie eine neue Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für dieses Zahlen-Kreuzworträtsel.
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
            <translation>Blind-Kreuzworträtsel erstellen – verwenden Sie die aktuelle Wortliste, öffnen Sie eine neue Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für dieses Blind-Kreuzworträtsel.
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
            <translation>Wortsuchrätsel erstellen – verwenden Sie die aktuelle Wortliste, öffnen Sie eine neue Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für dieses Wortsuchrätsel.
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
            <translation>Wortsuchrätsel mit Hinweisen erstellen – verwenden Sie die aktuelle Wortliste, öffnen Sie eine neue Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für dieses Wortsuchrätsel mit Hinweisen.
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
            <translation>Kreis-Wortsuchrätsel erstellen – verwenden Sie die aktuelle Wortliste, öffnen Sie eine neue Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für dieses Kreis-Wortsuchrätsel.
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
            <translation>Buchstabensalat erstellen – verwenden Sie die aktuelle Wortliste, öffnen Sie eine neue Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für diesen Buchstabensalat.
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
            <translation>Buchstabensalat mit Hinweisen erstellen – verwenden Sie die aktuelle Wortliste oder erstellen Sie eine Wortliste MIT Hinweisen aus dem Wörterbuch für diesen Buchstabensalat. Hinweis: Für dieses Rätsel werden Hinweise gebraucht!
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
            <translation>Cartoon-Buchstabensalat erstellen – verwenden Sie die aktuelle Wortliste, öffnen Sie eine neue Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für diesen Cartoon-Buchstabensalat.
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
            <translation>Wortzuordnung erstellen – verwenden Sie die aktuelle Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für diese Wortzuordnung.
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
            <translation>Codewort-Rätsel erstellen – verwenden Sie die aktuelle Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für dieses Codewort-Rätsel.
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
            <translation>Wortdefinitionen erstellen – verwenden Sie die aktuelle Wortliste, öffnen Sie eine neue Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für dieses Definitionsblatt.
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
            <translation>Kreuzworträtsel erstellen – verwenden Sie die aktuelle Wortliste, öffnen Sie eine neue Wortliste oder erstellen Sie eine Wortliste aus dem Wörterbuch für dieses Standard-Kreuzworträtsel.
</translation>
        </message>
        <message>
            <source>Puzzle Request</source>
            <comment>kCurrentTitle</comment>
            <extracomment>Key App.kCurrentTitle.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Rätselanfrage</translation>
        </message>
        <message>
            <source>Crossword Size</source>
            <comment>kSizeTitle</comment>
            <extracomment>Key App.kSizeTitle.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Größe des Kreuzworträtsels</translation>
        </message>
        <message>
            <source>Manual Placement</source>
            <comment>kManualTitle</comment>
            <extracomment>Key App.kManualTitle.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Manuelles Platzieren</translation>
        </message>
        <message>
            <source>Crossword Shape Creator</source>
            <comment>kShapeTitle</comment>
            <extracomment>Key App.kShapeTitle.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Formen für Kreuzworträtsel erstellen</translation>
        </message>
        <message>
            <source>Clear</source>
            <comment>kClear</comment>
            <extracomment>Key App.kClear.
Used in dialogs/ui/ShapeWnd.cpp, printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Blue</source>
            <comment>kBlue</comment>
            <extracomment>Key App.kBlue.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Green</source>
            <comment>kBlue1</comment>
            <extracomment>Key App.kBlue1.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Shape crosswords must use a 25x20 grid. The more detail you colour the more words you can fit.</source>
            <comment>kShapeTitle1</comment>
            <extracomment>Key App.kShapeTitle1.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Form-Kreuzworträtsel brauchen ein 25x20-Gitter. Je genauer Sie ausmalen, desto mehr Wörter passen hinein.</translation>
        </message>
        <message>
            <source>No Shape Selected</source>
            <comment>kShapeTitle2</comment>
            <extracomment>Key App.kShapeTitle2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Keine Form ausgewählt</translation>
        </message>
        <message>
            <source>Save Your Crossword Shape</source>
            <comment>kShapeTitle3</comment>
            <extracomment>Key App.kShapeTitle3.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Kreuzworträtsel-Form speichern</translation>
        </message>
        <message>
            <source>Shape Save</source>
            <comment>kShapeTitle4</comment>
            <extracomment>Key App.kShapeTitle4.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Form speichern</translation>
        </message>
        <message>
            <source>Import Preview</source>
            <comment>kImportTitle</comment>
            <extracomment>Key App.kImportTitle.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Importvorschau</translation>
        </message>
        <message>
            <source>Check the preview and click OK to continue the process. If nothing appears then the file is not in the correct format. Limit of 200 Words.</source>
            <comment>kImportTitle1</comment>
            <extracomment>Key App.kImportTitle1.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Prüfen Sie die Vorschau und klicken Sie auf OK, um fortzufahren. Erscheint nichts, hat die Datei nicht das richtige Format. Höchstens 200 Wörter.</translation>
        </message>
        <message>
            <source>eg   Word : Clue      OR  Word Clue
       Word : Clue              Word Clue</source>
            <comment>kImportTitle2</comment>
            <extracomment>Key App.kImportTitle2.
Used in dictionary/ui/ImportPreviewWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>z. B. Wort : Hinweis      ODER  Wort Hinweis
        Wort : Hinweis                Wort Hinweis</translation>
        </message>
        <message>
            <source>Word	Clue</source>
            <comment>kImportTitle3</comment>
            <extracomment>Key App.kImportTitle3.
Used in dictionary/ui/ImportPreviewWnd.cpp.
The rows of a pop-up menu, one a line: keep all 1 lines, in this order.
A tab separates the two column headings: keep it.</extracomment>
            <translation>Wort	Hinweis</translation>
        </message>
        <message>
            <source>Web Page Options</source>
            <comment>kHTMLTitle</comment>
            <extracomment>Key App.kHTMLTitle.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Webseiten-Optionen</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kHTML1</comment>
            <extracomment>Key App.kHTML1.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Treffen Sie Ihre Auswahl mit den Schaltflächen unten und klicken Sie dann auf OK. Diese Optionen können im Einstellungsfenster als Standard gespeichert werden.</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kHTML2</comment>
            <extracomment>Key App.kHTML2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Treffen Sie Ihre Auswahl mit den Schaltflächen unten und klicken Sie dann auf OK. Diese Optionen können im Einstellungsfenster als Standard gespeichert werden.</translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.  NB: Don't use single quotes ' in these boxes!</source>
            <comment>kHTML3</comment>
            <extracomment>Key App.kHTML3.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Geben Sie einen Titel für Ihr Rätsel ein.  Hinweis: Verwenden Sie in diesen Feldern keine einfachen Anführungszeichen ' !</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kHTML4</comment>
            <extracomment>Key App.kHTML4.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Geben Sie die Anleitung ein, die über Ihrem Rätsel stehen soll.</translation>
        </message>
        <message>
            <source>Click box to change colour</source>
            <comment>kHTML5</comment>
            <extracomment>Key App.kHTML5.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Zum Ändern der Farbe auf das Feld klicken</translation>
        </message>
        <message>
            <source>Standard Clues</source>
            <comment>kOptionStandardClue</comment>
            <extracomment>Key App.kOptionStandardClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Normale Hinweise</translation>
        </message>
        <message>
            <source>Anagram Clues</source>
            <comment>kOptionAnagramClue</comment>
            <extracomment>Key App.kOptionAnagramClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Anagramm-Hinweise</translation>
        </message>
        <message>
            <source>Mystery Clues</source>
            <comment>kOptionMysteryClue</comment>
            <extracomment>Key App.kOptionMysteryClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Lückenhinweise</translation>
        </message>
        <message>
            <source>Append Answer Length</source>
            <comment>kOptionClueLength</comment>
            <extracomment>Key App.kOptionClueLength.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Wortlänge anhängen</translation>
        </message>
        <message>
            <source>Print Solution</source>
            <comment>kOptionPrintSolution</comment>
            <extracomment>Key App.kOptionPrintSolution.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Lösung drucken</translation>
        </message>
        <message>
            <source>Title Bar</source>
            <comment>kOptionTitleBar</comment>
            <extracomment>Key App.kOptionTitleBar.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Titelleiste</translation>
        </message>
        <message>
            <source>Background</source>
            <comment>kOptionBackground</comment>
            <extracomment>Key App.kOptionBackground.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Hintergrund</translation>
        </message>
        <message>
            <source>Text</source>
            <comment>kOptionText</comment>
            <extracomment>Key App.kOptionText.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Text</translation>
        </message>
        <message>
            <source>Print the Crossword and complete the puzzle. Check the solution online when completed.</source>
            <comment>kHTMLTitleInstructions</comment>
            <extracomment>Key App.kHTMLTitleInstructions.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Drucken Sie das Kreuzworträtsel aus und lösen Sie es. Prüfen Sie danach die Lösung online.</translation>
        </message>
        <message>
            <source>Crossword Save Successful!</source>
            <comment>kSaveOK</comment>
            <extracomment>Key App.kSaveOK.
Used in host/ui/SaveprogressWnd.cpp.</extracomment>
            <translation>Kreuzworträtsel erfolgreich gespeichert!</translation>
        </message>
        <message>
            <source>Border</source>
            <comment>kPrintJumble5</comment>
            <extracomment>Key App.kPrintJumble5.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>Solution Clue</source>
            <comment>kPrintJumble6</comment>
            <extracomment>Key App.kPrintJumble6.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Lösungshinweis</translation>
        </message>
        <message>
            <source>Colour</source>
            <comment>kPrintJumble7</comment>
            <extracomment>Key App.kPrintJumble7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Code Word Printing Options</source>
            <comment>kPrintJumbleTitle</comment>
            <extracomment>Key App.kPrintJumbleTitle.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Druckoptionen für Codewörter</translation>
        </message>
        <message>
            <source>Word Jumble Printing Options</source>
            <comment>kPrintJumbleTitle1</comment>
            <extracomment>Key App.kPrintJumbleTitle1.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Druckoptionen für Buchstabensalat</translation>
        </message>
        <message>
            <source>Clue Jumble Printing Options</source>
            <comment>kPrintJumbleTitle2</comment>
            <extracomment>Key App.kPrintJumbleTitle2.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Druckoptionen für Buchstabensalat mit Hinweisen</translation>
        </message>
        <message>
            <source>Solution</source>
            <comment>kPrintJumble8</comment>
            <extracomment>Key App.kPrintJumble8.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Lösung</translation>
        </message>
        <message>
            <source>Enter Cartoon Caption:</source>
            <comment>kPrintJumble9</comment>
            <extracomment>Key App.kPrintJumble9.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Bildunterschrift eingeben:</translation>
        </message>
        <message>
            <source>Drag &amp; Drop Graphic Here</source>
            <comment>kPrintJumble10Tip</comment>
            <extracomment>Key App.kPrintJumble10Tip.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Grafik hierher ziehen</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Cartoon Jumble. Use the &quot;Test Word&quot; button to check and then click OK. </source>
            <comment>kPrintJumble10</comment>
            <extracomment>Key App.kPrintJumble10.
Used in printoptions/ui/CartoonJumbleWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Nicht alle Wörter der Liste erfüllen die Bedingungen für den Cartoon-Buchstabensalat. Prüfen Sie sie mit der Schaltfläche „Wort testen“ und klicken Sie dann auf OK. </translation>
        </message>
        <message>
            <source>Load Graphic</source>
            <comment>kLoadGraphic</comment>
            <extracomment>Key App.kLoadGraphic.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Grafik laden</translation>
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
            <translation>Fotos öffnen</translation>
        </message>
        <message>
            <source>Word accepted for Jumble</source>
            <comment>kTestWordBtn1</comment>
            <extracomment>Key App.kTestWordBtn1.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>Wort für den Buchstabensalat angenommen</translation>
        </message>
        <message>
            <source>Insufficient common letters to complete</source>
            <comment>kTestWordBtn2</comment>
            <extracomment>Key App.kTestWordBtn2.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>Zu wenige gemeinsame Buchstaben</translation>
        </message>
        <message>
            <source>Border</source>
            <comment>kBorder</comment>
            <extracomment>Key App.kBorder.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 4 more.</extracomment>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>Solution</source>
            <comment>kSolution</comment>
            <extracomment>Key App.kSolution.
Used in kinds/PuzzleReport.cpp, preferences/PreferenceTable.h, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 5 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Lösung</translation>
        </message>
        <message>
            <source>Colour</source>
            <comment>kColour</comment>
            <extracomment>Key App.kColour.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 4 more.</extracomment>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>First Letter</source>
            <comment>kFirstLetter</comment>
            <extracomment>Key App.kFirstLetter.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Erster Buchstabe</translation>
        </message>
        <message>
            <source>Vowels</source>
            <comment>kVowels</comment>
            <extracomment>Key App.kVowels.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 5 more.</extracomment>
            <translation>Vokale</translation>
        </message>
        <message>
            <source>Consonants</source>
            <comment>kConsonants</comment>
            <extracomment>Key App.kConsonants.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Konsonanten</translation>
        </message>
        <message>
            <source>No Hint</source>
            <comment>kNoHint</comment>
            <extracomment>Key App.kNoHint.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Kein Tipp</translation>
        </message>
        <message>
            <source>Hints - Show...</source>
            <comment>kHintsShow</comment>
            <extracomment>Key App.kHintsShow.
Used in preferences/PreferenceTable.h, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Tipps – zeigen...</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. </source>
            <comment>kWordScrambleTitle1</comment>
            <extracomment>Key App.kWordScrambleTitle1.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp, printoptions/ui/PrintCommWnd.cpp and 1 more.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Treffen Sie Ihre Auswahl mit den Schaltflächen unten und klicken Sie dann auf OK. </translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.</source>
            <comment>kWordScrambleTitle2</comment>
            <extracomment>Key App.kWordScrambleTitle2.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Geben Sie einen Titel für Ihr Rätsel ein.</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kWordScrambleTitle3</comment>
            <extracomment>Key App.kWordScrambleTitle3.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Geben Sie die Anleitung ein, die über Ihrem Rätsel stehen soll.</translation>
        </message>
        <message>
            <source>Puzzle</source>
            <comment>kPuzzle</comment>
            <extracomment>Key App.kPuzzle.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 4 more.</extracomment>
            <translation>Rätsel</translation>
        </message>
        <message>
            <source>Plain</source>
            <comment>kPlain</comment>
            <extracomment>Key App.kPlain.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Einfach</translation>
        </message>
        <message>
            <source>Anagram</source>
            <comment>kAnagram</comment>
            <extracomment>Key App.kAnagram.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Anagramm</translation>
        </message>
        <message>
            <source>Mystery</source>
            <comment>kMystery</comment>
            <extracomment>Key App.kMystery.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Lücken</translation>
        </message>
        <message>
            <source>Printing Options</source>
            <comment>kPrintTitle</comment>
            <extracomment>Key App.kPrintTitle.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp and 2 more.</extracomment>
            <translation>Druckoptionen</translation>
        </message>
        <message>
            <source>Across</source>
            <comment>kHorizontal1</comment>
            <extracomment>Key App.kHorizontal1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Waagerecht</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kPrintTitle1</comment>
            <extracomment>Key App.kPrintTitle1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>Treffen Sie Ihre Auswahl mit den Schaltflächen unten und klicken Sie dann auf OK. Diese Optionen können im Einstellungsfenster als Standard gespeichert werden.</translation>
        </message>
        <message>
            <source>Footer</source>
            <comment>kFooter</comment>
            <extracomment>Key App.kFooter.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Fußzeile</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kClue1</comment>
            <extracomment>Key App.kClue1.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>Hinweise</translation>
        </message>
        <message>
            <source>Append Word Length</source>
            <comment>kAppend</comment>
            <extracomment>Key App.kAppend.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>Wortlänge anhängen</translation>
        </message>
        <message>
            <source>1 Column</source>
            <comment>kColumnClue</comment>
            <extracomment>Key App.kColumnClue.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>1 Spalte</translation>
        </message>
        <message>
            <source>2 Columns</source>
            <comment>kColumnClue1</comment>
            <extracomment>Key App.kColumnClue1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>2 Spalten</translation>
        </message>
        <message>
            <source>Across Answers</source>
            <comment>kAcrossAnswers</comment>
            <extracomment>Key App.kAcrossAnswers.
Used in printoptions/ui/PrintCommWnd.cpp, wordlists/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Lösungen waagerecht</translation>
        </message>
        <message>
            <source>Down Answers</source>
            <comment>kDownAnswers1</comment>
            <extracomment>Key App.kDownAnswers1.
Used in printoptions/ui/PrintCommWnd.cpp, wordlists/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Lösungen senkrecht</translation>
        </message>
        <message>
            <source>Clueless Printing Options</source>
            <comment>kCluelessTitle</comment>
            <extracomment>Key App.kCluelessTitle.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Druckoptionen für Zahlen-Kreuzworträtsel</translation>
        </message>
        <message>
            <source>Enter your Secret Message here.</source>
            <comment>kCluelessTitle1</comment>
            <extracomment>Key App.kCluelessTitle1.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Geben Sie hier Ihre Geheimbotschaft ein.</translation>
        </message>
        <message>
            <source>Message</source>
            <comment>kMessage</comment>
            <extracomment>Key App.kMessage.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Botschaft</translation>
        </message>
        <message>
            <source>Level</source>
            <comment>kLevel</comment>
            <extracomment>Key App.kLevel.
Used in printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Stufe</translation>
        </message>
        <message>
            <source>Easy</source>
            <comment>kLevel1</comment>
            <extracomment>Key App.kLevel1.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Medium</source>
            <comment>kLevel2</comment>
            <extracomment>Key App.kLevel2.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Hard</source>
            <comment>kLevel3</comment>
            <extracomment>Key App.kLevel3.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Schwer</translation>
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
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Crossword Clue</source>
            <comment>kClueCrossword</comment>
            <extracomment>Key App.kClueCrossword.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Kreuzworträtsel-Hinweis</translation>
        </message>
        <message>
            <source>Anagram Wordlist</source>
            <comment>kClueAnagram</comment>
            <extracomment>Key App.kClueAnagram.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Anagramm-Wortliste</translation>
        </message>
        <message>
            <source>Mystery Wordlist</source>
            <comment>kClueMystery</comment>
            <extracomment>Key App.kClueMystery.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Lücken-Wortliste</translation>
        </message>
        <message>
            <source>Word Direction</source>
            <comment>kWordDirection</comment>
            <extracomment>Key App.kWordDirection.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Wortrichtung</translation>
        </message>
        <message>
            <source>2 Directions</source>
            <comment>kWordDirection1</comment>
            <extracomment>Key App.kWordDirection1.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>2 Richtungen</translation>
        </message>
        <message>
            <source>4 Directions</source>
            <comment>kWordDirection2</comment>
            <extracomment>Key App.kWordDirection2.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>4 Richtungen</translation>
        </message>
        <message>
            <source>8 Directions</source>
            <comment>kWordDirection3</comment>
            <extracomment>Key App.kWordDirection3.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>8 Richtungen</translation>
        </message>
        <message>
            <source>Clue Find-A-Word Printing Options</source>
            <comment>kClueFwordTitle</comment>
            <extracomment>Key App.kClueFwordTitle.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Druckoptionen für Wortsuchrätsel mit Hinweisen</translation>
        </message>
        <message>
            <source>Solution Clue</source>
            <comment>kSolutionClue</comment>
            <extracomment>Key App.kSolutionClue.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Lösungshinweis</translation>
        </message>
        <message>
            <source>Definition/Lines</source>
            <comment>kDefnLines</comment>
            <extracomment>Key App.kDefnLines.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Definition/Linien</translation>
        </message>
        <message>
            <source>Word Scramble Printing Options</source>
            <comment>kWordScrambleTitle</comment>
            <extracomment>Key App.kWordScrambleTitle.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Druckoptionen für Wortsalat</translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by using the clues below.</source>
            <comment>kInstruct</comment>
            <extracomment>Key App.kInstruct.
Used in kinds/PuzzleKinds.cpp, kinds/PuzzleKinds.h, model/DocumentLife.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Anleitung: Trage jede Antwort mithilfe der Hinweise unten ein.</translation>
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
            <translation>Anleitung: Löse das Anagramm in jedem Hinweis, um die Antworten zu finden
</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters in the clues to solve the crossword answers.</source>
            <comment>kInstruct2</comment>
            <extracomment>Key App.kInstruct2.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Anleitung: Ergänze die fehlenden Buchstaben in den Hinweisen, um die Lösungswörter des Kreuzworträtsels zu finden.</translation>
        </message>
        <message>
            <source>Instructions: You either have all the DOWN words or all the ACROSS words to begin. Working with a partner orally give a clue to one of the words to help solve the puzzle.</source>
            <comment>kInstruct3</comment>
            <extracomment>Key App.kInstruct3.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Anleitung: Zu Beginn hast du entweder alle SENKRECHTEN oder alle WAAGERECHTEN Wörter. Arbeite mit einem Partner zusammen und gib ihm mündlich einen Hinweis zu einem der Wörter, damit ihr das Rätsel gemeinsam lösen könnt.</translation>
        </message>
        <message>
            <source>Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them and solve the secret message.</source>
            <comment>kInstruct4</comment>
            <extracomment>Key App.kInstruct4.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Anleitung: Knacke den Code unten, um das Kreuzworträtsel zu vervollständigen. Schreibe die Wörter auf, sobald du sie gefunden hast, und löse die Geheimbotschaft.</translation>
        </message>
        <message>
            <source>Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them in the space provided. </source>
            <comment>kInstruct5</comment>
            <extracomment>Key App.kInstruct5.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Anleitung: Knacke den Code unten, um das Kreuzworträtsel zu vervollständigen. Schreibe die gefundenen Wörter in den vorgesehenen Platz. </translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by answering the clues below. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct6</comment>
            <extracomment>Key App.kInstruct6.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Anleitung: Trage jede Antwort ein, indem du die Hinweise unten löst. Du erfährst nicht, wie lang die Wörter im Rätsel oder im Hinweis sind!!</translation>
        </message>
        <message>
            <source>Instructions: Unscramble each anagram clue to find the answers. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct7</comment>
            <extracomment>Key App.kInstruct7.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Anleitung: Löse das Anagramm in jedem Hinweis, um die Antworten zu finden. Du erfährst nicht, wie lang die Wörter im Rätsel oder im Hinweis sind!!</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters in the clues to solve the crossword answers. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct8</comment>
            <extracomment>Key App.kInstruct8.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Anleitung: Ergänze die fehlenden Buchstaben in den Hinweisen, um die Lösungswörter des Kreuzworträtsels zu finden. Du erfährst nicht, wie lang die Wörter im Rätsel oder im Hinweis sind!!</translation>
        </message>
        <message>
            <source>Instructions: Find each word from the wordlist in the puzzle below.</source>
            <comment>kInstruct9</comment>
            <extracomment>Key App.kInstruct9.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Anleitung: Finde jedes Wort aus der Wortliste im Buchstabengitter unten.</translation>
        </message>
        <message>
            <source>Instructions: Unscramble each word and then find each word in the puzzle below.</source>
            <comment>kInstruct10</comment>
            <extracomment>Key App.kInstruct10.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Anleitung: Bringe die Buchstaben jedes Wortes in die richtige Reihenfolge und finde dann jedes Wort im Buchstabengitter unten.</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters and then find each word from the wordlist in the puzzle below</source>
            <comment>kInstruct11</comment>
            <extracomment>Key App.kInstruct11.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Anleitung: Ergänze die fehlenden Buchstaben und finde dann jedes Wort aus der Wortliste im Buchstabengitter unten</translation>
        </message>
        <message>
            <source>Instructions: Find as many words in the puzzle as you can and write them in the space provided.</source>
            <comment>kInstruct12</comment>
            <extracomment>Key App.kInstruct12.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Anleitung: Finde so viele Wörter im Buchstabengitter, wie du kannst, und schreibe sie in den vorgesehenen Platz.</translation>
        </message>
        <message>
            <source>Unjumble each of the words and then use the boxed letters to form the final Jumble word.</source>
            <comment>kInstruct13</comment>
            <extracomment>Key App.kInstruct13.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Bringe die Buchstaben jedes Wortes in die richtige Reihenfolge und bilde dann aus den eingerahmten Buchstaben das letzte Lösungswort.</translation>
        </message>
        <message>
            <source>Find the word or phrase from Column B that best matches the word in Column A</source>
            <comment>kInstruct14</comment>
            <extracomment>Key App.kInstruct14.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Finde das Wort oder die Wendung aus Spalte B, die am besten zum Wort in Spalte A passt</translation>
        </message>
        <message>
            <source>Use the clues to help solve the Code Words and then crack the code to find the solution word.</source>
            <comment>kInstruct15</comment>
            <extracomment>Key App.kInstruct15.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Löse die Codewörter mithilfe der Hinweise und knacke dann den Code, um das Lösungswort zu finden.</translation>
        </message>
        <message>
            <source>Write a definition in Column B for the word or phrase in Column A</source>
            <comment>kInstruct16</comment>
            <extracomment>Key App.kInstruct16.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Schreibe in Spalte B eine Definition für das Wort oder die Wendung in Spalte A</translation>
        </message>
        <message>
            <source>Lowercase
Uppercase</source>
            <comment>kUppercase</comment>
            <extracomment>Key App.kUppercase.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintScramWnd.cpp.
The rows of a pop-up menu, one a line: keep all 2 lines, in this order.</extracomment>
            <translation>Kleinbuchstaben
Großbuchstaben</translation>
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
            <translation>1 Linie
2 Linien
3 Linien
4 Linien</translation>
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
            <translation>Schlagschatten
Schwarzfelder + Gitter
Schwarzfelder
Einfach – ohne Gitter</translation>
        </message>
        <message>
            <source>Drop Shadow
Plain - No Grid</source>
            <comment>kDropShadow1</comment>
            <extracomment>Key App.kDropShadow1.
Used in printoptions/ui/PrintCommWnd.cpp.
The rows of a pop-up menu, one a line: keep all 2 lines, in this order.</extracomment>
            <translation>Schlagschatten
Einfach – ohne Gitter</translation>
        </message>
        <message>
            <source>Make your Clipboard selections and then click COPY.</source>
            <comment>kCipboardInstructions</comment>
            <extracomment>Key App.kCipboardInstructions.
Used in printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Treffen Sie Ihre Auswahl für die Zwischenablage und klicken Sie dann auf KOPIEREN.</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>kCopy</comment>
            <extracomment>Key App.kCopy.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kopieren</translation>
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
            <translation>Sonstiges</translation>
        </message>
        <message>
            <source>Quorvane Preferences</source>
            <comment>kPreferencesTitle</comment>
            <extracomment>Key App.kPreferencesTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Quorvane-Einstellungen</translation>
        </message>
        <message>
            <source>Make Default</source>
            <comment>kMakeDefault</comment>
            <extracomment>Key App.kMakeDefault.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Als Standard</translation>
        </message>
        <message>
            <source>Preset Colours</source>
            <comment>kPreset</comment>
            <extracomment>Key App.kPreset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Farbvorlagen</translation>
        </message>
        <message>
            <source>Set as Defaults</source>
            <comment>kMakeDefault1</comment>
            <extracomment>Key App.kMakeDefault1.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Als Standard festlegen</translation>
        </message>
        <message>
            <source>Make your colour choices for each of the puzzle components. The Default button will save these choices for all puzzles.</source>
            <comment>kPreferencesTitle1</comment>
            <extracomment>Key App.kPreferencesTitle1.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Wählen Sie die Farben für die einzelnen Teile des Rätsels. Mit „Als Standard“ werden diese Farben für alle Rätsel gespeichert.</translation>
        </message>
        <message>
            <source>Puzzle Title</source>
            <comment>kPuzzleTitle</comment>
            <extracomment>Key App.kPuzzleTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Rätseltitel</translation>
        </message>
        <message>
            <source>Instructions</source>
            <comment>kPrefsInstructions</comment>
            <extracomment>Key App.kPrefsInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Anleitung</translation>
        </message>
        <message>
            <source>Box Border</source>
            <comment>kPrefsInstructions1</comment>
            <extracomment>Key App.kPrefsInstructions1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kästchenrahmen</translation>
        </message>
        <message>
            <source>Box Border</source>
            <comment>kPrefsInstructions2</comment>
            <extracomment>Key App.kPrefsInstructions2.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Kästchenrahmen</translation>
        </message>
        <message>
            <source>Across/Down</source>
            <comment>kPrefsInstructions3</comment>
            <extracomment>Key App.kPrefsInstructions3.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Waagerecht/Senkrecht</translation>
        </message>
        <message>
            <source>Footer: Author Details</source>
            <comment>kPrefsInstructions4</comment>
            <extracomment>Key App.kPrefsInstructions4.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Fußzeile: Angaben zum Autor</translation>
        </message>
        <message>
            <source>Footer: Text</source>
            <comment>kFooterAuthor</comment>
            <extracomment>Key App.kFooterAuthor.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Fußzeile: Text</translation>
        </message>
        <message>
            <source>Black &amp;&amp; White Printing</source>
            <comment>kBlackWhitePrinting</comment>
            <extracomment>Key App.kBlackWhitePrinting.
Used in preferences/ui/PreferenceWnd.cpp.
&amp;&amp; shows as one &amp;: write &amp;&amp; for an ampersand.</extracomment>
            <translation>Schwarz-Weiß-Druck</translation>
        </message>
        <message>
            <source>Box Fill</source>
            <comment>kPrefsInstructions5</comment>
            <extracomment>Key App.kPrefsInstructions5.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Kästchenfüllung</translation>
        </message>
        <message>
            <source>Make your selections and then click OK. These options can be saved as defaults by clicking the Default button.</source>
            <comment>kPreferencesTitle2</comment>
            <extracomment>Key App.kPreferencesTitle2.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Treffen Sie Ihre Auswahl und klicken Sie dann auf OK. Mit der Schaltfläche „Als Standard“ können Sie diese Optionen als Standard speichern.</translation>
        </message>
        <message>
            <source>Customize your headings below.</source>
            <comment>kPrefsInstructions6</comment>
            <extracomment>Key App.kPrefsInstructions6.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Passen Sie Ihre Überschriften unten an.</translation>
        </message>
        <message>
            <source>Across</source>
            <comment>kAcross</comment>
            <extracomment>Key App.kAcross.
Used in model/BestLayout.cpp, model/BestLayoutAnnealing.cpp, model/BestLayoutBoard.cpp, model/BestLayoutBoard.h and 4 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Waagerecht</translation>
        </message>
        <message>
            <source>Down</source>
            <comment>kDown</comment>
            <extracomment>Key App.kDown.
Used in model/BestLayout.cpp, model/BestLayoutAnnealing.cpp, model/BestLayoutAnnealing.h, model/BestLayoutBoard.cpp and 5 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Senkrecht</translation>
        </message>
        <message>
            <source>Warning: Some layouts impose restrictions on the length of the clue. </source>
            <comment>kPrefsInstructions7</comment>
            <extracomment>Key App.kPrefsInstructions7.
Used in preferences/ui/PreferenceWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Achtung: Manche Layouts begrenzen die Länge der Hinweise. </translation>
        </message>
        <message>
            <source>Clue Columns</source>
            <comment>kClueColumns</comment>
            <extracomment>Key App.kClueColumns.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Hinweisspalten</translation>
        </message>
        <message>
            <source>Full Page</source>
            <comment>kFullPage</comment>
            <extracomment>Key App.kFullPage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Ganze Seite</translation>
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
            <translation>Nur Text</translation>
        </message>
        <message>
            <source>Clue Size</source>
            <comment>kClueFont</comment>
            <extracomment>Key App.kClueFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Hinweisgröße</translation>
        </message>
        <message>
            <source>Clue Number</source>
            <comment>kClueNumber</comment>
            <extracomment>Key App.kClueNumber.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Hinweisnummer</translation>
        </message>
        <message>
            <source>Title Style</source>
            <comment>kPrefsTitleStyle</comment>
            <extracomment>Key App.kPrefsTitleStyle.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Titelstil</translation>
        </message>
        <message>
            <source>Title Font</source>
            <comment>kPrefsTitleFont</comment>
            <extracomment>Key App.kPrefsTitleFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Titelschrift</translation>
        </message>
        <message>
            <source>Clue Font</source>
            <comment>kPrefsClueFont</comment>
            <extracomment>Key App.kPrefsClueFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Hinweisschrift</translation>
        </message>
        <message>
            <source>Border Thickness</source>
            <comment>kPrefsBorderThickness</comment>
            <extracomment>Key App.kPrefsBorderThickness.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Rahmenstärke</translation>
        </message>
        <message>
            <source>Title Size</source>
            <comment>kPrefsTitleSize</comment>
            <extracomment>Key App.kPrefsTitleSize.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Titelgröße</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <comment>kScaleToFit</comment>
            <extracomment>Key App.kScaleToFit.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Passend skalieren</translation>
        </message>
        <message>
            <source>First Word</source>
            <comment>kPrefsFirstWord</comment>
            <extracomment>Key App.kPrefsFirstWord.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Erstes Wort</translation>
        </message>
        <message>
            <source>Random</source>
            <comment>kPrefsRandom</comment>
            <extracomment>Key App.kPrefsRandom.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Zufällig</translation>
        </message>
        <message>
            <source>The password below is used by the 'Quorvane Player' to allow students to access the answers to a crossword puzzle.</source>
            <comment>kPreferencesTitle3</comment>
            <extracomment>Key App.kPreferencesTitle3.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Das Passwort unten verwendet der „Quorvane Player“, damit Schüler die Lösungen eines Kreuzworträtsels ansehen können.</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>kPassword</comment>
            <extracomment>Key App.kPassword.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Passwort:</translation>
        </message>
        <message>
            <source>You can set the amount of time Quorvane will try to place the words from the wordlist. </source>
            <comment>kPreferencesTitle4</comment>
            <extracomment>Key App.kPreferencesTitle4.
Used in preferences/ui/PreferenceWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Sie können einstellen, wie lange Quorvane versucht, die Wörter der Wortliste zu platzieren. </translation>
        </message>
        <message>
            <source>Search Time:</source>
            <comment>kPrefsInstructions8</comment>
            <extracomment>Key App.kPrefsInstructions8.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Suchzeit:</translation>
        </message>
        <message>
            <source>Reset Default Window position:</source>
            <comment>kPrefsInstructions9</comment>
            <extracomment>Key App.kPrefsInstructions9.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Standardposition des Fensters wiederherstellen:</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>kReset</comment>
            <extracomment>Key App.kReset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>Choose a location to save your file</source>
            <comment>kFileSaveMsg</comment>
            <extracomment>Key App.kFileSaveMsg.
Used in dictionary/ui/DictionaryWindow.cpp, documents/Documents.cpp, webexport/StaticPage.cpp.</extracomment>
            <translation>Wählen Sie einen Speicherort für Ihre Datei</translation>
        </message>
        <message>
            <source>Open a Wordlist Text File, one word per line or colon separated.</source>
            <comment>kWordListPrompt</comment>
            <extracomment>Key App.kWordListPrompt.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Öffnen Sie eine Wortliste als Textdatei, ein Wort pro Zeile oder durch Doppelpunkt getrennt.</translation>
        </message>
        <message>
            <source>Open a Wordlist File.</source>
            <comment>kWordListPrompt1</comment>
            <extracomment>Key App.kWordListPrompt1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Öffnen Sie eine Wortlistendatei.</translation>
        </message>
        <message>
            <source>Open a Custom Dictionary to create your Wordlists.</source>
            <comment>kDictionaryPrompt</comment>
            <extracomment>Key App.kDictionaryPrompt.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Öffnen Sie ein eigenes Wörterbuch, um Ihre Wortlisten zu erstellen.</translation>
        </message>
        <message>
            <source>Open Dictionary File</source>
            <comment>kDictionaryPrompt1</comment>
            <extracomment>Key App.kDictionaryPrompt1.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Wörterbuchdatei öffnen</translation>
        </message>
        <message>
            <source>Open a Dictionary to create your Wordlists.</source>
            <comment>kOpenDictBtn3</comment>
            <extracomment>Key App.kOpenDictBtn3.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Öffnen Sie ein Wörterbuch, um Ihre Wortlisten zu erstellen.</translation>
        </message>
        <message>
            <source>Select a location to Save your WordList.</source>
            <comment>kSaveMsg4</comment>
            <extracomment>Key App.kSaveMsg4.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Wählen Sie einen Speicherort für Ihre Wortliste.</translation>
        </message>
        <message>
            <source>Open a Graphic File, JPEG, PNG.</source>
            <comment>kOptionsAddGraphic1</comment>
            <extracomment>Key App.kOptionsAddGraphic1.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Öffnen Sie eine Grafikdatei (JPEG, PNG).</translation>
        </message>
        <message>
            <source>Save WordList As</source>
            <comment>kSaveMsg5</comment>
            <extracomment>Key App.kSaveMsg5.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Wortliste speichern unter</translation>
        </message>
        <message>
            <source>Web Page Location</source>
            <comment>kWebMsg</comment>
            <extracomment>Key App.kWebMsg.
Used in webexport/StaticPage.cpp.</extracomment>
            <translation>Speicherort der Webseite</translation>
        </message>
        <message>
            <source>Export your current Word List as a text file.</source>
            <comment>kFileExportList</comment>
            <extracomment>Key App.kFileExportList.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exportieren Sie Ihre aktuelle Wortliste als Textdatei.</translation>
        </message>
        <message>
            <source>Export Word List</source>
            <comment>kFileExportList1</comment>
            <extracomment>Key App.kFileExportList1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Wortliste exportieren</translation>
        </message>
        <message>
            <source>Export as a Colon separated text file.</source>
            <comment>kFileExportWordClueList1</comment>
            <extracomment>Key App.kFileExportWordClueList1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Als durch Doppelpunkt getrennte Textdatei exportieren.</translation>
        </message>
        <message>
            <source>Export as a Tab separated text file.</source>
            <comment>kFileExportWordClueList2</comment>
            <extracomment>Key App.kFileExportWordClueList2.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Als durch Tabulator getrennte Textdatei exportieren.</translation>
        </message>
        <message>
            <source>Export Clues</source>
            <comment>kFileExport1</comment>
            <extracomment>Key App.kFileExport1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Hinweise exportieren</translation>
        </message>
        <message>
            <source>Export your current Clues as a formatted text file.</source>
            <comment>kFileExport2</comment>
            <extracomment>Key App.kFileExport2.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exportieren Sie Ihre aktuellen Hinweise als formatierte Textdatei.</translation>
        </message>
        <message>
            <source>Open Shape File</source>
            <comment>kOpenShape</comment>
            <extracomment>Key App.kOpenShape.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Formdatei öffnen</translation>
        </message>
        <message>
            <source>Untitled</source>
            <comment>kUntitled</comment>
            <extracomment>Key App.kUntitled.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/ShapeWnd.cpp, documents/Documents.cpp, documents/Workspace.cpp and 3 more.</extracomment>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>Open Quorvane Puzzle</source>
            <comment>kFileOpen2</comment>
            <extracomment>Key App.kFileOpen2.
Used in documents/Documents.cpp.</extracomment>
            <translation>Quorvane-Rätsel öffnen</translation>
        </message>
        <message>
            <source>Open Crossword</source>
            <comment>kFileOpen3</comment>
            <extracomment>Key App.kFileOpen3.
Used in documents/Documents.cpp.</extracomment>
            <translation>Kreuzworträtsel öffnen</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kBackgroundStretchMsg</comment>
            <extracomment>Key App.kBackgroundStretchMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Seitenverhältnis der Hintergrundgrafik beibehalten?</translation>
        </message>
        <message>
            <source>Or stretch it to fit the area?</source>
            <comment>kBackgroundStretchMsg1</comment>
            <extracomment>Key App.kBackgroundStretchMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Oder soll sie auf die Fläche gestreckt werden?</translation>
        </message>
        <message>
            <source>Proportional</source>
            <comment>kBackgroundStretchMsg2</comment>
            <extracomment>Key App.kBackgroundStretchMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Proportional</translation>
        </message>
        <message>
            <source>Stretch</source>
            <comment>kBackgroundStretchMsg3</comment>
            <extracomment>Key App.kBackgroundStretchMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Strecken</translation>
        </message>
        <message>
            <source>Clue Error</source>
            <comment>kClueError</comment>
            <extracomment>Key App.kClueError.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>Hinweisfehler</translation>
        </message>
        <message>
            <source> clue is missing. Do you want to continue printing?</source>
            <comment>kClueError1</comment>
            <extracomment>Key App.kClueError1.
Used in printoptions/FindAWordOptions.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> Hinweis fehlt. Möchten Sie trotzdem drucken?</translation>
        </message>
        <message>
            <source> clue(s) are missing. Do you want to continue printing?</source>
            <comment>kClueError2</comment>
            <extracomment>Key App.kClueError2.
Used in printoptions/FindAWordOptions.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> Hinweis(e) fehlen. Möchten Sie trotzdem drucken?</translation>
        </message>
        <message>
            <source>Too many 'spaces' or other foreign characters</source>
            <comment>kErrorAlert23</comment>
            <extracomment>Key App.kErrorAlert23.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Zu viele Leerzeichen oder andere fremde Zeichen</translation>
        </message>
        <message>
            <source>Input Alert</source>
            <comment>kAlertInput</comment>
            <extracomment>Key App.kAlertInput.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Eingabehinweis</translation>
        </message>
        <message>
            <source>words added</source>
            <comment>kAlertInput1</comment>
            <extracomment>Key App.kAlertInput1.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Wörter hinzugefügt</translation>
        </message>
        <message>
            <source>Save Dictionary as TAB or COLON separated?</source>
            <comment>kSaveMsg2</comment>
            <extracomment>Key App.kSaveMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Wörterbuch durch TABULATOR oder DOPPELPUNKT getrennt speichern?</translation>
        </message>
        <message>
            <source>The default is COLON separated Dictionaries.</source>
            <comment>kSaveMsg3</comment>
            <extracomment>Key App.kSaveMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Standardmäßig werden Wörterbücher durch DOPPELPUNKT getrennt.</translation>
        </message>
        <message>
            <source>Invalid search syntax, try again.</source>
            <comment>kDictionaryError3</comment>
            <extracomment>Key App.kDictionaryError3.
Used in dictionary/DictionarySearch.cpp.</extracomment>
            <translation>Ungültiges Suchmuster, bitte erneut versuchen.</translation>
        </message>
        <message>
            <source>Dictionary format is WORD : CLUE</source>
            <comment>kDictionaryPrompt2</comment>
            <extracomment>Key App.kDictionaryPrompt2.
Used in dictionary/ui/DictWnd.cpp.</extracomment>
            <translation>Das Wörterbuchformat ist WORT : HINWEIS</translation>
        </message>
        <message>
            <source>Save Changes</source>
            <comment>kFileSave1</comment>
            <extracomment>Key App.kFileSave1.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Änderungen speichern</translation>
        </message>
        <message>
            <source>Drag and Drop Background</source>
            <comment>kLoadGraphic3</comment>
            <extracomment>Key App.kLoadGraphic3.
Used in mainwindow/ui/MainWindowCommandTable.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Hintergrund hierher ziehen</translation>
        </message>
        <message>
            <source>Find-A-Word</source>
            <comment>kExtraFindaword1</comment>
            <extracomment>Key App.kExtraFindaword1.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Wortsuchrätsel</translation>
        </message>
        <message>
            <source>Do you want to DELETE the currently highlighted word from the Wordlist?</source>
            <comment>kDeleteError2</comment>
            <extracomment>Key App.kDeleteError2.
Used in wordlists/ui/DeleteWnd.cpp.</extracomment>
            <translation>Möchten Sie das markierte Wort aus der Wortliste LÖSCHEN?</translation>
        </message>
        <message>
            <source>Deleting can be undone with Edit &gt; Undo.</source>
            <comment>kDeleteError3</comment>
            <extracomment>Key App.kDeleteError3.
Used in wordlists/ui/DeleteWnd.cpp.</extracomment>
            <translation>Das Löschen lässt sich mit Bearbeiten &gt; Rückgängig zurücknehmen.</translation>
        </message>
        <message>
            <source>Delete Word</source>
            <comment>kDeleteWord</comment>
            <extracomment>Key App.kDeleteWord.
Used in wordlists/ui/DeleteWnd.cpp, wordlists/ui/WordListViews.cpp.</extracomment>
            <translation>Wort löschen</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>kName</comment>
            <extracomment>Key App.kName.
Used in kinds/PuzzleReport.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 3 more.</extracomment>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Put NAME on the top of the printout</source>
            <comment>kName1</comment>
            <extracomment>Key App.kName1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>NAME oben auf den Ausdruck setzen</translation>
        </message>
        <message>
            <source>Crosswords</source>
            <comment>kCrosswords</comment>
            <extracomment>Key App.kCrosswords.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Kreuzworträtsel</translation>
        </message>
        <message>
            <source>Wordlist Solution</source>
            <comment>kWordListSolution</comment>
            <extracomment>Key App.kWordListSolution.
Used in render/findaword/FindAWordSheet.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Lösung der Wortliste</translation>
        </message>
        <message>
            <source>Code Cracker Table</source>
            <comment>kWSCodeCracker</comment>
            <extracomment>Key App.kWSCodeCracker.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Codetabelle</translation>
        </message>
        <message>
            <source>Solve the Secret Message</source>
            <comment>kWSCodeCracker1</comment>
            <extracomment>Key App.kWSCodeCracker1.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Löse die Geheimbotschaft</translation>
        </message>
        <message>
            <source>Here is the Secret Message</source>
            <comment>kWSCodeCracker2</comment>
            <extracomment>Key App.kWSCodeCracker2.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Hier ist die Geheimbotschaft</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>kFileOpenTool</comment>
            <extracomment>Key App.kFileOpenTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Print</source>
            <comment>kFilePrintTool</comment>
            <extracomment>Key App.kFilePrintTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Add Words</source>
            <comment>kAddExtraWordsToolbar</comment>
            <extracomment>Key App.kAddExtraWordsToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Wörter hinzufügen</translation>
        </message>
        <message>
            <source>Add extra words from the dictionary</source>
            <comment>kAddExtraWordsTool</comment>
            <extracomment>Key App.kAddExtraWordsTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Weitere Wörter aus dem Wörterbuch hinzufügen</translation>
        </message>
        <message>
            <source>Adding extra words from the dictionary to the current wordlist will cause the crossword to be redrawn. Do you want to continue?</source>
            <comment>kDictionaryPrompt3</comment>
            <extracomment>Key App.kDictionaryPrompt3.
Used in mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Wenn Sie der aktuellen Wortliste weitere Wörter aus dem Wörterbuch hinzufügen, wird das Kreuzworträtsel neu aufgebaut. Möchten Sie fortfahren?</translation>
        </message>
        <message>
            <source>Only Qorvane V5 &amp; V7 can be played!</source>
            <comment>kInvalidFileError2</comment>
            <extracomment>Key App.kInvalidFileError2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Nur Qorvane V5 und V7 können gespielt werden!</translation>
        </message>
        <message>
            <source>Select a location to Save your Quorvane Player File.</source>
            <comment>kDialogSave</comment>
            <extracomment>Key App.kDialogSave.
Used in documents/Documents.cpp.</extracomment>
            <translation>Wählen Sie einen Speicherort für Ihre Quorvane-Spieler-Datei.</translation>
        </message>
        <message>
            <source>Quorvane Player Save As</source>
            <comment>kTitleSaveAs</comment>
            <extracomment>Key App.kTitleSaveAs.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Quorvane Player – Speichern unter</translation>
        </message>
        <message>
            <source>Crossword Puzzle</source>
            <comment>kCrosswordPuzzle</comment>
            <extracomment>Key App.kCrosswordPuzzle.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kreuzworträtsel</translation>
        </message>
        <message>
            <source>File Error</source>
            <comment>kFileTypeErrorMsg</comment>
            <extracomment>Key App.kFileTypeErrorMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Dateifehler</translation>
        </message>
        <message>
            <source>File type not recognised</source>
            <comment>kFileTypeErrorMsg1</comment>
            <extracomment>Key App.kFileTypeErrorMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Dateityp nicht erkannt</translation>
        </message>
        <message>
            <source>You need to load a puzzle first!</source>
            <comment>kFileTypeErrorMsg2</comment>
            <extracomment>Key App.kFileTypeErrorMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Sie müssen zuerst ein Rätsel laden!</translation>
        </message>
        <message>
            <source>Password Request</source>
            <comment>kPassword1</comment>
            <extracomment>Key App.kPassword1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Passwortabfrage</translation>
        </message>
        <message>
            <source>Password Error</source>
            <comment>kPassword2</comment>
            <extracomment>Key App.kPassword2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Passwortfehler</translation>
        </message>
        <message>
            <source>That password is incorrect. Try again or ask your Teacher.</source>
            <comment>kAnswerAlert1</comment>
            <extracomment>Key App.kAnswerAlert1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Das Passwort ist falsch. Versuche es noch einmal oder frage deine Lehrerin oder deinen Lehrer.</translation>
        </message>
        <message>
            <source>About Quorvane Player</source>
            <comment>kHelpAboutPlayer</comment>
            <extracomment>Key App.kHelpAboutPlayer.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Über Quorvane Player</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>kSave1</comment>
            <extracomment>Key App.kSave1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>&amp;Don't Save</source>
            <comment>kSaveDont</comment>
            <extracomment>Key App.kSaveDont.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>&amp;Nicht speichern</translation>
        </message>
        <message>
            <source>Save Error</source>
            <comment>kSaveError</comment>
            <extracomment>Key App.kSaveError.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Fehler beim Speichern</translation>
        </message>
        <message>
            <source>Nothing to Save</source>
            <comment>kSaveError1</comment>
            <extracomment>Key App.kSaveError1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Nichts zu speichern</translation>
        </message>
        <message>
            <source>Load a puzzle or select NEW!</source>
            <comment>kErrorAlert24</comment>
            <extracomment>Key App.kErrorAlert24.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Lade ein Rätsel oder wähle NEU!</translation>
        </message>
        <message>
            <source>Open Quorvane Puzzle</source>
            <comment>kDialogOpen</comment>
            <extracomment>Key App.kDialogOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Quorvane-Rätsel öffnen</translation>
        </message>
        <message>
            <source>Open Puzzle</source>
            <comment>kTitleOpen</comment>
            <extracomment>Key App.kTitleOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Rätsel öffnen</translation>
        </message>
        <message>
            <source>The answers will appear briefly then be erased. Your overall score will be reduced by an additional 5% each peek.</source>
            <comment>kAnswerAlert</comment>
            <extracomment>Key App.kAnswerAlert.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Die Lösungen erscheinen kurz und werden dann wieder gelöscht. Deine Gesamtpunktzahl sinkt bei jedem Nachsehen um weitere 5 %.</translation>
        </message>
        <message>
            <source>Show First Letter...</source>
            <comment>kShowFirstLetter</comment>
            <extracomment>Key App.kShowFirstLetter.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Ersten Buchstaben zeigen...</translation>
        </message>
        <message>
            <source>Show Vowels...</source>
            <comment>kShowVowels</comment>
            <extracomment>Key App.kShowVowels.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Vokale zeigen...</translation>
        </message>
        <message>
            <source>Lettercase</source>
            <comment>kLettercase</comment>
            <extracomment>Key App.kLettercase.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Schreibweise</translation>
        </message>
        <message>
            <source>Lowercase</source>
            <comment>kLowercase</comment>
            <extracomment>Key App.kLowercase.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kleinbuchstaben</translation>
        </message>
        <message>
            <source>Speak Clues</source>
            <comment>kSpeakClues</comment>
            <extracomment>Key App.kSpeakClues.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Hinweise vorlesen</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>kOff</comment>
            <extracomment>Key App.kOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Aus</translation>
        </message>
        <message>
            <source>On</source>
            <comment>kOn</comment>
            <extracomment>Key App.kOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ein</translation>
        </message>
        <message>
            <source>The First Letter of the current word will appear briefly then be erased. </source>
            <comment>kHintsFirstLetter</comment>
            <extracomment>Key App.kHintsFirstLetter.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Der erste Buchstabe des aktuellen Wortes erscheint kurz und wird dann wieder gelöscht. </translation>
        </message>
        <message>
            <source>Your overall score will be reduced by an additional 5%.</source>
            <comment>kHintsFirstLetter1</comment>
            <extracomment>Key App.kHintsFirstLetter1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Deine Gesamtpunktzahl sinkt um weitere 5 %.</translation>
        </message>
        <message>
            <source>Clues will now be spoken.</source>
            <comment>kSpeakMsg</comment>
            <extracomment>Key App.kSpeakMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Die Hinweise werden jetzt vorgelesen.</translation>
        </message>
        <message>
            <source>All the Vowels of all the words will appear briefly then be erased.</source>
            <comment>kHintsVowels</comment>
            <extracomment>Key App.kHintsVowels.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Alle Vokale aller Wörter erscheinen kurz und werden dann wieder gelöscht.</translation>
        </message>
        <message>
            <source>Your overall score will be reduced by 5% each peek.</source>
            <comment>kHintsVowels1</comment>
            <extracomment>Key App.kHintsVowels1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Deine Gesamtpunktzahl sinkt bei jedem Nachsehen um 5 %.</translation>
        </message>
        <message>
            <source>Would you like to check your answers?</source>
            <comment>kMarkMsg</comment>
            <extracomment>Key App.kMarkMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Möchtest du deine Antworten überprüfen?</translation>
        </message>
        <message>
            <source>The printed report will show the incorrect answers for review.</source>
            <comment>kMarkMsg1</comment>
            <extracomment>Key App.kMarkMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Der gedruckte Bericht zeigt die falschen Antworten zum Nacharbeiten.</translation>
        </message>
        <message>
            <source>Are you sure you want to race the clock?</source>
            <comment>kMarkMsg2</comment>
            <extracomment>Key App.kMarkMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Möchtest du wirklich gegen die Uhr spielen?</translation>
        </message>
        <message>
            <source>The time will appear in the Window Title.</source>
            <comment>kMarkMsg3</comment>
            <extracomment>Key App.kMarkMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Die Zeit erscheint in der Titelleiste des Fensters.</translation>
        </message>
        <message>
            <source>Are you sure you want to cancel the timer?</source>
            <comment>kMarkMsg4</comment>
            <extracomment>Key App.kMarkMsg4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Möchtest du die Zeitmessung wirklich abbrechen?</translation>
        </message>
        <message>
            <source>Are you sure you want to clear all your answers?</source>
            <comment>kMarkMsg5</comment>
            <extracomment>Key App.kMarkMsg5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Möchtest du wirklich alle deine Antworten löschen?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <comment>kMarkMsg6</comment>
            <extracomment>Key App.kMarkMsg6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Das kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Are you sure you want to clear the current word?</source>
            <comment>kMarkMsg7</comment>
            <extracomment>Key App.kMarkMsg7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Möchtest du das aktuelle Wort wirklich löschen?</translation>
        </message>
        <message>
            <source>Adjusted Score:</source>
            <comment>kMarkWnd</comment>
            <extracomment>Key App.kMarkWnd.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Bereinigte Punktzahl:</translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by answering the clues below.</source>
            <comment>kInstruct17</comment>
            <extracomment>Key App.kInstruct17.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Anleitung: Trage jede Antwort ein, indem du die Hinweise unten löst.</translation>
        </message>
        <message>
            <source>Across Clues</source>
            <comment>kDAcrossClue</comment>
            <extracomment>Key App.kDAcrossClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Hinweise waagerecht</translation>
        </message>
        <message>
            <source>Down Clues</source>
            <comment>kDDownClue</comment>
            <extracomment>Key App.kDDownClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Hinweise senkrecht</translation>
        </message>
        <message>
            <source>Hint Count</source>
            <comment>kDHintCount</comment>
            <extracomment>Key App.kDHintCount.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Anzahl der Tipps</translation>
        </message>
        <message>
            <source>Current Clue:</source>
            <comment>kDCurrentClue</comment>
            <extracomment>Key App.kDCurrentClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Aktueller Hinweis:</translation>
        </message>
        <message>
            <source>Click a clue and type your answer. KEYS: Delete, Up Arrow, Down Arrow</source>
            <comment>kMainInstruction</comment>
            <extracomment>Key App.kMainInstruction.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Klicke auf einen Hinweis und tippe deine Antwort. TASTEN: Entf, Pfeil hoch, Pfeil runter</translation>
        </message>
        <message>
            <source>Crossword Report</source>
            <comment>kReport</comment>
            <extracomment>Key App.kReport.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kreuzworträtsel-Bericht</translation>
        </message>
        <message>
            <source>Adjusted Score: </source>
            <comment>kReportAdjusted</comment>
            <extracomment>Key App.kReportAdjusted.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Bereinigte Punktzahl: </translation>
        </message>
        <message>
            <source>Correct Answers: </source>
            <comment>kReportCorrect</comment>
            <extracomment>Key App.kReportCorrect.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Richtige Antworten: </translation>
        </message>
        <message>
            <source>Incorrect Answers: </source>
            <comment>kReportIncorrect</comment>
            <extracomment>Key App.kReportIncorrect.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Falsche Antworten: </translation>
        </message>
        <message>
            <source>Peeks: </source>
            <comment>kReportPeeks</comment>
            <extracomment>Key App.kReportPeeks.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Nachgesehen: </translation>
        </message>
        <message>
            <source>Percentage Correct: </source>
            <comment>kReportPercentage</comment>
            <extracomment>Key App.kReportPercentage.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Prozent richtig: </translation>
        </message>
        <message>
            <source>Time: </source>
            <comment>kReportTime</comment>
            <extracomment>Key App.kReportTime.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Zeit: </translation>
        </message>
        <message>
            <source>Quorvane Player Report</source>
            <comment>kPlayerReport</comment>
            <extracomment>Key App.kPlayerReport.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Quorvane-Player-Bericht</translation>
        </message>
        <message>
            <source>Enter your name and then choose to print the Report or the Report plus the clues to the incorrect answers.</source>
            <comment>kPlayerReport1</comment>
            <extracomment>Key App.kPlayerReport1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Gib deinen Namen ein und wähle dann, ob du nur den Bericht oder den Bericht mit den Hinweisen zu den falschen Antworten drucken möchtest.</translation>
        </message>
        <message>
            <source>The incorrectly answered questions can be used for revision or research.</source>
            <comment>kPlayerReport2</comment>
            <extracomment>Key App.kPlayerReport2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Die falsch beantworteten Fragen kannst du zum Wiederholen oder Nachschlagen nutzen.</translation>
        </message>
        <message>
            <source>Enter Your Name:</source>
            <comment>kPlayerReport3</comment>
            <extracomment>Key App.kPlayerReport3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Gib deinen Namen ein:</translation>
        </message>
        <message>
            <source>Correct Answers:</source>
            <comment>kPlayerReport4</comment>
            <extracomment>Key App.kPlayerReport4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Richtige Antworten:</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>kPlayerReport5</comment>
            <extracomment>Key App.kPlayerReport5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Prozent:</translation>
        </message>
        <message>
            <source>Answer Peeks:</source>
            <comment>kPlayerReport6</comment>
            <extracomment>Key App.kPlayerReport6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Lösungen nachgesehen:</translation>
        </message>
        <message>
            <source>Report and Incorrect Clues</source>
            <comment>kPlayerReport7</comment>
            <extracomment>Key App.kPlayerReport7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Bericht und falsche Hinweise</translation>
        </message>
        <message>
            <source>Report Only</source>
            <comment>kPlayerReport8</comment>
            <extracomment>Key App.kPlayerReport8.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Nur Bericht</translation>
        </message>
        <message>
            <source>Email</source>
            <comment>kPlayerReport9</comment>
            <extracomment>Key App.kPlayerReport9.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Clear All</source>
            <comment>kToolClearAll</comment>
            <extracomment>Key App.kToolClearAll.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Alles löschen</translation>
        </message>
        <message>
            <source>Clear Word</source>
            <comment>kToolClearWord</comment>
            <extracomment>Key App.kToolClearWord.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Wort löschen</translation>
        </message>
        <message>
            <source>Remove the picture from background</source>
            <comment>kToolHelp</comment>
            <extracomment>Key App.kToolHelp.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Das Bild aus dem Hintergrund entfernen</translation>
        </message>
        <message>
            <source>Print your Crossword</source>
            <comment>kToolHelp1</comment>
            <extracomment>Key App.kToolHelp1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kreuzworträtsel drucken</translation>
        </message>
        <message>
            <source>Turn Timer Off</source>
            <comment>kToolHelp2</comment>
            <extracomment>Key App.kToolHelp2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Zeitmessung ausschalten</translation>
        </message>
        <message>
            <source>Turn Timer On</source>
            <comment>kToolHelp3</comment>
            <extracomment>Key App.kToolHelp3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Zeitmessung einschalten</translation>
        </message>
        <message>
            <source>Clear All Answers</source>
            <comment>kToolHelp4</comment>
            <extracomment>Key App.kToolHelp4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Alle Antworten löschen</translation>
        </message>
        <message>
            <source>Clear Current Word</source>
            <comment>kToolHelp5</comment>
            <extracomment>Key App.kToolHelp5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Aktuelles Wort löschen</translation>
        </message>
        <message>
            <source>Mark the Crossword</source>
            <comment>kToolHelp6</comment>
            <extracomment>Key App.kToolHelp6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kreuzworträtsel auswerten</translation>
        </message>
        <message>
            <source>Save the Crossword</source>
            <comment>kToolHelp7</comment>
            <extracomment>Key App.kToolHelp7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kreuzworträtsel speichern</translation>
        </message>
        <message>
            <source>Open a Crossword</source>
            <comment>kToolHelp8</comment>
            <extracomment>Key App.kToolHelp8.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kreuzworträtsel öffnen</translation>
        </message>
        <message>
            <source>Create a new puzzle from Dictionary</source>
            <comment>kToolHelp9</comment>
            <extracomment>Key App.kToolHelp9.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Neues Rätsel aus dem Wörterbuch erstellen</translation>
        </message>
        <message>
            <source>Mark</source>
            <comment>kToolMark</comment>
            <extracomment>Key App.kToolMark.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Auswerten</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>kToolOpen</comment>
            <extracomment>Key App.kToolOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Print</source>
            <comment>kToolPrint</comment>
            <extracomment>Key App.kToolPrint.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Remove Image</source>
            <comment>kToolRemoveImage</comment>
            <extracomment>Key App.kToolRemoveImage.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Bild entfernen</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kToolSave</comment>
            <extracomment>Key App.kToolSave.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Timer Off</source>
            <comment>kToolTimerOff</comment>
            <extracomment>Key App.kToolTimerOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Zeitmessung aus</translation>
        </message>
        <message>
            <source>Timer On</source>
            <comment>kToolTimerOn</comment>
            <extracomment>Key App.kToolTimerOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Zeitmessung ein</translation>
        </message>
        <message>
            <source>Open a Dictionary to create your Worldlist.</source>
            <comment>kDialogDictionary</comment>
            <extracomment>Key App.kDialogDictionary.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Öffnen Sie ein Wörterbuch, um Ihre Wortliste zu erstellen.</translation>
        </message>
        <message>
            <source>Open a Graphic File, JPEG, PNG</source>
            <comment>kDialogGraphic</comment>
            <extracomment>Key App.kDialogGraphic.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Öffnen Sie eine Grafikdatei (JPEG, PNG)</translation>
        </message>
        <message>
            <source>Open Custom Dictionary</source>
            <comment>kOpenDictTip1</comment>
            <extracomment>Key App.kOpenDictTip1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Eigenes Wörterbuch öffnen</translation>
        </message>
        <message>
            <source>Create Crossword</source>
            <comment>kOpenDictTip2</comment>
            <extracomment>Key App.kOpenDictTip2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Kreuzworträtsel erstellen</translation>
        </message>
        <message>
            <source>Letters per word</source>
            <comment>kSearchDictHelp4</comment>
            <extracomment>Key App.kSearchDictHelp4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Buchstaben pro Wort</translation>
        </message>
        <message>
            <source>Common Suffixes</source>
            <comment>kSearchDictHelp5</comment>
            <extracomment>Key App.kSearchDictHelp5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Häufige Endungen</translation>
        </message>
        <message>
            <source>Common Sounds</source>
            <comment>kSearchDictHelp6</comment>
            <extracomment>Key App.kSearchDictHelp6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Häufige Laute</translation>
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
            <translation>Zufällig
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
            <translation>Keine Auswahl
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
            <translation>Keine Auswahl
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
            <translation>Fehlerbericht per E-Mail</translation>
        </message>
        <message>
            <source>Visit Morvell Software</source>
            <comment>kAbout1</comment>
            <extracomment>Key App.kAbout1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Morvell Software besuchen</translation>
        </message>
        <message>
            <source>Drop Shadow
Blackouts
Plain Grid</source>
            <comment>kDropShadow2</comment>
            <extracomment>Key App.kDropShadow2.
Shown nowhere at present; translate it all the same.
Keep every line break (2).</extracomment>
            <translation>Schlagschatten
Schwarzfelder
Einfaches Gitter</translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.</source>
            <comment>kPrintTitle2</comment>
            <extracomment>Key App.kPrintTitle2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Geben Sie einen Titel für Ihr Rätsel ein.</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kPrintTitle3</comment>
            <extracomment>Key App.kPrintTitle3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Geben Sie die Anleitung ein, die über Ihrem Rätsel stehen soll.</translation>
        </message>
        <message>
            <source>This option is not available for Windows Users.</source>
            <comment>kWindowsUsers</comment>
            <extracomment>Key App.kWindowsUsers.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Diese Möglichkeit gibt es unter Windows nicht.</translation>
        </message>
        <message>
            <source>No word in the dictionary matches the pattern &quot;%1&quot;. Try a pattern with fewer letters or a wider count.</source>
            <comment>kDictionaryNoMatch</comment>
            <extracomment>Key App.kDictionaryNoMatch.
Used in dictionary/DictionarySearch.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Kein Wort im Wörterbuch passt zum Muster „%1“. Versuchen Sie ein Muster mit weniger Buchstaben oder einer größeren Anzahl.</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzle size: a word may have at most %1 letters, the longer side of the %2 x %3 grid.</source>
            <comment>kErrorAlert2Limit</comment>
            <extracomment>Key App.kErrorAlert2Limit.
Used in wordlists/WordEntry.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Das eingegebene Wort ist zu lang für die aktuelle Rätselgröße: Ein Wort darf höchstens %1 Buchstaben haben, so viele wie die längere Seite des Gitters (%2 x %3).</translation>
        </message>
        <message>
            <source>%1 does not fit from this square: its %2 letters going %3 would run off the grid. Click a square with room for the whole word.</source>
            <comment>kManualOffGrid</comment>
            <extracomment>Key App.kManualOffGrid.
Used in gridview/GridView.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 passt nicht ab diesem Feld: Seine %2 Buchstaben würden %3 über das Gitter hinauslaufen. Klicken Sie auf ein Feld mit Platz für das ganze Wort.</translation>
        </message>
        <message>
            <source>%1 does not fit from this square: its %2 letters going %3 would leave the grid's shape. Click a square with room for the whole word inside the shape.</source>
            <comment>kManualOffShape</comment>
            <extracomment>Key App.kManualOffShape.
Used in gridview/GridView.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 passt nicht ab diesem Feld: Seine %2 Buchstaben würden %3 aus der Form des Gitters hinauslaufen. Klicken Sie auf ein Feld mit Platz für das ganze Wort innerhalb der Form.</translation>
        </message>
        <message>
            <source>Word refused: a character has no code</source>
            <comment>kTestWordUncodable</comment>
            <extracomment>Key App.kTestWordUncodable.
Used in printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Wort abgelehnt: Ein Zeichen hat keinen Code</translation>
        </message>
        <message>
            <source>(continued)</source>
            <comment>kContinued</comment>
            <extracomment>Key App.kContinued.
Used in render/crossword/ClueLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>(Fortsetzung)</translation>
        </message>
        <message>
            <source>Words Left Out</source>
            <comment>kWordsLeftOut</comment>
            <extracomment>Key App.kWordsLeftOut.
Used in dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp, printoptions/KindPrintSetUp.cpp, printoptions/MissingClues.cpp and 2 more.</extracomment>
            <translation>Weggelassene Wörter</translation>
        </message>
        <message>
            <source>1 of the %1 words did not fit in the puzzle and will not be printed: %2</source>
            <comment>kLeftOutOne</comment>
            <extracomment>Key App.kLeftOutOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 der %1 Wörter passte nicht ins Rätsel und wird nicht gedruckt: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words did not fit in the puzzle and will not be printed: %3</source>
            <comment>kLeftOutMany</comment>
            <extracomment>Key App.kLeftOutMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 der %2 Wörter passten nicht ins Rätsel und werden nicht gedruckt: %3</translation>
        </message>
        <message>
            <source>1 of the %1 words did not fit in the puzzle and will be left out of the export: %2</source>
            <comment>kLeftOutOfExportOne</comment>
            <extracomment>Key App.kLeftOutOfExportOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 der %1 Wörter passte nicht ins Rätsel und fehlt im Export: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words did not fit in the puzzle and will be left out of the export: %3</source>
            <comment>kLeftOutOfExportMany</comment>
            <extracomment>Key App.kLeftOutOfExportMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 der %2 Wörter passten nicht ins Rätsel und fehlen im Export: %3</translation>
        </message>
        <message>
            <source> and %1 more</source>
            <comment>kLeftOutMore</comment>
            <extracomment>Key App.kLeftOutMore.
Used in printoptions/MissingClues.cpp, text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.
Begins with a blank: keep it.</extracomment>
            <translation> und %1 weitere</translation>
        </message>
        <message>
            <source>. Use fewer or shorter words to fit them all.</source>
            <comment>kLeftOutFixedGrid</comment>
            <extracomment>Key App.kLeftOutFixedGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Verwenden Sie weniger oder kürzere Wörter, damit alle hineinpassen.</translation>
        </message>
        <message>
            <source>. Use a larger grid, or fewer or shorter words, to fit them all.</source>
            <comment>kLeftOutLargerGrid</comment>
            <extracomment>Key App.kLeftOutLargerGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Verwenden Sie ein größeres Gitter oder weniger oder kürzere Wörter, damit alle hineinpassen.</translation>
        </message>
        <message>
            <source>1 of the %1 words is not placed in the crossword, and this sheet uses only the placed words. It will not be printed: %2</source>
            <comment>kGameLeftOutOne</comment>
            <extracomment>Key App.kGameLeftOutOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 der %1 Wörter ist nicht im Kreuzworträtsel platziert, und dieses Blatt verwendet nur die platzierten Wörter. Es wird nicht gedruckt: %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words are not placed in the crossword, and this sheet uses only the placed words. They will not be printed: %3</source>
            <comment>kGameLeftOutMany</comment>
            <extracomment>Key App.kGameLeftOutMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 der %2 Wörter sind nicht im Kreuzworträtsel platziert, und dieses Blatt verwendet nur die platzierten Wörter. Sie werden nicht gedruckt: %3</translation>
        </message>
        <message>
            <source>. Place them in the crossword (Manual Mode, or a larger grid) to print them.</source>
            <comment>kGameLeftOutAdvice</comment>
            <extracomment>Key App.kGameLeftOutAdvice.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Platzieren Sie sie im Kreuzworträtsel (manueller Modus oder größeres Gitter), um sie zu drucken.</translation>
        </message>
        <message>
            <source>Words Not Used</source>
            <comment>kJumbleWordsNotUsed</comment>
            <extracomment>Key App.kJumbleWordsNotUsed.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>Nicht verwendete Wörter</translation>
        </message>
        <message>
            <source>The sheet hides the secret word %1 in %2 of the %3 words, a word for each of its letters; these are not on the sheet: %4</source>
            <comment>kJumbleWordsNotUsed1</comment>
            <extracomment>Key App.kJumbleWordsNotUsed1.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Das Blatt versteckt das Lösungswort %1 in %2 der %3 Wörter, ein Wort für jeden seiner Buchstaben; diese stehen nicht auf dem Blatt: %4</translation>
        </message>
        <message>
            <source>. Place them in the crossword by hand (Manual Mode) to print them: its grid is already the largest there is.</source>
            <comment>kGameLeftOutAdviceLargestGrid</comment>
            <extracomment>Key App.kGameLeftOutAdviceLargestGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Platzieren Sie sie von Hand im Kreuzworträtsel (manueller Modus), um sie zu drucken: Sein Gitter ist schon das größte, das es gibt.</translation>
        </message>
        <message>
            <source>Prints a border and the footer around this sheet only.</source>
            <comment>kCircleBorderTip</comment>
            <extracomment>Key App.kCircleBorderTip.
Used in printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Druckt einen Rahmen und die Fußzeile nur um dieses Blatt.</translation>
        </message>
        <message>
            <source>An error occurred.</source>
            <comment>kAnErrorOccurred</comment>
            <extracomment>Key App.kAnErrorOccurred.
Used in model/ErrorReport.cpp.</extracomment>
            <translation>Ein Fehler ist aufgetreten.</translation>
        </message>
        <message>
            <source>Type: </source>
            <comment>kType</comment>
            <extracomment>Key App.kType.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Typ: </translation>
        </message>
        <message>
            <source>Module: </source>
            <comment>kModule</comment>
            <extracomment>Key App.kModule.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Modul: </translation>
        </message>
        <message>
            <source>Message: </source>
            <comment>kMessage2</comment>
            <extracomment>Key App.kMessage2.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Meldung: </translation>
        </message>
        <message>
            <source>Click the grid to place the word</source>
            <comment>kManualPlacementTip</comment>
            <extracomment>Key App.kManualPlacementTip.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Klicken Sie ins Gitter, um das Wort zu platzieren</translation>
        </message>
        <message>
            <source>Text files</source>
            <comment>kTextFiles</comment>
            <extracomment>Key App.kTextFiles.
Used in dialogs/ui/CreateWnd.cpp, documents/FileTypes.cpp.</extracomment>
            <translation>Textdateien</translation>
        </message>
        <message>
            <source>Text or rich text files</source>
            <comment>kTextOrRichText</comment>
            <extracomment>Key App.kTextOrRichText.
Used in documents/FileTypes.cpp.</extracomment>
            <translation>Text- oder RTF-Dateien</translation>
        </message>
        <message>
            <source>JPEG or PNG picture (*.jpg *.jpeg *.png)</source>
            <comment>kPictureFilesFilter</comment>
            <extracomment>Key App.kPictureFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>JPEG- oder PNG-Bild (*.jpg *.jpeg *.png)</translation>
        </message>
        <message>
            <source>JPEG picture (*.jpg *.jpeg)</source>
            <comment>kJpegFilesFilter</comment>
            <extracomment>Key App.kJpegFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG picture (*.png)</source>
            <comment>kPngFilesFilter</comment>
            <extracomment>Key App.kPngFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>PNG-Bild (*.png)</translation>
        </message>
        <message>
            <source>PNG picture (*.png);;JPEG picture (*.jpg *.jpeg);;BMP picture (*.bmp)</source>
            <comment>kPictureExportFilters</comment>
            <extracomment>Key App.kPictureExportFilters.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>PNG-Bild (*.png);;JPEG-Bild (*.jpg *.jpeg);;BMP-Bild (*.bmp)</translation>
        </message>
        <message>
            <source>Quorvane Help could not be opened.</source>
            <comment>kHelpNotOpened</comment>
            <extracomment>Key App.kHelpNotOpened.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Die Quorvane-Hilfe konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>No program on this computer opened the file %1. Open it with a PDF viewer.</source>
            <comment>kHelpNotOpenedExplanation</comment>
            <extracomment>Key App.kHelpNotOpenedExplanation.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Kein Programm auf diesem Computer hat die Datei %1 geöffnet. Öffnen Sie sie mit einem PDF-Betrachter.</translation>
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
            <translation>Umbruch</translation>
        </message>
        <message>
            <source>Current Puzzle Size</source>
            <comment>kCurrentPuzzleSize</comment>
            <extracomment>Key App.kCurrentPuzzleSize.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Aktuelle Rätselgröße</translation>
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
            <translation>JPEG- oder PNG-Bild</translation>
        </message>
        <message>
            <source>Puzzle Clues (Page %1)</source>
            <comment>kPuzzleCluesPage</comment>
            <extracomment>Key App.kPuzzleCluesPage.
Used in render/findaword/ClueFindAWord.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Hinweise (Seite %1)</translation>
        </message>
        <message>
            <source>Puzzle Clues</source>
            <comment>kPuzzleClues</comment>
            <extracomment>Key App.kPuzzleClues.
Used in render/findaword/ClueFindAWord.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Hinweise</translation>
        </message>
        <message>
            <source> Cont.</source>
            <comment>kCont</comment>
            <extracomment>Key App.kCont.
Used in render/crossword/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.
Begins with a blank: keep it.</extracomment>
            <translation> (Forts.)</translation>
        </message>
        <message>
            <source>Jumble Words</source>
            <comment>kJumbleWords</comment>
            <extracomment>Key App.kJumbleWords.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Buchstabensalat</translation>
        </message>
        <message>
            <source>Secret Jumble Clue</source>
            <comment>kSecretJumbleClue</comment>
            <extracomment>Key App.kSecretJumbleClue.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Geheimer Hinweis</translation>
        </message>
        <message>
            <source>No Clue available.</source>
            <comment>kNoClueAvailable</comment>
            <extracomment>Key App.kNoClueAvailable.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Kein Hinweis vorhanden.</translation>
        </message>
        <message>
            <source>Jumble Clues</source>
            <comment>kJumbleClues</comment>
            <extracomment>Key App.kJumbleClues.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Hinweise zum Buchstabensalat</translation>
        </message>
        <message>
            <source>Solution:</source>
            <comment>kSolution2</comment>
            <extracomment>Key App.kSolution2.
Used in render/games/CodeWords.cpp, render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Lösung:</translation>
        </message>
        <message>
            <source>Scrambled Words</source>
            <comment>kScrambledWords</comment>
            <extracomment>Key App.kScrambledWords.
Used in render/games/WordScramble.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Wortsalat</translation>
        </message>
        <message>
            <source>Scramble Clues</source>
            <comment>kScrambleClues</comment>
            <extracomment>Key App.kScrambleClues.
Used in render/games/WordScramble.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Hinweise zum Wortsalat</translation>
        </message>
        <message>
            <source>No clue available</source>
            <comment>kNoClueAvailable2</comment>
            <extracomment>Key App.kNoClueAvailable2.
Used in model/PrintEffects.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Kein Hinweis vorhanden</translation>
        </message>
        <message>
            <source>Secret Code Clue</source>
            <comment>kSecretCodeClue</comment>
            <extracomment>Key App.kSecretCodeClue.
Used in kinds/PuzzleKinds.cpp, render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Geheimer Hinweis</translation>
        </message>
        <message>
            <source>Code Word Clues</source>
            <comment>kCodeWordClues</comment>
            <extracomment>Key App.kCodeWordClues.
Used in render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Hinweise zu den Codewörtern</translation>
        </message>
        <message>
            <source>There has been a problem creating the puzzle. (Code Words Out Of Bounds)</source>
            <comment>kCodeWordsOutOfBounds</comment>
            <extracomment>Key App.kCodeWordsOutOfBounds.
Used in render/games/CodeWords.cpp.</extracomment>
            <translation>Beim Erstellen des Rätsels ist ein Problem aufgetreten. (Codewörter außerhalb des Bereichs)</translation>
        </message>
        <message>
            <source>Code Table</source>
            <comment>kCodeTable</comment>
            <extracomment>Key App.kCodeTable.
Used in render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Codetabelle</translation>
        </message>
        <message>
            <source>Column A</source>
            <comment>kColumnA</comment>
            <extracomment>Key App.kColumnA.
Used in render/games/WordMatch.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Spalte A</translation>
        </message>
        <message>
            <source>Column B</source>
            <comment>kColumnB</comment>
            <extracomment>Key App.kColumnB.
Used in render/games/WordMatch.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Spalte B</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <comment>kCannotBeOpened</comment>
            <extracomment>Key App.kCannotBeOpened.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>kann nicht geöffnet werden</translation>
        </message>
        <message>
            <source>does not open with this program's key</source>
            <comment>kDoesNotOpenWith</comment>
            <extracomment>Key App.kDoesNotOpenWith.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>lässt sich mit dem Schlüssel dieses Programms nicht öffnen</translation>
        </message>
        <message>
            <source>is damaged</source>
            <comment>kIsDamaged</comment>
            <extracomment>Key App.kIsDamaged.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>ist beschädigt</translation>
        </message>
        <message>
            <source>is larger than any dictionary and was not read</source>
            <comment>kIsLargerThanAny</comment>
            <extracomment>Key App.kIsLargerThanAny.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>ist größer als jedes Wörterbuch und wurde nicht gelesen</translation>
        </message>
        <message>
            <source>Error connecting to the database
The %1 dictionary %2.</source>
            <comment>kDictionaryConnectionError</comment>
            <extracomment>Key App.kDictionaryConnectionError.
Used in dictionary/DictionaryLoading.cpp.
Keep every line break (1).
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Fehler beim Verbinden mit der Datenbank
Das Wörterbuch %1 %2.</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available: it %2.</source>
            <comment>kDictionaryNotAvailableBecause</comment>
            <extracomment>Key App.kDictionaryNotAvailableBecause.
Used in dictionary/DictionaryLoading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Das Wörterbuch %1 ist nicht verfügbar: Es %2.</translation>
        </message>
        <message>
            <source>Error found while creating the file</source>
            <comment>kErrorFoundWhileCreating</comment>
            <extracomment>Key App.kErrorFoundWhileCreating.
Used in dictionary/DictionaryLoading.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Fehler beim Erstellen der Datei</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available.</source>
            <comment>kDictionaryNotAvailable</comment>
            <extracomment>Key App.kDictionaryNotAvailable.
Used in dictionary/DictionaryLoading.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Das Wörterbuch %1 ist nicht verfügbar.</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available: its file is missing.</source>
            <comment>kDictionaryFileMissing</comment>
            <extracomment>Key App.kDictionaryFileMissing.
Used in dictionary/DictionaryLoading.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Das Wörterbuch %1 ist nicht verfügbar: Seine Datei fehlt.</translation>
        </message>
        <message>
            <source>Problem loading dictionary. Please locate the file of the correct format. See the manual for format.</source>
            <comment>kDictionaryLoadError</comment>
            <extracomment>Key App.kDictionaryLoadError.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>Problem beim Laden des Wörterbuchs. Bitte suchen Sie eine Datei im richtigen Format. Das Format ist im Handbuch beschrieben.</translation>
        </message>
        <message>
            <source> is not in this Dictionary</source>
            <comment>kNotInDictionary</comment>
            <extracomment>Key App.kNotInDictionary.
Used in dictionary/ADictionary.cpp, dictionary/DictionaryLoading.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> ist nicht in diesem Wörterbuch</translation>
        </message>
        <message>
            <source>No dictionary is loaded. Choose a language from the Dictionary pop-up.</source>
            <comment>kNoDictionaryIsLoaded</comment>
            <extracomment>Key App.kNoDictionaryIsLoaded.
Used in dictionary/DictionarySearch.cpp.</extracomment>
            <translation>Es ist kein Wörterbuch geladen. Wählen Sie eine Sprache in der Wörterbuch-Auswahl.</translation>
        </message>
        <message>
            <source>Rich Text</source>
            <comment>kRichText</comment>
            <extracomment>Key App.kRichText.
Used in dictionary/ImportPreview.cpp.</extracomment>
            <translation>RTF-Text</translation>
        </message>
        <message>
            <source>Plain Text</source>
            <comment>kPlainText</comment>
            <extracomment>Key App.kPlainText.
Used in dictionary/ImportPreview.cpp.</extracomment>
            <translation>Reiner Text</translation>
        </message>
        <message>
            <source> delimiter detected</source>
            <comment>kDelimiterDetected</comment>
            <extracomment>Key App.kDelimiterDetected.
Used in dictionary/ImportPreview.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> als Trennzeichen erkannt</translation>
        </message>
        <message>
            <source>%1 words read, the first %2 will be imported</source>
            <comment>kWordsReadTheFirst</comment>
            <extracomment>Key App.kWordsReadTheFirst.
Used in dictionary/ImportPreview.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 Wörter gelesen, die ersten %2 werden importiert</translation>
        </message>
        <message>
            <source> words successfully imported</source>
            <comment>kWordsSuccessfullyImported</comment>
            <extracomment>Key App.kWordsSuccessfullyImported.
Used in dictionary/ImportPreview.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> Wörter erfolgreich importiert</translation>
        </message>
        <message>
            <source>Problem Using dictionary. Please contact Morvell Software.</source>
            <comment>kDictionaryUseError</comment>
            <extracomment>Key App.kDictionaryUseError.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Problem bei der Verwendung des Wörterbuchs. Bitte wenden Sie sich an Morvell Software.</translation>
        </message>
        <message>
            <source>There has been a problem loading the Dictionary. It is most likely the wrong format. Check the manual.(Nil)</source>
            <comment>kDictionaryWrongFormat</comment>
            <extracomment>Key App.kDictionaryWrongFormat.
Used in dictionary/ADictionary.cpp.</extracomment>
            <translation>Beim Laden des Wörterbuchs ist ein Problem aufgetreten. Wahrscheinlich hat es das falsche Format. Siehe Handbuch. (Nil)</translation>
        </message>
        <message>
            <source>eg. {4}   {3,7}    ..LY{1,}   {1,}LY</source>
            <comment>kSearchPatternExamples</comment>
            <extracomment>Key App.kSearchPatternExamples.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>z. B. {4}   {3,7}    ..LY{1,}   {1,}LY</translation>
        </message>
        <message>
            <source>Loading the %1 dictionary…</source>
            <comment>kLoadingDictionary</comment>
            <extracomment>Key App.kLoadingDictionary.
Used in dictionary/ui/DictionaryWindow.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Wörterbuch %1 wird geladen…</translation>
        </message>
        <message>
            <source>No Words</source>
            <comment>kNoWords</comment>
            <extracomment>Key App.kNoWords.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Keine Wörter</translation>
        </message>
        <message>
            <source>Import File</source>
            <comment>kImportFile</comment>
            <extracomment>Key App.kImportFile.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Datei importieren</translation>
        </message>
        <message>
            <source>Read SQLite</source>
            <comment>kReadSqlite</comment>
            <extracomment>Key App.kReadSqlite.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>SQLite lesen</translation>
        </message>
        <message>
            <source>Save SQLIte</source>
            <comment>kSaveSqlite</comment>
            <extracomment>Key App.kSaveSqlite.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>SQLite speichern</translation>
        </message>
        <message>
            <source>Save Text</source>
            <comment>kSaveText</comment>
            <extracomment>Key App.kSaveText.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Text speichern</translation>
        </message>
        <message>
            <source>Save the current import</source>
            <comment>kSaveTheCurrentImport</comment>
            <extracomment>Key App.kSaveTheCurrentImport.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Den aktuellen Import speichern</translation>
        </message>
        <message>
            <source>Some words were too long, they need to be 25 characters or less or you reached the maximum import number of 200!</source>
            <comment>kImportWordsTooLong</comment>
            <extracomment>Key App.kImportWordsTooLong.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Einige Wörter waren zu lang (sie dürfen höchstens 25 Zeichen haben), oder Sie haben die Höchstzahl von 200 importierten Wörtern erreicht!</translation>
        </message>
        <message>
            <source>Save As Dictionary File</source>
            <comment>kSaveAsDictionaryFile</comment>
            <extracomment>Key App.kSaveAsDictionaryFile.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Als Wörterbuchdatei speichern</translation>
        </message>
        <message>
            <source>Select a location to Save Dictionary.</source>
            <comment>kDictionarySavePrompt</comment>
            <extracomment>Key App.kDictionarySavePrompt.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Wählen Sie einen Speicherort für das Wörterbuch.</translation>
        </message>
        <message>
            <source>File Saving Error</source>
            <comment>kFileSavingError</comment>
            <extracomment>Key App.kFileSavingError.
Used in dialogs/ShapeFile.cpp, dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp, documents/ListFile.cpp and 5 more.</extracomment>
            <translation>Fehler beim Speichern der Datei</translation>
        </message>
        <message>
            <source>Problem saving crossword. The crossword may be corrupt or permissions may be incorrect.</source>
            <comment>kCrosswordSavingError</comment>
            <extracomment>Key App.kCrosswordSavingError.
Used in dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp.</extracomment>
            <translation>Problem beim Speichern des Kreuzworträtsels. Das Kreuzworträtsel ist vielleicht beschädigt, oder die Zugriffsrechte stimmen nicht.</translation>
        </message>
        <message>
            <source>There are no lines to save as a dictionary.</source>
            <comment>kThereAreNoLines</comment>
            <extracomment>Key App.kThereAreNoLines.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Es gibt keine Zeilen, die als Wörterbuch gespeichert werden können.</translation>
        </message>
        <message>
            <source>Backup finished.</source>
            <comment>kBackupFinished</comment>
            <extracomment>Key App.kBackupFinished.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Sicherung abgeschlossen.</translation>
        </message>
        <message>
            <source>Error: </source>
            <comment>kError</comment>
            <extracomment>Key App.kError.
Used in dictionary/ui/ImportPreviewWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Fehler: </translation>
        </message>
        <message>
            <source>Instructions: These instructions can be customised for each puzzle in the Header Menu Option.</source>
            <comment>kPrefsSampleInstructions</comment>
            <extracomment>Key App.kPrefsSampleInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Anleitung: Diese Anleitung kann für jedes Rätsel im Menüpunkt „Kopfzeile“ angepasst werden.</translation>
        </message>
        <message>
            <source>Default Print Language</source>
            <comment>kDefaultPrintLanguage</comment>
            <extracomment>Key App.kDefaultPrintLanguage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Standard-Drucksprache</translation>
        </message>
        <message>
            <source>For titles and instructions</source>
            <comment>kForTitlesAndInstructions</comment>
            <extracomment>Key App.kForTitlesAndInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Für Titel und Anleitungen</translation>
        </message>
        <message>
            <source>Problem saving the preferences. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingThePreferences</comment>
            <extracomment>Key App.kProblemSavingThePreferences.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Problem beim Speichern der Einstellungen. Der Ordner ist vielleicht schreibgeschützt oder der Datenträger voll.</translation>
        </message>
        <message>
            <source>Not Available</source>
            <comment>kNotAvailable</comment>
            <extracomment>Key App.kNotAvailable.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Nicht verfügbar</translation>
        </message>
        <message>
            <source>The window position could not be reset.</source>
            <comment>kWindowPositionNotReset</comment>
            <extracomment>Key App.kWindowPositionNotReset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Die Fensterposition konnte nicht zurückgesetzt werden.</translation>
        </message>
        <message>
            <source>The saved position (the file QVX6Win in the settings folder) could not be removed. Check that the folder can be written to.</source>
            <comment>kWindowPositionNotRemoved</comment>
            <extracomment>Key App.kWindowPositionNotRemoved.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Die gespeicherte Position (die Datei QVX6Win im Einstellungsordner) konnte nicht entfernt werden. Prüfen Sie, ob in den Ordner geschrieben werden kann.</translation>
        </message>
        <message>
            <source>Reset OK</source>
            <comment>kResetOk</comment>
            <extracomment>Key App.kResetOk.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Zurückgesetzt</translation>
        </message>
        <message>
            <source>The app needs to shut down to make this change</source>
            <comment>kShutDownNeeded</comment>
            <extracomment>Key App.kShutDownNeeded.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Für diese Änderung muss das Programm beendet werden</translation>
        </message>
        <message>
            <source>File Loading Error</source>
            <comment>kFileLoadingError</comment>
            <extracomment>Key App.kFileLoadingError.
Used in dialogs/ShapeFile.cpp, documents/Documents.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Fehler beim Laden der Datei</translation>
        </message>
        <message>
            <source>Problem loading the shape. The file could not be read.</source>
            <comment>kProblemLoadingTheShape</comment>
            <extracomment>Key App.kProblemLoadingTheShape.
Used in dialogs/ShapeFile.cpp.</extracomment>
            <translation>Problem beim Laden der Form. Die Datei konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Problem saving the shape. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheShape</comment>
            <extracomment>Key App.kProblemSavingTheShape.
Used in dialogs/ShapeFile.cpp.</extracomment>
            <translation>Problem beim Speichern der Form. Der Ordner ist vielleicht schreibgeschützt oder der Datenträger voll.</translation>
        </message>
        <message>
            <source>Current File:</source>
            <comment>kCurrentFile</comment>
            <extracomment>Key App.kCurrentFile.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Aktuelle Datei:</translation>
        </message>
        <message>
            <source>Nil</source>
            <comment>kNil</comment>
            <extracomment>Key App.kNil.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Keine</translation>
        </message>
        <message>
            <source>HORIZONTAL (Min/Max 5 - 25)</source>
            <comment>kHorizontalMinMax5</comment>
            <extracomment>Key App.kHorizontalMinMax5.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>WAAGERECHT (Min./Max. 5 - 25)</translation>
        </message>
        <message>
            <source>VERTICAL       (Min/Max 5 - 20)</source>
            <comment>kVerticalMinMax5</comment>
            <extracomment>Key App.kVerticalMinMax5.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>SENKRECHT       (Min./Max. 5 - 20)</translation>
        </message>
        <message>
            <source>Clear Text</source>
            <comment>kClearText</comment>
            <extracomment>Key App.kClearText.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Text löschen</translation>
        </message>
        <message>
            <source>Append</source>
            <comment>kAppend2</comment>
            <extracomment>Key App.kAppend2.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Anhängen</translation>
        </message>
        <message>
            <source>Word Limit Reached</source>
            <comment>kWordLimitReached</comment>
            <extracomment>Key App.kWordLimitReached.
Used in dialogs/ui/CreateWnd.cpp, model/ManualPlacement.cpp, wordlists/WordEntry.cpp.</extracomment>
            <translation>Wortgrenze erreicht</translation>
        </message>
        <message>
            <source>Auto-Create Crossword</source>
            <comment>kAutoCreateCrossword</comment>
            <extracomment>Key App.kAutoCreateCrossword.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Kreuzworträtsel automatisch erstellen</translation>
        </message>
        <message>
            <source>a blank</source>
            <comment>kABlank</comment>
            <extracomment>Key App.kABlank.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>ein Leerzeichen</translation>
        </message>
        <message>
            <source>the character “%1”</source>
            <comment>kQuotedCharacter</comment>
            <extracomment>Key App.kQuotedCharacter.
Used in printoptions/JumbleWordTest.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>das Zeichen „%1“</translation>
        </message>
        <message>
            <source>The word “%1” holds %2, which cannot be given a code number. Choose another secret word, or take the character out of the word in the word list.</source>
            <comment>kUncodableCharacter</comment>
            <extracomment>Key App.kUncodableCharacter.
Used in printoptions/JumbleWordTest.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Das Wort „%1“ enthält %2, dem keine Codezahl gegeben werden kann. Wählen Sie ein anderes Lösungswort, oder nehmen Sie das Zeichen aus dem Wort in der Wortliste heraus.</translation>
        </message>
        <message>
            <source>(Hint: </source>
            <comment>kHint</comment>
            <extracomment>Key App.kHint.
Used in printoptions/FindAWordOptions.cpp.
Printed on puzzle sheets and pages in the print language.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>(Tipp: </translation>
        </message>
        <message>
            <source> directions)</source>
            <comment>kDirections</comment>
            <extracomment>Key App.kDirections.
Used in printoptions/FindAWordOptions.cpp.
Printed on puzzle sheets and pages in the print language.
Begins with a blank: keep it.</extracomment>
            <translation> Richtungen)</translation>
        </message>
        <message>
            <source>Print Language:</source>
            <comment>kPrintLanguage</comment>
            <extracomment>Key App.kPrintLanguage.
Used in printoptions/ui/PrintWnd.cpp.</extracomment>
            <translation>Drucksprache:</translation>
        </message>
        <message>
            <source>Find-A-Word Printing Options</source>
            <comment>kFindAWordPrinting</comment>
            <extracomment>Key App.kFindAWordPrinting.
Used in printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Druckoptionen für Wortsuchrätsel</translation>
        </message>
        <message>
            <source>Tick Across Answers, Down Answers or both.</source>
            <comment>kTickAcrossOrDown</comment>
            <extracomment>Key App.kTickAcrossOrDown.
Used in printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Kreuzen Sie Lösungen waagerecht, Lösungen senkrecht oder beides an.</translation>
        </message>
        <message>
            <source>Cartoon Jumble Printing Options</source>
            <comment>kCartoonJumblePrintingOptions</comment>
            <extracomment>Key App.kCartoonJumblePrintingOptions.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Druckoptionen für Cartoon-Buchstabensalat</translation>
        </message>
        <message>
            <source>Save your crossword before starting a new one?</source>
            <comment>kSaveChangesBeforeNew</comment>
            <extracomment>Key App.kSaveChangesBeforeNew.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Kreuzworträtsel speichern, bevor ein neues beginnt?</translation>
        </message>
        <message>
            <source>Save your crossword before opening another file?</source>
            <comment>kSaveChangesBeforeOpening</comment>
            <extracomment>Key App.kSaveChangesBeforeOpening.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Kreuzworträtsel speichern, bevor eine andere Datei geöffnet wird?</translation>
        </message>
        <message>
            <source>Save your crossword before the import replaces it?</source>
            <comment>kSaveChangesBeforeImporting</comment>
            <extracomment>Key App.kSaveChangesBeforeImporting.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Kreuzworträtsel speichern, bevor der Import es ersetzt?</translation>
        </message>
        <message>
            <source>&quot;%1&quot; has been changed since you opened it.</source>
            <comment>kFileChangedOnDisk</comment>
            <extracomment>Key App.kFileChangedOnDisk.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>„%1“ wurde geändert, seit Sie die Datei geöffnet haben.</translation>
        </message>
        <message>
            <source>Another window or program saved this file after you opened it here. Save As keeps both puzzles; Replace puts this puzzle in the place of what was saved there.</source>
            <comment>kFileChangedOnDisk1</comment>
            <extracomment>Key App.kFileChangedOnDisk1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Ein anderes Fenster oder Programm hat diese Datei gespeichert, nachdem Sie sie hier geöffnet haben. „Speichern unter“ behält beide Rätsel; „Ersetzen“ setzt dieses Rätsel an die Stelle dessen, was dort gespeichert wurde.</translation>
        </message>
        <message>
            <source>Replace</source>
            <comment>kReplace</comment>
            <extracomment>Key App.kReplace.
Used in documents/Documents.cpp, printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Code Word Puzzle. Use the &quot;Test Word&quot; button to check. Make your selections and then click OK. </source>
            <comment>kPrintCodeWords</comment>
            <extracomment>Key App.kPrintCodeWords.
Used in kinds/PuzzleKinds.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Nicht alle Wörter der Liste erfüllen die Bedingungen für die Codewörter. Prüfen Sie sie mit der Schaltfläche „Wort testen“. Treffen Sie Ihre Auswahl und klicken Sie dann auf OK. </translation>
        </message>
        <message>
            <source>Select Secret Word:</source>
            <comment>kSelectSecretWord</comment>
            <extracomment>Key App.kSelectSecretWord.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Lösungswort wählen:</translation>
        </message>
        <message>
            <source>Open Graphic File</source>
            <comment>kOpenGraphicFile</comment>
            <extracomment>Key App.kOpenGraphicFile.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Grafikdatei öffnen</translation>
        </message>
        <message>
            <source>Open a Graphic File, PICT, BMP, JPEG or GIF.</source>
            <comment>kOpenGraphicPrompt</comment>
            <extracomment>Key App.kOpenGraphicPrompt.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Öffnen Sie eine Grafikdatei (PICT, BMP, JPEG oder GIF).</translation>
        </message>
        <message>
            <source>Preview</source>
            <comment>kPreview</comment>
            <extracomment>Key App.kPreview.
Used in dictionary/ui/ImportPreviewWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Language:</source>
            <comment>kLanguage</comment>
            <extracomment>Key App.kLanguage.
Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Sprache:</translation>
        </message>
        <message>
            <source> clues not found!</source>
            <comment>kCluesNotFound</comment>
            <extracomment>Key App.kCluesNotFound.
Used in wordlists/ClueEntry.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> Hinweise nicht gefunden!</translation>
        </message>
        <message>
            <source>Definitions were found for all your words. Edit as needed.</source>
            <comment>kAllDefinitionsFound</comment>
            <extracomment>Key App.kAllDefinitionsFound.
Used in wordlists/ClueEntry.cpp.</extracomment>
            <translation>Für alle Ihre Wörter wurden Definitionen gefunden. Bearbeiten Sie sie nach Bedarf.</translation>
        </message>
        <message>
            <source>File Format Error</source>
            <comment>kFileFormatError</comment>
            <extracomment>Key App.kFileFormatError.
Used in documents/Documents.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Fehler im Dateiformat</translation>
        </message>
        <message>
            <source>Quorvane found changes that were not saved when it last closed: &quot;%1&quot;, last kept %2.</source>
            <comment>kRecoveryFound</comment>
            <extracomment>Key App.kRecoveryFound.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Quorvane hat Änderungen gefunden, die beim letzten Beenden nicht gespeichert waren: „%1“, zuletzt gesichert %2.</translation>
        </message>
        <message>
            <source>Quorvane found changes that were not saved when it last closed: a puzzle never saved, last kept %1.</source>
            <comment>kRecoveryFoundUntitled</comment>
            <extracomment>Key App.kRecoveryFoundUntitled.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Quorvane hat Änderungen gefunden, die beim letzten Beenden nicht gespeichert waren: ein nie gespeichertes Rätsel, zuletzt gesichert %1.</translation>
        </message>
        <message>
            <source>Restore opens them as a puzzle with unsaved changes; save it to keep them. Discard deletes them for good.</source>
            <comment>kRecoveryFoundExplanation</comment>
            <extracomment>Key App.kRecoveryFoundExplanation.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>„Wiederherstellen“ öffnet sie als Rätsel mit ungespeicherten Änderungen; speichern Sie es, um sie zu behalten. „Verwerfen“ löscht sie endgültig.</translation>
        </message>
        <message>
            <source>Restore</source>
            <comment>kRecoveryRestore</comment>
            <extracomment>Key App.kRecoveryRestore.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Wiederherstellen</translation>
        </message>
        <message>
            <source>Discard</source>
            <comment>kRecoveryDiscard</comment>
            <extracomment>Key App.kRecoveryDiscard.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>The changes Quorvane kept could not be read.</source>
            <comment>kRecoveryUnreadable</comment>
            <extracomment>Key App.kRecoveryUnreadable.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Die von Quorvane gesicherten Änderungen konnten nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The kept copy may be damaged. Nothing was deleted: it is now at %1.</source>
            <comment>kRecoveryUnreadableMoved</comment>
            <extracomment>Key App.kRecoveryUnreadableMoved.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die gesicherte Kopie ist vielleicht beschädigt. Es wurde nichts gelöscht: Sie liegt jetzt unter %1.</translation>
        </message>
        <message>
            <source>Quorvane cannot keep a copy of your unsaved changes</source>
            <comment>kRecoveryUnwritable</comment>
            <extracomment>Key App.kRecoveryUnwritable.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Quorvane kann keine Kopie Ihrer ungespeicherten Änderungen anlegen</translation>
        </message>
        <message>
            <source>The copy that would bring them back after a crash could not be written in %1. Your puzzle is as it was; save it to keep your changes. Quorvane tries again at each change and says nothing more until a copy is written.</source>
            <comment>kRecoveryUnwritable1</comment>
            <extracomment>Key App.kRecoveryUnwritable1.
Used in documents/ui/DocumentCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Kopie, mit der sie sich nach einem Absturz zurückholen lassen, konnte nicht in %1 geschrieben werden. Ihr Rätsel ist unverändert; speichern Sie es, um Ihre Änderungen zu behalten. Quorvane versucht es bei jeder Änderung erneut und meldet sich erst wieder, wenn eine Kopie geschrieben ist.</translation>
        </message>
        <message>
            <source>The kept copy may be damaged. Nothing was deleted: it stays at %1 and is offered again at the next start.</source>
            <comment>kRecoveryUnreadableKept</comment>
            <extracomment>Key App.kRecoveryUnreadableKept.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die gesicherte Kopie ist vielleicht beschädigt. Es wurde nichts gelöscht: Sie bleibt unter %1 und wird beim nächsten Start wieder angeboten.</translation>
        </message>
        <message>
            <source>No DELIMITER found in the file to separate the word and clues. Try Wordlist option in AutoCreate.</source>
            <comment>kNoDelimiterFound</comment>
            <extracomment>Key App.kNoDelimiterFound.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>In der Datei wurde kein TRENNZEICHEN zwischen Wort und Hinweis gefunden. Versuchen Sie die Möglichkeit „Wortliste“ unter „Automatisch erstellen“.</translation>
        </message>
        <message>
            <source>Problem loading the list. The file could not be read.</source>
            <comment>kListNotRead</comment>
            <extracomment>Key App.kListNotRead.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Problem beim Laden der Liste. Die Datei konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Problem loading the list. The file is not a text file, so nothing was imported.</source>
            <comment>kListNotText</comment>
            <extracomment>Key App.kListNotText.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Problem beim Laden der Liste. Die Datei ist keine Textdatei, daher wurde nichts importiert.</translation>
        </message>
        <message>
            <source>1 word of the list is longer than %1 letters, the most this list may hold, and was left out: %2</source>
            <comment>kLongWordLeftOutOne</comment>
            <extracomment>Key App.kLongWordLeftOutOne.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 Wort der Liste ist länger als %1 Buchstaben, das Höchstmaß für diese Liste, und wurde weggelassen: %2</translation>
        </message>
        <message>
            <source>Every word of a Tab separated list must have at most %1 characters and no blank. This word does not: &quot;%2&quot;</source>
            <comment>kTabWordRefused</comment>
            <extracomment>Key App.kTabWordRefused.
Used in dictionary/ImportPreview.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Jedes Wort einer tabulatorgetrennten Liste darf höchstens %1 Zeichen und kein Leerzeichen haben. Dieses Wort erfüllt das nicht: „%2“</translation>
        </message>
        <message>
            <source>%1 words of the list are longer than %2 letters, the most this list may hold, and were left out: %3</source>
            <comment>kLongWordsLeftOutMany</comment>
            <extracomment>Key App.kLongWordsLeftOutMany.
Used in text/LongWords.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 Wörter der Liste sind länger als %2 Buchstaben, das Höchstmaß für diese Liste, und wurden weggelassen: %3</translation>
        </message>
        <message>
            <source>The list has 1 word more than a puzzle takes of a list (%1): %2 was left out.</source>
            <comment>kPastLimitOne</comment>
            <extracomment>Key App.kPastLimitOne.
Used in text/WordsPastLimit.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Liste hat 1 Wort mehr, als ein Rätsel aus einer Liste übernimmt (%1): %2 wurde weggelassen.</translation>
        </message>
        <message>
            <source>The list has %1 words more than a puzzle takes of a list (%2): they were left out, in alphabetical order from %3 to %4.</source>
            <comment>kPastLimitMany</comment>
            <extracomment>Key App.kPastLimitMany.
Used in text/WordsPastLimit.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Liste hat %1 Wörter mehr, als ein Rätsel aus einer Liste übernimmt (%2): Sie wurden weggelassen, alphabetisch von %3 bis %4.</translation>
        </message>
        <message>
            <source>1 word is in the list more than once and is taken once: %1</source>
            <comment>kRepeatedWordOne</comment>
            <extracomment>Key App.kRepeatedWordOne.
Used in text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 Wort steht mehrmals in der Liste und wird einmal übernommen: %1</translation>
        </message>
        <message>
            <source>%1 words are in the list more than once and are each taken once: %2</source>
            <comment>kRepeatedWordsMany</comment>
            <extracomment>Key App.kRepeatedWordsMany.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 Wörter stehen mehrmals in der Liste und werden je einmal übernommen: %2</translation>
        </message>
        <message>
            <source>1 line of the list gives no word and was left out: %1</source>
            <comment>kUnreadLineOne</comment>
            <extracomment>Key App.kUnreadLineOne.
Used in text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 Zeile der Liste enthält kein Wort und wurde weggelassen: %1</translation>
        </message>
        <message>
            <source>%1 lines of the list give no word and were left out: %2</source>
            <comment>kUnreadLinesMany</comment>
            <extracomment>Key App.kUnreadLinesMany.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 Zeilen der Liste enthalten kein Wort und wurden weggelassen: %2</translation>
        </message>
        <message>
            <source>Open Wordlist File</source>
            <comment>kOpenWordlistFile</comment>
            <extracomment>Key App.kOpenWordlistFile.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Wortlistendatei öffnen</translation>
        </message>
        <message>
            <source>Open a Wordlist Text File, one word per line.</source>
            <comment>kOpenWordlistPrompt</comment>
            <extracomment>Key App.kOpenWordlistPrompt.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Öffnen Sie eine Wortliste als Textdatei, ein Wort pro Zeile.</translation>
        </message>
        <message>
            <source>Reading the list...</source>
            <comment>kReadingTheList</comment>
            <extracomment>Key App.kReadingTheList.
Used in wordlists/WordLists.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Liste wird gelesen...</translation>
        </message>
        <message>
            <source>ACROSS CLUES</source>
            <comment>kAcrossClues</comment>
            <extracomment>Key App.kAcrossClues.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>HINWEISE WAAGERECHT</translation>
        </message>
        <message>
            <source>DOWN CLUES</source>
            <comment>kDownClues</comment>
            <extracomment>Key App.kDownClues.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>HINWEISE SENKRECHT</translation>
        </message>
        <message>
            <source>Clue #:</source>
            <comment>kClue2</comment>
            <extracomment>Key App.kClue2.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Hinweis Nr.:</translation>
        </message>
        <message>
            <source>(Clues - 1000 Characters Max)</source>
            <comment>kClues1000CharactersMax</comment>
            <extracomment>Key App.kClues1000CharactersMax.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>(Hinweise – höchstens 1000 Zeichen)</translation>
        </message>
        <message>
            <source>Problem saving the web page. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheWeb</comment>
            <extracomment>Key App.kProblemSavingTheWeb.
Used in webexport/PageWriter.cpp.</extracomment>
            <translation>Problem beim Speichern der Webseite. Der Ordner ist vielleicht schreibgeschützt oder der Datenträger voll.</translation>
        </message>
        <message>
            <source>Playable Web Page Set...</source>
            <comment>kPlayableWebPageSet</comment>
            <extracomment>Key App.kPlayableWebPageSet.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h, webexport/ui/WebExportCommands.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Spielbare Webseiten (Satz)...</translation>
        </message>
        <message>
            <source>Interactive Web Page...</source>
            <comment>kInteractiveWebPage</comment>
            <extracomment>Key App.kInteractiveWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Interaktive Webseite...</translation>
        </message>
        <message>
            <source>Playable Web Page...</source>
            <comment>kPlayableWebPage</comment>
            <extracomment>Key App.kPlayableWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Spielbare Webseite...</translation>
        </message>
        <message>
            <source>Playable Web Page Template...</source>
            <comment>kPlayableWebPageTemplate</comment>
            <extracomment>Key App.kPlayableWebPageTemplate.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Vorlage für spielbare Webseite...</translation>
        </message>
        <message>
            <source>Web pages</source>
            <comment>kWebPages</comment>
            <extracomment>Key App.kWebPages.
Used in webexport/WebExport.cpp.</extracomment>
            <translation>Webseiten</translation>
        </message>
        <message>
            <source>Colours</source>
            <comment>kColours</comment>
            <extracomment>Key App.kColours.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Farben</translation>
        </message>
        <message>
            <source>Web Crossword</source>
            <comment>kWebCrossword</comment>
            <extracomment>Key App.kWebCrossword.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Web-Kreuzworträtsel</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TITLE BAR</source>
            <comment>kColourPromptWebTitleBar</comment>
            <extracomment>Key App.kColourPromptWebTitleBar.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Wählen Sie eine Farbe für die TITELLEISTE Ihres Rätsels</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle BACKGROUND</source>
            <comment>kColourPromptWebBackground</comment>
            <extracomment>Key App.kColourPromptWebBackground.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Wählen Sie eine Farbe für den HINTERGRUND Ihres Rätsels</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TEXT</source>
            <comment>kColourPromptWebText</comment>
            <extracomment>Key App.kColourPromptWebText.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Wählen Sie eine Farbe für den TEXT Ihres Rätsels</translation>
        </message>
        <message>
            <source>Choose a location to save your Web Page SOLUTION.</source>
            <comment>kWebSolutionPrompt</comment>
            <extracomment>Key App.kWebSolutionPrompt.
Used in webexport/PlayableSet.cpp, webexport/StaticPage.cpp, webexport/interactive/SolutionPage.cpp.</extracomment>
            <translation>Wählen Sie einen Speicherort für die LÖSUNG Ihrer Webseite.</translation>
        </message>
        <message>
            <source>List Web Page</source>
            <comment>kListWebPage</comment>
            <extracomment>Key App.kListWebPage.
Used in webexport/interactive/SolutionPage.cpp.</extracomment>
            <translation>Listen-Webseite</translation>
        </message>
        <message>
            <source>Export Playable Web Page</source>
            <comment>kExportPlayableWebPage</comment>
            <extracomment>Key App.kExportPlayableWebPage.
Used in webexport/PlayableSet.cpp.</extracomment>
            <translation>Spielbare Webseite exportieren</translation>
        </message>
        <message>
            <source>Choose a location to save your Playable Web Page</source>
            <comment>kPlayablePagePrompt</comment>
            <extracomment>Key App.kPlayablePagePrompt.
Used in webexport/PlayableSet.cpp.</extracomment>
            <translation>Wählen Sie einen Speicherort für Ihre spielbare Webseite</translation>
        </message>
        <message>
            <source>Choose a location to save your Web Page</source>
            <comment>kWebPagePrompt</comment>
            <extracomment>Key App.kWebPagePrompt.
Used in webexport/interactive/InteractivePage.cpp, webexport/twoframe/TwoFramePage.cpp.</extracomment>
            <translation>Wählen Sie einen Speicherort für Ihre Webseite</translation>
        </message>
        <message>
            <source>Export As Web Page</source>
            <comment>kExportAsWebPage</comment>
            <extracomment>Key App.kExportAsWebPage.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Als Webseite exportieren</translation>
        </message>
        <message>
            <source>Web Page Save Request</source>
            <comment>kWebPageSaveRequest</comment>
            <extracomment>Key App.kWebPageSaveRequest.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Webseite speichern</translation>
        </message>
        <message>
            <source>Export As Playable Web Page</source>
            <comment>kExportAsPlayableWeb</comment>
            <extracomment>Key App.kExportAsPlayableWeb.
Used in webexport/twoframe/TwoFramePage.cpp.</extracomment>
            <translation>Als spielbare Webseite exportieren</translation>
        </message>
        <message>
            <source>Problem saving the list. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheList</comment>
            <extracomment>Key App.kProblemSavingTheList.
Used in documents/ListFile.cpp.</extracomment>
            <translation>Problem beim Speichern der Liste. Der Ordner ist vielleicht schreibgeschützt oder der Datenträger voll.</translation>
        </message>
        <message>
            <source>Open V3/4 Quorvane Puzzle</source>
            <comment>kOpenV34Quorvane</comment>
            <extracomment>Key App.kOpenV34Quorvane.
Used in documents/Documents.cpp.</extracomment>
            <translation>Quorvane-Rätsel V3/4 öffnen</translation>
        </message>
        <message>
            <source>Invalid File. Contact Morvell Software with the details.</source>
            <comment>kInvalidOldFile</comment>
            <extracomment>Key App.kInvalidOldFile.
Used in documents/Documents.cpp.</extracomment>
            <translation>Ungültige Datei. Wenden Sie sich mit den Einzelheiten an Morvell Software.</translation>
        </message>
        <message>
            <source>Player File Message</source>
            <comment>kPlayerFileMessage</comment>
            <extracomment>Key App.kPlayerFileMessage.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Hinweis zur Spieler-Datei</translation>
        </message>
        <message>
            <source>If you are saving for a Mobile device dimensions of 18x18 or less view best.</source>
            <comment>kPlayerFileMobileHint</comment>
            <extracomment>Key App.kPlayerFileMobileHint.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Wenn Sie für ein Mobilgerät speichern, sehen Größen von 18x18 oder weniger am besten aus.</translation>
        </message>
        <message>
            <source>Current Languages and Dictionaries Avaliable are</source>
            <comment>kLanguagesAvailable</comment>
            <extracomment>Key App.kLanguagesAvailable.
Used in text/Messages.cpp.</extracomment>
            <translation>Derzeit verfügbare Sprachen und Wörterbücher:</translation>
        </message>
        <message>
            <source>English, French, Italian, Spanish and German</source>
            <comment>kLanguagesAvailableList</comment>
            <extracomment>Key App.kLanguagesAvailableList.
Used in text/Messages.cpp.</extracomment>
            <translation>Englisch, Französisch, Italienisch, Spanisch und Deutsch</translation>
        </message>
        <message>
            <source>Unknown Language</source>
            <comment>kUnknownLanguage</comment>
            <extracomment>Key App.kUnknownLanguage.
Used in text/Messages.cpp.</extracomment>
            <translation>Unbekannte Sprache</translation>
        </message>
        <message>
            <source>I don't know what country you are in??</source>
            <comment>kUnknownCountry</comment>
            <extracomment>Key App.kUnknownCountry.
Used in text/Messages.cpp.</extracomment>
            <translation>Ich weiß nicht, in welchem Land Sie sind??</translation>
        </message>
        <message>
            <source>Please select a different language.</source>
            <comment>kPleaseSelectADifferent</comment>
            <extracomment>Key App.kPleaseSelectADifferent.
Used in text/Messages.cpp.</extracomment>
            <translation>Bitte wählen Sie eine andere Sprache.</translation>
        </message>
        <message>
            <source>Problem loading crossword. The file may be corrupt or an old version.</source>
            <comment>kCrosswordLoadingError</comment>
            <extracomment>Key App.kCrosswordLoadingError.
Used in documents/Documents.cpp.</extracomment>
            <translation>Problem beim Laden des Kreuzworträtsels. Die Datei ist vielleicht beschädigt oder eine alte Version.</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TITLE</source>
            <comment>kColourPromptTitle</comment>
            <extracomment>Key App.kColourPromptTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Wählen Sie eine Farbe für den TITEL Ihres Rätsels</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle INSTRUCTIONS</source>
            <comment>kColourPromptInstructions</comment>
            <extracomment>Key App.kColourPromptInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Wählen Sie eine Farbe für die ANLEITUNG Ihres Rätsels</translation>
        </message>
        <message>
            <source>Select a Color for your Box Outlines</source>
            <comment>kColourPromptBoxOutlines</comment>
            <extracomment>Key App.kColourPromptBoxOutlines.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Wählen Sie eine Farbe für die Kästchenrahmen</translation>
        </message>
        <message>
            <source>Select a Color for your Box Fill</source>
            <comment>kColourPromptBoxFill</comment>
            <extracomment>Key App.kColourPromptBoxFill.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Wählen Sie eine Farbe für die Kästchenfüllung</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle WORDLIST HEADING</source>
            <comment>kColourPromptWordlistHeading</comment>
            <extracomment>Key App.kColourPromptWordlistHeading.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Wählen Sie eine Farbe für die WORTLISTEN-ÜBERSCHRIFT Ihres Rätsels</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle WORDLIST</source>
            <comment>kColourPromptWordlist</comment>
            <extracomment>Key App.kColourPromptWordlist.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Wählen Sie eine Farbe für die WORTLISTE Ihres Rätsels</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle BORDER</source>
            <comment>kColourPromptBorder</comment>
            <extracomment>Key App.kColourPromptBorder.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Wählen Sie eine Farbe für den RAHMEN Ihres Rätsels</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle FOOTER</source>
            <comment>kColourPromptFooter</comment>
            <extracomment>Key App.kColourPromptFooter.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Wählen Sie eine Farbe für die FUSSZEILE Ihres Rätsels</translation>
        </message>
        <message>
            <source>Open V3-V4 Crosswords</source>
            <comment>kMenuOpenOldCrosswords</comment>
            <extracomment>Key App.kMenuOpenOldCrosswords.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Kreuzworträtsel V3-V4 öffnen</translation>
        </message>
        <message>
            <source>Communicative Crossword</source>
            <comment>kMenuCommunicativeCrossword</comment>
            <extracomment>Key App.kMenuCommunicativeCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Partner-Kreuzworträtsel</translation>
        </message>
        <message>
            <source>Quorvane Help</source>
            <comment>kMenuHelpCrossword</comment>
            <extracomment>Key App.kMenuHelpCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Quorvane-Hilfe</translation>
        </message>
        <message>
            <source>English</source>
            <comment>kLanguageEnglish</comment>
            <extracomment>Key App.kLanguageEnglish.
Used in dictionary/ui/ImportPreviewWnd.cpp, mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Englisch</translation>
        </message>
        <message>
            <source>French</source>
            <comment>kLanguageFrench</comment>
            <extracomment>Key App.kLanguageFrench.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Französisch</translation>
        </message>
        <message>
            <source>German</source>
            <comment>kLanguageGerman</comment>
            <extracomment>Key App.kLanguageGerman.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>Spanish</source>
            <comment>kLanguageSpanish</comment>
            <extracomment>Key App.kLanguageSpanish.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>Italian</source>
            <comment>kLanguageItalian</comment>
            <extracomment>Key App.kLanguageItalian.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Italienisch</translation>
        </message>
        <message>
            <source>Dutch</source>
            <comment>kLanguageDutch</comment>
            <extracomment>Key App.kLanguageDutch.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Niederländisch</translation>
        </message>
        <message>
            <source>Swedish</source>
            <comment>kLanguageSwedish</comment>
            <extracomment>Key App.kLanguageSwedish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Schwedisch</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <comment>kLanguagePortuguese</comment>
            <extracomment>Key App.kLanguagePortuguese.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Portugiesisch</translation>
        </message>
        <message>
            <source>Turkish</source>
            <comment>kLanguageTurkish</comment>
            <extracomment>Key App.kLanguageTurkish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Türkisch</translation>
        </message>
        <message>
            <source>Polish</source>
            <comment>kLanguagePolish</comment>
            <extracomment>Key App.kLanguagePolish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Polnisch</translation>
        </message>
        <message>
            <source>Chinese</source>
            <comment>kLanguageChinese</comment>
            <extracomment>Key App.kLanguageChinese.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Chinesisch</translation>
        </message>
        <message>
            <source>Crossword Samples</source>
            <comment>kMenuHelpSamples</comment>
            <extracomment>Key App.kMenuHelpSamples.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Kreuzworträtsel-Beispiele</translation>
        </message>
        <message>
            <source>About</source>
            <comment>kAbout2</comment>
            <extracomment>Key App.kAbout2.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Über</translation>
        </message>
        <message>
            <source>Credits</source>
            <comment>kCredits</comment>
            <extracomment>Key App.kCredits.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Mitwirkende</translation>
        </message>
        <message>
            <source>Disclaimer</source>
            <comment>kDisclaimer</comment>
            <extracomment>Key App.kDisclaimer.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Haftungsausschluss</translation>
        </message>
        <message>
            <source>Version 6.0
Copyright © the Quorvane developers.
All rights reserved.</source>
            <comment>kAboutRights</comment>
            <extracomment>Key App.kAboutRights.
Used in mainwindow/ui/About.cpp.
Keep every line break (2).</extracomment>
            <translation>Version 6.0
Copyright © die Quorvane-Entwickler.
Alle Rechte vorbehalten.</translation>
        </message>
        <message>
            <source>Visit Web Site...</source>
            <comment>kVisitWebSite</comment>
            <extracomment>Key App.kVisitWebSite.
Used in mainwindow/ui/About.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Website besuchen...</translation>
        </message>
        <message>
            <source>Email Bug Report...</source>
            <comment>kEmailBugReport</comment>
            <extracomment>Key App.kEmailBugReport.
Used in mainwindow/ui/About.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Fehlerbericht per E-Mail...</translation>
        </message>
        <message>
            <source>Programmed and designed by the Quorvane team,
with thanks to the teachers who tried every puzzle.</source>
            <comment>kAboutCredits</comment>
            <extracomment>Key App.kAboutCredits.
Used in mainwindow/ui/About.cpp.
Keep every line break (1).</extracomment>
            <translation>Programmiert und gestaltet vom Quorvane-Team,
mit Dank an die Lehrkräfte, die jedes Rätsel ausprobiert haben.</translation>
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
            <translation>Hinweis: 
Die Wörterbuch-Übersetzungen in den verschiedenen Sprachen sind möglicherweise nicht immer grammatisch korrekt. Wir haben uns um Richtigkeit bemüht, doch manche Übersetzungen stammen ungeprüft aus Internetquellen.

Wenn Sie eine Korrektur wünschen, schreiben Sie bitte an

</translation>
        </message>
        <message>
            <source>OpenDict</source>
            <comment>kOpenDict</comment>
            <extracomment>Key App.kOpenDict.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Wörterbuch öffnen</translation>
        </message>
        <message>
            <source>Do you wish to save the current Background image as the Web Page Background?</source>
            <comment>kWebBackgroundQuestion</comment>
            <extracomment>Key App.kWebBackgroundQuestion.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Möchten Sie das aktuelle Hintergrundbild als Hintergrund der Webseite speichern?</translation>
        </message>
        <message>
            <source>ipuz Crossword...</source>
            <comment>kFileExportIpuzCrossword</comment>
            <extracomment>Key App.kFileExportIpuzCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>ipuz-Kreuzworträtsel...</translation>
        </message>
        <message>
            <source>Across Lite Crossword (.puz)...</source>
            <comment>kFileExportPuz</comment>
            <extracomment>Key App.kFileExportPuz.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Across-Lite-Kreuzworträtsel (.puz)...</translation>
        </message>
        <message>
            <source>Sheet as PNG...</source>
            <comment>kFileExportSheetPng</comment>
            <extracomment>Key App.kFileExportSheetPng.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Blatt als PNG...</translation>
        </message>
        <message>
            <source>Sheet as SVG...</source>
            <comment>kFileExportSheetSvg</comment>
            <extracomment>Key App.kFileExportSheetSvg.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Blatt als SVG...</translation>
        </message>
        <message>
            <source>Sheet as PDF...</source>
            <comment>kFileExportSheetPdf</comment>
            <extracomment>Key App.kFileExportSheetPdf.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Blatt als PDF...</translation>
        </message>
        <message>
            <source>Copy Sheet</source>
            <comment>kEditCopySheet</comment>
            <extracomment>Key App.kEditCopySheet.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Blatt kopieren</translation>
        </message>
        <message>
            <source>Export Sheet</source>
            <comment>kSheetExportTitle</comment>
            <extracomment>Key App.kSheetExportTitle.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Blatt exportieren</translation>
        </message>
        <message>
            <source>Pages:</source>
            <comment>kSheetExportPages</comment>
            <extracomment>Key App.kSheetExportPages.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Seiten:</translation>
        </message>
        <message>
            <source>Puzzle sheet</source>
            <comment>kSheetExportPuzzle</comment>
            <extracomment>Key App.kSheetExportPuzzle.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Rätselblatt</translation>
        </message>
        <message>
            <source>Answer sheet</source>
            <comment>kSheetExportAnswers</comment>
            <extracomment>Key App.kSheetExportAnswers.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Lösungsblatt</translation>
        </message>
        <message>
            <source>All pages</source>
            <comment>kSheetExportAll</comment>
            <extracomment>Key App.kSheetExportAll.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Alle Seiten</translation>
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
            <translation>Mehrere Seiten werden geschrieben, jede nach der Datei mit ihrer Seitenzahl benannt.</translation>
        </message>
        <message>
            <source>PNG Pictures</source>
            <comment>kSheetPngFiles</comment>
            <extracomment>Key App.kSheetPngFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>PNG-Bilder</translation>
        </message>
        <message>
            <source>SVG Drawings</source>
            <comment>kSheetSvgFiles</comment>
            <extracomment>Key App.kSheetSvgFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>SVG-Zeichnungen</translation>
        </message>
        <message>
            <source>PDF Files</source>
            <comment>kSheetPdfFiles</comment>
            <extracomment>Key App.kSheetPdfFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>PDF-Dateien</translation>
        </message>
        <message>
            <source>%1 exists already.</source>
            <comment>kSheetExistsTitle</comment>
            <extracomment>Key App.kSheetExistsTitle.
Used in printoptions/ui/SheetCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 ist schon vorhanden.</translation>
        </message>
        <message>
            <source>Replace puts the sheet in its place; Cancel writes nothing.</source>
            <comment>kSheetExistsExplanation</comment>
            <extracomment>Key App.kSheetExistsExplanation.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>„Ersetzen“ setzt das Blatt an die Stelle der vorhandenen Datei; „Abbrechen“ schreibt nichts.</translation>
        </message>
        <message>
            <source>%1 could not be written. The folder may be read-only or the disk full; nothing was written over.</source>
            <comment>kSheetNotWritten</comment>
            <extracomment>Key App.kSheetNotWritten.
Used in printoptions/ui/SheetCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 konnte nicht geschrieben werden. Der Ordner ist vielleicht schreibgeschützt oder der Datenträger voll; nichts wurde überschrieben.</translation>
        </message>
        <message>
            <source>ipuz Word Search...</source>
            <comment>kFileExportIpuzWordSearch</comment>
            <extracomment>Key App.kFileExportIpuzWordSearch.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>ipuz-Wortsuchrätsel...</translation>
        </message>
        <message>
            <source>Export Crossword</source>
            <comment>kOpenFormatExportTitle</comment>
            <extracomment>Key App.kOpenFormatExportTitle.
Used in documents/Documents.cpp.</extracomment>
            <translation>Kreuzworträtsel exportieren</translation>
        </message>
        <message>
            <source>Save the crossword as an ipuz file that other crossword programs and players open.</source>
            <comment>kOpenFormatIpuzPrompt</comment>
            <extracomment>Key App.kOpenFormatIpuzPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Speichern Sie das Kreuzworträtsel als ipuz-Datei, die andere Kreuzworträtsel-Programme und -Player öffnen.</translation>
        </message>
        <message>
            <source>Save the crossword as an Across Lite (.puz) file that crossword players open.</source>
            <comment>kOpenFormatPuzPrompt</comment>
            <extracomment>Key App.kOpenFormatPuzPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Speichern Sie das Kreuzworträtsel als Across-Lite-Datei (.puz), die Kreuzworträtsel-Player öffnen.</translation>
        </message>
        <message>
            <source>Export Word Search</source>
            <comment>kOpenFormatWordSearchTitle</comment>
            <extracomment>Key App.kOpenFormatWordSearchTitle.
Used in documents/Documents.cpp.</extracomment>
            <translation>Wortsuchrätsel exportieren</translation>
        </message>
        <message>
            <source>Save the find-a-word as an ipuz word search file.</source>
            <comment>kOpenFormatWordSearchPrompt</comment>
            <extracomment>Key App.kOpenFormatWordSearchPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Speichern Sie das Wortsuchrätsel als ipuz-Wortsuchrätsel-Datei.</translation>
        </message>
        <message>
            <source>ipuz Puzzle</source>
            <comment>kOpenFormatIpuzFiles</comment>
            <extracomment>Key App.kOpenFormatIpuzFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>ipuz-Rätsel</translation>
        </message>
        <message>
            <source>Across Lite Puzzle</source>
            <comment>kOpenFormatPuzFiles</comment>
            <extracomment>Key App.kOpenFormatPuzFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Across-Lite-Rätsel</translation>
        </message>
        <message>
            <source>Quorvane, ipuz or Across Lite Puzzle</source>
            <comment>kOpenFormatOpenFiles</comment>
            <extracomment>Key App.kOpenFormatOpenFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Quorvane-, ipuz- oder Across-Lite-Rätsel</translation>
        </message>
        <message>
            <source>This crossword cannot be saved as Across Lite</source>
            <comment>kPuzUnwritable</comment>
            <extracomment>Key App.kPuzUnwritable.
Used in documents/Documents.cpp.</extracomment>
            <translation>Dieses Kreuzworträtsel kann nicht als Across Lite gespeichert werden</translation>
        </message>
        <message>
            <source>It cannot be saved as Across Lite because these words or clues hold characters that the format's Western European (ISO-8859-1) letters do not include: %1. Nothing was written. Export it as an ipuz crossword instead, which keeps every character.</source>
            <comment>kPuzUnwritable1</comment>
            <extracomment>Key App.kPuzUnwritable1.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Es kann nicht als Across Lite gespeichert werden, weil diese Wörter oder Hinweise Zeichen enthalten, die es unter den westeuropäischen Buchstaben des Formats (ISO-8859-1) nicht gibt: %1. Es wurde nichts geschrieben. Exportieren Sie es stattdessen als ipuz-Kreuzworträtsel, das jedes Zeichen behält.</translation>
        </message>
        <message>
            <source>Some words will not import back</source>
            <comment>kWordClueExportLoses</comment>
            <extracomment>Key App.kWordClueExportLoses.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Einige Wörter lassen sich nicht wieder importieren</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List does not read these words back from a colon separated list, because the word holds a colon, or has more than 25 letters or fewer than 2: %1. Export the list as Tab Separated to keep the words that hold a colon.</source>
            <comment>kWordClueExportLoses1</comment>
            <extracomment>Key App.kWordClueExportLoses1.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Liste wurde geschrieben, aber „Wort-/Hinweisliste importieren“ liest diese Wörter aus einer doppelpunktgetrennten Liste nicht zurück, weil das Wort einen Doppelpunkt enthält oder mehr als 25 oder weniger als 2 Buchstaben hat: %1. Exportieren Sie die Liste tabulatorgetrennt, um die Wörter mit Doppelpunkt zu behalten.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List refuses the whole of a tab separated list that holds a word of more than 25 letters, or a word with a blank, and does not read back a word of fewer than 2: %1.</source>
            <comment>kWordClueExportLoses2</comment>
            <extracomment>Key App.kWordClueExportLoses2.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Liste wurde geschrieben, aber „Wort-/Hinweisliste importieren“ lehnt eine tabulatorgetrennte Liste ganz ab, wenn sie ein Wort mit mehr als 25 Buchstaben oder ein Wort mit Leerzeichen enthält, und liest ein Wort mit weniger als 2 Buchstaben nicht zurück: %1.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List reads a list in which every word holds a colon as a colon separated list, and cuts each word at its colon: %1.</source>
            <comment>kWordClueExportLoses3</comment>
            <extracomment>Key App.kWordClueExportLoses3.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Liste wurde geschrieben, aber „Wort-/Hinweisliste importieren“ liest eine Liste, in der jedes Wort einen Doppelpunkt enthält, als doppelpunktgetrennte Liste und schneidet jedes Wort am Doppelpunkt ab: %1.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List takes a word once, as the word entry does, so these words, which the list holds twice, come back with their first clue only: %1.</source>
            <comment>kWordClueExportLoses4</comment>
            <extracomment>Key App.kWordClueExportLoses4.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Liste wurde geschrieben, aber „Wort-/Hinweisliste importieren“ übernimmt ein Wort nur einmal, wie die Worteingabe; diese Wörter, die zweimal in der Liste stehen, kommen daher nur mit ihrem ersten Hinweis zurück: %1.</translation>
        </message>
        <message>
            <source>The file could not be read.</source>
            <comment>kOpenFormatUnreadable</comment>
            <extracomment>Key App.kOpenFormatUnreadable.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Datei konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The file is larger than 1 MB, more than any crossword needs, so it was not opened.</source>
            <comment>kOpenFormatTooLarge</comment>
            <extracomment>Key App.kOpenFormatTooLarge.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Datei ist größer als 1 MB, mehr als jedes Kreuzworträtsel braucht, und wurde daher nicht geöffnet.</translation>
        </message>
        <message>
            <source>The file is not valid ipuz: its JSON cannot be read.</source>
            <comment>kOpenFormatNotJson</comment>
            <extracomment>Key App.kOpenFormatNotJson.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Datei ist kein gültiges ipuz: Ihr JSON lässt sich nicht lesen.</translation>
        </message>
        <message>
            <source>The file is not valid ipuz: its JSON holds no puzzle object.</source>
            <comment>kOpenFormatNotObject</comment>
            <extracomment>Key App.kOpenFormatNotObject.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Datei ist kein gültiges ipuz: Ihr JSON enthält kein Rätselobjekt.</translation>
        </message>
        <message>
            <source>The file holds a kind of puzzle this program cannot read; only ipuz crosswords and word searches can be opened.</source>
            <comment>kOpenFormatUnknownKind</comment>
            <extracomment>Key App.kOpenFormatUnknownKind.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Datei enthält eine Rätselart, die dieses Programm nicht lesen kann; nur ipuz-Kreuzworträtsel und -Wortsuchrätsel lassen sich öffnen.</translation>
        </message>
        <message>
            <source>The puzzle's size does not match the rows and columns of its grid.</source>
            <comment>kOpenFormatBadDimensions</comment>
            <extracomment>Key App.kOpenFormatBadDimensions.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Größe des Rätsels passt nicht zu den Zeilen und Spalten seines Gitters.</translation>
        </message>
        <message>
            <source>The puzzle's grid holds a cell value the format does not allow.</source>
            <comment>kOpenFormatBadCell</comment>
            <extracomment>Key App.kOpenFormatBadCell.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Das Gitter des Rätsels enthält einen Feldwert, den das Format nicht erlaubt.</translation>
        </message>
        <message>
            <source>The file ends before the grid and clues its header announces.</source>
            <comment>kOpenFormatTruncated</comment>
            <extracomment>Key App.kOpenFormatTruncated.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Datei endet vor dem Gitter und den Hinweisen, die ihr Kopf ankündigt.</translation>
        </message>
        <message>
            <source>The file is not an Across Lite puzzle: its header is missing.</source>
            <comment>kOpenFormatNotPuzFile</comment>
            <extracomment>Key App.kOpenFormatNotPuzFile.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Datei ist kein Across-Lite-Rätsel: Ihr Kopf fehlt.</translation>
        </message>
        <message>
            <source>The file is damaged: its checksums do not match its contents.</source>
            <comment>kOpenFormatBadChecksum</comment>
            <extracomment>Key App.kOpenFormatBadChecksum.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Datei ist beschädigt: Ihre Prüfsummen passen nicht zum Inhalt.</translation>
        </message>
        <message>
            <source>The puzzle's solution is locked (scrambled), so its words cannot be read.</source>
            <comment>kOpenFormatScrambled</comment>
            <extracomment>Key App.kOpenFormatScrambled.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Lösung des Rätsels ist gesperrt (verschlüsselt), daher lassen sich seine Wörter nicht lesen.</translation>
        </message>
        <message>
            <source>The number of clues does not match the words of the grid.</source>
            <comment>kOpenFormatClueCount</comment>
            <extracomment>Key App.kOpenFormatClueCount.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Zahl der Hinweise passt nicht zu den Wörtern des Gitters.</translation>
        </message>
        <message>
            <source>The file holds no words of two letters or more to make a puzzle from.</source>
            <comment>kOpenFormatNoWords</comment>
            <extracomment>Key App.kOpenFormatNoWords.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Datei enthält keine Wörter mit zwei oder mehr Buchstaben, aus denen sich ein Rätsel machen ließe.</translation>
        </message>
        <message>
            <source>The puzzle has rebus squares (several letters in one square), but its table of them does not give each square's letters, so its answers cannot be read.</source>
            <comment>kOpenFormatBadRebus</comment>
            <extracomment>Key App.kOpenFormatBadRebus.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Das Rätsel hat Rebus-Felder (mehrere Buchstaben in einem Feld), aber seine Tabelle dazu gibt nicht die Buchstaben jedes Feldes an; seine Antworten lassen sich daher nicht lesen.</translation>
        </message>
        <message>
            <source>The file does not give the letters of every answer (its solution is missing or incomplete), so its words cannot be read.</source>
            <comment>kOpenFormatNoSolution</comment>
            <extracomment>Key App.kOpenFormatNoSolution.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Die Datei gibt nicht die Buchstaben jeder Antwort an (ihre Lösung fehlt oder ist unvollständig); ihre Wörter lassen sich daher nicht lesen.</translation>
        </message>
        <message>
            <source>Its clue &quot;%1&quot; names no single answer of the grid (a clue that joins several answers, or a number no square carries), so its words cannot be read.</source>
            <comment>kOpenFormatUnmappedClue</comment>
            <extracomment>Key App.kOpenFormatUnmappedClue.
Used in documents/OpenPuzzle.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Ihr Hinweis „%1“ gehört zu keiner einzelnen Antwort des Gitters (ein Hinweis, der mehrere Antworten verbindet, oder eine Nummer, die kein Feld trägt); ihre Wörter lassen sich daher nicht lesen.</translation>
        </message>
        <message>
            <source>It holds clues that cannot be matched to Across and Down answers: &quot;%1&quot;. Only one set of Across clues and one set of Down clues can be read.</source>
            <comment>kOpenFormatClueSets</comment>
            <extracomment>Key App.kOpenFormatClueSets.
Used in documents/OpenPuzzle.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Sie enthält Hinweise, die sich keinen Antworten waagerecht und senkrecht zuordnen lassen: „%1“. Nur ein Satz Hinweise waagerecht und ein Satz Hinweise senkrecht lässt sich lesen.</translation>
        </message>
        <message>
            <source>The file's grid is laid out again</source>
            <comment>kOpenFormatLaidOutAgain</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain.
Used in documents/Documents.cpp.</extracomment>
            <translation>Das Gitter der Datei wird neu angeordnet</translation>
        </message>
        <message>
            <source>Crossword files write an answer of several words as one run of letters, ICECREAM for ICE CREAM, with the lengths of its words after the clue, (3,5); the printed grid gives the blank between them a square of its own. So the file's grid is laid out again from the same words and clues, and differs from the printed one.</source>
            <comment>kOpenFormatLaidOutAgain1</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Kreuzworträtsel-Dateien schreiben eine Antwort aus mehreren Wörtern als eine Buchstabenfolge, ICECREAM für ICE CREAM, mit den Längen ihrer Wörter nach dem Hinweis, (3,5); das gedruckte Gitter gibt dem Leerzeichen dazwischen ein eigenes Feld. Daher wird das Gitter der Datei aus denselben Wörtern und Hinweisen neu angeordnet und weicht vom gedruckten ab.</translation>
        </message>
        <message>
            <source> These words did not fit it and are not in the file: %1</source>
            <comment>kOpenFormatLaidOutAgain2</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain2.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.
Begins with a blank: keep it.</extracomment>
            <translation> Diese Wörter passten nicht hinein und fehlen in der Datei: %1</translation>
        </message>
        <message>
            <source>Best Layout</source>
            <comment>kPuzzlesBestLayout</comment>
            <extracomment>Key App.kPuzzlesBestLayout.
Used in mainwindow/ui/MainWindow.cpp, mainwindow/ui/MainWindowCommandTable.cpp, mainwindow/ui/MainWindowHistory.cpp.</extracomment>
            <translation>Beste Anordnung</translation>
        </message>
        <message>
            <source>Best Layout, Longer Search</source>
            <comment>kPuzzlesBestLayoutLonger</comment>
            <extracomment>Key App.kPuzzlesBestLayoutLonger.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Beste Anordnung, längere Suche</translation>
        </message>
        <message>
            <source>Stop</source>
            <comment>kBestLayoutStop</comment>
            <extracomment>Key App.kBestLayoutStop.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>Anhalten</translation>
        </message>
        <message>
            <source>Searching for the best layout...</source>
            <comment>kBestLayoutSearching</comment>
            <extracomment>Key App.kBestLayoutSearching.
Used in mainwindow/ui/BestLayoutRun.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Beste Anordnung wird gesucht...</translation>
        </message>
        <message>
            <source>Best Layout: all %1 words placed, %2 crossings.</source>
            <comment>kBestLayoutAllPlaced</comment>
            <extracomment>Key App.kBestLayoutAllPlaced.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Beste Anordnung: alle %1 Wörter platziert, %2 Kreuzungen.</translation>
        </message>
        <message>
            <source>Best Layout: %1 of %2 words placed, %3 left out. %4</source>
            <comment>kBestLayoutLeftOut</comment>
            <extracomment>Key App.kBestLayoutLeftOut.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Beste Anordnung: %1 von %2 Wörtern platziert, %3 weggelassen. %4</translation>
        </message>
        <message>
            <source>The word list changed during the search: the layout was left as it was.</source>
            <comment>kBestLayoutListChanged</comment>
            <extracomment>Key App.kBestLayoutListChanged.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>Die Wortliste hat sich während der Suche geändert: Die Anordnung blieb, wie sie war.</translation>
        </message>
        <message>
            <source>The layout found broke a placement rule: the list was laid out in its own order instead.</source>
            <comment>kBestLayoutRefused</comment>
            <extracomment>Key App.kBestLayoutRefused.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>Die gefundene Anordnung verstieß gegen eine Platzierungsregel: Die Liste wurde stattdessen in ihrer eigenen Reihenfolge angeordnet.</translation>
        </message>
        <message>
            <source>%1 is longer than the grid</source>
            <comment>kLeftOutLongerThanGrid</comment>
            <extracomment>Key App.kLeftOutLongerThanGrid.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 ist länger als das Gitter</translation>
        </message>
        <message>
            <source>%1 is longer than any line of the shape</source>
            <comment>kLeftOutNoPlaceInShape</comment>
            <extracomment>Key App.kLeftOutNoPlaceInShape.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 ist länger als jede Zeile der Form</translation>
        </message>
        <message>
            <source>%1 shares no letter with the words in the grid</source>
            <comment>kLeftOutNoSharedLetter</comment>
            <extracomment>Key App.kLeftOutNoSharedLetter.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 hat keinen Buchstaben mit den Wörtern im Gitter gemeinsam</translation>
        </message>
        <message>
            <source>%1: no letter it shares with the grid is free</source>
            <comment>kLeftOutNoFreeLetter</comment>
            <extracomment>Key App.kLeftOutNoFreeLetter.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: Kein Buchstabe, den es mit dem Gitter teilt, ist frei</translation>
        </message>
        <message>
            <source>%1: every place it could cross runs into other words</source>
            <comment>kLeftOutNoRoom</comment>
            <extracomment>Key App.kLeftOutNoRoom.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: Jede mögliche Kreuzungsstelle stößt an andere Wörter</translation>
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
            <translation>Aufruf: quorvane [DATEI...]
        quorvane --pdf AUSGABE.pdf [OPTIONEN] WORTLISTE_ODER_RÄTSEL
        quorvane --pdf-dir AUSGABEORDNER [OPTIONEN] DATEI...
        quorvane --png AUSGABEORDNER [OPTIONEN] DATEI...
        quorvane --svg AUSGABEORDNER [OPTIONEN] DATEI...
        quorvane --export FORMAT AUSGABEORDNER [OPTIONEN] WORTLISTE_ODER_RÄTSEL

Mit Dateien und ohne Option öffnet Quorvane sie in seinem Fenster: Rätsel- und Spieler-Dateien
(.qvxtext, .qvx, .qv6, .qv5, .qvytext, .qvy), Formen (.sqvtext, .sqv, .qvs), Wortlisten
(.txt) sowie ipuz- und Across-Lite-Kreuzworträtsel (.ipuz, .puz).

Drucken und Exportieren brauchen kein Fenster und keinen Bildschirm:
  --pdf AUSGABE.pdf      eine Wortliste oder ein Rätsel in eine PDF-Datei drucken
  --pdf-dir ORDNER       jede genannte Datei in ORDNER drucken, je eine PDF, nach ihr benannt
  --png ORDNER           jede Seite jeder genannten Datei als PNG-Bild mit %8 Punkten pro Zoll
                         in ORDNER zeichnen, eins je Seite, benannt LISTE-ART-SEITE.png; ein schon
                         vorhandener Name wird nicht überschrieben
  --svg ORDNER           ebenso als SVG-Zeichnungen, deren Text Text bleibt: LISTE-ART-SEITE.svg
  --export FORMAT ORDNER
                         ein Kreuzworträtsel exportieren; FORMAT ist eines von: %1
  --kind ART             das zu druckende Rätsel (ohne Angabe: crossword): %2
  --answers              das Lösungsblatt hinzufügen
  --paper PAPIER         das Papierformat (ohne Angabe: letter): %3
  --title TITEL          der oben gedruckte Titel statt des üblichen, höchstens %4
                         Zeichen; ein langer Titel wird kleiner gedruckt, auf bis zu drei Zeilen
  --default-settings     mit den Einstellungen eines ersten Starts drucken, nicht mit Ihren
  --best-layout          das Kreuzworträtsel mit „Beste Anordnung“ anordnen, auch ein gespeichertes
                         (Wortlisten sowie ipuz- und Across-Lite-Kreuzworträtsel ohnehin, außer mit
                         --list-order; ein gespeichertes Rätsel behält sonst seine Anordnung)
  --list-order           eine Wortliste in ihrer Reihenfolge ab einem zufälligen ersten Platz anordnen,
                         wie das Fenster beim Öffnen: Dabei können Wörter wegfallen
  --lang CODE            die Sprache der Meldungen und des Fensters: %9; ohne Angabe die des
                         Systems (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Eine noch nicht
                         vollständig übersetzte Sprache erscheint auf Englisch
  --help                 diese Hilfe anzeigen
  --version              die Version anzeigen

Eine Wortliste hat ein Wort pro Zeile; eine Zeile 'WORT&lt;TAB&gt;Hinweis' oder 'WORT:Hinweis' gibt dem Wort
seinen Hinweis, getrennt am ersten Tabulator oder Doppelpunkt. Ein Wort darf bis zu %7 Buchstaben haben. Ein
Kreuzworträtsel übernimmt höchstens %5 Wörter einer Liste, %6 einer Liste mit Hinweisen. Die Wörter, die eine
längere Liste weglässt, ein längeres Wort, eine Zeile ohne Wort und ein doppeltes Wort (einmal übernommen) werden
auf der Standardfehlerausgabe genannt, ebenso jedes Wort, das das Kreuzworträtsel nicht platzieren konnte. Ein Buchstabensalat, Buchstabensalat mit Hinweisen oder
Codewörter-Blatt versteckt sein Lösungswort in einigen Wörtern, einem für jeden seiner Buchstaben, und nennt die Wörter, die es nicht verwendet. Eine Datei, die sich nicht verwenden lässt, wird mit dem
Grund genannt, und für sie wird nichts geschrieben.</translation>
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
            <translation>Mehr dazu mit 'quorvane --help'.</translation>
        </message>
        <message>
            <source>quorvane: there is no display to show the window on. Printing and exporting need none: see 'quorvane --help'.</source>
            <comment>kCommandLineNoDisplay</comment>
            <extracomment>Key App.kCommandLineNoDisplay.
Used in shell/ui/Application.cpp.</extracomment>
            <translation>quorvane: Es gibt keinen Bildschirm, auf dem das Fenster erscheinen kann. Drucken und Exportieren brauchen keinen: siehe 'quorvane --help'.</translation>
        </message>
        <message>
            <source>quorvane: the answer could not be written to standard output: %1</source>
            <comment>kCommandLineNotWritten</comment>
            <extracomment>Key App.kCommandLineNotWritten.
Used in shell/ui/Application.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>quorvane: Die Antwort konnte nicht auf die Standardausgabe geschrieben werden: %1</translation>
        </message>
        <message>
            <source>Unknown option: %1</source>
            <comment>kCommandLineUnknownOption</comment>
            <extracomment>Key App.kCommandLineUnknownOption.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Unbekannte Option: %1</translation>
        </message>
        <message>
            <source>The option %1 needs a value.</source>
            <comment>kCommandLineMissingValue</comment>
            <extracomment>Key App.kCommandLineMissingValue.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Option %1 braucht einen Wert.</translation>
        </message>
        <message>
            <source>%1 %2: it must be one of: %3</source>
            <comment>kCommandLineUnknownValue</comment>
            <extracomment>Key App.kCommandLineUnknownValue.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 %2: Erlaubt ist einer dieser Werte: %3</translation>
        </message>
        <message>
            <source>The option %1 is given twice.</source>
            <comment>kCommandLineTwice</comment>
            <extracomment>Key App.kCommandLineTwice.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Option %1 ist zweimal angegeben.</translation>
        </message>
        <message>
            <source>The option %1 goes with --pdf, --pdf-dir, --png, --svg or --export.</source>
            <comment>kCommandLineOptionWithoutBatch</comment>
            <extracomment>Key App.kCommandLineOptionWithoutBatch.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Option %1 gehört zu --pdf, --pdf-dir, --png, --svg oder --export.</translation>
        </message>
        <message>
            <source>The option %1 goes with --pdf, --pdf-dir, --png or --svg: --export always makes a crossword, with no paper or answer sheet.</source>
            <comment>kCommandLinePrintOnly</comment>
            <extracomment>Key App.kCommandLinePrintOnly.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Option %1 gehört zu --pdf, --pdf-dir, --png oder --svg: --export erzeugt immer ein Kreuzworträtsel, ohne Papierformat und ohne Lösungsblatt.</translation>
        </message>
        <message>
            <source>Give only one of --pdf, --pdf-dir, --png, --svg and --export.</source>
            <comment>kCommandLineOneBatch</comment>
            <extracomment>Key App.kCommandLineOneBatch.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Geben Sie nur eine der Optionen --pdf, --pdf-dir, --png, --svg und --export an.</translation>
        </message>
        <message>
            <source>Give only one of --best-layout and --list-order.</source>
            <comment>kCommandLineOneLayout</comment>
            <extracomment>Key App.kCommandLineOneLayout.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Geben Sie nur eine der Optionen --best-layout und --list-order an.</translation>
        </message>
        <message>
            <source>The title has %1 characters; a title may have at most %2.</source>
            <comment>kCommandLineTitleTooLong</comment>
            <extracomment>Key App.kCommandLineTitleTooLong.
Used in shell/CommandLine.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Der Titel hat %1 Zeichen; ein Titel darf höchstens %2 haben.</translation>
        </message>
        <message>
            <source>Name a word list or puzzle file.</source>
            <comment>kCommandLineNoInput</comment>
            <extracomment>Key App.kCommandLineNoInput.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Nennen Sie eine Wortliste oder eine Rätseldatei.</translation>
        </message>
        <message>
            <source>--pdf and --export take one file; --pdf-dir, --png and --svg take several.</source>
            <comment>kCommandLineOneInput</comment>
            <extracomment>Key App.kCommandLineOneInput.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>--pdf und --export nehmen eine Datei; --pdf-dir, --png und --svg nehmen mehrere.</translation>
        </message>
        <message>
            <source>The folder %1 does not exist.</source>
            <comment>kCommandLineNoFolder</comment>
            <extracomment>Key App.kCommandLineNoFolder.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Der Ordner %1 existiert nicht.</translation>
        </message>
        <message>
            <source>%1 is a file, not a folder.</source>
            <comment>kCommandLineNotAFolder</comment>
            <extracomment>Key App.kCommandLineNotAFolder.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 ist eine Datei, kein Ordner.</translation>
        </message>
        <message>
            <source>Printing %1 of %2: %3</source>
            <comment>kCommandLineProgress</comment>
            <extracomment>Key App.kCommandLineProgress.
Used in shell/BatchPrint.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Drucke %1 von %2: %3</translation>
        </message>
        <message>
            <source>Exporting %1 of %2: %3</source>
            <comment>kCommandLineExportProgress</comment>
            <extracomment>Key App.kCommandLineExportProgress.
Used in shell/BatchPrint.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Exportiere %1 von %2: %3</translation>
        </message>
        <message>
            <source>%1: nothing was written.</source>
            <comment>kCommandLineFileFailed</comment>
            <extracomment>Key App.kCommandLineFileFailed.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: Es wurde nichts geschrieben.</translation>
        </message>
        <message>
            <source>%1: %2 is already the PDF of an earlier file.</source>
            <comment>kCommandLineSameOutput</comment>
            <extracomment>Key App.kCommandLineSameOutput.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 ist schon die PDF einer früheren Datei.</translation>
        </message>
        <message>
            <source>%1: %2 is a file being read and is not written over.</source>
            <comment>kCommandLineOutputIsInput</comment>
            <extracomment>Key App.kCommandLineOutputIsInput.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 ist eine Datei, die gelesen wird, und wird nicht überschrieben.</translation>
        </message>
        <message>
            <source>%1: %2 exists already and is not written over.</source>
            <comment>kCommandLineSheetExists</comment>
            <extracomment>Key App.kCommandLineSheetExists.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 ist schon vorhanden und wird nicht überschrieben.</translation>
        </message>
        <message>
            <source>%1: %2 could not be written. The folder may be read-only or the disk full.</source>
            <comment>kCommandLineSheetNotWritten</comment>
            <extracomment>Key App.kCommandLineSheetNotWritten.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: %2 konnte nicht geschrieben werden. Der Ordner ist vielleicht schreibgeschützt oder der Datenträger voll.</translation>
        </message>
        <message>
            <source>%1 of %2 files printed.</source>
            <comment>kCommandLineSummary</comment>
            <extracomment>Key App.kCommandLineSummary.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 von %2 Dateien gedruckt.</translation>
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
            <translation>Wortsuchrätsel, die Liste der Arten und Vorschaubilder:
  --size BREITExHÖHE     das Gitter des Wortsuchrätsels, %1 bis %2 Felder breit und %1 bis %3 hoch,
                         oder eine Zahl für ein quadratisches Gitter (ohne Angabe %4x%5)
  --directions N         die Wortrichtungen des Wortsuchrätsels, des Wortsuchrätsels mit Hinweisen
                         und des Kreises: %6 (ohne Angabe wie in der Rätseldatei, sonst 2)
  --list                 die Arten und die Wahlmöglichkeiten jeder Art auflisten
  --thumbnail GRÖSSE DATEI BILD
                         ein PNG-Bild des Gitters einer Rätsel- oder Spieler-Datei schreiben,
                         GRÖSSE Pixel (%7 bis %8) an der längsten Seite, wie ein Dateimanager es
                         zeigt; eine nicht lesbare Datei schreibt nichts</translation>
        </message>
        <message>
            <source>--size %1: a find-a-word grid is %2 to %3 squares across by %2 to %4 down, given as ACROSSxDOWN or as one number for a square grid (15 or 15x12).</source>
            <comment>kCommandLineSizeRange</comment>
            <extracomment>Key App.kCommandLineSizeRange.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--size %1: Ein Buchstabengitter hat %2 bis %3 Felder in der Breite und %2 bis %4 in der Höhe, angegeben als BREITExHÖHE oder als eine Zahl für ein quadratisches Gitter (15 oder 15x12).</translation>
        </message>
        <message>
            <source>The option --size goes with --kind find-a-word: the %1's window offers no choice of grid size.</source>
            <comment>kCommandLineSizeKind</comment>
            <extracomment>Key App.kCommandLineSizeKind.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Option --size gehört zu --kind find-a-word: Das Fenster der Art %1 bietet keine Wahl der Gittergröße.</translation>
        </message>
        <message>
            <source>The option --directions goes with --kind find-a-word, clue-find-a-word or circle: the %1 has no word directions to choose.</source>
            <comment>kCommandLineDirectionsKind</comment>
            <extracomment>Key App.kCommandLineDirectionsKind.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Die Option --directions gehört zu --kind find-a-word, clue-find-a-word oder circle: Die Art %1 hat keine Wortrichtungen zur Wahl.</translation>
        </message>
        <message>
            <source>Every kind takes --paper, --answers and --title; these take more:</source>
            <comment>kCommandLineListHeading</comment>
            <extracomment>Key App.kCommandLineListHeading.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Jede Art nimmt --paper, --answers und --title; diese nehmen mehr:</translation>
        </message>
        <message>
            <source>--size from %1x%1 to %2x%3 (%4x%5 when not given)</source>
            <comment>kCommandLineListSize</comment>
            <extracomment>Key App.kCommandLineListSize.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3, %4, %5: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--size von %1x%1 bis %2x%3 (ohne Angabe %4x%5)</translation>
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
            <translation>das Gitter ist immer %1x%2</translation>
        </message>
        <message>
            <source>nothing more</source>
            <comment>kCommandLineListNothingMore</comment>
            <extracomment>Key App.kCommandLineListNothingMore.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>nichts weiter</translation>
        </message>
        <message>
            <source>--thumbnail %1: the picture's size is a number of pixels from %2 to %3.</source>
            <comment>kCommandLineThumbnailSize</comment>
            <extracomment>Key App.kCommandLineThumbnailSize.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--thumbnail %1: Die Größe des Bildes ist eine Zahl von Pixeln von %2 bis %3.</translation>
        </message>
        <message>
            <source>--thumbnail takes its size, one puzzle file and the picture to write, and no other option.</source>
            <comment>kCommandLineThumbnailAlone</comment>
            <extracomment>Key App.kCommandLineThumbnailAlone.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>--thumbnail nimmt seine Größe, eine Rätseldatei und das zu schreibende Bild, und keine andere Option.</translation>
        </message>
        <message>
            <source>%1: no thumbnail: %2</source>
            <comment>kThumbnailFailed</comment>
            <extracomment>Key App.kThumbnailFailed.
Used in shell/Thumbnail.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1: kein Vorschaubild: %2</translation>
        </message>
        <message>
            <source>the file cannot be read, or is too large to be a puzzle.</source>
            <comment>kThumbnailNotRead</comment>
            <extracomment>Key App.kThumbnailNotRead.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>die Datei lässt sich nicht lesen oder ist zu groß für ein Rätsel.</translation>
        </message>
        <message>
            <source>it is not a puzzle file Quorvane can read.</source>
            <comment>kThumbnailNotAPuzzle</comment>
            <extracomment>Key App.kThumbnailNotAPuzzle.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>sie ist keine Rätseldatei, die Quorvane lesen kann.</translation>
        </message>
        <message>
            <source>the file took too long to read; it may be damaged.</source>
            <comment>kThumbnailTooLong</comment>
            <extracomment>Key App.kThumbnailTooLong.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>das Lesen der Datei dauerte zu lange; sie ist vielleicht beschädigt.</translation>
        </message>
        <message>
            <source>The thumbnail %1 could not be written.</source>
            <comment>kThumbnailNotWritten</comment>
            <extracomment>Key App.kThumbnailNotWritten.
Used in shell/Thumbnail.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Das Vorschaubild %1 konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Problem saving the PDF file. The folder may be read-only or the disk full.</source>
            <comment>kPdfSavingError1</comment>
            <extracomment>Key App.kPdfSavingError1.
Used in kinds/ui/PrintReport.cpp, shell/BatchPrint.cpp.</extracomment>
            <translation>Problem beim Speichern der PDF-Datei. Der Ordner ist vielleicht schreibgeschützt oder der Datenträger voll.</translation>
        </message>
        <message>
            <source>The printout ends at page %1, before the pages chosen, so nothing was printed.</source>
            <comment>kPrintRangePastEnd</comment>
            <extracomment>Key App.kPrintRangePastEnd.
Used in kinds/ui/PrintReport.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Der Ausdruck endet mit Seite %1, vor den gewählten Seiten; daher wurde nichts gedruckt.</translation>
        </message>
        <message>
            <source>The printer could not start the job, so nothing was printed.</source>
            <comment>kPrintJobRefused</comment>
            <extracomment>Key App.kPrintJobRefused.
Used in kinds/ui/PrintReport.cpp.</extracomment>
            <translation>Der Drucker konnte den Auftrag nicht starten; daher wurde nichts gedruckt.</translation>
        </message>
        <message>
            <source>%1 %2, letter %3 of %4</source>
            <comment>kWebBoxWord</comment>
            <extracomment>Key App.kWebBoxWord.
Used in gridview/GridReading.cpp, webexport/WebAccess.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 %2, Buchstabe %3 von %4</translation>
        </message>
        <message>
            <source>row %1 column %2</source>
            <comment>kWebBoxPlace</comment>
            <extracomment>Key App.kWebBoxPlace.
Used in gridview/GridReading.cpp, webexport/WebAccess.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Zeile %1 Spalte %2</translation>
        </message>
        <message>
            <source>Crossword grid</source>
            <comment>kWebGrid</comment>
            <extracomment>Key App.kWebGrid.
Used in webexport/WebExport.cpp, webexport/interactive/InteractivePage.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Kreuzworträtselgitter</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kWebClues</comment>
            <extracomment>Key App.kWebClues.
Used in webexport/PlayableSet.cpp, webexport/interactive/InteractivePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Hinweise</translation>
        </message>
        <message>
            <source>Messages</source>
            <comment>kWebMessagesFrame</comment>
            <extracomment>Key App.kWebMessagesFrame.
Used in webexport/PlayableSet.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Meldungen</translation>
        </message>
        <message>
            <source>Crossword</source>
            <comment>kWebPuzzleFrame</comment>
            <extracomment>Key App.kWebPuzzleFrame.
Used in webexport/PlayableSet.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Kreuzworträtsel</translation>
        </message>
        <message>
            <source>Home page</source>
            <comment>kWebHomePage</comment>
            <extracomment>Key App.kWebHomePage.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Startseite</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>kEditUndo</comment>
            <extracomment>Key App.kEditUndo.
Used in host/DocumentEdits.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Redo</source>
            <comment>kEditRedo</comment>
            <extracomment>Key App.kEditRedo.
Used in host/DocumentEdits.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Wiederherstellen</translation>
        </message>
        <message>
            <source>Undo %1</source>
            <comment>kEditUndoStep</comment>
            <extracomment>Key App.kEditUndoStep.
Used in host/DocumentEdits.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 rückgängig machen</translation>
        </message>
        <message>
            <source>Redo %1</source>
            <comment>kEditRedoStep</comment>
            <extracomment>Key App.kEditRedoStep.
Used in host/DocumentEdits.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 wiederherstellen</translation>
        </message>
        <message>
            <source>Add Word</source>
            <comment>kStepAddWord</comment>
            <extracomment>Key App.kStepAddWord.
Used in model/ManualPlacement.cpp, model/PuzzleObserver.h, wordlists/WordEntry.cpp.</extracomment>
            <translation>Wort hinzufügen</translation>
        </message>
        <message>
            <source>Add Words</source>
            <comment>kStepAddWords</comment>
            <extracomment>Key App.kStepAddWords.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Wörter hinzufügen</translation>
        </message>
        <message>
            <source>Remove Word</source>
            <comment>kStepRemoveWord</comment>
            <extracomment>Key App.kStepRemoveWord.
Used in mainwindow/ui/MainWindowEditMenu.cpp, wordlists/ui/WordListViews.cpp.</extracomment>
            <translation>Wort entfernen</translation>
        </message>
        <message>
            <source>Relocate Word</source>
            <comment>kStepRelocateWord</comment>
            <extracomment>Key App.kStepRelocateWord.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Wort versetzen</translation>
        </message>
        <message>
            <source>Regenerate</source>
            <comment>kStepRegenerate</comment>
            <extracomment>Key App.kStepRegenerate.
Used in dialogs/ui/CurrentWnd.cpp, host/DocumentEdits.h, mainwindow/ui/MainWindowEditMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Neu erzeugen</translation>
        </message>
        <message>
            <source>Place Word</source>
            <comment>kStepPlaceWord</comment>
            <extracomment>Key App.kStepPlaceWord.
Used in gridview/GridView.cpp, model/ManualPlacement.cpp.</extracomment>
            <translation>Wort platzieren</translation>
        </message>
        <message>
            <source>Edit Clues</source>
            <comment>kStepEditClues</comment>
            <extracomment>Key App.kStepEditClues.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Hinweise bearbeiten</translation>
        </message>
        <message>
            <source>Apply Shape</source>
            <comment>kStepApplyShape</comment>
            <extracomment>Key App.kStepApplyShape.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Form anwenden</translation>
        </message>
        <message>
            <source>Remove Shape</source>
            <comment>kStepRemoveShape</comment>
            <extracomment>Key App.kStepRemoveShape.
Used in dialogs/ui/ShapeWnd.cpp, mainwindow/ui/MainWindowOptionsMenu.cpp.</extracomment>
            <translation>Form entfernen</translation>
        </message>
        <message>
            <source>Puzzle Size</source>
            <comment>kStepGridSize</comment>
            <extracomment>Key App.kStepGridSize.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Rätselgröße</translation>
        </message>
        <message>
            <source>Letter Case</source>
            <comment>kStepLetterCase</comment>
            <extracomment>Key App.kStepLetterCase.
Used in printoptions/ui/OptionsSheet.cpp.</extracomment>
            <translation>Groß-/Kleinschreibung</translation>
        </message>
        <message>
            <source>Import</source>
            <comment>kStepImport</comment>
            <extracomment>Key App.kStepImport.
Used in dictionary/ui/ImportPreviewWnd.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Load Word List</source>
            <comment>kStepLoadList</comment>
            <extracomment>Key App.kStepLoadList.
Used in dialogs/WordSource.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Wortliste laden</translation>
        </message>
        <message>
            <source>Edit Word List</source>
            <comment>kStepEditWordList</comment>
            <extracomment>Key App.kStepEditWordList.
Used in dialogs/WordListEditor.cpp.</extracomment>
            <translation>Wortliste bearbeiten</translation>
        </message>
        <message>
            <source>Add Picture</source>
            <comment>kStepAddPicture</comment>
            <extracomment>Key App.kStepAddPicture.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Bild hinzufügen</translation>
        </message>
        <message>
            <source>Remove Picture</source>
            <comment>kStepRemovePicture</comment>
            <extracomment>Key App.kStepRemovePicture.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Bild entfernen</translation>
        </message>
        <message>
            <source>Title and Instructions</source>
            <comment>kStepTitle</comment>
            <extracomment>Key App.kStepTitle.
Used in printoptions/ui/OptionsSheet.cpp.</extracomment>
            <translation>Titel und Anleitung</translation>
        </message>
        <message>
            <source>Clear Unused List</source>
            <comment>kStepClearUnused</comment>
            <extracomment>Key App.kStepClearUnused.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp.</extracomment>
            <translation>Liste der unbenutzten Wörter leeren</translation>
        </message>
        <message>
            <source>The word you entered has a character that no square of the grid can hold, such as an emoji. Please re-enter the word without it.
</source>
            <comment>kErrorAlertNoSquare</comment>
            <extracomment>Key App.kErrorAlertNoSquare.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Das eingegebene Wort enthält ein Zeichen, das kein Feld des Gitters aufnehmen kann, zum Beispiel ein Emoji. Bitte geben Sie das Wort ohne dieses Zeichen erneut ein.
</translation>
        </message>
        <message>
            <source>Interface Language</source>
            <comment>kInterfaceLanguage</comment>
            <extracomment>Key App.kInterfaceLanguage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Sprache der Oberfläche</translation>
        </message>
        <message>
            <source>System language</source>
            <comment>kSystemLanguage</comment>
            <extracomment>Key App.kSystemLanguage.
Used in text/InterfaceLanguage.cpp.</extracomment>
            <translation>Systemsprache</translation>
        </message>
        <message>
            <source>Quorvane shows the language you chose the next time it starts.</source>
            <comment>kInterfaceLanguageNextStart</comment>
            <extracomment>Key App.kInterfaceLanguageNextStart.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Quorvane erscheint beim nächsten Start in der gewählten Sprache.</translation>
        </message>
        <message>
            <source>The interface language could not be kept: the settings file cannot be written.</source>
            <comment>kInterfaceLanguageNotKept</comment>
            <extracomment>Key App.kInterfaceLanguageNotKept.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Die Sprache der Oberfläche konnte nicht gespeichert werden: Die Einstellungsdatei lässt sich nicht schreiben.</translation>
        </message>
        <message>
            <source>Puzzle Grid</source>
            <comment>kGridName</comment>
            <extracomment>Key App.kGridName.
Used in gridview/ui/GridCanvas.cpp.</extracomment>
            <translation>Rätselgitter</translation>
        </message>
        <message>
            <source>Arrow keys move the square cursor. While a word waits to be placed by hand, Space turns it, Return places it at the cursor and Escape sends it back.</source>
            <comment>kGridKeys</comment>
            <extracomment>Key App.kGridKeys.
Used in gridview/ui/GridCanvas.cpp.</extracomment>
            <translation>Die Pfeiltasten bewegen die Feldmarkierung. Solange ein Wort auf das Platzieren von Hand wartet, dreht die Leertaste es, die Eingabetaste platziert es an der Markierung und Esc schickt es zurück.</translation>
        </message>
        <message>
            <source>empty</source>
            <comment>kGridEmptySquare</comment>
            <extracomment>Key App.kGridEmptySquare.
Used in gridview/GridReading.cpp.</extracomment>
            <translation>leer</translation>
        </message>
        <message>
            <source>%1 waits to be placed going %2</source>
            <comment>kGridWaitingWord</comment>
            <extracomment>Key App.kGridWaitingWord.
Used in gridview/GridReading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 wartet auf das Platzieren, Richtung: %2</translation>
        </message>
        <message>
            <source>%1 would start here going %2</source>
            <comment>kGridWaitingStart</comment>
            <extracomment>Key App.kGridWaitingStart.
Used in gridview/GridReading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 würde hier beginnen, Richtung: %2</translation>
        </message>
        <message>
            <source>Selected word: %1, %2 %3</source>
            <comment>kGridSelectedWord</comment>
            <extracomment>Key App.kGridSelectedWord.
Used in gridview/GridReading.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Gewähltes Wort: %1, %2 %3</translation>
        </message>
        <message>
            <source>Return places the chosen word by hand, as dragging it to the grid does. Delete removes it.</source>
            <comment>kUnusedListKeys</comment>
            <extracomment>Key App.kUnusedListKeys.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Die Eingabetaste platziert das gewählte Wort von Hand, wie das Ziehen ins Gitter. Entf entfernt es.</translation>
        </message>
        <message>
            <source>Word Lists</source>
            <comment>kWordLists</comment>
            <extracomment>Key App.kWordLists.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Wortlisten</translation>
        </message>
        <message>
            <source>This list reads right to left, and these words of it read left to right: %1. A puzzle reads one way only, so they wait on the unused list and the puzzle is laid out right to left. Give them in the list's own script to place them.</source>
            <comment>kWordsReadLeftToRight</comment>
            <extracomment>Key App.kWordsReadLeftToRight.
Used in text/WritingDirection.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Diese Liste liest sich von rechts nach links, und diese ihrer Wörter von links nach rechts: %1. Ein Rätsel liest sich nur in eine Richtung, daher warten sie in der Liste der unbenutzten Wörter, und das Rätsel wird von rechts nach links angeordnet. Geben Sie sie in der Schrift der Liste an, um sie zu platzieren.</translation>
        </message>
        <message>
            <source>This list reads left to right, and these words of it read right to left: %1. A puzzle reads one way only, so they wait on the unused list and the puzzle is laid out left to right. Give them in the list's own script to place them.</source>
            <comment>kWordsReadRightToLeft</comment>
            <extracomment>Key App.kWordsReadRightToLeft.
Used in text/WritingDirection.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Diese Liste liest sich von links nach rechts, und diese ihrer Wörter von rechts nach links: %1. Ein Rätsel liest sich nur in eine Richtung, daher warten sie in der Liste der unbenutzten Wörter, und das Rätsel wird von links nach rechts angeordnet. Geben Sie sie in der Schrift der Liste an, um sie zu platzieren.</translation>
        </message>
        <message>
            <source>The List Reads Both Ways</source>
            <comment>kListReadsBothWays</comment>
            <extracomment>Key App.kListReadsBothWays.
Used in model/ReadingWay.cpp.</extracomment>
            <translation>Die Liste liest sich in beide Richtungen</translation>
        </message>
        <message>
            <source>This crossword cannot be exported in this format</source>
            <comment>kOpenFormatRightToLeft</comment>
            <extracomment>Key App.kOpenFormatRightToLeft.
Used in documents/Documents.cpp.</extracomment>
            <translation>Dieses Kreuzworträtsel lässt sich in diesem Format nicht exportieren</translation>
        </message>
        <message>
            <source>It reads right to left, and a crossword file of the %1 format has no way to say so: a program that opens one reads each Across answer from left to right, and would show this crossword's answers backwards. Nothing was written. Print it, or export it as a web page, to share it.</source>
            <comment>kOpenFormatRightToLeft1</comment>
            <extracomment>Key App.kOpenFormatRightToLeft1.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Es liest sich von rechts nach links, und eine Kreuzworträtsel-Datei im Format %1 kann das nicht angeben: Ein Programm, das sie öffnet, liest jede waagerechte Antwort von links nach rechts und würde die Antworten dieses Kreuzworträtsels rückwärts zeigen. Es wurde nichts geschrieben. Drucken Sie es oder exportieren Sie es als Webseite, um es weiterzugeben.</translation>
        </message>
        <message>
            <source>Print Preview...</source>
            <comment>kFilePrintPreview</comment>
            <extracomment>Key App.kFilePrintPreview.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Druckvorschau...</translation>
        </message>
        <message>
            <source>Preview</source>
            <comment>kFilePrintPreviewTool</comment>
            <extracomment>Key App.kFilePrintPreviewTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <comment>kPrintPreviewTitle</comment>
            <extracomment>Key App.kPrintPreviewTitle.
Used in kinds/ui/PrintPreview.cpp.</extracomment>
            <translation>Druckvorschau</translation>
        </message>
    </context>
    <context>
        <name>FixedText</name>
        <message>
            <source>Jumble</source>
            <extracomment>Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Salat</translation>
        </message>
        <message>
            <source>The default dictionary is English</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Das Standardwörterbuch ist Englisch</translation>
        </message>
        <message>
            <source>Click Dictionary to change</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Klicken Sie auf „Wörterbuch“, um es zu wechseln</translation>
        </message>
        <message>
            <source>The default dictionary is French</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Das Standardwörterbuch ist Französisch</translation>
        </message>
        <message>
            <source>The default dictionary is Italian</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Das Standardwörterbuch ist Italienisch</translation>
        </message>
        <message>
            <source>The default dictionary is German</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Das Standardwörterbuch ist Deutsch</translation>
        </message>
        <message>
            <source>The default dictionary is Spanish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Das Standardwörterbuch ist Spanisch</translation>
        </message>
        <message>
            <source>The default dictionary is Dutch</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Das Standardwörterbuch ist Niederländisch</translation>
        </message>
        <message>
            <source>The default dictionary is Turkish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Das Standardwörterbuch ist Türkisch</translation>
        </message>
        <message>
            <source>The default dictionary is Portuguese</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Das Standardwörterbuch ist Portugiesisch</translation>
        </message>
        <message>
            <source>The default dictionary is Swedish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Das Standardwörterbuch ist Schwedisch</translation>
        </message>
        <message>
            <source>The default dictionary is Polish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Das Standardwörterbuch ist Polnisch</translation>
        </message>
        <message>
            <source>The default dictionary is Chinese</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Das Standardwörterbuch ist Chinesisch</translation>
        </message>
        <message>
            <source>Comm</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Partner</translation>
        </message>
        <message>
            <source>Communicative Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Partner-Kreuzworträtsel</translation>
        </message>
        <message>
            <source>Clueless</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Zahlen</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Zahlen-Kreuzworträtsel</translation>
        </message>
        <message>
            <source>No Peeky</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Blind</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Blind-Kreuzworträtsel</translation>
        </message>
        <message>
            <source>Standard</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Standard-Wortsuchrätsel</translation>
        </message>
        <message>
            <source>Clue</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Hinweise</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Wortsuchrätsel mit Hinweisen</translation>
        </message>
        <message>
            <source>Circle</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Kreis</translation>
        </message>
        <message>
            <source>Circle Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Kreis-Wortsuchrätsel</translation>
        </message>
        <message>
            <source>Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Wörter</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Buchstabensalat</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Buchstabensalat mit Hinweisen</translation>
        </message>
        <message>
            <source>Cartoon</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cartoon</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cartoon-Buchstabensalat</translation>
        </message>
        <message>
            <source>Match</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Zuordnung</translation>
        </message>
        <message>
            <source>Word Match</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Wortzuordnung</translation>
        </message>
        <message>
            <source>Code</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Code</translation>
        </message>
        <message>
            <source>Code Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Codewörter</translation>
        </message>
        <message>
            <source>Defn</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Definition</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Wortdefinitionen</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>Used in mainwindow/ui/MainToolbar.cpp.</extracomment>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>Double-Click to Edit Word</source>
            <extracomment>Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Doppelklick zum Bearbeiten des Wortes</translation>
        </message>
        <message>
            <source>Double-Click to Remove</source>
            <extracomment>Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Doppelklick zum Entfernen</translation>
        </message>
        <message>
            <source>Bold/Underline</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Fett/Unterstrichen</translation>
        </message>
        <message>
            <source>Bold</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Fett</translation>
        </message>
        <message>
            <source>Plain/Underline</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Normal/Unterstrichen</translation>
        </message>
        <message>
            <source>Plain</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Across</source>
            <extracomment>Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Waagerecht</translation>
        </message>
        <message>
            <source>Down</source>
            <extracomment>Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Senkrecht</translation>
        </message>
        <message>
            <source>Pictures</source>
            <extracomment>Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>Lowercase</source>
            <extracomment>Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Kleinbuchstaben</translation>
        </message>
        <message>
            <source>Uppercase</source>
            <extracomment>Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Großbuchstaben</translation>
        </message>
        <message>
            <source>Puzzle Error</source>
            <extracomment>Used in text/EngineTexts.h.</extracomment>
            <translation>Rätselfehler</translation>
        </message>
        <message>
            <source>There has been a problem trying to place the words in the puzzle. Try clicking the REGENERATE button.</source>
            <extracomment>Used in text/EngineTexts.h.</extracomment>
            <translation>Beim Platzieren der Wörter im Rätsel ist ein Problem aufgetreten. Klicken Sie auf die Schaltfläche NEU ERZEUGEN.</translation>
        </message>
        <message>
            <source>Illegal Cast Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Ungültige Typumwandlung (Ausnahme)</translation>
        </message>
        <message>
            <source>Key Not Found Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Schlüssel nicht gefunden (Ausnahme)</translation>
        </message>
        <message>
            <source>Nil Object Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Nil-Objekt (Ausnahme)</translation>
        </message>
        <message>
            <source>Out Of Bounds Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Außerhalb des Bereichs (Ausnahme)</translation>
        </message>
        <message>
            <source>Out Of Memory Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Nicht genug Speicher (Ausnahme)</translation>
        </message>
        <message>
            <source>RegEx Search Pattern Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Suchmuster für regulären Ausdruck (Ausnahme)</translation>
        </message>
        <message>
            <source>RegEx Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Regulärer Ausdruck (Ausnahme)</translation>
        </message>
        <message>
            <source>Type Mismatch Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Typen passen nicht zusammen (Ausnahme)</translation>
        </message>
        <message>
            <source>Unsupported Format Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Nicht unterstütztes Format (Ausnahme)</translation>
        </message>
        <message>
            <source>Runtime Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Laufzeitfehler (Ausnahme)</translation>
        </message>
        <message>
            <source>Unknown Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Unbekannte Ausnahme</translation>
        </message>
        <message>
            <source>JPEG pictures</source>
            <extracomment>Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>JPEG-Bilder</translation>
        </message>
    </context>
</TS>
