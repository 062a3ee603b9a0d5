#pragma once
// The app's named physics layers: which number each scene layer name stands on. Registered once at
// start (SceneLayers::Register), before any scene asks for a layer by name.

#include <string>
#include <utility>
#include <vector>

class SceneLayers {
public:
    // (number, name) pairs.
    static const std::vector<std::pair<int, std::string>>& Table();
    // Names every layer of the table in the running engine.
    static void Register();
};
