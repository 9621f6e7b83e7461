#pragma once

#include <map>
#include <optional>

#include "core/Listening.h"

class SM_AckJsonFunction;

/// The last payload of every JSON-function reply, and the widgets that want to hear of a module's replies.
class Player_MsgData : public Model {
public:
    using Handler = Callback<void(ModuleID, FuncID, const Json&)>;

    /// Puts an empty store in the place of any former one. It ends on leaving the game.
    static void create();
    /// Null outside the game.
    static Ref<Player_MsgData> getInstance();

    /// Calls `handler` for that function of the module, or for all; those for all come first. It ends with
    /// the widget. Outside the game nothing is registered.
    static void register_widget(ModuleID module, std::optional<FuncID> function, Owner& widget,
                                Handler handler);
    static void unregister_widget(const Owner& widget);

    /// An empty record for a reply without a text; absent when none came, or the last did not decode.
    Json getData(ModuleID module, FuncID function) const;
    void setData(ModuleID module, FuncID function, const Json& data);

private:
    using Widgets = Signal<ModuleID, FuncID, const Json&>;
    using Selector = std::pair<ModuleID, std::optional<FuncID>>;

    void onRecv_JsonMsg(const SM_AckJsonFunction& reply);
    void doAction(ModuleID module, FuncID function, const Json& data) const;
    std::optional<Widgets> widgetsOf(const Selector& selector) const;

    std::map<ModuleFunction, Json> data_;
    std::map<Selector, Widgets> notifyWidgets_;
};
