// The translators' files (resources-src/translations/quorvane_<lang>.ts): kept in step with the
// program's texts, each translation in the shape of its English, and read back by the program
// exactly as written.

#include "BuildPaths.h"
#include "TranslationFiles.h"
#include "support/EnglishCatalogue.h"
#include "text/App.h"
#include "text/Catalogue.h"
#include "text/FixedText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMultiHash>
#include <QRegularExpression>

#include <algorithm>
#include <iostream>

using namespace qv;
using namespace qv::translations;

namespace {

// The languages declared complete: every text of the program must be translated in each of
// them, or this suite fails. A translator adds the code here when the language is finished
// (English, the catalogue's own language, is complete by construction).
const QStringList kDeclaredComplete{"de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr"};

const QString kSourceDir = QStringLiteral(QV_SOURCE_DIR);
const QStringList kShipped{"de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr"};

QString tsPath(const QString& code) {
    return kSourceDir + QStringLiteral("/resources-src/translations/") + fileNameOfLanguage(code);
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TsFile tsOf(const QString& code) {
    TsFile file;
    QString error;
    EXPECT_TRUE(readTs(fileBytes(tsPath(code)), &file, &error)) << code.toStdString() << ": " << error.toStdString();
    return file;
}

QStringList languagesWithFiles() {
    QStringList out;
    for (const QString& f : QDir(kSourceDir + QStringLiteral("/resources-src/translations"))
                                .entryList({QStringLiteral("quorvane_*.ts")}, QDir::Files, QDir::Name))
        out << languageOfFileName(f);
    return out;
}

const QList<SourceText>& texts() {
    static const QList<SourceText> all = [] {
        QStringList errors;
        QList<SourceText> t = programTexts(kSourceDir, &errors);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        return t;
    }();
    return all;
}

struct Shape {
    qsizetype lineEnds, tabs;
    bool endsWithLineEnd, endsWithBlank, beginsWithBlank;
    QStringList placeholders; // %1, %2 ... in order of their number
    bool operator==(const Shape&) const = default;
};
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.lineEnds << " line end(s), " << s.tabs << " tab(s)" << (s.endsWithLineEnd ? ", ends with one" : "")
        << (s.endsWithBlank ? ", ends with a blank" : "") << (s.beginsWithBlank ? ", begins with a blank" : "")
        << ", placeholders [" << s.placeholders.join(u' ').toStdString() << "]";
}
Shape shapeOf(const QString& t) {
    QStringList placeholders;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%\\d+")).globalMatch(t))
        placeholders << m.captured();
    std::sort(placeholders.begin(), placeholders.end(),
              [](const QString& a, const QString& b) { return a.mid(1).toInt() < b.mid(1).toInt(); });
    return {t.count(u'\n'), t.count(u'\t'), t.endsWith(u'\n'), t.endsWith(u' '), t.startsWith(u' '), placeholders};
}

using CatalogueLanguage = qv::test::EnglishCatalogueTest;

} // namespace

TEST(TranslationFiles, EveryShippedLanguageHasAFileUpToDateWithTheProgramsTexts) {
    ASSERT_GT(texts().size(), 880);
    const QStringList languages = languagesWithFiles();
    for (const QString& code : kShipped)
        EXPECT_TRUE(languages.contains(code)) << code.toStdString();
    for (const QString& code : languages) {
        const QByteArray onDisk = fileBytes(tsPath(code));
        EXPECT_EQ(QString::fromUtf8(writeTs(merged(tsOf(code), texts()))), QString::fromUtf8(onDisk))
            << fileNameOfLanguage(code).toStdString()
            << " is not up to date with the program's texts: run `cmake --build BUILD --target translations`";
    }
}

