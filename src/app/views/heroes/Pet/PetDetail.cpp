/*
 * Fills the pet list and the detail of the chosen pet in nodes that belong to the parent page, and
 * posts the rename, call-out and call-back requests. updatePetList fixes the display order in
 * order_ and keeps selected_ on a listed pet; the highlight and the taps then translate between
 * cell index and pet id through order_. updatePetDetailInfo draws whatever selected_ names, so the
 * list has to be updated before it. A tap moves the highlight and calls chosen_, and redrawing the
 * detail is left to that listener.
 */
#include "app/views/heroes/Pet/PetDetail.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PetCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/InputBoxView.h"
#include "app/views/heroes/Pet/PetBars.h"
#include "app/views/heroes/Pet/PetPicture.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Heroes.h"

namespace {

constexpr const char* kHighlight = "csb/Animation/hero_selected/hero_selected";
constexpr const char* kFirstHeading = "初始技能：";
/// The colour record of the initial skill.
constexpr int kInitialSkillColor = 32;
constexpr float kSkillInset = 8;
constexpr float kSkillFont = 15;

PetCache& pets() {
    return MainPlayerModelEx::getInstance().pets();
}

// The top left anchor lets showSkills place a text by its upper edge. Without a colour the label
// keeps its default one, which is how a locked skill looks.
Ref<Label> skillText(std::string_view text, std::optional<Color> color) {
    const auto label = make<Label>(text, kSkillFont);
    label->setAnchorPoint({0, 1});
    if (color) label->setTextColor(*color);
    return label;
}

}  // namespace

void PetDetail::onEnter() {
    initPetList();
    initPetDetailInfo();
}

void PetDetail::initPetList() {
    page().find<ListView>("ListView_Pet").onItemSelected(guarded(&PetDetail::onPetListViewCellClicked));
}

void PetDetail::initPetDetailInfo() {
    page().find("Button_Rename").onClick(Sound::Close, guarded(&PetDetail::rename));
    page().find("Button_CallOut").onClick(Sound::Close, guarded([this] { callOut(true); }));
    page().find("Button_CallBack").onClick(Sound::Close, guarded([this] { callOut(false); }));
}

void PetDetail::updatePetList(bool bagShown) {
    const Json rows = pets().getPetListBaseInfo();
    ListView& list = page().find<ListView>("ListView_Pet");
    const bool any = !rows.empty();
    list.setVisible(any);
    page().find("Panel_Detail").setVisible(any);
    page().find("Panel_Bag").setVisible(any && bagShown);
    // Leaving here keeps order_.front() below from being read on an empty list.
    if (!any) return;

    const int called = pets().getCurOnBoardPetID();
    std::vector<Json> ordered;
    for (const auto& [key, row] : rows.members()) ordered.push_back(row);
    // The called pet leads whatever its quality, the others follow from high to low, and equal
    // qualities keep the order of the rows. With pet 7 called, the rows 3 (quality 2), 7 (quality
    // 1) and 5 (quality 4) become 7, 5, 3.
    if (ordered.size() > 1) {
        std::ranges::stable_sort(ordered, [called](const Json& a, const Json& b) {
            const bool aOut = a["PetID"] == called;
            const bool bOut = b["PetID"] == called;
            if (aOut != bOut) return aOut;
            return a["QualityLv"].asInt() > b["QualityLv"].asInt();
        });
    }

    // Cells are reused: five cells for three pets lose the last two, and three cells for five pets
    // gain two. A kept cell may have shown another pet, so the loop below rewrites the name, the
    // picture and the called mark of each one.
    while (list.getItemCount() > static_cast<int>(ordered.size()))
        list.getItem(list.getItemCount() - 1)->removeFromParent();
    while (list.getItemCount() < static_cast<int>(ordered.size()))
        list.pushBackItem(loadLayout("csb/Zhanling/Zhanling_Avatar"));
    // Rebuilt together with the cells, so that one index means the same pet in order_ and in the
    // list.
    order_.clear();
    for (int index = 0; index < static_cast<int>(ordered.size()); ++index) {
        const Json& row = ordered[index];
        const int petID = row["PetID"].asInt();
        order_.push_back(petID);
        Node& cell = *list.getItem(index);
        cell.setName(fmt::format("pet_{}", petID));
        showPetPicture(cell.find<Sprite>("Sprite_Avatar"), fmt::format("ui_pet_avatar_{}.png", petID));
        cell.find("Image_OnBoard").setVisible(petID == called);
        bestQuality_ = std::max(bestQuality_, row["QualityLv"].asInt());
    }
    // The choice survives a refresh while its pet is still listed; otherwise, as on the first call
    // when it is 0, it falls to the first pet. chosen_ is not called for this change, so a caller
    // has to read selectedPet() afterwards.
    if (std::ranges::find(order_, selected_) == order_.end()) selected_ = order_.front();
    markSelected();
}

