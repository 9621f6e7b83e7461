/*
 * Lists the pets with a use button each and turns taps and holds into requests to use the
 * experience drug. onOpen builds the rows and files their widgets in updateUIContain_ under the
 * pet id, which is how a later reply finds its row. Sending a request leaves level and experience
 * as they are; onRecvJsonMsg redraws them when the server answers.
 */
#include "app/views/heroes/Pet/PetDrugView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PetCache.h"
#include "app/views/common/HoldRepeat.h"
#include "app/views/common/Placing.h"
#include "app/views/heroes/Pet/PetPicture.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Heroes.h"

namespace {

/// What the popup leaves of the screen above and below it, at the most.
constexpr float kScreenMargin = 24;

PetCache& pets() {
    return MainPlayerModelEx::getInstance().pets();
}

std::string expText(const Json& state) {
    return fmt::format("{}/{}", state["Exp"].asInt64(), state["NeedExp"].asInt64());
}

}  // namespace

void PetDrugView::onOpen() {
    // Set before showCount, because drugCount looks the bag up by this id.
    drugItemID_ = pets().getPetExpDrugItemID();
    addLayout("csb/Zhanling/PetExpDrugView");
    find("btn_close").onClick(guarded(&PetDrugView::close));
    showCount();
    onReply(ModuleID::MODULE_ID_PET, PET_FUNCID::FUNC_UPDATE_PET_INFO, &PetDrugView::onRecvJsonMsg);
    onReply(ModuleID::MODULE_ID_PET, PET_FUNCID::FUNC_CHG_LEVELEXP, &PetDrugView::onRecvJsonMsg);

    // One record describes every pet; until it comes the rows show nothing of level and experience.
    const Json state = pets().getUpdatePetInfo();
    ListView& list = find<ListView>("listview");
    const Ref<Node> model = loadLayout("csb/Zhanling/singlePetInfoView")->find("layout").clone();
    for (const auto& [key, pet] : pets().getPetListBaseInfo().members()) {
        const int petID = pet["PetID"].asInt();
        Node& row = list.pushBackItem(model->clone());
        row.setName(fmt::format("drug_pet{}", petID));
        showPetPicture(row.find<Sprite>("img_icon"), fmt::format("ui_pet_avatar_{}.png", petID));
        Label& name = row.find<Label>("lab_name");
        name.setString(pet["Name"].asText());
        name.setTextColor(EquipColor(pet["QualityLv"].asInt()));
        Label& level = row.find<Label>("lab_lv");
        Label& exp = row.find<Label>("lab_exp");
        Button& button = row.find<Button>("btn_action");
        if (state.present()) {
            level.setNumber(state["Level"].asInt());
            exp.setString(expText(state));
        }
        // Level comes from the one record, so all buttons open in the same state: enabled at 49,
        // disabled at 50.
        button.setEnabled(state["Level"].asInt() < kLevelCap);
        // The callback's result decides whether a hold goes on, and the amount of each step comes
        // from the ramping timing.
        HoldRepeat::attach(button, HoldTiming::ramping(), guarded([this, petID](int64_t amount, int) {
                               return sendMsgToServer(petID, amount);
                           }))
            .onRelease([] { AudioManager::getInstance().playSoundEffect("sound/104.mp3"); });
        // The row is held weakly, so this map does not keep its widgets alive.
        updateUIContain_[petID] = {level, exp, button};
    }
    list.refreshView();
    // The margin is taken off twice, above and below: a visible height of 720 leaves at most 672.
    growFrameToList(find("dlg"), list, Director::getInstance().getVisibleSize().height - 2 * kScreenMargin,
                    *this);
}

int PetDrugView::drugCount() const {
    return MainPlayerModel::getInstance().getBagItemTotalCnt(drugItemID_);
}

void PetDrugView::showCount() {
    find<Label>("lab_num").setNumber(drugCount());
}

// The bag is counted anew at each step, since a hold can outlast the stock. A step of 10 with 3
// drugs owned asks for 3, and with none left the player gets a tip and the hold ends.
bool PetDrugView::sendMsgToServer(int petID, int64_t amount) {
    showCount();
    const int64_t owned = drugCount();
    if (owned <= 0) {
        showTip("极速成长丸已使用完！");
        return false;
    }
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_PET, PET_FUNCID::FUNC_USE_PET_EXP_DRUG,
                             Json::object({{"petid", petID}, {"itemnum", std::min(amount, owned)}}));
    return true;
}

// Serves both reply types registered in onOpen. A pet without a row is ignored, and a widget that
// no longer exists is skipped.
void PetDrugView::onRecvJsonMsg(const Json& state) {
    const auto found = updateUIContain_.find(state["PetID"].asInt());
    if (found == updateUIContain_.end()) return;
    const Row& row = found->second;
    const Ref<Label> level = row.level.lock();
    const Ref<Label> exp = row.exp.lock();
    if (level) level->setNumber(state["Level"].asInt());
    if (exp) exp->setString(expText(state));
    showCount();
    // Disabling the button also ends a hold at once.
    if (const Ref<Button> button = row.button.lock(); button && state["Level"].asInt() == kLevelCap) {
        // Reaching the cap while the popup is open leaves the button in sight but disabled, as a
        // row opened at the cap would have it.
        button->setVisible(true);
        button->setEnabled(false);
    }
}
