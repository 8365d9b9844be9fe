#pragma once

// SQLCipher's functions, from the library loaded the first time a dictionary, a database build
// or an import preview needs it: most starts never do.

// SQLCipher declares sqlite3_key only for builds that ask for the codec.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include "platform/LateLibrary.h"

namespace qv::sqlite {

#define QV_SQLITE_FUNCTIONS(X)                                                                       \
    X(sqlite3_open_v2) X(sqlite3_close_v2) X(sqlite3_key) X(sqlite3_exec) X(sqlite3_errmsg)          \
    X(sqlite3_errcode) X(sqlite3_limit) X(sqlite3_progress_handler) X(sqlite3_prepare_v2)            \
    X(sqlite3_finalize) X(sqlite3_step) X(sqlite3_reset) X(sqlite3_bind_text) X(sqlite3_column_count) \
    X(sqlite3_column_name) X(sqlite3_column_type) X(sqlite3_column_int64) X(sqlite3_column_text)     \
    X(sqlite3_column_bytes)

struct Api {
    QV_SQLITE_FUNCTIONS(QV_LATE_SLOT)
};

// Null when the library cannot be loaded. Every connection is opened through it, so code
// that holds one may take the library as loaded.
const Api* api();

} // namespace qv::sqlite
