#include <CLI/CLI.hpp>
#include <cmath>
#include <future>
#include <memory>

#include "app/Config.h"
#include "base/Log.h"
#include "core/Client.h"
#include "engine/render/Artwork.h"
#include "engine/services/FileUtils.h"
#include "engine/theme/Theme.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/ScreenFit.h"
#include "sandbox/Sandbox.h"
#include "startup/UpdateView.h"

namespace {

constexpr const char* kWindowTitle = "云境";
// The limits apply to each of the two numbers of --size, so 200x640 is refused.
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

struct Arguments {
    std::string configFile;
    std::string dataFolder = FileUtils::standardDataFolder();
    std::array<int, 2> size{static_cast<int>(DesktopWindow::kDefaultSize.width),
                            static_cast<int>(DesktopWindow::kDefaultSize.height)};
};

Json readSettings(const std::string& path) {
    std::string error;
    // A file that cannot be read counts as empty text, which does not parse, so it ends in the
    // same error. A file holding [1] parses without an error text and gets "not a JSON object".
    const Json settings = Json::parse(Disk::read(path).value_or(""), &error);
    if (!settings.isObject()) throw Error(path + ": " + (error.empty() ? "not a JSON object" : error));
    return settings;
}

Platform platformOf(const Json& settings) {
    // With no platform in the settings, the default of ClientOptions takes the same way through
    // its name.
    const std::string name = settings["platform"].asText(platformName(ClientOptions().platform));
    const std::optional<Platform> platform = platformNamed(name);
    if (!platform) throw Error("the platform is android, ios, windows or mac, not " + name);
    return *platform;
}

sandbox::Options sandboxOptions() {
    sandbox::Options options = sandbox::optionsBeside(FileUtils::programFolder());
    options.saveDir = FileUtils::getInstance().dataPath("sandbox");
    options.parameterKey = Config::getInstance().g_serverConfigDESKey;
    return options;
}

/// Pictures of the update screen and the login that take long to paint and hold no text, with the zoom at
/// which they are shown; a backdrop fills the window.
struct Ahead {
    const char* picture;
    // 0 marks a backdrop.
    float zoom = 0;
};
constexpr Ahead kPaintedAhead[] = {
    {"startup/backdrop"}, {"login/backdrop"},        {"login/mist", 2},
    {"login/cranes", 1},  {"login/grand-button", 1},
};

/// Paints those while the window opens and the update screen shows, at the size that a window of `pixels`
/// shows them.
void paintPicturesAhead(const std::array<int, 2>& pixels) {
    const ScreenFit fit = ScreenFit::of(pixels[0], pixels[1]);
    const auto wholePixels = [&](float points) {
        // Rounds up unless the excess is under about 0.05 of a pixel: 100.04 gives 100, and 100.1
        // gives 101.
        return static_cast<int>(std::lround(points * fit.pixelsPerPoint + 0.45f));
    };
    for (const Ahead& ahead : kPaintedAhead) {
        const Picture* picture = Theme::getInstance().picture(ahead.picture);
        if (!picture || !picture->artwork) continue;
        const Size shown = ahead.zoom == 0
                               ? fit.visibleSize
                               : Size(picture->size.width * ahead.zoom, picture->size.height * ahead.zoom);
        picture->artwork->paintAhead(wholePixels(shown.width), wholePixels(shown.height));
    }
}

/// False when an error reached the top-level handler before the first screen stood.
bool showFirstScreen(Client& client) {
    struct Watcher : Owner {
        bool failed = false;
        void fail() { failed = true; }
    } watcher;
    client.runtime().errorReported.connect(watcher, watcher.guarded(&Watcher::fail));
    protect(ShowUpdateView);
    // The watcher still listens here, so an error during the first step counts as well as one
    // while the screen is built.
    client.step();
    return !watcher.failed;
}

int play(const Arguments& arguments) {
    const Json settings = arguments.configFile.empty() ? Json() : readSettings(arguments.configFile);
    Client client(
        {.platform = platformOf(settings), .dataFolder = arguments.dataFolder, .interactive = true});
    Log::setFile(FileUtils::getInstance().dataPath("client.log"));
    Config& config = Config::getInstance();
    config.apply(settings);

    // The stand-in servers read their scenarios while the window opens.
    std::future<std::unique_ptr<sandbox::Sandbox>> starting;
    if (arguments.configFile.empty()) {
        // sandboxOptions runs on this thread, as part of the capture, so the new thread touches
        // neither FileUtils nor Config for it. If the window fails to open, the future's
        // destructor waits for the servers' constructor to end.
        starting = std::async(std::launch::async, [options = sandboxOptions()] {
            return std::make_unique<sandbox::Sandbox>(options);
        });
    }
    paintPicturesAhead(arguments.size);
    DesktopWindow window(kWindowTitle, Size(arguments.size[0], arguments.size[1]));
    std::unique_ptr<sandbox::Sandbox> servers;
    if (starting.valid()) {
        // Waits for the constructor and rethrows what it threw.
        servers = starting.get();
        config.g_parametorRequestURL = servers->parameterURL();
    }

    if (!showFirstScreen(client)) return EXIT_FAILURE;
    window.run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App app("The game's client. Without --config it plays against stand-in servers of its own.",
                 "cloudmarch");
    app.add_option("--config", arguments.configFile,
                   "Settings that override res/settings.json, to reach other servers")
        ->check(CLI::ExistingFile);
    app.add_option("--data-dir", arguments.dataFolder,
                   "Where preferences, updates, characters and the log are kept")
        ->type_name("FOLDER")
        ->capture_default_str();
    app.add_option("--size", arguments.size, "The window's size, such as 1386x640")
        ->delimiter('x')
        ->check(CLI::Range(kSmallestSide, kLargestSide))
        ->option_text("WIDTHxHEIGHT");
    // Returns from main by itself for --help and for arguments that do not parse.
    CLI11_PARSE(app, argc, argv);
    return play(arguments);
} catch (const std::exception& error) {
    fmt::print(stderr, "cloudmarch: {}\n", error.what());
    return EXIT_FAILURE;
}
