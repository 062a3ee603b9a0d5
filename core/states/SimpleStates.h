#pragma once
// Logic states (places, drawers, care activities, the studio) run on these machines; animated
// behaviour runs on engine::AnimatorController with StateMachineBehaviour; nothing hand-rolls a
// state field.
//
// A passive state machine over states named by text (the change itself: KeyedStates.h). An empty
// name is refused; the warnings carry the machine's name.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/states/KeyedStates.h"

class SimpleStates final : public KeyedStates<std::string> {
public:
    explicit SimpleStates(std::string name) : Name(std::move(name)) {}

    bool Is(std::string_view name) const;
    bool Is(std::initializer_list<std::string_view> names) const;
    bool Is(const std::vector<std::string>& names) const;

    // The machine's name, used in its warnings.
    std::string Name;

private:
    bool AcceptsName(const std::string& name) const override { return !name.empty(); }
    std::string TakenNameLine(const std::string& name) const override;
    std::string NotBegunLine() const override;
    std::string MissingStateLine(const std::string& name) const override;
};
