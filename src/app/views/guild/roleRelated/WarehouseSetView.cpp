/*
 * Ties the number fields of the dialog to the keys of one settings record. onOpen asks for the
 * record and builds a stepper for each field found; the reply fills the steppers through show, and
 * the set button sends what record reads back from them. The key strings are the only link between
 * fields_, the two tables and the server's record, so a renamed key must change in all of them.
 */
#include "app/views/guild/roleRelated/WarehouseSetView.h"

#include "app/views/common/CountStepper.h"
#include "app/views/common/Placing.h"
#include "core/Requests.h"
#include "protocol/functions/Shell.h"

namespace {

struct Field {
    const char* panel;
    const char* label;
    const char* input;
    /// Empty for a field that the record does not carry, which shows 0.
    const char* key;
};

// Label and input names repeat from panel to panel, so a field is found only through its panel.
constexpr Field kFields[] = {
    {"Panel_1", "Text_needHeroLevel", "Image_HeroLevel", "StoreLv"},
    {"Panel_1", "Text_needItemLevel", "Image_ItemLevel", "StoreEquipLv"},
    {"Panel_2", "Text_needHeroLevel", "Image_HeroLevel", "DrawLv"},
    {"Panel_2", "Text_needItemLevel", "Image_ItemLevel", "DrawEquipLv"},
    {"Panel_3", "Text_needItemLevel", "Image_ItemLevel", "AutoDelEquipLv"},
    {"Panel_4", "Text_needItemLevel", "Image_ItemLevel", "AutoDelExpLv"},
};
constexpr const char* kKeys[] = {"StoreLv",     "StoreEquipLv",   "DrawLv",
                                 "DrawEquipLv", "AutoDelEquipLv", "AutoDelExpLv"};

}  // namespace

void WarehouseSetView::onOpen() {
    // The reply handler is in place before the request is posted.
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_GUILDSTORE_SETTING_QUERY,
            guarded(&WarehouseSetView::show));
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_GUILDSTORE_SETTING_QUERY);
    Node& dialog = addLayout("csb/FriendRelated/WarehouseSetView.csb");
    const auto closing = guarded([this] { close(); });
    dialog.onClick(Sound::Close, closing);
    dialog.find("btn_close").onClick(Sound::Close, closing);
    dialog.find("Button_Set").onClick(Sound::Close, guarded([this] {
                                          JsonMsg_postToGameServer(
                                              ModuleID::MODULE_ID_UI,
                                              MODULE_UI_FUNCTION_ID::FUN_GUILDSTORE_SETTING, record());
                                      }));
    for (const Field& field : kFields) {
        Node* panel = dialog.seek(std::string("Image_4/") + field.panel);
        Label* label = panel ? panel->tryFind<Label>(field.label) : nullptr;
        Node* input = panel ? panel->seek(field.input) : nullptr;
        // A field whose nodes are not in the layout gets no stepper; valueOf then gives 0 for its
        // key.
        if (!label || !input) continue;
        CountStepper& stepper =
            CountStepper::over(*label, 0, CountStepper::kUnbounded, input->getContentSize());
        stepper.setTyping(CountStepper::Typing::Keep);
        // Zero is the lowest count of the stepper and may also be typed.
        stepper.acceptTypedZero();
        fields_[field.key] = &stepper;
    }
}

// Overwrites whatever the fields show, including a number entered before the reply came.
void WarehouseSetView::show(const Json& settings) {
    for (const auto& [key, field] : fields_) field->setCount(settings[key].asInt());
}

int WarehouseSetView::valueOf(const std::string& key) const {
    const auto field = fields_.find(key);
    return field == fields_.end() ? 0 : field->second->getCount();
}

Json WarehouseSetView::record() const {
    Json record = Json::object();
    // Goes through kKeys and not fields_, so the record has all six keys even when a field is
    // missing.
    for (const char* key : kKeys) record.set(key, valueOf(key));
    return record;
}
