#include "peer/PeerEconomy.h"

namespace testpeer {

std::vector<PeerShop::Goods> PeerEconomy::sampleSpeedUps() {
    // Five minutes, an hour and eight hours.
    return {{1001, 400001, 300, 0, 1, 10}, {1001, 400001, 3600, 0, 1, 80}, {1001, 400002, 28800, 0, 1, 400}};
}

void PeerEconomy::giveSampleAccount(uint32_t nowSeconds) {
    troops.giveSampleAccount();
    // A timed chest of stone made on the first query; an activity chest open for a day.
    city.chestSeconds = 1800;
    city.chestContent = {{30001, 0, 0, 500}};
    city.activityChests = {
        {9001, nowSeconds - 3600, nowSeconds + 86400, {{30002, 0, 0, 300}, {30004, 0, 0, 200}}}};
    // Badges: two unread mails, a chat line, alliance gifts, help and an invitation.
    smallItems.tips = {{2, 1}, {3, 2}, {8, 1}, {101, 1}, {104, 2}, {106, 3}};
    // Three days signed in. The answer carries no cycle entry: with one, the sign-in window (today's
    // reward waiting) or the gift-pack offer (none waiting) would open over the HUD at every login.
    daily.totalDays = 3;
    daily.signIns = {};
    // The day's points: some of the day's deeds done, the first reward waiting.
    const PeerDaily::Liveness day = PeerDaily::sampleLiveness(nowSeconds);
    daily.points = day.points;
    daily.resetTime = day.resetTime;
    daily.rewardPoints = day.rewardPoints;
    daily.progress = day.progress;
    // A bag priced from the shop buys the speed-ups too.
    shop.goods = sampleSpeedUps();
    // Mark 1 with no free-gold award taken yet, and the alliances the join dialog offers.
    smallItems.marks = {{0, 1, 0, 0}};
    alliances.alliances = {{701, 18, 2, 0, "NRD", "Nordwacht", "Ana", "Wir halten den Pass"},
                           {702, 9, 1, 1, "SEA", "Seewind", "Bert", "Handel und Schutz"},
                           {703, 27, 3, 0, "IRN", "Eisenbund", "Cora", "Stark zusammen"}};
    // A siege contest for two days and a gathering contest for an hour, both running.
    activities.schedules = {{1003, nowSeconds - 7200, nowSeconds - 3600, nowSeconds + 2 * 86400},
                            {1004, nowSeconds - 600, nowSeconds - 60, nowSeconds + 3600}};
}

}  // namespace testpeer
