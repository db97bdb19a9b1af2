#pragma once

namespace game {

class IBaseInterFace;

// One object's place in the observer registry, held by the object itself: it
// joins on construction and leaves when the holder is reset, assigned over or
// destroyed, so a view that goes is never called again and needs no flag of
// its own. Declare it as the holder's last field, so the object leaves before
// its other fields are destroyed.
//   _registration = InterFaceRegistration(this);   // in initialize
//   _registration.reset();                          // in dispose
class InterFaceRegistration {
public:
    InterFaceRegistration() = default;
    explicit InterFaceRegistration(IBaseInterFace* object);
    InterFaceRegistration(const InterFaceRegistration&) = delete;
    InterFaceRegistration& operator=(const InterFaceRegistration&) = delete;
    InterFaceRegistration(InterFaceRegistration&& other) noexcept;
    // Leaves for the old object first, unless both name the same object, which
    // then stays where it is in the broadcast order.
    InterFaceRegistration& operator=(InterFaceRegistration&& other) noexcept;
    ~InterFaceRegistration();

    void reset();
    bool active() const { return _object != nullptr; }

private:
    IBaseInterFace* _object = nullptr;
};

}  // namespace game
