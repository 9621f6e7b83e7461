#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// The daily low-price packs: each bought once a day, for bound ingots, ingots or money, some only from a VIP
/// level on. It draws what the player model holds and asks for what it lacks.
class LowPriceEveryBuyView : public Window {
public:
    LowPriceEveryBuyView();

protected:
    void onOpen() override;

private:
    void updateBaseInfoDisplay(const Json& packs);
    void updateChangeInfoDisplay(const Json& change);
    /// Shows the held purchase states on the rows that stand.
    void applyChangeInfo();
    void fillAwards(Node& panel, const Json& awards) const;
    /// The height of the award rows that no pack fills.
    float spareAwardRoom(const Json& packs) const;
    static void buy(const Json& pack);

    Ref<Node> rowTemplate_;
    float fullFrameHeight_ = 0;
    Json change_;
};
