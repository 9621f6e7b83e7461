#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/views/stage/View.h"

class Button;
class CheckBox;

/// The numbers are the flags of the server's transaction prompts. Any other shows nothing.
enum class MessageBoxStyle {
    Standard = 0,
    TimedBanner = 1,    // closes itself when its animation ends
    CornerClose = 3,    // the first button info goes to the close button in the corner
    OptionalClose = 4,  // has that button only with a `closeCallback`
    Banner = 5,
};

/// A button that a guide points at.
struct GuideTarget {
    std::string guideTag;
    std::string btnTag;
};

struct ButtonInfo {
    /// Empty keeps the layout's caption.
    std::string buttonText;
    /// Runs before the box closes. Use `unowned` for one that must still send after its screen has gone.
    Callback<> buttonCallback;
    GuideTarget guideInfo;
};

/// "取  消" and "确  定", in that order.
std::vector<ButtonInfo> cancelAndConfirm(Callback<> confirm, Callback<> cancel = {});

struct MessageBoxInfo {
    MessageBoxStyle style = MessageBoxStyle::Standard;
    std::optional<std::string> text;
    /// Banners always read markup.
    bool isRichText = false;
    float additionalLineSpace = 0;
    /// Shown in place of the text.
    Ref<Node> externalContentPanel;
    std::vector<ButtonInfo> buttonsInfo;
    /// Shows the do-not-remind row, and names what the tick is stored under. See `MessageHelper`.
    std::string promptKey;
    bool isPromptCheckBoxSelected = false;
    Callback<> animationEndCallback;
    Callback<> closeCallback;
};

/// The game's question-and-answer dialog. Any button closes it.
///
///     MessageBoxView::showMessageBoxView({.text = "确定吗？", .buttonsInfo =
///     cancelAndConfirm(guarded(&X::buy))});
class MessageBoxView : public View {
public:
    /// Under `parent`, or else on the in-game layer, where boxes stack. With `useContainer` the box replaces
    /// the container's instead, and goes with it on `GOTO_MAINSCENE` or under a forced guide.
    static Ref<MessageBoxView> showMessageBoxView(MessageBoxInfo info, Node* parent = nullptr,
                                                  std::optional<int> z = {}, bool useContainer = false);
    /// Above whatever the root layer shows: for the screens outside the game.
    static Ref<MessageBoxView> showOnRootView(MessageBoxInfo info);

    explicit MessageBoxView(MessageBoxInfo info) : messageBoxInfo_(std::move(info)) {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildBox(std::string_view layout);
    void buildBanner();
    void showContent(Node& frame);
    void showPromptRow(Node& frame);
    /// Shows the first of `infos` on `single` or, when there are more, the first two on `left` and `right`.
    void bindButtons(std::span<const ButtonInfo> infos, Button& single, Button& left, Button& right);
    void bindButton(Button& button, const ButtonInfo& info);
    void closeWith(Node& button, Callback<> handler);
    /// Lays the banner out in one row (form 0), or with its text over its buttons (form 1).
    void shapeBanner(Node& panel, int form);

    /// Where the banner's parts stand in its one row.
    struct BannerRow {
        Size panel;
        Vec2 content;
        Vec2 left;
        Vec2 right;
        Size time;
    };

    MessageBoxInfo messageBoxInfo_;
    BannerRow bannerRow_;
    Ref<CheckBox> promptCheckBox_;
};
