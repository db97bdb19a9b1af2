#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class ForgeGemstoneDetailGemInfoPage;
class ForgeGemstoneDetailMetInfoPage;

// The forge window's gem and material lists: a gem tab and a materials
// tab, each page 100 less high than the view. The page only reads the bag.
class ForgeGemstoneInfoPage : public engine::ViewBaseSkin {
public:
    static constexpr double TAB_HEIGHT = 80;
    static constexpr const char* GEM_TAB = "stockGemTab";
    static constexpr const char* MATERIAL_TAB = "stockMaterialTab";

    ForgeGemstoneInfoPage(double width, double height) : engine::ViewBaseSkin(width, height) {}

    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::shared_ptr<ForgeGemstoneDetailGemInfoPage>& gemPage() const { return _gemPage; }
    const std::shared_ptr<ForgeGemstoneDetailMetInfoPage>& materialPage() const { return _materialPage; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void onChange();

    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::shared_ptr<ForgeGemstoneDetailGemInfoPage> _gemPage;
    std::shared_ptr<ForgeGemstoneDetailMetInfoPage> _materialPage;
    rt::ScopedListener _changeListener;
};

}  // namespace game
