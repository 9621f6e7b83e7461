/*
 * Builds the war panel from three sources: the list of wars given at construction, the wars' base
 * details and their changing state, the last two asked of the server. Opening requests the
 * details, registers the replies and selects a row; selecting shows that war's content, made on
 * first need, and asks for its changes. Details and content can arrive in either order, so
 * `buildContent` runs after both events and does its work once both are there. Contents stay as
 * children of one area, tagged with their module, and are hidden while another shows.
 */
#include "app/views/bosses/KuaFuZhan/KuaFuZhanView.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/doll/AvatarString.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/functions/Bosses.h"

using enum ModuleID;

namespace {

struct War {
    ModuleID module;
    const char* layout;
    /// Whether its enter button closes the panel: the castle siege's leaves it open.
    bool closesOnEnter;
};

constexpr std::array kWars{
    War{MODULE_ID_JUMPAREA_FIGHTING, "csb/kuaFuZhan/KuaFuLuanDou", true},
    War{MODULE_ID_JUMPAREA_VLG, "csb/kuaFuZhan/KuaFuGongcheng", false},
    War{MODULE_ID_JUMPAREA_ATTACK_DEFENCE, "csb/kuaFuZhan/KuaFuGongFang", true},
    War{MODULE_ID_JUMPAREA_DIG_MINE, "csb/kuaFuZhan/KuaFuGongFang", true},
};

// Null for a module that has no entry in the table, which the callers take as nothing to show.
const War* warOf(ModuleID module) {
    for (const War& war : kWars) {
        if (war.module == module) return &war;
    }
    return nullptr;
}

constexpr float kPrizeSide = 85;
constexpr const char* kSeats[] = {"Chief", "Manager1", "Manager2"};
constexpr const char* kSeatFields[] = {"VLGGuildChief", "VLGGuildManager1", "VLGGuildManager2"};
/// The seats draw the hair over the weapon.
constexpr FigureLayer kSeatLayers[] = {
    {FigurePart::Wing}, {FigurePart::Body}, {FigurePart::Weapon}, {FigurePart::Hair}};
constexpr float kFigureScale = 0.6f;

void setRules(Node& content, const Json& markup) {
    auto& scroll = content.find<ScrollView>("ScrollView_Rule");
    scroll.removeAllChildren();
    const Size view = scroll.getContentSize();
    auto& rule = scroll.add<RichText>(markup.asText());
    rule.setFontSize(WordFonts::defaultBigSize);
    rule.setTextColor(TextColor::cl_color_1);
    rule.setTextAreaSize({view.width, 0});
    // The inner area is at least as high as the view, so short rules start at its top: in a view
    // of 400, a text of 150 hangs from y 400, while one of 900 makes the area 900 high and
    // scrolls.
    const float height = std::max(view.height, rule.getContentSize().height);
    scroll.setInnerContainerSize({view.width, height});
    rule.setAnchorPoint(Anchor::TopLeft);
    rule.setPosition({0, height});
    scroll.scrollToTop();
}

void fillPrizes(Node& content, const Json& prizes) {
    auto& row = content.find<ListView>("ListView_Prize");
    row.removeAllItems();
    for (const Json record : prizes) {
        // The row ends at the first prize that the static data lacks.
        if (!LocalDataManager::getInstance().lookupItemInfo(record["ItemID"].asInt())) break;
        const Prize prize{.id = record["ItemID"].asInt(), .quality = record["QualityLv"].asInt()};
        auto slot = make<Node>();
        slot->setContentSize({kPrizeSide, kPrizeSide});
        PrizeCell::showIn(*slot, prize, {.side = kPrizeSide});
        row.pushBackItem(slot);
    }
    row.refreshView();
    row.scrollToPercent(0);
}

/// A seat's head, held or vacant, anchored at its top, under the badge of the seat's post.
Ref<Node> loadHead(std::string_view layout, int seat) {
    Ref<Node> head = loadLayout(layout);
    head->setAnchorPoint(Anchor::Top);
    head->find("Text_ChiefBadge").setVisible(seat == 0);
    head->find("Text_ManagerBadge").setVisible(seat != 0);
    return head;
}

/// A seat's head: the post's badge, the figure and the name; or the post's badge over the vacant seat.
Ref<Node> makeHead(int seat, const Json& text) {
    const auto holder = AvatarString::parse(text.asText());
    if (!holder) return loadHead("csb/Activity/Velgard_guild_noPlayer", seat);
    Ref<Node> head = loadHead("csb/Activity/Velgard_guild_head", seat);
    auto& name = head->find<Label>("Text_Name");
    name.setString(holder->name);
    // The chief's name keeps the layout's colour.
    if (seat != 0) name.setTextColor(TextColor::cl_white);
    Node& body = head->find("Node_Body");
    auto& figure = body.add<RoleFigure>();
    figure.showLook(holder->look, kSeatLayers);
    figure.setScale(kFigureScale);
    figure.setPosition({body.getContentSize().width / 2, body.getContentSize().height / 2});
    return head;
}

}  // namespace

