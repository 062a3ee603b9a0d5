#pragma once
// Completion callback of a start-up sequence or a manager reset: the outcome and a log text.

#include <functional>
#include <string>

#include "core/managers/InitResult.h"

using InitCallback = std::function<void(InitResult result, const std::string& log)>;
