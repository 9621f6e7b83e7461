/*
 * Exercises the two windows that sell level packs: the paged one behind btn_levelBuy and the list
 * form created as Widget_LevelBuy. Both draw from one reply, which offer() builds out of pack
 * records, the current list with its looked marks, the pack to show and the current id. The tests
 * push one offer after another into an open window and check which page or row stays chosen, what
 * is reported as looked at, and which pack a confirmation buys. Looks and purchases get no answer,
 * so the looked marks change only when a test pushes them.
 */
#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/stage/UIRootView.h"
#include "engine/text/Label.h"
#include "engine/widgets/PageView.h"
#include "protocol/functions/Recharge.h"
#include "tests/client/Fixtures.h"

namespace {

using enum LEVEL_BUY_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_LEVEL_BUY;

/// Level packs whose looks and purchases the sandbox leaves alone, so that each test's offer stands.
class LevelPackWindows : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        answer("MODULE_ID_LEVEL_BUY FUN_LOOK_GIFT");
        answer("MODULE_ID_LEVEL_BUY FUN_BUY_GIFT");
    }
    /// Packs of `ids` as {id, rankid, looked}; `extra` holds further ids of the offer, with or without a
    /// record.
    void offer(std::vector<std::tuple<int, int, bool>> packs, int show, std::vector<int> extra = {},
               int currid = -1) {
        // The reply has two lists: the records describe the packs, and the current list says which
        // of them are offered and whether each was looked at. An id in just one of the lists is
        // how a test makes a pack without a record.
        Json records = Json::array(), current = Json::array();
        for (const auto& [id, rank, looked] : packs) {
            Json gifts = Json::array();
            // The number of gifts follows from the id, so neighbouring packs differ: pack 4 gets 4
            // % 7 + 1 = 5 gifts and pack 8 gets 2. Prices follow it too, 40 against 120 for pack
            // 4.
            for (int i = 0; i < id % 7 + 1; ++i) gifts.push(Json::object({{"id", 406}, {"num", i + 1}}));
            records.push(Json::object({{"id", id},
                                       {"name", fmt::format("礼包{}", id)},
                                       {"rankid", rank},
                                       {"needyb", id * 10},
                                       {"oldneedyb", id * 30},
                                       {"tishi", fmt::format("买下礼包{}？", id)},
                                       {"tipinfo", fmt::format("提示{}", id)},
                                       {"buygifts", gifts}}));
            current.push(Json::object({{"id", id}, {"bhavelooked", looked}}));
        }
        for (const int id : extra) current.push(Json::object({{"id", id}, {"bhavelooked", false}}));
        // A negative currid means the same id as the pack to show. Zero is passed through as it
        // is, because a test uses it to close the window.
        push(kModule, FUN_SEND_GIFT_INFO,
             Json::object({{"packs", records},
                           {"curInfo", current},
                           {"CurrShowID", show},
                           {"currid", currid < 0 ? show : currid}}));
    }
    PageView& pages() { return find<PageView>("pageView_gifts"); }
    std::vector<int> pageIds() {
        std::vector<int> ids;
        for (const Ref<Node>& page : pages().getItems()) ids.push_back(page->getTag());
        return ids;
    }
    // Needs at least one page, since the current index is used to fetch an item. The page's tag is
    // its pack id.
    int pageInSight() { return pages().getItem(pages().getCurrentPageIndex())->getTag(); }
    Json lastBuy() { return lastSent("MODULE_ID_LEVEL_BUY FUN_BUY_GIFT"); }
};

