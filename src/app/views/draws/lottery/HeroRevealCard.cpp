/*
 * Presents one won hero on a card with its glow, figure, pictures and skills, and waits for it to
 * be accepted. create() looks the hero up, and onEnter() fills the layout and starts a countdown.
 * The countdown and the OK button both lead to accept(), which calls the owner's callback once.
 * The skip flag lives in the player model, so it outlasts the card.
 */
#include "app/views/draws/lottery/HeroRevealCard.h"

#include <fmt/core.h>

#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/draws/lottery/HeroSkillTable.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/data/SkillInfo.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr int kSeconds = 5;
constexpr float kGlowHeight = 250, kFontSize = 16, kIndent = 30;
constexpr Color kNameColor{85, 207, 94}, kTextColor{215, 183, 116};
constexpr const char* kGlows = "csb/Animation/herogain/";

std::string countdownText(int64_t seconds) {
    // Negative seconds are shown as 0.
    return fmt::format("（{}秒后自动纳入）", std::max<int64_t>(seconds, 0));
}

Ref<Node> skillRow(const SkillInfo& skill, float width) {
    const auto name = make<Label>(fmt::format("【{}】", skill.getName()), kFontSize);
    name->setTextColor(kNameColor);
    const auto text = make<Label>(skill.getSkillShowDes(), kFontSize);
    text->setTextColor(kTextColor);
    // The width is set before the height is measured below, since wrapping decides how tall the
    // text is. A row 400 wide leaves 370 for the text.
    text->setTextAreaSize({width - kIndent, 0});
    const float height = name->getContentSize().height + text->getContentSize().height;
    auto row = make<Node>();
    row->setContentSize({width, height});
    name->setAnchorPoint(Anchor::TopLeft);
    // Heights count up from the row's lower edge: with a name 20 high and a text 40 high the row
    // is 60, the name's top lies at 60 and the text's at 40.
    name->setPosition({0, height});
    text->setAnchorPoint(Anchor::TopLeft);
    text->setPosition({kIndent, text->getContentSize().height});
    row->addChild(name);
    row->addChild(text);
    return row;
}

}  // namespace

Ref<HeroRevealCard> HeroRevealCard::create(int heroID, HeroRevealLook look, Ref<HeroSkillTable> skills,
                                           Callback<> accepted) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    Ref<HeroCardInfo> hero = heroes ? heroes->getHeroCardInfoWithHeroID(heroID) : nullptr;
    // Callers have to expect null for a hero that the manager does not know, or when there is no
    // manager.
    if (!hero) return nullptr;
    return make<HeroRevealCard>(std::move(hero), std::move(look), std::move(skills), std::move(accepted));
}

HeroRevealCard::HeroRevealCard(Ref<HeroCardInfo> hero, HeroRevealLook look, Ref<HeroSkillTable> skills,
                               Callback<> accepted)
    : hero_(std::move(hero)),
      look_(std::move(look)),
      skills_(std::move(skills)),
      accepted_(std::move(accepted)) {}

int HeroRevealCard::heroID() const {
    return hero_->getHeroID();
}

