/*
 * Shows another player's gear from the message it is built with, then completes the picture as
 * server answers arrive. onOpen registers the reply handlers, builds the layout and asks for gems,
 * fashion and extended info; onGems, onFashion and onExtended draw those in any order. The slots
 * must be built by showSlots first, since gems and strengthening labels hang on the nodes that
 * slots_ finds. Worn pieces and gems both end in openDetail, but a gem goes round by the server:
 * its tap sends a request and onItemInfo opens the answer.
 */
#include "app/views/social/roleRelated/PlayerEquipInfoView.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/Features.h"
#include "app/Format.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/doll/RoleSuitPreView.h"
#include "app/views/common/items/AbilityRows.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/stage/OpenScreen.h"
#include "app/views/stage/UIRootView.h"
#include "base/Runtime.h"
#include "core/GameItemHelper.h"
#include "core/LocalDataManager.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Forging.h"
#include "protocol/functions/Growth.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Item.h"

namespace {

using enum EquipPos;
using enum RoleInfoPageType;
using enum AllTAbility;

constexpr float kGemScale = 0.65F;
constexpr int kStrengthFont = 16;
constexpr float kBubbleMargin = 10;
constexpr float kLineHeight = 30;
// The heading, a row and the margins: the panel closes up over its few rows but never below one.
constexpr float kLeastOtherHeight = 100;
constexpr float kTallestOtherRow = 88;

// The range check leans on the order of the enumerators. A position that fails here gets no
// "gem_bg" node from showSlots, and onGems then skips a gem reported for it.
bool hasGemBackground(EquipPos position) {
    return position >= EQUIPPOS_MIN && position <= EQUIPPOS_NORMAL_MAX && position != EQUIPPOS_GUANGHUAN;
}

/// The inner and holy rows that follow the level bonus rows in the bonus bubble.
constexpr AllTAbility kBubbleTail[] = {ABILITY_INNERDC, ABILITY_INNERSTRENGTH_SHIELD, ABILITY_HOLYDC};

}  // namespace

PlayerEquipInfoView* PlayerEquipInfoView::getInstance() {
    return OpenScreen<PlayerEquipInfoView>::find();
}

// An absent equipment list is replaced by an empty one, so the other methods can dereference
// getEquipList() without a check. The payload itself must not be null, as it is read at once.
PlayerEquipInfoView::PlayerEquipInfoView(Ref<SM_PlayerEquipCheck> payload) : payload_(std::move(payload)) {
    if (!payload_->getEquipList()) payload_->setEquipList(EquipList::create());
    OpenScreen<PlayerEquipInfoView>::opened(*this);
}

// Null before the window runs and after it stops, so his pieces stop counting even if somebody
// still holds the window.
Ref<const EquipList> PlayerEquipInfoView::equipListObj() const {
    return isRunning() ? Ref<const EquipList>(payload_->getEquipList()) : nullptr;
}

// The division drops the remainder: 10 and 19 both read "1 重", and 20 is the first to read "2 重".
std::string PlayerEquipInfoView::meridianLevel(int level) {
    constexpr int kTiers = 10;
    return level < kTiers ? fmt::format("{} 级", level) : fmt::format("{} 重", level / kTiers);
}

// Starts from a copy of the level bonus rows and appends the inner and holy ones in the order of
// kBubbleTail. The leading :: is needed because the class has an AbilityRow and an abilityLines of
// its own, which hide the global ones.
std::vector<std::string> PlayerEquipInfoView::abilityLines(const Json& abilities) {
    std::vector<::AbilityRow> rows(levelBonusRows().begin(), levelBonusRows().end());
    for (const AllTAbility id : kBubbleTail) {
        // Held in a local so that the iterator from find and the end it is compared with belong to
        // the same container; a row the table lacks is skipped.
        const auto extra = extraAbilityRows();
        if (const auto found = std::ranges::find(extra, id, &::AbilityRow::id); found != extra.end())
            rows.push_back(*found);
    }
    std::vector<std::string> lines;
    for (const AbilityLine& line :
         ::abilityLines(rows, abilityValues(abilities), {.separator = " +", .rangeSeparator = " ~ "}))
        lines.push_back(line.text());
    return lines;
}

