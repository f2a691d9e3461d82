/*
 * Sorts indices rather than values: each value is parsed once into a key, and the comparison reads
 * only keys. The values 10, 9 and abc give the order 1, 0, 2.
 */
#include "platform/grid/grid_sort_order.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

bool ParseGridNumber(std::string_view text, double& number) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and accepts no leading space or plus sign, so such values sort
    // as texts.
    auto [stop, error] = std::from_chars(text.data(), end, number, std::chars_format::general);
    // "inf" and "nan" are read by from_chars but are no decimal numbers; a NaN would
    // also break the order.
    return error == std::errc{} && stop == end && std::isfinite(number);
}

std::vector<std::size_t> AscendingGridOrder(const std::vector<std::string_view>& values) {
    struct Key {
        bool isNumber = false;
        double number = 0;
        std::string_view text;
    };
    std::vector<Key> keys(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        keys[i].text = values[i];
        // After a failed parse number may still be set (12abc leaves 12), so it counts only when
        // isNumber is true.
        keys[i].isNumber = ParseGridNumber(values[i], keys[i].number);
    }
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        const Key& x = keys[a];
        const Key& y = keys[b];
        if (x.isNumber != y.isNumber) return x.isNumber;
        if (x.isNumber) return x.number < y.number;
        return x.text < y.text;
    });
    return order;
}
