#pragma once
// The callback of a place change, a place's entry or its exit, with a success flag. May be empty.

#include <functional>

using LocationChangeCallback = std::function<void(bool success)>;
