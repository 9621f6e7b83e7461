/*
 * Keeps its own clones of the foster records and lets a grid of reused rows draw from them. A full
 * list replaces the clones and reloads the grid, a single record replaces the one with its PetID,
 * and a countdown writes the seconds left back into its record. Cached records are drawn at once
 * while a fresh list is asked for. Cells are named after their PetID, which is how a countdown
 * finds the label that shows its pet.
 */
#include "app/views/heroes/Pet/PetFosterView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PetCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Placing.h"
#include "app/views/common/TableViewGridLayout.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/heroes/Pet/PetPicture.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Heroes.h"

namespace {

using enum PET_FUNCID;

// Turns list positions into rows and columns, in rows() and refreshRow() alike; both must use the
// same number.
constexpr int kPerRow = 5;
constexpr const char* kRow = "csb/Zhanling/ZhanlingFoster_Row";
// The PetStatus in which the time left runs.
constexpr int kAdopted = 2;
/// The room a card leaves in its row; a card's height and its face's side as the layout gives them, and the
/// largest face that a taller card shows.
constexpr float kCardMargin = 8;
constexpr float kCardHeight = 212;
constexpr float kAvatar = 76;
constexpr float kLargestAvatar = 128;

PetCache& pets() {
    return MainPlayerModelEx::getInstance().pets();
}

void send(PET_FUNCID function, int petID) {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_PET, function, Json::object({{"petid", petID}}));
}

}  // namespace

void PetFosterView::onEnter() {
    addLayout("csb/Zhanling/ZhanlingFoster");
    find("Button_Help").onClick(Sound::Close, [] {
        // Without a rule text the help button opens nothing.
        if (std::string text = pets().getPetFosterRuleInfo(); !text.empty())
            RuleInfoView::showRuleInfoView(text);
    });
    Node& holder = find("ScrollView_1");
    TableViewGridLayout& grid = holder.add<TableViewGridLayout>(
        TableViewGridLayout::Config{.size = holder.getContentSize(), .fewRowsShareThePage = true},
        TableViewGridLayout::Template{kRow, "layout"},
        TableViewGridLayout::Callbacks{
            .getCells = guarded(&PetFosterView::rows),
            .refresh = guarded([this](Node& row, Node& stripe, bool, int) { refreshRow(row, stripe); })},
        TableViewGridLayout::Template{kRow, "grid"});
    grid_ = grid;
    // Shows what the cache holds before the reply to the request below replaces it.
    if (const Json records = pets().getPetFosterInfo(); records.present()) buildGrid(records);
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_PET, FUNC_SHOW_MY_FEED_PET_INFO);
    onReply(ModuleID::MODULE_ID_PET, FUNC_SHOW_MY_FEED_PET_INFO, &PetFosterView::buildGrid);
    onReply(ModuleID::MODULE_ID_PET, FUNC_SHOW_MY_SINGLE_FEED_PET_INFO, &PetFosterView::onSingleRecord);
}

int PetFosterView::rows() const {
    // Rounds up, so that a partly filled row counts: 11 records give 15 / 5 = 3 rows, and none
    // give 4 / 5 = 0.
    return (petFosterAvatarTable_.size() + kPerRow - 1) / kPerRow;
}

void PetFosterView::buildGrid(const Json& records) {
    petFosterAvatarTable_ = Json::array();
    // countDown writes into these records, and the clones keep that out of the Json the caller
    // passed.
    for (const Json& record : records) petFosterAvatarTable_.push(record.clone());
    if (const Ref<TableViewGridLayout> grid = grid_.lock()) grid->reloadData();
}

void PetFosterView::refreshRow(Node& row, Node& stripe) {
    // Row tags count from 1: tag 3 starts at record 10.
    const int first = static_cast<int>(row.getTag() - 1) * kPerRow;
    row.setVisible(first < petFosterAvatarTable_.size());
    // A stripe under no pets would read as an empty panel.
    stripe.setVisible(row.isVisible());
    const std::vector<Ref<Node>> cells = row.getChildren();
    const float height = row.getContentSize().height - kCardMargin;
    // The smaller number wins, so a row layout with fewer than five cells is not read past its
    // end.
    for (int column = 0; column < std::min(kPerRow, static_cast<int>(cells.size())); ++column) {
        Node& cell = *cells[column];
        fitCard(cell, height);
        // With 11 records the third row fills only its first column; positions 11 to 14 hold no
        // record and their cells are hidden.
        const Json record = petFosterAvatarTable_[first + column];
        cell.setVisible(record.present());
        if (record.present()) drawCell(cell, record);
    }
}

