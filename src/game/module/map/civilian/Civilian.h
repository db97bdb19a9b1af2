#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine {
class JMovieClip;
}

namespace game {

// A walker of the home city: a figure with one animation per action and
// drawn direction, walking to and fro along its road, one step of `speed`
// pixels at least 1 / `speed` seconds apart. Only north-west and south-east
// are drawn; the other two directions mirror them. A tap plays its
// "touched" animation once, during which it stands still.
class Civilian : public rt::Sprite {
public:
    static inline const std::string DIR_NW = "_north_west";
    static inline const std::string DIR_SE = "_south_east";
    static inline const std::string DIR_NEi = "_north_east";
    static inline const std::string DIR_SWi = "_south_west";
    static inline const std::string ACT_IDEA = "idea";
    static inline const std::string ACT_WALK = "walk";
    static inline const std::string ACT_TOUCHED = "touched";

    // Asks for the frames of every action in both drawn directions: the
    // atlases of `name`, "_", the action and the direction in the effect folder.
    Civilian(std::string name, std::string action, std::string direction = DIR_NW, uint32_t fps = 12,
             std::vector<std::string> actions = {});
    ~Civilian() override;

    // Stands on the first point, heading for the second; nothing for an empty road.
    void setRoad(std::vector<rt::Point> points);
    void play();
    void stop();

    double speed() const { return _speed; }
    void setSpeed(double value) { _speed = value; }
    bool roadLoop() const { return mRoadLoop; }
    void setRoadLoop(bool value) { mRoadLoop = value; }
    const std::string& act() const { return _act; }
    void setAct(const std::string& value);
    // The drawn direction stored.
    const std::string& dir() const { return _dir; }
    void setDir(const std::string& value);
    bool mirrored() const { return mTrunAround < 0; }
    bool playing() const { return _playing; }
    // The road point headed for.
    size_t target() const { return _to; }

    uint32_t index = 0;

    const std::shared_ptr<engine::JMovieClip>& body() const { return mBody; }
    // One step of the walk, as the body's advance gives it (tests call it directly).
    void walk(double passedTime);
    void dispose() override;

private:
    void loadFrames(const std::string& action, const std::string& direction);
    void framesArrived(const std::vector<rt::TexturePtr>& frames, const std::string& sceneName);
    void playCurrent();
    void headFor(size_t from, size_t to);
    void arrive();
    void onTouch(rt::Event& event);
    bool heading(const std::string& a, const std::string& b) const { return _heading == a || _heading == b; }

    std::string _name;
    uint32_t _fps;
    std::string _act = ACT_IDEA;
    std::string _dir = DIR_NW;
    // The direction of the current leg, mirrored ones included.
    std::string _heading = DIR_NW;
    bool _playing = false;
    bool _touched = false;
    double _speed = 7;
    double _timer = 0;
    std::vector<rt::Point> mRoad;
    size_t _from = 0;
    size_t _to = 0;
    rt::Point mEndPoint;
    double mRadian = 0;
    bool mRoadLoop = false;
    int mTrunAround = 1;
    std::shared_ptr<engine::JMovieClip> mBody;
    std::vector<std::string> _loaded;
    rt::ScopedListener _touchListener;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace game
