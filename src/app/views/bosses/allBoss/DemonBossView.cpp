/*
 * Lays out a scrolling grid of bosses, three to a row, and marks them by comparing the player's
 * level with their ranges. The configuration comes from the model's cache or, failing that, by
 * request; showDemonBossConfigInfo keeps it, makes the cells and ends in evaluate, which fills
 * states_ and opens the drops of a boss in range. A click on a cell opens that boss's drops from
 * the same drops_ and states_. A change info reply touches the count of tries alone.
 */
#include "app/views/bosses/allBoss/DemonBossView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/models/BossCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/bosses/BossRows.h"
#include "app/views/common/Labels.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/HTMLLabel.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Bosses.h"

namespace {

using enum CLIENT_GUIDE_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_NEW_RANDOM_BOSS;
constexpr float kColumnGap = 20, kRowGap = 10, kGridWidth = 550, kDropSide = 75, kDropsWidest = 300;

const char* stateImage(RandomBossState state) {
    switch (state) {
        case RandomBossState::Fighting: return "ui_campaignBOSS_word_03.png";
        case RandomBossState::NotBegin: return "ui_campaignBOSS_word_04.png";
        default: return "ui_campaignBOSS_word_02.png";
    }
}

}  // namespace

// Both ends belong to the range: for 30 to 40, level 29 gives NotBegin, 30 and 40 give Fighting,
// and 41 gives Passed.
RandomBossState DemonBossView::stateOf(int level, int minLevel, int maxLevel) {
    if (level < minLevel) return RandomBossState::NotBegin;
    return level > maxLevel ? RandomBossState::Passed : RandomBossState::Fighting;
}

void DemonBossView::onEnter() {
    View::onEnter();
    addLayout("csb/allBoss/DemonBoss");
    Node& cell = find("cell_boss");
    // The Ref is taken before the node leaves its parent, so the template stays alive to be cloned
    // and measured.
    cellTemplate_ = &cell;
    cell.removeFromParent();
    auto& grid = find<ScrollView>("scroll_bosses");
    // The frame lies in the inner container to scroll along with the cells, and above them by its
    // z order. It stays hidden until refreshDropItemList places it on a cell.
    auto& frame =
        grid.getInnerContainer().add<Image>("ui_campaignBOSS_frame_boss(2).png", cell.getContentSize());
    frame.setName("img_selected");
    frame.setLocalZOrder(1);
    frame.setVisible(false);
    find("btn_go").onClick(Sound::Click, [] { JsonMsg_postToGameServer(kModule, FUNC_QUICK_GOTO); });
    onReply(kModule, &DemonBossView::onRecv);
    // A cached configuration saves the request, but the tries left are not part of it, so the
    // change info is asked for either way.
    const Json cached = MainPlayerModelEx::getInstance().bosses().getDemonBossConfigInfo();
    if (cached.present()) {
        showDemonBossConfigInfo(cached);
    } else {
        JsonMsg_postToGameServer(kModule, FUNC_SEND_BASE_CONFIG);
    }
    JsonMsg_postToGameServer(kModule, FUNC_SEND_CHG_INFO);
}

void DemonBossView::onExit() {
    cellTemplate_ = nullptr;
    View::onExit();
}

void DemonBossView::onRecv(FuncID function, const Json& reply) {
    switch (function.as<CLIENT_GUIDE_FUNCID>()) {
        case FUNC_SEND_BASE_CONFIG: return showDemonBossConfigInfo(reply);
        case FUNC_SEND_CHG_INFO: {
            const int64_t left = reply["leftTimes"].asInt64();
            Label_setColorString(find<Label>("lab_count"),
                                 {{"(剩余次数：", TextColor::cl_white},
                                  {std::to_string(left), left < 1 ? TextColor::cl_red : TextColor::cl_green},
                                  {")", TextColor::cl_white}});
            return;
        }
        default: return;
    }
}