void PlayerEquipInfoView::onOpen() {
    cover_.enter(*this);
    const std::string name = payload_->getName();
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_GEM, GEM_FUNCID::FUNC_QUERY_OTHER_GEMS,
                             Json::object({{"name", name}}));
    onReply(ModuleID::MODULE_ID_GEM, GEM_FUNCID::FUNC_QUERY_OTHER_GEMS, &PlayerEquipInfoView::onGems);
    onReply(ModuleID::MODULE_ID_FASHION_WEARING, FASHION_WEARING_FUNC_ID::FUNC_QUERY_OTHER_WEARING_INFO,
            &PlayerEquipInfoView::onFashion);
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_OTHER_EXTENDINFO,
            &PlayerEquipInfoView::onExtended);
    onNet<ItemInfo>(NetMsgID::SM_RESP_ITEMINFO, &PlayerEquipInfoView::onItemInfo);
    // Lets code that asks for the ObservedEquipment feature reach equipListObj without knowing
    // this class.
    Features::getInstance().provide<ObservedEquipment>(*this);

    addLayout("csb/FriendRelated/ObservedLayer.csb");
    find("Button_Close").onClick(Sound::Close, guarded(&View::close));
    find("btn_equipInfo").setVisible(false);
    // This node is the template for the ability rows: it stays hidden, and addAbilityRows shows
    // its clones.
    find("abilityInfoHeader").setVisible(false);
    find("btn_page").onClick(Sound::Tab, guarded(&PlayerEquipInfoView::onPageButton));
    find("Button_back").onClick(Sound::Tab, guarded([this] { showPage(RoleInfoPage_Equip); }));
    find("Button_suit").onClick(Sound::Tab, guarded([this] { showPage(RoleInfoPage_Suit); }));
    find("Button_Zodiac").onClick(Sound::Tab, guarded([this] { showPage(RoleInfoPage_Zodiac); }));
    find("Button_PreView").onClick(Sound::Tab, guarded([this] {
                                       UIRootView::addGeneralView(make<RoleSuitPreView>(
                                           payload_->getJob(), payload_->getEquipList().get()));
                                   }));
    showHeader();
    showSlots();
    figure_ = &find("node_roleCloth").add<RoleFigure>();
    // The look is kept in look_, so that onFashion can change the fashion fields alone and redraw
    // with the same sex, hair and weapon.
    look_ =
        FigureLook{.sex = payload_->getSex(), .hair = payload_->getHair(), .weaponLook = WeaponLook::Observed}
            .wearing(*payload_->getEquipList());
    figure_->showLook(look_);
    showPage(RoleInfoPage_Equip);

    JsonMsg_postToGameServer(ModuleID::MODULE_ID_FASHION_WEARING,
                             FASHION_WEARING_FUNC_ID::FUNC_QUERY_OTHER_WEARING_INFO,
                             Json::object({{"PlayerName", name}}));
    // The ability rows and the strengthening labels both hang on this reply; without a name it is
    // not asked for.
    if (!name.empty()) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_OTHER_EXTENDINFO,
                                 Json::object({{"chrname", name}}));
    }
}

// Balances cover_.enter from onOpen and the registration made in the constructor.
void PlayerEquipInfoView::onClose() {
    cover_.exit();
    OpenScreen<PlayerEquipInfoView>::closed(*this);
}

void PlayerEquipInfoView::showHeader() {
    find<Label>("Text_RoleName").setString(payload_->getName());
    find<Label>("Text_Score").setNumber(payload_->getCombatScore());
    std::string guild = payload_->getGuildName(), badge;
    // Tested before the title is added, because the decorated text, such as "<>(会长)", is no longer
    // empty. An ordinary member keeps the bare guild name and gets no badge.
    find("node_guild").setVisible(!guild.empty());
    if (payload_->getGuildTitle() == GuildTitleName::TITLENAME_CHIEF) {
        guild = fmt::format("<{}>(会长)", guild);
        badge = "ui_common_logo_huizhang.png";
    } else if (payload_->getGuildTitle() == GuildTitleName::TITLENAME_MANAGER) {
        guild = fmt::format("<{}>(副会长)", guild);
        badge = "ui_common_logo_fuhuizhang.png";
    }
    find<Label>("Text_GuildName").setString(guild);
    auto& sprite = find<Sprite>("img_guild");
    sprite.setVisible(!badge.empty());
    if (!badge.empty()) setPictureIfKnown(sprite, badge);
}

