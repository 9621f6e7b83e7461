/*
 * Turns an acupoint number into its name, its place on the body figure and the side and height of
 * its label. The names fill twelve layers of ten points, while only three routes supply the
 * places, so every third layer shares its positions.
 */
#include "app/conf/conf_meridian.h"

#include <iterator>

namespace {

constexpr std::string_view kNames[][kAcupointsPerLayer] = {
    {"百会", "膻中", "鸠尾", "太渊", "厥阴", "肾俞", "交信", "竹柳", "脚住", "涌泉"},
    {"开腔", "至阳", "风府", "京门", "胆中", "环跳", "风市", "阳陵", "承山", "绝骨"},
    {"天门", "玉枕", "心井", "五定", "童骨", "曲池", "神厥", "净瓶", "血海", "昆仑"},
    {"天灵", "人中", "肩井", "肺使", "六宫", "伯劳", "肚角", "然谷", "足三里", "鹤顶"},
    {"听宫", "将台", "气关", "神门", "日月", "会阴", "大巨", "梁丘", "三阴交", "太溪"},
    {"阳白", "承泣", "关元", "尺泽", "天宗", "阴谷", "阴陵泉", "复溜", "申脉", "太白"},
    {"晴明", "迎香", "大迎", "孔最", "上仙", "少冲", "至室", "膝眼", "委中", "行间"},
    {"客主", "水沟", "天突", "华灸", "内关", "三焦", "中渚", "指间", "丘墟", "厉兑"},
    {"印堂", "完骨", "列缺", "中极", "丹田", "水分", "鹰窗", "华盖", "章门", "魄户"},
    {"大俞", "支正", "藿肺", "转喉", "气舍", "膈门", "挂膀", "乔空", "下星", "尾闾"},
    {"期门", "人迎", "哑门", "神庭", "股池", "巨迎", "天根", "千井", "膝维", "足泉"},
    {"通天", "攒竹", "翳风", "颊车", "天枢", "膈关", "口内", "足临", "身柱", "里内庭"},
};
// Stops the build when a layer is added or removed without a change to kAcupointCount, on which
// the range check in conf_meridian relies.
static_assert(std::size(kNames) * kAcupointsPerLayer == kAcupointCount);

/// The codes 1, 2 and 8 put the name on the right; 2 to 4 raise it, and 6 to 8 lower it.
struct Place {
    int code, x, y;
};

/// The ways from head to foot, which the layers take in turn.
constexpr Place kRoutes[][kAcupointsPerLayer] = {
    {{2, 230, 410},
     {5, 210, 340},
     {1, 260, 300},
     {5, 140, 290},
     {6, 220, 275},
     {1, 275, 240},
     {5, 200, 180},
     {1, 305, 125},
     {5, 160, 124},
     {5, 135, 50}},
    {{5, 230, 405},
     {2, 262, 352},
     {1, 318, 316},
     {5, 205, 325},
     {1, 245, 278},
     {5, 208, 232},
     {1, 268, 196},
     {5, 172, 150},
     {1, 302, 122},
     {1, 316, 56}},
    {{1, 232, 412},
     {4, 198, 352},
     {5, 142, 296},
     {1, 240, 318},
     {5, 215, 262},
     {1, 262, 226},
     {1, 292, 158},
     {5, 190, 176},
     {5, 158, 116},
     {5, 136, 54}},
};

}  // namespace

std::optional<Acupoint> conf_meridian(int id) {
    if (id < 1 || id > kAcupointCount) return std::nullopt;
    // Number 45 is layer 4, step 4, which gives the name 日月. Route 4 % 3 = 1 places it at 245, 278
    // with code 1, so the name stands on the right without a rise.
    const int layer = (id - 1) / kAcupointsPerLayer, step = (id - 1) % kAcupointsPerLayer;
    const auto [code, x, y] = kRoutes[layer % std::size(kRoutes)][step];
    constexpr float kRise = 15;
    // Codes 1 and 5 keep the name level. Code 4 gives 15 and code 6 gives -15, both with the name
    // on the left.
    const float rise = code == 1 || code == 5 ? 0 : code <= 4 ? kRise : -kRise;
    return Acupoint{kNames[layer][step], {x, y}, code <= 2 || code == 8, rise};
}
