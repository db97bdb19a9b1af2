#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ITabPage.h"
#include "engine/display/JScrollContainer.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;

// The create tab of a player without an alliance: the new alliance's name
// and initials, typed, its emblem chosen in the icon chooser, and the create
// button, open only with a city hall of level 5 and both texts typed.
class AllianceCreatTabPage : public engine::JScrollContainer, public engine::ITabPage {
public:
    // The city hall level founding needs.
    static constexpr uint32_t CITY_HALL = 1;
    static constexpr int64_t CITY_HALL_LEVEL = 5;
    static constexpr int NAME_CHARS = 5, INITIALS_CHARS = 2;
    // The name counter counts bytes: five ideographs fill it.
    static constexpr int NAME_BYTES = 15;
    static constexpr const char* RESTRICT = "0-9 \u4e00-\u9fa5";
    // Control names.
    static constexpr const char* NAME_INPUT = "allianceCreate:name";
    static constexpr const char* INITIALS_INPUT = "allianceCreate:initials";
    static constexpr const char* BROWSE_NAME = "allianceCreate:browse";
    static constexpr const char* CREATE_NAME = "allianceCreate:create";

    AllianceCreatTabPage(double width, double height) : JScrollContainer(width, height) {}
    ~AllianceCreatTabPage() override;

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }

    // Each selection of the tab: without the city hall a dialog says so.
    void judgeIsCreate();
    void onBrowse();
    void onCreate();
    // The chooser's answer.
    void setIcon(uint32_t id);

    uint32_t chosenIcon() const { return _icon; }
    const std::shared_ptr<rt::TextInput>& nameInput() const { return _name; }
    const std::shared_ptr<rt::TextInput>& initialsInput() const { return _initials; }
    const std::shared_ptr<engine::JTextField>& nameCounter() const { return _nameCount; }
    const std::shared_ptr<engine::JTextField>& initialsCounter() const { return _initialsCount; }
    const std::shared_ptr<engine::JImage>& emblem() const { return _emblem; }
    const std::shared_ptr<GreenButton>& createButton() const { return _create; }

    void dispose() override;

private:
    static bool hasCityHall();
    std::shared_ptr<engine::JTextField> addText(const std::string& text, double x, double y, double width,
                                                uint32_t colour = 0xFFF2CC);
    std::shared_ptr<rt::TextInput> addInput(const std::string& name, int chars, double y, double width,
                                            const std::string& prompt);
    void onTextChange();
    void refreshCreate();

    bool _inited = false;
    bool _nameTyped = false, _initialsTyped = false;
    uint32_t _icon = 0;
    std::shared_ptr<rt::TextInput> _name, _initials;
    std::shared_ptr<engine::JTextField> _nameCount, _initialsCount;
    std::shared_ptr<engine::JImage> _emblem;
    std::shared_ptr<GreenButton> _browse, _create;
    std::vector<std::shared_ptr<engine::JTextField>> _texts;
    std::vector<rt::ScopedListener> _listeners;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace game
