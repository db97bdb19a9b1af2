#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class TextInput;
}  // namespace rt

namespace game {

class GreenButton;

// The add and edit dialog of a bookmark: the tile, a name of at most 20
// characters (and never more than the 32 bytes of its request field), the
// kind, and confirm. An edit sends at once; an add first asks for item
// 700038 (or its gold price) and sends when the prompt's button is pressed.
// Parameters: "currentX", "currentY", "currentS" (kingdom), "name",
// "chooseIcon" (kind index 0 to 2), "update", "id" (the key, an UInt64),
// "renderWidth", "renderHeight".
class PosCollectRender : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "PosCollectRender";
    static constexpr uint32_t ITEM_TYPE = 700038;
    static constexpr uint32_t GOLD_SHOP = 1001;
    static constexpr double PROMPT_HEIGHT = 330;
    static constexpr double HEIGHT = 480;
    static constexpr const char* BAD_NAME = "文字含敏感字符";

    struct Params {
        uint32_t x = 0, y = 0, kingdom = 0;
        std::string name;
        uint32_t kindIndex = 0;
        bool update = false;
        UInt64 id;
    };

    // The dialog's parameters as every caller gives them: 90 % of the stage wide, 480 high.
    static std::any params(const Params& given);
    static void open(const Params& given);
    // Lets the map pop-ups open this dialog (the map may not include this feature).
    static void registerDialog();

    PosCollectRender();
    ~PosCollectRender() override;

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    void chooseKind(size_t index);
    void onConfirm();
    void dispose() override;

    size_t kindIndex() const { return _kindIndex; }
    const std::shared_ptr<rt::TextInput>& nameInput() const { return _input; }
    const std::shared_ptr<GreenButton>& confirmButton() const { return _confirm; }
    const std::shared_ptr<engine::JTextField>& tileLine() const { return _tile; }
    // Whether the input holds the hint text (and no name).
    bool showsHint() const;

protected:
    void initDisplayContent() override;

private:
    void onNameChange();
    void onFocusIn();
    void onFocusOut();
    void askForItem(const std::string& name);

    Params _given;
    size_t _kindIndex = 0;
    std::string _hint;
    std::string _lastName;
    std::shared_ptr<engine::JTextField> _tile;
    std::shared_ptr<rt::TextInput> _input;
    std::array<std::shared_ptr<engine::JIcon>, 3> _kinds;
    std::array<std::shared_ptr<rt::Image>, 3> _checks;
    std::shared_ptr<GreenButton> _confirm;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
