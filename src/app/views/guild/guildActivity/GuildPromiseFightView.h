#pragma once

#include <string>
#include <vector>

#include "app/views/stage/View.h"

class StripedList;

/// The promise fight's page among the guild's activities. It mirrors the period that the server reports:
/// the sign-up with the guilds that may be challenged or accepted, or the pairing once it is fixed; the
/// support with the pairings, the player's guild always on the left; and the count-down to the fight, after
/// which the fight map may be entered. Every rule is the server's.
class GuildPromiseFightView : public View {
public:
    struct Side {
        std::string name;
        std::string master;
        int64_t votes = 0;
        int64_t score = 0;
        bool votedByMe = false;
    };
    struct Pairing {
        Side left;
        Side right;
        bool mine = false;
    };
    /// The pairings as the server lists them, the first that holds the player's guild marked and turned so
    /// that his guild is on the left.
    static std::vector<Pairing> pairingsOf(const Json& list, const std::string& ownGuild);

protected:
    void onEnter() override;

private:
    void refresh();
    void applyState(const Json& state, bool support);
    void startCountdown(int64_t seconds);
    void tick();
    void drawGuildRow(Node& row, int index);
    void drawPairings();

    Ref<Node> background_;
    Ref<Node> guildRow_;
    Ref<Node> pairRow_;
    StripedList* guilds_ = nullptr;
    Json guildRows_;
    std::vector<Pairing> pairings_;
    int status_ = 0;
    bool mayEnter_ = false;
    int64_t count_ = 0;
    Handle ticking_;
};
