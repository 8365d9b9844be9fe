#include "model/DocumentState.h"

#include <QImage>
#include <QString>

#include <optional>

namespace qv {

namespace {

std::size_t textBytes(const QString& s) { return static_cast<std::size_t>(s.capacity()) * sizeof(QChar); }

// The heap behind one field: the characters of its texts and a packed table's entries.
// Fixed tables of numbers and the pictures add nothing here (the tables are inside the copy;
// pictures are counted apart).
std::size_t heapOf(const QString& s) { return textBytes(s); }
std::size_t heapOf(const std::optional<QString>& s) { return s ? textBytes(*s) : 0; }
template <typename Table>
    requires requires(const Table& t) { t.begin(); }
std::size_t heapOf(const Table& table) {
    std::size_t bytes = 0;
    for (const auto& entry : table)
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(entry)>, QString>)
            bytes += textBytes(entry);
    return bytes;
}
template <typename Table>
std::size_t heapOf(const PackedTable<Table>& table) {
    using Entry = typename PackedTable<Table>::Entry;
    std::size_t bytes = table.entries.capacity() * sizeof(Entry);
    if constexpr (std::is_same_v<Entry, QString>)
        for (const QString& s : table.entries)
            bytes += textBytes(s);
    return bytes;
}
template <typename T>
std::size_t heapOf(const T&) {
    return 0;
}

template <typename T>
void copyIn(T& kept, const T& field) {
    kept = field;
}
template <typename Table>
void copyIn(PackedTable<Table>& kept, const Table& field) {
    kept.packFrom(field);
}
template <typename T>
void copyOut(const T& kept, T& field) {
    field = kept;
}
template <typename Table>
void copyOut(const PackedTable<Table>& kept, Table& field) {
    kept.unpackInto(field);
}

} // namespace

std::unique_ptr<DocumentState> DocumentState::capture(const PuzzleDocument& g) {
    auto s = std::make_unique<DocumentState>();
#define QV_DOCUMENT_COPY_IN(name) copyIn(s->name, g.name);
    QV_DOCUMENT_FIELDS(QV_DOCUMENT_COPY_IN)
#undef QV_DOCUMENT_COPY_IN
    return s;
}

void DocumentState::restoreInto(PuzzleDocument& g) const {
#define QV_DOCUMENT_COPY_OUT(name) copyOut(name, g.name);
    QV_DOCUMENT_FIELDS(QV_DOCUMENT_COPY_OUT)
#undef QV_DOCUMENT_COPY_OUT
    // The shape editor shows the mask through its selected cells: they follow the mask put
    // back, so the editor shows the shape its OK applies and its Save writes.
    for (int row = 1; row <= ShapeArray<int>::upper1(); ++row)
        for (int column = 1; column <= ShapeArray<int>::upper2(); ++column)
            g.GridSelected(row, column) = g.shapegrid(row, column) == 2;
}

std::size_t DocumentState::ownBytes() const {
    std::size_t bytes = sizeof(DocumentState);
#define QV_DOCUMENT_HEAP(name) bytes += heapOf(name);
    QV_DOCUMENT_FIELDS(QV_DOCUMENT_HEAP)
#undef QV_DOCUMENT_HEAP
    return bytes;
}

} // namespace qv
