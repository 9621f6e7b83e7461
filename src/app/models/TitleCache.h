#pragma once

#include <map>
#include <optional>

#include "app/models/CacheFamily.h"

class SM_ClientConfig;
class SM_TitleAdd;
class SM_TitleDel;
class SM_TitleList;

struct TitleState {
    int id = 0;
    /// Seconds since the epoch; 0 for a title that never ends.
    int64_t endTime = 0;
};

/// The titles that exist, and those that the player owns.
class TitleCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    /// Nothing unless the player owns the title.
    std::optional<TitleState> getTitleState(int titleID) const;
    /// The list that the server sent last.
    Json getTitleConfigInfo() const { return titleConfigInfo_; }
    /// A map by `id` of every title that was ever listed.
    Json getAllTitleInfo() const { return singleTitleInfo_; }
    Json getSingleTitleInfo(int titleID) const { return singleTitleInfo_[titleID]; }

private:
    void onCreate() override;
    void onRecvTitleListInfo(const SM_TitleList& list);
    void onAddTitle(const SM_TitleAdd& title);
    void onDeleteTitle(const SM_TitleDel& title);
    void onRecvClientConfigInfo(const SM_ClientConfig& config);

    /// The end time of each owned title.
    std::map<int, int64_t> titleStateInfo_;
    Json titleConfigInfo_;
    Json singleTitleInfo_ = Json::object();
};
