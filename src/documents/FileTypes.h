#pragma once

#include "platform/FileDialogs.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qv {

// One document type the program reads or writes, as the system and the dialogs know it.
struct FileType {
    QString name;             // display name; dialogs and drop filters list the type by it
    QString extensions;       // endings with their ".", separated by ";"; writers append the first
    QString macType;          // four characters or empty
    QString macCreator;       // four characters or empty
    QString mimeType;         // empty for every type of ours
    bool imported = false;    // declared elsewhere, only read by the program
    QString conformsTo;       // identifier of the parent type
    QString identifier;       // the type's own identifier

    QStringList extensionList() const { return extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts); }
    // The ending writers append (".qvxtext").
    QString firstExtension() const { return extensionList().value(0); }
    // The dialog filter that lists files of this type.
    FileFilter filter() const { return FileFilter{name, extensionList()}; }
    bool matches(const QString& fileName) const { return filter().matches(fileName); }
    // The type's text form: registers it (once) and yields its display name.
    QString text() const;

    mutable bool registered = false;
};

// The program's seven document types, built once during early start-up.
class FileTypes {
public:
    // Builds the seven records in declaration order and registers each. A second call
    // changes nothing.
    static void _Initialize();

    // Each record, or nullptr before start-up has built it.
    static const FileType* Crosswords();
    static const FileType* QuorvanePlayerFile();
    static const FileType* Shape();
    static const FileType* Dict();
    static const FileType* HTML();
    static const FileType* Png();
    static const FileType* Jpeg();
    // The seven display names joined by ";", the list of types a drop target accepts.
    static QString All();
    // Every record in declaration order.
    static const std::vector<const FileType*>& all();
};

// The plain-text and the plain-or-rich-text filters of the list and dictionary dialogs, named
// in the interface language.
FileFilter textFilesFilter();
FileFilter textOrRtfFilesFilter();

} // namespace qv
