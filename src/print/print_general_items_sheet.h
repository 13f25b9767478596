#pragma once
// The general-items sheet "一般事項・補強方針": the general items of the
// project and its reinforcement policy on three portrait pages, every text
// and rule placed on a lattice of columns and rows derived from PageScale.
#include <array>

class Canvas;
struct PrintContext;
struct Project;

// The lattice of one page. X[i] = Trunc(i * 107.48 * S) and Y[j] =
// Trunc(60 * j * S), each computed up to the page's edge or the table's last
// entry, whichever comes first; entries past the page stay 0.
struct GeneralItemsLattice {
    long double S = 1.0L;
    std::array<int, 23> X{};
    std::array<int, 57> Y{};

    int T(long double c) const;  // Trunc(S * c)
    // The left edge of every ruled block.
    int L() const { return X[2] + T(60); }
    // The column edge in front of column c.
    int E(int c) const { return X[c] - T(30); }
    // The edge between the 現況 and the 補強後 tick columns.
    int F() const { return X[19] + T(30); }
    // The rule above row r.
    int R(int r) const { return Y[r] - T(10); }
};

GeneralItemsLattice GeneralItemsLatticeFor(long double pageScale, int pageWidth, int pageHeight);

// Page 1, 2 or 3 below its header line: title (page 1), plan-name line, page
// label and the page's blocks, read from the project's general items.
void DrawGeneralItemsPage(Canvas& c, const GeneralItemsLattice& g, const Project& p, int page);

// PrintGeneralItemsSheet: the three pages as one job.
void PrintGeneralItemsSheet(PrintContext& context);
