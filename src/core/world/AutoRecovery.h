#pragma once

#include "core/Listening.h"
#include "protocol/UiEnums.h"

/// Applies the protection settings: while health or mana lies below a threshold, it uses the chosen item
/// every few seconds. When the bag runs out of a potion it posts `LM_MAINPLAYER_DRINKINFO` with -1 (health)
/// or -2 (mana), and with 1 or 2 once it has some again.
class AutoRecovery : public Model {
public:
    static AutoRecovery& getInstance();
    AutoRecovery();

private:
    struct Supply {
        ELocalSettingType setting;
        int statusCode;
        bool isShort = false;
    };

    void check();
    static void refill(Supply& supply, float percent);

    Supply health_{ELocalSettingType::eLocalSetting_autoUseHPDrug, 1};
    Supply mana_{ELocalSettingType::eLocalSetting_autoUseMPDrug, 2};
    bool hasFled_ = false;
};
