#pragma once

// The words a shipped dictionary must never offer a teacher: each language's reviewed list
// of slurs and obscenities (tools/dictbuild/blocklists/<code>.txt). The dictionary build
// leaves out every entry whose word is on its language's list, and takes out of each
// definition what holds a word of the list of the language the definitions are written in.

#include <QSet>
#include <QString>

#include <optional>

namespace qv {

class BlockList {
public:
    // Reads a list file: one word a line; blank lines and lines starting with "#" (the
    // header that says what the list is for) are skipped. None when the file cannot be read.
    static std::optional<BlockList> read(const QString& path);
    // The list file of a language code ("eng", "fra" ...) in `folder`.
    static QString pathFor(const QString& folder, const QString& code);

    // Whether `word` is on the list, in any letter case.
    bool blocksWord(const QString& word) const;
    // Whether `text` holds a listed word as a whole word: a run of letters between anything
    // that is not a letter ("arse-fucker" holds "fucker").
    bool blocksText(const QString& text) const;
    // `definition` without its comma-separated parts that hold a listed word ("Chinaman,
    // Chinese" keeps "Chinese"), unchanged when none does; empty when nothing is left.
    QString withoutBlockedParts(const QString& definition) const;

    int size() const { return static_cast<int>(words_.size()); }

private:
    QSet<QString> words_; // upper-cased as the dictionaries store their words
};

} // namespace qv
