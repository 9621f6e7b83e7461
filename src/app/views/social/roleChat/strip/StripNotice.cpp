/*
 * Shows a server notice above the chat, with an optional glow. Each reply goes to `updateRoit`,
 * which clears the old text, then hides the panel, shows a fixed text or starts a count-down. The
 * count-down shares `format_` and `left_` between its ticks and draws through `showText`.
 */
#include "app/views/social/roleChat/strip/StripNotice.h"

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/Effects.h"
#include "core/HTMLLabel.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr float kFontSize = 15;
/// Where the count-down's time goes in the server's text.
constexpr std::string_view kPlaceholder = "%s";

}  // namespace

void StripNotice::onEnter() {
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_MSG_ABOVE_CHATBOX, &StripNotice::updateRoit);
}

void StripNotice::updateRoit(const Json& notice) {
    Node& panel = root().find("panel_roit");
    Node* desc = panel.tryFind("panel_desc");
    if (!desc) return;
    panel.setVisible(true);
    desc->removeAllChildren();
    switch (notice["msgtype"].asInt()) {
        case 0:
            countdown_.cancel();
            panel.setVisible(false);
            break;
        case 1:
            countdown_.cancel();
            showText(notice["msg"].asText());
            break;
        case 2:
            countdown_.cancel();
            format_ = notice["msg"].asText();
            left_ = notice["param"].asInt64();
            countDown();
            break;
        default: break;
    }
    Node& effect = panel.find("aniNode");
    // A missing `effecttype` reads as -1, which leaves the present glow as it is; only 0 and 1
    // change it.
    const int effecttype = notice["effecttype"].asInt(-1);
    if (effecttype == 1) {
        effect.removeAllChildren();
        if (const Ref<Node> glow =
                createTimeline_repeatePlay("csb/Animation/activity_tooltip/activity_tooltip01.csb"))
            effect.addChild(glow);
    } else if (effecttype == 0) {
        effect.removeAllChildren();
    }
}

void StripNotice::showText(const std::string& markup) {
    Node& desc = root().find("panel_roit").find("panel_desc");
    desc.removeAllChildren();
    desc.addChild(HTMLLabel::createWithC4B(markup, {}, kFontSize, TextColor::cl_chat_color)).centerInParent();
}

// The server's text is no format: only its one placeholder takes the time.
void StripNotice::countDown() {
    // Stops without redrawing, so the last time drawn stays. From 2 the ticks draw 2, then 1, then
    // end here; a start at zero draws no text.
    if (left_ <= 0) return countdown_.cancel();
    std::string text = format_;
    const std::string time = Time_sencondToHHMMSS(left_);
    if (const size_t at = text.find(kPlaceholder); at != std::string::npos) {
        text.replace(at, kPlaceholder.size(), time);
    } else {
        text += time;
    }
    showText(text);
    --left_;
    // Only the first call starts the timer, and later calls come from it. `updateRoit` cancels a
    // former one first, so a new count-down gets a full second before its first tick.
    if (!countdown_.isLive()) countdown_ = every(1, guarded([this](double) { countDown(); }));
}