// Four ids are offered and two pages result. CurrShowID is 5, the last page, so the left arrow
// shows and the right one does not, and pack 5, not looked at yet, is reported.
TEST_F(LevelPackWindows, PagesStandInTheOffersOrderWithoutPanellessPacksAndBuyThePackInSight) {
    // Kind 3 has no panel and 77 no record: neither has a page, nor a place among the arrows.
    offer({{4, 30, true}, {3, 20, false}, {5, 10, false}}, 5, {77});
    tap("btn_levelBuy");
    settle();
    EXPECT_EQ(pageIds(), (std::vector<int>{4, 5}));
    EXPECT_EQ(pageInSight(), 5);
    EXPECT_TRUE(isShown("btn_left"));
    EXPECT_FALSE(isShown("btn_right"));
    EXPECT_EQ(lastSent("MODULE_ID_LEVEL_BUY FUN_LOOK_GIFT"), Json::object({{"id", 5}}));

    // A higher-ranked pack joins before the others; the pack in sight stays in sight.
    offer({{8, 40, false}, {4, 30, true}, {3, 20, false}, {5, 10, true}}, 8);
    EXPECT_EQ(pageIds(), (std::vector<int>{8, 4, 5}));
    // The offer now names 8 as the pack to show, but that does not pull the player away from 5.
    // Its index moves from 1 to 2, so the window has to follow the id and not the index.
    EXPECT_EQ(pageInSight(), 5);
    tap("page_5/btn_buy");
    EXPECT_TRUE(showsText("买下礼包5？"));
    // The box buys what it asked about, even when the offer changes under it.
    offer({{8, 40, false}, {4, 30, true}}, 8);
    tapText("确  定");
    EXPECT_EQ(lastBuy(), Json::object({{"id", 5}}));
    EXPECT_EQ(pageIds(), (std::vector<int>{8, 4}));
    // Pack 5 has left the offer, so the window cannot stay on it and goes to 8, the first page,
    // where the left arrow has nothing to lead to.
    EXPECT_EQ(pageInSight(), 8);
    EXPECT_FALSE(isShown("btn_left"));

    tap("btn_right");
    // The page turn has to finish before the page in sight is read.
    settle();
    EXPECT_EQ(pageInSight(), 4);
    tap("page_4/btn_buy");
    tapText("确  定");
    EXPECT_EQ(lastBuy(), Json::object({{"id", 4}}));
}

// The offer keeps calling both packs unlooked, as nobody answers the reports. The views go 4, 5, 4
// and so make three reports, pack 4 counting twice. With 0 as the pack to show, the window starts
// on the first page.
TEST_F(LevelPackWindows, AnUnlookedPackIsReportedEachTimeItComesIntoSightAndAnEmptyOfferCloses) {
    offer({{4, 30, false}, {5, 20, false}}, 0);
    tap("btn_levelBuy");
    settle();
    EXPECT_EQ(pageInSight(), 4);
    tap("btn_right");
    settle();
    tap("btn_left");
    settle();
    EXPECT_EQ(sent("MODULE_ID_LEVEL_BUY FUN_LOOK_GIFT").size(), 3u);
    EXPECT_FALSE(isShown("btn_left"));

    // The offer still lists two packs, but its currid is 0, and that alone closes the window.
    offer({{4, 30, true}, {5, 20, false}}, 4, {}, 0);
    EXPECT_FALSE(isShown("pageView_gifts"));
    offer({{4, 30, false}}, 4);
    tap("btn_levelBuy");
    settle();
    EXPECT_FALSE(isShown("btn_left"));
    EXPECT_FALSE(isShown("btn_right"));
    // Pack 9 has no record, so no page could be drawn for it, and the open window closes.
    push(kModule, FUN_SEND_GIFT_INFO, Json::object({{"curInfo", Json::array({Json::object({{"id", 9}})})}}));
    EXPECT_FALSE(isShown("pageView_gifts"));
}

