/*
 * Builds the markup of item confirmations and opens the boxes that ask them. The make functions
 * share one pattern, confirmation(), which joins coloured spans, so a change of wording there
 * reaches each of them. A day prompt is checked against a saved date before it opens, and its key
 * travels to the message box with the text. Of the two resource dialogs, one passes on just the
 * first missing item, while the other fills a loaded layout with icons and places it in a message
 * box.
 */
#include "app/views/common/boxes/MessageHelper.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "base/Clock.h"
#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "engine/services/UserDefault.h"
#include "engine/text/RichText.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"
#include "protocol/EquipPos.h"

namespace {

constexpr std::string_view kBreak = "</br>";

// `markup` goes in unescaped, so plain text that may hold markup characters has to be escaped
// before it gets here.
std::string span(std::string_view markup, std::string_view color = "0xFFFFE8AB") {
    return fmt::format("<font size='20' color='{}'>{}</font>", color, markup);
}

/// The item's name, then `warning` on a line of its own if there is one, then the question.
std::string confirmation(std::string_view action, std::string_view name, int quality,
                         std::string_view warning = {}) {
    std::string text = span(fmt::format("当前{}的物品是：", action));
    // Unescaped, a "<" in the name would be read as the start of a tag. The name alone takes the
    // colour of its quality.
    text += span(RichText::escape(name), EquipHexColor(quality));
    text += kBreak;
    if (!warning.empty()) text += span(warning) + std::string(kBreak);
    return text + span(fmt::format("是否确定{}？", action));
}

// The character's name leads the key, so characters on one device skip prompts separately. The
// check and the write both build their key here and so have to agree.
std::string preferenceKey(std::string_view promptKey) {
    return MainPlayerModel::getInstance().getName() + std::string(promptKey);
}

// The layout's own "entry" serves as a template: it is taken out of the row and cloned for each
// resource. The Ref keeps it alive once the row has let go of it.
void showMissing(Node& row, const std::vector<MessageHelper::MissingResource>& missing) {
    const Ref<Node> entryTemplate = row.find("entry");
    entryTemplate->removeFromParent();
    for (const auto& [itemID, count] : missing) {
        const auto item = LocalDataManager::getInstance().lookupItemInfo(itemID);
        const std::string picture = item ? fmt::format("itm{:04}.png", item->getPicID()) : "";
        // An unknown item, or one without a picture, gets no entry, so the row can show fewer than
        // `missing` holds. A picture ID of 57 is looked up as "itm0057.png".
        if (!item || !Theme::getInstance().hasPicture(picture)) continue;
        Node& entry = row.addChild(entryTemplate->clone());
        entry.find<Sprite>("icon").setPicture(picture);
        entry.find<Label>("count").setString(fmt::format(" X{}", count));
        entry.arrange();
    }
    row.arrange();
}

}  // namespace

namespace MessageHelper {

std::string makeDestroyItemTipRichText(std::string_view name, int quality) {
    return confirmation(ITEM_ACTION::DestroyItem, name, quality);
}

std::string makeDropItemTipRichText(std::string_view name, int quality) {
    return confirmation(ITEM_ACTION::DropItem, name, quality);
}

std::string makeDecomposeHeroTipRichText(std::string_view name, int quality) {
    return confirmation(ITEM_ACTION::DecomposeItem, name, quality);
}

std::string makeDecomposeHeroStoneTipRichText(std::string_view name, int quality) {
    return confirmation(ITEM_ACTION::DecomposeItem, name, quality,
                        fmt::format("（该英雄尚未招募，建议不要{}）", ITEM_ACTION::DecomposeItem));
}

std::string makeDecomposeItemTipRichText(std::string_view name, int quality, int subRace) {
    // The note for weapons follows the question, whereas a warning given to confirmation() stands
    // before it. The text ends with a break in both cases.
    std::string text = confirmation(ITEM_ACTION::DecomposeItem, name, quality) + std::string(kBreak);
    if (subRace == toInt(EquipPos::EQUIPPOS_WEAPON)) {
        text += span("（已注灵装备分解后灵石不再返还，请提前回收）") + std::string(kBreak);
    }
    return text;
}

bool isPromptSkippedToday(std::string_view promptKey) {
    // The saved value is a date and not a flag, so a skip lapses by itself when the day's text
    // changes.
    return UserDefault::getInstance().getStringForKey(preferenceKey(promptKey)) ==
           Clock::getInstance().todayText();
}

void skipPromptToday(std::string_view promptKey) {
    UserDefault::getInstance().setStringForKey(preferenceKey(promptKey), Clock::getInstance().todayText());
}

bool showDayPrompt(std::string promptKey, std::string text, Callback<> confirm, Callback<> cancel,
                   Node* parent) {
    return showDayPrompt(std::move(promptKey), std::move(text),
                         cancelAndConfirm(std::move(confirm), std::move(cancel)), parent);
}

bool showDayPrompt(std::string promptKey, std::string text, std::vector<ButtonInfo> buttons, Node* parent) {
    // The buttons are dropped here without a call, so whoever asked has to run the action itself
    // on false.
    if (isPromptSkippedToday(promptKey)) return false;
    MessageBoxView::showMessageBoxView({.text = std::move(text),
                                        .isRichText = true,
                                        .buttonsInfo = std::move(buttons),
                                        .promptKey = std::move(promptKey)},
                                       parent);
    return true;
}

void buyLessResDialog(const std::vector<MissingResource>& missing) {
    if (!missing.empty()) showLessResDialog(missing.front().itemID, {}, false);
}

void buyLessResDialogEx(int64_t ingots, const std::vector<MissingResource>& missing, Callback<> confirm,
                        bool ingotsOnly, Node* parent) {
    const Ref<Node> layout = loadLayout("csb/equip_dlg_noResStrengthen.csb");
    // The layout holds two variants of the content. The chosen one is detached so that the message
    // box can take it as its panel.
    const Ref<Node> content = layout->find(ingotsOnly ? "layout_yb" : "layout_by");
    content->removeFromParent();
    Label& price = content->find<Label>("info_2");
    price.setString(fmt::format(" {} ", ingots));
    price.getParent()->arrange();
    showMissing(content->find("res"), missing);
    content->doLayout();
    MessageBoxView::showMessageBoxView(
        {.externalContentPanel = content, .buttonsInfo = cancelAndConfirm(std::move(confirm))}, parent);
}

}  // namespace MessageHelper
