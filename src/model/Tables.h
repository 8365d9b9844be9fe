#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace qv {

[[noreturn]] inline void throwIndexOutOfRange(int index, int upper) {
    throw std::out_of_range("index " + std::to_string(index) + " outside 0.." + std::to_string(upper));
}

// A table with the fixed bounds 0..Upper. Every access is checked: an index outside the
// bounds throws std::out_of_range, which the guarded routines report as their own failure.
// Entry 0 exists but the word tables never use it.
template <typename T, int Upper>
class Array1 {
public:
    static constexpr int upper() { return Upper; }

    T& operator()(int i) { return at(i); }
    const T& operator()(int i) const { return at(i); }
    T& operator[](int i) { return at(i); }
    const T& operator[](int i) const { return at(i); }

    T& at(int i) {
        if (i < 0 || i > Upper)
            throwIndexOutOfRange(i, Upper);
        return v_[static_cast<std::size_t>(i)];
    }
    const T& at(int i) const {
        if (i < 0 || i > Upper)
            throwIndexOutOfRange(i, Upper);
        return v_[static_cast<std::size_t>(i)];
    }

    // Sets every entry, 0..Upper, to `value`.
    void setAll(const T& value) { v_.fill(value); }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

    bool operator==(const Array1&) const = default;

private:
    std::array<T, Upper + 1> v_{};
};

// A two-dimensional table with the fixed bounds 0..Upper1 x 0..Upper2, indexed (first,
// second) in the order its declaration states (column, row for the cell arrays).
template <typename T, int Upper1, int Upper2>
class Array2 {
public:
    static constexpr int upper1() { return Upper1; }
    static constexpr int upper2() { return Upper2; }

    T& operator()(int i, int j) { return at(i, j); }
    const T& operator()(int i, int j) const { return at(i, j); }

    T& at(int i, int j) {
        check(i, j);
        return v_[index(i, j)];
    }
    const T& at(int i, int j) const {
        check(i, j);
        return v_[index(i, j)];
    }

    void setAll(const T& value) { v_.fill(value); }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

    bool operator==(const Array2&) const = default;

private:
    static void check(int i, int j) {
        if (i < 0 || i > Upper1)
            throwIndexOutOfRange(i, Upper1);
        if (j < 0 || j > Upper2)
            throwIndexOutOfRange(j, Upper2);
    }
    static std::size_t index(int i, int j) {
        return static_cast<std::size_t>(i) * (Upper2 + 1) + static_cast<std::size_t>(j);
    }
    std::array<T, (Upper1 + 1) * (Upper2 + 1)> v_{};
};

} // namespace qv
