#pragma once
// Internal: the state behind a GameObject's Transform, owned by the GameObject. A Transform
// object reads and writes it; when a RectTransform takes over from the plain Transform, both
// objects share it, so a Transform* taken before stays usable.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ObjectMemory.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

namespace detail {

struct TransformCore {
    static void* operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectMemory::Release(block, size); }

    Vector3 localPosition = Vector3::Zero();
    Quaternion localRotation = Quaternion::Identity();
    Vector3 localScale = Vector3::One();
    Transform* owner = nullptr;          // the object's current Transform
    TransformCore* parent = nullptr;
    // Children in sibling order; nullptr marks a child taken out since the last compaction.
    std::vector<TransformCore*> children;
    int holes = 0;                       // nullptr entries in children
    int index = -1;                      // slot in the parent's children or the scene's roots

    // World pose, kept until this transform or an ancestor changes. Invariant: a dirty
    // transform's descendants are dirty too.
    mutable bool dirty = true;
    bool watched = false;                // see Transform::WatchChanges
    mutable bool inverseValid = false;
    mutable Matrix4x4 world;
    mutable Matrix4x4 worldInverse;
    mutable Vector3 worldPosition;
    mutable Quaternion worldRotation;
    mutable Vector3 worldScale;
    mutable uint64_t worldStamp = 0;     // changes whenever the world pose is worked out anew

    int childCount() const { return static_cast<int>(children.size()) - holes; }
    // Closes the gaps left by children taken out.
    void Compact();
};

}  // namespace detail
}  // namespace engine
