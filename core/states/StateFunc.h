#pragma once
// A state function: no arguments, no result; may be empty.

#include <functional>

using StateFunc = std::function<void()>;
