#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/unit/EquipUnit.h"

namespace engine {
class JTextField;
}

namespace game {

// A gem tile: the gem's picture on an inlay ground, with an optional level
// label (top left), count label (bottom right) and caption under it. Make
// it with `JUnit::create<EquipGemstoneUint>(...)`.
class EquipGemstoneUint : public EquipUnit {
public:
    static constexpr const char* EMPTY_SLOT = "img_xiangqiancaoda";

    explicit EquipGemstoneUint(const std::string& background = EMPTY_SLOT, bool labels = false,
                               uint32_t level = 0, uint32_t count = 0);

    void addLev();
    void addNum();
    // `Z_LV` and the level; level 0 hides the label. Nothing without the label.
    void setLev(uint32_t level);
    uint32_t lev() const { return _lev; }
    // The count's text; nothing without the count label.
    void changeTnNum(uint32_t count);
    uint32_t num() const { return _num; }
    // Adds the caption (once) with that text, as wide as the tile, under it.
    void addText(const std::string& text);
    const std::shared_ptr<engine::JTextField>& txt() const { return _txt; }
    const std::shared_ptr<engine::JTextField>& levText() const { return _levText; }
    const std::shared_ptr<engine::JTextField>& numText() const { return _numText; }

    void changeSkin(const std::string& name, rt::DisplayObjectPtr object) override;
    void dolayout() override;
    void dispose() override;

private:
    uint32_t _initLev;
    uint32_t _initNum;
    uint32_t _lev = 0;
    uint32_t _num = 0;
    std::shared_ptr<engine::JTextField> _levText;
    std::shared_ptr<engine::JTextField> _numText;
    std::shared_ptr<engine::JTextField> _txt;
};

}  // namespace game
