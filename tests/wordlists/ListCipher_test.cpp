#include "wordlists/ListCipher.h"

#include "model/Globals.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ListCipher, LinesRoundTripAndNeverHoldALineEnd) {
    const ListCipher cipher(defaultListKeyText());
    const QStringList lines = {QStringLiteral("CAT:Feline"), QStringLiteral("\u00c9T\u00c9:summer\tbreak"),
                               QString(), QStringLiteral("X:") + QString(500, u'y')};
    const QByteArray file = cipher.encipherLines(lines);
    EXPECT_EQ(file.count('\n'), lines.size());
    EXPECT_FALSE(file.contains('\r'));
    // Each line's random IV makes its letters random too, so a short word such as "CAT" turns up in
    // them now and then; a whole plain line, as written or under the Base64, never does by chance.
    EXPECT_FALSE(file.contains("CAT:Feline"));
    for (const QByteArray &line : file.split('\n'))
        EXPECT_FALSE(QByteArray::fromBase64(line).contains("CAT:Feline"));
    // Blank plain lines stay lines of their own when enciphered; the reader gives them back.
    int failed = -1;
    EXPECT_EQ(cipher.decipherText(file, &failed), lines);
    EXPECT_EQ(failed, 0);
}

TEST(ListCipher, EachLineHasItsOwnIv) {
    const ListCipher cipher(QStringLiteral("k"));
    EXPECT_NE(cipher.encipherLine("same"), cipher.encipherLine("same"));
}

TEST(ListCipher, AlteredLinesAndOtherKeysDoNotDecipher) {
    const ListCipher a(QStringLiteral("one key"));
    const ListCipher b(QStringLiteral("another"));
    QByteArray line = a.encipherLine("CAT:Feline");
    EXPECT_FALSE(b.decipherLine(line).has_value());
    QByteArray raw = QByteArray::fromBase64(line);
    raw[14] = static_cast<char>(raw[14] ^ 1);
    EXPECT_FALSE(a.decipherLine(raw.toBase64()).has_value());
    EXPECT_FALSE(a.decipherLine("not base64 at all!").has_value());
    int failed = 0;
    const QStringList got = a.decipherText(line + "\r\n" + "garbage\r\n\r\n" + a.encipherLine("DOG:x"), &failed);
    EXPECT_EQ(got, QStringList({QStringLiteral("CAT:Feline"), QStringLiteral("DOG:x")}));
    EXPECT_EQ(failed, 1);
}

TEST(ListCipher, BansBuildsASixByteKeyWhenNoSettingReplacesIt) {
    const QString key = Bans();
    EXPECT_EQ(key, defaultListKeyText());
    EXPECT_FALSE(key.isEmpty());
    EXPECT_LE(key.toUtf8().size(), 6);
    // The first line of an enciphered dictionary the program reads: any other key built here
    // would leave every list already enciphered unreadable.
    const QByteArray shipped = "IPq/3BYwZ2PrxTUhHEMlpgWBYLAkFYPuhXkW1UcMhlSgUmRtGGnj1JXnlRR/cJunoKxUSLAsCLQk88h/oi05ydzjXf4d";
    EXPECT_EQ(ListCipher(key).decipherLine(shipped), QByteArray("AA:a dry form of lava resembling clinkers"));
}

} // namespace
} // namespace qv
