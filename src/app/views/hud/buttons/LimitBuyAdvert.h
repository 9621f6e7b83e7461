#pragma once

#include "app/views/hud/HudComponent.h"

/// Advertises the limited-purchase goods that are left, in turn, in the bubble of the limited-events button,
/// and opens the sale's window with them.
class LimitBuyAdvert : public HudComponent {
protected:
    void onEnter() override;

private:
    struct Advert {
        std::string text;
        int64_t staySeconds;
    };

    void onChange(const Json& change);
    /// Opens the sale's window: the packs on sale, the advertised one first, then those sold out.
    void onClick_LimitBuy() const;
    void tick();
    void advanceSale();
    /// Absent when there is nothing to advertise.
    std::optional<size_t> currentAdvert() const;

    Ref<Node> bubble_;
    std::vector<Advert> canBuyLimitInfo_;
    Json onSale_ = Json::array();
    Json soldOut_ = Json::array();
    std::optional<size_t> advertised_;
    int64_t startLeftTime_ = 0;
    int64_t startAlreadyTime_ = 0;
    int64_t endLeftTime_ = 0;
    bool isOpen_ = false;
    Handle limitBuyUpdate_;
};
