/*
 * Gathers the program's English texts from its source tree and keeps Qt Linguist files in step
 * with them. programTexts parses the catalogue, scans the sources for uses and marked literals,
 * and returns a list of SourceText with notes for the translator. readTs and writeTs turn a .ts
 * file into a TsFile and back, and merged joins such a file to the list by context and message
 * key. untranslated looks messages up by the same keys, so it can be given a file just loaded or
 * one just merged. Apart from patterns and a name list built once, the functions share no state.
 */
#include "TranslationFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace qv::translations {

namespace {

// Gives -1 for anything but an ASCII hex digit, so the escape readers use it both as the test and
// as the value.
int hexValue(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// One literal from its opening quote; the bytes between quotes are UTF-8 as the compiler
// reads the source, escapes included.
bool readOneLiteral(const QString& code, qsizetype& at, QByteArray& bytes) {
    // On failure `at` and `bytes` may already have moved on. readStringLiterals therefore passes
    // in its own copies and drops them when this returns false.
    if (at >= code.size() || code[at] != u'"')
        return false;
    ++at;
    while (at < code.size() && code[at] != u'"') {
        const QChar c = code[at++];
        // A literal cannot run over a raw line end. Stopping here keeps an unpaired quote from
        // swallowing the lines that follow.
        if (c == u'\n')
            return false;
        if (c != u'\\') {
            bytes += QString(c).toUtf8();
            continue;
        }
        if (at >= code.size())
            return false;
        const QChar e = code[at++];
        switch (e.unicode()) {
        case 'n': bytes += '\n'; break;
        case 't': bytes += '\t'; break;
        case 'r': bytes += '\r'; break;
        case '0': bytes += '\0'; break;
        case '"': case '\\': case '\'': case '?': bytes += char(e.unicode()); break;
        case 'x': {
            // Takes one or two digits and adds one raw byte, not a character: \xC3\xA9 adds the
            // bytes 195 and 169, which become a single é when the whole run is decoded as UTF-8.
            int v = 0, digits = 0;
            while (at < code.size() && hexValue(code[at]) >= 0 && digits < 2) {
                v = v * 16 + hexValue(code[at++]);
                ++digits;
            }
            if (digits == 0)
                return false;
            bytes += char(v);
            break;
        }
        case 'u': case 'U': {
            const int want = e == u'u' ? 4 : 8;
            char32_t v = 0;
            for (int k = 0; k < want; ++k) {
                if (at >= code.size() || hexValue(code[at]) < 0)
                    return false;
                v = v * 16 + char32_t(hexValue(code[at++]));
            }
            bytes += QString::fromUcs4(&v, 1).toUtf8();
            break;
        }
        // An escape not listed above rejects the whole literal, so a text is never collected with
        // a wrongly read character in it.
        default:
            return false;
        }
    }
    // The code ended before the closing quote.
    if (at >= code.size())
        return false;
    ++at; // the closing quote
    return true;
}

// The code with its comments blanked out (line ends kept), so markers named in a comment are
// not taken for markers; string and character literals are left as they are.
QString withoutComments(const QString& code) {
    // Works on a copy of the same length and only overwrites characters with blanks, so every
    // offset and line number in the result also holds for the original code.
    QString out = code;
    enum { Code, Line, Block, String, Char } state = Code;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        const QChar next = i + 1 < out.size() ? out[i + 1] : QChar();
        switch (state) {
        case Code:
            if (c == u'/' && next == u'/') {
                state = Line;
                out[i] = u' ';
            } else if (c == u'/' && next == u'*') {
                state = Block;
                out[i] = u' ';
            } else if (c == u'"') {
                state = String;
            } else if (c == u'\'') {
                state = Char;
            }
            break;
        // The line end closes the comment and is itself kept, which the line count in fixedTextsIn
        // relies on.
        case Line:
            if (c == u'\n')
                state = Code;
            else
                out[i] = u' ';
            break;
        case Block:
            if (c == u'*' && next == u'/') {
                // Both characters of the closing mark are blanked and the second is skipped, so
                // its slash cannot be taken for the start of another comment.
                out[i] = out[i + 1] = u' ';
                ++i;
                state = Code;
            } else if (c != u'\n') {
                out[i] = u' ';
            }
            break;
        case String:
        case Char:
            // Skipping the character after a backslash keeps \" from closing a string. A line end
            // also returns to Code, so an unpaired quote, such as the digit separator in 1'000,
            // affects its own line at most.
            if (c == u'\\')
                ++i;
            else if ((state == String && c == u'"') || (state == Char && c == u'\'') || c == u'\n')
                state = Code;
            break;
        }
    }
    return out;
}

// Returns a null text when the file cannot be opened. For the catalogue that leads to an empty
// entry list, which programTexts reports.
QString readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// A catalogue entry is known by its name alone, so its translation is still found after its
// English changes. A fixed text is known by its English, so rewording it makes a new message and
// leaves the old one to vanish. The prefixes keep an entry named kDown ("C:kDown") apart from a
// fixed text reading kDown ("S:kDown").
QString messageKey(const QString& comment, const QString& source) {
    return comment.isEmpty() ? QStringLiteral("S:") + source : QStringLiteral("C:") + comment;
}

// What a translator must keep of the English text's shape, said plainly.
QStringList shapeNotes(const QString& english, bool popup) {
    QStringList notes;
    // A final line break closes the last row and does not open another: "a\nb" gives 1 + 1 = 2
    // lines, and "a\nb\n" gives 2 + 0 = 2.
    const qsizetype lines = english.count(u'\n') + (english.endsWith(u'\n') ? 0 : 1);
    if (popup)
        notes << QStringLiteral("The rows of a pop-up menu, one a line: keep all %1 lines, in this order.").arg(lines);
    else if (english.count(u'\n') > 0)
        notes << QStringLiteral("Keep every line break (%1).").arg(english.count(u'\n'));
    if (english.endsWith(u'\n'))
        notes << QStringLiteral("Ends with a line break: keep it.");
    // Each placeholder is named once, in order of first appearance: "%2 of %1, %2" gives "%2, %1".
    QStringList placeholders;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%\\d+")).globalMatch(english))
        if (!placeholders.contains(m.captured()))
            placeholders << m.captured();
    if (!placeholders.isEmpty())
        notes << QStringLiteral("Keep %1: the program puts a text or number in its place; the order may change.")
                     .arg(placeholders.join(QStringLiteral(", ")));
    if (english.startsWith(u' '))
        notes << QStringLiteral("Begins with a blank: keep it.");
    if (english.endsWith(u' '))
        notes << QStringLiteral("Ends with a blank: keep it (a number or text follows without a blank of its own).");
    if (english.contains(u'\t'))
        notes << QStringLiteral("A tab separates the two column headings: keep it.");
    if (english.contains(QStringLiteral("&&")))
        notes << QStringLiteral("&& shows as one &: write && for an ampersand.");
    if (english.endsWith(QStringLiteral("...")))
        notes << QStringLiteral("Ends in three full stops, not an ellipsis character.");
    return notes;
}

// Names at most four files to keep the note short: with six files it gives the first four and "
// and 2 more". Callers pass the files sorted, so the same four are named on each run.
QString usedIn(const QStringList& files) {
    constexpr qsizetype kNamed = 4;
    QString text = files.mid(0, kNamed).join(QStringLiteral(", "));
    if (files.size() > kNamed)
        text += QStringLiteral(" and %1 more").arg(files.size() - kNamed);
    return text;
}

} // namespace

