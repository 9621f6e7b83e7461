/*
 * Lays out hero cards, five to a row, either as a chooser for a slot or as the handbook. Both
 * entry points set mode_, the texts and the tabs and end in list, which filters the manager's
 * cards by job, sizes the area and places card views that are kept and reused in
 * heroCardViewTable_. Tab clicks and refresh list again in the current mode. onEnter has to run
 * first, because it measures the room that every later sizing starts from.
 */
#include "app/views/heroes/Hero/HeroCardArea.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/heroes/Hero/HeroCardView.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace {

// Also the inset on the right: a full row takes 2 * 20 + 5 * 136 = 720.
constexpr float kCardLeft = 20;
constexpr float kCardWidth = 136;
constexpr float kCardHeight = 198;
constexpr int kCardsPerRow = 5;
constexpr int kTabs = 4;

// Jobs count from 0 and tabs from 1, so job 0, which stands for all jobs, has "tab_sub1".
std::string tabName(int job) {
    return fmt::format("tab_sub{}", job + 1);
}

}  // namespace

void HeroCardArea::onEnter() {
    addLayout("csb/Hero/HeroCardArea.csb");
    // Measured once, before fitToCards resizes and moves this same node; measured later, it would
    // give the last fitted size.
    room_ = find("Node_HeroCardDisplay").getBoundingBox();
    for (int job = 0; job < kTabs; ++job)
        find(tabName(job)).onClick(Sound::Tab, guarded([this, job] { onJobCheckBoxClicked(job); }));
    showHandbookTexts();
}

void HeroCardArea::showHandbookTexts() {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const int recruited = heroes ? heroes->getRecruitedHeroCardCntWithJobID(0) : 0;
    const int all = heroes ? heroes->getHeroCardCntWithJobID(0) : 0;
    Label& complete = find<Label>("Text_Complete");
    complete.setString(fmt::format("{}/{}", recruited, all));
    // Without a hero manager the text is "0/0", in white, since 0 is not below 0.
    complete.setTextColor(recruited < all ? TextColor::cl_red : TextColor::cl_white);
    showBonus();
}

void HeroCardArea::showBonus() {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    find<Label>("Text_AddAbility")
        .setString(fmt::format("{}%", heroes ? heroes->getHeroCardAddAbility() : 0));
}

// With all set, the tabs only become visible and the selection stays; the caller selects one
// itself, as showHandbook does.
void HeroCardArea::setCardTab(bool all, int job) {
    for (int tab = 0; tab < kTabs; ++tab) find(tabName(tab)).setVisible(all || tab == job);
    if (!all) selectTab(job);
}

// Marks the tab and remembers the job for refresh, but does not list. The selected tab takes no
// touches, so a second tap on it does not list again.
void HeroCardArea::selectTab(int job) {
    job_ = job;
    for (int tab = 0; tab < kTabs; ++tab) {
        Button& button = find<Button>(tabName(tab));
        button.setSelected(tab == job);
        button.setTouchEnabled(tab != job);
    }
}

// The slot number serves as both tab and job filter. It is not stored in chosenSlot_, which list
// hands to the cards, so setChosenSlot has to come before this call.
void HeroCardArea::showChooser(int slot) {
    mode_ = Mode::Chooser;
    setVisible(true);
    find("Panel_ChooseHeroTip").setVisible(true);
    find("Panel_HeroPictorialHandbookTextInfo").setVisible(false);
    setCardTab(false, slot);
    showRecruitedHeroCards(slot);
}

void HeroCardArea::showHandbook() {
    mode_ = Mode::Handbook;
    setVisible(true);
    find("Panel_ChooseHeroTip").setVisible(false);
    find("Panel_HeroPictorialHandbookTextInfo").setVisible(true);
    setCardTab(true);
    selectTab(0);
    showHeroPictorialHandbook(0);
}

// A hidden area needs no listing, because showChooser and showHandbook list when they show it.
void HeroCardArea::refresh() {
    if (isVisible()) list(job_);
}

void HeroCardArea::redrawCards() {
    for (const Ref<HeroCardView>& card : heroCardViewTable_) card->updateHeroCardDisplay();
}

void HeroCardArea::onJobCheckBoxClicked(int job) {
    selectTab(job);
    list(job);
}

void HeroCardArea::showRecruitedHeroCards(int job) {
    mode_ = Mode::Chooser;
    list(job);
}

void HeroCardArea::showHeroPictorialHandbook(int job) {
    mode_ = Mode::Handbook;
    list(job);
}

