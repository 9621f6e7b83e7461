/*
 * Shows the chapters of one degree in numbered slots, with an animation on the current one, a
 * passed mark on earlier ones and a lock on later ones. onEnter adds the layout and the tap
 * handlers, so it must run before show, which looks up nodes in that layout. show may be called
 * again with newer data; it renews current_ and degree_, which the handlers read when a tap comes.
 */
#include "app/views/dungeons/TrainingHouse/TrainingHouseMapView.h"

#include <fmt/core.h>

#include "app/views/common/Effects.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseStages.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr std::string_view kCurrent = "csb/Animation/liangongfang/Effect_LianGongFang_UI.csb";
constexpr std::string_view kDegreeTabs[] = {"ordinary", "nightmare", "infernal"};

}  // namespace

void TrainingHouseMapView::onEnter() {
    addLayout("csb/TrainingHouse/TrainingHouseMapView.csb");
    find("btn_back").onClick(Sound::Click, guarded([this] { setVisible(false); }));
    for (int slot = 1;; ++slot) {
        // Slots are counted up until a name is missing, so their numbers in the layout must run
        // without a gap.
        Node* chapter = tryFind(fmt::format("Panel_Content/Panel_{}", slot));
        if (!chapter) break;
        chapter->find("img_fight").setVisible(false);
        chapter->onClick(guarded([this, slot] {
            // current_ is read at the time of the tap, so a chapter stops giving the tip once show
            // has moved the current one up to it.
            if (slot <= current_) return;
            AudioManager::getInstance().playSoundEffect("sound/113.mp3");
            showTip("通关上一章节后解锁！");
        }));
    }
    for (int tab = 1; tab <= 3; ++tab) {
        find(fmt::format("tabs/Panel_{}", tab)).onClick(guarded([this, tab] {
            if (tab <= degree_) return;
            AudioManager::getInstance().playSoundEffect(Sound::Click);
            showTip("通关上一难度后解锁！");
        }));
    }
}

void TrainingHouseMapView::show(const Json& phaselist, int chapter) {
    const TrainingHouseStages::DegreeChapters shown =
        TrainingHouseStages::chaptersOfDegree(phaselist, chapter);
    current_ = shown.current;
    degree_ = shown.degree;
    setVisible(true);
    for (int slot = 1;; ++slot) {
        Node* place = tryFind(fmt::format("Panel_Content/Panel_{}", slot));
        if (!place) break;
        const bool used = slot <= static_cast<int>(shown.chapters.size());
        place->setVisible(used);
        if (!used) continue;
        // The chapters found are positions in phaselist counted from 1. With 4, 5 and 6 found,
        // slot 2 holds 5 and reads element 4.
        const Json record = phaselist[shown.chapters[slot - 1] - 1];
        Node& mark = place->find("img_fight");
        Node* animation = place->getChildByName("ani_current");
        // The animation is made the first time a slot becomes current and found by name
        // afterwards, so repeated calls add no second one. If it cannot be made, the slot goes
        // without.
        if (slot == current_ && !animation) {
            if (const Ref<Node> effect = createTimeline_repeatePlay(kCurrent)) {
                effect->setName("ani_current");
                effect->setPosition(mark.getPosition());
                place->addChild(effect);
                animation = effect.get();
            }
        }
        // An animation left on a slot that is no longer current is hidden, not removed.
        if (animation) animation->setVisible(slot == current_);
        place->find("img_lcok").setVisible(slot > current_);
        place->find("Image_passed").setVisible(slot < current_);
        TrainingHouseStages::showChapterName(place->find<Sprite>("Image_name"), record["pic"].asInt());
        place->find<Sprite>("Image_diff")
            .setPicture(TrainingHouseStages::degreePicture(record["degree"].asInt()));
    }
    for (int tab = 1; tab <= 3; ++tab) {
        // The current degree's tab takes the picture ending in 02, the others 01: degree 2 gives
        // ui_exercise_nightmare_02.png.
        find<Image>(fmt::format("tabs/Panel_{}/img_bg", tab))
            .setPicture(fmt::format("ui_exercise_{}_0{}.png", kDegreeTabs[tab - 1], tab == degree_ ? 2 : 1));
    }
}
