#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

class ActivityPage;

/// The castle's holders on a page: the guild's name, and each post's figure or its vacancy.
void fillLeaders(ActivityPage& page, const Json& guildName, const Json& chief, const Json& first,
                 const Json& second);

/// The guilds at war for the castle, from the server's war list; the page is always full.
class VLGGuildListView : public Window {
public:
    explicit VLGGuildListView(const Json& list);

protected:
    void onOpen() override;

private:
    Json guilds_;
};

/// What the bosses of one floor of the six-level tower may drop, five to a line.
class SixLevelPrizeView : public Window {
public:
    explicit SixLevelPrizeView(Json prizes) : Window(popupOptions()), prizes_(std::move(prizes)) {}

protected:
    void onOpen() override;

private:
    Json prizes_;
};
