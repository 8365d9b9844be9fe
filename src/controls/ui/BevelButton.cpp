/*
 * A self-drawn button that can act as a push, toggle or sticky button and can open a menu. Mouse
 * and key input end in a value change, an Action signal or a popup, depending on the button type
 * and menu mode. The menu comes either from text rows or from a ready QMenu, and each source
 * refuses to be set while the other is in use. Painting renders background, icon, menu arrow and
 * caption, in that order, into an image that is then copied to the widget. Each drawing step works
 * from the current members, so changes to them need a repaint to show.
 */
#include "controls/ui/BevelButton.h"

#include "controls/SemanticColors.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace qv {

namespace {

// One runner serves every button in the process. When it is empty, popUp runs the menu with
// QMenu::exec.
BevelButton::MenuRunner& menuRunner() {
    static BevelButton::MenuRunner runner;
    return runner;
}

// Cuts towards zero, so coordinates computed as fractions land on whole units: 42.5 becomes 42.
int cut(double v) { return static_cast<int>(std::trunc(v)); }

const QString kMenuError = QStringLiteral("You may use SetMenu or the menu functions, but not both");

} // namespace

BevelButton::BevelButton(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_Hover, false);
    setFocusPolicy(Qt::NoFocus);
}

BevelButton::~BevelButton() = default;

void BevelButton::setIcon(const QImage& v) {
    mIcon = v;
    update();
}

void BevelButton::setMenuRunner(MenuRunner runner) { menuRunner() = std::move(runner); }

// --- Menu rows and the ready menu ------------------------------------------------------------

void BevelButton::RaiseMenuError() { throw UnsupportedOperationError(kMenuError.toStdString()); }

// Rows are refused once a ready menu is set, since popUp would prefer that menu and the rows would
// never be seen.
void BevelButton::AddRow(const QString& text) {
    if (mMenu)
        RaiseMenuError();
    mMenuTextRows << text;
}

void BevelButton::AddSeparator() {
    if (mMenu)
        RaiseMenuError();
    // The text "-" is the separator mark that popUp looks for, so AddRow with "-" gives a
    // separator too.
    mMenuTextRows << QStringLiteral("-");
}

void BevelButton::RemoveRow(int index) {
    if (mMenu)
        RaiseMenuError();
    if (index < 0 || index >= mMenuTextRows.size())
        throw std::out_of_range("row index out of range");
    mMenuTextRows.removeAt(index);
}

// Needs no menu check: clearing the rows cannot create a conflict, and it is what makes SetMenu
// possible again after rows were added.
void BevelButton::DeleteAllRows() { mMenuTextRows.clear(); }

QString BevelButton::List(int index) const {
    if (index < 0 || index >= mMenuTextRows.size())
        throw std::out_of_range("row index out of range");
    return mMenuTextRows.at(index);
}

// Passing null removes the ready menu, after which rows may be added again.
void BevelButton::SetMenu(QMenu* menu) {
    if (!mMenuTextRows.isEmpty())
        RaiseMenuError();
    mMenu = menu;
}

// Makes a deep copy by recursing into submenus. The copied actions and submenus are children of
// the new menu and go with it, while the top copy belongs to the given parent, or to the caller if
// that is null. Signal connections are not copied, so a choice from the copy must be handled
// through the action that popUp reports.
QMenu* BevelButton::CloneMenuItem(const QMenu* item, QWidget* parent) {
    if (!item)
        return nullptr;
    auto* copy = new QMenu(item->title(), parent);
    copy->setObjectName(item->objectName());
    copy->setIcon(item->icon());
    copy->setEnabled(item->isEnabled());
    for (QAction* child : item->actions()) {
        if (child->menu()) {
            QMenu* sub = CloneMenuItem(child->menu(), copy);
            // The action that stands for a submenu takes its title and icon from the submenu
            // itself, which the recursive call has already filled in. Only its enabled and visible
            // states are set here.
            QAction* a = copy->addMenu(sub);
            a->setEnabled(child->isEnabled());
            a->setVisible(child->isVisible());
            continue;
        }
        auto* a = new QAction(child->icon(), child->text(), copy);
        a->setSeparator(child->isSeparator());
        a->setCheckable(child->isCheckable());
        a->setChecked(child->isChecked());
        a->setEnabled(child->isEnabled());
        a->setVisible(child->isVisible());
        a->setShortcut(child->shortcut());
        a->setObjectName(child->objectName());
        a->setData(child->data());
        copy->addAction(a);
    }
    return copy;
}

QPoint BevelButton::FigureMenuPopupLocation() const {
    // Below: the bottom-left corner; otherwise the top-right corner; in screen coordinates.
    return mapToGlobal(mHasMenu == 1 ? QPoint(0, height()) : QPoint(width(), 0));
}

