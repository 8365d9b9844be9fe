// Keeps the translators' files in step with the program's texts:
//     qv_translations update SOURCE_DIR [LANG...]  brings every resources-src/translations/
//                                                  quorvane_<lang>.ts up to date, making one
//                                                  for each LANG named that has none yet
//     qv_translations check SOURCE_DIR             fails, naming them, when update would change
//                                                  a file
//     qv_translations missing SOURCE_DIR [LANG...] lists what each language lacks
//     qv_translations status SOURCE_DIR OUT        writes the languages that translate every
//                                                  text, one code a line (the build's list of
//                                                  languages the interface can run in)
#include "TranslationFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

using namespace qv::translations;

namespace {

void say(std::FILE* to, const QString& text) { std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), to); }

QString translationsDir(const QString& sourceDir) { return sourceDir + QStringLiteral("/resources-src/translations"); }

// The file pattern is only a first sieve; languageOfFileName decides what counts as a language.
// Sorting by name keeps the order the same from run to run, which the list written by status
// depends on.
QStringList languagesIn(const QString& dir) {
    QStringList out;
    for (const QString& f : QDir(dir).entryList({QStringLiteral("quorvane_*.ts")}, QDir::Files, QDir::Name))
        if (const QString code = languageOfFileName(f); !code.isEmpty())
            out << code;
    return out;
}

bool load(const QString& path, const QString& code, TsFile* file) {
    QFile f(path);
    // A file that does not exist is no failure: it loads as an empty one for this language. That
    // is how update starts a new language and how missing lists every text for it.
    if (!f.exists()) {
        *file = TsFile{code, {}, {}};
        return true;
    }
    QString error;
    // `error` is filled only by readTs, so when it is empty the file could not be opened and the
    // reason comes from the file itself.
    if (!f.open(QIODevice::ReadOnly) || !readTs(f.readAll(), file, &error)) {
        say(stderr, QStringLiteral("qv_translations: %1: %2").arg(path, error.isEmpty() ? f.errorString() : error));
        return false;
    }
    // A file that names no language takes the one from its file name, so that writeTs has a code
    // to write.
    if (file->language.isEmpty())
        file->language = code;
    return true;
}

// QSaveFile writes to a temporary file and replaces the target on commit, so a write that fails
// halfway leaves the translators' file as it was.
bool save(const QString& path, const QByteArray& data) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        say(stderr, QStringLiteral("qv_translations: cannot write %1").arg(path));
        return false;
    }
    return true;
}

// Returns the exit code: 0 for success, 1 when the work failed or check found a stale file, and 2
// for a wrong call.
int run(const QStringList& args) {
    if (args.size() < 2) {
        say(stderr, QStringLiteral("usage: qv_translations update|check|missing|status SOURCE_DIR [...]"));
        return 2;
    }
    const QString command = args[0];
    const QString sourceDir = args[1];
    QStringList errors;
    const QList<SourceText> texts = programTexts(sourceDir, &errors);
    for (const QString& e : errors)
        say(stderr, QStringLiteral("qv_translations: src/") + e);
    // Stops before any .ts file is touched. Merging an incomplete list would mark the texts it
    // lacks as vanished in every language.
    if (texts.isEmpty() || !errors.isEmpty())
        return 1;
    const QString dir = translationsDir(sourceDir);
    QStringList languages = languagesIn(dir);

    if (command == QLatin1String("update") || command == QLatin1String("check")) {
        const bool update = command == QLatin1String("update");
        // Languages named on the command line join those that have a file. With check, a named
        // language without a file is reported as not up to date.
        for (const QString& code : args.mid(2))
            if (!languages.contains(code))
                languages << code;
        // A language that fails is remembered and the loop goes on, so one run reports on all of
        // them.
        bool ok = true;
        for (const QString& code : languages) {
            const QString path = dir + QLatin1Char('/') + fileNameOfLanguage(code);
            TsFile file;
            if (!load(path, code, &file)) {
                ok = false;
                continue;
            }
            const TsFile fresh = merged(file, texts);
            const QByteArray data = writeTs(fresh);
            // Compares the bytes, so a difference in layout alone also counts as a change. A file
            // that cannot be opened counts as different.
            QFile old(path);
            const bool same = old.open(QIODevice::ReadOnly) && old.readAll() == data;
            if (update) {
                // A file already up to date is not written again and keeps its time stamp.
                if (!same && !save(path, data))
                    ok = false;
                say(stdout, QStringLiteral("%1: %2 texts, %3 to translate")
                                .arg(code)
                                .arg(texts.size())
                                .arg(untranslated(fresh, texts).size()));
            } else if (!same) {
                say(stderr, QStringLiteral("%1 is not up to date with the program's texts: run qv_translations update")
                                .arg(QDir(sourceDir).relativeFilePath(path)));
                ok = false;
            }
        }
        return ok ? 0 : 1;
    }
    if (command == QLatin1String("missing")) {
        const QStringList wanted = args.size() > 2 ? args.mid(2) : languages;
        for (const QString& code : wanted) {
            TsFile file;
            if (!load(dir + QLatin1Char('/') + fileNameOfLanguage(code), code, &file))
                return 1;
            const QStringList lacking = untranslated(file, texts);
            say(stdout, QStringLiteral("%1: %2 of %3 texts to translate").arg(code).arg(lacking.size()).arg(texts.size()));
            // Line breaks inside a text are shown as \n, so that each text takes one line of the
            // output.
            for (const QString& l : lacking)
                say(stdout, QStringLiteral("  ") + QString(l).replace(u'\n', QStringLiteral("\\n")));
        }
        return 0;
    }
    if (command == QLatin1String("status") && args.size() == 3) {
        QByteArray list = "# The languages whose table translates every text of the interface, one code a line.\n";
        for (const QString& code : languages) {
            TsFile file;
            if (!load(dir + QLatin1Char('/') + fileNameOfLanguage(code), code, &file))
                return 1;
            // A single missing, unfinished or empty translation keeps a language off the list.
            if (untranslated(file, texts).isEmpty())
                list += code.toUtf8() + '\n';
        }
        QFile old(args[2]);
        // With the same contents the file is left alone, so its time stamp does not set off build
        // steps that depend on it.
        if (old.open(QIODevice::ReadOnly) && old.readAll() == list)
            return 0;
        old.close();
        return save(args[2], list) ? 0 : 1;
    }
    say(stderr, QStringLiteral("qv_translations: unknown command %1").arg(command));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Drops the program's name, so args[0] in run is the command.
    return run(app.arguments().mid(1));
}
