/*
 * Draws the exercise room window from cached server replies: the room's settings, the current
 * chapter with its stages, and the player's progress. Opening sets up the widgets and sends
 * requests; the replies come to onRecvJsonMsg, which stores them in fields and redraws what
 * depends on them. A progress reply is the one that redraws the stage strip, the condition, the
 * yield list and the fight together. The button handlers read the same fields, then post a
 * request, scroll, or open another view. The cell and row templates taken out of the layout on
 * opening have to be there before a redraw clones them.
 */
#include "app/views/dungeons/TrainingHouse/TrainingHouseView.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/Const.h"
#include "app/conf/Conf.h"
#include "app/models/DungeonCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/dungeons/GameSceneSpirteAniHelper.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseCount.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseMapView.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseRewardPreView.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseStages.h"
#include "app/views/stage/HotPoints.h"
#include "base/Random.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "core/world/CreaturePicture.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Dungeons.h"

namespace {

using enum EXERCISE_ROOM_FUNCID;
using namespace TrainingHouseStages;
constexpr ModuleID kModule = ModuleID::MODULE_ID_EXERCISE_ROOM;
constexpr std::string_view kSound = "sound/113.mp3";
constexpr double kPollSeconds = 3;
constexpr double kTalkSeconds = 10;
constexpr double kScrollSeconds = 0.2;
constexpr Color kYieldName{215, 183, 116};
constexpr Color kCurrentName{255, 198, 62};
constexpr Color kOtherName{217, 114, 52};
constexpr Color kVipValue{12, 255, 0};
constexpr Color kOwnVipWord{255, 203, 90};
constexpr Color kVipWord{216, 192, 179};
constexpr Color kRed{255, 0, 0};
constexpr std::string_view kAutoFight = "csb/Animation/Effect_ZiDongZDXL_UI/Effect_ZiDongZhanDou_UI.csb";
constexpr std::string_view kFlash = "csb/Animation/shenzhuangbaozang/shenzhuangbaozang_02.csb";
constexpr float kFlyScale = 0.72F;
constexpr float kMarkerDrop = 72;
// Stands in the description label until the settings arrive, and also when they carry no
// "shortdesp".
constexpr std::string_view kNoDescription = "在线离线都可以获得奖励，最多累计20小时。";

DungeonCache& cache() {
    return MainPlayerModelEx::getInstance().dungeons();
}

// Each channel becomes two hex digits, so kVipValue {12, 255, 0} gives #0cff00. The text is put
// between the tags as it is.
std::string colorMarkup(std::string_view text, Color color) {
    return fmt::format("<font color='#{:02x}{:02x}{:02x}'>{}</font>", color.r, color.g, color.b, text);
}

}  // namespace

TrainingHouseView::TrainingHouseView() {
    setName("TrainingHouseView");
}

