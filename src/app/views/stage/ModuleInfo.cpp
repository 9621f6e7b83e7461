/*
 * Holds a record for each known module, overwrites it when a server reply arrives and then passes
 * the new record to the connected widgets.
 */
#include "app/views/stage/ModuleInfo.h"

#include "base/Runtime.h"
#include "protocol/functions/Shell.h"

ModuleInfo& ModuleInfo::getInstance() {
    return gameInstance<ModuleInfo>();
}

ModuleInfo::ModuleInfo() {
    // The entry has to exist before a widget connects, because addModuleWidget ignores a module
    // without one. The count reads 0 until the first reply.
    moduleInfo_[ModuleID::MODULE_ID_FLYINGSHOES].info = Json::object({{"count", 0}});
    onReply(ModuleID::MODULE_ID_FLYINGSHOES, MODULE_FLYINGSHOES_FUNCTION::RECV_INFO,
            &ModuleInfo::storeFlyingShoes);
}

Json ModuleInfo::getModuleInfo(ModuleID module) const {
    const auto entry = moduleInfo_.find(module);
    return entry == moduleInfo_.end() ? Json() : entry->second.info;
}

void ModuleInfo::addModuleWidget(ModuleID module, Owner& widget, Callback<void(const Json&)> changeModule) {
    const auto entry = moduleInfo_.find(module);
    // Connecting does not deliver the present record; a widget reads that through getModuleInfo.
    if (entry != moduleInfo_.end()) entry->second.changed.connect(widget, std::move(changeModule));
}

void ModuleInfo::storeFlyingShoes(const Json& data) {
    // Any other reply leaves the old record in place and notifies nobody.
    if (!data.isTable()) return;
    Entry& entry = moduleInfo_[ModuleID::MODULE_ID_FLYINGSHOES];
    entry.info = Json::object({{"count", data["ShoesNum"]}});
    entry.changed.emit(entry.info);
}
