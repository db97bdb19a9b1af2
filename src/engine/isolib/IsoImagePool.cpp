/*
 * Hands out idle images, the last returned first, and keeps a set of the same pointers beside the
 * list to recognise an image given back twice.
 */
#include "engine/isolib/IsoImagePool.h"

#include <stdexcept>

namespace engine {

void IsoImagePool::initialize(size_t size, rt::TexturePtr initTexture) {
    if (_initialized) return;
    _initTexture = std::move(initTexture);
    _idle.reserve(size);
    for (size_t i = 0; i < size; ++i) putImage(std::make_shared<rt::Image>(_initTexture));
    _initialized = true;
}

std::shared_ptr<rt::Image> IsoImagePool::getImage() {
    if (_idle.empty()) return std::make_shared<rt::Image>(_initTexture);
    std::shared_ptr<rt::Image> image = std::move(_idle.back());
    _idle.pop_back();
    // Without this, giving the image back later would throw as a duplicate.
    _idleSet.erase(image.get());
    return image;
}

void IsoImagePool::putImage(std::shared_ptr<rt::Image> image) {
    if (!image) throw std::invalid_argument("IsoImagePool::putImage: no image");
    // The insert is also the test, so a duplicate throws before the list changes.
    if (!_idleSet.insert(image.get()).second)
        throw std::logic_error("IsoImagePool::putImage: the image was given back twice");
    _idle.push_back(std::move(image));
}

void IsoImagePool::resetForTests() {
    _initialized = false;
    _initTexture.reset();
    _idle.clear();
    _idleSet.clear();
}

}  // namespace engine
