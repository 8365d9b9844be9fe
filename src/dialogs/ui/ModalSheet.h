#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

namespace qv {

// A fixed-size window modal to the window it opens over, with only a close button in its
// title bar, deleted once closed.
inline void makeModalSheet(QDialog& d, const QString& title, QSize size) {
    d.setWindowTitle(title);
    d.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d.setWindowModality(Qt::WindowModal);
    d.setAttribute(Qt::WA_DeleteOnClose);
    d.setFixedSize(size);
}

// Shows the window in front of the others and active.
inline void bringForward(QDialog& d) {
    d.show();
    d.raise();
    d.activateWindow();
}

} // namespace qv
