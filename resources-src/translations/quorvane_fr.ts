<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <!--Glossary (Français). Keep these terms when adding or changing a translation.
  crossword = mots croisés (grille de mots croisés); puzzle = jeu; puzzle kind = type de jeu
  find-a-word / word search = mots mêlés; letter grid of a find-a-word = grille
  grid = grille; square = case; box (printed square) = case; blackouts = cases noires
  clue = indice (a crossword's clues on sheets may read « définitions », as in the print table); hint = aide
  answer = réponse; solution = solution; answer sheet = feuille des solutions
  across = horizontalement; down = verticalement (as in the print table)
  word list = liste de mots; unused words = mots non utilisés; dictionary = dictionnaire
  jumble (word jumble) = mots mélangés; scramble = mots brouillés; code words = mots codés
  secret word = mot mystère; secret message = message secret; code table = table du code
  communicative crossword = mots croisés communicatifs; clueless crossword = mots croisés chiffrés
  no peeky crossword = mots croisés à l'aveugle; circle find-a-word = mots mêlés circulaires
  clue find-a-word = mots mêlés avec indices; word match = associations de mots; word definitions = définitions
  cartoon jumble = mots mélangés illustrés; clue jumble = mots mélangés avec indices
  standard / anagram / mystery clues = indices normaux / en anagramme / à trous
  shape = forme; graphic = image; picture = image; background = fond
  instructions = consignes; title = titre; footer = pied de page; border = bordure
  print language = langue d'impression; interface language = langue de l'interface
  manual mode = mode manuel; regenerate = régénérer; relocate = déplacer; place = placer
  best layout = meilleure disposition; player file = fichier joueur; web page = page web
  File, Edit, Options, Help = Fichier, Édition, Options, Aide; Preferences = Préférences
  Open, Save, Save As, Print, Cancel, Quit, OK = Ouvrir, Enregistrer, Enregistrer sous, Imprimer, Annuler, Quitter, OK
  Undo, Redo, Cut, Copy, Paste, Select All = Annuler, Rétablir, Couper, Copier, Coller, Tout sélectionner
  Tab/colon separated = séparé par des tabulations / par des deux-points
Address: the teacher is "vous"; texts a pupil reads (sheets, the player) use "tu", as the print table does.
A blank goes before : ; ? ! as French typography wants.
Program name Quorvane and the formats ipuz, .puz, PDF, HTML stay as they are.-->
    <context>
        <name>App</name>
        <message>
            <source>File</source>
            <comment>kFile</comment>
            <extracomment>Key App.kFile.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Edit</source>
            <comment>kEdit</comment>
            <extracomment>Key App.kEdit.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Édition</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>kOptions</comment>
            <extracomment>Key App.kOptions.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Options</translation>
        </message>
        <message>
            <source>Extra Puzzles</source>
            <comment>kExtraPuzzles</comment>
            <extracomment>Key App.kExtraPuzzles.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Autres jeux</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>kHelp</comment>
            <extracomment>Key App.kHelp.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kFileSave</comment>
            <extracomment>Key App.kFileSave.
Used in mainwindow/ui/MainWindowCommandTable.cpp, text/Catalogue.cpp.</extracomment>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>New</source>
            <comment>kFileNew</comment>
            <extracomment>Key App.kFileNew.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>Open...</source>
            <comment>kFileOpen</comment>
            <extracomment>Key App.kFileOpen.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ShapeWnd.cpp, documents/Documents.cpp and 1 more.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Ouvrir...</translation>
        </message>
        <message>
            <source>Save As...</source>
            <comment>kFileSaveAs</comment>
            <extracomment>Key App.kFileSaveAs.
Used in documents/Documents.cpp, mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Enregistrer sous...</translation>
        </message>
        <message>
            <source>Save As Player File...</source>
            <comment>kFileSaveAsPlayer</comment>
            <extracomment>Key App.kFileSaveAsPlayer.
Used in documents/Documents.cpp, mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Enregistrer comme fichier joueur...</translation>
        </message>
        <message>
            <source>Print...</source>
            <comment>kFilePrint</comment>
            <extracomment>Key App.kFilePrint.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Imprimer...</translation>
        </message>
        <message>
            <source>Page Setup...</source>
            <comment>kFilePageSetup</comment>
            <extracomment>Key App.kFilePageSetup.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Mise en page...</translation>
        </message>
        <message>
            <source>Import Word/Clue List</source>
            <comment>kFileImportWCList</comment>
            <extracomment>Key App.kFileImportWCList.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Importer une liste mots/indices</translation>
        </message>
        <message>
            <source>Import List From Clipboard</source>
            <comment>kFileImportListClipboard</comment>
            <extracomment>Key App.kFileImportListClipboard.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Importer une liste du presse-papiers</translation>
        </message>
        <message>
            <source>Export As HTML</source>
            <comment>kFileExporthtml</comment>
            <extracomment>Key App.kFileExporthtml.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/PlayableSet.cpp, webexport/StaticPage.cpp.</extracomment>
            <translation>Exporter en HTML</translation>
        </message>
        <message>
            <source>Export Word/Clue List</source>
            <comment>kFileExportWordClueList</comment>
            <extracomment>Key App.kFileExportWordClueList.
Used in mainwindow/ui/MainWindowCommandTable.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Exporter la liste mots/indices</translation>
        </message>
        <message>
            <source>Export</source>
            <comment>kFileExport</comment>
            <extracomment>Key App.kFileExport.
Used in mainwindow/ui/MainWindowCommandTable.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Quit</source>
            <comment>kFileQuit</comment>
            <extracomment>Key App.kFileQuit.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Tab Separated...</source>
            <comment>kFileExportTabSeparated</comment>
            <extracomment>Key App.kFileExportTabSeparated.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Séparé par des tabulations...</translation>
        </message>
        <message>
            <source>Colon Separated...</source>
            <comment>kFileExportColonSeparated</comment>
            <extracomment>Key App.kFileExportColonSeparated.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Séparé par des deux-points...</translation>
        </message>
        <message>
            <source>Static Web Page...</source>
            <comment>kFileStaticWebPage</comment>
            <extracomment>Key App.kFileStaticWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Page web statique...</translation>
        </message>
        <message>
            <source>Colon Separated...</source>
            <comment>kFileImportColonSeparated</comment>
            <extracomment>Key App.kFileImportColonSeparated.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Séparé par des deux-points...</translation>
        </message>
        <message>
            <source>Tab Separated...</source>
            <comment>kFileImportTabSeparated</comment>
            <extracomment>Key App.kFileImportTabSeparated.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Séparé par des tabulations...</translation>
        </message>
        <message>
            <source>Word List Only...</source>
            <comment>kFileExportWordListOnly</comment>
            <extracomment>Key App.kFileExportWordListOnly.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Liste de mots seule...</translation>
        </message>
        <message>
            <source>Formatted Clues...</source>
            <comment>kFileExportFormatClues</comment>
            <extracomment>Key App.kFileExportFormatClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Indices mis en forme...</translation>
        </message>
        <message>
            <source>Cut</source>
            <comment>kEditCut</comment>
            <extracomment>Key App.kEditCut.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>kEditCopy</comment>
            <extracomment>Key App.kEditCopy.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>kEditPaste</comment>
            <extracomment>Key App.kEditPaste.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Select All</source>
            <comment>kEditSelectAll</comment>
            <extracomment>Key App.kEditSelectAll.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Copy Puzzle</source>
            <comment>kEditCopyPuzzle</comment>
            <extracomment>Key App.kEditCopyPuzzle.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Copier le jeu</translation>
        </message>
        <message>
            <source>Copy Solution</source>
            <comment>kEditCopySolution</comment>
            <extracomment>Key App.kEditCopySolution.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Copier la solution</translation>
        </message>
        <message>
            <source>Copy Crossword</source>
            <comment>kEditCopyCrossword</comment>
            <extracomment>Key App.kEditCopyCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Copier la grille</translation>
        </message>
        <message>
            <source>Copy Clues</source>
            <comment>kEditCopyClues</comment>
            <extracomment>Key App.kEditCopyClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Copier les indices</translation>
        </message>
        <message>
            <source>Puzzle Size...</source>
            <comment>kEditPuzzleSize</comment>
            <extracomment>Key App.kEditPuzzleSize.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Taille du jeu...</translation>
        </message>
        <message>
            <source>Regenerate Puzzle</source>
            <comment>kEditRegeneratePuzzle</comment>
            <extracomment>Key App.kEditRegeneratePuzzle.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Régénérer le jeu</translation>
        </message>
        <message>
            <source>Remove Last Word</source>
            <comment>kEditRemoveWord</comment>
            <extracomment>Key App.kEditRemoveWord.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Retirer le dernier mot</translation>
        </message>
        <message>
            <source>Relocate Last Word</source>
            <comment>kEditRelocateWord</comment>
            <extracomment>Key App.kEditRelocateWord.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Déplacer le dernier mot</translation>
        </message>
        <message>
            <source>Manual Mode...</source>
            <comment>kEditManualMode</comment>
            <extracomment>Key App.kEditManualMode.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Mode manuel...</translation>
        </message>
        <message>
            <source>Preferences...</source>
            <comment>kEditPreferences</comment>
            <extracomment>Key App.kEditPreferences.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Préférences...</translation>
        </message>
        <message>
            <source>Random Order</source>
            <comment>kEditRegenRandomOrder</comment>
            <extracomment>Key App.kEditRegenRandomOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ordre aléatoire</translation>
        </message>
        <message>
            <source>Alphabetical Order</source>
            <comment>kEditRegenAlphaOrder</comment>
            <extracomment>Key App.kEditRegenAlphaOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ordre alphabétique</translation>
        </message>
        <message>
            <source>Word Length Order</source>
            <comment>kEditRegenWordLenOrder</comment>
            <extracomment>Key App.kEditRegenWordLenOrder.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ordre de longueur</translation>
        </message>
        <message>
            <source>Small-Big</source>
            <comment>kEditRegenWordLen09</comment>
            <extracomment>Key App.kEditRegenWordLen09.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Court-long</translation>
        </message>
        <message>
            <source>Big-Small</source>
            <comment>kEditRegenWordLen90</comment>
            <extracomment>Key App.kEditRegenWordLen90.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Long-court</translation>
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
            <translation>Création automatique...</translation>
        </message>
        <message>
            <source>Create Wordlist</source>
            <comment>kOptionsCreateWordlist</comment>
            <extracomment>Key App.kOptionsCreateWordlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Créer une liste de mots</translation>
        </message>
        <message>
            <source>Edit Wordlist</source>
            <comment>kOptionsEditWordlist</comment>
            <extracomment>Key App.kOptionsEditWordlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Modifier la liste de mots</translation>
        </message>
        <message>
            <source>Clear Unused Words</source>
            <comment>kOptionsClearUnusedlist</comment>
            <extracomment>Key App.kOptionsClearUnusedlist.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Effacer les mots non utilisés</translation>
        </message>
        <message>
            <source>Add Graphic</source>
            <comment>kOptionsAddGraphic</comment>
            <extracomment>Key App.kOptionsAddGraphic.
Used in gridview/GridView.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ajouter une image</translation>
        </message>
        <message>
            <source>Remove Graphic</source>
            <comment>kOptionsRemoveGraphic</comment>
            <extracomment>Key App.kOptionsRemoveGraphic.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Retirer l'image</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <comment>kOptionsAddShape</comment>
            <extracomment>Key App.kOptionsAddShape.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ajouter une forme</translation>
        </message>
        <message>
            <source>Remove Shape</source>
            <comment>kOptionsRemoveShape</comment>
            <extracomment>Key App.kOptionsRemoveShape.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Retirer la forme</translation>
        </message>
        <message>
            <source>Edit Clues...</source>
            <comment>kOptionsEditClues</comment>
            <extracomment>Key App.kOptionsEditClues.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Modifier les indices...</translation>
        </message>
        <message>
            <source>Grid Graphics</source>
            <comment>kOptionsGridGraphics</comment>
            <extracomment>Key App.kOptionsGridGraphics.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Images dans la grille</translation>
        </message>
        <message>
            <source>On</source>
            <comment>kOptionsGridGraphicsOn</comment>
            <extracomment>Key App.kOptionsGridGraphicsOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>kOptionsGridGraphicsOff</comment>
            <extracomment>Key App.kOptionsGridGraphicsOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <comment>kExtraFindaword</comment>
            <extracomment>Key App.kExtraFindaword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mêlés classiques</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <comment>kExtraClueFindaword</comment>
            <extracomment>Key App.kExtraClueFindaword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mêlés avec indices</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <comment>kExtraCluelessCrossword</comment>
            <extracomment>Key App.kExtraCluelessCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots croisés chiffrés</translation>
        </message>
        <message>
            <source>Clue Scramble</source>
            <comment>kExtraClueScramble</comment>
            <extracomment>Key App.kExtraClueScramble.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Mots brouillés avec indices</translation>
        </message>
        <message>
            <source>Word Match</source>
            <comment>kExtraWordMatch</comment>
            <extracomment>Key App.kExtraWordMatch.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Associations de mots</translation>
        </message>
        <message>
            <source>Code Words</source>
            <comment>kExtraCodeWords</comment>
            <extracomment>Key App.kExtraCodeWords.
Used in kinds/PuzzleKinds.cpp, render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Mots codés</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <comment>kExtraWordDefinition</comment>
            <extracomment>Key App.kExtraWordDefinition.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Définitions</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <comment>kExtraWordJumble</comment>
            <extracomment>Key App.kExtraWordJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mélangés</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <comment>kExtraClueJumble</comment>
            <extracomment>Key App.kExtraClueJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mélangés avec indices</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <comment>kExtraCartoonJumble</comment>
            <extracomment>Key App.kExtraCartoonJumble.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mélangés illustrés</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <comment>kExtraNoPeekyCrossword</comment>
            <extracomment>Key App.kExtraNoPeekyCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots croisés à l'aveugle</translation>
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
            <translation>Rechercher une mise à jour...</translation>
        </message>
        <message>
            <source>Web Support...</source>
            <comment>kHelpWebSupport</comment>
            <extracomment>Key App.kHelpWebSupport.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Assistance en ligne...</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <comment>kHelpAbout</comment>
            <extracomment>Key App.kHelpAbout.
Used in mainwindow/ui/About.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>À propos de Quorvane</translation>
        </message>
        <message>
            <source>Prefs</source>
            <comment>kEditPreferencesTool</comment>
            <extracomment>Key App.kEditPreferencesTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Préf.</translation>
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
            <translation>Créer</translation>
        </message>
        <message>
            <source>Edit</source>
            <comment>kOptionsEditWordlistToolbar</comment>
            <extracomment>Key App.kOptionsEditWordlistToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Size</source>
            <comment>kEditPuzzleSizeToolbar</comment>
            <extracomment>Key App.kEditPuzzleSizeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Regenerate</source>
            <comment>kEditRegeneratePuzzleToolbar</comment>
            <extracomment>Key App.kEditRegeneratePuzzleToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Régénérer</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kOptionsEditCluesToolbar</comment>
            <extracomment>Key App.kOptionsEditCluesToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Indices</translation>
        </message>
        <message>
            <source>Graphic</source>
            <comment>kOptionsAddGraphicToolbar</comment>
            <extracomment>Key App.kOptionsAddGraphicToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Image</translation>
        </message>
        <message>
            <source>No Graphic</source>
            <comment>kOptionsRemoveGraphicToolbar</comment>
            <extracomment>Key App.kOptionsRemoveGraphicToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Sans image</translation>
        </message>
        <message>
            <source>Relocate</source>
            <comment>kEditRelocateWordToolbar</comment>
            <extracomment>Key App.kEditRelocateWordToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Déplacer</translation>
        </message>
        <message>
            <source>Remove</source>
            <comment>kEditRemoveWordToolbar</comment>
            <extracomment>Key App.kEditRemoveWordToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Manual</source>
            <comment>kEditManualModeToolbar</comment>
            <extracomment>Key App.kEditManualModeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Manuel</translation>
        </message>
        <message>
            <source>Shape</source>
            <comment>kOptionsAddShapeToolbar</comment>
            <extracomment>Key App.kOptionsAddShapeToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Forme</translation>
        </message>
        <message>
            <source>Puzzles</source>
            <comment>kExtraPuzzles2</comment>
            <extracomment>Key App.kExtraPuzzles2.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Jeux</translation>
        </message>
        <message>
            <source>Size</source>
            <comment>kSize</comment>
            <extracomment>Key App.kSize.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Current</source>
            <comment>kCurrent</comment>
            <extracomment>Key App.kCurrent.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Actuel</translation>
        </message>
        <message>
            <source>Unused</source>
            <comment>kUnused</comment>
            <extracomment>Key App.kUnused.
Used in mainwindow/ui/MainWindow.cpp, model/BestLayoutApply.cpp, model/DocumentLife.cpp, model/Engine.cpp and 3 more.</extracomment>
            <translation>Non utilisés</translation>
        </message>
        <message>
            <source>Current Clue</source>
            <comment>kCurrentClue</comment>
            <extracomment>Key App.kCurrentClue.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Indice actuel</translation>
        </message>
        <message>
            <source>Word Entry</source>
            <comment>kWordEntry</comment>
            <extracomment>Key App.kWordEntry.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Saisie du mot</translation>
        </message>
        <message>
            <source>Wordlist</source>
            <comment>kWordList</comment>
            <extracomment>Key App.kWordList.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ui/DictionaryWindow.cpp, mainwindow/ui/MainWindow.cpp, model/BestLayoutApply.cpp and 9 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Liste de mots</translation>
        </message>
        <message>
            <source>Enter Words Here</source>
            <comment>kEnterWordsHere</comment>
            <extracomment>Key App.kEnterWordsHere.
Used in dialogs/ui/CreateWnd.cpp, mainwindow/ui/MainWindow.cpp, wordlists/WordEntry.cpp, wordlists/ui/EditFieldCentred.cpp.</extracomment>
            <translation>Saisissez les mots ici</translation>
        </message>
        <message>
            <source>Save your crossword before closing?</source>
            <comment>kSaveChanges</comment>
            <extracomment>Key App.kSaveChanges.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Enregistrer la grille avant de fermer ?</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kSave</comment>
            <extracomment>Key App.kSave.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/SaveChanges.cpp, dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <comment>kDoNotSave</comment>
            <extracomment>Key App.kDoNotSave.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Ne pas enregistrer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>kCancel</comment>
            <extracomment>Key App.kCancel.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ManualWnd.cpp and 28 more.</extracomment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Wordlist Only</source>
            <comment>kWordlistOnly</comment>
            <extracomment>Key App.kWordlistOnly.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Liste de mots seule</translation>
        </message>
        <message>
            <source>Wordlist + Clues</source>
            <comment>kWordlistClues</comment>
            <extracomment>Key App.kWordlistClues.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Liste + indices</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <comment>kDictionary</comment>
            <extracomment>Key App.kDictionary.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CurrentWnd.cpp, dictionary/ui/DictionaryWindow.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Dictionnaire</translation>
        </message>
        <message>
            <source>You can auto-create a Crossword by selecting one of the following options.</source>
            <comment>kAutoInstruct1</comment>
            <extracomment>Key App.kAutoInstruct1.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Vous pouvez créer automatiquement une grille en choisissant l'une des options suivantes.</translation>
        </message>
        <message>
            <source>Create a Crossword from a wordlist.
Format: One word per line</source>
            <comment>kAutoInstruct2</comment>
            <extracomment>Key App.kAutoInstruct2.
Used in dialogs/ui/AutoWnd.cpp, dialogs/ui/CreateWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>Créer une grille à partir d'une liste de mots.
Format : un mot par ligne</translation>
        </message>
        <message>
            <source>Create a Crossword from a wordlist including clues. 
Format = Word : Clue</source>
            <comment>kAutoInstruct3</comment>
            <extracomment>Key App.kAutoInstruct3.
Used in dialogs/ui/AutoWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>Créer une grille à partir d'une liste avec indices.
Format = Mot : Indice</translation>
        </message>
        <message>
            <source>Create a Crossword from the built-in dictionary.</source>
            <comment>kAutoInstruct4</comment>
            <extracomment>Key App.kAutoInstruct4.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Créer une grille à partir du dictionnaire intégré.</translation>
        </message>
        <message>
            <source>Create/Edit Wordlist</source>
            <comment>kCreateEditWordlistWnd</comment>
            <extracomment>Key App.kCreateEditWordlistWnd.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Créer/modifier la liste de mots</translation>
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
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Change</source>
            <comment>kChange</comment>
            <extracomment>Key App.kChange.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Changer</translation>
        </message>
        <message>
            <source>Remove All</source>
            <comment>kClearAll</comment>
            <extracomment>Key App.kClearAll.
Used in dialogs/ui/CreateWnd.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Tout retirer</translation>
        </message>
        <message>
            <source>Add</source>
            <comment>kAddWord</comment>
            <extracomment>Key App.kAddWord.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Apri una Lista</source>
            <comment>kOpenBtn</comment>
            <extracomment>Key App.kOpenBtn.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Ouvrir une liste</translation>
        </message>
        <message>
            <source>Use Current</source>
            <comment>kUseCurrent</comment>
            <extracomment>Key App.kUseCurrent.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Utiliser l'actuel</translation>
        </message>
        <message>
            <source>Use the current Crossword data</source>
            <comment>kUseCurrentHelp</comment>
            <extracomment>Key App.kUseCurrentHelp.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Utiliser les données de la grille actuelle</translation>
        </message>
        <message>
            <source>Manual Mode allows you to start a new word branch that is not attached to the current puzzle words. First enter a word in the space provided and select a direction you want the word to go, click OK and then click the location for the word on the puzzle grid.</source>
            <comment>kManualAdd</comment>
            <extracomment>Key App.kManualAdd.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Le mode manuel permet de commencer une nouvelle branche de mots qui n'est pas reliée aux mots actuels. Saisissez d'abord un mot dans l'espace prévu, choisissez sa direction, cliquez sur OK, puis cliquez dans la grille à l'endroit voulu.</translation>
        </message>
        <message>
            <source>Enter Word:</source>
            <comment>kManualEnterWord</comment>
            <extracomment>Key App.kManualEnterWord.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Mot :</translation>
        </message>
        <message>
            <source>Direction:</source>
            <comment>kManualDirection</comment>
            <extracomment>Key App.kManualDirection.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Direction :</translation>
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
            <translation>Conseil de conception</translation>
        </message>
        <message>
            <source>Place your first word in a location that allows easy branching, not too close to the edges.</source>
            <comment>kDesignSuggestion1</comment>
            <extracomment>Key App.kDesignSuggestion1.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Placez le premier mot à un endroit qui permet de brancher facilement, pas trop près des bords.</translation>
        </message>
        <message>
            <source>Adding A Shape</source>
            <comment>kAddShapeMsg</comment>
            <extracomment>Key App.kAddShapeMsg.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Ajout d'une forme</translation>
        </message>
        <message>
            <source>Create or load a shape for the current wordlist, all words may not fit.</source>
            <comment>kAddShapeMsg1</comment>
            <extracomment>Key App.kAddShapeMsg1.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Créez ou chargez une forme pour la liste actuelle ; tous les mots ne tiendront peut-être pas.</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kGraphicMsg</comment>
            <extracomment>Key App.kGraphicMsg.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Garder les proportions de l'image de fond ?</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kGraphicMsg1</comment>
            <extracomment>Key App.kGraphicMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Garder les proportions de l'image de fond ?</translation>
        </message>
        <message>
            <source>Or stretch it to fit the area?</source>
            <comment>kGraphicMsg2</comment>
            <extracomment>Key App.kGraphicMsg2.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Ou l'étirer pour remplir la zone ?</translation>
        </message>
        <message>
            <source>Proportional</source>
            <comment>kGraphicMsg3</comment>
            <extracomment>Key App.kGraphicMsg3.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Proportionnelle</translation>
        </message>
        <message>
            <source>Stretch</source>
            <comment>kGraphicMsg4</comment>
            <extracomment>Key App.kGraphicMsg4.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Étirer</translation>
        </message>
        <message>
            <source>Relocation Error</source>
            <comment>kRelocateError</comment>
            <extracomment>Key App.kRelocateError.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Erreur de déplacement</translation>
        </message>
        <message>
            <source>There has been a Relocation Error</source>
            <comment>kRelocateError1</comment>
            <extracomment>Key App.kRelocateError1.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Une erreur de déplacement s'est produite</translation>
        </message>
        <message>
            <source>Printing Error</source>
            <comment>kPrintErrorMsg</comment>
            <extracomment>Key App.kPrintErrorMsg.
Used in kinds/ui/PrintReport.cpp, printoptions/KindPrintSetUp.cpp, printoptions/PrintOptions.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 5 more.</extracomment>
            <translation>Erreur d'impression</translation>
        </message>
        <message>
            <source>There is no puzzle to print yet.</source>
            <comment>kPrintErrorMsg1</comment>
            <extracomment>Key App.kPrintErrorMsg1.
Used in printoptions/KindPrintSetUp.cpp, printoptions/PrintOptions.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/JumbleOptionsWnd.cpp and 3 more.</extracomment>
            <translation>Il n'y a pas encore de jeu à imprimer.</translation>
        </message>
        <message>
            <source>Save Message</source>
            <comment>kSaveMsg</comment>
            <extracomment>Key App.kSaveMsg.
Used in dictionary/ui/DictionaryWindow.cpp, documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Enregistrement</translation>
        </message>
        <message>
            <source>You have not created a puzzle to SAVE, start adding a few words.</source>
            <comment>kSaveMsg1</comment>
            <extracomment>Key App.kSaveMsg1.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Vous n'avez pas créé de jeu à ENREGISTRER ; commencez par ajouter quelques mots.</translation>
        </message>
        <message>
            <source>Quorvane Help Not Found.</source>
            <comment>kHelpMsg</comment>
            <extracomment>Key App.kHelpMsg.
Used in mainwindow/ui/MainWindowHelpMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Aide de Quorvane introuvable.</translation>
        </message>
        <message>
            <source>Locate/download the RUrodEzo.pdf for an explanation of the program features and for sample printouts.</source>
            <comment>kHelpMsg1</comment>
            <extracomment>Key App.kHelpMsg1.
Used in mainwindow/ui/MainWindowHelpMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Cherchez ou téléchargez le fichier RUrodEzo.pdf : il explique les fonctions du programme et contient des exemples imprimés.</translation>
        </message>
        <message>
            <source>Locate/download the QVXSamples.pdf for sample printouts.</source>
            <comment>kHelpMsg3</comment>
            <extracomment>Key App.kHelpMsg3.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Cherchez ou téléchargez le fichier QVXSamples.pdf pour des exemples imprimés.</translation>
        </message>
        <message>
            <source>Quorvane Help. Samples not Found.</source>
            <comment>kHelpMsg2</comment>
            <extracomment>Key App.kHelpMsg2.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Aide de Quorvane : exemples introuvables.</translation>
        </message>
        <message>
            <source>Heading Size Error</source>
            <comment>kHeadingSize</comment>
            <extracomment>Key App.kHeadingSize.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Erreur de taille du titre</translation>
        </message>
        <message>
            <source>Puzzle Heading too long for the selected Font size.</source>
            <comment>kHeadingSize1</comment>
            <extracomment>Key App.kHeadingSize1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Le titre du jeu est trop long pour la taille de police choisie.</translation>
        </message>
        <message>
            <source>Word Entry Error</source>
            <comment>kWordEntryError</comment>
            <extracomment>Key App.kWordEntryError.
Used in documents/Documents.cpp, gridview/GridView.cpp, model/Engine.cpp.</extracomment>
            <translation>Erreur de saisie du mot</translation>
        </message>
        <message>
            <source>The Word will not fit in the chosen location! Try again.</source>
            <comment>kWordEntryError1</comment>
            <extracomment>Key App.kWordEntryError1.
Used in documents/Documents.cpp, model/Engine.cpp.</extracomment>
            <translation>Le mot ne tient pas à l'endroit choisi ! Réessayez.</translation>
        </message>
        <message>
            <source>Invalid File Error</source>
            <comment>kInvalidFileError</comment>
            <extracomment>Key App.kInvalidFileError.
Used in documents/Documents.cpp.</extracomment>
            <translation>Fichier non valide</translation>
        </message>
        <message>
            <source>Try Importing Old QV Files from the File menu option.</source>
            <comment>kInvalidFileError1</comment>
            <extracomment>Key App.kInvalidFileError1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Essayez d'importer les anciens fichiers QV depuis le menu Fichier.</translation>
        </message>
        <message>
            <source>Deletion Error</source>
            <comment>kDeleteError</comment>
            <extracomment>Key App.kDeleteError.
Used in model/RemoveRelocate.cpp.</extracomment>
            <translation>Erreur de suppression</translation>
        </message>
        <message>
            <source>You can't delete the first word. Select NEW Crossword to start again.</source>
            <comment>kDeleteError1</comment>
            <extracomment>Key App.kDeleteError1.
Used in model/RemoveRelocate.cpp.</extracomment>
            <translation>Vous ne pouvez pas supprimer le premier mot. Choisissez Nouveau pour recommencer.</translation>
        </message>
        <message>
            <source>Word Selection Error</source>
            <comment>kWordJumbleError</comment>
            <extracomment>Key App.kWordJumbleError.
Used in printoptions/KindPrintSetUp.cpp, printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Erreur de choix du mot</translation>
        </message>
        <message>
            <source>Select another word to Jumble. There are insufficient letters to create the puzzle.</source>
            <comment>kWordJumbleError1</comment>
            <extracomment>Key App.kWordJumbleError1.
Used in printoptions/KindPrintSetUp.cpp, printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Choisissez un autre mot à mélanger. Il n'y a pas assez de lettres pour créer le jeu.</translation>
        </message>
        <message>
            <source>File Error</source>
            <comment>kFormatError</comment>
            <extracomment>Key App.kFormatError.
Used in gridview/GridView.cpp, host/OpenDocument.cpp, printoptions/ui/CartoonJumbleWnd.cpp, shell/BatchPrint.cpp and 1 more.</extracomment>
            <translation>Erreur de fichier</translation>
        </message>
        <message>
            <source>I can't open this fileas it is not the right format?</source>
            <comment>kFormatError1</comment>
            <extracomment>Key App.kFormatError1.
Used in gridview/GridView.cpp, host/OpenDocument.cpp, printoptions/ui/CartoonJumbleWnd.cpp, shell/BatchPrint.cpp and 1 more.</extracomment>
            <translation>Impossible d'ouvrir ce fichier : son format n'est peut-être pas le bon.</translation>
        </message>
        <message>
            <source>Dictionary Error</source>
            <comment>kDictionaryError</comment>
            <extracomment>Key App.kDictionaryError.
Used in dictionary/ADictionary.cpp, dictionary/DictionaryLoading.cpp, dictionary/DictionarySearch.cpp, dictionary/FoundWords.cpp and 1 more.</extracomment>
            <translation>Erreur du dictionnaire</translation>
        </message>
        <message>
            <source>No words found yet, Click SEARCH to try again or Cancel.</source>
            <comment>kDictionaryError1</comment>
            <extracomment>Key App.kDictionaryError1.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Aucun mot trouvé pour l'instant. Cliquez sur RECHERCHER pour réessayer ou sur Annuler.</translation>
        </message>
        <message>
            <source>Shape Crossword Error</source>
            <comment>kShapeCrosswordError</comment>
            <extracomment>Key App.kShapeCrosswordError.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Erreur de grille en forme</translation>
        </message>
        <message>
            <source>You can't have a shape and graphic on the same puzzle. The shape will be removed.</source>
            <comment>kShapeCrosswordError1</comment>
            <extracomment>Key App.kShapeCrosswordError1.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Un jeu ne peut pas avoir à la fois une forme et une image. La forme va être retirée.</translation>
        </message>
        <message>
            <source>Import Error</source>
            <comment>kImportErrorMsg</comment>
            <extracomment>Key App.kImportErrorMsg.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Erreur d'importation</translation>
        </message>
        <message>
            <source>Clipboard text is in the wrong format. Try a different Import option.</source>
            <comment>kImportErrorMsg1</comment>
            <extracomment>Key App.kImportErrorMsg1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Le texte du presse-papiers n'a pas le bon format. Essayez une autre option d'importation.</translation>
        </message>
        <message>
            <source>Quorvane Error</source>
            <comment>kHTMLExportErrorMsg</comment>
            <extracomment>Key App.kHTMLExportErrorMsg.
Used in webexport/WebExport.cpp, webexport/ui/WebExportInstall.cpp.</extracomment>
            <translation>Erreur de Quorvane</translation>
        </message>
        <message>
            <source>There is no crossword puzzle to export.</source>
            <comment>kHTMLExportErrorMsg1</comment>
            <extracomment>Key App.kHTMLExportErrorMsg1.
Used in webexport/WebExport.cpp, webexport/ui/WebExportInstall.cpp.</extracomment>
            <translation>Il n'y a pas de grille de mots croisés à exporter.</translation>
        </message>
        <message>
            <source>Puzzle Size Error</source>
            <comment>kGridSizeErrorMsg</comment>
            <extracomment>Key App.kGridSizeErrorMsg.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Erreur de taille du jeu</translation>
        </message>
        <message>
            <source>The grid size has been adjusted to fit your largest word.</source>
            <comment>kGridSizeErrorMsg1</comment>
            <extracomment>Key App.kGridSizeErrorMsg1.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>La taille de la grille a été ajustée à votre mot le plus long.</translation>
        </message>
        <message>
            <source>Shape Size Error</source>
            <comment>kShapeErrorMsg</comment>
            <extracomment>Key App.kShapeErrorMsg.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Erreur de taille de la forme</translation>
        </message>
        <message>
            <source>The puzzle size is smaller than 25x20, the shape will be removed.</source>
            <comment>kShapeErrorMsg1</comment>
            <extracomment>Key App.kShapeErrorMsg1.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Le jeu est plus petit que 25x20 ; la forme va être retirée.</translation>
        </message>
        <message>
            <source>Puzzle Error</source>
            <comment>kCurrentEntryError</comment>
            <extracomment>Key App.kCurrentEntryError.
Used in dialogs/PrintedKind.cpp, dialogs/ui/CurrentWnd.cpp, render/games/CodeWords.cpp.</extracomment>
            <translation>Erreur du jeu</translation>
        </message>
        <message>
            <source>No current puzzle to use. Create a puzzle or use the Dictionary to create one.</source>
            <comment>kCurrentEntryError1</comment>
            <extracomment>Key App.kCurrentEntryError1.
Used in dialogs/PrintedKind.cpp, dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Aucun jeu en cours à utiliser. Créez un jeu ou utilisez le dictionnaire pour en créer un.</translation>
        </message>
        <message>
            <source>You haven't entered any clues yet!
</source>
            <comment>kClueToolMsg</comment>
            <extracomment>Key App.kClueToolMsg.
Used in wordlists/ui/WordListCommands.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Vous n'avez encore saisi aucun indice !
</translation>
        </message>
        <message>
            <source>Relocation Error</source>
            <comment>kSetsizeMsg</comment>
            <extracomment>Key App.kSetsizeMsg.
Used in mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Erreur de déplacement</translation>
        </message>
        <message>
            <source>Error Alert</source>
            <comment>kErrorAlert</comment>
            <extracomment>Key App.kErrorAlert.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/CurrentWnd.cpp, dialogs/ui/ShapeWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp and 10 more.</extracomment>
            <translation>Alerte d'erreur</translation>
        </message>
        <message>
            <source>Import aborted.</source>
            <comment>kErrorAlert1</comment>
            <extracomment>Key App.kErrorAlert1.
Used in dialogs/ui/CreateWnd.cpp, dictionary/ImportPreview.cpp, dictionary/ui/ImportPreviewWnd.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Importation annulée.</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzles size</source>
            <comment>kErrorAlert2</comment>
            <extracomment>Key App.kErrorAlert2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Le mot saisi est trop long pour la taille actuelle du jeu</translation>
        </message>
        <message>
            <source>Words must be more than one character.</source>
            <comment>kErrorAlert3</comment>
            <extracomment>Key App.kErrorAlert3.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.</extracomment>
            <translation>Les mots doivent compter plus d'un caractère.</translation>
        </message>
        <message>
            <source>The word you entered has spaces which are not allowed. Please re-enter the word with the spaces removed.
</source>
            <comment>kErrorAlert4</comment>
            <extracomment>Key App.kErrorAlert4.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Le mot saisi contient des espaces, qui ne sont pas autorisés. Saisissez-le de nouveau sans les espaces.
</translation>
        </message>
        <message>
            <source>Double entry warning</source>
            <comment>kErrorAlert5</comment>
            <extracomment>Key App.kErrorAlert5.
Used in wordlists/WordEntry.cpp.</extracomment>
            <translation>Mot en double</translation>
        </message>
        <message>
            <source>This word already exists, do you want to add it anyway?</source>
            <comment>kErrorAlert6</comment>
            <extracomment>Key App.kErrorAlert6.
Used in wordlists/WordEntry.cpp.</extracomment>
            <translation>Ce mot existe déjà. Voulez-vous l'ajouter quand même ?</translation>
        </message>
        <message>
            <source>Insufficient squares coloured in. It may not be possible to generate a Shape Puzzle!</source>
            <comment>kErrorAlert7</comment>
            <extracomment>Key App.kErrorAlert7.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Pas assez de cases coloriées. Il sera peut-être impossible de générer un jeu en forme !</translation>
        </message>
        <message>
            <source>Please run on Mac OS X 10.9+</source>
            <comment>kErrorAlert10</comment>
            <extracomment>Key App.kErrorAlert10.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Nécessite Mac OS X 10.9 ou ultérieur</translation>
        </message>
        <message>
            <source>The word doesn't seem to fit and has been deleted.
</source>
            <comment>kErrorAlert11</comment>
            <extracomment>Key App.kErrorAlert11.
Used in gridview/GridView.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Le mot ne semble pas tenir et a été supprimé.
</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzles size</source>
            <comment>kErrorAlert12</comment>
            <extracomment>Key App.kErrorAlert12.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Le mot saisi est trop long pour la taille actuelle du jeu</translation>
        </message>
        <message>
            <source>The file that you have just Opened appears to be in the wrong format. The Zorveth will try extract as many words as possible.
</source>
            <comment>kErrorAlert13</comment>
            <extracomment>Key App.kErrorAlert13.
Used in wordlists/WordLists.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Le fichier que vous venez d'ouvrir semble avoir un mauvais format. Zorveth va essayer d'en extraire le plus de mots possible.
</translation>
        </message>
        <message>
            <source>Your picture was saved.</source>
            <comment>kErrorAlert14</comment>
            <extracomment>Key App.kErrorAlert14.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Votre image a été enregistrée.</translation>
        </message>
        <message>
            <source>Your picture was not saved.</source>
            <comment>kErrorAlert15</comment>
            <extracomment>Key App.kErrorAlert15.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Votre image n'a pas été enregistrée.</translation>
        </message>
        <message>
            <source>Web Page Exports are only available for Standard Crossword Puzzles.
</source>
            <comment>kErrorAlert16</comment>
            <extracomment>Key App.kErrorAlert16.
Used in webexport/PlayableSet.cpp, webexport/StaticPage.cpp, webexport/WebExport.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>L'export en page web n'est disponible que pour les mots croisés classiques.
</translation>
        </message>
        <message>
            <source>There is no graphic to remove.</source>
            <comment>kErrorAlert17</comment>
            <extracomment>Key App.kErrorAlert17.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Il n'y a pas d'image à retirer.</translation>
        </message>
        <message>
            <source>This is not a Version 3 or Version 4 Crossword File.</source>
            <comment>kErrorAlert18</comment>
            <extracomment>Key App.kErrorAlert18.
Used in documents/Documents.cpp.</extracomment>
            <translation>Ce n'est pas un fichier de mots croisés de version 3 ou 4.</translation>
        </message>
        <message>
            <source>You have loaded a wordlist but you still need to add the CLUES.
Close this window and add the clues before printing.</source>
            <comment>kErrorAlert19</comment>
            <extracomment>Key App.kErrorAlert19.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).</extracomment>
            <translation>Vous avez chargé une liste de mots, mais il faut encore ajouter les INDICES.
