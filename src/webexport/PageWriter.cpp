#include "webexport/PageWriter.h"

#include "text/Messages.h"

#include <QSaveFile>

namespace qv {

WebPage& WebPage::line(const QString& text) {
    lines_.append(text);
    return *this;
}

WebPage& WebPage::line(std::initializer_list<QString> pieces) {
    QString joined;
    for (const QString& p : pieces)
        joined += p;
    lines_.append(joined);
    return *this;
}

QByteArray WebPage::bytes() const {
    QByteArray out;
    qsizetype size = 0;
    for (const QString& l : lines_)
        size += l.size() + 1;
    out.reserve(size + size / 4);
    for (const QString& l : lines_) {
        out += l.toUtf8();
        out += '\n';
    }
    return out;
}

QStringList fixedTextLines(const char* text) {
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    if (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

bool writePage(const QString& path, const WebPage& page) { return writeFileBytes(path, page.bytes()); }

bool writeFileBytes(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void showPageSavingError() {
    MessageOk(QStringLiteral("File Saving Error"),
              QStringLiteral("Problem saving the web page. The folder may be read-only or the disk full."));
}

bool savePageOrAlert(const QString& path, const WebPage& page) {
    if (writePage(path, page))
        return true;
    showPageSavingError();
    return false;
}

} // namespace qv
