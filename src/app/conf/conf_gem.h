#pragma once

#include <span>
#include <string>
#include <vector>

/// One gem of the stat list: its name, kind and the six stat texts, shown as they stand ("0" for none).
struct GemAttr {
    std::string name;
    int gemtype;  // 1 red, 2 blue, 3 green, 4 yellow
    int qualityLv;
    std::string gongji, mofa, daoshu, wufang, mofang, shengming;
};

/// The rows of the stat list that the server's age opens.
struct GemShowInfo {
    int key;                // the least open day
    int firstRow, lastRow;  // counted from 1, both included
};

namespace conf_gem {

/// 36 rows: the levels from 9 down to 1, each with the kinds 1 to 4.
std::vector<GemAttr> attrs();
/// By rising key.
std::span<const GemShowInfo> showInfo();

}  // namespace conf_gem