Fermez cette fenêtre et ajoutez les indices avant d'imprimer.</translation>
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
            <translation>Le jeu de définitions sera imprimé, mais AUCUNE solution ne sera disponible avec cette option.
Pour un meilleur résultat, créez une grille complète et utilisez le bouton Utiliser l'actuel.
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
            <translation>Le jeu de mots brouillés sera imprimé, mais AUCUN indice ne sera disponible avec cette option.
Pour un meilleur résultat, créez une grille complète et utilisez le bouton Utiliser l'actuel.
</translation>
        </message>
        <message>
            <source>Click on an empty square!</source>
            <comment>kErrorAlert22</comment>
            <extracomment>Key App.kErrorAlert22.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Cliquez sur une case vide !</translation>
        </message>
        <message>
            <source>Open Dictionary</source>
            <comment>kOpenDictBtn</comment>
            <extracomment>Key App.kOpenDictBtn.
Used in dictionary/ui/DictionaryWindow.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Dictionnaire...</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kSaveList</comment>
            <extracomment>Key App.kSaveList.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Save List</source>
            <comment>kSaveListTip</comment>
            <extracomment>Key App.kSaveListTip.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Enregistrer la liste</translation>
        </message>
        <message>
            <source>Use Word List</source>
            <comment>kApply1</comment>
            <extracomment>Key App.kApply1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Utiliser la liste</translation>
        </message>
        <message>
            <source>Search</source>
            <comment>kSearch</comment>
            <extracomment>Key App.kSearch.
Used in dictionary/ui/DictionaryWindow.cpp, wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Search Dictionary for Words</source>
            <comment>kSearch1</comment>
            <extracomment>Key App.kSearch1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Chercher des mots dans le dictionnaire</translation>
        </message>
        <message>
            <source>Change Dictionary</source>
            <comment>kOpenDictBtn1</comment>
            <extracomment>Key App.kOpenDictBtn1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Changer de dictionnaire</translation>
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
            <translation>.*        = une lettre ou plus
{x}      = exactement x lettres
{x,y}   = min. x, max. y lettres
{x,}     = au moins x lettres
AB{1,} = « AB », puis 1 lettre ou plus
{1,4}P = 1 à 4 lettres, puis « P »</translation>
        </message>
        <message>
            <source>Search Pattern</source>
            <comment>kSearchDictHelp1</comment>
            <extracomment>Key App.kSearchDictHelp1.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Motif de recherche</translation>
        </message>
        <message>
            <source>Search Entry</source>
            <comment>kSearchDictHelp2</comment>
            <extracomment>Key App.kSearchDictHelp2.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Texte recherché</translation>
        </message>
        <message>
            <source>Max Words (200)</source>
            <comment>kSearchDictHelp3</comment>
            <extracomment>Key App.kSearchDictHelp3.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Mots max. (200)</translation>
        </message>
        <message>
            <source>Words and Clues</source>
            <comment>kWordsClues</comment>
            <extracomment>Key App.kWordsClues.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Mots et indices</translation>
        </message>
        <message>
            <source>Words Only</source>
            <comment>kWordsOnly</comment>
            <extracomment>Key App.kWordsOnly.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Mots seuls</translation>
        </message>
        <message>
            <source>Dictionary Search Options</source>
            <comment>kDictionarySearchTitle</comment>
            <extracomment>Key App.kDictionarySearchTitle.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Options de recherche dans le dictionnaire</translation>
        </message>
        <message>
            <source>Open Dictionary</source>
            <comment>kOpenDictBtn2</comment>
            <extracomment>Key App.kOpenDictBtn2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ouvrir un dictionnaire</translation>
        </message>
        <message>
            <source>Problem loading dictionary. Please locate the file 'Default Dictionary.txt' in the Quorvane application folder.
</source>
            <comment>kDictionaryError2</comment>
            <extracomment>Key App.kDictionaryError2.
Used in dictionary/DictionaryLoading.cpp, wordlists/ClueDictionary.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Problème de chargement du dictionnaire. Cherchez le fichier « Default Dictionary.txt » dans le dossier de l'application Quorvane.
</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Jumble Word Puzzle. Use the &quot;Test Word&quot; button to check. Make your selections and then click OK. </source>
            <comment>kPrintJumble</comment>
            <extracomment>Key App.kPrintJumble.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintJumbleWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Les mots de la liste ne remplissent pas tous les conditions pour créer les mots mélangés. Vérifiez avec le bouton « Tester le mot ». Faites vos choix, puis cliquez sur OK. </translation>
        </message>
        <message>
            <source>Enter A Title for your Puzzle</source>
            <comment>kPrintJumble1</comment>
            <extracomment>Key App.kPrintJumble1.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Saisissez un titre pour votre jeu</translation>
        </message>
        <message>
            <source>Enter Puzzle Instructions</source>
            <comment>kPrintJumble2</comment>
            <extracomment>Key App.kPrintJumble2.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Saisissez les consignes du jeu</translation>
        </message>
        <message>
            <source>Jumble Clue:</source>
            <comment>kPrintJumble3</comment>
            <extracomment>Key App.kPrintJumble3.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Indice secret :</translation>
        </message>
        <message>
            <source>Select Jumble Word:</source>
            <comment>kPrintJumble4</comment>
            <extracomment>Key App.kPrintJumble4.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Choisissez le mot mystère :</translation>
        </message>
        <message>
            <source>Test Word</source>
            <comment>kTestWordBtn</comment>
            <extracomment>Key App.kTestWordBtn.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Tester le mot</translation>
        </message>
        <message>
            <source>Quorvane Puzzles</source>
            <comment>kPuzzlesTitle</comment>
            <extracomment>Key App.kPuzzlesTitle.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Jeux Quorvane</translation>
        </message>
        <message>
            <source>Click on the puzzle to see a preview and description and then click the create button. Closing this window will take you back to standard crossword creator.</source>
            <comment>kPuzzlesTitle1</comment>
            <extracomment>Key App.kPuzzlesTitle1.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Cliquez sur un jeu pour voir un aperçu et une description, puis cliquez sur le bouton Créer. Fermer cette fenêtre vous ramène aux mots croisés classiques.</translation>
        </message>
        <message>
            <source>Miscellaneous</source>
            <comment>kPuzzlesTitle2</comment>
            <extracomment>Key App.kPuzzlesTitle2.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Divers</translation>
        </message>
        <message>
            <source>Continue</source>
            <comment>kContinue</comment>
            <extracomment>Key App.kContinue.
Used in dialogs/ui/MenuWnd.cpp, mainwindow/ui/MainWindowToolbar.cpp, printoptions/MissingClues.cpp.</extracomment>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Communicative Crossword </source>
            <comment>kWorksheetMsgPT</comment>
            <extracomment>Key App.kWorksheetMsgPT.
Used in kinds/PuzzleKinds.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Mots croisés communicatifs </translation>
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
            <translation>Ces mots croisés ont été suggérés par un professeur de langues comme exercice d'expression orale.

Les élèves travaillent par deux, séparés par un écran : l'un a tous les mots verticaux, l'autre les mots horizontaux.

Chacun essaie de faire compléter la grille à son partenaire en définissant le mot qu'il a devant lui (sans le dire).

Ce type de grille convient aussi aux élèves en difficulté si on ne leur donne que la moitié des mots.
</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <comment>kWorksheetMsgPT2</comment>
            <extracomment>Key App.kWorksheetMsgPT2.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots croisés chiffrés</translation>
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
            <translation>Une variante intéressante conçue pour mettre l'élève au défi.

Chaque lettre du jeu est codée par un nombre ; plus le niveau choisi est difficile, moins il y a de lettres affichées.

Pour plus d'intérêt, vous pouvez ajouter un message codé en bas du jeu.

Ce jeu peut servir même si vous n'avez pas créé les indices : une liste de mots suffit.

Il peut être donné à la fin d'un thème, quand les élèves se sont familiarisés avec le vocabulaire.
</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <comment>kWorksheetMsgPT4</comment>
            <extracomment>Key App.kWorksheetMsgPT4.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots croisés à l'aveugle</translation>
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
            <translation>Ce jeu a été ajouté tard dans le développement de Quorvane.

Ce sont en fait des mots croisés classiques sans cases noires.

L'idée vient d'un enseignant utilisant QV qui voulait un jeu plus exigeant.

Sans cases noires, les élèves doivent réfléchir davantage : ils ne connaissent pas la longueur de la réponse et doivent envisager plus de possibilités.
</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <comment>kWorksheetMsgPT6</comment>
            <extracomment>Key App.kWorksheetMsgPT6.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mêlés classiques</translation>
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
            <translation>Les mots mêlés complètent parfaitement les mots croisés pour travailler la lecture et l'écriture.

Si l'orthographe de la liste de la semaine est la priorité, je conseille ce jeu avant de proposer des mots croisés, où le sens du mot devient prioritaire.

Les mots peuvent aller dans 2, 4 ou 8 directions pour augmenter ou réduire la difficulté.

Enfin, la liste de mots peut être imprimée en format NORMAL, ANAGRAMME ou À TROUS (lettres manquantes).
</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <comment>kWorksheetMsgPT8</comment>
            <extracomment>Key App.kWorksheetMsgPT8.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mêlés avec indices</translation>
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
            <translation>Les mots mêlés complètent parfaitement les mots croisés.

Si l'orthographe de la liste de la semaine est la priorité, je conseille des mots mêlés classiques ; pour aborder le sens des mots en même temps que l'orthographe, c'est ce jeu qu'il vous faut.

Les mots peuvent aller dans 2, 4 ou 8 directions pour augmenter ou réduire la difficulté.

Au lieu de la liste de mots, les indices sont imprimés sous la grille, ce qui demande aux élèves une démarche un peu plus abstraite.
</translation>
        </message>
        <message>
            <source>Circle Find-A-Word</source>
            <comment>kWorksheetMsgPT10</comment>
            <extracomment>Key App.kWorksheetMsgPT10.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mêlés circulaires</translation>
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
            <translation>Ces mots mêlés sont un vrai défi, du fait de la disposition circulaire des lettres.

Utilisez ce jeu pour changer un peu. Projetez-le au tableau et faites venir les élèves pour repérer les mots.

Les mots peuvent aller dans 2, 4 ou 8 directions pour augmenter ou réduire la difficulté.

Enfin, la liste de mots peut être imprimée en format NORMAL, ANAGRAMME ou À TROUS (lettres manquantes).
</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <comment>kWorksheetMsgPT12</comment>
            <extracomment>Key App.kWorksheetMsgPT12.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mélangés</translation>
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
            <translation>Le jeu de mots mélangés de base.

D'abord, les élèves remettent les lettres dans l'ordre pour former des mots du thème ou de la liste de la semaine étudiée.

Ensuite, ils remettent dans l'ordre les lettres encadrées de chacun de ces mots pour découvrir la réponse finale.

N'oubliez pas : le mot choisi comme réponse doit contenir des lettres présentes dans les autres mots.

Utilisez le bouton TESTER pour savoir s'il y a assez de lettres pour former le mot choisi.
</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <comment>kWorksheetMsgPT14</comment>
            <extracomment>Key App.kWorksheetMsgPT14.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mélangés avec indices</translation>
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
            <translation>Proche des mots mélangés illustrés.

D'abord, les élèves remettent les mots dans l'ordre, mais cette fois avec l'aide des indices.

Ensuite, ils remettent dans l'ordre les lettres encadrées de chacun de ces mots pour découvrir la réponse finale.

N'oubliez pas : le mot choisi comme réponse doit contenir des lettres présentes dans les autres mots.

Utilisez le bouton TESTER pour savoir s'il y a assez de lettres pour former le mot choisi.
</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <comment>kWorksheetMsgPT16</comment>
            <extracomment>Key App.kWorksheetMsgPT16.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mélangés illustrés</translation>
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
            <translation>Un jeu qui laisse place à un peu d'humour d'enseignant.

D'abord, les élèves remettent les mots dans l'ordre.

Ensuite, ils remettent dans l'ordre les lettres encadrées de chacun de ces mots pour découvrir la réponse finale.

N'oubliez pas : le mot choisi comme réponse doit contenir des lettres présentes dans les autres mots.

Utilisez le bouton TESTER pour savoir s'il y a assez de lettres pour former le mot choisi.

Ajoutez un dessin de votre choix, en lien si possible avec le thème de la liste, puis une légende pleine d'esprit pour compléter le jeu. 
</translation>
        </message>
        <message>
            <source>Word Match</source>
            <comment>kWorksheetMsgPT18</comment>
            <extracomment>Key App.kWorksheetMsgPT18.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Associations de mots</translation>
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
            <translation>Une excellente fiche de révision.

Les réponses sont à gauche et les définitions ou indices, dans le désordre, à droite.

Il suffit d'écrire le numéro de l'indice à côté de la définition correspondante. 

</translation>
        </message>
        <message>
            <source>Code Words</source>
            <comment>kWorksheetMsgPT20</comment>
            <extracomment>Key App.kWorksheetMsgPT20.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots codés</translation>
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
            <translation>Un jeu simple mais exigeant. À partir des indices et des lettres des réponses codées en nombres, l'élève doit démêler le jeu.

Un indice secret facultatif, fondé sur les mots codés, peut être donné en dessous.

</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <comment>kWorksheetMsgPT22</comment>
            <extracomment>Key App.kWorksheetMsgPT22.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Définitions</translation>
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
            <translation>Rien de compliqué : utilisez cette fiche pour une interrogation de définitions ou pour s'entraîner avant un contrôle.

La liste de mots est imprimée à gauche, avec des lignes à droite pour écrire la définition.

Vous pouvez choisir le nombre de lignes imprimées pour écrire les définitions. 

</translation>
        </message>
        <message>
            <source>Delete All Clues</source>
            <comment>kClearAllTip</comment>
            <extracomment>Key App.kClearAllTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Supprimer tous les indices</translation>
        </message>
        <message>
            <source>Open Custom Dictionary</source>
            <comment>kOpenDictTip</comment>
            <extracomment>Key App.kOpenDictTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Ouvrir un dictionnaire personnel</translation>
        </message>
        <message>
            <source>Search All</source>
            <comment>kSearchAll</comment>
            <extracomment>Key App.kSearchAll.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Tout rechercher</translation>
        </message>
        <message>
            <source>Search Dictionary for All Answers</source>
            <comment>kSearchAllTip</comment>
            <extracomment>Key App.kSearchAllTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Chercher dans le dictionnaire pour toutes les réponses</translation>
        </message>
        <message>
            <source>Export Formatted Clues</source>
            <comment>kFileExportTip</comment>
            <extracomment>Key App.kFileExportTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Exporter les indices mis en forme</translation>
        </message>
        <message>
            <source>Search Dictionary for Current Answer</source>
            <comment>kSearchTip</comment>
            <extracomment>Key App.kSearchTip.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Chercher dans le dictionnaire pour la réponse actuelle</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>kNext</comment>
            <extracomment>Key App.kNext.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Previous</source>
            <comment>kPrevious</comment>
            <extracomment>Key App.kPrevious.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Précédent</translation>
        </message>
        <message>
            <source>Clue Entry</source>
            <comment>kClueEntryTitle</comment>
            <extracomment>Key App.kClueEntryTitle.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Saisie des indices</translation>
        </message>
        <message>
            <source>Return Key = NEXT, Left Arrow = PREVIOUS, Right Arrow = NEXT</source>
            <comment>kClueEntryTitle1</comment>
            <extracomment>Key App.kClueEntryTitle1.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Entrée = SUIVANT, flèche gauche = PRÉCÉDENT, flèche droite = SUIVANT</translation>
        </message>
        <message>
            <source>Enter your clues for each answer or click the Search button to check the dictionary for a clue. Search All button to find clues for ALL words.</source>
            <comment>kClueEntryTitle2</comment>
            <extracomment>Key App.kClueEntryTitle2.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Saisissez un indice pour chaque réponse ou cliquez sur Rechercher pour en chercher un dans le dictionnaire. Tout rechercher cherche des indices pour TOUS les mots.</translation>
        </message>
        <message>
            <source>Answer:</source>
            <comment>kClueEntryTitle3</comment>
            <extracomment>Key App.kClueEntryTitle3.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Réponse :</translation>
        </message>
        <message>
            <source>Clue:</source>
            <comment>kClueEntryTitle4</comment>
            <extracomment>Key App.kClueEntryTitle4.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Indice :</translation>
        </message>
        <message>
            <source>Create Communicative Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary wordlist for this Communicative Crossword Puzzle.
</source>
            <comment>kWorksheetMsg</comment>
            <extracomment>Key App.kWorksheetMsg.
Used in kinds/PuzzleKinds.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Créer des mots croisés communicatifs : utilisez la liste actuelle, ouvrez une nouvelle liste ou créez-en une avec le dictionnaire pour ce jeu.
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
            <translation>Créer des mots croisés chiffrés : utilisez la liste actuelle, ouvrez une nouvelle liste ou créez-en une avec le dictionnaire pour ce jeu.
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
            <translation>Créer des mots croisés à l'aveugle : utilisez la liste actuelle, ouvrez une nouvelle liste ou créez-en une avec le dictionnaire pour ce jeu.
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
            <translation>Créer des mots mêlés : utilisez la liste actuelle, ouvrez une nouvelle liste ou créez-en une avec le dictionnaire pour ce jeu.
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
            <translation>Créer des mots mêlés avec indices : utilisez la liste actuelle, ouvrez une nouvelle liste ou créez-en une avec le dictionnaire pour ce jeu.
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
            <translation>Créer des mots mêlés circulaires : utilisez la liste actuelle, ouvrez une nouvelle liste ou créez-en une avec le dictionnaire pour ce jeu.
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
            <translation>Créer des mots mélangés : utilisez la liste actuelle, ouvrez une nouvelle liste ou créez-en une avec le dictionnaire pour ce jeu.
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
            <translation>Créer des mots mélangés avec indices : utilisez la liste actuelle ou créez une liste du dictionnaire AVEC indices pour ce jeu. NB : ce jeu a besoin d'indices !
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
            <translation>Créer des mots mélangés illustrés : utilisez la liste actuelle, ouvrez une nouvelle liste ou créez-en une avec le dictionnaire pour ce jeu.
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
            <translation>Créer des associations de mots : utilisez la liste actuelle ou créez une liste avec le dictionnaire pour ce jeu.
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
            <translation>Créer des mots codés : utilisez la liste actuelle ou créez une liste avec le dictionnaire pour ce jeu.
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
            <translation>Créer un jeu de définitions : utilisez la liste actuelle, ouvrez une nouvelle liste ou créez-en une avec le dictionnaire pour ce jeu.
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
            <translation>Créer des mots croisés : utilisez la liste actuelle, ouvrez une nouvelle liste ou créez-en une avec le dictionnaire pour ces mots croisés classiques.
</translation>
        </message>
        <message>
            <source>Puzzle Request</source>
            <comment>kCurrentTitle</comment>
            <extracomment>Key App.kCurrentTitle.
Used in dialogs/ui/CurrentWnd.cpp.</extracomment>
            <translation>Choix du jeu</translation>
        </message>
        <message>
            <source>Crossword Size</source>
            <comment>kSizeTitle</comment>
            <extracomment>Key App.kSizeTitle.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Taille de la grille</translation>
        </message>
        <message>
            <source>Manual Placement</source>
            <comment>kManualTitle</comment>
            <extracomment>Key App.kManualTitle.
Used in dialogs/ui/ManualWnd.cpp.</extracomment>
            <translation>Placement manuel</translation>
        </message>
        <message>
            <source>Crossword Shape Creator</source>
            <comment>kShapeTitle</comment>
            <extracomment>Key App.kShapeTitle.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Création de formes de grille</translation>
        </message>
        <message>
            <source>Clear</source>
            <comment>kClear</comment>
            <extracomment>Key App.kClear.
