#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/ModuleID.h"

/// What differs between the score shops: the shop's module, and the message that tells the score.
struct ScoreShopKind {
    ModuleID shop;
    ModuleID scoreModule;
    FuncID scoreFunction;
    const char* scoreField;
    const char* title;
    const char* scoreCaption;
};

/// A shop that trades an event's score for goods, each with its exchanges left today: a grid of goods, and
/// the chosen one's detail with the count to exchange and its cost. It asks for the goods on opening and
/// follows the score that the event's messages tell.
class WorldCubShopView : public Window {
public:
    static constexpr int kCells = 8;

    /// The world-cup guessing's shop, and the catch-monster event's.
    static const ScoreShopKind& worldCup();
    static const ScoreShopKind& catchMonster();

    WorldCubShopView(const ScoreShopKind& kind, int64_t score);

    int64_t count() const { return count_; }

protected:
    void onOpen() override;

private:
    void initItemDetailPanel();
    void updateShopItemInfo();
    void showItemDetail(const Json& entry);
    /// The exchanges left of an entry; 0 without its record.
    int64_t leftOf(const Json& entry) const;
    Json selected() const;
    void step(int64_t by);
    void takeTyped(const std::string& text);
    void showCount();
    void colorCost(bool red);
    void buy();

    const ScoreShopKind& kind_;
    int64_t score_;
    Json shop_ = Json::array();
    Json buyInfo_ = Json::array();
    int selected_ = 1;
    int64_t count_ = 1;
    bool detailShown_ = false;
};
