#include "app/Pictures.h"

#include "text/Catalogue.h"

#include <QHash>

namespace qv {

QImage namedPicture(const QString& name) {
    static QHash<QString, QImage> cache;
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return it.value();
    QImage img;
    // Names are our own fixed identifiers; refuse anything that could step out of the folder.
    if (!name.contains(u'/') && !name.contains(u'\\') && !name.startsWith(u'.'))
        // The format is named: left to guess, the reader would first load every image plug-in
        // to ask it about the file, which costs the start-up more than decoding the pictures.
        img.load(resourceDir() + QStringLiteral("/pictures/") + name + QStringLiteral(".png"), "PNG");
    cache.insert(name, img);
    return img;
}

} // namespace qv
