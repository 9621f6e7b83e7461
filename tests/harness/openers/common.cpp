#include <fmt/core.h>

#include "app/ConstTexts.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/lists/MedalRow.h"
#include "app/views/common/lists/SortHeader.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/common/pushed/ResultDialog.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "core/ActionLink.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "protocol/messages/Local.h"
#include "tests/harness/tour/Steps.h"

namespace {

// Lists: a ranking with medals beside a guild's members, sorted by a header.

struct Ranked {
    std::string name;
    std::string guild;
    int score;
};

struct Member {
    std::string name;
    int title;  // 1 the chief, 2 a deputy, 3 a member
    int level;
    int job;
    int offlineMinutes;
};

/// At 1,000 rankings and more the list scrolls as lightly as at ten.
class ListsHost : public Window {
public:
    explicit ListsHost(int rankings) {
        const char* names[] = {"青衫旧梦", "北岭孤鸿", "一剑霜寒", "半盏流年", "月下听箫",
                               "墨染青山", "踏雪寻梅", "长风破浪", "柳如烟",   "苏小暖"};
        const char* guilds[] = {"听雪楼", "赤焰盟", "云外阁", "无"};
        for (int i = 0; i < rankings; ++i) {
            ranked_.push_back({i < 10 ? names[i] : fmt::format("{}{}", names[i % 10], i / 10), guilds[i % 4],
                               58620 - 517 * i});
        }
        members_ = {{"云中客", 1, 62, 1, 0},
                    {"柳如烟", 2, 58, 2, 0},
                    {"苏小暖", 3, 41, 3, 35},
                    {"铁牛", 3, 47, 1, 1500},
                    {"白露横江", 3, 53, 2, 4}};
    }

private:
    void onOpen() override {
        auto& frame = add<CommonViewBackground>(
            FrameConfig{.frameSize = Size{760, 380}, .pathTitle = "frame/title-ranking"});
        frame.content().addChild(parseLayout(R"(<node>
          <panel style="inset" size="300 380" left="0" top="0">
            <panel style="header" size="100% 32" top="0"><text text="名次" style="caption" at="34 50%"/>
              <text text="玩家" style="caption" at="130 50%"/><text text="战力" style="caption" at="250 50%"/></panel>
            <node name="list_ranking" size="100% 340" top="36"/>
          </panel>
          <panel style="inset" size="444 380" right="0" top="0">
            <panel style="header" size="100% 32" top="0">
              <text text="成员" style="caption" at="60 50%"/>
              <repeat as="key label x" values="pos,职位,168 | level,等级,238 | job,职业,308 | online,状态,384">
                <node name="btn_sort_{key}" size="64 32" at="{x} 50%" anchor="center">
                  <text text="{label}" style="caption" at="24 50%"/>
                  <sprite name="img_up" picture="list/sort-up" at="52 50%" visible="false"/>
                  <sprite name="img_down" picture="list/sort-down" at="52 50%" visible="false"/>
                </node>
              </repeat>
            </panel>
            <node name="list_members" size="100% 308" top="36"/>
            <text name="lab_member_count" style="muted" right="12" bottom="6"/>
          </panel>
        </node>)"));

        Node& page = frame.content();
        Node& rankingHolder = page.find("list_ranking");
        Ref<Node> rankRow = loadLayout("sns_item_bg");
        rankRow->setContentSize({rankingHolder.getContentSize().width, rankRow->getContentSize().height});
        ranking_ = StripedList::in(rankingHolder, rankRow, {.firstStriped = 2});
        ranking_->onFillRow(guarded(&ListsHost::drawRanked));
        ranking_->reload(static_cast<int>(ranked_.size()));

        Node& memberHolder = page.find("list_members");
        Ref<Node> memberRow = loadLayout("FriendRelated/related_item_bg");
        memberRow->setContentSize({memberHolder.getContentSize().width, memberRow->getContentSize().height});
        memberList_ = StripedList::in(memberHolder, memberRow);
        memberList_->onFillRow(guarded(&ListsHost::drawMember));

        std::vector<Ref<Node>> headers;
        for (const char* key : {"pos", "level", "job", "online"})
            headers.push_back(&page.find(fmt::format("btn_sort_{}", key)));
        header_ = SortHeader::over(page, headers, SortHeader::Rule::DownFirst);
        header_->reverse(0);
        header_->onSort(guarded(&ListsHost::sortMembers));
        header_->show(3, SortHeader::Arrow::Up);
        sortMembers(3, true);
        page.find<Label>("lab_member_count").setString(fmt::format("{}/100", members_.size()));
    }

    static std::string offlineText(int minutes) {
        constexpr int kHour = 60, kDay = 24;
        if (minutes == 0) return "在线";
        if (minutes < kHour) return fmt::format("离线{}分钟", minutes);
        const int hours = (minutes + kHour - 1) / kHour;
        return hours < kDay ? fmt::format("离线{}小时", hours) : fmt::format("离线{}天", hours / kDay);
    }

    static Node& contentOf(Node& row, std::string_view xml) {
        if (Node* content = row.getChildByName("content")) return *content;
        Node& content = row.addChild(parseLayout(xml));
        content.setName("content");
        return content;
    }

    void drawRanked(Node& row, int index) {
        Node& content = contentOf(row, R"(<node size="300 44">
            <sprite name="img_medal" at="34 50%"/><text name="lab_rank" style="value" at="34 50%"/>
            <text name="lab_name" at="130 50%"/><text name="lab_score" style="value" at="250 50%"/></node>)");
        const Ranked& entry = ranked_[index];
        Label& name = content.find<Label>("lab_name");
        name.setString(entry.name);
        content.find<Label>("lab_score").setNumber(entry.score);
        MedalRow::show(index + 1, content.find<Sprite>("img_medal"), content.find<Label>("lab_rank"), &name,
                       {.scale = 0.8f, .colorsName = true});
    }

    void drawMember(Node& row, int index) {
        Node& content = contentOf(row, R"(<node size="444 44">
            <text name="Text_name" at="60 50%"/><text name="Text_pos" at="168 50%"/>
            <text name="Text_level" at="238 50%"/><text name="Text_career" at="308 50%"/>
            <text name="Text_state" at="384 50%"/></node>)");
        const Member& member = members_[index];
        static const char* titles[] = {"会长", "副会长", "成员"};
        content.find<Label>("Text_pos").setString(titles[std::clamp(member.title, 1, 3) - 1]);
        content.find<Label>("Text_level").setNumber(member.level);
        content.find<Label>("Text_career").setString(roleJob(static_cast<Job>(member.job)));
        content.find<Label>("Text_state").setString(offlineText(member.offlineMinutes));
        UnderlinedName::set(content.find<Label>("Text_name"), member.name).onNameTapped([](const Rect&) {
            showTip("已向对方发送好友申请");
        });
    }

    void sortMembers(int column, bool) {
        const auto key = [column](const Member& member) {
            switch (column) {
                case 0: return member.title;
                case 1: return member.level;
                case 2: return member.job;
                default: return member.offlineMinutes;
            }
        };
        std::ranges::sort(members_, [this, key](const Member& a, const Member& b) {
            return header_->before(key(a), key(b));
        });
        memberList_->reload(static_cast<int>(members_.size()));
    }

    std::vector<Ranked> ranked_;
    std::vector<Member> members_;
    Ref<StripedList> ranking_, memberList_;
    Ref<SortHeader> header_;
};

// A result: the guild boss's, as the abyss shows it too.

class TrialResult : public ResultDialog {
public:
    explicit TrialResult(Json data)
        : ResultDialog("csb/FriendRelated/guildBossFinishView.csb",
                       {.won = data["win"].asBool(), .tip = "秒后自动关闭", .endsOnNewer = true}),
          data_(std::move(data)) {}

private:
    void onShow() override {
        find("btn_Exit").onClick(Sound::Click, guarded(&ResultDialog::finish));
        find("reward").setVisible(look().won);
        const std::vector<Prize> prizes = Prize::listFrom(data_["gifts"]);
        if (data_["reveal"].asBool()) return revealPrizes(find("reward/panel"), prizes);
        showPrizes(find("reward/panel"), prizes);
    }
    void onFinish() override {
        if (look().won) showTip("奖励已放入背包");
    }

