/*
 * Builds the bar from a fixed table and keeps its buttons within the bar's width. The constructor
 * turns each row into an action, a plain one for a button and a Spacer for a gap, and marks it
 * with a property that isButton reads later. Once all are added it measures the width they need
 * with captions, and every resize compares the bar with that figure to choose between captions and
 * icons alone. A triggered button leaves the class through the Action signal, and callers find an
 * item by its object name.
 */
#include "mainwindow/ui/Toolbar12.h"

#include "text/App.h"
#include "host/Pictures.h"

#include <QIcon>
#include <QLayout>
#include <QResizeEvent>
#include <QWidgetAction>

namespace qv {

namespace {

enum class Kind { Button, FixedSpace, FlexibleSpace };

// One item of the bar. A caption key wins over the literal; with no key the literal is shown as it
// stands, so "Prefs" does not go through the catalogue.
struct Row {
    const char* name;
    const char* caption;     // catalogue entry, or nullptr for the literal
    const char* literal;
    const char* helpTag;     // catalogue entry, or nullptr for none
    Kind kind;
    bool enabled;
    const char* icon;        // picture name, or nullptr
};

// The name of the dynamic property that tells buttons from gaps. It is set on every action, so a
// plain QAction pointer is enough to ask.
const char kButtonProperty[] = "ToolButton";

// A gap on the bar. Its width is fixed, or it takes up the free width.
class Spacer : public QWidgetAction {
public:
    Spacer(QObject* parent, bool flexible) : QWidgetAction(parent), flexible_(flexible) {}

protected:
    // Qt calls this when the action is added to a bar, and the new widget belongs to the given
    // parent. The expanding kind takes the spare width, which pushes the items after it to the
    // right end.
    QWidget* createWidget(QWidget* parent) override {
        auto* w = new QWidget(parent);
        if (flexible_)
            w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        else
            w->setFixedWidth(16);
        return w;
    }

private:
    bool flexible_;
};

} // namespace

Toolbar12::Toolbar12(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("Toolbar12"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    // Stops a right click from reaching the main window, whose standard menu would offer to hide
    // the bar.
    setContextMenuPolicy(Qt::PreventContextMenu);

    // The order of the rows is the order on the bar. The names are what item() looks for, so
    // renaming one breaks the callers that ask for it.
    static const Row rows[] = {
        {"Newtool", "kFileNew", nullptr, "kFileNew", Kind::Button, true, "Newicon"},
        {"opentool", "kFileOpenTool", nullptr, "kFileOpen", Kind::Button, true, "OpenIcon"},
        {"savetool", "kFileSave", nullptr, "kFileSave", Kind::Button, true, "SaveIcon"},
        {"printtool", "kFilePrintTool", nullptr, "kFilePrint", Kind::Button, true, "Printicon"},
        {"ToolItem6", nullptr, "Untitled", nullptr, Kind::FixedSpace, true, nullptr},
        {"autotool", "kOptionsAutoCreateToolbar", nullptr, "kOptionsAutoCreate", Kind::Button, true, "AutoIcon"},
        {"edittool", "kOptionsEditWordlistToolbar", nullptr, "kOptionsEditWordlist", Kind::Button, true, "Editicon"},
        {"sizetool", "kEditPuzzleSizeToolbar", nullptr, "kEditPuzzleSize", Kind::Button, true, "Sizeicon"},
        {"regeneratetool", "kEditRegeneratePuzzleToolbar", nullptr, "kEditRegeneratePuzzle", Kind::Button, true,
         "RegenIcon"},
        {"cluetool", "kOptionsEditCluesToolbar", nullptr, "kOptionsEditClues", Kind::Button, true, "ClueIcon"},
        {"ToolItem1", nullptr, "Untitled", nullptr, Kind::FixedSpace, true, nullptr},
        {"graphictool", "kOptionsAddGraphicToolbar", nullptr, "kOptionsAddGraphic", Kind::Button, true, "Graphicicon"},
        {"nographictool", "kOptionsRemoveGraphicToolbar", nullptr, "kOptionsRemoveGraphic", Kind::Button, true,
         "NoGraphicicon"},
        {"iPhoto", "kLoadGraphic1", nullptr, "kLoadGraphic3", Kind::Button, true, "Photos"},
        {"shapetool", "kOptionsAddShapeToolbar", nullptr, "kOptionsAddShape", Kind::Button, true, "Shapeicon"},
        {"ToolItem4", nullptr, "Untitled", nullptr, Kind::FixedSpace, true, nullptr},
        {"relocatetool", "kEditRelocateWordToolbar", nullptr, "kEditRelocateWord", Kind::Button, true, "Relocateicon"},
        {"removewtool", "kEditRemoveWordToolbar", nullptr, "kEditRemoveWord", Kind::Button, true, "Removeicon"},
        {"manualtool", "kEditManualModeToolbar", nullptr, "kEditManualMode", Kind::Button, true, "Manualicon"},
        {"extrawords", "kAddExtraWordsToolbar", nullptr, "kAddExtraWordsTool", Kind::Button, true,
         "AddExtraWords_64x64"},
        {"ToolItem3", nullptr, "Untitled", nullptr, Kind::FixedSpace, true, nullptr},
        {"ExtraPuzzlesTool", "kExtraPuzzles2", nullptr, "kExtraPuzzles", Kind::Button, true, "Puzzlesicon"},
        {"ToolItem2", nullptr, "Untitled", nullptr, Kind::FlexibleSpace, true, nullptr},
        {"PrefsTool", nullptr, "Prefs", nullptr, Kind::Button, true, "settings32"},
        // The help item is built as a disabled gap: the bar shows no Help button.
        {"helptool", "kHelp", nullptr, "kHelp", Kind::FixedSpace, false, "Zorvethicon"},
    };

    for (const Row& r : rows) {
        QAction* a = nullptr;
        if (r.kind == Kind::Button)
            a = new QAction(this);
        else
            a = new Spacer(this, r.kind == Kind::FlexibleSpace);
        a->setObjectName(QLatin1String(r.name));
        a->setText(r.caption ? App::entry(QLatin1String(r.caption)) : QString::fromUtf8(r.literal));
        a->setEnabled(r.enabled);
        a->setProperty(kButtonProperty, r.kind == Kind::Button);
        const QString tip = r.helpTag ? App::entry(QLatin1String(r.helpTag)) : QString();
        // With an empty tip Qt falls back to the action's text, so the preferences button still
        // shows "Prefs" as its tip.
        a->setToolTip(tip);
        a->setStatusTip(tip);
        if (r.icon)
            // Read when first drawn, at the size the bar shows it.
            a->setIcon(namedIcon(QLatin1String(r.icon)));
        addAction(a);
    }

    // Must come after the last addAction and while captions and 32 pixel icons are in force;
    // measured earlier or in the icon style, the width would be too small and captions would be
    // shown where they do not fit.
    fullWidth_ = layout()->sizeHint().width();

    connect(this, &QToolBar::actionTriggered, this, [this](QAction* a) {
        if (isButton(a))
            emit Action(a);
    });
}

// The match is exact, case included: "Newtool" finds the first item, "newtool" gives nullptr.
QAction* Toolbar12::item(const QString& name) const {
    for (QAction* a : actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void Toolbar12::resizeEvent(QResizeEvent* e) {
    QToolBar::resizeEvent(e);
    fitButtons();
}

void Toolbar12::fitButtons() {
    // The limit itself still counts as fitting: if the captions need 1200 pixels, a bar of 1200
    // shows them and one of 1199 does not.
    const bool captions = width() >= fullWidth_;
    const Qt::ToolButtonStyle wanted = captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
    // Leaves early when the style is already right, so the heights below are taken only on the
    // change from captions to icons, never from buttons already without them.
    if (toolButtonStyle() == wanted)
        return;
    // The bar keeps its captioned height without the captions, so the window's content
    // keeps its size whichever way the buttons show.
    if (!captions) {
        // Has to run before the style changes, since height() must still be the captioned height.
        // Gaps are passed over.
        for (QAction* a : actions())
            if (QWidget* w = widgetForAction(a); w && isButton(a))
                w->setMinimumHeight(w->height());
    }
    setToolButtonStyle(wanted);
    setIconSize(captions ? QSize(32, 32) : QSize(28, 28));
}

// A null item, or an action that never got the property, counts as no button.
bool Toolbar12::isButton(const QAction* item) { return item && item->property(kButtonProperty).toBool(); }

} // namespace qv