void PlayerEquipInfoView::showSlots() {
    slots_ = DollSlots(*this);
    const EquipList& worn = *payload_->getEquipList();
    slots_.show(worn);
    for (const auto& [position, cell] : slots_.cells()) {
        // The piece is looked up when the cell is tapped, not when the slots are built; an empty
        // position opens nothing.
        cell->onPieceTapped(guarded([this, at = position] {
            if (const Ref<ItemInfo> piece = payload_->getEquipList()->getItemInfoWithPos(at))
                openDetail(piece);
        }));
        if (!hasGemBackground(position)) continue;
        Node* slot = slots_.slot(position);
        Sprite& background = slot->add<Sprite>("ui_common_gem_bg.png");
        // onGems finds the background by this name. Its z-order of 3 keeps it under the
        // strengthening label, which uses 4.
        background.setName("gem_bg");
        background.setLocalZOrder(3);
        background.setAnchorPoint({0, 0});
        background.setPosition({0, 0});
    }
}

// Serves worn pieces and gems alike; the item must not be null. The level and sex handed over are
// the item's own requirements, whereas the job is that of the observed player.
void PlayerEquipInfoView::openDetail(const Ref<ItemInfo>& item) const {
    ItemDetailRequest request;
    request.itemInfo = item;
    request.isButtonHide = true;
    request.isEquiped = true;
    request.level = item->getNeedLv();
    request.job = payload_->getJob();
    request.sex = item->getNeedSex();
    request.freeVipLv = freeviplv_;
    request.pileCount = item->getPileCount();
    std::map<EquipPos, int> worn;
    // Collects what he wears in the positions this kind of item can take. If it fits two positions
    // and one is filled, the map gets one entry; a race without a range leaves it empty.
    if (const auto range = GameItemHelper::game_getEquipPos_Range(item->getRace())) {
        for (const EquipPos position : *range) {
            if (const Ref<ItemInfo> piece = payload_->getEquipList()->getItemInfoWithPos(position))
                worn[position] = piece->getItemID();
        }
    }
    request.equipItemIDVec = worn;
    ItemDetailInfoView::showItemDetailInfoView(std::move(request));
}

void PlayerEquipInfoView::onGems(const Json& gems) {
    for (const Json& gem : gems) {
        const int gemID = gem["gemid"].asInt();
        const auto position = gem["equippos"].as(EQUIPPOS_NONE);
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(gemID);
        Node* slot = slots_.slot(position);
        Node* background = slot ? slot->getChildByName("gem_bg") : nullptr;
        // A gem needs both its item record for the icon and a slot with a background; lacking
        // either, it is passed over and the rest are still drawn.
        if (!item || !background) continue;
        gemFlags_[position] = gem["flag"].asInt();
        gemIDs_[position] = gemID;
        // Clears the picture from an earlier reply, so that a second one replaces it instead of
        // stacking on top.
        background->removeAllChildren();
        Sprite& picture = background->add<Sprite>(fmt::format("itm{:04}.png", item->getIconID()));
        picture.setScale(kGemScale);
        picture.centerInParent();
        // The tap only notes the gem and its slot and asks for the item; onItemInfo opens the
        // details. The position is kept because the bind flag is stored by slot, and the same gem
        // may sit in several.
        background->onClick(Sound::Click, guarded([this, position, gemID] {
                                askedGem_ = gemID;
                                askedGemSlot_ = position;
                                const auto request = CM_ReqItemInfo::create();
                                request->setItemID(gemID);
                                NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_REQ_ITEMINFO,
                                                                              request);
                            }));
    }
}

void PlayerEquipInfoView::onFashion(const Json& wearing) {
    const int fashion = wearing["DressWearingID"].asInt();
    // Without a fashion the figure stays as onOpen drew it from the worn pieces.
    if (fashion == 0) return;
    // The fashion takes the body's place, and leaves it empty without its record or picture.
    look_.fashion = fashion;
    look_.fashionOnly = true;
    figure_->showLook(look_);
}

void PlayerEquipInfoView::onExtended(const Json& info) {
    addAbilityRows(info);
    showStrengthening(info["strengthlist"]);
    // Read by openDetail at the moment it opens, so details opened before this reply carry 0.
    freeviplv_ = info["freeviplv"].asInt();
}

