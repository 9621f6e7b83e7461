#pragma once

#include <deque>
#include <map>

#include "app/views/stage/Window.h"
#include "base/Json.h"

class ListView;

/// The secret maps: a tab per map; the chosen map's rules, drop rate, ticket cost and drop log, or its gates.
class HideMapView : public Window {
public:
    static constexpr int kLogLines = 30;

    explicit HideMapView(std::optional<int> mapIndex) : requested_(mapIndex) {}
    static Ref<HideMapView> create(std::optional<int> mapIndex) { return make<HideMapView>(mapIndex); }

    /// Whether the bag holds the tickets of some map.
    static bool checkCanShowHideMap();

    int selectedMap() const { return mapIdx_; }

protected:
    void onOpen() override;
    void onClose() override { tabTemplate_ = nullptr; }

private:
    static Json maps();
    Json selected() const;
    void chooseFirst();
    void drawMap();
    void drawTabs();
    void drawUnlocked(const Json& map);
    void drawLocked(const Json& map);
    void showTickets(const Json& map);
    void askOrShowLog();
    void showLog();
    void onRecvJsonMsg(FuncID function, const Json& reply);

    std::optional<int> requested_;
    int mapIdx_ = 1;
    Json changes_;
    /// Logs by map position, and their lists once built.
    std::map<int, Json> logs_;
    std::map<int, ListView*> logLists_;
    /// The maps whose logs were asked for, in order, since the replies follow that order.
    std::deque<int> askedLogs_;
    Ref<Node> tabTemplate_;
};