void DemonBossView::showDemonBossConfigInfo(const Json& config) {
    config_ = config;
    auto& rules = find<ListView>("list_rules");
    rules.removeAllItems();
    if (config["ruleInfo"].present()) {
        rules.pushBackItem(HTMLLabel::create(config["ruleInfo"].asText(), {rules.getContentSize().width, 0},
                                             WordFonts::defaultBigSize));
    }
    rules.refreshView();

    auto& grid = find<ScrollView>("scroll_bosses");
    const Size cell = cellTemplate_->getContentSize();
    const int count = config["bossInfo"].size();
    // Rounds up to full rows: 6 bosses give 2 rows, 7 give 3.
    const int rows = (count + 2) / 3;
    // Positions count from the bottom, so the container is at least as high as the view; otherwise
    // a few rows would not start at its top. With cells 100 high, 3 rows need 330: their tops lie
    // at 320, 210 and 100, and the last row ends at 0.
    const float height = std::max(grid.getContentSize().height, rows * (cell.height + kRowGap));
    grid.setInnerContainerSize({kGridWidth, height});
    drops_.clear();
    for (const Json boss : config["bossInfo"]) {
        const int idx = boss["idx"].asInt();
        // The place in the grid follows from idx, which counts from 1, and not from the order of
        // the list: idx 5 lands in column 1, row 1, both counted from 0. Values below 1 have no
        // place.
        if (idx < 1) continue;
        const Ref<Node> made = cellTemplate_->clone();
        made->setName(fmt::format("boss_{}", idx));
        made->setTag(idx);
        made->setAnchorPoint({0, 1});
        const int column = (idx - 1) % 3, row = (idx - 1) / 3;
        made->setPosition({static_cast<float>(column) * (cell.width + kColumnGap),
                           height - kRowGap - static_cast<float>(row) * (cell.height + kRowGap)});
        const std::string picture = bossPicture(boss["bosspic"]);
        auto& image = made->find<Sprite>("img_boss");
        // Visibility doubles as the test for the next line, so a picture that the theme lacks is
        // never set.
        image.setVisible(!picture.empty() && Theme::getInstance().hasPicture(picture));
        if (image.isVisible()) image.setPicture(picture);
        made->find<Label>("lab_name").setString(boss["bossname"].asText());
        made->find<Label>("lab_level").setString(fmt::format("{}级", boss["bosslevel"].asText()));
        // The state is read at the click and not captured, so it is the one from the latest
        // evaluate.
        made->onClick(Sound::Click, guarded([this, idx] { refreshDropItemList(idx, states_[idx]); }));
        grid.getInnerContainer().addChild(made);
        // A boss without a drop list gets no entry here, and refreshDropItemList then returns
        // before it moves the selection.
        if (boss["dropitemlist"].present()) drops_[idx] = boss["dropitemlist"];
    }
    evaluate();
}

void DemonBossView::setViewFocus(const PageFocus&) {
    // Until a configuration is there, nothing can be judged; showDemonBossConfigInfo calls
    // evaluate itself once it arrives.
    if (config_.present()) evaluate();
}

// Runs again on each focus because the player's level may have changed since. If ranges overlap,
// the last boss in range ends up chosen; if none fits, the chosen boss and the scroll position
// stay.
void DemonBossView::evaluate() {
    const int level = MainPlayerModel::getInstance().getLevel();
    const int rows = (config_["bossInfo"].size() + 2) / 3;
    auto& inner = find<ScrollView>("scroll_bosses").getInnerContainer();
    for (const Json boss : config_["bossInfo"]) {
        const int idx = boss["idx"].asInt();
        Node* cell = inner.getChildByName(fmt::format("boss_{}", idx));
        if (!cell) continue;
        const RandomBossState state = stateOf(level, boss["minlv"].asInt(), boss["maxlv"].asInt());
        states_[idx] = state;
        cell->find<Sprite>("img_state").setPicture(stateImage(state));
        if (state != RandomBossState::Fighting) continue;
        refreshDropItemList(idx, state);
        scrollToRow((idx - 1) / 3, rows);
    }
}

void DemonBossView::scrollToRow(int row, int rows) {
    auto& grid = find<ScrollView>("scroll_bosses");
    if (row == 0) return grid.scrollToTop();
    // The last two rows go to the bottom instead of to an offset of their own. Of 5 rows, row 0
    // goes to the top, rows 1 and 2 to their own offset, rows 3 and 4 to the bottom.
    if (row < rows - 2) {
        const float pitch = cellTemplate_->getContentSize().height + kRowGap;
        return grid.scrollTo({0, static_cast<float>(row) * pitch});
    }
    grid.scrollToBottom();
}

void DemonBossView::refreshDropItemList(int idx, RandomBossState state) {
    const auto found = drops_.find(idx);
    if (found == drops_.end()) return;
    auto& inner = find<ScrollView>("scroll_bosses").getInnerContainer();
    Node& frame = inner.find("img_selected");
    frame.setVisible(true);
    if (const Node* cell = inner.getChildByName(fmt::format("boss_{}", idx))) {
        // The frame has the size of a cell, so taking over the anchor as well as the position
        // makes it cover the cell exactly.
        frame.setAnchorPoint(cell->getAnchorPoint());
        frame.setPosition(cell->getPosition());
    }
    // The go button and the state label exclude each other: a boss out of range shows why in place
    // of the button.
    find("btn_go").setVisible(state == RandomBossState::Fighting);
    auto& label = find<Sprite>("img_stateLabel");
    label.setVisible(state != RandomBossState::Fighting);
    if (label.isVisible()) label.setPicture(stateImage(state));

    auto& list = find<ListView>("list_drops");
    list.removeAllItems();
    const std::vector<Prize> drops = Prize::listFrom(found->second);
    // The list is as wide as its drops up to a limit: 3 drops take 225, 4 or more take 300.
    list.setContentSize({std::min(kDropsWidest, kDropSide * static_cast<float>(found->second.size())), 80});
    for (const Prize& drop : drops) {
        const Ref<Node> slot = make<Node>();
        slot->setContentSize({kDropSide, kDropSide});
        PrizeCell::showIn(*slot, drop, {.side = kDropSide * 0.9f});
        list.pushBackItem(slot);
    }
    list.refreshView();
}
