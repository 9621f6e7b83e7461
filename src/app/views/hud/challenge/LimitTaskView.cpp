/*
 * Fills a popup from cached challenge data and refreshes it with each progress reply, whether it
 * is open or not. Opening and closing move the content between the button and the centre while a
 * timeline clip plays, and isShown_ makes a repeated call harmless. Each refresh rebuilds the
 * member rows from nothing, so what must outlive a row, the remaining cool-downs, is kept by
 * player name in coolDowns_.
 */
#include "app/views/hud/challenge/LimitTaskView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/stage/Window.h"
#include "base/Text.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_COOPERATE_CHALLENGE;
constexpr double kMoveSeconds = 0.3;
/// A longer cool-down does not outlast a rebuild of the list.
constexpr int kLongestCarriedCoolDown = 59;

GuildCache& cache() {
    return MainPlayerModelEx::getInstance().guild();
}

}  // namespace

// Looks for a member whose flag is explicitly false; finding none means that everyone is done.
bool LimitTaskView::isEveryoneFinished(const Json& progress) {
    return progress["InfoList"].findBy("IsFinished", false).absent();
}

void LimitTaskView::onEnter() {
    shade_ = addChild(createShade());
    shade_->setVisible(isShown_);
    content_ = addLayout("csb/interaction/limitTask.csb");
    content_->setVisible(false);
    // Closing leaves the content visible so that it can be seen shrinking; this event of the clip
    // hides it at the end.
    content_->timeline().setFrameEventCallFunc(guarded([this](std::string_view event) {
        if (event == "lastFrame") content_->setVisible(false);
    }));
    find("btn_close").onClick(Sound::Close, guarded(&LimitTaskView::runCloseAction));
    bindClick("btn_lq", [] { JsonMsg_postToGameServer(kModule, CHALLENGE_FUNCID::REQ_CHALLENGE_REWARD); });
    onReply(kModule, CHALLENGE_FUNCID::SEND_CHALLENGE_INFO, &LimitTaskView::showCooperateChangeInfo);
    onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&LimitTaskView::runCloseAction));
    // The replies may have come before this view existed, so it starts from the cache. Data that
    // is absent there leaves the layout as it is.
    showCooperateConfigInfo(cache().getCooperateConfigInfo());
    showCooperateChangeInfo(cache().getCooperateChangeInfo());
}

void LimitTaskView::runOpenAction(Vec2 origin) {
    if (isShown_) return;
    isShown_ = true;
    origin_ = origin;
    // Refreshed while the content is still hidden, so that it opens with the latest cached
    // progress.
    showCooperateChangeInfo(cache().getCooperateChangeInfo());
    content_->setVisible(true);
    content_->setPosition(origin);
    shade_->setVisible(true);
    coverMark_.enter(*this);
    moveContent(getContentSize().center(), "open");
}

void LimitTaskView::runCloseAction() {
    if (!isShown_) return;
    isShown_ = false;
    shade_->setVisible(false);
    coverMark_.exit();
    moveContent(origin_, "close");
}

void LimitTaskView::onExit() {
    // The view can be removed while it is open, for instance when the challenge is deleted, and
    // the cover mark must not outlast it. After a normal close this is a second exit.
    coverMark_.exit();
    View::onExit();
}

void LimitTaskView::moveContent(Vec2 place, std::string_view clip) {
    // A close may come within the 0.3 s of the opening move; without this, two moves would pull
    // the content to different places.
    content_->stopAllActions();
    content_->runAction(act::moveTo(kMoveSeconds, place));
    content_->timeline().play(clip);
}

void LimitTaskView::showCooperateConfigInfo(const Json& config) {
    if (config.absent()) return;
    find<Label>("text_goal").setString(config["TargetDesc"].asText());
    promptInterval_ = config["PromptInterval"].asInt();
    // There is one place for a reward, which the last one takes.
    if (const std::vector<Prize> awards = Prize::listFrom(config["Award"]); !awards.empty()) {
        PrizeCell::showIn(find("node_pos"), {.id = awards.back().id});
        find<Label>("text_num").setString(fmt::format("x {}", awards.back().num));
    }
    CountdownLabel::start(find<Label>("text_time"), cache().getCooperateTimeCountDown(), {},
                          guarded(&LimitTaskView::onTimeUp));
}