// The face grows by what the card gains over its layout height, within limits: a height of 240
// gives 76 + 240 - 212 = 104, a height of 300 would give 164 and is held at 128, and a card below
// 212 keeps 76. A cell that already has the height is left alone, so repeated redraws cost nothing
// here.
void PetFosterView::fitCard(Node& cell, float height) {
    if (cell.getContentSize().height == height) return;
    // A taller card, on a page of few pets, gives the room to the pet's face.
    const float side = std::clamp(kAvatar + height - kCardHeight, kAvatar, kLargestAvatar);
    cell.find("Image_Avatar").setContentSize({side, side});
    cell.setContentSize({cell.getContentSize().width, height});
}

void PetFosterView::drawCell(Node& cell, const Json& record) {
    const int petID = record["PetID"].asInt();
    // A reused cell must take the new pet's name, or countDown would write one pet's time on
    // another's card.
    cell.setName(fmt::format("foster_{}", petID));
    showPetPicture(cell.find<Sprite>("Image_Avatar"), fmt::format("ui_pet_avatar_{}.png", petID));
    const Json pet = pets().getPetInfoWithPetID(petID);
    cell.find<Label>("Text_PetName").setString(pet["Name"].asText());
    // All four state nodes are hidden first and the switch below shows one of them, so nothing
    // remains from the cell's last pet. An unknown status shows none.
    for (const char* name : {"Button_Foster", "Button_TakeBack", "Text_WaitForAdopt", "Node_AdoptInfo"})
        cell.find(name).setVisible(false);
    cell.find<Label>("Text_AdoptPlayerName").setString(record["FeederName"].asText() + "领养中");
    Label& left = cell.find<Label>("Text_LeftTime");
    left.setString(Time_sencondToHHMMSS(record["AdoptLeftTime"].asInt64()));
    if (record["PetStatus"].asInt() == kAdopted) {
        // The record counts with the label, so that a redraw goes on from where it stood.
        CountdownLabel::run(left, std::max<int64_t>(record["AdoptLeftTime"].asInt64(), 0),
                            guarded([this, petID](int64_t seconds) { countDown(petID, seconds); }));
    } else {
        // The cell may still run the countdown of the adopted pet that it showed before.
        CountdownLabel::stop(left);
    }
    // Both handlers are set at each draw, because they carry the ID of the pet that the cell shows
    // now.
    cell.find("Button_Foster").onClick(Sound::Close, unowned([petID] { send(FUNC_LEAVE_MY_PET, petID); }));
    cell.find("Button_TakeBack").onClick(Sound::Close, unowned([petID] {
                                             send(FUNC_TAKEBACK_MY_PET, petID);
                                         }));
    switch (record["PetStatus"].asInt()) {
        case 0: cell.find("Button_Foster").setVisible(true); break;
        case 1: cell.find("Text_WaitForAdopt").setVisible(true); break;
        case kAdopted: cell.find("Node_AdoptInfo").setVisible(true); break;
        case 3: cell.find("Button_TakeBack").setVisible(true); break;
        default: break;
    }
}

// Replaces the record in place, so the pet keeps its position in the list. A PetID that the list
// does not hold is ignored.
void PetFosterView::onSingleRecord(const Json& record) {
    for (int index = 0; index < petFosterAvatarTable_.size(); ++index) {
        if (petFosterAvatarTable_[index]["PetID"] != record["PetID"]) continue;
        petFosterAvatarTable_.setAt(index, record.clone());
        if (const Ref<TableViewGridLayout> grid = grid_.lock()) grid->updateAllCells(true);
        return;
    }
}

// The record is updated before the label is looked for, so the time is kept even when no cell of
// that name is found.
void PetFosterView::countDown(int petID, int64_t seconds) {
    for (Json record : petFosterAvatarTable_) {
        if (record["PetID"] != petID) continue;
        record.set("AdoptLeftTime", seconds);
        const Ref<TableViewGridLayout> grid = grid_.lock();
        if (Label* left =
                grid ? grid->tryFind<Label>(fmt::format("foster_{}/Text_LeftTime", petID)) : nullptr)
            left->setString(Time_sencondToHHMMSS(seconds));
    }
}
