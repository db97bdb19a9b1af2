#pragma once

namespace rt {
class Stage;
}

namespace game {

// The end of the process, in order, with the app still running: the display
// tree is disposed, then every holder of display objects, textures, sockets
// and timers outside it (the layers of the overlays, the view pools, the
// services), and last the stores, caches and pools they give their resources
// back to. The process's static destructors, whose order nobody sets, then
// find nothing left to release.
class GameShutdown {
public:
    static void run(rt::Stage& stage);
    // The holders and services alone, back to their state before the start-up
    // (between tests too); the caches and pools go last.
    static void releaseProcessState();
    // `releaseProcessState`, then the settings and paths the start-up read (the
    // app and documents folders among them): a
    // process may start the client again (the tests, the benchmarks' repetitions).
    static void releaseForNewStart();
};

}  // namespace game
