/*
 * Shows the wing's form and attributes before an evolution beside those after it. Both halves are
 * filled by one helper from the snapshot given to the constructor, so nothing here reads the wing
 * worn now.
 */
#include "app/views/character/wingStages/Div_Wing_upgradeMaxLevel.h"

#include "app/views/common/Placing.h"
#include "core/AudioManager.h"
#include "engine/text/Label.h"

namespace {

void showForm(const Node& side, const WingStage& stage, const std::vector<AbilityLine>& attributes) {
    stage.showOn(side);
    std::string names, values;
    for (const AbilityLine& attribute : attributes) {
        names += attribute.title + "\n";
        values += attribute.value + "\n";
    }
    side.find<Label>("attr_names").setString(names);
    side.find<Label>("attr_values").setString(values);
}

}  // namespace

void Div_Wing_upgradeMaxLevel::onEnter() {
    addLayout("csb/wing_popup_success.csb").onClick(Sound::Close, guarded([this] { close(); }));
    AudioManager::getInstance().playSoundEffect("sound/CS5.mp3");
    // value() throws on an empty optional. A snapshot whose isEvolution() holds has both stages,
    // as WingStanding::of() never sets next without current.
    showForm(find("before"), info_.standing.current.value(), info_.current);
    showForm(find("after"), info_.standing.next.value(), info_.next);
}