// The bytes of all adjoining literals are collected first and decoded together at the end, so a
// UTF-8 sequence split between two literals still gives one character.
QString readStringLiterals(const QString& code, qsizetype at, qsizetype* end) {
    QByteArray bytes;
    qsizetype i = at;
    if (!readOneLiteral(code, i, bytes))
        return QString();
    for (;;) {
        // Looks ahead with j and moves i only once another literal has been read in full. For
        // `"ab" "cd" )` the text is abcd and `end` lies right after the last quote, before the
        // blank.
        qsizetype j = i;
        while (j < code.size() && code[j].isSpace())
            ++j;
        // A separate buffer, so a following literal that turns out to be malformed adds nothing to
        // the text already read.
        QByteArray more;
        if (j >= code.size() || code[j] != u'"' || !readOneLiteral(code, j, more))
            break;
        bytes += more;
        i = j;
    }
    if (end)
        *end = i;
    QString text = QString::fromUtf8(bytes);
    // Null is the sign for "no literal here", so a valid literal with nothing between its quotes
    // has to come back as an empty text that is not null.
    if (text.isNull())
        text = QString(QStringLiteral(""));
    return text;
}

QList<QPair<QString, QString>> catalogueEntries(const QString& incText, QString* error) {
    QList<QPair<QString, QString>> out;
    // The form is strict: the macro starts the line, the name begins with k, and one blank follows
    // the comma. The match then ends exactly at the opening quote, where readStringLiterals must
    // start.
    static const QRegularExpression entry(QStringLiteral("^QV_CATALOGUE_ENTRY\\((k[A-Za-z0-9]+), "));
    const QStringList lines = incText.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (line.isEmpty() || line.startsWith(QStringLiteral("//")))
            continue;
        const QRegularExpressionMatch m = entry.match(line);
        qsizetype end = 0;
        const QString text = m.hasMatch() ? readStringLiterals(line, m.capturedEnd(), &end) : QString();
        // Nothing but the closing parenthesis may follow the literal, so a trailing blank, comment
        // or carriage return makes the line an error. One bad line drops the whole list: a partial
        // one would make the entries left out look removed from the program.
        if (text.isNull() || line.mid(end) != QStringLiteral(")")) {
            if (error)
                *error = QStringLiteral("CatalogueEntries.inc:%1: not an entry line").arg(n + 1);
            return {};
        }
        out.append({m.captured(1), text});
    }
    return out;
}

