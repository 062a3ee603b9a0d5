#pragma once
// Transform: position, rotation and scale of a GameObject, and its place in the hierarchy.
// Every GameObject has exactly one, as its first component. Left-handed, as the math types:
// +x right, +y up, +z forward.
//
// The world pose is cached and worked out again only after this transform or an ancestor
// changed. Subclassing: a subclass (e.g. a UI RectTransform) is chosen when the object is made
// (RectTransform::Create) or takes over through GameObject::AddComponent<Subclass>(); then the
// plain Transform object stays alive with the GameObject and keeps acting on the same pose and
// hierarchy, so a Transform* taken before stays usable. Subclasses can override the hierarchy
// hooks below.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TransformCore.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    ~Transform() override;

    // World space.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the local scales up the hierarchy.
    Vector3 lossyScale() const;

    // Relative to the parent.
    const Vector3& localPosition() const { return _core->localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& localRotation() const { return _core->localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localEulerAngles() const { return _core->localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    const Vector3& localScale() const { return _core->localScale; }
    void SetLocalScale(const Vector3& scale);

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only; scale does not apply.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // Moves by `translation`, along this transform's axes (Self) or the world axes.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    // Rotates by Euler angles in degrees, about the local axes (Self) or the world axes.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    // Turns forward toward the point (nothing when the point is this position).
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::Up());

    // Hierarchy.
    Transform* parent() const { return _core->parent ? _core->parent->owner : nullptr; }
    // Makes this a child of `parent` (last sibling), or a root of its scene for nullptr. With
    // worldPositionStays the world position, rotation and scale are kept, otherwise the local
    // ones. A parent that is this transform or one of its descendants, or an object being
    // destroyed, is refused (logged). A parent in another scene moves this subtree to that scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return _core->childCount(); }
    // nullptr (logged) out of range.
    Transform* GetChild(int index) const;
    // Index among the parent's children, or among the scene's root objects for a root.
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names "a/b/c"; inactive children included.
    Transform* Find(const std::string& path) const;
    // True when `parent` is this transform or one of its ancestors.
    bool IsChildOf(const Transform* parent) const;

    // Change stamps: worldChangeStamp() changes whenever this transform's world pose may have
    // changed (its own or an ancestor's local values, or its parent) and when its object's layer
    // changes; LatestChangeStamp() changes
    // whenever any transform changes. Caches (physics poses, layout) compare them.
    uint64_t worldChangeStamp() const;
    static uint64_t LatestChangeStamp() { return s_changeEpoch; }
    // For caches that follow a few transforms among many (the physics world's colliders):
    // once WatchChanges() was called on a transform, WatchedChangeStamp() changes whenever the
    // world pose or the layer of that transform may have changed, as LatestChangeStamp() does
    // for any transform. A transform stays watched for its life.
    void WatchChanges();
    static uint64_t WatchedChangeStamp() { return s_watchedEpoch; }
    // Changes whenever objects are made or destroyed, change parent or sibling place, are
    // activated or deactivated, or gain, lose, enable or disable components. Caches of the
    // hierarchy (a canvas's graphics) compare it.
    static uint64_t HierarchyStamp();
    static void MarkHierarchyChanged();

    // True for a RectTransform (or a subclass), without a cast.
    bool isRectTransform() const { return _isRect; }

protected:
    Transform();
    void MarkChanged();
    bool _isRect = false;

    // Hierarchy hooks, called after the change: this transform got a new parent; a child was
    // added, removed (also by destruction) or reordered.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class EngineState;
    friend class GameObject;

    // Brings the cached world pose up to date.
    const detail::TransformCore& Pose() const;
    static void Recompute(const detail::TransformCore& core);
    // Takes this transform's slot out of its parent's children (constant time).
    void DetachFromParent();
    void AttachToParent(detail::TransformCore* parent);
    // Hierarchy hooks of the object's current transform.
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    // Stamps, increasing over the whole process; only ever compared, never shown, so they cannot
    // make two runs differ.
    static inline uint64_t s_changeEpoch = 0;   // any transform changed
    static inline uint64_t s_watchedEpoch = 0;  // a watched transform (or an ancestor of one) changed

    detail::TransformCore* _core = nullptr;  // owned by the GameObject
};

}  // namespace engine
