#include "peer/PeerEconomy.h"

namespace testpeer {

void PeerEconomy::giveSampleAccount(uint32_t nowSeconds) {
    // A timed chest of stone made on the first query; an activity chest open for a day.
    city.chestSeconds = 1800;
    city.chestContent = {{30001, 0, 0, 500}};
    city.activityChests = {
        {9001, nowSeconds - 3600, nowSeconds + 86400, {{30002, 0, 0, 300}, {30004, 0, 0, 200}}}};
    // Badges: two unread mails, a chat line, alliance gifts, help and an invitation.
    smallItems.tips = {{2, 1}, {3, 2}, {8, 1}, {101, 1}, {104, 2}, {106, 3}};
    // Three days signed in, today's cycle entry still to claim.
    daily.totalDays = 3;
    daily.signIns = {{1, 2, 3}};
    // The gold shop's speed-ups (data 1: their minutes), at the prices the bag's purchases take.
    shop.goods = {{1001, 400001, 5, 0, 1, 10}, {1001, 400001, 60, 0, 1, 80}, {1001, 400002, 480, 0, 1, 400}};
}

}  // namespace testpeer