// A printed sheet never mixes two languages: every shipped language translates all the texts
// printed in the print language.
TEST(TranslationFiles, EveryLanguageTranslatesThePrintedTexts) {
    for (const QString& code : languagesWithFiles()) {
        const QStringList lacking = untranslated(tsOf(code), texts());
        for (const QString& name : printedEntryNames())
            EXPECT_FALSE(lacking.contains(QStringLiteral("App ") + name)) << code.toStdString() << " lacks " << name.toStdString();
    }
}

// One suite per language file, so each language's state shows on its own in the test list.
class TranslationLanguage : public ::testing::TestWithParam<QString> {};

// Placeholders, line ends (and so the rows of a pop-up menu), tabs and edge blanks are what the
// program relies on; a translation that loses one breaks a window or a sheet.
TEST_P(TranslationLanguage, EveryTranslationKeepsTheShapeOfItsEnglish) {
    const QString code = GetParam();
    const TsFile file = tsOf(code);
    EXPECT_EQ(file.language, code);
    int checked = 0;
    for (const Context& c : file.contexts)
        for (const Message& m : c.messages) {
            if (m.state == Message::State::Vanished || m.translation.isEmpty())
                continue;
            ++checked;
            const std::string where = code.toStdString() + " " + c.name.toStdString() + " " +
                                      (m.comment.isEmpty() ? m.source : m.comment).toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
            EXPECT_FALSE(m.translation.contains(u'\r')) << where;
            EXPECT_EQ(shapeOf(m.translation), shapeOf(m.source)) << where;
        }
    std::cout << code.toStdString() << ": " << checked << " translations checked\n";
}

// What the language still lacks, listed. A language declared complete must lack nothing; any
// other is reported as skipped, with the count, until its translator finishes it.
TEST_P(TranslationLanguage, TranslatesEveryText) {
    const QString code = GetParam();
    const QStringList lacking = untranslated(tsOf(code), texts());
    if (lacking.isEmpty())
        return;
    QString list;
    for (const QString& l : lacking)
        list += QStringLiteral("\n  ") + QString(l).replace(u'\n', QStringLiteral("\\n"));
    const std::string summary = QStringLiteral("%1: %2 of %3 texts to translate (build/test/tools/qv_translations "
                                               "missing . %1 lists them):")
                                    .arg(code)
                                    .arg(lacking.size())
                                    .arg(texts().size())
                                    .toStdString();
    if (kDeclaredComplete.contains(code))
        FAIL() << "declared complete, but " << summary << list.toStdString();
    std::cout << summary << list.toStdString() << "\n";
    GTEST_SKIP() << summary << " not yet complete";
}

