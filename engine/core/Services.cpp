#include "engine/core/Services.h"

#include "engine/core/EngineState.h"

namespace engine {

ServiceSet::~ServiceSet() { Clear(); }

void ServiceSet::Clear() {
    // A service's destructor may still ask for another one: take them one at a time.
    while (!_ordered.empty()) {
        std::unique_ptr<Service> last = std::move(_ordered.back());
        _ordered.pop_back();
        for (auto& slot : _byId)
            if (slot == last.get()) slot = nullptr;
        last.reset();
    }
    _byId.clear();
}

int ServiceSet::NextTypeId() {
    static int next = 0;
    return next++;
}

Service* ServiceSet::Find(int id) const {
    return id < static_cast<int>(_byId.size()) ? _byId[static_cast<size_t>(id)] : nullptr;
}

void ServiceSet::Put(int id, std::unique_ptr<Service> service) {
    if (id >= static_cast<int>(_byId.size())) _byId.resize(static_cast<size_t>(id) + 1, nullptr);
    _byId[static_cast<size_t>(id)] = service.get();
    _ordered.push_back(std::move(service));
}

ServiceSet& Services::Current() {
    if (EngineState* state = EngineState::Current()) return state->services;
    // Never destroyed: services may be asked for while other statics go at exit.
    static ServiceSet* detached = new ServiceSet();
    return *detached;
}

}  // namespace engine
