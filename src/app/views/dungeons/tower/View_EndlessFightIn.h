#pragma once

#include <map>
#include <optional>

#include "app/views/stage/Window.h"
#include "base/Json.h"

class SM_IntValueChanged;
class TableView;

/// The tower as a strip: a cell for every level, boss levels wider with their reward box, paging buttons,
/// and the fight button with the combat score it needs.
class View_EndlessFightIn : public Window {
public:
    static constexpr float kPageSeconds = 0.3F;

    View_EndlessFightIn();
    static Ref<View_EndlessFightIn> create() { return make<View_EndlessFightIn>(); }

    /// The strip's scroll offset that puts the level's cell in the middle, as far as the strip reaches.
    float centreOffset(int level) const;

protected:
    void onOpen() override;
    void onClose() override;

private:
    float cellWidth(int level) const;
    void createStrip();
    void fillCell(Node& cell, int index);
    void recvMsg(const Json& message);
    void centreOn(int level);
    void page(int direction);
    void updatePaging();
    void refreshUI_fightInfo();
    void refreshUI_combatScore(int64_t score);
    void onClick_fightIn();
    void intValueChanged(const SM_IntValueChanged& change);

    Ref<Node> cells_;
    std::map<int, Ref<Node>> templates_;
    Weak<TableView> strip_;
};
