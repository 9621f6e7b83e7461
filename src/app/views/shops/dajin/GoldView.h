#pragma once

#include <map>

#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/ActivityEnums.h"

class SM_IntValueChanged;

/// The way into the gold valley: a free and a paid tab, each with its opening time, description, equipment
/// and prize strips and stay time; the paid one with the exorcism tokens and the time packs. It stays on
/// `GOTO_MAINSCENE`, and its tabs take no touch until the server has answered.
class GoldView : public Window {
public:
    /// The token whose points the paid way shows.
    static constexpr int needItemID = 718;

    /// The paid way falls back to the free one while the server keeps it shut; none is taken as the paid one.
    explicit GoldView(std::optional<GOLD_TYPE> goldType);

    GOLD_TYPE currentType() const { return current_; }

protected:
    void onOpen() override;

private:
    void onRecv(FuncID function, const Json& reply);
    void setGoldTabAndRefreshUI();
    void refreshRedPoint();
    void hitSubTab(GOLD_TYPE type);
    void enableTabs(bool enabled);
    void changeNeedItemCnt();
    void changeNeedItemInfo();
    void intValueChanged(const SM_IntValueChanged& change);
    void onAddBtnEvent();
    void onHelpBtnEvent();
    void onGoBtnEvent();

    GOLD_TYPE current_;
    std::map<GOLD_TYPE, Json> base_;
    std::map<GOLD_TYPE, Json> change_;
};
