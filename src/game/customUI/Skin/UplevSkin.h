#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/customUI/Skin/BuildingBaseSkin.h"

namespace engine {
class JTextField;
}  // namespace engine

namespace game {

class MoneyText;

// What the build and upgrade panel and the research panel share at the
// bottom of their page: the time lines before and after the bonus over the
// two buttons, the instant price on the left button, and the notices that
// stand in for the buttons when the conditions fail or only "now" is left.
// The page between band and buttons is each panel's own.
class UplevSkin : public BuildingBaseSkin {
public:
    using BuildingBaseSkin::BuildingBaseSkin;

    void setOldTime(const std::string& text);
    void setNowTime(const std::string& text);

    const std::shared_ptr<engine::JTextField>& oldTimeText() const { return _oldTimeText; }
    const std::shared_ptr<engine::JTextField>& nowTimeText() const { return _nowTimeText; }
    const std::shared_ptr<engine::JTextField>& conditionYes() const { return _conditonYesDes; }
    const std::shared_ptr<engine::JTextField>& conditionNo() const { return _conditionNoDes; }
    const std::shared_ptr<MoneyText>& price() const { return _price; }

    void dispose() override;

protected:
    static constexpr double PAGE_INSET = 10;
    static constexpr double SHORT_BUTTON_HEIGHT = 100;
    static constexpr double BOTTOM_GAP = 15;
    static constexpr double TIME_LINE_HEIGHT = 28;

    // Makes the time lines, the price and the notices; after the base's `initialize`.
    void makeCostParts();
    // The room the page may take: the content area above the bottom band, inset.
    double pageWidth() const;
    double pageHeight() const;
    // The page at its inset in the content area.
    void addPage(const rt::DisplayObjectPtr& page);
    // Both buttons side by side with their time lines above them.
    virtual void placeNormalButtons();
    // Only the instant button, shorter, at the right beside the "conditions met" notice.
    void placeInstantOnly();
    // The instant price on the left button; none reads as "no" (0 would read as free).
    void showPrice();
    virtual std::optional<uint64_t> instantPrice() const = 0;

    double _buttonWidth = 0;
    std::shared_ptr<engine::JTextField> _oldTimeText;
    std::shared_ptr<engine::JTextField> _nowTimeText;
    std::shared_ptr<engine::JTextField> _conditonYesDes;
    std::shared_ptr<engine::JTextField> _conditionNoDes;
    std::shared_ptr<MoneyText> _price;
};

}  // namespace game
