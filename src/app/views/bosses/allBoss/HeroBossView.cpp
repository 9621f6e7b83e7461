/*
 * Shows a list of level brackets beside the details of the chosen one, fed by three replies.
 * setViewFocus asks for the configuration; its reply picks a bracket by the player's level and
 * hands it to requests_.choose. A single base info sets shown_ if it belongs to selectedID_, and a
 * single change info sets statuses_, draws the details and restarts the countdown. The details are
 * therefore drawn on a change info, from whatever shown_ holds by then.
 */
#include "app/views/bosses/allBoss/HeroBossView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/BossCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/views/bosses/BossRows.h"
#include "app/views/bosses/allBoss/AllBossView.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"
#include "protocol/functions/Bosses.h"

namespace {

using enum UNDERGROUND_FUN_ID;
constexpr BracketRule kRule{.visibleHeight = 414, .alwaysTop = 8, .marksCanEnter = false};
constexpr float kPrizeSide = 80, kPrizesWidest = 440;

// Types other than hero and pet, the constructor's default among them, fall to
// MODULE_ID_DEMON_BOSS.
ModuleID moduleOf(BossType type) {
    switch (type) {
        case BossType::BossType_Hero: return ModuleID::MODULE_ID_HERO_BOSS;
        case BossType::BossType_Pet: return ModuleID::MODULE_ID_PET_BOSS;
        default: return ModuleID::MODULE_ID_DEMON_BOSS;
    }
}

// The three kinds of page share this one store, so the module goes to the cache along with the id.
const FloorStore kStore{
    .get = [](ModuleID module,
              int id) { return MainPlayerModelEx::getInstance().bosses().getHeroBaseInfo(module, id); },
    .set =
        [](ModuleID module, int id, const Json& info) {
            MainPlayerModelEx::getInstance().bosses().setHeroBaseInfo(module, id, info);
        }};

int level() {
    return MainPlayerModel::getInstance().getLevel();
}

}  // namespace

HeroBossView::HeroBossView(BossType type) : requests_(moduleOf(type), kStore) {}

TableView& HeroBossView::levels() const {
    return find<TableView>("list_levels");
}

// Gives an absent value when selectedID_ is not in the list, as with the initial 0 or before a
// configuration; callers have to test for it.
Json HeroBossView::selectedRow() const {
    for (const Json row : rows()) {
        if (row["ID"].asInt() == selectedID_) return row;
    }
    return {};
}

// Joins the two replies: the configuration's ID is the BossID of the status records.
Json HeroBossView::statusOf(const Json& row) const {
    for (const Json status : statuses_) {
        if (status["BossID"].asInt() == row["ID"].asInt()) return status;
    }
    return {};
}

void HeroBossView::onEnter() {
    View::onEnter();
    onReply(requests_.module(), &HeroBossView::onRecv);
    addLayout("csb/allBoss/HeroBoss");
    // Hidden until there is data: the button returns with a configuration that has rows, the other
    // parts when drawContent runs.
    for (const char* part : {"img_boss", "node_cost", "btn_go", "lab_name", "lab_level"})
        find(part).setVisible(false);
    find<Label>("lab_needLv").setString("");
    find("btn_go").onClick(Sound::Close, guarded([this] {
                               // Looked up at the click, so the test uses the present selection
                               // and level. Below NeedLv a hint appears and the frame stays open.
                               const Json row = selectedRow();
                               if (row.absent()) return;
                               if (row["NeedLv"].asInt() > level()) return showTip("等级不足，请去练级！");
                               requests_.go(selectedID_);
                               if (AllBossView* frame = AllBossView::getInstance()) frame->close();
                           }));
    find("btn_help").onClick(Sound::Click, guarded([this] {
                                 if (config_["RuleInfo"].present())
                                     RuleInfoView::showRuleInfoView(config_["RuleInfo"].asText(),
                                                                    AllBossView::getInstance());
                             }));
    auto& table = levels();
    table.setCellTemplate(loadLayout("csb/allBoss/HeroTabCell"));
    table.onFillCell(guarded([this](Node& cell, int index) { drawRow(cell, index); }));
    table.onCellTouched(guarded(&HeroBossView::touchRow));
}

