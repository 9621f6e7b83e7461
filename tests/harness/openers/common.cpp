#include <fmt/core.h>

#include "app/views/common/Placing.h"
#include "app/views/common/frames/ServerTabFrame.h"
#include "app/views/common/frames/TabPage.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/common/items/ClaimRow.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "tests/harness/tour/Steps.h"

namespace {

/// A window around whatever frame it is given.
class Host : public Window {
public:
    explicit Host(Ref<Node> frame) : frame_(std::move(frame)) {}

private:
    void onOpen() override { addChild(frame_); }
    Ref<Node> frame_;
};

// Tabbed frames

/// A page of notes under a heading, which counts the times that it was shown.
class NotesPage : public View, public TabPage {
public:
    NotesPage(std::string heading, std::vector<std::string> lines)
        : heading_(std::move(heading)), lines_(std::move(lines)) {}

    void setViewFocus(bool focused) override {
        if (focused) find<Label>("lab_shown").setString(fmt::format("本次打开第{}次查看", ++shown_));
    }

private:
    void onEnter() override {
        View::onEnter();
        if (getChildrenCount() > 0) return;
        std::string xml =
            fmt::format(R"(<panel style="inset" size="100% 100%" column="12" padding="24" align="top">)"
                        R"(<text text="{}" style="heading"/>)",
                        heading_);
        for (const std::string& line : lines_) xml += fmt::format(R"(<text text="{}" width="560"/>)", line);
        xml += R"(<text name="lab_shown" style="muted"/></panel>)";
        addChild(parseLayout(xml));
    }

    std::string heading_;
    std::vector<std::string> lines_;
    int shown_ = 0;
};

struct Notes {
    int id;
    const char* title;
    std::vector<std::string> lines;
};

const std::vector<Notes>& welfareNotes() {
    static const std::vector<Notes> notes{
        {2,
         "每日签到",
         {"每日登录即可签到一次，累计签到可领取额外奖励。", "本月已签到12天，再签到3天可领取坐骑碎片。"}},
        {10, "每日活跃", {"完成日常任务获得活跃度，活跃度达到20、50、100可开启宝箱。", "今日活跃度：45/100"}},
        {3, "在线奖励", {"今日在线满10分钟、30分钟、60分钟可领取奖励。", "今日已在线：00:42:16"}},
        {6, "礼包兑换", {"在此输入礼包码，兑换专属奖励。", "礼包码可在官方论坛活动中获得。"}},
        {4, "离线经验", {"离线期间角色会继续修炼，上线后可领取离线经验。", "可领取离线经验：186万"}},
    };
    return notes;
}

}  // namespace

/// A reward hall whose tabs come as a server would list them. `with` holds the tab to open first.
TOUR_CALL(serverTabs) {
    const auto frame = make<ServerTabFrame>(ServerTabOptions{.scrollsToChoice = true});
    frame->setTitle("frame/title-welfare");
    frame->setPageMaker(unowned([](int id) -> Ref<Node> {
        for (const Notes& notes : welfareNotes()) {
            if (notes.id == id) return make<NotesPage>(notes.title, notes.lines);
        }
        return nullptr;
    }));
    frame->setRequestedTab(with.asInt(-1));
    UIRootView::addGeneralView(make<Host>(frame));
    std::vector<ServerTab> tabs;
    for (const Notes& notes : welfareNotes()) tabs.push_back({notes.id, notes.title});
    tabs.push_back({12, "实名认证"});  // listed, without a page of its own
    frame->setTabs(tabs);
    frame->setRedPoint(10, true);
    frame->setRedPoint(3, true);
}

/// A guild window that offers the tabs that `with` lists, in that order.
TOUR_CALL(offeredTabs) {
    const auto frame = make<Widget_CommonTabViewBackground>(true, false, Size{864, 509});
    frame->setTitle("frame/title-guild");
    std::vector<TabInfo> tabs;
    const std::vector<Notes> pages{
        {0,
         "行会列表",
         {"听雪楼  会长：青衫旧梦  成员48/50", "赤焰盟  会长：北岭孤鸿  成员45/50",
          "云外阁  会长：墨染青山  成员39/50"}},
        {1, "成 员", {"青衫旧梦  会长  在线", "柳如烟  副会长  2小时前", "一剑霜寒  精英  在线"}},
        {2, "申 请", {"踏雪寻梅 申请加入行会", "半盏流年 申请加入行会"}},
        {3, "仓 库", {"行会仓库中共有36件装备，贡献值可兑换。"}},
        {4, "活 动", {"行会首领：每日20:00开启", "行会押镖：每日14:00至16:00", "行会农场：全天开放"}},
    };
    for (const Notes& page : pages) {
        tabs.push_back({.id = page.id, .title = page.title, .createHandler = unowned([page]() -> Ref<Node> {
                                                                return make<NotesPage>(page.title,
                                                                                       page.lines);
                                                            })});
    }
    frame->reloadTabInfo(tabs);
    std::vector<int> offered;
    for (const Json& id : with) offered.push_back(id.asInt());
    frame->showTabs(offered);
    UIRootView::addGeneralView(make<Host>(frame));
}

