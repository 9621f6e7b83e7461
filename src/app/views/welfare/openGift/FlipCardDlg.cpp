/*
 * Runs the card game for a box whose prize the server draws. The cards are dealt face up, the
 * start button turns and shuffles them, and one click on a card sends the request; the reply then
 * decides which prize that card shows. isWaitFlip_ is true only between the end of the shuffle and
 * that click, and so keeps clicks out of the animations. If the reply's continueflag is set, the
 * continue button deals afresh, otherwise it closes the dialog.
 */
#include "app/views/welfare/openGift/FlipCardDlg.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "engine/actions/Action.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "protocol/ItemInfo.h"

namespace {

constexpr float kColumn = 149;
constexpr float kRow = 220;
constexpr float kRowWidth = 780;
/// Where the face-down cards gather, from the card panel's upper left corner.
constexpr Vec2 kGather{320, -110};

}  // namespace

void FlipCardDlg::build() {
    find("lab_result").setVisible(false);
    find("lab_tip").setVisible(false);
    find("btn_start").onClick(guarded(&FlipCardDlg::onBtnStartClicked));
    find("btn_continue").setVisible(false);
    find("btn_continue").onClick(Sound::Click, guarded(&FlipCardDlg::onBtnContinue));
    if (prizeList().present()) refreshItemList();
}

// Only the front and the icon are switched; what the layout draws besides them is the card's
// face-down look.
void FlipCardDlg::showFace(Node& card, bool faceUp) {
    card.find("img_front").setVisible(faceUp);
    card.find("img_icon").setVisible(faceUp);
}

// Deals the cards anew. The old nodes leave the panel, so listCard_ and flipItem_, which hold
// plain pointers to them, are cleared along with them.
void FlipCardDlg::refreshItemList() {
    Node& panel = find("panel_cards");
    panel.removeAllChildren();
    listCard_.clear();
    flipItem_ = nullptr;
    // Must come before the panel's height is read, because the cards are placed down from its top
    // edge.
    fitToCards(panel, static_cast<int>(prizeList().size()));
    const float top = panel.getContentSize().height;
    float x = 0;
    float y = 0;
    int index = 0;
    for (const Json entry : prizeList()) {
        ++index;
        Node& card = panel.addChild(loadLayout("csb/openGift/FlipCardCell.csb"));
        card.setName(fmt::format("card_{}", index));
        card.setAnchorPoint(Anchor::Center);
        // In a panel 440 high the first card is centred at (74.5, 330) and the sixth, first of the
        // second row, at (74.5, 110).
        const Vec2 home{x + kColumn / 2, top + y - kRow / 2};
        card.setPosition(home);
        Node& icon = card.find("img_icon");
        if (PrizeCell* cell = addPrizeCell(icon, firstItem(entry), true))
            cell->setPosition(icon.getContentSize().center());
        card.onClick(guarded([this, index] { clickFlipItem(*listCard_[index - 1].node); }));
        listCard_.push_back({&card, home, index});
        x += kColumn;
        // Wraps when another card would not fit: after the fifth card x is 745, and 745 + 149 is
        // more than 780, so a row holds five.
        if (x + kColumn > kRowWidth) {
            x = 0;
            y -= kRow;
        }
    }
}

void FlipCardDlg::fitToCards(Node& panel, int cards) {
    // The panel, which the frame centres, is as wide as its longest row and as tall as its rows, and the
    // frame is as much shorter: a row of a few cards leaves no blank row under it, nor a margin on one side.
    if (cards <= 0) return;
    const int perRow = static_cast<int>(kRowWidth / kColumn);
    // Rounds up: seven cards need (7 + 4) / 5 = 2 rows, and the panel becomes 5 * 149 = 745 wide
    // and at most 440 high. The height never grows, so dealing the same number again finds nothing
    // left to trim.
    const int rows = (cards + perRow - 1) / perRow;
    const Size was = panel.getContentSize();
    const Size size{static_cast<float>(std::min(cards, perRow)) * kColumn,
                    std::min(was.height, static_cast<float>(rows) * kRow)};
    panel.setContentSize(size);
    fitFrameBySpare(*panel.getParent(), was.height - size.height, 0, *this);
}

void FlipCardDlg::onBtnStartClicked() {
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    find("btn_start").setVisible(false);
    find("lab_remain").setVisible(false);
    startFlip();
}

