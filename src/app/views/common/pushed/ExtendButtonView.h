#pragma once

#include <optional>
#include <string_view>

#include "app/views/stage/View.h"

class Button;

/// A HUD button that the server describes: {btnid, btntype, posx, posy, caption, lefttime, plustext}. A press
/// only reports its identifier; the server decides what happens.
class ExtendButtonView : public View {
public:
    explicit ExtendButtonView(Json buttonInfo) : buttonInfoTable_(std::move(buttonInfo)) {}

    /// Hangs a text bubble on the button, in place of its last one. It stays for a second unless told
    /// otherwise; with 0, until the button is pressed.
    void showTips(Node& parent, std::string_view text, std::optional<double> staySeconds = {});
    /// Loops the tap hint over the button until it is pressed.
    void showGuideAni();
    /// Removes the bubble and the tap hint.
    void releaseBindNod();

protected:
    void onEnter() override;
    void onExit() override { releaseBindNod(); }

private:
    enum class Type { Countdown = 0, CoolDown = 1, DescribedCountdown = 2 };

    Type type() const { return buttonInfoTable_["btntype"].as(Type{-1}); }
    int64_t leftTime() const { return buttonInfoTable_["lefttime"].asInt64(); }
    void place(Node& root) const;
    void standClear(Node& root) const;
    void showCountdown();
    void standOverButton(Node& bubble);
    void onButtonClicked();
    void showCoolDown(int64_t secondsLeft);
    /// Adds `node` to `parent`, at a point of the button.
    void bind(Weak<Node>& slot, const Ref<Node>& node, Node& parent, int z, Vec2 point);

    Json buttonInfoTable_;
    Ref<Button> button_;
    Weak<Node> bubble_;
    Weak<Node> tapHint_;
};
