/*
 * Draws the guild tree from the cache in the player model and sends the player's wishes back
 * through that same cache. A server reply serves only as the signal to draw: redraw and
 * showRanking take no data from it and read the cache afresh. On entering, the page shows what the
 * cache already holds and then asks for news, so it need not wait for the network. The look and
 * the level last shown are remembered, so a repeated reply neither replants the tree nor rewrites
 * the bonuses. Donating goes from the bag's stacks through a chooser to the donation window.
 */
#include "app/views/guild/guildActivity/GuildTreeView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/models/GuildTreeCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/ItemChooser.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/guild/guildActivity/SlidingDrawer.h"
#include "app/views/guild/guildActivity/TreeDonationView.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "app/views/stage/HotPoints.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/ModuleID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Guild.h"

namespace {

constexpr ModuleID kTree = ModuleID::MODULE_ID_GUILD_TREE;
// The layout must hold a cell for each, named rank_1 to rank_5, since showRanking finds them by
// number.
constexpr int kRankRows = 5;
constexpr float kLineHeight = 22;
constexpr const char* kLevelUp = "csb/Animation/tongtianshu/shengji.csb";

GuildTreeCache& tree() {
    return MainPlayerModelEx::getInstance().guildTree();
}

// Ties the key of an ability's display name to the two fields that hold the ends of its range. A
// further ranged bonus needs only another row in the table below.
struct BonusLine {
    const char* key;
    const char* low;
    const char* high;
};

constexpr BonusLine kBonusLines[] = {
    {"dc", "DC", "MaxDC"}, {"mc", "MC", "MaxMC"},    {"sc", "SC", "MaxSC"},
    {"ac", "AC", "MaxAC"}, {"mac", "MAC", "MaxMAC"},
};

// Pads the number to two digits, so look 3 is read from 03.csb and look 12 from 12.csb.
std::string lookFile(int look) {
    return fmt::format("csb/Animation/tongtianshu/{:02}.csb", look);
}

}  // namespace

std::string GuildTreeView::getTreeLevelAttrInfo(std::string_view heading, const Json& bonus) {
    std::string text(heading);
    for (const BonusLine& line : kBonusLines) {
        // One end alone makes no range, so the line is left out. With DC 5 and MaxDC 12 the line
        // ends in 5~12.
        if (!bonus.has(line.low) || !bonus.has(line.high)) continue;
        text += fmt::format("\n{}：{}~{}", All_AbilityName(line.key), bonus[line.low].asInt64(),
                            bonus[line.high].asInt64());
    }
    // Health has a single value instead of a range, so it stands outside the table and comes last.
    if (bonus.has("MaxHP")) text += fmt::format("\n{}：{}", All_AbilityName("hp"), bonus["MaxHP"].asInt64());
    return text;
}

std::optional<GuildTreeView::Experience> GuildTreeView::experienceOf(const Json& change) {
    if (!change.has("CurrExp") || !change.has("UpgradeNeedExp")) return std::nullopt;
    const int64_t have = change["CurrExp"].asInt64();
    const int64_t need = change["UpgradeNeedExp"].asInt64();
    // A full bar shows the need on both sides, so 350 of 300 reads 300/300. A need of 0 with 0
    // gathered also ends here and never reaches the division below.
    if (have >= need) return Experience{100, fmt::format("{}/{}", need, need)};
    // The bar moves by whole percents.
    const int64_t percent = 100 * have / need;
    // The division drops the fraction: 250 of 300 gives 83, and 299 of 300 gives 99, so the bar
    // reaches 100 only through the branch above.
    return Experience{static_cast<float>(percent), fmt::format("{}/{}", have, need)};
}

void GuildTreeView::refreshActivityView() {
    tree().doActionGuildTree_requestFirstInfo();
}

void GuildTreeView::onEnter() {
    // Both handlers are in place before refreshActivityView sends its request at the end of this
    // method.
    onReply(kTree, GUILD_TREE_FUNCID::FUNC_ID_SEND_CHGINFO, &GuildTreeView::redraw);
    onReply(kTree, GUILD_TREE_FUNCID::FUNC_SEND_DONATION_RANK, &GuildTreeView::showRanking);
    Node& page = addLayout("csb/FriendRelated/GuildTreeView.csb");
    bindClick("btn_help", guarded([] {
                  const Json rules = tree().getGuildTreeBaseInfo()["RuleInfo"];
                  if (rules.present())
                      RuleInfoView::showRuleInfoView(rules.asText(), GuildView::getInstance());
              }));
    bindClick("btn_donate", &GuildTreeView::donate);
    Node& buff = bindClick("btn_buff", [] { tree().doActionGuildTree_usingBuff(); });
    // The red dot is tied to this button node, so onExit has to take it off again with the same
    // panel and button.
    HotPoints::getInstance().registerHotPointWidget(PanelID::GuildTreePanel, buff,
                                                    [] { return tree().showGuildTreeRedPoint(); });
    drawer_ = &SlidingDrawer::in(page.find("panel_drawer"), page.find("panel_inner"), page.find("btn_switch"),
                                 page.seek("img_arrow"), page.seek("node_content"));
    // The ranking is asked for on each opening of the drawer, not on entering the page. Until the
    // reply comes, the rows show what the cache held.
    drawer_->onOpened([] { tree().doActionGuildTree_requestRankInfo(); });
    showRanking();
    redraw();
    refreshActivityView();
}

void GuildTreeView::onExit() {
    if (Node* buff = seek("btn_buff"))
        HotPoints::getInstance().unregisterHotPointWidget(PanelID::GuildTreePanel, *buff);
    View::onExit();
}

