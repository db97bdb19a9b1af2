#pragma once

#include <memory>
#include <string>

#include "support/RenderTestSupport.h"

namespace rt {
class AssetPackRegistry;
}

namespace testsupport {

// Loads the pack in `folder` under `name` into a new registry, running the
// virtual clock and its timers until the load has ended. The registry holds
// no pack when the pack was refused.
std::shared_ptr<rt::AssetPackRegistry> loadUiPack(const std::string& folder,
                                                  const std::string& name = "UiAssets");

// The "UiAssets" pack of the sample app folder, loaded once per process and
// shared (do not remove its pack); null when there is no sample app folder.
std::shared_ptr<rt::AssetPackRegistry> sampleUiPack();

// A small pack written to a temporary folder: one atlas of flat regions
// "red", "green", "blue" (8 x 8 each) and "wide" (16 x 8), and the given
// elements (the body of pack.json's "elements" object).
class FlatPack {
public:
    explicit FlatPack(const std::string& elements);
    const std::string& path() const { return _dir.path(); }
    // The pack loaded into a new registry.
    std::shared_ptr<rt::AssetPackRegistry> load(const std::string& name = "UiAssets") const;

private:
    TempDir _dir;
};

}  // namespace testsupport