void FlipCardDlg::startFlip() {
    // With no cards there is no shuffle that could lead on, so the start button comes back.
    if (listCard_.empty()) {
        find("btn_start").setVisible(true);
        return;
    }
    // The gathering point hangs from the panel's top, so it follows the fitted height: 440 gives y
    // = 330, and 220 gives 110.
    const Vec2 gather{kGather.x, find("panel_cards").getContentSize().height + kGather.y};
    isWaitFlip_ = false;
    for (const Card& card : listCard_) {
        Node& node = *card.node;
        const int index = card.index;
        node.stopAllActions();
        node.setScale(1);
        node.setPosition(card.home);
        showFace(node, true);
        // The face is switched while the card is scaled to zero width, which makes the change look
        // like a turn. Every card runs the same 2.4 seconds, and clicks are accepted once the
        // cards are home again.
        node.runAction(
            act::sequence({act::delay(0.1), act::scaleTo(0.3, 0, 1),
                           act::call(guarded([this, index] { showFace(*listCard_[index - 1].node, false); })),
                           act::scaleTo(0.3, 1, 1), act::moveTo(0.4, gather), act::delay(0.5),
                           act::moveTo(0.8, card.home), act::call(guarded([this] {
                               isWaitFlip_ = true;
                               find("lab_tip").setVisible(true);
                           }))}));
    }
}

void FlipCardDlg::clickFlipItem(Node& card) {
    if (!isWaitFlip_) return;
    // Cleared at once, so a second click cannot send another choice.
    isWaitFlip_ = false;
    flipItem_ = &card;
    card.stopAllActions();
    card.runAction(act::sequence({act::scaleTo(0.3, 0, 1), act::call(guarded([this] {
                                      showFace(*flipItem_, true);
                                      // The server draws the prize, so the index sent is 0 and not
                                      // the card's number. The card stays at zero width until the
                                      // reply turns it open.
                                      sendChoice(0);
                                  }))}));
}

void FlipCardDlg::onChoice(const Json& reply) {
    prizeData_ = reply.clone();
    showFlipItem();
}

void FlipCardDlg::showFlipItem() {
    // A reply that comes when no card has been picked has no card to show it on.
    if (!flipItem_) return;
    Node& card = *flipItem_;
    card.stopAllActions();
    // chooseidx counts from 1, so 3 means prizeList()[2].
    showFace(card, true);
    // The card shows the prize drawn; one that cannot be shown leaves it empty rather than looking won.
    const Json drawn = prizeList()[prizeData_["chooseidx"].asInt() - 1];
    Node& icon = card.find("img_icon");
    if (icon.getChildrenCount() > 0) {
        icon.removeAllChildren();
        if (PrizeCell* cell = addPrizeCell(icon, firstItem(drawn), true))
            cell->setPosition(icon.getContentSize().center());
    }
    card.runAction(act::sequence(
        {act::scaleTo(0.3, 1, 1), act::delay(0.5), act::call(guarded(&FlipCardDlg::endShowFlipResult))}));
}

// Names the prize in the colour of its quality; an item that the static data do not know leaves
// just the greeting. The remaining count, hidden since the start button, is refreshed before it is
// shown again.
void FlipCardDlg::endShowFlipResult() {
    std::vector<ColoredText> parts{{"恭喜获得：", TextColor::cl_green}};
    const Json item = firstItem(prizeList()[prizeData_["chooseidx"].asInt() - 1]);
    if (const auto known = LocalDataManager::getInstance().lookupItemInfo(item["id"].asInt());
        item.present() && known)
        parts.push_back({known->getName(), EquipColor(known->getQuality())});
    auto& result = find<Label>("lab_result");
    Label_setColorString(result, parts);
    result.setVisible(true);
    find("btn_start").setVisible(false);
    find("lab_tip").setVisible(false);
    auto& next = find<Button>("btn_continue");
    next.setVisible(true);
    next.setTitleText(prizeData_["continueflag"].asBool() ? "继续使用" : "确  定");
    updateOwnCount();
    find("lab_remain").setVisible(true);
}

void FlipCardDlg::onBtnContinue() {
    // The same flag chose the button's title, so the click does what the title says.
    if (!prizeData_["continueflag"].asBool()) return close();
    find("btn_start").setVisible(true);
    find("btn_continue").setVisible(false);
    find("lab_result").setVisible(false);
    find("lab_tip").setVisible(false);
    refreshItemList();
}
