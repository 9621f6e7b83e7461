/*
 * Records, uploads and plays voice messages by sending commands to a voice SDK node and acting on
 * the replies that come back as local messages. Holding a bound button starts a recording; letting
 * go, or running out of time, asks the SDK to stop. The record reply then triggers the upload, and
 * the upload reply announces the finished message to the rest of the program. The shared record
 * status links these steps: it tells a reply whether its recording was to be sent or was given up,
 * so it must be set before the stop command goes out.
 */
#include "app/views/social/voice/Mgr_Voice.h"

#include <algorithm>
#include <cmath>

#include "app/Config.h"
#include "app/Features.h"
#include "app/models/PlayerValueCache.h"
#include "app/views/social/voice/PopupDialog_Voice_Record.h"
#include "app/views/stage/MainView.h"
#include "app/views/stage/View_Guide.h"
#include "base/Runtime.h"
#include "core/GameController.h"
#include "core/Requests.h"
#include "core/platform/VoiceSDK_Helper.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Sprite.h"
#include "protocol/UiEnums.h"
#include "protocol/messages/Local.h"

namespace {

constexpr std::string_view kName = "Mgr_Voice";
constexpr int kRecordSeconds = 28;
constexpr int kWarningSeconds = 5;
constexpr int64_t kShortestMs = 500;
constexpr float kBubbleWidth = 45;
constexpr float kGrowPer30Seconds = 85;
constexpr int kManagerZOrder = 4000;

// A recording goes from idle to recording, to uploadAsked once it is to be sent, and back to idle.
// Giving it up goes straight back to idle.
enum RecordStatus { idle = 0, recording = 1, uploadAsked = 4 };

/// Outlasts the managers, as one recording's length may be asked for after a new entry.
struct RecordInfo : Object {
    int status = idle;
    // Length in milliseconds, as the latest record reply gave it.
    int64_t time = 0;
};

RecordInfo& recordInfo() {
    return appInstance<RecordInfo>();
}

VoiceSDK_Helper& sdk() {
    return VoiceSDK_Helper::getInstance();
}

void debug(const Json& line) {
    if (MainView* root = MainView::getInstance()) root->setDebugInfo(line);
}

std::string leftText(int seconds) {
    return "剩余时间：" + std::to_string(seconds) + "”";
}

}  // namespace

Mgr_Voice* Mgr_Voice::getInstance() {
    Mgr_Voice* manager = Features::getInstance().find<Mgr_Voice>();
    // A manager that is registered but not running counts as absent, so callers never reach one
    // that is off the stage.
    return manager && manager->isRunning() ? manager : nullptr;
}

void Mgr_Voice::enterGame() {
    MainView* root = MainView::getInstance();
    if (!root) return;
    // Removing an earlier manager first keeps entering the game twice from leaving two of them.
    root->removeChildByName(kName);
    root->addChild(make<Mgr_Voice>(), kManagerZOrder).setName(std::string(kName));
    // Login has to follow addChild, because it finds the manager through getInstance and uses the
    // SDK node made in onEnter.
    login();
}

void Mgr_Voice::exitGame() {
    // Logging out comes first, as the command needs the manager's SDK node.
    logout();
    if (MainView* root = MainView::getInstance()) root->removeChildByName(kName);
}

void Mgr_Voice::login() {
    if (Mgr_Voice* manager = getInstance()) {
        sdk().sendString_login(*manager->sdkNode_, GameController::getInstance().getSelectedCharacterName(),
                               PlayerValueCache::getUniqueID());
    }
}

void Mgr_Voice::logout() {
    if (Mgr_Voice* manager = getInstance()) sdk().sendString(*manager->sdkNode_, "logout");
}

