/*
 * Plays a whole client against local servers in one process and keeps what passed between them for
 * tests to read. `restart` builds the servers, and `launch` the client on their transports; a
 * `Recorder` inside the client then fills `sent_`, `guideEvents_` and `errors_` and moves the
 * servers along with each step. The start option decides how far `launch` goes on its own, up to
 * `enterGame`. Calls such as `push`, `server` and `open` end in `settle`, so a test can look at
 * the result as soon as they return.
 */
#include "tests/harness/Player.h"

#include "app/Config.h"
#include "app/Const.h"
#include "app/DeviceInfo.h"
#include "app/Features.h"
#include "app/NotifyCenter.h"
#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "app/views/stage/MainView.h"
#include "app/views/stage/View_Guide.h"
#include "base/Clock.h"
#include "base/Math.h"
#include "base/Text.h"
#include "core/GameController.h"
#include "core/NetManager.h"
#include "engine/services/Audio.h"
#include "engine/window/ScreenFit.h"
#include "protocol/LoginEnums.h"
#include "protocol/Names.h"
#include "protocol/messages/JsonFunction.h"
#include "protocol/messages/Login.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"
#include "startup/UpdateView.h"
#include "startup/gameEntry.h"
#include "tests/harness/tour/Walk.h"

namespace {

constexpr uint64_t kSeed = 7;
constexpr int kQuietSteps = 2;
// `settle` returns after this many steps without an error, so a client that never falls quiet
// cannot hang a test.
constexpr int kMostSettlingSteps = 60;

/// A text that looks like a record or list must be one.
Json decoded(const Json& value) {
    const std::string text(trim(value.isText() ? value.asText() : ""));
    // Plain text, such as a parameter's "false", passes through as it is. A leading brace or
    // bracket commits it to being JSON, and then a parse failure throws with the text. Only the
    // outermost value is looked at, so text inside its fields stays text.
    if (!text.starts_with('{') && !text.starts_with('[')) return value;
    std::string error;
    Json table = Json::parse(text, &error);
    if (table.absent()) throw Error(error + " in " + text);
    return table;
}

/// Leaves the records that a guest's login leaves, which orders and reconnecting read.
void rememberLogin(const sandbox::Accounts& accounts, sandbox::AccountId account,
                   const sandbox::Realm& realm) {
    const Json record = Json::object({{"accountType", UserAccountType::temp},
                                      {"userName", accounts.nameOf(account)},
                                      {"passWord", ""},
                                      {"serverID", realm.id},
                                      {"serverName", realm.name},
                                      {"uniqueID", std::to_string(account)}});
    ShellState::getInstance().g_lastLoginUserAccountInfo = record.dump();
    GameController::getInstance().setLastLoginUserAccountInfo(record.dump());
}

}  // namespace

/// Lives in the client: notes what it sends and reports, and moves the servers' clock with its own.
class Player::Recorder : public Owner {
public:
    explicit Recorder(Player& player) : player_(player) {
        Runtime& runtime = Runtime::current();
        // Runs with each client step, so that both clocks move by the same amount and stay level,
        // as `launch` set them.
        runtime.stepped.connect(*this,
                                guarded([this] { player_.servers().servers().advance(kStepSeconds); }));
        runtime.errorReported.connect(
            *this, guarded([this](const std::string& text) { player_.errors_.push_back(text); }));
        NetManager::getInstance().sent.connect(*this, guarded(&Recorder::noteSent));
        View_Guide::eventPosted().connect(
            *this, guarded([this](std::string_view tag, std::string_view event) {
                player_.guideEvents_.push_back(fmt::format("{} {}", tag, event));
            }));
    }

private:
    void noteSent(ClientMsgID id, const Ref<Message>& message) {
        // Calls are noted under their module and function rather than the message ID, so that
        // `sent(module, function)` finds them.
        if (const auto call = message.as<JsonFunctionMessage>()) {
            player_.sent_.emplace_back(ModuleFunction{call->getModuleID(), call->function()}, call->data());
        } else {
            player_.sent_.emplace_back(id, message ? message->toJson() : Json());
        }
    }

    Player& player_;
};

Player::Player(const PlayerOptions& options) {
    restart(options);
}

Player::~Player() = default;

