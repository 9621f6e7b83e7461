#pragma once

#include "app/views/stage/View.h"

/// Feeding the chosen pet on the pet screen: a tap feeds one 战灵粮食 and a hold feeds again and again in
/// growing amounts; the food count, auto-feeding, the energy bar and the experience buff's countdown. An
/// unseen child of the main page, whose nodes it draws.
class PetFeeding : public View {
public:
    /// The auto-feed box, the food's icon and count in white, for the chosen pet.
    void updateFeedInfo(int petID);
    /// After a bag message: the count in the colour that follows a change.
    void updateFeedItemAndFeedButton();
    void updatePetCurEnergy(int petID);
    void updateExpBufText(const Json& buff);

protected:
    void onEnter() override;

private:
    Node& page() const { return *getParent(); }
    /// One step of the feed button: a tap, or a tick of a hold with its amount.
    bool onFeeddeButtonTouchEvent(int64_t amount);
    bool isFeedConditionMeeted() const;
    void sendFeedMsg(int64_t amount) const;
    void switchAutoFeed();
    void showFoodCount(Color plenty);
    void expBufTimeCountDownUpdate(int64_t left);
    void hideBuff();

    int petID_ = 0;
};
