#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/AssetsNameVo.h"
#include "engine/display/BaseSprite.h"
#include "engine/isolib/DragIsoMapGestures.h"
#include "engine/isolib/IsoCamera.h"
#include "engine/isolib/IsoMap.h"
#include "runtime/display/Image.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/input/PinchZoomGesture.h"
#include "runtime/input/TapGesture.h"

namespace engine {

// The base of a map screen. It sits at the centre of the viewport and holds
// the camera's container; it loads the map file and its atlases into the
// map-tile asset store, builds the map, sets up pinch zoom (on itself, so it
// zooms about the viewport's centre), drag (on the container) and tap (on
// the map), updates the map every frame while started, and releases all of
// it on `dispose`. Subclasses fill in the hooks.
//
// Events: "progress" with the load ratio (a double) as data, "complete"
// once the map is built. A map file that cannot be read is refused with an
// "[ERROR] " line; the view then never completes.
class IsoView : public BaseSprite {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";

    // `mapType` is a MapType value.
    IsoView(uint32_t width, uint32_t height, uint32_t mapType);
    ~IsoView() override;

    // Switches pinch zoom and drag (not taps); ignored before the map is loaded.
    void setGesturesEnabled(bool enabled);
    // Subscribes the per-frame map update to the stage's enter-frame (once).
    virtual void startMap();
    virtual void stopMap();
    void dispose() override;

    const std::shared_ptr<IsoMap>& map() const { return _map; }
    const std::shared_ptr<IsoCamera>& camera() const { return _camera; }
    uint32_t mapType() const { return _mapType; }

protected:
    // The first texture given makes the tap image (above the map, hidden);
    // later ones are ignored.
    void setTapImage(rt::TexturePtr texture);
    const std::shared_ptr<rt::Image>& tapImage() const { return _tapImage; }
    // Moves the camera; once the map is loaded, clamps it to the drag rectangle.
    virtual void setCameraPos(double x, double y);
    // Queues the map file and the atlas files (picture and description of
    // each) in the map-tile asset store and starts loading them. Throws
    // std::logic_error when the registry has no such store.
    void initializeByLoad(const std::string& mapXmlPath, const std::vector<std::string>& texturePaths,
                          const std::vector<std::string>& textureAtlasNames);
    // Runs once the map is built, before the gestures exist: layers, pools,
    // `_dragRec`, `_minScale`, the first camera position, the tap image.
    virtual void initializeMap() {}
    // The staggered cell that was tapped; the hook may change it, and the
    // tap image then flashes on the cell it leaves.
    virtual void touchGrid(rt::Point&) {}
    // Every touch of a drag: its beginning, each move, its end.
    virtual void dragHandler(const rt::Touch&) {}
    // The staggered cell at the viewport's centre. Throws std::logic_error before the map is loaded.
    rt::Point cameraMidPos() const;

    std::shared_ptr<IsoMap> _map;
    std::shared_ptr<IsoCamera> _camera;
    double _minScale = 0.8;
    double _maxScale = 1.5;
    std::optional<rt::Rectangle> _dragRec;

private:
    void onProgress(double ratio);
    bool buildMap();
    void onTap(const rt::Touch& touch);

    uint32_t _mapType;
    std::string _mapName;
    std::vector<AssetsNameVo> _assetsNames;
    std::shared_ptr<rt::PinchZoomGesture> _zoom;
    std::shared_ptr<DragIsoMapGestures> _drag;
    std::shared_ptr<rt::TapGesture> _tap;
    std::shared_ptr<rt::Image> _tapImage;
    rt::ScopedListener _enterFrame;
    bool _started = false;
    bool _disposed = false;
    // Expires with the view, so a load that finishes later can tell.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace engine
