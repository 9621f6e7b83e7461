/*
 * Shows a sortable table over petAdoptInfo_, a copy of the cached list. A reply with the whole
 * list copies and sorts it again, a reply with one record goes through mergeRecord(), and a
 * one-second timer lowers the remaining times. Sorting rearranges the copy itself, so a table
 * index is also an index into petAdoptInfo_; filling, merging and counting down rely on that.
 * Adopting only posts a request once confirmed, and the rows change when replies come.
 */
#include "app/views/heroes/Pet/PetAdoptView.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PetCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "protocol/functions/Heroes.h"

namespace {

using enum PET_FUNCID;

// The table is padded to this many rows; fillRow() leaves those past the end of the list blank.
constexpr int kLeastRows = 10;
constexpr int kWaiting = 1, kAdopted = 2;
constexpr const char* kQualityNames[] = {"白", "绿", "蓝", "紫", "橙", "红"};

PetCache& pets() {
    return MainPlayerModelEx::getInstance().pets();
}

void askToAdopt(int petID, const std::string& owner) {
    // Pet id and owner's name together identify a record, as in mergeRecord(), so a request
    // lacking either is not offered.
    if (petID == 0 || owner.empty()) return;
    MessageBoxView::showMessageBoxView(
        {.text = "是否确认领养当前战灵？", .buttonsInfo = cancelAndConfirm(unowned([petID, owner] {
                                               JsonMsg_postToGameServer(
                                                   ModuleID::MODULE_ID_PET, FUNC_ADOPT_PET,
                                                   Json::object({{"petid", petID}, {"petowner", owner}}));
                                           }))},
        nullptr, {}, true);
}

}  // namespace

void PetAdoptView::onEnter() {
    addLayout("csb/Zhanling/ZhanlingAdopt");
    find("Button_Help").onClick(Sound::Close, [] {
        if (std::string text = pets().getPetAdoptRuleInfo(); !text.empty())
            RuleInfoView::showRuleInfoView(text);
    });
    // These two labels stay hidden and serve as models: showSummary() takes font size, colour,
    // anchor and position from them for its rich text.
    find("Text_1").setVisible(false);
    find("Text_2").setVisible(false);
    if (const Json summary = pets().getPetAdoptExtraInfo(); summary.present()) showSummary(summary);
    find("Image_PetQualitySort").setVisible(true);
    find("Image_PetOperationSort").setVisible(false);
    find("Button_Quality").onClick(Sound::Close, guarded(&PetAdoptView::onQualitySort));
    find("Button_Operation").onClick(Sound::Close, guarded(&PetAdoptView::onStateSort));

    Node& content = find("Panel_Content");
    // The panel only marks the place. The table is added to its parent, since a child of a hidden
    // node would not be drawn.
    content.setVisible(false);
    TableView& table = content.getParent()->add<TableView>(content.getContentSize());
    table.setName("table_adopt");
    table.setAnchorPoint(content.getAnchorPoint());
    table.setPosition(content.getPosition());
    table.setBounceEnabled(false);
    const Ref<Node> row = loadLayout("csb/Zhanling/ZhanlingAdopt_SingleInfo")->find("Panel_Root").clone();
    table.setCellTemplate(row);
    table.onFillCell(guarded([this](Node& cell, int index) { fillRow(cell, index); }));
    table_ = table;
    // A cached list is shown at once, while the request below asks for a new one. With nothing
    // cached, redraw() still lays out the blank rows.
    if (pets().getPetAdoptInfo().present()) takeList();
    redraw();

    JsonMsg_postToGameServer(ModuleID::MODULE_ID_PET, FUNC_SHOW_ALL_FEED_PET_INFO);
    every(1.0, guarded(&PetAdoptView::countDown));
    onReply(ModuleID::MODULE_ID_PET, FUNC_SHOW_ALL_FEED_PET_INFO, guarded([this](const Json&) {
                takeList();
                redraw();
            }));
    onReply(ModuleID::MODULE_ID_PET, FUNC_SHOW_SINGLE_FEED_PET_INFO, &PetAdoptView::mergeRecord);
    onReply(ModuleID::MODULE_ID_PET, FUNC_UPDATE_ADOPT_INFO, &PetAdoptView::showSummary);
}