    Json data_;
};

// Links: a notice whose links show an item or name an action, heard by the notice alone.

class NoticeHost : public Window {
private:
    void onOpen() override {
        auto& frame = add<CommonViewBackground>(FrameConfig{
            .style = FrameStyle::Dialog, .frameSize = Size{520, 170}, .pathTitle = "frame/title-notice"});
        Node& content = frame.content();
        const char* lines[] = {
            "本周起，击败<font color='0xffff6a4a'>野外首领</font>有机会获得"
            "<link data='|action:,item406' color='0xff6cc8ff'>强化石</link>与"
            "<link data='|action:,item242' color='0xff6cc8ff'>洗炼符</link>。",
            "每日20:00开启畅饮女儿红，参与即得大量经验。",
            "<link data='|action:,draw' color='0xffffcb5a'>概率公示</link>"};
        float top = content.getContentSize().height - 24;
        for (const char* line : lines) {
            const Ref<HTMLLabel> label = HTMLLabel::create(line, {472, 0}, 18);
            label->setAnchorPoint({0, 1});
            label->setPosition({24, top});
            content.addChild(label);
            top -= label->getContentSize().height + 20;
        }
        onOwnLink(guarded(&NoticeHost::follow));
    }

    void follow(const LM_ClickLinkNode& click) {
        const std::optional<ActionLink> link = ActionLink::read(click.getextData());
        if (!link) return;
        if (link->is("item") && link->id)
            return ServerItemInfoView::showServerItemInfoView(static_cast<int>(*link->id));
        if (link->is("draw")) showTip("金币抽奖：橙色装备1%，紫色装备9%，其余为材料");
    }
};

}  // namespace

TOUR_CALL(notice) {
    UIRootView::addGeneralView(make<NoticeHost>());
}

/// {"win": true, "gifts": [{"id": 141, "num": 5000}], "reveal": false}
TOUR_CALL(result) {
    UIRootView::addDialog(make<TrialResult>(with));
}

/// With the number of rankings, 10 at first.
TOUR_CALL(lists) {
    UIRootView::addGeneralView(make<ListsHost>(with.asInt(10)));
}
