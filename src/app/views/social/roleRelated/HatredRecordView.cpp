/*
 * Turns the server's death history into a list of killers, times and lost items. `showRecords`
 * splits the text into records at "|", `addRecord` splits a record into age, killer and loot at
 * "+", and `lootParts` splits the loot into pieces at "&" and their fields at ":". Each row is a
 * clone of `template_`, so that is loaded before replies are listened for. Malformed records are
 * passed over, and the rest still show.
 */
#include "app/views/social/roleRelated/HatredRecordView.h"

#include <charconv>

#include "app/ConstColors.h"
#include "app/views/common/Labels.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/social/roleRelated/RelatedRows.h"
#include "base/Text.h"
#include "core/LocalDataManager.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Social.h"

namespace {

constexpr Color kKillerColor{26, 231, 255};
constexpr float kNameX = 8, kNameTop = 8, kLootTop = 30, kLootFont = 20, kLootLine = 30, kBottomGap = 8;
constexpr const char* kWarning = "将你击杀,友情提醒您在“设置”界面进行保护设置。此次死亡：";

std::optional<int64_t> number(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" gives 12, while "12a", an empty text or an overflow
    // gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// "你爆落了" and each piece's item in its quality's colour; nothing for a loot text without a known item.
std::vector<ColoredText> lootParts(const std::string& loot) {
    const Color plain = EquipColor(0);
    std::vector<ColoredText> parts{{"你爆落了", plain}};
    const std::vector<std::string> pieces = stringSplit(loot, "&");
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].empty()) continue;
        const std::vector<std::string> fields = stringSplit(pieces[i], ":");
        const auto itemID = fields.empty() ? std::nullopt : number(fields[0]);
        const Ref<ItemInfo> item =
            itemID ? LocalDataManager::getInstance().lookupItemInfo(static_cast<int>(*itemID)) : nullptr;
        // A piece whose id is unreadable or unknown is left out, and the others still show.
        if (!item) continue;
        // A missing or unreadable count becomes 1 and a quality 0, so "7:3" means three of item 7
        // at quality 0.
        const int64_t count = fields.size() > 1 ? number(fields[1]).value_or(1) : 1;
        const int quality = fields.size() > 2 ? static_cast<int>(number(fields[2]).value_or(0)) : 0;
        parts.push_back({item->getName(), EquipColor(quality)});
        // The full stop goes to the last piece but one, which suits a text that splits with an
        // empty piece at its end. Of three pieces, the one at index 1 takes it.
        parts.push_back({"*" + std::to_string(count) + (i + 2 == pieces.size() ? "。" : ","), plain});
    }
    // Only the opening words are there, so no item was known. The empty result makes `addRecord`
    // write that nothing was lost.
    if (parts.size() == 1) return {};
    return parts;
}

}  // namespace

// Takes the largest unit that fits and rounds down: 59 stays in seconds, 3599 gives 59 minutes,
// 7200 gives 2 hours and 90000 gives 1 day. The caller keeps negative ages out.
std::string HatredRecordView::ageText(int64_t seconds) {
    constexpr int64_t kMinute = 60, kHour = 3600, kDay = 86400;
    if (seconds < kMinute) return std::to_string(seconds) + "秒前";
    if (seconds < kHour) return std::to_string(seconds / kMinute) + "分钟前";
    if (seconds < kDay) return std::to_string(seconds / kHour) + "小时前";
    return std::to_string(seconds / kDay) + "天前";
}

void HatredRecordView::onEnter() {
    addLayout("csb/FriendRelated/HatredHistoryView.csb");
    template_ = loadLayout("csb/FriendRelated/singleHatred.csb");
    find<ListView>("list_hatred").setScrollBarEnabled(false);
    onReply(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_CRJL,
            &HatredRecordView::showRecords);
}

void HatredRecordView::showRecords(const Json& reply) {
    auto& list = find<ListView>("list_hatred");
    list.removeAllItems();
    const std::string history = reply["history"].asText();
    if (!history.empty()) {
        const std::vector<std::string> records = stringSplit(history, "|");
        // Walks backwards, so the last record of the text stands at the top.
        for (auto record = records.rbegin(); record != records.rend(); ++record) addRecord(list, *record);
    }
    list.refreshView();
}

void HatredRecordView::addRecord(ListView& list, const std::string& record) {
    const std::vector<std::string> fields = stringSplit(record, "+");
    // With fewer than three fields the age stays empty and the next line returns, so `fields[1]`
    // and `fields[2]` are only read when they exist.
    const auto age = fields.size() >= 3 ? number(fields[0]) : std::nullopt;
    if (!age || *age < 0 || fields[1].empty()) return;
    const std::string killer = fields[1];

    const Ref<Node> row = template_->clone();
    auto& name = row->find<Label>("name");
    auto& time = row->find<Label>("time");
    auto& loot = row->find<Label>("loot");
    name.setTextColor(kKillerColor);
    UnderlinedName::set(name, killer, {.thickness = 1, .color = kKillerColor})
        .onNameTapped(unowned([killer](const Rect& box) {
            openPlayerMenu(killer, {"gc", "sl"}, box);
        }));
    time.setString(ageText(*age) + kWarning);

    const std::vector<ColoredText> parts = lootParts(fields[2]);
    const float width = row->getContentSize().width;
    if (parts.empty()) {
        loot.setString("没有爆落任何物品。");
    } else {
        loot.setFontSize(kLootFont);
        loot.setLineHeight(kLootLine);
        // The width has to be set before the text's height is read below, since wrapping decides
        // that height.
        loot.setTextAreaSize({width - 2 * kNameX, 0});
        Label_setColorString(loot, parts);
        // The row grows with its loot: a text 60 high gives 60 + 30 + 8 = 98. A row without loot
        // keeps the template's height.
        row->setContentSize({width, loot.getContentSize().height + kLootTop + kBottomGap});
    }
    // Read after the resize, because the labels hang from the row's top edge by their upper left
    // corners.
    const float top = row->getContentSize().height;
    name.setAnchorPoint({0, 1});
    name.setPosition({kNameX, top - kNameTop});
    time.setAnchorPoint({0, 1});
    time.setPosition({kNameX + name.getContentSize().width + 4, top - kNameTop});
    loot.setAnchorPoint({0, 1});
    loot.setPosition({kNameX, top - kLootTop});
    list.pushBackItem(row);
}
