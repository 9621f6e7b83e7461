/*
 * Lays flowers, banners, map reveals, warnings, a countdown or a web page over the game when the
 * server says so. installScreenEffects ties each handler to a module and a function, and Features
 * then calls it with the data of the reply. The handlers keep no state between calls: what they
 * make is handed to a layer of UIRootView or to the HUD. Where a handler needs data, it checks it
 * first and does nothing if it does not fit.
 */
#include "app/views/hud/pushes/ScreenEffects.h"

#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/WebPage.h"
#include "app/views/stage/BannerRoom.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "engine/scene/Director.h"
#include "engine/services/Url.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Activities.h"
#include "protocol/functions/Bosses.h"
#include "protocol/functions/Dungeons.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kHiddenBossBanner = 5;
/// Around the warning's sign and text: the gap between them and the band's ends.
constexpr float kWarningPadding = 100;

// The banner is made by name through Features, so its class need not be known here; the record
// goes along as its argument.
Ref<Node> createBanner(const Json& record) {
    return Features::getInstance().createView("ScShowAni", record);
}

void showFlowers(const Json& effectID) {
    const std::optional<int> number = effectID.toInt();
    // The identifier becomes part of a file name, so one that has no int value, or that differs
    // from its own conversion, is dropped here.
    if (!number || effectID != *number) return;
    const Ref<Node> flowers =
        createTimeline_autoRmoveSelf(fmt::format("csb/Animation/flowers/flowers_{}.csb", *number));
    UIRootView::addFlowerEffectView(flowers);
    // Centring needs the parent, so it follows the adding.
    if (flowers) flowers->centerInParent();
}

void showUiEffect(const Json& effect) {
    if (!effect.isTable()) return;
    // A table of any type takes the standing effect away, also one that is neither flowers nor a
    // boss tip and so puts nothing in its place.
    if (Node* standing = UIRootView::getFlowerEffectView()) standing->removeFromParent();
    const Json type = effect["effecttype"];
    if (type == UI_fullScreenEffect_FunctionID::UI_SCREEN_EFFECT_FLOWER) showFlowers(effect["effectid"]);
    if (type == UI_fullScreenEffect_FunctionID::UI_SCREEN_EFFECT_BOSSTIP) {
        UIRootView::addFlowerEffectView(createBanner(effect));
    }
}

void showHiddenBoss() {
    // This push brings no data of use, so the record for the banner is built here with a fixed
    // identifier.
    UIRootView::addFlowerEffectView(createBanner(Json::object({{"effectid", kHiddenBossBanner}})));
}

void showPitBoss(const Json& banner) {
    if (banner.isTable()) UIRootView::addGeneralView(createBanner(banner));
}

void showSecretNumber(Sprite& sprite, const Json& number) {
    // A missing number counts as 1. If the theme lacks the picture, the sprite keeps the one from
    // its layout.
    const std::string picture = fmt::format("ui_secret_number_{}.png", number.asInt(1));
    if (Theme::getInstance().hasPicture(picture)) sprite.setPicture(picture);
}

void showHiddenMap(const Json& map) {
    if (!map.isTable()) return;
    const Ref<Node> effect =
        createTimeline_autoRmoveSelf("csb/Animation/Effect_yingbidalu/Effect_yingbidalu.csb");
    showSecretNumber(effect->find<Sprite>("ui_secret_word_06_3"), map["idx"]);
    showSecretNumber(effect->find<Sprite>("ui_secret_word_06_3_0"), map["mapidx"]);
    effect->find<AtlasLabel>("AtlasLabel_CombatScore_0_0")
        .setString(Json(map["droprate"].asReal(1)).asText());
    UIRootView::addGeneralView(effect);
    // The effect has a parent only if the layer took it, and without one there is nothing to move
    // clear of the banner.
    if (effect->getParent()) clearUnderBanner(*effect);
}

/// Plays once over the world.
Node& playOnHud(std::string_view file) {
    // The main view is used unchecked: PushedViews, which hands the replies on, is itself a
    // component of the HUD.
    return UIRootView::getMainUIView()->addChild(createTimeline_autoRmoveSelf(file));
}

