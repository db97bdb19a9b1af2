#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JScrollContainer.h"

namespace engine {
class JTextField;
}

namespace game {

// The scrolling text of a help page. A strategy page (kind 1) stands under
// its key word as a coloured heading; on any other page every occurrence of
// the key word in the text is coloured.
class ExplainDesPage : public engine::JScrollContainer {
public:
    static constexpr double TOP = 15;
    static constexpr double HEADING_SIZE = 30;

    ExplainDesPage(double width, double height, uint32_t position, uint32_t kind);

    // Null on a page of kind 0.
    const std::shared_ptr<engine::JTextField>& heading() const { return _heading; }
    const std::shared_ptr<engine::JTextField>& body() const { return _body; }

    void dispose() override;

private:
    std::shared_ptr<engine::JTextField> _heading;
    std::shared_ptr<engine::JTextField> _body;
};

}  // namespace game
