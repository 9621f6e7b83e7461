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
constexpr int kMixesOfStoredReplies = 12;
/// Lets a countdown tick on what the last damage left.
constexpr double kSecondsAfterTrials = 1.1;

struct Trial {
    enum class Way { SentAgain, SentBeforehand, OverHttp };

    Way way;
    std::string name;
    /// Frames for the link, or the body of the reply to `httpPath`.
    std::string bytes;
    std::string httpPath;
};

using ServerFrame = protocol::Frame<ServerMsgID>;

std::string nameOf(const ServerFrame& frame) {
    const auto call = frame.message.as<JsonFunctionMessage>();
    return call ? protocol::nameOf(ModuleFunction{call->getModuleID(), call->function()})
                : protocol::nameOf(frame.id);
}

/// The first message of each kind, which stands for the others.
std::vector<ServerFrame> kindsIn(const std::string& bytes) {
    std::vector<ServerFrame> kinds;
    std::set<std::string> names;
    protocol::FrameDecoder<ServerMsgID> decoder;
    decoder.feed(bytes);
    while (const auto frame = decoder.next()) {
        if (names.insert(nameOf(*frame)).second) kinds.push_back(*frame);
    }
    return kinds;
}

std::vector<Trial> trialsOf(const ServerFrame& frame) {
    std::vector<Trial> trials;
    std::set<std::string> seen{protocol::encodeFrame(frame.id, frame.message.get())};
    const auto call = frame.message.as<JsonFunctionMessage>();
    for (const Damage& damage : damagesOf(call ? call->getJsonData() : frame.message->toJson().dump())) {
        const Ref<Message> damaged =
            call ? SM_AckJsonFunction::create(call->getModuleID(), call->function(), damage.text)
                 : protocol::createMessage(frame.id);
        // The fields of a typed message cannot arrive in another type.
        if (!call && !damaged->fill(Json::parse(damage.text))) continue;
        const auto [bytes, isNew] = seen.insert(protocol::encodeFrame(frame.id, damaged.get()));
        if (isNew) trials.push_back({Trial::Way::SentAgain, nameOf(frame) + damage.what, *bytes});
    }
    return trials;
}

/// Walks to the stop once, and makes trials of what arrives.
class Trials {
public:
    Trials(const Stop& stop, Random& random) {
        const std::map<std::string, std::string> earlier = httpRepliesOf(stop.from);
        Player player(stop.options());
        const bool hasSteps = stop.from || !stop.definition["steps"].empty();
        if (hasSteps) addStored(player.servers().takeDelivered().frames, random);
        Walk walk(player, stop);
        walk.arrive();
        walk.act();

        const LocalServers::Delivered delivered = player.servers().takeDelivered();
        for (const ServerFrame& frame : kindsIn(delivered.frames)) {
            if (hasSteps && frame.id == ServerMsgID::SM_ENTERGAME) break;
            ++replies;
            std::ranges::move(trialsOf(frame), std::back_inserter(all));
        }
        for (const auto& [path, body] : delivered.httpBodies) {
            if (!earlier.contains(path)) addHttp(path, body);
        }
    }

    int replies = 0;
    std::vector<Trial> all;

private:
    static std::map<std::string, std::string> httpRepliesOf(const Stop* stop) {
        if (!stop) return {};
        Player player(stop->options());
        Walk(player, *stop).arrive();
        return player.servers().takeDelivered().httpBodies;
    }

    void addHttp(const std::string& path, const std::string& body) {
        ++replies;
        for (const Damage& damage : damagesOf(body))
            all.push_back({Trial::Way::OverHttp, path + damage.what, damage.text, path});
    }

    /// Models store what comes on entering, and a screen reads it as it opens. There is no telling which
    /// screen reads what, so each of these trials damages all of those replies, one field in each.
    void addStored(const std::string& frames, Random& random) {
        std::vector<Trial> mixes(kMixesOfStoredReplies, {Trial::Way::SentBeforehand, "the stored replies"});
        for (const ServerFrame& frame : kindsIn(frames)) {
            if (frame.id != ServerMsgID::SM_ACK_JSONFUNCTION) continue;
            const std::vector<Trial> choices = trialsOf(frame);
            for (Trial& mix : mixes) mix.bytes += anyOf(choices, random).bytes;
        }
        if (!frames.empty()) std::ranges::move(mixes, std::back_inserter(all));
    }
};

/// Makes the trials, as many on each visit to the stop as its screen outlasts.
class Visits {
public:
    Visits(const Stop& stop, Random& random, DamageFindings& findings)
        : stop_(stop), random_(random), findings_(findings) {}

    void make(std::vector<Trial> trials, int most) {
        shuffle(trials, random_);
        if (most > 0 && most < std::ssize(trials)) trials.resize(most);
        waiting_ = std::move(trials);
        std::ranges::stable_sort(waiting_, {}, &Trial::way);
        while (!waiting_.empty()) visit();
    }

private:
    void visit() {
        Player player(stop_.options());
        Walk walk(player, stop_);
        if (waiting_.back().way == Trial::Way::SentAgain) {
            walk.arrive();
            sendAgain(player);
        } else {
            const Trial trial = next();
            if (trial.way == Trial::Way::OverHttp) {
                player.servers().replaceHttpBody(trial.httpPath, trial.bytes);
            } else {
                player.servers().deliver(trial.bytes);
                player.settle();
            }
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
    Random& random_;
    DamageFindings& findings_;
    Watchdog watchdog_;
    std::vector<Trial> waiting_;
    std::string current_;
};

}  // namespace

DamageFindings damageReplies(const Stop& stop, const DamageOptions& options) {
    DamageFindings findings;
    try {
        Random random(std::hash<std::string>()(stop.name) + options.seed);
        Trials trials(stop, random);
        findings.replies = trials.replies;
        Visits(stop, random, findings).make(std::move(trials.all), options.most);
    } catch (const std::exception& error) {
        findings.defects.emplace_back(error.what());
    }
    return findings;
}