KuaFuZhanView::KuaFuZhanView(Json wars)
    : Window({.underGuide = UnderGuide::Stay}), activityBaseData_(std::move(wars)) {
    setName("KuaFuZhanView");
}

Json& KuaFuZhanView::baseOf(ModuleID module) {
    switch (module) {
        case MODULE_ID_JUMPAREA_VLG: return gongChengBaseInfo_;
        case MODULE_ID_JUMPAREA_ATTACK_DEFENCE: return gongFangBaseInfo_;
        case MODULE_ID_JUMPAREA_DIG_MINE: return caiKuangBaseInfo_;
        // The fighting module's copy also answers for modules outside the table; `buildContent`
        // stops at those before using it.
        default: return luanDouBaseInfo_;
    }
}

// Finds a war's content by the module tag that `showContent` gave it; null until that war has been
// shown.
Node* KuaFuZhanView::contentOf(ModuleID module) const {
    return find("Panel_Content").getChildByTag(toInt(module));
}

void KuaFuZhanView::onOpen() {
    // Details kept from an earlier opening are dropped, so nothing is built from them before the
    // new replies come.
    luanDouBaseInfo_ = gongChengBaseInfo_ = gongFangBaseInfo_ = caiKuangBaseInfo_ = Json();
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    addLayout("csb/kuaFuZhan/KuaFuZhanView");
    find("Panel_GameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("Button_Close").onClick("sound/113.mp3", guarded([this] { close(); }));
    for (const War& war : kWars)
        JsonMsg_postToGameServer(war.module, JUMPAREA_FUNCID::FUNC_ID_SEND_BASECONFIG);
    // The requests are out before a forced guide turns the panel away.
    if (View_Guide::isGuide()) return close();

    for (const War& war : kWars) {
        const ModuleID module = war.module;
        onReply(module, JUMPAREA_FUNCID::FUNC_ID_SEND_BASECONFIG, guarded([this, module](const Json& base) {
                    // The panel keeps a copy of its own. Details that come before their war was
                    // shown are only stored here, and `showContent` builds from them later.
                    baseOf(module) = base.clone();
                    if (contentOf(module)) buildContent(module);
                }));
        onReply(module, JUMPAREA_FUNCID::FUNC_ID_SEND_CHANGEINFO,
                guarded([this, module](const Json& change) { updateContent(module, change); }));
    }

    auto& list = find<ListView>("ListView_War");
    list.removeAllItems();
    int index = 0;
    for (const Json war : activityBaseData_) {
        Ref<Node> row = loadLayout("csb/kuaFuZhan/KuaFuListCell");
        // The tag carries the war's module to `selectGroup`, which opens the content by it.
        row->setTag(war["ModuleID"].asInt());
        row->setName(fmt::format("war_{}", index));
        row->find<Label>("lab_name").setString(war["ListItemName"].asText());
        row->onClick("sound/112.mp3", guarded([this, index] {
                         // A tap on the row already chosen does nothing, so it sends no further
                         // request.
                         if (index != curSelectedGroupIndex_) selectGroup(index);
                     }));
        list.pushBackItem(row);
        ++index;
    }
    list.refreshView();
    selectGroup(curSelectedGroupIndex_);
}

void KuaFuZhanView::selectGroup(int index) {
    curSelectedGroupIndex_ = index;
    auto& list = find<ListView>("ListView_War");
    Node* chosen = list.getItem(index);
    // No row at the index, as with an empty list, leaves the area as it was.
    if (!chosen) return;
    for (const Ref<Node>& row : list.getItems()) {
        // Rows are compared by module tag, so two rows of one module would light up together.
        const bool selected = row->getTag() == chosen->getTag();
        row->find<Label>("lab_name")
            .setTextColor(selected ? GameColorDefine::White : GameColorDefine::GroupName);
        row->find("img_normal").setVisible(!selected);
        row->find("img_selected").setVisible(selected);
    }
    list.scrollToItem(index);
    showContent(static_cast<ModuleID>(chosen->getTag()));
}

void KuaFuZhanView::showContent(ModuleID module) {
    Node& area = find("Panel_Content");
    // The contents are hidden first, so a module that the table lacks leaves the area empty rather
    // than showing the last war.
    for (const Ref<Node>& content : area.getChildren()) content->setVisible(false);
    const War* war = warOf(module);
    if (!war) return;
    if (Node* content = contentOf(module)) {
        content->setVisible(true);
    } else {
        // The tag must be set before `buildContent`, which looks the content up by it.
        area.addChild(loadLayout(war->layout), 0, toInt(module));
        buildContent(module);
    }
    // Asked at each showing, also of kept content, because changes are not stored: `updateContent`
    // drops those for a war without content.
    JsonMsg_postToGameServer(module, JUMPAREA_FUNCID::FUNC_ID_SEND_CHANGEINFO);
}

void KuaFuZhanView::buildContent(ModuleID module) {
    const Json base = baseOf(module);
    Node* content = contentOf(module);
    const War* war = warOf(module);
    // Runs from the details' reply and from `showContent`; the earlier of the two stops here for
    // want of the other. It may run again on the same content, so the texts and prizes it adds
    // below replace those that stood there.
    if (base.absent() || !content || !war) return;
    const bool closes = war->closesOnEnter;
    content->find<Button>("Button_Enter").onClick(Sound::Click, guarded([this, module, closes] {
                                                      JsonMsg_postToGameServer(
                                                          module, JUMPAREA_FUNCID::FUNC_ID_ENTER_ACTIVITY);
                                                      if (closes) close();
                                                  }));
    // Three wars show their rules in place, and the fighting one its prizes too; the castle siege
    // alone has a prize text and a rule button.
    if (module != MODULE_ID_JUMPAREA_VLG) {
        setRules(*content, base["RuleInfo"]);
        if (module == MODULE_ID_JUMPAREA_FIGHTING) fillPrizes(*content, base["PrizeList"]);
        return;
    }
    auto& prizeInfo = content->find<Label>("Text_PrizeInfo");
    Node& prizeParent = *prizeInfo.getParent();
    // Without this, a repeated reply would lay a second text over the first.
    prizeParent.removeChildByName("rich_prizeInfo");
    auto& prizes = prizeParent.add<RichText>(base["PrizeInfo"].asText());
    prizes.setName("rich_prizeInfo");
    prizes.setFontSize(WordFonts::defaultBigSize);
    prizes.setTextColor(TextColor::cl_color_1);
    // The label serves as a template: the rich text takes its width, anchor and position.
    prizes.setTextAreaSize({prizeInfo.getContentSize().width, 0});
    prizes.setAnchorPoint(prizeInfo.getAnchorPoint());
    prizes.setPosition(prizeInfo.getPosition());
    const std::string rules = base["VLGWarRuleInfo"].asText();
    // The handler holds its own copy of the rules, so it needs neither the panel nor the reply.
    content->find("Button_Rule").onClick(Sound::Click, unowned([rules] {
                                             RuleInfoView::showRuleInfoView(rules, nullptr, {}, "规则说明");
                                         }));
}

void KuaFuZhanView::updateContent(ModuleID module, const Json& change) {
    Node* content = contentOf(module);
    if (!content) return;
    if (module != MODULE_ID_JUMPAREA_VLG) {
        content->find<Button>("Button_Enter").setEnabled(change["CanGoTo"] != 0);
        return;
    }
    const std::string guild = change["VLGGuildName"].asText();
    // A castle that nobody holds names no guild, rather than the one that held it last.
    content->find<Label>("Text_GuildName").setString(guild);
    for (int seat = 0; seat < 3; ++seat) {
        Node& node = content->find(fmt::format("Node_{}", kSeats[seat]));
        node.removeAllChildren();
        // Without a guild the seats are made vacant, even if the change still names holders.
        Ref<Node> head = makeHead(seat, guild.empty() ? Json() : change[kSeatFields[seat]]);
        // The head is anchored at its top, so this hangs it from the seat's upper edge, centred.
        head->setPosition({node.getContentSize().width / 2, node.getContentSize().height});
        node.addChild(head);
    }
}
