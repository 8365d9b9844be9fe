// Every text a window or a sheet shows comes from the catalogue, so the interface and print
// language tables can translate it: the program's sources hand no English literal to an alert,
// a window's caption, a control's caption or tip, a file dialog or a printed sheet, and every
// catalogue entry the sources name by key exists.

#include "BuildPaths.h"
#include "text/App.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace qv;

namespace {

QString sourceRoot() { return QStringLiteral(QV_SOURCE_DIR "/src"); }

// The program's sources, without their comments (string contents are kept).
QHash<QString, QString> sources() {
    QHash<QString, QString> out;
    QDirIterator it(sourceRoot(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    static const QRegularExpression stringOrComment(
        QStringLiteral(R"re("(?:[^"\\\n]|\\.)*"|//[^\n]*|/\*.*?\*/)re"), QRegularExpression::DotMatchesEverythingOption);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        QString stripped;
        qsizetype at = 0;
        for (auto m = stringOrComment.globalMatch(text); m.hasNext();) {
            const auto hit = m.next();
            stripped += text.mid(at, hit.capturedStart() - at);
            if (hit.captured().startsWith(u'"'))
                stripped += hit.captured();
            at = hit.capturedEnd();
        }
        stripped += text.mid(at);
        out.insert(QDir(sourceRoot()).relativeFilePath(path), stripped);
    }
    return out;
}

// The places a text reaches the user, each with a literal as its text argument: the first
// argument of a caption, tip, title or drawing call, any argument of an alert or of a control
// made by the option windows' control maker, and a file dialog's title or prompt.
QStringList literalsShownToTheUser(const QString& source) {
    static const QString literal =
        QStringLiteral(R"re((?:QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8|tr)\(\s*"((?:[^"\\]|\\.)*)")re");
    static const QRegularExpression firstArgument(
        QStringLiteral(R"re(\b(?:setWindowTitle|setToolTip|setPlaceholderText|setStatusTip|drawString|DrawCenter|)re"
                       R"re(DrawLeft|DrawRight|setTitle|setText|addItem|addTopLevelItem|)re"
                       R"re(new\s+Q(?:Label|PushButton|CheckBox|RadioButton|GroupBox))\s*\(\s*)re") +
        literal);
    static const QRegularExpression anyArgument(
        QStringLiteral(R"re(\b(?:MessageOk|MessageOkCancel|MessageSelect|showPlainMessage|)re"
                       R"re(make\.(?:label|check|radio|button|group|popup|field))\s*\([^;]*?)re") +
        literal);
    static const QRegularExpression assigned(QStringLiteral(R"re(\.\s*(?:title|prompt)\s*=\s*)re") + literal);
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (const QRegularExpression* re : {&firstArgument, &anyArgument, &assigned})
        for (auto m = re->globalMatch(source); m.hasNext();) {
            const QString text = m.next().captured(1);
            if (words.match(text).hasMatch())
                found << text;
        }
    return found;
}

TEST(UserTexts, NoEnglishLiteralReachesAnAlertAWindowOrASheet) {
    const QHash<QString, QString> all = sources();
    ASSERT_GT(all.size(), 100);
    QStringList offenders;
    for (auto it = all.begin(); it != all.end(); ++it)
        for (const QString& text : literalsShownToTheUser(it.value()))
            offenders << it.key() + QStringLiteral(": ") + text;
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

// The check above finds what it is meant to find.
TEST(UserTexts, TheScanFindsLiteralsInEveryKindOfPlace) {
    const struct {
        const char* code;
        bool flagged;
    } cases[] = {
        {R"(MessageOk(QStringLiteral("Words Left Out"), text);)", true},
        {R"(MessageOkCancel(  QStringLiteral("Dictionary Error"),)", true},
        {R"(setWindowTitle(QStringLiteral("Find-A-Word Printing Options"));)", true},
        {R"(label->setToolTip(QLatin1String("Save the current import"));)", true},
        {R"(auto* l = new QLabel(QStringLiteral("Current File:"), this);)", true},
        {R"(g.drawString(QStringLiteral("Solution:"), 60, y);)", true},
        {R"(request.prompt = QStringLiteral("Open a Wordlist Text File");)", true},
        {R"(MessageOk(App::kWordsLeftOut(), explanation);)", false},
        {R"(setWindowTitle(App::kPrintTitle());)", false},
        {R"(g.drawString(QStringLiteral(" "), 60, y);)", false},
        {R"(setObjectName(QStringLiteral("BreakBtn"));)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!literalsShownToTheUser(QString::fromUtf8(c.code)).isEmpty(), c.flagged) << c.code;
}

// The menu and the toolbar name their captions by key: a key without an entry would show an
// empty item.
TEST(UserTexts, EveryCatalogueKeyTheSourcesNameExists) {
    const QHash<QString, QString> all = sources();
    static const QRegularExpression key(QStringLiteral(R"re("(k[A-Z][A-Za-z0-9]*)")re"));
    QStringList missing;
    int named = 0;
    for (auto it = all.begin(); it != all.end(); ++it) {
        for (auto m = key.globalMatch(it.value()); m.hasNext();) {
            const QString name = m.next().captured(1);
            ++named;
            bool found = false;
            App::entry(name, QStringLiteral("Default"), &found);
            if (!found)
                missing << it.key() + QStringLiteral(": ") + name;
        }
    }
    EXPECT_GT(named, 100);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
}

} // namespace
