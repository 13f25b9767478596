#pragma once
// Factor tables of the first and second storeys, as data for the engine of
// wall_rows_factors.h.
#include "inputcheck/wall_rows_factors.h"

// Labels: "釘", "VP", "告" in every band, and the same with "告1" for code 3
// in the band 1.0 <= P < 2.0.
extern const JointLabels kJointLabels;
extern const JointLabels kJointLabelsKoku1;

// Joint factors of a wall in the one-storey part of the plan (every wall of a
// one-storey house), and of a wall under the upper floor of a two-storey house.
extern const JointTable kJointOneStoreyPart_NoSnow;         // labels with "告1"
extern const JointTable kJointOneStoreyPart_Snow;           // plain labels
extern const JointTable kJointOneStoreyPart_Snow_Koku1;     // one-storey house, X rows
extern const JointTable kJointTwoStoreyPart_NoSnow;
extern const JointTable kJointTwoStoreyPart_Snow;

// Joint factors of the second storey of a two-storey house: by joint type
// alone, plain labels.
extern const JointTable kJointUpperStorey_NoSnow;
extern const JointTable kJointUpperStorey_Snow;

// The one-storey part's deterioration factors hold for the second storey too.
extern const DeteriorationTable kDeteriorationOneStoreyPart;
extern const DeteriorationTable kDeteriorationTwoStoreyPart;
