/*
 * Defines the late-loaded api() from the same function list that shapes Api.
 */
#include "dictionary/SqliteApi.h"

namespace qv::sqlite {

QV_DEFINE_LATE_API(QV_SQLITE_FUNCTIONS, QV_SQLCIPHER_LIBRARY)

} // namespace qv::sqlite
