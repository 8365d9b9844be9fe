/*
 * Joins each usable entry of the preference table to one widget on the window's pages and keeps
 * the pairs in bound_, which showValues() and takeShownValues() walk. The constructor finds or
 * makes the widget, sets its caption and lets bind() connect the user signals that write a setting
 * at once. Settings are reached through the member pointers of the table entry, so the connected
 * handlers hold references to the Globals and to the entry, and both must outlive the widgets.
 */
#include "preferences/ui/PreferenceBinding.h"

#include "controls/ui/SelectAllField.h"
#include "platform/TextLines.h"
#include "preferences/PreferenceChoices.h"
#include "preferences/ui/FontPopup.h"
#include "printoptions/ui/OptionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace qv {

namespace {

QRadioButton* buttonOf(const QWidget* box, const RadioChoice& choice) {
    return box->findChild<QRadioButton*>(QLatin1String(choice.name));
}

// Puts a caption on what shows it: a button's or a label's text, a box's title.
void setCaption(QWidget* w, const QString& caption) {
    // QAbstractButton takes in check boxes, radio buttons and push buttons alike. A widget of some
    // other class, such as a pop-up, is left without a caption.
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(caption);
    else if (auto* box = qobject_cast<QGroupBox*>(w))
        box->setTitle(caption);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(caption);
}

} // namespace

PreferenceBinding::PreferenceBinding(Globals& values, std::span<QWidget* const> pages,
                                     std::span<const Preference> table)
    : values_(values) {
    for (const Preference& p : table) {
        const PreferenceControl& c = p.control;
        // Entries without a control, or with a page number outside the pages handed in, stay
        // unbound: with four pages only 0 to 3 pass.
        if (c.kind == ControlKind::None || c.page < 0 || c.page >= int(pages.size()))
            continue;
        QWidget* page = pages[size_t(c.page)];
        QWidget* control = page->findChild<QWidget*>(QLatin1String(c.name));
        if (!control)
            control = makeControl(p, page);
        // Colour, footer and search-time settings get no made control, so one the window has not
        // placed is left out here.
        if (!control)
            continue;
        if (c.caption) {
            QWidget* captioned = c.captionName ? page->findChild<QWidget*>(QLatin1String(c.captionName)) : control;
            if (captioned)
                setCaption(captioned, c.caption(QString()));
        }
        bind(p, control);
    }
}

// A control for a setting the window places none for, from the setting's type: a check box
// for a switch, a pop-up of its numbers for a number, a field for a text, each under its
// caption where it has one. A colour needs a swatch and its sample and is never made.
QWidget* PreferenceBinding::makeControl(const Preference& p, QWidget* page) const {
    const PreferenceControl& c = p.control;
    const QString arial = QStringLiteral("Arial");
    const ControlMaker make(page, optionFont(arial, 12), optionFont(arial, 12, true));
    const QString caption = c.caption ? c.caption(QString()) : QString();
    const QRect& r = c.place;
    // The control takes the bottom 20 pixels of the place and the caption the rest.
    // QRect::bottom() is top + height - 1, so a place at top 100 with height 40 has bottom 139, a
    // control from 120 to 139 and a label from 100 to 119.
    const QRect lower(r.left(), r.bottom() - 19, r.width(), 20);
    auto captionAbove = [&](QWidget* control) {
        if (caption.isEmpty())
            return control;
        QLabel* label = make.label(c.captionName ? c.captionName : "", caption, make.plain(),
                                   {r.left(), r.top(), r.width(), r.height() - 20});
        label->setBuddy(control);
        return control;
    };
    switch (p.type) {
    case PreferenceType::Switch:
        return make.check(page, c.name, caption, r);
    case PreferenceType::Number:
        if (c.kind == ControlKind::Check)
            return make.check(page, c.name, caption, r);
        // Made without rows, since bind() adds the numbers for a control of kind Popup.
        return captionAbove(make.popup(page, c.name, {}, lower));
    case PreferenceType::Text:
        return captionAbove(make.field(c.name, p.longest > 0 ? p.longest : 32767, lower));
    case PreferenceType::Colour:
    case PreferenceType::Footer:
    case PreferenceType::SearchTime:
    case PreferenceType::KeptFooter:
        break;
    }
    return nullptr;
}