void HeroBossView::onExit() {
    // The countdown redraws cells and must end with the page; the next change info starts it
    // again.
    tick_.cancel();
    View::onExit();
}

void HeroBossView::setViewFocus(const PageFocus&) {
    // Lets the next change info scroll the list to the player's bracket once. Later ones leave the
    // scroll position to the player.
    needSetSelect_ = true;
    requests_.askConfig();
}

void HeroBossView::onRecv(FuncID function, const Json& reply) {
    switch (function.as<UNDERGROUND_FUN_ID>()) {
        case FUNC_BASE_CONFIG: {
            config_ = reply;
            if (rows().empty()) return;
            find("btn_go").setVisible(true);
            selectByLevel(true);
            // Cached info is taken over at once. Without it shown_ keeps its old content until the
            // reply for selectedID_ comes.
            const Json cached = requests_.choose(selectedID_);
            if (cached.present()) shown_ = cached;
            return;
        }
        case FUNC_SINGLE_BASE_INFO:
            // A late reply for another level is kept, but does not take the page.
            requests_.keep(reply);
            if (reply["ID"].asInt() == selectedID_) shown_ = reply;
            return;
        case FUNC_SINGLE_CHG_INFO:
            // Stored before drawContent, because the cells it refreshes read their status from
            // here.
            statuses_ = reply;
            drawContent();
            restartTick();
            if (needSetSelect_) {
                needSetSelect_ = false;
                // With false the selection is kept, so a bracket touched in the meantime is not
                // lost; the table is just reloaded and scrolled.
                selectByLevel(false);
            }
            return;
        default: return;
    }
}

void HeroBossView::selectByLevel(bool choose) {
    const Json list = rows();
    if (list.empty()) return;
    const int inBracket = markBrackets(list, level(), kRule);
    // A negative index means that no bracket fits the level, and the earlier choice stands.
    if (choose && inBracket >= 0) selectedID_ = list[inBracket]["ID"].asInt();
    // Falls back to the first row when the selection is not in the list, so a list with rows
    // leaves a valid choice behind.
    if (selectedRow().absent()) selectedID_ = list[0]["ID"].asInt();
    auto& table = levels();
    table.reloadData(list.size());
    table.setInnerContainerPosition({0, bracketOffset(list, level(), kRule)});
}

void HeroBossView::drawRow(Node& cell, int index) const {
    const Json row = rows()[index];
    cell.setName(fmt::format("level_{}", index + 1));
    // The selection shows through this picture alone, so a change of selectedID_ needs
    // updateVisibleCells or a reload after it.
    cell.find<Image>("img_bg").setPicture(row["ID"].asInt() == selectedID_ ? "ui_common_button_14_3.png"
                                                                           : "ui_common_button_14_1.png");
    cell.find<Label>("lab_name").setString(row["ShowName"].asText());
    cell.find<Label>("lab_level").setString(fmt::format("{}级", row["BossLv"].asText()));
    drawStatus(cell, row);
}

void HeroBossView::drawStatus(Node& cell, const Json& row) const {
    auto& status = cell.find<Label>("lab_status");
    if (statuses_.absent()) return status.setString("");
    // For NeedLv 30 and NeedMaxLv 40, level 29 shows the opening level in red, level 41 the
    // conquered text in white, and 30 to 40 the refresh status. A boss in range without a record
    // passes -1 as its time.
    if (level() < row["NeedLv"].asInt()) {
        status.setString(fmt::format("{}级开启", row["NeedLv"].asInt()));
        status.setColor(TextColor::cl_red);
    } else if (row["NeedMaxLv"].asInt() < level()) {
        status.setString("已征服");
        status.setColor(TextColor::cl_white);
    } else {
        const Json record = statusOf(row);
        showRefreshStatus(status, record.present() ? record["LeftTime"].asInt64() : -1);
    }
}

