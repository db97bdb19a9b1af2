/*
 * Plays a list of frames through the texture of the base image. Each frame caches its start time,
 * so edits to the list or to a duration are followed by updateStartTimes(), and playback finds the
 * end of a frame as start plus duration. advanceTime() repeats advanceOnce() for as long as a loop
 * ends with time left over; advanceOnce() moves the clock and the frame index, swaps the texture
 * and sends the event last. The index and the clock belong together: the stepping loop walks on
 * from the current frame and does not search for it.
 */
#include "runtime/display/MovieClip.h"

#include <cmath>
#include <stdexcept>

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/FrameTimes.h"

namespace rt {

MovieClip::MovieClip(const std::vector<TexturePtr>& textures, double fps)
    : Image(frames::firstTexture(textures)) {
    frames::checkFps(fps);
    _defaultFrameDuration = 1.0 / fps;
    for (const auto& t : textures) _frames.push_back({t, _defaultFrameDuration});
    updateStartTimes();
}

void MovieClip::checkFrameId(int frameId, bool forInsert) const {
    frames::checkFrameId(_frames.size(), frameId, forInsert);
}

void MovieClip::updateStartTimes() {
    frames::updateStartTimes(_frames);
}

void MovieClip::addFrame(TexturePtr texture, double duration) {
    addFrameAt(numFrames(), std::move(texture), duration);
}

void MovieClip::addFrameAt(int frameId, TexturePtr texture, double duration) {
    checkFrameId(frameId, true);
    // Written as a negation so that NaN falls back to the default as well; 0 is accepted and makes
    // a frame without length.
    if (!(duration >= 0)) duration = _defaultFrameDuration;
    _frames.insert(_frames.begin() + frameId, {std::move(texture), duration});
    updateStartTimes();
}

void MovieClip::removeFrameAt(int frameId) {
    checkFrameId(frameId, false);
    if (numFrames() == 1) throw std::logic_error("Movie clip must not be empty");
    _frames.erase(_frames.begin() + frameId);
    if (_currentFrame >= numFrames()) _currentFrame = numFrames() - 1;
    updateStartTimes();
}

TexturePtr MovieClip::getFrameTexture(int frameId) const {
    checkFrameId(frameId, false);
    return _frames[static_cast<size_t>(frameId)].texture;
}

void MovieClip::setFrameTexture(int frameId, TexturePtr texture) {
    checkFrameId(frameId, false);
    _frames[static_cast<size_t>(frameId)].texture = std::move(texture);
    if (frameId == _currentFrame) setTexture(_frames[static_cast<size_t>(frameId)].texture);
}

double MovieClip::getFrameDuration(int frameId) const {
    checkFrameId(frameId, false);
    return _frames[static_cast<size_t>(frameId)].duration;
}

void MovieClip::setFrameDuration(int frameId, double duration) {
    checkFrameId(frameId, false);
    _frames[static_cast<size_t>(frameId)].duration = duration >= 0 ? duration : _defaultFrameDuration;
    updateStartTimes();
}

void MovieClip::play() {
    _playing = true;
}
void MovieClip::pause() {
    _playing = false;
}

void MovieClip::stop() {
    _playing = false;
    if (!_frames.empty()) setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frameId) {
    checkFrameId(frameId, false);
    _currentFrame = frameId;
    _currentTime = _frames[static_cast<size_t>(frameId)].startTime;
    setTexture(_frames[static_cast<size_t>(frameId)].texture);
}

void MovieClip::setFps(double value) {
    frames::rescale(_frames, value, _defaultFrameDuration, _currentTime);
}

double MovieClip::totalTime() const {
    return frames::totalTime(_frames);
}

bool MovieClip::isPlaying() const {
    // A clip that ran out without looping reports false although _playing stays set, so moving it
    // back with setCurrentFrame() lets it run again without play().
    return _playing && (_loop || _currentTime < totalTime());
}
bool MovieClip::isComplete() const {
    return !_loop && _currentTime >= totalTime();
}

void MovieClip::advanceTime(double passedTime) {
    // isDisposed() is asked before each pass because a listener for the event may dispose the
    // clip.
    for (int loops = 0; !isDisposed(); ++loops) {
        double rest = advanceOnce(passedTime);
        if (!(_loop && rest > 0)) return;
        if (loops + 1 >= MAX_LOOPS_PER_ADVANCE) {
            // Skip the whole loops left; the remainder still moves the clip on.
            double total = totalTime();
            passedTime = total > 0 ? std::fmod(rest, total) : 0;
            if (passedTime > 0) advanceOnce(passedTime);
            return;
        }
        passedTime = rest;
    }
}

double MovieClip::advanceOnce(double passedTime) {
    if (!_playing || !(passedTime > 0) || _frames.empty() || !std::isfinite(passedTime)) return 0;
    int previousFrame = _currentFrame;
    int finalFrame = numFrames() - 1;
    double total = totalTime();
    double rest = 0;
    bool completeDue = false;

    if (_loop && _currentTime >= total) {
        _currentTime = 0;
        _currentFrame = 0;
    }
    if (_currentTime < total) {
        _currentTime += passedTime;
        bool halted = false;
        // The comparison is strict, so a time right on a boundary still belongs to the earlier
        // frame. With four frames of 0.25 s, a loop, no listener and a step of 2.5 s from the
        // start, the time wraps to 1.5 and 0.5 and the clip rests on frame 1.
        while (!halted && _currentTime > _frames[static_cast<size_t>(_currentFrame)].startTime +
                                             _frames[static_cast<size_t>(_currentFrame)].duration) {
            if (_currentFrame == finalFrame) {
                if (_loop && !hasEventListener(DisplayEvents::COMPLETE)) {
                    // Nobody waits for the loop's end: wrap in place.
                    _currentTime -= total;
                    _currentFrame = 0;
                } else {
                    halted = true;
                    // With a listener the same step stops at 1 and returns 1.5; the next pass
                    // starts again from 0, so the event goes out twice before the last 0.5 s is
                    // played.
                    rest = _currentTime - total;
                    completeDue = true;
                    _currentTime = total;
                }
            } else {
                ++_currentFrame;
            }
        }
        // Reaching the end exactly completes the clip as well.
        if (_currentFrame == finalFrame && _currentTime == total) completeDue = true;
    }
    if (_currentFrame != previousFrame) setTexture(_frames[static_cast<size_t>(_currentFrame)].texture);
    // Sent after the state and the texture are settled, because a listener may seek, stop or
    // dispose the clip; nothing but the local rest is read afterwards.
    if (completeDue) dispatchEventWith(DisplayEvents::COMPLETE);
    return rest;
}

void MovieClip::dispose() {
    if (isDisposed()) return;
    requestRemoval();
    _frames.clear();
    _playing = false;
    Image::dispose();
}

}  // namespace rt
