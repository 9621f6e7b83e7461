#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "core/Listening.h"

/// What a dungeon chapter or stage asks of the player, by `needlvtype`.
enum class NeedLevelType {
    NEED_LEVEL_TYPE_PLAYER_LEVEL = 1,
    NEED_LEVEL_TYPE_READY_HERO_LEVEL = 2,
    NEED_LEVEL_TYPE_READY_HERO_TRAINING_LEVEL = 3,
    NEED_LEVEL_TYPE_TOTAL_HERO_LEVEL = 4,
    NEED_LEVEL_TYPE_TOTAL_HERO_TRAINING_LEVEL = 5,
};

/// The screen that the controller draws through. Every call comes while the screen is registered.
class SingleCopyWidget {
public:
    virtual ~SingleCopyWidget() = default;

    virtual void createItem_mainCopy_baseinfo() = 0;
    virtual void onRefresh_mainCopy_info(int chapter) = 0;
    virtual void onRefresh_subCopy_info(int copyid, bool force) = 0;
    virtual void onRefresh_subCopy_info_inMainCopy(int chapter, int copyid) = 0;
    virtual void onRefresh_mainCopy_hardInfo(const Json& list) = 0;
    virtual void onRecv_allcopyStarInfo(const Json& list) = 0;
    virtual void doAction_showHotPoint(const Json& reply) = 0;
    /// Items as {idx, num}; the button as {enabled, name}.
    virtual void doAction_showBoxItems(const Json& items, const Json& button) = 0;
    virtual void doAction_autoOpen(int chapter, std::optional<int> copyid) = 0;
    virtual void doAction_autoOpenHard(int chapter, bool openDialog) = 0;

    virtual int getMyHeroLevel() const = 0;
    virtual int getMyHeroTrainLevel() const = 0;
    virtual int getMyHeroTotalLevel() const = 0;
    virtual int getMyHeroTotalTrainLevel() const = 0;

    /// The stage (or on the abyss tab the chapter) asked for; none for no request.
    virtual std::optional<int> willOpenFrameID() const = 0;
    virtual bool willOpenFrameModel() const = 0;
    /// Chapter × 100 + stage position; 0 for none.
    virtual int lastTargetID() const = 0;
};

/// The single-player dungeon's state and requests. A screen takes the one instance while it is open and
/// the controller hears the module's replies exactly as long; the static requests need no instance. The
/// chapter configuration and the player's progress belong to the character, so they end with the game.
class SingleCopy_Controller : public Model {
public:
    static constexpr int kMaxPhysical = 120;
    static constexpr int kInvitationItem = 474;

    struct StageRef {
        Json conf;
        Json progress;
    };

    static SingleCopy_Controller& getInstance();
    static SingleCopy_Controller* instance();
    static void releaseInstance();

    void addNotifyWidget(SingleCopyWidget* widget) { widget_ = widget; }
    bool isNotifyWidget(const SingleCopyWidget* widget) const { return widget_ == widget; }
    void removeNotifyWidget(const SingleCopyWidget* widget) {
        if (widget_ == widget) widget_ = nullptr;
    }

    /// Chapter configurations by number, as the server has sent them.
    static const std::map<int, Json>& configurations();
    static bool hasConfiguration() { return !configurations().empty(); }

    bool isLockMainCopy(int chapter) const { return chapter > curMainCopyID_; }
    bool isLockSubCopy(int chapter, int copyid) const;
    bool isLockSubCopyBySubCopyID(int copyid) const;
    bool isLockMainCopyHard(int chapter) const { return chapter >= lastOpenStage_; }
    /// Searches every chapter; none when nothing is known of it.
    std::optional<StageRef> getCopyInfoBySubCopyID(int copyid) const;
    Json getUserSubCopyInfo(int chapter, int copyid) const;
    Json getUserMainCopyInfo(int chapter) const;
    Json getStaticSubCopyInfo(int chapter, int copyid) const;
    Json getStaticMainCopyInfo(int chapter) const;
    Json getCurMainCopyInfo() const { return getStaticMainCopyInfo(curMainCopyID_); }
    Json getUserMainCopyHardInfo(int chapter) const;
    /// Calls `visitor` (chapter configuration, stage configuration, chapter progress, stage progress) for
    /// each stage of a configured chapter, in order.
    void doWalk_action(
        int chapter, const Callback<void(const Json&, const Json&, const Json&, const Json&)>& visitor) const;
    /// Whether the chapter's progress has arrived, so that its stage records are kept.
    bool hasUserMainCopy(int chapter) const;
    int curMainCopyID() const { return curMainCopyID_; }
    int lastOpenStage() const { return lastOpenStage_; }
    const Json& allChgInfo_hard() const { return allChgInfo_hard_; }

    /// Whether the registered screen's player meets a requirement of kinds 1 to 5; `unknownMet` is the answer
    /// for any other kind.
    bool isRequirementMet(const Json& record, bool unknownMet) const;
    /// The measure that a requirement kind compares with its level; none for a kind outside 1 to 5.
    std::optional<int> measureOf(int needlvtype) const;

    void postMsg_query_baseInfo();
    static void postMsg_query_AllMainHardCopyInfos();
    void postMsg_query_lastMainCopyID();
    void postMsg_query_mainCopyInfo(int chapter);
    static void postMsg_query_entryCopy(int copyid);
    static void postMsg_query_entryHardCopy(int copyid);
    static void postMsg_query_entryHardCopyEx(int chapter);
    static void postMsg_query_entryBatchCopy(int copyid, int times);
    static void postMsg_query_openBox(int chapter, int box);
    static void postMsg_exitCopy();
    static void postMsg_hotPoint();
    static void postMsg_buyPhysical();
    static void postMsg_buyInvivation();

    SingleCopy_Controller();

private:
    void onRecvJsonMsg(FuncID function, const Json& reply);
    void onCurStage(const Json& reply);
    void openRequested(int requested);
    void openCurrent(int curcopyid);

    SingleCopyWidget* widget_ = nullptr;
    int curMainCopyID_ = 0;
    int lastOpenStage_ = 0;
    Json allChgInfo_hard_;
};
