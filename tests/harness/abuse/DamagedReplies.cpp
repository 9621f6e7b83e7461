#include "tests/harness/abuse/DamagedReplies.h"

#include "engine/render/OffScreen.h"
#include "protocol/MessageFactory.h"
#include "protocol/Names.h"
#include "protocol/messages/JsonFunction.h"
#include "tests/harness/abuse/Damage.h"
#include "tests/harness/abuse/RandomHand.h"
#include "tests/harness/abuse/Watchdog.h"
#include "tests/harness/tour/ScreenCheck.h"
#include "tests/harness/tour/Walk.h"

namespace {

constexpr int kTrialsPerVisit = 25;
/// Lets a countdown tick on what the last damage left.
constexpr double kSecondsAfterTrials = 1.1;

struct Trial {
    std::string name;
    /// A frame for the link, or the body of the reply to `httpPath`.
    std::string bytes;
    std::string httpPath;
};

/// The trials for the replies of one stop, the first reply of each kind standing for the others.
class Trials {
public:
    explicit Trials(const Stop& stop) {
        Player player(stop.options());
        const bool hasSteps = stop.from || !stop.definition["steps"].empty();
        if (hasSteps) player.servers().takeDelivered();
        Walk walk(player, stop);
        walk.arrive();
        walk.act();

        const LocalServers::Delivered delivered = player.servers().takeDelivered();
        protocol::FrameDecoder<ServerMsgID> decoder;
        decoder.feed(delivered.frames);
        while (const auto frame = decoder.next()) addMessage(frame->id, frame->message);
        const std::map<std::string, std::string> earlier = httpRepliesOf(stop.from);
        for (const auto& [path, body] : delivered.httpBodies) {
            if (!earlier.contains(path)) addHttp(path, body);
        }
    }

    std::set<std::string> replies;
    std::vector<Trial> all;

private:
    static std::map<std::string, std::string> httpRepliesOf(const Stop* stop) {
        if (!stop) return {};
        Player player(stop->options());
        Walk(player, *stop).arrive();
        return player.servers().takeDelivered().httpBodies;
    }

    void addHttp(const std::string& path, const std::string& body) {
        replies.insert(path);
        for (const Damage& damage : damagesOf(body)) all.push_back({path + damage.what, damage.text, path});
    }

    void addMessage(ServerMsgID id, const Ref<Message>& message) {
        const auto call = message.as<JsonFunctionMessage>();
        const std::string name = call ? protocol::nameOf(ModuleFunction{call->getModuleID(), call->function()})
                                      : protocol::nameOf(id);
        if (!replies.insert(name).second) return;

        std::set<std::string> frames{protocol::encodeFrame(id, message.get())};
        for (const Damage& damage : damagesOf(call ? call->getJsonData() : message->toJson().dump())) {
            const Ref<Message> damaged = call ? message : protocol::createMessage(id);
            if (call) call->setJsonData(damage.text);
            // The fields of a typed message cannot arrive in another type.
            if (!call && !damaged->fill(Json::parse(damage.text))) continue;
            const auto [frame, isNew] = frames.insert(protocol::encodeFrame(id, damaged.get()));
            if (isNew) all.push_back({name + damage.what, *frame});
        }
    }
};

/// Makes the trials, as many on each visit to the stop as its screen outlasts.
class Visits {
public:
    Visits(const Stop& stop, int seed, DamageFindings& findings)
        : stop_(stop), random_(seed), findings_(findings) {}

    void make(std::vector<Trial> trials, int most) {
        for (int last = static_cast<int>(trials.size()) - 1; last > 0; --last)
            std::swap(trials[last], trials[random_.between(0, last)]);
        if (most > 0 && most < std::ssize(trials)) trials.resize(most);
        waiting_ = std::move(trials);
        std::ranges::stable_partition(waiting_, [](const Trial& trial) { return trial.httpPath.empty(); });
        while (!waiting_.empty()) visit();
    }

private:
    void visit() {
        Player player(stop_.options());
        Walk walk(player, stop_);
        if (waiting_.back().httpPath.empty()) {
            walk.arrive();
            sendAgain(player);
        } else {
            const Trial trial = next();
            player.servers().replaceHttpBody(trial.httpPath, trial.bytes);
            walk.tryTo(&Walk::arrive);
        }
        player.wait(kSecondsAfterTrials);
        walk.tryTo(&Walk::act);
        OffScreen::getInstance().drawToNothing();
        if (walk.canLeave()) walk.tryTo(&Walk::leave);
        const std::optional<std::string> block = RandomHand(player, random_).findLastingBlock();
        note(player, ", or an earlier one, on acting and closing");
        if (block) findings_.defects.push_back(fmt::format("{}, or an earlier one: {}", current_, *block));
    }

    void sendAgain(Player& player) {
        const Ref<Node> screen = frontView();
        int sent = 0;
        do {
            player.servers().deliver(next().bytes);
            player.settle();
            OffScreen::getInstance().drawToNothing();
            note(player, "");
        } while (++sent < kTrialsPerVisit && screen->isRunning() && !waiting_.empty());
    }

    Trial next() {
        Trial trial = std::move(waiting_.back());
        waiting_.pop_back();
        ++findings_.trials;
        current_ = trial.name;
        watchdog_.watch(fmt::format("{} with {}", stop_.name, current_));
        return trial;
    }

    void note(Player& player, std::string_view when) {
        for (const std::string& error : player.takeErrors()) {
            // What the servers make of a request that follows from damaged data is not on trial.
            if (!error.starts_with(Player::kSandboxFault))
                findings_.defects.push_back(fmt::format("{}{}: {}", current_, when, error));
        }
    }

    const Stop& stop_;
    Random random_;
    DamageFindings& findings_;
    Watchdog watchdog_;
    std::vector<Trial> waiting_;
    std::string current_;
};

}  // namespace

DamageFindings damageReplies(const Stop& stop, const DamageOptions& options) {
    DamageFindings findings;
    try {
        Trials trials(stop);
        findings.replies = static_cast<int>(trials.replies.size());
        Visits(stop, options.seed, findings).make(std::move(trials.all), options.most);
    } catch (const std::exception& error) {
        findings.defects.emplace_back(error.what());
    }
    return findings;
}
