/*
 * Fills name and guild labels for the team lists and writes the notice shown to a player without a
 * team. Colours are looked up in the team model when a row is filled, and taps go back to that
 * same model with the label's box, so a changed visit mark shows only after the lookup is made
 * again.
 */
#include "app/views/social/sns/TeamRow.h"

#include "app/ConstColors.h"
#include "app/views/common/Labels.h"
#include "app/views/social/sns/Model_SNS_Team.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"

Color TeamRow::playerColor(const std::string& name) {
    return Model_SNS_Team::getInstance().hasVisitPlayer(name) ? player_titleColor_visit
                                                              : player_titleColor_unvisit;
}

Color TeamRow::teamColor(const std::string& leader) {
    return Model_SNS_Team::getInstance().hasVisitPlayer(leader) ? team_titleColor_visit
                                                                : team_titleColor_unvisit;
}

void TeamRow::showName(Label& label, const std::string& text, Color color, const std::string& subject,
                       Touch touch) {
    label.setString(text);
    label.setTextColor(color);
    // The closure holds the label weakly, because the label keeps the closure and a strong
    // reference would keep both alive. The box is read at the tap, so it is right even after
    // scrolling.
    label.onClick(Sound::Click, unowned([subject, touch, weak = Weak<Label>(label)] {
                      if (const Ref<Label> tapped = weak.lock())
                          (Model_SNS_Team::getInstance().*touch)(subject, tapped->getWorldBox());
                  }));
}

void TeamRow::showGang(Label& label, const std::string& gang) {
    label.setString(gang);
    if (gang.empty() || gang == MainPlayerModel::getInstance().getGuildName()) {
        label.setTextColor(TextColor::cl_white);
        return label.setTouchEnabled(false);
    }
    label.setTextColor(gang_titleColor);
    label.onClick(Sound::Click, unowned([gang, weak = Weak<Label>(label)] {
                      if (const Ref<Label> tapped = weak.lock())
                          Model_SNS_Team::getInstance().onClick_applyGang(gang, tapped->getWorldBox());
                  }));
}

void sns_team::info_no_in_team(Label& label) {
    const Color white = GameColorDefine::White, green = GameColorDefine::Green_1;
    // Both bonuses reach their cap at four more people: 4 × 5% = 20% and 4 × 3% = 12%. The figures
    // are plain text, so a changed rate must be edited here too.
    Label_setColorString(label, {{"每增加", white},
                                 {" 1 ", green},
                                 {"人，杀怪经验提升", white},
                                 {" 5% ", green},
                                 {"，上限", white},
                                 {" 20% ", green},
                                 {"；恶魔气息增加", white},
                                 {" 3% ", green},
                                 {"，上限", white},
                                 {" 12% ", green},
                                 {"。", white}});
}
