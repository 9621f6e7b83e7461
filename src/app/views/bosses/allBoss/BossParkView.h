#pragma once

#include "app/views/bosses/BossPage.h"

/// The boss park as a page of the boss frame. An entry that opens the draw wheel closes the frame.
class BossParkView : public BossPage {
public:
    void setViewFocus(const PageFocus&) override {}

protected:
    void onEnter() override;
};
