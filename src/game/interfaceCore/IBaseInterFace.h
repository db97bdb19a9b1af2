#pragma once

namespace game {

// The base of every observer interface; each derived interface declares exactly
// one method. An observer leaves the registry when it is destroyed, so the
// registry never calls a dead object.
class IBaseInterFace {
public:
    IBaseInterFace() = default;
    IBaseInterFace(const IBaseInterFace&) = default;
    IBaseInterFace& operator=(const IBaseInterFace&) = default;
    virtual ~IBaseInterFace();
};

}  // namespace game