// Each pack has three special slots filled from specshowinfo in order. Here infotype 1 names an
// item and infotype 2 a skill. Both packs end with skill 13 in the third slot, which has the
// effect in pack 5 and none in pack 8.
TEST_F(LevelPackWindows, TheSpecialSlotsTakeTheirKindsEffectsItemsTheirStrengthAndASkillOpensItsPopup) {
    Json packs = Json::parse(R"([
        {"id": 5, "rankid": 2, "specshowinfo": [{"infotype": 1, "infoid": 406}, {"infotype": 1, "infoid": 407},
                                                {"infotype": 2, "infoid": 13}],
         "buygifts": [{"id": 8911, "strengthlv": 5}, {"id": 8911}]},
        {"id": 8, "rankid": 1, "specshowinfo": [{"infotype": 1, "infoid": 406}, {"infotype": 2, "infoid": 99999},
                                                {"infotype": 2, "infoid": 13}]}])");
    // The current list gives neither a looked mark nor a pack to show. A currid of 5 is enough for
    // the window to open.
    push(kModule, FUN_SEND_GIFT_INFO,
         Json::object(
             {{"packs", packs}, {"curInfo", Json::parse(R"([{"id": 5}, {"id": 8}])")}, {"currid", 5}}));
    tap("btn_levelBuy");
    settle();
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_TRUE(isShown(fmt::format("Panel_5/Panel_SpeacialItem{}/item_icon_ani", slot))) << slot;
    EXPECT_TRUE(isShown("Panel_8/Panel_SpeacialItem1/item_icon_ani"));
    // A skill that the table lacks leaves its slot out; the third slot of this kind has no effect.
    EXPECT_FALSE(isShown("Panel_8/Panel_SpeacialItem2"));
    EXPECT_TRUE(isShown("Panel_8/Panel_SpeacialItem3/special_skill"));
    EXPECT_FALSE(isShown("Panel_8/Panel_SpeacialItem3/item_icon_ani"));

    // A special piece shows its strengthen level, or its first.
    EXPECT_EQ(text("page_5/gift_1/Panel_Lv/txt_lv"), "5");
    EXPECT_EQ(text("page_5/gift_2/Panel_Lv/txt_lv"), "1");

    tap("Panel_5/Panel_SpeacialItem3/special_skill");
    EXPECT_EQ(text("skill_name"), "回风斩");
    EXPECT_EQ(text("career"), "战士");
}

// Rows are named by their place, so pack_3 is the pack with id 10. Choosing it, unlooked as it is,
// makes it the remembered row. Choosing pack_1 afterwards does not, because pack 4 was already
// looked at.
TEST_F(LevelPackWindows, TheListFormChoosesAgainTheLastUnlookedRowAndShowsItsPictureOrTheDefault) {
    offer({{4, 30, true}, {5, 20, false}, {10, 10, false}}, 4);
    // The form is created by its name through Features and put on the root directly, without a HUD
    // button.
    UIRootView::addGeneralView(Features::getInstance().createView("Widget_LevelBuy"));
    settle();
    EXPECT_TRUE(isShown("pack_1/img_sel"));
    // Pack 4 has a picture of its own, so the default stays hidden. Pack 10 has none and brings
    // the default up.
    EXPECT_FALSE(isShown("img_default"));
    tap("pack_3");
    EXPECT_TRUE(isShown("img_default"));
    EXPECT_EQ(text("lab_tip"), "提示10");
    tap("pack_1");
    EXPECT_EQ(text("lab_price"), "40");
    // A looked-at pack leaves the remembered row where it was.
    offer({{4, 30, true}, {5, 20, false}, {10, 10, true}}, 4);
    EXPECT_TRUE(isShown("pack_3/img_sel"));
    EXPECT_FALSE(isShown("pack_3/img_new"));
    tap("btn_buy");
    tapText("确  定");
    // The purchase is for the chosen row, pack 10, although the offer still names 4 as the one to
    // show.
    EXPECT_EQ(lastBuy(), Json::object({{"id", 10}}));

    // The remembered third row no longer exists with one pack left, so the choice falls back to
    // the first. An empty offer then closes the form.
    offer({{4, 30, true}}, 4);
    EXPECT_TRUE(isShown("pack_1/img_sel"));
    EXPECT_EQ(text("lab_tip"), "提示4");
    offer({}, 0);
    EXPECT_FALSE(isShown("list_packs"));
}

}  // namespace