// Only the answer to the gem that was asked for opens, on a copy that carries the gem's bind flag.
void PlayerEquipInfoView::onItemInfo(const ItemInfo& item) {
    // A tap on a second gem overwrites the first request: after taps on gems 5 and 7, the answer
    // for 5 is dropped and the one for 7 opens. Item answers that this window did not ask for are
    // dropped here too.
    if (!askedGem_ || item.getItemID() != *askedGem_) return;
    const auto copy = ItemInfo::create();
    copy->fill(item.toJson());
    const bool bound = askedGemSlot_ && gemFlags_[*askedGemSlot_] != 0;
    // The bit is cleared as well as set, so the slot's flag decides alone, whatever the answer
    // carried; the other control flags are kept.
    copy->setCtrlFlags(bound ? copy->getCtrlFlags() | static_cast<int>(CtrlFlag::ITEMFLAG_BIND)
                             : copy->getCtrlFlags() & ~static_cast<int>(CtrlFlag::ITEMFLAG_BIND));
    // Forgotten before the details open, so a repeated answer for the same item opens nothing
    // until the next tap.
    askedGem_.reset();
    openDetail(copy);
}

void PlayerEquipInfoView::showStrengthening(const Json& levels) {
    for (const auto& [position, cell] : slots_.cells()) {
        if (position < EQUIPPOS_HELMET || position > EQUIPPOS_NORMAL_MAX) continue;
        Node* slot = slots_.slot(position);
        const int level = levels.findBy("equippos", static_cast<int>(position))["curlv"].asInt();
        // The old label goes before the level is tested, so a level that has fallen to 0 loses its
        // label as well.
        if (Node* former = slot->getChildByName("lab_strength")) former->removeFromParent();
        if (level <= 0) continue;
        Label& label = slot->add<Label>("+" + game_convertCount(level), kStrengthFont);
        label.setName("lab_strength");
        label.setTextColor(GameColorDefine::Color_6);
        label.setLocalZOrder(4);
        // Anchored at its top left corner, 2 units in from the slot's: in a slot 80 high it sits
        // at y 78.
        label.setAnchorPoint({0, 1});
        label.setPosition({2, slot->getContentSize().height - 2});
    }
}

void PlayerEquipInfoView::addAbilityRows(const Json& info) {
    // Rows are built once. Their handlers keep indices into abilityRows_, so it must not be
    // cleared or reordered while they can be tapped.
    if (!abilityRows_.empty()) return;
    struct Record {
        const char* key;
        const char* title;
        const char* heading;
    };
    constexpr Record kRecords[] = {{"jminfo", "经脉等级：", "经脉功能"},
                                   {"mginfo", "命格等级：", "命格功能"},
                                   {"nginfo", "内功等级：", "内功功能"},
                                   {"magicspiritinfo", "会员等级：", "会员功能"}};
    const Node& rowTemplate = find("abilityInfoHeader");
    auto& list = find<ListView>("listview_otherAbility");
    for (const Record& record : kRecords) {
        const Json entry = info[record.key];
        if (entry.absent()) continue;
        // Membership differs from the other records: it shows a name instead of a level, is left
        // out when that name is empty, and has no button, so no bubble.
        const bool isMember = std::string_view(record.key) == "magicspiritinfo";
        if (isMember && entry["name"].asText().empty()) continue;
        const std::string value = isMember ? entry["name"].asText()
                                  : std::string_view(record.key) == "jminfo"
                                      ? meridianLevel(entry["lv"].asInt())
                                      : fmt::format("{} 级", entry["lv"].asInt());
        const Ref<Node> row = rowTemplate.clone();
        row->setVisible(true);
        Label_setColorString(row->find<Label>("lab"),
                             {{record.title, GameColorDefine::Color_1}, {value, GameColorDefine::White_1}});
        abilityRows_.push_back({record.heading, entry["ability"]});
        row->find("btn").setVisible(!isMember);
        // The handler takes an index because a later push_back may move the elements, and size() -
        // 1 is right only after the push above. The row is held weakly, since it owns this handler
        // and a strong reference would keep it alive for good.
        row->find("btn").onClick(Sound::Click,
                                 guarded([this, weak = Weak<Node>(*row), index = abilityRows_.size() - 1] {
                                     if (const Ref<Node> tapped = weak.lock())
                                         showBubble(*tapped, abilityRows_[index]);
                                 }));
        list.pushBackItem(row);
    }
    // The few rows there are share the list's room, up to a tallest row, before the panel closes up over
    // them.
    const std::vector<Ref<Node>> rows = list.getItems();
    // Also keeps the share below from dividing by zero.
    if (!rows.empty()) {
        const auto count = static_cast<float>(rows.size());
        // With a height of 200, a margin of 4 and three rows, the share is (200 - 8) / 3 = 64; a
        // single row would get 200 and is cut to 88. The clamp needs a template no taller than
        // that limit.
        const float share = (list.getContentSize().height - list.getItemsMargin() * (count - 1)) / count;
        const float height = std::clamp(share, rowTemplate.getContentSize().height, kTallestOtherRow);
        for (const Ref<Node>& row : rows) row->setContentSize({row->getContentSize().width, height});
        // The rows changed size after they were pushed, so the list is laid out again before the
        // frame is fitted to it.
        list.refreshView();
    }
    fitFrameToList(find("panel_otherAbility"), list, kLeastOtherHeight, *this);
    if (abilityRows_.empty()) abilityRows_.push_back({});  // answered: a later reply adds nothing
}