// Brings the highlights in line with selected_. A chosen cell that already has its mark is left
// alone, so its looping animation does not restart, and a mark left on a reused cell is removed
// once another pet sits there.
void PetDetail::markSelected() {
    ListView& list = page().find<ListView>("ListView_Pet");
    for (int index = 0; index < list.getItemCount(); ++index) {
        Node& cell = *list.getItem(index);
        const bool chosen = index < static_cast<int>(order_.size()) && order_[index] == selected_;
        Node* mark = cell.getChildByName("highlight");
        if (chosen && !mark) {
            Node& effect = cell.addChild(loadLayout(kHighlight), 2);
            effect.setName("highlight");
            effect.setContentSize(cell.getContentSize());
            effect.centerInParent();
            effect.timeline().play("animation0", true);
        } else if (!chosen && mark) {
            mark->removeFromParent();
        }
    }
}

void PetDetail::onPetListViewCellClicked(int index) {
    if (index < 0 || index >= static_cast<int>(order_.size())) return;
    selected_ = order_[index];
    markSelected();
    AudioManager::getInstance().playSoundEffect(Sound::Tab);
    // Called last, so a listener that reads selectedPet() already gets the new pet.
    chosen_();
}

void PetDetail::updatePetDetailInfo() {
    const Json record = pets().getUpdatePetInfo();
    const Json pet = pets().getPetInfoWithPetID(selected_);
    // Without a chosen pet, the record or the pet's row, the page keeps what it showed before.
    if (selected_ == 0 || record.absent() || pet.absent()) return;
    const int level = record["Level"].asInt();
    // With no known top level, the next level is simply level + 1. With a top of 60, level 12
    // shows 12 and 13, while level 60 shows 60 twice.
    const int top = pets().getPetMaxLv().value_or(level + 1);

    page().find<Label>("Text_CurLevel").setString(fmt::format("{}级", level));
    page().find<Label>("Text_NextLevel").setString(fmt::format("{}级", std::min(top, level + 1)));
    Label& name = page().find<Label>("Text_Name");
    name.setString(pet["Name"].asText());
    name.setTextColor(EquipColor(pet["QualityLv"].asInt()));
    showPetPicture(page().find<Sprite>("Sprite_Figure"), fmt::format("ui_pet_show_{}.png", selected_));

    const bool out = pets().getCurOnBoardPetID() == selected_;
    page().find("Button_CallBack").setVisible(out);
    page().find("Button_CallOut").setVisible(!out);

    const int64_t exp = record["Exp"].asInt64();
    const int64_t need = record["NeedExp"].asInt64();
    page().find<ProgressBar>("LoadingBar_Exp").setPercent(petPercent(exp, need));
    page().find<Label>("Text_Exp").setString(fmt::format("{}/{}", exp, need));
    showPetEnergy(page(), record);
    showSkills(pet, level);
}

