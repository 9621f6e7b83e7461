#pragma once

#include <map>
#include <optional>

#include "app/views/stage/View.h"

/// The guild boss's page among the guild's activities. While the stages are fought it shows a page to each
/// stage with its state, the health, drops and damage ranking of the boss last asked about, the entries left,
/// the goods and go; once the event is over, pages of reward boxes that members open one by one.
class GuildBossView : public View {
public:
    static constexpr int kBoxesPerPage = 8;
    static constexpr int kDefaultMaxTimes = 3;

    /// The stage page's state text after a boss information, or nothing to leave it: the current stage's
    /// text belongs to the change information and the count-down.
    struct StageLook {
        const char* text;
        bool fresh;  // in the colour of a boss that is up, with its backing
    };
    static std::optional<StageLook> stageLookOf(bool current, int hp);

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Stage {
        Node* state = nullptr;
        Node* backing = nullptr;
        Node* killed = nullptr;
    };

    void takeConfig();
    void drawStages();
    void onChange(const Json& change);
    void tick();
    void onBoss(const Json& info);
    void showRanking();
    void openLeaderboard();
    void showArrows();
    void onBoxes(const Json& boxes);
    void openBox(Node& slot, int idx, int itemIdx, const std::string& opener);
    void onBoxOpened(const Json& update);
    void showBoxButtons();
    void go();
    void setStateText(int stage, const std::string& text, Color color, bool backing);

    Json config_;
    std::map<int, Stage> stages_;
    std::map<int, Json> boxItems_;
    std::map<int, Node*> closedBoxes_;
    int current_ = 1;
    int64_t countdown_ = 0;
    Handle timer_;
    Json ranking_;
    Json awards_;
    Json lastChange_;
    int boxPages_ = 0;
};
