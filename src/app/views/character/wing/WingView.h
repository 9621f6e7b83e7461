#pragma once

#include <vector>

#include "app/views/character/wing/WingAbilities.h"
#include "app/views/character/wing/WingRanks.h"
#include "app/views/stage/View.h"

class Widget_ResPlusList;

/// The character window's wing tab. It sends bare requests, and redraws from the states that come back.
class WingView : public View {
public:
    static bool showRedPoint();
    /// The configuration's entry of a rank; absent when it has none.
    static Json getRankData(int64_t rankLv);

protected:
    void onEnter() override;

private:
    void onState(const Json& state);
    void onAbility(const Json& table);
    void onBagChanged();

    void showConfig();
    void addFeatherCell(const Json& feather);
    void addSkillCell(const Json& rank);
    void showExpItems() const;

    void showLevel() const;
    void showFeatherLevels();
    void showRank() const;
    void showAbilities();
    void showFeatherEffect(int idx, int level);
    void openPreview() const;

    int level() const;
    bool isTopLevel() const;

    struct FeatherCell {
        Ref<Node> node;
        int idx;
        std::optional<int> level;
    };
    struct SkillCell {
        Ref<Node> node;
        int rankLv;
    };

    /// The last state that reached the open tab.
    Json state_;
    WingAbilities abilities_;
    std::vector<FeatherCell> feathers_;
    std::vector<SkillCell> skills_;
    Ref<Widget_ResPlusList> counter_;
    WingRanks::Costs costs_;
};
