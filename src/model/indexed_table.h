#pragma once
// Fixed-capacity tables indexed the way the program numbers them (from 0 or
// from 1). Every access is bounds-checked: an index outside the table throws
// std::out_of_range instead of touching a neighbouring table.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

[[noreturn]] inline void ThrowIndexOutOfRange(const char* what, int index, int first, int last) {
    throw std::out_of_range(std::string(what) + ": index " + std::to_string(index) +
                            " outside " + std::to_string(first) + ".." + std::to_string(last));
}

// Entries First..Last.
template <typename T, int First, int Last>
struct Table {
    static_assert(Last >= First);
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;
    static constexpr std::size_t kSize = std::size_t(Last - First + 1);

    std::array<T, kSize> items{};

    T& operator[](int i) { return items[Offset(i)]; }
    const T& operator[](int i) const { return items[Offset(i)]; }
    void Fill(const T& value) { items.fill(value); }
    // Sets entries from..to (inclusive, both within the table) to value.
    void FillRange(int from, int to, const T& value) {
        for (int i = from; i <= to; ++i) (*this)[i] = value;
    }
    bool operator==(const Table&) const = default;

private:
    static std::size_t Offset(int i) {
        if (i < First || i > Last) ThrowIndexOutOfRange("table", i, First, Last);
        return std::size_t(i - First);
    }
};

// Columns ColFirst..ColLast by rows RowFirst..RowLast, addressed
// Cells(col, row) as every two-dimensional table of the program is; stored
// row by row.
template <typename T, int ColFirst, int ColLast, int RowFirst, int RowLast>
struct CellTable {
    using Row = Table<T, ColFirst, ColLast>;
    Table<Row, RowFirst, RowLast> rows{};

    T& Cells(int col, int row) { return rows[row][col]; }
    const T& Cells(int col, int row) const { return rows[row][col]; }
    void Fill(const T& value) {
        for (auto& r : rows.items) r.Fill(value);
    }
    bool operator==(const CellTable&) const = default;
};
