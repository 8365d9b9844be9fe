#pragma once

// Folder controls/: Small controls and colours shared by the windows of several folders.
// Folders are layered; it may use platform, text, model, report (tests/Layering_test.cpp keeps
// the order).

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace qv {

// The colours of the system's current appearance for the controls the program draws itself.
// Each is asked of the system at the moment it is needed, so a drawing follows the light or
// dark appearance and the accent colour the user chose. On this platform the system's
// colours are the application palette: accent is Highlight, control background Base, shadow
// and grid Mid, selected menu text HighlightedText, text Text, and unfocused selection the
// inactive Highlight.
//
// A colour value keeps its transparency in the alpha channel (alpha = 255 − transparency).
namespace SemanticColors {

QColor controlAccentColor();
QColor controlBackgroundColor();
QColor controlShadowColor();
QColor gridColor();
QColor selectedMenuItemTextColor();
QColor textColor();
QColor unemphasizedSelectedContentBackgroundColor();

// A system colour as a colour value: none gives pure red; a colour that cannot be brought
// into RGB gives fully transparent black; channels are cut, not rounded.
QColor NSColorToColor(const std::optional<QColor>& colour);

// The system version the colours are guarded by, read once per process. A system that is
// not the one with the 10.10 to 10.13 colour set (every system here) lies outside it.
struct OSVersionInfo {
    qint64 major = 0;
    qint64 minor = 0;
    qint64 patch = 0;
};
OSVersionInfo MacOSVersionInfo();
int MacMajorVersion();
int MacMinorVersion();

// Whether the system offers a colour by this name, and the colour it offers.
bool RespondsToSelector(const QString& selector);

// Stand-ins for the system's colours by name (nullopt = not offered), the selection highlight,
// and the version. Empty functions restore the system's.
using ColourLookup = std::function<std::optional<QColor>(const QString& selector)>;
void setColourLookup(ColourLookup lookup, std::function<QColor()> selectionHighlight = {});
void setVersionOverride(std::optional<OSVersionInfo> version);

} // namespace SemanticColors

// The dark appearance: the palette's window colour has a lightness below 128.
bool isDarkAppearance();

// A colour 0.2 darker or lighter in value, with the same hue, saturation and transparency.
QColor darken(const QColor& colour);
QColor lighten(const QColor& colour);

} // namespace qv
