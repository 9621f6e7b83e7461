#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

/// One line for each value, with sorted keys, for the on-screen debug text.
std::string gameValue_toString(const Json& value, std::string_view name = "<var>", int nestingLimit = 3);

/// Logs the processor time since the previous call.
void trace_time(std::string_view label);
