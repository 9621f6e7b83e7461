#pragma once

#include <string>

#include "protocol/SocialEnums.h"
#include "protocol/messages/Guild.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// The guilds of the realm and the character's own: the paged list, applications, founding, the members and
/// the join requests with a version each, which goes up by one on every change. Names and numbers stand in
/// guild.json; what the character's guild became is kept in its "guildMembership" section.
class Guild : public Handler {
public:
    explicit Guild(Session& session);
    void onEnter() override;

    /// Where someone of the realm stands: in the character's guild as its member list has him now, else as
    /// the chief of a guild of the realm, else as a member of the character's first guild, else as a member
    /// of the guild that his own record `claimed`, unless that is one of those.
    struct Standing {
        std::string guild;
        GuildTitleName title = GuildTitleName::TITLENAME_NONE;
    };
    Standing standingOf(const std::string& name, const std::string& claimed = {});
    /// The character's guild, or nothing, and who leads it now.
    std::string name() const { return state_["name"].asText(); }
    std::string chief();
    int memberCount() const { return state_["members"].size(); }

private:
    void operate(const CM_GuildOp& request);
    void leadOurGuild();
    void sendGuildList();
    void apply(const std::string& names, bool applying);
    void found();
    void answerList(const CM_GuildOp& request, bool members);
    void settleApplicants(const std::string& names, bool accepting);
    void setConditions(const CM_GuildOp& request);
    void changeTitle(const std::string& content);
    void impeach(const Json& request);
    void setPower(const char* power);
    void removeMember(const std::string& name);
    void leave();
    void sendPlayerGuildInfo();
    void reply(GuildOpCode op, Json fields = Json::object());
    void bump(const char* version);
    Json content(std::string_view name);

    Json state_;
};

}  // namespace sandbox