void PetAdoptView::showSummary(const Json& summary) {
    if (summary.absent()) return;
    const std::pair<const char*, std::string> texts[] = {
        {"Text_1", fmt::format("已领养战灵数量：<font color='0xff00ff18'>{}</font>个",
                               summary["AdoptPetNum"].asInt64())},
        {"Text_2", fmt::format("当前杀怪经验加成：<font color='0xff00ff18'>{}</font>%",
                               summary["AddExpRate"].asInt64())}};
    for (const auto& [templateName, markup] : texts) {
        Label& model = find<Label>(templateName);
        const std::string name = fmt::format("rich_{}", templateName);
        // Each summary builds new labels, so the one from the last summary is found by its name
        // and removed; otherwise the texts would pile up on each other.
        if (Node* old = model.getParent()->getChildByName(name)) old->removeFromParent();
        const Ref<HTMLLabel> label =
            HTMLLabel::createWithC4B(markup, {}, model.getFontSize(), model.getTextColor());
        label->setName(name);
        label->setAnchorPoint(model.getAnchorPoint());
        label->setPosition(model.getPosition());
        model.getParent()->addChild(label);
    }
}

void PetAdoptView::takeList() {
    // Cloned because countDown() writes into the records, which must not alter the cache.
    petAdoptInfo_ = pets().getPetAdoptInfo().clone();
    // Absent means that no list has come yet, and it blocks sorting and merging. Anything present
    // that is not an array becomes an empty list, to which single records can be added.
    if (petAdoptInfo_.present() && !petAdoptInfo_.isArray()) petAdoptInfo_ = Json::array();
    sortList();
}

void PetAdoptView::sortList() {
    if (petAdoptInfo_.absent()) return;
    // Orders 1 and 2 sort by quality, 3 and 4 by state; of these, 2 and 3 are the rising ones.
    const bool byQuality = petAdoptInfoOrder_ <= 2;
    const bool rising = petAdoptInfoOrder_ == 2 || petAdoptInfoOrder_ == 3;
    std::vector<std::pair<int, Json>> rows;
    for (const Json& record : petAdoptInfo_)
        rows.emplace_back((byQuality ? record["PetQualityLv"] : record["PetStatus"]).asInt(), record);
    // A stable sort keeps records with equal keys in their former order. Going from quality to
    // state therefore leaves the pets within each state still arranged by quality.
    std::ranges::stable_sort(rows, [rising](const auto& a, const auto& b) {
        return rising ? a.first < b.first : a.first > b.first;
    });
    Json sorted = Json::array();
    for (const auto& [key, record] : rows) sorted.push(record);
    petAdoptInfo_ = sorted;
}

void PetAdoptView::redraw() {
    if (const Ref<TableView> table = table_.lock())
        table->reloadData(std::max(petAdoptInfo_.present() ? petAdoptInfo_.size() : 0, kLeastRows));
}

void PetAdoptView::fillRow(Node& row, int index) const {
    row.find("Image_BG").setVisible(index % 2 == 0);
    const Json record = petAdoptInfo_[index];
    for (const char* name :
         {"Text_PetName", "Text_OwnerName", "Text_PetQuality", "Button_Adopt", "Text_LeftTime"})
        row.find(name).setVisible(record.present());
    row.setName(record.present() ? fmt::format("adopt_{}", index + 1) : std::string("adopt_empty"));
    if (record.absent()) return;
    // The quality indexes kQualityNames, which has six entries: 9 is treated as 5, and -1 as 0.
    const int quality = std::clamp(record["PetQualityLv"].asInt(), 0, 5);
    row.find<Label>("Text_PetName").setString(record["PetName"].asText());
    row.find<Label>("Text_OwnerName").setString(record["OwnerName"].asText());
    Label& qualityText = row.find<Label>("Text_PetQuality");
    qualityText.setString(kQualityNames[quality]);
    qualityText.setTextColor(EquipColor(quality));
    row.find<Label>("Text_LeftTime").setString(Time_sencondToHHMMSS(record["AdoptLeftTime"].asInt64()));
    const int status = record["PetStatus"].asInt();
    // These two lines only hide. The loop above has made both nodes visible again, so a cell
    // refilled with a record in another state comes out right.
    if (status == kWaiting) row.find("Text_LeftTime").setVisible(false);
    if (status == kAdopted) row.find("Button_Adopt").setVisible(false);
    // The button keeps the id and the owner rather than the index, because a sort or a merge can
    // move the record to another row.
    const int petID = record["PetID"].asInt();
    const std::string owner = record["OwnerName"].asText();
    row.find("Button_Adopt").onClick(Sound::Close, unowned([petID, owner] { askToAdopt(petID, owner); }));
}