INSTANTIATE_TEST_SUITE_P(Files, TranslationLanguage, ::testing::ValuesIn(languagesWithFiles()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

TEST(TranslationFiles, EveryLanguageDeclaredCompleteHasAFile) {
    for (const QString& code : kDeclaredComplete)
        EXPECT_TRUE(languagesWithFiles().contains(code)) << code.toStdString() << " has no file";
}

// The build compiles the files into the tables the program reads: every finished translation
// comes back from the program's look-up exactly as written, and an unfinished one reads in
// English, or as a finished entry of the same English (the compiled table keeps one text for an
// English that only one of its entries translates). The interface runs in a language exactly
// when its file translates every text.
TEST_F(CatalogueLanguage, TheProgramReadsEveryFinishedTranslationAsWritten) {
    for (const QString& code : languagesWithFiles()) {
        Catalogue::setInterfaceLanguage(code);
        int finished = 0;
        const TsFile file = tsOf(code);
        QMultiHash<QString, QString> finishedOf; // English -> its finished entries' translations
        for (const Context& c : file.contexts)
            for (const Message& m : c.messages)
                if (c.name == QLatin1String(kCatalogueContext) && m.state == Message::State::Finished)
                    finishedOf.insert(m.source, m.translation);
        for (const Context& c : file.contexts)
            for (const Message& m : c.messages) {
                if (m.state == Message::State::Vanished)
                    continue;
                const bool shown = m.state == Message::State::Finished && !m.translation.isEmpty();
                finished += shown;
                const QString expected = shown ? m.translation : m.source;
                if (c.name == QLatin1String(kCatalogueContext)) {
                    const QString got = App::entry(m.comment, code);
                    EXPECT_TRUE(got == expected || (!shown && finishedOf.contains(m.source, got)))
                        << code.toStdString() << " " << m.comment.toStdString() << ": " << got.toStdString();
                    EXPECT_EQ(App::entry(m.comment, QStringLiteral("Default")), m.source) << m.comment.toStdString();
                } else {
                    EXPECT_EQ(fixedText(m.source.toUtf8().constData()), expected) << code.toStdString() << " "
                                                                                  << m.source.toStdString();
                }
            }
        EXPECT_GT(finished, 0) << code.toStdString();
        EXPECT_EQ(Catalogue::coversInterface(code), untranslated(tsOf(code), texts()).isEmpty()) << code.toStdString();
    }
}

// The print tables that came before the translators' files, checked once when their texts moved
// into the files.
TEST_F(CatalogueLanguage, PrintLanguageLookupsGiveTheOldTablesTexts) {
    const auto unescape = [](QStringView v) {
        QString out;
        for (qsizetype i = 0; i < v.size(); ++i) {
            if (v[i] == u'\\' && i + 1 < v.size()) {
                const QChar n = v[++i];
                out += n == u'n' ? u'\n' : n == u't' ? u'\t' : n;
            } else {
                out += v[i];
            }
        }
        return out;
    };
    for (const QString& code : kShipped) {
        QFile f(kSourceDir + QStringLiteral("/tests/data/printtables/") + code + QStringLiteral(".tsv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << code.toStdString();
        int compared = 0;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QString key = line.section(u'\t', 0, 0);
            ++compared;
            EXPECT_EQ(App::entry(key.mid(4), code), unescape(QStringView(line).mid(key.size() + 1)))
                << code.toStdString() << " " << key.toStdString();
        }
        EXPECT_EQ(compared, 54) << code.toStdString();
    }
}

TEST(TranslationGenerator, ReadsTheCatalogueAsTheProgramHoldsIt) {
    QString error;
    const auto entries = catalogueEntries(
        QString::fromUtf8(fileBytes(kSourceDir + QStringLiteral("/src/text/CatalogueEntries.inc"))), &error);
    int count = 0;
    const App::Entry* all = App::entries(&count);
    ASSERT_EQ(entries.size(), count) << error.toStdString();
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(entries[i].first, QLatin1String(all[i].name));
        EXPECT_EQ(entries[i].second, QString::fromUtf8(all[i].englishDefault)) << all[i].name;
    }
}

TEST(TranslationGenerator, CollectsEveryMarkedFixedText) {
    const struct {
        const char* code;
        QStringList found;
        bool error;
    } cases[] = {
        {R"(label->setText(fixedText("Current File:"));)", {"Current File:"}, false},
        {"caption = QV_FIXED_TEXT(\"Comm\");\ntip = QV_FIXED_TEXT( \"Communicative\"\n    \" Crossword\");",
         {"Comm", "Communicative Crossword"}, false},
        {R"(fixedText("Line one\nTab\there \"quoted\" \u00e9 \\ end"))", {"Line one\nTab\there \"quoted\" \u00e9 \\ end"}, false},
        {"// fixedText(\"In a comment\")\n/* QV_FIXED_TEXT(\"Nor here\") */ x = \"fixedText(\\\"in a string\\\")\";", {}, false},
        {"#define QV_FIXED_TEXT(text) text\nQString fixedText(const char* english);", {}, false},
        {R"(button->setText(fixedText(d.chooserCaption));)", {}, false},
        {R"(const char* c = QV_FIXED_TEXT(name);)", {}, true},
    };
    for (const auto& c : cases) {
        QStringList errors;
        EXPECT_EQ(fixedTextsIn(QString::fromUtf8(c.code), &errors), c.found) << c.code;
        EXPECT_EQ(!errors.isEmpty(), c.error) << c.code;
    }
}

