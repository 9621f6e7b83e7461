#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// The lantern fair's exchanges: three prices in its item, the rewards they may give and the day's count
/// left.
class ActivityYanhuaExchangeView : public Window {
public:
    ActivityYanhuaExchangeView() = default;

protected:
    void onOpen() override;

private:
    void startExchange(int idx) const;
    void updateBaseInfo(const Json& config);
    void updateNeedNum(const Json& costs);
    void updateItemList(const Json& items);
    void updateView();
    void updateChangeInfo(const Json& change);
    void onRecvJsonMsg(FuncID function, const Json& reply);

    Json config_;
    int itemID_ = 0;
};