QStringList fixedTextsIn(const QString& code, QStringList* errors) {
    QStringList out;
    const QString bare = withoutComments(code);
    // The word boundary keeps longer names that merely end in a marker from matching. The blanks
    // after the parenthesis may include line ends, so the literal may stand on the next line.
    static const QRegularExpression marker(QStringLiteral("\\b(fixedText|QV_FIXED_TEXT)\\s*\\(\\s*"));
    for (const QRegularExpressionMatch& m : marker.globalMatch(bare)) {
        // On the first line lastIndexOf finds nothing and gives -1, which makes the line start 0.
        const qsizetype lineStart = bare.lastIndexOf(u'\n', m.capturedStart()) + 1;
        if (bare.mid(lineStart).trimmed().startsWith(u'#'))
            continue; // the marker's own definition
        qsizetype end = 0;
        const QString text = readStringLiterals(bare, m.capturedEnd(), &end);
        if (!text.isNull()) {
            out << text;
            continue;
        }
        // fixedText(variable) looks up a text marked where it was written; the mark itself
        // must hold the literal.
        if (m.captured(1) == QLatin1String("QV_FIXED_TEXT") && errors)
            *errors << QStringLiteral("line %1: QV_FIXED_TEXT takes a string literal")
                           .arg(bare.left(m.capturedStart()).count(u'\n') + 1);
    }
    return out;
}

// Built on the first call and shared afterwards. In this file it only decides which entries get
// the note about the print language, so a name added here changes the notes and with them every
// generated file.
const QStringList& printedEntryNames() {
    static const QStringList names = [] {
        QStringList keys{"kWordList", "kWordListSolution", "kSolution", "kAcross", "kDown", "kContinued",
                         "kAcrossAnswers", "kDownAnswers1", "kLevel", "kWSCodeCracker", "kWSCodeCracker1",
                         "kWSCodeCracker2", "kInstruct",
                         // headings and lines of the word games, the clue find-a-word and the word lists
                         "kPuzzleClues", "kPuzzleCluesPage", "kCont", "kJumbleWords", "kJumbleClues",
                         "kSecretJumbleClue", "kNoClueAvailable", "kNoClueAvailable2", "kSolution2",
                         "kScrambledWords", "kScrambleClues", "kExtraCodeWords", "kCodeWordClues", "kSecretCodeClue",
                         "kCodeTable", "kColumnA", "kColumnB",
                         // the direction hint joined to a find-a-word's instructions
                         "kHint", "kDirections",
                         // the names a web page gives its grid, letter boxes, clues and frames
                         "kWebBoxWord", "kWebBoxPlace", "kWebGrid", "kWebClues", "kWebMessagesFrame",
                         "kWebPuzzleFrame"};
        // Adds kInstruct1 to kInstruct16; kInstruct without a number is in the list above.
        for (int i = 1; i <= 16; ++i)
            keys << QStringLiteral("kInstruct%1").arg(i);
        return keys;
    }();
    return names;
}

