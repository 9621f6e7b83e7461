#pragma once

#include <string>
#include <string_view>

#include "base/Owner.h"
#include "engine/Geometry.h"
#include "protocol/Message.h"

class MainPlayerModel;
class Node;

/// Entering and leaving the game, the loading before it, and what the login keeps on the device.
///
/// `SM_ENTERGAME` outside the game starts the character's scope afresh, before any listener. After its
/// listeners the core posts `LM_SHOW_UIROOT_VIEW` and then `LM_CLOSE_LOADING_VIEW`.
class GameController : public Owner {
public:
    static GameController& getInstance();

    GameController();

    /// Nothing outside the game.
    Ref<MainPlayerModel> getMainPlayer() const;
    bool isInGame() const { return inGame_; }
    /// Ends the character's scope and any loading. For the root scene, once it has removed the screens; the
    /// links stay as they are.
    void leaveGame();

    /// Where the middle of a map cell is on the screen.
    static Vec2 convertGirdPosToWorldSpace(int x, int y);

    /// Reads the static data, a table in each step. Posts `LM_LOADING_PROGRESS` for each, and then
    /// `LM_LOADING_COMPLETE`.
    void startLoading();
    /// Where resources that were not shipped are to be had; empty when nowhere.
    void setMicroClientResDownloadURL(std::string url) { microClientResDownloadURL_ = std::move(url); }
    const std::string& getMicroClientResDownloadURL() const { return microClientResDownloadURL_; }
    /// Loads a sprite sheet by its ".plist" or ".fd" file.
    static void preLoadRes(std::string_view sheet);

    /// JSON texts, "" when there is none.
    std::string getLastLoginUserAccountInfo() const;
    void setLastLoginUserAccountInfo(std::string_view record);
    std::string getUserAccountDataJsonStr() const;
    void setUserAccountDataJsonStr(std::string_view list);

    std::string getSelectedCharacterName() const;
    void saveSelectedCharacterName(std::string_view name);

    static std::string encodeWithDesAndBase64(std::string_view plain, std::string_view key);
    /// Empty when the text does not decode under that key.
    static std::string decodeWithBase64AndDes(std::string_view text, std::string_view key);
    /// In lower-case hexadecimal.
    static std::string getMD5String(std::string_view text);

    static std::string getSimulatorMacAddress();
    static void showDebugMessageBox(const std::string& text, const std::string& title);

    /// Adds to `node` a child called `name` that shows the animated figure of a creature descriptor, or the
    /// skill effect of an effect descriptor (see `UiCreatures`); true when it did.
    static bool addCreatureViewToUiSpace(Node& node, std::string_view descriptor, std::string_view name);
    static bool addEffectToUiSpace(Node& node, std::string_view descriptor, std::string_view name);

private:
    void enterGame(const Ref<Message>& message);
    void loadNext();

    bool inGame_ = false;
    int loadedSteps_ = 0;
    Handle loading_;
    std::string microClientResDownloadURL_;
};
