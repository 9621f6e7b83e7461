/*
 * Edits the guild's recruit conditions. Opening the window queries the server, and onResult writes
 * the answer into the number fields and the automatic consent box. The fields live in values_,
 * keyed by job or by kPower, and are the only store of the numbers; the consent is kept in
 * autoAgree_ and drawn by showAuto. The set button packs both into one message.
 */
#include "app/views/guild/roleRelated/MemberApplySetView.h"

#include "app/views/common/CountStepper.h"
#include "app/views/common/Placing.h"
#include "app/views/guild/roleRelated/GuildOps.h"
#include "core/NetManager.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/messages/Guild.h"

namespace {

// Shares the map with the job numbers, so no job in kJobs may have the number 0.
constexpr int kPower = 0;
constexpr Job kJobs[] = {Job::JOB_WARRIOR, Job::JOB_WIZARD, Job::JOB_TAOIST};

}  // namespace

void MemberApplySetView::onOpen() {
    onNet<SM_GuildOpResult>(NetMsgID::SM_GUILD_OP_RESULT, &MemberApplySetView::onResult);
    sendGuildOp(GuildOpCode::GOP_QUERY_RECRUIT);
    Node& dialog = addLayout("csb/FriendRelated/MemberApplySetView.csb");
    dialog.find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    dialog.find("Button_Set").onClick(Sound::Close, guarded(&MemberApplySetView::send));
    const auto addField = [this, &dialog](int key, const std::string& panel) {
        Node* holder = dialog.seek(panel);
        // A panel that the layout lacks leaves no entry in values_: onResult then passes over its
        // value, and send reports 0 for it.
        if (!holder) return;
        CountStepper& field =
            CountStepper::over(holder->find<Label>("Text_needValue"), 0, CountStepper::kUnbounded,
                               holder->find("Image_Input").getContentSize());
        field.setTyping(CountStepper::Typing::ShowZero);
        // Zero has to be enterable, as the range of the field starts there.
        field.acceptTypedZero();
        values_[key] = &field;
    };
    for (const Job job : kJobs)
        addField(static_cast<int>(job), "Panel_" + std::to_string(static_cast<int>(job)));
    addField(kPower, "Panel_power");
    // Until the query is answered, the box shows the initial value of autoAgree_, which is on.
    showAuto();
    bindClick("Button_CheckBox", &MemberApplySetView::toggleAuto);
}

void MemberApplySetView::onResult(const SM_GuildOpResult& result) {
    // Results of all guild operations come by this message; only the answer to the query may
    // overwrite what the player has typed.
    if (result.getOpID() != GuildOpCode::GOP_QUERY_RECRUIT) return;
    const std::pair<int, int> shown[] = {{static_cast<int>(Job::JOB_WARRIOR), result.getRecruitWarLevel()},
                                         {static_cast<int>(Job::JOB_WIZARD), result.getRecruitWizLevel()},
                                         {static_cast<int>(Job::JOB_TAOIST), result.getRecruitDaoLevel()},
                                         {kPower, result.getFightScore()}};
    for (const auto& [key, value] : shown) {
        if (const auto field = values_.find(key); field != values_.end()) field->second->setCount(value);
    }
    autoAgree_ = result.getAutoAgree() ? 1 : 0;
    showAuto();
}

void MemberApplySetView::send() {
    const auto valueOf = [this](int key) {
        const auto field = values_.find(key);
        return field == values_.end() ? 0 : field->second->getCount();
    };
    // The conditions do not travel alone: they are put into the content of a general guild
    // message, whose operation tells the server to change them. The window stays open afterwards.
    const auto conditions = CM_GuildApplyCondition::create();
    conditions->setWarLv(valueOf(static_cast<int>(Job::JOB_WARRIOR)));
    conditions->setWizLv(valueOf(static_cast<int>(Job::JOB_WIZARD)));
    conditions->setDaoLv(valueOf(static_cast<int>(Job::JOB_TAOIST)));
    conditions->setIsAutoAgree(autoAgree_ > 0);
    conditions->setFightScore(valueOf(kPower));
    const auto message = CM_GuildOp::create();
    message->setOpID(GuildOpCode::GOP_MODIFY_RECRUIT);
    message->setContentExStrWithGuildOpExInfo(conditions);
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_GUILD_OP, message);
}

void MemberApplySetView::toggleAuto() {
    // Changes only the local choice; the server learns of it when send runs.
    autoAgree_ = autoAgree_ > 0 ? 0 : 1;
    showAuto();
}

void MemberApplySetView::showAuto() {
    find<CheckBox>("CheckBox").setSelected(autoAgree_ > 0);
}
