#include "core/platform/IAPManager.h"

#include "base/Runtime.h"
#include "core/platform/StandInStore.h"

IAPManager& IAPManager::getInstance() {
    Scope& app = Runtime::current().app();
    IAPManager* store = app.find<IAPManager>();
    return store ? *store : app.put<IAPManager>(make<StandInStore>());
}

void IAPManager::report(IAPEvent event, std::string receipt, std::string orderID) {
    Runtime::current().defer(
        guarded([this, event, receipt, orderID] { events_.emit(event, receipt, orderID); }));
}
