#include "app/views/forging/equip/WeaponSoulView.h"

#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/forging/equip/Widget_Equip_Zhuling.h"

void WeaponSoulView::onOpen() {
    // The infusion is laid out for the forge window's content panel, so it takes a frame of that size.
    CommonViewBackground& frame =
        addChild(createWidget_CommonViewBackground({.frameSize = Size{864, 509},
                                                    .isShowGameRes = true,
                                                    .isHideCross = true,
                                                    .pathTitle = "ui_equip_title_zhuling.png"}));
    frame.content().add<Widget_Equip_Zhuling>();
}
