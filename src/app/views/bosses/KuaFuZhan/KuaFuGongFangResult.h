#pragma once

#include "app/views/bosses/KuaFuZhan/WarResult.h"

/// The end of the attack-defence war, won or lost without sound or grey; or, as the mining war's close, the
/// end picture with its light whatever the outcome.
class KuaFuGongFangResult : public WarResult {
public:
    KuaFuGongFangResult(const Json& result, bool isEnd);

protected:
    void onShow() override;

private:
    bool isEnd_;
};
