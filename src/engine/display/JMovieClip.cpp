/*
 * Plays a strip of textures as a timed animation, or a range of it chosen by frame indices or by
 * scene names. Time counts in seconds from the start of the strip and is compared with start times
 * stored in the frames, so edits to the list or to a duration have to rebuild those. Play requests
 * set the range; advanceTime hands the elapsed time to advancePass, which moves the frame, starts
 * sounds, dispatches COMPLETE and runs the one-shot callback. Those calls may dispose the clip or
 * start another scene, so the state is checked again after them.
 */
#include "engine/display/JMovieClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "runtime/audio/Sound.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/FrameTimes.h"

namespace engine {

// The base image needs a texture before the body runs, so the first one is taken in the
// initialiser list. The range begins as frame 0 alone: a new clip needs a play request to run
// through more, although its playing flag is already set.
JMovieClip::JMovieClip(const std::vector<rt::TexturePtr>& textures, double fps, const std::string& sceenName)
    : rt::Image(rt::frames::firstTexture(textures)) {
    rt::frames::checkFps(fps);
    _defaultFrameDuration = 1.0 / fps;
    for (const auto& texture : textures)
        _frames.push_back({texture, nullptr, _defaultFrameDuration, 0, sceenName});
    updateStartTimes();
}

// --- frames ------------------------------------------------------------------

void JMovieClip::checkFrameId(int frameID, bool forInsert) const {
    rt::frames::checkFrameId(_frames.size(), frameID, forInsert);
}

void JMovieClip::updateStartTimes() {
    rt::frames::updateStartTimes(_frames);
}

void JMovieClip::addFrame(rt::TexturePtr texture, SoundPtr sound, double duration,
                          const std::string& sceenName) {
    addFrameAt(numFrames(), std::move(texture), std::move(sound), duration, sceenName);
}

void JMovieClip::addFrameAt(int frameID, rt::TexturePtr texture, SoundPtr sound, double duration,
                            const std::string& sceenName) {
    checkFrameId(frameID, true);
    if (!(duration >= 0)) duration = _defaultFrameDuration;
    // The time already spent in the current frame is put back on top of its new start. With frames
    // of 0.25 s, frame 2 current and the time at 0.6, the offset is 0.1; a frame of 0.25 s
    // inserted at 1 makes it frame 3, starting at 0.75, and the time 0.85.
    double offset = _frames.empty() ? 0 : _currentTime - frame(_currentFrame).startTime;
    _frames.insert(_frames.begin() + frameID, {std::move(texture), std::move(sound), duration, 0, sceenName});
    shiftIndices(frameID, +1);
    updateStartTimes();
    _currentTime = frame(_currentFrame).startTime + offset;
}

void JMovieClip::removeFrameAt(int frameID) {
    checkFrameId(frameID, false);
    if (numFrames() == 1) throw std::logic_error("Movie clip must not be empty");
    bool currentRemoved = frameID == _currentFrame;
    // When the current frame itself goes, the frame that moves into its place, or the new last
    // one, starts from its beginning.
    double offset = currentRemoved ? 0 : _currentTime - frame(_currentFrame).startTime;
    _frames.erase(_frames.begin() + frameID);
    shiftIndices(frameID, -1);
    updateStartTimes();
    _currentTime = frame(_currentFrame).startTime + offset;
    if (currentRemoved) showCurrentTexture();
}

void JMovieClip::shiftIndices(int at, int delta) {
    int last = numFrames() - 1;
    for (int* index : {&_currentFrame, &_startIndex, &_endIndex}) {
        // An insertion moves the frames from `at` on; a removal those after `at`.
        if (delta > 0 ? *index >= at : *index > at) *index += delta;
        *index = std::clamp(*index, 0, last);
    }
}

rt::TexturePtr JMovieClip::getFrameTexture(int frameID) const {
    checkFrameId(frameID, false);
    return frame(frameID).texture;
}

void JMovieClip::setFrameTexture(int frameID, rt::TexturePtr texture) {
    checkFrameId(frameID, false);
    _frames[static_cast<size_t>(frameID)].texture = std::move(texture);
}

JMovieClip::SoundPtr JMovieClip::getFrameSound(int frameID) const {
    checkFrameId(frameID, false);
    return frame(frameID).sound;
}

void JMovieClip::setFrameSound(int frameID, SoundPtr sound) {
    checkFrameId(frameID, false);
    _frames[static_cast<size_t>(frameID)].sound = std::move(sound);
}

double JMovieClip::getFrameDuration(int frameID) const {
    checkFrameId(frameID, false);
    return frame(frameID).duration;
}

void JMovieClip::setFrameDuration(int frameID, double duration) {
    checkFrameId(frameID, false);
    _frames[static_cast<size_t>(frameID)].duration = duration >= 0 ? duration : _defaultFrameDuration;
    updateStartTimes();
}

const std::string& JMovieClip::getSceenName(int frameID) const {
    checkFrameId(frameID, false);
    return frame(frameID).sceenName;
}

void JMovieClip::setSceenName(int frameID, const std::string& sceenName) {
    checkFrameId(frameID, false);
    _frames[static_cast<size_t>(frameID)].sceenName = sceenName;
}

// --- scenes ------------------------------------------------------------------

void JMovieClip::addSceen(const std::optional<std::string>& sceenName,
                          const std::vector<rt::TexturePtr>& textures,
                          const std::optional<std::vector<SoundPtr>>& sounds,
                          const std::optional<std::vector<double>>& durations) {
    if (!sceenName) throw std::invalid_argument("Invalid sceenName");
    for (size_t i = 0; i < textures.size(); ++i) {
        SoundPtr sound = sounds && i < sounds->size() ? (*sounds)[i] : nullptr;
        // A missing list gives the default duration, but a list that is too short gives 0, as do
        // negative or NaN entries; addFrameAt turns those into the default instead.
        double duration = !durations ? _defaultFrameDuration : i < durations->size() ? (*durations)[i] : 0;
        if (!(duration >= 0)) duration = 0;
        _frames.push_back({textures[i], std::move(sound), duration, 0, *sceenName});
    }
    updateStartTimes();
}

void JMovieClip::removeSceen(const std::string& sceenName) {
    auto named = [&](const Frame& f) { return f.sceenName == sceenName; };
    auto first = std::find_if(_frames.begin(), _frames.end(), named);
    if (first == _frames.end()) return;
    auto last = std::find_if(_frames.rbegin(), _frames.rend(), named);
    int from = static_cast<int>(first - _frames.begin());
    int to = static_cast<int>(_frames.rend() - last) - 1;
    // Checked before anything is removed, so removeFrameAt cannot throw halfway through the loop.
    if (from == 0 && to == numFrames() - 1) throw std::logic_error("Movie clip must not be empty");
    // Going backwards keeps the lower indices valid while frames are erased. Frames with other
    // names between the first and the last match go too.
    for (int i = to; i >= from; --i) removeFrameAt(i);
}

// --- playing -----------------------------------------------------------------

void JMovieClip::play() {
    playFromTo(0);
}

void JMovieClip::pause() {
    _playing = false;
}

void JMovieClip::stop() {
    _playing = false;
}

void JMovieClip::playSceen(const std::optional<std::string>& startSceen,
                           const std::optional<std::string>& endSceen, Callback onComplete) {
    if (!startSceen) throw std::invalid_argument("Invalid sceen name");
    const std::string& endName = endSceen && !endSceen->empty() ? *endSceen : *startSceen;
    int start = -1, end = -1;
    // The first match starts the range and the last match ends it. An end name that no frame bears
    // leaves -1, which playFromTo turns into the last frame.
    for (int i = 0; i < numFrames(); ++i) {
        if (start < 0 && frame(i).sceenName == *startSceen) start = i;
        if (frame(i).sceenName == endName) end = i;
    }
    if (start < 0) return;
    // Stored after the start scene is found, so an unknown scene leaves the earlier callback and
    // the range untouched.
    _callBackFunction = std::move(onComplete);
    playFromTo(start, end);
}

void JMovieClip::playFromTo(int startIndex, int endIndex) {
    if (_frames.empty()) return;
    int last = numFrames() - 1;
    _startIndex = std::clamp(startIndex, 0, last);
    // 0 counts as "not given", like a negative index.
    _endIndex = endIndex <= 0 || endIndex < _startIndex ? last : std::min(endIndex, last);
    // A current frame before the start jumps forward; one at or after it is kept and begins again.
    // With the range 4 to 7 and frame 5 current, playing goes on from 5.
    if (_currentFrame < _startIndex) {
        _currentFrame = _startIndex;
        showCurrentTexture();
    }
    _currentTime = frame(_currentFrame).startTime;
    _playing = true;
}

double JMovieClip::rangeEnd() const {
    return frame(_endIndex).startTime + frame(_endIndex).duration;
}

void JMovieClip::startSound(int index) const {
    if (!_muted && frame(index).sound) frame(index).sound->play();
}

void JMovieClip::showCurrentTexture() {
    setTexture(frame(_currentFrame).texture);
}

void JMovieClip::advanceTime(double passedTime) {
    if (isDisposed() || !_playing || !(passedTime > 0) || !std::isfinite(passedTime)) return;
    double time = passedTime;
    for (int pass = 1;; ++pass) {
        // A looping clip with COMPLETE listeners halts at the range end in each pass and gets the
        // time left over back, so that the event is dispatched once per round; the loop feeds that
        // rest into the next pass.
        double rest = advancePass(time);
        if (isDisposed()) return;
        if (!(_loop && rest > 0)) break;
        if (pass >= MAX_PASSES_PER_ADVANCE) {
            double length = rangeEnd() - frame(_startIndex).startTime;
            // After the last allowed pass only the phase matters: a rest of 7.3 s over a range of
            // 0.5 s becomes 0.3 s, played in one final pass.
            time = length > 0 ? std::fmod(rest, length) : 0;
            if (time > 0) advancePass(time);
            if (isDisposed()) return;
            break;
        }
        time = rest;
    }
    if (_updataFunction) {
        UpdateHook hook = _updataFunction;  // the hook may replace itself
        hook(passedTime);
    }
}

double JMovieClip::advancePass(double passedTime) {
    if (!_playing || !(passedTime > 0) || _frames.empty()) return 0;
    const int previousFrame = _currentFrame;
    const bool listening = hasEventListener(rt::DisplayEvents::COMPLETE);
    const double end = rangeEnd();
    const double start = frame(_startIndex).startTime;
    const double length = end - start;

    // A pass halted at the end leaves the time there, and the next one begins the range again
    // here. Without looping the time stays at the end and the block below is skipped, so the end
    // is not reported twice.
    if (_loop && _currentTime >= end) {
        _currentFrame = _startIndex;
        _currentTime = start;
    }
    double rest = 0;
    bool endReached = false;
    bool completeDue = false;
    if (_currentTime < end) {
        _currentTime += passedTime;
        bool wrapsInPlace = _loop && !listening && length > 0;
        // With a range from 0 to 0.5 and a time of 60.7, 120 whole passes lie past the end; 119
        // are taken off, leaving 1.2, which the loop below wraps to 0.7 and then 0.2.
        if (wrapsInPlace && _currentTime - end > MAX_PASSES_PER_ADVANCE * length) {
            // Skip whole passes of the range; the phase within it stays.
            _currentTime -= (std::floor((_currentTime - end) / length) - 1) * length;
            endReached = true;
        }
        bool halted = false;
        // The comparison is strict, so a time exactly on a boundary still belongs to the earlier
        // frame. Frames passed over here start their sounds unless muted, though their textures
        // are not shown.
        while (!halted && _currentTime > frame(_currentFrame).startTime + frame(_currentFrame).duration) {
            if (_currentFrame == _endIndex) {
                if (wrapsInPlace) {
                    _currentTime = _currentTime - end + start;
                    _currentFrame = _startIndex;
                } else {
                    rest = _currentTime - end;
                    completeDue = listening;
                    _currentTime = end;
                    halted = true;
                }
                endReached = true;
            } else {
                ++_currentFrame;
            }
            startSound(_currentFrame);
        }
        // Landing exactly on the end reaches it too: a clip that does not loop
        // would otherwise never call its callback.
        if (_currentFrame == _endIndex && _currentTime == end) {
            completeDue = listening;
            endReached = true;
        }
    }
    if (_currentFrame != previousFrame) showCurrentTexture();
    // Taken before anyone is told, so that a callback stored meanwhile (by a
    // listener or by the callback itself, chaining the next scene) stays.
    Callback callback = endReached ? std::exchange(_callBackFunction, {}) : Callback{};
    if (completeDue) {
        dispatchEventWith(rt::DisplayEvents::COMPLETE);
        // A listener that disposes the clip also ends the callback taken above: it is not called.
        if (isDisposed()) return 0;
    }
    if (callback) callback();
    // The callback may have started another scene; a looping clip then spends this rest in the new
    // range.
    return rest;
}

// --- state -------------------------------------------------------------------

double JMovieClip::totalTime() const {
    return rt::frames::totalTime(_frames);
}

const std::string& JMovieClip::currentSceenName() const {
    static const std::string none;
    return _frames.empty() ? none : frame(_currentFrame).sceenName;
}

bool JMovieClip::isPlaying() const {
    return _playing && (_loop || _currentTime < totalTime());
}

bool JMovieClip::isComplete() const {
    return !_loop && _currentTime >= totalTime();
}

void JMovieClip::setCurrentFrame(int frameID) {
    checkFrameId(frameID, false);
    _currentFrame = frameID;
    _currentTime = frame(frameID).startTime;
    showCurrentTexture();
    startSound(frameID);
}

void JMovieClip::setFps(double value) {
    rt::frames::rescale(_frames, value, _defaultFrameDuration, _currentTime);
}

void JMovieClip::dispose() {
    if (isDisposed()) return;
    requestRemoval();
    _frames.clear();
    _playing = false;
    rt::Image::dispose();
    // The hook and the callback may dispose the clip while they run: advanceTime and advancePass
    // call local copies, so clearing these members does not destroy a running function.
    _updataFunction = {};
    _callBackFunction = {};
}

}  // namespace engine
