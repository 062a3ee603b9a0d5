/*
 * Answers how the groups on an element and its ancestors combine. The queries that take a
 * Transform walk the parents each time through ForEachGroup, while ChainOf stores the groups once
 * per hierarchy stamp for the Chain overload of GroupsAllowRaycasts.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Calls visit(group) for every group that applies to t, nearest first; visit returns false to stop.
template <class F>
void ForEachGroup(const Transform* t, F visit) {
    for (; t; t = t->parent()) {
        // Stopping waits until all components here are visited, so other groups on the same object
        // still count.
        bool stop = false;
        for (const auto& c : t->gameObject()->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(c.get());
            if (!group || !group->enabled()) continue;
            if (!visit(group)) return;
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

// The cache is keyed by the stamp alone, so each one must serve a single transform. Groups above
// one that ignores its parents are stored too, as that flag can change without a rebuild.
const CanvasGroup::Chain& CanvasGroup::ChainOf(const Transform* t, Chain& cache) {
    if (cache.stamp == Transform::HierarchyStamp()) return cache;
    cache.groups.clear();
    for (int level = 0; t; t = t->parent(), ++level)
        for (const auto& c : t->gameObject()->components())
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled())
                cache.groups.emplace_back(group, level);
    cache.stamp = Transform::HierarchyStamp();
    return cache;
}

bool CanvasGroup::GroupsAllowRaycasts(const Chain& chain) {
    // -1 means no limit yet. If a group at level 1 ignores its parents, others at level 1 are
    // still tested, but one at level 3 is not.
    int stopAfter = -1;
    for (const auto& [group, level] : chain.groups) {
        if (stopAfter >= 0 && level > stopAfter) break;
        if (!group->blocksRaycasts()) return false;
        if (group->ignoreParentGroups()) stopAfter = level;
    }
    return true;
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::CombinedAlpha(const Transform* t) {
    float alpha = 1.0f;
    // Two groups at 0.5 give 0.25.
    ForEachGroup(t, [&](CanvasGroup* g) {
        alpha *= g->alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const Transform* t) {
    bool allowed = true;
    ForEachGroup(t, [&](CanvasGroup* g) {
        if (!g->interactable()) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::GroupsAllowRaycasts(const Transform* t) {
    bool allowed = true;
    ForEachGroup(t, [&](CanvasGroup* g) {
        if (!g->blocksRaycasts()) allowed = false;
        return allowed;
    });
    return allowed;
}

}  // namespace engine
