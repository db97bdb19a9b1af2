/*
 * Every draw goes through one replaceable function held for the whole process, first seeded from
 * the device. nextInt scales what next returns, and next checks the range of each value, whatever
 * source is installed. The other methods swap that function, so a new stream starts with the
 * following draw.
 */
#include "runtime/app/Random.h"

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace rt {

namespace {

// NaN fails the comparisons and so counts as outside.
bool inUnitRange(double value) {
    return value >= 0.0 && value < 1.0;
}

std::function<double()> seeded(uint64_t seed) {
    // The top 53 bits make an evenly spread double in [0, 1).
    return [engine = std::mt19937_64(seed)]() mutable {
        // The shift leaves at most 2^53 - 1, which a double holds exactly, so the result stays
        // below 1; converting all 64 bits could round up to 1.0.
        return static_cast<double>(engine() >> 11) * 0x1.0p-53;
    };
}

uint64_t deviceSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

std::function<double()>& current() {
    static std::function<double()> source = seeded(deviceSeed());
    return source;
}

}  // namespace

double Random::next() {
    const double value = current()();
    if (!inUnitRange(value))
        throw std::logic_error("Random source gave a value outside [0, 1): " + std::to_string(value));
    return value;
}

int32_t Random::nextInt(int32_t n) {
    if (n <= 0)
        throw std::invalid_argument("Random::nextInt needs a positive bound, got " + std::to_string(n));
    // With n = 6 a draw of 0.5 gives 3, and 0.99 gives 5.94, floored to 5.
    const auto value = static_cast<int32_t>(std::floor(next() * n));
    return value < n ? value : n - 1;  // a value just below 1 may round up to n
}

void Random::seed(uint64_t seed) {
    current() = seeded(seed);
}

void Random::useSequence(std::vector<double> values) {
    if (values.empty()) throw std::invalid_argument("Random sequence must not be empty");
    // The whole list is checked before the swap, so a refused list leaves the earlier source in
    // place.
    for (double value : values)
        if (!inUnitRange(value))
            throw std::invalid_argument("Random sequence value outside [0, 1): " + std::to_string(value));
    current() = [values = std::move(values), index = size_t{0}]() mutable {
        const double value = values[index];
        index = (index + 1) % values.size();
        return value;
    };
}

void Random::useSource(std::function<double()> source) {
    if (!source) throw std::invalid_argument("Random source must be a function");
    current() = std::move(source);
}

void Random::resetForTests() {
    current() = seeded(deviceSeed());
}

}  // namespace rt
