/*
 * Defines the slots of the in-game layer as compile-time constants, small callables that hold a
 * tag and, for an add, a drawing order and a rule. Calling one looks up the layer at that moment
 * and adds the view or searches for the tag. The table keeps no views itself, so what a slot holds
 * is decided by the layer's children alone. An add and a get belong together through an equal tag,
 * not through their names.
 */
#pragma once

#include "base/Ref.h"

class Node;

/// What an add does when a screen with its tag is present: stack, drop the new one, or remove the old
/// one.
enum class SlotRule { Plain, Keep, Replace };

// A plain aggregate, so a constant is written as {z, tag} or {z, tag, rule}. The order comes
// first; two swapped integers would still compile.
struct AddToSlot {
    /// An absent view adds nothing.
    void operator()(const Ref<Node>& view) const;
    // Rank among the layer's children; a higher number stands in front of a lower one.
    int z;
    // The key by which Keep, Replace and the gets find the view.
    int tag;
    // When left out, an add does not look at what already stands under the tag.
    SlotRule rule = SlotRule::Plain;
};

// Gives back a plain Node, or null when nothing carries the tag, so a caller casts to the screen
// it expects. The pointer does not own the view and must not be used after the view has been
// removed and released.
struct GetFromSlot {
    Node* operator()() const;
    int tag;
};

/// Where each kind of screen stands in the in-game layer: `UIRootView::addDialog(view)`,
/// `UIRootView::getRoleBagView()`. Outside the game an add does nothing and a get finds nothing.
struct ViewSlots {
    // The bands run from -50 behind the HUD up to 500 for the guide, which stands in front of all
    // the others. The middle, top and inherit bands are all 50, so the number alone does not rank
    // views of these three against each other.
    static constexpr int bottomViewZOrder = -50, mainUIViewZOrder = 0, middleViewZOrder = 50,
                         topViewZOrder = 50, inheritEquipViewZOrder = 50, talkViewZOrder = 60,
                         messageBoxContainerZOrder = 120, itemDetailInfoViewContainerZOrder = 130,
                         topMostViewZOrder = 200, gainEquipViewZOrder = 490, gainMagicViewZOrder = 490,
                         gainTitleViewZOrder = 498, combatScoreZOrder = 499, guideViewZOrder = 500;

    // The two task dialogues share a tag, so that either replaces the other.
    static constexpr int kNoTag = -1, mainUIViewTag = 10000, taskStateViewTag = 10001,
                         taskTalkViewTag = 10001, friendViewTag = 10003, roleInfoViewTag = 10004,
                         smallMapViewTag = 10005, chatViewTag = 10006, shopViewTag = 10007,
                         lotteryGoldViewTag = 10008, lotteryHeroViewTag = 10009, vipViewTag = 10010,
                         rechargeViewTag = 10011, amazingRewardViewTag = 10012, mysteryShopViewTag = 10014,
                         randomBossViewTag = 10015, limitTaskViewTag = 10016, openServerRewardTag = 10017,
                         firstRechargeViewTag = 10018, leaderBoardViewTag = 10019, helperViewTag = 10020,
                         dayActiveViewTag = 10021, roleSkillViewTag = 10022, roleBagViewTag = 10023,
                         popViewTag = 10024, equipItemInfoViewTag = 10025, bagItemInfoViewTag = 10026,
                         messageBoxContainerTag = 10027, starInheritViewTag = 10028, bossParkViewTag = 10029,
                         bossSelViewTag = 10030, lianHunViewTag = 10031, giveFriendViewTag = 10032,
                         kuaFuZhanViewTag = 10033, flowerLeaderViewTag = 10034, flowerEffectViewTag = 10035,
                         redBagViewTag = 10036, robRedBagViewTag = 10037, getRedBagViewTag = 10038,
                         applyGoodsListTag = 10039, bossRedBagViewTag = 10040, worldCupViewTag = 10041,
                         itemDetailInfoViewContainerTag = 10042, privilegeViewTag = 10043,
                         qihunViewTag = 10044, limitActivityViewTag = 10045, goldViewTag = 10046,
                         goldRewardViewTag = 10047, tipsViewTag = 10048, dialogTag = 10080,
                         buyItemViewTag = 10095, npcTalkViewTag = 10096, playerEquipInfoViewTag = 10097,
                         guideViewTag = 10100, gainMagicViewTag = 10101, gainEquipViewTag = 10102,
                         gainTitleViewTag = 10103, drinkViewTag = 10105, freeBoxViewTag = 10106,
                         discountViewTag = 10107, inspireViewTag = 10108, fuMoViewTag = 10109,
                         quickhelperDialogTag = 10111, quickInheritEquipDialogTag = 10112,
                         commonRewardViewTag = 10114, rechargeActivityFrameViewTag = 10115,
                         PopDrawViewTag = 10116, HeroCompareViewTag = 10117, SupremeViewTag = 10118,
                         topTipsTag = 10119, heroShowViewTag = 10120, CombatScoreTag = 10999;

