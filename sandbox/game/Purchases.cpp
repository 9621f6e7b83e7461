#include "sandbox/game/Purchases.h"

#include "protocol/functions/Recharge.h"
#include "sandbox/game/Session.h"

namespace sandbox {

Purchases::Purchases(Session& session) : Handler(session) {
    on(ClientMsgID::CM_RECHARGE_VERIFY, &Purchases::verify);
}

void Purchases::verify(const CM_RechargeVerify& request) {
    std::optional<int> item;
    if (!request.getReceipt().empty())
        item = session_.backend().web.recharge.settle(request.getOrderID(), session_.account());

    const auto answer = SM_RechargeVerifyRsp::create();
    answer->setOrderID(request.getOrderID());
    answer->setErrorCode(item ? 0 : 1);
    session_.send(ServerMsgID::SM_RECHARGE_VERIFY_RSP, answer);
    if (!item) return;
    session_.raise(ModuleFunction{ModuleID::MODULE_ID_RECHARGE, RECHARGE_FUNCID::FUN_DESKTOP_PURCHASE},
                   Json::object({{"itemid", *item}}));
}

}  // namespace sandbox
