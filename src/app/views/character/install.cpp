/*
 * Registers the character features by handing the same `Features` object to the installer of each
 * area: role info, bag, titles, wings, meridians and strength.
 */
#include "app/views/character/install.h"

#include "app/views/character/meridian/install.h"
#include "app/views/character/roleBag/install.h"
#include "app/views/character/roleInfo/install.h"
#include "app/views/character/strength/install.h"
#include "app/views/character/title/install.h"
#include "app/views/character/wing/install.h"

void installCharacter(Features& features) {
    installRoleInfo(features);
    installRoleBag(features);
    installTitles(features);
    installWings(features);
    installMeridians(features);
    installStrength(features);
}
