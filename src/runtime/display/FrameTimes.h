#pragma once

// The frame bookkeeping every frame animation shares: frames of some record
// type with a `texture`, a `duration` and a `startTime` (seconds), kept in
// order so that each frame starts where the one before it ends.

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "runtime/render/Texture.h"

namespace rt::frames {

inline void checkFps(double fps) {
    if (!(fps > 0)) throw std::invalid_argument(fmt::format("Invalid fps: {}", fps));
}

inline const TexturePtr& firstTexture(const std::vector<TexturePtr>& textures) {
    if (textures.empty()) throw std::invalid_argument("Empty texture array");
    return textures.front();
}

// `id` names a frame (or, for an insertion, a place up to one past the last).
inline void checkFrameId(size_t count, int id, bool forInsert) {
    const int last = static_cast<int>(count) - (forInsert ? 0 : 1);
    if (id < 0 || id > last) throw std::invalid_argument("Invalid frame id");
}

template <typename Frame>
void updateStartTimes(std::vector<Frame>& list) {
    double time = 0;
    for (Frame& frame : list) {
        frame.startTime = time;
        time += frame.duration;
    }
}

template <typename Frame>
double totalTime(const std::vector<Frame>& list) {
    return list.empty() ? 0 : list.back().startTime + list.back().duration;
}

// A new frame rate scales every duration and the play head alike.
template <typename Frame>
void rescale(std::vector<Frame>& list, double fps, double& defaultDuration, double& currentTime) {
    checkFps(fps);
    const double newDuration = 1.0 / fps;
    const double factor = newDuration / defaultDuration;
    currentTime *= factor;
    defaultDuration = newDuration;
    for (Frame& frame : list) frame.duration *= factor;
    updateStartTimes(list);
}

}  // namespace rt::frames
