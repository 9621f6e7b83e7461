#pragma once

#include <array>
#include <span>

#include "app/views/common/items/AbilityRows.h"
#include "app/views/stage/Window.h"

class Label;

/// The weapon-soul window: the seven souls, the five artifacts of the chosen one, raised by holding their
/// buttons, and the soul's advance. Everything it shows is read from the player model's configuration, which
/// every update keeps whole.
class QiHunView : public Window {
public:
    static constexpr int kSouls = 7, kParts = 5;
    /// Below this artifact level the window shows the hint in place of the advance.
    static constexpr int kAdvanceHintLevel = 5;

    QiHunView();

    /// The lowest stage of the seven souls, from 99 down; no window is needed.
    static int getQiHunMinLevel();
    int selectedSoul() const { return selected_; }

protected:
    void onOpen() override;
    void onClose() override;

private:
    void showLeft_listInfo();
    void selectSoul(int soulID);
    void updateRight_listInfo(int soulID);
    void updateRightSingleLayout(int partID, const Json& record, bool guideTarget);
    void updateBottomQiHunInfo(const Json& soul);
    void showBottomContainer();
    void showRedPoint();
    static void showAbilityInfo(std::span<const AbilityLine> lines, Label& first, Label& second);
    /// One step of a held artifact button; false ends the hold.
    bool doAction_upgrade(int partID, int steps);
    void onClickAdvance();
    void onRecv_JsonMsg(FuncID function, const Json& reply);
    void showUpLvAction();
    void showSuccessActionView(const Json& reply);
    void runSuccessActionView(bool isPart);
    void showActivation();

    int selected_ = 1;
    /// The levels that the rows show, by artifact id from 1.
    std::array<int, kParts> artifact_curLv_{};
    Json gemActivateConf_;
};
