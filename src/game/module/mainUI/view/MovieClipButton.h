#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"
#include "runtime/render/Texture.h"

namespace engine {
class JTextField;
}

namespace rt {
class MovieClip;
}

namespace game {

// The HUD's animated button: a looping effect animation by effect id under
// a caption on the "img_TextBg1" strip, centred on the button's origin. A
// `play` asked before the frames arrive starts the animation when they do.
class MovieClipButton : public engine::BaseSprite {
public:
    static constexpr const char* TEXT_BG = "img_TextBg1";
    static constexpr double CAPTION_WIDTH = 110;
    static constexpr double CAPTION_HEIGHT = 26;

    explicit MovieClipButton(uint32_t effectId);
    ~MovieClipButton() override;

    void setText(const std::string& value);
    const std::string& text() const;
    void play();
    void stop();
    bool isPlaying() const { return _isPlaying; }

    const std::shared_ptr<rt::MovieClip>& mc() const { return _mc; }
    const std::shared_ptr<engine::JTextField>& caption() const { return _caption; }

    void dispose() override;

private:
    void framesArrived(const std::vector<rt::TexturePtr>& frames);

    uint32_t _effectId;
    std::string _path;
    bool _isPlaying = false;
    std::shared_ptr<rt::MovieClip> _mc;
    std::shared_ptr<engine::JTextField> _caption;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace game
