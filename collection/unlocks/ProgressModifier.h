#pragma once
// One step of the meter's diminishing amounts: the percentage taken off each default amount
// while it is in force.

struct ProgressModifier {
    float ProgressPercentageModifier = 0.0f;
};
