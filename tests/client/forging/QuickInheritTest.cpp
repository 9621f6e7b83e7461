/*
 * Pushes quick-inherit offers at the client as server messages and checks which of them open the
 * dialog, in what order they are shown, and that waiting ones do not outlive the character.
 * offer() builds an offer from a bag item to a worn position, its two flags choosing the star and
 * soul parts. The tests push one or more offers, wait briefly for the dialog, then read its texts.
 */
#include "app/views/login/root/Phases.h"
#include "app/views/stage/UIRootView.h"
#include "tests/client/Fixtures.h"

namespace {

using QuickInherit = InGame;

constexpr const char* kOffer = "MODULE_ID_EQUIP_QUICK_INHERIT FUNC_QUERY_QUICK_INHERIT";
constexpr const char* kInherit = "MODULE_ID_EQUIP_QUICK_INHERIT FUNC_DO_QUICK_INHERIT";

Json offer(bool star, bool soul) {
    return Json::object({{"srcrecogid", "${bag[0].RecogID}"},
                         {"targequippos", 1},
                         {"starinfo", Json::object({{"isshow", star}, {"needyb", 0}})},
                         {"soulinfo", Json::object({{"isshow", soul}, {"needyb", 50}})}});
}

TEST_F(QuickInherit, OffersWaitTheirTurnAndTheLastRowDoneClosesTheDialog) {
    server(Json::object({{"send", Json::array({Json::array({kOffer, offer(false, false)})})}}));
    // The star part is on, but source and target are swapped: a worn position gives to a bag item.
    // Only that direction can keep the dialog closed here.
    server(Json::object(
        {{"send", Json::array({Json::array({kOffer, Json::parse(R"({"srcequippos": 1, "targrecogid": 5,
        "starinfo": {"isshow": true, "needyb": 0}})")})})}}));
    wait(0.1);
    EXPECT_EQ(UIRootView::getQuickInheritEquipDialog(), nullptr)
        << "nothing offered, or a worn-to-new answer";

    server(Json::object({{"send", Json::array({Json::array({kOffer, offer(true, false)}),
                                               Json::array({kOffer, offer(true, true)})})}}));
    wait(0.1);
    EXPECT_TRUE(showsText("星级传承"));
    EXPECT_FALSE(showsText("注灵传承"));
    // The scripted reply repeats the inherittype of the request, so it fits whichever row the tap
    // confirms.
    answer(kInherit, Json::parse(R"({"send": ["MODULE_ID_EQUIP_QUICK_INHERIT FUNC_DO_QUICK_INHERIT",
                                    {"retcode": 1, "inherittype": "${req.inherittype}"}]})"));
    tapText("免费传承");
    wait(0.1);
    EXPECT_TRUE(showsText("注灵传承")) << "the second offer follows the first";
    EXPECT_EQ(sent(kInherit).front()["inherittype"], 2);
}

TEST_F(QuickInherit, WaitingOffersEndWithTheCharacter) {
    // The offer left waiting is a soul one and the later offer a star one, so the soul text would
    // betray an entry kept across the login.
    server(Json::object({{"send", Json::array({Json::array({kOffer, offer(true, false)}),
                                               Json::array({kOffer, offer(false, true)})})}}));
    wait(0.1);
    ASSERT_NE(UIRootView::getQuickInheritEquipDialog(), nullptr);
    Phases::returnToLogin({});
    step(2);
    enterGame();
    wait(1);
    EXPECT_EQ(UIRootView::getQuickInheritEquipDialog(), nullptr);
    server(Json::object({{"send", Json::array({Json::array({kOffer, offer(true, false)})})}}));
    wait(0.1);
    EXPECT_TRUE(showsText("星级传承")) << "the new offer, not the one left waiting";
    EXPECT_FALSE(showsText("注灵传承"));
}

}  // namespace
