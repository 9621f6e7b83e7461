#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "app/views/social/roleChat/strip/StripWidget.h"

/// The bag button and its tip bubble, which takes turns with three hints: the bag is full, better equipment
/// waits in it, an item expires within the hour. A tap opens the bag, at the expiring item while its tip
/// shows.
class BagTips : public StripWidget {
public:
    enum Mode { FullBag = 1, BetterEquipment = 2, Expiring = 3 };
    static constexpr double kRotationSeconds = 10;

    void doAction_checkFullBag();
    /// At most one tip of each mode waits; a newer one replaces it.
    void appendBagInfo(std::string info, std::optional<int> openIdx, bool atHead, int mode);
    void showBagInfo();
    int curTipMode() const { return curTipMode_; }
    size_t queuedTips() const { return bagInfo_.size(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Entry {
        std::string info;
        std::optional<int> openIdx;
        int mode;
    };

    void openBag();
    void showFullBagTip();
    void showRecommendEquiptBagTip();
    void checkHideRecommandTips();
    void showBagLimitTimeItem();
    void tick(double seconds);
    /// Shows or hides the tip. The row over the strip's right part stays as it is.
    void showTip(bool shown);
    /// Sets the tip's text in the bubble, shaped in its form `form` of the widths that it takes.
    void shapeTip(int form);
    /// Stands the bubble beside the bag button, its tail at it, in the widest form that has room there
    /// clear of the HUD's buttons and texts; else above the row, in the nearest room that covers none of
    /// them.
    void placeTip();

    Ref<Node> img_limit_;
    Ref<Node> panel_limit_;
    /// Where the bubble stands when no side of the button has room: above the row.
    Vec2 home_;
    std::string shownText_;
    std::deque<Entry> bagInfo_;
    int curTipMode_ = -1;
    std::optional<int> openIdx_;
    /// The items that have had their expiring tip, by identity.
    std::set<int64_t> showInfoTab_;
    /// The widget's own time, by which the tips turn and fade.
    double time_ = 0;
    /// When the rotation moves on; nothing while it rests.
    std::optional<double> rotationDue_;
    std::optional<double> shownAt_;
    /// When the shown tip last looked whether what it keeps clear of has come under it.
    double lookedAt_ = 0;
    Handle clock_;
    Handle bagLimitTimeItem_;
    Handle showFullBagTips_;
    Handle showRecommendEquiptBagTips_;
    Handle hideTipsEntry_;
};
