#pragma once

#include <string>
#include <vector>

#include "app/views/stage/View.h"

class LM_GeneralInfo;
struct Touch;
enum class TouchPhase;

/// Talks to the platform's voice chat while the player is in the game: it logs in, records while a record
/// button is held (28 s at most, sent after 27), uploads, and plays voice messages. It is a screen-sized node
/// that takes touches only while a recording runs. Uploads reach the chat window, which sends them.
class Mgr_Voice : public View {
public:
    /// The live manager, if any.
    static Mgr_Voice* getInstance();
    /// Made and logged in on entering the game; logged out and removed on leaving.
    static void enterGame();
    static void exitGame();
    static void login();
    static void logout();

    /// Pressing and holding the button records. Nothing while no manager is live.
    static void bindRecordButton(Node& button);
    static void unbindRecordButton(const Node& button);
    /// What goes inside the voice messages of every record button: the send channel's voice prefix.
    static void setAllBindRecordButtonInfo(std::string prefix);
    static const std::string& allBindRecordButtonInfo();

    /// The chat text of a voice message: the byte 4, the prefix (a whisper target up to its first blank, with
    /// one added when it has none), then the voice {time, url}.
    static std::string formatVoiceInfo(std::string_view prefix, const Json& info);
    /// A bubble as long as the voice, which plays it on a tap. Nothing for a voice without a `url`.
    static Ref<Node> createVoiceImage(const Json& info, bool autoPlay, bool own, bool bigLabel);
    static void bindPlayButton(Node& widget, const Json& info);

    void play(const std::string& url, bool tapped);
    void stop();
    void record(const std::string& prefix);
    void stopRecord();
    void upload();
    void doAction_stop();

    /// Seconds left of the recording, or -1.
    int recordLeaveTime() const { return recordLeaveTime_; }
    int recordStatus() const;

protected:
    void onEnter() override;

private:
    void onVoice(const LM_GeneralInfo& reply);
    void onRecordReply(const Json& data);
    void onUploadReply(const Json& data);
    void onButtonTouch(Node& button, TouchPhase phase, const Touch& touch);
    void tick();
    void showPopup(int cmd, int code, std::string info = {});
    std::string promptOnButton() const;

    Ref<Node> sdkNode_;
    std::string allBindExtInfo_;
    std::vector<Weak<Node>> list_recordBtns_;
    int recordLeaveTime_ = -1;
    bool isRecording_ = false;
    bool isTouchInButton_ = false;
    int status_ = -1;
    std::string lastUploadUrl_;
    Handle tick_;
};
