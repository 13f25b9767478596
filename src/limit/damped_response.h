#pragma once
// The limit-strength responses with damping devices, at the safety limit of
// 1/30 rad: the devices of a direction add their strength, stiffness and
// damping to the building. One storey: device grid 72 / 74, response grid
// 71 / 73, score edits 5..8. Two storeys: response 75 / 79, building damping
// 76 / 80, devices 77 / 81 and the storey check 78 / 82.
#include "model/storey_dir.h"

struct Project;

void CalcDampedResponse_OneStorey(Project& project, Direction dir);
void CalcDampedResponse_TwoStorey(Project& project, Direction dir);

// The devices of one storey and direction at the safety limit.
struct DeviceValues {
    long double Qj = 0;   // strength of all devices (kN)
    long double kj = 0;   // stiffness of one device (kN/m), of the last record
    long double hej = 0;  // damping, weighted by strength
    bool any = false;     // whether the list holds a device of kind 1..6
};
// From the device records of the list and the storey height H (m); a record
// of a kind outside 1..6 is skipped.
DeviceValues CalcDeviceValues(const Project& project, StoreyDir list, long double H);
