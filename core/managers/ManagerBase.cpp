/*
 * Runs a manager through its phases and records how each ended. Each Base routine sets the running
 * state, awaits the manager's own routine, and writes the success line and end state unless
 * HandleFail has set Failed meanwhile. The state is thus both the progress mark and the failure
 * signal.
 */
#include "core/managers/ManagerBase.h"

#include <charconv>
#include <utility>

#include "engine/core/Time.h"

namespace {
ManagerBase::InitFailureCheck& FailureCheck() {
    static ManagerBase::InitFailureCheck check;
    return check;
}
}  // namespace

void ManagerBase::SetInitFailureCheck(InitFailureCheck check) { FailureCheck() = std::move(check); }

std::string ManagerBase::ClockText() {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), engine::Time::time());
    // The conversion writes no terminating zero, so the text is cut at the returned end.
    return std::string(buffer, result.ptr);
}

engine::Routine ManagerBase::BaseInitialize() {
    _initState = ::InitState::Initializing;
    co_await Initialize();
    // Asked while the state is still Initializing, so that HandleFail files the reason in the
    // initialisation log.
    if (_initState != ::InitState::Failed && FailureCheck()) {
        const std::string reason = FailureCheck()(TypeName());
        if (!reason.empty()) HandleFail(reason);
    }
    if (_initState == ::InitState::Failed) co_return;
    _initLog = TypeName() + " Initialized Successfully:  - " + ClockText();
    _initState = ::InitState::Initialized;
}

engine::Routine ManagerBase::BaseActivate() {
    _initState = ::InitState::Activating;
    co_await Activiate();
    if (_initState == ::InitState::Failed) co_return;
    _activateLog = TypeName() + " Activated Successfully:  - " + ClockText();
    _initState = ::InitState::Active;
}

engine::Routine ManagerBase::BaseShutdown() {
    _initState = ::InitState::ShuttingDown;
    co_await Shutdown();
    if (_initState == ::InitState::Failed) co_return;
    _shutdownLog = TypeName() + " ShutDown Successfully:  - " + ClockText();
    // A manager that was shut down can be initialised again; the director's single reset checks
    // for this state first.
    _initState = ::InitState::Uninitialized;
}

void ManagerBase::HandleFail(const std::string& reason) {
    std::string* log = nullptr;
    const char* phase = nullptr;
    switch (_initState) {
        case ::InitState::Initializing:
        case ::InitState::Initialized:
            log = &_initLog;
            phase = "Initialization";
            break;
        case ::InitState::Activating:
        case ::InitState::Active:
            log = &_activateLog;
            phase = "Activation";
            break;
        case ::InitState::ShuttingDown:
            log = &_shutdownLog;
            phase = "Shutdown";
            break;
        case ::InitState::Uninitialized:
        case ::InitState::Failed:
            break;
    }
    // The state selects the log, so it may change to Failed only afterwards. A second failure
    // finds Failed, selects no log and leaves the first reason in place.
    if (log) *log = TypeName() + " Failed " + phase + ": " + reason + " - " + ClockText();
    _initState = ::InitState::Failed;
}

engine::Routine ManagerBase::Activiate() { co_return; }

engine::Routine ManagerBase::Shutdown() { co_return; }

engine::Routine ManagerBase::RunAssetLoad() { co_return; }
