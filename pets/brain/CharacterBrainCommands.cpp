// The brain's runner hooks:
//     state NAME CharacterBrain enabled=0|1 action=KIND|none pending=KIND|none traits=ACTIVE:V/SLEEPY:V/...
//     --log-brains               every pass's choice as "[petapp] ID chose Decision: ..."
//     investigate "OBJECT" ["PETID"]   the object's InvestigateComponent asks pets to come and look

#include <string>
#include <vector>

#include "engine/console/CommandTable.h"
#include "engine/console/OptionTable.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPath.h"
#include "pets/brain/CharacterAction.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/brain/InvestigateComponent.h"
#include "pets/brain/InvestigateComponent.h"
#include "pets/live/PetController.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;

// Gives a null action the word "none", so the action and pending fields below can pass their
// pointers unchecked.
std::string KindOf(const CharacterAction* action) { return action != nullptr ? action->KindName() : "none"; }

// The constant exists for its initializer: Add runs during static initialization and registers the
// "CharacterBrain" state before anything asks for it. The callback adds one entry per brain on the
// object, so an object without one adds nothing.
const bool kState = engine::StateTable::Add({"CharacterBrain", [](engine::GameObject& object,
                                                                 std::vector<engine::StateFields>& out) {
    // Traits are joined in their list order, with a slash before every one but the first, as in
    // ACTIVE:V/SLEEPY:V. A brain without traits reports "-" so that the field still holds a word.
    for (CharacterBrain* brain : object.GetComponents<CharacterBrain>()) {
        std::string traits;
        for (const CharacterTrait& trait : brain->Traits)
            traits += (traits.empty() ? "" : "/") + EnumUtils::ToString(trait.Type) + ":" +
                      engine::StateFields::NumberText(static_cast<double>(trait.GetValue()));
        out.emplace_back()
            .Flag("enabled", brain->IsEnabled())
            .Word("action", KindOf(brain->CurrentAction()))
            .Word("pending", KindOf(brain->PendingAction()))
            .Word("traits", traits.empty() ? "-" : traits);
    }
}});

// The option's argument is ignored. The setting is a static one of the brain class, so it covers
// every pet, not one brain.
const bool kLogBrains = engine::OptionTable::Add({"--log-brains", "",
                                                  "log every pet brain's choice (\"[petapp] ID chose Decision: ...\")",
                                                  nullptr, [](const std::string&) {
                                                      CharacterBrain::SetLogChoices(true);
                                                      return std::string();
                                                  }});

// Finds the pet by exact id; with duplicate ids the first one found wins. Destruction can be
// pending on the component alone or on its whole object, so both are tested before a pet counts as
// live. No match gives null.
PetController* LivePet(const std::string& id) {
    for (PetController* pet : engine::Object::FindObjectsOfType<PetController>(false))
        if (pet->Id == id && !pet->IsDestroyPending() && !pet->gameObject()->IsDestroyPending()) return pet;
    return nullptr;
}

// Registers the command with two callbacks: the first checks only the form of the arguments and
// returns a complaint or an empty string, the second looks things up in the scene and explains a
// failure through "why".
const bool kInvestigate = engine::CommandTable::Add({
    "investigate", "investigate \"OBJECT\" [\"PETID\"]",
    "the object's InvestigateComponent sends TriggerInvestigate with the object as source, for that pet or any",
    [](const CommandArgs& args) {
        if (args.empty() || args.size() > 2) return std::string("takes an object's name and a pet id or none");
        // Both arguments must be quoted, so a bare word is turned down here, before any lookup.
        for (size_t i = 0; i < args.size(); ++i)
            if (!args.quoted(i)) return std::string("the object and the pet id are quoted");
        return std::string();
    },
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        // Each failed lookup sets "why" and returns false before the request is sent, so a failed
        // command leaves the pets alone.
        engine::GameObject* object = engine::ObjectPath::Find(args[0], false);
        if (object == nullptr) {
            why = engine::ObjectPath::Missing(args[0]);
            return false;
        }
        auto* component = object->GetComponent<InvestigateComponent>();
        if (component == nullptr) {
            why = args[0] + " has no InvestigateComponent";
            return false;
        }
        // Stays null when no id is given, which addresses the request to any pet. An id that
        // matches no live pet has to fail below, because passing its null on would turn a request
        // for one pet into one for all.
        PetController* pet = nullptr;
        if (args.size() == 2) {
            pet = LivePet(args[1]);
            if (pet == nullptr) {
                why = "no live pet " + args[1];
                return false;
            }
        }
        // True means the request was sent, not that a pet will come: InvestigateAction offers the
        // source only if it also carries an EnvObject and lies within the request's range.
        component->TriggerInvestigate(object, pet);
        return true;
    },
    engine::HelpGroup::Places});

// state NAME InvestigateComponent range=R arrive=D wait=W
const bool kInvestigateState = engine::StateTable::Add({"InvestigateComponent", [](engine::GameObject& object,
                                                                                   std::vector<engine::StateFields>& out) {
    for (InvestigateComponent* c : object.GetComponents<InvestigateComponent>())
        out.emplace_back().Number("range", c->Range).Number("arrive", c->ArriveDist).Number("wait", c->WaitOverride);
}});

}  // namespace