/// The warning's band as its layout has it, and the longest text that it shows in one row.
constexpr float kWarningWidth = 640;
constexpr float kWarningHeight = 64;
constexpr float kWarningTextRoom = 480;
constexpr float kWarningRowsPadding = 16;

/// Narrows the band to its sign and text in one row (form 0), or with the text wrapping over two (form 1).
void shapeWarning(Node& band, int form) {
    auto& text = band.find<Label>("Text_1");
    // The rows are set before the loop below measures, because the text's width is part of the
    // band's.
    setTextRows(text, form + 1, kWarningTextRoom);
    float shown = 0;
    for (const Ref<Node>& child : band.getChildren()) shown += child->getContentSize().width;
    // Children 60 and 300 wide give 60 + 300 + 100 = 460, and the width stops at 640. A text 56
    // high gives 56 + 16 = 72, while one of 48 or less leaves the height at 64.
    band.setContentSize({std::min(kWarningWidth, shown + kWarningPadding),
                         std::max(kWarningHeight, text.getContentSize().height + kWarningRowsPadding)});
    band.arrange();
}

/// The warning's band narrows to its sign and text, and stands in a lane of the HUD.
void showDungeonWarning(const Json& warning) {
    if (!warning.has("waring")) return;
    Node& band = playOnHud("csb/Animation/fubenweixian/fubenweixian.csb").find("mojie_weixian_di_1");
    band.find<Label>("Text_1").setString(warning["waring"].asText());
    const Size size = band.getContentSize();
    shapeWarning(band, 0);
    // Resizing keeps the anchor in place, so this shift keeps the middle there instead. From 640
    // to 460 with the anchor at the left edge, x grows by 180 * 0.5 = 90; with a centred anchor it
    // does not change.
    band.setPositionX(band.getPosition().x +
                      (size.width - band.getContentSize().width) * (0.5F - band.getAnchorPoint().x));
    HudLanes::placeInLane(band, {2, &shapeWarning});
    HudLanes::keepClear(band);
}

/// The count before a fight stands in the middle of the screen and nothing may be done meanwhile, so it dims
/// the screen behind it, and goes with it.
void showArenaCountdown() {
    Node& effect = playOnHud("csb/Arena/ArenaCountDown.csb");
    Node& shade = effect.addChild(createShade(), -1);
    shade.setAnchorPoint({0, 0});
    shade.setContentSize(Director::getInstance().getVisibleSize());
    // The shade is a child of the effect, so the corner of the screen is converted into the
    // effect's own space; a plain zero would start the shade at the effect's origin.
    shade.setPosition(effect.convertToNodeSpace({0, 0}));
}

void openWebPage(const Json& request) {
    const std::string url = request["url"].asText();
    // Text that Url::isWeb does not accept is dropped without a message, and so is a request
    // without a usable address.
    if (Url::isWeb(url)) showWebPage(url);
}

}  // namespace

// Module and function together pick the handler: the two entries of MODULE_ID_UI differ by
// function alone. showHiddenBoss and showArenaCountdown take no parameter, as the reply's arrival
// is all they need.
void installScreenEffects(Features& features) {
    features.addPushedView(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::SHOW_UI_EFFECT, &showUiEffect);
    features.addPushedView(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::OPEN_WEB_URL, &openWebPage);
    features.addPushedView(ModuleID::MODULE_ID_ACTIVITY_SINGLEBOSS,
                           MODULE_ACTIVITY_SINGLE_BOSS_FUNCTION::TRIGGER_HIDE, &showHiddenBoss);
    features.addPushedView(ModuleID::MODULE_ID_SINGLECOPY, SINGLECOPY_FUNCID::FUNC_PIT_BOSS_TIPSHOW,
                           &showPitBoss);
    features.addPushedView(ModuleID::MODULE_ID_HIDE_MAP, HIDEMAP_FUNC_ID::FUN_SHOW_EFFECT, &showHiddenMap);
    features.addPushedView(ModuleID::MODULE_ID_GROUPCOPY, GROUPCOPY_FUNCID::FUNC_WARNING_INFO,
                           &showDungeonWarning);
    features.addPushedView(ModuleID::MODULE_ID_PVP_RANKING, PVP_RANKING_FUNCID::FUNC_ID_SHOW_PVP_COUNTDOWN,
                           &showArenaCountdown);
}
