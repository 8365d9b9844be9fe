#pragma once

#include <QComboBox>
#include <QStringList>

namespace qv {

// A pop-up menu of the installed font families, in the order the system lists them. It fills
// itself when it opens, can select a font by name (any letter case), and reports the name of
// the font the user picks. A selection made by the program reports nothing.
class FontPopup : public QComboBox {
    Q_OBJECT
public:
    explicit FontPopup(QWidget* parent = nullptr);

    // Lists the system's font families (QFontDatabase::families()), then raises Open.
    void Event_Open();
    // Lists `families` as they come: no sorting, filtering or removal of duplicates.
    void Event_Open(const QStringList& families);

    // Selects the row of `name` when it is listed; otherwise the row of the face the system
    // uses for that name, when that one is listed.
    void setToFont(const QString& name);
    // The installed face that text asked for in `name` is drawn with (empty for no name).
    static QString fontUsedFor(const QString& name);
    bool fontAvailable(const QString& name) const;
    // The row showing `name` (letter case aside), or -1.
    int fontIndex(const QString& name) const;

    // One empty entry, then the name of each row: entry r + 1 is row r's name.
    QStringList fonts{QString()};

signals:
    // Once every row is there, so the owner can select its starting font.
    void Open();
    // The user picked a row: the name that row shows.
    void FontSelected(const QString& name);

private:
    void Event_Change(int row);
};

} // namespace qv
