/*
 * Puts the boss park's content into a common framed window. The frame's close button and the
 * content both get a guarded close, so either can end the window; the content is told through
 * Form::Panel that it stands in a panel.
 */
#include "app/views/bosses/bossPark/bossParkView.h"

#include "app/views/bosses/bossPark/BossParkContent.h"
#include "app/views/common/Placing.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "engine/widgets/Button.h"

void bossParkView::onOpen() {
    auto& frame = add<CommonViewBackground>(FrameConfig{.frameSize = Size{820, 440},
                                                        .isShowGameRes = true,
                                                        .isHideCross = true,
                                                        .pathTitle = "ui_bosspark_title_1.png"});
    frame.closeButton().onClick(Sound::Close, guarded(&View::close));
    frame.content().add<BossParkContent>(BossParkContent::Form::Panel, guarded(&View::close));
}
