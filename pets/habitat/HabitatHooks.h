#pragma once
// What the habitat's props need of the progress meter, which lies above the pets: set at
// start-up. Unset, an award does nothing, navigation is never blocked and a small award is
// worth 0.

#include <functional>
#include <utility>

#include "content/saves/ProgressType.h"
#include "engine/math/Vector2.h"

class HabitatHooks {
public:
    using AddProgressFn = std::function<void(ProgressType, engine::Vector2, bool)>;
    using BlockedFn = std::function<bool()>;
    using ValueFn = std::function<int()>;

    static void SetAddProgress(AddProgressFn fn) { AddProgressHook() = std::move(fn); }
    static void SetNavigationBlocked(BlockedFn fn) { BlockedHook() = std::move(fn); }
    static void SetSmallValue(ValueFn fn) { SmallValueHook() = std::move(fn); }

    // point: viewport point (0..1 on both axes) where the progress was earned.
    static void AddProgress(ProgressType type, engine::Vector2 point, bool blocking) {
        if (AddProgressHook()) AddProgressHook()(type, point, blocking);
    }
    static bool NavigationBlocked() { return BlockedHook() && BlockedHook()(); }
    // The points of a small award.
    static int SmallValue() { return SmallValueHook() ? SmallValueHook()() : 0; }

private:
    static AddProgressFn& AddProgressHook() {
        static AddProgressFn fn;
        return fn;
    }
    static BlockedFn& BlockedHook() {
        static BlockedFn fn;
        return fn;
    }
    static ValueFn& SmallValueHook() {
        static ValueFn fn;
        return fn;
    }
};
