/*
 * Ties an observer's registration to the lifetime of a movable handle, which registers on
 * construction and unregisters on reset or destruction.
 */
#include "game/interfaceCore/InterFaceRegistration.h"

#include <utility>

#include "game/interfaceCore/InterFaceManager.h"

namespace game {

InterFaceRegistration::InterFaceRegistration(IBaseInterFace* object) : _object(object) {
    InterFaceManager::getInstance().add(object);
}

InterFaceRegistration::InterFaceRegistration(InterFaceRegistration&& other) noexcept
    : _object(std::exchange(other._object, nullptr)) {}

InterFaceRegistration& InterFaceRegistration::operator=(InterFaceRegistration&& other) noexcept {
    if (this == &other) return *this;
    // If both handles hold the same object, resetting would unregister the one being taken over.
    if (_object != other._object) reset();
    _object = std::exchange(other._object, nullptr);
    return *this;
}

InterFaceRegistration::~InterFaceRegistration() {
    reset();
}

void InterFaceRegistration::reset() {
    // The pointer is cleared as it is handed over, so a second reset does nothing.
    if (_object) InterFaceManager::getInstance().remove(std::exchange(_object, nullptr));
}

}  // namespace game
