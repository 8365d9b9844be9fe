#pragma once

#include <exception>
#include <stdexcept>

#include <QString>

namespace qv {

// Failure kinds of our own for the cases the standard library has no type for. Each maps
// to its own line of the error report.
struct NilObjectError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct KeyNotFoundError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct TypeMismatchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct UnsupportedFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct RegexPatternError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The report's name for a caught failure ("Out Of Bounds Exception", ...).
QString errorTypeText(std::exception_ptr failure);
// The failure's own message, empty when it has none.
QString errorMessage(std::exception_ptr failure);

} // namespace qv
