#pragma once

#include <memory>

namespace rt {
class DisplayObjectContainer;
class Juggler;
class Stage;
}  // namespace rt

namespace engine {

// Process-wide values that the start-up writes once and every view reads:
// the logical stage size every view lays out in, the scale (physical pixels
// per logical unit), the stage, the app root, and the framework's global
// frame juggler (tweens of overlays, particle emitters, splash fades).
class StageConstants {
public:
    static inline std::shared_ptr<rt::Stage> nativeStage;
    static inline double scale = 1;
    static inline double stageWidth = 0;
    static inline double stageHeight = 0;
    static inline std::shared_ptr<rt::DisplayObjectContainer> appRoot;
    static inline std::shared_ptr<rt::Juggler> juggler;

    // The global frame juggler: the one set here, else the running app's; null without either.
    static std::shared_ptr<rt::Juggler> frameJuggler();

    static void resetForTests();
};

}  // namespace engine
