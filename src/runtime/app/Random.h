#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace rt {

// The random source of the whole client. It is seeded from the device by
// default; tests replace it by a seed or by a fixed sequence so that every
// draw is known. UI thread only.
class Random {
public:
    // A number in [0, 1).
    static double next();
    // A whole number in [0, n); n must be positive.
    static int32_t nextInt(int32_t n);

    // A repeatable stream from `seed`.
    static void seed(uint64_t seed);
    // Draws the given values in order, starting over after the last. Each
    // must lie in [0, 1) and the list must not be empty.
    static void useSequence(std::vector<double> values);
    // Draws from `source`; its values must lie in [0, 1).
    static void useSource(std::function<double()> source);
    // Back to a stream seeded from the device.
    static void resetForTests();
};

}  // namespace rt
