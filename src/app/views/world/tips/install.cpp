/*
 * Registers four view classes with `Features`, each under a text equal to its class name; the
 * compiler does not keep the two in step.
 */
#include "app/views/world/tips/install.h"

#include "app/Features.h"
#include "app/views/world/tips/MarqueeTipsView.h"
#include "app/views/world/tips/TipsGainSuperEquipView.h"
#include "app/views/world/tips/TipsView.h"
#include "app/views/world/tips/TransactionView.h"

void installTips(Features& features) {
    features.addView<MarqueeTipsView>("MarqueeTipsView");
    features.addView<TransactionView>("TransactionView");
    features.addView<TipsGainSuperEquipView>("TipsGainSuperEquipView");
    features.addView<TipsView>("TipsView");
}