Used in dialogs/ui/ShapeWnd.cpp, printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Blue</source>
            <comment>kBlue</comment>
            <extracomment>Key App.kBlue.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Green</source>
            <comment>kBlue1</comment>
            <extracomment>Key App.kBlue1.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Shape crosswords must use a 25x20 grid. The more detail you colour the more words you can fit.</source>
            <comment>kShapeTitle1</comment>
            <extracomment>Key App.kShapeTitle1.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Les grilles en forme utilisent une grille de 25x20. Plus vous coloriez de détails, plus il tient de mots.</translation>
        </message>
        <message>
            <source>No Shape Selected</source>
            <comment>kShapeTitle2</comment>
            <extracomment>Key App.kShapeTitle2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Aucune forme choisie</translation>
        </message>
        <message>
            <source>Save Your Crossword Shape</source>
            <comment>kShapeTitle3</comment>
            <extracomment>Key App.kShapeTitle3.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Enregistrez la forme de votre grille</translation>
        </message>
        <message>
            <source>Shape Save</source>
            <comment>kShapeTitle4</comment>
            <extracomment>Key App.kShapeTitle4.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Enregistrer la forme</translation>
        </message>
        <message>
            <source>Import Preview</source>
            <comment>kImportTitle</comment>
            <extracomment>Key App.kImportTitle.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Aperçu de l'importation</translation>
        </message>
        <message>
            <source>Check the preview and click OK to continue the process. If nothing appears then the file is not in the correct format. Limit of 200 Words.</source>
            <comment>kImportTitle1</comment>
            <extracomment>Key App.kImportTitle1.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Vérifiez l'aperçu et cliquez sur OK pour continuer. Si rien n'apparaît, le fichier n'a pas le bon format. Limite de 200 mots.</translation>
        </message>
        <message>
            <source>eg   Word : Clue      OR  Word Clue
       Word : Clue              Word Clue</source>
            <comment>kImportTitle2</comment>
            <extracomment>Key App.kImportTitle2.
Used in dictionary/ui/ImportPreviewWnd.cpp.
Keep every line break (1).</extracomment>
            <translation>ex.  Mot : Indice      OU  Mot Indice
       Mot : Indice              Mot Indice</translation>
        </message>
        <message>
            <source>Word	Clue</source>
            <comment>kImportTitle3</comment>
            <extracomment>Key App.kImportTitle3.
Used in dictionary/ui/ImportPreviewWnd.cpp.
The rows of a pop-up menu, one a line: keep all 1 lines, in this order.
A tab separates the two column headings: keep it.</extracomment>
            <translation>Mot	Indice</translation>
        </message>
        <message>
            <source>Web Page Options</source>
            <comment>kHTMLTitle</comment>
            <extracomment>Key App.kHTMLTitle.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Options de la page web</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kHTML1</comment>
            <extracomment>Key App.kHTML1.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Faites vos choix avec les boutons ci-dessous, puis cliquez sur OK. Ces options peuvent être enregistrées par défaut dans les Préférences.</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. These options can be saved as a defaults in the Preference Window.</source>
            <comment>kHTML2</comment>
            <extracomment>Key App.kHTML2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Faites vos choix avec les boutons ci-dessous, puis cliquez sur OK. Ces options peuvent être enregistrées par défaut dans les Préférences.</translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.  NB: Don't use single quotes ' in these boxes!</source>
            <comment>kHTML3</comment>
            <extracomment>Key App.kHTML3.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Titre du jeu. NB : pas d'apostrophe ' dans ces champs !</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kHTML4</comment>
            <extracomment>Key App.kHTML4.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Saisissez les consignes à afficher en haut de votre jeu.</translation>
        </message>
        <message>
            <source>Click box to change colour</source>
            <comment>kHTML5</comment>
            <extracomment>Key App.kHTML5.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Clic : changer la couleur</translation>
        </message>
        <message>
            <source>Standard Clues</source>
            <comment>kOptionStandardClue</comment>
            <extracomment>Key App.kOptionStandardClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Indices normaux</translation>
        </message>
        <message>
            <source>Anagram Clues</source>
            <comment>kOptionAnagramClue</comment>
            <extracomment>Key App.kOptionAnagramClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Indices en anagramme</translation>
        </message>
        <message>
            <source>Mystery Clues</source>
            <comment>kOptionMysteryClue</comment>
            <extracomment>Key App.kOptionMysteryClue.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Indices à trous</translation>
        </message>
        <message>
            <source>Append Answer Length</source>
            <comment>kOptionClueLength</comment>
            <extracomment>Key App.kOptionClueLength.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Ajouter la longueur</translation>
        </message>
        <message>
            <source>Print Solution</source>
            <comment>kOptionPrintSolution</comment>
            <extracomment>Key App.kOptionPrintSolution.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Imprimer la solution</translation>
        </message>
        <message>
            <source>Title Bar</source>
            <comment>kOptionTitleBar</comment>
            <extracomment>Key App.kOptionTitleBar.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Barre de titre</translation>
        </message>
        <message>
            <source>Background</source>
            <comment>kOptionBackground</comment>
            <extracomment>Key App.kOptionBackground.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Fond</translation>
        </message>
        <message>
            <source>Text</source>
            <comment>kOptionText</comment>
            <extracomment>Key App.kOptionText.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Print the Crossword and complete the puzzle. Check the solution online when completed.</source>
            <comment>kHTMLTitleInstructions</comment>
            <extracomment>Key App.kHTMLTitleInstructions.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Imprimez la grille et complétez-la. Vérifiez la solution en ligne une fois terminé.</translation>
        </message>
        <message>
            <source>Crossword Save Successful!</source>
            <comment>kSaveOK</comment>
            <extracomment>Key App.kSaveOK.
Used in host/ui/SaveprogressWnd.cpp.</extracomment>
            <translation>Grille enregistrée !</translation>
        </message>
        <message>
            <source>Border</source>
            <comment>kPrintJumble5</comment>
            <extracomment>Key App.kPrintJumble5.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Bordure</translation>
        </message>
        <message>
            <source>Solution Clue</source>
            <comment>kPrintJumble6</comment>
            <extracomment>Key App.kPrintJumble6.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Indice secret</translation>
        </message>
        <message>
            <source>Colour</source>
            <comment>kPrintJumble7</comment>
            <extracomment>Key App.kPrintJumble7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Code Word Printing Options</source>
            <comment>kPrintJumbleTitle</comment>
            <extracomment>Key App.kPrintJumbleTitle.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Options d'impression : mots codés</translation>
        </message>
        <message>
            <source>Word Jumble Printing Options</source>
            <comment>kPrintJumbleTitle1</comment>
            <extracomment>Key App.kPrintJumbleTitle1.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Options d'impression : mots mélangés</translation>
        </message>
        <message>
            <source>Clue Jumble Printing Options</source>
            <comment>kPrintJumbleTitle2</comment>
            <extracomment>Key App.kPrintJumbleTitle2.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Impression : mots mélangés avec indices</translation>
        </message>
        <message>
            <source>Solution</source>
            <comment>kPrintJumble8</comment>
            <extracomment>Key App.kPrintJumble8.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Solution</translation>
        </message>
        <message>
            <source>Enter Cartoon Caption:</source>
            <comment>kPrintJumble9</comment>
            <extracomment>Key App.kPrintJumble9.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Légende du dessin :</translation>
        </message>
        <message>
            <source>Drag &amp; Drop Graphic Here</source>
            <comment>kPrintJumble10Tip</comment>
            <extracomment>Key App.kPrintJumble10Tip.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Glissez-déposez l'image ici</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Cartoon Jumble. Use the &quot;Test Word&quot; button to check and then click OK. </source>
            <comment>kPrintJumble10</comment>
            <extracomment>Key App.kPrintJumble10.
Used in printoptions/ui/CartoonJumbleWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Les mots de la liste ne remplissent pas tous les conditions pour créer les mots mélangés illustrés. Vérifiez avec le bouton « Tester le mot », puis cliquez sur OK. </translation>
        </message>
        <message>
            <source>Load Graphic</source>
            <comment>kLoadGraphic</comment>
            <extracomment>Key App.kLoadGraphic.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Charger</translation>
        </message>
        <message>
            <source>Photos</source>
            <comment>kLoadGraphic1</comment>
            <extracomment>Key App.kLoadGraphic1.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Photos</translation>
        </message>
        <message>
            <source>Open Photos</source>
            <comment>kLoadGraphic2</comment>
            <extracomment>Key App.kLoadGraphic2.
Used in mainwindow/ui/MainWindowToolbar.cpp, printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Ouvrir Photos</translation>
        </message>
        <message>
            <source>Word accepted for Jumble</source>
            <comment>kTestWordBtn1</comment>
            <extracomment>Key App.kTestWordBtn1.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>Mot accepté</translation>
        </message>
        <message>
            <source>Insufficient common letters to complete</source>
            <comment>kTestWordBtn2</comment>
            <extracomment>Key App.kTestWordBtn2.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>Pas assez de lettres communes</translation>
        </message>
        <message>
            <source>Border</source>
            <comment>kBorder</comment>
            <extracomment>Key App.kBorder.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 4 more.</extracomment>
            <translation>Bordure</translation>
        </message>
        <message>
            <source>Solution</source>
            <comment>kSolution</comment>
            <extracomment>Key App.kSolution.
Used in kinds/PuzzleReport.cpp, preferences/PreferenceTable.h, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp and 5 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Solution</translation>
        </message>
        <message>
            <source>Colour</source>
            <comment>kColour</comment>
            <extracomment>Key App.kColour.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 4 more.</extracomment>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>First Letter</source>
            <comment>kFirstLetter</comment>
            <extracomment>Key App.kFirstLetter.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Première lettre</translation>
        </message>
        <message>
            <source>Vowels</source>
            <comment>kVowels</comment>
            <extracomment>Key App.kVowels.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 5 more.</extracomment>
            <translation>Voyelles</translation>
        </message>
        <message>
            <source>Consonants</source>
            <comment>kConsonants</comment>
            <extracomment>Key App.kConsonants.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Consonnes</translation>
        </message>
        <message>
            <source>No Hint</source>
            <comment>kNoHint</comment>
            <extracomment>Key App.kNoHint.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.</extracomment>
            <translation>Sans aide</translation>
        </message>
        <message>
            <source>Hints - Show...</source>
            <comment>kHintsShow</comment>
            <extracomment>Key App.kHintsShow.
Used in preferences/PreferenceTable.h, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 1 more.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Aides : afficher...</translation>
        </message>
        <message>
            <source>Make your selections clicking the buttons below and then click OK. </source>
            <comment>kWordScrambleTitle1</comment>
            <extracomment>Key App.kWordScrambleTitle1.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp, printoptions/ui/PrintCommWnd.cpp and 1 more.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Faites vos choix avec les boutons ci-dessous, puis cliquez sur OK. </translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.</source>
            <comment>kWordScrambleTitle2</comment>
            <extracomment>Key App.kWordScrambleTitle2.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Saisissez un titre pour votre jeu.</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kWordScrambleTitle3</comment>
            <extracomment>Key App.kWordScrambleTitle3.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Saisissez les consignes à afficher en haut de votre jeu.</translation>
        </message>
        <message>
            <source>Puzzle</source>
            <comment>kPuzzle</comment>
            <extracomment>Key App.kPuzzle.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 4 more.</extracomment>
            <translation>Jeu</translation>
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
            <translation>Anagramme</translation>
        </message>
        <message>
            <source>Mystery</source>
            <comment>kMystery</comment>
            <extracomment>Key App.kMystery.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>À trous</translation>
        </message>
        <message>
            <source>Printing Options</source>
            <comment>kPrintTitle</comment>
            <extracomment>Key App.kPrintTitle.
Used in preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintClipWnd.cpp and 2 more.</extracomment>
            <translation>Options d'impression</translation>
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
            <translation>Faites vos choix avec les boutons ci-dessous, puis cliquez sur OK. Ces options peuvent être enregistrées par défaut dans les Préférences.</translation>
        </message>
        <message>
            <source>Footer</source>
            <comment>kFooter</comment>
            <extracomment>Key App.kFooter.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Pied de page</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kClue1</comment>
            <extracomment>Key App.kClue1.
Used in preferences/PreferenceTable.h, preferences/ui/PreferenceWnd.cpp, printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>Indices</translation>
        </message>
        <message>
            <source>Append Word Length</source>
            <comment>kAppend</comment>
            <extracomment>Key App.kAppend.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>Ajouter la longueur</translation>
        </message>
        <message>
            <source>1 Column</source>
            <comment>kColumnClue</comment>
            <extracomment>Key App.kColumnClue.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>1 colonne</translation>
        </message>
        <message>
            <source>2 Columns</source>
            <comment>kColumnClue1</comment>
            <extracomment>Key App.kColumnClue1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp.</extracomment>
            <translation>2 colonnes</translation>
        </message>
        <message>
            <source>Across Answers</source>
            <comment>kAcrossAnswers</comment>
            <extracomment>Key App.kAcrossAnswers.
Used in printoptions/ui/PrintCommWnd.cpp, wordlists/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Réponses horizontales</translation>
        </message>
        <message>
            <source>Down Answers</source>
            <comment>kDownAnswers1</comment>
            <extracomment>Key App.kDownAnswers1.
Used in printoptions/ui/PrintCommWnd.cpp, wordlists/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Réponses verticales</translation>
        </message>
        <message>
            <source>Clueless Printing Options</source>
            <comment>kCluelessTitle</comment>
            <extracomment>Key App.kCluelessTitle.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Options d'impression : chiffrés</translation>
        </message>
        <message>
            <source>Enter your Secret Message here.</source>
            <comment>kCluelessTitle1</comment>
            <extracomment>Key App.kCluelessTitle1.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Saisissez ici votre message secret.</translation>
        </message>
        <message>
            <source>Message</source>
            <comment>kMessage</comment>
            <extracomment>Key App.kMessage.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Message</translation>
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
            <translation>Facile</translation>
        </message>
        <message>
            <source>Medium</source>
            <comment>kLevel2</comment>
            <extracomment>Key App.kLevel2.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Hard</source>
            <comment>kLevel3</comment>
            <extracomment>Key App.kLevel3.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Genius</source>
            <comment>kLevel4</comment>
            <extracomment>Key App.kLevel4.
Used in printoptions/ui/PrintCluelessWnd.cpp.</extracomment>
            <translation>Génie</translation>
        </message>
        <message>
            <source>Clue</source>
            <comment>kClue</comment>
            <extracomment>Key App.kClue.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Indice</translation>
        </message>
        <message>
            <source>Crossword Clue</source>
            <comment>kClueCrossword</comment>
            <extracomment>Key App.kClueCrossword.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Indice de grille</translation>
        </message>
        <message>
            <source>Anagram Wordlist</source>
            <comment>kClueAnagram</comment>
            <extracomment>Key App.kClueAnagram.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Liste en anagrammes</translation>
        </message>
        <message>
            <source>Mystery Wordlist</source>
            <comment>kClueMystery</comment>
            <extracomment>Key App.kClueMystery.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Liste à trous</translation>
        </message>
        <message>
            <source>Word Direction</source>
            <comment>kWordDirection</comment>
            <extracomment>Key App.kWordDirection.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Sens des mots</translation>
        </message>
        <message>
            <source>2 Directions</source>
            <comment>kWordDirection1</comment>
            <extracomment>Key App.kWordDirection1.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>2 directions</translation>
        </message>
        <message>
            <source>4 Directions</source>
            <comment>kWordDirection2</comment>
            <extracomment>Key App.kWordDirection2.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>4 directions</translation>
        </message>
        <message>
            <source>8 Directions</source>
            <comment>kWordDirection3</comment>
            <extracomment>Key App.kWordDirection3.
Used in printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>8 directions</translation>
        </message>
        <message>
            <source>Clue Find-A-Word Printing Options</source>
            <comment>kClueFwordTitle</comment>
            <extracomment>Key App.kClueFwordTitle.
Used in printoptions/ui/PrintCFWnd.cpp.</extracomment>
            <translation>Impression : mots mêlés avec indices</translation>
        </message>
        <message>
            <source>Solution Clue</source>
            <comment>kSolutionClue</comment>
            <extracomment>Key App.kSolutionClue.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Indice secret</translation>
        </message>
        <message>
            <source>Definition/Lines</source>
            <comment>kDefnLines</comment>
            <extracomment>Key App.kDefnLines.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Définition/lignes</translation>
        </message>
        <message>
            <source>Word Scramble Printing Options</source>
            <comment>kWordScrambleTitle</comment>
            <extracomment>Key App.kWordScrambleTitle.
Used in printoptions/ui/PrintScramWnd.cpp.</extracomment>
            <translation>Options d'impression : mots brouillés</translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by using the clues below.</source>
            <comment>kInstruct</comment>
            <extracomment>Key App.kInstruct.
Used in kinds/PuzzleKinds.cpp, kinds/PuzzleKinds.h, model/DocumentLife.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Consignes : Trouve chaque réponse à l'aide des définitions ci-dessous.</translation>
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
            <translation>Consignes : Résous l'anagramme de chaque définition pour trouver les réponses
</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters in the clues to solve the crossword answers.</source>
            <comment>kInstruct2</comment>
            <extracomment>Key App.kInstruct2.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Consignes : Complète les lettres manquantes des définitions pour trouver les réponses de la grille.</translation>
        </message>
        <message>
            <source>Instructions: You either have all the DOWN words or all the ACROSS words to begin. Working with a partner orally give a clue to one of the words to help solve the puzzle.</source>
            <comment>kInstruct3</comment>
            <extracomment>Key App.kInstruct3.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Consignes : Au départ, tu as soit tous les mots VERTICAUX, soit tous les mots HORIZONTAUX. Avec un partenaire, donne oralement un indice sur l'un des mots pour vous aider à résoudre la grille.</translation>
        </message>
        <message>
            <source>Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them and solve the secret message.</source>
            <comment>kInstruct4</comment>
            <extracomment>Key App.kInstruct4.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Consignes : Déchiffre le code ci-dessous pour compléter la grille de mots croisés. Note les mots au fur et à mesure que tu les trouves et déchiffre le message secret.</translation>
        </message>
        <message>
            <source>Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them in the space provided. </source>
            <comment>kInstruct5</comment>
            <extracomment>Key App.kInstruct5.
Used in kinds/PuzzleKinds.cpp, printoptions/ui/PrintCluelessWnd.cpp.
Printed on puzzle sheets and pages in the print language.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Consignes : Déchiffre le code ci-dessous pour compléter la grille de mots croisés. Note les mots trouvés dans l'espace prévu. </translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by answering the clues below. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct6</comment>
            <extracomment>Key App.kInstruct6.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Consignes : Trouve chaque réponse en résolvant les définitions ci-dessous. La longueur des mots n'est indiquée ni dans la grille ni dans la définition !!</translation>
        </message>
        <message>
            <source>Instructions: Unscramble each anagram clue to find the answers. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct7</comment>
            <extracomment>Key App.kInstruct7.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Consignes : Résous l'anagramme de chaque définition pour trouver les réponses. La longueur des mots n'est indiquée ni dans la grille ni dans la définition !!</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters in the clues to solve the crossword answers. You are not told how long the words are in the puzzle or clue!!</source>
            <comment>kInstruct8</comment>
            <extracomment>Key App.kInstruct8.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Consignes : Complète les lettres manquantes des définitions pour trouver les réponses de la grille. La longueur des mots n'est indiquée ni dans la grille ni dans la définition !!</translation>
        </message>
        <message>
            <source>Instructions: Find each word from the wordlist in the puzzle below.</source>
            <comment>kInstruct9</comment>
            <extracomment>Key App.kInstruct9.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Consignes : Retrouve chaque mot de la liste dans la grille ci-dessous.</translation>
        </message>
        <message>
            <source>Instructions: Unscramble each word and then find each word in the puzzle below.</source>
            <comment>kInstruct10</comment>
            <extracomment>Key App.kInstruct10.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Consignes : Remets les lettres de chaque mot dans l'ordre, puis retrouve chaque mot dans la grille ci-dessous.</translation>
        </message>
        <message>
            <source>Instructions: Fill in the missing letters and then find each word from the wordlist in the puzzle below</source>
            <comment>kInstruct11</comment>
            <extracomment>Key App.kInstruct11.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Consignes : Complète les lettres manquantes, puis retrouve chaque mot de la liste dans la grille ci-dessous</translation>
        </message>
        <message>
            <source>Instructions: Find as many words in the puzzle as you can and write them in the space provided.</source>
            <comment>kInstruct12</comment>
            <extracomment>Key App.kInstruct12.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Consignes : Trouve le plus de mots possible dans la grille et écris-les dans l'espace prévu.</translation>
        </message>
        <message>
            <source>Unjumble each of the words and then use the boxed letters to form the final Jumble word.</source>
            <comment>kInstruct13</comment>
            <extracomment>Key App.kInstruct13.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Remets les lettres de chaque mot dans l'ordre, puis utilise les lettres encadrées pour former le mot final.</translation>
        </message>
        <message>
            <source>Find the word or phrase from Column B that best matches the word in Column A</source>
            <comment>kInstruct14</comment>
            <extracomment>Key App.kInstruct14.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Trouve dans la colonne B le mot ou l'expression qui correspond le mieux au mot de la colonne A</translation>
        </message>
        <message>
            <source>Use the clues to help solve the Code Words and then crack the code to find the solution word.</source>
            <comment>kInstruct15</comment>
            <extracomment>Key App.kInstruct15.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Utilise les définitions pour trouver les mots codés, puis déchiffre le code pour découvrir le mot mystère.</translation>
        </message>
        <message>
            <source>Write a definition in Column B for the word or phrase in Column A</source>
            <comment>kInstruct16</comment>
            <extracomment>Key App.kInstruct16.
Used in kinds/PuzzleKinds.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Écris dans la colonne B une définition du mot ou de l'expression de la colonne A</translation>
        </message>
        <message>
            <source>Lowercase
Uppercase</source>
            <comment>kUppercase</comment>
            <extracomment>Key App.kUppercase.
Used in printoptions/ui/CartoonJumbleWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintScramWnd.cpp.
The rows of a pop-up menu, one a line: keep all 2 lines, in this order.</extracomment>
            <translation>Minuscules
Majuscules</translation>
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
            <translation>1 ligne
2 lignes
3 lignes
4 lignes</translation>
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
            <translation>Ombre portée
Cases noires + grille
Cases noires
Simple, sans grille</translation>
        </message>
        <message>
            <source>Drop Shadow
Plain - No Grid</source>
            <comment>kDropShadow1</comment>
            <extracomment>Key App.kDropShadow1.
Used in printoptions/ui/PrintCommWnd.cpp.
The rows of a pop-up menu, one a line: keep all 2 lines, in this order.</extracomment>
            <translation>Ombre portée
Simple, sans grille</translation>
        </message>
        <message>
            <source>Make your Clipboard selections and then click COPY.</source>
            <comment>kCipboardInstructions</comment>
            <extracomment>Key App.kCipboardInstructions.
Used in printoptions/ui/PrintClipWnd.cpp.</extracomment>
            <translation>Faites vos choix pour le presse-papiers, puis cliquez sur COPIER.</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>kCopy</comment>
            <extracomment>Key App.kCopy.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Layout</source>
            <comment>kLayout</comment>
            <extracomment>Key App.kLayout.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Mise en page</translation>
        </message>
        <message>
            <source>Misc.</source>
            <comment>kMisc</comment>
            <extracomment>Key App.kMisc.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Divers</translation>
        </message>
        <message>
            <source>Quorvane Preferences</source>
            <comment>kPreferencesTitle</comment>
            <extracomment>Key App.kPreferencesTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Préférences de Quorvane</translation>
        </message>
        <message>
            <source>Make Default</source>
            <comment>kMakeDefault</comment>
            <extracomment>Key App.kMakeDefault.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Preset Colours</source>
            <comment>kPreset</comment>
            <extracomment>Key App.kPreset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Couleurs prédéfinies</translation>
        </message>
        <message>
            <source>Set as Defaults</source>
            <comment>kMakeDefault1</comment>
            <extracomment>Key App.kMakeDefault1.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Définir par défaut</translation>
        </message>
        <message>
            <source>Make your colour choices for each of the puzzle components. The Default button will save these choices for all puzzles.</source>
            <comment>kPreferencesTitle1</comment>
            <extracomment>Key App.kPreferencesTitle1.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Choisissez la couleur de chaque élément du jeu. Le bouton Par défaut enregistre ces choix pour tous les jeux.</translation>
        </message>
        <message>
            <source>Puzzle Title</source>
            <comment>kPuzzleTitle</comment>
            <extracomment>Key App.kPuzzleTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Titre du jeu</translation>
        </message>
        <message>
            <source>Instructions</source>
            <comment>kPrefsInstructions</comment>
            <extracomment>Key App.kPrefsInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Consignes</translation>
        </message>
        <message>
            <source>Box Border</source>
            <comment>kPrefsInstructions1</comment>
            <extracomment>Key App.kPrefsInstructions1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Bordure des cases</translation>
        </message>
        <message>
            <source>Box Border</source>
            <comment>kPrefsInstructions2</comment>
            <extracomment>Key App.kPrefsInstructions2.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Bordure des cases</translation>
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
            <translation>Pied : auteur</translation>
        </message>
        <message>
            <source>Footer: Text</source>
            <comment>kFooterAuthor</comment>
            <extracomment>Key App.kFooterAuthor.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Pied : texte</translation>
        </message>
        <message>
            <source>Black &amp;&amp; White Printing</source>
            <comment>kBlackWhitePrinting</comment>
            <extracomment>Key App.kBlackWhitePrinting.
Used in preferences/ui/PreferenceWnd.cpp.
&amp;&amp; shows as one &amp;: write &amp;&amp; for an ampersand.</extracomment>
            <translation>Impression noir &amp;&amp; blanc</translation>
        </message>
        <message>
            <source>Box Fill</source>
            <comment>kPrefsInstructions5</comment>
            <extracomment>Key App.kPrefsInstructions5.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Fond des cases</translation>
        </message>
        <message>
            <source>Make your selections and then click OK. These options can be saved as defaults by clicking the Default button.</source>
            <comment>kPreferencesTitle2</comment>
            <extracomment>Key App.kPreferencesTitle2.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Faites vos choix, puis cliquez sur OK. Le bouton Par défaut enregistre ces options par défaut.</translation>
        </message>
        <message>
            <source>Customize your headings below.</source>
            <comment>kPrefsInstructions6</comment>
            <extracomment>Key App.kPrefsInstructions6.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Personnalisez vos titres ci-dessous.</translation>
        </message>
        <message>
            <source>Across</source>
            <comment>kAcross</comment>
            <extracomment>Key App.kAcross.
Used in model/BestLayout.cpp, model/BestLayoutAnnealing.cpp, model/BestLayoutBoard.cpp, model/BestLayoutBoard.h and 4 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Horizontalement</translation>
        </message>
        <message>
            <source>Down</source>
            <comment>kDown</comment>
            <extracomment>Key App.kDown.
Used in model/BestLayout.cpp, model/BestLayoutAnnealing.cpp, model/BestLayoutAnnealing.h, model/BestLayoutBoard.cpp and 5 more.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Verticalement</translation>
        </message>
        <message>
            <source>Warning: Some layouts impose restrictions on the length of the clue. </source>
            <comment>kPrefsInstructions7</comment>
            <extracomment>Key App.kPrefsInstructions7.
Used in preferences/ui/PreferenceWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Attention : certaines mises en page limitent la longueur de l'indice. </translation>
        </message>
        <message>
            <source>Clue Columns</source>
            <comment>kClueColumns</comment>
            <extracomment>Key App.kClueColumns.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Colonnes</translation>
        </message>
        <message>
            <source>Full Page</source>
            <comment>kFullPage</comment>
            <extracomment>Key App.kFullPage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Pleine page</translation>
        </message>
        <message>
            <source>Small</source>
            <comment>kSmall</comment>
            <extracomment>Key App.kSmall.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Petit</translation>
        </message>
        <message>
            <source>Text Only</source>
            <comment>kTextOnly</comment>
            <extracomment>Key App.kTextOnly.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Texte seul</translation>
        </message>
        <message>
            <source>Clue Size</source>
            <comment>kClueFont</comment>
            <extracomment>Key App.kClueFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Taille des indices</translation>
        </message>
        <message>
            <source>Clue Number</source>
            <comment>kClueNumber</comment>
            <extracomment>Key App.kClueNumber.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Numéro d'indice</translation>
        </message>
        <message>
            <source>Title Style</source>
            <comment>kPrefsTitleStyle</comment>
            <extracomment>Key App.kPrefsTitleStyle.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Style du titre</translation>
        </message>
        <message>
            <source>Title Font</source>
            <comment>kPrefsTitleFont</comment>
            <extracomment>Key App.kPrefsTitleFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Police du titre</translation>
        </message>
        <message>
            <source>Clue Font</source>
            <comment>kPrefsClueFont</comment>
            <extracomment>Key App.kPrefsClueFont.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Police des indices</translation>
        </message>
        <message>
            <source>Border Thickness</source>
            <comment>kPrefsBorderThickness</comment>
            <extracomment>Key App.kPrefsBorderThickness.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Épaisseur de bordure</translation>
        </message>
        <message>
            <source>Title Size</source>
            <comment>kPrefsTitleSize</comment>
            <extracomment>Key App.kPrefsTitleSize.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Taille du titre</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <comment>kScaleToFit</comment>
            <extracomment>Key App.kScaleToFit.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Ajuster à la page</translation>
        </message>
        <message>
            <source>First Word</source>
            <comment>kPrefsFirstWord</comment>
            <extracomment>Key App.kPrefsFirstWord.
Used in preferences/PreferenceTable.h.</extracomment>
            <translation>Premier mot</translation>
        </message>
        <message>
            <source>Random</source>
            <comment>kPrefsRandom</comment>
            <extracomment>Key App.kPrefsRandom.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Aléatoire</translation>
        </message>
        <message>
            <source>The password below is used by the 'Quorvane Player' to allow students to access the answers to a crossword puzzle.</source>
            <comment>kPreferencesTitle3</comment>
            <extracomment>Key App.kPreferencesTitle3.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Le mot de passe ci-dessous permet aux élèves d'accéder aux réponses d'une grille dans le « Quorvane Player ».</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>kPassword</comment>
            <extracomment>Key App.kPassword.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Mot de passe :</translation>
        </message>
        <message>
            <source>You can set the amount of time Quorvane will try to place the words from the wordlist. </source>
            <comment>kPreferencesTitle4</comment>
            <extracomment>Key App.kPreferencesTitle4.
