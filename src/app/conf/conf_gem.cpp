/*
 * Builds the gem stat list by crossing a table of nine levels with four kinds, and offers the row
 * ranges to show for each key. Those ranges count rows in the order in which build adds them, so a
 * change to that order or to the number of rows has to be carried into kShowInfo.
 */
#include "app/conf/conf_gem.h"

#include <fmt/core.h>

namespace {

struct LevelValues {
    int qualityLv;
    const char* attack;
    const char* defence;  // physical and magic alike
    const char* health;
};

// From level 9 down to 1.
constexpr LevelValues kLevels[] = {
    {5, "8833~17667", "6625~13250", "132500"}, {4, "5230~10459", "3922~7845", "78445"},
    {4, "3096~6192", "2322~4644", "46443"},    {3, "1833~3666", "1375~2750", "27496"},
    {3, "1085~2171", "814~1628", "16279"},     {2, "643~1285", "482~964", "9638"},
    {2, "380~761", "285~571", "5706"},         {1, "225~450", "169~338", "3378"},
    {1, "133~267", "100~200", "2000"},
};
// Indexed by type - 1, so the order has to follow the gem types 1 to 4.
constexpr const char* kColours[] = {"红", "蓝", "绿", "黄"};

std::vector<GemAttr> build() {
    std::vector<GemAttr> rows;
    int level = 9;
    for (const LevelValues& values : kLevels) {
        for (int type = 1; type <= 4; ++type) {
            GemAttr& row =
                rows.emplace_back(GemAttr{.name = fmt::format("{}级{}宝石", level, kColours[type - 1]),
                                          .gemtype = type,
                                          .qualityLv = values.qualityLv,
                                          .gongji = "0",
                                          .mofa = "0",
                                          .daoshu = "0",
                                          .wufang = "0",
                                          .mofang = "0",
                                          .shengming = "0"});
            // The red gem puts one range into all three attack texts; each other kind fills a
            // single text.
            if (type == 1) row.gongji = row.mofa = row.daoshu = values.attack;
            if (type == 2) row.wufang = values.defence;
            if (type == 3) row.mofang = values.defence;
            if (type == 4) row.shengming = values.health;
        }
        --level;
    }
    return rows;
}

// Each level takes four rows, from 9 downwards, so row 9 opens level 7 and row 17 opens level 5.
// Key 1 thus shows levels 5 to 1, and key 3 shows them all.
constexpr GemShowInfo kShowInfo[] = {{1, 17, 36}, {2, 9, 36}, {3, 1, 36}};

}  // namespace

namespace conf_gem {

std::vector<GemAttr> attrs() {
    return build();
}

std::span<const GemShowInfo> showInfo() {
    return kShowInfo;
}

}  // namespace conf_gem
