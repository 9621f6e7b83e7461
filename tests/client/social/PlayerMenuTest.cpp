/*
 * Tests the small menu of actions on another player, driving a running client and reading back
 * what it sends. The menu is opened by a tap on a name or through snsDialog_open, then judged by
 * where its box stands, which entries it shows and what a tap does. Dlg_SNS_Action::instance()
 * gives the open menu and is null once it has closed. The later tests leave the menu out and hand
 * its action codes straight to sns_msg_post, with a name or a list of names as the target.
 */
#include "app/Features.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/WeaponSoulCache.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/social/sns/Dlg_SNS_Action.h"
#include "app/views/social/sns/SnsActions.h"
#include "app/views/stage/Window.h"
#include "app/views/stage/WorldCover.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/SocialEnums.h"
#include "protocol/functions/Forging.h"
#include "tests/client/Fixtures.h"

namespace {

class PlayerMenu : public InGame {
protected:
    PlayerMenu() { wait(2.5); }

    // The default box stands clear of the screen's edges, so the menu fits beside it; nullopt
    // gives the menu no name to stand by. The call settles before it returns, so the box can be
    // measured at once.
    void open(std::vector<std::string> codes, std::optional<Rect> box = Rect{{300, 300}, {60, 20}}) {
        Dlg_SNS_Action::snsDialog_open({.action = std::move(codes), .sender = box, .senderID = "青衫客"});
        settle();
    }

    // Call it only while a menu is open, since instance() is dereferenced unchecked. World
    // coordinates let the result be compared with a name's box.
    static Rect menuBox() { return Dlg_SNS_Action::instance()->find("img_bg").getWorldBox(); }

    // Numbers run from 1, so names(3) holds 侠客1, 侠客2 and 侠客3 and a test can tell by the number
    // which entries were taken.
    static Json names(int count) {
        Json list = Json::array();
        for (int i = 1; i <= count; ++i) list.push(Json::object({{"name", "侠客" + std::to_string(i)}}));
        return list;
    }
};

TEST_F(PlayerMenu, ANameInChatOpensTheMenuBesideItAndAnEntryActsOnce) {
    push("SM_TEXTMESSAGE", R"({"Type": "MSGTYPE_SAY", "MsgSender": "青衫客", "MsgContent": "一起打首领吗"})");
    tap("Panel_3");
    // The newest message is the last item, so back() is the line pushed above.
    const auto items = find<ListView>("ListView_1").getItems();
    ASSERT_FALSE(items.empty());
    auto& name = items.back()->find<Label>("lab_name");
    ASSERT_TRUE(UnderlinedName::of(name));
    tap(name);
    ASSERT_TRUE(Dlg_SNS_Action::instance());
    const Rect nameBox = name.getWorldBox();
    EXPECT_NEAR(menuBox().origin.x, nameBox.origin.x + nameBox.size.width, 0.5) << "right of the name";
    // The spaces inside these captions are part of the text looked for; without them the match
    // would be for another string.
    for (const char* entry : {"观  察", "私  聊", "加好友", "拉  黑"}) EXPECT_TRUE(showsText(entry)) << entry;

    tapText("加好友");
    EXPECT_FALSE(Dlg_SNS_Action::instance());
    // Exactly one message shows that the tap which closed the menu did not also act a second time.
    ASSERT_EQ(sent("CM_FRIEND_OP").size(), 1u);
    EXPECT_EQ(lastSent("CM_FRIEND_OP")["OpID"], static_cast<int>(FriendOpCode::FOP_REQ_ADD));
    EXPECT_EQ(lastSent("CM_FRIEND_OP")["OpName"], "青衫客");
}

// A small list beside a name is no window over the world: nothing of the HUD gives way to it, not the top
// row nor the target panel whose name opened it, and nothing is dimmed behind it.
TEST_F(PlayerMenu, OpenedFromTheTargetPanelItLeavesTheHudAsItIs) {
    // Walks up to the root, because a node can be visible itself and still be unseen under a
    // hidden or wholly transparent parent.
    const auto seen = [](const Node& node) {
        for (const Node* each = &node; each; each = each->getParent()) {
            if (!each->isVisible() || each->shownOpacity() == 0) return false;
        }
        return true;
    };
    // The client restarts for each size, so nodes are looked up again inside the loop; a reference
    // from the round before would point into the old scene.
    for (const Size size : {Size{960, 640}, Size{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        restart({.size = size});
        server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 50, "y": 44}})");
        wait(1);
        tap("btn_switchTarget");
        wait(0.5);
        Node& name = find("Node_ObjBriefInfo/Button");
        tap(name);
        wait(0.5);
        ASSERT_TRUE(Dlg_SNS_Action::instance());
        EXPECT_FALSE(WorldCover::getInstance().isCovered());
        for (const char* piece : {"panel_role", "panel_map", "panel_charge", "Node_ObjBriefInfo"})
            EXPECT_TRUE(seen(find(piece))) << piece;
        const Rect nameBox = name.getWorldBox();
        const Rect box = menuBox();
        // Either side will do here, as the room beside the panel depends on the screen; the edges
        // must meet to within half a unit.
        EXPECT_TRUE(std::abs(box.left() - nameBox.right()) < 0.5 ||
                    std::abs(box.right() - nameBox.left()) < 0.5)
            << "beside the name";
        // Looser than exact centring, since a screen edge may push the menu up or down: the name's
        // middle has only to lie within the menu's height.
        EXPECT_LE(std::abs(box.center().y - nameBox.center().y), box.size.height / 2)
            << "level with the name";
        const Size screen = Director::getInstance().getVisibleSize();
        EXPECT_FALSE(isShade(Dlg_SNS_Action::instance()->find("panel_touch"), screen.width * screen.height));

        tapAt({screen.width - 4, 4});
        EXPECT_FALSE(Dlg_SNS_Action::instance()) << "a tap beside it only closes it";
    }
}

