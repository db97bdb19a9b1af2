#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class DisplayObject;
class TapGesture;
class TextInput;
}  // namespace rt

namespace engine {
class JTextField;
}

namespace game {

class TitleRed;

// What the pages laid over the chat share: their texts, the title ribbon
// with its back button, the counters and the multi-line inputs.
class ChatPageParts {
public:
    static constexpr double RIBBON_HEIGHT = 70;

    // An untouchable text; player texts go in as plain text, never as markup.
    static std::shared_ptr<engine::JTextField> text(double width, double height, double fontSize,
                                                    uint32_t colour = 0xFFFFFF);
    // A clear ground that takes a row's tap.
    static std::shared_ptr<rt::DisplayObject> touchArea(double width, double height);
    // "chat.left" + remaining + "chat.char".
    static std::string leftText(int remaining);
    // A multi-line input of font size 24, left aligned, of at most `maxChars` (0: no limit).
    static std::shared_ptr<rt::TextInput> input(double width, double height, int maxChars);

    // The ribbon "img_LianMengBiaoTou" with a red title a third of its width
    // and, with `onBack`, the back button "img_btn_BackButton" at its left.
    struct Ribbon {
        std::shared_ptr<rt::Sprite> view;
        std::shared_ptr<TitleRed> title;
        std::shared_ptr<rt::DisplayObject> back;
        std::shared_ptr<rt::TapGesture> backTap;
        // Stops the back button's tap; the parts go with the view.
        void dispose();
    };
    static Ribbon ribbon(double width, const std::string& title, std::function<void()> onBack = nullptr);
};

}  // namespace game
