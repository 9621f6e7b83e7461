#include "app/views/social/sns/SnsActions.h"
#include "tests/harness/tour/Steps.h"

// A stop that made or joined a team leaves it, so that the next visit starts from none.
TOUR_CALL(leaveTeam) {
    sns_msg_post("tcdw", {});
}