TEST_F(PlayerMenu, StaysOnTheScreenBesideTheName) {
    const Size screen{960, 640};
    const Size menu{140, 170};
    // The menu is centred on the name and then held on the screen. First row: x = 300 + 60 = 360,
    // y = 310 - 170 / 2 = 225. Second: 910 + 140 passes 960, so x = 850 - 140 = 710. Third: 630 -
    // 85 = 545 would reach 715, so y = 640 - 170 = 470. Fourth: 10 - 85 is below 0, so y = 0.
    const struct {
        Rect name;
        // The menu's expected lower left corner; y grows upwards.
        Vec2 corner;
    } cases[] = {
        {{{300, 300}, {60, 20}}, {360, 225}},  // right of the name, centred on it
        {{{850, 300}, {60, 20}}, {710, 225}},  // no room on the right: left of it
        {{{300, 620}, {60, 20}}, {360, 470}},  // the top edge holds it down
        {{{300, 0}, {60, 20}}, {360, 0}},      // the bottom edge holds it up
    };
    for (const auto& [name, corner] : cases) {
        const Vec2 placed = Dlg_SNS_Action::placeBeside(name, menu, screen);
        EXPECT_EQ(placed.x, corner.x) << name.origin.x << "," << name.origin.y;
        EXPECT_EQ(placed.y, corner.y) << name.origin.x << "," << name.origin.y;
    }
}

TEST_F(PlayerMenu, ATouchBesideTheEntriesOnlyClosesIt) {
    open({"gc", "nosuchcode", "sl"}, std::nullopt);
    const Rect box = menuBox();
    const Size screen = Director::getInstance().getVisibleSize();
    EXPECT_NEAR(box.center().x, screen.width / 2, 0.5) << "no box: centred";
    // Two entries and a margin of 5 above and below make up the height; an entry for the unknown
    // code would add a third button.
    EXPECT_NEAR(box.size.height,
                2 * 5 + 2 * Dlg_SNS_Action::instance()->find("btn_action").getContentSize().height, 0.5)
        << "the unknown code is left out";
    tapAt({20, 20});
    EXPECT_FALSE(Dlg_SNS_Action::instance());
    // "gc" is the entry that sends this message, so none sent means the closing tap did not reach
    // it.
    EXPECT_TRUE(sent("CM_PLAYER_EQUIP_BYNAME").empty());
    EXPECT_FALSE(isShown("Dlg_SNS_Action"));

    // With no codes the menu still opens, as bare margins: 2 * 5 = 10 high.
    open({});
    EXPECT_NEAR(menuBox().size.height, 10, 0.5);
    tapAt({20, 20});
    EXPECT_FALSE(Dlg_SNS_Action::instance());
}

TEST_F(PlayerMenu, OnlyTheNewestMenuIsClosedAndAnOlderOneLeavingForgetsNothing) {
    open({"gc"});
    // A weak reference does not keep the older menu alive, so lock() below finds it only because
    // opening the second left it in the scene.
    Weak<Node> older = Dlg_SNS_Action::instance();
    open({"sl"});
    Dlg_SNS_Action* newer = Dlg_SNS_Action::instance();
    ASSERT_NE(newer, older.lock().get());
    // The older menu's going must not clear instance(), which by now points to the newer one.
    older.lock()->removeFromParent();
    EXPECT_EQ(Dlg_SNS_Action::instance(), newer);
    Dlg_SNS_Action::snsDialog_close();
    EXPECT_FALSE(Dlg_SNS_Action::instance());
}

