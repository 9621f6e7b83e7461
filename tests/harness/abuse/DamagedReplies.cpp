#include "tests/harness/abuse/DamagedReplies.h"

#include "engine/render/OffScreen.h"
#include "engine/services/FileUtils.h"
#include "protocol/MessageFactory.h"
#include "protocol/Names.h"
#include "protocol/messages/JsonFunction.h"
#include "tests/harness/abuse/Copy.h"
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

/// What the client keeps between launches, which a visit's copy of the process changes.
std::string dataFolder() {
    return FileUtils::getInstance().dataFolder();
}

/// Sends a list of trials from a copy of the process to its parent.
void tellTrials(Teller& teller, const std::vector<Trial>& trials) {
    for (const Trial& trial : trials) {
        teller.tell('w', std::to_string(static_cast<int>(trial.way)));
        teller.tell('n', trial.name);
        teller.tell('b', trial.bytes);
        teller.tell('p', trial.httpPath);
    }
}

void takeTold(const CopyEnded::Record& record, std::vector<Trial>& trials) {
    switch (record.kind) {
        case 'w': trials.push_back({static_cast<Trial::Way>(std::stoi(record.text))}); break;
        case 'n': trials.back().name = record.text; break;
        case 'b': trials.back().bytes = record.text; break;
        case 'p': trials.back().httpPath = record.text; break;
        default: break;
    }
}

/// What a copy told, with its end: an exception or a death of the copy is this process's own.
const std::vector<CopyEnded::Record>& toldBy(const CopyEnded& ended, std::string_view what) {
    for (const auto& [kind, text] : ended.told) {
        if (kind == '!') throw Error(text);
    }
    if (ended.fault) throw Error(fmt::format("{} ended with {}", what, *ended.fault));
    return ended.told;
}

/// Walks to the stop once, and makes trials of what arrives. The player is where each visit begins, and
/// stays there: the walks are taken in copies of the process.
class Trials {
public:
    Trials(Player& player, const Stop& stop, Random& random) {
        const bool hasSteps = stop.from || !stop.definition["steps"].empty();
        std::set<std::string> earlier;
        if (hasSteps) {
            const LocalServers::Delivered delivered = player.servers().takeDelivered();
            addStored(delivered.frames, random);
            for (const auto& [path, body] : delivered.httpBodies) earlier.insert(path);
        }
        if (stop.from) {
            const CopyEnded ended = inCopy(
                [&](Teller& teller) {
                    Walk(player, *stop.from).arrive();
                    for (const auto& [path, body] : player.servers().takeDelivered().httpBodies)
                        teller.tell('p', path);
                },
                dataFolder());
            for (const auto& [kind, path] : toldBy(ended, "the walk to " + stop.from->name))
                earlier.insert(path);
        }
        const CopyEnded ended = inCopy(
            [&](Teller& teller) {
                Walk walk(player, stop);
                walk.arrive();
                walk.act();
                const LocalServers::Delivered delivered = player.servers().takeDelivered();
                for (const ServerFrame& frame : kindsIn(delivered.frames)) {
                    if (hasSteps && frame.id == ServerMsgID::SM_ENTERGAME) break;
                    teller.tell('r');
                    tellTrials(teller, trialsOf(frame));
                }
                for (const auto& [path, body] : delivered.httpBodies) {
                    if (!earlier.contains(path)) {
                        teller.tell('r');
                        tellTrials(teller, httpTrials(path, body));
                    }
                }
            },
            dataFolder());
        std::vector<Trial> made;
        for (const CopyEnded::Record& record : toldBy(ended, "the walk to " + stop.name)) {
            replies += record.kind == 'r';
            takeTold(record, made);
        }
        std::ranges::move(made, std::back_inserter(all));
    }

