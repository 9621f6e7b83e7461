/*
 * Lists four shared tables, held in static storage so that the span outlives the call, and an
 * empty set of module tables.
 */
#include "protocol/Registry.h"

#include "protocol/LocalMsgID.h"
#include "protocol/NetMsgID.h"

namespace protocol {

std::span<const NameTable> sharedTables() {
    static constexpr NameTable kTables[] = {nameTable(ClientMsgID{}), nameTable(ServerMsgID{}),
                                            nameTable(LocalMsgID{}), nameTable(ModuleID{})};
    return kTables;
}

std::span<const ModuleTable> moduleTables() {
    return {};
}

}  // namespace protocol
