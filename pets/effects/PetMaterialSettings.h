#pragma once
// One set of a pet material's rim and emission values. Colour channels above 1 are kept.

#include "engine/math/Color.h"

struct PetMaterialSettings {
    engine::Color RimColor{228.0f, 45.0f, 231.0f, 1.0f};
    float RimStrength = 4.2f;
    float RimPower = 0.65f;
    float RimMin = 0.0f;
    float RimMax = 1.0f;
    float EmissionPower = 0.2f;

    // Each field from a to b by t (colour channel by channel).
    static PetMaterialSettings Lerp(const PetMaterialSettings& a, const PetMaterialSettings& b, float t) {
        const auto mix = [t](float x, float y) { return x + (y - x) * t; };
        PetMaterialSettings out;
        out.RimColor = engine::Color(mix(a.RimColor.r, b.RimColor.r), mix(a.RimColor.g, b.RimColor.g),
                                     mix(a.RimColor.b, b.RimColor.b), mix(a.RimColor.a, b.RimColor.a));
        out.RimStrength = mix(a.RimStrength, b.RimStrength);
        out.RimPower = mix(a.RimPower, b.RimPower);
        out.RimMin = mix(a.RimMin, b.RimMin);
        out.RimMax = mix(a.RimMax, b.RimMax);
        out.EmissionPower = mix(a.EmissionPower, b.EmissionPower);
        return out;
    }
};
