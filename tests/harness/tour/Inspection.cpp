/*
 * Walks a simulated player to one stop of the tour and turns whatever goes wrong on the way into a
 * list of defects. A run arrives, records the picture and nodes, checks the screen, then in a
 * thorough run acts, leaves and looks for leftovers, and later steps depend on earlier ones
 * succeeding. The steps share one player, one walk and the caller's findings, so what was found
 * before a failure is kept. Separate helpers list the layouts that no stop loads and print a
 * defect.
 */
#include "tests/harness/tour/Inspection.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/OffScreen.h"
#include "tests/harness/tour/Census.h"
#include "tests/harness/tour/Contrast.h"
#include "tests/harness/tour/Frames.h"
#include "tests/harness/tour/OverlayCheck.h"
#include "tests/harness/tour/ScreenCheck.h"
#include "tests/harness/tour/Walk.h"

namespace {

constexpr int kLaterVisits = 2;

class Inspection {
public:
    Inspection(const Stop& stop, const InspectionOptions& options, Findings& findings)
        : stop_(stop), options_(options), findings_(findings), player_(stop.options(options.size)) {}

    void run() {
        // What the client asks for on entering, and perhaps again later, has a test of its own.
        const std::set<std::string> askedAnyway = player_.takeUnanswered();
        // Counted before arriving, so that views which already stood there are not taken for the
        // stop's leftovers.
        const Census before;
        const bool arrived = attempt([&] { arriveWatched(); });
        // Runs even when arriving failed, so that the picture shows the screen where the walk got
        // stuck.
        attempt([&] { record(); });
        if (arrived) attempt([&] { checkScreen(); });
        const bool left = arrived && options_.thorough && attempt([&] { actAndLeave(before); });

        add(player_.takeErrors());
        for (const std::string& request : player_.takeUnanswered()) {
            if (!askedAnyway.contains(request)) add({"the sandbox does not answer " + request});
        }
        // `left` is also true when `actAndLeave` returned early at a stop that cannot be left,
        // hence the second look at `canLeave`.
        if (left && walk_.canLeave() && findings_.defects.empty()) checkLaterVisits();
        findings_.layouts = LayoutLibrary::getInstance().loadedFiles();
    }

private:
    // Turns an exception into a defect and returns false, so that the caller can skip what depends
    // on this step and go on with the rest.
    bool attempt(const auto& body) try {
        body();
        return true;
    } catch (const std::exception& error) {
        add({error.what()});
        return false;
    }

    void add(const std::vector<std::string>& defects) {
        findings_.defects.insert(findings_.defects.end(), defects.begin(), defects.end());
    }

    /// Where the stop is acted on, every frame of the way there is drawn as the window draws it.
    void arriveWatched() {
        if (!options_.thorough) return walk_.arrive();
        frames_.emplace(pixelsPerPoint());
        player_.drawEachFrame([this] { frames_->draw(); });
        // What comes after the stop draws the scene on other canvases, as no window would.
        struct StopDrawing {
            // The destructor takes the callback away even when `arrive` throws, before `record`
            // draws anything.
            Player& player;
            ~StopDrawing() { player.drawEachFrame({}); }
        } stopDrawing{player_};
        walk_.arrive();
    }

    float pixelsPerPoint() const {
        return options_.size.height / Director::getInstance().getVisibleSize().height;
    }

    void record() {
        if (options_.listNodes) findings_.nodes = player_.dump();
        if (frames_) {
            // The picture is what the window shows, which the check compares with the scene drawn afresh.
            if (!options_.screenshot.empty()) OffScreen::save(frames_->shown(), options_.screenshot);
            if (const std::optional<Box> box = frames_->differenceFromAFreshDrawing()) {
                add({fmt::format(
                    "the frame shown differs from the scene drawn afresh within ({:.0f}, {:.0f}) to "
                    "({:.0f}, {:.0f}): a part of it was drawn again from what it showed before",
                    box->left, box->bottom, box->right, box->top)});
            }
        } else if (options_.screenshot.empty()) {
            OffScreen::getInstance().drawToNothing();
        } else {
            player_.screenshot(options_.screenshot, pixelsPerPoint());
        }
    }

