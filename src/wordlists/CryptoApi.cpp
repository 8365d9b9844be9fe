/*
 * Expands the function list into the definitions behind crypto::api().
 */
#include "wordlists/CryptoApi.h"

namespace qv::crypto {

QV_DEFINE_LATE_API(QV_CRYPTO_FUNCTIONS, QV_CRYPTO_LIBRARY)

} // namespace qv::crypto