void PlayerEquipInfoView::showBubble(const Node& row, const AbilityRow& ability) {
    const Ref<Node> layer = loadLayout("csb/FriendRelated/abilityBubble.csb");
    Node& touch = *layer;
    // The layer owns this handler, hence the weak reference; the lock then keeps the layer alive
    // while it is being removed.
    touch.onClick(unowned([weak = Weak<Node>(touch)] {
        if (const Ref<Node> shown = weak.lock()) shown->removeFromParent();
    }));
    Node& bubble = layer->find("bubble");
    layer->find<Label>("lab_desc").setString(ability.heading + "属性加成");
    const std::vector<std::string> lines = abilityLines(ability.abilities);
    auto& list = layer->find<ListView>("ListView_1");
    float widest = 0;
    for (const std::string& line : lines) {
        auto label = make<Label>(line, kStrengthFont);
        label->setContentSize({label->getContentSize().width, kLineHeight});
        widest = std::max(widest, label->getContentSize().width);
        list.pushBackItem(label);
    }
    // The list widens for a long line but keeps at least its layout width; five lines make it 150
    // high.
    list.setContentSize(
        {std::max(widest, list.getContentSize().width), kLineHeight * static_cast<float>(lines.size())});
    list.setVisible(!lines.empty());
    layer->find("lab_noAttr").setVisible(lines.empty());
    // Joins the window before the bubble is placed, because the conversion to its parent's space
    // depends on where the layer stands.
    addChild(layer, 10);
    const Size screen = Director::getInstance().getVisibleSize();
    const Rect box = row.getWorldBox();
    const Size size = bubble.getContentSize();
    // The arithmetic treats the bubble's position as its top right corner, put at the row's top
    // left. For a bubble 200 wide and 180 high, a row at x 150 with its top at y 100 gives 210 and
    // 190, which leaves the 10 unit margin at the left and bottom. The vertical clamp needs a
    // screen at least as high as the bubble and both margins.
    const float right = std::min(box.origin.x, screen.width - kBubbleMargin);
    const float top = std::clamp(box.origin.y + box.size.height, size.height + kBubbleMargin,
                                 screen.height - kBubbleMargin);
    bubble.setPosition(
        bubble.getParent()->convertToNodeSpace({std::max(right, size.width + kBubbleMargin), top}));
}

// The only place that changes page_, so the doll, the button panel and onPageButton stay in step.
void PlayerEquipInfoView::showPage(RoleInfoPageType page) {
    page_ = page;
    showDollPage(*this, page);
    find("Panel_button").setVisible(page != RoleInfoPage_Equip);
}

void PlayerEquipInfoView::onPageButton() {
    // Both the suit and the zodiac page lead back to the equipment; only from there does the
    // button go on to the suit.
    showPage(page_ == RoleInfoPage_Equip ? RoleInfoPage_Suit : RoleInfoPage_Equip);
}
