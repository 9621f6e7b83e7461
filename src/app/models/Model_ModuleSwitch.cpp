/*
 * Keeps one bit for each module switch the server reports and shows or hides the widgets
 * registered under it. `storeSwitches` unpacks a reply into the bits and then runs `switchModule`
 * for each id with a list; registering a widget runs it too, so that a new widget is right at
 * once. The news flags take a path of their own, from `queryHasNew` to the reply in `storeNews`.
 * The static methods work on one shared instance, which `release_module` empties.
 */
#include "app/models/Model_ModuleSwitch.h"

#include <algorithm>

#include "app/Config.h"
#include "app/NotifyCenter.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/Runtime.h"
#include "core/Requests.h"
#include "engine/scene/Node.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Shell.h"

Model_ModuleSwitch& Model_ModuleSwitch::getInstance() {
    return appInstance<Model_ModuleSwitch>();
}

Model_ModuleSwitch::Model_ModuleSwitch() {
    onReply(ModuleID::MODULE_ID_MODULE_MANAGER, MODULE_MANAGER_FUNCTION::FUNC_ID_SEND_MODULE_SWITCH_INFO,
            &Model_ModuleSwitch::storeSwitches);
    onReply(ModuleID::MODULE_ID_MODULE_MANAGER, MODULE_MANAGER_FUNCTION::FUNC_ID_QUERY_MODULE_HOT,
            &Model_ModuleSwitch::storeNews);
}

// Ids count from 1 and bits from 0, so id 33 reads bit 32, the first of the second word. An id
// below 1 or above 192 (6 words of 32 bits) is closed.
bool Model_ModuleSwitch::isOpen(Module_Switch_ID id) {
    const auto& switches = getInstance().listModule_;
    return toInt(id) >= 1 && static_cast<size_t>(toInt(id)) <= switches.size() && switches[toInt(id) - 1];
}

void Model_ModuleSwitch::registerModuleButton(Module_Switch_ID id, Node& widget, bool relayout,
                                              Callback<> relayoutCallBack) {
    // With the switches turned off in the configuration, nothing is registered and the widget
    // keeps the visibility it has.
    if (!Config::getInstance().GAME_OPEN_SWITCH) return;
    std::vector<Registration>& list = getInstance().listBtns_[id];
    // Entries whose widget is gone are dropped here, so the list does not grow each time a screen
    // is built again.
    std::erase_if(list, [](const Registration& entry) { return !entry.target; });
    // A widget that is already listed under this id keeps its first entry; a different `relayout`
    // or callback passed later has no effect until it is unregistered.
    if (std::ranges::none_of(list, [&](const Registration& entry) { return entry.target.is(widget); })) {
        list.push_back({widget, relayout, std::move(relayoutCallBack)});
    }
    getInstance().switchModule(id);
}

void Model_ModuleSwitch::unregisterModuleButton(Module_Switch_ID id, const Node* widget) {
    std::erase_if(getInstance().listBtns_[id],
                  [&](const Registration& entry) { return !widget || entry.target.is(*widget); });
}

// For a row 300 wide with children of 80 and 60, both anchored at 0.5, the first gets x = 220 + 40
// = 260 and the second x = 160 + 30 = 190. Hidden children and missing tags take no space. Tags
// above the number of children are not reached.
void Model_ModuleSwitch::relayoutRow(Node& row) {
    float right = row.getContentSize().width;
    for (int tag = 1; tag <= row.getChildrenCount(); ++tag) {
        Node* member = row.getChildByTag(tag);
        if (!member || !member->isVisible()) continue;
        const float width = member->getContentSize().width;
        right -= width;
        member->setPositionX(right + width * member->getAnchorPoint().x);
    }
}

void Model_ModuleSwitch::relayoutGroupWidgetsByModuleBtn(const Node& widget) {
    if (Node* row = widget.getParent()) relayoutRow(*row);
}

