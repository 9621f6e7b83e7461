#include "app/views/activities/bounty/GoldExchangeRewardView.h"

#include <algorithm>

#include "app/views/common/Effects.h"
#include "app/views/stage/Window.h"
#include "engine/text/AtlasLabel.h"
#include "protocol/ItemID.h"

GoldExchangeRewardView::GoldExchangeRewardView(int currency, int64_t amount)
    : currency_(currency), digits_(std::to_string(std::max<int64_t>(amount, 0))) {}

void GoldExchangeRewardView::onEnter() {
    const char* file = currency_ == CommonItemID::CI_ID_BindYB
                           ? "csb/Animation/Effect_HuoDeYuanBao_UI/Effect_HuoDeBangYuan_UI"
                           : "csb/Animation/Effect_HuoDeYuanBao_UI/Effect_HuoDeYuanBao_UI";
    const Ref<Node> effect = createTimeline_autoRmoveSelf(file, guarded([this] { close(); }));
    if (!effect) return close();
    // The show stands over the page's own lines: it dims them as a window dims what lies behind it, so they
    // do not read through the amount, and lets the page take the next press meanwhile.
    Node& shade = addChild(createShade());
    shade.setName("gain_shade");
    shade.setTouchEnabled(false);
    addChild(effect);
    effect->centerInParent();
    if (auto* label = dynamic_cast<AtlasLabel*>(effect->tryFind("AtlasLabel_gem"))) label->setString("");
    shown_ = 0;
    every(kDigitSeconds, guarded([this](double) { showNextDigit(); }));
}

void GoldExchangeRewardView::showNextDigit() {
    if (shown_ >= digits_.size()) return;
    ++shown_;
    if (auto* label = dynamic_cast<AtlasLabel*>(tryFind("AtlasLabel_gem")))
        label->setString(digits_.substr(0, shown_));
}
