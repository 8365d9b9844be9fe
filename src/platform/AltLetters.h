#pragma once

// Alt letters: the underlined letter of a caption that, pressed with Alt (or alone in an open
// menu), chooses the item. Captions are written as Qt shows them: "&Save" marks S, "&&" is an
// ampersand. The catalogue keeps its texts plain; the letters are given where a menu or a window
// is shown, from the captions it shows then, so a caption in another language gets letters of
// its own.

#include <QChar>
#include <QString>
#include <QStringList>

namespace qv::altletters {

// The caption as it reads, without its mark: "&Save" gives "Save", "Black && White" gives
// "Black & White".
QString plain(const QString& caption);

// The letter a caption marks, upper-cased, or a null character.
QChar letterOf(const QString& caption);

// The captions of one menu or window, each given a letter no other of them has. A caption that
// already marks a letter keeps it; the others take, in their order, the first free letter that
// starts one of their words, else any free letter or digit of theirs. A caption that finds none
// free takes one from an earlier caption that can move to another of its own letters, so as many
// captions as can have a letter get one; a caption left with none, or with no text, stays as
// it is.
QStringList marked(const QStringList& captions);

} // namespace qv::altletters
