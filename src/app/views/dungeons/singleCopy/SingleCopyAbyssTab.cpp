/*
 * Builds the row of abyss cards and the dialog from which an abyss run is entered. `createCards`
 * makes one card per configured chapter and tags it with the chapter number, which `refresh` and
 * `autoOpen` compare before they rely on a position in the list. An open card's button leads
 * through `openChapterDialog` to `showDialog`, and a single stage gets there through
 * `openStageDialog`. Both pack what differs, such as the stamina cost and the request to send,
 * into a `HardEntry`. The cards must exist before `refresh` or `autoOpen` has anything to update.
 */
#include "app/views/dungeons/singleCopy/SingleCopyAbyssTab.h"

#include <cmath>

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/dungeons/singleCopy/SingleCopyCards.h"
#include "app/views/dungeons/singleCopy/View_SingleCopy.h"
#include "core/AudioManager.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"

using namespace singleCopyCard;

namespace {

constexpr int kDialogZ = 200;
constexpr float kPropSide = 80;
constexpr float kTextToCostGap = 20, kLeastDialogHeight = 260;

}  // namespace

SingleCopyAbyssTab::SingleCopyAbyssTab(View_SingleCopy& screen)
    : screen_(&screen),
      list_(&screen.find<ListView>("panel_content_hard/panel_mainCopy/listview_copy")),
      cardTemplate_(loadLayout("csb/singleCopy/SC_Item_MainCopy_hard.csb")) {}

// Takes the cards to stand in chapter order from 1, so chapter 3 is item 2. A gap in the numbers
// would shift the items, which is why callers compare the card's tag with the chapter.
Node* SingleCopyAbyssTab::card(int chapter) const {
    return list_->getItem(chapter - 1);
}

void SingleCopyAbyssTab::createCards() {
    list_->removeAllItems();
    const SingleCopy_Controller& ctrl = screen_->controller();
    for (const auto& [k, conf] : SingleCopy_Controller::configurations()) {
        Node& card = list_->pushBackItem(cardTemplate_->clone());
        card.setName(fmt::format("abyss_{}", k));
        card.setTag(k);
        View_SingleCopy::updateIndexInfo(card, k);
        showScene(card, "singleCopy/abyss-", k);
        setText(card, "lockInfo/lockInfo", fmt::format("通关第{}章节全部关卡解锁", conf["idx"].asInt()));
        setShown(card, "img_hasNew_1", false);
        if (Node* open = card.tryFind<Node>("unlockInfo/btn_open")) {
            open->setTag(k);
            open->onClick(guarded([this, chapter = k] {
                if (screen_->controller().isLockMainCopyHard(chapter)) return;
                AudioManager::getInstance().playSoundEffect(Sound::Click);
                openChapterDialog(chapter);
            }));
        }
        View_SingleCopy::updateLockInfoEx(card, ctrl.isLockMainCopyHard(k));
        // Comes after `updateLockInfoEx`, so the card and its button start disabled whatever the
        // lock state; `autoOpen` calls that function again without this step.
        card.setEnabled(false);
        if (auto* open = card.tryFind<Button>("unlockInfo/btn_open")) open->setEnabled(false);
    }
    list_->refreshView();
    fitWholeCards();
}

// The room is stored on the first call only. Measured again after a second `createCards`, it would
// be that of the already moved and narrowed list, and the insets would add up.
void SingleCopyAbyssTab::fitWholeCards() {
    // A list as wide as a whole number of cards with their margins cuts no card at its edges, neither from
    // its start nor where `autoOpen` ends a chosen card a margin before its right edge. It stands in the
    // middle of the room that the layout gives it.
    if (!room_) room_ = Rect{list_->getPosition(), list_->getContentSize()};
    const Node* first = list_->getItemCount() > 0 ? list_->getItem(0) : nullptr;
    if (!first) return;
    const float margin = list_->getItemsMargin();
    const float pitch = first->getContentSize().width + margin;
    const float wholeCards = std::floor(room_->size.width / pitch);
    const bool overflows = list_->getItemsLength() > room_->size.width;
    // In a room of 1000, cards of 230 with a margin of 10 have a pitch of 240, so four fit and the
    // width is 960. They cover only 950, as the last margin is empty, which leaves an inset of 25
    // on each side. When all cards fit, or not even one pitch does, the list keeps the full room.
    const float width = overflows && wholeCards >= 1 ? wholeCards * pitch : room_->size.width;
    const float inset = overflows && wholeCards >= 1 ? (room_->size.width - (width - margin)) / 2 : 0;
    list_->setContentSize({width, room_->size.height});
    // The position is that of the anchor, so the anchor's share of the change in width is added:
    // at 0.5 the list of 960 moves by 25 - 20 = 5, which puts its left edge 25 inside the room.
    list_->setPosition(room_->origin +
                       Vec2{inset + list_->getAnchorPoint().x * (width - room_->size.width), 0});
    list_->refreshView();
}

