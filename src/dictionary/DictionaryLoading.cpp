#include "dictionary/DictionaryLoading.h"

#include "text/App.h"
#include "text/Messages.h"
#include "dictionary/ADictionary.h"
#include "dictionary/DictionaryDatabase.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "wordlists/ListText.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <memory>

namespace qv {

bool SQLRead(const QString& file) {
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        alerts().showPlainMessage(QStringLiteral("Error found while creating the file"));
        return false;
    }
    QStringList lines;
    if (readDictionaryDatabase(file, dictionaryKeyText(), lines) != DictionaryReadResult::Read) {
        alerts().showPlainMessage(QStringLiteral("Error connecting to the database"));
        return false;
    }
    globals().tempwc = std::move(lines);
    return true;
}

bool loadDictionaryLanguage(const QString& fileName) {
    const QString path = dictionaryDatabasePath(fileName);
    if (!QFileInfo(path).isFile()) {
        MessageOk(App::kDictionaryError(), App::kDictionaryError2());
        return false;
    }
    if (!SQLRead(path))
        return false;
    globals().myDictionary = std::make_shared<ADictionary>(path);
    return true;
}

bool openCustomDictionary(const QString& path) {
    QFile f(path);
    QString text;
    bool ok = f.open(QIODevice::ReadOnly);
    if (ok) {
        const QByteArray data = f.readAll();
        ok = f.error() == QFileDevice::NoError;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(data);
        ok = ok && !utf8.hasError();
    }
    if (!ok) {
        globals().observer().showStandardCursor();
        MessageOkCancel(QStringLiteral("Dictionary Error"),
                        QStringLiteral("Problem loading dictionary. Please locate the file of the correct format. "
                                       "See the manual for format."));
        return false;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = splitLines(text);
    for (QString& l : lines)
        l = oneLine(l);
    Globals& g = globals();
    g.tempwc = std::move(lines);
    g.myDictionary = std::make_shared<ADictionary>(path);
    return true;
}

QStringList foundListLines(const QStringList& rows, bool wordsOnly) {
    QStringList lines;
    lines.reserve(rows.size());
    const auto& dict = globals().myDictionary;
    for (const QString& w : rows) {
        if (wordsOnly)
            lines << w;
        else
            lines << w + QStringLiteral(" : ") +
                         (dict ? dict->GetDefinition(w) : w + QStringLiteral(" is not in this Dictionary"));
    }
    return lines;
}

} // namespace qv
