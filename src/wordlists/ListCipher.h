#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

namespace crypto {
struct Api;
}

// The cipher of the enciphered word/clue lists and clue dictionaries: every line is
// enciphered on its own with AES-256-GCM under a key derived from the key text, with a fresh
// random IV, and written as Base64 of IV, ciphertext and tag, so no enciphered line holds a
// line end. A line that was altered, or enciphered under another key, does not decipher.
//
// This file depends on QtCore and libcrypto (loaded on first use, through wordlists/CryptoApi)
// only: the dictionary build tool compiles it too.
class ListCipher {
public:
    explicit ListCipher(const QString& keyText);
    ~ListCipher();
    ListCipher(const ListCipher&) = delete;
    ListCipher& operator=(const ListCipher&) = delete;

    // One enciphered line (Base64, no line end) for a plain line (UTF-8 bytes).
    QByteArray encipherLine(QByteArrayView plain) const;
    // The plain bytes of an enciphered line; nothing when it does not decipher.
    std::optional<QByteArray> decipherLine(QByteArrayView line) const;

    // Enciphers each text as one line and ends every line with LF.
    QByteArray encipherLines(const QStringList& lines) const;
    // Deciphers a whole file's lines (LF, CR or CRLF); blank lines and lines that do not
    // decipher are skipped and counted in `failed`.
    QStringList decipherText(QByteArrayView data, int* failed = nullptr) const;

private:
    bool ready() const;

    const crypto::Api* lib_; // null when the crypto library cannot be loaded
    unsigned char key_[32];
    void* ctx_;    // EVP_CIPHER_CTX for enciphering, reused for every line
    void* dctx_;   // for deciphering: keyed once, given each line's IV
};

// The key text the program builds when no setting replaces it: eight characters picked out
// of one stored text at eight fixed places, joined into Base64 and decoded.
QString defaultListKeyText();

// The key text of the enciphered word/clue lists and clue dictionaries: the setting
// "Lists/KeyText" of QVX6Settings when it is set, else the key the program builds.
QString Bans();

} // namespace qv
