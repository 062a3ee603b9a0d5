#pragma once
// One group of effects on a cared-for pet (a grooming set, a check-up mark group), spawned from
// its template and held by weak handle: a destroyed effect is skipped and counts as done.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

template <class Effect>
class CareEffectGroup {
public:
    std::shared_ptr<engine::ObjectTemplate> EffectPrefab;
    engine::Ref<engine::Transform> _petTarget;  // none: the scene root

    // Destroys every effect that still exists, then empties the list.
    void ClearEffects() {
        for (const auto& effect : _allEffects)
            if (effect) engine::Object::Destroy(effect->gameObject());
        _allEffects.clear();
    }
    // The effects that still exist and are not clean.
    int EffectCount() const {
        int count = 0;
        for (const auto& effect : _allEffects)
            if (effect && !effect->IsClean()) ++count;
        return count;
    }
    int TotalEffectCount() const { return static_cast<int>(_allEffects.size()); }
    // 1 for an empty group, else the share of the list that is gone or clean.
    float CompletePercent() const {
        if (_allEffects.empty()) return 1.0f;
        return 1.0f - static_cast<float>(EffectCount()) / static_cast<float>(_allEffects.size());
    }
    const std::vector<engine::Ref<Effect>>& AllEffects() const { return _allEffects; }
    // The effects that still exist.
    std::vector<Effect*> LiveEffects() const {
        std::vector<Effect*> live;
        for (const auto& effect : _allEffects)
            if (effect) live.push_back(effect.Get());
        return live;
    }

protected:
    // Every effect that still exists is clean (an empty group is).
    bool AllClean() const {
        for (const auto& effect : _allEffects)
            if (effect && !effect->IsClean()) return false;
        return true;
    }
    // A copy of EffectPrefab under _petTarget at the point's world position, moved onto the bone
    // (keeping its world position) when one is given, at local scale one. None without a template
    // or point, or (with the warning "<missing> has no <component>.") when the copy lacks the
    // effect component.
    Effect* MakeAt(engine::Transform* point, engine::Transform* bone, const std::string& missing) {
        if (!EffectPrefab || point == nullptr) return nullptr;
        engine::GameObject* made = EffectPrefab->Instantiate(_petTarget.Get());
        if (made == nullptr) return nullptr;
        Effect* effect = made->GetComponent<Effect>();
        if (effect == nullptr) {
            engine::Log::Warning(missing);
            engine::Object::DestroyImmediate(made);
            return nullptr;
        }
        made->transform()->SetPosition(point->position());
        if (bone != nullptr) made->transform()->SetParent(bone, true);
        made->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        return effect;
    }

    std::vector<engine::Ref<Effect>> _allEffects;
};
