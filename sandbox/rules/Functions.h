#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Json.h"

// What every scenario file may use. Both give nothing for an unknown name, and absent without a session.
namespace sandbox {

class Session;

std::optional<Json> readFact(std::string_view name, Session* session);
/// The days since the epoch by the servers' calendar, whose days begin at midnight in China: `today`.
int64_t dayOf(double seconds);
std::optional<Json> callFunction(std::string_view name, std::vector<Json> arguments, Session* session);

}  // namespace sandbox
