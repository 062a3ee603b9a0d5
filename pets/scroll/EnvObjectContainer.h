#pragma once
// Marks the object that holds a prop; it is moved and destroyed with the prop.

#include <string>

#include "engine/core/Component.h"

class EnvObjectContainer : public engine::Component {
public:
    std::string ID;
};
