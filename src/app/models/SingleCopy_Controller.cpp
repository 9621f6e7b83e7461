/*
 * Keeps the dungeon's chapter configurations and the player's progress, answers questions about
 * locks and requirements, and sends the player's requests. Every reply of the module enters
 * through one handler, which stores what has to last and then tells the widget, if there is one.
 * The reply about the current stage goes further and decides which chapter and stage the widget
 * opens. The widget pointer is tested again between two calls into it, since the first call may
 * leave it null.
 */
#include "app/models/SingleCopy_Controller.h"

#include "base/Runtime.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Dungeons.h"

namespace {

using enum SINGLECOPY_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_SINGLECOPY;

/// What the server has told of the dungeon on this character: it ends with the game, so the next
/// character starts from nothing.
struct SingleCopyRecords : Object {
    // The player's progress in one chapter: the reply about the chapter itself, and the replies
    // about its stages by `copyid`.
    struct Chapter {
        Json mainCopy;
        std::map<int, Json> subCopy;
    };
    std::map<int, Json> configurations;
    // A chapter gets its entry only from its own progress reply. hasUserMainCopy relies on this,
    // so nothing else should create one.
    std::map<int, Chapter> copyInfo;
};

SingleCopyRecords& records() {
    return gameInstance<SingleCopyRecords>();
}

void post(SINGLECOPY_FUNCID function, const Json& payload = {}) {
    JsonMsg_postToGameServer(kModule, function, payload);
}

/// The stage's place in its chapter, from 1; 0 when the chapter does not list it.
int positionIn(const Json& chapter, int copyid) {
    // In a chapter that lists 101, 102 and 103, stage 102 has position 2. Used as an index from 0,
    // that number points at the stage after it, which openCurrent makes use of.
    int position = 0;
    for (const Json stage : chapter["copyinfos"]) {
        ++position;
        if (stage["copyid"].asInt() == copyid) return position;
    }
    return 0;
}

}  // namespace

SingleCopy_Controller::SingleCopy_Controller() {
    onReply(kModule, &SingleCopy_Controller::onRecvJsonMsg);
}

SingleCopy_Controller& SingleCopy_Controller::getInstance() {
    return gameInstance<SingleCopy_Controller>();
}

SingleCopy_Controller* SingleCopy_Controller::instance() {
    return Runtime::current().game().find<SingleCopy_Controller>();
}

void SingleCopy_Controller::releaseInstance() {
    // Drops the controller alone. The records are a separate object of the game, so a later
    // controller still finds them.
    Runtime::current().game().drop<SingleCopy_Controller>();
}

const std::map<int, Json>& SingleCopy_Controller::configurations() {
    return records().configurations;
}

bool SingleCopy_Controller::hasUserMainCopy(int chapter) const {
    return records().copyInfo.contains(chapter);
}

bool SingleCopy_Controller::isLockSubCopy(int chapter, int copyid) const {
    if (isLockMainCopy(chapter)) return true;
    const Json progress = getUserSubCopyInfo(chapter, copyid);
    if (progress.absent()) return true;
    // A stage counts as open once its record shows a star or a status other than 0. Before that, a
    // locked chapter or a missing record has already answered true.
    return progress["starcount"].asInt() == 0 && progress["status"].asInt() == 0;
}

bool SingleCopy_Controller::isLockSubCopyBySubCopyID(int copyid) const {
    for (const auto& [chapter, conf] : configurations()) {
        if (positionIn(conf, copyid) > 0) return isLockSubCopy(chapter, copyid);
    }
    // An id that no known configuration lists counts as locked.
    return true;
}

std::optional<SingleCopy_Controller::StageRef> SingleCopy_Controller::getCopyInfoBySubCopyID(
    int copyid) const {
    for (const auto& [chapter, conf] : configurations()) {
        const Json stage = getStaticSubCopyInfo(chapter, copyid);
        // The configuration decides whether the stage is found. The progress beside it may still
        // be absent.
        if (stage.present()) return StageRef{stage, getUserSubCopyInfo(chapter, copyid)};
    }
    return std::nullopt;
}

Json SingleCopy_Controller::getUserSubCopyInfo(int chapter, int copyid) const {
    const auto& info = records().copyInfo;
    const auto found = info.find(chapter);
    // Uses `find` because indexing the map would add an empty chapter, and hasUserMainCopy would
    // then answer true for it.
    if (found == info.end()) return {};
    const auto stage = found->second.subCopy.find(copyid);
    return stage == found->second.subCopy.end() ? Json() : stage->second;
}

