// libFuzzer target over the shape file reader: every cell read is 0, 1 or 2, and a mask read
// and written back reads as the same shape again, byte for byte once written.

#include "FuzzSupport.h"

#include "dialogs/ShapeFile.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const ShapeArray<int> mask = shapeFromBytes(fuzz::view(bytes, size));
    for (int row = 1; row <= kShapeRows; ++row)
        for (int column = 1; column <= kShapeColumns; ++column) {
            const int cell = mask(row, column);
            fuzz::check(cell >= 0 && cell <= 2, "a cell outside 0..2");
        }
    const QByteArray written = shapeFileBytes(mask);
    const ShapeArray<int> again = shapeFromBytes(written);
    for (int row = 1; row <= kShapeRows; ++row)
        for (int column = 1; column <= kShapeColumns; ++column)
            fuzz::check(again(row, column) == (mask(row, column) == 2 ? 2 : 1), "a shape cell changed on the way back");
    fuzz::check(shapeFileBytes(again) == written, "a written shape does not write back the same");

    // The file reader itself, from a real file.
    const QString path = fuzz::scratchFile(QStringLiteral("fuzz.shp"));
    fuzz::writeScratch(path, fuzz::view(bytes, size));
    const std::optional<ShapeArray<int>> read = readShapeFile(path);
    fuzz::check(read.has_value() && shapeFileBytes(*read) == written, "the file reader differs from the text reader");
    return 0;
}
