/*
 * Resolves named system colours for self-drawn controls. A request passes through a replaceable
 * lookup, or the application palette when none is set, and the answer is then normalised to RGB
 * with whole-number channels. A few colours first check the system version and may take a fixed
 * value or the selection highlight instead. The replacements for lookup, highlight and version are
 * process-wide state without locking, read afresh on each request. Two helpers at the end shift a
 * colour's brightness for pressed faces.
 */
#include "controls/SemanticColors.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Held in a function-local static, so it is built on first use and does not depend on the
// initialisation order of other source files. An empty function means that the palette answers.
SemanticColors::ColourLookup& lookupOverride() {
    static SemanticColors::ColourLookup lookup;
    return lookup;
}

std::function<QColor()>& highlightOverride() {
    static std::function<QColor()> highlight;
    return highlight;
}

std::optional<SemanticColors::OSVersionInfo>& versionOverride() {
    static std::optional<SemanticColors::OSVersionInfo> version;
    return version;
}

// The palette role behind each system colour name.
std::optional<QColor> paletteColour(const QString& selector) {
    // Without a QGuiApplication there is no palette to ask, so each name counts as not offered and
    // lookup falls back to red.
    if (!qGuiApp)
        return std::nullopt;
    const QPalette palette = QGuiApplication::palette();
    if (selector == QLatin1String("controlAccentColor"))
        return palette.color(QPalette::Active, QPalette::Highlight);
    if (selector == QLatin1String("controlBackgroundColor"))
        return palette.color(QPalette::Active, QPalette::Base);
    if (selector == QLatin1String("controlShadowColor") || selector == QLatin1String("gridColor"))
        return palette.color(QPalette::Active, QPalette::Mid);
    if (selector == QLatin1String("selectedMenuItemTextColor"))
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    if (selector == QLatin1String("textColor"))
        return palette.color(QPalette::Active, QPalette::Text);
    if (selector == QLatin1String("unemphasizedSelectedContentBackgroundColor"))
        return palette.color(QPalette::Inactive, QPalette::Highlight);
    return std::nullopt;
}

std::optional<QColor> systemColour(const QString& selector) {
    return lookupOverride() ? lookupOverride()(selector) : paletteColour(selector);
}

// The common body of the colour routines: red when the system does not offer the colour.
QColor lookup(const QString& selector) {
    // A replacement lookup is called twice for an offered colour, here and again below, so it
    // should give the same answer both times.
    if (!SemanticColors::RespondsToSelector(selector))
        return QColor(255, 0, 0);
    return SemanticColors::NSColorToColor(systemColour(selector));
}

QColor selectionHighlight() {
    if (highlightOverride())
        return highlightOverride()();
    return qGuiApp ? QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight) : QColor(255, 0, 0);
}

// The systems from 10.10 to 10.13 have a colour set of their own.
bool inVersionWindow() {
    // Minor versions 10 to 13 of major version 10 pass. The default version 0.0 does not, so
    // without an override the version-guarded colours take their other branch.
    return SemanticColors::MacMajorVersion() == 10 && SemanticColors::MacMinorVersion() >= 10 &&
           SemanticColors::MacMinorVersion() < 14;
}

// Cuts towards zero: 0.5 gives 127.5 and so 127. The clamp keeps fractions outside 0 to 1 within a
// byte.
int channel(double fraction) { return std::clamp(static_cast<int>(std::trunc(fraction * 255)), 0, 255); }

} // namespace

namespace SemanticColors {

bool RespondsToSelector(const QString& selector) { return systemColour(selector).has_value(); }

QColor NSColorToColor(const std::optional<QColor>& colour) {
    if (!colour)
        return QColor(255, 0, 0);
    const QColor rgb = colour->isValid() ? colour->toRgb() : QColor();
    if (!rgb.isValid())
        return QColor(0, 0, 0, 0); // no RGB form: black, fully transparent
    // The cut is applied to the transparency, not to the alpha. An opacity of 0.5 gives a
    // transparency of 127 and therefore an alpha of 128, where cutting the opacity directly would
    // give 127.
    const int transparency = channel(1.0 - rgb.alphaF());
    return QColor(channel(rgb.redF()), channel(rgb.greenF()), channel(rgb.blueF()), 255 - transparency);
}

OSVersionInfo MacOSVersionInfo() {
    // The override is tested on each call, ahead of the cached value, so it can be set or removed
    // at any time.
    if (versionOverride())
        return *versionOverride();
    static const OSVersionInfo version{}; // read once: this system has no such version
    return version;
}

int MacMajorVersion() { return static_cast<int>(MacOSVersionInfo().major); }
int MacMinorVersion() { return static_cast<int>(MacOSVersionInfo().minor); }

QColor controlAccentColor() {
    if (inVersionWindow())
        return NSColorToColor(selectionHighlight());
    return lookup(QStringLiteral("controlAccentColor"));
}

QColor controlBackgroundColor() { return lookup(QStringLiteral("controlBackgroundColor")); }

QColor controlShadowColor() {
    if (inVersionWindow())
        return lookup(QStringLiteral("controlShadowColor"));
    return QColor(141, 141, 141);
}

QColor gridColor() { return lookup(QStringLiteral("gridColor")); }

QColor selectedMenuItemTextColor() { return lookup(QStringLiteral("selectedMenuItemTextColor")); }

QColor textColor() { return lookup(QStringLiteral("textColor")); }

QColor unemphasizedSelectedContentBackgroundColor() {
    if (inVersionWindow())
        return QColor(54, 54, 54);
    return lookup(QStringLiteral("unemphasizedSelectedContentBackgroundColor"));
}

// Both functions are replaced together: a call that passes only a lookup also resets the highlight
// to the palette's.
void setColourLookup(ColourLookup lookup, std::function<QColor()> highlight) {
    lookupOverride() = std::move(lookup);
    highlightOverride() = std::move(highlight);
}

void setVersionOverride(std::optional<OSVersionInfo> version) { versionOverride() = version; }

} // namespace SemanticColors

bool isDarkAppearance() {
    return qGuiApp && QGuiApplication::palette().color(QPalette::Active, QPalette::Window).lightness() < 128;
}

namespace {
// Only the HSV value moves, by an absolute step held within 0 to 1: lightening 0.9 by 0.2 stops at
// 1.0, so darkening afterwards gives 0.8 and not the start colour. The alpha is copied back from
// the input, so the conversion cannot shift it.
QColor withValue(const QColor& colour, double delta) {
    float h = 0, s = 0, v = 0, a = 0;
    colour.toHsv().getHsvF(&h, &s, &v, &a);
    const double value = std::clamp(static_cast<double>(v) + delta, 0.0, 1.0);
    QColor out = QColor::fromHsvF(h, s, static_cast<float>(value), a).toRgb();
    out.setAlpha(colour.alpha());
    return out;
}
} // namespace

QColor darken(const QColor& colour) { return withValue(colour, -0.2); }
QColor lighten(const QColor& colour) { return withValue(colour, 0.2); }

} // namespace qv
