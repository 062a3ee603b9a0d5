/*
 * Registers the managers of the start-up sequences by class and drives them through
 * initialisation, activation and resets. RegisterManagers has to run first: it fills the cache
 * that lookups and restarts use, and completes the activation sequence. ProcessLayerGroups then
 * starts one group at a time and polls the managers' states each frame until the group is complete
 * or one has failed. Outcomes travel through the sequence's Result and log to the caller's
 * callback.
 */
#include "core/managers/ManagerDirector.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace {

// The running engine's director.
struct DirectorInstance : engine::Service {
    engine::Ref<ManagerDirector> inst;
};

// Returns the slot itself, so that Awake can fill it and OnDestroy can clear it.
engine::Ref<ManagerDirector>& Instance() { return engine::Services::Get<DirectorInstance>().inst; }

std::string ClassNameOf(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string EntryName(const engine::Ref<ManagerBase>& manager) {
    return manager ? manager->name() : std::string("None");
}

}  // namespace

ManagerDirector* ManagerDirector::Inst() { return Instance().Get(); }

void ManagerDirector::Awake() {
    Initialized = false;
    Activated = false;
    engine::Log::Info("[MgrDirector] Awake");
    // A second director removes its own game object and leaves the first in place; the test in
    // OnDestroy keeps it from clearing the first one's slot.
    if (Inst() != nullptr && Inst() != this) {
        Destroy(gameObject());
        return;
    }
    Instance() = this;
}

void ManagerDirector::OnDestroy() {
    if (Inst() == this) Instance().Reset();
}

void ManagerDirector::RegisterManagers() {
    for (const auto& group : InitializationSequence.Groups) {
        engine::Log::Info("Initializing Group: " + group.GroupName);
        for (const auto& manager : group.Managers) {
            if (!manager) continue;  // reported when its group starts
            engine::Log::Info("Initializing Manager: " + manager->name());
            const ManagerBase& entry = *manager.Get();
            // Taken through a reference to the object, typeid gives the most derived class, which
            // is the key GetManager compares.
            std::type_index type(typeid(entry));
            if (GetManager(type) != nullptr) {
                engine::Log::Error("[MgrDirector] Attempting to Register a duplicate Managers. This is forbidden.");
                _duplicateClass = manager->TypeName();
                // A duplicate ends the registration at once: managers cached so far stay
                // registered, and no group of left-overs is added.
                return;
            }
            _managerCache.emplace_back(type, manager);
        }
    }

    std::vector<std::type_index> activated;
    for (const auto& group : ActivationSequence.Groups)
        for (const auto& manager : group.Managers)
            if (const ManagerBase* entry = manager.Get()) activated.emplace_back(typeid(*entry));

    // Collects what no activation group names, in registration order. With the groups of
    // MainSequence, InputManager and KeystrokeManager come first here, while AssetManager is left
    // out because the Core group activates it.
    ManagerInitGroup leftOvers;
    leftOvers.GroupName = "Left Overs";
    for (const auto& [type, manager] : _managerCache)
        if (std::find(activated.begin(), activated.end(), type) == activated.end())
            leftOvers.Managers.push_back(manager);
    if (!leftOvers.Managers.empty()) ActivationSequence.Groups.push_back(std::move(leftOvers));
}

ManagerBase* ManagerDirector::GetManager(std::type_index managerClass) const {
    for (const auto& [type, manager] : _managerCache)
        if (type == managerClass) return manager.Get();
    return nullptr;
}

std::vector<ManagerBase*> ManagerDirector::RegisteredManagers() const {
    std::vector<ManagerBase*> out;
    for (const auto& entry : _managerCache)
        if (entry.second) out.push_back(entry.second.Get());
    return out;
}

engine::Routine ManagerDirector::InitializeManagers(InitCallback callback) {
    co_await ProcessLayerGroups(InitializationSequence, InitPhase::Initialize);
    if (callback) callback(InitializationSequence.Result, InitializationSequence.GetInitLog(InitPhase::Initialize));
    // Set after the callback and whatever the outcome: it tells that the sequence has ended, while
    // Result tells how.
    Initialized = true;
}

engine::Routine ManagerDirector::ActivateManagers(InitCallback callback) {
    co_await ProcessLayerGroups(ActivationSequence, InitPhase::Activate);
    if (callback) callback(ActivationSequence.Result, ActivationSequence.GetInitLog(InitPhase::Activate));
    Activated = true;
}

