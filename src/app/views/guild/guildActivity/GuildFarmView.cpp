/*
 * Sends farm requests on taps and redraws from GuildFarmCache when the replies arrive; a tap on a
 * field changes nothing on the page by itself. A field's record goes through drawField, which sets
 * the cell and may start its count-down, and the end of the count asks for the record again, so a
 * field moves on only by the server's word. The count-downs share one array indexed by field
 * number less one. The history drawer keeps apart the tab asked for and the entries last drawn, so
 * that a reply for the other tab is not drawn and an unchanged log leaves the list alone.
 */
#include "app/views/guild/guildActivity/GuildFarmView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/GuildFarmCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/views/common/Labels.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/ItemChooser.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/guild/guildActivity/SlidingDrawer.h"
#include "app/views/guild/roleRelated/GuildOps.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "base/Clock.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/SocialEnums.h"
#include "protocol/functions/Guild.h"

namespace {

using enum GUILD_FARM_FIELD_STATUS;
constexpr ModuleID kFarm = ModuleID::MODULE_ID_GUILD_FARM;
constexpr int kGuildTab = 1, kOwnTab = 2;
// Left free both below and above a text in a history row, so a text adds its own height plus 4.
constexpr float kRowGap = 2;
// Room at the foot of a history row for the line towards the older entry; the line is centred in
// it, at 5.
constexpr float kSeparatorHeight = 10;

GuildFarmCache& farm() {
    return MainPlayerModelEx::getInstance().guildFarm();
}

bool leads() {
    return isGuildManager(MainPlayerModel::getInstance().getPowerLv());
}

// Formats in the local time that Clock gives, with everything after the year padded to two digits,
// so 7:05:09 reads 07:05:09 and the times line up.
std::string timeText(int64_t epochSeconds) {
    const LocalTime t = Clock::getInstance().localTime(epochSeconds);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

}  // namespace

std::string GuildFarmView::harvestPeriod(int64_t seconds) {
    constexpr int64_t kHour = 3600;
    return fmt::format("{}小时", std::max<int64_t>(seconds, 0) / kHour);
}

void GuildFarmView::refreshActivityView() {
    farm().doActionGuildFarm_requestAllDynamicInfo();
}

// Finds the clone by the name that buildFields gave it, so it may be called only after buildFields
// and with a field from 1 to kFields.
Node& GuildFarmView::cell(int field) {
    return find(fmt::format("panel_fields/field_{}", field));
}

void GuildFarmView::onEnter() {
    Node& page = addLayout("csb/FriendRelated/GuildFarmView.csb");
    // Drawn from the cached copy at once; the FUN_COLLECT_INFO reply calls the same method again
    // later.
    drawCollectable();
    bindClick("btn_help", [] {
        const Json rules = farm().getGuildFarmBaseInfo()["desc"];
        RuleInfoView::showRuleInfoView(rules.present() ? rules.asText() : "暂时缺少",
                                       GuildView::getInstance());
    });
    // One request with kAllFields stands for the whole farm, where tapField sends the number of a
    // single field.
    bindClick("btn_cj", [] { farm().doActionGuildFarm_requestCollect(GuildFarmCache::kAllFields); });
    bindClick("btn_js", [] { farm().doActionGuildFarm_requestWater(GuildFarmCache::kAllFields); });
    buildFields();
    drawer_ = &SlidingDrawer::in(page.find("panel_history_info"), page.find("panel_history"),
                                 page.find("btn_switch"), page.seek("Image_Arr"), page.seek("node_content"));
    // The histories are not asked for until the drawer opens. The first opening takes the guild's
    // tab, later ones the tab last chosen, and each opening asks anew.
    drawer_->onOpened(guarded([this] { requestHistory(historyTab_.value_or(kGuildTab)); }));
    bindClick("subTab_guildHistory", guarded([this] { selectTab(kGuildTab); }));
    bindClick("subTab_myHistory", guarded([this] { selectTab(kOwnTab); }));
    // Marks the guild's tab as chosen without selectTab, which would also send a request. It has
    // to agree with the default tab used when the drawer opens.
    find("subTab_guildHistory/img_selected").setVisible(true);
    find("subTab_guildHistory").setTouchEnabled(false);

    onReply(kFarm, GUILD_FARM_FUNCID::FUN_CHG_INFO, &GuildFarmView::drawField);
    onReply(kFarm, GUILD_FARM_FUNCID::FUN_COLLECT_INFO, &GuildFarmView::drawCollectable);
    // A log may arrive after the player has changed tabs, or before the drawer was ever opened,
    // when historyTab_ is empty; in both cases it is left to the cache and the list stays as it
    // is.
    onReply(kFarm, GUILD_FARM_FUNCID::FUN_LOOK_GUILDLOG, guarded([this] {
                if (historyTab_ == kGuildTab) drawHistory(farm().getGuildFarm_guildLog());
            }));
    onReply(kFarm, GUILD_FARM_FUNCID::FUN_LOOK_PLAYERLOG, guarded([this] {
                if (historyTab_ == kOwnTab) drawHistory(farm().getGuildFarm_myLog());
            }));
    // Comes last, so that the cells and the reply handlers are in place before an answer can
    // arrive.
    farm().doActionGuildFarm_requestFirstInfo();
}

// Two rows of four: fields 1 to 4 above.
void GuildFarmView::buildFields() {
    Node& fields = find("panel_fields");
    Node& model = fields.find("layout_farm");
    const Size size = model.getContentSize();
    for (int field = 1; field <= kFields; ++field) {
        const Ref<Node> shown = model.clone();
        shown->setName(fmt::format("field_{}", field));
        shown->setTag(field);
        // The column runs from 0 to 3 in both rows: field 6 gives (6 - 1) % 4 = 1, so it stands in
        // the second column, under field 2. The upper row lies one cell height above the model's
        // own position.
        const int column = (field - 1) % 4;
        shown->setPosition({static_cast<float>(column) * size.width,
                            field <= 4 ? size.height + model.getPosition().y : model.getPosition().y});
        shown->onClick(Sound::Click, guarded([this, field] { tapField(field); }));
        shown->find("btn_weed").onClick(Sound::Click, guarded([this, field] { removeCrop(field); }));
        fields.addChild(shown);
    }
}

// Redraws one cell from its record and restarts or ends its count-down. The number is checked
// first because it picks both the node and the slot in countdowns_; a record outside 1 to kFields
// is dropped.
void GuildFarmView::drawField(const Json& record) {
    const int field = record["idx"].asInt();
    if (field < 1 || field > kFields) return;
    Node& shown = cell(field);
    shown.setVisible(true);
    const std::string planter = record["rolename"].asText();
    // A field without a planter's name has no crop to remove, so the button needs both a leader
    // and a name.
    shown.find("btn_weed").setVisible(leads() && !planter.empty());
    shown.find("lab_plantInfo_0").setVisible(!planter.empty());
    auto& name = shown.find<Label>("lab_plantInfo_1");
    name.setVisible(!planter.empty());
    name.setString(planter);
    const auto status = record["status"].as<GUILD_FARM_FIELD_STATUS>();
    shown.find("img_ground").setGrey(status == STATUS_LOCKED);
    auto& frame = shown.find<Sprite>("img_frame");
    // Relies on the order of the enum: the statuses after STATUS_FREE are the ones drawn with a
    // crop and a frame.
    frame.setVisible(status > STATUS_FREE);
    if (status > STATUS_FREE) {
        const Ref<ItemInfo> seed = LocalDataManager::getInstance().lookupItemInfo(record["seedid"].asInt());
        // The pictures are numbered from 1 to 6. A seed of quality 3 takes number 4, a quality
        // above 5 takes 6, and a seed that the static data lacks counts as quality 0 and takes 1.
        frame.setPicture(fmt::format("image/textures/guildActivity/ui_social_farm_flash_{}.png",
                                     std::clamp(seed ? seed->getQuality() : 0, 0, 5) + 1));
        frame.find<Sprite>("img_crop")
            .setPicture(status == STATUS_MATURE ? "ui_guild_farm_tree_2.png" : "ui_guild_farm_tree_1.png");
    }
    Countdown& countdown = countdowns_[static_cast<size_t>(field - 1)];
    // The count of the earlier record has to stop even when no new one starts. When a growing
    // field turns ripe, the old timer would otherwise write its time over the collecting text in
    // lab_info. A pending ask is left to run.
    countdown.timer.cancel();
    // Only the wording depends on this; tapField sends the request for a growing or ripe field
    // whatever the flag says.
    const bool acted = record["flag"].asInt() != 0;
    auto& tip = shown.find<Label>("lab_tip");
    auto& info = shown.find<Label>("lab_info");
    info.setVisible(status != STATUS_FREE);
    switch (status) {
        case STATUS_LOCKED: tip.setString("点击解锁"); break;
        case STATUS_FREE: tip.setString("点击种植"); break;
        case STATUS_GROW: tip.setString(acted ? "已浇水" : "点击浇水"); break;
        case STATUS_MATURE:
            tip.setString(acted ? "已采集" : "点击采集");
            info.setString(fmt::format("可采集({})", record["leftcollecttimes"].asInt64()));
            break;
        default: break;
    }
    // A record without a time left starts no count, which is not the same as a time of 0: that one
    // runs out at once and asks again.
    if ((status == STATUS_LOCKED || status == STATUS_GROW) && record.has("lefttime"))
        startCountdown(field, record["lefttime"].asInt64(), status == STATUS_LOCKED ? "后解锁" : "后采集");
}

// The suffix is kept as a bare pointer and read at each tick, so it must outlive the count;
// drawField passes string literals.
void GuildFarmView::startCountdown(int field, int64_t seconds, const char* suffix) {
    Countdown& countdown = countdowns_[static_cast<size_t>(field - 1)];
    countdown.left = seconds;
    countdown.suffix = suffix;
    // The first call shows the time without waiting a second, and may already end the count, in
    // which case no timer is needed.
    if (!countDown(field)) return;
    countdown.timer = every(1, guarded([this, field](double) {
                                if (!countDown(field))
                                    countdowns_[static_cast<size_t>(field - 1)].timer.cancel();
                            }));
}

// Shows the time left and takes a second off; at the end the field's record is asked for.
bool GuildFarmView::countDown(int field) {
    // The result tells startCountdown and its timer whether to go on. False means the count has
    // ended and the record has been asked for, or is about to be.
    Countdown& countdown = countdowns_[static_cast<size_t>(field - 1)];
    cell(field).find<Label>("lab_info").setString(Time_sencondToHHMMSS(countdown.left) + countdown.suffix);
    if (--countdown.left > 0) return true;
    askForField(field);
    return false;
}

// A server that keeps answering with no time left is asked at most once a second for each field.
void GuildFarmView::askForField(int field) {
    Countdown& countdown = countdowns_[static_cast<size_t>(field - 1)];
    // One delayed request is enough: further calls while it waits are dropped, as it will bring
    // the newest record anyway.
    if (countdown.ask.isLive()) return;
    const double now = Clock::getInstance().now();
    // With a request sent at 10.0 and another wanted at 10.3, the wait is 10.0 + 1 - 10.3 = 0.7
    // seconds. A field never asked for before does not wait.
    const double wait = countdown.askedAt ? *countdown.askedAt + kLeastAskSeconds - now : 0;
    if (wait > 0) {
        countdown.ask = after(wait, guarded([this, field] {
                                  // Cleared before the call, since askForField returns at once
                                  // while it finds a live handle here.
                                  countdowns_[static_cast<size_t>(field - 1)].ask = {};
                                  askForField(field);
                              }));
        return;
    }
    countdown.askedAt = now;
    farm().doActionGuildFarm_requestFieldInfo(field);
}

// Acts on the cached record as it is at the tap, not on the one the cell was drawn from. Without a
// record the tap does nothing.
void GuildFarmView::tapField(int field) {
    const Json record = farm().getGuildFarm_fieldInfo(field);
    if (record.absent()) return;
    switch (record["status"].as<GUILD_FARM_FIELD_STATUS>()) {
        case STATUS_MATURE: return farm().doActionGuildFarm_requestCollect(field);
        case STATUS_GROW: return farm().doActionGuildFarm_requestWater(field);
        case STATUS_FREE: return chooseSeed(field);
        case STATUS_LOCKED: return farm().doActionGuildFarm_requestUnlockField(field);
        default: return showTip("农田状态未知，无法操作！");
    }
}

void GuildFarmView::removeCrop(int field) {
    // Asked again at the tap, because the button's visibility dates from the last drawField and
    // the player's rank may have changed since.
    if (!leads()) return;
    MessageBoxView::showMessageBoxView(
        {.text = "确定铲除该作物吗？", .buttonsInfo = cancelAndConfirm(unowned([field] {
                                           farm().doActionGuildFarm_requestDeleteField(field);
                                       }))},
        GuildView::getInstance());
}

void GuildFarmView::chooseSeed(int field) {
    const Json seeds = farm().getGuildFarmBaseInfo()["seedlist"];
    if (!seeds.isArray()) return;
    std::vector<ItemChoice> rows;
    // One row to each seed of the farm's base information. A seed without static data is skipped,
    // as its icon, name and quality would be unknown.
    for (const Json& seed : seeds) {
        const int itemID = seed["itemid"].asInt();
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
        if (!item) continue;
        // Counted once, when the chooser is built. It decides both the button's text and what the
        // button does: planting with at least one seed in the bag, otherwise the dialog for a
        // lacking resource.
        const int64_t owned = player_getResCount(itemID);
        const Ref<Widget_ItemIcon> icon = make<Widget_ItemIcon>();
        icon->setEquipIcon(item->getPicID());
        icon->setEquipQualityBg(item->getQuality());
        icon->setEquipCountWithColor(owned);
        icon->onClick(Sound::Click,
                      unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID, true); }));
        rows.push_back({.icon = icon,
                        .name = item->getName(),
                        .quality = std::clamp(item->getQuality(), 0, 5),
                        .info = {{"收获周期：", GameColorDefine::Color_2},
                                 {harvestPeriod(seed["maturetime"].asInt64()), GameColorDefine::Color_4}},
                        .action = owned > 0 ? "种  植" : "获  取",
                        .acted = owned > 0 ? Callback<>(unowned([field, itemID] {
                            farm().doActionGuildFarm_requestPlant(field, itemID);
                        }))
                                           : Callback<>(unowned([itemID] { showLessResDialog(itemID); }))});
    }
    ItemChooser::open(GuildView::getInstance(), "请选择要种植的种子：", std::move(rows));
}

