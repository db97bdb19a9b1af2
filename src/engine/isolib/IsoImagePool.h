#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "runtime/display/Image.h"

namespace engine {

// The process-wide pool of floor images shared by every map. The first map
// to load fills it; it never shrinks.
class IsoImagePool {
public:
    // Makes `size` idle images showing `initTexture`; only the first call of
    // the process counts, later ones change nothing.
    static void initialize(size_t size, rt::TexturePtr initTexture);
    // An idle image, or a new one with the initial texture when none is idle.
    static std::shared_ptr<rt::Image> getImage();
    // Gives an image back. Throws std::invalid_argument for null and
    // std::logic_error for an image that is already idle.
    static void putImage(std::shared_ptr<rt::Image> image);

    static bool initialized() { return _initialized; }
    static size_t idleCount() { return _idle.size(); }
    static const rt::TexturePtr& initTexture() { return _initTexture; }
    static void resetForTests();

private:
    static inline bool _initialized = false;
    static inline rt::TexturePtr _initTexture;
    static inline std::vector<std::shared_ptr<rt::Image>> _idle;
    static inline std::unordered_set<const rt::Image*> _idleSet;
};

}  // namespace engine
