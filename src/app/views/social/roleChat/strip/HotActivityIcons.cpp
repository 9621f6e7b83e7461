/*
 * Keeps one icon cell for each activity that is switched on, in a row that grows and shrinks with
 * them. A local message drives it: updateHotActivityInfo decides between adding and removing, and
 * both end in fitWidth, which lays the cells out anew. The button id, kept as the cell's tag, ties
 * together the message, the cell and the notice that a tap sends to the server.
 */
#include "app/views/social/roleChat/strip/HotActivityIcons.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kCaptionDrop = 16;
constexpr Color kCaptionColor{252, 235, 118};

Node* cellOf(const Node& list, int btnid) {
    for (const Ref<Node>& cell : list.getChildren()) {
        if (cell->getTag() == btnid) return cell.get();
    }
    return nullptr;
}

}  // namespace

void HotActivityIcons::onEnter() {
    activity_list_ = root().find("ListView_1");
    activity_list_->setContentSize({0, kCellHeight});
    onKiv(LocalMsgID::LM_HOTACTIVITY_INFO, &HotActivityIcons::updateHotActivityInfo);
}

void HotActivityIcons::updateHotActivityInfo(const Json& info) {
    // An activity needs all three: a module id, that module's switch open, and status 1. Anything
    // else, a message without a module id included, removes the cell with that button id.
    const bool on = info.has("moduleid") &&
                    Model_ModuleSwitch::isOpen(info["moduleid"].as<Module_Switch_ID>()) &&
                    info["status"].asInt() == 1;
    if (on) return addActivity(info);
    removeActivity(info["btnid"].asInt());
}

void HotActivityIcons::addActivity(const Json& info) {
    const int btnid = info["btnid"].asInt();
    // A cell already there stays as it is, so a repeated message makes no second icon and does not
    // change the picture, caption or effect.
    if (cellOf(*activity_list_, btnid)) return;
    const auto cell = make<Node>();
    cell->setName(fmt::format("activity_{}", btnid));
    cell->setContentSize({kCellWidth, kCellHeight});
    std::string picture = fmt::format("active_activity_icon_{}.png", info["ico"].asInt());
    // Without an icon number, or when the theme lacks that picture, the cell shows picture 0
    // instead.
    if (!info.has("ico") || !Theme::getInstance().hasPicture(picture)) picture = "active_activity_icon_0.png";
    Node& icon = cell->addChild(make<Sprite>(picture));
    icon.setName("icon");
    icon.centerInParent();
    if (info.has("caption")) {
        auto& caption = cell->addChild(make<Label>(info["caption"].asText(), 16));
        caption.setTextColor(kCaptionColor);
        caption.enableOutline(Color{0, 0, 0}, 0.6f);
        // In a cell of 56 by 60 the caption is centred at 28, 14.
        caption.setPosition({kCellWidth / 2, kCellHeight / 2 - kCaptionDrop});
    }
    const std::string effect =
        fmt::format("csb/Animation/activity_icon/Effect_active_icon_{}.csb", info["effect"].asInt());
    if (info.has("effect")) {
        if (const Ref<Node> glow = createTimeline_repeatePlay(effect)) {
            cell->addChild(glow).setName("effect");
            glow->setPosition({kCellWidth / 2, kCellHeight / 2});
        }
    }
    // The handler belongs to the cell, so it holds the cell weakly; a strong reference would keep
    // the cell alive through its own handler.
    cell->onTouch(unowned([btnid, weak = Weak<Node>(*cell)](TouchPhase phase, const Touch&) {
        const Ref<Node> touched = weak.lock();
        if (!touched) return;
        Node& image = touched->find("icon");
        if (phase == TouchPhase::Began) return image.setScale(kPressedScale);
        if (phase == TouchPhase::Moved) return;
        // Reached when the touch ends in whatever way: the icon shrinks back and the effect goes
        // for good, while the sound and the notice need a proper Ended.
        image.setScale(1);
        touched->removeChildByName("effect");
        if (phase != TouchPhase::Ended) return;
        AudioManager::getInstance().playSoundEffect(Sound::Tab);
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_ACTION_NOTIFY,
                                 Json::object({{"btnid", btnid}}));
    }));
    // The touch is passed on, so that a drag which starts on an icon can still reach what lies
    // behind it.
    cell->setSwallowTouches(false);
    // cellOf finds cells by this tag, so without it neither the check for duplicates nor the
    // removal would work.
    cell->setTag(btnid);
    activity_list_->addChild(cell);
    // Called after the cell is in the list, as the width is counted from the list's children.
    fitWidth();
}

void HotActivityIcons::removeActivity(int btnid) {
    Node* cell = cellOf(*activity_list_, btnid);
    if (!cell) return;
    cell->removeFromParent();
    fitWidth();
}

// Cells lie side by side from the left; the row shows four and a bit at most.
void HotActivityIcons::fitWidth() {
    float x = 0;
    for (const Ref<Node>& cell : activity_list_->getChildren()) {
        // A cell that is not running or has left the list takes no place, so the others close up
        // over it.
        if (!cell->isRunning() || cell->getParent() != activity_list_.get()) continue;
        cell->setPosition({x, 0});
        x += kCellWidth;
    }
    // Three cells make the row 168 wide; five would need 280 and are held at 252.
    activity_list_->setContentSize({std::min(kWidest, x), kCellHeight});
}
