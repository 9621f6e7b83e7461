#pragma once

#include <optional>
#include <string>

#include "app/views/stage/View.h"
#include "app/views/stage/WorldCover.h"

class Button;

/// A help text, or a function that gives it when the help button is pressed. Empty hides the button.
class HelpText {
public:
    HelpText() = default;
    HelpText(std::string_view text) : text_(text) {}
    HelpText(std::string text) : text_(std::move(text)) {}
    HelpText(const char* text) : text_(text) {}
    HelpText(Callback<std::string()> source) : source_(std::move(source)) {}

    bool empty() const { return !source_ && text_.empty(); }
    std::string get() const { return source_ ? source_() : text_; }

private:
    std::string text_;
    Callback<std::string()> source_;
};

enum class FrameStyle { Window = 1, Dialog = 2 };

struct FrameConfig {
    FrameStyle style = FrameStyle::Window;
    /// Of the content panel; the frame is 70 wider and 60 higher.
    std::optional<Size> frameSize;
    /// Shows the money bar, at the place where every window shows it, above the frame.
    bool isShowGameRes = false;
    /// Hides the ornaments beside the title.
    bool isHideCross = false;
    /// Its tabs hang out of its right edge, so it stands a little left of the middle to leave them room.
    bool hasSideTabs = false;
    /// Pictures. A title is one line of the theme: `{"like": "frame/title", "caption": ...}`.
    std::string pathTitle;
    std::string pathIcon;
    HelpText helperStr;
};

/// The border, title bar, close button, help button and money bar that every window has. A screen adds it as
/// its child and fills `content()`. The close button removes that screen, until it is given another handler.
class CommonViewBackground : public View {
public:
    explicit CommonViewBackground(const FrameConfig& config);

    Node& content() const { return *content_; }
    Button& closeButton() const;

    /// Fits the frame around a content panel of that size.
    void setFrameSize(Size size);
    void setTitle(std::string_view picture);
    void setIcon(std::string_view picture);
    void setHelperInfo(HelpText help);

protected:
    CommonViewBackground(const FrameConfig& config, std::string_view layout);
    void onEnter() override;
    void onExit() override;

private:
    void showHelp();

    Ref<Node> content_;
    /// The money bar of the frame beneath this one, hidden while this one shows the same purse.
    Weak<Node> coveredMoneyBar_;
    HelpText helperInfo_;
    bool isShowGameRes_;
    CoverMark coverMark_;
};

/// Null for a style that does not exist.
Ref<CommonViewBackground> createWidget_CommonViewBackground(const FrameConfig& config);

/// A frame of the size of the node `childName` of a layout, with that node in its content panel.
Ref<CommonViewBackground> createWidget_CommonViewBackgroundBySubFramePath(FrameConfig config,
                                                                          std::string_view layout,
                                                                          std::string_view childName);

/// A dialog frame of the layout's own size, whose close button does nothing yet.
Ref<CommonViewBackground> createWidget_CommonDialogBackground(bool isShowGameRes, std::string title,
                                                              std::string icon = {});

/// Sizes "panel_content", "view_root" and "view_bound" below `root`: also for a screen's own frame-shaped
/// layout.
void dolayout_CommonViewBackground(Node& root, std::optional<Size> contentSize, bool isShowGameRes);
void dolayoutEx_CommonViewBackground(CommonViewBackground& frame, std::optional<Size> contentSize = {});