    using Rule = SlotRule;
    using Add = AddToSlot;
    using Get = GetFromSlot;

    // Null until UIRootView::onEnter has added the HUD, and also if no such view could be created.
    static constexpr Get getMainUIView{mainUIViewTag};
    // Its partner is UIRootView::addTipsView, which creates the view itself and therefore is not a
    // slot constant.
    static constexpr Get getTipsView{tipsViewTag};

    // The windows from here on share order 50. Where no rule is given, opening one twice leaves
    // two of them, so a caller who wants a single one asks the matching get first.
    static constexpr Add addAmazingView{middleViewZOrder, amazingRewardViewTag};
    static constexpr Add addApplyGoodListView{middleViewZOrder, applyGoodsListTag};
    // Finds what addApplyGoodListView added: the names differ by one letter, the tag is the same.
    static constexpr Get getApplyGoodsListView{applyGoodsListTag};
    // With kNoTag there is no get for the view, so whoever needs it later has to hold on to it.
    static constexpr Add addArenaView{middleViewZOrder, kNoTag};
    static constexpr Add addBossParkView{middleViewZOrder, bossParkViewTag};
    static constexpr Add addBossRedBagView{middleViewZOrder, bossRedBagViewTag};
    static constexpr Get getBossRedBagView{bossRedBagViewTag};
    static constexpr Add addBossSelView{middleViewZOrder, bossSelViewTag};
    static constexpr Get getBossSelView{bossSelViewTag};
    static constexpr Add addBuyItemView{middleViewZOrder, buyItemViewTag};
    static constexpr Get getBuyItemView{buyItemViewTag};
    // Carries the same tag as addGiveFriendView, so a search for giveFriendViewTag does not tell
    // the two screens apart.
    static constexpr Add addCashRedBagView{middleViewZOrder, giveFriendViewTag};
    static constexpr Add addDayActiveView{middleViewZOrder, dayActiveViewTag};
    static constexpr Add addDiscountView{middleViewZOrder, discountViewTag};
    // The partner of addDiscountView, despite the different capitals.
    static constexpr Get getDisCountView{discountViewTag};
    static constexpr Add addFirstRechargeView{middleViewZOrder, firstRechargeViewTag};
    static constexpr Add addFlowerLeaderView{middleViewZOrder, flowerLeaderViewTag};
    static constexpr Add addFreeBoxView{middleViewZOrder, freeBoxViewTag};
    static constexpr Get getFreeBoxView{freeBoxViewTag};
    static constexpr Add addFriendView{middleViewZOrder, friendViewTag};
    // Finds the view from addFriendView; only the tag shows the connection.
    static constexpr Get getRelatedView{friendViewTag};
    static constexpr Add addGeneralView{middleViewZOrder, kNoTag};
    static constexpr Add addGiveFriendView{middleViewZOrder, giveFriendViewTag};
    // The one constant in this table with Replace: after two calls in a row only the second view
    // is left, so the latest reward is the one on screen.
    static constexpr Add addGoldExchangeRewardView{middleViewZOrder, goldRewardViewTag, Rule::Replace};
    static constexpr Add addGoldView{middleViewZOrder, goldViewTag};
    static constexpr Get getGoldView{goldViewTag};
    static constexpr Add addHaloFuMoView{middleViewZOrder, fuMoViewTag};
    // The partner of addHaloFuMoView.
    static constexpr Get getFuMoView{fuMoViewTag};
    static constexpr Add addHelperView{middleViewZOrder, helperViewTag};
    // While one is open, a further view is dropped together with the data it was built from; the
    // open one is not refreshed. To show something else, the old view has to be removed first.
    static constexpr Add addHeroCompareView{middleViewZOrder, HeroCompareViewTag, Rule::Keep};
    static constexpr Add addHeroShowView{middleViewZOrder, heroShowViewTag, Rule::Keep};
    static constexpr Get getHeroShowView{heroShowViewTag};
    // Untagged, so getHeroShowView does not find it; that one belongs to addHeroShowView.
    static constexpr Add addHeroView{middleViewZOrder, kNoTag};
    static constexpr Add addInspireView{middleViewZOrder, inspireViewTag};
    static constexpr Get getInspireView{inspireViewTag};
    static constexpr Add addKuaFuZhanView{middleViewZOrder, kuaFuZhanViewTag};
    static constexpr Get getKuaFuZhanView{kuaFuZhanViewTag};
    static constexpr Add addLeaderBoardView{middleViewZOrder, leaderBoardViewTag};
    static constexpr Add addLianHunView{middleViewZOrder, lianHunViewTag};
    static constexpr Add addLimitActivityView{middleViewZOrder, limitActivityViewTag};
    static constexpr Get getLimitActivityView{limitActivityViewTag};
    static constexpr Add addLotteryGoldView{middleViewZOrder, lotteryGoldViewTag};
    static constexpr Add addLotteryHeroView{middleViewZOrder, lotteryHeroViewTag};
    static constexpr Add addMysteryShopView{middleViewZOrder, mysteryShopViewTag};
    static constexpr Add addOpenServerView{middleViewZOrder, openServerRewardTag};
    static constexpr Add addPopDrawView{middleViewZOrder, PopDrawViewTag};
    static constexpr Get getPopDrawView{PopDrawViewTag};
    // Has no get here, but ViewSlots::Get{popViewTag}() would find the view, since the tag is all
    // a search needs.
    static constexpr Add addPopupView{middleViewZOrder, popViewTag};
    static constexpr Add addPrivilegeView{middleViewZOrder, privilegeViewTag};
    static constexpr Add addQiHunView{middleViewZOrder, qihunViewTag};
    static constexpr Get getQiHunView{qihunViewTag};
    // Shares the tag of addLeaderBoardView, so a search by it can return either ranking screen.
    static constexpr Add addRankImperialView{middleViewZOrder, leaderBoardViewTag};
    // Keep again: a second call has no visible effect while the frame is open.
    static constexpr Add addRechargeActivityFrameView{middleViewZOrder, rechargeActivityFrameViewTag,
                                                      Rule::Keep};
    static constexpr Add addRechargeView{middleViewZOrder, rechargeViewTag};
    static constexpr Get getRechargeView{rechargeViewTag};
    // As an example, addRoleBagView(view) ends in addChild(view, 50, 10023), and getRoleBagView()
    // in getChildByTag(10023) on the same layer.
    static constexpr Add addRoleBagView{middleViewZOrder, roleBagViewTag};
    static constexpr Get getRoleBagView{roleBagViewTag};
    static constexpr Add addRoleInfoView{middleViewZOrder, roleInfoViewTag};
    static constexpr Get getRoleInfoView{roleInfoViewTag};
    static constexpr Add addRoleSkillView{middleViewZOrder, roleSkillViewTag};
    // Untagged, so repeated calls stack and the view cannot be fetched through a slot.
    static constexpr Add addSettingView{middleViewZOrder, kNoTag};
    static constexpr Add addShopView{middleViewZOrder, shopViewTag};
    static constexpr Get getShopView{shopViewTag};
    static constexpr Add addSmallMapView{middleViewZOrder, smallMapViewTag};
    static constexpr Add addStarInheritView{middleViewZOrder, starInheritViewTag};
    static constexpr Get getStarInheritView{starInheritViewTag};
    static constexpr Add addStorageView{middleViewZOrder, kNoTag};
    static constexpr Add addSupremeView{middleViewZOrder, SupremeViewTag, Rule::Keep};
    static constexpr Add addVipView{middleViewZOrder, vipViewTag};
    static constexpr Add addWorldCupView{middleViewZOrder, worldCupViewTag};
    static constexpr Get getWorldCupView{worldCupViewTag};

