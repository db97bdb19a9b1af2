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

class TechTreeUplevCfgVo;

// A row of the research panel's list, by its code: a resource the level
// costs (its shop code; "need/stock", the stock in red while short, and a
// "get more" button), the academy level it needs (99999) or a research it
// needs (minus its id), each with a tick or a cross.
class AcademyUplevItem : public engine::JOpenListItem {
public:
    static constexpr uint32_t KIND_REQUIREMENT = 2, KIND_RESOURCE = 3;
    static constexpr double HEIGHT = 64;

    explicit AcademyUplevItem(double width);

    void initUI() override;
    // The row code.
    void setData(const std::any& value) override;
    int64_t code() const { return _code; }
    // Fills the row from the level row.
    void setStaticVo(const TechTreeUplevCfgVo& row);
    bool ok() const { return _ok; }
    uint32_t kind() const { return _kind; }
    uint32_t need() const { return _need; }

    const std::shared_ptr<engine::JTextField>& text() const { return _text; }
    const std::shared_ptr<rt::Image>& flag() const { return _flag; }
    const std::shared_ptr<engine::JButton>& getMoreBtn() const { return _getMore; }
    // The picture by address ("" for a resource's pack picture).
    const std::string& iconUrl() const { return _iconUrl; }

    void dispose() override;

private:
    void showFlag(bool ok);
    void onGetMore();

    double _width;
    int64_t _code = 0;
    uint32_t _kind = 0;
    bool _ok = false;
    uint32_t _need = 0;
    std::string _iconUrl;
    std::shared_ptr<rt::Image> _packIcon;
    std::shared_ptr<engine::JImage> _urlIcon;
    std::shared_ptr<engine::JTextField> _text;
    std::shared_ptr<rt::Image> _flag;
    std::shared_ptr<engine::JButton> _getMore;
};

}  // namespace game
