#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// Giving flowers: the receiver's role name, typed or picked from the online friends, a message and one of
/// the event's flower kinds. Without any of the chosen flower the send button opens the flower shop.
class FlowerSendView : public View {
public:
    static constexpr int kKinds = 3;

    /// The event's `flowerInfo`: the kinds in order, each {itemid}.
    explicit FlowerSendView(Json flowerInfo) : kinds_(std::move(flowerInfo)) {}

    /// Draws the counts of the flowers in the bag again.
    void showFlower();
    int flowerType() const { return flowerType_; }
    bool isLacking() const { return lacking_; }

protected:
    void onEnter() override;

private:
    void drawFlower(bool firstTime);
    void choose(int type);
    void send();
    void showOnlineFriendListView();
    void lessFlower(const Json& shop);
    int itemOf(int type) const;

    Json kinds_;
    int flowerType_ = 1;
    bool lacking_ = true;
    Ref<Node> highlight_;
};
