/*
 * Chooses the look of the shared war result and, for a war's close, rewrites its win art.
 */
#include "app/views/bosses/KuaFuZhan/KuaFuGongFangResult.h"

#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

KuaFuGongFangResult::KuaFuGongFangResult(const Json& result, bool isEnd)
    : WarResult("csb/kuaFuZhan/KuaFuResult",
                {.won = isEnd || result["isWin"].asBool(),
                 .winArt = "Image_Win",
                 .lossArt = "Image_Lose",
                 .light = "Node_Light",
                 .backdrop = "",
                 .winSound = false,
                 .seconds = 0},
                result),
      isEnd_(isEnd) {
    setName("KuaFuGongFangResult");
}

void KuaFuGongFangResult::onShow() {
    WarResult::onShow();
    if (!isEnd_) return;
    find<Sprite>("Sprite_Win").setPicture("ui_common_theEnd.png");
    find<Label>("Text_Win").setString("战斗结束");
}
