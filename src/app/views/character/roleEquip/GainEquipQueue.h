#pragma once

#include "app/views/character/roleEquip/GainEquipView.h"

/// The gained items that wait for their prompt, which come one at a time. It ends on leaving the game.
class GainEquipQueue : public Model {
public:
    static GainEquipQueue& getInstance();

    /// Offers an item of the bag: at once if no prompt is up, and otherwise later, if it is then still better
    /// than what is worn.
    void open(int itemID, GainKind kind, std::string guideTag = {});
    void onPromptClosed(int itemID);

private:
    struct Entry {
        int itemID;
        GainKind itemType;
        /// Gains whose prompt has not closed yet.
        int count = 0;
    };

    static bool isNeedShowGainEquip(int itemID);
    void checkIsShowGainEquip();
    void showNext();

    std::vector<Entry> queue_open_;
    /// Also true in the pause between two prompts.
    bool isShowingGainEquip_ = false;
};
