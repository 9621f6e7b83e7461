#pragma once

#include "app/views/stage/Window.h"

class ItemInfo;

/// The server's list of offers, each so many of one item for so many of another:
/// {ConfigID, TipDesc, ExchangeList: [{idx, srcitems, targitems}]}.
class CommonExchangeView : public Window {
public:
    explicit CommonExchangeView(Json dlgInfo) : dlgInfo_(std::move(dlgInfo)) {}

protected:
    void onOpen() override;

private:
    void refreshItemList();
    Ref<Node> createCell(const Json& offer, const ItemInfo& received) const;

    Json dlgInfo_;
};