Json SingleCopy_Controller::getUserMainCopyInfo(int chapter) const {
    const auto& info = records().copyInfo;
    const auto found = info.find(chapter);
    return found == info.end() ? Json() : found->second.mainCopy;
}

Json SingleCopy_Controller::getStaticMainCopyInfo(int chapter) const {
    const auto found = configurations().find(chapter);
    return found == configurations().end() ? Json() : found->second;
}

Json SingleCopy_Controller::getStaticSubCopyInfo(int chapter, int copyid) const {
    for (const Json stage : getStaticMainCopyInfo(chapter)["copyinfos"]) {
        if (stage["copyid"].asInt() == copyid) return stage;
    }
    return {};
}

Json SingleCopy_Controller::getUserMainCopyHardInfo(int chapter) const {
    for (const Json entry : allChgInfo_hard_) {
        if (entry["idx"].asInt() == chapter) return entry;
    }
    return {};
}

// Visits the stages in the order of the configuration. The visitor gets the chapter's
// configuration, the stage's, the chapter's progress and the stage's progress, and has to expect
// either progress to be absent.
void SingleCopy_Controller::doWalk_action(
    int chapter, const Callback<void(const Json&, const Json&, const Json&, const Json&)>& visitor) const {
    const Json conf = getStaticMainCopyInfo(chapter);
    if (conf.absent() || !visitor) return;
    const Json progress = getUserMainCopyInfo(chapter);
    for (const Json stage : conf["copyinfos"])
        visitor(conf, stage, progress, getUserSubCopyInfo(chapter, stage["copyid"].asInt()));
}

// The player's figure that a requirement of this type is compared with, or nullopt for a type not
// listed. The hero figures come from the widget. Without one they count as 0, so any requirement
// above 0 fails.
std::optional<int> SingleCopy_Controller::measureOf(int needlvtype) const {
    switch (static_cast<NeedLevelType>(needlvtype)) {
        case NeedLevelType::NEED_LEVEL_TYPE_PLAYER_LEVEL: return MainPlayerModel::getInstance().getLevel();
        case NeedLevelType::NEED_LEVEL_TYPE_READY_HERO_LEVEL: return widget_ ? widget_->getMyHeroLevel() : 0;
        case NeedLevelType::NEED_LEVEL_TYPE_READY_HERO_TRAINING_LEVEL:
            return widget_ ? widget_->getMyHeroTrainLevel() : 0;
        case NeedLevelType::NEED_LEVEL_TYPE_TOTAL_HERO_LEVEL:
            return widget_ ? widget_->getMyHeroTotalLevel() : 0;
        case NeedLevelType::NEED_LEVEL_TYPE_TOTAL_HERO_TRAINING_LEVEL:
            return widget_ ? widget_->getMyHeroTotalTrainLevel() : 0;
    }
    return std::nullopt;
}

// `unknownMet` is the answer for types that measureOf does not know: openRequested passes true,
// openCurrent false. For known types an equal figure is enough, so level 30 meets a `needlv` of 30
// but not one of 31.
bool SingleCopy_Controller::isRequirementMet(const Json& record, bool unknownMet) const {
    const std::optional<int> measure = measureOf(record["needlvtype"].asInt());
    if (!measure) return unknownMet;
    return *measure >= record["needlv"].asInt();
}

void SingleCopy_Controller::postMsg_query_baseInfo() {
    // Without a configuration this only asks for it, and the star information is not requested in
    // the same call. The items are then created when the last configuration reply arrives.
    if (!hasConfiguration()) return post(FUNC_CONFIGINFO);
    if (widget_) widget_->createItem_mainCopy_baseinfo();
    post(FUNC_UPDATE_ALL_PHASE_STARINFO);
}

void SingleCopy_Controller::postMsg_query_AllMainHardCopyInfos() {
    post(FUNC_ALLPITCOPY_CHANGEINFO);
}

void SingleCopy_Controller::postMsg_query_lastMainCopyID() {
    post(FUNC_CURSTAGE);
}

void SingleCopy_Controller::postMsg_query_mainCopyInfo(int chapter) {
    // Set before any reply, so the chapter asked for is the current one from now on, even if no
    // answer comes.
    curMainCopyID_ = chapter;
    post(FUNC_PHASECHANGEINFO, Json::object({{"idx", chapter}}));
}

void SingleCopy_Controller::postMsg_query_entryCopy(int copyid) {
    post(FUNC_ENTERCOPY, Json::object({{"copyid", copyid}}));
}

