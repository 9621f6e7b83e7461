#pragma once

#include <map>
#include <optional>
#include <set>

#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/messages/Player.h"

class ServerTabFrame;

/// The limited events: a tab for each event that the server lists, in its order and with its red dots,
/// beside the event's page, made on the tab's first choice and kept until the frame closes. Add it with
/// `UIRootView::addFlowerLeaderView`; `LM_CLOSE_LIMITIY` closes it.
class limitActivityView : public Window {
public:
    /// `listID` is the tab to choose, once the server lists it; without one, the first.
    explicit limitActivityView(std::optional<int> listID = {});

    void closeView() { close(); }
    /// Null until the tab has been chosen, and for a tab without a page.
    Node* pageOf(int listID) const;

protected:
    void onOpen() override;
    void onClose() override;

private:
    void showLeftView(const Json& tabs);
    void showRedPoint(const Json& dots);
    Ref<Node> makePage(int listID);
    /// Sends what the chosen tab asks for at each choice, or at its first.
    void initShowRightView(int listID);
    void onInfoReply(ModuleID module, FuncID function, const Json& info);
    void onLimitBuyReply(FuncID function, const Json& data);
    void onVoteReply(FuncID function, const Json& data);
    void intValueChanged(const SM_IntValueChanged& change);
    /// The page of the chosen tab of that kind, while it stands.
    template <class Page>
    Page* shownPage(const void* kind) const {
        const auto page = pageOfKind_.find(kind);
        return page == pageOfKind_.end() ? nullptr : dynamic_cast<Page*>(page->second.lock().get());
    }

    std::optional<int> requested_;
    Weak<ServerTabFrame> frame_;
    std::map<int, Json> tabs_;
    std::set<int> justMade_;
    /// The page of the chosen tab of each kind, which that kind's replies fill.
    std::map<const void*, Weak<Node>> pageOfKind_;
    Json flowerEvent_;
    Json flowerCounts_;
};
