#include "app/views/bosses/BossRows.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

void showRefreshStatus(Label& label, int64_t leftTime) {
    if (leftTime > 0) {
        label.setString(Time_sencondToDDHHMMSS(leftTime));
        label.setColor(TextColor::cl_red);
    } else if (leftTime == 0) {
        label.setString("已刷新");
        label.setColor(TextColor::cl_green_1);
    } else {
        label.setString("今日已刷完");
        label.setColor(TextColor::cl_red);
    }
}

void countDownRecord(Json record, double elapsed) {
    const int64_t left = record["LeftTime"].asInt64();
    if (left > 0)
        record.set("LeftTime", std::max<int64_t>(0, left - static_cast<int64_t>(std::floor(elapsed))));
}

std::string bossPicture(const Json& key, std::string_view prefix) {
    std::string word;
    if (const auto number = key.toInt64()) {
        word = std::to_string(*number);
    } else {
        word = key.asText();
        const bool plain = std::ranges::all_of(word, [](char letter) {
            return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                   (letter >= '0' && letter <= '9') || letter == '_';
        });
        if (!plain) word.clear();
    }
    return word.empty() ? std::string() : fmt::format("{}ui_campaignBOSS_{}.png", prefix, word);
}

std::vector<Prize> bossPrizes(const Json& prizeList) {
    Json records = Json::array();
    for (const Json entry : prizeList) {
        Json record = Json::object({{"id", entry["ItemID"]}});
        if (entry["effect"].asInt() > 0) record.set("effect", entry["effect"].asInt());
        records.push(record);
    }
    return Prize::listFrom(records);
}

void fillPrizeRow(ListView& row, const Json& prizeList, PrizeLook look, float side, float widest) {
    row.removeAllItems();
    const float width = std::min(widest, side * static_cast<float>(prizeList.size()));
    row.setContentSize({width, row.getContentSize().height});
    for (const Prize& prize : bossPrizes(prizeList)) {
        const Ref<Node> slot = make<Node>();
        slot->setContentSize({side, row.getContentSize().height});
        PrizeCell::showIn(*slot, prize, look);
        row.pushBackItem(slot);
    }
    row.refreshView();
}
