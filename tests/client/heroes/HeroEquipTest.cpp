/*
 * Checks how the hero panel's equipment tab sorts and marks the bag's pieces and which take-on
 * requests its buttons send. A test sets the worn pieces with a pushed list and the bag with
 * server gives, opens the tab, and then reads the grid or the recorded requests. Tests that run
 * several cases call startBare again between them, since bag and worn pieces would otherwise carry
 * over. Replies are held where the slot of a request is checked, so no answer changes the state
 * meanwhile.
 */
#include "app/views/common/items/ItemGrid.h"
#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

// 燕北辰 (4) is a warrior of level 62. Hero equipment is 8300 + 100 × (rank − 1) + its kind, which needs
// level 1, 20, 40, 60 and 80 by rank: the warrior's helmet 0, sword 1 and ring 6, the wizard's staff 11, the
// taoist's necklace 24.
constexpr int kRing = 6;
constexpr int kLeft = toInt(EquipPos::EQUIPPOS_HERO_L_RING), kRight = toInt(EquipPos::EQUIPPOS_HERO_R_RING);

// Rank counts from 1: piece(4, kRing) is 8300 + 300 + 6 = 8606.
int piece(int rank, int kind) {
    return 8300 + 100 * (rank - 1) + kind;
}

class HeroEquipment : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        startBare();
    }

    /// Each test gives itself the hero equipment that it checks, and 燕北辰 wears nothing.
    void startBare() {
        closeAll();
        // An earlier case may have left the replies held, and the takes below need their answers
        // before the bag is empty.
        servers().holdReplies(false);
        settle();
        for (const Ref<ItemInfo>& item :
             MainPlayerModel::getInstance().getBagItemInfoVecWithItemRace(TItemRace::ITEM_RACE_HEROEQUIP)) {
            // Takes the whole pile by its own id, so a stack leaves nothing behind.
            server(Json::object({{"take", Json::array({Json::object({{"recog", item->getRecogID()},
                                                                     {"count", item->getPileCount()}})})}}));
        }
        settle();
        wear(Json::array());
    }

    void wear(const Json& entries) {
        push("SM_HERO_EQUIP_LIST",
             Json::object({{"HeroID", 4}, {"EquipList", Json::object({{"Entries", entries}})}}));
    }

    // A worn piece is built from the local item data and never passes through the bag. Its id
    // comes from the rank, so a pair of ranks 5 and 3 gets 905 and 903.
    static Json worn(const char* pos, int itemID, int rank) {
        Json record = LocalDataManager::getInstance().lookupItemInfo(itemID)->toJson();
        record.set("RecogID", 900 + rank);
        return Json::object({{"Pos", pos}, {"ItemInfo", record}});
    }

    void giveHero(int itemID) {
        server(Json::object({{"give", Json::array({Json::object({{"item", itemID}, {"count", 1}})})}}));
        settle();
    }

    void openEquipment() {
        open(PanelID::HeroPanel);
        tap("tab_2");
    }

    // Looked up at every call, so no reference outlives a panel that was closed and opened again.
    ItemGrid& grid() { return find<ItemGrid>("grid_heroBag"); }

    /// The slots of the take-ons sent, in order.
    std::vector<int> takeOns() const {
        std::vector<int> slots;
        for (const Json& each : sent("CM_HERO_TAKEON")) slots.push_back(each["Pos"].asInt());
        return slots;
    }
};