// The order matters: the layout comes first because every find below searches it, then the
// templates are taken out, then the reply handler is set, and the requests go last.
void TrainingHouseView::onOpen() {
    Node& layout = addLayout("csb/TrainingHouse/TrainingHouseView.csb");
    layout.setContentSize(Director::getInstance().getVisibleSize());
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("Button_Close").onClick(kSound, guarded([this] { close(); }));
    // This handler is static and reads no field of the window, so it is passed without the guarded
    // wrapper that the member handlers get.
    find("btn_fight").onClick(kSound, &TrainingHouseView::onFightBtnEvent);
    find("btn_help").onClick(guarded(&TrainingHouseView::onHelpBtnEvent));
    find("btn_map").onClick(kSound, guarded(&TrainingHouseView::showWorldMapView));
    find("btn_getReward").onClick(kSound, guarded(&TrainingHouseView::onGetRewardBtnEvent));
    find("Panel_Box").onClick(guarded(&TrainingHouseView::onBoxBtnEvent));
    find("btn_vip").onClick(guarded(&TrainingHouseView::onVipDescBtnEvent));
    find("btn_left").onClick(kSound, guarded([this] { onScrollBtnEvent(-1); }));
    find("btn_right").onClick(kSound, guarded([this] { onScrollBtnEvent(1); }));
    find("Panel_VipDesc").onClick(Sound::Click, guarded([this] { find("Panel_VipDesc").setVisible(false); }));

    // The field takes its own reference before the node leaves its parent, so the node outlives
    // the removal and can be cloned for each stage. The two row templates below follow the same
    // pattern.
    stageCell_ = &find("Panel_SingleStage");
    stageCell_->removeFromParent();
    resRow_ = &find("Panel_SingleRes");
    resRow_->removeFromParent();
    vipRow_ = &find("panel_single");
    vipRow_->removeFromParent();
    find("Panel_Box").setVisible(false);
    find("Panel_VipDesc").setVisible(false);
    // Both arrows stay hidden until placeStrip knows how far the strip can scroll.
    find("btn_left").setVisible(false);
    find("btn_right").setVisible(false);
    HotPoints::getInstance().registerHotPointWidget(PanelID::ExercisePanel, find("btn_getReward"));

    // A line is picked at once, so the label does not depend on the timer's first tick.
    showTalk();
    every(kTalkSeconds, guarded([this](double) { showTalk(); }));

    onReply(kModule, &TrainingHouseView::onRecvJsonMsg);
    // Settings still in the cache are used without asking again; otherwise the default description
    // stands until the reply to the request comes.
    baseInfo_ = cache().getTrainingHouseBaseInfo();
    if (baseInfo_.present()) {
        initVipDescUi();
    } else {
        find<Label>("lab_desc").setString(kNoDescription);
        JsonMsg_postToGameServer(kModule, FUNC_ID_BASECONFIG);
    }
    // The progress is asked for on every opening, since the strip and the fight are first drawn
    // from its reply. The chapter read from the cache on the next line has to be in phaseInfo_ by
    // then, because that reply looks for the cleared stage in it.
    JsonMsg_postToGameServer(kModule, FUNC_ID_CHGINFO);
    phaseInfo_ = cache().getTrainingHousePhaseInfo();
    JsonMsg_postToGameServer(kModule, FUNC_ID_QUERYGIFT);
    // The callback captures nothing of the window, hence unowned. Each answer refreshes the
    // gathered amounts through updateGainRes.
    every(kPollSeconds, unowned([](double) { JsonMsg_postToGameServer(kModule, FUNC_ID_QUERYGIFT); }));
}

// Lets go of the templates. Code that only needs their size tests for null and falls back, to
// kDefaultCellWidth in the case of the strip.
void TrainingHouseView::onClose() {
    stageCell_ = nullptr;
    resRow_ = nullptr;
    vipRow_ = nullptr;
}

// Settings, chapter and progress are read back from the cache, which relies on the cache having
// taken the reply before this handler runs. The gathered amounts and the single stage are taken
// from the reply itself.
void TrainingHouseView::onRecvJsonMsg(FuncID function, const Json& reply) {
    switch (function.as<EXERCISE_ROOM_FUNCID>()) {
        case FUNC_ID_BASECONFIG:
            baseInfo_ = cache().getTrainingHouseBaseInfo();
            if (baseInfo_.present()) initVipDescUi();
            return;
        case FUNC_ID_CHGINFO: {
            changeInfo_ = cache().getTrainingHouseChangeInfo();
            const int64_t cleared = changeInfo_["idx"].asInt64();
            if (cleared > 0) {
                // The highest cleared stage is wanted whole, for its yield. It may lie outside the
                // loaded chapter, as when the player stands at the first stage of a new one; then
                // it is asked for by its "idx", and the FUNC_ID_QUERYNODEINFO case takes the
                // answer.
                Json found;
                for (const Json stage : phaseInfo_["nodelist"])
                    if (stage["idx"].asInt64() == cleared) found = stage;
                if (found.present()) {
                    lastQueryInfo_ = found;
                } else {
                    JsonMsg_postToGameServer(kModule, FUNC_ID_QUERYNODEINFO,
                                             Json::object({{"idx", cleared}}));
                }
            }
            // Drawn without waiting for a stage that was just asked for; when that arrives, the
            // yield list alone is filled again.
            updateUiView();
            return;
        }
        // Only stored here. The drawing is left to the progress reply, which reads the stage list
        // and the position together.
        case FUNC_ID_PHASEINFO: phaseInfo_ = cache().getTrainingHousePhaseInfo(); return;
        case FUNC_ID_QUERYGIFT:
            // Anything but an array becomes an empty one, so the loops over queryInfo_ simply find
            // no amounts.
            queryInfo_ = reply.isArray() ? reply : Json::array();
            updateGainRes(queryInfo_);
            return;
        case FUNC_ID_QUERYNODEINFO: {
            lastQueryInfo_ = reply;
            // "curidx" counts places in the chapter from 1 while the list counts from 0: a value
            // of 4 picks nodelist[3].
            const Json position = changeInfo_["curidx"];
            if (phaseInfo_.present() && position.present())
                updateAutoFightResEfficiency(phaseInfo_["nodelist"][position.asInt() - 1]);
            return;
        }
        default: return;
    }
}

