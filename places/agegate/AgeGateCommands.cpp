// The age gate's console command: shows the gate as its callers do and logs its answer.

#include <string>

#include "core/managers/Manager.h"
#include "engine/console/CommandTable.h"
#include "engine/core/Log.h"
#include "places/agegate/AgeGate_Ctrl.h"
#include "places/dialogs/DialogManager.h"

namespace {

const bool kAgeGate = engine::CommandTable::Add({
    "agegate", "agegate",
    "show the age gate on \"FixedHeightCanvas\"; logs \"[petapp] age gate: \" and its answer, and removes it after a pass",
    engine::CommandTable::NoArgs,
    [](const engine::CommandArgs&, engine::CommandContext&, std::string& why) {
        DialogManager* dialogs = Manager::DialogManager();
        if (dialogs == nullptr) {
            why = "there is no dialog manager yet";
            return false;
        }
        // The gate's answer comes later, through the callback set here, so the command itself
        // returns true as soon as the gate has been asked for.
        dialogs->Show<AgeGate_Ctrl>(AgeGate_Ctrl::kCanvas, nullptr, [](AsyncResult result, AgeGate_Ctrl* gate) {
            if (result != AsyncResult::Succeeded || gate == nullptr) return;
            // A wrong date gives no answer: the callback runs on a pass or on the close button.
            gate->SetCallback([](bool passed) {
                engine::Log::Info(std::string("[petapp] age gate: ") + (passed ? "true" : "false"));
                // After the close button the gate removes itself; after a pass it stays until its
                // caller removes it, as the next line does.
                if (!passed) return;
                if (DialogManager* manager = Manager::DialogManager()) manager->Remove<AgeGate_Ctrl>();
            });
        });
        return true;
    },
    engine::HelpGroup::Places});

}  // namespace
