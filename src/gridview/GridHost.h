#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace qv {

// What the grid view asks of the window around its canvas: the canvas and window sizes,
// repaint requests, the system colours, the two file dialogs and the menu-enabling flags.
// The main window implements it. The defaults do nothing, or read the
// application palette, so a host overrides only what it has.
class GridHost {
public:
    virtual ~GridHost() = default;

    // Width and height of the grid canvas in whole pixels.
    virtual QSize canvasSize() const = 0;
    // Width of the main window; the highlight's pen is thicker in a wide window.
    virtual int windowWidth() const = 0;

    // Repaint requests of the grid canvas: at the next drawing, or at once.
    virtual void repaintCanvasLater() {}
    virtual void repaintCanvasNow() {}
    // Clears the canvas's tip text.
    virtual void clearCanvasTip() {}

    // The selected page of the word-list tabs (0 the placed words, 1 the unused words) and
    // a deferred repaint of the list on page `tab`.
    virtual int selectedTab() const { return 0; }
    virtual void repaintListLater(int tab) { (void)tab; }

    // Opens the manual placement window, which takes the word waiting in `manualtext`.
    virtual void showManualWnd() {}

    // The main window's menu-enabling flags: "Remove Graphic", the web page exports and
    // the four list exports.
    virtual void setNographicselected(bool on) { (void)on; }
    virtual void setNohtmlselected(bool on) { (void)on; }
    virtual void setNoexportselected(bool on) { (void)on; }

    // The open dialog of the add-graphic command, modal within the main window and
    // filtered to JPEG and PNG files. Returns the chosen path, or empty when cancelled.
    virtual QString choosePictureFile(const QString& startIn, const QString& title, const QString& prompt) {
        (void)startIn;
        (void)title;
        (void)prompt;
        return QString();
    }
    // The picture export: the user picks name, folder and format. True when it was saved.
    virtual bool exportPicture(const QImage& picture) {
        (void)picture;
        return false;
    }

    // Appearance: dark when the palette's window colour is dark.
    virtual bool darkMode() const;
    // The system colour of selected text's background.
    virtual QColor highlightColour() const;
    // The system's dark bevel colour.
    virtual QColor darkBevelColour() const;
};

} // namespace qv