// Updating a file keeps every translation, adds what is new unfinished, sends a translation
// whose English changed back to the translator with the English it was made for, and keeps
// what the program no longer has as vanished; updating again changes nothing.
TEST(TranslationGenerator, UpdatingKeepsTranslationsAndAddsNewTextsUnfinished) {
    using S = Message::State;
    const QByteArray before = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<!-- Glossary: Puzzle = Rätsel -->
<context>
    <name>App</name>
    <message>
        <source>Save</source>
        <comment>kFileSave</comment>
        <translatorcomment>as in Qt</translatorcomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Solution </source>
        <comment>kSolution</comment>
        <translation>Lösung </translation>
    </message>
    <message>
        <source>Gone</source>
        <comment>kGone</comment>
        <translation>Weg</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>Prefs</source>
        <translation type="unfinished">Einst</translation>
    </message>
</context>
</TS>
)";
    TsFile file;
    QString error;
    ASSERT_TRUE(readTs(before, &file, &error)) << error.toStdString();
    const QList<SourceText> now{
        {"App", "kFileSave", "Save", "Key App.kFileSave."},
        {"App", "kSolution", "Solution: ", "Key App.kSolution."},
        {"App", "kNew", "New text %1\n", "Key App.kNew."},
        {"FixedText", "", "Prefs", "Used in mainwindow."},
        {"FixedText", "", "Comm", "Used in dialogs."},
    };
    const TsFile after = merged(file, now);
    EXPECT_EQ(after.fileNotes, QStringList{" Glossary: Puzzle = Rätsel "});
    ASSERT_EQ(after.contexts.size(), 2);
    const QList<Message>& app = after.contexts[0].messages;
    ASSERT_EQ(app.size(), 4);
    EXPECT_EQ(app[0].translation, "Speichern");
    EXPECT_EQ(app[0].state, S::Finished);
    EXPECT_EQ(app[0].translatorNote, "as in Qt");
    EXPECT_EQ(app[0].note, "Key App.kFileSave.");
    EXPECT_EQ(app[1].source, "Solution: ");
    EXPECT_EQ(app[1].oldSource, "Solution ");
    EXPECT_EQ(app[1].translation, QStringLiteral("Lösung "));
    EXPECT_EQ(app[1].state, S::Unfinished);
    EXPECT_EQ(app[2].comment, "kNew");
    EXPECT_EQ(app[2].translation, "");
    EXPECT_EQ(app[2].state, S::Unfinished);
    EXPECT_EQ(app[3].comment, "kGone");
    EXPECT_EQ(app[3].translation, "Weg");
    EXPECT_EQ(app[3].state, S::Vanished);
    const QList<Message>& fixed = after.contexts[1].messages;
    ASSERT_EQ(fixed.size(), 2);
    EXPECT_EQ(fixed[0].translation, "Einst");
    EXPECT_EQ(fixed[0].state, S::Unfinished);
    EXPECT_EQ(fixed[1].source, "Comm");
    EXPECT_EQ(fixed[1].state, S::Unfinished);
    EXPECT_EQ(untranslated(after, now), (QStringList{"App kSolution", "App kNew", "FixedText \"Prefs\"", "FixedText \"Comm\""}));

    // Written and read back, it is the same file; updating it again changes nothing.
    TsFile reread;
    ASSERT_TRUE(readTs(writeTs(after), &reread, &error)) << error.toStdString();
    EXPECT_EQ(reread, after);
    EXPECT_EQ(writeTs(merged(reread, now)), writeTs(after));
    // A vanished text that comes back returns to the translator, its translation kept.
    const TsFile back = merged(after, now + QList<SourceText>{{"App", "kGone", "Gone", ""}});
    EXPECT_EQ(back.contexts[0].messages[3].translation, "Weg");
    EXPECT_EQ(back.contexts[0].messages[3].state, S::Unfinished);
}