void HeroRevealCard::onEnter() {
    if (!look_.arrivalSound.empty()) AudioManager::getInstance().playSoundEffect(look_.arrivalSound);
    Node& card = addLayout(look_.layout);
    card.timeline().play("animation0");

    Node& stage = find("panel_stage");
    showGlow(stage);
    const FigureLook figure = FigureLook::ofHero(hero_->getSex() == Sex::MALE, hero_->getDressIcon(),
                                                 hero_->getWeaponIcon(), hero_->getWingIcon(), false);
    find("Node_Hero").add<RoleFigure>().showLook(figure, kHeroLayers);
    const int job = static_cast<int>(hero_->getJob());
    // The number is padded with zeros: hero 7 gives "ui_hero_11007.png", and job 2 gives
    // "ui_hero_word_culture_02.png".
    showPictureIfKnown(find<Sprite>("Image_Name"),
                       look_.nameByHero ? fmt::format("ui_hero_11{:03}.png", hero_->getHeroID())
                                        : fmt::format("ui_hero_word_culture_{:02}.png", job));
    showPictureIfKnown(find<Sprite>("Image_desc"), fmt::format("ui_hero_word_introduce_{:02}.png", job));
    showPictureIfKnown(find<Sprite>("Image_job"), fmt::format("ui_hero_word_occupation_{:02}.png", job));

    CountdownLabel::start(find<Label>("Text_time"), kSeconds, {.format = &countdownText},
                          guarded(&HeroRevealCard::accept));
    Node& ok = find("btn_ok");
    if (look_.okSound.empty()) {
        ok.onClick(guarded(&HeroRevealCard::accept));
    } else {
        ok.onClick(look_.okSound, guarded(&HeroRevealCard::accept));
    }
    showSkills();
    // Hidden removes the button, and SkipFlag makes it switch the flag without accepting the card.
    // With any other value the button stays as the layout has it and gets no handler here.
    if (look_.skip == HeroRevealLook::SkipButton::Hidden) find("Button_Auto").setVisible(false);
    if (look_.skip == HeroRevealLook::SkipButton::SkipFlag) {
        showSkipFlag();
        find("Button_Auto").onClick(Sound::Close, guarded([this] {
                                        // A reference, so the change is written to the player
                                        // model itself, where showSkipFlag() reads it back.
                                        bool& skip = MainPlayerModelEx::getInstance().isJumpShowHeroAction;
                                        skip = !skip;
                                        showSkipFlag();
                                    }));
    }
}

void HeroRevealCard::showGlow(Node& stage) {
    const Vec2 place{stage.getContentSize().width / 2, kGlowHeight};
    const Ref<Node> arrival = loadLayout(fmt::format("{}herogain_1.csb", kGlows));
    // The glow is only decoration: without its layout the card goes on.
    if (!arrival) return;
    stage.addChild(arrival, -1).setPosition(place);
    // The arrival once, then both glows for good.
    arrival->timeline().setLastFrameCallFunc(
        unowned([weak = Weak<Node>(*arrival), stage = Weak<Node>(stage), place] {
            // The callback is stored on the arrival's own timeline, so a strong Ref to the arrival
            // in it would keep the node alive. Both nodes are held weakly and locked only while it
            // runs.
            const Ref<Node> first = weak.lock();
            const Ref<Node> host = stage.lock();
            if (!first || !host) return;
            // Cleared before the looping animation starts, so that its last frame does not run
            // this again and add another second glow.
            first->timeline().setLastFrameCallFunc({});
            first->timeline().play("animation3", true);
            if (const Ref<Node> second =
                    createTimeline_repeatePlay(fmt::format("{}herogain_2.csb", kGlows), "animation2")) {
                host->addChild(second, -2).setPosition(place);
            }
        }));
    // Played only after the callback is in place, so the end of the arrival cannot be missed.
    arrival->timeline().play("animation1");
}

void HeroRevealCard::showSkills() {
    auto& list = find<ListView>("ListView_SkillDesc");
    list.removeAllItems();
    const float width = list.getContentSize().width;
    float total = 0;
    // Without a skill table the list stays empty and the total stays 0, which also hides the
    // arrow.
    if (skills_) {
        const Job playerJob = MainPlayerModel::getInstance().getCareer();
        for (const Ref<SkillInfo>& skill :
             skills_->skillsOf(hero_->getHeroID(), hero_->getJob(), playerJob)) {
            Node& row = list.pushBackItem(skillRow(*skill, width));
            total += row.getContentSize().height;
        }
    }
    // Comes before the comparison below, which reads the list's height afresh. The arrow shows
    // only when the rows together are taller than the list.
    keepToWholeRows(list);
    find("Image_Arrow").setVisible(total > list.getContentSize().height);
}

void HeroRevealCard::showSkipFlag() {
    find<CheckBox>("CheckBox_Auto").setSelected(MainPlayerModelEx::getInstance().isJumpShowHeroAction);
}

void HeroRevealCard::accept() {
    // The countdown and the button can both arrive here; the flag is never cleared, so the first
    // one wins.
    if (accepting_) return;
    accepting_ = true;
    // Stopped before the callback, so the label does not count on while the owner deals with the
    // card. The card does not remove itself here.
    CountdownLabel::stop(find("Text_time"));
    accepted_();
}
