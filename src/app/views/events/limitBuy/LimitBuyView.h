#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

class SM_IntValueChanged;

/// The limited-time sale as a window: a row for each pack of the list that it is given, with its gifts,
/// discount, stock and price in ingots, under one countdown to the end of the sale. It asks for the sale
/// afresh on opening; its rows come from the list it was given, never from a reply.
class LimitBuyView : public Window {
public:
    /// `limitBuyInfo`: the packs in the order to show; `endTime`: seconds until the sale ends.
    LimitBuyView(Json limitBuyInfo, int64_t endTime);

protected:
    void onOpen() override;

private:
    void initBuyGoods();
    void updateBuyGoods();
    void onIntValueChanged(const SM_IntValueChanged& change);
    Json entryOf(const Json& id) const;
    Node* rowOf(const Json& id) const;
    void fitToRows();

    Ref<Node> rowTemplate_;
    Json limitBuyInfo_;
    int64_t endTime_;
    /// The last change information, absent until the first comes.
    Json change_;
    /// The frame's height in its layout: the most it takes, its list then scrolling.
    float frameHeight_ = 0;
};
