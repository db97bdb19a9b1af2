/*
 * Fetches named pieces from the shared pack registry. A registry not yet set and a piece it cannot
 * make end in the same exception, so callers never receive null.
 */
#include "engine/display/SkinAssets.h"

#include <stdexcept>

#include "engine/core/Pools.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace engine {
namespace {

[[noreturn]] void missing(const std::string& name) {
    throw std::runtime_error("the UI packs have no element '" + name + "'");
}

}  // namespace

std::shared_ptr<rt::Image> SkinAssets::image(const std::string& name) {
    auto piece = Pools::swfAssetsManager ? Pools::swfAssetsManager->createImage(name) : nullptr;
    if (!piece) missing(name);
    return piece;
}

std::shared_ptr<rt::Scale9Image> SkinAssets::s9(const std::string& name, double width, double height) {
    auto piece = Pools::swfAssetsManager ? Pools::swfAssetsManager->createS9Image(name) : nullptr;
    if (!piece) missing(name);
    // Each side is set on its own: width 200 with height 0 sets only the width, and negative sizes
    // are ignored too.
    if (width > 0) piece->setWidth(width);
    if (height > 0) piece->setHeight(height);
    return piece;
}

}  // namespace engine
