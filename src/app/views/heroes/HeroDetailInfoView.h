#pragma once

#include <map>
#include <optional>

#include "app/views/stage/Window.h"
#include "protocol/ItemEnums.h"
#include "protocol/PlayerEnums.h"

/// A hero's card and attributes beside those of a second hero that the server picks, with an arrow on each
/// attribute of the first that is higher or lower than the second's. A tap on the backdrop closes it.
class HeroDetailInfoView : public Window {
public:
    /// A row's low value, and its high one for a pair such as DC to MAXDC.
    struct Value {
        int low = 0;
        std::optional<int> high;
        int key() const { return high.value_or(low); }
    };
    using Abilities = std::map<AllTAbility, Value>;

    /// `CurrHeroInfo` and, when there is one, `CompareHeroInfo`.
    explicit HeroDetailInfoView(Json record) : record_(std::move(record)) {}

    /// The rows of a hero of that job: pairs merged, the attacks of other jobs dropped.
    static Abilities abilityTable(const Json& list, Job job);

protected:
    void onOpen() override;

private:
    /// Null without a card for the hero; arrows against `base` when there is one.
    Ref<Node> heroPanel(const Json& info, const Abilities* base, Abilities& table) const;

    Json record_;
    Ref<Node> rowTemplate_;
};
