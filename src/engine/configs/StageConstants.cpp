/*
 * Finds the frame juggler anew on each call, so an app started later is picked up, and restores
 * the shared stage values.
 */
#include "engine/configs/StageConstants.h"

#include "runtime/app/App.h"

namespace engine {

std::shared_ptr<rt::Juggler> StageConstants::frameJuggler() {
    if (juggler) return juggler;
    rt::App* app = rt::App::current();
    return app ? app->jugglerPtr() : nullptr;
}

void StageConstants::resetForTests() {
    nativeStage.reset();
    scale = 1;
    stageWidth = 0;
    stageHeight = 0;
    appRoot.reset();
    juggler.reset();
}

}  // namespace engine
