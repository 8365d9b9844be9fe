#include "preferences/ui/FontPopup.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace qv {

FontPopup::FontPopup(QWidget* parent) : QComboBox(parent) {
    // Only the user's pick reports a font.
    connect(this, &QComboBox::activated, this, &FontPopup::Event_Change);
}

void FontPopup::Event_Open() { Event_Open(QFontDatabase::families()); }

void FontPopup::Event_Open(const QStringList& families) {
    for (const QString& name : families) {
        fonts << name;
        addItem(name);
    }
    // No row is chosen until a name selects one: a font that is not installed shows none.
    setCurrentIndex(-1);
    emit Open();
}

void FontPopup::setToFont(const QString& name) {
    if (fontAvailable(name)) {
        setCurrentIndex(fontIndex(name));
        return;
    }
    // A font that is not installed prints in the face the system puts in its place; the
    // pop-up names that face rather than showing nothing.
    if (const QString used = fontUsedFor(name); fontAvailable(used))
        setCurrentIndex(fontIndex(used));
}

QString FontPopup::fontUsedFor(const QString& name) {
    if (name.trimmed().isEmpty())
        return QString();
    return QFontInfo(QFont(name)).family();
}

bool FontPopup::fontAvailable(const QString& name) const { return fontIndex(name) != -1; }

int FontPopup::fontIndex(const QString& name) const {
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        if (fonts[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i) - 1;
    }
    return -1;
}

void FontPopup::Event_Change(int row) {
    if (row >= 0 && row + 1 < fonts.size())
        emit FontSelected(fonts[row + 1]);
}

} // namespace qv