void GuildFarmView::drawCollectable() {
    const Json collect = farm().getGuildFarm_myCanCollectInfo();
    auto& line = find<Label>("lab_plant_count");
    // Until the server has told the player's collections there is no number to show, so the whole
    // line is hidden.
    line.setVisible(collect.present());
    if (collect.absent()) return;
    const int64_t left = collect["lefttimes"].asInt64();
    Label_setColorString(line, {{"今日还能采集别人: ", GameColorDefine::GuildBossTimeRefresh},
                                {left > 0 ? std::to_string(left) : "0",
                                 left > 0 ? TextColor::cl_more_discount : TextColor::cl_red},
                                {" 次", GameColorDefine::GuildBossTimeRefresh}});
}

void GuildFarmView::selectTab(int tab) {
    // The chosen tab takes no touches, so tapping it again neither asks nor redraws; the other tab
    // is made tappable again in the same pass.
    for (const auto& [name, number] :
         {std::pair("subTab_guildHistory", kGuildTab), std::pair("subTab_myHistory", kOwnTab)}) {
        Node& button = find(name);
        button.find("img_selected").setVisible(number == tab);
        button.setTouchEnabled(number != tab);
    }
    requestHistory(tab);
}

void GuildFarmView::requestHistory(int tab) {
    // Set before the request, as the reply handlers compare against it. The cached log is drawn
    // straight away, so the list does not wait for the answer, and the answer then redraws it only
    // if something changed.
    historyTab_ = tab;
    if (tab == kGuildTab) {
        farm().doActionGuildFarm_requestGuildLog();
        drawHistory(farm().getGuildFarm_guildLog());
    } else {
        farm().doActionGuildFarm_requestMyLog();
        drawHistory(farm().getGuildFarm_myLog());
    }
}