void HeroBossView::touchRow(int index) {
    const Json row = rows()[index];
    // A passed bracket cannot be chosen, and touching the current one again would repeat the
    // request for nothing.
    if (row.absent() || row["isLevelPass"].asBool() || row["ID"].asInt() == selectedID_) return;
    Audio::getInstance().playEffect(Sound::Close);
    // Set before choose, since onRecv compares a reply's ID with it to decide whether the reply
    // may fill shown_.
    selectedID_ = row["ID"].asInt();
    levels().updateVisibleCells();
    const Json cached = requests_.choose(selectedID_);
    if (cached.present()) shown_ = cached;
}

void HeroBossView::drawContent() {
    const Json row = selectedRow();
    // Without a row or a boss there is nothing to draw, and what the page showed before stays. Of
    // the list, the first boss alone is used.
    if (row.absent() || shown_["BossList"].empty()) return;
    const Json boss = shown_["BossList"][0];
    drawCost(shown_);
    auto& name = find<Label>("lab_name");
    name.setVisible(true);
    name.setString(row["ShowName"].asText());
    auto& bossLevel = find<Label>("lab_level");
    bossLevel.setVisible(true);
    bossLevel.setString(fmt::format("{}级", row["BossLv"].asText()));
    auto& need = find<Label>("lab_needLv");
    need.setString(std::to_string(row["NeedLv"].asInt()));
    // Both ends count as in range: for 30 to 40, levels 30 and 40 are green, 29 and 41 red.
    const bool inRange = level() >= row["NeedLv"].asInt() && level() <= row["NeedMaxLv"].asInt();
    need.setColor(inRange ? TextColor::cl_green_1 : TextColor::cl_red);
    auto& picture = find<Sprite>("img_boss");
    const std::string file = bossPicture(boss["BossPic"], "image/textures/campaignBOSS/");
    picture.setVisible(!file.empty() && Theme::getInstance().hasPicture(file));
    if (picture.isVisible()) picture.setPicture(file);
    fillPrizeRow(find<ListView>("list_prizes"), boss["PrizeList"], {.side = 72}, kPrizeSide, kPrizesWidest);
    levels().updateVisibleCells();
}

void HeroBossView::drawCost(const Json& info) {
    Node& cost = find("node_cost");
    const int itemID = info["NeedItemID"].asInt();
    // Item 0 stands for no cost and hides the whole node.
    cost.setVisible(itemID != 0);
    if (itemID == 0) return;
    const int64_t needed = info["NeedItemNum"].asInt64();
    const int64_t held = player_getResCount(itemID);
    // Holding exactly the needed number is enough: with 2 needed, 2 held is green and 1 is red.
    // The price and the stock share the colour.
    const Color enough = held >= needed ? TextColor::cl_green : TextColor::cl_red;
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    auto& icon = cost.find<Sprite>("img_cost");
    // Pads the picture number to four digits, so 7 becomes itm0007.png. An item that is not found
    // leaves the icon hidden and its name empty, while the numbers still show.
    const std::string picture = item ? fmt::format("itm{:04}.png", item->getPicID()) : "";
    icon.setVisible(!picture.empty() && Theme::getInstance().hasPicture(picture));
    if (icon.isVisible()) icon.setPicture(picture);
    auto& count = cost.find<Label>("lab_cost");
    count.setString(fmt::format("X {}", needed));
    count.setColor(enough);
    Label_setColorString(
        cost.find<Label>("lab_stock"),
        {{fmt::format("(剩余{}：", item ? item->getName() : ""), TextColor::cl_little_yellow},
         {std::to_string(held), enough},
         {")", TextColor::cl_little_yellow}});
}

void HeroBossView::restartTick() {
    // Each change info comes through here, so the old timer goes first; two at once would count
    // down twice as fast.
    tick_.cancel();
    // tick draws before it counts down. A record sent with 60 seconds shows 60 now and becomes 59,
    // which the timer's first tick draws a second later.
    tick(1);
    tick_ = every(1, guarded(&HeroBossView::tick));
}

void HeroBossView::tick(double elapsed) {
    // Every record counts down, so a row out of sight shows the right time when it comes back.
    levels().updateVisibleCells();
    for (const Json record : statuses_) countDownRecord(record, elapsed);
}
