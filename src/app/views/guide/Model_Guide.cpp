/*
 * Keeps the status of each guide and the queue of those that the server asks for. One type of
 * client tip brings the finished guides as bits, another queues a guide; the view then takes
 * records from the queue and submits them when done. Guide `id` has its entry at `id - 1`.
 */
#include "app/views/guide/Model_Guide.h"

#include <algorithm>

#include "base/Runtime.h"
#include "core/Requests.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Hud.h"

namespace {
constexpr int kBitsPerWord = 32;
}

Model_Guide& Model_Guide::getInstance() {
    return gameInstance<Model_Guide>();
}

Model_Guide::Model_Guide() {
    onNet<SM_MobileClientTip>(NetMsgID::SM_MOBILE_CLIENT_TIP, &Model_Guide::onClientTip);
}

void Model_Guide::onClientTip(const SM_MobileClientTip& tip) {
    // A list that comes again is ignored once entries exist, so it cannot undo progress made
    // since.
    if (tip.getTipType() == TipsType::listGuilde && allGuideList_.empty()) loadGuideList(tip);
    if (tip.getTipType() == TipsType::execGuilde) onPretreatGuide(Json(tip.param(0)).asInt());
}

void Model_Guide::loadGuideList(const SM_MobileClientTip& finished) {
    for (const GuideRecord& record : Action_guide()) {
        const int bit = record.id - 1;
        // Guide 34 has bit 33, which is bit 1 of parameter 1, since each parameter holds 32
        // guides.
        const bool done = (finished.param(bit / kBitsPerWord) >> (bit % kBitsPerWord)) & 1;
        allGuideList_.push_back(
            {record.tag, record.isForce(), done ? GuideStatus::Finished : GuideStatus::NotRun});
    }
}

void Model_Guide::onPretreatGuide(int id) {
    if (!knows(id)) return;
    const bool isForce = allGuideList_[id - 1].isForce;
    if (!isForce) postMsg_submit(id);
    if (isForce || pretreatGuideList_.empty()) pretreatGuideList_.push_back(id);
}

std::optional<GuideRecord> Model_Guide::onDealNextGuide() {
    if (pretreatGuideList_.empty()) return std::nullopt;
    const int id = pretreatGuideList_.front();
    pretreatGuideList_.pop_front();
    // The index is in range because `onPretreatGuide` queues known identifiers only.
    allGuideList_[id - 1].guideStep = GuideStatus::Running;
    // Made afresh, since a record may name what the player model holds by now.
    return Action_guide()[id - 1];
}

void Model_Guide::postMsg_submit(int id) {
    // An unknown identifier changes no status here, but is still sent.
    if (knows(id)) allGuideList_[id - 1].guideStep = GuideStatus::Finished;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_CLIENT_GUIDE, ROLE_REPORT_FUNCID::FUNC_GUIDE_FINISHED,
                             Json::object({{"guideID", id}}));
}

GuideStatus Model_Guide::getGuideStatusByID(int id) const {
    return knows(id) ? allGuideList_[id - 1].guideStep : GuideStatus::NotRun;
}

GuideStatus Model_Guide::getGuideStatusByTag(std::string_view tag) const {
    const auto entry = std::ranges::find(allGuideList_, tag, &Entry::tag);
    // A tag that is not listed looks the same as a guide that has not run.
    return entry == allGuideList_.end() ? GuideStatus::NotRun : entry->guideStep;
}
