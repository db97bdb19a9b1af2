/*
 * Binds a sprite to one address at a time: setUrl counts a use and asks the loader, onComplete
 * turns the cached picture into a texture, and onFault drops the address. A non-empty _url stands
 * for a use still to be given back, so the code that gives it back also empties _url.
 */
#include "engine/display/JImage.h"

#include <stdexcept>

#include "engine/core/Pools.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/Resource.h"
#include "runtime/app/Log.h"

namespace engine {
namespace {

Resource& resource() {
    if (!Pools::resource) throw std::logic_error("JImage: the registry has no resource loader");
    return *Pools::resource;
}

}  // namespace

JImage::JImage() {
    // A handler may be called after the image is gone; the weak token has expired by then, and the
    // handler leaves the dead object alone.
    std::weak_ptr<bool> alive = _alive;
    _completeHandler = [this, alive](LoaderEvent& event) {
        if (!alive.expired()) onComplete(event);
    };
    _faultHandler = [this, alive](LoaderEvent& event) {
        if (!alive.expired()) onFault(event);
    };
}

JImage::~JImage() {
    // A view dropped without dispose still gives its address back.
    if (!_url.empty()) giveBack();
}

void JImage::setUrl(const std::string& value) {
    if (value == _url) return;
    // Before anything changes; emptying the picture needs no loader (a row cleared after a logout).
    Resource* loader = value.empty() ? nullptr : &resource();
    if (!_url.empty()) {
        giveBack();
        clearImage();
    }
    _url = value;
    if (!loader) return;
    AutoRelease::getInstance().addCount(_url, RELEASE_SECONDS);
    // A cached address can finish inside addResListener, and a handler may change _url, so the
    // call gets a copy. Nothing of this object is touched afterwards.
    std::string address = _url;
    loader->addResListener(address, {address}, _completeHandler, _faultHandler);
}

// Call it while _url is still set: both calls need the address, which is why it is emptied last.
void JImage::giveBack() {
    // After the registry has been reset (logout, shutdown) there is no load left to withdraw.
    if (Pools::resource) Pools::resource->removeResListener(_url, _completeHandler);
    if (AutoRelease* counts = AutoRelease::existing()) counts->subCount(_url);
    _url.clear();
}

void JImage::onComplete(LoaderEvent& event) {
    if (_image) _image->setVisible(true);
    std::string name = event.record() ? event.record()->get("name").asString() : _url;
    const LoadedContent content = resource().cache().getCache(name);
    const BitmapPtr* bitmap = std::get_if<BitmapPtr>(&content);
    // A missing or empty bitmap is logged and the address stays held; its use goes back when
    // another address is set or the image is cleared.
    if (!bitmap || !*bitmap || (*bitmap)->width <= 0 || (*bitmap)->height <= 0) {
        rt::trace("JImage error:" + name);
        return;
    }
    rt::traceDebugf("JImage complete:{}", name);
    rt::TexturePtr texture = rt::Texture::fromPixels(**bitmap);
    if (_image) {
        rt::TexturePtr old = _image->texture();
        // The new texture is in place before the old one is released, so the image never points at
        // a released texture.
        _image->setTexture(texture);
        _image->readjustSize();
        if (old && old != texture) old->dispose();
    } else {
        _image = std::make_shared<rt::Image>(texture);
    }
    if (_image->parent() != this) addChild(_image);
    // The callback may destroy this image, so the token is watched through a local before the
    // event is sent.
    std::weak_ptr<bool> alive = _alive;
    if (_completeFun) {
        auto fun = _completeFun;
        fun();
    }
    if (!alive.expired()) dispatchEventWith("complete");
}

void JImage::onFault(LoaderEvent&) {
    rt::traceWarnf("no picture: {}", _url);
    if (_image) _image->setVisible(false);
    if (AutoRelease* counts = AutoRelease::existing(); counts && !_url.empty()) counts->subCount(_url);
    // Emptied before the callback, so that faultFun may ask for the same address again through
    // setUrl.
    _url.clear();
    if (_faultFun) {
        auto fun = _faultFun;
        fun();
    }
}

void JImage::clear() {
    if (!_url.empty()) giveBack();
    clearImage();
    setScaleX(1);
    setScaleY(1);
}

void JImage::clearImage() {
    if (!_image) return;
    // _image is null before the removal starts. The texture was built for this image alone, so
    // releasing it leaves other users of the picture untouched.
    std::shared_ptr<rt::Image> image = std::move(_image);
    if (image->texture()) image->texture()->dispose();
    image->removeFromParent();
    image->dispose();
}

void JImage::dispose() {
    clear();
    _completeFun = nullptr;
    _faultFun = nullptr;
    rt::Sprite::dispose();
}

std::function<void()> JImage::scaleTo(const std::shared_ptr<JImage>& image, double width, double height) {
    // Held weakly, since the function may be stored in the image itself and a strong reference
    // would then keep it alive for ever.
    return [shown = std::weak_ptr<JImage>(image), width, height] {
        auto picture = shown.lock();
        if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
        // Width over scale is the unscaled width. For a target of 100, a picture 50 wide at scale
        // 1 gives 2; a second run divides 100 by 100 / 2 and gives 2 again.
        picture->setScaleX(width / (picture->width() / picture->scaleX()));
        picture->setScaleY(height / (picture->height() / picture->scaleY()));
    };
}

}  // namespace engine