void Mgr_Voice::bindRecordButton(Node& button) {
    Mgr_Voice* manager = getInstance();
    if (!manager) return;
    auto& buttons = manager->list_recordBtns_;
    // Binding the same button twice is ignored, so it does not get a second listener.
    if (std::ranges::any_of(buttons, [&button](const Weak<Node>& bound) { return bound.is(button); })) return;
    buttons.emplace_back(button);
    // Unbinding only drops the list entry and leaves this listener on the button, so each touch
    // checks the list again. The weak reference keeps the listener from holding its own button
    // alive. A new manager starts with an empty list, so buttons must be bound again after a new
    // entry.
    button.onTouch(unowned([weak = Weak<Node>(button)](TouchPhase phase, const Touch& touch) {
        Mgr_Voice* live = getInstance();
        const Ref<Node> pressed = weak.lock();
        if (!live || !pressed) return;
        const bool bound = std::ranges::any_of(
            live->list_recordBtns_, [&pressed](const Weak<Node>& each) { return each.is(*pressed); });
        if (bound) live->onButtonTouch(*pressed, phase, touch);
    }));
}

void Mgr_Voice::unbindRecordButton(const Node& button) {
    if (Mgr_Voice* manager = getInstance()) {
        // Entries whose button is already gone are cleared out on the same pass.
        std::erase_if(manager->list_recordBtns_,
                      [&button](const Weak<Node>& bound) { return !bound.lock() || bound.is(button); });
    }
}

void Mgr_Voice::setAllBindRecordButtonInfo(std::string prefix) {
    if (Mgr_Voice* manager = getInstance()) manager->allBindExtInfo_ = std::move(prefix);
}

const std::string& Mgr_Voice::allBindRecordButtonInfo() {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string kNone;
    const Mgr_Voice* manager = getInstance();
    return manager ? manager->allBindExtInfo_ : kNone;
}

std::string Mgr_Voice::formatVoiceInfo(std::string_view prefix, const Json& info) {
    std::string content(1, '\x04');
    // Only the target of a whisper is kept: "/abc hello" and "/abc" both give "/abc ". Other
    // prefixes are copied whole.
    if (prefix.starts_with('/')) {
        const size_t blank = prefix.find(' ');
        content += blank == std::string_view::npos ? std::string(prefix) + " "
                                                   : std::string(prefix.substr(0, blank + 1));
    } else {
        content += prefix;
    }
    return content + info.dump();
}

Ref<Node> Mgr_Voice::createVoiceImage(const Json& info, bool autoPlay, bool own, bool bigLabel) {
    if (!info.isObject() || !info["url"].isText() || info["url"].asText().empty()) return nullptr;
    // The reference keeps the style node alive when it is taken out of the layout, which is not
    // kept.
    const Ref<Node> style = Ref<Node>(loadLayout("csb/RecordPlayStyle.csb")->find("style"));
    style->removeFromParent();
    const double seconds = std::max(0.0, info["time"].asReal()) / 1000;
    // The bubble grows in step with the length: 15 seconds add 42.5 to the base width of 45,
    // giving 87.5. A negative time has been raised to 0, so the bubble is never narrower than its
    // base.
    const auto grow = static_cast<float>(kGrowPer30Seconds * seconds / 30);
    auto& background = style->find<Image>("img_bg");
    background.setContentSize({kBubbleWidth + grow, background.getContentSize().height});
    if (own) {
        background.setPicture("ui_mainView_chat_1.png");
        style->find<Sprite>("img_arrow").setPicture("ui_mainView_chat_2.png");
    }
    auto& length = style->find<Label>("lab_time");
    // Rounds to the nearest second, halves upwards: 2499 ms shows 2 and 2500 ms shows 3.
    length.setString(std::to_string(static_cast<int64_t>(std::floor(0.5 + seconds))) + "\"");
    length.setPositionX(length.getPosition().x + grow);
    if (bigLabel) length.setScale(length.getScaleX() * 2);
    // Measured after the label has been moved and scaled, so that the node's width reaches the
    // label's final right edge.
    const Rect labelBox = length.getBoundingBox();
    style->setContentSize({labelBox.right(), style->getContentSize().height});
    bindPlayButton(*style, info);
    if (autoPlay) {
        if (Mgr_Voice* manager = getInstance()) manager->play(info["url"].asText(), false);
    }
    return style;
}

void Mgr_Voice::bindPlayButton(Node& widget, const Json& info) {
    // The address is copied, so the bubble does not depend on info, and the manager is looked up
    // at the tap, not when the bubble is made.
    widget.onClick(unowned([url = info["url"].asText()] {
        if (Mgr_Voice* manager = getInstance()) manager->play(url, true);
    }));
}

