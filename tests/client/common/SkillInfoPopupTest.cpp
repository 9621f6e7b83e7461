/*
 * Checks the skill popup with a skill from the table and with one put together by hand, reading
 * the result through the texts and parts shown on the screen.
 */
#include "app/views/common/items/SkillInfoPopup.h"
#include "app/views/stage/UIRootView.h"
#include "engine/text/RichText.h"
#include "tests/client/Fixtures.h"

namespace {

using SkillPopup = InGame;
using Skill = SkillInfoPopup::Skill;

TEST(SkillInfoPopupCareer, NamesTheThreeJobsAndAllForAnyOther) {
    // Job{7} has no row of its own here and must fall back to the same name as JOB_NONE.
    for (const auto& [job, career] : {std::pair{Job::JOB_WARRIOR, "战士"},
                                      {Job::JOB_WIZARD, "法师"},
                                      {Job::JOB_TAOIST, "道士"},
                                      {Job::JOB_NONE, "全职业"},
                                      {Job{7}, "全职业"}}) {
        EXPECT_EQ(Skill::careerOf(job), career);
    }
}

TEST_F(SkillPopup, ShowsATableSkillAndClosesOnATapAnywhere) {
    // An unknown id gives an empty result, so it has to be tested before it is dereferenced as
    // below.
    EXPECT_FALSE(Skill::of(99999));
    SkillInfoPopup::show(*Skill::of(15));
    EXPECT_EQ(text("skill_name"), "烈火剑法");
    EXPECT_EQ(text("career"), "战士");
    EXPECT_EQ(text("skill_info"), "剑附烈焰，下一击造成220%的伤害。");
    EXPECT_TRUE(isShown("img_skill_bg"));
    tapAt({20, 20});
    EXPECT_FALSE(isShown("touch_panel"));
}

TEST_F(SkillPopup, LeavesOutWhatIsMissingAndShowsPlainTextAsItStands) {
    const auto host = make<Node>();
    UIRootView::addDialog(host);
    // No career is given and the icon cannot be found, so both parts must stay hidden; the tags in
    // the description must appear as typed.
    SkillInfoPopup::show(
        {.name = "静之雷电", .description = "<b>受到</b>雷电伤害降低", .icon = "no_such_icon.png"},
        host.get());
    EXPECT_EQ(text("skill_info"), "<b>受到</b>雷电伤害降低");
    EXPECT_FALSE(isShown("career_row"));
    EXPECT_FALSE(isShown("img_skill_bg"));
    // It closes with its host.
    host->removeFromParent();
    EXPECT_FALSE(isShown("touch_panel"));
}

}  // namespace
