#pragma once
// The state printers of components: one table that each module adds its printers to, beside
// the component's code, and that the `state` and `objects` commands read (--help lists the
// components). A printer adds one StateFields per component of its kind on the object, in the
// order the object holds them; none when the object carries no such component.
//
//     const bool kState = engine::StateTable::Add({"ParticleSystem",
//         [](engine::GameObject& object, std::vector<engine::StateFields>& out) {
//             for (auto* ps : object.GetComponents<ParticleSystem>()) out.emplace_back().Whole(...);
//         }});
//
// The table is code, not run state: it is filled before main() and never changes afterwards.

#include <functional>
#include <string>
#include <vector>

#include "engine/console/StateFields.h"

namespace engine {

class GameObject;

struct StatePrinter {
    std::string component;  // the name the lines and `objects` use ("ParticleSystem")
    std::function<void(GameObject& object, std::vector<StateFields>& out)> print;
};

class StateTable {
public:
    // False (and a message on stderr) for an empty or repeated name or no printer.
    static bool Add(StatePrinter printer);
    static const StatePrinter* Find(const std::string& component);
    // By name.
    static std::vector<const StatePrinter*> All();
    static std::vector<std::string> Names();

    // The printer's lines for the object: "state NAME COMPONENT fields", where NAME is the
    // object's name, quoted when it holds a blank or a quote.
    static std::vector<std::string> Lines(const StatePrinter& printer, GameObject& object, const std::string& name);
    static std::string ObjectName(const std::string& name);
};

}  // namespace engine
