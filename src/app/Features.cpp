/*
 * Keeps the tables through which areas register callbacks and others call them by key. Lookups go
 * through rowOf, which copies the row, so a callback may register or replace rows while it runs. A
 * missing key gives an empty row, and the callers invoke it without a check, so they depend on an
 * empty Callback being callable.
 */
#include "app/Features.h"

#include "base/Runtime.h"
#include "engine/scene/Node.h"

namespace {

/// The row of `key`, or an empty one. A copy, since running a row may change the table.
template <class Table, class Key>
typename Table::mapped_type rowOf(const Table& table, const Key& key) {
    const auto found = table.find(key);
    return found == table.end() ? typename Table::mapped_type() : found->second;
}

}  // namespace

Features& Features::getInstance() {
    return appInstance<Features>();
}

void Features::addOpener(PanelID panel, Opener opener) {
    openers_[panel] = std::move(opener);
}

Features::Opener Features::opener(PanelID panel) const {
    return rowOf(openers_, panel);
}

void Features::addPushedView(ModuleID module, FuncID function, Action show) {
    pushedViews_[{module, function}] = std::move(show);
}

void Features::showPushedView(ModuleID module, FuncID function, const Json& data) const {
    rowOf(pushedViews_, ModuleFunction{module, function})(data);
}

void Features::addTest(std::string name, Callback<bool()> test) {
    tests_[std::move(name)] = std::move(test);
}

bool Features::test(std::string_view name) const {
    return rowOf(tests_, name)();
}

void Features::addProgress(std::string name, Callback<Progress()> progress) {
    progress_[std::move(name)] = std::move(progress);
}

Progress Features::progress(std::string_view name) const {
    return rowOf(progress_, name)();
}

void Features::addView(std::string name, ViewFactory factory) {
    views_[std::move(name)] = std::move(factory);
}

Ref<Node> Features::createView(std::string_view name, const Json& arguments) const {
    return rowOf(views_, name)(arguments);
}

void Features::addAction(std::string name, Action action) {
    actions_[std::move(name)] = std::move(action);
}

void Features::run(std::string_view name, const Json& arguments) const {
    rowOf(actions_, name)(arguments);
}

void Features::addHook(Moment moment, Callback<> hook) {
    // Hooks are appended, unlike the other rows, so adding the same hook twice runs it twice.
    hooks_[moment].push_back(std::move(hook));
}

void Features::runHooks(Moment moment) const {
    // The loop runs over a copy of the list. A hook added for this moment meanwhile first runs the
    // next time.
    for (const Callback<>& hook : rowOf(hooks_, moment)) hook();
}

void* Features::findProvider(const void* key) const {
    const Provider provider = rowOf(providers_, key);
    // The weak reference tells whether the provider still lives; the bare interface pointer
    // cannot, and would dangle after its end. The pointer is kept separately because the cast to
    // the interface may shift the address.
    return provider.object ? provider.interface : nullptr;
}
