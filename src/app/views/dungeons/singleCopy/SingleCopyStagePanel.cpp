/*
 * Shows one stage in detail and sends the requests to enter it or to clear it in a batch.
 * `refresh` picks the stage and keeps its id in `shownStage_`, which the button handlers read at
 * the click. They are therefore wired once, in the constructor, and send nothing until a stage has
 * been shown. Entering closes the screen, while a batch leaves it open.
 */
#include "app/views/dungeons/singleCopy/SingleCopyStagePanel.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/dungeons/singleCopy/SingleCopyCards.h"
#include "app/views/dungeons/singleCopy/View_SingleCopy.h"
#include "base/Text.h"
#include "core/HTMLLabel.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"

using namespace singleCopyCard;

SingleCopyStagePanel::SingleCopyStagePanel(View_SingleCopy& screen)
    : screen_(&screen),
      panel_(&screen.find("panel_subCopy")),
      cardTemplate_(loadLayout("csb/singleCopy/SC_Item_SubCopy.csb")) {
    panel_->find("btn_cancel").onClick(Sound::Click, guarded([this] { screen_->doAction_switchPanel(0); }));
    panel_->find("btn_play").onClick(Sound::Click, guarded([this] {
                                         if (!shownStage_) return;
                                         SingleCopy_Controller::postMsg_query_entryCopy(*shownStage_);
                                         screen_->close();
                                     }));
    for (const int times : {1, 10}) {
        panel_->find(fmt::format("btn_quick_{}", times))
            .onClick(Sound::Click, guarded([this, times] {
                         if (shownStage_)
                             SingleCopy_Controller::postMsg_query_entryBatchCopy(*shownStage_, times);
                     }));
    }
}

void SingleCopyStagePanel::refresh(int copyid, bool force) {
    // News of a stage that isn't shown is dropped unless forced. While `shownStage_` is empty it
    // equals no id, so the first showing has to be forced.
    if (!force && shownStage_ != copyid) return;
    const auto stage = screen_->controller().getCopyInfoBySubCopyID(copyid);
    // Leaves the panel and `shownStage_` at the former stage.
    if (!stage || stage->progress.absent()) return;
    const bool newStage = shownStage_ != copyid;
    Node& panel = panel_->find("panel");

    Node& info = panel.find("info");
    // The card is made once and found by its tag 1 afterwards; another stage only changes its
    // pictures.
    if (info.getChildrenCount() == 0) {
        Node& card = info.addChild(cardTemplate_->clone(), 0, 1);
        card.setName("stageCard");
        setShown(card, "link", false);
        setShown(card, "lockInfo", false);
    }
    Node& card = *info.getChildByTag(1);
    if (newStage) {
        setPicture(card, "img_fg", fmt::format("ui_single_subcopy_bg_{}.png", copyid));
        setPicture(card, "img_title", fmt::format("ui_single_subcopy_name_{}.png", copyid));
    }
    showTimesLeft(card, stage->progress);
    onRefresh_subCopy(card, stage->conf, stage->progress);

    const int vip = MainPlayerModelEx::getInstance().vip().getFreeVIPCurLv();
    const int needvip = stage->progress["needvip"].asInt();
    if (newStage) {
        Node& copy = panel.find("info_copy");
        const std::string desp = stage->conf["stardesp"].asText();
        // "A|B" gives two conditions, so markers 1 and 2 show and marker 3 is hidden. An empty
        // text hides all three, and conditions past the third are not shown.
        const std::vector<std::string> conditions =
            desp.empty() ? std::vector<std::string>{} : stringSplit(desp, "|");
        for (int i = 1; i <= 3; ++i) {
            Node& marker = copy.find(fmt::format("star_{}", i));
            const bool shown = i <= static_cast<int>(conditions.size());
            marker.setVisible(shown);
            // Drops the former stage's label, which would otherwise lie under the new one.
            marker.removeAllChildren();
            if (!shown) continue;
            const Ref<HTMLLabel> label = HTMLLabel::create(conditions[i - 1], {}, WordFonts::singleCopySize);
            label->setAnchorPoint({0, 0.5F});
            label->setPosition({marker.getContentSize().width + 8, marker.getContentSize().height / 2});
            marker.addChild(label);
        }
        std::vector<Prize> prizes;
        for (const Json award : stage->conf["awards"]) prizes.push_back(Prize::from(award));
        CommonRewardShowView::refresh_propListViewEx(copy.find("panel_reward"), prizes);

        Node& batch = panel.find("info_batch");
        setText(batch, "lab_physical", std::to_string(stage->conf["physical"].asInt()));
        setText(batch, "lab_vip", fmt::format("VIP {}", needvip));
        setShown(batch, "lab_vip", vip < needvip);
        setShown(batch, "lab_vipEx", vip < needvip);
    }
    // Quick runs need at least one star, and ten at once also need the VIP level: at level 3 with
    // 4 required, a cleared stage offers only the single run.
    const bool cleared = stage->progress["starcount"].asInt() > 0;
    auto& once = panel.find<Button>("info_batch/btn_quick_1");
    auto& tenTimes = panel.find<Button>("info_batch/btn_quick_10");
    once.setEnabled(cleared);
    once.setBright(cleared);
    tenTimes.setEnabled(cleared && vip >= needvip);
    tenTimes.setBright(cleared && vip >= needvip);
    // Set last, as `newStage` above depends on the former value.
    shownStage_ = copyid;
}
