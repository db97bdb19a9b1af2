#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/loading/LoadingVo.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace engine {

// An image by address, loaded through the registry's resource loader. While
// it holds an address it counts one use of it, so the loaded picture is
// freed 15 s after its last user has gone. Each image builds its own
// texture from the shared picture. It shows nothing until the picture has
// arrived, then calls `completeFun` and fires "complete"; a failed load
// calls `faultFun` and leaves it empty.
class JImage : public rt::Sprite {
public:
    static constexpr int RELEASE_SECONDS = 15;

    JImage();
    ~JImage() override;

    const std::string& url() const { return _url; }
    // A new address gives the old one back and asks for the new one ("" for
    // none). A cached address shows before this returns. Asking for an
    // address throws std::logic_error when the registry has no resource
    // loader; emptying the picture needs none.
    void setUrl(const std::string& value);

    void setCompleteFun(std::function<void()> fun) { _completeFun = std::move(fun); }
    // A complete function that scales the image, once its picture has arrived, to `width` x `height`
    // whatever the picture's own size.
    static std::function<void()> scaleTo(const std::shared_ptr<JImage>& image, double width, double height);
    void setFaultFun(std::function<void()> fun) { _faultFun = std::move(fun); }

    // Gives the address back, releases the image and its texture, and sets the scale back to 1.
    void clear();
    void dispose() override;

    // The image shown, or null.
    const std::shared_ptr<rt::Image>& image() const { return _image; }

private:
    void onComplete(LoaderEvent& event);
    void onFault(LoaderEvent& event);
    // Withdraws the request of the held address and gives its use back.
    void giveBack();
    void clearImage();

    std::string _url;
    std::shared_ptr<rt::Image> _image;
    std::function<void()> _completeFun;
    std::function<void()> _faultFun;
    LoaderCallback _completeHandler;
    LoaderCallback _faultHandler;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
