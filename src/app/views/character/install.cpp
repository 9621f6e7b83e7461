#include "app/views/character/install.h"

#include "app/views/character/roleBag/install.h"
#include "app/views/character/roleInfo/install.h"

void installCharacter(Features& features) {
    installRoleInfo(features);
    installRoleBag(features);
}
