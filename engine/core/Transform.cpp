#include "engine/core/Transform.h"

#include <algorithm>
#include <climits>

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Component-wise a / b, keeping `keep` where b is zero.
Vector3 DivideScale(const Vector3& a, const Vector3& b, const Vector3& keep) {
    return {b.x != 0.0f ? a.x / b.x : keep.x, b.y != 0.0f ? a.y / b.y : keep.y, b.z != 0.0f ? a.z / b.z : keep.z};
}

}  // namespace

Transform::Transform() { _isTransform = true; }

Transform::~Transform() = default;

Vector3 Transform::position() const {
    return _parent ? _parent->localToWorldMatrix().MultiplyPoint3x4(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& position) {
    _localPosition = _parent ? _parent->worldToLocalMatrix().MultiplyPoint3x4(position) : position;
    MarkChanged();
}

Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(const Quaternion& rotation) {
    _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation;
    MarkChanged();
}

Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& rotation) {
    _localRotation = rotation;
    MarkChanged();
}
void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::World ? translation : TransformDirection(translation)));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject* go = gameObject();
    if (parent && parent->IsChildOf(this)) {
        Log::Error("[Engine] Cannot make '" + name() + "' a child of itself or of its own child '" + parent->name() +
                   "'.");
        return;
    }
    if (go->_destroying || (parent && parent->gameObject()->_destroying)) {
        Log::Error("[Engine] Cannot change the parent of '" + name() + "' while an object involved is being destroyed.");
        return;
    }
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    Ref<Transform> oldParent(_parent);
    EngineState::Unlink(go);
    if (parent) {
        _parent = parent;
        parent->_children.push_back(this);
        if (parent->gameObject()->scene() != go->scene()) EngineState::SetSceneOfSubtree(go, parent->gameObject()->scene());
    } else if (go->scene()) {
        go->scene()->_roots.push_back(go);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        _localScale = DivideScale(worldScale, parent ? parent->lossyScale() : Vector3::One(), _localScale);
    }
    MarkChanged();

    Ref<Transform> self(this);
    Ref<Transform> newParent(parent);
    if (EngineState* s = EngineState::Current()) s->RefreshActivation(go);
    if (self) OnParentChanged();
    if (oldParent) oldParent->OnChildrenChanged();
    if (newParent) newParent->OnChildrenChanged();
}

namespace {
// Stamps of transform changes, increasing over the whole process (only compared, never shown).
uint64_t g_changeEpoch = 0;
}  // namespace

void Transform::MarkChanged() { _changeStamp = ++g_changeEpoch; }

uint64_t Transform::worldChangeStamp() const {
    uint64_t stamp = _changeStamp;
    for (const Transform* t = _parent; t; t = t->_parent) stamp = std::max(stamp, t->_changeStamp);
    return stamp;
}

uint64_t Transform::LatestChangeStamp() { return g_changeEpoch; }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("[Engine] Transform child index " + std::to_string(index) + " out of bounds on '" + name() + "'.");
        return nullptr;
    }
    return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int>(it - _parent->_children.begin());
    }
    Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    if (!scene) return 0;
    auto it = std::find(scene->_roots.begin(), scene->_roots.end(), gameObject());
    return static_cast<int>(it - scene->_roots.begin());
}

namespace {
template <class T>
bool MoveInList(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    int from = static_cast<int>(it - list.begin());
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return false;
    list.erase(it);
    list.insert(list.begin() + to, item);
    return true;
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (_parent) {
        if (MoveInList(_parent->_children, this, index)) _parent->OnChildrenChanged();
        return;
    }
    if (Scene* scene = gameObject() ? gameObject()->scene() : nullptr) MoveInList(scene->_roots, gameObject(), index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

Transform* Transform::Find(const std::string& path) const {
    if (path.empty()) return nullptr;
    const Transform* current = this;
    size_t begin = 0;
    while (current && begin <= path.size()) {
        size_t end = path.find('/', begin);
        std::string part = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        const Transform* next = nullptr;
        for (Transform* child : current->_children)
            if (child->name() == part) {
                next = child;
                break;
            }
        current = next;
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    for (const Transform* t = this; t; t = t->_parent)
        if (t == parent) return true;
    return false;
}

}  // namespace engine
