/*
 * Maps platform codes to adapter kind, logo placement and optional splash image through one
 * constant table. PlatformLogic finds the row for the build's code and bases its choices on it, so
 * supporting another code of an existing kind starts with a row here. A null splash means the row
 * has no image of its own. Rows with related names can differ: most PELLAM rows keep the logo in
 * place, while PELLAM6 and PELLAM7 put it at the top.
 */
#include "game/platform/PlatformType.h"

namespace game {

namespace {

using A = PlatformType::Adapter;
using L = PlatformType::Logo;

// In the order of the codes' constants.
constexpr std::array<PlatformType::Row, 42> kRows = {{
    {"WIN_QV", "qv", A::Desktop, L::Top, nullptr},
    {"ANDROID_QV", "qv", A::Desktop, L::Top, nullptr},
    {"ANDROID_A01", "a01", A::Aggregator, L::Keep, "splash/a01.png"},
    {"ANDROID_A02", "a02", A::Aggregator, L::Keep, nullptr},
    {"ANDROID_A03", "a03", A::Aggregator, L::Keep, nullptr},
    {"ANDROID_A04", "a04", A::Aggregator, L::Keep, nullptr},
    {"ANDROID_A05", "a05", A::Aggregator, L::Keep, nullptr},
    {"ANDROID_A06", "a06", A::Aggregator, L::Keep, nullptr},
    {"ANDROID_A07", "a07", A::Aggregator, L::Keep, nullptr},
    {"ANDROID_A08", "a08", A::Aggregator, L::Keep, nullptr},
    {"ANDROID_A09", "a09", A::Aggregator, L::Keep, nullptr},
    {"ANDROID_A10", "a10", A::QuitConfirm, L::Keep, "splash/a10.png"},
    {"ANDROID_A11", "a11", A::QuitConfirm, L::Keep, nullptr},
    {"ANDROID_A12", "a12", A::QuitConfirm, L::Keep, nullptr},
    {"ANDROID_A13", "a13", A::QuitConfirm, L::Keep, nullptr},
    {"ANDROID_A14", "a14", A::QuitConfirm, L::Keep, nullptr},
    {"ANDROID_A15", "a15", A::QuitConfirm, L::Keep, nullptr},
    {"ANDROID_A16", "a16", A::QuitConfirmIdle, L::Keep, nullptr},
    {"ANDROID_A17", "a17", A::NoExit, L::Keep, "splash/a17.png"},
    {"ANDROID_A18", "a18", A::NoExit, L::Keep, nullptr},
    {"ANDROID_A19", "a19", A::NoExit, L::Keep, nullptr},
    {"ANDROID_PELLAM", "pellam", A::Publisher, L::Keep, nullptr},
    {"ANDROID_PELLAM1", "pellam1", A::Publisher, L::Keep, nullptr},
    {"ANDROID_PELLAM2", "pellam2", A::Publisher, L::Keep, nullptr},
    {"ANDROID_PELLAM3", "pellam3", A::Publisher, L::Keep, nullptr},
    {"ANDROID_PELLAM4", "pellam4", A::Publisher, L::Keep, nullptr},
    {"ANDROID_PELLAM5", "pellam5", A::Publisher, L::Keep, nullptr},
    {"ANDROID_PELLAM6", "pellam6", A::Publisher, L::Top, nullptr},
    {"ANDROID_PELLAM7", "pellam7", A::Publisher, L::Top, nullptr},
    {"ANDROID_PELLAMTEST", "pellamtest", A::Publisher, L::Corner, nullptr},
    {"ANDROID_A20", "a20", A::NoExit, L::Keep, nullptr},
    {"IOS_QV", "qv", A::Desktop, L::Top, nullptr},
    {"IOS_I01", "i01", A::IosGiftRefresh, L::Top, nullptr},
    {"IOS_I02", "i02", A::IosGiftRefresh, L::Top, nullptr},
    {"IOS_I03", "i03", A::IosGiftRefresh, L::Top, nullptr},
    {"IOS_I04", "i04", A::IosGiftRefresh, L::Top, nullptr},
    {"IOS_I05", "i05", A::IosPlain, L::Top, nullptr},
    {"IOS_I06", "i06", A::IosPlain, L::Top, nullptr},
    {"IOS_I07", "i07", A::IosPlain, L::Top, nullptr},
    {"IOS_I08", "i08", A::IosPlain, L::Top, nullptr},
    {"IOS_I09", "i09", A::None, L::Corner, nullptr},
    {"IOS_DEDEDAVOZ", "dededavoz", A::IosGiftRefresh, L::Top, nullptr},
}};

}  // namespace

// The size 42 is part of the return type, so adding a row means changing it here, in the
// declaration and in the table. Too many rows for the size do not compile; too few leave
// value-initialised rows at the end.
const std::array<PlatformType::Row, 42>& PlatformType::rows() {
    return kRows;
}

const PlatformType::Row* PlatformType::find(std::string_view code) {
    // The comparison is exact and case-sensitive, and the first match wins. The returned pointer
    // refers to the constant table, so it stays valid for the whole run and the caller must not
    // free it.
    for (const Row& row : kRows)
        if (code == row.code) return &row;
    return nullptr;
}

bool PlatformType::isIos(Adapter adapter) {
    // Judges the adapter kind, not the code's prefix: None counts as iOS because the IOS_I09 row
    // uses it, while IOS_QV is a Desktop row and gives false.
    return adapter == Adapter::IosGiftRefresh || adapter == Adapter::IosPlain || adapter == Adapter::None;
}

}  // namespace game
