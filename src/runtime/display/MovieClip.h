#pragma once

#include <vector>

#include "runtime/anim/IAnimatable.h"
#include "runtime/display/Image.h"

namespace rt {

// An image that shows one texture after another. Each frame lasts 1 / fps
// unless it was given a duration of its own. The clip advances only when a
// juggler advances it; it starts playing and looping. "complete" is sent when
// a clip that does not loop reaches the end of its last frame, and at every
// end of a loop while somebody listens for it.
class MovieClip : public Image, public IAnimatable {
public:
    // A step longer than this many loops (an app resumed after hours) skips the
    // rest of the loops without events, so that one step stays cheap.
    static constexpr int MAX_LOOPS_PER_ADVANCE = 100;

    // Throws std::invalid_argument for no textures ("Empty texture array") or
    // an fps that is not above 0 ("Invalid fps: ...").
    explicit MovieClip(const std::vector<TexturePtr>& textures, double fps = 12);

    // A negative duration means 1 / fps. Frame ids outside the clip throw
    // std::invalid_argument ("Invalid frame id").
    void addFrame(TexturePtr texture, double duration = -1);
    void addFrameAt(int frameId, TexturePtr texture, double duration = -1);
    // Removing the only frame throws std::logic_error ("Movie clip must not be empty").
    void removeFrameAt(int frameId);
    TexturePtr getFrameTexture(int frameId) const;
    void setFrameTexture(int frameId, TexturePtr texture);
    double getFrameDuration(int frameId) const;
    void setFrameDuration(int frameId, double duration);

    void play();
    void pause();
    // Pauses and goes back to the first frame.
    void stop();

    void advanceTime(double passedTime) override;

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int frameId);
    bool loop() const { return _loop; }
    void setLoop(bool value) { _loop = value; }
    double fps() const { return 1.0 / _defaultFrameDuration; }
    // Keeps the relative timing of every frame and the position in the clip.
    void setFps(double value);
    double totalTime() const;
    double currentTime() const { return _currentTime; }
    bool isPlaying() const;
    bool isComplete() const;

    // Releases the frames and asks the jugglers holding the clip to drop it.
    void dispose() override;

private:
    struct Frame {
        TexturePtr texture;
        double duration;
        double startTime = 0;
    };
    void checkFrameId(int frameId, bool forInsert) const;
    void updateStartTimes();
    // One step; returns the time left over when a loop ended with "complete".
    double advanceOnce(double passedTime);

    std::vector<Frame> _frames;
    double _defaultFrameDuration;
    double _currentTime = 0;
    int _currentFrame = 0;
    bool _loop = true;
    bool _playing = true;
};

}  // namespace rt
