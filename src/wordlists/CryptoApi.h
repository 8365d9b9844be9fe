#pragma once

// The cipher functions of the crypto library, loaded the first time an enciphered list is read
// or written: most starts never do.

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/LateLibrary.h"

namespace qv::crypto {

#define QV_CRYPTO_FUNCTIONS(X)                                                                     \
    X(EVP_CIPHER_CTX_new) X(EVP_CIPHER_CTX_free) X(EVP_CIPHER_CTX_ctrl) X(EVP_aes_256_gcm)         \
    X(EVP_sha256) X(EVP_EncryptInit_ex) X(EVP_EncryptUpdate) X(EVP_EncryptFinal_ex)                \
    X(EVP_DecryptInit_ex) X(EVP_DecryptUpdate) X(EVP_DecryptFinal_ex) X(PKCS5_PBKDF2_HMAC)         \
    X(RAND_bytes) X(OPENSSL_cleanse)

struct Api {
    QV_CRYPTO_FUNCTIONS(QV_LATE_SLOT)
};

// Null when the library cannot be loaded.
const Api* api();

} // namespace qv::crypto
