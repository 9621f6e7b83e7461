#pragma once

#include <optional>
#include <string>

#include "app/views/stage/View.h"

class SlidingDrawer;

/// The guild tree's page among the guild's activities: the tree in its look, its level with this and the
/// next level's bonuses, its experience and the wood it takes, donating from the bag, the daily blessing
/// with its red dot, the rules, and a drawer with the five best donors and the player's own share. It
/// draws from the player model's copies of the tree's replies.
class GuildTreeView : public View {
public:
    /// The heading and a line for each bonus present: ranges only when both ends are given.
    static std::string getTreeLevelAttrInfo(std::string_view heading, const Json& bonus);

    struct Experience {
        float percent = 0;
        std::string text;
    };
    /// The bar of a change information; nothing while it lacks either number.
    static std::optional<Experience> experienceOf(const Json& change);

    /// Asks for the tree's data again, as the activity list does when it shows the page again.
    static void refreshActivityView();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void redraw();
    void showLook(int look);
    void plantLook(int look);
    void showLevel(const Json& change);
    void showRanking();
    void donate();

    SlidingDrawer* drawer_ = nullptr;
    int shownLook_ = 0;
    std::optional<int> shownLevel_;
};
