/*
 * Builds a half-transparent black quad at zero size, then resizes it, with a NaN or infinite side
 * taken as 0.
 */
#include "engine/display/ModalParts.h"

#include <cmath>

namespace engine {

std::shared_ptr<rt::Quad> makeModalBackdrop(double stageWidth, double stageHeight) {
    auto backdrop = std::make_shared<rt::Quad>(0, 0, 0x000000);
    backdrop->readjustSize(std::isfinite(stageWidth) ? stageWidth : 0,
                           std::isfinite(stageHeight) ? stageHeight : 0);
    backdrop->setAlpha(0.5);
    return backdrop;
}

}  // namespace engine
