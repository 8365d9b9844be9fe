/*
 * Builds the program's table of document types and hands out read-only pointers into it. The
 * records live in one function-local static store, which _Initialize() fills through make(); the
 * accessors then only look up their slot. Until that call the accessors give nullptr and all()
 * gives an empty list, so start-up has to run it before dialogs or drop targets ask for a type.
 * The two text filters at the end are built afresh on each call and do not depend on the store.
 */
#include "documents/FileTypes.h"

#include "text/App.h"

#include <memory>

namespace qv {

namespace {
struct Store {
    std::unique_ptr<FileType> pCrosswords;
    std::unique_ptr<FileType> pQuorvanePlayerFile;
    std::unique_ptr<FileType> pShape;
    std::unique_ptr<FileType> pDict;
    std::unique_ptr<FileType> pHTML;
    std::unique_ptr<FileType> pPng;
    std::unique_ptr<FileType> pJpeg;
    // Borrowed pointers to the records owned by the slots above, in the order make() ran.
    std::vector<const FileType*> pAllFileTypes;
    bool built = false;
};

Store& store() {
    static Store s;
    return s;
}

// Fills a slot and lists its record. The record sits on the heap, so its address holds while the
// vector grows. Filling the same slot twice would destroy the first record and leave its pointer
// dangling in the list.
const FileType& make(std::unique_ptr<FileType>& slot, FileType record) {
    slot = std::make_unique<FileType>(std::move(record));
    store().pAllFileTypes.push_back(slot.get());
    slot->text(); // registers the type
    return *slot;
}
} // namespace

QString FileType::text() const {
    // Dialogs and drop targets select files by the record's name and endings; there is
    // nothing further to hand the system at run time, so registering marks the record.
    registered = true;
    return name;
}

void FileTypes::_Initialize() {
    Store& s = store();
    // Without this guard a second call would replace every record, and pointers already handed out
    // would dangle.
    if (s.built)
        return;
    s.built = true;
    const QString text = QStringLiteral("public.text");
    const QString image = QStringLiteral("public.image");
    make(s.pCrosswords, {QStringLiteral("Quorvane File"), QStringLiteral(".qvxtext;.qv5;.qvx;.qv6"), QString(),
                         QStringLiteral("QVCR"), QString(), false, text, QStringLiteral("org.example.quorvane.puzzle")});
    make(s.pQuorvanePlayerFile,
         {QStringLiteral("Quorvane Player File"), QStringLiteral(".qvytext;.qvy"), QString(), QStringLiteral("QVYR"),
          QString(), false, text, QStringLiteral("org.example.quorvane.player")});
    make(s.pShape, {QStringLiteral("Quorvane Shape"), QStringLiteral(".sqvtext;.qvs;.sqv"), QString(),
                    QStringLiteral("QVCR"), QString(), false, text, QStringLiteral("org.example.quorvane.shape")});
    make(s.pDict, {QStringLiteral("Quorvane Dictionary"), QStringLiteral(".dicttext"), QString(), QString(), QString(),
                   false, text, QStringLiteral("org.example.quorvane.dictionary")});
    make(s.pHTML, {QStringLiteral("HTML"), QStringLiteral(".html;.htm"), QString(), QString(), QString(), true, text,
                   QStringLiteral("org.example.quorvane.html")});
    make(s.pPng, {QStringLiteral("image/png"), QStringLiteral(".png"), QStringLiteral("PNGf"), QString(), QString(),
                  true, image, QStringLiteral("public.png")});
    make(s.pJpeg, {QStringLiteral("image/jpeg"), QStringLiteral(".jfif;.jpe;.jpeg;.jpg"), QStringLiteral("JPEG"),
                   QString(), QString(), true, image, QStringLiteral("public.jpeg")});
}

const FileType* FileTypes::Crosswords() { return store().pCrosswords.get(); }
const FileType* FileTypes::QuorvanePlayerFile() { return store().pQuorvanePlayerFile.get(); }
const FileType* FileTypes::Shape() { return store().pShape.get(); }
const FileType* FileTypes::Dict() { return store().pDict.get(); }
const FileType* FileTypes::HTML() { return store().pHTML.get(); }
const FileType* FileTypes::Png() { return store().pPng.get(); }
const FileType* FileTypes::Jpeg() { return store().pJpeg.get(); }

// Written out by hand rather than joined from the records, so it answers even before
// _Initialize(). A type added or renamed there must be changed here too.
QString FileTypes::All() {
    return QStringLiteral(
        "Quorvane File;Quorvane Player File;Quorvane Shape;Quorvane Dictionary;HTML;image/png;image/jpeg");
}

const std::vector<const FileType*>& FileTypes::all() { return store().pAllFileTypes; }

FileFilter textFilesFilter() { return {App::kTextFiles(), {QStringLiteral(".txt"), QStringLiteral(".text")}}; }

FileFilter textOrRtfFilesFilter() {
    return {App::kTextOrRichText(), {QStringLiteral(".txt"), QStringLiteral(".text"), QStringLiteral(".rtf")}};
}

} // namespace qv
