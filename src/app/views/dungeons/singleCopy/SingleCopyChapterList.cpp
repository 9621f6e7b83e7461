/*
 * Runs a list in which chapter cards alternate with stage rows, and slides the rows open and shut.
 * Chapter k has its card at item 2k-2 with tag 2k and its row at item 2k-1 with tag 2k+1; a
 * negative card tag marks the chapter as open. A tap or `autoOpen` goes to `open`, which flips
 * that sign, fills the row on first use and starts the per-frame `updateAni_mainCopy_openOrClose`.
 * The list takes no touches while that runs. `createCards` must come first, as the other methods
 * look their nodes up in the list.
 */
#include "app/views/dungeons/singleCopy/SingleCopyChapterList.h"

#include <fmt/core.h>

#include <cmath>

#include "app/ConstColors.h"
#include "app/views/common/Effects.h"
#include "app/views/dungeons/singleCopy/SingleCopyCards.h"
#include "app/views/dungeons/singleCopy/View_SingleCopy.h"
#include "app/views/stage/View_Guide.h"
#include "core/AudioManager.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

using namespace singleCopyCard;

namespace {

constexpr std::string_view kTapHint = "csb/Animation/dianjiyindao/dianjiyindao.csb";
constexpr std::string_view kTapHintName = "tapHint";
constexpr int kCardZ = 2;
constexpr float kHandScale = 0.75F;
constexpr int kHandZ = 10;

/// A chapter's stage row: it widens to the width of its cards as it unfolds.
class StageRow : public Node {
public:
    // Set by `createItem_SubCopy` once the stage cards are in. The animation reads it through a
    // cast, so the rows in the list must be `StageRow` objects.
    float targetWidth = View_SingleCopy::kCardGap;
};

void playSound(std::string_view sound) {
    AudioManager::getInstance().playSoundEffect(sound);
}

}  // namespace

SingleCopyChapterList::SingleCopyChapterList(View_SingleCopy& screen)
    : screen_(&screen),
      list_(&screen.find<ListView>("panel_content/panel_mainCopy/listview_copy")),
      mainTemplate_(loadLayout("csb/singleCopy/SC_Item_MainCopy.csb")),
      subTemplate_(loadLayout("csb/singleCopy/SC_Item_SubCopy.csb")) {
    // Touch stays off until the first animation ends, where `updateAni_mainCopy_openOrClose`
    // switches it on.
    list_->setTouchEnabled(false);
}

Node* SingleCopyChapterList::chapterCard(int chapter) const {
    return list_->getItem(2 * chapter - 2);
}

Node* SingleCopyChapterList::stageRow(int chapter) const {
    return list_->getItem(2 * chapter - 1);
}

Node* SingleCopyChapterList::stageCard(int chapter, int copyid) const {
    Node* row = stageRow(chapter);
    return row ? row->getChildByTag(copyid) : nullptr;
}

void SingleCopyChapterList::createCards() {
    list_->removeAllItems();
    // The row it pointed to may just have been removed with the other items.
    unfolding_ = nullptr;
    const SingleCopy_Controller& ctrl = screen_->controller();
    for (const auto& [k, conf] : SingleCopy_Controller::configurations()) {
        Node& card = list_->pushBackItem(mainTemplate_->clone());
        card.setName(fmt::format("chapter_{}", k));
        card.setTag(2 * k);
        setShown(card, "link", false);
        View_SingleCopy::updateIndexInfo(card, k);
        showScene(card, "singleCopy/chapter-", k);
        setText(card, "txtStar", "");
        setShown(card, "img_hasNew_1", false);
        View_SingleCopy::updateLockInfo(card, !View_SingleCopy::fillRequirement(card, conf, true, ctrl));
        card.onClick(guarded([this, chapter = k] {
            if (Node* tapped = chapterCard(chapter)) doAction_HitMainCopyPanel(*tapped);
        }));

        const Ref<StageRow> row = make<StageRow>();
        row->setName(fmt::format("stages_{}", k));
        // Narrow and clipped: the stage cards, added at the first opening, show only as far as the
        // row has widened.
        row->setContentSize({1, View_SingleCopy::kRowHeight});
        row->setClippingEnabled(true);
        row->setTag(2 * k + 1);
        list_->pushBackItem(row);
    }
    list_->refreshView();
    // Counts that came earlier are put on the new cards. This follows the lock update, since a
    // visible `lockInfo` hides `starInfo`.
    if (allStarInfo_.present()) showStarCounts(allStarInfo_);
}