// The newest entry stands at the top; the same entries as shown keep the list and its place.
void GuildFarmView::drawHistory(const Json& entries) {
    // Two empty logs also count as the same. Entries are compared by time and text, and the loop
    // stops at the first difference.
    if (entries.isArray() && shownHistory_.isArray() && entries.size() == shownHistory_.size()) {
        bool same = true;
        for (int i = 0; i < entries.size() && same; ++i) {
            same = entries[i]["createtime"] == shownHistory_[i]["createtime"] &&
                   entries[i]["log"].asText() == shownHistory_[i]["log"].asText();
        }
        if (same) return;
    }
    // A copy of what is about to be drawn, for the next comparison. If the entries are no array it
    // becomes empty, and the list is cleared below.
    shownHistory_ = entries.isArray() ? entries.clone() : Json();
    auto& list = find<ListView>("list_history");
    list.removeAllItems();
    if (!entries.isArray()) return;
    const float width = list.getContentSize().width - 12;
    // The log runs from oldest to newest, so it is walked backwards to put the newest on top.
    for (int i = entries.size() - 1; i >= 0; --i) {
        const Json entry = entries[i];
        const Ref<Node> row = make<Node>();
        // A row is built from its foot upwards: separator, text, then the time on top. With a
        // separator and a text 20 high, the text stands at 12, the height grows to 34 and the time
        // stands at 36. The oldest entry, i = 0, is the last row and has no line under it.
        float height = i > 0 ? kSeparatorHeight : 0;
        if (i > 0) {
            Sprite& line = row->add<Sprite>("ui_common_line_3.png");
            line.setScale(0.6F, 1);
            line.setPosition({width / 2, 5});
        }
        RichText& text = row->add<RichText>(entry["log"].asText(), Size{width, 0}, WordFonts::littleBigSize);
        text.setAnchorPoint(Anchor::BottomLeft);
        text.setPosition({0, height + kRowGap});
        height += text.getContentSize().height + 2 * kRowGap;
        Label& time = row->add<Label>(timeText(entry["createtime"].asInt64()), WordFonts::littleBigSize);
        time.setTextColor(TextColor::cl_frame_time);
        time.setAnchorPoint(Anchor::BottomLeft);
        time.setPosition({0, height + kRowGap});
        height += time.getContentSize().height + 2 * kRowGap;
        row->setContentSize({width, height});
        list.pushBackItem(row);
    }
}
