/*
 * Loads a map, shows it through a camera and turns touches into drags, zoom and staggered-cell
 * taps. initializeByLoad queues the files; load reports reach onProgress, which at ratio 1 builds
 * the map, lets the subclass set it up in initializeMap, creates the gestures, announces COMPLETE
 * and starts the frame updates. Hooks and listeners may dispose the view, so onProgress and onTap
 * test _disposed again after them, and _life covers callbacks that outlive it. dispose stops the
 * updates first, then releases assets, map, camera and gestures.
 */
#include "engine/isolib/IsoView.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/isolib/IsoUtils.h"
#include "engine/isolib/MapType.h"
#include "engine/isolib/TMX.h"
#include "engine/utils/StringUtils.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/DecodeError.h"
#include "runtime/display/EnterFrameEvent.h"

namespace engine {

IsoView::IsoView(uint32_t width, uint32_t height, uint32_t mapType)
    : _camera(std::make_shared<IsoCamera>(width, height)), _mapType(mapType) {
    _camera->reset();
    setX(width / 2);
    setY(height / 2);
    addChild(_camera->container());
}

IsoView::~IsoView() {
    // The camera's container holds the map, which holds the camera: a view
    // dropped without `dispose` must not keep the two alive.
    if (_camera) _camera->dispose();
}

void IsoView::setGesturesEnabled(bool enabled) {
    if (!_map) return;
    if (_zoom) _zoom->setEnabled(enabled);
    if (_drag) _drag->setEnabled(enabled);
}

void IsoView::setTapImage(rt::TexturePtr texture) {
    if (_tapImage || !_camera || !_camera->container()) return;
    _tapImage = std::make_shared<rt::Image>(std::move(texture));
    _tapImage->setVisible(false);
    _tapImage->setTouchable(false);  // a fading marker must not take the next tap
    _camera->container()->addChild(_tapImage);
}

void IsoView::setCameraPos(double x, double y) {
    if (!_camera) return;
    _camera->setCameraPosition(x, y);
    // Until the map has loaded there is no drag gesture, and the position stands as given.
    if (_map && _drag) _drag->checkTargetPosition();
}

void IsoView::initializeByLoad(const std::string& mapXmlPath, const std::vector<std::string>& texturePaths,
                               const std::vector<std::string>& textureAtlasNames) {
    const std::shared_ptr<rt::AssetStore>& store = Pools::isoAssetsManager;
    if (!store) throw std::logic_error("IsoView: the registry has no map-tile asset store");
    // One name serves for queueing, for getXml in buildMap and for removeXml in dispose.
    _mapName = StringUtils::getBasenameFromUrl(mapXmlPath).value_or("");
    _assetsNames.push_back({AssetsNameType::XML, _mapName});
    for (const std::string& name : textureAtlasNames)
        _assetsNames.push_back({AssetsNameType::TEXTURE_ATLAS, name});

    store->enqueueWithName(mapXmlPath, _mapName);
    for (const std::string& path : texturePaths) store->enqueue(path);
    // The callback holds a bare this, so it must test the token before it touches a member.
    std::weak_ptr<int> life = _life;
    store->loadQueue([this, life](double ratio) {
        if (!life.expired()) onProgress(ratio);
    });
}

void IsoView::onProgress(double ratio) {
    if (_disposed) return;
    dispatchEventWith(PROGRESS, false, ratio);
    // A PROGRESS listener may have disposed the view; the _map test keeps a second report of 1
    // from building again.
    if (ratio < 1 || _disposed || _map) return;
    if (!buildMap()) return;

    initializeMap();
    if (_disposed) return;
    auto self = std::static_pointer_cast<rt::DisplayObject>(shared_from_this());
    // Reads the scale limits now, so a subclass has to set them by the end of initializeMap.
    _zoom = std::make_shared<rt::PinchZoomGesture>(self, _minScale, _maxScale);
    _drag =
        std::make_shared<DragIsoMapGestures>(_camera, [this](const rt::Touch& touch) { dragHandler(touch); });
    _tap = std::make_shared<rt::TapGesture>(_map, [this](const rt::Touch& touch) { onTap(touch); });
    if (_mapType == MapType::STAGGERED && _dragRec) _drag->setDragRectangle(*_dragRec);
    if (_tapImage) _tapImage->readjustSize(_map->tileWidth(), _map->tileHeight());
    dispatchEventWith(COMPLETE);
    if (!_disposed) startMap();
}

bool IsoView::buildMap() {
    // The map file comes from the app folder or an update: refuse a bad one
    // here rather than let it escape into the asset store's callback.
    try {
        rt::XmlPtr doc = Pools::isoAssetsManager ? Pools::isoAssetsManager->getXml(_mapName) : nullptr;
        if (!doc) throw rt::DecodeError("the map file did not load");
        std::shared_ptr<MapConfig> config = TMX::analyse(*doc);
        // screenToIso2 throws for a tile height of 0, which would otherwise surface at a tap or in
        // cameraMidPos.
        if (config->tileHeight == 0) throw rt::DecodeError("the map has no tile height");
        _map = std::make_shared<IsoMap>(_camera, std::move(config));
        _map->createTextures();
    } catch (const std::exception& e) {
        rt::traceErrorf("IsoView: map \"{}\" refused: {}", _mapName, e.what());
        // createTextures may throw after _map is set; a null _map tells the other methods that
        // nothing is loaded.
        _map.reset();
        return false;
    }
    _camera->container()->addChild(_map);
    return true;
}

void IsoView::startMap() {
    // A second call leaves the running subscription alone; stopMap clears the flag so that updates
    // can start again.
    if (_disposed || _started) return;
    _started = true;
    _enterFrame = addEventListener(rt::EnterFrameEvent::ENTER_FRAME, [this](rt::Event&) {
        if (_map) _map->update();
    });
}

void IsoView::stopMap() {
    _enterFrame.reset();
    _started = false;
}

void IsoView::onTap(const rt::Touch& touch) {
    if (_mapType != MapType::STAGGERED || !_map) return;
    rt::Point local = _map->globalToLocal({touch.globalX(), touch.globalY()});
    rt::Point cell = IsoUtils::screenToIso2(local, _map->tileHeight());
    std::weak_ptr<int> life = _life;
    touchGrid(cell);
    // touchGrid may have destroyed the view, so the local token is tested before a member is read.
    if (life.expired() || _disposed || !_tapImage) return;

    // At tile height 50, cell (2, 2) gives (200, 50) and cell (2, 3) gives (250, 75), the odd row
    // shifted by half a tile width.
    rt::Point at = IsoUtils::isoToScreen2(cell, _map->tileHeight());
    _tapImage->setX(at.x);
    _tapImage->setY(at.y);
    _tapImage->setVisible(true);
    _tapImage->setAlpha(0.8);
    std::shared_ptr<rt::Juggler> juggler = StageConstants::frameJuggler();
    if (!juggler) return;
    // Held weakly, the image may be gone when the fade ends; the callback then does nothing, and
    // it never uses the view.
    std::weak_ptr<rt::Image> image = _tapImage;
    // The tween leaves the juggler by itself when it ends; the first fade
    // to end hides the image, even while a later one still runs.
    juggler->tween(_tapImage, 0.5, {{"alpha", 0}})->setOnComplete([image] {
        if (auto shown = image.lock()) shown->setVisible(false);
    });
}

rt::Point IsoView::cameraMidPos() const {
    if (!_map || !_camera || !_camera->container())
        throw std::logic_error("IsoView::cameraMidPos: the map is not loaded");
    rt::Point centre{double(_camera->width() / 2), double(_camera->height() / 2)};
    return IsoUtils::screenToIso2(_camera->container()->globalToLocal(centre), _map->tileHeight());
}

void IsoView::dispose() {
    if (_disposed) return;
    stopMap();
    _disposed = true;
    BaseSprite::dispose();
    // Only the names recorded in initializeByLoad are removed from the store.
    if (const auto& store = Pools::isoAssetsManager) {
        for (const AssetsNameVo& asset : _assetsNames) {
            if (asset.type == AssetsNameType::XML)
                store->removeXml(asset.name);
            else if (asset.type == AssetsNameType::TEXTURE_ATLAS)
                store->removeTextureAtlas(asset.name);
        }
    }
    _assetsNames.clear();
    if (_map) _map->dispose();
    _map.reset();
    if (_camera) _camera->dispose();
    _camera.reset();
    _dragRec.reset();
    // The gestures are null when the map never loaded; the casts give the three types one pointer
    // type to loop over.
    for (rt::Gesture* gesture :
         {static_cast<rt::Gesture*>(_zoom.get()), static_cast<rt::Gesture*>(_drag.get()),
          static_cast<rt::Gesture*>(_tap.get())})
        if (gesture) gesture->dispose();
    _zoom.reset();
    _drag.reset();
    _tap.reset();
    _tapImage.reset();
}

}  // namespace engine
