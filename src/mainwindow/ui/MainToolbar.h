#pragma once

#include <QHash>
#include <QToolBar>

class QAction;

namespace qv {

class CommandTable;
struct CommandRow;

// The main window's toolbar: 25 named items, built once from the tool columns of the
// window's command table. Push buttons are QActions whose
// object name is the item's name; the gaps are widget actions holding an empty spacer,
// named and captioned like the rest.
class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolbar(const CommandTable& commands, QWidget* parent = nullptr);

    // The item built for a row of the table, or nullptr (a row without a toolbar item).
    QAction* toolOf(const CommandRow& row) const { return tools_.value(&row); }
    // The item of that name, or nullptr.
    QAction* item(const QString& name) const;
    // The 25 items, left to right.
    QList<QAction*> items() const { return actions(); }
    // Whether an item is a push button (the rest are gaps).
    static bool isButton(const QAction* item);
    // Shows every button on the bar: captions under the icons while they all fit the bar's
    // width, else the icons alone (their captions stay in the tips), smaller icons on a bar
    // narrower still (an 800-pixel screen), never an overflow menu.
    // The window calls it once the bar has the width it opens at, before it is first shown,
    // so the bar is first laid out in the style it opens with; later its resizing calls it.
    void fitButtons();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    int fullWidth_ = 0; // the width every button needs with its caption
    int iconsWidth_ = 0; // the width every button needs as an icon alone, at its usual size
    int captionedHeight_ = 0; // the height of a button with its caption
    QHash<const CommandRow*, QAction*> tools_;
};

} // namespace qv
