#include "app/views/activities/centre/ActivityPage.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/activities/centre/ActivityYanhuaEnterView.h"
#include "app/views/common/items/PrizeStrip.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Attribute.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace {

/// The heading and two lines of text.
constexpr float kLeastRuleHeight = 84;
/// A prize's cell in the strip, its item in the middle.
constexpr Size kPrizeCell{75, 75};

}  // namespace

void ActivityPage::onEnter() {
    View::onEnter();
    addLayout("csb/Activity/Activity_New_Style.csb");
    // A drag carries the prizes past an end, from which they spring back.
    strip_ = &find("ListView_Prize")
                  .add<PrizeStrip>(PrizeStripOptions{.spacing = StripSpacing::WholeCells, .bounces = true});
    find("Row_Level").setVisible(kind_.gate);
    find("Row_OpenTime").setVisible(kind_.openTime != nullptr);
    find("Row_LeftTimes").setVisible(kind_.left != nullptr);
    find("Row_NeedItem").setVisible(false);
    find("Node_PrizeBlock").setVisible(kind_.prizes != nullptr);
    // Without prizes the blocks and the way in stand together in the middle of the page, rather than leaving
    // a third of it blank between the rules and the button.
    if (!kind_.prizes) {
        find("Node_Gap").setVisible(false);
        find("Node_Column").configure(Attribute("align", "center"));
    }
    find("Node_Leaders").setVisible(kind_.leaders);
    find("Button_Enter").onClick(Sound::Click, guarded([this] {
                                     if (enterTap_) return enterTap_();
                                     enterActivity();
                                 }));
}

Button& ActivityPage::enterButton() const {
    return find<Button>("Panel_Entry/Button_Enter");
}

bool ActivityPage::levelReached() const {
    return MainPlayerModel::getInstance().getLevel() >= row_["NeedLevel"].asInt();
}

void ActivityPage::setCounter(std::string_view text) {
    find("Row_LeftTimes").setVisible(true);
    find<Label>("Text_LeftTimes").setString(text);
}

void ActivityPage::setRule(std::string_view markup) {
    find<RichText>("Text_Rule").setString(markup);
    scrollRule();
}

void ActivityPage::scrollRule() {
    auto& scroll = find<ScrollView>("Scroll_Rule");
    const Size view = scroll.getContentSize();
    scroll.setInnerContainerSize(
        {view.width, std::max(view.height, find("Text_Rule").getContentSize().height)});
    scroll.scrollToTop();
}

void ActivityPage::fill(const Json& row) {
    const bool cached = row[kind_.cache].present();
    if (!cached && kind_.uncached == Uncached::Nothing) return;
    row_ = row;
    const Json detail = cache();
    const std::string title = row["ListItemName"].asText();
    find<RichText>("Text_Title").setString(kind_.richTitle ? title : RichText::escape(title));
    if (kind_.gate) fillGate();
    if (!cached && kind_.uncached == Uncached::TitleAndGate) return;
    if (kind_.openTime) find<Label>("Text_OpenTime").setString(detail[kind_.openTime].asText());
    if (kind_.left) {
        setCounter(fmt::format("{}/{}", detail[kind_.left].asInt(), detail[kind_.most].asInt()));
    }
    Button& enter = enterButton();
    switch (kind_.enterGate) {
        case EnterGate::Status: enter.setEnabled(detail["Status"] != 0); break;
        case EnterGate::LeftTimes: enter.setEnabled(detail[kind_.left] != 0); break;
        case EnterGate::Kept: break;
    }
    setRule(detail[kind_.desc].asText());
    if (kind_.prizes) fillPrizes(detail[kind_.prizes]);
    if (kind_.fill) kind_.fill(*this, row);
    fitRule();
}

void ActivityPage::fitRule() {
    // The box asks for its text's height, and the column gives it no more than the other blocks leave.
    Node& panel = find("Panel_Rule");
    Node& gap = find("Node_Gap");
    Node& column = find("Node_Column");
    gap.setVisible(kind_.prizes != nullptr);
    const float margins = panel.getContentSize().height - find("Scroll_Rule").getContentSize().height;
    const float text = find("Text_Rule").getContentSize().height + margins;
    panel.setContentSize({panel.getContentSize().width, std::max(kLeastRuleHeight, text)});
    column.arrange();
    // The gap under the prizes shares the room left evenly with the box; where that share would cut the
    // rule's lines, as under many lines of times, the box takes all of it and the way in keeps to the foot.
    if (gap.isVisible() && panel.getContentSize().height + 0.5F < text) {
        gap.setVisible(false);
        panel.followLayout();
        column.arrange();
    }
    scrollRule();
}

void ActivityPage::fillGate() {
    const int needed = row_["NeedLevel"].asInt();
    const bool reached = levelReached();
    Label& level = find<Label>("Row_Level/Text_NeedLevel");
    level.setNumber(needed);
    level.setTextColor(reached ? TextColor::cl_green_1 : TextColor::cl_red);
    find("Panel_Entry").setVisible(reached);
    find("Panel_NoEntry").setVisible(!reached);
    find<Label>("Panel_NoEntry/Text_NeedLevel").setString(fmt::format("{}级开启", needed));
}

void ActivityPage::fillPrizes(const Json& records) {
    Json prizes = Json::array();
    for (const Json record : records) prizes.push(Json::object({{"id", record["ItemID"]}}));
    strip_->setPrizes(Prize::listFrom(prizes), {.side = 72}, kPrizeCell);
}

void ActivityPage::enterActivity() const {
    JsonMsg_postToGameServer(kind_.module, kind_.enter, kind_.payloadFor(kind_.enterPayload, row_));
}

void ActivityPage::openEntryDialog() {
    addOverCentre(make<ActivityYanhuaEnterView>(row_["ListItemID"].asInt()));
}

Node* ActivityPage::centre() {
    Node* window = this;
    while (window && !dynamic_cast<Window*>(window)) window = window->getParent();
    return window;
}

void ActivityPage::addOverCentre(const Ref<Node>& dialog) {
    if (Node* window = centre()) window->addChild(dialog, 100);
}
