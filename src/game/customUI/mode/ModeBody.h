#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "engine/loading/MovieClipManager.h"

namespace engine {
class JMovieClip;
}

namespace game {

class ModeCfgVo;

// One animated figure of a model: the frame atlases of the scenes it is asked
// for (one per action and facing direction) come from the frame-atlas
// manager and are kept in one animation, made from the first scene that
// arrives. Right-facing directions are drawn mirrored (`overturnX`); the
// animation is placed by the pivot of the model's `mode` row.
//
// Every atlas delivered to the figure counts one use at the manager until
// `dispose` (or the figure's end) gives it back. A request still waiting is
// withdrawn then, and an atlas that arrives for a figure already gone is
// given back at once.
//
// Make figures with `create`, which runs the most derived `initialize`.
class ModeBody : public engine::BaseSprite {
public:
    using Frames = engine::MovieClipManager::Frames;

    // Every registered scene has arrived.
    static constexpr const char* REGISTERS_LOAD_COPLETE = "RegistersLoadCoplete";
    // An activated scene is ready; data: its scene name.
    static constexpr const char* SCEEN_ACTIVATE = "SceenActivate";
    // A scene started by `playScene` has reached its end; data: the animation's scene name.
    static constexpr const char* SCEEN_PLAY_COMPLETE = "SceenPlayComplete";
    static constexpr const char* REGISTING_LOG =
        "modebody is registing,must activate after addlistener(RegistersLoadCoplete)";

    // No `url` reads the models' folder of the asset paths. A given `action`
    // is activated with `dir` by `setup`. An fps that is not above 0 throws
    // std::invalid_argument ("Invalid fps: " and the value).
    ModeBody(const std::optional<std::string>& url, uint32_t mode,
             const std::optional<std::string>& action = std::nullopt, int dir = 1, double fps = 12);
    ~ModeBody() override;

    template <typename T = ModeBody, typename... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<ModeBody, T>);
        auto body = std::make_shared<T>(std::forward<Args>(args)...);
        body->initialize();
        return body;
    }

    // The atlas of a scene: root, model, "/", action, "/", model_action_dir
    // (the manager adds ".img" and ".xml").
    static std::string sceenPath(const std::string& url, uint32_t mode, const std::string& action, int dir);
    // A scene's name in the animation: action_dir.
    static std::string sceenName(const std::string& action, int dir);

    // A scene `setup` loads; ignored once `setup` has run. A pair registered
    // twice is loaded twice.
    void registerSceen(const std::string& action, int dir);
    // Loads the registered scenes, once.
    void setup();
    // Makes a scene ready and reports it with "SceenActivate". While
    // registered scenes are still on the way the request is dropped with a
    // log line.
    void activate(const std::string& action, int dir);
    // Whether that scene's atlas has arrived.
    bool isActivating(const std::string& action, int dir) const;

    // Plays one scene from its first frame to its last, on the frame juggler.
    void playScene(const std::string& sceenName);
    void play();
    void pause();
    void stop();
    bool playing() const { return mPlaying; }

    std::string currSceenName() const;
    double fps() const { return mFps; }
    // Not above 0 throws std::invalid_argument, as the constructor.
    void setFps(double value);
    bool loop() const { return mLoop; }
    void setLoop(bool value);
    bool overturnX() const { return mOverturnX; }
    void setOverturnX(bool value);
    // A row that replaces the looked-up one (null: look it up again).
    void setModeCfg(std::shared_ptr<const ModeCfgVo> value);
    uint32_t modeId() const { return mMode; }

    // The animation (null until the first scene arrives) and the atlas paths
    // delivered so far, one entry per arrival.
    const std::shared_ptr<engine::JMovieClip>& body() const { return mBody; }
    const std::vector<std::string>& resources() const { return mResources; }
    bool registersComplete() const { return mRegistering; }

    void initialize() override {}
    void dispose() override;

protected:
    // One scene on its way: what the arrival handlers get.
    struct SceenRequest {
        std::string action;
        int dir = 1;
        std::string path;
        std::string name;
    };

    void loadRegisterAsset(const std::string& action, int dir);
    void loadActivateAsset(const std::string& action, int dir);
    // Makes the animation from the first frames and applies the row.
    void creatBody(const Frames& frames, const std::string& sceenName);
    // Pivot from the row, mirror from `overturnX`.
    void syncBodyCfg();
    // Stops, takes off and releases the animation.
    void clearBody();
    virtual void onRegisterAssetCompleteHandler(const Frames& frames, const SceenRequest& request);
    virtual void onActivateAssetCompleteHandler(const Frames& frames, const SceenRequest& request);
    virtual void onSceenPlayComplete();

    std::shared_ptr<engine::JMovieClip> mBody;
    uint32_t mMode;
    std::string mAction;
    int mDir = 1;
    double mFps = 12;
    std::string mUrl;
    bool mOverturnX = false;
    bool mLoop = false;
    bool mPlaying = false;
    bool mSteuping = false;
    bool mRegistering = false;
    size_t mRegisterCount = 0;
    std::vector<std::pair<std::string, int>> mRegisters;
    std::vector<std::string> mResources;
    std::vector<std::string> mActivates;
    std::shared_ptr<const ModeCfgVo> mModeCfg;

private:
    struct Waiting {
        uint64_t id;
        std::string path;
        engine::MovieClipManager::OnComplete callback;
    };

    SceenRequest makeRequest(const std::string& action, int dir) const;
    // Asks the manager for the atlas; the answer reaches `registered`'s handler.
    void request(const SceenRequest& request, bool registered);
    void forgetWaiting(uint64_t id);
    // Frames into the animation: made from them or appended as a scene.
    void takeFrames(const Frames& frames, const std::string& sceenName);
    // Withdraws waiting requests and gives back every delivered use.
    void releaseAtlases();
    static bool contains(const std::vector<std::string>& list, const std::string& value);

    std::optional<std::string> mStartAction;
    int mStartDir;
    std::vector<Waiting> _waiting;
    uint64_t _nextRequestId = 0;
};

}  // namespace game