Used in preferences/ui/PreferenceWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Vous pouvez régler le temps que Quorvane passe à placer les mots de la liste. </translation>
        </message>
        <message>
            <source>Search Time:</source>
            <comment>kPrefsInstructions8</comment>
            <extracomment>Key App.kPrefsInstructions8.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Durée de recherche :</translation>
        </message>
        <message>
            <source>Reset Default Window position:</source>
            <comment>kPrefsInstructions9</comment>
            <extracomment>Key App.kPrefsInstructions9.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Rétablir la position de la fenêtre :</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>kReset</comment>
            <extracomment>Key App.kReset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Choose a location to save your file</source>
            <comment>kFileSaveMsg</comment>
            <extracomment>Key App.kFileSaveMsg.
Used in dictionary/ui/DictionaryWindow.cpp, documents/Documents.cpp, webexport/StaticPage.cpp.</extracomment>
            <translation>Choisissez où enregistrer votre fichier</translation>
        </message>
        <message>
            <source>Open a Wordlist Text File, one word per line or colon separated.</source>
            <comment>kWordListPrompt</comment>
            <extracomment>Key App.kWordListPrompt.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Ouvrez un fichier texte de liste, un mot par ligne ou séparé par des deux-points.</translation>
        </message>
        <message>
            <source>Open a Wordlist File.</source>
            <comment>kWordListPrompt1</comment>
            <extracomment>Key App.kWordListPrompt1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Ouvrez un fichier de liste de mots.</translation>
        </message>
        <message>
            <source>Open a Custom Dictionary to create your Wordlists.</source>
            <comment>kDictionaryPrompt</comment>
            <extracomment>Key App.kDictionaryPrompt.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Ouvrez un dictionnaire personnel pour créer vos listes de mots.</translation>
        </message>
        <message>
            <source>Open Dictionary File</source>
            <comment>kDictionaryPrompt1</comment>
            <extracomment>Key App.kDictionaryPrompt1.
Used in dictionary/ui/DictWnd.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Ouvrir un fichier dictionnaire</translation>
        </message>
        <message>
            <source>Open a Dictionary to create your Wordlists.</source>
            <comment>kOpenDictBtn3</comment>
            <extracomment>Key App.kOpenDictBtn3.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Ouvrez un dictionnaire pour créer vos listes de mots.</translation>
        </message>
        <message>
            <source>Select a location to Save your WordList.</source>
            <comment>kSaveMsg4</comment>
            <extracomment>Key App.kSaveMsg4.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Choisissez où enregistrer votre liste de mots.</translation>
        </message>
        <message>
            <source>Open a Graphic File, JPEG, PNG.</source>
            <comment>kOptionsAddGraphic1</comment>
            <extracomment>Key App.kOptionsAddGraphic1.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Ouvrez un fichier image, JPEG ou PNG.</translation>
        </message>
        <message>
            <source>Save WordList As</source>
            <comment>kSaveMsg5</comment>
            <extracomment>Key App.kSaveMsg5.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Enregistrer la liste sous</translation>
        </message>
        <message>
            <source>Web Page Location</source>
            <comment>kWebMsg</comment>
            <extracomment>Key App.kWebMsg.
Used in webexport/StaticPage.cpp.</extracomment>
            <translation>Emplacement de la page web</translation>
        </message>
        <message>
            <source>Export your current Word List as a text file.</source>
            <comment>kFileExportList</comment>
            <extracomment>Key App.kFileExportList.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exportez votre liste de mots actuelle dans un fichier texte.</translation>
        </message>
        <message>
            <source>Export Word List</source>
            <comment>kFileExportList1</comment>
            <extracomment>Key App.kFileExportList1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exporter la liste de mots</translation>
        </message>
        <message>
            <source>Export as a Colon separated text file.</source>
            <comment>kFileExportWordClueList1</comment>
            <extracomment>Key App.kFileExportWordClueList1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exporter en texte séparé par des deux-points.</translation>
        </message>
        <message>
            <source>Export as a Tab separated text file.</source>
            <comment>kFileExportWordClueList2</comment>
            <extracomment>Key App.kFileExportWordClueList2.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exporter en texte séparé par des tabulations.</translation>
        </message>
        <message>
            <source>Export Clues</source>
            <comment>kFileExport1</comment>
            <extracomment>Key App.kFileExport1.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exporter les indices</translation>
        </message>
        <message>
            <source>Export your current Clues as a formatted text file.</source>
            <comment>kFileExport2</comment>
            <extracomment>Key App.kFileExport2.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Exportez vos indices actuels dans un fichier texte mis en forme.</translation>
        </message>
        <message>
            <source>Open Shape File</source>
            <comment>kOpenShape</comment>
            <extracomment>Key App.kOpenShape.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Ouvrir un fichier de forme</translation>
        </message>
        <message>
            <source>Untitled</source>
            <comment>kUntitled</comment>
            <extracomment>Key App.kUntitled.
Used in dialogs/ui/CreateWnd.cpp, dialogs/ui/ShapeWnd.cpp, documents/Documents.cpp, documents/Workspace.cpp and 3 more.</extracomment>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>Open Quorvane Puzzle</source>
            <comment>kFileOpen2</comment>
            <extracomment>Key App.kFileOpen2.
Used in documents/Documents.cpp.</extracomment>
            <translation>Ouvrir un jeu Quorvane</translation>
        </message>
        <message>
            <source>Open Crossword</source>
            <comment>kFileOpen3</comment>
            <extracomment>Key App.kFileOpen3.
Used in documents/Documents.cpp.</extracomment>
            <translation>Ouvrir une grille</translation>
        </message>
        <message>
            <source>Keep the background graphic proportional?</source>
            <comment>kBackgroundStretchMsg</comment>
            <extracomment>Key App.kBackgroundStretchMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Garder les proportions de l'image de fond ?</translation>
        </message>
        <message>
            <source>Or stretch it to fit the area?</source>
            <comment>kBackgroundStretchMsg1</comment>
            <extracomment>Key App.kBackgroundStretchMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ou l'étirer pour remplir la zone ?</translation>
        </message>
        <message>
            <source>Proportional</source>
            <comment>kBackgroundStretchMsg2</comment>
            <extracomment>Key App.kBackgroundStretchMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Proportionnelle</translation>
        </message>
        <message>
            <source>Stretch</source>
            <comment>kBackgroundStretchMsg3</comment>
            <extracomment>Key App.kBackgroundStretchMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Étirer</translation>
        </message>
        <message>
            <source>Clue Error</source>
            <comment>kClueError</comment>
            <extracomment>Key App.kClueError.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>Erreur d'indice</translation>
        </message>
        <message>
            <source> clue is missing. Do you want to continue printing?</source>
            <comment>kClueError1</comment>
            <extracomment>Key App.kClueError1.
Used in printoptions/FindAWordOptions.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> indice manque. Continuer l'impression ?</translation>
        </message>
        <message>
            <source> clue(s) are missing. Do you want to continue printing?</source>
            <comment>kClueError2</comment>
            <extracomment>Key App.kClueError2.
Used in printoptions/FindAWordOptions.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> indice(s) manquent. Continuer l'impression ?</translation>
        </message>
        <message>
            <source>Too many 'spaces' or other foreign characters</source>
            <comment>kErrorAlert23</comment>
            <extracomment>Key App.kErrorAlert23.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Trop d'espaces ou d'autres caractères étrangers</translation>
        </message>
        <message>
            <source>Input Alert</source>
            <comment>kAlertInput</comment>
            <extracomment>Key App.kAlertInput.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Alerte de saisie</translation>
        </message>
        <message>
            <source>words added</source>
            <comment>kAlertInput1</comment>
            <extracomment>Key App.kAlertInput1.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>mots ajoutés</translation>
        </message>
        <message>
            <source>Save Dictionary as TAB or COLON separated?</source>
            <comment>kSaveMsg2</comment>
            <extracomment>Key App.kSaveMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Enregistrer le dictionnaire séparé par TABULATIONS ou par DEUX-POINTS ?</translation>
        </message>
        <message>
            <source>The default is COLON separated Dictionaries.</source>
            <comment>kSaveMsg3</comment>
            <extracomment>Key App.kSaveMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Par défaut, les dictionnaires sont séparés par des DEUX-POINTS.</translation>
        </message>
        <message>
            <source>Invalid search syntax, try again.</source>
            <comment>kDictionaryError3</comment>
            <extracomment>Key App.kDictionaryError3.
Used in dictionary/DictionarySearch.cpp.</extracomment>
            <translation>Syntaxe de recherche non valide, réessayez.</translation>
        </message>
        <message>
            <source>Dictionary format is WORD : CLUE</source>
            <comment>kDictionaryPrompt2</comment>
            <extracomment>Key App.kDictionaryPrompt2.
Used in dictionary/ui/DictWnd.cpp.</extracomment>
            <translation>Le format du dictionnaire est MOT : INDICE</translation>
        </message>
        <message>
            <source>Save Changes</source>
            <comment>kFileSave1</comment>
            <extracomment>Key App.kFileSave1.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Enregistrer les modifications</translation>
        </message>
        <message>
            <source>Drag and Drop Background</source>
            <comment>kLoadGraphic3</comment>
            <extracomment>Key App.kLoadGraphic3.
Used in mainwindow/ui/MainWindowCommandTable.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Glisser-déposer un fond</translation>
        </message>
        <message>
            <source>Find-A-Word</source>
            <comment>kExtraFindaword1</comment>
            <extracomment>Key App.kExtraFindaword1.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Mots mêlés</translation>
        </message>
        <message>
            <source>Do you want to DELETE the currently highlighted word from the Wordlist?</source>
            <comment>kDeleteError2</comment>
            <extracomment>Key App.kDeleteError2.
Used in wordlists/ui/DeleteWnd.cpp.</extracomment>
            <translation>Voulez-vous SUPPRIMER de la liste le mot en surbrillance ?</translation>
        </message>
        <message>
            <source>Deleting can be undone with Edit &gt; Undo.</source>
            <comment>kDeleteError3</comment>
            <extracomment>Key App.kDeleteError3.
Used in wordlists/ui/DeleteWnd.cpp.</extracomment>
            <translation>La suppression peut être annulée avec Édition &gt; Annuler.</translation>
        </message>
        <message>
            <source>Delete Word</source>
            <comment>kDeleteWord</comment>
            <extracomment>Key App.kDeleteWord.
Used in wordlists/ui/DeleteWnd.cpp, wordlists/ui/WordListViews.cpp.</extracomment>
            <translation>Supprimer le mot</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>kName</comment>
            <extracomment>Key App.kName.
Used in kinds/PuzzleReport.cpp, printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp and 3 more.</extracomment>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>Put NAME on the top of the printout</source>
            <comment>kName1</comment>
            <extracomment>Key App.kName1.
Used in printoptions/ui/CrosswordOptionsWnd.cpp, printoptions/ui/FindAWordOptionsWnd.cpp, printoptions/ui/PrintCFWnd.cpp, printoptions/ui/PrintCluelessWnd.cpp and 2 more.</extracomment>
            <translation>Mettre le NOM en haut de la feuille</translation>
        </message>
        <message>
            <source>Crosswords</source>
            <comment>kCrosswords</comment>
            <extracomment>Key App.kCrosswords.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Mots croisés</translation>
        </message>
        <message>
            <source>Wordlist Solution</source>
            <comment>kWordListSolution</comment>
            <extracomment>Key App.kWordListSolution.
Used in render/findaword/FindAWordSheet.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Solution de la liste de mots</translation>
        </message>
        <message>
            <source>Code Cracker Table</source>
            <comment>kWSCodeCracker</comment>
            <extracomment>Key App.kWSCodeCracker.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Table du code</translation>
        </message>
        <message>
            <source>Solve the Secret Message</source>
            <comment>kWSCodeCracker1</comment>
            <extracomment>Key App.kWSCodeCracker1.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Déchiffre le message secret</translation>
        </message>
        <message>
            <source>Here is the Secret Message</source>
            <comment>kWSCodeCracker2</comment>
            <extracomment>Key App.kWSCodeCracker2.
Used in render/variants/CodeCracker.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Voici le message secret</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>kFileOpenTool</comment>
            <extracomment>Key App.kFileOpenTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Print</source>
            <comment>kFilePrintTool</comment>
            <extracomment>Key App.kFilePrintTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Add Words</source>
            <comment>kAddExtraWordsToolbar</comment>
            <extracomment>Key App.kAddExtraWordsToolbar.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Add extra words from the dictionary</source>
            <comment>kAddExtraWordsTool</comment>
            <extracomment>Key App.kAddExtraWordsTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ajouter d'autres mots du dictionnaire</translation>
        </message>
        <message>
            <source>Adding extra words from the dictionary to the current wordlist will cause the crossword to be redrawn. Do you want to continue?</source>
            <comment>kDictionaryPrompt3</comment>
            <extracomment>Key App.kDictionaryPrompt3.
Used in mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Ajouter des mots du dictionnaire à la liste actuelle redessine la grille. Voulez-vous continuer ?</translation>
        </message>
        <message>
            <source>Only Qorvane V5 &amp; V7 can be played!</source>
            <comment>kInvalidFileError2</comment>
            <extracomment>Key App.kInvalidFileError2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Seuls les fichiers Qorvane V5 et V7 peuvent être joués !</translation>
        </message>
        <message>
            <source>Select a location to Save your Quorvane Player File.</source>
            <comment>kDialogSave</comment>
            <extracomment>Key App.kDialogSave.
Used in documents/Documents.cpp.</extracomment>
            <translation>Choisissez où enregistrer votre fichier joueur Quorvane.</translation>
        </message>
        <message>
            <source>Quorvane Player Save As</source>
            <comment>kTitleSaveAs</comment>
            <extracomment>Key App.kTitleSaveAs.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Quorvane Player : enregistrer sous</translation>
        </message>
        <message>
            <source>Crossword Puzzle</source>
            <comment>kCrosswordPuzzle</comment>
            <extracomment>Key App.kCrosswordPuzzle.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Grille de mots croisés</translation>
        </message>
        <message>
            <source>File Error</source>
            <comment>kFileTypeErrorMsg</comment>
            <extracomment>Key App.kFileTypeErrorMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Erreur de fichier</translation>
        </message>
        <message>
            <source>File type not recognised</source>
            <comment>kFileTypeErrorMsg1</comment>
            <extracomment>Key App.kFileTypeErrorMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Type de fichier non reconnu</translation>
        </message>
        <message>
            <source>You need to load a puzzle first!</source>
            <comment>kFileTypeErrorMsg2</comment>
            <extracomment>Key App.kFileTypeErrorMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Vous devez d'abord charger un jeu !</translation>
        </message>
        <message>
            <source>Password Request</source>
            <comment>kPassword1</comment>
            <extracomment>Key App.kPassword1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Demande de mot de passe</translation>
        </message>
        <message>
            <source>Password Error</source>
            <comment>kPassword2</comment>
            <extracomment>Key App.kPassword2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Erreur de mot de passe</translation>
        </message>
        <message>
            <source>That password is incorrect. Try again or ask your Teacher.</source>
            <comment>kAnswerAlert1</comment>
            <extracomment>Key App.kAnswerAlert1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Mot de passe incorrect. Réessaie ou demande à ton professeur.</translation>
        </message>
        <message>
            <source>About Quorvane Player</source>
            <comment>kHelpAboutPlayer</comment>
            <extracomment>Key App.kHelpAboutPlayer.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>À propos de Quorvane Player</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>kSave1</comment>
            <extracomment>Key App.kSave1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>&amp;Don't Save</source>
            <comment>kSaveDont</comment>
            <extracomment>Key App.kSaveDont.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>&amp;Ne pas enregistrer</translation>
        </message>
        <message>
            <source>Save Error</source>
            <comment>kSaveError</comment>
            <extracomment>Key App.kSaveError.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Erreur d'enregistrement</translation>
        </message>
        <message>
            <source>Nothing to Save</source>
            <comment>kSaveError1</comment>
            <extracomment>Key App.kSaveError1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Rien à enregistrer</translation>
        </message>
        <message>
            <source>Load a puzzle or select NEW!</source>
            <comment>kErrorAlert24</comment>
            <extracomment>Key App.kErrorAlert24.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Charge un jeu ou choisis NOUVEAU !</translation>
        </message>
        <message>
            <source>Open Quorvane Puzzle</source>
            <comment>kDialogOpen</comment>
            <extracomment>Key App.kDialogOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ouvrir un jeu Quorvane</translation>
        </message>
        <message>
            <source>Open Puzzle</source>
            <comment>kTitleOpen</comment>
            <extracomment>Key App.kTitleOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ouvrir un jeu</translation>
        </message>
        <message>
            <source>The answers will appear briefly then be erased. Your overall score will be reduced by an additional 5% each peek.</source>
            <comment>kAnswerAlert</comment>
            <extracomment>Key App.kAnswerAlert.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Les réponses vont s'afficher brièvement puis s'effacer. Ton score total baissera de 5 % de plus à chaque coup d'œil.</translation>
        </message>
        <message>
            <source>Show First Letter...</source>
            <comment>kShowFirstLetter</comment>
            <extracomment>Key App.kShowFirstLetter.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Afficher la première lettre...</translation>
        </message>
        <message>
            <source>Show Vowels...</source>
            <comment>kShowVowels</comment>
            <extracomment>Key App.kShowVowels.
Shown nowhere at present; translate it all the same.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Afficher les voyelles...</translation>
        </message>
        <message>
            <source>Lettercase</source>
            <comment>kLettercase</comment>
            <extracomment>Key App.kLettercase.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Casse</translation>
        </message>
        <message>
            <source>Lowercase</source>
            <comment>kLowercase</comment>
            <extracomment>Key App.kLowercase.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Minuscules</translation>
        </message>
        <message>
            <source>Speak Clues</source>
            <comment>kSpeakClues</comment>
            <extracomment>Key App.kSpeakClues.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Lire les indices</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>kOff</comment>
            <extracomment>Key App.kOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>On</source>
            <comment>kOn</comment>
            <extracomment>Key App.kOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Activé</translation>
        </message>
        <message>
            <source>The First Letter of the current word will appear briefly then be erased. </source>
            <comment>kHintsFirstLetter</comment>
            <extracomment>Key App.kHintsFirstLetter.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>La première lettre du mot actuel va s'afficher brièvement puis s'effacer. </translation>
        </message>
        <message>
            <source>Your overall score will be reduced by an additional 5%.</source>
            <comment>kHintsFirstLetter1</comment>
            <extracomment>Key App.kHintsFirstLetter1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ton score total baissera de 5 % de plus.</translation>
        </message>
        <message>
            <source>Clues will now be spoken.</source>
            <comment>kSpeakMsg</comment>
            <extracomment>Key App.kSpeakMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Les indices vont maintenant être lus à voix haute.</translation>
        </message>
        <message>
            <source>All the Vowels of all the words will appear briefly then be erased.</source>
            <comment>kHintsVowels</comment>
            <extracomment>Key App.kHintsVowels.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Toutes les voyelles de tous les mots vont s'afficher brièvement puis s'effacer.</translation>
        </message>
        <message>
            <source>Your overall score will be reduced by 5% each peek.</source>
            <comment>kHintsVowels1</comment>
            <extracomment>Key App.kHintsVowels1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ton score total baissera de 5 % à chaque coup d'œil.</translation>
        </message>
        <message>
            <source>Would you like to check your answers?</source>
            <comment>kMarkMsg</comment>
            <extracomment>Key App.kMarkMsg.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Veux-tu vérifier tes réponses ?</translation>
        </message>
        <message>
            <source>The printed report will show the incorrect answers for review.</source>
            <comment>kMarkMsg1</comment>
            <extracomment>Key App.kMarkMsg1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Le rapport imprimé indiquera les réponses fausses pour les revoir.</translation>
        </message>
        <message>
            <source>Are you sure you want to race the clock?</source>
            <comment>kMarkMsg2</comment>
            <extracomment>Key App.kMarkMsg2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Veux-tu vraiment jouer contre la montre ?</translation>
        </message>
        <message>
            <source>The time will appear in the Window Title.</source>
            <comment>kMarkMsg3</comment>
            <extracomment>Key App.kMarkMsg3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Le temps s'affichera dans le titre de la fenêtre.</translation>
        </message>
        <message>
            <source>Are you sure you want to cancel the timer?</source>
            <comment>kMarkMsg4</comment>
            <extracomment>Key App.kMarkMsg4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Veux-tu vraiment arrêter le chronomètre ?</translation>
        </message>
        <message>
            <source>Are you sure you want to clear all your answers?</source>
            <comment>kMarkMsg5</comment>
            <extracomment>Key App.kMarkMsg5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Veux-tu vraiment effacer toutes tes réponses ?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <comment>kMarkMsg6</comment>
            <extracomment>Key App.kMarkMsg6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Cette action est irréversible.</translation>
        </message>
        <message>
            <source>Are you sure you want to clear the current word?</source>
            <comment>kMarkMsg7</comment>
            <extracomment>Key App.kMarkMsg7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Veux-tu vraiment effacer le mot actuel ?</translation>
        </message>
        <message>
            <source>Adjusted Score:</source>
            <comment>kMarkWnd</comment>
            <extracomment>Key App.kMarkWnd.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Score ajusté :</translation>
        </message>
        <message>
            <source>Instructions: Fill in each answer by answering the clues below.</source>
            <comment>kInstruct17</comment>
            <extracomment>Key App.kInstruct17.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Consignes : Trouve chaque réponse en résolvant les définitions ci-dessous.</translation>
        </message>
        <message>
            <source>Across Clues</source>
            <comment>kDAcrossClue</comment>
            <extracomment>Key App.kDAcrossClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Indices horizontaux</translation>
        </message>
        <message>
            <source>Down Clues</source>
            <comment>kDDownClue</comment>
            <extracomment>Key App.kDDownClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Indices verticaux</translation>
        </message>
        <message>
            <source>Hint Count</source>
            <comment>kDHintCount</comment>
            <extracomment>Key App.kDHintCount.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Aides utilisées</translation>
        </message>
        <message>
            <source>Current Clue:</source>
            <comment>kDCurrentClue</comment>
            <extracomment>Key App.kDCurrentClue.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Indice actuel :</translation>
        </message>
        <message>
            <source>Click a clue and type your answer. KEYS: Delete, Up Arrow, Down Arrow</source>
            <comment>kMainInstruction</comment>
            <extracomment>Key App.kMainInstruction.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Clique sur un indice et tape ta réponse. TOUCHES : Suppr, flèche haut, flèche bas</translation>
        </message>
        <message>
            <source>Crossword Report</source>
            <comment>kReport</comment>
            <extracomment>Key App.kReport.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Rapport de la grille</translation>
        </message>
        <message>
            <source>Adjusted Score: </source>
            <comment>kReportAdjusted</comment>
            <extracomment>Key App.kReportAdjusted.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Score ajusté : </translation>
        </message>
        <message>
            <source>Correct Answers: </source>
            <comment>kReportCorrect</comment>
            <extracomment>Key App.kReportCorrect.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Réponses justes : </translation>
        </message>
        <message>
            <source>Incorrect Answers: </source>
            <comment>kReportIncorrect</comment>
            <extracomment>Key App.kReportIncorrect.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Réponses fausses : </translation>
        </message>
        <message>
            <source>Peeks: </source>
            <comment>kReportPeeks</comment>
            <extracomment>Key App.kReportPeeks.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Coups d'œil : </translation>
        </message>
        <message>
            <source>Percentage Correct: </source>
            <comment>kReportPercentage</comment>
            <extracomment>Key App.kReportPercentage.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Pourcentage de réussite : </translation>
        </message>
        <message>
            <source>Time: </source>
            <comment>kReportTime</comment>
            <extracomment>Key App.kReportTime.
Shown nowhere at present; translate it all the same.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Temps : </translation>
        </message>
        <message>
            <source>Quorvane Player Report</source>
            <comment>kPlayerReport</comment>
            <extracomment>Key App.kPlayerReport.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Rapport de Quorvane Player</translation>
        </message>
        <message>
            <source>Enter your name and then choose to print the Report or the Report plus the clues to the incorrect answers.</source>
            <comment>kPlayerReport1</comment>
            <extracomment>Key App.kPlayerReport1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Saisis ton nom, puis choisis d'imprimer le rapport seul ou le rapport avec les indices des réponses fausses.</translation>
        </message>
        <message>
            <source>The incorrectly answered questions can be used for revision or research.</source>
            <comment>kPlayerReport2</comment>
            <extracomment>Key App.kPlayerReport2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Les questions ratées peuvent servir à réviser ou à faire des recherches.</translation>
        </message>
        <message>
            <source>Enter Your Name:</source>
            <comment>kPlayerReport3</comment>
            <extracomment>Key App.kPlayerReport3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Saisis ton nom :</translation>
        </message>
        <message>
            <source>Correct Answers:</source>
            <comment>kPlayerReport4</comment>
            <extracomment>Key App.kPlayerReport4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Réponses justes :</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>kPlayerReport5</comment>
            <extracomment>Key App.kPlayerReport5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Pourcentage :</translation>
        </message>
        <message>
            <source>Answer Peeks:</source>
            <comment>kPlayerReport6</comment>
            <extracomment>Key App.kPlayerReport6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Coups d'œil :</translation>
        </message>
        <message>
            <source>Report and Incorrect Clues</source>
            <comment>kPlayerReport7</comment>
            <extracomment>Key App.kPlayerReport7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Rapport et indices ratés</translation>
        </message>
        <message>
            <source>Report Only</source>
            <comment>kPlayerReport8</comment>
            <extracomment>Key App.kPlayerReport8.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Rapport seul</translation>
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
            <translation>Tout effacer</translation>
        </message>
        <message>
            <source>Clear Word</source>
            <comment>kToolClearWord</comment>
            <extracomment>Key App.kToolClearWord.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Effacer le mot</translation>
        </message>
        <message>
            <source>Remove the picture from background</source>
            <comment>kToolHelp</comment>
            <extracomment>Key App.kToolHelp.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Retirer l'image du fond</translation>
        </message>
        <message>
            <source>Print your Crossword</source>
            <comment>kToolHelp1</comment>
            <extracomment>Key App.kToolHelp1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Imprimer la grille</translation>
        </message>
        <message>
            <source>Turn Timer Off</source>
            <comment>kToolHelp2</comment>
            <extracomment>Key App.kToolHelp2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Arrêter le chronomètre</translation>
        </message>
        <message>
            <source>Turn Timer On</source>
            <comment>kToolHelp3</comment>
            <extracomment>Key App.kToolHelp3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Lancer le chronomètre</translation>
        </message>
        <message>
            <source>Clear All Answers</source>
            <comment>kToolHelp4</comment>
            <extracomment>Key App.kToolHelp4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Effacer toutes les réponses</translation>
        </message>
        <message>
            <source>Clear Current Word</source>
            <comment>kToolHelp5</comment>
            <extracomment>Key App.kToolHelp5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Effacer le mot actuel</translation>
        </message>
        <message>
            <source>Mark the Crossword</source>
            <comment>kToolHelp6</comment>
            <extracomment>Key App.kToolHelp6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Corriger la grille</translation>
        </message>
        <message>
            <source>Save the Crossword</source>
            <comment>kToolHelp7</comment>
            <extracomment>Key App.kToolHelp7.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Enregistrer la grille</translation>
        </message>
        <message>
            <source>Open a Crossword</source>
            <comment>kToolHelp8</comment>
            <extracomment>Key App.kToolHelp8.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ouvrir une grille</translation>
        </message>
        <message>
            <source>Create a new puzzle from Dictionary</source>
            <comment>kToolHelp9</comment>
            <extracomment>Key App.kToolHelp9.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Créer un nouveau jeu avec le dictionnaire</translation>
        </message>
        <message>
            <source>Mark</source>
            <comment>kToolMark</comment>
            <extracomment>Key App.kToolMark.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Corriger</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>kToolOpen</comment>
            <extracomment>Key App.kToolOpen.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Print</source>
            <comment>kToolPrint</comment>
            <extracomment>Key App.kToolPrint.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Remove Image</source>
            <comment>kToolRemoveImage</comment>
            <extracomment>Key App.kToolRemoveImage.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Retirer l'image</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>kToolSave</comment>
            <extracomment>Key App.kToolSave.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Timer Off</source>
            <comment>kToolTimerOff</comment>
            <extracomment>Key App.kToolTimerOff.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Chrono arrêté</translation>
        </message>
        <message>
            <source>Timer On</source>
            <comment>kToolTimerOn</comment>
            <extracomment>Key App.kToolTimerOn.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Chrono lancé</translation>
        </message>
        <message>
            <source>Open a Dictionary to create your Worldlist.</source>
            <comment>kDialogDictionary</comment>
            <extracomment>Key App.kDialogDictionary.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ouvrez un dictionnaire pour créer votre liste de mots.</translation>
        </message>
        <message>
            <source>Open a Graphic File, JPEG, PNG</source>
            <comment>kDialogGraphic</comment>
            <extracomment>Key App.kDialogGraphic.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ouvrez un fichier image, JPEG ou PNG</translation>
        </message>
        <message>
            <source>Open Custom Dictionary</source>
            <comment>kOpenDictTip1</comment>
            <extracomment>Key App.kOpenDictTip1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Ouvrir un dictionnaire personnel</translation>
        </message>
        <message>
            <source>Create Crossword</source>
            <comment>kOpenDictTip2</comment>
            <extracomment>Key App.kOpenDictTip2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Créer une grille</translation>
        </message>
        <message>
            <source>Letters per word</source>
            <comment>kSearchDictHelp4</comment>
            <extracomment>Key App.kSearchDictHelp4.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Lettres par mot</translation>
        </message>
        <message>
            <source>Common Suffixes</source>
            <comment>kSearchDictHelp5</comment>
            <extracomment>Key App.kSearchDictHelp5.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Suffixes courants</translation>
        </message>
        <message>
            <source>Common Sounds</source>
            <comment>kSearchDictHelp6</comment>
            <extracomment>Key App.kSearchDictHelp6.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Sons courants</translation>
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
            <translation>Aléatoire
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
            <translation>Aucun choix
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
            <translation>Aucun choix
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
            <translation>Envoyer un rapport de bogue</translation>
        </message>
        <message>
            <source>Visit Morvell Software</source>
            <comment>kAbout1</comment>
            <extracomment>Key App.kAbout1.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Visiter Morvell Software</translation>
        </message>
        <message>
            <source>Drop Shadow
