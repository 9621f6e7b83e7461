#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

class ListView;

/// The server-merge activities' window: the list of the running ones at the left and the chosen one's panel.
/// It asks for every activity's configuration and state on opening, keeps the replies until it closes, and
/// redraws the panel that a reply concerns.
class HeFuActivityInfoView : public Window {
public:
    enum ActivityID {
        COMBINE_SERVER_ACTIVITY_ID_DOUBLE_EXP = 1,
        COMBINE_SERVER_ACTIVITY_ID_ALL_GIFTS = 2,
        COMBINE_SERVER_ACTIVITY_ID_LIMIT_BUY = 3,
        COMBINE_SERVER_ACTIVITY_ID_RECHARGE = 4,
        COMBINE_SERVER_ACTIVITY_ID_CONSUME = 5,
        COMBINE_SERVER_ACTIVITY_ID_VLG = 6,
    };
    /// The claim states of gifts, boxes and rows; 0 is the one that can be claimed.
    enum Status { STATUS_CAN_DRAW = 0, STATUS_NOT_DRAW = 1, STATUS_HAVE_DRAW = 2 };

    /// What the replies left, which the panels draw from.
    struct State {
        Json allGiftsBaseInfo = Json::array();
        Json allGiftsInfo = Json::array();
        int64_t currIdx = 1;
        Json limitBuyInfo = Json::array();
        Json rechargeInfo = Json::object();
        Json consumeInfo = Json::object();
        int64_t currRechargeNum = 0;
        int64_t currConsumeNum = 0;
        Json vlgAwards = Json::array();
        Json hotData = Json::array();
    };

    /// Over the player model's list of the running activities, in its order.
    explicit HeFuActivityInfoView(Json activityBaseData);

    const State& state() const { return state_; }
    /// The panel of that kind while it is chosen, or null.
    Node* panelOf(int activityID) const;
    /// The prizes of all-people gift `idx` (from 1), or absent.
    Json getPrizeList(int idx) const;

protected:
    void onOpen() override;

private:
    void postMsg_queryInfo() const;
    void onUpdate_view();
    void onGroupInfoListViewClicked(int index);
    void doAction_SelectItem(int index);
    void doAction_SelectActivity(int activityID);
    void creatActivityPanel(int activityID);
    void drawPanel(int activityID);
    void isHaveHot() const;
    std::string getActivityDes(int activityID) const;
    std::string getActivityTime(int activityID) const;
    void onRecv_JsonMsg(FuncID function, const Json& reply);
    /// Sorts a change reply's claim states into the cached rows: open ones in their order, claimed ones after
    /// by idx, and rows that the reply leaves out dropped.
    static void mergeRows(Json& info, const Json& change);

    Json activityBaseData_;
    State state_;
    int curSelectedGroupIndex_ = 0;
    Weak<ListView> list_;
};
