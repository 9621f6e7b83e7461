#pragma once

#include "app/views/social/roleChat/strip/StripWidget.h"

/// The reminder beside the orbs that potions run low: it shows 2.2 s, fades for 1.8 s and hides.
class PotionBubble : public StripWidget {
public:
    /// An empty text only hides it.
    void show(const std::string& text);

protected:
    void onEnter() override;

private:
    void hide();

    Ref<Node> hpmp_bubble_;
};