bool Model_ModuleSwitch::queryHasNew(PanelID panel, bool query) {
    if (!Config::getInstance().GAME_OPEN_SWITCH) return false;
    if (query) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_MODULE_MANAGER,
                                 MODULE_MANAGER_FUNCTION::FUNC_ID_QUERY_MODULE_HOT,
                                 Json::object({{"panelid", panel}}));
    }
    // The reply to the query arrives later, so this is the flag stored before it. A panel without
    // a reply so far gets a new entry, which is false.
    return getInstance().listHasNew_[panel];
}

void Model_ModuleSwitch::showModuleSwitchStatus(std::optional<Module_Switch_ID> id) {
    for (const auto& [switchID, list] : getInstance().listBtns_) {
        if (id && switchID != *id) continue;
        Log::info("Model_ModuleSwitch id: {} status: {:d}", toInt(switchID), isOpen(switchID));
        for (const Registration& entry : list) {
            const Ref<Node> widget = entry.target.lock();
            if (!widget) continue;
            const Vec2 at = widget->getPosition();
            Log::info("{}{}{}", widget->getName(), widget->isVisible() ? ": show" : ": hide",
                      id ? fmt::format(" {} {}", at.x, at.y) : "");
        }
    }
}

// The widgets keep their present visibility, because `switchModule` is not run. Screens must
// register again to follow the switches afterwards.
void Model_ModuleSwitch::release_module() {
    listModule_.reset();
    listBtns_.clear();
    listHasNew_.clear();
}

void Model_ModuleSwitch::storeSwitches(const Json& data) {
    if (!data.isTable()) return;
    for (int word = 0; word < kWords; ++word) {
        // A `SwitchFlag2` of 5 has bits 0 and 2 set; with `word` at 1 they become bits 32 and 34,
        // which are the ids 33 and 35.
        const int64_t bits = data[fmt::format("SwitchFlag{}", word + 1)].asInt64();
        for (int bit = 0; bit < kBitsPerWord; ++bit)
            listModule_[word * kBitsPerWord + bit] = (bits >> bit) & 1;
    }
    // This waits until all the bits are in place, because a widget's visibility can depend on
    // several switches. A callback may register under a new id meanwhile: inserting into a
    // `std::map` leaves its iterators valid.
    for (const auto& [id, list] : listBtns_) switchModule(id);
}

void Model_ModuleSwitch::storeNews(const Json& data) {
    // Tests whether there is a number, not whether it is nonzero, so panel 0 is stored as well.
    if (data["panelid"].toInt()) listHasNew_[data["panelid"].as<PanelID>()] = data["flag"].asBool();
}

void Model_ModuleSwitch::switchModule(Module_Switch_ID id) {
    const std::vector<Registration> list = listBtns_[id];  // a callback may register more
    for (const Registration& entry : list) {
        // The strong reference keeps the widget alive through the notification and the callback.
        const Ref<Node> widget = entry.target.lock();
        if (!widget) continue;
        // A widget registered under ids 5 and 9 stays visible when 5 closes while 9 is open. A
        // widget without a parent follows only the id at hand.
        widget->setVisible(isOpen(id) || (widget->getParent() && hasOpenSwitch(*widget)));
        if (!entry.relayout) continue;
        // Sent for each entry with `relayout`, even if its visibility did not change, and before
        // the row itself is packed.
        NotifyCenter::getInstance().postNotify(NotifyTag::RELAYOUT_MODULEBUTTON);
        if (entry.relayoutCallBack) {
            entry.relayoutCallBack();
        } else {
            relayoutGroupWidgetsByModuleBtn(*widget);
        }
    }
}

bool Model_ModuleSwitch::hasOpenSwitch(const Node& widget) const {
    return std::ranges::any_of(listBtns_, [&](const auto& row) {
        return isOpen(row.first) && std::ranges::any_of(row.second, [&](const Registration& entry) {
                   return entry.target.is(widget);
               });
    });
}
