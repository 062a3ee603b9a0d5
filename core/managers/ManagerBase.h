#pragma once
// Base of every manager: the life cycle initialise -> activate (-> shut down), a failure
// declaration, and one log line per phase telling how it ended and when.
//
// The Base* routines drive a phase: they set the running state, run the manager's own routine
// and, unless the manager declared a failure meanwhile, write the success line and set the end
// state. They do not check the state they start from.

#include <functional>
#include <string>

#include "core/managers/InitState.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class ManagerBase : public engine::Component {
public:
    engine::Routine BaseInitialize();
    engine::Routine BaseActivate();
    engine::Routine BaseShutdown();

    // Marks the manager Failed and records the reason in the log of the running phase.
    void HandleFail(const std::string& reason);

    ::InitState InitState() const { return _initState; }
    // True exactly while the state is Initialized.
    bool IsInitialized() const { return _initState == ::InitState::Initialized; }
    const std::string& InitLog() const { return _initLog; }
    const std::string& ActivateLog() const { return _activateLog; }
    const std::string& ShutdownLog() const { return _shutdownLog; }

    // The manager's own phase work.
    virtual engine::Routine Initialize() = 0;
    virtual engine::Routine Activiate();
    virtual engine::Routine Shutdown();
    virtual void OnFullyInitialized() {}
    virtual engine::Routine RunAssetLoad();

    // The engine clock in the text form of the phase lines.
    static std::string ClockText();

    // Asked with the class name once a manager's own initialisation ended without a failure:
    // a non-empty answer fails the manager with that reason. Empty (the default) fails nothing;
    // the start-up wires its failure injection here.
    using InitFailureCheck = std::function<std::string(const std::string& className)>;
    static void SetInitFailureCheck(InitFailureCheck check);

protected:
    ManagerBase() = default;

private:
    std::string _initLog;
    std::string _activateLog;
    std::string _shutdownLog;
    ::InitState _initState = ::InitState::Uninitialized;
};
