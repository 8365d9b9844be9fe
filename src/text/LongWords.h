#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// `word` as a message names it: cut short, between whole characters, after
// LongWords::kNamedLength characters, since a "word" may be a line of a megabyte.
QString namedInMessage(const QString& word);

// The words a list reader leaves out for their length alone, kept to tell the user which:
// the file format sets how long a word of each list may be, and a word dropped without a
// word would simply be missing from the puzzle. Only the first few are named, each cut
// short, since a list may be huge and a "word" may be a line of a megabyte.
class LongWords {
public:
    static constexpr int kNamed = 10;
    static constexpr int kNamedLength = 30;

    // `most`: the longest word the reader takes.
    explicit LongWords(int most = 0) : most_(most) {}
    void add(const QString& word);
    bool isEmpty() const { return count_ == 0; }
    qsizetype count() const { return count_; }
    int most() const { return most_; }
    const QStringList& named() const { return named_; }
    // "2 words of the list are longer than 24 letters and were left out: A, B"; empty when
    // none was.
    QString explanation() const;

private:
    int most_;
    qsizetype count_ = 0;
    QStringList named_;
};

} // namespace qv
