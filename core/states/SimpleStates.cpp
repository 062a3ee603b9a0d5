/*
 * Matches the current state's name against one or several names, and words the warnings for the
 * base machine. Both list forms go through the single-name Is, so without a current state they
 * answer false, as they do for an empty list.
 */
#include "core/states/SimpleStates.h"

bool SimpleStates::Is(std::string_view name) const {
    const State* current = Current();
    return current != nullptr && current->Name() == name;
}

bool SimpleStates::Is(std::initializer_list<std::string_view> names) const {
    for (std::string_view name : names) {
        if (Is(name)) return true;
    }
    return false;
}

bool SimpleStates::Is(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        if (Is(std::string_view(name))) return true;
    }
    return false;
}

std::string SimpleStates::TakenNameLine(const std::string& name) const {
    return "Error creating State " + name + ": must have a unique name.";
}

std::string SimpleStates::NotBegunLine() const { return Name + ": You must call Begin() first."; }

std::string SimpleStates::MissingStateLine(const std::string& name) const {
    return "You are attempting to set an invalid state: " + name;
}
