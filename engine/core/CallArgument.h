#pragma once
// The one argument of a call by name (SendMessage, clip events): none, a float, an int, a text or
// an object. An object argument is held weakly and reads as null once the object is gone.

#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

using CallArgument = std::variant<std::monostate, float, int, std::string, Ref<Object>>;

}  // namespace engine