void Player::restart(const PlayerOptions& options) {
    // The client goes first, as it uses the servers' transports and the data folder that are
    // replaced below.
    client_.reset();
    // Faults of scenario rules live in the backend that is about to go, so they are moved into
    // `errors_` and outlast it. At the first call, from the constructor, there are no servers to
    // ask.
    if (servers_) errors_ = takeErrors();
    options_ = options;
    dataFolder_ = std::make_unique<Disk::TemporaryFolder>();
    servers_.reset();
    serversFolder_.reset();
    if (options_.serversOnDisk) serversFolder_ = std::make_unique<Disk::TemporaryFolder>();
    servers_ = std::make_unique<LocalServers>(kStartTime, serversFolder_ ? serversFolder_->path() : "");
    setParameters();
    launch();
}

void Player::restartServers() {
    servers_->restart();
    setParameters();
}

void Player::setParameters() {
    for (const auto& [key, value] : decoded(options_.parameters).members())
        servers_->web().parameters.set(key, value);
}

void Player::relaunch(StartAt start) {
    // Without this, the assignment in `launch` would build the new client on the data folder while
    // the old one still existed.
    client_.reset();
    options_.start = start;
    launch();
}

// Needs `servers_` and `dataFolder_`. What an earlier client sent is dropped here, but its errors
// stay until `takeErrors`.
void Player::launch() {
    forgetSent();
    forgetGuideEvents();
    client_ = std::make_unique<Client>(ClientOptions{.platform = options_.platform,
                                                     .dataFolder = dataFolder_->path(),
                                                     .links = servers_->linkTransport(),
                                                     .http = servers_->httpTransport()});
    client_->runtime().app().put(make<Recorder>(*this));
    // Taken from the servers, not from `kStartTime`: at a relaunch they have moved on, and the
    // client must agree with them.
    Clock::getInstance().simulate(servers_->servers().now());
    Random::getInstance().seed(kSeed);
    Config::getInstance().g_parametorRequestURL = servers_->parameterURL();
    // False only for a fresh character without `tutorial`; an advanced one has it on whatever
    // `tutorial` says.
    Config::getInstance().GAME_HAS_GUIDE = !options_.fresh || options_.tutorial;
    const ScreenFit fit =
        ScreenFit::of(static_cast<int>(options_.size.width), static_cast<int>(options_.size.height));
    Director::getInstance().setVisibleSize(fit.visibleSize);

    if (options_.start == StartAt::Update) showUpdateScreen();
    if (options_.start == StartAt::Login) showLogin();
    if (options_.start == StartAt::Game) enterGame();
}

void Player::showUpdateScreen() {
    ShowUpdateView();
    step();
}

void Player::showLogin() {
    // Handed over directly, in place of a request to the parameter URL. The clone keeps the
    // client's table apart from the servers'.
    ServerConfig::getInstance().decodeServerParametor(servers_->web().parameters.clone());
    gameEntry();
    settle();
}

void Player::enterGame(const std::string& name) {
    if (!MainView::getInstance()) showLogin();
    if (!MainView::getInstance()) throw Error("the root scene did not come up: " + join(errors_, "\n"));
    MainView::getInstance()->removeChildByTag(ViewTag::LoginViewTag);  // it would answer the link's events

    sandbox::Backend& backend = servers_->backend();
    const sandbox::Realm& realm = options_.fresh ? sandbox::kFreshRealm : sandbox::kAdvancedRealm;
    const sandbox::AccountId account = backend.accounts.guestOf(getPhoneID());
    backend.accounts.createCharacter(account, Json::object({{"realm", realm.id},
                                                            {"name", name},
                                                            {"job", options_.job},
                                                            {"sex", options_.sex},
                                                            {"createdAt", std::floor(backend.now)}}));
    rememberLogin(backend.accounts, account, realm);
    GameController::getInstance().saveSelectedCharacterName(name);

    // The quick entry that follows a cross-server jump needs one link and one message.
    const auto entry = CM_GameConnect::create();
    // An account may have several characters in the realm, so the name decides which one the
    // ticket is for. Without a match the entry is sent with no role ID set.
    for (const sandbox::Character& character : backend.accounts.charactersOf(account, realm.id)) {
        if (character.name() == name) entry->setRoleIDWithString(backend.issueTicket(account, character));
    }
    NetManager::getInstance().connectGameServer(backend.addresses.host, backend.addresses.gamePort);
    // Gives the link steps to open before the message goes out on it.
    step(kQuietSteps);
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_GAME_CONNECT, entry);
    Player::settle();
    // Settling says nothing of success and may have ended at its step limit, so arrival is checked
    // here. `takeErrors` hands the causes over to the exception and leaves none behind.
    if (!GameController::getInstance().isInGame())
        throw Error("the game was not entered: " + join(takeErrors(), "\n"));
}

