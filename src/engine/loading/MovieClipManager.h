#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loading/Callback.h"
#include "runtime/render/Texture.h"

namespace rt {
class Timer;
}

namespace engine {

// Loads the frame atlases of animations on demand from the registry's atlas
// store (`Pools::movieClipManager`), one atlas at a time, and hands out their
// frames: an atlas is `path + ".img"` with its description `path + ".xml"`,
// the animation's name is the path's base name, and its frames are the
// regions whose names begin with it, in name order. Users are counted; an
// atlas without users for more than 10 s is removed by a sweep every 5 s.
class MovieClipManager {
public:
    using Frames = std::vector<rt::TexturePtr>;
    using OnComplete = Callback<void(const Frames& frames, const std::any& params)>;

    static constexpr int SWEEP_INTERVAL_MS = 5000;
    static constexpr int IDLE_MS = 10000;

    struct UseRecord {
        int count = 0;
        int32_t time = 0;  // the millisecond counter at the last change
    };

    // Calls `onComplete` with the frames and `onCompleteParams` once the atlas
    // is there (at once when it is loaded and nothing else loads). Missing
    // files, or an atlas without frames of its name, answer nothing. Throws
    // std::logic_error when the registry has no atlas store.
    static void getMovieClipTextures(const std::string& pathUrl, OnComplete onComplete,
                                     std::any onCompleteParams = {});
    // The caller no longer uses the frames of that atlas.
    static void removeMovieclip(const std::string& pathUrl);
    // Withdraws the first waiting request of that path and callback.
    static void removeGetCall(const std::string& pathUrl, const OnComplete& onComplete);

    // Inspection (tests).
    static const UseRecord* useRecordOf(const std::string& name);
    static size_t numWaiting() { return _eqeue.size(); }
    static const std::optional<std::string>& currentLoadUrl() { return _currentLoadUrl; }
    // Forgets everything and stops the sweep (tests).
    static void resetForTests();

private:
    struct Request {
        std::string pathUrl;
        OnComplete onComplete;
        std::any onCompleteParams;
    };

    static void loadStep(Request request);
    static void loaded(const Request& request);
    static bool deliver(const Request& request);
    static void sweep();

    static std::deque<Request> _eqeue;
    static std::unique_ptr<std::map<std::string, UseRecord>> _movieClipCount;
    static std::optional<std::string> _currentLoadUrl;
    static std::unique_ptr<rt::Timer> _sweepTimer;
};

}  // namespace engine
