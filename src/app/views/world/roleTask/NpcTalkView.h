#pragma once

#include "app/views/stage/Window.h"

/// What an NPC's script says. A link, or a tap outside the frame, closes it.
class NpcTalkView : public Window {
public:
    /// `npcIcon` is a portrait number, or 0 for none.
    NpcTalkView(std::string text, int64_t npcID, int npcIcon)
        : text_(std::move(text)), npcID_(npcID), npcIcon_(npcIcon) {}

protected:
    void onOpen() override;
    void onClose() override;

private:
    std::string text_;
    int64_t npcID_;
    int npcIcon_;
};
