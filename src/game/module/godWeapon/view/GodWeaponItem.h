#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "engine/loading/MovieClipManager.h"

namespace engine {
class JTextField;
}

namespace rt {
class MovieClip;
class Quad;
}  // namespace rt

namespace game {

class ItemUnit;
class TopEffectVo;

// A divine weapon (data: its item type): on a red strip the ranking's name
// and the award time; the weapon's icon under its effect, its name, its
// description and the holder or the player's own place.
class GodWeaponItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 160;
    // The global-constants rows of the rankings' names and of the award
    // times' offsets from the opening time, by position.
    static constexpr int64_t RANK_NAMES_PARAM = 13;
    static constexpr int64_t AWARD_OFFSETS_PARAM = 11;
    static constexpr uint32_t EFFECT_ID = 10009;
    static constexpr uint32_t HOLDER_RED = 0xFF0000;

    explicit GodWeaponItem(double width);

    // The ranking's name: the key at the ranking's position in the display order.
    static std::string rankName(int32_t topType);
    // The local date of the award of the row at that position.
    static std::string awardTime(int position);
    // The holder or the player's own place; "" for a line without one.
    static std::string rankLine(const TopEffectVo& line, uint32_t state);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    const std::shared_ptr<engine::JTextField>& titleText() const { return _rankName; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _time; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& markText() const { return _mark; }
    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<engine::JTextField>& rankText() const { return _rank; }
    const std::shared_ptr<rt::MovieClip>& effect() const { return _clip; }

    void dispose() override;

private:
    void layoutTexts();
    void loadEffect();
    void releaseEffect();

    double _width;
    std::shared_ptr<engine::JTextField> _rankName;
    std::shared_ptr<engine::JTextField> _time;
    std::shared_ptr<ItemUnit> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _mark;
    std::shared_ptr<rt::Quad> _line;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JTextField> _rank;
    std::shared_ptr<rt::MovieClip> _clip;
    engine::MovieClipManager::OnComplete _onFrames;
    std::string _effectPath;
    bool _delivered = false;
};

}  // namespace game
