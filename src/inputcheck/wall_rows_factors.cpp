/*
 * Evaluates the banded tables. BandOf picks a band for P, FactorText turns that band's cell into
 * text, and the two lookups find the matching rule and return its factor with the label or state
 * text. Callers write the returned texts into the row.
 */
#include "inputcheck/wall_rows_factors.h"

#include <algorithm>

#include "platform/numbers.h"

// Counts the ascending edges that p reaches, so a P exactly on an edge falls in the band above it.
// Example: P = 2.0 gives band 2.
std::size_t BandOf(std::span<const long double> edges, long double p) {
    std::size_t band = 0;
    while (band < edges.size() && p >= edges[band]) ++band;
    return band;
}

std::string FactorText(const FactorCell& cell, std::span<const long double> edges,
                       std::size_t band, long double p) {
    if (!cell.IsLine()) return std::string(cell.literal);
    // Tables hold lines only in closed bands (checked where they are defined).
    const long double lower = edges[band - 1];
    const long double width = edges[band] - lower;
    // Example: Line(0.6, -0.1) in band 4 with P = 6.0 gives (1.0 * -0.1) / 2.0 + 0.6 = 0.55,
    // written "0.55".
    return FormatFloat("0.00", ((p - lower) * cell.slope) / width + cell.start);
}

JointLookup LookUpJoint(const JointTable& table, std::string_view code,
                        std::string_view foundation, long double p) {
    const auto codeAt = std::find(kJointCodes.begin(), kJointCodes.end(), code);
    // An unknown code gives an empty label, which tells ApplyJointFactors to leave the row alone.
    if (codeAt == kJointCodes.end()) return {};
    const std::size_t band = BandOf(kJointBandEdges, p);
    JointLookup result{{}, table.labels[codeAt - kJointCodes.begin()][band]};
    const bool hasClass = std::find(kFoundationClasses.begin(), kFoundationClasses.end(),
                                    foundation) != kFoundationClasses.end();
    // The label is still returned without a factor, so the row's code is replaced but its
    // JointFactor is left as it was.
    if (table.needsFoundation && !hasClass) return result;
    for (const JointRule& rule : table.rules) {
        if (rule.code == code && (rule.foundation.empty() || rule.foundation == foundation)) {
            result.factor = FactorText(rule.cells[band], kJointBandEdges, band, p);
            break;
        }
    }
    return result;
}

DeteriorationLookup LookUpDeterioration(const DeteriorationTable& table,
                                        std::string_view state, long double p) {
    for (const DeteriorationRule& rule : table) {
        if (rule.state != state) continue;
        const std::size_t band = BandOf(kDeteriorationBandEdges, p);
        return {FactorText(rule.cells[band], kDeteriorationBandEdges, band, p), rule.stateAfter};
    }
    // A state outside the table gives an empty factor, and the caller skips the row.
    return {};
}