// Without a stage list it returns before touching a widget, so whatever is on screen stays.
void TrainingHouseView::updateUiView() {
    const Json stages = phaseInfo_["nodelist"];
    const int cellCount = stages.isArray() ? stages.size() : 0;
    if (cellCount == 0) return;
    placeStrip(cellCount);

    const Standing standing = standingOf(baseInfo_, phaseInfo_, changeInfo_);
    const Json chapter = standing.chapterRecord;
    if (chapter.present()) {
        showChapterName(find<Sprite>("Image_name"), chapter["pic"].asInt());
        find<Sprite>("Image_difficulty").setPicture(degreePicture(chapter["degree"].asInt()));
    }
    find<Label>("lab_curStage").setString(fmt::format("第{}章", standing.chapter));

    auto& fight = find<Button>("btn_fight");
    fight.setEnabled(!standing.allCleared);
    auto& condition = find<Label>("lab_lv");
    // Three cases: everything cleared shows the red notice, a known next stage shows its
    // condition, and with neither the label keeps its text.
    if (standing.allCleared) {
        Label_setColorString(condition, {{"已通关全部关卡", kRed}});
    } else if (standing.next.present()) {
        Label_setColorString(condition, conditionOf(standing.next).parts);
    }
    // The items named in the yield list are handed on to the fight, so what flies from the monster
    // matches what the list promises.
    const std::vector<int> yieldItems = updateAutoFightResEfficiency(standing.next);
    find<Label>("lab_vipResDes")
        .setString(fmt::format("皇族特权{}收益", MainPlayerModel::getInstance().getVipLevel()));

    updateFightScene(standing.next, yieldItems);

    // A positive "nodegiftidx" means that a box is waiting; onBoxBtnEvent makes the same test
    // before asking for it.
    const bool hasBox = changeInfo_["nodegiftidx"].asInt() > 0;
    find("Panel_Box").setVisible(hasBox);
    Node& box = find("Node_Box");
    // The child's name serves as the mark that the chest is already there. Without the test, each
    // progress reply would stack another animation on the box.
    if (hasBox && !box.getChildByName("ani_reward_box")) {
        if (const Ref<Node> chest = createTimeline_repeatePlay(
                "csb/Animation/Effect_FuBenBaoXiang_UI/Effect_FuBenBaoXiangC_UI.csb")) {
            chest->setName("ani_reward_box");
            box.addChild(chest);
        }
    }
}