// Only hides the time and tells the server. The view itself is removed by MainUIPanel_limitTask
// when the reply with the same function ID arrives.
void LimitTaskView::onTimeUp() {
    find("text_time").setVisible(false);
    find("text").setVisible(false);
    JsonMsg_postToGameServer(kModule, CHALLENGE_FUNCID::DELETE_CHALLENGE);
}

void LimitTaskView::showCooperateChangeInfo(const Json& progress) {
    if (progress.absent()) return;
    ListView& list = find<ListView>("panel_list");
    list.removeAllItems();
    // Cleared with the rows, since showPartner fills it again. coolDowns_ is deliberately left
    // alone, because the new buttons read it.
    partners_.clear();
    for (const Json& member : progress["InfoList"]) {
        showMember(list.pushBackItem(loadLayout("csb/interaction/singlePerson.csb")), member);
    }
    find("btn_lq").setTouchEnabled(isEveryoneFinished(progress));
    // Must follow the loop, as the text names the partners that the loop has collected.
    find<RichText>("panel_des").setString(getHeadRichText());
}

void LimitTaskView::showMember(Node& row, const Json& member) {
    row.find<Label>("text_value").setString(member["ValueShowInfo"].asText());
    row.find("text_ydc").setVisible(member["IsFinished"] == true);
    const std::string name = member["PlayerName"].asText();
    // The player's own row is told apart by name. It gets neither a player menu nor a nudge
    // button, and is not counted among the partners.
    if (name == MainPlayerModel::getInstance().getName()) {
        row.find<Label>("text_name").setString("我");
    } else {
        showPartner(row, name, member["CanCall"] == true);
    }
}

void LimitTaskView::showPartner(Node& row, const std::string& name, bool canCall) {
    partners_.push_back(name);
    Label* label = &row.find<Label>("text_name");
    label->setString(name);
    label->setTextColor(GameColorDefine::LimitName);
    // The guard is the label's own, so the handler ends with this row and not with the view. The
    // name is captured by value because the list of partners is cleared at the next rebuild.
    label->onClick(
        label->guarded([label, name] { UnderlinedName::openPlayerMenu(name, label->getWorldBox()); }));
    if (!canCall) return;

    // The button's handlers end with the button, and so with this view.
    Button* button = &row.find<Button>("btn_cyx");
    button->setVisible(true);
    button->onClick(Sound::Click, guarded([this, name, button] { nudge(name, *button); }));
    // Carries a running cool-down over to the new button: with 45 stored, it goes on from 45
    // seconds. A name seen for the first time gets an entry of 0 and an enabled button.
    if (const int left = coolDowns_[name]; left > 0 && left <= kLongestCarriedCoolDown)
        coolDown(name, *button, left);
}

void LimitTaskView::nudge(const std::string& name, Button& button) {
    JsonMsg_postToGameServer(kModule, CHALLENGE_FUNCID::REQ_SEND_URGING, Json::object({{"name", name}}));
    // The wait starts at once, without an answer from the server. Its length comes from the
    // configuration.
    coolDown(name, button, promptInterval_);
}

// Each report of the countdown is stored for the next rebuild and drawn on the button: 12 left
// gives a disabled button with "12s", and 0 enables it again with its usual title.
void LimitTaskView::coolDown(const std::string& name, Button& button, int seconds) {
    CountdownLabel::run(button, seconds, guarded([this, name, button = Weak<Button>(button)](int64_t left) {
                            coolDowns_[name] = static_cast<int>(left);
                            const Ref<Button> shown = button.lock();
                            shown->setTouchEnabled(left <= 0);
                            shown->setTitleText(left > 0 ? fmt::format("{}s", left) : "催一下");
                        }));
}

std::string LimitTaskView::getHeadRichText() const {
    if (partners_.empty())
        return "<font size='16' color='0xFFFFCB5A'>限定时间内达到目标即可获得丰厚奖励！</font>";
    std::vector<std::string> names;
    for (const std::string& name : partners_) {
        // Player names are escaped so that markup characters in a name can't break the surrounding
        // font tags.
        names.push_back(fmt::format("<font size='16' color='0xFF4AD8FF'>{}</font>", RichText::escape(name)));
    }
    return "<font size='16' color='0xFFFFCB5A'>限定时间内与玩家</font>" + join(names, ",") +
           "<font size='18' color='0xFFFFCB5A'>一起努力，达到目标即可获得丰厚奖励！</font>";
}
