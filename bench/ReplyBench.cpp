#include <benchmark/benchmark.h>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/WelfareCache.h"
#include "protocol/Frame.h"
#include "protocol/functions/Welfare.h"
#include "protocol/messages/JsonFunction.h"
#include "tests/harness/ScriptedGame.h"

namespace {

constexpr size_t kReplyBytes = 1024;
constexpr int kOtherListeners = 50;

Json rewardList() {
    Json days = Json::array();
    for (int day = 1; days.dump().size() < kReplyBytes; ++day) {
        days.push(Json::object({{"day", day}, {"id", 141}, {"num", 5000 * day}, {"name", "绑定金币"}}));
    }
    return days;
}

/// One step of a client in the game, in which a 1 KB reply goes from its frame into its cache. The other
/// listeners are the costliest kind: they hear every reply. The budget is 20 microseconds.
void replyFromFrameToCache(benchmark::State& state) {
    ScriptedGame game;
    game.enter();
    const auto screens = make<Model>();
    for (int i = 0; i < kOtherListeners; ++i) {
        screens->onNet<SM_AckJsonFunction>(
            NetMsgID::SM_ACK_JSONFUNCTION, [](const SM_AckJsonFunction& reply) {
                benchmark::DoNotOptimize(reply.getModuleID() == ModuleID::MODULE_ID_PET);
            });
    }
    const Json days = rewardList();
    const auto reply =
        SM_AckJsonFunction::create(ModuleID::MODULE_ID_SIGN, REWARD_FUNCTION_ID::Require_BaseConfig, days);
    const std::string frame = protocol::encodeFrame(NetMsgID::SM_ACK_JSONFUNCTION, reply.get());

    for ([[maybe_unused]] auto round : state) game.receiveFrame(frame);

    if (MainPlayerModelEx::getInstance().welfare().getSignRewardConfigInfo() != days) {
        state.SkipWithError("the reply did not reach its cache");
    }
}

}  // namespace

BENCHMARK(replyFromFrameToCache)->Unit(benchmark::kMicrosecond);
