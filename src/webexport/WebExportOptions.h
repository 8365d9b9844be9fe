#pragma once

#include <QColor>
#include <QString>

namespace qv {

// The choices of the web page export that outlive one export: the kind last chosen, the
// solution page and clue switches, and the three colours (as the window's swatches show them
// and as the pages write them, six hex digits). The program's parts own one for the run; a
// batch run makes its own.
class WebExportOptions {
public:
    int htmltype = 0;
    bool printhtmlsol = true;
    bool showhtmlclues = false;
    QColor HTMLTitleColor{Qt::black};
    QColor HTMLBkgndColor{Qt::black};
    QColor HTMLTextColor{Qt::black};
    QString HTMLTitleHexColor;
    QString HTMLBkgndHexColor;
    QString HTMLTextHexColor;

    // The colours the pages have before any is chosen: a grey title band, a white page, black
    // text. (The swatch of the title shows a lighter grey than the pages write.)
    void takeDefaultColours();
};

} // namespace qv
