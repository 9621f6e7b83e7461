/*
 * Keeps one icon per buff under a single parent node and finds it again by using the buff ID as
 * its tag. The layout's marker nodes are measured once on entry to give the slots, and each
 * addition or removal sets the icons into them anew in child order. At most one tooltip is open,
 * tracked with the shade that catches taps by two weak references.
 */
#include "app/views/hud/panels/ShowBuffView.h"

#include <algorithm>

#include "app/views/hud/panels/BuffIcon.h"
#include "core/MainPlayerModel.h"
#include "engine/scene/Director.h"
#include "protocol/messages/Status.h"

namespace {

constexpr int kCatcherTag = 111111;

}  // namespace

void ShowBuffView::onEnter() {
    icons_ = addLayout("csb/buffShowView.csb").find("panel_show");
    for (const Ref<Node>& marker : find("panel_di").getChildren()) slots_.push_back(marker->getBoundingBox());
    onNet<SM_UpdateBuf>(NetMsgID::SM_UPDATE_BUF, &ShowBuffView::onUpdateBuff);
    onNet<SM_DelBuf>(NetMsgID::SM_DEL_BUF, &ShowBuffView::onDelBuff);
}

void ShowBuffView::onUpdateBuff(const SM_UpdateBuf& buff) {
    if (buff.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (BuffIcon* icon = iconOf(buff.getBuffID())) {
        icon->refresh(buff);
    } else if (icons_->getChildrenCount() < std::ssize(slots_)) {
        // The count check keeps the icons from outnumbering the slots, which `placeIcons` relies
        // on when it indexes `slots_`.
        addIcon(buff);
    }
}

void ShowBuffView::onDelBuff(const SM_DelBuf& removal) {
    BuffIcon* icon = iconOf(removal.getBuffID());
    if (!icon || removal.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    // The shade is not part of the icon, so without this it would stay over the HUD after the icon
    // has gone.
    if (explained_.is(*icon)) closeTooltip();
    icon->removeFromParent();
    placeIcons();
}

void ShowBuffView::addIcon(const SM_UpdateBuf& buff) {
    BuffIcon& icon = icons_->add<BuffIcon>(buff, guarded(&ShowBuffView::closeTooltip));
    // Captures the ID, not the icon, so that `openTooltip` looks the icon up afresh.
    icon.find("panel").onClick(guarded([this, buffID = buff.getBuffID()] { openTooltip(buffID); }));
    placeIcons();
}

BuffIcon* ShowBuffView::iconOf(int buffID) const {
    return dynamic_cast<BuffIcon*>(icons_->getChildByTag(buffID));
}

void ShowBuffView::placeIcons() {
    const std::vector<Ref<Node>> icons = icons_->getChildren();
    // With no icons, the index `size() - 1` below would wrap around.
    if (icons.empty()) return;
    // A long row shrinks, rather than running under the button group beside it. Tooltips keep their size.
    const float scale = std::min(1.0f, getContentSize().width / slots_[icons.size() - 1].right());
    // If the view is 300 wide and the last used slot ends at 400, the row is scaled by 0.75. The
    // bubbles inside get 1 / 0.75, which cancels it.
    icons_->setScale(scale);
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->setPosition(slots_[i].origin);
        icons[i].as<BuffIcon>()->bubble().setScale(1 / scale);
    }
}

void ShowBuffView::openTooltip(int buffID) {
    // Clears the former tooltip and its shade first, so that shades do not pile up.
    closeTooltip();
    BuffIcon* icon = iconOf(buffID);
    if (!icon) return;
    icon->bubble().setVisible(true);
    explained_ = icon;
    // Under the icons, and centred on the view: twice the screen's size covers all of it.
    Node& catcher = addLayout("csb/buffBubble.csb", -1);
    catcher.setTag(kCatcherTag);
    const Size screen = Director::getInstance().getVisibleSize();
    Node& shade = catcher.find("panel");
    shade.setContentSize({screen.width * 2, screen.height * 2});
    shade.onClick(guarded(&ShowBuffView::closeTooltip));
    catcher_ = catcher;
}

void ShowBuffView::closeTooltip() {
    // Either node may be gone already, and the other is still dealt with.
    if (const Ref<BuffIcon> icon = explained_.lock()) icon->bubble().setVisible(false);
    if (const Ref<Node> catcher = catcher_.lock()) catcher->removeFromParent();
    explained_.reset();
}
