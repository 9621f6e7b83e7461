/*
 * Follows the player's titles through three messages: a full list replaces the map of end times,
 * and single additions and removals adjust it. Title descriptions arrive separately as JSON text
 * in the client configuration.
 */
#include "app/models/TitleCache.h"

#include "app/models/JsonMaps.h"
#include "protocol/UiEnums.h"
#include "protocol/messages/Hud.h"
#include "protocol/messages/Status.h"

void TitleCache::onCreate() {
    onNet<SM_TitleList>(NetMsgID::SM_TITLE_LIST, &TitleCache::onRecvTitleListInfo);
    onNet<SM_TitleAdd>(NetMsgID::SM_TITLE_ADD, &TitleCache::onAddTitle);
    onNet<SM_TitleDel>(NetMsgID::SM_TITLE_DEL, &TitleCache::onDeleteTitle);
    onNet<SM_ClientConfig>(NetMsgID::SM_CLIENT_CONFIG, &TitleCache::onRecvClientConfigInfo);
}

// End times are not compared with the clock, so a title stays owned until the server removes it or
// sends a list without it.
std::optional<TitleState> TitleCache::getTitleState(int titleID) const {
    const auto found = titleStateInfo_.find(titleID);
    if (found == titleStateInfo_.end()) return std::nullopt;
    return TitleState{titleID, found->second};
}

void TitleCache::onRecvTitleListInfo(const SM_TitleList& list) {
    titleStateInfo_.clear();
    for (const auto& title : list.getTitleInfoVec()) titleStateInfo_[title.getTitleID()] = title.getEndTime();
}

// Adding a title already owned just replaces its end time.
void TitleCache::onAddTitle(const SM_TitleAdd& title) {
    titleStateInfo_[title.getTitleID()] = title.getEndTime();
}

void TitleCache::onDeleteTitle(const SM_TitleDel& title) {
    titleStateInfo_.erase(title.getTitleID());
}

void TitleCache::onRecvClientConfigInfo(const SM_ClientConfig& config) {
    // The message also carries other kinds of configuration, which must not reach the title
    // fields.
    if (config.getType() != ClientConfigType::title) return;
    titleConfigInfo_ = Json::parse(config.getConfigStr());
    fileRows(singleTitleInfo_, titleConfigInfo_, "id");
}
