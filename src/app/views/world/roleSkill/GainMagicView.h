#pragma once

#include "app/views/stage/Window.h"

class SkillInfo;

/// Tells of a newly learnt skill for five seconds. However it closes, a normal skill then goes into the first
/// empty slot of the wheel.
class GainMagicView : public Window {
public:
    explicit GainMagicView(int magicID);

protected:
    void onOpen() override;
    void onClose() override;

private:
    void setMagicShortCut() const;

    Ref<SkillInfo> skill_;
};
