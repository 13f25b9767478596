#pragma once
// The limit-strength responses with damping devices, at the safety limit of
// 1/30 rad: the devices of a direction add their strength, stiffness and
// damping to the building. One storey: the devices, the response and the
// score of the direction. Two storeys: the response, the energy damping of the
// building without devices, the devices of both storeys and the storey checks.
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
