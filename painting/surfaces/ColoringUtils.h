#pragma once
// The dab walk: brush dabs placed one step apart along a stroke's curve points, the step carried
// across frames by the brush context, with tapered ends and extra dots at the end of a short
// stroke. Allocation-free apart from what the paint action does.

#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"

class BrushContext;

class ColoringUtils {
public:
    // A non-owning reference to the paint action, called once per dab with (scale relative to
    // the brush size, position, rotation in degrees, the context). The callable must outlive
    // the call it is passed to.
    class PaintAction {
    public:
        template <typename F>
            requires(!std::is_same_v<std::remove_cvref_t<F>, PaintAction>)
        PaintAction(F&& action)  // NOLINT: made from any callable
            : _target(const_cast<void*>(static_cast<const void*>(&action))),
              _call([](void* target, float scale, const engine::Vector2& pos, float rot, BrushContext& context) {
                  (*static_cast<std::remove_reference_t<F>*>(target))(scale, pos, rot, context);
              }) {}

        void operator()(float scale, const engine::Vector2& pos, float rot, BrushContext& context) const {
            _call(_target, scale, pos, rot, context);
        }

    private:
        void* _target;
        void (*_call)(void*, float, const engine::Vector2&, float, BrushContext&);
    };

    // Most dabs one walk places before it stops (the walk then places one more).
    static constexpr int64_t kMaxDabsPerCall = 5'000'000;

    // Walks the points with the context's brush; returns the dabs placed, extra dots included.
    static int64_t CalculateDabs(std::span<const engine::Vector2> strokePoints, BrushContext& brushContext,
                                 PaintAction paint);

    // Equal within the smallest positive float.
    static bool FastApproximate(float a, float b);
};
