#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <vector>

#include "core/Listening.h"

class Node;
enum class Module_Switch_ID;
enum class PanelID;

/// Which game modules the server has opened for the player, and the entry widgets that follow them.
class Model_ModuleSwitch : public Model {
public:
    static Model_ModuleSwitch& getInstance();
    Model_ModuleSwitch();

    static bool isOpen(Module_Switch_ID id);

    /// Shows `widget` exactly while one of its switches is open. With `relayout`, its row is packed again
    /// after each change, by `relayoutCallBack` if there is one.
    static void registerModuleButton(Module_Switch_ID id, Node& widget, bool relayout = false,
                                     Callback<> relayoutCallBack = {});
    /// Without a widget, every widget of the switch. Their visibility stays as it is.
    static void unregisterModuleButton(Module_Switch_ID id, const Node* widget = nullptr);

    /// Packs the visible children tagged 1, 2, ... against the right edge of `row`.
    static void relayoutRow(Node& row);
    static void relayoutGroupWidgetsByModuleBtn(const Node& widget);

    /// The panel's news flag from the last reply. With `query` it also asks again, for the next call.
    static bool queryHasNew(PanelID panel, bool query = false);

    /// Logs the state and the widgets of one switch, or of all that have any.
    static void showModuleSwitchStatus(std::optional<Module_Switch_ID> id = {});

    /// Closes every switch and forgets the widgets: the player has left the game.
    void release_module();

private:
    static constexpr int kWords = 6;
    static constexpr int kBitsPerWord = 32;
    struct Registration {
        Weak<Node> target;
        bool relayout;
        Callback<> relayoutCallBack;
    };

    void storeSwitches(const Json& data);
    void storeNews(const Json& data);
    void switchModule(Module_Switch_ID id);
    bool hasOpenSwitch(const Node& widget) const;

    std::bitset<kWords * kBitsPerWord> listModule_;
    std::map<Module_Switch_ID, std::vector<Registration>> listBtns_;
    std::map<PanelID, bool> listHasNew_;
};
