#pragma once

#include <vector>

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// The gold valley's time packs, sold for real money: each card shows its minutes, gifts and price. It stays
/// open through a purchase and on `GOTO_MAINSCENE`; several may stand at once.
class GoldStoreView : public Window {
public:
    static constexpr int kCards = 3, kMostGifts = 4;

    GoldStoreView();

protected:
    void onOpen() override;

private:
    void onRecvJsonMsg(const Json& packs);
    void updateStoreView();
    void onBuyBtnEvent(int card);

    Json packs_;
    /// The gift rows by their number of gifts, from 1.
    std::vector<Ref<Node>> giftRows_;
};
