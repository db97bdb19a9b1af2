#include "engine/core/Pools.h"

namespace engine {

void Pools::resetForTests() {
    juggler.reset();
    resource.reset();
    staticData.reset();
    eventDispatcher.reset();
    isoAssetsManager.reset();
    assetsManager.reset();
    movieClipManager.reset();
    swfAssetsManager.reset();
    language.reset();
    languageDataBaseName.reset();
    languageWord.reset();
}

}  // namespace engine
