#pragma once

#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"

/// A static skill record. `MasterJob` is the player's job that a combo skill pairs with. `NeedItemID`,
/// `NeedItemCnt` and `NeedLevel` are what learning it takes. `CDTime` is in milliseconds. `Effect` holds
/// "{power}", which is `Power` at level 1 and grows by `PowerPerLevel`.
class SkillInfo : public Message {
    MESSAGE_FIELDS(SkillInfo, (int, MagicID), (std::string, Name), (Job, Job), (Job, MasterJob),
                   (MagicTag, MagicTag), (MagicKind, MagicKind), (int, MagicIconID), (bool, IsCanAuto),
                   (int, CDTime), (int, NeedLevel), (int, NeedItemID), (int, NeedItemCnt),
                   (std::string, Effect), (int, Power), (int, PowerPerLevel));

    /// Rich text.
    std::string getDes(int level) const;
    std::string getSkillDesc() const { return getDes(1); }
    /// Plain text at level 1, for a label.
    std::string getSkillShowDes() const;
    /// Rich text for a skill that is not learnt yet: the description and the level that it is learnt at. A
    /// description that is a fixed text ("1|" and the text, shown whatever the player holds) stands as it is.
    std::string getNoDes() const;
    /// For a hero who cannot study the skill.
    std::string getIntelligenceDes() const;
};
