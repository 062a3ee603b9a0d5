#pragma once
// The pet effects a held care tool touches, by weak handle: a destroyed effect drops out and is
// never reached.

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

template <class Effect>
class TouchingEffects {
public:
    // The effect on the collider's object, else on its parent, when it works with the tool.
    template <class Tool>
    static Effect* Of(engine::Collider* other, const Tool& tool) {
        if (other == nullptr) return nullptr;
        engine::GameObject* object = other->gameObject();
        Effect* effect = object->GetComponent<Effect>();
        if (effect == nullptr)
            if (engine::Transform* parent = object->transform()->parent()) effect = parent->gameObject()->GetComponent<Effect>();
        return effect != nullptr && effect->WorksWith(tool) ? effect : nullptr;
    }

    bool Contains(const Effect* effect) const {
        return std::any_of(_effects.begin(), _effects.end(), [effect](const auto& e) { return e.Get() == effect; });
    }
    // Once; the gone ones are dropped first.
    void Add(Effect* effect) {
        std::erase_if(_effects, [](const auto& e) { return !e; });
        if (!Contains(effect)) _effects.emplace_back(effect);
    }
    // With the gone ones.
    void Remove(const Effect* effect) {
        std::erase_if(_effects, [effect](const auto& e) { return !e || e.Get() == effect; });
    }
    void Clear() { _effects.clear(); }
    // The live ones, in the order they came.
    std::vector<Effect*> Live() const {
        std::vector<Effect*> live;
        for (const auto& e : _effects)
            if (e) live.push_back(e.Get());
        return live;
    }
    auto begin() const { return _effects.begin(); }
    auto end() const { return _effects.end(); }

private:
    std::vector<engine::Ref<Effect>> _effects;
};