void HeroCardArea::list(int job) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    std::vector<Ref<HeroCardInfo>> cards;
    const bool handbook = mode_ == Mode::Handbook;
    if (heroes) {
        for (const Ref<HeroCardInfo>& card :
             handbook ? heroes->getAllHeroCardPictorialHandbookVec() : heroes->getRecruitedHeroCardVec()) {
            if (job == 0 || toInt(card->getJob()) == job) cards.push_back(card);
        }
    }
    ScrollView& scroll = find<ScrollView>("Node_HeroCardDisplay");
    // The table never shrinks, so all views are hidden first: after 8 cards, a listing of 3 leaves
    // the last five hidden.
    for (const Ref<HeroCardView>& view : heroCardViewTable_) view->setVisible(false);
    const int count = static_cast<int>(cards.size());
    // Rounds up: 6 cards give (6 + 4) / 5 = 2 rows, and none give 0.
    const int rows = (count + kCardsPerRow - 1) / kCardsPerRow;
    // Must come before the content size is read below, since it changes that size. The handbook
    // passes 0 cards to keep the width of the whole room.
    fitToCards(handbook ? 0 : count, rows);
    // The inner container is never lower than the visible area, so the cards can hang from its top
    // edge.
    const float height = std::max(rows * kCardHeight, scroll.getContentSize().height);
    scroll.setInnerContainerSize({scroll.getContentSize().width, height});
    while (static_cast<int>(heroCardViewTable_.size()) < count) {
        heroCardViewTable_.push_back(scroll.getInnerContainer().add<HeroCardView>());
    }
    find("txtNotHaveHero").setVisible(count == 0);
    // The chooser fills its grid from the top left; the handbook, a gallery of one job's few heroes, centres
    // its cards in the room, which a full row of five leaves at the same inset.
    Vec2 corner{kCardLeft, height};
    if (handbook) {
        const float width = static_cast<float>(std::min(count, kCardsPerRow)) * kCardWidth;
        // In an area 720 wide and 600 high, two cards start at (720 - 272) / 2 = 224, and their
        // single row at 600 - (600 - 198) / 2 = 399. Rows that fill the height are not shifted.
        corner = {std::max(kCardLeft, (scroll.getContentSize().width - width) / 2),
                  height - std::max(0.0F, (height - rows * kCardHeight) / 2)};
    }
    for (int k = 0; k < count; ++k) {
        HeroCardView& view = *heroCardViewTable_[k];
        view.setVisible(true);
        if (handbook) {
            view.showPictorialHandbookInfo();
        } else {
            view.showOnboardInfo();
        }
        view.setHeroCardInfo(cards[k]);
        view.setName(fmt::format("hero_{}", cards[k]->getHeroID()));
        view.setReliveCountDownTime(cards[k]->getWaitReliveSec());
        view.setOnboardIndex(chosenSlot_);
        // Drawn last, once the reused view has its mode, card, countdown and slot.
        view.updateHeroCardDisplay();
        const int row = k / kCardsPerRow;
        const int column = k % kCardsPerRow;
        view.setAnchorPoint(Anchor::TopLeft);
        // Card 7 is in row 1, column 2, so it stands 272 to the right of the corner and 198 below
        // it.
        view.setPosition({corner.x + column * kCardWidth, corner.y - row * kCardHeight});
    }
    // The first view holds the first card listed, so the guide points there; the table is empty
    // until some listing has found a card.
    if (!heroCardViewTable_.empty()) {
        View_Guide::registerGuideWidget_click(heroCardViewTable_.front()->find("Button_Recruit"),
                                              "guide_heroRecruit", "btn_hero_upAndPlay");
    }
    scroll.scrollToTop();
}

void HeroCardArea::fitToCards(int cards, int rows) {
    // The chooser's grid stands as its rows give it, from the top left: a few cards would leave most of the
    // room blank, so the area takes the size of its cards, with the grid's inset on either side, and stands
    // in the room's middle. The handbook centres its cards in the whole room; with none, the room is whole
    // for the text that says so.
    Size size = room_.size;
    if (cards > 0) {
        const int columns = std::min(cards, kCardsPerRow);
        // Three cards in one row give 2 * 20 + 3 * 136 = 448 by 198, if the room is at least that
        // large.
        size = {std::min(size.width, 2 * kCardLeft + static_cast<float>(columns) * kCardWidth),
                std::min(size.height, static_cast<float>(rows) * kCardHeight)};
    }
    // Rows that overflow the room: the area shows those that fit whole, so that at rest its foot cuts no
    // card.
    if (const float whole = std::floor(room_.size.height / kCardHeight) * kCardHeight;
        static_cast<float>(rows) * kCardHeight > room_.size.height && whole > 0)
        size.height = whole;
    Node& scroll = find("Node_HeroCardDisplay");
    scroll.setContentSize(size);
    const Vec2 anchor = scroll.getAnchorPoint();
    // The position is that of the anchor point: the first part gives the lower left corner of the
    // centred area, and the second moves from there to the anchor.
    scroll.setPosition(room_.center() - Vec2{size.width / 2, size.height / 2} +
                       Vec2{anchor.x * size.width, anchor.y * size.height});
}
