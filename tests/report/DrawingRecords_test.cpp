// Every sheet of every kind draws exactly what it drew when these records were taken: the
// whole print job of each kind, on four papers and three word lists, printed twice from the
// same puzzle, is written out operation by operation and its fingerprint compared with the
// stored one. A change to how sheets are reached or what they are given must leave the
// drawing alone; a change meant to alter a drawing updates the records on purpose.
//
// To see what changed, run with QV_DRAWING_RECORDS_DUMP=<folder>: each job's full record is
// written there, one file per case, to compare with a dump taken before the change. To take
// new records after an intended change, run with QV_DRAWING_RECORDS_WRITE=1.

#include "kinds/PuzzleReport.h"
#include "kinds/PuzzleReport.h"

#include "support/PuzzleFixtures.h"
#include "support/ReportHarness.h"
#include "support/SheetSetups.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTextStream>

using namespace qv;
using namespace qv::test;

namespace {

const QString kRecordsFile = QStringLiteral(QV_TEST_DATA_DIR "/drawing-records.txt");

QString number(double v) { return QString::number(v, 'f', 2); }

QString rectText(const QRectF& r) {
    return number(r.x()) + u',' + number(r.y()) + u',' + number(r.width()) + u',' + number(r.height());
}

QString imageFingerprint(const QImage& image) {
    if (image.isNull())
        return QStringLiteral("null");
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < plain.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(plain.constScanLine(y)), plain.width() * 4));
    return QStringLiteral("%1x%2:%3").arg(plain.width()).arg(plain.height()).arg(QString::fromLatin1(hash.result().toHex().left(12)));
}

// One operation as a line: what it is, where, with which text, style, colour and pen.
QString opLine(const RecordingSurface::Op& op) {
    QString line = op.kind + u' ' + rectText(op.rect);
    if (!op.text.isEmpty())
        line += QStringLiteral(" \"%1\"").arg(op.text);
    if (op.kind == QLatin1String("text"))
        line += QStringLiteral(" font=%1/%2%3%4%5")
                    .arg(op.style.font, number(op.style.size), op.style.bold ? QStringLiteral("b") : QString(),
                         op.style.italic ? QStringLiteral("i") : QString(), op.style.underline ? QStringLiteral("u") : QString());
    line += QStringLiteral(" colour=%1 pen=%2x%3 alpha=%4%5")
                .arg(op.colour.name(QColor::HexArgb), number(op.penWidth), number(op.penHeight), number(op.transparency),
                     op.antiAlias ? QStringLiteral(" aa") : QString());
    if (!op.shape.isEmpty()) {
        QStringList points;
        for (const QPointF& p : op.shape)
            points << number(p.x()) + u':' + number(p.y());
        line += QStringLiteral(" shape=") + points.join(u' ');
    }
    return line;
}

QString jobRecord(RecordingPrintSurface& job) {
    QString out;
    for (size_t s = 0; s < job.sheets.size(); ++s) {
        out += QStringLiteral("sheet %1\n").arg(s + 1);
        for (const RecordingSurface::Op& op : job.sheets[s]->ops) {
            out += opLine(op);
            if (op.kind == QLatin1String("picture"))
                out += QStringLiteral(" image=") + imageFingerprint(op.picture) + QStringLiteral(" from=") + rectText(op.source);
            out += u'\n';
        }
    }
    return out;
}

QMap<QString, QString> storedRecords() {
    QMap<QString, QString> out;
    QFile f(kRecordsFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split(u' ');
        if (parts.size() == 2)
            out.insert(parts[0], parts[1]);
    }
    return out;
}

QString caseName(const SheetKind& sheet, const Paper& paper, WordSet set) {
    return QStringLiteral("kind%1%2-%3-%4")
        .arg(kindCode(sheet.kind))
        .arg(sheet.codeCracker ? QStringLiteral("codes") : QString())
        .arg(QLatin1String(paper.name), QLatin1String(wordSetName(set)));
}

TEST(DrawingRecords, EveryKindDrawsWhatItsRecordHolds) {
    const QMap<QString, QString> stored = storedRecords();
    const QString dump = qEnvironmentVariable("QV_DRAWING_RECORDS_DUMP");
    const bool write = qEnvironmentVariableIsSet("QV_DRAWING_RECORDS_WRITE");
    if (!dump.isEmpty())
        QDir().mkpath(dump);
    QMap<QString, QString> taken;
    for (const SheetKind& sheet : everySheetKind()) {
        for (const Paper& paper : kPapers) {
            for (const WordSet set : kWordSets) {
                const FreshGlobals fresh;
                setUpSheet(sheet, set);
                QString record;
                for (int pass = 1; pass <= 2; ++pass) {
                    ReportHarness<PuzzleReport> h(puzzleKindDescriptors());
                    h.setup = paper.metrics();
                    h.run();
                    ASSERT_NE(h.report->page(), nullptr);
                    record += QStringLiteral("print %1\n").arg(pass) + jobRecord(h.job());
                }
                setRandomSource(nullptr);
                const QString name = caseName(sheet, paper, set);
                const QString fingerprint =
                    QString::fromLatin1(QCryptographicHash::hash(record.toUtf8(), QCryptographicHash::Sha256).toHex());
                taken.insert(name, fingerprint);
                if (!dump.isEmpty()) {
                    QFile f(dump + u'/' + name + QStringLiteral(".txt"));
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    f.write(record.toUtf8());
                }
                if (!write) {
                    ASSERT_TRUE(stored.contains(name)) << name.toStdString() << " has no stored record";
                    EXPECT_EQ(stored.value(name), fingerprint)
                        << name.toStdString() << " draws something other than its record (QV_DRAWING_RECORDS_DUMP shows it)";
                }
            }
        }
    }
    if (write) {
        QFile f(kRecordsFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream out(&f);
        for (auto it = taken.cbegin(); it != taken.cend(); ++it)
            out << it.key() << u' ' << it.value() << u'\n';
    }
}

} // namespace
