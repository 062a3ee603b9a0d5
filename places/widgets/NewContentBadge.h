#pragma once
// NewContentBadge: a badge that pops in and out (tag "BadgePop", 0.65 s EaseOutElastic). At start
// it evaluates its types without a pop and listens for RewardEarned; a reward re-initialises it
// with that one type a second later. When destroyed it stops every set tagged "BadgePop" and
// stops listening.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/inventory/InvType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NewContentBadge : public engine::Component {
public:
    static constexpr const char* kPopTag = "BadgePop";
    static constexpr float kPopTime = 0.65f;
    static constexpr float kRewardDelay = 1.0f;

    std::vector<InvType> Types;
    // Kept from the scene data; no step reads it.
    bool ShowOnStart = false;
    engine::Ref<engine::GameObject> Badge;

    // Evaluates.
    void Initialize(bool pop);
    // Replaces the types, then evaluates.
    void Initialize(const std::vector<InvType>& types, bool pop);
    // Does nothing.
    void Initialize(InvType type, const std::string& id, bool pop);
    // Rebuilds the type set when it is missing or its size differs from Types; an empty set hides
    // the badge. A non-empty set changes nothing.
    void Evaluate(bool pop);
    // Hiding with pop shrinks the badge to nothing, then switches it off; otherwise the badge's
    // state follows `show` at once, and showing with pop grows it from nothing.
    void ShowHide(bool show, bool pop);
    // Switches the badge on and grows it from nothing, leaving Showing as it was.
    void Pop();
    // Hides through ShowHide when showing.
    void Hide(bool bounce);
    // A second later, initialises the badge with that type and a pop.
    void HandleRewardEarned(InvType type);

    bool Showing() const { return _showing; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Grow();

    bool _showing = false;
    std::optional<std::set<InvType>> _types;
    bool _listening = false;
};