void SingleCopy_Controller::postMsg_query_entryHardCopy(int copyid) {
    // Uses the same function as an ordinary entry; `entermode` is what tells the two apart.
    post(FUNC_ENTERCOPY, Json::object({{"entermode", 1}, {"copyid", copyid}}));
}

void SingleCopy_Controller::postMsg_query_entryHardCopyEx(int chapter) {
    // Unlike the two entries above, this one names a chapter and not a stage.
    post(FUNC_ENTERCOPY_PIT, Json::object({{"phaseidx", chapter}}));
}

void SingleCopy_Controller::postMsg_query_entryBatchCopy(int copyid, int times) {
    post(FUNC_QUICKFINISH, Json::object({{"copyid", copyid}, {"times", times}}));
}

void SingleCopy_Controller::postMsg_query_openBox(int chapter, int box) {
    post(FUNC_DRAWBOX, Json::object({{"phaseidx", chapter}, {"idx", box}}));
}

void SingleCopy_Controller::postMsg_exitCopy() {
    post(FUNC_EXITCOPY);
}

void SingleCopy_Controller::postMsg_hotPoint() {
    post(FUNC_HOTPOINT);
}

void SingleCopy_Controller::postMsg_buyPhysical() {
    // Goes to another module, so `post` does not fit here, and a reply under that module does not
    // reach onRecvJsonMsg.
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_QUICK_BUY, QUICKPAY_FUNCID::FUN_QUERY_PRICE,
                             Json::parse(R"({"buytype":1,"itemid":0,"pricetype":0})"));
}

void SingleCopy_Controller::postMsg_buyInvivation() {
    postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL, Json::object({{"isCloseOtherDlg", false},
                                                                   {"panelID", PanelID::ShopPanel},
                                                                   {"frameID", kInvitationItem}}));
}

void SingleCopy_Controller::onRecvJsonMsg(FuncID function, const Json& reply) {
    // The cases below read fields by name, so a payload that is not a table is dropped here.
    if (!reply.isTable()) return;
    SingleCopyRecords& store = records();
    switch (function.as<SINGLECOPY_FUNCID>()) {
        case FUNC_CONFIGINFO:
            if (!reply["idx"].isNumber()) return;
            store.configurations[reply["idx"].asInt()] = reply;
            // Chapters come one to a reply, each with its own number and the total. The items are
            // created on the reply where the two are equal, such as 5 of 5, which counts on that
            // one coming last.
            if (reply["idx"] == reply["total"] && widget_) widget_->createItem_mainCopy_baseinfo();
            return;
        case FUNC_CURSTAGE: return onCurStage(reply);
        case FUNC_PHASECHANGEINFO: {
            if (!reply["idx"].isNumber()) return;
            const int chapter = reply["idx"].asInt();
            // Only the chapter's own record is replaced. The stage records already held under it
            // stay.
            store.copyInfo[chapter].mainCopy = reply;
            if (widget_) widget_->onRefresh_mainCopy_info(chapter);
            return;
        }
        case FUNC_COPYCHANGEINFO: {
            if (!reply["phaseidx"].isNumber() || !reply["copyid"].isNumber()) return;
            const int chapter = reply["phaseidx"].asInt();
            const int copyid = reply["copyid"].asInt();
            const auto found = store.copyInfo.find(chapter);
            // A stage's record is kept only under its chapter's progress.
            if (found == store.copyInfo.end()) return;
            found->second.subCopy[copyid] = reply;
            if (!widget_) return;
            widget_->onRefresh_subCopy_info(copyid, false);
            if (widget_) widget_->onRefresh_subCopy_info_inMainCopy(chapter, copyid);
            return;
        }
        case FUNC_ALLPITCOPY_CHANGEINFO:
            // The whole list is replaced at once; getUserMainCopyHardInfo searches it by `idx`.
            allChgInfo_hard_ = reply;
            if (widget_) widget_->onRefresh_mainCopy_hardInfo(reply);
            return;
        // This reply and the hot-point reply are passed on without being stored, so they are lost
        // when no widget is there.
        case FUNC_UPDATE_ALL_PHASE_STARINFO:
            if (widget_) widget_->onRecv_allcopyStarInfo(reply);
            return;
        case FUNC_HOTPOINT:
            if (widget_) widget_->doAction_showHotPoint(reply);
            return;
        case FUNC_QUICKFINISH: {
            // Each gift's `id` is handed to the widget as `idx`. A reply without gifts still shows
            // the box, with an empty list.
            Json items = Json::array();
            for (const Json gift : reply["gifts"])
                items.push(Json::object({{"idx", gift["id"]}, {"num", gift["num"]}}));
            if (widget_)
                widget_->doAction_showBoxItems(items, Json::object({{"enabled", true}, {"name", "确  认"}}));
            return;
        }
        default: return;
    }
}

