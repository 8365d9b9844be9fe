/*
 * Builds the About window, a fixed-size tabbed panel laid out by absolute coordinates, and answers
 * its buttons by handing links to the desktop. Callers come in through instance, which constructs
 * the window and then places it over the asking one. The constructor also fills version_, which
 * the problem-report link reads later, so the version text must be set before the mail button can
 * be used. The window ends its own life: losing activation or pressing Escape closes it, and
 * closing deletes it.
 */
#include "mainwindow/ui/About.h"

#include "host/Pictures.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/WindowText.h"
#include "text/App.h"

#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrl>

namespace qv {

namespace {

// Draws a named picture stretched over the whole canvas, whatever its proportions.
class PictureCanvas : public QWidget {
public:
    // The picture is looked up once here, so a repaint works from the stored copy. Without onPress
    // a press does nothing but travel on to the parent.
    PictureCanvas(const QString& picture, QWidget* parent, std::function<void()> onPress = {})
        : QWidget(parent), picture_(namedPicture(picture)), onPress_(std::move(onPress)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // A name that gave no picture leaves the canvas blank.
        if (!picture_.isNull())
            p.drawImage(QRect(0, 0, width(), height()), picture_, QRect(0, 0, picture_.width(), picture_.height()));
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (onPress_)
            onPress_();
        e->ignore(); // the press is not claimed
    }

private:
    QImage picture_;
    std::function<void()> onPress_;
};

const char kAwardAddress[] = "https://quorvane.example.org/award";

} // namespace

QString About::supportAddress() { return QStringLiteral("https://quorvane.example.org/support"); }
QString About::reportMailAddress() { return QStringLiteral("support@example.org"); }

QUrl About::problemReportLink(const QString& version) {
    // QUrl encodes the blanks and semicolons for the mail program.
    return QUrl(QStringLiteral("mailto:") + reportMailAddress() + QStringLiteral("?subject=Bug Report V") + version +
                QStringLiteral("&body=State:- Problem; OS Type; Machine Specs; Printer"));
}

// The window deletes itself on closing, so a caller must not keep the pointer returned here beyond
// that.
About* About::instance(const QWidget* over) {
    return SingleWindow<About>::obtain([over] {
        auto* w = new About();
        w->Event_Open(over);
        return w;
    });
}

bool About::isOpen() { return SingleWindow<About>::exists(); }

// CustomizeWindowHint switches off the default title bar hints, which leaves just the title and
// the close button named here, with no minimise or maximise.
About::About() : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("About"));
    setWindowTitle(App::kHelpAbout());
    // Nothing here is in a layout, so the size is fixed to match the coordinates below.
    setFixedSize(320, 405);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TabPanel1"));
    tabs->setGeometry(12, 4, 297, 381);
    QFont arial12(QStringLiteral("Arial"));
    setPixelSize(arial12, 12);
    tabs->setFont(arial12);
    // Pages use window coordinates; each page is laid over the whole window's space.
    auto page = [&](const QString& caption) {
        // Made without a parent because addTab takes the page over, and the tab widget then owns
        // it.
        auto* w = new QWidget;
        tabs->addTab(w, caption);
        return w;
    };
    QWidget* aboutPage = page(App::kAbout2());
    QWidget* creditsPage = page(App::kCredits());
    QWidget* disclaimerPage = page(App::kDisclaimer());
    // The page area starts below the tab bar, whose height depends on font and style. With a bar
    // 25 high the origin is (12, 29), so the emblem's window position (32, 42) becomes (20, 13) on
    // its page.
    const QPoint origin(12, 4 + tabs->tabBar()->sizeHint().height());
    auto place = [&](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(x - origin.x(), y - origin.y(), width, height);
    };

    auto* emblem = new PictureCanvas(QStringLiteral("hat60"), aboutPage);
    emblem->setObjectName(QStringLiteral("Canvas1"));
    place(emblem, 32, 42, 66, 63);

    auto* name = new QLabel(App::kHelpQuorvane(), aboutPage);
    name->setObjectName(QStringLiteral("StaticText1"));
    QFont nameFont(QStringLiteral("Arial"));
    setPixelSize(nameFont, 24);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    place(name, 92, 37, 169, 61);

    // Its rectangle overlaps the right end of the name label; being created later, it is stacked
    // above it and stays readable.
    auto* versionLabel = new QLabel(aboutPage);
    versionLabel->setObjectName(QStringLiteral("StaticText2"));
    versionLabel->setFont(arial12);
    versionLabel->setAlignment(Qt::AlignCenter);
    place(versionLabel, 231, 71, 58, 21);
    VersionText_Open(versionLabel);

    // Taken from the window itself, not from the tab widget, whose Arial the pages' children would
    // otherwise inherit.
    QFont systemFont = font();
    setPixelSize(systemFont, 12);
    auto* rights = new QLabel(App::kAboutRights(),
                              aboutPage);
    rights->setObjectName(QStringLiteral("StaticText3"));
    rights->setFont(systemFont);
    rights->setAlignment(Qt::AlignCenter);
    rights->setWordWrap(true);
    place(rights, 32, 163, 257, 73);

    auto* badge = new PictureCanvas(QStringLiteral("award"), aboutPage,
                                    [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kAwardAddress))); });
    badge->setObjectName(QStringLiteral("Canvas4"));
    place(badge, 71, 239, 180, 58);

    auto* web = new QPushButton(App::kVisitWebSite(), aboutPage);
    web->setObjectName(QStringLiteral("MorvellButton"));
    web->setFont(systemFont);
    place(web, 71, 309, 180, 24);
    auto* mail = new QPushButton(App::kEmailBugReport(), aboutPage);
    mail->setObjectName(QStringLiteral("EmailButton"));
    mail->setFont(systemFont);
    place(mail, 71, 344, 180, 24);
    // Tab goes from the mail button to the web button, the reverse of their order on the page.
    setTabOrder(mail, web);
    connect(web, &QPushButton::clicked, this, [this] { MorvellButton_Action(); });
    connect(mail, &QPushButton::clicked, this, [this] { EmailButton_Action(); });

    auto* logo = new PictureCanvas(QStringLiteral("zorvethlogo"), creditsPage);
    logo->setObjectName(QStringLiteral("Canvas3"));
    place(logo, 63, 42, 195, 216);
    auto* credits = new QLabel(App::kAboutCredits(),
                               creditsPage);
    credits->setObjectName(QStringLiteral("StaticText10"));
    credits->setFont(systemFont);
    credits->setAlignment(Qt::AlignCenter);
    credits->setWordWrap(true);
    place(credits, 35, 264, 254, 92);

    auto* note = new QTextEdit(disclaimerPage);
    note->setObjectName(QStringLiteral("TextArea1"));
    // Alone on its page with no caption beside it: a screen reader names it by its tab.
    note->setAccessibleName(App::kDisclaimer());
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    note->setAcceptRichText(true);
    // Dark text on its white ground, whatever the desktop's text colour.
    note->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: black; }"));
    place(note, 32, 42, 257, 323);
    // Set as plain text, so any markup characters in the note would show as they stand.
    note->setPlainText(App::kDisclaimerNote() +
                       reportMailAddress());

    tabs->setCurrentIndex(0);
}