TEST_F(PlayerMenu, BulkInvitationsAndApplicationsStopAtFifteen) {
    sns_msg_post("yjyq", names(20));
    const auto invited = sent("CM_ADDGROUPMEMBER");
    ASSERT_EQ(invited.size(), 15u);
    // The first fifteen go out in the list's order, 侠客1 to 侠客15; the last five are dropped.
    for (size_t i = 0; i < invited.size(); ++i)
        EXPECT_EQ(invited[i]["MemberName"], "侠客" + std::to_string(i + 1));
    // A single name is taken as well as a list. sent() keeps counting, so 15 + 1 = 16, and the
    // limit holds for one call rather than for the session.
    sns_msg_post("yjyq", "柳如烟");
    EXPECT_EQ(sent("CM_ADDGROUPMEMBER").size(), 16u);
    sns_msg_post("sqrd", names(3));
    EXPECT_EQ(sent("CM_REQENTERGROUP").size(), 3u);
    sns_msg_post("sqrd", Json::array());
    EXPECT_EQ(sent("CM_REQENTERGROUP").size(), 3u);
}

TEST_F(PlayerMenu, DeletingAndHandingOverAskFirst) {
    const struct {
        const char* code;
        const char* question;
        // The message that has to wait until the question is confirmed.
        const char* message;
    } cases[] = {{"sc", "是否删除好友？", "CM_FRIEND_OP"},
                 {"yjhh", "委任会长后你将变成普通成员", "CM_GUILD_OP"}};
    for (const auto& [code, question, message] : cases) {
        sns_msg_post(code, "青衫客");
        settle();
        ASSERT_TRUE(showsText(question)) << code;
        EXPECT_TRUE(sent(message).empty()) << code;
        tapText("取  消");
        EXPECT_TRUE(sent(message).empty()) << code;
        // Cancelling ended the first request, so the question has to be raised again before it can
        // be confirmed.
        sns_msg_post(code, "青衫客");
        settle();
        tapText("确  定");
        ASSERT_EQ(sent(message).size(), 1u) << code;
    }
    EXPECT_EQ(lastSent("CM_FRIEND_OP")["OpID"], static_cast<int>(FriendOpCode::FOP_DEL_FRIEND));
    EXPECT_EQ(lastSent("CM_GUILD_OP")["ContentStr"], "青衫客|会长");
}

TEST_F(PlayerMenu, ObservingForgetsTheLastTargetsWeaponLookFirst) {
    push(ModuleID::MODULE_ID_WEAPON_SUPER_POWER, SUPERWEAPON_FUNCID::FUNC_ID_QUERY_AVATARICON,
         Json::object({{"avataricon", 7}}));
    // Without a look set beforehand, the 0 expected below would prove nothing.
    ASSERT_EQ(MainPlayerModelEx::getInstance().weaponSoul().getOtherSuperWeaponIconID(), 7);
    sns_msg_post("gc", "青衫客");
    // Checked before settle(), so the reset must happen within the call itself and not on the
    // server's answer.
    EXPECT_EQ(MainPlayerModelEx::getInstance().weaponSoul().getOtherSuperWeaponIconID(), 0);
    settle();
    ASSERT_EQ(
        sent(ModuleID::MODULE_ID_WEAPON_SUPER_POWER, SUPERWEAPON_FUNCID::FUNC_ID_QUERY_AVATARICON).size(),
        1u);
    EXPECT_EQ(sent(ModuleID::MODULE_ID_WEAPON_SUPER_POWER,
                   SUPERWEAPON_FUNCID::FUNC_ID_QUERY_AVATARICON)[0]["chrname"],
              "青衫客");
    EXPECT_EQ(lastSent("CM_PLAYER_EQUIP_BYNAME")["Name"], "青衫客");

    // Counts are compared with this sum because the look request above has already been sent.
    const size_t before = sent("CM_PLAYER_EQUIP_BYNAME").size() + sent("CM_FRIEND_OP").size();
    sns_msg_post("fjwj", "青衫客");
    sns_msg_post("postMail", "青衫客");
    sns_msg_post("nosuchcode", "青衫客");
    EXPECT_EQ(sent("CM_PLAYER_EQUIP_BYNAME").size() + sent("CM_FRIEND_OP").size(), before);
}

}  // namespace
