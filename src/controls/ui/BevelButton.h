#pragma once

#include "platform/DrawingSurface.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <stdexcept>

class QAction;
class QMenu;

namespace qv {

// Refused use of the button's menu: rows and a ready menu together.
struct UnsupportedOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

// A button the program paints itself: a face with a bevel shape, an optional picture, a
// caption and, when it carries a menu, a menu arrow. It acts as a push, toggle or sticky
// button and can pop up a menu built from text rows or handed over ready.
//
// Every property setter stores the value and asks for a repaint (UseBevelButtonTextColor
// only stores); none checks its value or raises an event.
class BevelButton : public QWidget {
    Q_OBJECT
public:
    explicit BevelButton(QWidget* parent = nullptr);
    ~BevelButton() override;

    // --- Properties ---------------------------------------------------------------------------
    QColor BackColor() const { return mBackColor; }
    void setBackColor(const QColor& c) { store(mBackColor, c); }
    // Face shape: 0-2 rectangle, 3 rounded rectangle, 4 outline only, 5-6 circle of 19,
    // 7 rounded square of 20 at the left edge; other values: no outline.
    int Bevel() const { return mBevel; }
    void setBevel(int v) { store(mBevel, v); }
    bool Bold() const { return mBold; }
    void setBold(bool v) { store(mBold, v); }
    // 0 push, 1 toggle, 2 sticky; any other value acts as push.
    int ButtonType() const { return mButtonType; }
    void setButtonType(int v) { store(mButtonType, v); }
    // Every paint stores back the caption as fitted to the button's width.
    QString Caption() const { return mCaption; }
    void setCaption(const QString& v) { store(mCaption, v); }
    // 0 and 2 left, 1 right, other values centred.
    int CaptionAlign() const { return mCaptionAlign; }
    void setCaptionAlign(int v) { store(mCaptionAlign, v); }
    int CaptionDelta() const { return mCaptionDelta; }
    void setCaptionDelta(int v) { store(mCaptionDelta, v); }
    int CaptionPlacement() const { return mCaptionPlacement; }
    void setCaptionPlacement(int v) { store(mCaptionPlacement, v); }
    bool HasBackColor() const { return mHasBackColor; }
    void setHasBackColor(bool v) { store(mHasBackColor, v); }
    // 0 no menu, 1 menu below, 2 menu to the right; other values: no menu, every click acts.
    int HasMenu() const { return mHasMenu; }
    void setHasMenu(int v) { store(mHasMenu, v); }
    QImage Icon() const { return mIcon; }
    void setIcon(const QImage& v);
    // 0 and 2 left, 1 centre, 3 right, 4 top, 5 bottom, 6-9 the corners; other: top-left.
    int IconAlign() const { return mIconAlign; }
    void setIconAlign(int v) { store(mIconAlign, v); }
    int IconDX() const { return mIconDX; }
    void setIconDX(int v) { store(mIconDX, v); }
    int IconDY() const { return mIconDY; }
    void setIconDY(int v) { store(mIconDY, v); }
    bool Italic() const { return mItalic; }
    void setItalic(bool v) { store(mItalic, v); }
    // The row that carries a check mark in a built menu; none when out of range.
    int MenuValue() const { return mMenuValue; }
    void setMenuValue(int v) { store(mMenuValue, v); }
    QColor TextColor() const { return mTextColor; }
    void setTextColor(const QColor& v) { store(mTextColor, v); }
    QString TextFont() const { return mTextFont; }
    void setTextFont(const QString& v) { store(mTextFont, v); }
    int TextSize() const { return mTextSize; }
    void setTextSize(int v) { store(mTextSize, v); }
    // Stored and handed on; sizes are drawn in the surface's units whatever it says.
    int TextUnit() const { return mTextUnit; }
    void setTextUnit(int v) { store(mTextUnit, v); }
    bool Underline() const { return mUnderline; }
    void setUnderline(bool v) { store(mUnderline, v); }
    bool UseBevelButtonTextColor() const { return mUseBevelButtonTextColor; }
    void setUseBevelButtonTextColor(bool v) { mUseBevelButtonTextColor = v; }
    bool Value() const { return mValue; }
    void setValue(bool v) { store(mValue, v); }

    // The base control's focus settings: a focus ring is drawn exactly when the button
    // takes the focus (set when it opens).
    bool AcceptFocus() const { return focusPolicy() != Qt::NoFocus; }
    void setAcceptFocus(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }
    bool UseFocusRing() const { return mUseFocusRing; }

    // The button is being held.
    bool mMouseIsDown = false;

    // --- Menu rows and the ready menu --------------------------------------------------------
    void AddRow(const QString& text);
    void AddSeparator();
    void RemoveRow(int index);
    void DeleteAllRows();
    QString List(int index) const;
    // A ready menu (not owned), or nullptr to remove it.
    void SetMenu(QMenu* menu);
    // A copy of a menu with the same tree of entries, texts, check marks, enabled states,
    // shortcuts and data, made of new items.
    static QMenu* CloneMenuItem(const QMenu* item, QWidget* parent = nullptr);

    // --- Handlers whose answer matters (none set counts as false) -----------------------------
    // Raised first on every key that reaches the button; true keeps the space from firing.
    std::function<bool(const QString& key)> KeyDown;
    // Raised on every mouse down; true cancels the click's effect.
    std::function<bool(int x, int y)> MouseDown;

    // Shows a menu at a screen point and returns the chosen item; another runner can answer in its place.
    using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& at)>;
    static void setMenuRunner(MenuRunner runner);

    // Paints the whole button on a surface: face and bevel, icon, menu arrow, caption.
    void paintOn(DrawingSurface& g);

signals:
    void Action();
    void MenuAction(QAction* hitItem);
    void MouseEnter();
    void MouseExit();
    void Open();

protected:
    virtual void DrawBackAndBevel(DrawingSurface& g);
    virtual void DrawIcon(DrawingSurface& g);
    virtual void DrawMenuIndicator(DrawingSurface& g);
    virtual void DrawCaption(DrawingSurface& g);

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    bool mMouseInside = false;

private:
    template <typename T>
    void store(T& field, const T& value) {
        field = value;
        update();
    }
    void DoAction();
    void popUp();
    void ClearIsMenuShowing() { mIsMenuShowing = false; }
    QPoint FigureMenuPopupLocation() const;
    [[noreturn]] static void RaiseMenuError();
    QColor pressed(const QColor& c) const;

    QColor mBackColor{0, 0, 0};
    int mBevel = 0;
    bool mBold = false;
    int mButtonType = 0;
    QString mCaption;
    int mCaptionAlign = 0;
    int mCaptionDelta = 0;
    int mCaptionPlacement = 0;
    bool mHasBackColor = false;
    int mHasMenu = 0;
    QImage mIcon;
    int mIconAlign = 0;
    int mIconDX = 0;
    int mIconDY = 0;
    bool mItalic = false;
    int mMenuValue = 0;
    QColor mTextColor{0, 0, 0};
    QString mTextFont;
    int mTextSize = 0;
    int mTextUnit = 0;
    bool mUnderline = false;
    bool mUseBevelButtonTextColor = false;
    bool mValue = false;

    bool mRaiseActionEvent = false;
    bool mIsMenuShowing = false;
    bool mTakesClick = false;
    bool mOpened = false;
    bool mUseFocusRing = false;
    QPointer<QMenu> mMenu;
    QStringList mMenuTextRows;
};

} // namespace qv
