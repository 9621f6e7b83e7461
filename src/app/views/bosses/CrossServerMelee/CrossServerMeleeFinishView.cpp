/*
 * Hands the shared war result the melee's layout, the art for a win or a loss by `isWin`, and the
 * record that holds the prizes.
 */
#include "app/views/bosses/CrossServerMelee/CrossServerMeleeFinishView.h"

CrossServerMeleeFinishView::CrossServerMeleeFinishView(const Json& result)
    : WarResult("csb/crossServerMelee/CrossServerMeleeFinish",
                {.won = result["isWin"].asBool(),
                 .winArt = "Image_Win",
                 .lossArt = "Image_Lose",
                 .light = "Node_Light",
                 .seconds = 0},
                result) {
    setName("CrossServerMeleeFinishView");
}