void BevelButton::popUp() {
    if (mIsMenuShowing)
        return; // open, or closed less than 250 ms ago
    // Lives until the end of this function, so an action chosen from the rows is valid during
    // directly connected MenuAction handlers but must not be kept by them.
    QMenu built;
    QMenu* menu = mMenu;
    if (!menu && !mMenuTextRows.isEmpty()) {
        for (int i = 0; i < mMenuTextRows.size(); ++i) {
            QAction* a = built.addAction(mMenuTextRows.at(i));
            if (mMenuTextRows.at(i) == QLatin1String("-"))
                a->setSeparator(true);
            // The row whose index equals mMenuValue gets a tick; a negative value ticks none.
            if (mMenuValue >= 0 && mMenuValue == i) {
                a->setCheckable(true);
                a->setChecked(true);
            }
        }
        menu = &built;
    }
    const QPoint at = FigureMenuPopupLocation();
    if (!menu)
        return;
    // Set before the menu runs, because exec has an event loop of its own and a further click
    // could otherwise open a second menu.
    mIsMenuShowing = true;
    QAction* chosen = menuRunner() ? menuRunner()(*menu, at) : menu->exec(at);
    // The wait starts when the menu has closed, so the click that dismissed it does not reopen it
    // at once. With the button as context, the timer does not fire after the button is destroyed.
    QTimer::singleShot(250, this, [this] { ClearIsMenuShowing(); });
    if (chosen)
        emit MenuAction(chosen);
}

// --- Firing and input ------------------------------------------------------------------------

void BevelButton::DoAction() {
    // With a menu mode set, the button opens its menu and does not emit Action, even if there is
    // no menu to show.
    if (mHasMenu == 1 || mHasMenu == 2) {
        popUp();
        return;
    }
    emit Action();
}

void BevelButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    update();
    // Set anew for each press; a MouseDown handler that returns true clears it, and the release
    // then changes no value and fires nothing.
    mRaiseActionEvent = true;
    const QPoint p = e->position().toPoint();
    const bool handled = MouseDown ? MouseDown(p.x(), p.y()) : false;
    if (handled)
        mRaiseActionEvent = false;
    if (mHasMenu == 1 || mHasMenu == 2) {
        // The menu opens at once, while the mouse button is still down. Unless the handler
        // took the click, the rest of it (the mouse up) is not the button's.
        mTakesClick = handled;
        if (!handled)
            DoAction();
        return;
    }
    mTakesClick = true;
    mMouseIsDown = true;
}

void BevelButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !mTakesClick) {
        e->ignore();
        return;
    }
    // Cleared before anything fires, so one press leads to at most one action.
    mTakesClick = false;
    const QPointF p = e->position();
    // The far edges count as inside: on a button 80 wide, a release at x = 80 still fires.
    const bool inside = p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
    if (mRaiseActionEvent && inside) {
        // Without a menu, a toggle flips its value and a sticky button goes on and stays on;
        // neither reaches DoAction here. Push buttons and the remaining combinations do.
        if (mButtonType == 1 && mHasMenu == 0)
            setValue(!mValue);
        else if (mButtonType == 2 && mHasMenu == 0)
            setValue(true);
        else
            DoAction();
    }
    mMouseIsDown = false;
    update();
}

void BevelButton::keyPressEvent(QKeyEvent* e) {
    const QString key = e->text();
    // The handler sees the key first; returning true keeps a space from firing the button.
    const bool handled = KeyDown ? KeyDown(key) : false;
    if (!handled && key == QLatin1String(" "))
        DoAction();
    e->accept(); // every key is the button's
}

void BevelButton::enterEvent(QEnterEvent*) {
    mMouseInside = true;
    update();
    emit MouseEnter();
}

void BevelButton::leaveEvent(QEvent*) {
    mMouseInside = false;
    update();
    emit MouseExit();
}

void BevelButton::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A widget can be shown many times, but Open is emitted only at the first showing. The focus
    // ring setting is also read just then, so a later change in AcceptFocus has no effect on it.
    if (mOpened)
        return;
    mOpened = true;
    mUseFocusRing = AcceptFocus();
    emit Open();
}