engine::Routine ManagerDirector::ProcessLayerGroups(ManagerInitSequence& sequence, InitPhase phase) {
    const std::string phaseName = EnumUtils::ToString(phase);
    // The state is compared for equality below, so a manager has to rest in exactly this state
    // when the group is polled.
    const InitState complete = phase == InitPhase::Initialize ? InitState::Initialized : InitState::Active;
    int layer = 1;
    for (size_t g = 0; g < sequence.Groups.size(); ++g) {
        // Copied: a manager routine started below may change the sequence's list.
        const ManagerInitGroup group = sequence.Groups[g];
        engine::Log::Info("[MgrDirector] " + phaseName + " Layer: " + std::to_string(layer) + " - " + group.GroupName);
        for (const auto& manager : group.Managers) {
            if (!manager) {
                engine::Log::Error("[MgrDirector] " + phaseName +
                                   " - Unable to Init Manager due to missing ManagerBase component - " +
                                   EntryName(manager));
                continue;
            }
            // Started without awaiting, so the managers of one group can overlap. One that needs
            // another to be finished belongs in a later group.
            StartRoutine(phase == InitPhase::Initialize ? manager->BaseInitialize() : manager->BaseActivate());
        }
        for (;;) {
            bool finished = true;
            for (const auto& manager : group.Managers) {
                if (!manager) continue;  // a missing entry does not hold the group
                const InitState state = manager->InitState();
                // One failure ends the whole sequence and later groups are not started; routines
                // already started in this group are not stopped here.
                if (state == InitState::Failed) {
                    sequence.Result = InitResult::Fail;
                    co_return;
                }
                if (state != complete) {
                    finished = false;
                    break;
                }
            }
            // Waits before testing the result, so even a group that is complete at the first look
            // takes a frame; five groups take at least five.
            co_await engine::NextFrame();
            if (finished) break;
        }
        engine::Log::Info("[MgrDirector] Finished  " + phaseName + " Group: " + std::to_string(layer) + " - " +
                          group.GroupName + ": " + ManagerBase::ClockText());
        ++layer;
    }
    engine::Log::Info("[MgrDirector] Finished All " + phaseName + " Groups");
    sequence.Result = InitResult::Success;
}

float ManagerDirector::InitializationPercentComplete() const {
    return std::clamp(InitializationSequence.GetPercentComplete(InitState::Initialized), 0.0f, 1.0f);
}

float ManagerDirector::ActivationPercentComplete() const {
    return std::clamp(ActivationSequence.GetPercentComplete(InitState::Active), 0.0f, 1.0f);
}

// Shuts the managers down one after another in registration order, then runs both sequences again.
// The callback is called once, with the log gathered up to the point where the restart ended.
engine::Routine ManagerDirector::RestartAllManagers(InitCallback callback) {
    std::string log = "    Reset Results:\n";
    auto report = [&callback](InitResult result, const std::string& text) {
        if (callback) callback(result, text);
    };
    // Iterates over a copy, because the loop is suspended during each shutdown and a change to the
    // cache meanwhile would invalidate its iterators.
    for (const auto& entry : std::vector(_managerCache)) {
        engine::Ref<ManagerBase> manager = entry.second;
        if (!manager) continue;
        co_await manager->BaseShutdown();
        // The manager may have been destroyed while its shutdown was awaited, so it is tested
        // again before its log is read.
        if (!manager) continue;
        log += manager->ShutdownLog() + "\n";
        if (manager->InitState() == InitState::Failed) {
            report(InitResult::Fail, log);
            co_return;
        }
    }

    InitResult result = InitResult::None;
    // Capturing locals by reference works because they live in this routine's frame, which lasts
    // while it awaits the sequences.
    auto collect = [&result, &log](InitResult r, const std::string& text) {
        result = r;
        log += text;
    };
    co_await InitializeManagers(collect);
    if (result != InitResult::Success) {
        report(InitResult::Fail, log);
        co_return;
    }
    // Cleared so that the Success of the initialisation cannot pass for the outcome of the
    // activation.
    result = InitResult::None;
    co_await ActivateManagers(collect);
    report(result == InitResult::Success ? InitResult::Success : InitResult::Fail, log);
}

void ManagerDirector::ResetManager(std::type_index managerClass, InitCallback callback) {
    ManagerBase* manager = GetManager(managerClass);
    // Other states are refused, and the callback then gets Cancel before this method returns.
    if (manager != nullptr && manager->InitState() == InitState::Active) {
        StartRoutine(ResetSingle(manager, std::move(callback)));
        return;
    }
    if (callback) callback(InitResult::Cancel, ClassNameOf(managerClass) + " could not be reset. It is not yet Active.");
}

// Takes both parameters by value, since the routine can outlive the call to ResetManager. It leads
// the manager from Active through Uninitialized and Initialized back to Active, testing after each
// wait that the manager still exists and reached the phase's end state. The callback gets the log
// lines of the phases gone through so far.
engine::Routine ManagerDirector::ResetSingle(engine::Ref<ManagerBase> manager, InitCallback callback) {
    std::string log = "RESTART LOG:\n";
    auto report = [&callback, &log](InitResult result) {
        if (callback) callback(result, log);
    };
    co_await manager->BaseShutdown();
    if (!manager) {
        report(InitResult::Fail);
        co_return;
    }
    log += manager->ShutdownLog() + "\n";
    if (manager->InitState() != InitState::Uninitialized) {
        report(InitResult::Fail);
        co_return;
    }
    co_await manager->BaseInitialize();
    if (!manager) {
        report(InitResult::Fail);
        co_return;
    }
    log += manager->InitLog() + "\n";
    if (manager->InitState() != InitState::Initialized) {
        report(InitResult::Fail);
        co_return;
    }
    co_await manager->BaseActivate();
    if (!manager) {
        report(InitResult::Fail);
        co_return;
    }
    log += manager->ActivateLog() + "\n";
    report(manager->InitState() == InitState::Active ? InitResult::Success : InitResult::Fail);
}