void SingleCopyChapterList::doAction_HitMainCopyPanel(const Node& card) {
    if (!SingleCopy_Controller::hasConfiguration()) return;
    open(static_cast<int>(card.getTag()), true);
}

// The sign of the tag is the action: 6 unfolds chapter 3 and -6 folds it. The card then stores the
// opposite sign, so the next tap reverses the step. Without `animate` the chapter's data is
// requested and no row moves.
void SingleCopyChapterList::open(int tag, bool animate) {
    SingleCopy_Controller& ctrl = screen_->controller();
    const int k = std::abs(tag) / 2;
    if (ctrl.getStaticMainCopyInfo(k).absent()) return;
    ctrl.postMsg_query_mainCopyInfo(k);
    if (!animate) return;

    Node* tapped = nullptr;
    // Marks the other cards as closed, so at most one chapter is open. Card tags are even and row
    // tags odd, so the comparison can't pick a row.
    for (const Ref<Node>& item : list_->getItems()) {
        if (std::abs(item->getTag()) == std::abs(tag)) {
            tapped = item.get();
        } else {
            item->setTag(std::abs(item->getTag()));
        }
    }
    if (!tapped) return;
    if (tag > 0) {
        unfolding_ = stageRow(k);
        if (unfolding_->getChildrenCount() == 0) createItem_SubCopy(*unfolding_);
        unfolding_->setVisible(true);
        playSound("sound/112.mp3");
    } else {
        unfolding_ = nullptr;
        playSound("sound/113.mp3");
    }
    tapped->setTag(-tag);
    list_->setTouchEnabled(false);
    animation_.cancel();
    animation_ = screen_->everyFrame(guarded(&SingleCopyChapterList::updateAni_mainCopy_openOrClose));
}

void SingleCopyChapterList::updateAni_mainCopy_openOrClose(double dt) {
    const float step = static_cast<float>(View_SingleCopy::kUnfoldSpeed * dt);
    if (unfolding_) {
        const float target = static_cast<StageRow*>(unfolding_)->targetWidth;
        const Size size = unfolding_->getContentSize();
        const float width = size.width + step;
        // A row that comes within one unit of its target, or past it, snaps to it: with a target
        // of 600 and a step of 50, 540 becomes 590, and the next frame gives 600 rather than 640.
        if (width >= target - 1) {
            unfolding_->setContentSize({target, size.height});
            const int index = list_->getIndex(*unfolding_);
            // The list is laid out at the row's full width before positions are read. The content
            // then moves by the distance between the first card and the opened one, so the opened
            // chapter stands at the start of the list: a card at 960 with the first at 0 gives
            // -960.
            list_->refreshView();
            if (index > 0) {
                const Node& card = *list_->getItem(index - 1);
                const Node& first = *list_->getItem(0);
                Node& inner = list_->getInnerContainer();
                inner.setPositionX(first.getPosition().x - card.getPosition().x);
                list_->setInnerContainerPosition(inner.getPosition());
            }
            // Tag 3 is the row of chapter 1 (2 * 1 + 1). Its first stage is registered for the
            // guide once the row has its full width.
            if (unfolding_->getTag() == 3) {
                if (Node* first = unfolding_->getChildByTag(
                        screen_->controller().getStaticMainCopyInfo(1)["copyinfos"][0]["copyid"].asInt())) {
                    View_Guide::registerGuideWidget_click(*first, "guide_singleCopy", "btn_singleCopy1");
                }
            }
            unfolding_ = nullptr;
        } else {
            unfolding_->setContentSize({width, size.height});
        }
    }
    bool folding = false;
    for (int i = 1; i < list_->getItemCount(); i += 2) {
        Node& row = *list_->getItem(i);
        if (&row == unfolding_ || !row.isVisible()) continue;
        // In the frame that ends the unfolding, `unfolding_` is already null, and only the
        // negative tag of the card before it keeps the finished row from folding again.
        if (unfolding_ == nullptr && row.getContentSize().width > View_SingleCopy::kFoldedWidth &&
            list_->getItem(i - 1)->getTag() < 0)
            continue;
        const Size size = row.getContentSize();
        const float width = size.width - step;
        if (width <= View_SingleCopy::kFoldedWidth) {
            row.setContentSize({View_SingleCopy::kFoldedWidth, size.height});
            // Hiding the row also takes it out of this loop in later frames.
            row.setVisible(false);
        } else {
            row.setContentSize({width, size.height});
            folding = true;
        }
    }
    list_->refreshView();
    // Rows can finish in different frames, so touch returns only when none is moving.
    if (!unfolding_ && !folding) {
        animation_.cancel();
        list_->setTouchEnabled(true);
    }
}

