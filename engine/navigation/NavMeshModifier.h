#pragma once
// Changes how navigation builds treat the geometry of its object and its children: leave it out,
// or give it another area. The nearest enabled modifier up the hierarchy decides.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class NavMeshModifier : public Component {
public:
    bool ignoreFromBuild() const { return _ignoreFromBuild; }
    void SetIgnoreFromBuild(bool ignore) { _ignoreFromBuild = ignore; }
    bool overrideArea() const { return _overrideArea; }
    void SetOverrideArea(bool override) { _overrideArea = override; }
    // 0..15; used when overrideArea is set.
    int area() const { return _area; }
    void SetArea(int area);

    // The nearest enabled modifier on the object or its ancestors, or nullptr.
    static NavMeshModifier* Find(const GameObject* object);

private:
    bool _ignoreFromBuild = false;
    bool _overrideArea = false;
    int _area = 0;
};

}  // namespace engine