Blackouts
Plain Grid</source>
            <comment>kDropShadow2</comment>
            <extracomment>Key App.kDropShadow2.
Shown nowhere at present; translate it all the same.
Keep every line break (2).</extracomment>
            <translation>Ombre portée
Cases noires
Grille simple</translation>
        </message>
        <message>
            <source>Enter a Title for your Puzzle.</source>
            <comment>kPrintTitle2</comment>
            <extracomment>Key App.kPrintTitle2.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Saisissez un titre pour votre jeu.</translation>
        </message>
        <message>
            <source>Enter the instructions you wish to appear at the top of your Puzzle.</source>
            <comment>kPrintTitle3</comment>
            <extracomment>Key App.kPrintTitle3.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Saisissez les consignes à afficher en haut de votre jeu.</translation>
        </message>
        <message>
            <source>This option is not available for Windows Users.</source>
            <comment>kWindowsUsers</comment>
            <extracomment>Key App.kWindowsUsers.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Cette option n'est pas disponible sous Windows.</translation>
        </message>
        <message>
            <source>No word in the dictionary matches the pattern &quot;%1&quot;. Try a pattern with fewer letters or a wider count.</source>
            <comment>kDictionaryNoMatch</comment>
            <extracomment>Key App.kDictionaryNoMatch.
Used in dictionary/DictionarySearch.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Aucun mot du dictionnaire ne correspond au motif « %1 ». Essayez un motif avec moins de lettres ou un nombre plus large.</translation>
        </message>
        <message>
            <source>The word you entered is too big for the current puzzle size: a word may have at most %1 letters, the longer side of the %2 x %3 grid.</source>
            <comment>kErrorAlert2Limit</comment>
            <extracomment>Key App.kErrorAlert2Limit.
Used in wordlists/WordEntry.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Le mot saisi est trop long pour la taille actuelle : un mot peut avoir au plus %1 lettres, le grand côté de la grille de %2 x %3.</translation>
        </message>
        <message>
            <source>%1 does not fit from this square: its %2 letters going %3 would run off the grid. Click a square with room for the whole word.</source>
            <comment>kManualOffGrid</comment>
            <extracomment>Key App.kManualOffGrid.
Used in gridview/GridView.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 ne tient pas depuis cette case : ses %2 lettres (%3) sortiraient de la grille. Cliquez sur une case où le mot entier a sa place.</translation>
        </message>
        <message>
            <source>%1 does not fit from this square: its %2 letters going %3 would leave the grid's shape. Click a square with room for the whole word inside the shape.</source>
            <comment>kManualOffShape</comment>
            <extracomment>Key App.kManualOffShape.
Used in gridview/GridView.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 ne tient pas depuis cette case : ses %2 lettres (%3) sortiraient de la forme. Cliquez sur une case où le mot entier tient dans la forme.</translation>
        </message>
        <message>
            <source>Word refused: a character has no code</source>
            <comment>kTestWordUncodable</comment>
            <extracomment>Key App.kTestWordUncodable.
Used in printoptions/ui/JumbleOptionsWnd.cpp.</extracomment>
            <translation>Mot refusé : un caractère n'a pas de code</translation>
        </message>
        <message>
            <source>(continued)</source>
            <comment>kContinued</comment>
            <extracomment>Key App.kContinued.
Used in render/crossword/ClueLists.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>(suite)</translation>
        </message>
        <message>
            <source>Words Left Out</source>
            <comment>kWordsLeftOut</comment>
            <extracomment>Key App.kWordsLeftOut.
Used in dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp, printoptions/KindPrintSetUp.cpp, printoptions/MissingClues.cpp and 2 more.</extracomment>
            <translation>Mots écartés</translation>
        </message>
        <message>
            <source>1 of the %1 words did not fit in the puzzle and will not be printed: %2</source>
            <comment>kLeftOutOne</comment>
            <extracomment>Key App.kLeftOutOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 des %1 mots ne tient pas dans le jeu et ne sera pas imprimé : %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words did not fit in the puzzle and will not be printed: %3</source>
            <comment>kLeftOutMany</comment>
            <extracomment>Key App.kLeftOutMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 des %2 mots ne tiennent pas dans le jeu et ne seront pas imprimés : %3</translation>
        </message>
        <message>
            <source>1 of the %1 words did not fit in the puzzle and will be left out of the export: %2</source>
            <comment>kLeftOutOfExportOne</comment>
            <extracomment>Key App.kLeftOutOfExportOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 des %1 mots ne tient pas dans le jeu et sera écarté de l'export : %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words did not fit in the puzzle and will be left out of the export: %3</source>
            <comment>kLeftOutOfExportMany</comment>
            <extracomment>Key App.kLeftOutOfExportMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 des %2 mots ne tiennent pas dans le jeu et seront écartés de l'export : %3</translation>
        </message>
        <message>
            <source> and %1 more</source>
            <comment>kLeftOutMore</comment>
            <extracomment>Key App.kLeftOutMore.
Used in printoptions/MissingClues.cpp, text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.
Begins with a blank: keep it.</extracomment>
            <translation> et %1 de plus</translation>
        </message>
        <message>
            <source>. Use fewer or shorter words to fit them all.</source>
            <comment>kLeftOutFixedGrid</comment>
            <extracomment>Key App.kLeftOutFixedGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Utilisez moins de mots ou des mots plus courts pour qu'ils tiennent tous.</translation>
        </message>
        <message>
            <source>. Use a larger grid, or fewer or shorter words, to fit them all.</source>
            <comment>kLeftOutLargerGrid</comment>
            <extracomment>Key App.kLeftOutLargerGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Utilisez une grille plus grande, ou moins de mots ou des mots plus courts, pour qu'ils tiennent tous.</translation>
        </message>
        <message>
            <source>1 of the %1 words is not placed in the crossword, and this sheet uses only the placed words. It will not be printed: %2</source>
            <comment>kGameLeftOutOne</comment>
            <extracomment>Key App.kGameLeftOutOne.
Used in printoptions/MissingClues.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 des %1 mots n'est pas placé dans la grille, et cette feuille n'utilise que les mots placés. Il ne sera pas imprimé : %2</translation>
        </message>
        <message>
            <source>%1 of the %2 words are not placed in the crossword, and this sheet uses only the placed words. They will not be printed: %3</source>
            <comment>kGameLeftOutMany</comment>
            <extracomment>Key App.kGameLeftOutMany.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 des %2 mots ne sont pas placés dans la grille, et cette feuille n'utilise que les mots placés. Ils ne seront pas imprimés : %3</translation>
        </message>
        <message>
            <source>. Place them in the crossword (Manual Mode, or a larger grid) to print them.</source>
            <comment>kGameLeftOutAdvice</comment>
            <extracomment>Key App.kGameLeftOutAdvice.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Placez-les dans la grille (mode manuel ou grille plus grande) pour les imprimer.</translation>
        </message>
        <message>
            <source>Words Not Used</source>
            <comment>kJumbleWordsNotUsed</comment>
            <extracomment>Key App.kJumbleWordsNotUsed.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>Mots non utilisés</translation>
        </message>
        <message>
            <source>The sheet hides the secret word %1 in %2 of the %3 words, a word for each of its letters; these are not on the sheet: %4</source>
            <comment>kJumbleWordsNotUsed1</comment>
            <extracomment>Key App.kJumbleWordsNotUsed1.
Used in printoptions/MissingClues.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La feuille cache le mot mystère %1 dans %2 des %3 mots, un mot par lettre ; ceux-ci ne sont pas sur la feuille : %4</translation>
        </message>
        <message>
            <source>. Place them in the crossword by hand (Manual Mode) to print them: its grid is already the largest there is.</source>
            <comment>kGameLeftOutAdviceLargestGrid</comment>
            <extracomment>Key App.kGameLeftOutAdviceLargestGrid.
Used in printoptions/MissingClues.cpp.</extracomment>
            <translation>. Placez-les à la main dans la grille (mode manuel) pour les imprimer : sa grille est déjà la plus grande possible.</translation>
        </message>
        <message>
            <source>Prints a border and the footer around this sheet only.</source>
            <comment>kCircleBorderTip</comment>
            <extracomment>Key App.kCircleBorderTip.
Used in printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Imprime une bordure et le pied de page autour de cette feuille seulement.</translation>
        </message>
        <message>
            <source>An error occurred.</source>
            <comment>kAnErrorOccurred</comment>
            <extracomment>Key App.kAnErrorOccurred.
Used in model/ErrorReport.cpp.</extracomment>
            <translation>Une erreur s'est produite.</translation>
        </message>
        <message>
            <source>Type: </source>
            <comment>kType</comment>
            <extracomment>Key App.kType.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Type : </translation>
        </message>
        <message>
            <source>Module: </source>
            <comment>kModule</comment>
            <extracomment>Key App.kModule.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Module : </translation>
        </message>
        <message>
            <source>Message: </source>
            <comment>kMessage2</comment>
            <extracomment>Key App.kMessage2.
Used in model/ErrorReport.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Message : </translation>
        </message>
        <message>
            <source>Click the grid to place the word</source>
            <comment>kManualPlacementTip</comment>
            <extracomment>Key App.kManualPlacementTip.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Cliquez dans la grille pour placer le mot</translation>
        </message>
        <message>
            <source>Text files</source>
            <comment>kTextFiles</comment>
            <extracomment>Key App.kTextFiles.
Used in dialogs/ui/CreateWnd.cpp, documents/FileTypes.cpp.</extracomment>
            <translation>Fichiers texte</translation>
        </message>
        <message>
            <source>Text or rich text files</source>
            <comment>kTextOrRichText</comment>
            <extracomment>Key App.kTextOrRichText.
Used in documents/FileTypes.cpp.</extracomment>
            <translation>Fichiers texte ou texte enrichi</translation>
        </message>
        <message>
            <source>JPEG or PNG picture (*.jpg *.jpeg *.png)</source>
            <comment>kPictureFilesFilter</comment>
            <extracomment>Key App.kPictureFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Image JPEG ou PNG (*.jpg *.jpeg *.png)</translation>
        </message>
        <message>
            <source>JPEG picture (*.jpg *.jpeg)</source>
            <comment>kJpegFilesFilter</comment>
            <extracomment>Key App.kJpegFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Image JPEG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG picture (*.png)</source>
            <comment>kPngFilesFilter</comment>
            <extracomment>Key App.kPngFilesFilter.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Image PNG (*.png)</translation>
        </message>
        <message>
            <source>PNG picture (*.png);;JPEG picture (*.jpg *.jpeg);;BMP picture (*.bmp)</source>
            <comment>kPictureExportFilters</comment>
            <extracomment>Key App.kPictureExportFilters.
Used in gridview/ui/GridDialogs.cpp.</extracomment>
            <translation>Image PNG (*.png);;Image JPEG (*.jpg *.jpeg);;Image BMP (*.bmp)</translation>
        </message>
        <message>
            <source>Quorvane Help could not be opened.</source>
            <comment>kHelpNotOpened</comment>
            <extracomment>Key App.kHelpNotOpened.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.</extracomment>
            <translation>Impossible d'ouvrir l'aide de Quorvane.</translation>
        </message>
        <message>
            <source>No program on this computer opened the file %1. Open it with a PDF viewer.</source>
            <comment>kHelpNotOpenedExplanation</comment>
            <extracomment>Key App.kHelpNotOpenedExplanation.
Used in mainwindow/ui/MainWindowHelpMenu.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Aucun programme de cet ordinateur n'a ouvert le fichier %1. Ouvrez-le avec un lecteur PDF.</translation>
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
            <translation>Saut</translation>
        </message>
        <message>
            <source>Current Puzzle Size</source>
            <comment>kCurrentPuzzleSize</comment>
            <extracomment>Key App.kCurrentPuzzleSize.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Taille actuelle du jeu</translation>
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
            <translation>Image JPEG ou PNG</translation>
        </message>
        <message>
            <source>Puzzle Clues (Page %1)</source>
            <comment>kPuzzleCluesPage</comment>
            <extracomment>Key App.kPuzzleCluesPage.
Used in render/findaword/ClueFindAWord.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Indices (page %1)</translation>
        </message>
        <message>
            <source>Puzzle Clues</source>
            <comment>kPuzzleClues</comment>
            <extracomment>Key App.kPuzzleClues.
Used in render/findaword/ClueFindAWord.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Indices</translation>
        </message>
        <message>
            <source> Cont.</source>
            <comment>kCont</comment>
            <extracomment>Key App.kCont.
Used in render/crossword/WordLists.cpp.
Printed on puzzle sheets and pages in the print language.
Begins with a blank: keep it.</extracomment>
            <translation> (suite)</translation>
        </message>
        <message>
            <source>Jumble Words</source>
            <comment>kJumbleWords</comment>
            <extracomment>Key App.kJumbleWords.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Mots mélangés</translation>
        </message>
        <message>
            <source>Secret Jumble Clue</source>
            <comment>kSecretJumbleClue</comment>
            <extracomment>Key App.kSecretJumbleClue.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Indice secret</translation>
        </message>
        <message>
            <source>No Clue available.</source>
            <comment>kNoClueAvailable</comment>
            <extracomment>Key App.kNoClueAvailable.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Aucun indice.</translation>
        </message>
        <message>
            <source>Jumble Clues</source>
            <comment>kJumbleClues</comment>
            <extracomment>Key App.kJumbleClues.
Used in render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Indices des mots mélangés</translation>
        </message>
        <message>
            <source>Solution:</source>
            <comment>kSolution2</comment>
            <extracomment>Key App.kSolution2.
Used in render/games/CodeWords.cpp, render/games/JumbleSheets.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Solution :</translation>
        </message>
        <message>
            <source>Scrambled Words</source>
            <comment>kScrambledWords</comment>
            <extracomment>Key App.kScrambledWords.
Used in render/games/WordScramble.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Mots brouillés</translation>
        </message>
        <message>
            <source>Scramble Clues</source>
            <comment>kScrambleClues</comment>
            <extracomment>Key App.kScrambleClues.
Used in render/games/WordScramble.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Indices des mots brouillés</translation>
        </message>
        <message>
            <source>No clue available</source>
            <comment>kNoClueAvailable2</comment>
            <extracomment>Key App.kNoClueAvailable2.
Used in model/PrintEffects.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Aucun indice</translation>
        </message>
        <message>
            <source>Secret Code Clue</source>
            <comment>kSecretCodeClue</comment>
            <extracomment>Key App.kSecretCodeClue.
Used in kinds/PuzzleKinds.cpp, render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Indice secret</translation>
        </message>
        <message>
            <source>Code Word Clues</source>
            <comment>kCodeWordClues</comment>
            <extracomment>Key App.kCodeWordClues.
Used in render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Indices des mots codés</translation>
        </message>
        <message>
            <source>There has been a problem creating the puzzle. (Code Words Out Of Bounds)</source>
            <comment>kCodeWordsOutOfBounds</comment>
            <extracomment>Key App.kCodeWordsOutOfBounds.
Used in render/games/CodeWords.cpp.</extracomment>
            <translation>Un problème est survenu lors de la création du jeu. (Mots codés hors limites)</translation>
        </message>
        <message>
            <source>Code Table</source>
            <comment>kCodeTable</comment>
            <extracomment>Key App.kCodeTable.
Used in render/games/CodeWords.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Table du code</translation>
        </message>
        <message>
            <source>Column A</source>
            <comment>kColumnA</comment>
            <extracomment>Key App.kColumnA.
Used in render/games/WordMatch.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Colonne A</translation>
        </message>
        <message>
            <source>Column B</source>
            <comment>kColumnB</comment>
            <extracomment>Key App.kColumnB.
Used in render/games/WordMatch.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Colonne B</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <comment>kCannotBeOpened</comment>
            <extracomment>Key App.kCannotBeOpened.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>ne peut pas être ouvert</translation>
        </message>
        <message>
            <source>does not open with this program's key</source>
            <comment>kDoesNotOpenWith</comment>
            <extracomment>Key App.kDoesNotOpenWith.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>ne s'ouvre pas avec la clé de ce programme</translation>
        </message>
        <message>
            <source>is damaged</source>
            <comment>kIsDamaged</comment>
            <extracomment>Key App.kIsDamaged.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>est endommagé</translation>
        </message>
        <message>
            <source>is larger than any dictionary and was not read</source>
            <comment>kIsLargerThanAny</comment>
            <extracomment>Key App.kIsLargerThanAny.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>dépasse la taille de tout dictionnaire et n'a pas été lu</translation>
        </message>
        <message>
            <source>Error connecting to the database
The %1 dictionary %2.</source>
            <comment>kDictionaryConnectionError</comment>
            <extracomment>Key App.kDictionaryConnectionError.
Used in dictionary/DictionaryLoading.cpp.
Keep every line break (1).
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Erreur de connexion à la base de données
Le dictionnaire %1 %2.</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available: it %2.</source>
            <comment>kDictionaryNotAvailableBecause</comment>
            <extracomment>Key App.kDictionaryNotAvailableBecause.
Used in dictionary/DictionaryLoading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Le dictionnaire %1 n'est pas disponible : il %2.</translation>
        </message>
        <message>
            <source>Error found while creating the file</source>
            <comment>kErrorFoundWhileCreating</comment>
            <extracomment>Key App.kErrorFoundWhileCreating.
Used in dictionary/DictionaryLoading.cpp, dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Erreur lors de la création du fichier</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available.</source>
            <comment>kDictionaryNotAvailable</comment>
            <extracomment>Key App.kDictionaryNotAvailable.
Used in dictionary/DictionaryLoading.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Le dictionnaire %1 n'est pas disponible.</translation>
        </message>
        <message>
            <source>The %1 dictionary is not available: its file is missing.</source>
            <comment>kDictionaryFileMissing</comment>
            <extracomment>Key App.kDictionaryFileMissing.
Used in dictionary/DictionaryLoading.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Le dictionnaire %1 n'est pas disponible : son fichier est manquant.</translation>
        </message>
        <message>
            <source>Problem loading dictionary. Please locate the file of the correct format. See the manual for format.</source>
            <comment>kDictionaryLoadError</comment>
            <extracomment>Key App.kDictionaryLoadError.
Used in dictionary/DictionaryLoading.cpp.</extracomment>
            <translation>Problème de chargement du dictionnaire. Cherchez un fichier au bon format. Voir le manuel pour le format.</translation>
        </message>
        <message>
            <source> is not in this Dictionary</source>
            <comment>kNotInDictionary</comment>
            <extracomment>Key App.kNotInDictionary.
Used in dictionary/ADictionary.cpp, dictionary/DictionaryLoading.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> n'est pas dans ce dictionnaire</translation>
        </message>
        <message>
            <source>No dictionary is loaded. Choose a language from the Dictionary pop-up.</source>
            <comment>kNoDictionaryIsLoaded</comment>
            <extracomment>Key App.kNoDictionaryIsLoaded.
Used in dictionary/DictionarySearch.cpp.</extracomment>
            <translation>Aucun dictionnaire chargé. Choisissez une langue dans la liste Dictionnaire.</translation>
        </message>
        <message>
            <source>Rich Text</source>
            <comment>kRichText</comment>
            <extracomment>Key App.kRichText.
Used in dictionary/ImportPreview.cpp.</extracomment>
            <translation>Texte enrichi</translation>
        </message>
        <message>
            <source>Plain Text</source>
            <comment>kPlainText</comment>
            <extracomment>Key App.kPlainText.
Used in dictionary/ImportPreview.cpp.</extracomment>
            <translation>Texte brut</translation>
        </message>
        <message>
            <source> delimiter detected</source>
            <comment>kDelimiterDetected</comment>
            <extracomment>Key App.kDelimiterDetected.
Used in dictionary/ImportPreview.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> détecté comme séparateur</translation>
        </message>
        <message>
            <source>%1 words read, the first %2 will be imported</source>
            <comment>kWordsReadTheFirst</comment>
            <extracomment>Key App.kWordsReadTheFirst.
Used in dictionary/ImportPreview.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 mots lus, les %2 premiers seront importés</translation>
        </message>
        <message>
            <source> words successfully imported</source>
            <comment>kWordsSuccessfullyImported</comment>
            <extracomment>Key App.kWordsSuccessfullyImported.
Used in dictionary/ImportPreview.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> mots importés</translation>
        </message>
        <message>
            <source>Problem Using dictionary. Please contact Morvell Software.</source>
            <comment>kDictionaryUseError</comment>
            <extracomment>Key App.kDictionaryUseError.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Problème d'utilisation du dictionnaire. Contactez Morvell Software.</translation>
        </message>
        <message>
            <source>There has been a problem loading the Dictionary. It is most likely the wrong format. Check the manual.(Nil)</source>
            <comment>kDictionaryWrongFormat</comment>
            <extracomment>Key App.kDictionaryWrongFormat.
Used in dictionary/ADictionary.cpp.</extracomment>
            <translation>Un problème est survenu au chargement du dictionnaire. Son format est probablement incorrect. Voir le manuel. (Nil)</translation>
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
            <translation>Chargement du dictionnaire %1…</translation>
        </message>
        <message>
            <source>No Words</source>
            <comment>kNoWords</comment>
            <extracomment>Key App.kNoWords.
Used in dictionary/ui/DictionaryWindow.cpp.</extracomment>
            <translation>Aucun mot</translation>
        </message>
        <message>
            <source>Import File</source>
            <comment>kImportFile</comment>
            <extracomment>Key App.kImportFile.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Importer un fichier</translation>
        </message>
        <message>
            <source>Read SQLite</source>
            <comment>kReadSqlite</comment>
            <extracomment>Key App.kReadSqlite.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Lire SQLite</translation>
        </message>
        <message>
            <source>Save SQLIte</source>
            <comment>kSaveSqlite</comment>
            <extracomment>Key App.kSaveSqlite.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Enregistrer SQLite</translation>
        </message>
        <message>
            <source>Save Text</source>
            <comment>kSaveText</comment>
            <extracomment>Key App.kSaveText.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Enregistrer le texte</translation>
        </message>
        <message>
            <source>Save the current import</source>
            <comment>kSaveTheCurrentImport</comment>
            <extracomment>Key App.kSaveTheCurrentImport.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Enregistrer l'importation actuelle</translation>
        </message>
        <message>
            <source>Some words were too long, they need to be 25 characters or less or you reached the maximum import number of 200!</source>
            <comment>kImportWordsTooLong</comment>
            <extracomment>Key App.kImportWordsTooLong.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Certains mots étaient trop longs (ils doivent compter 25 caractères au plus) ou vous avez atteint le maximum de 200 mots importés !</translation>
        </message>
        <message>
            <source>Save As Dictionary File</source>
            <comment>kSaveAsDictionaryFile</comment>
            <extracomment>Key App.kSaveAsDictionaryFile.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Enregistrer comme dictionnaire</translation>
        </message>
        <message>
            <source>Select a location to Save Dictionary.</source>
            <comment>kDictionarySavePrompt</comment>
            <extracomment>Key App.kDictionarySavePrompt.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Choisissez où enregistrer le dictionnaire.</translation>
        </message>
        <message>
            <source>File Saving Error</source>
            <comment>kFileSavingError</comment>
            <extracomment>Key App.kFileSavingError.
Used in dialogs/ShapeFile.cpp, dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp, documents/ListFile.cpp and 5 more.</extracomment>
            <translation>Erreur d'enregistrement du fichier</translation>
        </message>
        <message>
            <source>Problem saving crossword. The crossword may be corrupt or permissions may be incorrect.</source>
            <comment>kCrosswordSavingError</comment>
            <extracomment>Key App.kCrosswordSavingError.
Used in dictionary/ui/ImportPreviewWnd.cpp, documents/Documents.cpp.</extracomment>
            <translation>Problème d'enregistrement de la grille. Elle est peut-être endommagée ou les droits d'accès sont incorrects.</translation>
        </message>
        <message>
            <source>There are no lines to save as a dictionary.</source>
            <comment>kThereAreNoLines</comment>
            <extracomment>Key App.kThereAreNoLines.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Il n'y a aucune ligne à enregistrer comme dictionnaire.</translation>
        </message>
        <message>
            <source>Backup finished.</source>
            <comment>kBackupFinished</comment>
            <extracomment>Key App.kBackupFinished.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Sauvegarde terminée.</translation>
        </message>
        <message>
            <source>Error: </source>
            <comment>kError</comment>
            <extracomment>Key App.kError.
Used in dictionary/ui/ImportPreviewWnd.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Erreur : </translation>
        </message>
        <message>
            <source>Instructions: These instructions can be customised for each puzzle in the Header Menu Option.</source>
            <comment>kPrefsSampleInstructions</comment>
            <extracomment>Key App.kPrefsSampleInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Consignes : ces consignes peuvent être personnalisées pour chaque jeu dans l'option En-tête.</translation>
        </message>
        <message>
            <source>Default Print Language</source>
            <comment>kDefaultPrintLanguage</comment>
            <extracomment>Key App.kDefaultPrintLanguage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Langue d'impression par défaut</translation>
        </message>
        <message>
            <source>For titles and instructions</source>
            <comment>kForTitlesAndInstructions</comment>
            <extracomment>Key App.kForTitlesAndInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Pour les titres et les consignes</translation>
        </message>
        <message>
            <source>Problem saving the preferences. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingThePreferences</comment>
            <extracomment>Key App.kProblemSavingThePreferences.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Problème d'enregistrement des préférences. Le dossier est peut-être en lecture seule ou le disque plein.</translation>
        </message>
        <message>
            <source>Not Available</source>
            <comment>kNotAvailable</comment>
            <extracomment>Key App.kNotAvailable.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Non disponible</translation>
        </message>
        <message>
            <source>The window position could not be reset.</source>
            <comment>kWindowPositionNotReset</comment>
            <extracomment>Key App.kWindowPositionNotReset.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Impossible de rétablir la position de la fenêtre.</translation>
        </message>
        <message>
            <source>The saved position (the file QVX6Win in the settings folder) could not be removed. Check that the folder can be written to.</source>
            <comment>kWindowPositionNotRemoved</comment>
            <extracomment>Key App.kWindowPositionNotRemoved.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Impossible de supprimer la position enregistrée (le fichier QVX6Win du dossier des réglages). Vérifiez que l'on peut écrire dans ce dossier.</translation>
        </message>
        <message>
            <source>Reset OK</source>
            <comment>kResetOk</comment>
            <extracomment>Key App.kResetOk.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Rétablie</translation>
        </message>
        <message>
            <source>The app needs to shut down to make this change</source>
            <comment>kShutDownNeeded</comment>
            <extracomment>Key App.kShutDownNeeded.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>L'application doit se fermer pour appliquer ce changement</translation>
        </message>
        <message>
            <source>File Loading Error</source>
            <comment>kFileLoadingError</comment>
            <extracomment>Key App.kFileLoadingError.
Used in dialogs/ShapeFile.cpp, documents/Documents.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Erreur de chargement du fichier</translation>
        </message>
        <message>
            <source>Problem loading the shape. The file could not be read.</source>
            <comment>kProblemLoadingTheShape</comment>
            <extracomment>Key App.kProblemLoadingTheShape.
Used in dialogs/ShapeFile.cpp.</extracomment>
            <translation>Problème de chargement de la forme. Le fichier n'a pas pu être lu.</translation>
        </message>
        <message>
            <source>Problem saving the shape. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheShape</comment>
            <extracomment>Key App.kProblemSavingTheShape.
Used in dialogs/ShapeFile.cpp.</extracomment>
            <translation>Problème d'enregistrement de la forme. Le dossier est peut-être en lecture seule ou le disque plein.</translation>
        </message>
        <message>
            <source>Current File:</source>
            <comment>kCurrentFile</comment>
            <extracomment>Key App.kCurrentFile.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Fichier actuel :</translation>
        </message>
        <message>
            <source>Nil</source>
            <comment>kNil</comment>
            <extracomment>Key App.kNil.
Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>HORIZONTAL (Min/Max 5 - 25)</source>
            <comment>kHorizontalMinMax5</comment>
            <extracomment>Key App.kHorizontalMinMax5.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>HORIZONTAL (min./max. 5 - 25)</translation>
        </message>
        <message>
            <source>VERTICAL       (Min/Max 5 - 20)</source>
            <comment>kVerticalMinMax5</comment>
            <extracomment>Key App.kVerticalMinMax5.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>VERTICAL       (min./max. 5 - 20)</translation>
        </message>
        <message>
            <source>Clear Text</source>
            <comment>kClearText</comment>
            <extracomment>Key App.kClearText.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Effacer le texte</translation>
        </message>
        <message>
            <source>Append</source>
            <comment>kAppend2</comment>
            <extracomment>Key App.kAppend2.
Used in dialogs/ui/CreateWnd.cpp.</extracomment>
            <translation>Compléter</translation>
        </message>
        <message>
            <source>Word Limit Reached</source>
            <comment>kWordLimitReached</comment>
            <extracomment>Key App.kWordLimitReached.
Used in dialogs/ui/CreateWnd.cpp, model/ManualPlacement.cpp, wordlists/WordEntry.cpp.</extracomment>
            <translation>Limite de mots atteinte</translation>
        </message>
        <message>
            <source>Auto-Create Crossword</source>
            <comment>kAutoCreateCrossword</comment>
            <extracomment>Key App.kAutoCreateCrossword.
Used in dialogs/ui/AutoWnd.cpp.</extracomment>
            <translation>Création automatique de grille</translation>
        </message>
        <message>
            <source>a blank</source>
            <comment>kABlank</comment>
            <extracomment>Key App.kABlank.
