#pragma once

#include <array>
#include <memory>

#include "engine/display/ViewBaseSkin.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class Sprite;
}  // namespace rt

namespace game {

// The forge catalogue's first step: normal equipment or artifacts, each an
// entry with its picture, label and arrow. Artifacts stay locked, with a red
// condition line and a padlock, until the fortress is high enough; a tap on
// an open entry opens the kinds of that line.
class ForgeEquipListPage : public engine::ViewBaseSkin {
public:
    // The locked line's condition: a red light enough to read on the window's ground.
    static constexpr const char* CONDITION_COLOUR = "#ff6a6a";
    static constexpr double ENTRY_HEIGHT = 100, TOP = 35;
    static constexpr const char* ENTRY_NAMES[2] = {"forgeLineNormal", "forgeLineArtifact"};

    ForgeEquipListPage(double width, double height);

    bool artifactsLocked() const { return _locked; }
    void onEntry(uint32_t line);
    const std::array<std::shared_ptr<rt::Sprite>, 2>& entries() const { return _entries; }
    const std::array<std::shared_ptr<engine::JTextField>, 2>& labels() const { return _labels; }
    const std::shared_ptr<rt::Image>& padlock() const { return _padlock; }

    void dispose() override;

protected:
    void initilize() override;

private:
    bool _locked = true;
    std::array<std::shared_ptr<rt::Sprite>, 2> _entries;
    std::array<std::shared_ptr<engine::JImage>, 2> _pictures;
    std::array<std::shared_ptr<engine::JTextField>, 2> _labels;
    std::shared_ptr<rt::Image> _padlock;
};

}  // namespace game
