#pragma once

#include "app/views/guide/GuideRecord.h"
#include "app/views/stage/View_Guide.h"

/// The tutorial's layer. Whenever it is idle it starts the next guide of the queue; it also carries the float
/// tips and keeps the one tap hint.
class GuideView : public View_Guide {
public:
    void openGuide(const GuideRecord& record);
    /// Ends the running forced guide, if there is one, and reports it as finished.
    void closeGuide();

    /// Readies the HUD by the `GuidePrepare` steps, for the widget of the guide `tag`; by default the running
    /// one.
    void prepareHud(unsigned steps, std::string_view widget, std::string_view tag = {});

protected:
    void onEnter() override;

    std::string_view runningTag() const override;
    bool isFinished(std::string_view tag) const override;
    void showTapHint(Node& button) override { replaceTapHint(button, {}); }
    void removeTapHints() override;
    void showFloatTip(Node& anchor, std::string_view path, std::string_view text,
                      FloatTipOptions options) override;
    void removeFloatTips(std::string_view prefix) override;
    bool hasFloatTip(std::string_view prefix) const override;

private:
    void onUpdate();
    void onAction_execQuickGuide(const GuideRecord& record);
    void closeGuideDialog(const GuideRecord& record, const Ref<Node>& targetBtn);
    void replaceTapHint(Node& button, Callback<> tapped);

    Ref<ForcedGuide> guidePanel_;
    Ref<Node> banner_;
    Ref<Node> floatTips_ = make<View>();
    Weak<Node> refBindGuideAni_;
};