// Rebuilds the skill list from scratch. The skill with the lowest NeedLv counts as the initial
// one, whatever that level is, because only its place after the sort is looked at.
void PetDetail::showSkills(const Json& pet, int level) {
    std::vector<Json> skills;
    for (const Json& skill : pet["SkillList"]) skills.push_back(skill);
    std::ranges::stable_sort(skills, {}, [](const Json& skill) { return skill["NeedLv"].asInt(); });
    ListView& list = page().find<ListView>("ListView_Skill");
    list.removeAllItems();
    if (skills.empty()) return;

    const float width = list.getContentSize().width - 2 * kSkillInset;
    // A throwaway label measures the first heading, and every description starts at that indent.
    // In a list 300 wide with a heading of 75, the inner width is 284 and the wrap width 209; the
    // floor of 40 keeps a narrow list from giving a zero or negative width.
    const float indent = skillText(kFirstHeading, {})->getContentSize().width;
    const float wrap = std::max(width - indent, 40.0F);
    for (size_t index = 0; index < skills.size(); ++index) {
        const Json& skill = skills[index];
        const bool first = index == 0;
        std::optional<Color> color;
        // At level 10, skills needing 1, 10 and 20 get the initial colour, the unlocked colour and
        // no colour of their own.
        if (first) {
            color = LocalDataManager::getInstance().lookupColorInfo(kInitialSkillColor);
        } else if (skill["NeedLv"].asInt() <= level) {
            color = TextColor::cl_skill;
        }
        const Ref<Label> heading = skillText(
            first ? std::string(kFirstHeading) : fmt::format("{}级解锁技能：", skill["NeedLv"].asInt()),
            color);
        const Ref<Label> desc = skillText(skill["MagicDesc"].asText(), color);
        // The wrap width must be set before the height is read, since the block is sized from the
        // wrapped text.
        desc->setTextAreaSize({wrap, 0});
        const float headHeight = heading->getContentSize().height;
        // The initial skill has its description beside the heading, the others below it with a gap
        // of 2. For a heading 18 high and a description 40 high, the block is 40 high in the first
        // case and 20 + 40 = 60 in the second.
        const float descTop = first ? 0 : headHeight + 2;
        const float height = std::max(headHeight, descTop + desc->getContentSize().height);

        const auto block = make<Node>();
        block->setName(fmt::format("skill_{}", index));
        block->setContentSize({list.getContentSize().width, height});
        // Heights count upwards from the block's bottom, so the top edge is at height and the
        // description starts descTop below it.
        heading->setPosition({kSkillInset, height});
        desc->setPosition({kSkillInset + indent, height - descTop});
        block->addChild(heading);
        block->addChild(desc);
        list.pushBackItem(block);
    }
}

void PetDetail::onRenamed(const Json& reply) {
    // A reply for a pet that is no longer the chosen one must not overwrite the name on show.
    if (reply["petid"].asInt() == selected_ && selected_ != 0)
        page().find<Label>("Text_Name").setString(reply["name"].asText());
}

void PetDetail::rename() {
    if (selected_ == 0) return;
    // The id is copied when the box opens, so choosing another pet meanwhile does not redirect the
    // new name.
    const int petID = selected_;
    Node* screen = page().getParent();
    InputBoxView::showInputBoxView({.tips = "战灵更名需要消耗战灵更名卡，请输入战灵名称：",
                                    .inputPlaceHolder = "请输入战灵名称",
                                    .confirmCallback = unowned([petID](const std::string& name) {
                                        JsonMsg_postToGameServer(
                                            ModuleID::MODULE_ID_PET, PET_FUNCID::FUNC_CHG_PET_NAME,
                                            Json::object({{"petid", petID}, {"showname", name}}));
                                    })},
                                   screen ? *screen : page());
}

// Only posts the request. The two buttons and the list's called mark change when the update
// methods next run on new data.
void PetDetail::callOut(bool out) const {
    if (selected_ == 0) return;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_PET,
                             out ? PET_FUNCID::FUNC_CALLOUT_PET : PET_FUNCID::FUNC_CALLBACK_PET,
                             Json::object({{"petid", selected_}}));
}
