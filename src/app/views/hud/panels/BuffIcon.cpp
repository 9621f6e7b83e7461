/*
 * Draws one buff with its picture, text, up or down arrow and a shade that unwinds over its
 * duration. The constructor sets what stays fixed and passes the rest to refresh, which can be
 * called again when the buff is renewed. The text comes from a configured pattern, and the
 * callback runs when the shade has unwound.
 */
#include "app/views/hud/panels/BuffIcon.h"

#include <fmt/core.h>

#include "app/models/BuffCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Pictures.h"
#include "base/Math.h"
#include "engine/actions/Action.h"
#include "engine/text/Label.h"
#include "engine/widgets/RadialProgress.h"
#include "protocol/messages/Status.h"

namespace {

/// The value of the first holds two numbers, that of the second is in hundredths.
constexpr int kTwoValueBuff = 221;
constexpr int kHundredthsBuff = 222;
constexpr float kMaxTextWidth = 220;

enum class BuffType { Buff = 1, Debuff, BySign, ByPercent };

struct Description {
    std::string text;
    bool up;
};

/// Knows "%d" and "%%" only, since the pattern comes from a data file.
std::string fillIn(std::string_view pattern, const std::vector<int64_t>& values) {
    std::string text;
    size_t used = 0;
    while (!pattern.empty()) {
        // A "%d" with no value left is copied as plain characters. "+%d%%" with 15 becomes "+15%".
        const bool takesValue = pattern.starts_with("%d") && used < values.size();
        const size_t length = takesValue || pattern.starts_with("%%") ? 2 : 1;
        text += takesValue ? std::to_string(values[used++]) : std::string(1, pattern.front());
        pattern.remove_prefix(length);
    }
    return text;
}

bool isUp(BuffType type, int64_t value) {
    if (type == BuffType::BySign) return value >= 0;
    // 100 is the neutral point and counts as up; 80 counts as down.
    if (type == BuffType::ByPercent) return value >= 100;
    return type != BuffType::Debuff;
}

Description describe(int buffID, int64_t value) {
    const Json config = MainPlayerModelEx::getInstance().buffs().getBuffConfig(buffID);
    // The lower two digits come first: 1530 fills in 30 and then 15.
    if (buffID == kTwoValueBuff)
        return {fillIn(config["buffDesc"].asText(), {value % 100, value / 100}), true};
    // Rounding down keeps a small loss negative: -50 becomes -1, where plain division would give 0
    // and isUp would take a signed buff for a gain. Hence it also comes before isUp.
    if (buffID == kHundredthsBuff) value = floorDiv(value, 100);
    const bool up = isUp(config["buffType"].as<BuffType>(), value);
    return {fillIn(config[up ? "buffDesc" : "debuffDesc"].asText("未知状态"), {value}), up};
}

}  // namespace

BuffIcon::BuffIcon(const SM_UpdateBuf& buff, Callback<> ranOut) : ranOut_(std::move(ranOut)) {
    setTag(buff.getBuffID());
    setContentSize(addLayout("csb/buffNode.csb").getContentSize());
    doLayout();
    setPictureIfKnown(find<Sprite>("img_buff"), fmt::format("buff_{}.png", buff.getFeature()));
    refresh(buff);
}

void BuffIcon::refresh(const SM_UpdateBuf& buff) {
    const Description description = describe(buff.getBuffID(), buff.getValueParam());
    showText(description.text);
    find("img_up").setVisible(description.up);
    find("img_down").setVisible(!description.up);
    // Without a positive duration the shade, and any countdown already running, stay as they are.
    if (buff.getDuration() > 0) unwindShade(buff.getDuration());
}

void BuffIcon::showText(std::string_view text) {
    Label& label = find<Label>("txt_tips");
    // Lifts the limit of an earlier text, so that the width measured below is that of the
    // unwrapped line. Only text wider than 220 is then wrapped.
    label.setTextAreaSize({});
    label.setString(text);
    if (label.getContentSize().width > kMaxTextWidth) label.setTextAreaSize({kMaxTextWidth, 0});
}

void BuffIcon::unwindShade(int seconds) {
    const Ref<RadialProgress> shade = find<RadialProgress>("sp_Shade");
    // A renewed buff drops its old countdown, whose end would otherwise still call ranOut_.
    // Renewed for 30 seconds with 10 left, it runs out after 30.
    stopAllActions();
    runAction(act::sequence(
        {act::progress(seconds, 100, 0, unowned([shade](double percent) { shade->setPercent(percent); })),
         act::call(ranOut_)}));
}