void PetAdoptView::onQualitySort() {
    if (petAdoptInfo_.absent()) return;
    find("Image_PetQualitySort").setVisible(true);
    find("Image_PetOperationSort").setVisible(false);
    // Coming from the state order, the first tap gives 1, high to low; further taps alternate
    // between 2 and 1.
    petAdoptInfoOrder_ = petAdoptInfoOrder_ == 1 ? 2 : 1;
    find("Image_PetQualitySort").setFlipped(false, petAdoptInfoOrder_ == 2);
    sortList();
    redraw();
}

void PetAdoptView::onStateSort() {
    if (petAdoptInfo_.absent()) return;
    find("Image_PetQualitySort").setVisible(false);
    find("Image_PetOperationSort").setVisible(true);
    // The first tap gives 3, low to high, which puts waiting pets (1) before adopted ones (2).
    petAdoptInfoOrder_ = petAdoptInfoOrder_ == 3 ? 4 : 3;
    find("Image_PetOperationSort").setFlipped(false, petAdoptInfoOrder_ == 4);
    sortList();
    redraw();
}

// A record that leaves the list (state 0) but matches none of it is not news, and is not shown.
void PetAdoptView::mergeRecord(const Json& record) {
    if (petAdoptInfo_.absent() || !record.has("PetID")) return;
    const bool gone = record["PetStatus"] == 0;
    for (int index = 0; index < petAdoptInfo_.size(); ++index) {
        const Json listed = petAdoptInfo_[index];
        // The pet id alone is not enough for a match; the owner's name must be equal too.
        if (listed["PetID"] != record["PetID"] || listed["OwnerName"] != record["OwnerName"]) continue;
        if (gone) {
            petAdoptInfo_.removeAt(index);
            return redraw();
        }
        // Replaced where it stands, without sorting, so the row does not jump even if its state
        // has changed. The next sort moves it to its proper place.
        petAdoptInfo_.setAt(index, record.clone());
        if (const Ref<TableView> table = table_.lock()) table->updateCellAtIndex(index);
        return;
    }
    if (gone) return;
    // A new record can land anywhere in the order and shift the rows after it, hence the sort and
    // the full redraw.
    petAdoptInfo_.push(record.clone());
    sortList();
    redraw();
}

void PetAdoptView::countDown(double seconds) {
    if (petAdoptInfo_.absent()) return;
    const Ref<TableView> table = table_.lock();
    for (int index = 0; index < petAdoptInfo_.size(); ++index) {
        Json record = petAdoptInfo_[index];
        if (record["PetStatus"].asInt() != kAdopted) continue;
        const double left = std::floor(record["AdoptLeftTime"].asReal() - seconds);
        // The time stops at 0: with 0 left and 1.0 seconds passed, -1 becomes 0. The record stays
        // in the list, as nothing here removes it.
        record.set("AdoptLeftTime", static_cast<int64_t>(std::max(left, 0.0)));
        // A record whose row has no cell at the moment is still lowered, and fillRow() reads the
        // new time when the cell is filled.
        if (Node* row = table ? table->cellAtIndex(index) : nullptr)
            row->find<Label>("Text_LeftTime")
                .setString(Time_sencondToHHMMSS(record["AdoptLeftTime"].asInt64()));
    }
}
