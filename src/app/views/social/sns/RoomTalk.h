#pragma once

#include "core/Listening.h"
#include "engine/scene/Node.h"

class SM_TextMessage;

/// The team room's chat button: team, guild and private messages show a moment in a bubble beside it, it
/// carries a red dot while one came in with the chat window hidden, and a tap opens the team chat. An unseen
/// child of the button.
class RoomTalk : public Listening<Node> {
public:
    enum class Status { Idle = 1, FadingIn, Showing, FadingOut };

    /// Sets the button up, with the bubble beside its right edge, standing on its foot.
    static RoomTalk& setUp(Node& button);

    void showChatMessage(const SM_TextMessage& message);
    void setTalkButtonHasNewStatus(bool show);
    void doAction_gotoTeamTalk();

    /// Absent when the bubble could not be loaded.
    std::optional<Status> status() const { return status_; }
    /// The row that the bubble shows; null when idle.
    Node* shownRow() const;

protected:
    void onEnter() override;

private:
    void drawMessage(const SM_TextMessage& message);
    void play(const char* clip, Status next, Callback<> ended, bool loop = false);
    void showTalk();
    void showTalk_fadein();
    void showTalk_idle();
    void showTalk_normal();
    void showTalk_fadeout();

    std::optional<Status> status_;
    Weak<Node> button_;
    Ref<Node> bubble_;
    Weak<Node> txtLayout_;
};
