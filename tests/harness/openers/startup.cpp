/*
 * Drives the local servers and the update screen from a tour. Their state outlasts a call: a step
 * that goes offline stays so until another goes online.
 */
#include "app/Config.h"
#include "tests/harness/tour/Steps.h"

/// With {"offline": true, "patch": VERSION, "fail": PATH, "stall": PATH, "settings": {...}}, each optional.
TOUR_CALL(updateScreen) {
    // The servers and settings are prepared before the update screen shows, so it starts under
    // them.
    LocalServers& servers = player.servers();
    servers.setOffline(with["offline"].asBool());
    if (with.has("patch")) servers.web().publish({with["patch"].asText(), {{"data/note.txt", "patched"}}});
    if (with.has("fail")) servers.web().interfere(with["fail"].asText());
    servers.stall(with["stall"].asText());
    Config::getInstance().apply(with["settings"]);
    player.showUpdateScreen();
}

TOUR_CALL(goOffline) {
    player.servers().setOffline(true);
}

TOUR_CALL(goOnline) {
    player.servers().setOffline(false);
}
