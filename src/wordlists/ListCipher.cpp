/*
 * Turns text lines into Base64 records of AES-256-GCM and back. The constructor derives the key
 * once and loads it into the deciphering context, so decipherLine supplies just an IV, while
 * encipherLine sets up its own context afresh for each line. The const methods still change these
 * shared contexts, so one object must not be used from two threads at once.
 */
#include "wordlists/ListCipher.h"

#include "wordlists/CryptoApi.h"

#include <array>
#include <cstring>

namespace qv {

namespace {
// An empty line still takes 12 + 0 + 16 = 28 bytes, or 40 Base64 characters. Changing any of these
// four constants makes lists enciphered earlier undecipherable.
constexpr int kIvBytes = 12;
constexpr int kTagBytes = 16;
constexpr int kIterations = 20000;
constexpr char kSalt[] = "Quorvane enciphered lists";

// The header holds the contexts as void*, which spares its users the OpenSSL headers; this cast
// restores the type.
EVP_CIPHER_CTX* ctx(void* p) { return static_cast<EVP_CIPHER_CTX*>(p); }
} // namespace

ListCipher::ListCipher(const QString& keyText)
    : lib_(crypto::api()), ctx_(lib_ ? lib_->EVP_CIPHER_CTX_new() : nullptr),
      dctx_(lib_ ? lib_->EVP_CIPHER_CTX_new() : nullptr) {
    std::memset(key_, 0, sizeof(key_));
    // Without the crypto library nothing enciphers or deciphers: every line reads as one that
    // does not decipher, and nothing is written enciphered.
    if (!ready())
        return;
    const QByteArray pass = keyText.toUtf8();
    // The salt length leaves out the closing NUL; counting it would derive a different key.
    lib_->PKCS5_PBKDF2_HMAC(pass.constData(), static_cast<int>(pass.size()),
                            reinterpret_cast<const unsigned char*>(kSalt), static_cast<int>(sizeof(kSalt) - 1),
                            kIterations, lib_->EVP_sha256(), static_cast<int>(sizeof(key_)), key_);
    EVP_CIPHER_CTX* d = ctx(dctx_);
    // The order matters: the IV length can be set only once the cipher is chosen, and the key
    // follows in a call of its own with no IV yet.
    lib_->EVP_DecryptInit_ex(d, lib_->EVP_aes_256_gcm(), nullptr, nullptr, nullptr);
    lib_->EVP_CIPHER_CTX_ctrl(d, EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr);
    lib_->EVP_DecryptInit_ex(d, nullptr, nullptr, key_, nullptr);
}

ListCipher::~ListCipher() {
    // Without the library there is no context to free. If just one context could not be created,
    // freeing the null one does nothing.
    if (!lib_)
        return;
    lib_->EVP_CIPHER_CTX_free(ctx(ctx_));
    lib_->EVP_CIPHER_CTX_free(ctx(dctx_));
    lib_->OPENSSL_cleanse(key_, sizeof(key_));
}

bool ListCipher::ready() const { return lib_ && ctx_ && dctx_; }

QByteArray ListCipher::encipherLine(QByteArrayView plain) const {
    if (!ready())
        return {};
    // GCM adds no padding, so the ciphertext is as long as the plain text: 5 bytes give 12 + 5 +
    // 16 = 33, or 44 Base64 characters.
    QByteArray raw(kIvBytes + plain.size() + kTagBytes, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(raw.data());
    // The IV is written straight into the front of the record, where the init call below reads it.
    // Repeating an IV under one key breaks GCM, so a failed draw gives up on the line.
    if (lib_->RAND_bytes(out, kIvBytes) != 1)
        return {};
    EVP_CIPHER_CTX* c = ctx(ctx_);
    int len = 0;
    int total = 0;
    if (lib_->EVP_EncryptInit_ex(c, lib_->EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        lib_->EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr) != 1 ||
        lib_->EVP_EncryptInit_ex(c, nullptr, nullptr, key_, out) != 1)
        return {};
    // An empty line skips the update; the final call alone still yields a tag.
    if (!plain.isEmpty()) {
        if (lib_->EVP_EncryptUpdate(c, out + kIvBytes, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                                    static_cast<int>(plain.size())) != 1)
            return {};
        total = len;
    }
    if (lib_->EVP_EncryptFinal_ex(c, out + kIvBytes + total, &len) != 1)
        return {};
    total += len;
    // The tag exists only after the final call, so it is fetched last and put right behind the
    // ciphertext.
    if (lib_->EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, kTagBytes, out + kIvBytes + total) != 1)
        return {};
    raw.resize(kIvBytes + total + kTagBytes);
    return raw.toBase64();
}

std::optional<QByteArray> ListCipher::decipherLine(QByteArrayView line) const {
    if (!ready())
        return std::nullopt;
    // Aborting on errors rejects a line with a stray character, where the lenient decoding would
    // skip over it.
    const auto decoded = QByteArray::fromBase64Encoding(line.trimmed().toByteArray(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Keeps ctLen from going negative: 28 bytes give 0, an empty text, while 27 would give -1.
    if (!decoded || decoded.decoded.size() < kIvBytes + kTagBytes)
        return std::nullopt;
    const QByteArray& raw = decoded.decoded;
    const auto* in = reinterpret_cast<const unsigned char*>(raw.constData());
    const int ctLen = static_cast<int>(raw.size()) - kIvBytes - kTagBytes;
    QByteArray plain(ctLen, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    EVP_CIPHER_CTX* c = ctx(dctx_);
    int len = 0;
    int total = 0;
    // The key schedule was set up once; each line brings only its IV.
    if (lib_->EVP_DecryptInit_ex(c, nullptr, nullptr, nullptr, in) != 1)
        return std::nullopt;
    if (ctLen > 0) {
        if (lib_->EVP_DecryptUpdate(c, out, &len, in + kIvBytes, ctLen) != 1)
            return std::nullopt;
        total = len;
    }
    // Copied because the control call takes a pointer to non-const data.
    std::array<unsigned char, kTagBytes> tag;
    std::memcpy(tag.data(), in + kIvBytes + ctLen, kTagBytes);
    if (lib_->EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1)
        return std::nullopt;
    // This call checks the tag. Until it succeeds the bytes in plain are unverified, so a failure
    // returns nothing instead of partial text.
    if (lib_->EVP_DecryptFinal_ex(c, out + total, &len) != 1)
        return std::nullopt;
    total += len;
    plain.resize(total);
    return plain;
}

QByteArray ListCipher::encipherLines(const QStringList& lines) const {
    QByteArray out;
    for (const QString& l : lines) {
        out += encipherLine(l.toUtf8());
        out += '\n';
    }
    return out;
}

QStringList ListCipher::decipherText(QByteArrayView data, int* failed) const {
    QStringList out;
    int bad = 0;
    qsizetype start = 0;
    const qsizetype n = data.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && data[end] != '\n' && data[end] != '\r')
            ++end;
        const QByteArrayView line = data.sliced(start, end - start);
        // Blank lines are passed over without being counted; only a line with content that does
        // not decipher adds to bad.
        if (!line.trimmed().isEmpty()) {
            if (auto plain = decipherLine(line))
                out << QString::fromUtf8(*plain);
            else
                ++bad;
        }
        start = end;
        // CR and LF are taken as a pair, so CRLF ends one line and leaves no blank line behind it.
        if (start < n && data[start] == '\r')
            ++start;
        if (start < n && data[start] == '\n')
            ++start;
    }
    if (failed)
        *failed = bad;
    return out;
}

QString defaultListKeyText() {
    // The key is never stored whole: its Base64 characters stand at fixed places of this text.
    static constexpr char kStored[] = "qTmdsXw23jHa9cTGpW1lUZk1YaI4eHr8dRLlfJn6";
    // Zero-based places, read in this order; swapping two of them changes the key text as surely
    // as changing one.
    static constexpr int kPlaces[8] = {17, 38, 26, 8, 25, 18, 3, 35};
    QByteArray b64;
    for (int p : kPlaces)
        b64 += kStored[p];
    return QString::fromUtf8(QByteArray::fromBase64(b64));
}

} // namespace qv