    int replies = 0;
    std::vector<Trial> all;

private:
    static std::vector<Trial> httpTrials(const std::string& path, const std::string& body) {
        std::vector<Trial> trials;
        for (const Damage& damage : damagesOf(body))
            trials.push_back({Trial::Way::OverHttp, path + damage.what, damage.text, path});
        return trials;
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

/// Makes the trials, as many on each visit to the stop as its screen outlasts. Each visit is made in a copy
/// of the process, from the player as it entered or, for replies sent again, as it arrived at the stop.
class Visits {
public:
    Visits(Player& player, const Stop& stop, Random& random, DamageFindings& findings)
        : player_(player), stop_(stop), random_(random), findings_(findings) {}

    void make(std::vector<Trial> trials, int most) {
        shuffle(trials, random_);
        if (most > 0 && most < std::ssize(trials)) trials.resize(most);
        waiting_ = std::move(trials);
        std::ranges::stable_sort(waiting_, {}, &Trial::way);
        bool arrived = false;
        while (!waiting_.empty()) {
            if (waiting_.back().way == Trial::Way::SentAgain && !std::exchange(arrived, true))
                Walk(player_, stop_).arrive();
            const uint64_t seed = static_cast<uint64_t>(random_.between(0, std::numeric_limits<int>::max()));
            takeTold(inCopy(
                [&](Teller& teller) {
                    teller_ = &teller;
                    random_.seed(seed);
                    visit(arrived);
                },
                dataFolder()));
        }
    }

private:
    /// In the copy.
    void visit(bool arrived) {
        Walk walk(player_, stop_);
        if (arrived) {
            sendAgain();
        } else {
            const Trial trial = next();
            if (trial.way == Trial::Way::OverHttp) {
                player_.servers().replaceHttpBody(trial.httpPath, trial.bytes);
            } else {
                player_.servers().deliver(trial.bytes);
                player_.settle();
            }
            walk.tryTo(&Walk::arrive);
        }
        player_.wait(kSecondsAfterTrials);
        walk.tryTo(&Walk::act);
        OffScreen::getInstance().drawToNothing();
        if (walk.canLeave()) walk.tryTo(&Walk::leave);
        const std::optional<std::string> block = RandomHand(player_, random_).findLastingBlock();
        note(", or an earlier one, on acting and closing");
        if (block) teller_->tell('d', fmt::format("{}, or an earlier one: {}", current_, *block));
    }

    void sendAgain() {
        const Ref<Node> screen = frontView();
        int sent = 0;
        do {
            player_.servers().deliver(next().bytes);
            player_.settle();
            OffScreen::getInstance().drawToNothing();
            note("");
        } while (++sent < kTrialsPerVisit && screen->isRunning() && !waiting_.empty());
    }

    Trial next() {
        Trial trial = std::move(waiting_.back());
        waiting_.pop_back();
        current_ = trial.name;
        teller_->tell('t');
        watchdog_.watch(fmt::format("{} with {}", stop_.name, current_));
        return trial;
    }

    void note(std::string_view when) {
        for (const std::string& error : player_.takeErrors()) {
            // What the servers make of a request that follows from damaged data is not on trial.
            if (!error.starts_with(Player::kSandboxFault))
                teller_->tell('d', fmt::format("{}{}: {}", current_, when, error));
        }
    }

    /// In this process: takes the trials that the copy took, and its findings.
    void takeTold(const CopyEnded& ended) {
        bool tookAny = false;
        for (const auto& [kind, text] : ended.told) {
            if (kind == 't') {
                current_ = waiting_.back().name;
                waiting_.pop_back();
                ++findings_.trials;
                tookAny = true;
            }
            if (kind == 'd') findings_.defects.push_back(text);
            if (kind == '!') throw Error(text);
        }
        if (!ended.fault) return;
        // Its sanitizer or its watchdog has said why, on the standard error.
        if (!tookAny)
            throw Error(
                fmt::format("{}: a visit ended with {} before its first trial", stop_.name, *ended.fault));
        findings_.defects.push_back(fmt::format("{}: the visit ended with {}", current_, *ended.fault));
    }

    Player& player_;
    const Stop& stop_;
    Random& random_;
    DamageFindings& findings_;
    Watchdog watchdog_;
    Teller* teller_ = nullptr;
    std::vector<Trial> waiting_;
    std::string current_;
};

/// Tells the findings from a copy of the process.
void tellFindings(Teller& teller, const DamageFindings& findings) {
    teller.tell('r', std::to_string(findings.replies));
    teller.tell('t', std::to_string(findings.trials));
    for (const std::string& defect : findings.defects) teller.tell('d', defect);
}

DamageFindings findingsTold(const CopyEnded& ended, const Stop& stop) {
    DamageFindings findings;
    for (const auto& [kind, text] : ended.told) {
        if (kind == 'r') findings.replies = std::stoi(text);
        if (kind == 't') findings.trials = std::stoi(text);
        if (kind == 'd' || kind == '!') findings.defects.push_back(text);
    }
    if (ended.fault) findings.defects.push_back(fmt::format("{} ended with {}", stop.name, *ended.fault));
    return findings;
}

std::string keyOf(const PlayerOptions& options) {
    return fmt::format("{} {} {} {} {} {} {}x{} {}", static_cast<int>(options.start), options.fresh,
                       options.tutorial, static_cast<int>(options.job), static_cast<int>(options.sex),
                       static_cast<int>(options.platform), options.size.width, options.size.height,
                       options.parameters.dump());
}

}  // namespace

DamageRun::DamageRun() = default;

DamageRun::~DamageRun() = default;

DamageFindings DamageRun::damage(const Stop& stop, const DamageOptions& options) {
    DamageFindings findings;
    try {
        const PlayerOptions start = stop.options();
        if (!player_ || keyOf(start) != key_) {
            player_.reset();
            player_ = std::make_unique<Player>(start);
            key_ = keyOf(start);
        }
        // In a copy, so that the player stays as it entered for the next stop.
        return findingsTold(
            inCopy(
                [&](Teller& teller) {
                    try {
                        Random random(std::hash<std::string>()(stop.name) + options.seed);
                        Trials trials(*player_, stop, random);
                        findings.replies = trials.replies;
                        Visits(*player_, stop, random, findings).make(std::move(trials.all), options.most);
                    } catch (const std::exception& error) {
                        findings.defects.emplace_back(error.what());
                    }
                    tellFindings(teller, findings);
                },
                dataFolder()),
            stop);
    } catch (const std::exception& error) {
        findings.defects.emplace_back(error.what());
    }
    return findings;
}

DamageFindings damageReplies(const Stop& stop, const DamageOptions& options) {
    return DamageRun().damage(stop, options);
}
