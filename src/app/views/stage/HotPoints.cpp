/*
 * Keeps a count, a list of widgets and an optional test for each identifier, and draws the dots
 * from them. Server tips and tests both write the same count, and each write ends in a redraw of
 * that identifier's widgets. A widget may be listed under several identifiers, so its dot depends
 * on all their counts.
 */
#include "app/views/stage/HotPoints.h"

#include <algorithm>

#include "base/Runtime.h"
#include "engine/scene/Node.h"
#include "protocol/messages/Hud.h"

namespace {

constexpr double kPassSeconds = 2;

bool lists(const std::vector<Weak<Node>>& widgets, const Node& widget) {
    return std::ranges::any_of(widgets, [&](const Weak<Node>& listed) { return listed.is(widget); });
}

}  // namespace

HotPoints& HotPoints::getInstance() {
    return gameInstance<HotPoints>();
}

void HotPoints::start() {
    endSubscriptions();
    every(kPassSeconds, guarded(&HotPoints::forceUpdateAllHotPoint));
    onNet<SM_MobileClientTip>(NetMsgID::SM_MOBILE_CLIENT_TIP, guarded([this](const SM_MobileClientTip& tip) {
                                  const auto& params = tip.getParams();
                                  if (tip.getTipType() == TipsType::hasNewMessage && params.size() >= 2)
                                      changeHotPointStatus(params[0], params[1]);
                              }));
}

void HotPoints::registerHotPointWidget(HotPointID id, Node& widget, Callback<bool()> test) {
    Entry& entry = hotPointInfo_[id];
    if (!lists(entry.widgets, widget)) entry.widgets.emplace_back(widget);
    // Without a test, the former one stays, so a second widget can join an identifier without
    // repeating it.
    if (test) entry.action = std::move(test);
    doAction_hasHotPoint(id);
}

void HotPoints::unregisterHotPointWidget(HotPointID id, const Node& widget) {
    std::erase_if(hotPointInfo_[id].widgets, [&](const Weak<Node>& listed) { return listed.is(widget); });
}

void HotPoints::unregisterChangeModule(HotPointID id) {
    hotPointInfo_[id] = {};
}

void HotPoints::changeHotPointStatus(HotPointID id, int64_t count) {
    hotPointInfo_[id].count = count;
    doAction_hasHotPoint(id);
}

bool HotPoints::hasChangeModuleStatus(HotPointID id) const {
    const auto entry = hotPointInfo_.find(id);
    return entry != hotPointInfo_.end() && entry->second.count > 0;
}

void HotPoints::doAction_hasHotPoint(HotPointID id) {
    Entry& entry = hotPointInfo_[id];
    // The loop below uses what `lock` gives without a check, so widgets that are gone must leave
    // the list first.
    std::erase_if(entry.widgets, [](const Weak<Node>& listed) { return !listed; });
    for (const Weak<Node>& listed : entry.widgets) {
        const Ref<Node> widget = listed.lock();
        // At a count of 0 the dot may still be due to another identifier: with counts 0 and 3 on
        // one widget, it stays lit.
        if (Node* dot = widget->getChildByName("img_hasNew_1"))
            dot->setVisible(entry.count > 0 || isLit(*widget));
    }
}

void HotPoints::doAction_autoChangeModule(HotPointID id) {
    Entry& entry = hotPointInfo_[id];
    // A test overwrites a server's count: 5 becomes 0 once the test says false. Without a test the
    // count stands.
    if (entry.action) entry.count = entry.action() ? 1 : 0;
    doAction_hasHotPoint(id);
}

void HotPoints::forceUpdateAllHotPoint() {
    // Each `id` is already a key, so the lookups by `[]` inside add no row during this walk.
    for (const auto& [id, entry] : hotPointInfo_) doAction_autoChangeModule(id);
}

bool HotPoints::isLit(const Node& widget) const {
    return std::ranges::any_of(hotPointInfo_, [&](const auto& row) {
        return row.second.count > 0 && lists(row.second.widgets, widget);
    });
}