// showMonId_ does two jobs: while empty it says that the scene has not been built, and afterwards
// it holds the monster on show. The hero, the flying items and the marker are thus added once, and
// later calls can only change the monster.
void TrainingHouseView::updateFightScene(const Json& next, const std::vector<int>& yieldItems) {
    // With no next stage, or none that names a monster, number 1 is used.
    const int monster = next["monid"].asInt(1);
    Node& scene = find("Node_FightAni");
    if (!showMonId_) {
        const MainPlayerModel& player = MainPlayerModel::getInstance();
        const Ref<EquipInfo> worn = player.getEquipInfoWithPos(EquipPos::EQUIPPOS_WEAPON);
        // The weapon's look is the picture of the piece worn.
        const int weapon = worn && worn->getItemInfo() ? worn->getItemInfo()->getPicID() : 0;
        GameSceneSpirteAniHelper::addAutoFightPlayerMonsterAni(
            scene, "Node_Monster_1", monster, "Node_Hero_1", static_cast<int>(player.getCareer()),
            playerClothLook(player.getCareer(), player.getSex()), weapon, player.getHairID(), player.getSex(),
            {0, 0});
        // A player who has cleared nothing yet gains nothing to fly.
        if (phaseInfo_["curphase"].asInt(1) > 1 || changeInfo_["curidx"].asInt() > 1) {
            // The items fly to the place of "Node_ResTarget", or to the origin of this node when
            // the layout has no such child.
            Node& flying = find("Node_FlyRes");
            const Node* target = flying.getChildByName("Node_ResTarget");
            // The helper reports the timing of its animation through the callback, which is what
            // starts the flashing of the icons.
            GameSceneSpirteAniHelper::addGainItemAni(
                &flying, "Node_Monster_Res", yieldItems, target ? target->getPosition() : Vec2{0, 0},
                kFlyScale, guarded([this](double cycle, double jump) { startFlashes(cycle, jump); }));
        }
        if (const Ref<Node> marker = createTimeline_repeatePlay(kAutoFight)) {
            marker->setPosition({0, -kMarkerDrop});
            scene.addChild(marker);
        }
    } else if (monster != *showMonId_) {
        // Reached only for a different monster, so a redraw for the same stage leaves the running
        // animation alone.
        GameSceneSpirteAniHelper::refreshMonsterAni(scene, "Node_Monster_1", monster);
    }
    showMonId_ = monster;
}

// Waits one cycle, flashes, then repeats at every jump: with cycle 2 and jump 0.5 the first flash
// comes after 2 seconds and the others follow half a second apart. flashes_ holds first the delay
// and then the repetition, so one cancel stops whichever is pending and two series never overlap.
void TrainingHouseView::startFlashes(double cycle, double jump) {
    flashes_.cancel();
    flashes_ = after(cycle, guarded([this, jump] {
                         flashGainIcons();
                         flashes_ = every(jump, guarded([this](double) { flashGainIcons(); }));
                     }));
}

void TrainingHouseView::flashGainIcons() {
    for (const Ref<Node>& row : find<ListView>("Panel_Res").getItems()) {
        Node& icon = row->find("Image_Res");
        // A flash still playing from the previous round is dropped first, so at most one lies on
        // an icon even when the rounds come faster than the animation ends.
        icon.removeChildByName("flash");
        const Ref<Node> flash = createTimeline_autoRmoveSelf(kFlash);
        if (!flash) continue;
        flash->setName("flash");
        flash->setScale(0.5F);
        // Half the icon's width and height puts the flash at its centre.
        flash->setPosition({icon.getContentSize().width / 2, icon.getContentSize().height / 2});
        icon.addChild(flash);
    }
}

