#include "platform/AltLetters.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace qv::altletters {

namespace {
// The index of the marked letter in `caption`, or -1. "&&" is an ampersand, not a mark.
int markAt(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

// The places a caption may take its letter from, best first: the letters that start a word,
// then every other letter or digit. The ampersands of "&&" are skipped.
QList<int> candidates(const QString& caption) {
    QList<int> starts;
    QList<int> others;
    bool inWord = false;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (!c.isLetterOrNumber()) {
            inWord = false;
            continue;
        }
        (inWord ? others : starts) << i;
        inWord = true;
    }
    return starts + others;
}
} // namespace

QString plain(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

QChar letterOf(const QString& caption) {
    const int at = markAt(caption);
    return at < 0 ? QChar() : caption[at].toUpper();
}

QStringList marked(const QStringList& captions) {
    const qsizetype n = captions.size();
    QHash<QChar, qsizetype> owner;  // each letter taken, and the caption it is taken by
    QList<bool> given(n, false);    // the caption came with its letter, which stays
    QList<QList<int>> places(n);    // where in each caption a letter may be marked, best first
    QList<int> chosen(n, -1);       // where each caption is marked
    for (qsizetype i = 0; i < n; ++i) {
        if (const QChar letter = letterOf(captions[i]); !letter.isNull()) {
            given[i] = true;
            owner.insert(letter, i);
        } else {
            places[i] = candidates(captions[i]);
        }
    }
    const auto letterAt = [&](qsizetype i, int at) { return captions[i][at].toUpper(); };
    // Caption i takes its best free letter; without one, a letter whose caption can move to
    // another of its own (so a long window leaves no caption without a letter it could have had).
    std::function<bool(qsizetype, QSet<QChar>&)> take = [&](qsizetype i, QSet<QChar>& tried) {
        for (const int at : places[i])
            if (!owner.contains(letterAt(i, at))) {
                owner.insert(letterAt(i, at), i);
                chosen[i] = at;
                return true;
            }
        for (const int at : places[i]) {
            const QChar letter = letterAt(i, at);
            const qsizetype holder = owner.value(letter);
            if (tried.contains(letter) || given[holder])
                continue;
            tried.insert(letter);
            if (take(holder, tried)) {
                owner.insert(letter, i);
                chosen[i] = at;
                return true;
            }
        }
        return false;
    };
    for (qsizetype i = 0; i < n; ++i)
        if (!given[i]) {
            QSet<QChar> tried;
            take(i, tried);
        }
    QStringList out = captions;
    for (qsizetype i = 0; i < n; ++i)
        if (chosen[i] >= 0)
            out[i].insert(chosen[i], u'&');
    return out;
}

} // namespace qv::altletters
