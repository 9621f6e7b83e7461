#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

/// The help texts and display tables of res/conf/, merged into one record that nobody changes:
/// `conf()["traininghouse"]["monster_talk"]`.
const Json& conf();

/// The `desc_help` of an entry, with dots between its keys: `helpText("equip.strengthen")`. Empty when
/// missing.
std::string helpText(std::string_view path);
