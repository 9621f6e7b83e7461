#pragma once

#include <optional>
#include <string>

#include "app/views/stage/View.h"

class CommonTipsDialog;

/// What a help button opens: a title over scrolling markup. A tap anywhere closes it.
class RuleInfoView : public View {
public:
    /// Under `parent`, or else as a dialog of the in-game layer. An empty title gives "规则说明".
    static Ref<RuleInfoView> showRuleInfoView(std::string text, Node* parent = nullptr,
                                              std::optional<int> z = {}, std::string title = {});

    explicit RuleInfoView(std::string text, std::string title = {});

    void setTitle(std::string_view title);
    /// Shows the text unwrapped, with the fraction `anchorX` of its width at `x`: for a centred table.
    void setAnchorPointXAndTextPositionX(float anchorX, float x);

private:
    void showText(float wrapWidth, float anchorX, float x);

    std::string ruleInfoStr_;
    Ref<CommonTipsDialog> dialog_;
};
