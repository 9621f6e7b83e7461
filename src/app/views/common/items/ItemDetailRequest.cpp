/*
 * Fills a request with the main player's level, career and sex, and leaves the remaining fields at
 * their defaults.
 */
#include "app/views/common/items/ItemDetailRequest.h"

#include "core/MainPlayerModel.h"

ItemDetailRequest ItemDetailRequest::forMainPlayer(Ref<ItemInfo> item,
                                                   std::vector<ItemDetailButton> buttons) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // A later level-up does not reach a request already made.
    return {.itemInfo = std::move(item),
            .level = player.getLevel(),
            .job = player.getCareer(),
            .sex = player.getSex(),
            .buttonsInfo = std::move(buttons)};
}