    // topViewZOrder equals middleViewZOrder, so the band does not by itself lift these views above
    // the windows. Changing either number would alter how the two groups overlap.
    static constexpr Add addBagItemInfoView{topViewZOrder, bagItemInfoViewTag};
    static constexpr Add addCommonRewardView{topViewZOrder, commonRewardViewTag};
    static constexpr Get getCommonRewardView{commonRewardViewTag};
    // Dialogs of every kind added here share dialogTag and stack, so a search by that tag cannot
    // pick out a particular one.
    static constexpr Add addDialog{topViewZOrder, dialogTag};
    static constexpr Add addDrinkView{topViewZOrder, drinkViewTag};
    static constexpr Get getDrinkView{drinkViewTag};
    static constexpr Add addEquipItemInfoView{topViewZOrder, equipItemInfoViewTag};
    static constexpr Get getEquipItemInfoView{equipItemInfoViewTag};
    static constexpr Add addLimitTaskView{topViewZOrder, limitTaskViewTag};
    static constexpr Get getLimitTaskView{limitTaskViewTag};
    // Goes directly into the layer at order 50, not into the container at 120, and has no tag to
    // find it by.
    static constexpr Add addMessageBoxView{topViewZOrder, kNoTag};
    static constexpr Add addPlayerEquipInfoView{topViewZOrder, playerEquipInfoViewTag};
    static constexpr Add addRandomBossView{topViewZOrder, randomBossViewTag};
    static constexpr Get getRandomBossView{randomBossViewTag};
    static constexpr Add addRedBagView{topViewZOrder, redBagViewTag};
    static constexpr Get getRedBagView{redBagViewTag};

