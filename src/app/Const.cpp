/*
 * Works out a screen position for result animations from the current visible size, and picks a
 * glow layout by effect number.
 */
#include "app/Const.h"

#include "engine/scene/Director.h"

Vec2 ActionResultAniPosition() {
    constexpr Vec2 kAboveCentre{0, 86};
    return Director::getInstance().getVisibleSize().center() + kAboveCentre;
}

const char* ITEM_EFFECT(int effect) {
    static constexpr const char* kGlows[] = {
        "csb/Animation/taozhuangliuguang/taozhuangliuguang_lv.csb",
        "csb/Animation/taozhuangliuguang/taozhuangliuguang_lan.csb",
        "csb/Animation/taozhuangliuguang/taozhuangliuguang_zi.csb",
        "csb/Animation/daojuliuguang/daojuliuguang.csb",
        "csb/Animation/taozhuangliuguang/taozhuangliuguang.csb",
        "csb/Animation/baozangliuguang/baozangliuguang_1.csb",
        "csb/Animation/baozangliuguang/baozangliuguang_2.csb",
    };
    // Effect 1 takes the first entry and 7 the last; 0, negatives and 8 upwards give the empty
    // text.
    return effect >= 1 && effect <= std::ssize(kGlows) ? kGlows[effect - 1] : "";
}
