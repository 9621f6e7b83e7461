#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Client.h"
#include "engine/services/Disk.h"
#include "engine/testing/Driver.h"
#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"
#include "tests/harness/LocalServers.h"

enum class PanelID;

enum class StartAt {
    /// No screen yet, so that a test can prepare the servers before it calls `showUpdateScreen` or
    /// `showLogin`.
    Nothing,
    Update,
    Login,
    Game
};

struct PlayerOptions {
    StartAt start = StartAt::Game;
    /// A level 1 character, in place of one with everything open.
    bool fresh = false;
    /// Lets the guides of a fresh character run. They block the screen, which few tests want.
    bool tutorial = false;
    Job job = Job::JOB_WARRIOR;
    Sex sex = Sex::MALE;
    Platform platform = Platform::Windows;
    /// Of the screen, in pixels.
    Size size{960, 640};
    /// Server parameters to change: `{"hotup": "false"}` makes a review build.
    Json parameters;
    /// The servers keep their accounts in a folder, so that `restartServers` finds them again.
    bool serversOnDisk = false;
};

/// A fresh client with a sandbox of its own, played on a stepped clock. Every run is the same: it is noon on
/// Wednesday, 18 June 2025, and random numbers have a fixed seed.
///
/// Messages are named as in scenario files: "MODULE_ID_SIGN Get_Reward", "SM_ADD_EXP", "CM_SAY". Wherever a
/// `Json` is taken, a text that holds a record or list serves too.
class Player : public Driver {
public:
    static constexpr double kStartTime = 1750219200;
    static constexpr const char* kCharacterName = "云中客";
    /// Begins those of `takeErrors` that are faults of scenario rules.
    static constexpr const char* kSandboxFault = "sandbox: ";

    explicit Player(const PlayerOptions& options = {});
    ~Player() override;

    /// Throws client, sandbox and data folder away and starts over.
    void restart(const PlayerOptions& options);
    /// Closes the client and opens it again, with the same data folder and servers.
    void relaunch(StartAt start);
    const PlayerOptions& options() const { return options_; }
    /// Needs `serversOnDisk`. The parameters of the options still hold.
    void restartServers();

    void showUpdateScreen();
    /// Skips the update screen.
    void showLogin();
    /// Skips the login screens: logs the device's guest in, and enters with that character, made if need be.
    void enterGame(const std::string& name = kCharacterName);

    /// Steps until nothing travels any more.
    void settle() override;
    /// Walks to a stop of the tour from where the player stands, who must have started as the stop says.
    void goTo(std::string_view stop);
    /// Calls the panel's opener, whatever the module switches say.
    void open(PanelID panel, const Json& request = {});
    /// Posts `GOTO_MAINSCENE`.
    void closeAll();

    LocalServers& servers() { return *servers_; }
    /// Has the game server send a JSON reply or a typed message, exactly as given.
    void push(std::string_view name, const Json& content = {});
    void push(ModuleID module, FuncID function, const Json& payload = {});
    void push(ServerMsgID id, const Ref<Message>& message = nullptr);
    /// Has the game server apply a rule now, with the names of the scenario file `area`:
    /// `server(R"({"set": {"days": 6}, "attr": {"INTVALUE_LEVEL": 30}})", "welfare")`.
    void server(const Json& rule, const std::string& area = {});
    void give(int itemID, int64_t count = 1);
    /// From now on this rule answers the request, in place of the scenario files. An empty one answers
    /// nothing.
    void answer(std::string_view request, const Json& rule = {});

    /// What the client sent under that name, oldest first: payloads, or the fields of typed messages.
    std::vector<Json> sent(std::string_view name) const;
    std::vector<Json> sent(ModuleID module, FuncID function) const;
    /// Throws when there was none.
    Json lastSent(std::string_view name) const;
    /// Every message that the client sent, oldest first, by its name as in scenario files: for tests of
    /// order across names.
    struct Sent {
        std::string name;
        Json content;
    };
    std::vector<Sent> sentInOrder() const;
    /// The names alone, oldest first, of those among `names`; all of them when empty.
    std::vector<std::string> sentNames(const std::vector<std::string_view>& names = {}) const;
    void forgetSent();

    /// The events that screens posted for guides, oldest first, as "tag event" ("guide_equip_1 openView"),
    /// whether or not a guide was running to take them.
    const std::vector<std::string>& guideEvents() const { return guideEvents_; }
    void forgetGuideEvents() { guideEvents_.clear(); }

    /// The sound effects played lately, the newest last.
    std::vector<std::string> playedSounds() const;
    void forgetSounds();

    /// What reached the top-level error handler, and the faults of scenario rules, since the last call.
    std::vector<std::string> takeErrors();
    /// The requests that the sandbox could not answer, since the last call.
    std::set<std::string> takeUnanswered();

private:
    class Recorder;
    void launch();
    void setParameters();
    std::vector<Json> sent(const sandbox::Trigger& trigger) const;

    PlayerOptions options_;
    std::vector<std::string> errors_;
    std::vector<std::pair<sandbox::Trigger, Json>> sent_;
    std::vector<std::string> guideEvents_;
    std::unique_ptr<Disk::TemporaryFolder> dataFolder_;
    std::unique_ptr<Disk::TemporaryFolder> serversFolder_;
    std::unique_ptr<LocalServers> servers_;
    std::unique_ptr<Client> client_;
};
