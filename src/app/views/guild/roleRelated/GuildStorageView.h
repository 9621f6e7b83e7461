#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/views/stage/View.h"

class TableView;

/// The guild's goods: members apply for a piece during its period, and once it is over the chief or a
/// manager hands it to one of the applicants or deletes it; a second tab lists past hand-outs. The periods
/// are counted down here, from the server's last answer.
class GuildStorageView : public View {
public:
    /// More applicants first, then more time left; a row without a count counts none. Equal rows keep their
    /// order.
    static void sortGoods(std::vector<Json>& goods);
    /// Newest first; a record without a time is the oldest.
    static void sortRecords(std::vector<Json>& records);
    /// The delete box's markup, with the name escaped.
    static std::string deleteText(const std::string& itemName, int quality, int count);

    int getGoodsCount() const { return static_cast<int>(goods_.size()); }

protected:
    void onEnter() override;

private:
    void onAnswer(FuncID function, const Json& answer);
    void showTab(int tab);
    void showGoods(const Json& goods);
    void drawGoods(Node& row, int index);
    void drawRecord(Node& row, int index);
    void applyCountdown(Node& row, const Json& goods) const;
    void tick();
    void updateRow(const Json& answer);
    void removeRow(int idx);
    void askApplicants(const Json& goods, bool handingOut);
    void openApplicants(const Json& answer);
    void deleteGoods(const Json& goods);
    Json* rowOf(int idx);

    std::vector<Json> goods_;
    std::vector<Json> records_;
    /// Whether the last button that asked for a piece's applicants was the hand-out one, by the piece.
    std::map<int, bool> askedHandingOut_;
    std::optional<float> savedOffset_;
    bool leader_ = false;
    Ref<TableView> goodsList_;
    Ref<TableView> recordList_;
};