void SingleCopyAbyssTab::refresh(const Json& list) {
    if (!SingleCopy_Controller::hasConfiguration()) return;
    const SingleCopy_Controller& ctrl = screen_->controller();
    const int stamina = MainPlayerModel::getInstance().getPhysicalPoint();
    for (const Json entry : list) {
        Node* shown = card(entry["idx"].asInt());
        if (!shown || shown->getTag() != entry["idx"].asInt()) continue;
        // The cost comes from the configuration, the entries left from the list. With a stamina of
        // 20 a cost of 24 is red, and 2 of 2 entries used shows a red 0.
        const int cost = ctrl.getStaticMainCopyInfo(entry["idx"].asInt())["pitphysical"].asInt();
        const int left = entry["pitmaxtimes"].asInt() - entry["pitcurtimes"].asInt();
        if (auto* power = shown->tryFind<Label>("lab_needPower"))
            Label_setColorString(*power, {{"", TextColor::cl_white},
                                          {std::to_string(cost),
                                           cost <= stamina ? TextColor::cl_more_copy : TextColor::cl_red}});
        if (auto* count = shown->tryFind<Label>("lab_cnt"))
            Label_setColorString(
                *count, {{"", TextColor::cl_white},
                         {std::to_string(left), left > 0 ? TextColor::cl_more_copy : TextColor::cl_red}});
    }
}

void SingleCopyAbyssTab::openChapterDialog(int chapter) {
    const SingleCopy_Controller& ctrl = screen_->controller();
    const Json conf = ctrl.getStaticMainCopyInfo(chapter);
    const Json progress = ctrl.getUserMainCopyHardInfo(chapter);
    if (conf.absent() || progress.absent()) return;
    if (progress["pitmaxtimes"].asInt() <= progress["pitcurtimes"].asInt())
        return View_SingleCopy::setTipsInfo("今日进入次数不足，请选择其他关卡。");
    showDialog(
        {.title = conf["name"].asText(),
         .conf = conf,
         .physical = conf["pitphysical"].asInt(),
         .enter = unowned([chapter] { SingleCopy_Controller::postMsg_query_entryHardCopyEx(chapter); })});
}

// The stage needs a `starcount` above 0, checked before the entries left, so an uncleared stage
// gets that tip even when it has no entries. The cost is under `physical` here but under
// `pitphysical` for a chapter, so `HardEntry` carries it apart from `conf`. The title stays empty,
// and `showDialog` then keeps the layout's.
void SingleCopyAbyssTab::openStageDialog(int copyid) {
    const auto stage = screen_->controller().getCopyInfoBySubCopyID(copyid);
    if (!stage || stage->progress.absent()) return;
    if (stage->progress["starcount"].asInt() <= 0)
        return View_SingleCopy::setTipsInfo("需要通关一次才能开启深渊模式！");
    if (stage->progress["maxtimes"].asInt() <= stage->progress["curtimes"].asInt())
        return View_SingleCopy::setTipsInfo("今日进入次数不足，请选择其他关卡。");
    showDialog({.conf = stage->conf,
                .physical = stage->conf["physical"].asInt(),
                .enter = unowned([copyid] { SingleCopy_Controller::postMsg_query_entryHardCopy(copyid); })});
}

