#pragma once

#include "app/views/hud/HudComponent.h"

/// The server's ways of drawing the eye to an entry button: bubbles, entries that come and go, the picture of
/// the open-server event, and the countdown of a triggered gift.
class EntryOffers : public HudComponent {
protected:
    void onEnter() override;

private:
    void listenForBubbles();
    void popIfVisible(std::string_view button, std::string_view bubble) const;
    void showLimitedEvents(const Json& events) const;
    void showOpenServerIcon() const;
    void onLimitGift(const Json& gift);
    void tickLimitGift();
    void showLimitGiftTime() const;

    int64_t limitGiftSeconds_ = 0;
    Handle limitBuyGiftUpdate_;
};
