#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/anim/IAnimatable.h"
#include "runtime/display/Image.h"

namespace rt {
class Sound;
}

namespace engine {

// A frame animation whose frames each carry a scene name, so that one clip
// holds several animations in a row (one per action and direction of a
// figure). It plays a range from the first frame of one scene to the last
// frame of another, with a one-shot completion callback and a hook run on
// every advance. Owners add it to a juggler and take it off; the clip never
// does either itself. "complete" is dispatched only while somebody listens.
//
// Textures and sounds are held by reference: they belong to the store that
// made them. The image keeps the size of the first texture; owners whose
// frames differ in size call `readjustSize()` after switching scenes.
class JMovieClip : public rt::Image, public rt::IAnimatable {
public:
    using SoundPtr = std::shared_ptr<rt::Sound>;
    using Callback = std::function<void()>;
    using UpdateHook = std::function<void(double passedTime)>;

    // A juggler step longer than this many passes of the range (an app resumed
    // after hours) skips the remaining whole passes without sounds or events,
    // so that one step stays cheap.
    static constexpr int MAX_PASSES_PER_ADVANCE = 100;

    // Throws std::invalid_argument for no textures ("Empty texture array") or an
    // fps that is not above 0 ("Invalid fps: " and the value).
    explicit JMovieClip(const std::vector<rt::TexturePtr>& textures, double fps = 12,
                        const std::string& sceenName = "");

    // --- frames: ids outside the clip throw std::invalid_argument ("Invalid frame id")
    // A negative duration means the default one (1 / fps).
    void addFrame(rt::TexturePtr texture, SoundPtr sound = nullptr, double duration = -1,
                  const std::string& sceenName = "");
    void addFrameAt(int frameID, rt::TexturePtr texture, SoundPtr sound = nullptr, double duration = -1,
                    const std::string& sceenName = "");
    // Removing the only frame throws std::logic_error ("Movie clip must not be empty").
    void removeFrameAt(int frameID);
    rt::TexturePtr getFrameTexture(int frameID) const;
    // Shown the next time the clip changes to that frame.
    void setFrameTexture(int frameID, rt::TexturePtr texture);
    SoundPtr getFrameSound(int frameID) const;
    void setFrameSound(int frameID, SoundPtr sound);
    double getFrameDuration(int frameID) const;
    void setFrameDuration(int frameID, double duration);
    const std::string& getSceenName(int frameID) const;
    void setSceenName(int frameID, const std::string& sceenName);

    // --- scenes
    // Appends one frame per texture, named `sceenName`. Sounds and durations
    // are cut to the textures or lengthened with no sound and 0 seconds;
    // without durations every frame lasts 1 / fps. No name throws
    // std::invalid_argument ("Invalid sceenName").
    void addSceen(const std::optional<std::string>& sceenName, const std::vector<rt::TexturePtr>& textures,
                  const std::optional<std::vector<SoundPtr>>& sounds = std::nullopt,
                  const std::optional<std::vector<double>>& durations = std::nullopt);
    // Removes the frames from the first to the last that bear the name. When
    // that would empty the clip it throws ("Movie clip must not be empty") and
    // removes nothing.
    void removeSceen(const std::string& sceenName);

    // --- playing
    // The whole clip; a stored completion callback stays.
    void play();
    // Both only clear the playing flag: a later play request resumes here.
    void pause();
    void stop();
    // From the first frame of `startSceen` to the last of `endSceen` (empty or
    // none: the start scene). No start name throws std::invalid_argument
    // ("Invalid sceen name"); a scene no frame bears is ignored. `onComplete`
    // replaces the stored callback.
    void playSceen(const std::optional<std::string>& startSceen = std::string(),
                   const std::optional<std::string>& endSceen = std::nullopt, Callback onComplete = {});
    // `endIndex` 0 or less (or before the start) means the last frame.
    void playFromTo(int startIndex, int endIndex = -1);
    void advanceTime(double passedTime) override;

    // --- state
    int numFrames() const { return static_cast<int>(_frames.size()); }
    double totalTime() const;
    double currentTime() const { return _currentTime; }
    // The scene of the frame shown ("" once disposed).
    const std::string& currentSceenName() const;
    bool isPlaying() const;
    bool isComplete() const;
    bool loop() const { return _loop; }
    void setLoop(bool value) { _loop = value; }
    bool muted() const { return _muted; }
    void setMuted(bool value) { _muted = value; }
    int currentFrame() const { return _currentFrame; }
    // Shows that frame from its start and starts its sound unless muted.
    void setCurrentFrame(int frameID);
    double fps() const { return 1.0 / _defaultFrameDuration; }
    // Scales every duration and the current time: the clip keeps its relative position.
    void setFps(double value);
    int startIndex() const { return _startIndex; }
    int endIndex() const { return _endIndex; }
    void setUpdataFunction(UpdateHook hook) { _updataFunction = std::move(hook); }

    // Drops the frames, the hook and the callback and releases the image. The
    // owner takes the clip off its juggler first; a juggler still holding it
    // drops it as well.
    void dispose() override;

private:
    struct Frame {
        rt::TexturePtr texture;
        SoundPtr sound;
        double duration = 0;
        double startTime = 0;
        std::string sceenName;
    };

    void checkFrameId(int frameID, bool forInsert) const;
    void updateStartTimes();
    double rangeEnd() const;
    const Frame& frame(int index) const { return _frames[static_cast<size_t>(index)]; }
    void startSound(int index) const;
    void showCurrentTexture();
    // Keeps the current frame, the range and the time on the same frames after an edit.
    void shiftIndices(int at, int delta);
    // One pass of the advance; returns the time past the range end that a
    // halt kept (0 when none).
    double advancePass(double passedTime);

    std::vector<Frame> _frames;
    double _defaultFrameDuration;
    double _currentTime = 0;
    int _currentFrame = 0;
    bool _loop = true;
    bool _playing = true;
    bool _muted = false;
    int _startIndex = 0;
    int _endIndex = 0;
    Callback _callBackFunction;
    UpdateHook _updataFunction;
};

}  // namespace engine