    void checkScreen() {
        const Json& definition = stop_.definition;
        Json allowed = Json::array();
        // What a stop allows also holds for the stops reached from it, so the whole chain back to
        // the first is gathered.
        for (const Stop* each = &stop_; each; each = each->from) {
            for (const Json& name : each->definition["allow"]) allowed.push(name);
        }
        const std::vector<const Node*> fronts =
            definition.has("front") ? std::vector<const Node*>{&player_.find(definition["front"].asText())}
                                    : frontViews();
        for (const Node* front : fronts) {
            add(screenDefects(*front, allowed));
            // Colours do not change with the size, and the check draws the frame twice: once is enough.
            if (options_.size == Tour::kSizes[0]) add(faintTexts(*front));
        }
        add(overlayDefects(allowed));
        // A node of the front window that leaves the screen is told of once, as what it is there.
        for (const std::string& panel : offScreenPanels(allowed)) {
            // Cuts the node's name out of the message: "panel a/b sticks out" gives "a/b". The
            // search below puts spaces about it, so that "a/b" is not found within "a/bc".
            const std::string node = panel.substr(0, panel.find(" sticks ")).substr(panel.find(' ') + 1);
            const bool told = std::ranges::any_of(findings_.defects, [&](const std::string& defect) {
                return defect.find(" " + node + " sticks ") != std::string::npos;
            });
            if (!told) findings_.defects.push_back(panel);
        }
    }

    void actAndLeave(const Census& before) {
        walk_.act();
        if (!walk_.canLeave()) return;
        walk_.leave();
        add(lingering(player_, [&] { return before.newViews(); }));
    }

    /// Early visits may rightly leave models and cached layouts behind; a leak grows with every one.
    void checkLaterVisits() try {
        std::vector<std::string> growth;
        for (int visit = 0; visit < kLaterVisits; ++visit) {
            const Census before;
            walk_.arrive();
            walk_.leave();
            // Only the last visit's growth is reported, and one visit without growth clears the
            // stop: three views left by the first and none by the second make no defect.
            growth = lingering(player_, [&] { return before.growth(); });
            if (growth.empty()) return;
        }
        add(growth);
    } catch (const Error& error) {
        Log::info("{} can be visited only once: {}", stop_.name, error.what());
    }

    const Stop& stop_;
    const InspectionOptions& options_;
    Findings& findings_;
    Player player_;
    std::optional<PlayedFrames> frames_;
    // Declared after `player_` and `stop_`, since members are built in that order and the walk is
    // built from both.
    Walk walk_{player_, stop_};
};

}  // namespace

Findings inspect(const Stop& stop, const InspectionOptions& options) {
    Findings findings;
    try {
        // An exception that `attempt` does not see, as from building the player, ends up as a
        // defect here.
        Inspection(stop, options, findings).run();
    } catch (const std::exception& error) {
        findings.defects.emplace_back(error.what());
    }
    return findings;
}

std::set<std::string> unvisitedLayouts(const std::vector<const Stop*>& stops,
                                       const std::vector<std::string>& files) {
    std::set<std::string> layouts(files.begin(), files.end());
    for (const Stop* stop : stops) {
        if (layouts.empty()) break;
        Player player(stop->options());
        Walk walk(player, *stop);
        protect([&] {
            walk.arrive();
            walk.act();
        });
        // Erasing a file that is not in the set does nothing, so layouts outside `files` are
        // ignored.
        for (const std::string& file : LayoutLibrary::getInstance().loadedFiles()) layouts.erase(file);
    }
    return layouts;
}

void printDefect(const std::string& where, const std::string& defect) {
    constexpr size_t kShownTraceLines = 8;
    std::vector<std::string> lines = stringSplit(defect, "\n");
    // Only ever shortens: twelve lines become eight, three stay three.
    lines.resize(std::min(lines.size(), kShownTraceLines));
    // `where` follows the word directly, so a caller that wants a space between them must pass it.
    fmt::print("  DEFECT{}: {}\n", where, join(lines, "\n    "));
}
