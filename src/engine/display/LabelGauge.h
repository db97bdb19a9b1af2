#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/BaseSprite.h"
#include "engine/display/GaugeUseBg.h"
#include "engine/display/JTextField.h"

namespace engine {

// A gauge on its background with a white label: under it (type 1, sized to
// its text) or over it, centred (any other type). The label keeps showing
// the last text given.
class LabelGauge : public BaseSprite {
public:
    static constexpr double MIN_LABEL_SIZE = 12;

    LabelGauge(rt::TexturePtr backgroundTexture, rt::TexturePtr fillTexture, int type = 1);

    // The bar drawn at that size, the label laid out over it (or under it) at its own scale: a width or
    // height set on the whole would stretch the label's text with the bar, unevenly.
    void setBarSize(double width, double height);

    // A text that is neither none nor "" becomes the kept label text, shown plainly.
    void setRatio(double ratio, const std::optional<std::string>& text = std::nullopt);
    // The same with the kept text shown as HTML.
    void setHtmlRatio(double ratio, const std::optional<std::string>& htmlText = std::nullopt);

    const std::shared_ptr<GaugeUseBg>& gauge() const { return _gauge; }
    const std::shared_ptr<JTextField>& label() const { return _label; }

    void dispose() override;

private:
    void keep(const std::optional<std::string>& text);
    // Under the bar (type 1) or over it, at the size the bar's height gives.
    void layoutLabel(double width, double height);

    std::shared_ptr<GaugeUseBg> _gauge;
    std::shared_ptr<JTextField> _label;
    std::string _labelText;
    int _type;
};

}  // namespace engine
