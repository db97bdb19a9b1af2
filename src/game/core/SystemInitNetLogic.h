#pragma once

namespace game {

// The start-up requests of the running game (5001 actions and the resource query).
class SystemInitNetLogic {
public:
    // 5001 action 1, the server time and keep-alive; only while the game connection is connected.
    static void requestHeartBeat();
    // 5001 action 2: the client has received its city.
    static void cityInitComplete();
    // 5001 action 102.
    static void requestMarkData();
    // 5001 action 103.
    static void requestItemList();
    // 5001 action 1000.
    static void getAllQueue();
    // 5001 action 1001: the server then sends the item-effect list.
    static void requestItemAddList();
    // 5004 action 2.
    static void getAllResource();
};

}  // namespace game