void Mgr_Voice::play(const std::string& url, bool tapped) {
    // A tap cuts off whatever is playing; automatic play sends no stop first.
    if (tapped) stop();
    sdk().sendString_play(*sdkNode_, url, tapped);
    debug((tapped ? "hit and play , url:" : "auto play , url:") + url);
    postKivMsg(LocalMsgID::LM_KIV_ACTION_PLAY_VOICE, Json::object({{"url", url}, {"isEndAutoPlay", tapped}}));
}

void Mgr_Voice::stop() {
    // The same command ends playback and recording, so the record status must already say what a
    // recording's reply should lead to.
    sdk().sendString_stop(*sdkNode_);
}

void Mgr_Voice::record(const std::string& prefix) {
    // While recording, the manager takes touches itself, and a click on it runs doAction_stop,
    // which discards the recording.
    setTouchEnabled(true);
    recordInfo().status = recording;
    sdk().sendString_record(*sdkNode_, prefix);
    isTouchInButton_ = true;
    isRecording_ = true;
    recordLeaveTime_ = kRecordSeconds;
    // The first tick runs at once and takes the count from 28 to 27, so 0 comes 27 seconds later.
    // The count and isTouchInButton_ must be set before it, as it reads both.
    tick();
    showPopup(PopupDialog_Voice_Record::cmd_beginRecord, PopupDialog_Voice_Record::code_touchIn,
              "手指上滑，取消发送");
}

void Mgr_Voice::stopRecord() {
    debug("stopRecord");
    tick_.cancel();
    // Idle before the stop command, so that the record reply finds nothing to upload.
    recordInfo().status = idle;
    recordLeaveTime_ = -1;
    sdk().sendString_stop(*sdkNode_);
}

void Mgr_Voice::upload() {
    debug("doAction_upload");
    tick_.cancel();
    recordLeaveTime_ = -1;
    // Does nothing more if the recording was already stopped or sent, for example by a click on
    // the manager while the button was still held.
    if (recordInfo().status != recording) return;
    recordInfo().status = uploadAsked;
    // This only ends the recording; the upload command waits for the record reply, which brings
    // the length.
    stop();
}

void Mgr_Voice::doAction_stop() {
    setTouchEnabled(false);
    stopRecord();
}

int Mgr_Voice::recordStatus() const {
    return recordInfo().status;
}

void Mgr_Voice::onEnter() {
    Features::getInstance().provide<Mgr_Voice>(*this);
    allBindExtInfo_.clear();
    recordLeaveTime_ = -1;
    status_ = -1;
    setVisible(false);
    onLocal<LM_GeneralInfo>(LocalMsgID::LM_VOICE, &Mgr_Voice::onVoice);
    // The node must exist before the guide check below, since doAction_stop sends its command
    // through it.
    sdkNode_ = addChild(sdk().createNewSDK());
    sdk().sendString_init(*sdkNode_, Config::getInstance().YAYA_APPID, false);
    onClick(guarded(&Mgr_Voice::doAction_stop));
    setTouchEnabled(false);
    onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&Mgr_Voice::doAction_stop));
    if (View_Guide::isGuide()) doAction_stop();
}

void Mgr_Voice::onVoice(const LM_GeneralInfo& reply) {
    const Json message = Json::parse(reply.getContentString());
    if (!message.isObject()) return;
    debug(reply.getContentString());
    const Json data = message["data"];
    switch (message["funcID"].asInt()) {
        case VoiceSDK_Helper::switchStatus: {
            const int status = data["status"].asInt(-1);
            // A repeated status is ignored. A missing one reads as -1, which is also the starting
            // value.
            if (status == status_) return;
            status_ = status;
            // Hidden from onEnter until the SDK reports the login.
            if (status == VoiceSDK_Helper::loggedIn) setVisible(true);
            return;
        }
        case VoiceSDK_Helper::record: return onRecordReply(data);
        case VoiceSDK_Helper::upload: return onUploadReply(data);
        default: return;
    }
}

