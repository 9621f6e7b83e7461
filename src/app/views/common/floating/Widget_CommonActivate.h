#pragma once

#include <string>
#include <vector>

#include "app/views/stage/Window.h"

enum class ActivateShowModel {
    /// Every tier, as reached or not.
    AllTiers = 1,
    /// The highest tier reached, and the next one.
    CurrentAndNext = 2,
    /// Both texts of every tier.
    BothTexts = 3,
    /// The tier whose threshold equals the count, reached, then the first tier above it; the tiers of another
    /// job are passed over.
    EqualAndNext = 4,
};

struct ActivateInfo {
    /// How many of the things the player owns.
    int64_t activateCount = 0;
    /// Tiers, each with its threshold under `cmpkey`, "ActivatedPropertyDesc" and "NonactivatedPropertyDesc".
    Json activateInfos;
    std::string cmpkey;
    std::string strTitle;
    ActivateShowModel showModel = ActivateShowModel::AllTiers;
    /// The player's job, for the tiers that name one.
    int job = 0;

    /// The markup of each paragraph to show.
    std::vector<std::string> texts() const;
};

/// Lists the bonuses that owning so many of a thing unlocks. The end of any touch closes it.
class Widget_CommonActivate : public Window {
public:
    explicit Widget_CommonActivate(ActivateInfo info) : Window(popupOptions()), info_(std::move(info)) {}

    /// Hangs the content by its top left corner from a point of `parent`.
    void attachTo(Node& parent, Vec2 point);

protected:
    void onOpen() override;

private:
    ActivateInfo info_;
    Vec2 topLeft_;
};
