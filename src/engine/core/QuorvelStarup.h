#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {
class App;
class DisplayObject;
}  // namespace rt

namespace engine {

// The start-up base of the app's main class: fixes the language path,
// measures the screen, picks the aspect-ratio class and the scale, sizes
// the logical stage every view lays out in, puts the app root on the stage
// and hands it the game's root class.
class QuorvelStarup {
public:
    // Makes the one instance of the game's root class.
    using MainClass = std::function<std::shared_ptr<rt::DisplayObject>()>;

    // The aspect-ratio class and scale of a view port, and the logical stage size.
    struct Aspect {
        std::string ratio;
        double scale = 1;
        double stageWidth = 0;
        double stageHeight = 0;
    };
    static constexpr double SHORT_SIDE_4_3 = 768;
    static constexpr double SHORT_SIDE = 640;

    explicit QuorvelStarup(rt::App& app);
    virtual ~QuorvelStarup();
    QuorvelStarup(const QuorvelStarup&) = delete;
    QuorvelStarup& operator=(const QuorvelStarup&) = delete;

    // Once per process. The view port is the window's pixels with `isPc`,
    // else the device's full screen; portrait and landscape are treated
    // alike. `debug` shows the frame statistics at the top right. `profile`
    // names the GPU profile; the renderer picks its own.
    void startStage(const MainClass& mainClass, bool debug = false, bool isPc = false,
                    const std::string& profile = "auto");

    // "43" below 1.5 (short side / 768), "32" at exactly 1.5, "1610" up to
    // 1.6, "159" below 1.7, else "169" (each short side / 640).
    static Aspect chooseAspect(double viewPortWidth, double viewPortHeight);

    rt::App& app() { return _app; }

private:
    rt::App& _app;
    bool _started = false;
    std::shared_ptr<rt::DisplayObject> _stats;
};

}  // namespace engine
