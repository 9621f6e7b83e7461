#pragma once

#include <string>
#include <vector>

#include "app/views/common/items/PrizeCell.h"
#include "base/Json.h"

class Label;
class ListView;

/// Shows a boss's refresh status from its seconds left: above 0 a countdown in red, 0 "已刷新" in green,
/// below 0 "今日已刷完" in red.
void showRefreshStatus(Label& label, int64_t leftTime);
/// Takes the elapsed seconds, rounded down, off a record's positive `LeftTime`, not below 0.
void countDownRecord(Json record, double elapsed);

/// A boss picture of a server's key: "ui_campaignBOSS_" + key + ".png" after the prefix, or empty when the
/// key is absent or not a plain word of letters, digits and "_", so that server text never shapes a path.
std::string bossPicture(const Json& key, std::string_view prefix = {});

/// A floor's boss cards, copies of the template named "boss_" and tagged with each `MonID`: the name in its
/// quality's colour, the level, the picture, and how many are alive by the changes, "0" in red for a boss
/// that they leave out.
std::vector<Ref<Node>> bossCards(const Node& cardTemplate, const Json& bosses, const Json& changes);

/// The prizes of a boss's `PrizeList` ({ItemID, effect}) that the static data knows; an effect of 0 or less
/// counts as none, so the quality decides.
std::vector<Prize> bossPrizes(const Json& prizeList);
/// Fills a row with a slot `side` wide for each prize, and makes the row as wide as the list's entries, at
/// most `widest`.
void fillPrizeRow(ListView& row, const Json& prizeList, PrizeLook look, float side, float widest);