// Builds the strip on the first call and reloads it on later ones. The panel owns the strip and
// strip_ only watches it, so the strip is built anew if it is gone.
void TrainingHouseView::placeStrip(int cellCount) {
    Ref<TableView> strip = strip_.lock();
    const Size cell = stageCell_ ? stageCell_->getContentSize() : Size{kDefaultCellWidth, 0};
    if (!strip) {
        Node& area = find("Panel_Stage");
        const float arrows = find("btn_left").getContentSize().width + 8;
        // As many whole stages as fit between the arrows, so that a strip scrolled to either end, or by the
        // arrows' steps of one stage, cuts none at its edges.
        const float room = area.getContentSize().width - 2 * arrows;
        // With a panel 700 wide and an arrow 42 wide, arrows is 50 and room is 600; five stages of
        // 116 fit, so the strip is 580 wide and starts at 60. A room no wider than one stage is
        // used as it is.
        const float width =
            cell.width > 0 && room > cell.width ? std::floor(room / cell.width) * cell.width : room;
        const Size size{width, area.getContentSize().height};
        strip = make<TableView>(size, ScrollDirection::Horizontal);
        strip->setName("strip");
        strip->setPosition({(area.getContentSize().width - width) / 2, 0});
        strip->setBounceEnabled(true);
        // The arrows page it; a bar would stand as a stray line under the stages.
        strip->setScrollBarEnabled(false);
        strip->setCellSize({cell.width, size.height});
        strip->onFillCell(guarded(&TrainingHouseView::updateTabCellUi));
        // strip_ is locked here instead of capturing strip: a strong reference held by the strip's
        // own handler would keep the strip alive for good.
        strip->onScroll(guarded([this](ScrollEvent) {
            const Ref<TableView> shown = strip_.lock();
            find("btn_left").setVisible(shown->getScrollOffset().x > 0);
            find("btn_right").setVisible(shown->getScrollOffset().x < shown->getMaxScrollOffset().x);
        }));
        area.addChild(strip);
        strip_ = strip;
    }
    // The offset is saved and put back around the reload, so a progress reply does not move the
    // strip away from where the player scrolled it.
    const Vec2 offset = strip->getScrollOffset();
    strip->reloadData(cellCount);
    strip->scrollTo(offset);
    // Only the first drawing goes to the current stage; after that the position belongs to the
    // player.
    if (isFirstRefresh_ && cell.width > 0) {
        isFirstRefresh_ = false;
        // Two stages follow the one to fight next, unless it stands well inside the first page.
        int position = changeInfo_["curidx"].asInt(1);
        // The number of whole stages in view, 5 for a strip of 580 and stages of 116.
        const int visible = static_cast<int>(std::floor(strip->getContentSize().width / cell.width));
        if (position > visible - 2) position += 2;
        const float end =
            std::min(static_cast<float>(position) * cell.width, cell.width * static_cast<float>(cellCount));
        // With 5 in view, place 4 becomes 6, its end is 696 and the offset 116, so stages 2 to 6
        // show. Place 3 stays 3 and gives a negative offset, which is raised to 0. In a chapter of
        // 10, place 10 is held to the chapter's end at 1160, which gives 580 and shows stages 6 to
        // 10.
        strip->scrollTo(
            {std::clamp(end - strip->getContentSize().width, 0.F, strip->getMaxScrollOffset().x), 0});
    }
    // Set here as well, so that the arrows are right without waiting for a scroll event.
    find("btn_left").setVisible(strip->getScrollOffset().x > 0);
    find("btn_right").setVisible(strip->getScrollOffset().x < strip->getMaxScrollOffset().x);
}

// The strip may hand over a cell that was filled before for another stage. The face is therefore
// cloned only into an empty cell, while everything that depends on the stage is set on each call,
// for both outcomes of every test.
void TrainingHouseView::updateTabCellUi(Node& cell, int index) {
    cell.setName(fmt::format("stage_{}", index + 1));
    if (cell.getChildrenCount() == 0) {
        const Ref<Node> face = stageCell_->clone();
        face->setName("stage");
        face->setAnchorPoint({0, 0});
        face->setPosition({0, 0});
        cell.addChild(face);
        // The handler lives on the face, so it holds the face weakly to avoid a cycle. Every phase
        // but the first restores the size, so the face does not stay enlarged however the touch
        // ends.
        face->onTouch(unowned([face = Weak<Node>(*face)](TouchPhase phase, const Touch&) {
            if (const Ref<Node> shown = face.lock()) shown->setScale(phase == TouchPhase::Began ? 1.1F : 1.F);
        }));
    }
    Node& face = cell.find("stage");
    face.setTag(index + 1);
    // Set again at each filling, because a reused cell must open the stage that it shows now.
    face.onClick(Sound::Click, guarded([this, position = index + 1] { showStageRewardPreView(position); }));
    const Json stage = phaseInfo_["nodelist"][index];
    // While no cleared stage is loaded the identifier reads as 0, which statusOf takes as nothing
    // cleared.
    const stageStatus status = statusOf(stage, lastQueryInfo_["idx"].asInt64());
    const bool current = status == stageStatus::CURRENT_STAGE;
    face.find("Image_box").setVisible(!stage["nodeprize"].empty());
    auto& name = face.find<Label>("lab_name");
    // Index 4 in chapter 2 reads "2-5".
    name.setString(fmt::format("{}-{}", phaseInfo_["curphase"].asInt(1), index + 1));
    name.setTextColor(current ? kCurrentName : kOtherName);
    face.find("img_get").setVisible(status == stageStatus::HAS_PASSED);
    face.find("img_autoFight").setVisible(current);
    face.find<Image>("img_bg").setPicture(current ? "ui_exercise_frame_02.png" : "ui_exercise_frame_01.png");
}

