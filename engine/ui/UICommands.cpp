// Console commands that look at and press the UI.

#include <ostream>

#include "engine/console/CommandTable.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Adds one row for each Text on the object. "fontSize" is the size that was set and "size" the one
// the layout ends up with, so the two can differ under best fit. The layout is worked out once per
// row and serves both "size" and "fits".
void PrintTexts(GameObject& object, std::vector<StateFields>& out) {
    for (Text* t : object.GetComponents<Text>()) {
        const Text::Fit fit = t->LaidOut();
        out.emplace_back()
            .Text("text", t->text())
            .Flag("enabled", t->isActiveAndEnabled())
            .Whole("fontSize", t->fontSize())
            .Whole("size", fit.size)
            .Flag("fits", fit.fits);
    }
}

// The constant exists for its initialiser, which registers the printer during static
// initialisation, without a call from elsewhere.
const bool kTextState = StateTable::Add({"Text", PrintTexts});

void PrintSliders(GameObject& object, std::vector<StateFields>& out) {
    for (Slider* s : object.GetComponents<Slider>()) {
        const Vector2 handle = s->HandleScreenCentre();
        out.emplace_back()
            .Number("value", s->value())
            .Number("min", s->minValue())
            .Number("max", s->maxValue())
            .Flag("whole", s->wholeNumbers())
            .Numbers("handle", {handle.x, handle.y});
    }
}

// A dropdown without a caption text prints an empty caption, so the row keeps the same fields.
void PrintDropdowns(GameObject& object, std::vector<StateFields>& out) {
    for (Dropdown* d : object.GetComponents<Dropdown>()) {
        const Text* caption = d->captionText();
        out.emplace_back()
            .Whole("value", d->value())
            .Whole("options", static_cast<long long>(d->options().size()))
            .Flag("open", d->IsExpanded())
            .Text("caption", caption ? caption->text() : std::string());
    }
}

const bool kSliderState = StateTable::Add({"Slider", PrintSliders});
const bool kDropdownState = StateTable::Add({"Dropdown", PrintDropdowns});

// The first function checks the arguments and returns an empty string when they are good,
// otherwise the complaint. The second does the work and on failure returns false with the reason
// in why; it reads args[0] without a test, relying on the first.
const bool kPress = CommandTable::Add({
    "press", "press \"NAME\"", "press and release the topmost active element of that name",
    [](const CommandArgs& args) {
        return CommandTable::OneText(args).empty() ? std::string() : "press needs one quoted object name";
    },
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        EventSystem* events = EventSystem::current();
        if (!events) {
            why = "there is no event system";
            return false;
        }
        if (!events->PressNamed(args[0], why)) return false;
        // Reached only after a successful press; a failed one returns before the step.
        ctx.Step();
        return true;
    },
    HelpGroup::Touch});

// Differs from "press" only in how the target is found: by the text shown instead of the object's
// name.
const bool kPressLabel = CommandTable::Add({
    "press-label", "press-label \"TEXT\"",
    "press and release the topmost interactable element whose text, or a child's, is exactly TEXT",
    [](const CommandArgs& args) {
        return CommandTable::OneText(args).empty() ? std::string() : "press-label needs one quoted text";
    },
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        EventSystem* events = EventSystem::current();
        if (!events) {
            why = "there is no event system";
            return false;
        }
        if (!events->PressLabelled(args[0], why)) return false;
        ctx.Step();
        return true;
    },
    HelpGroup::Touch});

const bool kUi = CommandTable::Add({
    "ui", "ui", "print the visible UI elements, topmost first", CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext& ctx, std::string&) {
        EventSystem* events = EventSystem::current();
        // A missing event system is printed as a line of output and the command still succeeds,
        // whereas the two press commands fail on it.
        ctx.out() << (events ? events->DumpVisibleUI() : std::string("(no event system)\n"));
        ctx.out().flush();
        return true;
    },
    HelpGroup::Look});

}  // namespace
}  // namespace engine
