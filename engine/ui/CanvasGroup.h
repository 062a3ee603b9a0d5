#pragma once
// CanvasGroup: alpha and input flags for a UI subtree. The alphas of the enabled groups on an
// element and its ancestors multiply; a group that ignores parent groups stops the walk, for
// alpha as for the input flags. A group that does not block raycasts lets presses through every
// graphic below it; one that is not interactable makes the selectables below it not
// interactable.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Transform;

class CanvasGroup : public Component {
public:
    // Kept within 0..1. Default 1.
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // The product of the alphas of the groups that apply to `t` (1 without groups).
    static float CombinedAlpha(const Transform* t);
    // False when a group that applies to `t` is not interactable.
    static bool GroupsAllowInteraction(const Transform* t);
    // False when a group that applies to `t` does not block raycasts.
    static bool GroupsAllowRaycasts(const Transform* t);

    // The enabled groups on `t` and its ancestors, nearest first, with the level each sits on;
    // valid while Transform::HierarchyStamp() is unchanged. Saves the walk on hot paths.
    struct Chain {
        std::vector<std::pair<const CanvasGroup*, int>> groups;
        uint64_t stamp = 0;
    };
    static const Chain& ChainOf(const Transform* t, Chain& cache);
    static bool GroupsAllowRaycasts(const Chain& chain);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