// The rates come from the highest cleared stage. Until that is known, the items of the next stage
// are listed with an amount of 0. An absent next stage returns early with no items and leaves the
// list untouched.
std::vector<int> TrainingHouseView::updateAutoFightResEfficiency(const Json& next) {
    std::vector<int> named;
    if (next.absent()) return named;
    const Json yield = lastQueryInfo_["offlineprize"];
    const bool known = yield.present();
    auto& list = find<ListView>("ListView_Res");
    list.removeAllItems();
    for (const Json pair : known ? yield : next["offlineprize"]) {
        const int itemID = pair["id"].asInt();
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
        // An item that the local data does not have is left out of the list and of the result
        // alike.
        if (!item) continue;
        const Ref<Label> row = make<Label>("", WordFonts::defaultMiddleSize);
        Label_setColorString(
            *row, {{item->getName() + "：", kYieldName},
                   {trainingHouseCount(known ? pair["num"].asInt64() : 0) + "/小时", Color::White}});
        list.pushBackItem(row);
        named.push_back(itemID);
    }
    list.refreshView();
    return named;
}

// Rows are found again by name, "res_501" for item 501, and updated in place. Rebuilding them at
// each poll would cut off the flashes that play on their icons.
void TrainingHouseView::updateGainRes(const Json& list) {
    auto& panel = find<ListView>("Panel_Res");
    for (const Json pair : list) {
        const int itemID = pair["id"].asInt();
        const std::string name = fmt::format("res_{}", itemID);
        Node* row = panel.getChildByName(name);
        if (!row) {
            const Ref<Node> added = resRow_->clone();
            added->setName(name);
            panel.pushBackItem(added);
            row = added.get();
        }
        row->find<Sprite>("Image_Res").setPicture(itemPictureOf(itemID));
        row->find<Label>("lab_resName").setString(itemNameOf(itemID));
        row->find<Label>("lab_resNum").setString(trainingHouseCount(pair["num"].asInt64()));
    }
    panel.refreshView();
}

// Runs once for cached settings and again for each settings reply, so the old rows and the old
// rich text are removed before new ones are added.
void TrainingHouseView::initVipDescUi() {
    const Json rates = baseInfo_["VipRate"];
    if (!rates.empty()) {
        auto& list = find<ListView>("ListView_VipDesc");
        list.removeAllItems();
        const int own = MainPlayerModel::getInstance().getVipLevel();
        // Counts down so that the highest level stands on top. Levels start at 1 and the list at
        // 0: of three rates, the first row is level 3 and reads rates[2]. A player at level 0 has
        // no row highlighted.
        for (int level = rates.size(); level >= 1; --level) {
            const Ref<Node> row = vipRow_->clone();
            const Color word = level == own ? kOwnVipWord : kVipWord;
            row->find<RichText>("lab_vipDesc")
                .setString(colorMarkup("皇族特权", word) + colorMarkup(std::to_string(level), kVipValue) +
                           colorMarkup("：增益", word) +
                           colorMarkup(fmt::format("{}%", rates[level - 1].asInt()), kVipValue));
            list.pushBackItem(row);
        }
        list.refreshView();
    }
    auto& description = find<Label>("lab_desc");
    description.removeChildByName("desc_rich");
    const Json markup = baseInfo_["shortdesp"];
    if (markup.absent()) return description.setString(kNoDescription);
    // The label is emptied but kept, as its size gives the rich text its width and its middle
    // line.
    description.setString("");
    const Ref<RichText> rich = make<RichText>(markup.asText(), Size{description.getContentSize().width, 0},
                                              static_cast<float>(WordFonts::defaultMiddleSize));
    rich->setName("desc_rich");
    rich->setAnchorPoint({0, 0.5F});
    rich->setPosition({0, description.getContentSize().height / 2});
    description.addChild(rich);
}

void TrainingHouseView::showTalk() {
    const Json lines = conf()["traininghouse"]["monster_talk"];
    // Leaving here on an empty list keeps the upper bound below from becoming -1.
    if (lines.empty()) return;
    find<Label>("lab_talk").setString(lines[Random::getInstance().between(0, lines.size() - 1)].asText());
}

void TrainingHouseView::onFightBtnEvent() {
    JsonMsg_postToGameServer(kModule, FUNC_ID_ENTER);
}

