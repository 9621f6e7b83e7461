/*
 * Shows the guild cart's rules and a start button, both hidden until the rules are there. They
 * come from the guild cache if it has them, otherwise they are requested and showRules runs on the
 * reply. Pressing the button only posts a request to the server.
 */
#include "app/views/guild/guildActivity/View_Guild_Biaoche.h"

#include <algorithm>

#include "app/Const.h"
#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "core/Requests.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/functions/Guild.h"

namespace {

constexpr ModuleID kCart = ModuleID::MODULE_ID_GUILD_BIAOCHE;

}  // namespace

void View_Guild_Biaoche::onEnter() {
    addLayout("csb/guildBiaoche/Guild_Style_desc.csb");
    auto& start = find<Button>("panel/btn_submit");
    start.setVisible(false);
    start.setTitleText("开始押镖");
    start.onClick(Sound::Click,
                  [] { JsonMsg_postToGameServer(kCart, GUILD_BIAOCHE_FUNCID::FUNC_SEND_CHOOSE_BIAOCHE); });
    // The server's left time reaches the page, which does not show it.
    start.find("info").setVisible(false);
    find("panel/panel_info").setVisible(false);
    if (MainPlayerModelEx::getInstance().guild().getGuilsBiaocheBaseInfo().present())
        showRules();
    else
        JsonMsg_postToGameServer(kCart, GUILD_BIAOCHE_FUNCID::FUNC_ID_SEND_BASECONFIG);
    onReply(kCart, GUILD_BIAOCHE_FUNCID::FUNC_ID_SEND_BASECONFIG, &View_Guild_Biaoche::showRules);
}

void View_Guild_Biaoche::showRules() {
    const Json rules = MainPlayerModelEx::getInstance().guild().getGuilsBiaocheBaseInfo()["RuleInfo"];
    // Without a rule text the page stays as it is, and on a fresh page the button stays hidden
    // too.
    if (!rules.isText() || rules.asText().empty()) return;
    find("panel/btn_submit").setVisible(true);
    auto& area = find<ScrollView>("panel/panel_info");
    area.setVisible(true);
    Node& inner = area.getInnerContainer();
    // Each reply runs this method again, so the former text has to go first.
    inner.removeAllChildren();
    const Size box = area.getContentSize();
    RichText& text = inner.add<RichText>(rules.asText(), Size{box.width, 0}, WordFonts::bigSize);
    // The inner area is never lower than the box. In a box 300 high, a text of 120 gives 300 and
    // one of 800 gives 800; placing the text's top at that height keeps short rules at the top
    // edge.
    const float height = std::max(box.height, text.getContentSize().height);
    area.setInnerContainerSize({box.width, height});
    text.setAnchorPoint(Anchor::TopLeft);
    text.setPosition({0, height});
    area.scrollToTop();
}
