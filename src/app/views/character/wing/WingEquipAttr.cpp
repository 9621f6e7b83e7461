/*
 * Lays a panel with a title and two blocks of markup over the screen and closes it when a touch
 * ends or is cancelled.
 */
#include "app/views/character/wing/WingEquipAttr.h"

#include "app/Const.h"
#include "app/views/common/Placing.h"
#include "core/HTMLLabel.h"

namespace {

constexpr int kAboveTheTab = 1000;

}  // namespace

void WingEquipAttr::attachTo(Node& parent, Vec2 point) {
    addOverScreen(parent, this, kAboveTheTab);
    // The view has to be added first: onEnter loads the layout that holds the panel, and the
    // conversion through world space depends on the view's place in the tree.
    find("panel_effect").setPosition(convertToNodeSpace(parent.convertToWorldSpace(point)));
}

void WingEquipAttr::onEnter() {
    addLayout("csb/equip/EquipSuitAttr.csb");
    // Without a title the layout's own text stays.
    if (!title_.empty()) find<Label>("lab_title").setString(title_);
    Node& list = find("list_effects");
    for (const std::string& block : blocks_)
        list.addChild(HTMLLabel::create(block, {list.getContentSize().width, 0}, WordFonts::defaultBigSize));
    list.arrange();
    find("panel_touch").onTouch(guarded([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) close();
    }));
}
