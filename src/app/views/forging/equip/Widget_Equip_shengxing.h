#pragma once

#include <optional>
#include <vector>

#include "app/Features.h"
#include "app/views/stage/View.h"
#include "protocol/EquipPos.h"

class ItemInfo;
class Layer_SwallowTouch;
class ListView;
class Message;
class SM_IntValueChanged;
class Widget_ResPlusList;
class WornPieceRow;

/// The star-up tab: a worn piece rises one star at a time for identical pieces from the bag, as many as the
/// server's star table names for the star being reached.
class Widget_Equip_shengxing : public View {
public:
    /// Whether a worn piece can rise now.
    static bool hasNewPoint();
    /// The stars of the worn pieces, of 150.
    static Progress getHelperInfo();

protected:
    void onEnter() override;

private:
    void takeTable(const Json& table);
    void reset();
    void rebuild(std::optional<int> preferred);
    void select(int row);
    void drawDetails();
    void upgrade();
    void onUpgraded(const Json& data);
    void playResult(int code);
    void onInherited(const Json& data);
    void onBagItem(const Message& news);
    void onIntValue(const SM_IntValueChanged& change);
    void onEquipChanged(EquipPos position);
    Ref<ItemInfo> selectedPiece() const;

    Json table_;
    int cap_ = 0;
    std::vector<EquipPos> worn_;
    std::vector<Ref<WornPieceRow>> rows_;
    std::optional<int> selected_;
    bool autoSelect_ = false;
    bool setDefault_ = true;
    Ref<ListView> list_;
    Ref<Layer_SwallowTouch> block_;
    Ref<Widget_ResPlusList> gold_;
    Handle scroll_;
};