void PreferenceBinding::bind(const Preference& p, QWidget* control) {
    const PreferenceControl& c = p.control;
    Globals& g = values_;
    bound_.append({&p, control});
    // A copy, because the handler below keeps it and a reference into bound_ could dangle once a
    // later append moves the list's elements.
    const Bound b = bound_.back();
    switch (c.kind) {
    case ControlKind::None:
        break;
    case ControlKind::Check:
        // clicked, unlike toggled, is not raised by setChecked(), so showValues() writes nothing
        // back through this handler.
        if (auto* box = qobject_cast<QCheckBox*>(control); box && c.atOnce)
            QObject::connect(box, &QAbstractButton::clicked, box, [&g, &p, box] {
                if (p.type == PreferenceType::Number)
                    g.*p.number = box->isChecked() ? 1 : 0;
                else
                    g.*p.flag = box->isChecked();
            });
        break;
    case ControlKind::Popup:
    case ControlKind::NamedPopup:
        if (auto* popup = qobject_cast<QComboBox*>(control)) {
            // Only Popup gets its rows from the table; a NamedPopup must already hold its rows, as
            // its setting is the row index.
            if (c.kind == ControlKind::Popup)
                popup->addItems(numberRows(p).rows);
            if (c.atOnce)
                QObject::connect(popup, &QComboBox::activated, popup, [&g, &p, b] {
                    bool shown = false;
                    const int v = shownNumber(b, &shown);
                    if (shown)
                        g.*p.number = v;
                });
        }
        break;
    case ControlKind::Radios:
        if (c.atOnce)
            for (const RadioChoice& choice : c.buttons)
                if (QRadioButton* button = buttonOf(control, choice)) {
                    const int v = choice.value;
                    QObject::connect(button, &QAbstractButton::clicked, button, [&g, &p, v] { g.*p.number = v; });
                }
        break;
    case ControlKind::FontPopup:
        if (auto* popup = qobject_cast<FontPopup*>(control)) {
            // The connection has to stand before the pop-up lists its fonts: Open is raised at the
            // end of Event_Open(), and only then can a row be found for the stored name.
            QObject::connect(popup, &FontPopup::Open, popup, [&g, &p, popup] { popup->setToFont(g.*p.text); });
            QObject::connect(popup, &FontPopup::FontSelected, popup,
                             [&g, &p](const QString& name) { g.*p.text = name; });
        }
        break;
    case ControlKind::Field:
        if (auto* field = qobject_cast<QLineEdit*>(control); field && c.atOnce)
            QObject::connect(field, &QLineEdit::textEdited, field,
                             [&g, &p](const QString& t) { g.*p.text = oneLine(t); });
        break;
    }
}

// The number a pop-up or radio buttons show; `shown` is false when no button is chosen.
int PreferenceBinding::shownNumber(const Bound& b, bool* shown) {
    // The casts take the widget's class from the kind in the table, so the two have to agree.
    const Preference& p = *b.setting;
    *shown = true;
    switch (p.control.kind) {
    case ControlKind::Check:
        return static_cast<QCheckBox*>(b.control)->isChecked() ? 1 : 0;
    case ControlKind::Popup:
        return numberOfRow(numberRows(p), static_cast<QComboBox*>(b.control)->currentIndex());
    case ControlKind::NamedPopup:
        return static_cast<QComboBox*>(b.control)->currentIndex();
    case ControlKind::Radios:
        for (const RadioChoice& choice : p.control.buttons)
            if (const QRadioButton* button = buttonOf(b.control, choice); button && button->isChecked())
                return choice.value;
        break;
    case ControlKind::None:
    case ControlKind::FontPopup:
    case ControlKind::Field:
        break;
    }
    *shown = false;
    return 0;
}

void PreferenceBinding::showValues() const {
    const Globals& g = values_;
    for (const Bound& b : bound_) {
        const Preference& p = *b.setting;
        switch (p.control.kind) {
        case ControlKind::Check:
            static_cast<QCheckBox*>(b.control)->setChecked(p.type == PreferenceType::Number ? g.*p.number != 0
                                                                                            : g.*p.flag);
            break;
        case ControlKind::Popup: {
            auto* popup = static_cast<QComboBox*>(b.control);
            popup->setCurrentIndex(rowForNumber(numberRows(p), g.*p.number));
            break;
        }
        case ControlKind::NamedPopup: {
            auto* popup = static_cast<QComboBox*>(b.control);
            popup->setCurrentIndex(rowForIndex(g.*p.number, popup->count(), p.numberDefault));
            break;
        }
        case ControlKind::Radios: {
            // The button for the stored number goes into on, the one for the default into first. A
            // number no button has leaves on null, and only an entry with showsDefault then checks
            // the default's button; otherwise the buttons stay as they are.
            QRadioButton* on = nullptr;
            QRadioButton* first = nullptr;
            for (const RadioChoice& choice : p.control.buttons) {
                QRadioButton* button = buttonOf(b.control, choice);
                if (choice.value == g.*p.number)
                    on = button;
                if (choice.value == p.numberDefault)
                    first = button;
            }
            if (!on && p.control.showsDefault)
                on = first;
            if (on)
                on->setChecked(true);
            break;
        }
        case ControlKind::Field:
            static_cast<QLineEdit*>(b.control)->setText(g.*p.text);
            break;
        case ControlKind::None:
        case ControlKind::FontPopup:
            break;
        }
    }
}

void PreferenceBinding::takeShownValues() const {
    Globals& g = values_;
    for (const Bound& b : bound_) {
        const Preference& p = *b.setting;
        // An at-once setting already holds the user's choice. With showsDefault the control may
        // show another value than the stored one: a stored 7 with buttons for 1 and 2 and a
        // default of 1 shows 1, so 1 is written over the 7 here.
        if (p.control.atOnce && !p.control.showsDefault)
            continue;
        if (p.control.kind == ControlKind::Field) {
            g.*p.text = oneLine(static_cast<QLineEdit*>(b.control)->text());
            continue;
        }
        bool shown = false;
        const int v = shownNumber(b, &shown);
        // No radio button is chosen, or the control is a font pop-up, which writes its setting on
        // its own signal; the setting keeps its value.
        if (!shown)
            continue;
        if (p.type == PreferenceType::Switch)
            g.*p.flag = v != 0;
        else if (p.type == PreferenceType::Number)
            g.*p.number = v;
    }
}

} // namespace qv
