#pragma once
// The pet effects a held care tool touches, by weak handle: a destroyed effect drops out and is
// never reached. And the lookup of the effect on a touched collider.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

template <class Effect>
class TouchingEffects {
public:
    bool Contains(const Effect* effect) const {
        return std::any_of(_effects.begin(), _effects.end(), [effect](const auto& e) { return e.Get() == effect; });
    }
    // Once. A new one is added after the gone ones are dropped. The contact steps list the same
    // effects in the same order step after step, so the one after the last listed is tried first.
    void Add(Effect* effect) {
        if (_next < _effects.size() && effect != nullptr && _effects[_next].Get() == effect) {
            ++_next;
            return;
        }
        std::erase_if(_effects, [](const auto& e) { return !e; });
        auto it = std::find_if(_effects.begin(), _effects.end(), [effect](const auto& e) { return e.Get() == effect; });
        if (it == _effects.end()) it = _effects.emplace(it, effect);
        _next = static_cast<size_t>(it - _effects.begin()) + 1;
    }
    // With the gone ones.
    void Remove(const Effect* effect) {
        std::erase_if(_effects, [effect](const auto& e) { return !e || e.Get() == effect; });
    }
    void Clear() {
        _effects.clear();
        _next = 0;
    }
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
    size_t _next = 0;
};

// The effect a tool finds on a collider: the one on the collider's object, else on its parent,
// when it works with the tool. What is found is kept, so that a collider met again at the next
// contact step is not searched again. An effect on the collider's own object is kept by weak
// handle while it lives: components are added after the others, so it stays the object's first.
// The parent's effect, or none, is kept while the hierarchy stands (no object made, destroyed,
// moved or activated, no component gained, lost or switched since). The colliders come in the
// same order at each step, so the one after the last met is tried first.
template <class Effect>
class EffectLookup {
public:
    template <class Tool>
    Effect* Of(engine::Collider* other, const Tool& tool) {
        if (other == nullptr) return nullptr;
        Entry& entry = _next < _entries.size() && _entries[_next].collider.Get() == other ? _entries[_next++] : EntryOf(other);
        Effect* effect = entry.own.Get();
        if (effect == nullptr) effect = entry.kept && entry.stamp == engine::Transform::HierarchyStamp() ? entry.parents.Get() : Search(entry, other);
        return effect != nullptr && effect->WorksWith(tool) ? effect : nullptr;
    }

private:
    struct Entry {
        engine::Ref<engine::Collider> collider;
        engine::Ref<Effect> own;
        engine::Ref<Effect> parents;
        bool kept = false;   // parents (or none) stands while the stamp does
        uint64_t stamp = 0;  // the hierarchy's when parents was found
    };

    // The collider's entry, made when it is new (the gone colliders' entries dropped first). The
    // searches stay out of line, leaving the contact step's common path small.
    [[gnu::noinline]] Entry& EntryOf(engine::Collider* collider) {
        for (size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].collider.Get() == collider) {
                _next = i + 1;
                return _entries[i];
            }
        std::erase_if(_entries, [](const Entry& e) { return !e.collider; });
        _entries.push_back({collider, {}, {}, false, 0});
        _next = _entries.size();
        return _entries.back();
    }

    // Looks the collider's effect up and keeps it.
    [[gnu::noinline]] static Effect* Search(Entry& entry, engine::Collider* collider) {
        engine::GameObject* object = collider->gameObject();
        Effect* effect = object->GetComponent<Effect>();
        entry.own = effect;
        entry.kept = effect == nullptr;
        entry.stamp = engine::Transform::HierarchyStamp();
        if (effect == nullptr)
            if (engine::Transform* parent = object->transform()->parent()) effect = parent->gameObject()->GetComponent<Effect>();
        entry.parents = entry.kept ? effect : nullptr;
        return effect;
    }

    std::vector<Entry> _entries;
    size_t _next = 0;
};
