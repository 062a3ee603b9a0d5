#pragma once
// Logic states (places, drawers, care activities, the studio) run on these machines; animated
// behaviour runs on engine::AnimatorController with StateMachineBehaviour; nothing hand-rolls a
// state field.
//
// A passive state machine over the members of an enumeration (which needs ENUM_NAMES, see
// EnumUtils.h); the change itself: KeyedStates.h. Its log lines name the member.

#include <string>

#include "core/states/KeyedStates.h"
#include "core/util/EnumUtils.h"

template <typename E>
class EnumStates final : public KeyedStates<E> {
public:
    EnumStates() = default;

    // One state per member, in EnumUtils::GetEnumArray order; with setBeginState, marks
    // the machine begun and changes to beginState.
    void CreateStates(E beginState, bool setBeginState) {
        for (E member : EnumUtils::GetEnumArray<E>()) this->CreateState(member);
        if (setBeginState) {
            this->MarkBegun();
            this->SetState(beginState);
        }
    }

private:
    bool AcceptsName(const E&) const override { return true; }
    std::string TakenNameLine(const E& name) const override {
        return "[EnumStates] Error creating State " + EnumUtils::ToString(name) + ": must have a unique name.";
    }
    std::string NotBegunLine() const override { return "[EnumStates] You must call Begin() first."; }
    std::string MissingStateLine(const E& name) const override {
        return "[EnumStates] State " + EnumUtils::ToString(name) + "not found.";
    }
};
