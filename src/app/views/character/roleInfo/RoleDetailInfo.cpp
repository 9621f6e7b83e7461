/*
 * Shows the player's attributes in rows of a layout, and wires the button of the luck drop stone.
 * Tables pair each row's node with the getters that feed it, so `detailInfo` can walk them and
 * format each table in its own way. It runs once on entering and again whenever the server sends
 * new abilities.
 */
#include "app/views/character/roleInfo/RoleDetailInfo.h"

#include <fmt/core.h>

#include "app/Features.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/character/roleInfo/RoleInfoView.h"
#include "app/views/common/Placing.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"

namespace {

using Player = MainPlayerModel;
using Getter = int (Player::*)() const;

// Ties a node of the layout to the player's getters. A new attribute needs a row in the table with
// the right format, and a node of that name.
struct Row {
    const char* name;
    Getter value;
    // Needed in `kRanges`, whose loop calls it unchecked; the other tables leave it null.
    Getter upper = nullptr;
};

// Written as lower and upper bound: 12 and 30 become "12~30".
constexpr Row kRanges[] = {
    {"item_Attack", &Player::getDC, &Player::getMaxDC},
    {"item_Magic", &Player::getMC, &Player::getMaxMC},
    {"item_Taosim", &Player::getSC, &Player::getMaxSC},
    {"item_PhyDefence", &Player::getAC, &Player::getMaxAC},
    {"item_MagicDefence", &Player::getMAC, &Player::getMaxMAC},
};
// Written as they are, with no unit.
constexpr Row kNumbers[] = {
    {"item_Hits", &Player::getNicety},
    {"item_Doage", &Player::getQuick},
    {"item_NGHD", &Player::getInnerStrengthShield},
    {"item_NGGJ", &Player::getInnerStrengthDC},
    {"item_HolyDC", &Player::getHolyDC},
    {"item_PK", &Player::getPKPoint},
};
/// In hundredths of a per cent.
constexpr Row kRates[] = {
    {"item_hit", &Player::getCritRate},
    {"item_rx", &Player::getAntiCritRate},
    {"item_shzf", &Player::getIncreaseDamage},
    {"item_ngjs", &Player::getReduceDamage},
    {"item_NGJS1", &Player::getInnerStrengthReduceDamage},
    {"item_BJSH", &Player::getCritDamage},
    {"item_BJJS", &Player::getAntiCritDamage},
};

constexpr auto kStoneSwitch = Module_Switch_ID::MODULE_SWITCH_LUCK_DROP_STONE;

}  // namespace

bool RoleDetailInfo::canUpgradeDropStone() {
    // Asked by name, so that this view does not depend on the dialog's header.
    return Features::getInstance().test("RoleDropRateDialog.checkIsRedPoint");
}

void RoleDetailInfo::onBtnEvent() {
    Audio::getInstance().playEffect(Sound::Close);
    RoleInfoView* window = RoleInfoView::getInstance();
    // The dialog becomes a child of the character window, so without that window there is nowhere
    // to put it, and only the sound is heard.
    if (!window) return;
    if (const Ref<Node> dialog = Features::getInstance().createView("RoleDropRateDialog"))
        window->addChild(dialog);
}

void RoleDetailInfo::onEnter() {
    addLayout("csb/RoleInfo2.csb");
    find<Label>("Text_Level").setNumber(Player::getInstance().getLevel());

    Node& stone = find("Button_1");
    stone.onClick(onBtnEvent);
    // Lets the module switch control the button. The registration refers to this node, so `onExit`
    // has to take it back.
    Model_ModuleSwitch::registerModuleButton(kStoneSwitch, stone);
    HotPoints::getInstance().registerHotPointWidget(PanelID::LuckDropStonePanel, stone, canUpgradeDropStone);

    onNet(NetMsgID::SM_PLAYER_ABILITY, &RoleDetailInfo::detailInfo);
    // Fills the rows at once; the message only brings later changes.
    detailInfo();
}

void RoleDetailInfo::onExit() {
    Model_ModuleSwitch::unregisterModuleButton(kStoneSwitch, &find("Button_1"));
}

void RoleDetailInfo::detailInfo() const {
    const Player& player = Player::getInstance();
    showGauge("item_Exp", player.getExp(), player.getNextExp());
    showGauge("item_HP", player.getHP(), player.getMaxHP());
    showGauge("item_MP", player.getMP(), player.getMaxMP());
    for (const Row& row : kRanges)
        showRow(row.name, fmt::format("{}~{}", (player.*row.value)(), (player.*row.upper)()));
    for (const Row& row : kNumbers) showRow(row.name, std::to_string((player.*row.value)()));
    // Divided by 100.0, not 100, to keep the decimals: 1250 becomes "12.50%".
    for (const Row& row : kRates) showRow(row.name, fmt::format("{:.2f}%", (player.*row.value)() / 100.0));

    // One signed number feeds two rows, of which at least one shows 0: a luck of 3 gives 3 and 0,
    // a luck of -2 gives 0 and 2.
    const int64_t luck = player.getLuck();
    showRow("item_Lucky", std::to_string(std::max<int64_t>(luck, 0)));
    showRow("item_Curse", std::to_string(std::max<int64_t>(-luck, 0)));
}

void RoleDetailInfo::showRow(std::string_view row, const std::string& value) const {
    // The value label has the same name in every row, so it is searched for inside the row's node.
    find(row).find<Label>("labValue").setString(value);
}

void RoleDetailInfo::showGauge(std::string_view row, int64_t current, int64_t highest) const {
    // The text keeps the exact numbers, while the bar gets their ratio: 50 of 200 reads "50/200"
    // and fills a quarter.
    showRow(row, fmt::format("{}/{}", current, highest));
    find(row).find<ProgressBar>("bar").setPercent(percentOf(current, highest));
}
