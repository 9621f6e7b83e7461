/*
 * Opens the chooser dialog with made-up choices and checks what a tap does, which marks a row
 * shows and how the dialog's height follows the number of rows. The choices come from one helper,
 * whose callback writes into a Json array that the test keeps, so a test can count how often a row
 * acted. The last test puts a single row on screen without the chooser around it.
 */
#include "app/ConstColors.h"
#include "app/views/common/items/ItemChooser.h"
#include "app/views/stage/UIRootView.h"
#include "engine/widgets/ListView.h"
#include "tests/client/Fixtures.h"

namespace {

using ItemChoosers = InGame;

// The callback's copy of `acts` shares the caller's array. An empty `action` makes a row without a
// button, and a `bound` of nullopt one without a binding mark.
ItemChoice choice(std::string name, std::string action, std::optional<bool> bound, Json acts) {
    return {.name = std::move(name),
            .quality = 3,
            .info = {{"收获周期：", GameColorDefine::Color_2}, {"2小时", GameColorDefine::Color_4}},
            .bound = bound,
            .action = std::move(action),
            .acted = unowned([acts]() mutable { acts.push("acted"); })};
}

TEST_F(ItemChoosers, ARowActsOnceAndClosesTheChooserButTheBackdropDoesNot) {
    Json acts = Json::array();
    ItemChooser::open(
        nullptr, "请选择要种植的种子：",
        {choice("青禾种子", "种  植", std::nullopt, acts), choice("赤焰花种", "获  取", true, acts)});
    EXPECT_EQ(text("lab_title"), "请选择要种植的种子：");
    EXPECT_FALSE(isShown("row_1/lab_bind"));
    EXPECT_EQ(text("row_2/lab_bind"), "已绑定");
    // The two coloured parts of the info read as one text.
    EXPECT_EQ(text("row_1/lab_info"), "收获周期：2小时");
    EXPECT_EQ(find<Label>("row_2/lab_name").getTextColor(), EquipColor(3));

    // A point on the backdrop, outside the dialog.
    tapAt({10, 10});
    ASSERT_TRUE(isShown("dlg"));
    tap("row_1/btn_action");
    EXPECT_FALSE(isShown("dlg"));
    EXPECT_EQ(acts, Json::array({"acted"}));
}

TEST_F(ItemChoosers, AFewRowsTakeOnlyTheirRoomAndAListLongerThanTheDialogScrollsInItsFullHeight) {
    // Closes and settles before it returns, so that the next find("dlg") meets the new dialog and
    // not the one just measured.
    const auto heightWith = [this](size_t rows) {
        std::vector<ItemChoice> choices;
        for (size_t row = 0; row < rows; ++row)
            choices.push_back(choice("青禾种子", "种  植", false, Json::array()));
        ItemChooser& chooser = ItemChooser::open(nullptr, "请选择", std::move(choices));
        const auto& list = find<ListView>("list");
        const float height = find("dlg").getContentSize().height;
        // One or two rows fill the list exactly, to half a unit, leaving neither a gap nor
        // anything to scroll.
        if (rows < 3)
            EXPECT_NEAR(list.getItemsLength(), list.getContentSize().height, 0.5F) << rows << " rows";
        EXPECT_TRUE(isShown("row_1/btn_action"));
        chooser.close();
        settle();
        return height;
    };
    const float one = heightWith(1), two = heightWith(2), many = heightWith(12);
    EXPECT_LT(one, two);
    EXPECT_LT(two, many);
    EXPECT_EQ(many, heightWith(20)) << "a long list keeps the dialog's full height";
}

TEST_F(ItemChoosers, ARowWithoutAnActionIsChosenByATapAndShowsItsMark) {
    Json chosen = Json::array();
    const auto row = make<ItemChooserRow>(choice("玄铁重剑", "", false, Json::array()));
    // A tap on such a row reports through onChosen; the choice's own callback writes to a
    // throwaway array here. The mark is then set by the test, as no chooser holds the row.
    row->onChosen(unowned([chosen]() mutable { chosen.push(1); }));
    UIRootView::addDialog(row);
    EXPECT_FALSE(row->find("btn_action").isVisible());
    EXPECT_FALSE(row->find("img_select").isVisible());
    tap(*row);
    row->setSelected(true);
    EXPECT_TRUE(row->find("img_select").isVisible());
    EXPECT_EQ(chosen, Json::array({1}));
}

}  // namespace
