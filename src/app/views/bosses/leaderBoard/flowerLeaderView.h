#pragma once

#include <map>

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// The flower event's frame: the ranking tabs that the server lists, each with its page, made on its first
/// choice through `Features` ("FlowerRankPage" for flowers sent and received, "ImperialRankPage" for the
/// recharge and consumption rankings) and kept while the frame stands. The flower event's configuration is
/// asked once and serves every flower page.
class flowerLeaderView : public Window {
public:
    flowerLeaderView() : Window({}) {}

    int selectedRankID() const { return rankID_; }

protected:
    void onOpen() override;
    void onClose() override { rankID_ = 1; }

private:
    void showLeftView(const Json& tabs);
    void choose(const Json& tab);

    int rankID_ = 1;
    /// The flower event's configuration, for the flower pages made after it came.
    Json event_;
    Json counts_;
    std::map<int, Ref<Node>> pages_;
};
