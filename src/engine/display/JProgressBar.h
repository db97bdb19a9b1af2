#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Sprite.h"

namespace engine {

class JTextField;

// A horizontal bar: a background stretched to the bar's size and a fill whose
// width follows the value between a minimum and a maximum, with an optional
// "value/maximum" text on top. Skins are any display objects (scale-9 images
// of the UI pack in practice). Nothing shows until the first value.
//
// Drawing order: backgrounds, fills, text. The bar owns the skins it holds
// when disposed; a skin replaced through a setter is taken off and let go
// without being disposed.
class JProgressBar : public rt::Sprite {
public:
    static constexpr const char* DIRECTION_HORIZONTAL = "horizontal";
    static constexpr const char* DIRECTION_VERTICAL = "vertical";

    // Any `text`, the empty one included, gives the bar a text field showing "0/100".
    JProgressBar(double w, double h, rt::DisplayObjectPtr fillSkin, rt::DisplayObjectPtr background,
                 const std::optional<std::string>& text = std::nullopt);

    double value() const { return _value; }
    // Brought into minimum..maximum (NaN is ignored); an equal value changes
    // nothing. Otherwise the text and the whole bar are refreshed.
    void setValue(double value);
    double minimum() const { return _minimum; }
    // Neither resizes the fill nor brings the value into the new range: that
    // waits for the next value.
    void setMinimum(double value);
    double maximum() const { return _maximum; }
    void setMaximum(double value);

    const rt::DisplayObjectPtr& backgroundSkin() const { return _backgroundSkin; }
    void setBackgroundSkin(rt::DisplayObjectPtr skin);
    const rt::DisplayObjectPtr& backgroundDisabledSkin() const { return _backgroundDisabledSkin; }
    void setBackgroundDisabledSkin(rt::DisplayObjectPtr skin);
    const rt::DisplayObjectPtr& fillSkin() const { return _fillSkin; }
    // The new fill shows at width 0 until the next value; null throws
    // std::invalid_argument ("set fillSkin frist!").
    void setFillSkin(rt::DisplayObjectPtr skin);
    const rt::DisplayObjectPtr& fillDisabledSkin() const { return _fillDisabledSkin; }
    void setFillDisabledSkin(rt::DisplayObjectPtr skin);
    const rt::DisplayObjectPtr& currentBackground() const { return _currentBackground; }
    const rt::DisplayObjectPtr& currentFill() const { return _currentFill; }

    // A NaN keeps that padding; then the whole bar is refreshed.
    static constexpr double KEEP = std::numeric_limits<double>::quiet_NaN();
    void setPadding(double top = KEEP, double right = KEEP, double bottom = KEEP, double left = KEEP);
    double paddingTop() const { return _paddingTop; }
    double paddingRight() const { return _paddingRight; }
    double paddingBottom() const { return _paddingBottom; }
    double paddingLeft() const { return _paddingLeft; }

    // The fill keeps the height of the constructor's fill (a fill thinner than the bar).
    void setIsMax(bool value) { _isMax = value; }

    const std::shared_ptr<JTextField>& textField() const { return _text; }
    // Throws std::logic_error on a bar without text field.
    std::string text() const;
    // Ignored on a bar without text field.
    void setText(const std::string& value);
    std::string direction() const { return _direction; }

    void dispose() override;

private:
    void refreshAll();
    void sizeStep();
    void backgroundStep();
    void fillStep();
    // Puts `skin` in `slot`, taking the old one off unless `keep` also holds it.
    void replaceSkin(rt::DisplayObjectPtr& slot, rt::DisplayObjectPtr skin, const rt::DisplayObjectPtr& keep,
                     bool atBottom);
    void raiseText();

    double _value = -1;
    double _minimum = 0;
    double _maximum = 100;
    double _width;
    double _height;
    rt::DisplayObjectPtr _backgroundSkin, _fillSkin, _backgroundDisabledSkin, _fillDisabledSkin;
    rt::DisplayObjectPtr _currentBackground, _currentFill;
    double _originalFillWidth = 0;
    double _originalFillHeight = 0;
    double _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0, _paddingLeft = 0;
    bool _isMax = false;
    std::shared_ptr<JTextField> _text;
    std::string _direction = DIRECTION_HORIZONTAL;
};

}  // namespace engine
