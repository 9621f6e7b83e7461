#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/Owner.h"

/// The device's preferences: one file in the data folder that only the user can read. A change is written by
/// `flush`, or else in the next step. A file that is damaged is set aside, never overwritten.
class UserDefault : public Owner {
public:
    static UserDefault& getInstance();

    UserDefault();
    ~UserDefault() override;

    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;
    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    double getDoubleForKey(std::string_view key, double fallback = 0) const;
    bool getBoolForKey(std::string_view key, bool fallback = false) const;

    void setStringForKey(std::string_view key, std::string_view value) { set(key, value); }
    void setIntegerForKey(std::string_view key, int value) { set(key, value); }
    void setDoubleForKey(std::string_view key, double value) { set(key, value); }
    void setBoolForKey(std::string_view key, bool value) { set(key, value); }
    void deleteValueForKey(std::string_view key) { set(key, Json()); }

    /// False when the file could not be written; the values are kept, and tried again at the next change.
    bool flush();

private:
    void set(std::string_view key, const Json& value);
    void load();
    bool setAside() const;

    std::string path_;
    Json values_ = Json::object();
    bool changed_ = false;
    bool mayWrite_ = true;
    Handle pendingFlush_;
};
