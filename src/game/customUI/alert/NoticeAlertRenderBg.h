#pragma once

#include <memory>
#include <string>

#include "engine/display/JScrollContainer.h"

namespace engine {
class JTextField;
}

namespace game {

// The scrolling body of the notice dialog: the text without its paragraph
// tags as HTML, 120 narrower than the body and as high as it needs.
class NoticeAlertRenderBg : public engine::JScrollContainer {
public:
    NoticeAlertRenderBg(const std::string& text, double width, double height);

    // Every "<p>" and "</p>" taken out.
    static std::string withoutParagraphs(std::string text);

    const std::shared_ptr<engine::JTextField>& textField() const { return _text; }
    void dispose() override;

private:
    std::shared_ptr<engine::JTextField> _text;
};

}  // namespace game
