#include "tests/harness/tour/Steps.h"

TOUR_CALL(updateScreenOffline) {
    player.servers().setOffline();
    player.showUpdateScreen();
}

TOUR_CALL(goOnline) {
    player.servers().setOffline(false);
}
