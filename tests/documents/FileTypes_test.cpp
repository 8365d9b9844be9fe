/*
 * Pins down the fixed set of file types the program knows. One test walks a table of expected
 * values beside FileTypes::all(), so the order of the types is checked together with their names,
 * extensions, Mac codes and flags. The other asks the crossword and player types which file names
 * they accept. Both call _Initialize() first, and the first test calls it twice to show that a
 * repeated call adds no second set of types.
 */
#include "documents/FileTypes.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(FileTypesTest, SevenTypesInDeclarationOrder) {
    FileTypes::_Initialize();
    FileTypes::_Initialize(); // built once
    const struct {
        const FileType* type;
        const char* name;
        const char* extensions;
        const char* macType;
        const char* creator;
        bool imported;
        const char* conformsTo;
    } cases[] = {
        {FileTypes::Crosswords(), "Quorvane File", ".qvxtext;.qv5;.qvx;.qv6", "", "QVCR", false, "public.text"},
        {FileTypes::QuorvanePlayerFile(), "Quorvane Player File", ".qvytext;.qvy", "", "QVYR", false, "public.text"},
        {FileTypes::Shape(), "Quorvane Shape", ".sqvtext;.qvs;.sqv", "", "QVCR", false, "public.text"},
        {FileTypes::Dict(), "Quorvane Dictionary", ".dicttext", "", "", false, "public.text"},
        {FileTypes::HTML(), "HTML", ".html;.htm", "", "", true, "public.text"},
        {FileTypes::Png(), "image/png", ".png", "PNGf", "", true, "public.image"},
        {FileTypes::Jpeg(), "image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "", true, "public.image"},
    };
    // Must stop the test on failure, because the loop below indexes all() by position and a
    // shorter list would be read past its end.
    ASSERT_EQ(FileTypes::all().size(), 7u);
    QStringList identifiers;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        ASSERT_NE(c.type, nullptr) << c.name;
        EXPECT_EQ(FileTypes::all()[i], c.type);
        EXPECT_EQ(c.type->name, c.name);
        EXPECT_EQ(c.type->extensions, c.extensions);
        EXPECT_EQ(c.type->macType, c.macType);
        EXPECT_EQ(c.type->macCreator, c.creator);
        EXPECT_TRUE(c.type->mimeType.isEmpty());
        EXPECT_EQ(c.type->imported, c.imported);
        EXPECT_EQ(c.type->conformsTo, c.conformsTo);
        EXPECT_TRUE(c.type->registered);
        EXPECT_EQ(c.type->text(), c.name);
        identifiers << c.type->identifier;
    }
    // Two types sharing an identifier would shrink this list, so seven left means all seven
    // differ.
    identifiers.removeDuplicates();
    EXPECT_EQ(identifiers.size(), 7);
    EXPECT_EQ(FileTypes::All(),
              "Quorvane File;Quorvane Player File;Quorvane Shape;Quorvane Dictionary;HTML;image/png;image/jpeg");
    // The first extension is the one written first in the joined list: ".qvxtext;.qv5;.qvx;.qv6"
    // gives ".qvxtext".
    EXPECT_EQ(FileTypes::Crosswords()->firstExtension(), ".qvxtext");
    EXPECT_EQ(FileTypes::QuorvanePlayerFile()->firstExtension(), ".qvytext");
}

TEST(FileTypesTest, FiltersMatchEndingsInAnyCase) {
    FileTypes::_Initialize();
    const FileType& puzzle = *FileTypes::Crosswords();
    const FileType& player = *FileTypes::QuorvanePlayerFile();
    for (const char* name : {"a.qvxtext", "A.QVXTEXT", "b.Qv5", "c.QVX", "d.qv6"})
        EXPECT_TRUE(puzzle.matches(QString::fromLatin1(name))) << name;
    // "qvxtext" has the right letters but no dot, and "a.qv7" differs from two accepted endings
    // only in its digit.
    for (const char* name : {"a.qvytext", "a.txt", "qvxtext", "a.qv7"})
        EXPECT_FALSE(puzzle.matches(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(player.matches("Spring.QVY"));
    EXPECT_TRUE(player.matches("Spring.qvytext"));
    EXPECT_FALSE(player.matches("Spring.qvxtext"));
}
