#pragma once

#include <vector>

#include "app/views/stage/Window.h"
#include "protocol/EquipPos.h"
#include "protocol/ItemEnums.h"

class CommonViewBackground;
class ItemInfo;

/// Moves the growth of a replaced piece to the new one, a kind at a time: strengthening, stars and soul. The
/// server either pushes an offer, from the bag piece that was replaced to the worn one, or a worn piece and
/// the bag piece that is to replace it ask for one; that piece is worn when the dialog closes.
class Widget_Equip_QuickInherit : public Window {
public:
    enum class Source { Pushed, WornToNew };

    /// Queues a pushed offer, and shows the next one shortly.
    static void showQuickInherit(const Json& offer);
    /// Shows the first queued offer shortly, when no such dialog stands.
    static void openQueued();
    /// Closes any such dialog and asks for the offer from the worn piece at `slot` to the bag piece.
    static void open(EquipPos slot, int64_t recogID);

    explicit Widget_Equip_QuickInherit(Json offer);
    Widget_Equip_QuickInherit(EquipPos slot, int64_t recogID);

protected:
    void onOpen() override;
    void onClose() override;

private:
    struct Row {
        EQUIP_QUICK_INHERIT_TYPE kind;
        int64_t cost = 0;
        bool inherited = false;
        Ref<Node> cell;
    };

    void convertInfo(const Json& offer);
    void onQueried(const Json& reply);
    void refreshDialog(bool first);
    void fillRow(const Row& row, bool first);
    void postMsg_doAction_quickInherit(EQUIP_QUICK_INHERIT_TYPE kind);
    void onInherited(const Json& reply);
    void playStamp();
    Ref<ItemInfo> source() const;
    Ref<ItemInfo> target() const;

    Source source_;
    Json offer_;
    int64_t srcRecogID_ = 0;
    EquipPos srcPos_ = EquipPos::EQUIPPOS_NONE;
    int64_t targRecogID_ = 0;
    EquipPos targPos_ = EquipPos::EQUIPPOS_NONE;
    /// The worn-to-new dialog wears the new piece only once the server has named both.
    bool answered_ = false;
    std::vector<Row> rows_;
    Ref<CommonViewBackground> frame_;
};
