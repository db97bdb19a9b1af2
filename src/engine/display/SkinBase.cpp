/*
 * Builds the layout on construction or throws, fills the bound fields from its children in a
 * separate step, and gives it up on dispose.
 */
#include "engine/display/SkinBase.h"

#include <stdexcept>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "runtime/assetpack/AssetPackRegistry.h"

namespace engine {

// The text says that no resources were found for devices of this aspect ratio.
std::string SkinBase::missingLayoutMessage(const std::string& aspectCode) {
    return "没有找到宽高比为" + aspectCode + "的设备的资源!";
}

SkinBase::SkinBase(const std::string& baseName) {
    const std::string& code = GameConfig::WIDTH_HEIGHT_RATIO;
    if (Pools::swfAssetsManager) mShow = Pools::swfAssetsManager->createSprite(baseName + code);
    if (!mShow) throw std::runtime_error(missingLayoutMessage(code));
}

SkinBase::~SkinBase() = default;

void SkinBase::runInitialize() {
    if (_initialized) return;
    _initialized = true;
    initialize();
}

void SkinBase::initialize() {
    // A child of another kind also leaves its field null, through the cast in bindField.
    for (const auto& [name, assign] : _boundFields) assign(mShow ? mShow->getChildByName(name) : nullptr);
}

void SkinBase::dispose() {
    if (!mShow) return;
    // Moved out first, so a repeated call returns early.
    std::shared_ptr<rt::Sprite> show = std::move(mShow);
    show->removeFromParent();
    show->dispose();
}

}  // namespace engine
