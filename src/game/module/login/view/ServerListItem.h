#pragma once

#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JTextField;
}

namespace game {

// A row of the server list: the server's name on the row background. Its
// `index` is the position of its server in GameConfig::SERVER_LIST.
class ServerListItem : public engine::JOpenListItem {
public:
    static constexpr const char* SKIN = "s9_HeroNormalBg";
    static constexpr double TEXT_HEIGHT = 40;

    ServerListItem();
    ~ServerListItem() override;

    void initUI() override;
    // Shows the name and measures the row again.
    void setText(const std::string& name);
    const std::shared_ptr<engine::JTextField>& label() const { return _label; }
    // Dispatches "loginChangeServer" with the row's server record.
    void onClick() override;

    void dispose() override;

private:
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<engine::JTextField> _label;
};

}  // namespace game
