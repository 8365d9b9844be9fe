#pragma once

#include "TranslationFiles.h"
#include "text/App.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QString>

namespace qv::test {

// Translation tables for a resource folder of a test's own, made as the build makes them: a
// Qt Linguist file per language compiled by Qt's lrelease into translations/.
class TranslationTables {
public:
    explicit TranslationTables(const QString& resourceDir) : dir_(resourceDir + QStringLiteral("/translations")) {
        QDir().mkpath(dir_);
    }

    // Writes the table of `language`: `entries` maps an entry's name ("kSolution") to its text,
    // `fixed` a fixed text's English to its text. False when lrelease fails.
    bool write(const QString& language, const QHash<QString, QString>& entries,
               const QHash<QString, QString>& fixed = {}) const {
        translations::TsFile file{language, {}, {}};
        translations::Context app{QStringLiteral("App"), {}};
        int count = 0;
        const App::Entry* all = App::entries(&count);
        for (int i = 0; i < count; ++i) {
            const QString name = QLatin1String(all[i].name);
            if (entries.contains(name))
                app.messages.append(finished(name, QString::fromUtf8(all[i].englishDefault), entries[name]));
        }
        translations::Context fixedTexts{QStringLiteral("FixedText"), {}};
        for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
            fixedTexts.messages.append(finished(QString(), it.key(), it.value()));
        file.contexts = {app, fixedTexts};
        const QString ts = dir_ + QStringLiteral("/quorvane_") + language + QStringLiteral(".ts");
        QFile f(ts);
        if (!f.open(QIODevice::WriteOnly) || f.write(translations::writeTs(file)) < 0)
            return false;
        f.close();
        QProcess lrelease;
        lrelease.start(QStringLiteral(QV_LRELEASE),
                       {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                        dir_ + QStringLiteral("/quorvane_") + language + QStringLiteral(".qm")});
        const bool made = lrelease.waitForFinished(60000) && lrelease.exitCode() == 0;
        QFile::remove(ts);
        return made;
    }

    // Names the languages whose tables translate every text, as the build lists them.
    bool listComplete(const QStringList& languages) const {
        QFile f(dir_ + QStringLiteral("/interface-languages.txt"));
        return f.open(QIODevice::WriteOnly) && f.write((languages.join(u'\n') + u'\n').toUtf8()) > 0;
    }

    // Every entry, each translated as `mark` followed by its English (which keeps its shape).
    static QHash<QString, QString> everyEntry(const QString& mark) {
        QHash<QString, QString> out;
        int count = 0;
        const App::Entry* all = App::entries(&count);
        for (int i = 0; i < count; ++i)
            out.insert(QLatin1String(all[i].name), mark + QString::fromUtf8(all[i].englishDefault));
        return out;
    }

private:
    static translations::Message finished(const QString& name, const QString& english, const QString& text) {
        translations::Message m;
        m.comment = name;
        m.source = english;
        m.translation = text;
        m.state = translations::Message::State::Finished;
        return m;
    }

    QString dir_;
};

} // namespace qv::test
