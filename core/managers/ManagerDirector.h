#pragma once
// The start-up director of the core scene: registers the managers by class, runs the
// initialisation and activation sequences group by group, reports progress and writes the
// phase reports. It also offers reset routines that shut managers down and start them again.

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/managers/InitCallback.h"
#include "core/managers/InitPhase.h"
#include "core/managers/ManagerBase.h"
#include "core/managers/ManagerInitSequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ManagerDirector : public engine::Component {
public:
    // The one director of the run, or nullptr.
    static ManagerDirector* Inst();

    ManagerInitSequence InitializationSequence;
    ManagerInitSequence ActivationSequence;  // registration appends "Left Overs"

    bool Initialized = false;  // the initialisation sequence has run to its end
    bool Activated = false;    // likewise the activation sequence

    // Registers the managers of the initialisation sequence by class and appends the group
    // "Left Overs" to the activation sequence. A second manager of a class already registered
    // ends registration there.
    void RegisterManagers();
    // The class whose duplicate ended registration, or empty.
    const std::string& DuplicateManagerClass() const { return _duplicateClass; }

    engine::Routine InitializeManagers(InitCallback callback);
    engine::Routine ActivateManagers(InitCallback callback);
    engine::Routine ProcessLayerGroups(ManagerInitSequence& sequence, InitPhase phase);

    // The manager registered under exactly that class, or nullptr.
    ManagerBase* GetManager(std::type_index managerClass) const;
    template <class T>
    T* GetManager() const {
        return dynamic_cast<T*>(GetManager(std::type_index(typeid(T))));
    }
    // Registered managers in registration order.
    std::vector<ManagerBase*> RegisteredManagers() const;

    float InitializationPercentComplete() const;
    float ActivationPercentComplete() const;

    // Shuts every registered manager down, then runs the initialisation and the activation
    // sequences again; the callback is called once with the outcome.
    engine::Routine RestartAllManagers(InitCallback callback);

    // Shuts one Active manager down and brings it back to Active; the callback is called once.
    template <class T>
    void ResetManager(InitCallback callback) {
        ResetManager(std::type_index(typeid(T)), std::move(callback));
    }
    void ResetManager(std::type_index managerClass, InitCallback callback);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ResetSingle(engine::Ref<ManagerBase> manager, InitCallback callback);

    std::vector<std::pair<std::type_index, engine::Ref<ManagerBase>>> _managerCache;
    std::string _duplicateClass;
};
