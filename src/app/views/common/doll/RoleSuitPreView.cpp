#include "app/views/common/doll/RoleSuitPreView.h"

#include <algorithm>

#include "app/models/EquipmentAdvisor.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Placing.h"
#include "base/Text.h"
#include "core/MainPlayerModel.h"
#include "core/data/SuitInfo.h"
#include "engine/layout/Layout.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ListView.h"

namespace {

struct Bonus {
    const char* label;
    int pieces;
};

/// In the order of a suit's descriptions.
constexpr Bonus kBonuses[] = {{"bonus_4", 4}, {"bonus_8", 8}};

Ref<Node> makeCell(const SuitInfo& suit, int pieces) {
    const Ref<Node> cell = loadLayout("csb/RoleSuitCell.csb");
    cell->find<Label>("name").setString(suit.getSuitName());
    for (size_t i = 0; i < std::size(kBonuses); ++i) {
        const std::string description =
            pieces >= kBonuses[i].pieces ? suit.getSuitActPropDesc() : suit.getSuitNonactPropDesc();
        const auto texts = stringSplit(description, "|");
        if (i < texts.size()) cell->find<RichText>(kBonuses[i].label).setString(texts[i]);
    }
    return cell;
}

}  // namespace

RoleSuitPreView::RoleSuitPreView()
    : RoleSuitPreView(MainPlayerModel::getInstance().getCareer(),
                      &MainPlayerModel::getInstance().getEquipList()) {}

RoleSuitPreView::RoleSuitPreView(Job job, const EquipList* worn) : job_(job) {
    if (!worn) return;
    for (const EquipPos position : SuitPos) {
        if (const Ref<ItemInfo> piece = worn->getItemInfoWithPos(position))
            wornSuitIDs_.push_back(piece->getSuitID());
    }
}

void RoleSuitPreView::onOpen() {
    addLayout("csb/RoleSuitPreView.csb").onClick(Sound::Close, guarded(&View::close));
    find("btn_close").onClick(Sound::Close, guarded(&View::close));

    // A piece also counts for every lower suit, so the walk runs down from the highest.
    const auto suits = MainPlayerModelEx::getInstance().equipment().getSeriseAllSuitConfigInfo({}, job_);
    auto& list = find<ListView>("list_suits");
    int pieces = 0;
    for (auto suit = suits.rbegin(); suit != suits.rend(); ++suit) {
        pieces += static_cast<int>(std::ranges::count(wornSuitIDs_, (*suit)->getSuitID()));
        list.insertItem(makeCell(**suit, pieces), 0);
    }
    // A suit's cell is as tall as its texts, so the list ends above the cell its foot would cut, and the
    // frame closes up under it, at every size the window takes.
    keepToWholeRows(list, ListEnd::Head, &find("panel_frame"));
}
