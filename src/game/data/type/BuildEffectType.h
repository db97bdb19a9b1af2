#pragma once

#include <cstdint>
#include <string>

namespace game {

// Display texts and icons of effects (an effect type id and a value). The
// template of effect N is the text "effectType.effectN"; its first marker,
// tested in the order "%", "+", "&", "$", "#", says how the value is shown.
class BuildEffectType {
public:
    // The description with its value: "%" the value in hundredths of a
    // percent, "+" with a plus sign, "&" plain, "$" not at all, "#" as a
    // duration of that many seconds (the text after the marker is dropped);
    // a template without a marker is followed by the value. With `operate`
    // false the template comes back without its first marker of each kind
    // and `value` is ignored.
    static std::string getEffectTypeDes(uint32_t effectId, uint32_t value, bool operate = true);
    // The template up to its first marker (all of it without one); with
    // `operate` false the same removal of markers as above.
    static std::string getEffectTypeName(uint32_t effectId, bool operate = true);
    static std::string getUrl(uint32_t effectId);
};

}  // namespace game
