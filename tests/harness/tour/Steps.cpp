/*
 * Turns one entry of a tour file into an act of the player, a change on the server side or a
 * check. takeStep takes the entry's first member as the verb and looks it up among the moves, then
 * among the expectations. A move is done once and the player then settles; an expectation is
 * polled until it holds or its time runs out. Calls added through TOUR_CALL and TOUR_TAP sit in
 * one registry, which the "call" move reads.
 */
#include "tests/harness/tour/Steps.h"

#include "app/Features.h"
#include "app/NotifyCenter.h"
#include "app/views/stage/UIRootView.h"
#include "core/MsgCenter.h"
#include "core/Requests.h"
#include "protocol/Names.h"
#include "protocol/PanelID.h"
#include "protocol/UiEnums.h"
#include "protocol/messages/Hero.h"
#include "protocol/messages/Local.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Expression.h"

namespace {

/// How long an expectation waits for an animation or a delayed reply.
constexpr double kPatienceSeconds = 5;
// The waiting time of an expectation grows by this many times kStepSeconds between two looks.
constexpr int kStepsBetweenLooks = 6;

struct Registered {
    TourCall call;
    bool taps;
};

// The map lives inside the function because TOUR_CALL registers while static objects are being
// initialised, when a map at file scope here might not be constructed yet.
std::map<std::string, Registered>& tourCalls() {
    static std::map<std::string, Registered> calls;
    return calls;
}

// The player and the area are held by reference, so a step must not outlive the takeStep call that
// builds it.
struct Step {
    Player& player;
    /// The value of the step's first key, and the whole step.
    Json value;
    Json all;
    const std::string& area;

