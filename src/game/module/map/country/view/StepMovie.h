#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/module/map/country/view/StepMovieVo.h"
#include "runtime/anim/IAnimatable.h"
#include "runtime/display/Sprite.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/render/Texture.h"

namespace rt {
class Image;
}

namespace game {

// The route lines of the map. Statically, the registry of line records with
// a pool of line views: each frame's `update` realises only the lines whose
// segment crosses the view and gives the others' views back to the pool.
// A view is a strip of footprints from the line's start to its end, scrolling
// toward the end every third frame; its scroll window is cut from the strip
// by the stamps' geometry, so the strip shows only between start and end at
// every angle.
class StepMovie : public rt::Sprite, public rt::IAnimatable {
public:
    static constexpr uint32_t MAX = 8;
    static constexpr uint32_t MIN = 1;
    static constexpr const char* FEET = "map_march_feet";

    static std::shared_ptr<StepMovieVo> addLine(const std::string& id, const std::string& ownId,
                                                const rt::Point& starPoint, const rt::Point& endPoint,
                                                uint32_t speed = 1, uint32_t color = 0xFFFFFF,
                                                bool alpha = false);
    static std::shared_ptr<StepMovieVo> getStepMovieVoById(const std::string& id);
    static void updateLine(const StepMovieVo& vo);
    static void removeLine(const std::string& id);
    // The visibility pass over the rectangle, in `parent`'s coordinates.
    static void update(rt::DisplayObjectContainer& parent, const rt::Rectangle& viewPort);
    static void disposeAll();
    // Whether the segment meets the rectangle (a segment of no length never does).
    static bool intersects(const rt::Point& a, const rt::Point& b, const rt::Rectangle& rect);
    // The opacity of the stamp at x = i × w of a faded strip of n (the stamp at −w is i = −1).
    static double fadeAlpha(int i, int n);

    static const std::vector<std::shared_ptr<StepMovieVo>>& lines() { return _lines; }
    static size_t numUsed() { return _used.size(); }
    static size_t numFree() { return _free.size(); }

    StepMovie();
    ~StepMovie() override;

    void star(uint32_t speed);
    void stop();
    void advanceTime(double time) override;
    const rt::Rectangle& scrollRect() const { return _scrollRect; }
    void setScrollRect(const rt::Rectangle& value);
    double position() const { return _position; }
    uint32_t speed() const { return _speed; }
    double length() const { return _length; }
    // The stamps of the strip, first at −w.
    const std::vector<std::shared_ptr<rt::Image>>& stamps() const { return _stamps; }
    void dispose() override;

private:
    static std::shared_ptr<StepMovie> takeView(StepMovieVo& vo);
    static void putView(StepMovieVo& vo);
    void build(const StepMovieVo& vo);
    void releaseStrip();
    // Lays the stamps out shifted by the scroll and cut to the window.
    void layout();

    static inline rt::TexturePtr _texture;
    static inline double _w = 0;
    static inline std::vector<std::shared_ptr<StepMovieVo>> _lines;
    static inline std::vector<std::shared_ptr<StepMovie>> _used;
    static inline std::vector<std::shared_ptr<StepMovie>> _free;

    std::vector<std::shared_ptr<rt::Image>> _stamps;
    double _length = 0;
    double _position = 0;
    rt::Rectangle _scrollRect;
    uint32_t _speed = MIN;
    int _counter = 0;
    bool _running = false;
    rt::Point _start, _end;
};

}  // namespace game
