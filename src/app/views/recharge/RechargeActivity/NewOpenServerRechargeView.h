#pragma once

#include "app/views/recharge/RechargeActivity/RechargeActivityPage.h"
#include "base/Json.h"

class PrizeStrip;

/// The discount packs of a new server: a strip of the kinds on offer, the chosen pack's pictures, contents,
/// previews, prices and VIP need, the time left by whole minutes, and a purchase after the server's question.
class NewOpenServerRechargeView : public RechargeActivityPage {
public:
    /// `kind` is the pack kind to show first.
    explicit NewOpenServerRechargeView(int kind = 1) : kind_(kind) {}

    void setViewFocus() override;
    int getSelectedKind() const { return kind_; }

protected:
    void onEnter() override;

private:
    void showTabs();
    void chooseKind(int kind);
    void showGift();
    void showPreview(Node& panel, const Json& entry, const char* effect);
    void buy();

    int kind_;
    Ref<Node> cellTemplate_;
    Weak<PrizeStrip> tabs_;
    Weak<PrizeStrip> gifts_;
};