// The sound is played here and not given to onClick, so a click with no box waiting stays silent.
// The help and VIP handlers do the same.
void TrainingHouseView::onBoxBtnEvent() {
    if (changeInfo_["nodegiftidx"].asInt() <= 0) return;
    AudioManager::getInstance().playSoundEffect(kSound);
    JsonMsg_postToGameServer(kModule, FUNC_ID_DRAWBOX);
}

void TrainingHouseView::onHelpBtnEvent() {
    const Json rules = baseInfo_["RuleInfo"];
    if (rules.absent()) return;
    AudioManager::getInstance().playSoundEffect(kSound);
    RuleInfoView::showRuleInfoView(rules.asText(), this);
}

void TrainingHouseView::onGetRewardBtnEvent() {
    // Nothing to collect while every amount is 0.
    for (const Json pair : queryInfo_) {
        // One positive amount is enough: the request names no item, and returning at once keeps it
        // to a single request per click.
        if (pair["num"].asInt64() > 0) return JsonMsg_postToGameServer(kModule, FUNC_ID_DRAWGIFT);
    }
}

void TrainingHouseView::onVipDescBtnEvent() {
    if (baseInfo_["VipRate"].empty()) return;
    AudioManager::getInstance().playSoundEffect(kSound);
    find("Panel_VipDesc").setVisible(true);
    auto& list = find<ListView>("ListView_VipDesc");
    const int own = MainPlayerModel::getInstance().getVipLevel();
    // Without the template a height of 1 keeps the division below defined.
    const float rowHeight = vipRow_ ? vipRow_->getContentSize().height : 1;
    const int fits = static_cast<int>(std::floor(list.getContentSize().height / rowHeight));
    const bool allFit = list.getMaxScrollOffset().y <= 0;
    // The highest levels stand at the top.
    if (own == 0 || allFit || own < fits - 2) {
        // With room for 6 rows in a longer list, levels 0 to 3 scroll to the bottom, where the
        // lowest levels are, and levels from 4 up scroll to the top.
        list.scrollToBottom(0.02);
    } else {
        list.scrollToTop(0.02);
    }
}

// The direction is -1 or 1, and a step is one stage or whatever is left. From 500 of at most 580,
// a step right is 80 and ends at 580; from 50, a step left is 50 and ends at 0. At either end the
// step is 0.
void TrainingHouseView::onScrollBtnEvent(int direction) {
    const Ref<TableView> strip = strip_.lock();
    if (!strip) return;
    const float cell = stageCell_ ? stageCell_->getContentSize().width : kDefaultCellWidth;
    const float offset = strip->getScrollOffset().x;
    const float room = direction > 0 ? strip->getMaxScrollOffset().x - offset : offset;
    const float step = std::max(0.F, std::min(cell, room));
    strip->scrollTo({offset + static_cast<float>(direction) * step, 0}, kScrollSeconds);
}

void TrainingHouseView::showWorldMapView() {
    if (baseInfo_["phaselist"].empty()) return;
    // A map that still exists is used again; show is called either way, so it gets the current
    // chapter list.
    Ref<TrainingHouseMapView> map = mapView_.lock();
    if (!map) {
        map = make<TrainingHouseMapView>();
        // Over the whole screen, so that its shade dims all of the room, the money bar over its frame too.
        addOverScreen(find("Panel_WorldMap"), map);
        mapView_ = map;
    }
    map->show(baseInfo_["phaselist"], phaseInfo_["curphase"].asInt(1));
}

// The position counts from 1. A stage with a "nodeprize" opens the box view, any other the
// preview.
void TrainingHouseView::showStageRewardPreView(int position) {
    const Json stage = phaseInfo_["nodelist"][position - 1];
    Ref<TrainingHouseRewardPreView> preview = rewardPreView_.lock();
    if (stage.absent()) {
        // Only hidden, not removed, so the next call can show the same preview again.
        if (preview) preview->setVisible(false);
        return;
    }
    if (!stage["nodeprize"].empty()) return TrainingHouseRewardPreView::showBox(stage["nodeprize"]);
    if (!preview) {
        preview = make<TrainingHouseRewardPreView>();
        // The window owns the preview as its child, and the field only watches it.
        addChild(preview);
        rewardPreView_ = preview;
    }
    preview->show(stage, position, phaseInfo_["curphase"].asInt(1), changeInfo_["curidx"].asInt());
}