QList<SourceText> programTexts(const QString& sourceDir, QStringList* errors) {
    const QString srcDir = sourceDir + QStringLiteral("/src");
    const QString inc = srcDir + QStringLiteral("/text/CatalogueEntries.inc");
    QString error;
    const auto entries = catalogueEntries(readAll(inc), &error);
    // An empty list means either a malformed line, in which case `error` says which, or a file
    // that could not be read or holds no entries. Nothing is returned in either case, as going on
    // would drop the whole catalogue.
    if (entries.isEmpty()) {
        if (errors)
            *errors << (error.isEmpty() ? QStringLiteral("cannot read %1").arg(inc) : error);
        return {};
    }

    // Where each entry is used, which entries fill pop-up menus, and the fixed texts.
    QStringList files;
    QDirIterator it(srcDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The order in which a directory is walked is not fixed. Sorting makes the file names in the
    // notes and the order of the fixed texts the same on each run, without which the byte
    // comparison in the check command would report changes that are none.
    std::sort(files.begin(), files.end());
    QHash<QString, QStringList> uses;
    QSet<QString> popups;
    QList<QPair<QString, QStringList>> fixed; // text, files
    // Matched against the code as it stands, comments included, so a name mentioned in a comment
    // counts as a use too.
    static const QRegularExpression name(QStringLiteral("\\bk[A-Z][A-Za-z0-9]*\\b"));
    // An entry counts as a pop-up menu when its call is split on the spot, as in
    // kName(...).split(. Arguments that contain parentheses of their own do not match.
    static const QRegularExpression popup(QStringLiteral("\\b(k[A-Za-z0-9]+)\\([^()]*\\)\\.split\\("));
    for (const QString& path : files) {
        // Drops the source folder and the slash after it, leaving a path such as "text/App.h".
        const QString rel = path.mid(srcDir.size() + 1);
        // These two are left out of the search, so a name that occurs only in them is still noted
        // as shown nowhere.
        if (rel == QLatin1String("text/App.h") || rel == QLatin1String("text/App.cpp"))
            continue;
        const QString code = readAll(path);
        // Lists a file once per name, however often the name occurs in it.
        QSet<QString> seen;
        for (const QRegularExpressionMatch& m : name.globalMatch(code))
            if (!seen.contains(m.captured())) {
                seen.insert(m.captured());
                uses[m.captured()] << rel;
            }
        for (const QRegularExpressionMatch& m : popup.globalMatch(code))
            popups.insert(m.captured(1));
        QStringList fileErrors;
        for (const QString& text : fixedTextsIn(code, &fileErrors)) {
            // Searched in a list, not a hash, to keep the order of first appearance. A text marked
            // in two files becomes one message that names both files.
            auto at = std::find_if(fixed.begin(), fixed.end(), [&](const auto& f) { return f.first == text; });
            if (at == fixed.end())
                fixed.append({text, {rel}});
            else if (!at->second.contains(rel))
                at->second << rel;
        }
        if (errors)
            for (const QString& e : fileErrors)
                *errors << rel + QLatin1Char(':') + e;
    }

    QList<SourceText> out;
    // Entries go out in catalogue order and the fixed texts after them. merged keeps this order,
    // so it is also the order of the messages in the .ts files.
    for (const auto& [entryName, english] : entries) {
        QStringList notes{QStringLiteral("Key App.%1.").arg(entryName)};
        const QStringList where = uses.value(entryName);
        notes << (where.isEmpty() ? QStringLiteral("Shown nowhere at present; translate it all the same.")
                                  : QStringLiteral("Used in %1.").arg(usedIn(where)));
        if (printedEntryNames().contains(entryName))
            notes << QStringLiteral("Printed on puzzle sheets and pages in the print language.");
        notes << shapeNotes(english, popups.contains(entryName));
        out.append({QLatin1String(kCatalogueContext), entryName, english, notes.join(u'\n')});
    }
    // The empty name makes messageKey fall back on the English text.
    for (const auto& [text, where] : fixed) {
        QStringList notes{QStringLiteral("Used in %1.").arg(usedIn(where))};
        notes << shapeNotes(text, false);
        out.append({QLatin1String(kFixedTextContext), QString(), text, notes.join(u'\n')});
    }
    return out;
}

bool readTs(const QByteArray& data, TsFile* out, QString* error) {
    // Filled locally and copied to `out` only at the very end, so a failed read leaves the
    // caller's file as it was.
    TsFile file;
    QXmlStreamReader xml(data);
    bool inTs = false;
    // Points into file.contexts, whose elements may move when the list grows. It is set again
    // right after each append and must not be kept across one.
    Context* context = nullptr;
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(why);
        return false;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        // Only comments inside TS and before the first context are kept, which is where writeTs
        // puts them back. Later ones are dropped.
        if (xml.isComment() && inTs && file.contexts.isEmpty()) {
            file.fileNotes << xml.text().toString();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringView tag = xml.name();
        if (tag == u"TS") {
            inTs = true;
            file.language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (tag == u"context" && inTs) {
            file.contexts.append(Context{});
            context = &file.contexts.last();
        } else if (tag == u"name" && context) {
            context->name = xml.readElementText();
        } else if (tag == u"message" && context) {
            Message m;
            bool hasTranslation = false;
            // Ends at the closing tag of the message. Each branch below has to consume its element
            // entirely, or the loop would take that element's end for the end of the message.
            while (xml.readNextStartElement()) {
                const QStringView part = xml.name();
                if (part == u"source") {
                    m.source = xml.readElementText();
                } else if (part == u"oldsource") {
                    m.oldSource = xml.readElementText();
                } else if (part == u"comment") {
                    m.comment = xml.readElementText();
                } else if (part == u"extracomment") {
                    m.note = xml.readElementText();
                } else if (part == u"translatorcomment") {
                    m.translatorNote = xml.readElementText();
                } else if (part == u"translation") {
                    hasTranslation = true;
                    // The attributes have to be read before readElementText moves the reader past
                    // the opening tag.
                    const QStringView type = xml.attributes().value(QStringLiteral("type"));
                    // No type means finished. "obsolete" is read as vanished and will be written
                    // back as "vanished"; an unknown type counts as unfinished, so it is not taken
                    // for a completed translation.
                    m.state = type.isEmpty()                             ? Message::State::Finished
                              : type == u"unfinished"                    ? Message::State::Unfinished
                              : type == u"vanished" || type == u"obsolete" ? Message::State::Vanished
                                                                         : Message::State::Unfinished;
                    // Takes in the text of nested elements, which readElementText would otherwise
                    // treat as an error.
                    m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (!hasTranslation)
                return fail(QStringLiteral("a message without a translation element"));
            context->messages.append(m);
        }
    }
    // The loop also ends when the XML is malformed or cut short, so reaching this point does not
    // yet mean success.
    if (xml.hasError())
        return fail(xml.errorString());
    if (!inTs)
        return fail(QStringLiteral("not a Qt Linguist file"));
    if (out)
        *out = file;
    return true;
}

QByteArray writeTs(const TsFile& file) {
    // The same TsFile has to give the same bytes each time, because the update and check commands
    // compare this output with the file on disk.
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), file.language);
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    for (const QString& note : file.fileNotes)
        xml.writeComment(note);
    for (const Context& c : file.contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), c.name);
        for (const Message& m : c.messages) {
            xml.writeStartElement(QStringLiteral("message"));
            xml.writeTextElement(QStringLiteral("source"), m.source);
            // The optional elements are left out when empty. readTs leaves the matching fields
            // empty then, so nothing is lost on the way back.
            if (!m.oldSource.isEmpty())
                xml.writeTextElement(QStringLiteral("oldsource"), m.oldSource);
            if (!m.comment.isEmpty())
                xml.writeTextElement(QStringLiteral("comment"), m.comment);
            if (!m.note.isEmpty())
                xml.writeTextElement(QStringLiteral("extracomment"), m.note);
            if (!m.translatorNote.isEmpty())
                xml.writeTextElement(QStringLiteral("translatorcomment"), m.translatorNote);
            // Written even when there is no translation yet, since readTs refuses a message
            // without this element. A finished message is marked by having no type.
            xml.writeStartElement(QStringLiteral("translation"));
            if (m.state == Message::State::Unfinished)
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
            else if (m.state == Message::State::Vanished)
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("vanished"));
            xml.writeCharacters(m.translation);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

TsFile merged(const TsFile& existing, const QList<SourceText>& texts) {
    TsFile out;
    out.language = existing.language;
    out.fileNotes = existing.fileNotes;
    // Each existing message by its context and identity: the entry's name, or the English of a
    // fixed text.
    QHash<QString, QHash<QString, const Message*>> known;
    // The table holds pointers into `existing`, which must stay unchanged until the function
    // returns.
    for (const Context& c : existing.contexts)
        for (const Message& m : c.messages)
            known[c.name].insert(messageKey(m.comment, m.source), &m);
    // Records by address which existing messages were matched; the rest are the ones marked
    // vanished at the end.
    QSet<const Message*> kept;
    // Finds the context or appends it. The reference is good only until another context is
    // appended, so it is used at once and not stored.
    auto contextNamed = [&out](const QString& name) -> Context& {
        for (Context& c : out.contexts)
            if (c.name == name)
                return c;
        out.contexts.append(Context{name, {}});
        return out.contexts.last();
    };
    for (const SourceText& t : texts) {
        // A text the file does not know keeps these defaults: no translation, and unfinished.
        Message m;
        if (const Message* old = known.value(t.context).value(messageKey(t.comment, t.source))) {
            kept.insert(old);
            m = *old;
            // Only a catalogue entry can get here, as a fixed text is matched by its English. An
            // older English already recorded is kept: if A was translated and the text became B
            // and then C, oldSource stays A, the one the translation was made for.
            if (m.source != t.source && !m.translation.isEmpty()) {
                if (m.oldSource.isEmpty())
                    m.oldSource = m.source;
                m.state = Message::State::Unfinished;
            }
            // A text that has come back keeps its translation, but a translator has to confirm it.
            if (m.state == Message::State::Vanished)
                m.state = Message::State::Unfinished;
            // Has to follow the two steps above. A message still finished here has a translation
            // that stands for the present English, so the older English is no longer needed.
            if (m.state == Message::State::Finished)
                m.oldSource.clear();
        }
        // Name, English and note are always taken from the program; the translation and the
        // translator's own note come from the existing file.
        m.comment = t.comment;
        m.source = t.source;
        m.note = t.note;
        contextNamed(t.context).messages.append(m);
    }
    // What the program no longer has stays, marked vanished, after the live messages.
    for (const Context& c : existing.contexts)
        for (const Message& m : c.messages)
            if (!kept.contains(&m)) {
                Message gone = m;
                gone.state = Message::State::Vanished;
                contextNamed(c.name).messages.append(gone);
            }
    return out;
}

QStringList untranslated(const TsFile& file, const QList<SourceText>& texts) {
    QHash<QString, QHash<QString, const Message*>> known;
    for (const Context& c : file.contexts)
        for (const Message& m : c.messages)
            known[c.name].insert(messageKey(m.comment, m.source), &m);
    QStringList out;
    for (const SourceText& t : texts) {
        const Message* m = known.value(t.context).value(messageKey(t.comment, t.source));
        // The comparison of the English matters for a file that has not been updated yet: its
        // message may still say finished although the entry now reads differently.
        if (!m || m->source != t.source || m->state != Message::State::Finished || m->translation.isEmpty())
            out << t.context + QLatin1Char(' ') + (t.comment.isEmpty() ? QLatin1Char('"') + t.source + QLatin1Char('"')
                                                                      : t.comment);
    }
    return out;
}

QString languageOfFileName(const QString& fileName) {
    // "quorvane_de.ts" gives "de" and "quorvane_pt_BR.ts" gives "pt_BR", while "quorvane_DE.ts"
    // does not match and gives an empty text.
    static const QRegularExpression form(QStringLiteral("^quorvane_([a-z]{2,3}(_[A-Z]{2})?)\\.ts$"));
    const QRegularExpressionMatch m = form.match(fileName);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The reverse of languageOfFileName: "pt_BR" gives "quorvane_pt_BR.ts". The code is put in as it
// is, without a check of its form.
QString fileNameOfLanguage(const QString& code) { return QStringLiteral("quorvane_%1.ts").arg(code); }

} // namespace qv::translations
