#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/anim/IAnimatable.h"
#include "runtime/display/Sprite.h"

namespace rt {
class Juggler;
}

namespace engine {
class JFlashText;
class JProgressBar;
class JTrunText;
}  // namespace engine

namespace game {

// The time bar: a bar that fills as a job runs, the remaining (or elapsed)
// time at its right end, optional words taking turns at its left end, and a
// warning that makes the time text blink. It advances by frame time on the
// framework's frame juggler while running; the server clock only seeds the
// elapsed time (`setTimePass`). Owners of a job bar call `setIsLastLine`,
// `setTotalTime`, `start` and then `setTimePass` with the seconds the job has
// already run, because `start` sets the elapsed time back to 0.
//
// "WARN" (once per arming) and "OVER" do not bubble; both may come in one
// frame, "WARN" first. A stopped bar is drawn from one cached image.
class ProgressTime : public rt::Sprite, public rt::IAnimatable {
public:
    static constexpr const char* OVER = "OVER";
    static constexpr const char* WARN = "WARN";
    static constexpr const char* FILL_SKIN = "s9_jingdutiao";
    static constexpr const char* BACKGROUND_SKIN = "s9_jingdutiao_";

    // Called every frame with the remaining seconds (0 or below in the frame of "OVER").
    using AdvanceCall = std::function<void(double remaining)>;

    // `txt`, when given, becomes the bar's own label.
    explicit ProgressTime(double w, double h = 24, const std::optional<std::string>& txt = std::nullopt);

    void setTotalTime(uint32_t seconds) { _totalTime = seconds; }
    uint32_t totalTime() const { return _totalTime; }
    // 0: no warning. Setting it arms the warning again.
    void setWarnTime(uint32_t seconds) { _warnTime = seconds; }
    uint32_t warnTime() const { return _warnTime; }
    // true: the text shows the remaining time; false: the elapsed time.
    void setIsLastLine(bool value) { _isLastLine = value; }
    // Adds to the elapsed time; it does not replace it.
    void setTimePass(int64_t seconds);
    double passTime() const { return _passTime; }
    // None keeps the words; a list becomes exactly the rotating words.
    void setTrunWords(const std::optional<std::vector<std::string>>& words);

    // Elapsed time to 0, joins the frame juggler and starts the words.
    void start(AdvanceCall advanceTime = {});
    // Leaves the frame juggler, stops the blinking and the words.
    void stop();
    // Empties the shown word (the list stays) and the elapsed time.
    void reset();

    double progress() const { return _progress; }
    // The bar clamps it to 0..1.
    void setProgress(double value);
    bool running() const { return _running; }

    const std::shared_ptr<engine::JFlashText>& textField() const { return _textField; }
    const std::shared_ptr<engine::JProgressBar>& progressBar() const { return _progressBar; }
    const std::shared_ptr<engine::JTrunText>& wordText() const { return _wordText; }

    // One frame of `seconds`.
    void advanceTime(double seconds) override;
    void dispose() override;

private:
    void leaveJuggler();

    std::shared_ptr<engine::JFlashText> _textField;
    std::shared_ptr<engine::JTrunText> _wordText;
    std::shared_ptr<engine::JProgressBar> _progressBar;
    double _progress = 0;
    uint32_t _warnTime = 0;
    uint32_t _totalTime = 0;
    bool _isLastLine = false;
    double _passTime = 0;
    bool _running = false;
    AdvanceCall _call;
    std::weak_ptr<rt::Juggler> _juggler;
};

}  // namespace game
