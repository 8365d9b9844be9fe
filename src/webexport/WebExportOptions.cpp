/*
 * Sets the colours an export starts with, filling swatch colours and hex digits separately, as
 * neither is derived from the other.
 */
#include "webexport/WebExportOptions.h"

namespace qv {

void WebExportOptions::takeDefaultColours() {
    HTMLTitleColor = QColor(190, 190, 190);
    HTMLBkgndColor = QColor(255, 255, 255);
    HTMLTextColor = QColor(0, 0, 0);
    HTMLTitleHexColor = QStringLiteral("AAAAAA");
    HTMLBkgndHexColor = QStringLiteral("FFFFFF");
    HTMLTextHexColor = QStringLiteral("000000");
}

} // namespace qv
