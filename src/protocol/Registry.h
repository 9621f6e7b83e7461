#pragma once

#include <span>

#include "protocol/ModuleID.h"
#include "protocol/NameTable.h"

namespace protocol {

struct ModuleTable {
    ModuleID module;
    NameTable functions;
};

/// Every table that can be found by name, but for the function tables.
std::span<const NameTable> sharedTables();
/// Which function tables each module speaks. A module may have several, and a table serve several modules.
std::span<const ModuleTable> moduleTables();

}  // namespace protocol
