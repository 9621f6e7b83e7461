#pragma once

#include <map>

#include "core/Listening.h"

/// Small records that widgets follow. So far there is one: the "count" of the flying shoes.
class ModuleInfo : public Model {
public:
    static ModuleInfo& getInstance();
    ModuleInfo();

    /// The stored record itself; absent for a module that has none.
    Json getModuleInfo(ModuleID module) const;
    /// Calls `changeModule` with each new record, for as long as the widget listens.
    void addModuleWidget(ModuleID module, Owner& widget, Callback<void(const Json&)> changeModule);

private:
    struct Entry {
        Json info;
        Signal<const Json&> changed;
    };
    void storeFlyingShoes(const Json& data);

    std::map<ModuleID, Entry> moduleInfo_;
};
