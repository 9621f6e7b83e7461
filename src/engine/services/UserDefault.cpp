/*
 * Keeps preferences as one Json object in memory, loaded at construction and written back as a
 * whole. `set` marks a change and schedules `flush`, so several changes can share one write. The
 * path is fixed at construction, so the data folder must be set before first use.
 */
#include "engine/services/UserDefault.h"

#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/services/FileUtils.h"

UserDefault& UserDefault::getInstance() {
    return appInstance<UserDefault>();
}

UserDefault::UserDefault() : path_(FileUtils::getInstance().dataPath("preferences.json")) {
    load();
}

UserDefault::~UserDefault() {
    // Writes what a scheduled flush has not yet saved.
    flush();
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view fallback) const {
    return values_[key].asText(fallback);
}

int UserDefault::getIntegerForKey(std::string_view key, int fallback) const {
    return values_[key].asInt(fallback);
}

double UserDefault::getDoubleForKey(std::string_view key, double fallback) const {
    return values_[key].asReal(fallback);
}

bool UserDefault::getBoolForKey(std::string_view key, bool fallback) const {
    return values_[key].asBool(fallback);
}

bool UserDefault::flush() {
    pendingFlush_.cancel();
    if (!changed_) return true;
    // A failed write leaves `changed_` set, so a later flush tries again.
    changed_ = !mayWrite_ || !Disk::writeAtomically(path_, values_.dump());
    if (changed_) Log::warning("cannot write {}", path_);
    return !changed_;
}

void UserDefault::set(std::string_view key, const Json& value) {
    const Json former = values_[key];
    // The kind is compared too, so a value stored under another kind is still replaced.
    if (former.kind() == value.kind() && former == value) return;
    values_.set(key, value);
    changed_ = true;
    if (!pendingFlush_.isLive()) pendingFlush_ = after(0, guarded(&UserDefault::flush));
}

void UserDefault::load() {
    if (!Disk::isFile(path_)) return;
    const Json stored = Json::parse(Disk::read(path_).value_or(""));
    if (stored.isObject()) {
        values_ = stored;
    } else {
        // If the damaged file could not be moved away, writing stays off for good, so that it is
        // not overwritten.
        mayWrite_ = setAside();
    }
}

bool UserDefault::setAside() const {
    std::string aside = path_ + ".damaged";
    // `move` replaces its target, so a free name is sought: ".damaged", then ".damaged2",
    // ".damaged3".
    for (int number = 2; Disk::isFile(aside); ++number) aside = fmt::format("{}.damaged{}", path_, number);
    Log::warning("the preferences are damaged; keeping them as {}", aside);
    return Disk::move(path_, aside);
}
