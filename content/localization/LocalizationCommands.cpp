// Runner commands that show the selected language and the texts of keys.

#include <ostream>
#include <string>

#include "content/localization/LocalizationManager.h"
#include "core/managers/Manager.h"
#include "engine/console/CommandTable.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;

// Looks the manager up each time a command runs, since registration happens before there need be
// one. On null the reason goes into why, and the callers return false.
LocalizationManager* Texts(std::string& why) {
    LocalizationManager* texts = Manager::LocalizationManager();
    if (texts == nullptr) why = "the localisation manager is not registered yet";
    return texts;
}

// The constant exists for its initialiser: Add registers the command while the program's globals
// are set up.
const bool kLanguage = engine::CommandTable::Add({
    "language", "language", "prints the selected language and country", engine::CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext& ctx, std::string& why) {
        LocalizationManager* texts = Texts(why);
        if (texts == nullptr) return false;
        // Both values are empty until a first table has loaded, and the command still succeeds.
        ctx.out() << "language: " << texts->SelectedLanguage() << " " << texts->SelectedCountry() << "\n";
        ctx.out().flush();
        return true;
    },
    engine::HelpGroup::Look});

const bool kText = engine::CommandTable::Add({
    "text", "text \"KEY\"", "prints the translation of a key in the selected language", engine::CommandTable::OneText,
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        LocalizationManager* texts = Texts(why);
        if (texts == nullptr) return false;
        // Fetched before anything is printed, so the error for a missing key comes ahead of the
        // output line. That line then shows an empty text between the quotes, and the command
        // still returns true.
        const std::string translation = texts->GetTranslation(args[0]);  // logs a missing key first
        ctx.out() << "text: " << args[0] << " = \"" << translation << "\"\n";
        ctx.out().flush();
        return true;
    },
    engine::HelpGroup::Look});

}  // namespace
