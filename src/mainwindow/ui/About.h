#pragma once

#include <QWidget>

class QTabWidget;
class QLabel;
class QPushButton;
class QTextEdit;

namespace qv {

// The About window: name, emblem and version, the problem-report mail and the support page,
// credits, and a note on the dictionary translations. It closes itself once it stops being
// the active window.
class About : public QWidget {
    Q_OBJECT
public:
    // The single instance, created (and placed over `over`, the window that asks for it)
    // when none is open.
    static About* instance(const QWidget* over = nullptr);
    static bool isOpen();

    // The addresses the buttons open.
    static QString supportAddress();
    static QString reportMailAddress();
    static QUrl problemReportLink(const QString& version);

    QString version() const { return version_; }

protected:
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    About();
    void VersionText_Open(QLabel* label);
    void Event_Open(const QWidget* over);
    void EmailButton_Action();
    void MorvellButton_Action();

    QString version_;
};

} // namespace qv
