#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JButton;
class JImage;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

class BuildUplevCfgVo;

// A row of the build panel's requirement list, by its key: a resource cost
// (104 wood, 103 stone, 106 mineral, 105 food), a prerequisite building (the
// key is its type) or the item the level needs (the key is its item type).
// It shows what is needed against what the player has, a tick or a cross,
// and for an unmet one a button that leads to where it can be met.
class BuildAndUplevItem : public engine::JOpenListItem {
public:
    static constexpr uint32_t KIND_PREREQUISITE = 2;
    static constexpr uint32_t KIND_COST = 3;
    static constexpr uint32_t ITEM_TYPE_FLOOR = 700000;
    static constexpr double HEIGHT = 64;

    struct OkObj {
        uint32_t type = 0;
        bool isOk = false;
    };

    explicit BuildAndUplevItem(double width);

    void initUI() override;
    // The key; sets the icon.
    void setData(const std::any& value) override;
    uint32_t key() const { return _key; }
    // Fills the row from the level row by its key.
    void setStaticVo(const std::shared_ptr<const BuildUplevCfgVo>& row);
    OkObj okObj() const { return {_type, _isOk}; }

    const std::shared_ptr<engine::JTextField>& text() const { return _text; }
    const std::shared_ptr<rt::Image>& flag() const { return _flag; }
    const std::shared_ptr<engine::JButton>& gotoButton() const { return _goto; }
    const std::shared_ptr<engine::JButton>& getButton() const { return _get; }
    // The address of the picture loaded by address ("" for a resource's pack picture).
    const std::string& iconUrl() const { return _iconUrl; }
    const std::string& resourceField() const { return _currentType; }

    void dispose() override;

private:
    void showIcon(const std::string& packImage, const std::string& address);
    void onGoto();
    void onGet();

    double _width;
    uint32_t _key = 0;
    uint32_t _type = 0;
    bool _isOk = false;
    uint32_t _itemNeed = 0;
    uint32_t _maxNeed = 0;
    std::string _currentType;
    std::string _iconUrl;
    std::string _packIcon;
    std::shared_ptr<rt::Image> _packImage;
    std::shared_ptr<engine::JImage> _urlImage;
    std::shared_ptr<engine::JTextField> _text;
    std::shared_ptr<rt::Image> _flag;
    std::shared_ptr<engine::JButton> _goto;
    std::shared_ptr<engine::JButton> _get;
};

}  // namespace game
