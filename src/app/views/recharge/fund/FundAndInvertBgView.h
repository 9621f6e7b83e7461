#pragma once

#include <optional>

#include "app/views/stage/Window.h"

class FundView;
class Widget_CommonTabViewBackground;
enum class FundType;

/// The window of the two funds, a tab each over one fund page. Which tabs show is decided by the first state
/// list of an opening. Add it with `UIRootView::addGeneralView`.
class FundAndInvertBgView : public Window {
public:
    /// The open window, or null.
    static FundAndInvertBgView* getInstance();

    explicit FundAndInvertBgView(std::optional<FundType> type = {});

    void showWhichPartContent();
    void onRefreshView_byBaseInfo(const Json& funds);
    void onRefreshView_byChangeInfo(const Json& states);

protected:
    void onOpen() override;

private:
    int selectedActivityIdx_;
    bool isInitMenu_ = false;
    Weak<Widget_CommonTabViewBackground> frame_;
    Weak<FundView> page_;
};
