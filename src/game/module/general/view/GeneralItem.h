#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/unit/GeneralUnit.h"

namespace engine {
class JTextField;
}
namespace rt {
class Image;
class Sprite;
}  // namespace rt

namespace game {

class GeneralCfgVo;
class GeneralStarGroup;

// The tile of one general everywhere in the game: the portrait cell, a star
// band with the level badge and the stars, the name band under the cell and
// a badge of the general's state over the portrait. In fragment mode the
// level and stars give way to a fragment overlay and the name carries the
// fragments held against those needed. Make it with `JUnit::create<GeneralItem>()`.
class GeneralItem : public GeneralUnit {
public:
    // The composable look of a fragment tile.
    static constexpr int32_t STATE_COMPOSABLE = -1;
    static constexpr uint32_t BADGE_TEXT_COLOUR = 0xEFFF87;
    static constexpr uint32_t FRAGMENT_COUNT_COLOUR = 0xF4D8AA;
    static constexpr uint32_t FRAGMENT_NEED_COLOUR = 0xB0833A;

    GeneralItem();

    // A "generals" row: portrait, name, maximum and starting star and level,
    // the name in its rank colour. Callers then set the owned star and level.
    void setGeneralData(const GeneralCfgVo& row);
    // The same in fragment mode, with the fragments of the row's kind in the
    // bag; a count that reaches the number needed of a general not owned
    // shows the composable badge.
    void setGeneralSoulData(const GeneralCfgVo& row);
    // The name from the names table; in fragment mode followed by the count.
    void setGeneralName(const std::string& key);

    int32_t state() const { return _state; }
    // The badge of that state; the previous one goes first.
    void setState(int32_t value);
    const std::string& levelText() const;
    void setLevel(uint32_t value);
    uint32_t maxStar() const;
    void setMaxStar(uint32_t value);
    uint32_t star() const;
    void setStar(uint32_t value);
    bool isSoul() const { return _isSoul; }
    void setIsSoul(bool value);

    uint32_t itemNum() const { return _itemNum; }
    uint32_t composeNumb() const { return _composeNumb; }
    uint32_t numb() const { return _numb; }

    // Badge, star band, stars and level together.
    void setSmallInfoVisible(bool value);
    void setShowLevel(bool value);
    void setLevBgBo(bool value);
    void setNameBo(bool value);
    void setNameBgBo(bool value);
    void setNameColor(uint32_t value);
    void setNameTxtText(const std::string& value);

    const std::shared_ptr<engine::JTextField>& nameText() const { return _nameText; }
    const std::shared_ptr<engine::JTextField>& levText() const { return _levText; }
    const std::shared_ptr<GeneralStarGroup>& starGroup() const { return _stars; }
    const std::shared_ptr<rt::Sprite>& badge() const { return _badge; }
    // The picture and text of the badge now shown (null without one).
    const std::shared_ptr<rt::Image>& badgeImage() const { return _badgeImage; }
    const std::shared_ptr<engine::JTextField>& badgeText() const { return _badgeText; }
    const std::shared_ptr<rt::Image>& fragmentOverlay() const { return _fragment; }
    const std::shared_ptr<rt::Image>& nameBg() const { return _nameBg; }

    void dolayout() override;
    void clear() override;
    void dispose() override;

protected:
    void initilize() override;

private:
    double cellWidth() const;
    double cellHeight() const;
    void showName();
    void showSmallParts();

    int32_t _state = 0;
    bool _isSoul = false;
    bool _smallInfo = true;
    bool _showLevel = true;
    bool _levBg = true;
    uint32_t _itemNum = 0, _composeNumb = 0, _numb = 0;
    std::string _nameKey;
    std::shared_ptr<rt::Image> _starBg, _levBgImage, _nameBg, _fragment;
    std::shared_ptr<engine::JTextField> _levText, _nameText;
    std::shared_ptr<GeneralStarGroup> _stars;
    std::shared_ptr<rt::Sprite> _badge;
    std::shared_ptr<rt::Image> _badgeImage;
    std::shared_ptr<engine::JTextField> _badgeText;
    rt::DisplayObjectPtr _normalSelect, _fragmentSelect;
};

}  // namespace game