void SingleCopyChapterList::createItem_SubCopy(Node& row) {
    if (row.getChildrenCount() > 0) return;
    const SingleCopy_Controller& ctrl = screen_->controller();
    const int chapter = static_cast<int>((row.getTag() - 1) / 2);
    const Json stages = ctrl.getStaticMainCopyInfo(chapter)["copyinfos"];
    float x = View_SingleCopy::kCardGap;
    bool first = true;
    for (const Json stage : stages) {
        const int copyid = stage["copyid"].asInt();
        const Ref<Node> card = subTemplate_->clone();
        card->setName(fmt::format("stage_{}", copyid));
        card->setAnchorPoint({0, 0});
        card->setPosition({x, 0});
        row.addChild(card, kCardZ, copyid);
        x += card->getContentSize().width + View_SingleCopy::kCardGap;
        if (first) setShown(*card, "link", false);
        first = false;
        setPicture(*card, "img_fg", fmt::format("ui_single_subcopy_bg_{}.png", copyid));
        setPicture(*card, "img_title", fmt::format("ui_single_subcopy_name_{}.png", copyid));
        View_SingleCopy::updateLockInfo(*card, !View_SingleCopy::fillRequirement(*card, stage, false, ctrl));
        card->onClick(guarded([this, copyid] {
            // Tapping the stage that bears the hint also drops the target, or the next
            // `refreshStage` would put the hint back.
            if (Node* hint = screen_->find("panel_content/panel_mainCopy")
                                 .seek(fmt::format("stage_{}/{}", copyid, kTapHintName))) {
                hint->removeFromParent();
                handTarget_.reset();
            }
            playSound("sound/112.mp3");
            screen_->doAction_HitSubCopyPanel(copyid);
        }));
        // Needs the card in its row already, since it finds it there by the `copyid` tag.
        refreshStage(chapter, copyid);
    }
    // With a gap of 10 and three cards of 200, the cards start at 10, 220 and 430 and x ends at
    // 640. The target width is then 630, the right edge of the last card.
    static_cast<StageRow&>(row).targetWidth =
        stages.empty() ? View_SingleCopy::kCardGap : x - View_SingleCopy::kCardGap;
    list_->refreshView();
}

// The card stays as it is unless the chapter has user data and the stage's requirement is met. New
// progress can open a stage, so the hint is placed again when its target lies in this chapter.
void SingleCopyChapterList::refreshStage(int chapter, int copyid) {
    const SingleCopy_Controller& ctrl = screen_->controller();
    const Json conf = ctrl.getStaticSubCopyInfo(chapter, copyid);
    Node* card = stageCard(chapter, copyid);
    if (conf.absent() || !ctrl.hasUserMainCopy(chapter) || !card) return;
    if (!ctrl.isRequirementMet(conf, true)) return;
    const Json progress = ctrl.getUserSubCopyInfo(chapter, copyid);
    if (progress.absent()) return;
    onRefresh_subCopy(*card, conf, progress);
    showTimesLeft(*card, progress);
    View_SingleCopy::updateLockInfo(*card, ctrl.isLockSubCopy(chapter, copyid));
    if (handTarget_ && handTarget_->chapter == chapter) pointHand();
}

