#include "host/ui/Menu.h"

#include "text/App.h"
#include "text/Errors.h"

#include <QAction>
#include <QMenu>

namespace qv {

namespace {
const char kAutoEnabled[] = "AutoEnabled";
} // namespace

Menu::Menu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("Menu"));
    // The builders run in this order; a failure stops the later ones.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

QKeySequence Menu::shortcutFromText(const QString& text) {
    if (text.isEmpty())
        return {};
    QString s = text;
    s.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    return QKeySequence(s, QKeySequence::PortableText);
}

bool Menu::autoEnabled(const QAction* item) { return item && item->property(kAutoEnabled).toBool(); }

QAction* Menu::Child(const QMenu* parent, const QString& name) const {
    const QList<QAction*> children = parent ? parent->actions() : actions();
    for (QAction* a : children)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QMenu* Menu::parentMenu(const QString& path) const {
    const QMenu* at = nullptr;
    for (const QString& name : path.split(u'/')) {
        QAction* a = Child(at, name);
        if (!a || !a->menu())
            throw NilObjectError("menu parent " + name.toStdString() + " not found");
        at = a->menu();
    }
    return const_cast<QMenu*>(at);
}

void Menu::topLevel(const char* name, const char* catalogue) {
    auto* m = new QMenu(App::entry(QLatin1String(catalogue)), this);
    m->setObjectName(QLatin1String(name));
    QAction* a = m->menuAction();
    a->setObjectName(QLatin1String(name));
    a->setProperty(kAutoEnabled, false);
    addMenu(m);
}

void Menu::build(const Row& row) {
    const QString text = row.catalogue ? App::entry(QLatin1String(row.catalogue)) : QString::fromUtf8(row.literal);
    QMenu* parent = parentMenu(QLatin1String(row.parentPath));
    QAction* item = nullptr;
    switch (row.kind) {
    case Kind::Separator:
        // A separator's "-" only marks it in the tables: a separator given a text shows it.
        item = parent->addSeparator();
        break;
    case Kind::Submenu: {
        auto* sub = new QMenu(text, parent);
        sub->setObjectName(QLatin1String(row.name));
        item = sub->menuAction();
        parent->addMenu(sub);
        break;
    }
    default:
        item = new QAction(text, parent);
        if (row.kind == Kind::Quit)
            item->setMenuRole(QAction::QuitRole);
        else if (row.kind == Kind::Preferences)
            item->setMenuRole(QAction::PreferencesRole);
        else if (row.kind == Kind::ApplicationMenu)
            item->setMenuRole(QAction::AboutRole);
        else
            item->setMenuRole(QAction::NoRole);
        item->setShortcut(shortcutFromText(QLatin1String(row.shortcut)));
        parent->addAction(item);
        break;
    }
    item->setObjectName(QLatin1String(row.name));
    item->setProperty(kAutoEnabled, row.autoEnabled);
    item->setVisible(row.visible);
}

QAction* Menu::findItem(const QString& name) const {
    for (QAction* a : allItems())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QList<QAction*> Menu::allItems() const {
    QList<QAction*> out;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& items) {
        for (QAction* a : items) {
            out << a;
            if (a->menu())
                walk(a->menu()->actions());
        }
    };
    walk(actions());
    return out;
}

// Kinds used in the tables below.
#define SEP Kind::Separator
#define SUB Kind::Submenu

void Menu::Untitled0() {
    topLevel("File", "kFile");
    static const Row rows[] = {
        {"FileNew", "kFileNew", nullptr, "Cmd+N", false, "File"},
        {"FileOpen", "kFileOpen", nullptr, "Cmd+O", false, "File"},
        {"AppkFileOpenV4Crosswords", "kMenuOpenOldCrosswords", nullptr, "", true, "File", Kind::Item, false},
        {"FileSave", "kFileSave", nullptr, "Cmd+S", false, "File"},
        {"FileSaveAs", "kFileSaveAs", nullptr, "Cmd+Shift+S", false, "File"},
        {"FileSaveAsPlayerFile", "kFileSaveAsPlayer", nullptr, "", true, "File"},
        {"UntitledMenu17", nullptr, "-", "", false, "File", SEP},
        {"FileImportWordClue", "kFileImportWCList", nullptr, "Cmd+I", false, "File"},
        {"FileImportWordListFromClipboard", "kFileImportListClipboard", nullptr, "Cmd+Shift+I", true, "File"},
        {"UntitledMenu16", nullptr, "-", "", false, "File", SEP},
        {"FileExportHTML", "kFileExporthtml", nullptr, "", false, "File", SUB},
        {"ExportAsHTMLStaticWebPage", "kFileStaticWebPage", nullptr, "", false, "File/FileExportHTML"},
        {"ExportAsHTMLPlayableWebPageSet", "kPlayableWebPageSet", nullptr, "", false, "File/FileExportHTML"},
        {"ExportAsHTMLStaticGraphicWebPage", "kInteractiveWebPage", nullptr, "", false, "File/FileExportHTML"},
        {"ExportAsHTMLPlayableWebPage", "kPlayableWebPage", nullptr, "", false, "File/FileExportHTML"},
        {"ExportAsHTMLPlayableWebPageTemplate", "kPlayableWebPageTemplate", nullptr, "", false, "File/FileExportHTML"},
        {"FileExport", "kFileExportWordClueList", nullptr, "", false, "File", SUB},
        {"ExportWordClueListTabSeparated", "kFileExportTabSeparated", nullptr, "", true, "File/FileExport"},
        {"ExportWordClueListColonSeparated", "kFileExportColonSeparated", nullptr, "", true, "File/FileExport"},
        {"FileExport2", "kFileExport", nullptr, "", true, "File", SUB},
        {"ExportWordListOnly", "kFileExportWordListOnly", nullptr, "", true, "File/FileExport2"},
        {"ExportFormattedClues", "kFileExportFormatClues", nullptr, "", true, "File/FileExport2"},
        {"ExportOpenFormatsSeparator", nullptr, "-", "", false, "File/FileExport2", SEP},
        {"ExportIpuzCrossword", "kFileExportIpuzCrossword", nullptr, "", false, "File/FileExport2"},
        {"ExportAcrossLite", "kFileExportPuz", nullptr, "", false, "File/FileExport2"},
        {"ExportIpuzWordSearch", "kFileExportIpuzWordSearch", nullptr, "", false, "File/FileExport2"},
        {"UntitledMenu18", nullptr, "-", "", false, "File", SEP},
        {"FilePrint", "kFilePrint", nullptr, "Cmd+P", false, "File"},
        {"UntitledMenu15", nullptr, "-", "", false, "File", SEP},
        {"FileQuit", "kFileQuit", nullptr, "Cmd+Q", true, "File", Kind::Quit},
    };
    for (const Row& r : rows)
        build(r);
}

void Menu::Untitled1() {
    topLevel("Edit", "kEdit");
    static const Row rows[] = {
        {"EditCut", "kEditCut", nullptr, "Cmd+X", false, "Edit"},
        {"EditCopy", "kEditCopy", nullptr, "Cmd+C", false, "Edit"},
        {"EditPaste", "kEditPaste", nullptr, "Cmd+V", false, "Edit"},
        {"EditSelectAll", "kEditSelectAll", nullptr, "Cmd+A", false, "Edit"},
        {"UntitledMenu14", nullptr, "-", "", false, "Edit", SEP},
        {"EditCopyCrossword", "kEditCopyCrossword", nullptr, "Cmd+Shift+C", true, "Edit"},
        {"EditCopySolution", "kEditCopySolution", nullptr, "Cmd+Shift+V", false, "Edit"},
        {"EditCopyClues", "kEditCopyClues", nullptr, "Cmd+Shift+T", true, "Edit"},
        {"UntitledMenu13", nullptr, "-", "", false, "Edit", SEP},
        {"EditSize", "kEditPuzzleSize", nullptr, "Cmd+Z", false, "Edit"},
        {"UntitledMenu12", nullptr, "-", "", false, "Edit", SEP},
        {"EditRegenerate", "kEditRegeneratePuzzle", nullptr, "", false, "Edit", SUB},
        {"RegeneratePuzzleRandomOrder", "kEditRegenRandomOrder", nullptr, "Cmd+Shift+R", true, "Edit/EditRegenerate"},
        {"RegeneratePuzzleAlphabeticalOrder", "kEditRegenAlphaOrder", nullptr, "", true, "Edit/EditRegenerate", SUB},
        {"AlphabeticalOrderAZ", "kEditRegenAlphaOrderAZ", nullptr, "Cmd+Shift+A", true,
         "Edit/EditRegenerate/RegeneratePuzzleAlphabeticalOrder"},
        {"AlphabeticalOrderZA", "kEditRegenAlphaOrderZA", nullptr, "Cmd+Shift+Z", true,
         "Edit/EditRegenerate/RegeneratePuzzleAlphabeticalOrder"},
        {"RegeneratePuzzleWordLengthOrder", "kEditRegenWordLenOrder", nullptr, "", true, "Edit/EditRegenerate", SUB},
        {"WordLengthOrderBS", "kEditRegenWordLen90", nullptr, "Cmd+Shift+B", true,
         "Edit/EditRegenerate/RegeneratePuzzleWordLengthOrder"},
        {"WordLengthOrderSB", "kEditRegenWordLen09", nullptr, "Cmd+Shift+L", true,
         "Edit/EditRegenerate/RegeneratePuzzleWordLengthOrder"},
        {"UntitledMenu11", nullptr, "-", "", false, "Edit", SEP},
        {"EditRemoveWord", "kEditRemoveWord", nullptr, "Cmd+L", false, "Edit"},
        {"EditRelocateWord", "kEditRelocateWord", nullptr, "Cmd+D", false, "Edit"},
        {"UntitledMenu10", nullptr, "-", "", false, "Edit", SEP},
        {"EditManualMode", "kEditManualMode", nullptr, "Cmd+M", false, "Edit"},
        {"UntitledMenu9", nullptr, "-", "", false, "Edit", SEP},
        {"Preferences", "kEditPreferences", nullptr, "Cmd+,", false, "Edit", Kind::Preferences},
    };
    for (const Row& r : rows)
        build(r);
}

void Menu::Untitled2() {
    topLevel("Options", "kOptions");
    static const Row rows[] = {
        {"OptionsAutoCreate", "kOptionsAutoCreate", nullptr, "Cmd+U", false, "Options"},
        {"UntitledMenu8", nullptr, "-", "", false, "Options", SEP},
        {"OptionsCreateWordlist", "kOptionsCreateWordlist", nullptr, "Cmd+B", false, "Options"},
        {"OptionsEditWordlist", "kOptionsEditWordlist", nullptr, "Cmd+E", false, "Options"},
        {"OptionsClearUnusedlist", "kOptionsClearUnusedlist", nullptr, "", true, "Options"},
        {"UntitledMenu7", nullptr, "-", "", false, "Options", SEP},
        {"OptionsAddGraphics", "kOptionsAddGraphic", nullptr, "Cmd+G", false, "Options"},
        {"OptionsRemoveGraphic", "kOptionsRemoveGraphic", nullptr, "Cmd+Y", false, "Options"},
        {"UntitledSeparator", nullptr, "-", "", true, "Options", SEP},
        {"OptionsAddShape", "kOptionsAddShape", nullptr, "", true, "Options"},
        {"OptionsRemoveShape", "kOptionsRemoveShape", nullptr, "Cmd+Shift+W", true, "Options"},
        {"UntitledMenu6", nullptr, "-", "", false, "Options", SEP},
        {"OptionsEnterClues", "kOptionsEditClues", nullptr, "Cmd+Shift+E", false, "Options"},
    };
    for (const Row& r : rows)
        build(r);
}

void Menu::Untitled3() {
    topLevel("Puzzles", "kExtraPuzzles");
    static const Row rows[] = {
        {"AppkExtraPuzzlesCommunicativeCrossword", "kMenuCommunicativeCrossword", nullptr, "Cmd+1", true, "Puzzles"},
        {"PuzzlesClueless", "kExtraCluelessCrossword", nullptr, "Cmd+2", false, "Puzzles"},
        {"ExtraPuzzlesNoPeekyCrossword", "kExtraNoPeekyCrossword", nullptr, "Cmd+3", true, "Puzzles"},
        {"UntitledSeparator0", nullptr, "-", "", true, "Puzzles", SEP},
        {"PuzzlesStandard", "kExtraFindaword", nullptr, "Cmd+4", false, "Puzzles"},
        {"PuzzlesClue", "kExtraClueFindaword", nullptr, "Cmd+5", false, "Puzzles"},
        {"PuzzlesCircle", "kWorksheetMsgPT10", nullptr, "Cmd+6", true, "Puzzles"},
        {"UntitledSeparator1", nullptr, "-", "", true, "Puzzles", SEP},
        {"PuzzlesJumblewords", "kExtraWordJumble", nullptr, "Cmd+7", false, "Puzzles"},
        {"PuzzlesJumbleClues", "kExtraClueJumble", nullptr, "Cmd+8", false, "Puzzles"},
        {"PuzzlesCartoonJumble", "kExtraCartoonJumble", nullptr, "Cmd+9", false, "Puzzles"},
        {"UntitledSeparator2", nullptr, "-", "", true, "Puzzles", SEP},
        {"PuzzlesWordmatch", "kExtraWordMatch", nullptr, "Cmd+Shift+1", false, "Puzzles"},
        {"PuzzlesCodeWords", "kExtraCodeWords", nullptr, "Cmd+Shift+2", false, "Puzzles"},
        {"PuzzlesWordDefinitions", "kExtraWordDefinition", nullptr, "Cmd+Shift+7", false, "Puzzles"},
        {"UntitledSeparator4", nullptr, "-", "", true, "Puzzles", SEP},
        {"PuzzlesBestLayout", "kPuzzlesBestLayout", nullptr, "Cmd+J", true, "Puzzles"},
        {"PuzzlesBestLayoutLonger", "kPuzzlesBestLayoutLonger", nullptr, "", true, "Puzzles"},
    };
    for (const Row& r : rows)
        build(r);
}

void Menu::Untitled4() {
    topLevel("HelpMenu", "kHelp");
    static const Row rows[] = {
        {"HelpCrossword", "kMenuHelpCrossword", nullptr, "", true, "HelpMenu", SUB},
        {"QuorvaneHelpEnglish", "kLanguageEnglish", nullptr, "", true, "HelpMenu/HelpCrossword"},
        {"QuorvaneHelpFrench", "kLanguageFrench", nullptr, "", true, "HelpMenu/HelpCrossword"},
        {"QuorvaneHelpGerman", "kLanguageGerman", nullptr, "", true, "HelpMenu/HelpCrossword"},
        {"QuorvaneHelpSpanish", "kLanguageSpanish", nullptr, "", true, "HelpMenu/HelpCrossword"},
        {"QuorvaneHelpItalian", "kLanguageItalian", nullptr, "", true, "HelpMenu/HelpCrossword"},
        {"QuorvaneHelpDutch", "kLanguageDutch", nullptr, "", true, "HelpMenu/HelpCrossword"},
        {"QuorvaneHelpSwedish", "kLanguageSwedish", nullptr, "", true, "HelpMenu/HelpCrossword"},
        {"QuorvaneHelpPortuguese", "kLanguagePortuguese", nullptr, "", true, "HelpMenu/HelpCrossword"},
        {"QuorvaneHelpTurkish", "kLanguageTurkish", nullptr, "", true, "HelpMenu/HelpCrossword"},
        {"QuorvaneHelpPolish", "kLanguagePolish", nullptr, "", true, "HelpMenu/HelpCrossword"},
        {"QuorvaneHelpChinese", "kLanguageChinese", nullptr, "", true, "HelpMenu/HelpCrossword"},
        {"HelpSamples", "kMenuHelpSamples", nullptr, "", true, "HelpMenu"},
        {"HelpWebSupport", "kHelpWebSupport", nullptr, "Cmd+?", true, "HelpMenu"},
        {"UntitledSeparator3", nullptr, "-", "", true, "HelpMenu", SEP},
        {"UntitledMenu1", nullptr, "-", "", true, "HelpMenu", SEP},
        {"AppleAbout", "kHelpAbout", nullptr, "", false, "HelpMenu", Kind::ApplicationMenu},
    };
    for (const Row& r : rows)
        build(r);
}

#undef SEP
#undef SUB

} // namespace qv