void BevelButton::paintEvent(QPaintEvent*) {
    // Each paint starts from a cleared picture and draws the whole button.
    const qreal ratio = devicePixelRatioF();
    // Adding 0.999 before the cut rounds a fractional size up, so the last partial pixel is
    // covered: 33 units at a ratio of 1.5 are 49.5 pixels and give 50.
    QImage face(QSize(cut(width() * ratio + 0.999), cut(height() * ratio + 0.999)), QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    {
        QPainter p(&face);
        PainterSurface g(p, width(), height());
        paintOn(g);
    }
    QPainter w(this);
    w.drawImage(0, 0, face);
    // The keyboard's place is marked on top of the face, which fills the whole button.
    if (mUseFocusRing && hasFocus()) {
        w.setPen(QPen(palette().color(QPalette::Highlight), 2));
        w.setBrush(Qt::NoBrush);
        w.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

// --- Drawing ---------------------------------------------------------------------------------------

QColor BevelButton::pressed(const QColor& c) const { return isDarkAppearance() ? lighten(c) : darken(c); }

// The order matters: the background step clears the surface, and the caption must come last to lie
// on top of the face and icon.
void BevelButton::paintOn(DrawingSurface& g) {
    // A sticky button that is not on sets no face colour of its own: it keeps this one.
    g.colour = SemanticColors::controlBackgroundColor();
    g.penWidth = 1;
    g.penHeight = 1;
    DrawBackAndBevel(g);
    DrawIcon(g);
    DrawMenuIndicator(g);
    DrawCaption(g);
}

void BevelButton::DrawBackAndBevel(DrawingSurface& g) {
    const double W = g.width();
    const double H = g.height();
    const int BH = height();
    const bool oldSmoothing = g.antiAlias();
    g.setAntiAlias(true);
    g.clearRect(0, 0, W, H);

    // The pressed look is for buttons without a menu; one with a menu keeps its normal face while
    // the mouse button is down.
    const bool heldPlain = mMouseIsDown && mHasMenu == 0;
    switch (mButtonType) {
    case 1: // toggle: its own colour whatever HasBackColor says
        g.colour = mValue ? pressed(mBackColor) : mBackColor;
        break;
    case 2: // sticky
        if (mValue)
            g.colour = pressed(mBackColor);
        break;
    default: // push
        // A held button darkens or lightens its own colour if it has one, and otherwise takes the
        // unfocused selection colour. When not held, its own colour wins over the accent colour
        // that marks an on value.
        if (mHasBackColor && heldPlain)
            g.colour = pressed(mBackColor);
        else if (heldPlain)
            g.colour = SemanticColors::unemphasizedSelectedContentBackgroundColor();
        else
            g.colour = mHasBackColor ? mBackColor : mValue ? SemanticColors::controlAccentColor()
                                                           : SemanticColors::controlBackgroundColor();
        break;
    }

    // The centre is cut first and the circle's corner cut again: a width of 25 gives centre 12,
    // then 2.5 and so a left edge of 2.
    const int cx = cut(W / 2);
    const int cy = cut(H / 2);
    switch (mBevel) {
    case 3:
        g.fillRoundRect(0, 0, W, H, 9, 9);
        break;
    case 7:
        // A 20 by 20 shape at the left edge, centred in height: a button 30 high puts its top at
        // 5. The frame below repeats these numbers and must change with them.
        g.fillRoundRect(0, H / 2 - 10, 20, 20, 9, 9);
        break;
    case 5:
    case 6:
        g.fillOval(cut(cx - 9.5), cut(cy - 9.5), 19, 19);
        break;
    // This bevel gets no fill, only the rectangular frame drawn below.
    case 4:
        break;
    default:
        if (isDarkAppearance() || mValue) {
            g.fillRect(0, 0, W, H);
        } else {
            // The light face is a grey gradient, whatever the fill colour.
            const QColor keep = g.colour;
            for (int i = 0; i <= BH; ++i) {
                // Runs from grey 233 at the top to 247 at the bottom; halfway down, t is 0.5 and
                // the grey is 240. Dividing by the double H keeps the fraction.
                const double t = i / H;
                const int c = cut(233 * (1 - t) + 247 * t);
                g.colour = QColor(c, c, c);
                g.drawLine(-1, i, W + 1, i);
            }
            g.colour = keep;
        }
        break;
    }

    g.colour = SemanticColors::controlShadowColor();
    switch (mBevel) {
    case 0:
    case 1:
    case 2:
    case 4:
        g.drawRect(0, 0, W, H);
        break;
    case 3:
        g.drawRoundRect(0, 0, W, H, 9, 9);
        break;
    case 5:
    case 6:
        g.drawOval(cut(cx - 9.5), cut(cy - 9.5), 19, 19);
        break;
    case 7:
        g.drawRoundRect(0, H / 2 - 10, 20, 20, 9, 9);
        break;
    // Bevel numbers outside 0 to 7 are filled like a plain rectangle but get no frame.
    default:
        break;
    }
    g.setAntiAlias(oldSmoothing);
}

void BevelButton::DrawIcon(DrawingSurface& g) {
    g.setAntiAlias(true);
    if (mIcon.isNull())
        return;
    const double BW = width();
    const double BH = height();
    const double IW = mIcon.width();
    const double IH = mIcon.height();
    // An alignment outside 0 to 9 leaves the icon in the top-left corner, without the margin of 2
    // that the edge alignments use. Centring halves the spare room: an icon 15 wide on a button
    // 100 wide gets 42.5, cut to 42.
    double x = 0;
    double y = 0;
    switch (mIconAlign) {
    case 0:
    case 2:
        x = 2;
        y = BH / 2 - IH / 2;
        break;
    case 1:
        x = BW / 2 - IW / 2;
        y = BH / 2 - IH / 2;
        break;
    case 3:
        x = BW - IW - 2;
        y = BH / 2 - IH / 2;
        break;
    case 4:
        x = BW / 2 - IW / 2;
        y = 2;
        break;
    case 5:
        x = BW / 2 - IW / 2;
        y = BH - IH - 2;
        break;
    case 6:
        x = 2;
        y = 2;
        break;
    case 7:
        x = 2;
        y = BH - IH - 2;
        break;
    case 8:
        x = BW - IW - 2;
        y = 2;
        break;
    case 9:
        x = BW - IW - 2;
        y = BH - IH - 2;
        break;
    default:
        break;
    }
    g.drawPicture(mIcon, QRectF(cut(x), cut(y), IW, IH));
}

void BevelButton::DrawMenuIndicator(DrawingSurface& g) {
    if (mBevel == 7)
        return;
    const bool oldSmoothing = g.antiAlias();
    g.setAntiAlias(true);
    QPolygonF shape;
    if (mHasMenu == 1)
        shape << QPointF(-3, 0) << QPointF(0, 3) << QPointF(3, 0); // pointing down, 6 by 3
    else if (mHasMenu == 2)
        shape << QPointF(0, -3) << QPointF(0, 3) << QPointF(3, 0); // pointing right, 3 by 6
    if (!shape.isEmpty()) {
        // Moves the shape from around the origin to the bottom-right corner. On a button of 100 by
        // 24 the down arrow spans 87 to 93 across and 16 to 19 down.
        shape.translate(g.width() - 10, g.height() - 8);
        g.colour = mUseBevelButtonTextColor ? mTextColor : SemanticColors::textColor();
        g.penWidth = 1;
        g.penHeight = 1;
        // Both arrows are filled opaque and framed in the same colour.
        g.fillPolygon(shape);
        g.drawPolygon(shape);
    }
    g.setAntiAlias(oldSmoothing);
}

void BevelButton::DrawCaption(DrawingSurface& g) {
    const double W = g.width();
    const double H = g.height();
    const bool oldSmoothing = g.antiAlias();
    g.setAntiAlias(true);
    const QColor colour = mUseBevelButtonTextColor ? mTextColor
                          : mValue                 ? SemanticColors::selectedMenuItemTextColor()
                                                   : SemanticColors::textColor();
    if (mBevel == 7) {
        // A chevron pointing down in place of the text.
        g.colour = colour;
        g.drawLine(6.5, 8.5, 10, 12.5);
        g.drawLine(13.5, 8.5, 10, 12.5);
        g.setAntiAlias(oldSmoothing);
        return;
    }
    g.textStyle = TextStyle{mTextFont, static_cast<double>(mTextSize), mBold, mItalic, mUnderline};

    // Fit to the width by cutting from the middle, one character each side per round.
    QString left = mCaption.left(mCaption.size() / 2);
    // For an odd length the right half is the longer: "Print" splits into "Pr" and "int", and one
    // round of cutting gives "P…nt".
    QString right = mCaption.mid(mCaption.size() / 2);
    QString mark;
    // The width includes a margin of 2 on each side. The mark is measured along with the text from
    // the second round on, so its own width is allowed for.
    while (2 + g.stringWidth(left + mark + right) + 2 > W) {
        if (left.isEmpty() && right.isEmpty())
            break; // nothing left to cut: the mark alone is drawn
        left.chop(1);
        right.remove(0, 1);
        if (mark.isEmpty())
            mark = QString(QChar(0x2026));
    }
    // The fitted caption is kept without a further repaint: it already fits the next one.
    mCaption = left + mark + right;

    const int th = cut(g.stringHeight(mCaption, width() + 10));
    // Places the text by its height from the bottom edge, not centred: a height of 24 with text 16
    // high gives 8.
    const int y = cut(H - th);
    const double w = g.stringWidth(mCaption);
    // Alignments 0 and 2 go left, 1 goes right and other values centre. For a width of 100 and
    // text 41 wide, centring gives 29.5, cut to 29. mCaptionDelta then shifts the result whatever
    // the alignment, and the fitting above does not allow for it.
    int x = 0;
    if (mCaptionAlign == 0 || mCaptionAlign == 2)
        x = 2;
    else if (mCaptionAlign == 1)
        x = cut(W - 2 - w);
    else
        x = cut(W / 2 - w / 2);
    g.colour = colour;
    g.drawString(mCaption, x + mCaptionDelta, y);
    g.setAntiAlias(oldSmoothing);
}

} // namespace qv
