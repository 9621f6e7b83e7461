#pragma once

#include <optional>

#include "app/models/SingleCopy_Controller.h"
#include "app/views/stage/Window.h"

class SM_IntValueChanged;
class SingleCopyAbyssTab;
class SingleCopyChapterList;
class SingleCopyStagePanel;
class SingleCopyStarPanel;

/// The single-player dungeon: the chapters in one row, each unfolding its stages beside it, and the stage
/// panel of the stage tapped. The controller sends every request and decides where the screen opens; the
/// screen draws through the controller's calls, and owns a part for each of its pages: the chapter list,
/// the stage panel, the star panel and the abyss tab.
class View_SingleCopy : public Window, public SingleCopyWidget {
public:
    static constexpr float kRowHeight = 330;
    static constexpr float kUnfoldSpeed = 2048;
    static constexpr float kFoldedWidth = 2;
    static constexpr float kCardGap = 6;

    View_SingleCopy(std::optional<int> frameID, bool hard, std::optional<int> lastTarget);
    ~View_SingleCopy() override;
    static Ref<View_SingleCopy> create(std::optional<int> frameID, bool hard = false,
                                       std::optional<int> lastTarget = {});

    /// The labels of a chapter's or a stage's requirement; whether it is met.
    static bool fillRequirement(Node& card, const Json& record, bool chapter,
                                const SingleCopy_Controller& ctrl);
    /// The title and number of a chapter or abyss card.
    static void updateIndexInfo(Node& card, int chapter);
    /// The locked or open look of a chapter or stage card.
    static void updateLockInfo(Node& card, bool locked);

    void createItem_mainCopy_baseinfo() override;
    void onRefresh_mainCopy_info(int chapter) override;
    void onRefresh_subCopy_info(int copyid, bool force) override;
    void onRefresh_subCopy_info_inMainCopy(int chapter, int copyid) override;
    void onRefresh_mainCopy_hardInfo(const Json& list) override;
    void onRecv_allcopyStarInfo(const Json& list) override;
    void doAction_showHotPoint(const Json& reply) override;
    void doAction_showBoxItems(const Json& items, const Json& button) override;
    void doAction_autoOpen(int chapter, std::optional<int> copyid) override;
    void doAction_autoOpenHard(int chapter, bool openDialog) override;

    int getMyHeroLevel() const override;
    int getMyHeroTrainLevel() const override;
    int getMyHeroTotalLevel() const override;
    int getMyHeroTotalTrainLevel() const override;

    std::optional<int> willOpenFrameID() const override { return willOpenFrameID_; }
    bool willOpenFrameModel() const override { return willOpenFrameModel_; }
    int lastTargetID() const override { return lastTargetID_; }

    void doAction_switchPanel(int panel);
    void chooseTab(bool hard);
    /// The lock look of an abyss card, which also turns its open button off.
    static void updateLockInfoEx(Node& card, bool locked);
    /// The abyss entry dialog of a chapter.
    void open_subHardCopyDialogEx(int chapter);
    /// The same for a single stage's abyss run.
    void open_subHardCopyDialog(int copyid);
    static void setTipsInfo(std::string text);
    static void setGotoShopViewDialog(std::string text, int itemID);
    static void buyPhysicalDialog(std::string text);
    void open_mainCopy(int tag, bool animate);
    /// Whether rows are still unfolding or folding.
    bool isAnimating() const;
    /// The stage on the stage panel; none before the first.
    std::optional<int> shownStage() const;

    /// For the pages.
    SingleCopy_Controller& controller() const { return *ctrl_; }
    /// Shows a stage that is open on the stage panel.
    void doAction_HitSubCopyPanel(int copyid);

protected:
    void onOpen() override;
    void onClose() override;

private:
    void showPhysical(int value);
    void showInvitations();
    void onIntValueChanged(const SM_IntValueChanged& change);

    std::optional<int> willOpenFrameID_;
    bool willOpenFrameModel_ = false;
    int lastTargetID_ = 0;
    /// Held, so that it outlives a newer screen's release of the one instance.
    Ref<SingleCopy_Controller> ctrl_;
    Ref<SingleCopyChapterList> chapters_;
    Ref<SingleCopyStagePanel> stagePanel_;
    Ref<SingleCopyStarPanel> starPanel_;
    Ref<SingleCopyAbyssTab> abyss_;
};
