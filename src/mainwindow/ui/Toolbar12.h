#pragma once

#include <QToolBar>

class QAction;

namespace qv {

// The main window's toolbar: 25 named items, built once. Push buttons are QActions whose
// object name is the item's name; the gaps are widget actions holding an empty spacer,
// named and captioned like the rest. A press of a button raises Action with the item.
class Toolbar12 : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar12(QWidget* parent = nullptr);

    // The item of that name, or nullptr.
    QAction* item(const QString& name) const;
    // The 25 items, left to right.
    QList<QAction*> items() const { return actions(); }
    // Whether an item is a push button (the rest are gaps).
    static bool isButton(const QAction* item);

signals:
    void Action(QAction* item);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Shows every button on the bar: captions under the icons while they all fit the bar's
    // width, else the icons alone (their captions stay in the tips), never an overflow menu.
    void fitButtons();
    int fullWidth_ = 0; // the width every button needs with its caption
};

} // namespace qv
