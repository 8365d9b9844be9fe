#pragma once

// The sheets set up in the shared state, printed through the whole report into a real PDF file
// and read back by poppler's pdftotext, where the letters have their true widths.
// Set QV_KEEP_SHEET_PDF to a folder to keep the files for looking at.

#include "kinds/PuzzleReport.h"
#include "report/PdfPrinting.h"
#include "support/PdfWords.h"
#include "support/SheetSetups.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::test {

// A sheet kind's name in a test's name and in the kept files' names.
inline std::string sheetKindName(const ::testing::TestParamInfo<SheetKind>& info) {
    return "Kind" + std::to_string(kindCode(info.param.kind)) + (info.param.codeCracker ? "CodeCracker" : "");
}

// Prints the sheets to the file `name` (a PDF's name) on `layout` and gives its pages' words.
inline std::vector<PdfPageWords> printAndReadPdf(const QString& name, const QPageLayout& layout) {
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    EXPECT_TRUE(printPuzzleToPdf(globals(), file, layout)) << name.toStdString();
    const QString keep = qEnvironmentVariable("QV_KEEP_SHEET_PDF");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        QFile::remove(keep + u'/' + name);
        QFile::copy(file, keep + u'/' + name);
    }
    QString error;
    auto pages = readPdfWords(file, &error);
    EXPECT_FALSE(pages.empty()) << name.toStdString() << ": " << error.toStdString();
    return pages;
}

} // namespace qv::test
