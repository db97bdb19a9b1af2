#pragma once

namespace game {

// The start-up requests of the running game; most of them go out in the
// initial batch (`CoreLogic`).
class SystemInitNetLogic {
public:
    // 5001 action 1, the server time and keep-alive; only while the game connection is connected.
    static void requestHeartBeat();
    // 5001 action 2: the client has received its city.
    static void cityInitComplete();
    // 5001 action 102: the server marks.
    static void requestMarkData();
    // 5095 with every field 0: the hero.
    static void getHeroInfo();
    // 5001 action 103: the bag.
    static void requestItemList();
    // 5004 action 2: the resource amounts.
    static void getAllResource();
    // 5001 action 1000: the time queues.
    static void getAllQueue();
    // 5029 action 1 for the gold shop (1001).
    static void requestShopList();
    // 5096 for the current city.
    static void requestSkillList();
    // 5001 action 1001: the server then sends the item-effect list.
    static void requestItemAddList();
    // 5093 action 1 while the technology list has not arrived; otherwise the
    // technology views are told (`ITechUpdate` with 0).
    static void requestTech();
    // 5102 action 1 for a player in an alliance, after emptying the help list.
    static void requsetAllianceHelp();
    // 5013 action 3: the activity times.
    static void requestActivity();
    // 5234 action 5: the output reports of the resource buildings; not in the batch.
    static void getResourceCollect();
    // 5125 action 1: the badge counters.
    static void requestGameTips();
    // 5130 action 5 (world), then, for a player in an alliance and unless one
    // is on its way, 5130 action 6 for its first page (page 1).
    static void chatRequest();
    // 5007 action 1 for record 10001 (the tutorial step), once both the batch
    // went out and the city map is laid out, once per game connection, and
    // never for a kicked player.
    static void requestNoob();
};

}  // namespace game
