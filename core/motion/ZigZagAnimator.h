#pragma once
// Scrolls a row of copies of a UI element sideways, endlessly: Duplicates copies, IntervalDistance
// apart and centred on this object, move by Velocity (UI units per second); a copy that leaves
// the row's edge on the side it moves to comes back by the row's length. The template is
// switched off once the copies are made.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

class ZigZagAnimator : public engine::Component {
public:
    // Builds one copy of Prefab under the parent (objects are copied by their builders).
    using PrefabCopier = std::function<engine::GameObject*(engine::Transform* parent)>;

    // Scene data.
    engine::Ref<engine::GameObject> Prefab;
    PrefabCopier CopyPrefab;
    float IntervalDistance = 0.0f;
    int Duplicates = 0;
    engine::Vector2 Velocity;

    const std::vector<engine::Ref<engine::RectTransform>>& Copies() const { return _zigzags; }

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::RectTransform>> _zigzags;
    float _length = 0.0f;
};
