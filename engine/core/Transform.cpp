/*
 * Keeps local position, rotation and scale in a TransformCore and derives the world pose from them
 * on demand. Setters store local values, converting world ones through the parent first, then call
 * MarkChanged, which flags the subtree dirty without computing any pose. World-space readers go
 * through Pose, which runs Recompute on a dirty core and leaves a clean one alone. Reparenting and
 * sibling moves edit children lists that may hold null gaps, so code that treats a slot number as
 * a sibling index must call Compact first. The epoch counters let caches notice changes by
 * comparing numbers.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <climits>

#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TransformWatchLog.h"

namespace engine {
namespace {

// Component-wise a / b, keeping `keep` where b is zero.
Vector3 DivideScale(const Vector3& a, const Vector3& b, const Vector3& keep) {
    // With a = (2, 2, 2), b = (4, 0, 1) and keep = (1, 1, 1) the result is (0.5, 1, 2).
    return {b.x != 0.0f ? a.x / b.x : keep.x, b.y != 0.0f ? a.y / b.y : keep.y, b.z != 0.0f ? a.z / b.z : keep.z};
}

// Stamps, increasing over the whole process; only ever compared, never shown, so they cannot
// make two runs differ.
uint64_t g_poseEpoch = 0;       // a world pose was worked out anew
// Starts at 1, so a cache whose stored stamp begins at 0 sees a difference on its first
// comparison.
uint64_t g_hierarchyEpoch = 1;

}  // namespace

void detail::TransformCore::Compact() {
    if (holes == 0) return;
    // One pass in place: out never passes the entry being read, so nothing unread is overwritten.
    // [A, null, C] becomes [A, C], and C's index drops from 2 to 1.
    size_t out = 0;
    for (TransformCore* child : children) {
        if (!child) continue;
        child->index = static_cast<int>(out);
        children[out++] = child;
    }
    children.resize(out);
    holes = 0;
}

Transform::Transform() {
    _isTransform = true;
    // Needs gameObject() to be set already while the constructor runs; otherwise _core stays null,
    // and the other methods dereference it unchecked.
    if (GameObject* go = gameObject()) _core = go->_transformCore.get();
}

Transform::~Transform() = default;

// ---- cached world pose ----

void Transform::Recompute(const detail::TransformCore& c) {
    const detail::TransformCore* p = c.parent;
    // Ancestors are refreshed first, since the lines below read their world values. The recursion
    // stops at the first clean ancestor, because nothing above a clean transform can be dirty.
    if (p && p->dirty) Recompute(*p);
    Matrix4x4 local = Matrix4x4::TRS(c.localPosition, c.localRotation, c.localScale);
    if (p) {
        c.world = p->world * local;
        c.worldPosition = p->world.MultiplyPoint3x4(c.localPosition);
        c.worldRotation = p->worldRotation * c.localRotation;
        // A plain component-wise product that ignores rotation, so under a rotated parent with
        // uneven scale it can differ from the scaling held in the world matrix.
        c.worldScale = Vector3::Scale(p->worldScale, c.localScale);
    } else {
        c.world = local;
        c.worldPosition = c.localPosition;
        c.worldRotation = c.localRotation;
        c.worldScale = c.localScale;
    }
    // The old inverse belongs to the previous matrix; worldToLocalMatrix works out a new one only
    // when asked.
    c.inverseValid = false;
    c.dirty = false;
    c.worldStamp = ++g_poseEpoch;
}

const detail::TransformCore& Transform::Pose() const {
    if (_core->dirty) Recompute(*_core);
    return *_core;
}

void Transform::MarkChanged() {
    // Counted before the early return below, so LatestChangeStamp moves even when this transform
    // was already dirty.
    ++s_changeEpoch;
    // Its descendants are dirty already; a watched one among them counted when it became dirty.
    if (_core->dirty) return;
    bool watched = false;
    // A depth-first walk on a stack that stays on the call stack for small subtrees; deeper
    // entries spill to `more`, which is always the top while it is not empty.
    constexpr int kLocal = 64;
    detail::TransformCore* local[kLocal];
    int n = 0;
    std::vector<detail::TransformCore*> more;
    local[n++] = _core;
    while (n > 0 || !more.empty()) {
        detail::TransformCore* c;
        if (!more.empty()) {
            c = more.back();
            more.pop_back();
        } else {
            c = local[--n];
        }
        c->dirty = true;
        if (c->watched) {
            watched = true;
            TransformWatchLog::Note(c->owner->gameObject()->GetInstanceID());
        }
        for (detail::TransformCore* child : c->children) {
            // A dirty child's whole subtree is dirty already, so it can be skipped. This keeps
            // repeated changes between two reads cheap.
            if (!child || child->dirty) continue;
            if (n < kLocal && more.empty())
                local[n++] = child;
            else
                more.push_back(child);
        }
    }
    // Raised once per walk, however many watched transforms were reached.
    if (watched) ++s_watchedEpoch;
}

// Going through Pose matters: the stamp moves only when the pose is recomputed, so several changes
// between two reads show up as one new stamp.
uint64_t Transform::worldChangeStamp() const { return Pose().worldStamp; }

void Transform::WatchChanges() { _core->watched = true; }

uint64_t Transform::HierarchyStamp() { return g_hierarchyEpoch; }

void Transform::MarkHierarchyChanged() { ++g_hierarchyEpoch; }

Vector3 Transform::position() const { return Pose().worldPosition; }

void Transform::SetPosition(const Vector3& position) {
    Transform* p = parent();
    // With an unrotated parent at (10, 0, 0) of scale 2, world position (14, 0, 0) is stored as
    // local (2, 0, 0).
    _core->localPosition = p ? p->worldToLocalMatrix().MultiplyPoint3x4(position) : position;
    MarkChanged();
}

Quaternion Transform::rotation() const { return Pose().worldRotation; }

void Transform::SetRotation(const Quaternion& rotation) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse has to be multiplied on the
    // left.
    _core->localRotation = p ? Quaternion::Inverse(p->rotation()) * rotation : rotation;
    MarkChanged();
}

Vector3 Transform::lossyScale() const { return Pose().worldScale; }

void Transform::SetLocalPosition(const Vector3& position) {
    _core->localPosition = position;
    MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& rotation) {
    _core->localRotation = rotation;
    MarkChanged();
}
void Transform::SetLocalScale(const Vector3& scale) {
    _core->localScale = scale;
    MarkChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const { return Pose().world; }

Matrix4x4 Transform::worldToLocalMatrix() const {
    const detail::TransformCore& c = Pose();
    if (!c.inverseValid) {
        c.worldInverse = c.world.inverse();
        c.inverseValid = true;
    }
    return c.worldInverse;
}

Vector3 Transform::TransformPoint(const Vector3& point) const { return Pose().world.MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const { return Pose().world.MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // The Self offset is only rotated, not scaled, so the distance moved in world units is the
    // length of the translation.
    SetPosition(position() + (relativeTo == Space::World ? translation : TransformDirection(translation)));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying q on the right turns about the transform's own axes, on the left about the world
    // axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(_core->localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(_core->localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // Compares the squared distance, so targets closer than about 1e-6 units leave the rotation
    // unchanged instead of giving LookRotation a near-zero direction.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

// ---- hierarchy ----

void Transform::DetachFromParent() {
    detail::TransformCore* p = _core->parent;
    if (!p) return;
    if (_core->index >= 0 && _core->index < static_cast<int>(p->children.size()) &&
        p->children[static_cast<size_t>(_core->index)] == _core) {
        // Nulling the slot instead of erasing it keeps the siblings' stored indexes valid.
        p->children[static_cast<size_t>(_core->index)] = nullptr;
        // With 44 slots, 33 gaps are left alone, as 132 > 132 fails, while the 34th closes the
        // list.
        ++p->holes;
        // A list three quarters gaps is closed at once, so it never grows without bound; closing
        // it less often touches the remaining children (cold, in a big world) less often.
        if (p->holes > 32 && p->holes * 4 > static_cast<int>(p->children.size()) * 3) p->Compact();
    }
    _core->parent = nullptr;
    _core->index = -1;
}

void Transform::AttachToParent(detail::TransformCore* parent) {
    _core->parent = parent;
    // Must be the raw list size, gaps included, not childCount(): appending to [A, null] gives
    // slot 2. The transform has to be detached beforehand, or its old parent keeps a stale entry.
    _core->index = static_cast<int>(parent->children.size());
    parent->children.push_back(_core);
}

void Transform::NotifyParentChanged() {
    // Calls through owner, so the override of a subclass that took over runs even when this is the
    // plain Transform.
    if (Transform* self = _core->owner) self->OnParentChanged();
}

void Transform::NotifyChildrenChanged() {
    if (Transform* self = _core->owner) self->OnChildrenChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if ((parent ? parent->_core : nullptr) == _core->parent) return;
    GameObject* go = gameObject();
    // IsChildOf also counts the transform itself. Letting a cycle in would make the upward walks
    // in root() and IsChildOf() endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("[Engine] Cannot make '" + name() + "' a child of itself or of its own child '" + parent->name() +
                   "'.");
        return;
    }
    if (go->_destroying || (parent && parent->gameObject()->_destroying)) {
        Log::Error("[Engine] Cannot change the parent of '" + name() + "' while an object involved is being destroyed.");
        return;
    }
    // Read before unlinking, while the old parent still defines the world pose.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    Ref<Transform> oldParent(this->parent());
    EngineState::Unlink(go);
    if (parent) {
        AttachToParent(parent->_core);
        if (parent->gameObject()->scene() != go->scene()) EngineState::SetSceneOfSubtree(go, parent->gameObject()->scene());
    } else if (go->scene()) {
        go->scene()->AddRoot(go);
    }
    MarkChanged();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        _core->localScale = DivideScale(worldScale, parent ? parent->lossyScale() : Vector3::One(), _core->localScale);
    }
    // localScale was written directly above, without its setter, so the change is marked here.
    MarkChanged();
    MarkHierarchyChanged();

    // The activation refresh and the hooks can run overriding code, so these references are tested
    // again before each use.
    Ref<Transform> self(_core->owner);
    Ref<Transform> newParent(parent);
    if (EngineState* s = EngineState::Current()) s->RefreshActivation(go);
    if (self) self->OnParentChanged();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (newParent) newParent->NotifyChildrenChanged();
}

Transform* Transform::root() const {
    const detail::TransformCore* c = _core;
    while (c->parent) c = c->parent;
    return c->owner;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("[Engine] Transform child index " + std::to_string(index) + " out of bounds on '" + name() + "'.");
        return nullptr;
    }
    // The range check counts real children only, so the gaps must be closed before indexing. In
    // [A, null, C], child 1 is C only after compaction.
    _core->Compact();
    return _core->children[static_cast<size_t>(index)]->owner;
}

int Transform::GetSiblingIndex() const {
    if (_core->parent) {
        _core->parent->Compact();
        return _core->index;
    }
    Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    if (!scene) return 0;
    scene->CompactRoots();
    // A root whose index is still -1 reports 0.
    return std::max(_core->index, 0);
}

namespace {
// Moves `item` to `index` (clamped) in a gap-free list whose entries know their slot.
template <class T, class Core>
bool MoveInList(std::vector<T*>& list, T* item, int from, int index, Core core) {
    if (list.empty()) return false;
    // Clamped against the size before the erase, which leaves the item exactly at `to`. Moving A
    // from 0 to 2 in [A, B, C, D] gives [B, C, A, D], and only slots 0 to 2 need new indexes.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return false;
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, item);
    for (int i = std::min(from, to); i <= std::max(from, to); ++i) core(list[static_cast<size_t>(i)])->index = i;
    return true;
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (detail::TransformCore* p = _core->parent) {
        p->Compact();
        // A move that changes nothing returns false and triggers neither the stamp nor the hook.
        if (MoveInList(p->children, _core, _core->index, index, [](detail::TransformCore* c) { return c; })) {
            MarkHierarchyChanged();
            p->owner->OnChildrenChanged();
        }
        return;
    }
    if (Scene* scene = gameObject() ? gameObject()->scene() : nullptr) {
        scene->CompactRoots();
        if (MoveInList(scene->_roots, gameObject(), _core->index, index,
                       [](GameObject* go) { return go->_transformCore.get(); }))
            MarkHierarchyChanged();
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

Transform* Transform::Find(const std::string& path) const {
    if (path.empty()) return nullptr;
    const detail::TransformCore* current = _core;
    size_t begin = 0;
    // Allowing begin to equal the size makes "a/" look for a child of a with an empty name, rather
    // than returning a.
    while (current && begin <= path.size()) {
        size_t end = path.find('/', begin);
        std::string part = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        const detail::TransformCore* next = nullptr;
        for (const detail::TransformCore* child : current->children)
            if (child && child->owner->name() == part) {
                // The first match in sibling order wins, with no backtracking: if two children are
                // named a and only the second has b, "a/b" finds nothing.
                next = child;
                break;
            }
        current = next;
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return current ? current->owner : nullptr;
}

bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    // Compares cores, not Transform pointers, so a plain Transform and the subclass that took over
    // from it count as the same object.
    for (const detail::TransformCore* c = _core; c; c = c->parent)
        if (c == parent->_core) return true;
    return false;
}

}  // namespace engine
