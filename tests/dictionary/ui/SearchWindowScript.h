#pragma once

#include "dictionary/ui/DictWnd.h"

#include <QRadioButton>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qv::test {

// Once the dictionary search window opens (its modal loop running), lists `words` as found
// and presses Use, taking their meanings as clues or not; the window is closed if Use left it
// open. `used` is set once Use was pressed.
inline void useWordsInTheSearchWindow(const QStringList& words, bool withMeanings, bool& used) {
    QTimer::singleShot(0, [words, withMeanings, &used] {
        DictWnd* d = DictWnd::existing();
        ASSERT_NE(d, nullptr);
        d->FoundList->clear();
        for (const QString& word : words)
            d->FoundList->addTopLevelItem(new QTreeWidgetItem(QStringList{word}));
        (withMeanings ? d->WCRadioBtn : d->WRadioBtn)->setChecked(true);
        d->UseButton_Action();
        used = true;
        if (d->isVisible())
            d->reject();
    });
}

} // namespace qv::test
