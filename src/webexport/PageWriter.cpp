/*
 * Collects a web page line by line, turns it into bytes and saves it. The line functions return
 * the page itself, so calls can be chained; savePageOrAlert is writePage with an alert on failure.
 */
#include "webexport/PageWriter.h"
#include "text/App.h"

#include "platform/SaveFile.h"
#include "text/Messages.h"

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
    // The size counts UTF-16 units, and an accented letter takes two bytes or more in UTF-8: the
    // extra quarter saves most regrowing, and the array still grows if it is too little.
    out.reserve(size + size / 4);
    for (const QString& l : lines_) {
        out += l.toUtf8();
        out += '\n';
    }
    return out;
}

QStringList fixedTextLines(const char* text) {
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    // One empty line at most goes from each end, so further blank lines stay in the page.
    if (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

bool writePage(const QString& path, const WebPage& page) {
    return writeFileWhole(path, page.bytes());
}

void showPageSavingError() {
    MessageOk(App::kFileSavingError(),
              App::kProblemSavingTheWeb());
}

bool savePageOrAlert(const QString& path, const WebPage& page) {
    if (writePage(path, page))
        return true;
    showPageSavingError();
    return false;
}

} // namespace qv