void GuildTreeView::redraw() {
    const Json change = tree().getGuildTreeChangeInfo();
    // Before the first reply there is nothing to draw, and the layout stays as loaded.
    if (change.absent()) return;
    showLook(change["TreeIcon"].asInt());
    showLevel(change);
    // Without both numbers the bar and its text keep their former state.
    if (const std::optional<Experience> experience = experienceOf(change)) {
        find<ProgressBar>("bar_exp").setPercent(experience->percent);
        find<Label>("lab_exp").setString(experience->text);
    }
    if (const Ref<ItemInfo> wood =
            LocalDataManager::getInstance().lookupItemInfo(change["DonationItemID"].asInt())) {
        auto& item = find<Label>("lab_item");
        item.setString(wood->getName());
        // The clamp keeps the quality within 0 to 5 before it picks a colour, so a quality of 7 is
        // coloured as 5.
        item.setTextColor(EquipColor(std::clamp(wood->getQuality(), 0, 5)));
    }
}

// A new look grows out of the old one's level-up effect; the first look stands at once.
void GuildTreeView::showLook(int look) {
    // shownLook_ starts at 0, which stands for no look yet. A first look of 0 therefore plants
    // nothing.
    if (look == shownLook_) return;
    // The new look is stored before the effect starts, because the callback below reads shownLook_
    // when the effect ends. If another look arrives meanwhile, the newest one is planted.
    const int before = std::exchange(shownLook_, look);
    Node& holder = find("node_tree");
    Node* effect = before != 0 ? holder.seek("node_effect") : nullptr;
    if (!effect) return plantLook(look);
    const Ref<Node> levelUp =
        createTimeline_autoRmoveSelf(kLevelUp, guarded([this] { plantLook(shownLook_); }));
    // If the effect can't be loaded, its callback would never come, so the new look is planted
    // directly.
    if (!levelUp) return plantLook(look);
    effect->addChild(levelUp);
}

void GuildTreeView::plantLook(int look) {
    Node& holder = find("node_tree");
    // Clears the old tree together with any level-up effect still hanging below it, so the holder
    // never carries two trees.
    holder.removeAllChildren();
    if (const Ref<Node> grown = createTimeline_repeatePlay(lookFile(look))) {
        grown->setName(fmt::format("tree_{}", look));
        holder.addChild(grown);
    }
}

void GuildTreeView::showLevel(const Json& change) {
    const int level = change["CurrLevel"].asInt();
    // shownLevel_ is empty at first and an empty optional equals no number, so even level 0 is
    // drawn the first time.
    if (shownLevel_ == level) return;
    shownLevel_ = level;
    find<Label>("lab_level").setString(fmt::format("{}级", level));
    // Each tuple holds a label, its heading and the field with the bonuses, so this level and the
    // next go through the same steps.
    for (const auto& [label, heading, bonus] : {std::tuple("lab_curAttr", "本级属性加成:", "CurAbility"),
                                                std::tuple("lab_nextAttr", "下级属性加成:", "NextAbility")}) {
        auto& text = find<Label>(label);
        text.setLineHeight(kLineHeight);
        text.setString(getTreeLevelAttrInfo(heading, change[bonus]));
    }
    const Json top = tree().getGuildTreeBaseInfo()["MaxLevel"];
    if (top.present() && level >= top.asInt()) find<Button>("btn_donate").setEnabled(false);
}

void GuildTreeView::showRanking() {
    const Json rank = tree().getGuildTree_rank();
    for (int row = 1; row <= kRankRows; ++row) {
        Node& cell = find(fmt::format("rank_{}", row));
        // The cells count from 1 and the list from 0, so rank_1 shows entry 0. With three donors,
        // rank_4 and rank_5 show the placeholder instead.
        const Json donor = rank[row - 1];
        cell.find("node_player").setVisible(donor.present());
        cell.find("lab_none").setVisible(donor.absent());
        if (donor.absent()) continue;
        cell.find<Label>("lab_name").setString(donor["rolename"].asText());
        cell.find<Label>("lab_num").setNumber(donor["donationnum"].asInt64());
    }
    // The player's own share comes from the change information, not from the ranking, so it shows
    // even when the player is not among the five.
    find<Label>("lab_mine")
        .setString(fmt::format("我的贡献度：{}", tree().getGuildTreeChangeInfo()["MyDonation"].asInt64()));
}

void GuildTreeView::donate() {
    std::vector<TreeDonation> stacks = tree().getGuildTree_DonationItemList();
    if (stacks.empty()) return showTip("背包中没有捐赠物品！");
    std::vector<ItemChoice> rows;
    for (const TreeDonation& stack : stacks) {
        const Ref<Widget_ItemIcon> icon = make<Widget_ItemIcon>();
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(stack.itemID);
        // An item unknown to the local data only loses its picture; the name, quality and count
        // come from the stack itself.
        if (item) icon->setEquipIcon(item->getPicID());
        icon->setEquipQualityBg(stack.itemQuality);
        icon->setEquipCount(stack.num);
        rows.push_back({.icon = icon,
                        .name = stack.itemName,
                        .quality = stack.itemQuality,
                        .info = {{"每个提供经验：", GameColorDefine::Color_2},
                                 {std::to_string(stack.expPer), GameColorDefine::Color_4}},
                        .bound = stack.isBind,
                        .action = "捐  赠",
                        .acted = unowned([stack] { TreeDonationView::open(stack); })});
    }
    ItemChooser::open(GuildView::getInstance(), "请选择要捐赠的物品：", std::move(rows));
}
