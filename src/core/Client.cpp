/*
 * Fills a runtime's app scope with the services that the options give, or with defaults, and then
 * starts the core objects that use them. Errors reported by the runtime are also passed to the
 * platform, as a message box or a crash report.
 */
#include "core/Client.h"

#include "core/AudioManager.h"
#include "core/GameController.h"
#include "core/HTMLLabel.h"
#include "core/NetManager.h"
#include "core/platform/DesktopShell.h"
#include "engine/services/Browser.h"
#include "engine/services/FileUtils.h"
#include "engine/services/MixerDevice.h"

namespace {

/// The platform's share of the top-level error handler, which has already logged the text.
class ErrorForwarder : public Owner {
public:
    explicit ErrorForwarder(Ref<CrashReporter> reporter) : reporter_(std::move(reporter)) {
        Runtime::current().errorReported.connect(*this, guarded(&ErrorForwarder::forward));
    }

private:
    void forward(const std::string& text) {
        if (currentPlatform() == Platform::Windows) GameController::showDebugMessageBox(text, "Traceback");
        if (isPhone()) reporter_->reportScriptException(text, currentTrace());
    }

    Ref<CrashReporter> reporter_;
};

Ref<AppShell> shellFor(const ClientOptions& options) {
    // A given shell wins over both `interactive` and `platform`.
    if (options.shell) return options.shell;
    if (options.interactive) return make<DesktopShell>(options.platform);
    return make<StandInShell>(options.platform);
}

}  // namespace

Client::Client(const ClientOptions& options) {
    // The folder is set before the services below are put in place, so that none of them starts on
    // another one.
    if (!options.dataFolder.empty() && !FileUtils::getInstance().setDataFolder(options.dataFolder)) {
        throw Error("cannot make the data folder " + options.dataFolder);
    }
    Scope& app = runtime_.app();
    app.put(shellFor(options));
    app.put(make<ErrorForwarder>(options.crashReporter ? options.crashReporter : makeFileCrashReporter()));
    if (options.store) app.put(options.store);
    if (options.http) app.put(options.http);
    if (options.interactive) {
        Audio::getInstance().setDevice(makeMixerDevice());
        Browser::getInstance().useSystem();
    }
    app.put(make<NetManager>(options.links));
    // Made now and not at first use, because its constructor registers the handler for
    // SM_ENTERGAME.
    app.get<GameController>();
    HTMLLabel::install();
    AudioManager::getInstance().applySettings();
}
