#pragma once

#include <optional>

#include "app/models/CacheFamily.h"

/// The runes, their book and their exchange shop. The maps and the list start empty.
class RuneCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    /// A map by position. Each rune has gained `NeedLv`, the level that unlocks its position.
    Json getRuneListInfo() const { return runeListTb_; }
    Json getRuneInfoWithPos(int position) const { return runeListTb_[position]; }
    std::optional<int> getRuneMaxLv() const { return runeMaxLv_; }
    /// A map by `RuneID`.
    Json getRuneBookListInfo() const { return runeBooKListTb_; }
    Json getBookRuneInfoWithID(int runeID) const { return runeBooKListTb_[runeID]; }
    /// The rows of every shop reply so far.
    Json getRuneShopList() const { return runeShopListTb_; }

private:
    void onCreate() override;
    void updateConfig(const Json& config);
    void fileRune(const Json& reply);
    void appendShopRows(const Json& rows);

    std::optional<int> runeMaxLv_;
    Json needLvTb_;
    Json runeListTb_ = Json::object();
    Json runeBooKListTb_ = Json::object();
    Json runeShopListTb_ = Json::array();
};
