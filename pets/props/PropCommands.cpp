// State lines of the props.

#include <vector>

#include "engine/console/StateTable.h"
#include "engine/core/CallTable.h"
#include "engine/core/GameObject.h"
#include "pets/props/SceneTapToDrop.h"

namespace {

// state NAME SceneTapToDrop taps=N dropped=N
const bool kTapToDropState = engine::StateTable::Add({"SceneTapToDrop", [](engine::GameObject& object,
                                                                           std::vector<engine::StateFields>& out) {
    // Adds one row for each such component on the object. The dropped value leaves out drops that
    // still hang and those already destroyed.
    for (SceneTapToDrop* drop : object.GetComponents<SceneTapToDrop>())
        out.emplace_back().Whole("taps", drop->Taps()).Whole("dropped", drop->Dropped());
}});

// Makes Select callable by name, the same entry point the coconut tree's Action uses.
const bool kTapToDropCalls = engine::CallTable::Add<SceneTapToDrop>("Select", &SceneTapToDrop::Select);

}  // namespace
