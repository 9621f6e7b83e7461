#pragma once

#include <map>

#include "app/views/stage/Window.h"

class Button;
class Label;

/// The experience drug's popup (极速成长丸): the pets with their level and experience, and a use button each
/// that uses one drug on a tap and more and more while it is held. Drugs do nothing from level 50 on.
class PetDrugView : public Window {
public:
    static constexpr int kLevelCap = 50;

protected:
    void onOpen() override;

private:
    struct Row {
        Weak<Label> level;
        Weak<Label> exp;
        Weak<Button> button;
    };

    void showCount();
    int drugCount() const;
    /// One step of a use button: false ends a hold.
    bool sendMsgToServer(int petID, int64_t amount);
    void onRecvJsonMsg(const Json& state);

    int drugItemID_ = 0;
    std::map<int, Row> updateUIContain_;
};
