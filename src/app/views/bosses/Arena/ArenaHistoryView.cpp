/*
 * Lists the player's past arena fights as sentences. onEnter asks for the history, and showHistory
 * cuts the reply's one string into records at '|' and, through ArenaFight::read, into fields at
 * '+'. addHistoryInfo turns a fight into a row, with ArenaRankChange::of choosing the arrow and
 * the closing words. rows_ counts the rows over all replies and decides whether the empty notice
 * shows.
 */
#include "app/views/bosses/Arena/ArenaHistoryView.h"

#include <fmt/core.h>

#include <ranges>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "base/Text.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Bosses.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_PVP_RANKING;
constexpr Size kRow{760, 46};
constexpr Color kUnderline{26, 231, 255};

// Empty parts between separators are kept, so "a||b" gives three; in a record this holds the later
// fields in their places.
std::vector<std::string> split(std::string_view text, char at) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(text, at)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

}  // namespace

// The order is age in seconds, challenger, defender, 1 for a challenger's win, rank before, rank
// after: 90+A+B+1+12+8 means A beat B 90 seconds ago and the rank went from 12 to 8. Fewer than
// six fields give nullopt; further ones are ignored.
std::optional<ArenaFight> ArenaFight::read(std::string_view record) {
    const std::vector<std::string> fields = split(record, '+');
    if (fields.size() < 6) return std::nullopt;
    const auto number = [](const std::string& field) { return Json(field).asInt64(); };
    return ArenaFight{.seconds = number(fields[0]),
                      .challenger = fields[1],
                      .defender = fields[2],
                      .challengerWon = number(fields[3]) == 1,
                      .before = static_cast<int>(number(fields[4])),
                      .after = static_cast<int>(number(fields[5]))};
}

// Rank 0 means off the list and a smaller number is better, so 0 needs its own tests: 5 to 0 is a
// fall, 0 to 50 a rise, 12 to 8 a rise, 8 to 12 a fall. What is left, such as 0 to 0, is no
// change.
ArenaRankChange ArenaRankChange::of(int before, int after, bool challenged) {
    constexpr const char* kUp = "arena/arrow-up";
    constexpr const char* kDown = "arena/arrow-down";
    constexpr const char* kLevel = "arena/arrow-level";
    if (before != 0 && after == 0) return {kDown, "你已掉出榜单外！"};
    if (after > 0 && (before == 0 || after < before)) return {kUp, "你的排名升至", after};
    if (before != 0 && after > before) return {kDown, "你的排名降到", after};
    return {kLevel, challenged ? "你的排名未发生变动！" : "你的排名未能撼动！"};
}

// Rounds down to the largest whole unit: 7199 seconds read as 1 hour. A negative age counts as 0.
std::string ArenaHistoryView::ageText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    if (seconds < 60) return fmt::format("{}秒前，", seconds);
    if (seconds < 3600) return fmt::format("{}分钟前，", seconds / 60);
    if (seconds < 86400) return fmt::format("{}小时前，", seconds / 3600);
    return fmt::format("{}天前，", seconds / 86400);
}

void ArenaHistoryView::onEnter() {
    JsonMsg_postToGameServer(kModule, PVP_RANKING_FUNCID::FUNC_ID_SHOW_PVP_HISTORY);
    addLayout("csb/Arena/ArenaFightRecordView.csb");
    find("lab_empty").setVisible(false);
    onReply(kModule, PVP_RANKING_FUNCID::FUNC_ID_SHOW_PVP_HISTORY, &ArenaHistoryView::showHistory);
}

void ArenaHistoryView::showHistory(const Json& reply) {
    const std::string history = reply["history"].asText();
    if (history.empty()) {
        find("lab_empty").setVisible(rows_ == 0);
        return;
    }
    const std::string& own = MainPlayerModel::getInstance().getName();
    std::vector<std::string> records = split(history, '|');
    // The last record in the string is added first. One that can't be read is skipped, and the
    // rest still show.
    for (const std::string& record : records | std::views::reverse) {
        if (const std::optional<ArenaFight> fight = ArenaFight::read(record)) addHistoryInfo(own, *fight);
    }
    auto& list = find<ListView>("list_record");
    list.refreshView();
    list.scrollToTop();
    find("lab_empty").setVisible(rows_ == 0);
}

void ArenaHistoryView::addHistoryInfo(const std::string& ownName, const ArenaFight& fight) {
    const bool challenged = fight.challenger == ownName;
    const ArenaRankChange change = ArenaRankChange::of(fight.before, fight.after, challenged);
    Ref<Node> row = make<Node>();
    row->setContentSize(kRow);
    row->setTouchEnabled(true);
    row->setName(fmt::format("record_{}", ++rows_));
    float x = 4;
    const float middle = kRow.height / 2;
    // x is the row's writing position: anchored at its left middle, a part starts at x and moves
    // it on by its width plus 2.
    const auto put = [&](Node& part) {
        part.setAnchorPoint({0, 0.5f});
        part.setPosition({x, middle});
        x += part.getContentSize().width + 2;
    };
    const auto text = [&](std::string_view words, Color color) -> Label& {
        auto& label = row->add<Label>(words, WordFonts::bigSize);
        label.setTextColor(color);
        put(label);
        return label;
    };
    auto& arrow = row->add<Sprite>(change.arrow);
    arrow.setName("img_arrow");
    put(arrow);
    text(ageText(fight.seconds), TextColor::cl_little_yellow);
    text(challenged ? "你挑战玩家" : "玩家", TextColor::cl_little_yellow);
    const std::string other = challenged ? fight.defender : fight.challenger;
    Label& name = text("", TextColor::cl_green_1);
    name.setName("lab_name");
    UnderlinedName::set(name, other, {.thickness = 1, .color = kUnderline})
        .onNameTapped(unowned([other](const Rect& box) { UnderlinedName::openPlayerMenu(other, box); }));
    // The name label went through put while still empty, so x is worked out again from its filled
    // width; otherwise the next words would overlap the name.
    x = name.getPosition().x + name.getContentSize().width + 2;
    if (!challenged) text("挑战你", TextColor::cl_little_yellow);
    // Success is the challenger's, not the reader's: 玩家A挑战你成功 means the player lost.
    text(fight.challengerWon ? "成功，" : "失败，", TextColor::cl_little_yellow);
    text(change.text, TextColor::cl_little_yellow);
    if (change.place > 0) {
        text(std::to_string(change.place), TextColor::cl_white);
        text("!", TextColor::cl_little_yellow);
    }
    find<ListView>("list_record").pushBackItem(row);
}
