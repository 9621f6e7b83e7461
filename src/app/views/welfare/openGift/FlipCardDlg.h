#pragma once

#include <vector>

#include "app/views/welfare/openGift/OpenGiftDlg.h"

/// A box whose prize the server draws: the prizes are dealt face up, turn over and shuffle, and the card that
/// the player picks shows the prize drawn, whichever card it was.
class FlipCardDlg : public OpenGiftDlg {
public:
    explicit FlipCardDlg(Json info)
        : OpenGiftDlg(std::move(info),
                      {.layout = "csb/openGift/FlipCardDlg.csb", .help = "pokerbox", .boxType = 2}) {}

    bool isWaitFlip() const { return isWaitFlip_; }

protected:
    void build() override;
    void onChoice(const Json& reply) override;

private:
    struct Card {
        Node* node;
        Vec2 home;
        int index;  // from 1
    };
    void refreshItemList();
    /// Gives the card panel, and its frame, the size of `cards` cards in their rows.
    void fitToCards(Node& panel, int cards);
    void onBtnStartClicked();
    void startFlip();
    void clickFlipItem(Node& card);
    void showFlipItem();
    void endShowFlipResult();
    void onBtnContinue();
    static void showFace(Node& card, bool faceUp);

    std::vector<Card> listCard_;
    Node* flipItem_ = nullptr;
    bool isWaitFlip_ = false;
    Json prizeData_;
};