Used in printoptions/JumbleWordTest.cpp.</extracomment>
            <translation>une espace</translation>
        </message>
        <message>
            <source>the character “%1”</source>
            <comment>kQuotedCharacter</comment>
            <extracomment>Key App.kQuotedCharacter.
Used in printoptions/JumbleWordTest.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>le caractère « %1 »</translation>
        </message>
        <message>
            <source>The word “%1” holds %2, which cannot be given a code number. Choose another secret word, or take the character out of the word in the word list.</source>
            <comment>kUncodableCharacter</comment>
            <extracomment>Key App.kUncodableCharacter.
Used in printoptions/JumbleWordTest.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Le mot « %1 » contient %2, auquel aucun numéro de code ne peut être attribué. Choisissez un autre mot mystère ou retirez ce caractère du mot dans la liste.</translation>
        </message>
        <message>
            <source>(Hint: </source>
            <comment>kHint</comment>
            <extracomment>Key App.kHint.
Used in printoptions/FindAWordOptions.cpp.
Printed on puzzle sheets and pages in the print language.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>(Indice : </translation>
        </message>
        <message>
            <source> directions)</source>
            <comment>kDirections</comment>
            <extracomment>Key App.kDirections.
Used in printoptions/FindAWordOptions.cpp.
Printed on puzzle sheets and pages in the print language.
Begins with a blank: keep it.</extracomment>
            <translation> directions)</translation>
        </message>
        <message>
            <source>Print Language:</source>
            <comment>kPrintLanguage</comment>
            <extracomment>Key App.kPrintLanguage.
Used in printoptions/ui/PrintWnd.cpp.</extracomment>
            <translation>Langue :</translation>
        </message>
        <message>
            <source>Find-A-Word Printing Options</source>
            <comment>kFindAWordPrinting</comment>
            <extracomment>Key App.kFindAWordPrinting.
Used in printoptions/ui/FindAWordOptionsWnd.cpp.</extracomment>
            <translation>Options d'impression : mots mêlés</translation>
        </message>
        <message>
            <source>Tick Across Answers, Down Answers or both.</source>
            <comment>kTickAcrossOrDown</comment>
            <extracomment>Key App.kTickAcrossOrDown.
Used in printoptions/ui/PrintCommWnd.cpp.</extracomment>
            <translation>Cochez Réponses horizontales, Réponses verticales ou les deux.</translation>
        </message>
        <message>
            <source>Cartoon Jumble Printing Options</source>
            <comment>kCartoonJumblePrintingOptions</comment>
            <extracomment>Key App.kCartoonJumblePrintingOptions.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Impression : mots mélangés illustrés</translation>
        </message>
        <message>
            <source>Save your crossword before starting a new one?</source>
            <comment>kSaveChangesBeforeNew</comment>
            <extracomment>Key App.kSaveChangesBeforeNew.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Enregistrer la grille avant d'en commencer une nouvelle ?</translation>
        </message>
        <message>
            <source>Save your crossword before opening another file?</source>
            <comment>kSaveChangesBeforeOpening</comment>
            <extracomment>Key App.kSaveChangesBeforeOpening.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Enregistrer la grille avant d'ouvrir un autre fichier ?</translation>
        </message>
        <message>
            <source>Save your crossword before the import replaces it?</source>
            <comment>kSaveChangesBeforeImporting</comment>
            <extracomment>Key App.kSaveChangesBeforeImporting.
Used in dialogs/ui/SaveChanges.cpp.</extracomment>
            <translation>Enregistrer la grille avant que l'importation la remplace ?</translation>
        </message>
        <message>
            <source>&quot;%1&quot; has been changed since you opened it.</source>
            <comment>kFileChangedOnDisk</comment>
            <extracomment>Key App.kFileChangedOnDisk.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>« %1 » a été modifié depuis que vous l'avez ouvert.</translation>
        </message>
        <message>
            <source>Another window or program saved this file after you opened it here. Save As keeps both puzzles; Replace puts this puzzle in the place of what was saved there.</source>
            <comment>kFileChangedOnDisk1</comment>
            <extracomment>Key App.kFileChangedOnDisk1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Une autre fenêtre ou un autre programme a enregistré ce fichier après que vous l'avez ouvert ici. Enregistrer sous garde les deux jeux ; Remplacer met ce jeu à la place de ce qui y a été enregistré.</translation>
        </message>
        <message>
            <source>Replace</source>
            <comment>kReplace</comment>
            <extracomment>Key App.kReplace.
Used in documents/Documents.cpp, printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Not all words in the list will satisfy the conditions to create the Code Word Puzzle. Use the &quot;Test Word&quot; button to check. Make your selections and then click OK. </source>
            <comment>kPrintCodeWords</comment>
            <extracomment>Key App.kPrintCodeWords.
Used in kinds/PuzzleKinds.cpp.
Ends with a blank: keep it (a number or text follows without a blank of its own).</extracomment>
            <translation>Les mots de la liste ne remplissent pas tous les conditions pour créer les mots codés. Vérifiez avec le bouton « Tester le mot ». Faites vos choix, puis cliquez sur OK. </translation>
        </message>
        <message>
            <source>Select Secret Word:</source>
            <comment>kSelectSecretWord</comment>
            <extracomment>Key App.kSelectSecretWord.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Choisissez le mot mystère :</translation>
        </message>
        <message>
            <source>Open Graphic File</source>
            <comment>kOpenGraphicFile</comment>
            <extracomment>Key App.kOpenGraphicFile.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Ouvrir un fichier image</translation>
        </message>
        <message>
            <source>Open a Graphic File, PICT, BMP, JPEG or GIF.</source>
            <comment>kOpenGraphicPrompt</comment>
            <extracomment>Key App.kOpenGraphicPrompt.
Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Ouvrez un fichier image : PICT, BMP, JPEG ou GIF.</translation>
        </message>
        <message>
            <source>Preview</source>
            <comment>kPreview</comment>
            <extracomment>Key App.kPreview.
Used in dictionary/ui/ImportPreviewWnd.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Aperçu</translation>
        </message>
        <message>
            <source>Language:</source>
            <comment>kLanguage</comment>
            <extracomment>Key App.kLanguage.
Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Langue :</translation>
        </message>
        <message>
            <source> clues not found!</source>
            <comment>kCluesNotFound</comment>
            <extracomment>Key App.kCluesNotFound.
Used in wordlists/ClueEntry.cpp.
Begins with a blank: keep it.</extracomment>
            <translation> indices introuvables !</translation>
        </message>
        <message>
            <source>Definitions were found for all your words. Edit as needed.</source>
            <comment>kAllDefinitionsFound</comment>
            <extracomment>Key App.kAllDefinitionsFound.
Used in wordlists/ClueEntry.cpp.</extracomment>
            <translation>Des définitions ont été trouvées pour tous vos mots. Modifiez-les si besoin.</translation>
        </message>
        <message>
            <source>File Format Error</source>
            <comment>kFileFormatError</comment>
            <extracomment>Key App.kFileFormatError.
Used in documents/Documents.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Erreur de format de fichier</translation>
        </message>
        <message>
            <source>Quorvane found changes that were not saved when it last closed: &quot;%1&quot;, last kept %2.</source>
            <comment>kRecoveryFound</comment>
            <extracomment>Key App.kRecoveryFound.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Quorvane a trouvé des modifications non enregistrées lors de sa dernière fermeture : « %1 », copie du %2.</translation>
        </message>
        <message>
            <source>Quorvane found changes that were not saved when it last closed: a puzzle never saved, last kept %1.</source>
            <comment>kRecoveryFoundUntitled</comment>
            <extracomment>Key App.kRecoveryFoundUntitled.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Quorvane a trouvé des modifications non enregistrées lors de sa dernière fermeture : un jeu jamais enregistré, copie du %1.</translation>
        </message>
        <message>
            <source>Restore opens them as a puzzle with unsaved changes; save it to keep them. Discard deletes them for good.</source>
            <comment>kRecoveryFoundExplanation</comment>
            <extracomment>Key App.kRecoveryFoundExplanation.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Restaurer les ouvre comme un jeu aux modifications non enregistrées ; enregistrez-le pour les garder. Abandonner les supprime définitivement.</translation>
        </message>
        <message>
            <source>Restore</source>
            <comment>kRecoveryRestore</comment>
            <extracomment>Key App.kRecoveryRestore.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Restaurer</translation>
        </message>
        <message>
            <source>Discard</source>
            <comment>kRecoveryDiscard</comment>
            <extracomment>Key App.kRecoveryDiscard.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Abandonner</translation>
        </message>
        <message>
            <source>The changes Quorvane kept could not be read.</source>
            <comment>kRecoveryUnreadable</comment>
            <extracomment>Key App.kRecoveryUnreadable.
Used in documents/ui/RecoveryOffer.cpp.</extracomment>
            <translation>Les modifications conservées par Quorvane n'ont pas pu être lues.</translation>
        </message>
        <message>
            <source>The kept copy may be damaged. Nothing was deleted: it is now at %1.</source>
            <comment>kRecoveryUnreadableMoved</comment>
            <extracomment>Key App.kRecoveryUnreadableMoved.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La copie conservée est peut-être endommagée. Rien n'a été supprimé : elle se trouve maintenant dans %1.</translation>
        </message>
        <message>
            <source>Quorvane cannot keep a copy of your unsaved changes</source>
            <comment>kRecoveryUnwritable</comment>
            <extracomment>Key App.kRecoveryUnwritable.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Quorvane ne peut pas conserver de copie de vos modifications non enregistrées</translation>
        </message>
        <message>
            <source>The copy that would bring them back after a crash could not be written in %1. Your puzzle is as it was; save it to keep your changes. Quorvane tries again at each change and says nothing more until a copy is written.</source>
            <comment>kRecoveryUnwritable1</comment>
            <extracomment>Key App.kRecoveryUnwritable1.
Used in documents/ui/DocumentCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La copie qui les récupérerait après un plantage n'a pas pu être écrite dans %1. Votre jeu est intact ; enregistrez-le pour garder vos modifications. Quorvane réessaie à chaque modification et ne dira plus rien tant qu'une copie n'aura pas été écrite.</translation>
        </message>
        <message>
            <source>The kept copy may be damaged. Nothing was deleted: it stays at %1 and is offered again at the next start.</source>
            <comment>kRecoveryUnreadableKept</comment>
            <extracomment>Key App.kRecoveryUnreadableKept.
Used in documents/ui/RecoveryOffer.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La copie conservée est peut-être endommagée. Rien n'a été supprimé : elle reste dans %1 et sera proposée de nouveau au prochain démarrage.</translation>
        </message>
        <message>
            <source>No DELIMITER found in the file to separate the word and clues. Try Wordlist option in AutoCreate.</source>
            <comment>kNoDelimiterFound</comment>
            <extracomment>Key App.kNoDelimiterFound.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Aucun SÉPARATEUR trouvé dans le fichier entre les mots et les indices. Essayez l'option Liste de mots seule de la création automatique.</translation>
        </message>
        <message>
            <source>Problem loading the list. The file could not be read.</source>
            <comment>kListNotRead</comment>
            <extracomment>Key App.kListNotRead.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Problème de chargement de la liste. Le fichier n'a pas pu être lu.</translation>
        </message>
        <message>
            <source>Problem loading the list. The file is not a text file, so nothing was imported.</source>
            <comment>kListNotText</comment>
            <extracomment>Key App.kListNotText.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Problème de chargement de la liste. Le fichier n'est pas un fichier texte ; rien n'a été importé.</translation>
        </message>
        <message>
            <source>1 word of the list is longer than %1 letters, the most this list may hold, and was left out: %2</source>
            <comment>kLongWordLeftOutOne</comment>
            <extracomment>Key App.kLongWordLeftOutOne.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 mot de la liste dépasse %1 lettres, le maximum de cette liste, et a été écarté : %2</translation>
        </message>
        <message>
            <source>Every word of a Tab separated list must have at most %1 characters and no blank. This word does not: &quot;%2&quot;</source>
            <comment>kTabWordRefused</comment>
            <extracomment>Key App.kTabWordRefused.
Used in dictionary/ImportPreview.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Chaque mot d'une liste séparée par des tabulations doit compter au plus %1 caractères et aucune espace. Ce mot ne respecte pas cette règle : « %2 »</translation>
        </message>
        <message>
            <source>%1 words of the list are longer than %2 letters, the most this list may hold, and were left out: %3</source>
            <comment>kLongWordsLeftOutMany</comment>
            <extracomment>Key App.kLongWordsLeftOutMany.
Used in text/LongWords.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 mots de la liste dépassent %2 lettres, le maximum de cette liste, et ont été écartés : %3</translation>
        </message>
        <message>
            <source>The list has 1 word more than a puzzle takes of a list (%1): %2 was left out.</source>
            <comment>kPastLimitOne</comment>
            <extracomment>Key App.kPastLimitOne.
Used in text/WordsPastLimit.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La liste a 1 mot de plus que ce qu'un jeu prend d'une liste (%1) : %2 a été écarté.</translation>
        </message>
        <message>
            <source>The list has %1 words more than a puzzle takes of a list (%2): they were left out, in alphabetical order from %3 to %4.</source>
            <comment>kPastLimitMany</comment>
            <extracomment>Key App.kPastLimitMany.
Used in text/WordsPastLimit.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La liste a %1 mots de plus que ce qu'un jeu prend d'une liste (%2) : ils ont été écartés, dans l'ordre alphabétique de %3 à %4.</translation>
        </message>
        <message>
            <source>1 word is in the list more than once and is taken once: %1</source>
            <comment>kRepeatedWordOne</comment>
            <extracomment>Key App.kRepeatedWordOne.
Used in text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 mot figure plusieurs fois dans la liste et n'est pris qu'une fois : %1</translation>
        </message>
        <message>
            <source>%1 words are in the list more than once and are each taken once: %2</source>
            <comment>kRepeatedWordsMany</comment>
            <extracomment>Key App.kRepeatedWordsMany.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 mots figurent plusieurs fois dans la liste et ne sont pris qu'une fois chacun : %2</translation>
        </message>
        <message>
            <source>1 line of the list gives no word and was left out: %1</source>
            <comment>kUnreadLineOne</comment>
            <extracomment>Key App.kUnreadLineOne.
Used in text/LongWords.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>1 ligne de la liste ne donne aucun mot et a été écartée : %1</translation>
        </message>
        <message>
            <source>%1 lines of the list give no word and were left out: %2</source>
            <comment>kUnreadLinesMany</comment>
            <extracomment>Key App.kUnreadLinesMany.
Used in text/LongWords.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 lignes de la liste ne donnent aucun mot et ont été écartées : %2</translation>
        </message>
        <message>
            <source>Open Wordlist File</source>
            <comment>kOpenWordlistFile</comment>
            <extracomment>Key App.kOpenWordlistFile.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Ouvrir un fichier de liste de mots</translation>
        </message>
        <message>
            <source>Open a Wordlist Text File, one word per line.</source>
            <comment>kOpenWordlistPrompt</comment>
            <extracomment>Key App.kOpenWordlistPrompt.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Ouvrez un fichier texte de liste, un mot par ligne.</translation>
        </message>
        <message>
            <source>Reading the list...</source>
            <comment>kReadingTheList</comment>
            <extracomment>Key App.kReadingTheList.
Used in wordlists/WordLists.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Lecture de la liste...</translation>
        </message>
        <message>
            <source>ACROSS CLUES</source>
            <comment>kAcrossClues</comment>
            <extracomment>Key App.kAcrossClues.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>INDICES HORIZONTAUX</translation>
        </message>
        <message>
            <source>DOWN CLUES</source>
            <comment>kDownClues</comment>
            <extracomment>Key App.kDownClues.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>INDICES VERTICAUX</translation>
        </message>
        <message>
            <source>Clue #:</source>
            <comment>kClue2</comment>
            <extracomment>Key App.kClue2.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>N° d'indice :</translation>
        </message>
        <message>
            <source>(Clues - 1000 Characters Max)</source>
            <comment>kClues1000CharactersMax</comment>
            <extracomment>Key App.kClues1000CharactersMax.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>(Indices : 1000 caractères max.)</translation>
        </message>
        <message>
            <source>Problem saving the web page. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheWeb</comment>
            <extracomment>Key App.kProblemSavingTheWeb.
Used in webexport/PageWriter.cpp.</extracomment>
            <translation>Problème d'enregistrement de la page web. Le dossier est peut-être en lecture seule ou le disque plein.</translation>
        </message>
        <message>
            <source>Playable Web Page Set...</source>
            <comment>kPlayableWebPageSet</comment>
            <extracomment>Key App.kPlayableWebPageSet.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h, webexport/ui/WebExportCommands.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Ensemble de pages web jouables...</translation>
        </message>
        <message>
            <source>Interactive Web Page...</source>
            <comment>kInteractiveWebPage</comment>
            <extracomment>Key App.kInteractiveWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Page web interactive...</translation>
        </message>
        <message>
            <source>Playable Web Page...</source>
            <comment>kPlayableWebPage</comment>
            <extracomment>Key App.kPlayableWebPage.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Page web jouable...</translation>
        </message>
        <message>
            <source>Playable Web Page Template...</source>
            <comment>kPlayableWebPageTemplate</comment>
            <extracomment>Key App.kPlayableWebPageTemplate.
Used in mainwindow/ui/MainWindowCommandTable.cpp, webexport/WebExport.cpp, webexport/WebExport.h.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Modèle de page web jouable...</translation>
        </message>
        <message>
            <source>Web pages</source>
            <comment>kWebPages</comment>
            <extracomment>Key App.kWebPages.
Used in webexport/WebExport.cpp.</extracomment>
            <translation>Pages web</translation>
        </message>
        <message>
            <source>Colours</source>
            <comment>kColours</comment>
            <extracomment>Key App.kColours.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Couleurs</translation>
        </message>
        <message>
            <source>Web Crossword</source>
            <comment>kWebCrossword</comment>
            <extracomment>Key App.kWebCrossword.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Mots croisés web</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TITLE BAR</source>
            <comment>kColourPromptWebTitleBar</comment>
            <extracomment>Key App.kColourPromptWebTitleBar.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Choisissez une couleur pour la BARRE DE TITRE du jeu</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle BACKGROUND</source>
            <comment>kColourPromptWebBackground</comment>
            <extracomment>Key App.kColourPromptWebBackground.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Choisissez une couleur pour le FOND du jeu</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TEXT</source>
            <comment>kColourPromptWebText</comment>
            <extracomment>Key App.kColourPromptWebText.
Used in webexport/ui/PrintHTMLWnd.cpp.</extracomment>
            <translation>Choisissez une couleur pour le TEXTE du jeu</translation>
        </message>
        <message>
            <source>Choose a location to save your Web Page SOLUTION.</source>
            <comment>kWebSolutionPrompt</comment>
            <extracomment>Key App.kWebSolutionPrompt.
Used in webexport/PlayableSet.cpp, webexport/StaticPage.cpp, webexport/interactive/SolutionPage.cpp.</extracomment>
            <translation>Choisissez où enregistrer la SOLUTION de votre page web.</translation>
        </message>
        <message>
            <source>List Web Page</source>
            <comment>kListWebPage</comment>
            <extracomment>Key App.kListWebPage.
Used in webexport/interactive/SolutionPage.cpp.</extracomment>
            <translation>Page web de liste</translation>
        </message>
        <message>
            <source>Export Playable Web Page</source>
            <comment>kExportPlayableWebPage</comment>
            <extracomment>Key App.kExportPlayableWebPage.
Used in webexport/PlayableSet.cpp.</extracomment>
            <translation>Exporter une page web jouable</translation>
        </message>
        <message>
            <source>Choose a location to save your Playable Web Page</source>
            <comment>kPlayablePagePrompt</comment>
            <extracomment>Key App.kPlayablePagePrompt.
Used in webexport/PlayableSet.cpp.</extracomment>
            <translation>Choisissez où enregistrer votre page web jouable</translation>
        </message>
        <message>
            <source>Choose a location to save your Web Page</source>
            <comment>kWebPagePrompt</comment>
            <extracomment>Key App.kWebPagePrompt.
Used in webexport/interactive/InteractivePage.cpp, webexport/twoframe/TwoFramePage.cpp.</extracomment>
            <translation>Choisissez où enregistrer votre page web</translation>
        </message>
        <message>
            <source>Export As Web Page</source>
            <comment>kExportAsWebPage</comment>
            <extracomment>Key App.kExportAsWebPage.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Exporter en page web</translation>
        </message>
        <message>
            <source>Web Page Save Request</source>
            <comment>kWebPageSaveRequest</comment>
            <extracomment>Key App.kWebPageSaveRequest.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Enregistrement de la page web</translation>
        </message>
        <message>
            <source>Export As Playable Web Page</source>
            <comment>kExportAsPlayableWeb</comment>
            <extracomment>Key App.kExportAsPlayableWeb.
Used in webexport/twoframe/TwoFramePage.cpp.</extracomment>
            <translation>Exporter en page web jouable</translation>
        </message>
        <message>
            <source>Problem saving the list. The folder may be read-only or the disk full.</source>
            <comment>kProblemSavingTheList</comment>
            <extracomment>Key App.kProblemSavingTheList.
Used in documents/ListFile.cpp.</extracomment>
            <translation>Problème d'enregistrement de la liste. Le dossier est peut-être en lecture seule ou le disque plein.</translation>
        </message>
        <message>
            <source>Open V3/4 Quorvane Puzzle</source>
            <comment>kOpenV34Quorvane</comment>
            <extracomment>Key App.kOpenV34Quorvane.
Used in documents/Documents.cpp.</extracomment>
            <translation>Ouvrir un jeu Quorvane V3/4</translation>
        </message>
        <message>
            <source>Invalid File. Contact Morvell Software with the details.</source>
            <comment>kInvalidOldFile</comment>
            <extracomment>Key App.kInvalidOldFile.
Used in documents/Documents.cpp.</extracomment>
            <translation>Fichier non valide. Contactez Morvell Software en donnant les détails.</translation>
        </message>
        <message>
            <source>Player File Message</source>
            <comment>kPlayerFileMessage</comment>
            <extracomment>Key App.kPlayerFileMessage.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Fichier joueur</translation>
        </message>
        <message>
            <source>If you are saving for a Mobile device dimensions of 18x18 or less view best.</source>
            <comment>kPlayerFileMobileHint</comment>
            <extracomment>Key App.kPlayerFileMobileHint.
Used in documents/ui/DocumentCommands.cpp.</extracomment>
            <translation>Pour un appareil mobile, des dimensions de 18x18 ou moins s'affichent le mieux.</translation>
        </message>
        <message>
            <source>Current Languages and Dictionaries Avaliable are</source>
            <comment>kLanguagesAvailable</comment>
            <extracomment>Key App.kLanguagesAvailable.
Used in text/Messages.cpp.</extracomment>
            <translation>Langues et dictionnaires actuellement disponibles :</translation>
        </message>
        <message>
            <source>English, French, Italian, Spanish and German</source>
            <comment>kLanguagesAvailableList</comment>
            <extracomment>Key App.kLanguagesAvailableList.
Used in text/Messages.cpp.</extracomment>
            <translation>anglais, français, italien, espagnol et allemand</translation>
        </message>
        <message>
            <source>Unknown Language</source>
            <comment>kUnknownLanguage</comment>
            <extracomment>Key App.kUnknownLanguage.
Used in text/Messages.cpp.</extracomment>
            <translation>Langue inconnue</translation>
        </message>
        <message>
            <source>I don't know what country you are in??</source>
            <comment>kUnknownCountry</comment>
            <extracomment>Key App.kUnknownCountry.
Used in text/Messages.cpp.</extracomment>
            <translation>Je ne sais pas dans quel pays vous êtes.</translation>
        </message>
        <message>
            <source>Please select a different language.</source>
            <comment>kPleaseSelectADifferent</comment>
            <extracomment>Key App.kPleaseSelectADifferent.
Used in text/Messages.cpp.</extracomment>
            <translation>Veuillez choisir une autre langue.</translation>
        </message>
        <message>
            <source>Problem loading crossword. The file may be corrupt or an old version.</source>
            <comment>kCrosswordLoadingError</comment>
            <extracomment>Key App.kCrosswordLoadingError.
Used in documents/Documents.cpp.</extracomment>
            <translation>Problème de chargement de la grille. Le fichier est peut-être endommagé ou d'une ancienne version.</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle TITLE</source>
            <comment>kColourPromptTitle</comment>
            <extracomment>Key App.kColourPromptTitle.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Choisissez une couleur pour le TITRE du jeu</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle INSTRUCTIONS</source>
            <comment>kColourPromptInstructions</comment>
            <extracomment>Key App.kColourPromptInstructions.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Choisissez une couleur pour les CONSIGNES du jeu</translation>
        </message>
        <message>
            <source>Select a Color for your Box Outlines</source>
            <comment>kColourPromptBoxOutlines</comment>
            <extracomment>Key App.kColourPromptBoxOutlines.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Choisissez une couleur pour le contour des cases</translation>
        </message>
        <message>
            <source>Select a Color for your Box Fill</source>
            <comment>kColourPromptBoxFill</comment>
            <extracomment>Key App.kColourPromptBoxFill.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Choisissez une couleur pour le fond des cases</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle WORDLIST HEADING</source>
            <comment>kColourPromptWordlistHeading</comment>
            <extracomment>Key App.kColourPromptWordlistHeading.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Choisissez une couleur pour le TITRE DE LA LISTE</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle WORDLIST</source>
            <comment>kColourPromptWordlist</comment>
            <extracomment>Key App.kColourPromptWordlist.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Choisissez une couleur pour la LISTE DE MOTS</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle BORDER</source>
            <comment>kColourPromptBorder</comment>
            <extracomment>Key App.kColourPromptBorder.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Choisissez une couleur pour la BORDURE du jeu</translation>
        </message>
        <message>
            <source>Select a Color for your puzzle FOOTER</source>
            <comment>kColourPromptFooter</comment>
            <extracomment>Key App.kColourPromptFooter.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Choisissez une couleur pour le PIED DE PAGE du jeu</translation>
        </message>
        <message>
            <source>Open V3-V4 Crosswords</source>
            <comment>kMenuOpenOldCrosswords</comment>
            <extracomment>Key App.kMenuOpenOldCrosswords.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Ouvrir des grilles V3-V4</translation>
        </message>
        <message>
            <source>Communicative Crossword</source>
            <comment>kMenuCommunicativeCrossword</comment>
            <extracomment>Key App.kMenuCommunicativeCrossword.
Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots croisés communicatifs</translation>
        </message>
        <message>
            <source>Quorvane Help</source>
            <comment>kMenuHelpCrossword</comment>
            <extracomment>Key App.kMenuHelpCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Aide de Quorvane</translation>
        </message>
        <message>
            <source>English</source>
            <comment>kLanguageEnglish</comment>
            <extracomment>Key App.kLanguageEnglish.
Used in dictionary/ui/ImportPreviewWnd.cpp, mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Anglais</translation>
        </message>
        <message>
            <source>French</source>
            <comment>kLanguageFrench</comment>
            <extracomment>Key App.kLanguageFrench.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Français</translation>
        </message>
        <message>
            <source>German</source>
            <comment>kLanguageGerman</comment>
            <extracomment>Key App.kLanguageGerman.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Allemand</translation>
        </message>
        <message>
            <source>Spanish</source>
            <comment>kLanguageSpanish</comment>
            <extracomment>Key App.kLanguageSpanish.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Espagnol</translation>
        </message>
        <message>
            <source>Italian</source>
            <comment>kLanguageItalian</comment>
            <extracomment>Key App.kLanguageItalian.
Used in mainwindow/ui/MainWindowCommandTable.cpp, printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Italien</translation>
        </message>
        <message>
            <source>Dutch</source>
            <comment>kLanguageDutch</comment>
            <extracomment>Key App.kLanguageDutch.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Néerlandais</translation>
        </message>
        <message>
            <source>Swedish</source>
            <comment>kLanguageSwedish</comment>
            <extracomment>Key App.kLanguageSwedish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Suédois</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <comment>kLanguagePortuguese</comment>
            <extracomment>Key App.kLanguagePortuguese.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Portugais</translation>
        </message>
        <message>
            <source>Turkish</source>
            <comment>kLanguageTurkish</comment>
            <extracomment>Key App.kLanguageTurkish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Turc</translation>
        </message>
        <message>
            <source>Polish</source>
            <comment>kLanguagePolish</comment>
            <extracomment>Key App.kLanguagePolish.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Polonais</translation>
        </message>
        <message>
            <source>Chinese</source>
            <comment>kLanguageChinese</comment>
            <extracomment>Key App.kLanguageChinese.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Chinois</translation>
        </message>
        <message>
            <source>Crossword Samples</source>
            <comment>kMenuHelpSamples</comment>
            <extracomment>Key App.kMenuHelpSamples.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Exemples de grilles</translation>
        </message>
        <message>
            <source>About</source>
            <comment>kAbout2</comment>
            <extracomment>Key App.kAbout2.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Credits</source>
            <comment>kCredits</comment>
            <extracomment>Key App.kCredits.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Remerciements</translation>
        </message>
        <message>
            <source>Disclaimer</source>
            <comment>kDisclaimer</comment>
            <extracomment>Key App.kDisclaimer.
Used in mainwindow/ui/About.cpp.</extracomment>
            <translation>Avertissement</translation>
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
Copyright © les développeurs de Quorvane.
Tous droits réservés.</translation>
        </message>
        <message>
            <source>Visit Web Site...</source>
            <comment>kVisitWebSite</comment>
            <extracomment>Key App.kVisitWebSite.
Used in mainwindow/ui/About.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Visiter le site web...</translation>
        </message>
        <message>
            <source>Email Bug Report...</source>
            <comment>kEmailBugReport</comment>
            <extracomment>Key App.kEmailBugReport.
Used in mainwindow/ui/About.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Envoyer un rapport de bogue...</translation>
        </message>
        <message>
            <source>Programmed and designed by the Quorvane team,
with thanks to the teachers who tried every puzzle.</source>
            <comment>kAboutCredits</comment>
            <extracomment>Key App.kAboutCredits.