// Reward rows

namespace {

/// A recharge ladder: its steps come back unclaimed first, then claimed, and a claim turns its row once the
/// "server" has answered.
class LadderWindow : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="660 560" lab_title.text="累计充值">
              <button name="btn_close" style="close" right="6" top="5"/>
              <text name="lab_total" left="36" top="60" style="caption"/>
              <list name="list_rows" size="620 440" left="20" bottom="20" gap="6"/>
            </include></panel>)"));
        find("btn_close").onClick(Sound::Close, guarded(&LadderWindow::close));
        find<Label>("lab_total").setString(fmt::format("活动期间已累计充值{}元", kRecharged));
        steps_ = Json::parse(R"([
            {"idx": 1, "checkValue": 6, "award": [{"id": 142, "num": 60}, {"id": 406, "num": 5}]},
            {"idx": 2, "checkValue": 30, "award": [{"id": 142, "num": 300}, {"id": 501, "num": 2}]},
            {"idx": 3, "checkValue": 98, "award": [{"id": 195, "num": 1}, {"id": 406, "num": 20}, {"id": 141, "num": 500000}]},
            {"idx": 4, "checkValue": 198, "award": [{"id": 8902, "num": 1}, {"id": 142, "num": 1000}]},
            {"idx": 5, "checkValue": 328, "award": [{"id": 26501, "num": 1}, {"id": 501, "num": 5}]},
            {"idx": 6, "checkValue": 648, "award": [{"id": 26401, "num": 1}]}])");
        flags_ = Json::parse(R"([{"idx": 1, "btnflag": 3}, {"idx": 2, "btnflag": 2}, {"idx": 3, "btnflag": 2},
                                 {"idx": 4, "btnflag": 1}, {"idx": 5, "btnflag": 1}])");
        showRows();
    }

    void showRows() {
        auto& list = find<ListView>("list_rows");
        list.removeAllItems();
        for (const ClaimRow::Rung& rung : ClaimRow::ladder(steps_, flags_)) {
            const int idx = rung.step["idx"].asInt();
            ClaimRow& row = list.pushBackItem(make<ClaimRow>());
            row.setName(fmt::format("row_{}", idx));
            row.find<Label>("lab_desc")
                .setString(fmt::format("累计充值{}元", rung.step["checkValue"].asInt()));
            row.setProgress(kRecharged, rung.step["checkValue"].asInt64());
            row.setPrizes(Prize::listFrom(rung.step["award"]));
            row.setLook(rung.flag == 1   ? ClaimLook::Go
                        : rung.flag == 2 ? ClaimLook::Claim
                                         : ClaimLook::Claimed);
            row.onGo(unowned([] { showTip("前往充值"); }));
            row.onClaim(guarded([this, idx] { after(0.3, guarded([this, idx] { claimed(idx); })); }));
        }
    }

    /// As the server's next change would say.
    void claimed(int idx) {
        for (Json flag : flags_) {
            if (flag["idx"] == idx) flag.set("btnflag", 3);
        }
        showTip("领取成功");
        showRows();
    }

    static constexpr int kRecharged = 120;
    Json steps_;
    Json flags_;
};

}  // namespace

TOUR_CALL(claimLadder) {
    UIRootView::addGeneralView(make<LadderWindow>());
}

#include "app/views/common/doll/AvatarString.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/harness/tour/Steps.h"

#include <map>
#include <set>

namespace {

// RoleFigure: the player's doll, a castle's holders from their records, a vacant post and a hero.
class FigureGallery : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="900 520" lab_title.text="人物形象">
              <node row="12" left="20" right="20" top="64" bottom="20">
                <repeat as="key caption" values="self,本人 | chief,城主 | manager,副城主 | hero,英雄">
                  <panel name="{key}" style="inset" size="204 420">
                    <sprite picture="figure/backdrop" at="50% 216" scale="0.72"/>
                    <node name="figure" at="50% 218" scale="0.72"/>
                    <text name="name" top="12" font-size="20"/>
                    <text text="{caption}" style="caption" bottom="16"/>
                  </panel>
                </repeat>
              </node>
            </include></panel>)"));
        figureIn("self").showLook(FigureLook::ofMainPlayer());
        find<Label>("self/name").setString(MainPlayerModel::getInstance().getName());
        showHolder("chief", "墨尘|1|1|3301|3402|374|8903|8902");
        showHolder("manager", "");
        const FigureLook hero{.sex = Sex::FEMALE, .hair = 2, .weapon = 3311, .wing = 375};
        figureIn("hero").showLook(hero, kHeroLayers);
        find<Label>("hero/name").setString("青鸾");
    }

    RoleFigure& figureIn(const std::string& stand) { return find(stand + "/figure").add<RoleFigure>(); }

    void showHolder(const std::string& stand, std::string_view record) {
        const std::optional<AvatarString> holder = AvatarString::parse(record);
        find<Label>(stand + "/name").setString(holder ? holder->name : "虚位以待");
        if (holder) return figureIn(stand).showLook(holder->look, kAvatarLayers);
        find(stand + "/figure").addChild(make<Sprite>("equip8000.png")).setOpacity(60);
    }
};

