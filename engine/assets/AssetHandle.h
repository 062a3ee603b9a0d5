#pragma once
// Handles of the content catalogue's asynchronous operations (loads, label loads,
// instantiations, location queries).
//
// An operation is started by ContentCatalog and finishes in a later frame, when the
// catalogue's per-frame update runs: its status becomes Succeeded or Failed, its
// result is set and its completion callbacks run (a callback added to a finished
// operation runs at once). A default handle is invalid and counts as done. Every
// successful load holds references on the assets it loaded until its handle is
// released with ContentCatalog::Release; handles are copies of one shared operation,
// so releasing through any copy releases the operation (and empties its result).

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

class ContentCatalog;

// The shared state of one operation; only the catalogue changes it.
struct AssetOperationState {
    uint64_t Id = 0;
    std::string DebugName;  // the key or label asked for
    AsyncOperationStatus Status = AsyncOperationStatus::None;
    bool Done = false;
    bool Released = false;
    std::string Error;  // why it failed
    std::any Result;
    std::vector<std::function<void()>> Completed;
    // Catalogue keys whose reference count this operation holds, one entry per reference.
    std::vector<std::string> HeldKeys;
};

// Untyped view of an operation.
class AssetOperationHandle {
public:
    AssetOperationHandle() = default;
    explicit AssetOperationHandle(std::shared_ptr<AssetOperationState> state) : _state(std::move(state)) {}

    // False for a default handle and once the operation was released.
    bool IsValid() const { return _state != nullptr && !_state->Released; }
    // An invalid handle counts as done.
    bool IsDone() const { return _state == nullptr || _state->Done; }
    AsyncOperationStatus Status() const { return _state ? _state->Status : AsyncOperationStatus::None; }
    const std::string& Error() const;
    const std::string& DebugName() const;
    // Runs the callback when the operation finishes, or at once when it has.
    void Completed(std::function<void()> callback) const;
    // "AssetHandle(<key>, <status>)", "AssetHandle(invalid)" for a default handle.
    std::string ToString() const;

    // The result as T; empty T when there is none or it is of another type.
    template <typename T>
    T ResultAs() const {
        if (!_state) return T();
        if (const T* value = std::any_cast<T>(&_state->Result)) return *value;
        return T();
    }

    // True when the operation has a result of type T.
    template <typename T>
    bool ResultIs() const {
        return _state && std::any_cast<T>(&_state->Result) != nullptr;
    }

    const std::shared_ptr<AssetOperationState>& State() const { return _state; }
    friend bool operator==(const AssetOperationHandle& a, const AssetOperationHandle& b) { return a._state == b._state; }

private:
    std::shared_ptr<AssetOperationState> _state;
};

// Typed view: Result() is a T (a std::shared_ptr of the asset type, a list of them, or a
// created object).
template <typename T>
class AssetHandle : public AssetOperationHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetOperationState> state) : AssetOperationHandle(std::move(state)) {}

    T Result() const { return ResultAs<T>(); }

    // Runs the callback with this handle when the operation finishes, or at once.
    void Completed(std::function<void(const AssetHandle<T>&)> callback) const {
        AssetHandle<T> self = *this;
        AssetOperationHandle::Completed([self, callback = std::move(callback)]() { callback(self); });
    }
};

}  // namespace engine
