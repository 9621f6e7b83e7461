#pragma once

#include "app/views/common/CountStepper.h"
#include "app/views/stage/Window.h"
#include "protocol/ItemID.h"

/// How many of an offer to buy or hand in, over "flower/flowerBuyNum": the item, steps of 10 and 1 down and
/// up, typing, and the total in the price's item, white while it is within what is owned and red beyond. A
/// tap beside the panel or on the close box closes it, and so does the confirm, which acts at most once.
/// The total grows with the count and what is owned is read once, so a step down can only whiten it and a
/// step up only redden it: dialogs whose steps recolour one way only need no option of their own.
///
///     CountDialog::open(this, {.itemID = flower.id, .unitPrice = offer.price,
///                              .owned = player_getResCount(CommonItemID::CI_ID_YB),
///                              .confirmed = guarded(&FlowerShop::buy),
///                              .unaffordable = [](int) { showLessResDialog(LessResErrorCode::Less_YuanBao);
///                              }});
class CountDialog : public Window {
public:
    static constexpr const char* kLayout = "csb/flower/flowerBuyNum.csb";

    struct Offer {
        /// What one count gives, shown with its icon, name and description; 0 shows none.
        int itemID = 0;
        int64_t itemNum = 1;
        int priceID = CommonItemID::CI_ID_YB;
        int64_t unitPrice = 0;
        /// Of the price's item, as the caller read it when opening.
        int64_t owned = 0;
        int least = 0;
        int most = 999;
        /// A hand-in: `owned` and `most`, what it pays for, are read from the bag on opening and again
        /// whenever the bag changes, and the count keeps within them.
        bool mostFromBag = false;
        int start = 1;
        CountStepper::Typing typing = CountStepper::Typing::Capped;
        /// An empty text keeps the layout's.
        std::string title, action, totalTag;
        /// One with the names of the default; a text "Text_RewardTotal" in it shows the count times
        /// `itemNum`, and a slot "panel_gameMoneyRes" the money bar.
        std::string layout = kLayout;
        /// The confirm with a count above 0 and the total within what is owned.
        Callback<void(int count)> confirmed;
        /// The confirm with a count above 0 and the total beyond; without it `confirmed` runs all the same.
        Callback<void(int count)> unaffordable;
    };

    /// Over `host`, or as a dialog of the in-game layer without one.
    static CountDialog& open(Node* host, Offer offer);

    explicit CountDialog(Offer offer) : offer_(std::move(offer)) {}

    int getCount() const { return stepper_ ? stepper_->getCount() : offer_.start; }
    int64_t getTotal() const;
    bool isAffordable() const { return getTotal() <= offer_.owned; }

protected:
    void onOpen() override;

private:
    void showItem();
    void readBag();
    void showTotal();
    void confirm();

    Offer offer_;
    Ref<CountStepper> stepper_;
    bool confirmed_ = false;
};