Used in mainwindow/ui/About.cpp.
Keep every line break (1).</extracomment>
            <translation>Programmé et conçu par l'équipe Quorvane,
avec nos remerciements aux enseignants qui ont essayé chaque jeu.</translation>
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
            <translation>Remarque : 
Les traductions des dictionnaires dans les différentes langues ne sont pas toujours grammaticalement correctes. Tout a été fait pour qu'elles le soient, mais certaines ont été faites à partir de sources internet sans vérification.

Pour demander une correction, écrivez à

</translation>
        </message>
        <message>
            <source>OpenDict</source>
            <comment>kOpenDict</comment>
            <extracomment>Key App.kOpenDict.
Used in dictionary/ui/ImportPreviewWnd.cpp.</extracomment>
            <translation>Ouvrir dico</translation>
        </message>
        <message>
            <source>Do you wish to save the current Background image as the Web Page Background?</source>
            <comment>kWebBackgroundQuestion</comment>
            <extracomment>Key App.kWebBackgroundQuestion.
Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Voulez-vous utiliser l'image de fond actuelle comme fond de la page web ?</translation>
        </message>
        <message>
            <source>ipuz Crossword...</source>
            <comment>kFileExportIpuzCrossword</comment>
            <extracomment>Key App.kFileExportIpuzCrossword.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Grille ipuz...</translation>
        </message>
        <message>
            <source>Across Lite Crossword (.puz)...</source>
            <comment>kFileExportPuz</comment>
            <extracomment>Key App.kFileExportPuz.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Grille Across Lite (.puz)...</translation>
        </message>
        <message>
            <source>Sheet as PNG...</source>
            <comment>kFileExportSheetPng</comment>
            <extracomment>Key App.kFileExportSheetPng.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Feuille en PNG...</translation>
        </message>
        <message>
            <source>Sheet as SVG...</source>
            <comment>kFileExportSheetSvg</comment>
            <extracomment>Key App.kFileExportSheetSvg.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Feuille en SVG...</translation>
        </message>
        <message>
            <source>Sheet as PDF...</source>
            <comment>kFileExportSheetPdf</comment>
            <extracomment>Key App.kFileExportSheetPdf.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Feuille en PDF...</translation>
        </message>
        <message>
            <source>Copy Sheet</source>
            <comment>kEditCopySheet</comment>
            <extracomment>Key App.kEditCopySheet.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Copier la feuille</translation>
        </message>
        <message>
            <source>Export Sheet</source>
            <comment>kSheetExportTitle</comment>
            <extracomment>Key App.kSheetExportTitle.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Exporter la feuille</translation>
        </message>
        <message>
            <source>Pages:</source>
            <comment>kSheetExportPages</comment>
            <extracomment>Key App.kSheetExportPages.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Pages :</translation>
        </message>
        <message>
            <source>Puzzle sheet</source>
            <comment>kSheetExportPuzzle</comment>
            <extracomment>Key App.kSheetExportPuzzle.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Feuille du jeu</translation>
        </message>
        <message>
            <source>Answer sheet</source>
            <comment>kSheetExportAnswers</comment>
            <extracomment>Key App.kSheetExportAnswers.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Feuille des solutions</translation>
        </message>
        <message>
            <source>All pages</source>
            <comment>kSheetExportAll</comment>
            <extracomment>Key App.kSheetExportAll.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Toutes les pages</translation>
        </message>
        <message>
            <source>Paper:</source>
            <comment>kSheetExportPaper</comment>
            <extracomment>Key App.kSheetExportPaper.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Papier :</translation>
        </message>
        <message>
            <source>Several pages are written, each named after the file with its page number.</source>
            <comment>kSheetExportSeveral</comment>
            <extracomment>Key App.kSheetExportSeveral.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Plusieurs pages sont écrites, chacune au nom du fichier suivi de son numéro de page.</translation>
        </message>
        <message>
            <source>PNG Pictures</source>
            <comment>kSheetPngFiles</comment>
            <extracomment>Key App.kSheetPngFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Images PNG</translation>
        </message>
        <message>
            <source>SVG Drawings</source>
            <comment>kSheetSvgFiles</comment>
            <extracomment>Key App.kSheetSvgFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Dessins SVG</translation>
        </message>
        <message>
            <source>PDF Files</source>
            <comment>kSheetPdfFiles</comment>
            <extracomment>Key App.kSheetPdfFiles.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Fichiers PDF</translation>
        </message>
        <message>
            <source>%1 exists already.</source>
            <comment>kSheetExistsTitle</comment>
            <extracomment>Key App.kSheetExistsTitle.
Used in printoptions/ui/SheetCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 existe déjà.</translation>
        </message>
        <message>
            <source>Replace puts the sheet in its place; Cancel writes nothing.</source>
            <comment>kSheetExistsExplanation</comment>
            <extracomment>Key App.kSheetExistsExplanation.
Used in printoptions/ui/SheetCommands.cpp.</extracomment>
            <translation>Remplacer met la feuille à sa place ; Annuler n'écrit rien.</translation>
        </message>
        <message>
            <source>%1 could not be written. The folder may be read-only or the disk full; nothing was written over.</source>
            <comment>kSheetNotWritten</comment>
            <extracomment>Key App.kSheetNotWritten.
Used in printoptions/ui/SheetCommands.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 n'a pas pu être écrit. Le dossier est peut-être en lecture seule ou le disque plein ; rien n'a été écrasé.</translation>
        </message>
        <message>
            <source>ipuz Word Search...</source>
            <comment>kFileExportIpuzWordSearch</comment>
            <extracomment>Key App.kFileExportIpuzWordSearch.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Mots mêlés ipuz...</translation>
        </message>
        <message>
            <source>Export Crossword</source>
            <comment>kOpenFormatExportTitle</comment>
            <extracomment>Key App.kOpenFormatExportTitle.
Used in documents/Documents.cpp.</extracomment>
            <translation>Exporter la grille</translation>
        </message>
        <message>
            <source>Save the crossword as an ipuz file that other crossword programs and players open.</source>
            <comment>kOpenFormatIpuzPrompt</comment>
            <extracomment>Key App.kOpenFormatIpuzPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Enregistrez la grille en fichier ipuz, que d'autres logiciels et lecteurs de mots croisés ouvrent.</translation>
        </message>
        <message>
            <source>Save the crossword as an Across Lite (.puz) file that crossword players open.</source>
            <comment>kOpenFormatPuzPrompt</comment>
            <extracomment>Key App.kOpenFormatPuzPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Enregistrez la grille en fichier Across Lite (.puz), que les lecteurs de mots croisés ouvrent.</translation>
        </message>
        <message>
            <source>Export Word Search</source>
            <comment>kOpenFormatWordSearchTitle</comment>
            <extracomment>Key App.kOpenFormatWordSearchTitle.
Used in documents/Documents.cpp.</extracomment>
            <translation>Exporter les mots mêlés</translation>
        </message>
        <message>
            <source>Save the find-a-word as an ipuz word search file.</source>
            <comment>kOpenFormatWordSearchPrompt</comment>
            <extracomment>Key App.kOpenFormatWordSearchPrompt.
Used in documents/Documents.cpp.</extracomment>
            <translation>Enregistrez les mots mêlés en fichier ipuz de mots mêlés.</translation>
        </message>
        <message>
            <source>ipuz Puzzle</source>
            <comment>kOpenFormatIpuzFiles</comment>
            <extracomment>Key App.kOpenFormatIpuzFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Jeu ipuz</translation>
        </message>
        <message>
            <source>Across Lite Puzzle</source>
            <comment>kOpenFormatPuzFiles</comment>
            <extracomment>Key App.kOpenFormatPuzFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Jeu Across Lite</translation>
        </message>
        <message>
            <source>Quorvane, ipuz or Across Lite Puzzle</source>
            <comment>kOpenFormatOpenFiles</comment>
            <extracomment>Key App.kOpenFormatOpenFiles.
Used in documents/Documents.cpp.</extracomment>
            <translation>Jeu Quorvane, ipuz ou Across Lite</translation>
        </message>
        <message>
            <source>This crossword cannot be saved as Across Lite</source>
            <comment>kPuzUnwritable</comment>
            <extracomment>Key App.kPuzUnwritable.
Used in documents/Documents.cpp.</extracomment>
            <translation>Cette grille ne peut pas être enregistrée en Across Lite</translation>
        </message>
        <message>
            <source>It cannot be saved as Across Lite because these words or clues hold characters that the format's Western European (ISO-8859-1) letters do not include: %1. Nothing was written. Export it as an ipuz crossword instead, which keeps every character.</source>
            <comment>kPuzUnwritable1</comment>
            <extracomment>Key App.kPuzUnwritable1.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Elle ne peut pas être enregistrée en Across Lite car ces mots ou indices contiennent des caractères absents des lettres d'Europe occidentale (ISO-8859-1) du format : %1. Rien n'a été écrit. Exportez-la plutôt en grille ipuz, qui garde tous les caractères.</translation>
        </message>
        <message>
            <source>Some words will not import back</source>
            <comment>kWordClueExportLoses</comment>
            <extracomment>Key App.kWordClueExportLoses.
Used in wordlists/WordLists.cpp.</extracomment>
            <translation>Certains mots ne seront pas réimportés</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List does not read these words back from a colon separated list, because the word holds a colon, or has more than 25 letters or fewer than 2: %1. Export the list as Tab Separated to keep the words that hold a colon.</source>
            <comment>kWordClueExportLoses1</comment>
            <extracomment>Key App.kWordClueExportLoses1.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La liste a été écrite, mais Importer une liste mots/indices ne relit pas ces mots d'une liste séparée par des deux-points, car le mot contient un deux-points, ou a plus de 25 lettres ou moins de 2 : %1. Exportez la liste séparée par des tabulations pour garder les mots contenant un deux-points.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List refuses the whole of a tab separated list that holds a word of more than 25 letters, or a word with a blank, and does not read back a word of fewer than 2: %1.</source>
            <comment>kWordClueExportLoses2</comment>
            <extracomment>Key App.kWordClueExportLoses2.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La liste a été écrite, mais Importer une liste mots/indices refuse en entier une liste séparée par des tabulations qui contient un mot de plus de 25 lettres, ou un mot avec une espace, et ne relit pas un mot de moins de 2 lettres : %1.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List reads a list in which every word holds a colon as a colon separated list, and cuts each word at its colon: %1.</source>
            <comment>kWordClueExportLoses3</comment>
            <extracomment>Key App.kWordClueExportLoses3.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La liste a été écrite, mais Importer une liste mots/indices lit une liste dont chaque mot contient un deux-points comme une liste séparée par des deux-points, et coupe chaque mot à son deux-points : %1.</translation>
        </message>
        <message>
            <source>The list was written, but Import Word/Clue List takes a word once, as the word entry does, so these words, which the list holds twice, come back with their first clue only: %1.</source>
            <comment>kWordClueExportLoses4</comment>
            <extracomment>Key App.kWordClueExportLoses4.
Used in wordlists/WordLists.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La liste a été écrite, mais Importer une liste mots/indices ne prend un mot qu'une fois, comme la saisie du mot ; ces mots, présents deux fois dans la liste, reviennent donc avec leur premier indice seulement : %1.</translation>
        </message>
        <message>
            <source>The file could not be read.</source>
            <comment>kOpenFormatUnreadable</comment>
            <extracomment>Key App.kOpenFormatUnreadable.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le fichier n'a pas pu être lu.</translation>
        </message>
        <message>
            <source>The file is larger than 1 MB, more than any crossword needs, so it was not opened.</source>
            <comment>kOpenFormatTooLarge</comment>
            <extracomment>Key App.kOpenFormatTooLarge.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le fichier dépasse 1 Mo, plus que ce dont une grille a besoin ; il n'a donc pas été ouvert.</translation>
        </message>
        <message>
            <source>The file is not valid ipuz: its JSON cannot be read.</source>
            <comment>kOpenFormatNotJson</comment>
            <extracomment>Key App.kOpenFormatNotJson.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le fichier n'est pas un ipuz valide : son JSON est illisible.</translation>
        </message>
        <message>
            <source>The file is not valid ipuz: its JSON holds no puzzle object.</source>
            <comment>kOpenFormatNotObject</comment>
            <extracomment>Key App.kOpenFormatNotObject.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le fichier n'est pas un ipuz valide : son JSON ne contient aucun objet de jeu.</translation>
        </message>
        <message>
            <source>The file holds a kind of puzzle this program cannot read; only ipuz crosswords and word searches can be opened.</source>
            <comment>kOpenFormatUnknownKind</comment>
            <extracomment>Key App.kOpenFormatUnknownKind.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le fichier contient un type de jeu que ce programme ne sait pas lire ; seuls les mots croisés et mots mêlés ipuz peuvent être ouverts.</translation>
        </message>
        <message>
            <source>The puzzle's size does not match the rows and columns of its grid.</source>
            <comment>kOpenFormatBadDimensions</comment>
            <extracomment>Key App.kOpenFormatBadDimensions.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>La taille du jeu ne correspond pas aux lignes et colonnes de sa grille.</translation>
        </message>
        <message>
            <source>The puzzle's grid holds a cell value the format does not allow.</source>
            <comment>kOpenFormatBadCell</comment>
            <extracomment>Key App.kOpenFormatBadCell.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>La grille du jeu contient une valeur de case que le format n'autorise pas.</translation>
        </message>
        <message>
            <source>The file ends before the grid and clues its header announces.</source>
            <comment>kOpenFormatTruncated</comment>
            <extracomment>Key App.kOpenFormatTruncated.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le fichier se termine avant la grille et les indices qu'annonce son en-tête.</translation>
        </message>
        <message>
            <source>The file is not an Across Lite puzzle: its header is missing.</source>
            <comment>kOpenFormatNotPuzFile</comment>
            <extracomment>Key App.kOpenFormatNotPuzFile.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le fichier n'est pas un jeu Across Lite : son en-tête manque.</translation>
        </message>
        <message>
            <source>The file is damaged: its checksums do not match its contents.</source>
            <comment>kOpenFormatBadChecksum</comment>
            <extracomment>Key App.kOpenFormatBadChecksum.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le fichier est endommagé : ses sommes de contrôle ne correspondent pas à son contenu.</translation>
        </message>
        <message>
            <source>The puzzle's solution is locked (scrambled), so its words cannot be read.</source>
            <comment>kOpenFormatScrambled</comment>
            <extracomment>Key App.kOpenFormatScrambled.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>La solution du jeu est verrouillée (brouillée) ; ses mots ne peuvent donc pas être lus.</translation>
        </message>
        <message>
            <source>The number of clues does not match the words of the grid.</source>
            <comment>kOpenFormatClueCount</comment>
            <extracomment>Key App.kOpenFormatClueCount.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le nombre d'indices ne correspond pas aux mots de la grille.</translation>
        </message>
        <message>
            <source>The file holds no words of two letters or more to make a puzzle from.</source>
            <comment>kOpenFormatNoWords</comment>
            <extracomment>Key App.kOpenFormatNoWords.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le fichier ne contient aucun mot de deux lettres ou plus pour créer un jeu.</translation>
        </message>
        <message>
            <source>The puzzle has rebus squares (several letters in one square), but its table of them does not give each square's letters, so its answers cannot be read.</source>
            <comment>kOpenFormatBadRebus</comment>
            <extracomment>Key App.kOpenFormatBadRebus.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le jeu a des cases rébus (plusieurs lettres dans une case), mais sa table ne donne pas les lettres de chaque case ; ses réponses ne peuvent donc pas être lues.</translation>
        </message>
        <message>
            <source>The file does not give the letters of every answer (its solution is missing or incomplete), so its words cannot be read.</source>
            <comment>kOpenFormatNoSolution</comment>
            <extracomment>Key App.kOpenFormatNoSolution.
Used in documents/OpenPuzzle.cpp.</extracomment>
            <translation>Le fichier ne donne pas les lettres de toutes les réponses (sa solution manque ou est incomplète) ; ses mots ne peuvent donc pas être lus.</translation>
        </message>
        <message>
            <source>Its clue &quot;%1&quot; names no single answer of the grid (a clue that joins several answers, or a number no square carries), so its words cannot be read.</source>
            <comment>kOpenFormatUnmappedClue</comment>
            <extracomment>Key App.kOpenFormatUnmappedClue.
