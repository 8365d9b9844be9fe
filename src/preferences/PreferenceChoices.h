#pragma once

#include "model/Globals.h"
#include "preferences/PreferenceTable.h"

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace qv {

// What the preferences window offers and how it turns settings into rows and back, kept
// apart from its widgets.

// The rows of the number pop-ups, in the order they show, and the value each opens on when
// the setting is one no row offers.
struct NumberRows {
    QStringList rows;
    int fallback;
};
// The rows of a number setting's pop-up: the values it may take (those offered, else low to
// high), opening on its first-start value.
NumberRows numberRows(const Preference& p);
QStringList titleStyleRows();   // "Bold/Underline", "Bold", "Plain/Underline", "Plain"
QStringList searchTimeRows();   // "Quick", "Medium", "Long"

// The row showing `value`, else the row showing the fallback: a pop-up never shows a value it
// does not offer.
int rowForNumber(const NumberRows& popup, int value);
// The number a row shows (its text read as a decimal number).
int numberOfRow(const NumberRows& popup, int row);
// The row whose index is the setting, else `fallback`.
int rowForIndex(int value, int rowCount, int fallback);

// Where the preferences window goes over the main window's content area: its frame, for a
// content of `content`, is 20 wider and 40 taller, centred across and 50 below the top.
QRectF preferencesWindowFrame(const QRect& mainContent, const QSize& content);

// The footer OK puts in place of an empty one (Make Default uses defaultCreditLine()).
QString madeWithFooter();

} // namespace qv
