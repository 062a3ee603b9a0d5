#pragma once
// A group of similar colours sampled from a pet's skin, with their average.

#include <vector>

#include "care/salon/HSVColor.h"

class ColorCluster {
public:
    std::vector<HSVColor> hsvColors;

    // A new colour: the circular mean of the hues (the angle of the summed unit vectors, in
    // [0, 1); the first member's hue when they cancel) and the plain means of saturation and
    // value. An empty cluster gives (0, 0, 0) with a warning.
    HSVColor AverageColors() const;
};
