#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/views/forging/equip/RefineAbilityRows.h"
#include "app/views/stage/View.h"
#include "protocol/EquipPos.h"
#include "protocol/ItemEnums.h"

class EquipPositionSlot;
class ItemInfo;
class SM_IntValueChanged;
class WornPieceRow;

/// The refine tab: a refine rolls a candidate ability for one slot of a worn piece, which the player saves or
/// gives up, and a breakthrough opens more slots. Values are kept in stored units, percentages in hundredths.
class Widget_Equip_Xilian : public View {
protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Candidate {
        int id = 0;
        int64_t minvalue = 0;
        int64_t value = 0;
    };
    struct CurrentRow {
        int targID = 0;
        Ref<Node> node;
    };

    void init();
    void updateEquipList();
    void onSelectItem(EquipPos position);
    void onRecv_JsonMsg(FuncID function, const Json& data);
    void showEquipDetailInfo(const Json& record);
    void showXilianResult(const Json& reply);
    void onSaved(const Json& reply);
    void onDropped(const Json& reply);
    void onBrokenThrough(const Json& reply);
    void onHotInfo(const Json& list);
    void intValueChanged(const SM_IntValueChanged& change);

    void getPlayerCurSpecpalAbility(int topSlots);
    void appendSpecialAttributeTextInfo(AllTAbility id, int64_t value, std::optional<int64_t> upper);
    void drawCandidate(const Candidate& candidate, int direction);
    void showRandAttrDir(Node& row, int direction);
    void selectRows();
    void isSelectedAbility(int index);
    void chooseRow(int index);
    void isShowXiLianBtn(bool candidateShown);
    void isRandomXilian(int createType, bool specialAvailable);
    void showNeedMoneyInfo();
    void setRowsTappable(bool tappable);
    void clearCandidate();

    void refine();
    void save(EquipPos position);
    void giveUp();
    /// Asks before a candidate at the highest value is given up.
    void tipsOFGiveUp(const Json& payload);
    void breakThrough();

    int64_t getRandomAbility(int id) const;
    Ref<ItemInfo> pieceAt(EquipPos position) const;

    std::vector<Ref<EquipPositionSlot>> slots_;
    Ref<WornPieceRow> piece_;
    RefineAbilityRows rows_;
    std::optional<EquipPos> lastSeledEquipPos_;
    int createType_ = 0;
    int lastSeledAbilityID_ = 0;
    int lastSeledAbilityIndex_ = 0;
    bool isMax_ = false;
    std::optional<Candidate> resultAbilityTb_;
    int canWashRandomABNum_ = 1;
    int curWashLv_ = 0;
    Json washInfoList_;
    int64_t topoNeedGoldNum_ = 0;
    std::optional<int64_t> needGoldNum_;
    std::optional<int64_t> needYBNum_;
    std::map<int, int64_t> curRandomABList_;
    std::vector<CurrentRow> SpecialTb_;
    bool lastSelectMoney_ = true;
    bool specialAvailable_ = true;
    bool refining_ = false;
    bool saving_ = false;
    /// The position that the candidate on screen was rolled for, and whether its save has gone out.
    std::optional<EquipPos> refinedPos_;
    bool saveSent_ = false;
};
