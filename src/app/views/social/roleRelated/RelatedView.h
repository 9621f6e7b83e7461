#pragma once

#include <optional>

#include "app/views/stage/Window.h"

class SM_FriendOpResult;
class TabButton;
class Widget_CommonTabViewBackground;

/// The friends window: friends, requests, hatred records and the blacklist, each a tab whose page is built
/// when it is first chosen. It asks for the friend list as it opens, and lights the requests tab while
/// anybody waits for an answer.
class RelatedView : public Window {
public:
    static constexpr int kFriendsTab = 1, kApplyTab = 2, kHatredTab = 3, kBlackListTab = 4;

    /// On the tab of a `RelateFrameID`: the requests for `FriendApplyID`, the friends for anything else.
    static void open(std::optional<int> frameID);

    explicit RelatedView(std::optional<int> frameID);

    /// Null for a tab that the window lacks.
    TabButton* getSubTabWidget(int tab) const;
    void showFriendRedPoint();

protected:
    void onOpen() override;

private:
    void showWhichPartView(int tab);

    int firstTab_;
    Ref<Widget_CommonTabViewBackground> frame_;
};