TEST_F(HeroEquipment, OneKeyServesTheEmptyOrWeakerHandFirstAndSendsAPieceOnce) {
    struct Case {
        const char* what;
        Json worn;
        int ring;
        std::vector<int> sent;
    };
    // A single ring must not be sent for both empty hands. In the last case rank 4 beats only the
    // rank 3 on the right, so the left hand is passed over although it comes first.
    const std::vector<Case> cases = {
        {"one ring, both hands empty: the left hand only", Json::array(), piece(4, kRing),
         std::vector{kLeft}},
        {"above the hero's level: still sent, once", Json::array(), piece(5, kRing), std::vector{kLeft}},
        {"rank 5 left, rank 3 right: the right hand",
         Json::array(
             {worn("EQUIPPOS_L_RING", piece(5, kRing), 5), worn("EQUIPPOS_R_RING", piece(3, kRing), 3)}),
         piece(4, kRing), std::vector{kRight}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        startBare();
        wear(each.worn);
        giveHero(each.ring);
        openEquipment();
        // Without an answer the ring is not yet worn when the requests are read, so sending it
        // only once has to be the client's own doing.
        servers().holdReplies();
        forgetSent();
        tap("Button_BagOperate");
        EXPECT_EQ(takeOns(), each.sent);
    }
}

TEST_F(HeroEquipment, OneKeyWithNothingBetterHintsAndWithNothingAtAllAsksWhereItComesFrom) {
    wear(Json::array(
        {worn("EQUIPPOS_L_RING", piece(4, kRing), 4), worn("EQUIPPOS_R_RING", piece(4, kRing), 4)}));
    // Rank 2 is weaker than the rank 4 on either hand, so there is a piece to try but nothing to
    // gain.
    giveHero(piece(2, kRing));
    openEquipment();
    tap("Button_BagOperate");
    EXPECT_TRUE(sent("CM_HERO_TAKEON").empty());
    wait(1);
    EXPECT_TRUE(showsText("无更好的装备可替换"));

    startBare();
    openEquipment();
    tap("Button_BagOperate");
    EXPECT_TRUE(sent("CM_HERO_TAKEON").empty());
    // 8300 is piece(1, 0), the warrior's helmet of the first rank.
    EXPECT_EQ(lastSent("MODULE_ID_QUICK_HELP FUNC_ID_REQ_ITEMID")["itemid"], 8300);
}

TEST_F(HeroEquipment, ThePiecesOfOtherJobsStandBlankAtTheEndAndTheRestKeepTheirOrder) {
    // The two jobs' pieces arrive mixed, so the split cannot come from the order of arrival.
    for (const int kind : {0, 11, 1, 24}) giveHero(piece(1, kind));
    openEquipment();
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    std::vector<int> front, back;
    for (int cell = 0; cell < 2; ++cell) {
        front.push_back(heroes->getBagItemInfoWithPos(grid().positionOfCell(cell))->getItemID());
        // Reads backwards from cell 95, the last one. Only which pieces stand there matters, hence
        // the sort before comparing.
        back.push_back(heroes->getBagItemInfoWithPos(grid().positionOfCell(95 - cell))->getItemID());
    }
    EXPECT_EQ(front, (std::vector{piece(1, 0), piece(1, 1)}));
    std::ranges::sort(back);
    EXPECT_EQ(back, (std::vector{piece(1, 11), piece(1, 24)}));
    EXPECT_FALSE(heroes->getBagItemInfoWithPos(grid().positionOfCell(2))) << "then the free cells";
    EXPECT_TRUE(grid().shownItem(grid().positionOfCell(0)));
    grid().scrollToPage(5);
    settle();
    EXPECT_FALSE(grid().shownItem(grid().positionOfCell(95))) << "drawn blank";
    grid().scrollToPage(0);

    tap("tab_1");
    tap("tab_2");
    EXPECT_EQ(heroes->getBagItemInfoWithPos(grid().positionOfCell(1))->getItemID(), piece(1, 1))
        << "a second opening tidies and keeps the split";
}

TEST_F(HeroEquipment, EveryPieceOfAGroupLargeEnoughToComposeIsMarked) {
    for (const int held : {2, 3, 4}) {
        SCOPED_TRACE(held);
        startBare();
        for (int each = 0; each < held; ++each) giveHero(piece(1, 0));
        openEquipment();
        int marked = 0;
        for (int cell = 0; cell < held; ++cell) {
            const ItemBriefInfoView* shown = grid().shownItem(grid().positionOfCell(cell));
            // A cell that draws nothing counts as unmarked. Three equal pieces are enough, and
            // with four held the fourth is marked too.
            marked += shown && shown->info().isCanCompose ? 1 : 0;
        }
        EXPECT_EQ(marked, held < 3 ? 0 : held);
    }
}

TEST_F(HeroEquipment, APieceOfAPairReplacesTheWeakerHandBesideItsDetails) {
    wear(Json::array(
        {worn("EQUIPPOS_L_RING", piece(2, kRing), 2), worn("EQUIPPOS_R_RING", piece(1, kRing), 1)}));
    giveHero(piece(3, kRing));
    openEquipment();
    // Rank 3 beats both worn rings, so the verdict alone does not settle the hand; the request
    // must name the right one, which wears rank 1.
    EXPECT_TRUE(grid().shownItem(grid().positionOfCell(0))->info().compCombat == ItemVerdict::Better);
    tap("grid_heroBag/" + grid().cellAt(grid().positionOfCell(0))->getName());
    EXPECT_TRUE(showsText("替  换"));
    EXPECT_TRUE(showsText("丢  弃"));
    servers().holdReplies();
    tapText("替  换");
    EXPECT_EQ(takeOns(), (std::vector{kRight}));
}

}  // namespace
