#pragma once

#include "app/views/stage/Window.h"
#include "protocol/ItemInfo.h"

/// Merges several pieces of one bag item into the next of its line, again and again while there are enough.
/// Add it with `UIRootView::addPopupView`.
class ItemComposeView : public Window {
public:
    explicit ItemComposeView(Ref<ItemInfo> piece) : piece_(std::move(piece)), bindFlag_(piece_->isBound()) {}

protected:
    void onOpen() override;

private:
    void onQueryReply(const Json& data);
    void showItemCompose();
    void showMaterial(int slot, const Ref<ItemInfo>& stack);
    void emptyMaterials();
    void onItemInfoMsg(const ItemInfo& record);
    void showCost();
    void compose();
    void onComposed();
    void allowComposing(bool allowed);

    Ref<ItemInfo> piece_;
    /// Whether bound pieces are used first.
    bool bindFlag_;
    bool isProductBound_ = false;
    bool awaitsProduct_ = false;
    int destID_ = 0;
    int needNum_ = 0;
    int64_t needGoldNum_ = 0;
    std::string ruleInfo_;
};
