/*
 * Reads the application palette afresh at each call for the default appearance answers, so no
 * colour is kept between calls.
 */
#include "gridview/GridHost.h"

#include <QGuiApplication>
#include <QPalette>

namespace qv {

bool GridHost::darkMode() const { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }

QColor GridHost::highlightColour() const { return QGuiApplication::palette().color(QPalette::Highlight); }

QColor GridHost::darkBevelColour() const { return QGuiApplication::palette().color(QPalette::Dark); }

} // namespace qv
