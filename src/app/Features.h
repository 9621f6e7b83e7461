#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "protocol/ModuleID.h"

class Node;
enum class PanelID;

/// What an opener is told. Each may be absent, and most openers read none.
struct PanelRequest {
    std::optional<int> frameID;
    std::optional<int> extParam;
    std::optional<int> guideMode;
};

/// How far the player has pushed a feature.
struct Progress {
    int64_t current = 0;
    int64_t target = 0;
};

/// How a lower layer, or another area, reaches an area that it may not include. Each area fills its rows in
/// its install.cpp. What nobody registered is absent and does nothing; a second registration replaces the
/// first. Views are named after their class, the other rows after their function:
/// "HeroView.checkShowHeroByLevel".
class Features : public Object {
public:
    using Opener = Callback<void(const PanelRequest&)>;
    using Action = Callback<void(const Json&)>;
    using ViewFactory = Callback<Ref<Node>(const Json&)>;

    /// When the root scene has entered; after the player model is made; before the in-game layer is removed.
    enum class Moment { RootScene, EnterGame, ExitGame };

    static Features& getInstance();

    void addOpener(PanelID panel, Opener opener);
    /// Empty when the panel has none.
    Opener opener(PanelID panel) const;

    /// What the HUD shows when the server pushes this reply.
    void addPushedView(ModuleID module, FuncID function, Action show);
    void showPushedView(ModuleID module, FuncID function, const Json& data) const;

    /// A red-dot test, or any other question with a yes or no for an answer.
    void addTest(std::string name, Callback<bool()> test);
    bool test(std::string_view name) const;

    void addProgress(std::string name, Callback<Progress()> progress);
    Progress progress(std::string_view name) const;

    /// A view that another area places: a HUD slot, a window's tab, a box that the stage shows.
    void addView(std::string name, ViewFactory factory);
    /// For a view that takes no arguments.
    template <class T>
    void addView(std::string name) {
        addView(std::move(name), []() -> Ref<Node> { return make<T>(); });
    }
    bool hasView(std::string_view name) const { return views_.contains(name); }
    Ref<Node> createView(std::string_view name, const Json& arguments = {}) const;

    /// A single call without an answer. For more than that, declare an interface.
    void addAction(std::string name, Action action);
    void run(std::string_view name, const Json& arguments = {}) const;

    /// Hooks run in the order in which they were added. What lives while in the game starts here.
    void addHook(Moment moment, Callback<> hook);
    void runHooks(Moment moment) const;

    /// Offers `provider` as the `Interface`, for as long as it lives.
    template <class Interface, class T>
    void provide(T& provider) {
        providers_[&kKey<Interface>] = {provider, static_cast<Interface*>(&provider)};
    }
    /// Null when nobody provides it. Use the answer at once; do not store it.
    template <class Interface>
    Interface* find() const {
        return static_cast<Interface*>(findProvider(&kKey<Interface>));
    }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    template <class Interface>
    static constexpr char kKey = 0;
    struct Provider {
        Weak<Object> object;
        void* interface = nullptr;
    };
    void* findProvider(const void* key) const;

    std::map<PanelID, Opener> openers_;
    std::map<ModuleFunction, Action> pushedViews_;
    ByName<Callback<bool()>> tests_;
    ByName<Callback<Progress()>> progress_;
    ByName<ViewFactory> views_;
    ByName<Action> actions_;
    std::map<Moment, std::vector<Callback<>>> hooks_;
    std::map<const void*, Provider> providers_;
};
