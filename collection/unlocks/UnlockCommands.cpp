// Runner commands of the meter and the unlocks, and the manager's state line:
//     state UnlockManager UnlockManager points=P cap=C small=S med=M large=L modifier=I awarding=0|1 block=0|1

#include <string>

#include "collection/unlocks/UnlockManager.h"
#include "content/saves/UnlockMethod.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/console/CommandTable.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;

// When the manager is missing, why is filled in, so a command only has to return false; on success
// why is left as it was.
UnlockManager* Unlocks(std::string& why) {
    UnlockManager* unlocks = Manager::UnlockManager();
    if (unlocks == nullptr) why = "the unlock manager is not registered yet";
    return unlocks;
}

// Compares with the exact enum text, case included, and writes type only on a match, so a caller's
// earlier value survives a wrong word.
bool ParseType(const std::string& word, ProgressType& type) {
    for (ProgressType candidate : {ProgressType::Small, ProgressType::Med, ProgressType::Large, ProgressType::Fill})
        if (word == EnumUtils::ToString(candidate)) {
            type = candidate;
            return true;
        }
    return false;
}

const bool kProgress = engine::CommandTable::Add({
    "progress", "progress Small|Med|Large|Fill [blocking]",
    "an award of the meter earned at the middle of the screen (blocking: navigation waits for it)",
    [](const CommandArgs& args) -> std::string {
        ProgressType type;
        // The count is tested before args[0] is read, so an empty call never reaches ParseType.
        // The type parsed here is dropped; the command parses the word again when it runs.
        if (args.empty() || args.size() > 2 || !ParseType(args[0], type))
            return "progress needs Small, Med, Large or Fill and an optional word blocking";
        if (args.size() == 2 && args[1] != "blocking") return "'" + args[1] + "' is not blocking";
        return "";
    },
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        UnlockManager* unlocks = Unlocks(why);
        if (unlocks == nullptr) return false;
        ProgressType type = ProgressType::Small;
        ParseType(args[0], type);
        // Viewport coordinates run from 0 to 1, so 0.5, 0.5 is the middle of the screen. The check
        // above accepts no second word but blocking, so two words mean a blocking award.
        unlocks->AddProgress(type, engine::Vector2(0.5f, 0.5f), args.size() == 2);
        return true;
    },
    engine::HelpGroup::Places});

const bool kAward = engine::CommandTable::Add({
    "award", "award \"PETID\"", "unlocks the pet through the reveal (Debug), as the debug screen does",
    engine::CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        UnlockManager* unlocks = Unlocks(why);
        if (unlocks == nullptr) return false;
        // UnlockPetById returns nothing, so the command also reports success for a pet that is
        // already owned. While no pet is owned, RewardPet gives "terrier" in place of the named
        // one.
        unlocks->UnlockPetById(args[0], UnlockMethod::Debug);
        return true;
    },
    engine::HelpGroup::Places});

const bool kScanPackage = engine::CommandTable::Add({
    "scan-package", "scan-package", "the title screen's add-pets button: the reveal's scan road, close shown",
    engine::CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext&, std::string& why) {
        UnlockManager* unlocks = Unlocks(why);
        if (unlocks == nullptr) return false;
        // The empty id opens the reveal without a pet, and this call records nothing in the save.
        unlocks->StartScanPackage(true, UnlockMethod::Scan, "");
        Signal::Send<SignalType::AddPetOpened>();
        return true;
    },
    engine::HelpGroup::Places});

const bool kState = engine::StateTable::Add({"UnlockManager", [](engine::GameObject& object,
                                                                  std::vector<engine::StateFields>& out) {
    // An object without the component adds no state line; one with several adds a line for each.
    for (UnlockManager* unlocks : object.GetComponents<UnlockManager>())
        out.emplace_back()
            .Whole("points", unlocks->CurrentPoints())
            .Whole("cap", unlocks->PointCapValue())
            .Whole("small", unlocks->SmallAmountValue())
            .Whole("med", unlocks->MedAmountValue())
            .Whole("large", unlocks->LargeAmountValue())
            .Whole("modifier", unlocks->ProgressModifierIndex())
            .Whole("awarding", unlocks->IsAwardingProgress() ? 1 : 0)
            .Whole("block", unlocks->BlockNavigation() ? 1 : 0);
}});

}  // namespace
