#pragma once

// The words of a PDF file with their boxes, as poppler's pdftotext reads them back
// (`pdftotext -bbox`): what a person sees on the printed sheet, independent of how the
// program drew it.

#include <QMarginsF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace qv::test {

struct PdfWord {
    QString text;
    QRectF box; // points, from the page's top-left corner
};

struct PdfPageWords {
    QSizeF size; // points
    std::vector<PdfWord> words;
};

// The pages of `file` with their words; empty when pdftotext cannot read it (`error` says why).
inline std::vector<PdfPageWords> readPdfWords(const QString& file, QString* error = nullptr) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    std::vector<PdfPageWords> pages;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("pdftotext failed: %1 %2").arg(p.errorString(), QString::fromUtf8(p.readAllStandardError()));
        return pages;
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression item(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re"));
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
            continue;
        }
        if (pages.empty())
            continue;
        const double x0 = m.captured(3).toDouble();
        const double y0 = m.captured(4).toDouble();
        QString text = m.captured(7);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        pages.back().words.push_back({text, QRectF(x0, y0, m.captured(5).toDouble() - x0, m.captured(6).toDouble() - y0)});
    }
    return pages;
}

// The words of a page that reach outside it by more than `slack` points.
inline QStringList wordsOutside(const PdfPageWords& page, double slack = 0.5) {
    QStringList out;
    for (const PdfWord& w : page.words) {
        const QRectF& b = w.box;
        if (b.left() < -slack || b.top() < -slack || b.right() > page.size.width() + slack ||
            b.bottom() > page.size.height() + slack)
            out << QStringLiteral("\"%1\" at %2,%3-%4,%5")
                       .arg(w.text)
                       .arg(b.left(), 0, 'f', 1)
                       .arg(b.top(), 0, 'f', 1)
                       .arg(b.right(), 0, 'f', 1)
                       .arg(b.bottom(), 0, 'f', 1);
    }
    return out;
}

// The words of a page that reach past the margins `m` (points from each edge) by more than
// `slack` points.
inline QStringList wordsBeyondMargins(const PdfPageWords& page, const QMarginsF& m, double slack = 0.5) {
    QStringList out;
    for (const PdfWord& w : page.words) {
        const QRectF& b = w.box;
        const double over = std::max({m.left() - b.left(), m.top() - b.top(), b.right() - (page.size.width() - m.right()),
                                      b.bottom() - (page.size.height() - m.bottom())});
        if (over > slack)
            out << QStringLiteral("\"%1\" %2 past at %3,%4-%5,%6")
                       .arg(w.text)
                       .arg(over, 0, 'f', 1)
                       .arg(b.left(), 0, 'f', 1)
                       .arg(b.top(), 0, 'f', 1)
                       .arg(b.right(), 0, 'f', 1)
                       .arg(b.bottom(), 0, 'f', 1);
    }
    return out;
}

} // namespace qv::test

namespace qv::test {

// Pairs of words of a page whose boxes overlap by more than `depth` points both across and
// down: text drawn over other text. A grid cell's small number and its letter share the cell
// by design and do not count.
inline QStringList overlappingWords(const PdfPageWords& page, double depth = 1.5) {
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    auto cellPair = [](const PdfWord& a, const PdfWord& b) {
        return number.match(a.text).hasMatch() && b.text.size() == 1 && b.text.at(0).isLetter();
    };
    QStringList out;
    const auto& w = page.words;
    for (size_t i = 0; i < w.size(); ++i)
        for (size_t j = i + 1; j < w.size(); ++j) {
            if (cellPair(w[i], w[j]) || cellPair(w[j], w[i]))
                continue;
            const QRectF both = w[i].box.intersected(w[j].box);
            if (both.width() > depth && both.height() > depth)
                out << QStringLiteral("\"%1\" and \"%2\" at %3,%4")
                           .arg(w[i].text, w[j].text)
                           .arg(both.left(), 0, 'f', 1)
                           .arg(both.top(), 0, 'f', 1);
        }
    return out;
}

} // namespace qv::test
