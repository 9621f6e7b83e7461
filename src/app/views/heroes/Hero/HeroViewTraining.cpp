/*
 * Builds the training page on demand, passes the server's training messages to it and shows the
 * preview of the next training level. Messages that arrive before the page exists are mostly
 * dropped, because opening the tab refreshes it anyway. The preview takes one of two forms,
 * depending on the hero's quality.
 */
#include "app/views/heroes/Hero/HeroView.h"

#include <fmt/core.h>

#include "app/models/HeroCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/heroes/Hero/HeroRedDots.h"
#include "app/views/heroes/Hero/HeroTrainPage.h"
#include "app/views/heroes/Hero/HeroUpgradePreview.h"
#include "app/views/heroes/Hero/HeroViewParts.h"
#include "app/views/stage/View_Guide.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

using namespace HeroViewParts;

Ref<HeroTrainPage> HeroView::trainPage() {
    Ref<HeroTrainPage> page = trainPage_.lock();
    if (page) return page;
    page = find("Node_HeroTrainInfo").add<HeroTrainPage>();
    // The hero is set before the guide is asked for, so the page already has its hero by then.
    page->setHero(heroID_);
    if (isNeedGuide_) {
        // Cleared here so that the hint is asked for once, by the first page built.
        isNeedGuide_ = false;
        page->askForGuide();
    }
    trainPage_ = page;
    return page;
}

void HeroView::updateTrainInfoRedDotDisplay() {
    const Ref<TabButton> tab = trainTab_.lock();
    if (!tab) return;
    tab->setRedPointVisible(!View_Guide::isGuide() && find("panel_HeroDetailInfo").isVisible() &&
                            tab->isVisible() && heroID_ != 0 &&
                            HeroRedDots::checkSingleHeroCanTrain(heroID_));
}

// Renews the dot whether or not the page exists, redraws the page only while it is on view, and
// plays the success effect if the page reports one.
void HeroView::onHeroTrainingInfo() {
    if (!find("panel_HeroDetailInfo").isVisible()) return;
    updateTrainInfoRedDotDisplay();
    const Ref<HeroTrainPage> page = trainPage_.lock();
    if (!page) return;
    if (isPageShown(4)) page->onHeroTrainingInfo();
    // With no hero shown, takeSuccess is not called at all.
    if (heroID_ == 0 || !page->takeSuccess()) return;
    AudioManager::getInstance().playSoundEffect("sound/CS7.mp3");
    // The effect may fail to load; then only the sound is played.
    if (const Ref<Node> success =
            createTimeline_autoRmoveSelf("csb/Animation/peiyangchengong/peiyangchengong.csb")) {
        Node& content = find("panel_content");
        content.addChild(success, kSuccessZ).setPosition(content.getContentSize().center());
    }
}

void HeroView::onTrainConfigState(const Json& state) {
    const Ref<HeroTrainPage> page = trainPage_.lock();
    if (!page) return;
    page->updateTrainGodSkillData(MainPlayerModelEx::getInstance().heroes().getHeroTrainConfigInfo(), state);
    page->refreshHeroTrainPoint();
}

void HeroView::showHeroTrainPreview(const Json& reply) {
    const Json first = reply["info1"], second = reply["info2"];
    if (second.absent() || heroID_ == 0) return;
    // The reply may come after another hero was chosen. It is dropped if neither of its two
    // records names the shown hero.
    if (first["HeroID"].asInt() != heroID_ && second["HeroID"].asInt() != heroID_) return;
    const Ref<HeroManager> manager = heroes();
    const Ref<HeroCardInfo> card =
        manager ? manager->getHeroCardInfoWithHeroID(first["HeroID"].asInt()) : nullptr;
    if (!card || !second.has("HeroTrainingLv")) return;
    // Qualities below 6 get the preview laid over the screen; a hero of quality 6 gets the one
    // inside the content area.
    if (card->getQuality() < kTopQuality) {
        addOverScreen(*this, make<HeroUpgradePreview>(reply), kResultZ);
    } else {
        showHeroTrainPreview2(reply);
    }
}

bool HeroView::showHeroTrainPreview2(const Json& reply) {
    const Ref<HeroManager> manager = heroes();
    const Ref<HeroAbility> ability =
        manager ? manager->getHeroAbilityWithHeroID(reply["info1"]["HeroID"].asInt()) : nullptr;
    // Tested before anything is built, so a missing record leaves no empty panel behind.
    if (!ability) return false;
    Ref<Node> panel = trainPreview_.lock();
    if (!panel) {
        Node& content = find("panel_content");
        Node& made = content.addLayout("csb/Hero/HeroTrainPreview.csb", kResultZ);
        // The shade covers the whole screen, and a tap on it or on the body hides the preview.
        Node& shade = made.find("img_bg");
        // The shade is a child of the content area but has to cover the window, so it takes the
        // window's size and the screen's origin in the content's coordinates. For an unscaled area
        // starting at (100, 50) that is (-100, -50).
        shade.setContentSize(getContentSize());
        shade.setPosition(content.convertToNodeSpace({0, 0}));
        for (const char* part : {"img_bg", "Panel_Body"}) {
            // The handler finds the preview through the weak field, so it does nothing if the
            // preview is gone. Hiding instead of removing lets the next reply use the same panel.
            made.find(part).onClick(guarded([this] {
                if (const Ref<Node> shown = trainPreview_.lock()) shown->setVisible(false);
            }));
        }
        trainPreview_ = made;
        panel = made;
    }
    panel->setVisible(true);
    // The level comes from info2, while the hero and ability record were looked up by info1.
    panel->find<Label>("Text_TrainLevel")
        .setString(fmt::format("{}级", reply["info2"]["HeroTrainingLv"].asInt()));
    HeroUpgradePreview::setHeroAbility(panel->find("Panel_Ability"), reply, ability->getJob());
    return true;
}