void SingleCopyAbyssTab::showDialog(const HardEntry& entry) {
    const Ref<Node> dialog = loadLayout("csb/singleCopy/SC_HardModelDialog.csb");
    dialog->setName("hardDialog");
    dialog->setContentSize(Director::getInstance().getVisibleSize());
    screen_->addChild(dialog, kDialogZ);
    // The close handlers belong to the dialog's own nodes, so they hold a plain pointer; a `Ref`
    // in them would let the dialog keep itself alive.
    Node* raw = dialog.get();
    const auto closeDialog = [raw] { raw->removeFromParent(); };
    dialog->onClick("sound/113.mp3", unowned(closeDialog));
    dialog->find("btn_close").onClick("sound/113.mp3", unowned(closeDialog));
    // The dialog node closes on a click, so the panel takes touches of its own, or a tap between
    // its buttons would count as one on the dialog.
    dialog->find("panel_content").setTouchEnabled(true);
    if (!entry.title.empty()) setText(*dialog, "title", entry.title);

    const int itemID = entry.conf["pititemid"].asInt();
    const int needed = entry.conf["pitneednum"].asInt();
    // Both shortages are settled when the dialog is built, and the enter handler captures the
    // results. Exactly enough is no shortage: 3 keys pass where 3 are needed.
    const bool shortOfKeys = MainPlayerModel::getInstance().getBagItemTotalCnt(itemID) < needed;
    const bool shortOfStamina = entry.physical > MainPlayerModel::getInstance().getPhysicalPoint();

    auto& props = dialog->find<ListView>("list_props");
    props.removeAllItems();
    for (const Json award : entry.conf["pitawards"]) {
        const int id = award["id"].asInt();
        if (!LocalDataManager::getInstance().lookupItemInfo(id)) continue;
        const Ref<Node> holder = make<Node>();
        holder->setContentSize({kPropSide, kPropSide});
        holder->setTag(id);
        PrizeCell::showIn(*holder, Prize{.id = id}, {.side = kPropSide});
        props.pushBackItem(holder);
    }
    props.refreshView();

    Node& icon = dialog->find("panel_cost/icon_res1");
    icon.removeAllChildren();
    // Null for an unknown item: the cost icon then stays empty and the key's name falls back to a
    // fixed text.
    const Ref<ItemInfo> key = LocalDataManager::getInstance().lookupItemInfo(itemID);
    if (key) {
        // An icon number of 0 gives way to the picture number, and the file name pads to four
        // digits: 57 becomes `ui_itm0057.png`.
        const int picture_id = key->getIconID() != 0 ? key->getIconID() : key->getPicID();
        auto& picture = icon.add<Sprite>(fmt::format("ui_itm{:04}.png", picture_id));
        picture.setContentSize(icon.getContentSize());
        picture.setPosition(icon.getContentSize().center());
    }
    auto& cost = dialog->find<Label>("panel_cost/count_res1");
    cost.setString(fmt::format("X {}", needed));
    cost.setColor(shortOfKeys ? TextColor::cl_red : TextColor::cl_white);

    auto& desc = dialog->find<Label>("lab_desc");
    // The layout's label only holds the place: emptied, it lends the rich label its width, font
    // size, anchor and position.
    desc.setString("");
    if (Node* old = desc.getParent()->getChildByName("richLab_desc")) old->removeFromParent();
    const Ref<HTMLLabel> rich = HTMLLabel::create(entry.conf["pitdesp"].asText(),
                                                  {desc.getContentSize().width, 0}, desc.getFontSize());
    rich->setName("richLab_desc");
    rich->setAnchorPoint(desc.getAnchorPoint());
    rich->setPosition(desc.getPosition());
    desc.getParent()->addChild(rich);
    // The dialog ends a gap below its text, so that a line or two stand in no near-empty frame.
    const float spare =
        rich->getWorldBox().bottom() - dialog->find("panel_cost").getWorldBox().top() - kTextToCostGap;
    fitFrameBySpare(dialog->find("panel_content"), spare, kLeastDialogHeight, *dialog);
    // Fitting the frame may move the layout's label, so the rich label takes its position once
    // more.
    rich->setPosition(desc.getPosition());

    const std::string keyName = key ? key->getName() : "深渊邀请函";
    auto& enter = dialog->find("btn_goto");
    // The values are captured by copy because `entry` is gone by the time of the tap. The dialog
    // is removed first in each case. Keys are checked before stamina, so a player short of both is
    // offered the shop. The screen closes only on the last path, after the request for the run.
    enter.onClick(Sound::Click,
                  guarded([this, raw, shortOfKeys, shortOfStamina, keyName, itemID, go = entry.enter] {
                      raw->removeFromParent();
                      if (shortOfKeys)
                          return View_SingleCopy::setGotoShopViewDialog(
                              fmt::format("\"{}\"数量不足, 是否前往商城购买", keyName), itemID);
                      if (shortOfStamina) return View_SingleCopy::buyPhysicalDialog("体力不足, 是否购买");
                      go();
                      screen_->close();
                  }));
}

void SingleCopyAbyssTab::autoOpen(int chapter, bool openDialog) {
    // Chapter 0 stands for the one before `lastOpenStage()`. If that gives 0 again, the locks are
    // still updated, but no dialog opens and nothing scrolls.
    if (chapter == 0) chapter = screen_->controller().lastOpenStage() - 1;
    for (const Ref<Node>& shown : list_->getItems())
        View_SingleCopy::updateLockInfoEx(
            *shown, screen_->controller().isLockMainCopyHard(static_cast<int>(shown->getTag())));
    if (openDialog && chapter > 0) openChapterDialog(chapter);
    Node* first = list_->getItemCount() > 0 ? list_->getItem(0) : nullptr;
    Node* target = chapter > 0 ? card(chapter) : nullptr;
    if (!first || !target || target->getTag() != chapter) return;
    const float margin = list_->getItemsMargin();
    const float width = list_->getContentSize().width;
    const float d = (first->getContentSize().width + margin) * static_cast<float>(chapter - 1);
    // With cards of 230, a margin of 10 and a list of 960, chapter 6 starts at 1200 and ends past
    // the edge, so the content moves to 960 - 230 - 10 - 1200 = -480. Card 3 begins there, and
    // cards 3 to 6 show whole. Chapter 4 ends at 950 and needs no scroll.
    if (d + target->getContentSize().width > width)
        list_->setInnerContainerPosition({width - target->getContentSize().width - margin - d, 0});
}