void Mgr_Voice::onRecordReply(const Json& data) {
    recordInfo().time = data["time"].asInt64();
    setTouchEnabled(false);
    debug("doAction_endRecord");
    switch (recordInfo().status) {
        case uploadAsked:
            // 499 ms is refused with a tip, while 500 ms is uploaded.
            if (recordInfo().time < kShortestMs) {
                debug("doAction_endRecord  time to small");
                recordInfo().status = idle;
                showTip("录音时间太短！");
                return;
            }
            sdk().sendString(*sdkNode_, "upload");
            return;
        // The recording ended without upload() having been called, so it is sent as it is, with no
        // check for a shortest length.
        case recording:
            debug("doAction_endRecord  time to long");
            sdk().sendString(*sdkNode_, "upload");
            return;
        default: debug("doAction_endRecord  player stop"); return;
    }
}

void Mgr_Voice::onUploadReply(const Json& data) {
    debug("doAction_endUpload");
    // A reply without a retCode counts as a failure.
    if (data["retCode"].asInt(-1) != 0) {
        debug("doAction_endUpload  false");
        recordInfo().status = idle;
        return;
    }
    const std::string url = data["url"].asText();
    // A reply that repeats the last address is not announced again, so one upload does not become
    // two messages.
    if (url == lastUploadUrl_) return;
    debug("doAction_endUpload  ok");
    lastUploadUrl_ = url;
    postKivMsg(LocalMsgID::LM_KIV_ACTION_SUCCESS_UPLOAD_VOICE, data);
    recordInfo().status = idle;
}

void Mgr_Voice::onButtonTouch(Node& button, TouchPhase phase, const Touch& touch) {
    using enum PopupDialog_Voice_Record::Cammand;
    using enum PopupDialog_Voice_Record::Code;
    switch (phase) {
        case TouchPhase::Began: return record(allBindExtInfo_);
        case TouchPhase::Moved: {
            const bool inside = button.hitTest(touch.location);
            // Only crossing the button's edge changes the prompt, not every move.
            if (!isRecording_ || inside == isTouchInButton_) return;
            isTouchInButton_ = inside;
            if (inside) return showPopup(cmd_recording, code_touchIn, promptOnButton());
            return showPopup(cmd_recording, code_touchOut, "手指松开，取消发送");
        }
        case TouchPhase::Ended:
            // Ended sends and Cancelled discards; isTouchInButton_ affects just the prompt. If the
            // time limit has already sent the recording, isRecording_ is false and the late
            // release does nothing.
            if (!std::exchange(isRecording_, false)) return;
            upload();
            return showPopup(cmd_hide, code_touchIn);
        case TouchPhase::Cancelled:
            if (!std::exchange(isRecording_, false)) return;
            stopRecord();
            return showPopup(cmd_hide, code_touchOut);
    }
}

std::string Mgr_Voice::promptOnButton() const {
    // With 6 seconds left it still shows the swipe hint, and from 5 the countdown.
    return recordLeaveTime_ > kWarningSeconds ? "手指上滑，取消发送" : leftText(recordLeaveTime_);
}

void Mgr_Voice::tick() {
    tick_.cancel();
    --recordLeaveTime_;
    if (recordLeaveTime_ > 0) tick_ = after(1, guarded(&Mgr_Voice::tick));
    // The countdown stays away while the finger is off the button, so it does not replace the
    // prompt that letting go cancels.
    if (recordLeaveTime_ <= kWarningSeconds && recordLeaveTime_ >= 0 && isTouchInButton_) {
        showPopup(PopupDialog_Voice_Record::cmd_recording, PopupDialog_Voice_Record::code_touchIn,
                  leftText(recordLeaveTime_));
    }
    if (recordLeaveTime_ == 0) {
        upload();
        // Cleared here so that the release that follows neither uploads nor hides again.
        isRecording_ = false;
        showPopup(PopupDialog_Voice_Record::cmd_hide, PopupDialog_Voice_Record::code_default);
    }
}

void Mgr_Voice::showPopup(int cmd, int code, std::string info) {
    // Empty text is passed on as no text, which leaves the pop-up's prompt unchanged.
    PopupDialog_Voice_Record::onAction(
        cmd, code, info.empty() ? std::nullopt : std::optional<std::string>(std::move(info)));
}
