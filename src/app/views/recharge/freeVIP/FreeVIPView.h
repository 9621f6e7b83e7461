#pragma once

#include <optional>

#include "app/views/stage/Window.h"

class SM_IntValueChanged;

/// The free VIP ladder, whose experience comes from bosses alone: a strip of levels, the chosen level's
/// privilege, featured item and reward with its claim, and the way to the next level.
class FreeVIPView : public Window {
public:
    static constexpr int kDefaultTopLevel = 15;
    static constexpr float kTabOverlap = 30;

    void showFreeVIPBaseInfoView(const Json& levels);
    /// Without a level, chooses the lowest unclaimed one, or else the next, and scrolls the strip to it.
    void updateFreeVIPInfoView(std::optional<int> level = {});
    void updateLoadingPanelInfoView();
    void playUpdateSucccessAnimation();

protected:
    void onOpen() override;

private:
    void onChangeInfo(const Json& change);
    void onUpgrade(const Json& result);
    void intValueChanged(const SM_IntValueChanged& change);
    int nextLevel() const;
    float tabStep() const;

    int curVIPLv_ = 0;
    int64_t curExp_ = 0;
    int maxVIPLv_ = kDefaultTopLevel;
    int lastSelectedVIPLv_ = 0;
    bool built_ = false;
    bool changed_ = false;
    Ref<Node> tabTemplate_;
};