void SingleCopy_Controller::onCurStage(const Json& reply) {
    curMainCopyID_ = reply["curphase"].asInt();
    // Holds the stage after the reported one: a `curpitphase` of 3 gives 4. Like the current
    // chapter, it is kept even without a widget.
    lastOpenStage_ = reply["curpitphase"].asInt() + 1;
    if (!widget_) return;
    // A stage the widget already means to open takes precedence over the one the server reports.
    if (const std::optional<int> requested = widget_->willOpenFrameID()) return openRequested(*requested);
    openCurrent(reply["curcopyid"].asInt());
}

void SingleCopy_Controller::openRequested(int requested) {
    // Chapters and stages are looked up in the configuration, so without it nothing is opened.
    if (!hasConfiguration()) return;
    // In this mode the request concerns the hard side. The ordinary side just opens at the current
    // chapter, with no stage chosen.
    if (widget_->willOpenFrameModel()) {
        widget_->doAction_autoOpen(curMainCopyID_, std::nullopt);
        if (widget_) widget_->doAction_autoOpenHard(requested, true);
        return;
    }
    // A request never runs further ahead than the stage after the last target.
    if (const int last = widget_->lastTargetID(); last > 0) {
        // The target packs a chapter and a position into one number: 305 gives chapter 3 and
        // position 5, while 300 gives position 0.
        const int c = last / 100;
        const int p = last - 100 * c;
        const Json chapter = getStaticMainCopyInfo(c);
        if (chapter.present()) {
            const Json stages = chapter["copyinfos"];
            const int count = stages.size();
            std::optional<int> next;
            if (p == 0 && count > 0) {
                next = stages[0]["copyid"].asInt();
            } else if (p == count && count > 0) {
                requested = stages[count - 1]["copyid"].asInt();
            } else if (p > 0 && p < count) {
                // Positions count from 1 and indexes from 0, so this is the stage after the
                // target: position 2 leads to the third stage.
                next = stages[p]["copyid"].asInt();
            }
            if (next) {
                for (const auto& [number, conf] : configurations()) {
                    // Only a request from a later chapter is pulled back. With target 302 in a
                    // chapter of five stages, a stage of chapter 5 becomes the third stage of
                    // chapter 3, while a stage of chapter 3 or earlier is left as requested.
                    if (number > c && positionIn(conf, requested) > 0) requested = *next;
                }
            }
        }
    }
    // Looks for the chapter that lists the stage, lowest number first, and stops at the first
    // match. If none lists it, nothing is opened.
    for (const auto& [number, conf] : configurations()) {
        if (positionIn(conf, requested) == 0) continue;
        // When the requirement is not met, the chapter still opens, but without a stage.
        const bool met = isRequirementMet(getStaticSubCopyInfo(number, requested), true);
        widget_->doAction_autoOpen(number, met ? std::optional(requested) : std::nullopt);
        if (widget_) widget_->doAction_autoOpenHard(0, false);
        return;
    }
}

void SingleCopy_Controller::openCurrent(int curcopyid) {
    std::optional<int> target;
    const Json chapter = getStaticMainCopyInfo(curMainCopyID_);
    if (chapter.present()) {
        const Json stages = chapter["copyinfos"];
        const int count = stages.size();
        if (const int position = positionIn(chapter, curcopyid); position > 0) {
            target = curcopyid;
            // `position` counts from 1, so it indexes the following stage. With 101 current and
            // 102 next, the target becomes 102 if its requirement is met and stays 101 otherwise.
            // The last stage has no follower and stays the target.
            if (position < count && isRequirementMet(stages[position], false))
                target = stages[position]["copyid"].asInt();
        } else if (count > 0) {
            // A first stage not yet open falls back on the chapter before, where there is one.
            if (!isRequirementMet(stages[0], false) && curMainCopyID_ > 1) {
                // This chapter does not list `curcopyid`, so that stage stays the target while the
                // chapter goes back by one, say from 4 to 3. The member itself changes, so the
                // earlier chapter is now the current one. Chapter 1 has none before it and opens
                // at its first stage, even with the requirement unmet.
                --curMainCopyID_;
                target = curcopyid;
            } else {
                target = stages[0]["copyid"].asInt();
            }
        }
    }
    // Without a configuration for the chapter, or with no stages in it, `target` is still empty
    // and only the chapter is named.
    widget_->doAction_autoOpen(curMainCopyID_, target);
    if (widget_) widget_->doAction_autoOpenHard(0, false);
}