    // Spelled "Dilog" here and "Dialog" in its get; both use quickInheritEquipDialogTag.
    static constexpr Add addQuickInheritEquipDilog{inheritEquipViewZOrder, quickInheritEquipDialogTag};
    static constexpr Get getQuickInheritEquipDialog{quickInheritEquipDialogTag};

    // At 60 the chat stands in front of the windows at 50 and behind the message boxes at 120.
    static constexpr Add addChatView{talkViewZOrder, chatViewTag};
    static constexpr Get getChatView{chatViewTag};

    // UIRootView::onEnter fills this slot. The rule is Plain, so another call would put a second
    // container beside the first.
    static constexpr Add addMessageBoxContainer{messageBoxContainerZOrder, messageBoxContainerTag};
    static constexpr Get getMessageBoxContainer{messageBoxContainerTag};

    // Ten above the message box container, so item details opened from a message box are not
    // covered by it.
    static constexpr Add addItemDetailInfoViewContainer{itemDetailInfoViewContainerZOrder,
                                                        itemDetailInfoViewContainerTag};
    static constexpr Get getItemDetailInfoViewContainer{itemDetailInfoViewContainerTag};

    // This band, 200, is also where UIRootView::onEnter puts the marquee, transaction and tips
    // views.
    static constexpr Add addFlowerEffectView{topMostViewZOrder, flowerEffectViewTag};
    static constexpr Get getFlowerEffectView{flowerEffectViewTag};
    static constexpr Add addGetRedBagView{topMostViewZOrder, getRedBagViewTag};
    static constexpr Get getGetRedBagView{getRedBagViewTag};
    // Has its own tag, so getTaskRewardOrTalkView does not return it.
    static constexpr Add addNpcTalkView{topMostViewZOrder, npcTalkViewTag};
    static constexpr Add addQuickHelperDialog{topMostViewZOrder, quickhelperDialogTag};
    static constexpr Get getQuickHelperDialog{quickhelperDialogTag};
    static constexpr Add addRobRedBagView{topMostViewZOrder, robRedBagViewTag};
    static constexpr Get getRobRedBagView{robRedBagViewTag};
    static constexpr Add addServerItemInfoView{topMostViewZOrder, kNoTag};
    static constexpr Add addTaskStateView{topMostViewZOrder, taskStateViewTag};
    static constexpr Add addTaskTalkView{topMostViewZOrder, taskTalkViewTag};
    // The task state and task talk views both carry 10001, so the result can be either one; a
    // caller has to check its type.
    static constexpr Get getTaskRewardOrTalkView{taskTalkViewTag};

    // Uses the order of the gained-equipment popups, 490, and so stands in front of the topmost
    // band at 200.
    static constexpr Add addTopPopTips{gainEquipViewZOrder, topTipsTag};

    static constexpr Add addGainMagicView{gainMagicViewZOrder, gainMagicViewTag};
    static constexpr Get getGainMagicView{gainMagicViewTag};

    // At 498 it stays behind the combat score popup at 499 and the guide at 500.
    static constexpr Add addGainTitleView{gainTitleViewZOrder, gainTitleViewTag};
};