void Player::settle() {
    // Quiet steps must follow one another: if traffic last grows in step 3, steps 4 and 5 count up
    // to 2 and the loop ends. With nothing under way it takes 2 steps.
    for (int steps = 0, quiet = 0; quiet < kQuietSteps && steps < kMostSettlingSteps; ++steps) {
        const int64_t before = servers_->traffic();
        step();
        quiet = servers_->traffic() == before ? quiet + 1 : 0;
    }
}

void Player::goTo(std::string_view stop) {
    Walk(*this, Tour::project().stop(stop)).arrive();
}

void Player::open(PanelID panel, const Json& request) {
    const Features::Opener opener = Features::getInstance().opener(panel);
    if (!opener) throw Error(fmt::format("panel {} has no opener", toInt(panel)));
    const Json values = decoded(request);
    opener({values["frameID"].toInt(), values["extParam"].toInt(), values["guideMode"].toInt()});
    settle();
}

void Player::closeAll() {
    NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE);
    settle();
}

void Player::push(std::string_view name, const Json& content) {
    // The fields of a typed message come as a record, so text is parsed for them. The payload of a
    // JSON reply keeps its text untouched, which lets a test send a malformed one.
    const auto outgoing =
        sandbox::Outgoing::parse(name, name.starts_with("SM_") ? decoded(content) : content);
    push(outgoing.id, outgoing.message);
}

void Player::push(ModuleID module, FuncID function, const Json& payload) {
    push(ServerMsgID::SM_ACK_JSONFUNCTION, SM_AckJsonFunction::create(module, function, payload));
}

void Player::push(ServerMsgID id, const Ref<Message>& message) {
    servers_->session().send(id, message);
    settle();
}

void Player::server(const Json& rule, const std::string& area) {
    servers_->session().apply(decoded(rule), area);
    settle();
}

void Player::give(int itemID, int64_t count) {
    servers_->session().get<sandbox::Bag>().give(itemID, count);
    settle();
}

// Only stored, so there is nothing to settle: the rule counts when the client next sends the
// request. A second rule for the same request replaces the first.
void Player::answer(std::string_view request, const Json& rule) {
    servers_->backend().overrides[sandbox::Trigger::parse(request)] = decoded(rule);
}

std::vector<Json> Player::sent(const sandbox::Trigger& trigger) const {
    std::vector<Json> contents;
    for (const auto& [each, content] : sent_) {
        if (each == trigger) contents.push_back(content);
    }
    return contents;
}

std::vector<Json> Player::sent(std::string_view name) const {
    return sent(sandbox::Trigger::parse(name));
}

std::vector<Json> Player::sent(ModuleID module, FuncID function) const {
    return sent(ModuleFunction{module, function});
}

Json Player::lastSent(std::string_view name) const {
    const std::vector<Json> all = sent(name);
    if (all.empty()) throw Error(fmt::format("{} was not sent", name));
    return all.back();
}

std::vector<Player::Sent> Player::sentInOrder() const {
    std::vector<Sent> all;
    for (const auto& [trigger, content] : sent_) all.push_back({trigger.name(), content});
    return all;
}

std::vector<std::string> Player::sentNames(const std::vector<std::string_view>& names) const {
    std::vector<sandbox::Trigger> wanted;
    for (const std::string_view name : names) wanted.push_back(sandbox::Trigger::parse(name));
    std::vector<std::string> found;
    for (const auto& [trigger, content] : sent_) {
        // Repeats stay: with A, B, A sent and only A wanted, the result is A, A.
        if (wanted.empty() || std::ranges::find(wanted, trigger) != wanted.end())
            found.push_back(trigger.name());
    }
    return found;
}

void Player::forgetSent() {
    sent_.clear();
}

std::vector<std::string> Player::playedSounds() const {
    const std::deque<std::string>& effects = Audio::getInstance().recentEffects();
    return {effects.begin(), effects.end()};
}

void Player::forgetSounds() {
    Audio::getInstance().forgetEffects();
}

// Rule faults are added after the client's errors, so the order is by source and not by time. Both
// lists are emptied, so each entry is handed out once.
std::vector<std::string> Player::takeErrors() {
    for (const std::string& fault : std::exchange(servers_->backend().faults, {}))
        errors_.push_back(kSandboxFault + fault);
    return std::exchange(errors_, {});
}

// Unlike errors, these do not outlast `restart`, which drops the backend that holds them.
std::set<std::string> Player::takeUnanswered() {
    return std::exchange(servers_->backend().unanswered, {});
}
