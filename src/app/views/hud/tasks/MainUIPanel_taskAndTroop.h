#pragma once

#include <set>

#include "app/views/stage/View.h"

class EscortPage;

/// The panel at the left edge. Beside the team's tab it has one of three: the tasks, the treasure-snatching
/// activity, or the information of a running feature.
class MainUIPanel_taskAndTroop : public View {
public:
    /// Of those that are active, the lowest is shown.
    enum class InfoKind { None, ServerText, Defence, Escort };

    /// Slides the whole task area out of the screen, or back in.
    void TaskAction(bool hide, bool animated = false);
    /// Fills the page of that kind; `None` closes the lowest active kind instead. `bringForward` also turns
    /// the panel to its information tab.
    void updateCommonInfo(InfoKind kind, const Json& data = {}, bool bringForward = false);
    /// The server has switched the automatic escort.
    void onAutoYabiaoChg(const Json& change);

protected:
    void onEnter() override;

private:
    /// The numbers are the tags of the tabs and of their pages.
    enum class Tab { Team = 1, Tasks, Activity, Info };

    void addPage(Tab tab, std::string_view viewName);
    void selectTab(Tab tab);
    void setStatus(Tab status);
    void followActivity();
    void slideTo(double offset);
    void onEscortInfo(const Json& message);
    InfoKind openInfo(InfoKind kind, const Json& data);
    InfoKind closeInfo();
    void showInfoPage(InfoKind kind);
    void showDefenceFight(const Json& fight);

    Ref<Node> rootView_;
    Ref<Node> tabs_;
    Ref<Node> contexts_;
    Ref<EscortPage> escort_;
    std::set<InfoKind> showInfoType_;
    /// Whether the running escort has been announced.
    bool isInitDRBC_ = false;
    double slideOffset_ = 0;
};
