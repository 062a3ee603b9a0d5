/*
 * Reads the shared operation state, with fixed answers for a handle that has none, and runs or
 * stores completion callbacks.
 */
#include "engine/assets/AssetHandle.h"

namespace engine {

namespace {
// Returned by reference, so it has to outlive the call.
const std::string kEmpty;
}

const std::string& AssetOperationHandle::Error() const { return _state ? _state->Error : kEmpty; }

const std::string& AssetOperationHandle::DebugName() const { return _state ? _state->DebugName : kEmpty; }

void AssetOperationHandle::Completed(std::function<void()> callback) const {
    if (!callback) return;
    // The catalogue takes the callback list once, at completion; a callback stored later would
    // never run, so it is called here.
    if (!_state || _state->Done) {
        callback();
        return;
    }
    _state->Completed.push_back(std::move(callback));
}

std::string AssetOperationHandle::ToString() const {
    if (!_state) return "AssetHandle(invalid)";
    const char* status = _state->Status == AsyncOperationStatus::Succeeded ? "Succeeded"
                         : _state->Status == AsyncOperationStatus::Failed  ? "Failed"
                                                                           : "None";
    return "AssetHandle(" + _state->DebugName + ", " + status + ")";
}

}  // namespace engine
