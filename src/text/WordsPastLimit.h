#pragma once

#include <QCollator>
#include <QString>

namespace qv {

// The words a list reader leaves out because the puzzle already holds as many words as a list
// may give it, kept to tell the user: how many, and the first and the last of them in the
// alphabetical order of the sheets, so that a long list's overflow is named in one line
// whatever its size.
class WordsPastLimit {
public:
    // `most`: how many words of the list the puzzle takes; `order`: the sheets' alphabetical
    // order.
    WordsPastLimit(int most, QCollator order);
    void add(const QString& word);
    // Takes in the words another reading left out past the same limit.
    void add(const WordsPastLimit& other);
    bool isEmpty() const { return count_ == 0; }
    qsizetype count() const { return count_; }
    const QString& first() const { return first_; }
    const QString& last() const { return last_; }
    // "The list has 101 words more than a puzzle takes (199): they were left out, in
    // alphabetical order from PANTHER to ZEBRA."; empty when none was.
    QString explanation() const;

private:
    int most_;
    QCollator order_;
    qsizetype count_ = 0;
    QString first_, last_;
};

} // namespace qv
