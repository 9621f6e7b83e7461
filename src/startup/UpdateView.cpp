#include "startup/UpdateView.h"

#include "app/Config.h"
#include "app/ServerConfig.h"
#include "app/ServerParameters.h"
#include "base/Runtime.h"
#include "engine/actions/Action.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Director.h"
#include "engine/services/Browser.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "startup/ReviewMode.h"
#include "startup/UpdateFolder.h"
#include "startup/Version.h"
#include "startup/gameEntry.h"

namespace {

/// What `compVersion` gives when only the third part is behind.
constexpr int kPatchesBehind = -3;

/// A package may have replaced the layouts and pictures that this pass has loaded.
void forgetLoadedResources() {
    Runtime& runtime = Runtime::current();
    // The running scene draws its pictures until the next one enters, in the coming step.
    runtime.defer(unowned([former = Ref<Theme>(Theme::getInstance())] {}));
    runtime.app().drop<LayoutLibrary>();
    runtime.app().drop<Theme>();
}

void endClient() {
    Director::getInstance().end();
}

}  // namespace

void ShowUpdateView() {
    ServerConfig::reset();
    UpdateFolder::mount();
    Theme::getInstance().loadSpriteSheet("image/ui_dulk/ui_login.plist");
    Theme::getInstance().loadSpriteSheet("image/ui_update/ui_update.plist");

    const auto scene = make<Node>();
    scene->setName("UpdateView");
    scene->add<UpdateView>();
    Director::getInstance().replaceScene(scene);
}

void UpdateView::onEnter() {
    Config& config = Config::getInstance();
    const Json gameConf = Json::parse(UpdateFolder::readShipped("game.conf").value_or(""));
    config.g_BaseGameConf = gameConf.isObject() ? gameConf : Json::object();
    config.GAMEVERSION = currVersion_ = UpdateFolder::currentVersion();

    // The backdrop is the scene's, so that it stays until the next scene has entered.
    getParent()->addLayout("startup/backdrop", -1);
    addLayout("csb/Widget_update.csb");
    showVersion(currVersion_);
    find("img_waiting").runAction(act::repeatForever(act::rotateBy(1, 360)));
    postServerConfig();
}

const std::string& UpdateView::getServerURL() {
    return ServerParameters::requestURL();
}

void UpdateView::postServerConfig() {
    showProgress("正在连接服务器", "", 0);
    find("img_waiting").setVisible(true);
    HttpClient::getInstance().get(*this, getServerURL(), guarded(&UpdateView::onServerConfig));
}

/// Shown from the start, so that a player who cannot reach the server can still tell which version is here.
void UpdateView::showVersion(const std::string& version) {
    find<Label>("lab_version").setString("版本号：" + version);
}

void UpdateView::onServerConfig(const HttpResponse& response) {
    find("img_waiting").setVisible(false);
    const Json parameters = ServerParameters::decrypt(response);
    if (!parameters.isObject())
        return openDialog("网络异常！", {"重试", guarded(&UpdateView::postServerConfig)});

    ServerConfig& server = ServerConfig::getInstance();
    server.decodeServerParametor(parameters);
    if (!server.HOTUP) mountReviewResources();
    find("lab_version").setVisible(server.HOTUP);
    find("bar").setVisible(server.HOTUP);
    onGetVersionResult();
}

void UpdateView::onGetVersionResult() {
    if (ServerConfig::getInstance().HOTUP) {
        onUpdate_assetsManager();
    } else {
        onReady();
    }
}

void UpdateView::onUpdate_assetsManager() {
    const auto order = compVersion(currVersion_, ServerConfig::getInstance().UPDATE_VERSION);
    if (!order) {
        openDialog("最新版本异常！", {"重试", guarded(&UpdateView::postServerConfig)});
    } else if (*order >= 0) {
        onReady();
    } else if (*order != kPatchesBehind) {
        offerNewApp();
    } else if (std::exchange(Config::getInstance().GAME_IS_FRIST_UPDATE, false)) {
        openDialog("检测到有新的内容更新，是否立即进行更新？", {"更新", guarded(&UpdateView::doDl_resInfo)},
                   Choice{"退出", endClient});
    } else {
        doDl_resInfo();
    }
}

void UpdateView::offerNewApp() {
    const auto goToInstall = [] {
        openURL(ServerConfig::getInstance().UPDATE_NEW_APP_URL, Config::getInstance().storeSchemes);
        endClient();
    };
    openDialog("发现新版本，前往更新？", {"前往", goToInstall});
}

void UpdateView::onReady() {
    close();
    applyReviewSettings(!ServerConfig::getInstance().HOTUP);
    if (NOT_RELOAD_UPDATEVIEW_) {
        gameEntry();
    } else {
        forgetLoadedResources();
        ShowUpdateView();
    }
}

void UpdateView::openDialog(std::string_view message, const Choice& first,
                            const std::optional<Choice>& second) {
    find("layout_update").setVisible(false);
    find("layout_error").setVisible(true);
    find<Label>("lab_title").setString(message);
    offerChoice("btn_update", second ? std::nullopt : std::optional(first));
    offerChoice("btn_yes", second ? std::optional(first) : std::nullopt);
    offerChoice("btn_no", second);
}

void UpdateView::offerChoice(std::string_view buttonName, const std::optional<Choice>& choice) {
    Button& button = find<Button>(buttonName);
    button.setVisible(choice.has_value());
    if (!choice) return;
    button.setTitleText(choice->caption);
    button.onClick(guarded([this, action = choice->action] {
        find("layout_error").setVisible(false);
        action();
    }));
}

void UpdateView::showProgress(std::optional<std::string_view> tip, std::string_view text, float percent) {
    find("layout_update").setVisible(true);
    find("layout_error").setVisible(false);
    if (tip) find<Label>("lab_tips").setString(*tip);
    find<Label>("lab_pro").setString(text);
    find<ProgressBar>("bar").setPercent(percent);
}
