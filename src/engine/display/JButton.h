#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/anim/Tween.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace engine {

// The toolkit's skinned button: a label in the UI font, an optional icon
// beside it, an optional looping glow, and the request lock.
//
// The request lock: a button whose `coolDown` is not 0 takes part (it gets a
// spinner, "img_coolDown", and registers with ButtonCoolDownManager). While
// its flag (`cdFlag`) is locked, the button is disabled and the spinner turns
// once a second on the global frame juggler; every change of `enabled` is
// ignored until the lock is released. Only a button enabled when the lock
// starts is locked. A button made while its flag is locked shows locked at
// once.
//
// `width` and `height` are the kept size, not the content's bounds.
class JButton : public rt::PackButton {
public:
    static constexpr const char* COOL_DOWN_IMAGE = "img_coolDown";
    static constexpr uint32_t LATE_COOL_DOWN = 10;

    // An empty label makes no label field.
    explicit JButton(rt::DisplayObjectPtr skin, const std::string& label = "",
                     rt::DisplayObjectPtr disabledSkin = nullptr);
    ~JButton() override;

    // Glow: a scale-9 image of the UI pack, made once; a name the pack lacks gives none.
    virtual void setEffect(const std::string& s9Name);
    const std::shared_ptr<rt::Scale9Image>& glow() const { return _glow; }
    virtual void start();
    virtual void stop();

    int iconPading() const { return _iconPading; }
    virtual void setIconPading(int value) { _iconPading = value; }
    const rt::DisplayObjectPtr& icon() const { return _icon; }
    // Null, or the icon already set, is ignored; the old icon is released.
    virtual void setIcon(rt::DisplayObjectPtr value);

    void setText(const std::string& value) override;

    // A 0 keeps that side.
    virtual void setSize(double width, double height);
    double width() const override { return buttonWidth(); }
    double height() const override { return buttonHeight(); }
    void setWidth(double value) override { setSize(value, 0); }
    void setHeight(double value) override { setSize(0, value); }

    uint32_t coolDown() const { return _coolDown; }
    virtual void setCoolDown(uint32_t value);
    const std::string& cdFlag() const { return _cdFlag; }
    virtual void setCdFlag(const std::string& value);
    virtual void startCoolDown();
    virtual void stopCoolDown();
    bool cooling() const { return _cooling; }
    const std::shared_ptr<rt::Image>& spinner() const { return _spinner; }

    void setEnabled(bool value) override;

    // "skin" or "disabledSkin": the old skin of that name is released and the
    // new one shown when the state shows that skin; the button keeps its size.
    // Other names change nothing.
    virtual void changeSkin(const std::string& name, rt::DisplayObjectPtr object);

    void dispose() override;

protected:
    void createTextfield() override;
    virtual void layoutIcon();
    virtual void layoutSpinner();

private:
    std::shared_ptr<rt::Tween> makeSpinTween() const;
    void endLock();

    rt::DisplayObjectPtr _icon;
    // A picture that arrives later has its own size: centre it again then.
    rt::ScopedListener _iconArrived;
    int _iconPading = 20;
    std::shared_ptr<rt::Scale9Image> _glow;
    std::shared_ptr<rt::Tween> _glowTween;
    uint32_t _coolDown = 0;
    std::string _cdFlag;
    std::shared_ptr<rt::Image> _spinner;
    std::shared_ptr<rt::Tween> _spinTween;
    bool _cooling = false;
};

}  // namespace engine
