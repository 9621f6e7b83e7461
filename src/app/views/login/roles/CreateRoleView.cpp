#include "app/views/login/roles/CreateRoleView.h"

#include "app/Const.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/login/LoginMessages.h"
#include "app/views/login/roles/SelectRoleView.h"
#include "app/views/stage/MainView.h"
#include "base/Math.h"
#include "base/Random.h"
#include "base/Runtime.h"
#include "core/NetManager.h"
#include "engine/services/FileUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "protocol/messages/Login.h"

namespace {

constexpr Job kJobs[] = {Job::JOB_WARRIOR, Job::JOB_WIZARD, Job::JOB_TAOIST};
constexpr Sex kSexes[] = {Sex::MALE, Sex::FEMALE};

struct NameTable : Object {
    std::string draw(std::string_view field) const {
        return records[Random::getInstance().between(0, records.size() - 1)][field].asText();
    }

    Json records = FileUtils::getInstance().readJson("data/config/name.json");
};

template <class Enum>
std::string numbered(std::string_view name, Enum member) {
    return fmt::format("{}{}", name, toInt(member));
}

void refuse(const char* reason) {
    MessageBoxView::showOnRootView({.text = reason});
}

}  // namespace

void CreateRoleView::show(const std::string& roleInfoStr) {
    MainView::getInstance()->addChild(make<CreateRoleView>(roleInfoStr), ViewZOrder::createRolesZOrder,
                                      ViewTag::createRolesViewTag);
}

void CreateRoleView::onEnter() {
    open("csb/Login/CreateRole.csb", ViewTag::selectRolesViewTag);
    bindClick("Button_Return", guarded([this] { SelectRoleView::show(roleInfoStr_); }))
        .setVisible(!roleInfoStr_.empty());
    bindClick("Button_EnterGame", &CreateRoleView::onEnterGameButtonClicked);
    bindClick("Button_RandomName", &CreateRoleView::onRandomNameButtonClicked);
    // The server answers a creation with the new list or, refusing it, with a box.
    onNet(NetMsgID::SM_OPENWINDOW, guarded([this] { isCreating_ = false; }));
    for (const Job job : kJobs)
        bindClick(numbered("panel_job", job), guarded([this, job] { choose(job, role_.sex); }));
    for (const Sex sex : kSexes)
        bindClick(numbered("Button_Sex", sex), guarded([this, sex] { choose(role_.job, sex); }));
    choose(role_.job, role_.sex);
    onRandomNameButtonClicked();
}

void CreateRoleView::choose(Job job, Sex sex) {
    role_.job = job;
    role_.sex = sex;
    for (const Job each : kJobs) {
        Node& card = find(numbered("panel_job", each));
        card.find("Sprite_Selected").setVisible(each == job);
        card.find("m_spBeSelected").setVisible(each == job);
        card.find<Sprite>("Image_Avatar")
            .setPicture(fmt::format("ui_common_role_{}.png", RoleInfo{.job = each, .sex = sex}.lookNumber()));
    }
    for (const Sex each : kSexes) find<Button>(numbered("Button_Sex", each)).setSelected(each == sex);
    showFigure(role_, Entrance::Play);
}

void CreateRoleView::onRandomNameButtonClicked() {
    const NameTable& names = appInstance<NameTable>();
    const std::string familyName = names.draw("family_name");
    find<EditBox>("TextField_Name")
        .setText(familyName + names.draw(role_.sex == Sex::MALE ? "givenname_male" : "givenname_female"));
}

void CreateRoleView::onEnterGameButtonClicked() {
    const std::string name = find<EditBox>("TextField_Name").getText();
    // These two part the fields and the records of the character list.
    if (name.find_first_of("/#") != std::string::npos) return refuse("角色名含有非法字符");
    if (name.empty()) return refuse("角色名不能为空");
    // A second tap on a slow link would only be refused, as the first one took the name.
    if (std::exchange(isCreating_, true)) return;

    sentNames_.push_back(name);
    const auto request = CM_CreateChar::create();
    request->setCreateCharInfo(fmt::format("{}/{}/{}", name, toInt(role_.job), toInt(role_.sex)));
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_DB_CREATECHR, request);
}

void CreateRoleView::onRoleInfo(const std::string& roleInfoStr) {
    isCreating_ = false;
    const CharacterList before(roleInfoStr_);
    const CharacterList now(roleInfoStr);
    for (const std::string& name : sentNames_) {
        if (now.contains(name) && !before.contains(name)) return enterGameAs(name);
    }
}
