/*
 * Gathers the forging installers, so that one call registers equipment, gems and composing in
 * turn.
 */
#include "app/views/forging/install.h"

#include "app/views/forging/compose/install.h"
#include "app/views/forging/equip/install.h"
#include "app/views/forging/gem/install.h"

void installForging(Features& features) {
    installEquip(features);
    installGems(features);
    installCompose(features);
}