// ItemGrid and PendingTap: a bag in pages of 16 with the pieces of other careers at its end, and a store in
// pages of 36. One tap waits for both: a single tap shows the piece, a double one moves it across.
class GridGallery : public Window {
    static constexpr int kBagGrid = 1, kStoreGrid = 2, kBagCells = 48, kStoreCells = 72;

    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="900 540" lab_title.text="寄存">
              <node row="16" align="top" left="20" right="20" top="60" bottom="20">
                <node column="8">
                  <text text="背包" style="caption"/>
                  <panel style="inset" size="348 348"><node name="bag" size="332 332"/></panel>
                </node>
                <node column="8">
                  <text text="仓库" style="caption"/>
                  <panel style="inset" size="448 448"><node name="store" size="432 432"/></panel>
                </node>
              </node>
            </include></panel>)"));
        taps_ = make<PendingTap>(*this);
        bag_ = makeGrid("bag", {.columns = 4, .pageSize = 16}, kBagGrid);
        store_ = makeGrid("store", {.columns = 6, .pitch = 72, .pageSize = 36}, kStoreGrid);
        // Pieces for another career stand at the end, in their order, as a hero's bag shows them.
        const MainPlayerModel& player = MainPlayerModel::getInstance();
        std::vector<int> fits, others;
        for (int pos = 0; pos < kBagCells; ++pos) {
            const Ref<ItemInfo> item = player.getBagItemInfoWithPos(pos);
            (item && !item->suits(player.getCareer(), player.getSex()) ? others : fits).push_back(pos);
        }
        fits.insert(fits.end(), others.rbegin(), others.rend());
        for (int pos = kBagCells; pos < kBagCells + 10; ++pos) {
            if (const Ref<ItemInfo> item = player.getBagItemInfoWithPos(pos))
                inStore_[pos - kBagCells] = item;
        }
        bag_->setCellPositions(fits);
        bag_->reloadData(kBagCells);
        store_->reloadData(kStoreCells);
    }

    Ref<ItemGrid> makeGrid(const char* holder, ItemGridLook look, int grid) {
        ItemGrid& made = ItemGrid::in(find(holder), look);
        made.setName(std::string(holder) + "Grid");
        made.shareTaps(taps_, grid);
        made.onFillCell(guarded([this, grid](int pos) { return GridCell{.item = itemAt(grid, pos)}; }));
        made.onItemTapped([](int, const Ref<ItemInfo>& item) {
            ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(
                ItemDetailRequest::forMainPlayer(item));
        });
        made.onItemDoubleTapped(
            guarded([this, grid](int pos, const Ref<ItemInfo>&) { moveAcross(grid, pos); }));
        return made;
    }

    Ref<ItemInfo> itemAt(int grid, int pos) const {
        const auto& side = grid == kBagGrid ? inBag_ : inStore_;
        const auto found = side.find(pos);
        if (found != side.end()) return found->second;
        return grid == kBagGrid && !moved_.contains(pos)
                   ? MainPlayerModel::getInstance().getBagItemInfoWithPos(pos)
                   : nullptr;
    }

    void moveAcross(int grid, int pos) {
        const Ref<ItemInfo> item = itemAt(grid, pos);
        if (!item) return;
        if (grid == kBagGrid) {
            moved_.insert(pos);
            inBag_.erase(pos);
            inStore_[firstFree(inStore_, kStoreCells)] = item;
        } else {
            inStore_.erase(pos);
            moved_.erase(pos);
            inBag_[pos % kBagCells] = item;
        }
        bag_->updateCells();
        store_->updateCells();
    }

    static int firstFree(const std::map<int, Ref<ItemInfo>>& side, int cells) {
        for (int pos = 0; pos < cells; ++pos) {
            if (!side.contains(pos)) return pos;
        }
        return cells - 1;
    }

    Ref<PendingTap> taps_;
    Ref<ItemGrid> bag_, store_;
    std::map<int, Ref<ItemInfo>> inBag_, inStore_;
    std::set<int> moved_;
};

}  // namespace

TOUR_CALL(figureGallery) {
    UIRootView::addDialog(make<FigureGallery>());
}

TOUR_CALL(gridGallery) {
    UIRootView::addDialog(make<GridGallery>());
}