void About::VersionText_Open(QLabel* label) {
    // Kept without the "V", since the label and the mail subject each add their own: parts 1, 2
    // and 3 give "1.2.3" here and "V1.2.3" on the label.
    version_ = QString::number(App::MajorVersion) + u'.' + QString::number(App::MinorVersion) + u'.' +
               QString::number(App::BugVersion);
    label->setText(QStringLiteral("V") + version_);
}

// Without a window to stand over, the position is left to the window system.
void About::Event_Open(const QWidget* over) {
    // Centred horizontally over the main window's content, 50 points below its top.
    if (!over)
        return;
    const QRect r(0, 0, 320, 405 + 20);
    const QRect m = over->geometry();
    // For a main window whose content starts at (100, 80) and is 1000 wide, left is 100 + (1000 -
    // 320) * 0.5 = 440 and top is 130. A main window narrower than 320 gives a negative offset, so
    // this one sticks out equally on both sides.
    const double left = m.left() + (m.width() - r.width()) * 0.5;
    const double top = m.top() + 50;
    move(static_cast<int>(left), static_cast<int>(top)); // the outer frame, title bar included
}

void About::EmailButton_Action() { QDesktopServices::openUrl(problemReportLink(version_)); }

void About::MorvellButton_Action() { QDesktopServices::openUrl(QUrl(supportAddress())); }

// The visibility test keeps a window that is not yet shown, or already hidden, from being closed
// by an activation change. Closing inside the handler works because delete-on-close defers the
// deletion until control is back in the event loop.
void About::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Closes as soon as another window (of this program or another) becomes active.
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        close();
}

// Escape with a modifier held, like other keys, goes to the base class.
void About::keyPressEvent(QKeyEvent* e) {
    // Escape closes the window, as it closes the program's other small windows; without it a
    // keyboard user would have to leave the window to be rid of it.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace qv
