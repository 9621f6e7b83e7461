#pragma once

#include <string>

#include "app/Features.h"
#include "app/views/stage/View.h"

class Layer_SwallowTouch;
class WeaponArea;
class Message;
class SM_AckAddLuck;
class SM_AckAddLuckProp;
class Widget_ResPlusList;

/// The bless tab: each attempt spends a blessing oil, and a charm when it is put in, on the worn weapon's
/// luck, once or again and again up to a chosen luck.
class Widget_Equip_Bless : public View {
public:
    static constexpr int _MAX_BLESS = 9;
    /// The oil and the charm.
    static constexpr int _resID[] = {137, 6000};
    static constexpr int _canAutoBlessVIP = 0;

    enum class Mode { Idle, Single, Automatic, Stopped };

    /// The worn weapon's luck, of 9.
    static Progress getBlessLoadingData();
    /// "幸运 + 3", "诅咒 + 2" or "幸运 + 9(MAX)".
    static std::string luckText(int luck);

    Mode mode() const { return blessMode_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void reloadWeapon(bool changed);
    void refresh();
    void showLuck(int luck);
    void applyAutoFill(bool on);
    void setButtonStates();
    void askRate() const;
    void tapSlot(int slot);
    void bless();
    void blessAutomatically();
    void stop();
    void startBlessing(bool blocking);
    void onRate(const SM_AckAddLuckProp& answer);
    void onResult(const SM_AckAddLuck& answer);
    void onBagItem(const Message& news);
    void toggleTargets();
    void chooseTarget(int target);
    void setTarget(int target);
    int weaponLuck() const;
    bool canBless() const;

    Mode blessMode_ = Mode::Idle;
    int curSelLuckValue_ = 1;
    bool firstLuckShown_ = false;
    bool requesting_ = false;
    bool weaponChanged_ = false;
    bool autoOffered_ = true;
    Ref<WeaponArea> weaponArea_;
    Ref<Layer_SwallowTouch> block_;
    Ref<Widget_ResPlusList> resources_;
};