    std::string name() const { return value.asText(); }
    template <class Enum>
    Enum member() const {
        const std::optional<Enum> found = protocol::valueOf<Enum>(name());
        if (!found) throw Error("unknown name " + name());
        return *found;
    }
};

Vec2 pointOf(const Json& pair) {
    return {pair[0].asReal(), pair[1].asReal()};
}

// An id with a message type of its own gets a new message for post to fill from "data". Null tells
// post to send the data as plain text instead.
Ref<Message> localPayload(LocalMsgID id) {
    using enum LocalMsgID;
    switch (id) {
        case LM_TIP_NORMAL:
        case LM_TIP_ITEM: return LM_TipInfo::create();
        case LM_SHOW_LOADING_VIEW: return LM_ShowLoading::create();
        case LM_LOADING_PROGRESS: return LM_LoadingProgress::create();
        case LM_HERO_COMBO_MAGIC_ID_CHANGED: return LM_HeroComboMagic::create();
        default: return nullptr;
    }
}

void post(const Step& step) {
    const auto id = step.member<LocalMsgID>();
    const Json data = step.all["data"];
    Ref<Message> payload = localPayload(id);
    std::string error;
    if (payload && !payload->fill(data, &error)) throw Error(error);
    // For an id without its own type, the data "abc" goes out as it is and {"a": 1} as its JSON
    // text. Without data the payload stays null.
    if (!payload && data.present()) {
        const auto info = LM_GeneralInfo::create();
        info->setContentString(data.isText() ? data.asText() : data.dump());
        payload = info;
    }
    MsgCenter::getInstance().postLocalMsg(id, payload);
}

void request(const Step& step) {
    const auto function = protocol::functionOf(step.name());
    if (!function) throw Error("unknown name " + step.name());
    JsonMsg_postToGameServer(function->module, function->function, step.all["data"]);
}

void call(const Step& step) {
    const auto found = tourCalls().find(step.name());
    if (found == tourCalls().end()) throw Error("no TOUR_CALL(" + step.name() + ")");
    found->second.call(step.player, step.all["with"]);
}

void showView(const Step& step) {
    const Ref<Node> view = Features::getInstance().createView(step.name(), step.all["with"]);
    if (!view) throw Error("no view " + step.name());
    UIRootView::addGeneralView(view);
}

void applyRule(const Step& step, Json rule) {
    step.player.server(rule, step.all["area"].asText(step.area));
}

/// A step that is the one verb of a scenario rule.
void applyVerb(const Step& step) {
    // Only the first member enters the rule: {"give": x, "area": "bag"} becomes {"give": x}, while
    // applyRule reads "area" from the whole step.
    applyRule(step, Json::object({step.all.members().front()}));
}

// The action is a plain function pointer, so a lambda in the table must not capture; all it needs
// has to come through the step.
struct Move {
    std::string_view verb;
    void (*take)(const Step&);
};

constexpr Move kMoves[] = {
    // "unless" names what the tap brings into sight, so that a toggle left open stays open.
    {"tap",
     [](const Step& s) {
         if (s.all.isTable() && s.all["unless"].present() && s.player.isShown(s.all["unless"].asText()))
             return;
         s.player.tap(s.name());
     }},
    {"tapText", [](const Step& s) { s.player.tapText(s.name()); }},
    {"tapLink", [](const Step& s) { s.player.tapLink(s.name()); }},
    {"tapAt", [](const Step& s) { s.player.tapAt(pointOf(s.value)); }},
    {"tapIfShown", [](const Step& s) { s.player.isShown(s.name()) ? s.player.tap(s.name()) : void(); }},
    {"press", [](const Step& s) { s.player.press(s.name()); }},
    {"release", [](const Step& s) { s.player.release(); }},
    {"hold", [](const Step& s) { s.player.hold(s.name(), s.all["seconds"].asReal(1)); }},
    {"drag", [](const Step& s) { s.player.drag(s.name(), pointOf(s.all["by"])); }},
    {"type", [](const Step& s) { s.player.type(s.name(), s.all["text"].asText()); }},
    {"wait", [](const Step& s) { s.player.wait(s.value.asReal()); }},
    {"open", [](const Step& s) { s.player.open(s.member<PanelID>(), s.all); }},
    {"view", showView},
    {"feature", [](const Step& s) { Features::getInstance().run(s.name(), s.all["with"]); }},
    {"call", call},
    {"post", post},
    {"notify", [](const Step& s) { NotifyCenter::getInstance().postNotify(s.member<NotifyTag>()); }},
    {"request", request},
    {"push",
     [](const Step& s) {
         // {"push": "X", "data": d} becomes the rule {"send": ["X", d]}.
         applyRule(s, Json::object({{"send", Json::array({s.value, s.all["data"]})}}));
     }},
    {"run",
     [](const Step& s) {
         applyRule(s, Json::object({{"run", s.value}, {"with", s.all["with"]}}));
     }},
    {"give", applyVerb},
    {"take", applyVerb},
    {"set", applyVerb},
    {"attr", applyVerb},
    {"server", [](const Step& s) { applyRule(s, s.value); }},
    {"answer", [](const Step& s) { s.player.answer(s.name(), s.all["with"]); }},
    {"holdReplies", [](const Step& s) { s.player.servers().holdReplies(s.value.asBool()); }},
    {"cutLinks", [](const Step& s) { s.player.servers().cutLinks(); }},
};

// One sent message of that name is enough, and only the members listed in "data" are compared.
// With {"id": 3} the content {"id": 3, "n": 1} matches, and an empty "data" accepts any message of
// the name.
bool wasSent(const Step& step) {
    return std::ranges::any_of(step.player.sent(step.name()), [&](const Json& content) {
        return std::ranges::all_of(step.all["data"].members(), [&](const Json::Member& wanted) {
            return content[wanted.first] == wanted.second;
        });
    });
}

bool holds(const Step& step) {
    return sandbox::isTrue(
        step.player.servers().session().evaluate(step.name(), step.all["area"].asText(step.area)));
}

struct Expectation {
    std::string_view verb;
    bool (*isMet)(const Step&);
};

constexpr Expectation kExpectations[] = {
    {"see", [](const Step& s) { return s.player.showsText(s.name()); }},
    {"seeNo", [](const Step& s) { return !s.player.showsText(s.name()); }},
    {"shown", [](const Step& s) { return s.player.isShown(s.name()); }},
    {"hidden", [](const Step& s) { return !s.player.isShown(s.name()); }},
    {"text",
     [](const Step& s) {
         // The text is read only once the node is shown, so a node that appears late counts as not
         // yet met.
         return s.player.isShown(s.name()) && s.player.text(s.name()) == s.all["is"].asText();
     }},
    {"sent", wasSent},
    {"holds", holds},
};

// Looks before it steps, so an expectation that already holds takes no time. "seeNo" and "hidden"
// therefore pass at the first look if the thing has not appeared yet. The time counted is that of
// the player's steps, not of the clock.
void await(const Expectation& expectation, const Step& step) {
    for (double waited = 0; !expectation.isMet(step); waited += kStepsBetweenLooks * kStepSeconds) {
        if (waited > kPatienceSeconds) {
            throw Error(expectation.verb == "text" ? "it reads " + step.player.text(step.name())
                                                   : "it is not so");
        }
        step.player.step(kStepsBetweenLooks);
    }
}

}  // namespace

bool addTourCall(const char* name, TourCall call, bool taps) {
    // emplace keeps the first entry when the name is taken. As the macro registers during static
    // initialisation, this throw ends the program at start-up.
    if (!tourCalls().emplace(name, Registered{call, taps}).second)
        throw Error(fmt::format("two TOUR_CALL({})", name));
    // The result gives the macro's static constant something to be initialised with, which is what
    // makes the registration run.
    return true;
}

// A name that was never registered gives false rather than an error.
bool isTourTap(const std::string& name) {
    const auto found = tourCalls().find(name);
    return found != tourCalls().end() && found->second.taps;
}

void takeStep(Player& player, const Json& step, const std::string& area) {
    if (step.isText()) return player.tap(step.asText());
    if (!step.isObject() || step.empty()) throw Error("a step is a node's name or a record");
    // The verb must stand first, as in {"hold": "ok", "seconds": 2}; the other members are its
    // arguments and are reached through the whole step.
    const auto [verb, value] = step.members().front();
    const Step taken{player, value, step, area};

    if (const Move* move = std::ranges::find(kMoves, verb, &Move::verb); move != std::end(kMoves)) {
        move->take(taken);
        return player.settle();
    }
    const Expectation* expectation = std::ranges::find(kExpectations, verb, &Expectation::verb);
    if (expectation == std::end(kExpectations)) throw Error("unknown name " + verb);
    await(*expectation, taken);
}
