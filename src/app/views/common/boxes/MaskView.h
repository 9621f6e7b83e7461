#pragma once

#include "app/views/stage/View.h"

/// Dims the screen and swallows every touch while the client waits for a web service.
class MaskView : public View {
public:
    /// Adds one more mask. A caller that may overlap with others removes its own by the handle.
    static Ref<MaskView> showMaskView();
    /// Removes one mask.
    static void hideMaskView();

protected:
    void onEnter() override;
};
