/*
 * Looks up pack textures through the shared registry and empties the service pointers.
 */
#include "engine/core/Pools.h"

#include "runtime/assetpack/AssetPackRegistry.h"

namespace engine {

std::shared_ptr<rt::AssetStore> Pools::swfAsset(const std::string& packName) {
    // Null also comes back while no pack registry is set, so early callers need a check.
    return swfAssetsManager ? swfAssetsManager->getPackTextures(packName) : nullptr;
}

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
