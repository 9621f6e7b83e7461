/*
 * Moves the client in and out of a game, preloads the static tables, and offers small helpers over
 * storage, encryption and the interface. The flag inGame_ decides whether a main player is handed
 * out and whether an arriving SM_ENTERGAME first ends the old scope. Loading runs frame by frame
 * through the handle loading_, which is cancelled by a restart, by leaving the game and at the end
 * of the tables.
 */
#include "core/GameController.h"

#include "base/Runtime.h"
#include "core/Crypto.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/MsgCenter.h"
#include "core/NetManager.h"
#include "core/SecretStore.h"
#include "core/platform/AppShell.h"
#include "core/world/MapModel.h"
#include "core/world/UiCreatures.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/services/UserDefault.h"
#include "engine/theme/Theme.h"
#include "protocol/messages/Local.h"

namespace {

constexpr const char* kLastLoginKey = "lastLoginUserAccountInfo";
constexpr const char* kAccountsKey = "userAccountData";
constexpr const char* kCharacterKey = "selectedCharacterName";

}  // namespace

GameController& GameController::getInstance() {
    return appInstance<GameController>();
}

GameController::GameController() {
    MsgCenter::getInstance().addStateKeeper(NetMsgID::SM_ENTERGAME, *this,
                                            guarded(&GameController::enterGame));
    // The parsed layouts are the one cache that nothing points into; each is read again when next asked for.
    MsgCenter::getInstance().addLocalMsgListener(LocalMsgID::LM_LOW_MEMORY_WARNING, *this,
                                                 [] { Runtime::current().app().drop<LayoutLibrary>(); });
}

Ref<MainPlayerModel> GameController::getMainPlayer() const {
    return inGame_ ? &MainPlayerModel::getInstance() : nullptr;
}

void GameController::enterGame(const Ref<Message>& message) {
    // Whatever was asked for between two games was made empty, and must not pass for the new character's.
    if (!std::exchange(inGame_, true)) Runtime::current().game().end();
    // During a game a repeated message skips the reset above and only enters its data into the
    // player model.
    if (const auto character = message.as<SM_EnterGame>()) MainPlayerModel::getInstance().enter(*character);
    MsgCenter::getInstance().postAfterListeners(LocalMsgID::LM_SHOW_UIROOT_VIEW);
    MsgCenter::getInstance().postAfterListeners(LocalMsgID::LM_CLOSE_LOADING_VIEW);
}

void GameController::leaveGame() {
    loading_.cancel();
    // Cleared before the session and the scope end, so that code running meanwhile gets no main
    // player, and so that a later SM_ENTERGAME starts afresh.
    inGame_ = false;
    NetManager::getInstance().endGameSession();
    Runtime::current().game().end();
}

Vec2 GameController::convertGirdPosToWorldSpace(int x, int y) {
    // Map pixels become screen pixels by taking off the view's origin: a cell at (500, 300) under
    // an origin of (400, 200) lies at (100, 100).
    return MapModel::convertGirdPosToPixelPos({x, y}) - MapModel::getInstance().getView().origin;
}

void GameController::startLoading() {
    // A second call drops the running load and begins again at table 0.
    loading_.cancel();
    loadedSteps_ = 0;
    loading_ = everyFrame(guarded(&GameController::loadNext));
}

void GameController::preLoadRes(std::string_view sheet) {
    Theme::getInstance().loadSpriteSheet(sheet);
}

void GameController::loadNext() {
    if (loadedSteps_ == LocalDataManager::kTableCount) {
        // Cancelled before the message goes out, so that a listener may call startLoading without
        // losing its new handle.
        loading_.cancel();
        return MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_LOADING_COMPLETE);
    }
    // The count goes up before it is reported: table 0 gives step 1, and the last table gives the
    // maximum. Completion follows in a frame of its own.
    LocalDataManager::getInstance().preload(loadedSteps_++);
    const auto progress = LM_LoadingProgress::create();
    progress->setCurStep(loadedSteps_);
    progress->setMaxStep(LocalDataManager::kTableCount);
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_LOADING_PROGRESS, progress);
}

std::string GameController::getLastLoginUserAccountInfo() const {
    return SecretStore::read(kLastLoginKey);
}

void GameController::setLastLoginUserAccountInfo(std::string_view record) {
    SecretStore::write(kLastLoginKey, record);
}

std::string GameController::getUserAccountDataJsonStr() const {
    return SecretStore::read(kAccountsKey);
}

void GameController::setUserAccountDataJsonStr(std::string_view list) {
    SecretStore::write(kAccountsKey, list);
}

std::string GameController::getSelectedCharacterName() const {
    // Unlike the account records, the name is kept in UserDefault and not in SecretStore.
    return UserDefault::getInstance().getStringForKey(kCharacterKey);
}

void GameController::saveSelectedCharacterName(std::string_view name) {
    UserDefault::getInstance().setStringForKey(kCharacterKey, name);
}

std::string GameController::encodeWithDesAndBase64(std::string_view plain, std::string_view key) {
    // Base64 comes last because the cipher gives arbitrary bytes; decoding undoes the two in
    // reverse order.
    return Crypto::toBase64(Crypto::encryptDes(plain, key));
}

std::string GameController::decodeWithBase64AndDes(std::string_view text, std::string_view key) {
    // Either step may fail, and both failures end as an empty text, which callers cannot tell from
    // an encrypted empty one.
    return Crypto::decryptDes(Crypto::fromBase64(text).value_or(""), key).value_or("");
}

std::string GameController::getMD5String(std::string_view text) {
    return Crypto::md5(text);
}

std::string GameController::getSimulatorMacAddress() {
    return AppShell::getInstance().getSimulatorMacAddress();
}

bool GameController::addCreatureViewToUiSpace(Node& node, std::string_view descriptor,
                                              std::string_view name) {
    return UiCreatures::addCreature(node, Json::parse(descriptor), name);
}

bool GameController::addEffectToUiSpace(Node& node, std::string_view descriptor, std::string_view name) {
    return UiCreatures::addEffect(node, Json::parse(descriptor), name);
}

void GameController::showDebugMessageBox(const std::string& text, const std::string& title) {
    AppShell::getInstance().showDebugMessageBox(text, title);
}