Used in documents/OpenPuzzle.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Son indice « %1 » ne désigne aucune réponse unique de la grille (un indice qui réunit plusieurs réponses, ou un numéro qu'aucune case ne porte) ; ses mots ne peuvent donc pas être lus.</translation>
        </message>
        <message>
            <source>It holds clues that cannot be matched to Across and Down answers: &quot;%1&quot;. Only one set of Across clues and one set of Down clues can be read.</source>
            <comment>kOpenFormatClueSets</comment>
            <extracomment>Key App.kOpenFormatClueSets.
Used in documents/OpenPuzzle.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Il contient des indices qui ne correspondent pas aux réponses horizontales et verticales : « %1 ». Seuls une série d'indices horizontaux et une série d'indices verticaux peuvent être lues.</translation>
        </message>
        <message>
            <source>The file's grid is laid out again</source>
            <comment>kOpenFormatLaidOutAgain</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain.
Used in documents/Documents.cpp.</extracomment>
            <translation>La grille du fichier est disposée à nouveau</translation>
        </message>
        <message>
            <source>Crossword files write an answer of several words as one run of letters, ICECREAM for ICE CREAM, with the lengths of its words after the clue, (3,5); the printed grid gives the blank between them a square of its own. So the file's grid is laid out again from the same words and clues, and differs from the printed one.</source>
            <comment>kOpenFormatLaidOutAgain1</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain1.
Used in documents/Documents.cpp.</extracomment>
            <translation>Les fichiers de mots croisés écrivent une réponse de plusieurs mots d'un seul tenant, ICECREAM pour ICE CREAM, avec la longueur de ses mots après l'indice, (3,5) ; la grille imprimée donne à l'espace entre eux une case à part. La grille du fichier est donc disposée à nouveau à partir des mêmes mots et indices, et diffère de la grille imprimée.</translation>
        </message>
        <message>
            <source> These words did not fit it and are not in the file: %1</source>
            <comment>kOpenFormatLaidOutAgain2</comment>
            <extracomment>Key App.kOpenFormatLaidOutAgain2.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.
Begins with a blank: keep it.</extracomment>
            <translation> Ces mots n'y ont pas tenu et ne sont pas dans le fichier : %1</translation>
        </message>
        <message>
            <source>Best Layout</source>
            <comment>kPuzzlesBestLayout</comment>
            <extracomment>Key App.kPuzzlesBestLayout.
Used in mainwindow/ui/MainWindow.cpp, mainwindow/ui/MainWindowCommandTable.cpp, mainwindow/ui/MainWindowHistory.cpp.</extracomment>
            <translation>Meilleure disposition</translation>
        </message>
        <message>
            <source>Best Layout, Longer Search</source>
            <comment>kPuzzlesBestLayoutLonger</comment>
            <extracomment>Key App.kPuzzlesBestLayoutLonger.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Meilleure disposition, recherche longue</translation>
        </message>
        <message>
            <source>Stop</source>
            <comment>kBestLayoutStop</comment>
            <extracomment>Key App.kBestLayoutStop.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Searching for the best layout...</source>
            <comment>kBestLayoutSearching</comment>
            <extracomment>Key App.kBestLayoutSearching.
Used in mainwindow/ui/BestLayoutRun.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Recherche de la meilleure disposition...</translation>
        </message>
        <message>
            <source>Best Layout: all %1 words placed, %2 crossings.</source>
            <comment>kBestLayoutAllPlaced</comment>
            <extracomment>Key App.kBestLayoutAllPlaced.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Meilleure disposition : les %1 mots placés, %2 croisements.</translation>
        </message>
        <message>
            <source>Best Layout: %1 of %2 words placed, %3 left out. %4</source>
            <comment>kBestLayoutLeftOut</comment>
            <extracomment>Key App.kBestLayoutLeftOut.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Meilleure disposition : %1 mots sur %2 placés, %3 écartés. %4</translation>
        </message>
        <message>
            <source>The word list changed during the search: the layout was left as it was.</source>
            <comment>kBestLayoutListChanged</comment>
            <extracomment>Key App.kBestLayoutListChanged.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>La liste de mots a changé pendant la recherche : la disposition est restée telle quelle.</translation>
        </message>
        <message>
            <source>The layout found broke a placement rule: the list was laid out in its own order instead.</source>
            <comment>kBestLayoutRefused</comment>
            <extracomment>Key App.kBestLayoutRefused.
Used in mainwindow/ui/BestLayoutRun.cpp.</extracomment>
            <translation>La disposition trouvée enfreignait une règle de placement : la liste a été disposée dans son propre ordre.</translation>
        </message>
        <message>
            <source>%1 is longer than the grid</source>
            <comment>kLeftOutLongerThanGrid</comment>
            <extracomment>Key App.kLeftOutLongerThanGrid.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 est plus long que la grille</translation>
        </message>
        <message>
            <source>%1 is longer than any line of the shape</source>
            <comment>kLeftOutNoPlaceInShape</comment>
            <extracomment>Key App.kLeftOutNoPlaceInShape.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 est plus long que toute ligne de la forme</translation>
        </message>
        <message>
            <source>%1 shares no letter with the words in the grid</source>
            <comment>kLeftOutNoSharedLetter</comment>
            <extracomment>Key App.kLeftOutNoSharedLetter.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 n'a aucune lettre en commun avec les mots de la grille</translation>
        </message>
        <message>
            <source>%1: no letter it shares with the grid is free</source>
            <comment>kLeftOutNoFreeLetter</comment>
            <extracomment>Key App.kLeftOutNoFreeLetter.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 : aucune lettre qu'il partage avec la grille n'est libre</translation>
        </message>
        <message>
            <source>%1: every place it could cross runs into other words</source>
            <comment>kLeftOutNoRoom</comment>
            <extracomment>Key App.kLeftOutNoRoom.
Used in mainwindow/ui/BestLayoutRun.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 : chaque croisement possible se heurte à d'autres mots</translation>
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
            <translation>Usage : quorvane [FICHIER...]
        quorvane --pdf SORTIE.pdf [OPTIONS] LISTE_OU_JEU
        quorvane --pdf-dir DOSSIER [OPTIONS] FICHIER...
        quorvane --png DOSSIER [OPTIONS] FICHIER...
        quorvane --svg DOSSIER [OPTIONS] FICHIER...
        quorvane --export FORMAT DOSSIER [OPTIONS] LISTE_OU_JEU

Avec des fichiers et sans option, Quorvane les ouvre dans sa fenêtre : jeux et fichiers joueur
(.qvxtext, .qvx, .qv6, .qv5, .qvytext, .qvy), formes (.sqvtext, .sqv, .qvs), listes de mots
(.txt) et grilles ipuz et Across Lite (.ipuz, .puz).

Imprimer et exporter ne demandent ni fenêtre ni écran :
  --pdf SORTIE.pdf       imprime une liste de mots ou un jeu dans un fichier PDF
  --pdf-dir DOSSIER      imprime chaque fichier nommé dans DOSSIER, un PDF chacun, à son nom
  --png DOSSIER          dessine chaque page de chaque fichier nommé dans DOSSIER en image PNG à
                         %8 points par pouce, une par page, nommée LISTE-TYPE-PAGE.png ; un nom qui
                         existe déjà n'est pas écrasé
  --svg DOSSIER          de même en dessins SVG dont le texte reste du texte : LISTE-TYPE-PAGE.svg
  --export FORMAT DOSSIER
                         exporte une grille ; FORMAT est l'un de : %1
  --kind TYPE            le jeu à imprimer (crossword par défaut) : %2
  --answers              ajoute la feuille des solutions
  --paper PAPIER         le format du papier (letter par défaut) : %3
  --title TITRE          le titre imprimé en haut au lieu du titre habituel, au plus %4
                         caractères ; un titre long est imprimé plus petit, sur trois lignes au plus
  --default-settings     imprime avec les réglages d'un premier démarrage, pas vos préférences
  --best-layout          dispose la grille avec Meilleure disposition, même un jeu enregistré (les
                         listes et les grilles ipuz et Across Lite le sont déjà, sauf avec
                         --list-order ; sinon un jeu enregistré garde sa disposition)
  --list-order           dispose une liste dans son ordre à partir d'une première place au hasard,
                         comme la fenêtre à l'ouverture : des mots peuvent être écartés
  --lang CODE            la langue des messages et de la fenêtre : %9 ; sans elle, celle
                         du système (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Une langue pas encore
                         entièrement traduite s'affiche en anglais
  --help                 affiche cette aide
  --version              affiche la version

Une liste de mots a un mot par ligne ; une ligne 'MOT&lt;TAB&gt;indice' ou 'MOT:indice' donne au mot
son indice, séparé à la première tabulation ou au premier deux-points. Un mot peut avoir jusqu'à
%7 lettres. Une grille prend au plus %5 mots d'une liste, %6 d'une liste avec indices. Les mots
qu'une liste plus longue écarte, un mot plus long, une ligne sans mot et un mot présent deux fois
(pris une fois) sont nommés sur la sortie d'erreur standard, tout comme chaque mot que la grille
n'a pas pu placer. Une feuille de mots mélangés, mots mélangés avec indices ou mots codés cache son mot mystère dans quelques mots, un par lettre, et nomme les mots qu'elle n'utilise pas. Un fichier inutilisable est nommé avec la
raison, et rien n'est écrit pour lui.</translation>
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
            <translation>Essayez 'quorvane --help' pour en savoir plus.</translation>
        </message>
        <message>
            <source>quorvane: there is no display to show the window on. Printing and exporting need none: see 'quorvane --help'.</source>
            <comment>kCommandLineNoDisplay</comment>
            <extracomment>Key App.kCommandLineNoDisplay.
Used in shell/ui/Application.cpp.</extracomment>
            <translation>quorvane : aucun écran où afficher la fenêtre. Imprimer et exporter n'en ont pas besoin : voir 'quorvane --help'.</translation>
        </message>
        <message>
            <source>quorvane: the answer could not be written to standard output: %1</source>
            <comment>kCommandLineNotWritten</comment>
            <extracomment>Key App.kCommandLineNotWritten.
Used in shell/ui/Application.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>quorvane : la réponse n'a pas pu être écrite sur la sortie standard : %1</translation>
        </message>
        <message>
            <source>Unknown option: %1</source>
            <comment>kCommandLineUnknownOption</comment>
            <extracomment>Key App.kCommandLineUnknownOption.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Option inconnue : %1</translation>
        </message>
        <message>
            <source>The option %1 needs a value.</source>
            <comment>kCommandLineMissingValue</comment>
            <extracomment>Key App.kCommandLineMissingValue.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>L'option %1 demande une valeur.</translation>
        </message>
        <message>
            <source>%1 %2: it must be one of: %3</source>
            <comment>kCommandLineUnknownValue</comment>
            <extracomment>Key App.kCommandLineUnknownValue.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 %2 : doit être l'un de : %3</translation>
        </message>
        <message>
            <source>The option %1 is given twice.</source>
            <comment>kCommandLineTwice</comment>
            <extracomment>Key App.kCommandLineTwice.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>L'option %1 est donnée deux fois.</translation>
        </message>
        <message>
            <source>The option %1 goes with --pdf, --pdf-dir, --png, --svg or --export.</source>
            <comment>kCommandLineOptionWithoutBatch</comment>
            <extracomment>Key App.kCommandLineOptionWithoutBatch.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>L'option %1 va avec --pdf, --pdf-dir, --png, --svg ou --export.</translation>
        </message>
        <message>
            <source>The option %1 goes with --pdf, --pdf-dir, --png or --svg: --export always makes a crossword, with no paper or answer sheet.</source>
            <comment>kCommandLinePrintOnly</comment>
            <extracomment>Key App.kCommandLinePrintOnly.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>L'option %1 va avec --pdf, --pdf-dir, --png ou --svg : --export crée toujours une grille de mots croisés, sans papier ni feuille des solutions.</translation>
        </message>
        <message>
            <source>Give only one of --pdf, --pdf-dir, --png, --svg and --export.</source>
            <comment>kCommandLineOneBatch</comment>
            <extracomment>Key App.kCommandLineOneBatch.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Indiquez une seule des options --pdf, --pdf-dir, --png, --svg et --export.</translation>
        </message>
        <message>
            <source>Give only one of --best-layout and --list-order.</source>
            <comment>kCommandLineOneLayout</comment>
            <extracomment>Key App.kCommandLineOneLayout.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Donnez une seule option parmi --best-layout et --list-order.</translation>
        </message>
        <message>
            <source>The title has %1 characters; a title may have at most %2.</source>
            <comment>kCommandLineTitleTooLong</comment>
            <extracomment>Key App.kCommandLineTitleTooLong.
Used in shell/CommandLine.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Le titre compte %1 caractères ; un titre peut en compter au plus %2.</translation>
        </message>
        <message>
            <source>Name a word list or puzzle file.</source>
            <comment>kCommandLineNoInput</comment>
            <extracomment>Key App.kCommandLineNoInput.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Nommez une liste de mots ou un fichier de jeu.</translation>
        </message>
        <message>
            <source>--pdf and --export take one file; --pdf-dir, --png and --svg take several.</source>
            <comment>kCommandLineOneInput</comment>
            <extracomment>Key App.kCommandLineOneInput.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>--pdf et --export prennent un fichier ; --pdf-dir, --png et --svg en prennent plusieurs.</translation>
        </message>
        <message>
            <source>The folder %1 does not exist.</source>
            <comment>kCommandLineNoFolder</comment>
            <extracomment>Key App.kCommandLineNoFolder.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Le dossier %1 n'existe pas.</translation>
        </message>
        <message>
            <source>%1 is a file, not a folder.</source>
            <comment>kCommandLineNotAFolder</comment>
            <extracomment>Key App.kCommandLineNotAFolder.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 est un fichier, pas un dossier.</translation>
        </message>
        <message>
            <source>Printing %1 of %2: %3</source>
            <comment>kCommandLineProgress</comment>
            <extracomment>Key App.kCommandLineProgress.
Used in shell/BatchPrint.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Impression %1 sur %2 : %3</translation>
        </message>
        <message>
            <source>Exporting %1 of %2: %3</source>
            <comment>kCommandLineExportProgress</comment>
            <extracomment>Key App.kCommandLineExportProgress.
Used in shell/BatchPrint.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Export %1 sur %2 : %3</translation>
        </message>
        <message>
            <source>%1: nothing was written.</source>
            <comment>kCommandLineFileFailed</comment>
            <extracomment>Key App.kCommandLineFileFailed.
Used in shell/BatchPrint.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 : rien n'a été écrit.</translation>
        </message>
        <message>
            <source>%1: %2 is already the PDF of an earlier file.</source>
            <comment>kCommandLineSameOutput</comment>
            <extracomment>Key App.kCommandLineSameOutput.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 : %2 est déjà le PDF d'un fichier précédent.</translation>
        </message>
        <message>
            <source>%1: %2 is a file being read and is not written over.</source>
            <comment>kCommandLineOutputIsInput</comment>
            <extracomment>Key App.kCommandLineOutputIsInput.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 : %2 est un fichier en cours de lecture et n'est pas écrasé.</translation>
        </message>
        <message>
            <source>%1: %2 exists already and is not written over.</source>
            <comment>kCommandLineSheetExists</comment>
            <extracomment>Key App.kCommandLineSheetExists.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 : %2 existe déjà et n'est pas écrasé.</translation>
        </message>
        <message>
            <source>%1: %2 could not be written. The folder may be read-only or the disk full.</source>
            <comment>kCommandLineSheetNotWritten</comment>
            <extracomment>Key App.kCommandLineSheetNotWritten.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 : %2 n'a pas pu être écrit. Le dossier est peut-être en lecture seule ou le disque plein.</translation>
        </message>
        <message>
            <source>%1 of %2 files printed.</source>
            <comment>kCommandLineSummary</comment>
            <extracomment>Key App.kCommandLineSummary.
Used in shell/BatchPrint.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 fichiers sur %2 imprimés.</translation>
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
            <translation>Mots mêlés, liste des types et vignettes :
  --size LARGEURxHAUTEUR la grille des mots mêlés, de %1 à %2 cases de large sur %1 à %3 de haut,
                         ou un seul nombre pour une grille carrée (%4x%5 par défaut)
  --directions N         les sens des mots des mots mêlés, des mots mêlés avec indices et des
                         mots mêlés circulaires : %6 (ceux du fichier de jeu, ou 2, par défaut)
  --list                 liste les types et les choix que chacun prend
  --thumbnail TAILLE FICHIER IMAGE
                         écrit une image PNG de la grille d'un fichier de jeu ou joueur, de TAILLE
                         pixels (%7 à %8) sur son plus grand côté, comme l'affiche un gestionnaire de
                         fichiers ; un fichier illisible n'écrit rien</translation>
        </message>
        <message>
            <source>--size %1: a find-a-word grid is %2 to %3 squares across by %2 to %4 down, given as ACROSSxDOWN or as one number for a square grid (15 or 15x12).</source>
            <comment>kCommandLineSizeRange</comment>
            <extracomment>Key App.kCommandLineSizeRange.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--size %1 : une grille de mots mêlés a de %2 à %3 cases de large sur %2 à %4 de haut, indiquée en LARGEURxHAUTEUR ou par un seul nombre pour une grille carrée (15 ou 15x12).</translation>
        </message>
        <message>
            <source>The option --size goes with --kind find-a-word: the %1's window offers no choice of grid size.</source>
            <comment>kCommandLineSizeKind</comment>
            <extracomment>Key App.kCommandLineSizeKind.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>L'option --size va avec --kind find-a-word : la fenêtre du type %1 n'offre aucun choix de taille de grille.</translation>
        </message>
        <message>
            <source>The option --directions goes with --kind find-a-word, clue-find-a-word or circle: the %1 has no word directions to choose.</source>
            <comment>kCommandLineDirectionsKind</comment>
            <extracomment>Key App.kCommandLineDirectionsKind.
Used in shell/CommandLine.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>L'option --directions va avec --kind find-a-word, clue-find-a-word ou circle : le type %1 n'a pas de sens des mots à choisir.</translation>
        </message>
        <message>
            <source>Every kind takes --paper, --answers and --title; these take more:</source>
            <comment>kCommandLineListHeading</comment>
            <extracomment>Key App.kCommandLineListHeading.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>Chaque type prend --paper, --answers et --title ; ceux-ci en prennent plus :</translation>
        </message>
        <message>
            <source>--size from %1x%1 to %2x%3 (%4x%5 when not given)</source>
            <comment>kCommandLineListSize</comment>
            <extracomment>Key App.kCommandLineListSize.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3, %4, %5: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--size de %1x%1 à %2x%3 (%4x%5 par défaut)</translation>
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
            <translation>sa grille fait toujours %1x%2</translation>
        </message>
        <message>
            <source>nothing more</source>
            <comment>kCommandLineListNothingMore</comment>
            <extracomment>Key App.kCommandLineListNothingMore.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>rien de plus</translation>
        </message>
        <message>
            <source>--thumbnail %1: the picture's size is a number of pixels from %2 to %3.</source>
            <comment>kCommandLineThumbnailSize</comment>
            <extracomment>Key App.kCommandLineThumbnailSize.
Used in shell/CommandLine.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>--thumbnail %1 : la taille de l'image est un nombre de pixels de %2 à %3.</translation>
        </message>
        <message>
            <source>--thumbnail takes its size, one puzzle file and the picture to write, and no other option.</source>
            <comment>kCommandLineThumbnailAlone</comment>
            <extracomment>Key App.kCommandLineThumbnailAlone.
Used in shell/CommandLine.cpp.</extracomment>
            <translation>--thumbnail prend sa taille, un fichier de jeu et l'image à écrire, et aucune autre option.</translation>
        </message>
        <message>
            <source>%1: no thumbnail: %2</source>
            <comment>kThumbnailFailed</comment>
            <extracomment>Key App.kThumbnailFailed.
Used in shell/Thumbnail.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 : pas de vignette : %2</translation>
        </message>
        <message>
            <source>the file cannot be read, or is too large to be a puzzle.</source>
            <comment>kThumbnailNotRead</comment>
            <extracomment>Key App.kThumbnailNotRead.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>le fichier ne peut pas être lu, ou il est trop gros pour être un jeu.</translation>
        </message>
        <message>
            <source>it is not a puzzle file Quorvane can read.</source>
            <comment>kThumbnailNotAPuzzle</comment>
            <extracomment>Key App.kThumbnailNotAPuzzle.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>ce n'est pas un fichier de jeu que Quorvane sait lire.</translation>
        </message>
        <message>
            <source>the file took too long to read; it may be damaged.</source>
            <comment>kThumbnailTooLong</comment>
            <extracomment>Key App.kThumbnailTooLong.
Used in shell/Thumbnail.cpp.</extracomment>
            <translation>la lecture du fichier a pris trop de temps ; il est peut-être endommagé.</translation>
        </message>
        <message>
            <source>The thumbnail %1 could not be written.</source>
            <comment>kThumbnailNotWritten</comment>
            <extracomment>Key App.kThumbnailNotWritten.
Used in shell/Thumbnail.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>La vignette %1 n'a pas pu être écrite.</translation>
        </message>
        <message>
            <source>Problem saving the PDF file. The folder may be read-only or the disk full.</source>
            <comment>kPdfSavingError1</comment>
            <extracomment>Key App.kPdfSavingError1.
Used in kinds/ui/PrintReport.cpp, shell/BatchPrint.cpp.</extracomment>
            <translation>Problème d'enregistrement du fichier PDF. Le dossier est peut-être en lecture seule ou le disque plein.</translation>
        </message>
        <message>
            <source>The printout ends at page %1, before the pages chosen, so nothing was printed.</source>
            <comment>kPrintRangePastEnd</comment>
            <extracomment>Key App.kPrintRangePastEnd.
Used in kinds/ui/PrintReport.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>L'impression s'arrête à la page %1, avant les pages choisies ; rien n'a donc été imprimé.</translation>
        </message>
        <message>
            <source>The printer could not start the job, so nothing was printed.</source>
            <comment>kPrintJobRefused</comment>
            <extracomment>Key App.kPrintJobRefused.
Used in kinds/ui/PrintReport.cpp.</extracomment>
            <translation>L'imprimante n'a pas pu lancer la tâche ; rien n'a donc été imprimé.</translation>
        </message>
        <message>
            <source>%1 %2, letter %3 of %4</source>
            <comment>kWebBoxWord</comment>
            <extracomment>Key App.kWebBoxWord.
Used in gridview/GridReading.cpp, webexport/WebAccess.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1, %2, %3, %4: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 %2, lettre %3 sur %4</translation>
        </message>
        <message>
            <source>row %1 column %2</source>
            <comment>kWebBoxPlace</comment>
            <extracomment>Key App.kWebBoxPlace.
Used in gridview/GridReading.cpp, webexport/WebAccess.cpp.
Printed on puzzle sheets and pages in the print language.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>ligne %1 colonne %2</translation>
        </message>
        <message>
            <source>Crossword grid</source>
            <comment>kWebGrid</comment>
            <extracomment>Key App.kWebGrid.
Used in webexport/WebExport.cpp, webexport/interactive/InteractivePage.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Grille de mots croisés</translation>
        </message>
        <message>
            <source>Clues</source>
            <comment>kWebClues</comment>
            <extracomment>Key App.kWebClues.
Used in webexport/PlayableSet.cpp, webexport/interactive/InteractivePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Définitions</translation>
        </message>
        <message>
            <source>Messages</source>
            <comment>kWebMessagesFrame</comment>
            <extracomment>Key App.kWebMessagesFrame.
Used in webexport/PlayableSet.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Messages</translation>
        </message>
        <message>
            <source>Crossword</source>
            <comment>kWebPuzzleFrame</comment>
            <extracomment>Key App.kWebPuzzleFrame.
Used in webexport/PlayableSet.cpp, webexport/twoframe/TwoFramePage.cpp.
Printed on puzzle sheets and pages in the print language.</extracomment>
            <translation>Mots croisés</translation>
        </message>
        <message>
            <source>Home page</source>
            <comment>kWebHomePage</comment>
            <extracomment>Key App.kWebHomePage.
Shown nowhere at present; translate it all the same.</extracomment>
            <translation>Page d'accueil</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>kEditUndo</comment>
            <extracomment>Key App.kEditUndo.
Used in host/DocumentEdits.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Redo</source>
            <comment>kEditRedo</comment>
            <extracomment>Key App.kEditRedo.
Used in host/DocumentEdits.cpp, mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Undo %1</source>
            <comment>kEditUndoStep</comment>
            <extracomment>Key App.kEditUndoStep.
Used in host/DocumentEdits.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Annuler : %1</translation>
        </message>
        <message>
            <source>Redo %1</source>
            <comment>kEditRedoStep</comment>
            <extracomment>Key App.kEditRedoStep.
Used in host/DocumentEdits.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Rétablir : %1</translation>
        </message>
        <message>
            <source>Add Word</source>
            <comment>kStepAddWord</comment>
            <extracomment>Key App.kStepAddWord.
Used in model/ManualPlacement.cpp, model/PuzzleObserver.h, wordlists/WordEntry.cpp.</extracomment>
            <translation>Ajout d'un mot</translation>
        </message>
        <message>
            <source>Add Words</source>
            <comment>kStepAddWords</comment>
            <extracomment>Key App.kStepAddWords.
Used in dictionary/FoundWords.cpp.</extracomment>
            <translation>Ajout de mots</translation>
        </message>
        <message>
            <source>Remove Word</source>
            <comment>kStepRemoveWord</comment>
            <extracomment>Key App.kStepRemoveWord.
Used in mainwindow/ui/MainWindowEditMenu.cpp, wordlists/ui/WordListViews.cpp.</extracomment>
            <translation>Retrait d'un mot</translation>
        </message>
        <message>
            <source>Relocate Word</source>
            <comment>kStepRelocateWord</comment>
            <extracomment>Key App.kStepRelocateWord.
Used in mainwindow/ui/MainWindowEditMenu.cpp.</extracomment>
            <translation>Déplacement d'un mot</translation>
        </message>
        <message>
            <source>Regenerate</source>
            <comment>kStepRegenerate</comment>
            <extracomment>Key App.kStepRegenerate.
Used in dialogs/ui/CurrentWnd.cpp, host/DocumentEdits.h, mainwindow/ui/MainWindowEditMenu.cpp, mainwindow/ui/MainWindowToolbar.cpp.</extracomment>
            <translation>Régénération</translation>
        </message>
        <message>
            <source>Place Word</source>
            <comment>kStepPlaceWord</comment>
            <extracomment>Key App.kStepPlaceWord.
Used in gridview/GridView.cpp, model/ManualPlacement.cpp.</extracomment>
            <translation>Placement d'un mot</translation>
        </message>
        <message>
            <source>Edit Clues</source>
            <comment>kStepEditClues</comment>
            <extracomment>Key App.kStepEditClues.
Used in wordlists/ui/ClueEntryWnd.cpp.</extracomment>
            <translation>Modification des indices</translation>
        </message>
        <message>
            <source>Apply Shape</source>
            <comment>kStepApplyShape</comment>
            <extracomment>Key App.kStepApplyShape.
Used in dialogs/ui/ShapeWnd.cpp.</extracomment>
            <translation>Application d'une forme</translation>
        </message>
        <message>
            <source>Remove Shape</source>
            <comment>kStepRemoveShape</comment>
            <extracomment>Key App.kStepRemoveShape.
Used in dialogs/ui/ShapeWnd.cpp, mainwindow/ui/MainWindowOptionsMenu.cpp.</extracomment>
            <translation>Retrait de la forme</translation>
        </message>
        <message>
            <source>Puzzle Size</source>
            <comment>kStepGridSize</comment>
            <extracomment>Key App.kStepGridSize.
Used in dialogs/ui/SetSizeWnd.cpp.</extracomment>
            <translation>Taille du jeu</translation>
        </message>
        <message>
            <source>Letter Case</source>
            <comment>kStepLetterCase</comment>
            <extracomment>Key App.kStepLetterCase.
Used in printoptions/ui/OptionsSheet.cpp.</extracomment>
            <translation>Casse des lettres</translation>
        </message>
        <message>
            <source>Import</source>
            <comment>kStepImport</comment>
            <extracomment>Key App.kStepImport.
Used in dictionary/ui/ImportPreviewWnd.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Importation</translation>
        </message>
        <message>
            <source>Load Word List</source>
            <comment>kStepLoadList</comment>
            <extracomment>Key App.kStepLoadList.
Used in dialogs/WordSource.cpp, wordlists/WordLists.cpp.</extracomment>
            <translation>Chargement de la liste</translation>
        </message>
        <message>
            <source>Edit Word List</source>
            <comment>kStepEditWordList</comment>
            <extracomment>Key App.kStepEditWordList.
Used in dialogs/WordListEditor.cpp.</extracomment>
            <translation>Modification de la liste</translation>
        </message>
        <message>
            <source>Add Picture</source>
            <comment>kStepAddPicture</comment>
            <extracomment>Key App.kStepAddPicture.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Ajout d'une image</translation>
        </message>
        <message>
            <source>Remove Picture</source>
            <comment>kStepRemovePicture</comment>
            <extracomment>Key App.kStepRemovePicture.
Used in gridview/GridView.cpp.</extracomment>
            <translation>Retrait de l'image</translation>
        </message>
        <message>
            <source>Title and Instructions</source>
            <comment>kStepTitle</comment>
            <extracomment>Key App.kStepTitle.
Used in printoptions/ui/OptionsSheet.cpp.</extracomment>
            <translation>Titre et consignes</translation>
        </message>
        <message>
            <source>Clear Unused List</source>
            <comment>kStepClearUnused</comment>
            <extracomment>Key App.kStepClearUnused.
Used in mainwindow/ui/MainWindowOptionsMenu.cpp.</extracomment>
            <translation>Effacement des mots non utilisés</translation>
        </message>
        <message>
            <source>The word you entered has a character that no square of the grid can hold, such as an emoji. Please re-enter the word without it.
</source>
            <comment>kErrorAlertNoSquare</comment>
            <extracomment>Key App.kErrorAlertNoSquare.
Used in model/ManualPlacement.cpp, wordlists/WordEntry.cpp.
Keep every line break (1).
Ends with a line break: keep it.</extracomment>
            <translation>Le mot saisi contient un caractère qu'aucune case de la grille ne peut recevoir, comme un emoji. Saisissez-le de nouveau sans ce caractère.
</translation>
        </message>
        <message>
            <source>Interface Language</source>
            <comment>kInterfaceLanguage</comment>
            <extracomment>Key App.kInterfaceLanguage.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Langue de l'interface</translation>
        </message>
        <message>
            <source>System language</source>
            <comment>kSystemLanguage</comment>
            <extracomment>Key App.kSystemLanguage.
Used in text/InterfaceLanguage.cpp.</extracomment>
            <translation>Langue du système</translation>
        </message>
        <message>
            <source>Quorvane shows the language you chose the next time it starts.</source>
            <comment>kInterfaceLanguageNextStart</comment>
            <extracomment>Key App.kInterfaceLanguageNextStart.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>Quorvane s'affichera dans la langue choisie au prochain démarrage.</translation>
        </message>
        <message>
            <source>The interface language could not be kept: the settings file cannot be written.</source>
            <comment>kInterfaceLanguageNotKept</comment>
            <extracomment>Key App.kInterfaceLanguageNotKept.
Used in preferences/ui/PreferenceWnd.cpp.</extracomment>
            <translation>La langue de l'interface n'a pas pu être conservée : le fichier de réglages ne peut pas être écrit.</translation>
        </message>
        <message>
            <source>Puzzle Grid</source>
            <comment>kGridName</comment>
            <extracomment>Key App.kGridName.
Used in gridview/ui/GridCanvas.cpp.</extracomment>
            <translation>Grille du jeu</translation>
        </message>
        <message>
            <source>Arrow keys move the square cursor. While a word waits to be placed by hand, Space turns it, Return places it at the cursor and Escape sends it back.</source>
            <comment>kGridKeys</comment>
            <extracomment>Key App.kGridKeys.
Used in gridview/ui/GridCanvas.cpp.</extracomment>
            <translation>Les flèches déplacent le curseur de case. Pendant qu'un mot attend d'être placé à la main, Espace le tourne, Entrée le place au curseur et Échap le renvoie.</translation>
        </message>
        <message>
            <source>empty</source>
            <comment>kGridEmptySquare</comment>
            <extracomment>Key App.kGridEmptySquare.
Used in gridview/GridReading.cpp.</extracomment>
            <translation>vide</translation>
        </message>
        <message>
            <source>%1 waits to be placed going %2</source>
            <comment>kGridWaitingWord</comment>
            <extracomment>Key App.kGridWaitingWord.
Used in gridview/GridReading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 attend d'être placé, direction %2</translation>
        </message>
        <message>
            <source>%1 would start here going %2</source>
            <comment>kGridWaitingStart</comment>
            <extracomment>Key App.kGridWaitingStart.
Used in gridview/GridReading.cpp.
Keep %1, %2: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>%1 commencerait ici, direction %2</translation>
        </message>
        <message>
            <source>Selected word: %1, %2 %3</source>
            <comment>kGridSelectedWord</comment>
            <extracomment>Key App.kGridSelectedWord.
Used in gridview/GridReading.cpp.
Keep %1, %2, %3: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Mot choisi : %1, %2 %3</translation>
        </message>
        <message>
            <source>Return places the chosen word by hand, as dragging it to the grid does. Delete removes it.</source>
            <comment>kUnusedListKeys</comment>
            <extracomment>Key App.kUnusedListKeys.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Entrée place le mot choisi à la main, comme le faire glisser sur la grille. Suppr le retire.</translation>
        </message>
        <message>
            <source>Word Lists</source>
            <comment>kWordLists</comment>
            <extracomment>Key App.kWordLists.
Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Listes de mots</translation>
        </message>
        <message>
            <source>This list reads right to left, and these words of it read left to right: %1. A puzzle reads one way only, so they wait on the unused list and the puzzle is laid out right to left. Give them in the list's own script to place them.</source>
            <comment>kWordsReadLeftToRight</comment>
            <extracomment>Key App.kWordsReadLeftToRight.
Used in text/WritingDirection.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Cette liste se lit de droite à gauche, et ces mots de la liste se lisent de gauche à droite : %1. Un jeu ne se lit que dans un sens : ils attendent donc dans la liste des mots non utilisés et le jeu est disposé de droite à gauche. Saisissez-les dans l'écriture de la liste pour les placer.</translation>
        </message>
        <message>
            <source>This list reads left to right, and these words of it read right to left: %1. A puzzle reads one way only, so they wait on the unused list and the puzzle is laid out left to right. Give them in the list's own script to place them.</source>
            <comment>kWordsReadRightToLeft</comment>
            <extracomment>Key App.kWordsReadRightToLeft.
Used in text/WritingDirection.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Cette liste se lit de gauche à droite, et ces mots de la liste se lisent de droite à gauche : %1. Un jeu ne se lit que dans un sens : ils attendent donc dans la liste des mots non utilisés et le jeu est disposé de gauche à droite. Saisissez-les dans l'écriture de la liste pour les placer.</translation>
        </message>
        <message>
            <source>The List Reads Both Ways</source>
            <comment>kListReadsBothWays</comment>
            <extracomment>Key App.kListReadsBothWays.
Used in model/ReadingWay.cpp.</extracomment>
            <translation>La liste se lit dans les deux sens</translation>
        </message>
        <message>
            <source>This crossword cannot be exported in this format</source>
            <comment>kOpenFormatRightToLeft</comment>
            <extracomment>Key App.kOpenFormatRightToLeft.
Used in documents/Documents.cpp.</extracomment>
            <translation>Cette grille ne peut pas être exportée dans ce format</translation>
        </message>
        <message>
            <source>It reads right to left, and a crossword file of the %1 format has no way to say so: a program that opens one reads each Across answer from left to right, and would show this crossword's answers backwards. Nothing was written. Print it, or export it as a web page, to share it.</source>
            <comment>kOpenFormatRightToLeft1</comment>
            <extracomment>Key App.kOpenFormatRightToLeft1.
Used in documents/Documents.cpp.
Keep %1: the program puts a text or number in its place; the order may change.</extracomment>
            <translation>Elle se lit de droite à gauche, et un fichier de mots croisés au format %1 ne peut pas l'indiquer : un programme qui l'ouvre lit chaque réponse horizontale de gauche à droite et afficherait les réponses de cette grille à l'envers. Rien n'a été écrit. Imprimez-la, ou exportez-la en page web, pour la partager.</translation>
        </message>
        <message>
            <source>Print Preview...</source>
            <comment>kFilePrintPreview</comment>
            <extracomment>Key App.kFilePrintPreview.
Used in mainwindow/ui/MainWindowCommandTable.cpp.
Ends in three full stops, not an ellipsis character.</extracomment>
            <translation>Aperçu avant impression...</translation>
        </message>
        <message>
            <source>Preview</source>
            <comment>kFilePrintPreviewTool</comment>
            <extracomment>Key App.kFilePrintPreviewTool.
Used in mainwindow/ui/MainWindowCommandTable.cpp.</extracomment>
            <translation>Aperçu</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <comment>kPrintPreviewTitle</comment>
            <extracomment>Key App.kPrintPreviewTitle.
Used in kinds/ui/PrintPreview.cpp.</extracomment>
            <translation>Aperçu avant impression</translation>
        </message>
    </context>
    <context>
        <name>FixedText</name>
        <message>
            <source>Jumble</source>
            <extracomment>Used in dialogs/ui/MenuWnd.cpp.</extracomment>
            <translation>Mélangés</translation>
        </message>
        <message>
            <source>The default dictionary is English</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Le dictionnaire par défaut est l'anglais</translation>
        </message>
        <message>
            <source>Click Dictionary to change</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Cliquez sur Dictionnaire pour le changer</translation>
        </message>
        <message>
            <source>The default dictionary is French</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Le dictionnaire par défaut est le français</translation>
        </message>
        <message>
            <source>The default dictionary is Italian</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Le dictionnaire par défaut est l'italien</translation>
        </message>
        <message>
            <source>The default dictionary is German</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Le dictionnaire par défaut est l'allemand</translation>
        </message>
        <message>
            <source>The default dictionary is Spanish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Le dictionnaire par défaut est l'espagnol</translation>
        </message>
        <message>
            <source>The default dictionary is Dutch</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp, wordlists/ClueDictionary.cpp.</extracomment>
            <translation>Le dictionnaire par défaut est le néerlandais</translation>
        </message>
        <message>
            <source>The default dictionary is Turkish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Le dictionnaire par défaut est le turc</translation>
        </message>
        <message>
            <source>The default dictionary is Portuguese</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Le dictionnaire par défaut est le portugais</translation>
        </message>
        <message>
            <source>The default dictionary is Swedish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Le dictionnaire par défaut est le suédois</translation>
        </message>
        <message>
            <source>The default dictionary is Polish</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Le dictionnaire par défaut est le polonais</translation>
        </message>
        <message>
            <source>The default dictionary is Chinese</source>
            <extracomment>Used in dictionary/DictionaryLanguages.cpp.</extracomment>
            <translation>Le dictionnaire par défaut est le chinois</translation>
        </message>
        <message>
            <source>Comm</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Comm.</translation>
        </message>
        <message>
            <source>Communicative Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots croisés communicatifs</translation>
        </message>
        <message>
            <source>Clueless</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Chiffrés</translation>
        </message>
        <message>
            <source>Clueless Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots croisés chiffrés</translation>
        </message>
        <message>
            <source>No Peeky</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Aveugle</translation>
        </message>
        <message>
            <source>No Peeky Crossword</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots croisés à l'aveugle</translation>
        </message>
        <message>
            <source>Standard</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Classique</translation>
        </message>
        <message>
            <source>Standard Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mêlés classiques</translation>
        </message>
        <message>
            <source>Clue</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Indices</translation>
        </message>
        <message>
            <source>Clue Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mêlés avec indices</translation>
        </message>
        <message>
            <source>Circle</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Cercle</translation>
        </message>
        <message>
            <source>Circle Find-A-Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mêlés circulaires</translation>
        </message>
        <message>
            <source>Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots</translation>
        </message>
        <message>
            <source>Word Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mélangés</translation>
        </message>
        <message>
            <source>Clue Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mélangés avec indices</translation>
        </message>
        <message>
            <source>Cartoon</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Dessin</translation>
        </message>
        <message>
            <source>Cartoon Jumble</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots mélangés illustrés</translation>
        </message>
        <message>
            <source>Match</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Associer</translation>
        </message>
        <message>
            <source>Word Match</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Associations de mots</translation>
        </message>
        <message>
            <source>Code</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Code</translation>
        </message>
        <message>
            <source>Code Word</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Mots codés</translation>
        </message>
        <message>
            <source>Defn</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Défin.</translation>
        </message>
        <message>
            <source>Word Definitions</source>
            <extracomment>Used in kinds/PuzzleKinds.cpp.</extracomment>
            <translation>Définitions</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>Used in mainwindow/ui/MainToolbar.cpp.</extracomment>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>Double-Click to Edit Word</source>
            <extracomment>Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Double-clic pour modifier le mot</translation>
        </message>
        <message>
            <source>Double-Click to Remove</source>
            <extracomment>Used in mainwindow/ui/MainWindow.cpp.</extracomment>
            <translation>Double-clic pour retirer</translation>
        </message>
        <message>
            <source>Bold/Underline</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Gras/souligné</translation>
        </message>
        <message>
            <source>Bold</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Gras</translation>
        </message>
        <message>
            <source>Plain/Underline</source>
            <extracomment>Used in preferences/PreferenceChoices.cpp.</extracomment>
            <translation>Normal/souligné</translation>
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
            <translation>Vertic.</translation>
        </message>
        <message>
            <source>Pictures</source>
            <extracomment>Used in printoptions/ui/CartoonJumbleWnd.cpp.</extracomment>
            <translation>Images</translation>
        </message>
        <message>
            <source>Lowercase</source>
            <extracomment>Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Minuscules</translation>
        </message>
        <message>
            <source>Uppercase</source>
            <extracomment>Used in printoptions/ui/PrintJumbleWnd.cpp.</extracomment>
            <translation>Majuscules</translation>
        </message>
        <message>
            <source>Puzzle Error</source>
            <extracomment>Used in text/EngineTexts.h.</extracomment>
            <translation>Erreur du jeu</translation>
        </message>
        <message>
            <source>There has been a problem trying to place the words in the puzzle. Try clicking the REGENERATE button.</source>
            <extracomment>Used in text/EngineTexts.h.</extracomment>
            <translation>Un problème est survenu en plaçant les mots dans le jeu. Essayez de cliquer sur le bouton RÉGÉNÉRER.</translation>
        </message>
        <message>
            <source>Illegal Cast Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exception de conversion non valide</translation>
        </message>
        <message>
            <source>Key Not Found Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exception de clé introuvable</translation>
        </message>
        <message>
            <source>Nil Object Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exception d'objet nul</translation>
        </message>
        <message>
            <source>Out Of Bounds Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exception de dépassement de limites</translation>
        </message>
        <message>
            <source>Out Of Memory Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exception de mémoire insuffisante</translation>
        </message>
        <message>
            <source>RegEx Search Pattern Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exception de motif de recherche RegEx</translation>
        </message>
        <message>
            <source>RegEx Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exception RegEx</translation>
        </message>
        <message>
            <source>Type Mismatch Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exception d'incompatibilité de type</translation>
        </message>
        <message>
            <source>Unsupported Format Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exception de format non pris en charge</translation>
        </message>
        <message>
            <source>Runtime Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exception d'exécution</translation>
        </message>
        <message>
            <source>Unknown Exception</source>
            <extracomment>Used in text/Messages.cpp.</extracomment>
            <translation>Exception inconnue</translation>
        </message>
        <message>
            <source>JPEG pictures</source>
            <extracomment>Used in webexport/interactive/InteractivePage.cpp.</extracomment>
            <translation>Images JPEG</translation>
        </message>
    </context>
</TS>