// Entries left and locks are not touched. A chapter whose row is still unfilled has no stage
// cards, so nothing changes there.
void SingleCopyChapterList::refreshStars(int chapter) {
    screen_->controller().doWalk_action(
        chapter, guarded([this, chapter](const Json&, const Json& stage, const Json&, const Json& progress) {
            Node* card = stageCard(chapter, stage["copyid"].asInt());
            if (card && progress.present() && screen_->controller().isRequirementMet(stage, true))
                onRefresh_subCopy(*card, stage, progress);
        }));
}

void SingleCopyChapterList::showStarCounts(const Json& list) {
    allStarInfo_ = list;
    for (const Json entry : list) {
        Node* card = chapterCard(entry["idx"].asInt());
        auto* label = card ? card->tryFind<Label>("txtStar") : nullptr;
        if (!label) continue;
        const int current = entry["curstarnum"].asInt();
        const int total = entry["totalstarnum"].asInt();
        label->setString(fmt::format("{}/{}", current, total));
        label->setColor(current < total ? TextColor::cl_red : TextColor::cl_green);
        card->find("starInfo").setVisible(!card->find("lockInfo").isVisible());
    }
}

void SingleCopyChapterList::autoOpen(int chapter, std::optional<int> copyid) {
    const SingleCopy_Controller& ctrl = screen_->controller();
    for (const auto& [k, conf] : SingleCopy_Controller::configurations()) {
        if (Node* card = chapterCard(k)) View_SingleCopy::updateLockInfo(*card, ctrl.isLockMainCopy(k));
        if (Node* row = stageRow(k)) {
            for (const Ref<Node>& stage : row->getChildren())
                View_SingleCopy::updateLockInfo(*stage,
                                                ctrl.isLockSubCopy(k, static_cast<int>(stage->getTag())));
        }
    }
    // Only the first call animates; later ones just request the chapter's data. The animated path
    // fills an empty row at once, so the stage card can be found right below, before the row has
    // widened.
    open(2 * chapter, !firstOpenDone_);
    if (copyid) {
        if (Node* card = stageCard(chapter, *copyid)) {
            // `pointHand` keeps a hint that is already on the right card, so the old one is
            // removed here to get a fresh one.
            if (Node* old = card->getChildByName(kTapHintName)) old->removeFromParent();
            handTarget_ = HandTarget{chapter, *copyid};
            pointHand();
        }
    }
    firstOpenDone_ = true;
}

void SingleCopyChapterList::pointHand() {
    if (!handTarget_) return;
    const auto [chapter, target] = *handTarget_;
    Node* row = stageRow(chapter);
    if (!row) return;
    // The stage to fight next may not be open yet: the hand then points at the last open stage before it.
    Node* open = nullptr;
    // Relies on the row's children being in stage order. If stages 1 and 2 are open and the target
    // 3 is locked, `open` ends as 2. The loop stops at the target, so open stages after it don't
    // count. If none is open, old hints are removed and no new one is added.
    for (const Ref<Node>& card : row->getChildren()) {
        if (!screen_->controller().isLockSubCopy(chapter, static_cast<int>(card->getTag())))
            open = card.get();
        if (card->getTag() == target) break;
    }
    for (const Ref<Node>& card : row->getChildren()) {
        Node* hint = card->getChildByName(kTapHintName);
        if (hint && card.get() != open) hint->removeFromParent();
    }
    if (!open || open->getChildByName(kTapHintName)) return;
    if (const Ref<Node> hint = createTimeline_repeatePlay(kTapHint)) {
        hint->setName(std::string(kTapHintName));
        hint->setScale(kHandScale);
        hint->setPosition(open->getContentSize().center());
        open->addChild(hint, kHandZ);
        keepHandClear(*hint);
    }
}
