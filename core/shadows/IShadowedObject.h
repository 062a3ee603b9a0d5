#pragma once
// What a drop shadow asks of the object it lies under: the object's transform. The scroll
// scene's object component implements it, so that a shadow left unwired in the scene data finds
// its object on its parent or below it.

namespace engine {
class Transform;
}

class IShadowedObject {
public:
    virtual ~IShadowedObject() = default;
    virtual engine::Transform* ShadowedTransform() const = 0;
};
