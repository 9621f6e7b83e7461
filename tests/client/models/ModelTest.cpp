/*
 * Implements the fixture that places a test inside a scripted game and translates between message
 * names and real messages. Replies go in through push, which builds the message and hands it to
 * the game; whatever the game sends or announces is caught by the Observer and kept as plain text.
 * The take functions of the fixture empty these lists, so each reading covers only what happened
 * since the one before.
 */
#include "tests/client/models/ModelTest.h"

#include "app/models/Model_ModuleSwitch.h"
#include "base/Math.h"
#include "core/NetManager.h"
#include "protocol/messages/JsonFunction.h"
#include "protocol/messages/Local.h"
#include "sandbox/rules/Outgoing.h"
#include "sandbox/rules/Trigger.h"

ModelTest::Observer::Observer() {
    // Any error reported while a test runs marks it as failed, without stopping it.
    Runtime::current().errorReported.connect(*this, [](const std::string& error) { ADD_FAILURE() << error; });
    NetManager::getInstance().sent.connect(
        *this, guarded([this](ClientMsgID id, const Ref<Message>& message) {
            if (const auto query = message.as<JsonFunctionMessage>()) {
                // Name and payload are joined without a separator, exactly as request builds them,
                // so both sides can be compared as strings.
                sent.push_back(sandbox::Trigger({query->getModuleID(), query->function()}).name() +
                               query->getJsonData());
            } else {
                sent.push_back(sandbox::Trigger(id).name());
            }
        }));
    onLocal<LM_TipInfo>(LocalMsgID::LM_TIP_NORMAL,
                        guarded([this](const LM_TipInfo& tip) { tips.push_back(tip.getText()); }));
    onLocal<LM_TipInfo>(LocalMsgID::LM_TIP_ITEM, guarded([this](const LM_TipInfo& tip) {
                            tips.push_back(fmt::format("{} x {}", tip.getItemID(), tip.getItemNum()));
                        }));
}

void ModelTest::Observer::watch(LocalMsgID id) {
    onKiv(id, guarded([this, id](const Json& record) {
              // The numeric id is followed directly by the record: id 12 with {"a":1} becomes
              // 12{"a":1}.
              posted.push_back(std::to_string(toInt(id)) + record.dump());
          }));
}

ModelTest::ModelTest() {
    Model_ModuleSwitch::getInstance();
    game_.enter();
    // The Observer is a member initialised before this body runs, so it has recorded the opening
    // queries; they are thrown away here to let tests start from an empty list.
    takeSent();
}

void ModelTest::push(std::string_view name, std::string_view content) {
    const auto outgoing =
        sandbox::Outgoing::parse(name, name.starts_with("SM_") ? Json::parse(content) : Json());
    // The text is set unparsed, which is what lets tests deliver broken JSON. Only names beginning
    // with SM_ have their content parsed beforehand, as fields of a typed message.
    if (const auto reply = outgoing.message.as<JsonFunctionMessage>())
        reply->setJsonData(std::string(content));
    game_.receive(outgoing.id, outgoing.message);
}

void ModelTest::setValue(IntValueType type, int64_t value, int64_t objID) {
    push("SM_INTVALUE_CHANGED", Json::object({{"ObjID", objID}, {"Type", type}, {"Value", value}}).dump());
}

void ModelTest::openOnly(Module_Switch_ID module) {
    // Module ids count from 1 and each flag field holds 32 of them. Id 34 gives bit 33, so
    // SwitchFlag2 is sent with the value 1 << 1 = 2. The 64-bit one keeps bit 31 positive.
    const int bit = toInt(module) - 1;
    push("MODULE_ID_MODULE_MANAGER FUNC_ID_SEND_MODULE_SWITCH_INFO",
         fmt::format(R"({{"SwitchFlag{}": {}}})", bit / 32 + 1, int64_t{1} << bit % 32));
}

std::string ModelTest::request(std::string_view name, std::string_view payload) {
    // Parsing the name and printing it again gives the same spelling that the Observer records,
    // even where a function is written as a number.
    return sandbox::Trigger::parse(name).name() + std::string(payload);
}

void ModelTest::watch(std::initializer_list<LocalMsgID> messages) {
    for (const LocalMsgID id : messages) seen_->watch(id);
}
