#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace bench {

// The sample app folder the build makes beside the benchmarks' folder
// (build/<preset>/sample-app). Found from the program's own place, not
// compiled in, so that the benchmarks' objects are the same in every checkout.
inline std::filesystem::path sampleAppDir() {
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (!base) return "sample-app";
    return std::filesystem::path(base.get()).parent_path().parent_path() / "sample-app";
}

}  // namespace bench
