#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qv {

// One web page as the exports build it: whole lines in order. Written out it is UTF-8
// without a byte-order mark, each line ended by LF.
class WebPage {
public:
    // Appends one whole line; the pieces are joined with nothing between them.
    WebPage& line(const QString& text);
    WebPage& line(std::initializer_list<QString> pieces);

    const QStringList& lines() const { return lines_; }
    QByteArray bytes() const;

private:
    QStringList lines_;
};

// A fixed stretch of page text kept as one raw string, a line of the page per line of the
// string: its lines, without the empty first and last ones the raw string's own line
// breaks make.
QStringList fixedTextLines(const char* text);

// Writes the page to `path` as one atomic step: the file is replaced whole or left as it
// was, never half written. False when it could not be written.
bool writePage(const QString& path, const WebPage& page);
// Writes `data` to `path` in the same atomic way.
bool writeFileBytes(const QString& path, const QByteArray& data);

// The alert of a page that could not be written: "File Saving Error".
void showPageSavingError();

// Writes the page and, when that fails, shows the saving alert. True when written.
bool savePageOrAlert(const QString& path, const WebPage& page);

} // namespace qv
