/*
 * Turns the server's boss records into what the boss pages show: refresh status, picture names,
 * prize rows and boss cards. The functions keep no state of their own, so a page can call them
 * again with fresh data. `bossCards` builds on `bossPicture`, and `fillPrizeRow` on `bossPrizes`,
 * which first rewrites the records into the field names handed to `Prize::listFrom`.
 */
#include "app/views/bosses/BossRows.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"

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
    // Only a running countdown changes: 0 and negative values are states of their own to
    // `showRefreshStatus`. With 10 left, 2.7 elapsed seconds leave 8, and 15 leave 0.
    if (left > 0)
        record.set("LeftTime", std::max<int64_t>(0, left - static_cast<int64_t>(std::floor(elapsed))));
}

std::string bossPicture(const Json& key, std::string_view prefix) {
    std::string word;
    if (const auto number = key.toInt64()) {
        word = std::to_string(*number);
    } else {
        word = key.asText();
        // An empty word passes this test as well and still ends in the empty result below. A key
        // such as "a/b" fails it; the number 12 skips it and gives "ui_campaignBOSS_12.png".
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
    // The width counts the list's entries, also those that `bossPrizes` drops as unknown. With a
    // side of 80 and a widest of 400, three entries give 240 and six give 400.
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

std::vector<Ref<Node>> bossCards(const Node& cardTemplate, const Json& bosses, const Json& changes) {
    std::vector<Ref<Node>> cards;
    for (const Json boss : bosses) {
        const Ref<Node> card = cardTemplate.clone();
        const int64_t monster = boss["MonID"].asInt64();
        card->setName(fmt::format("boss_{}", monster));
        card->setTag(monster);
        auto& name = card->find<Label>("lab_name");
        name.setString(boss["BossName"].asText());
        name.setColor(EquipColor(boss["QualityLv"].asInt()));
        card->find<Label>("lab_level").setString(fmt::format("{}级", boss["BossLevel"].asText()));
        int64_t alive = 0;
        for (const Json record : changes) {
            // The last record of a monster wins when the changes name it twice.
            if (record["MonID"].asInt64() == monster) alive = record["BossNum"].asInt64();
        }
        auto& count = card->find<Label>("lab_num");
        count.setString(std::to_string(alive));
        count.setColor(alive > 0 ? TextColor::cl_green : TextColor::cl_red);
        const std::string picture = bossPicture(boss["BossPic"]);
        auto& image = card->find<Sprite>("img_boss");
        // An empty name, or one that the theme lacks, hides the image, so `setPicture` below gets
        // only names that the theme has.
        image.setVisible(!picture.empty() && Theme::getInstance().hasPicture(picture));
        if (image.isVisible()) image.setPicture(picture);
        cards.push_back(card);
    }
    return cards;
}
