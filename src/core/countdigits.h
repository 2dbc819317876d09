#pragma once

#include <array>

// The nine digits of a count, each a whole number 0 to 9, from the ten-thousands down to the
// fourth decimal: the order of OdometerFrame::Wheel, by which they are read.
struct CountDigits
{
    std::array<int, 9> place{};

    int operator[](int wheel) const { return place[wheel]; }

    // The digits a recount gives, in the same order.
    static CountDigits fromRecount(const std::array<int, 9> &digits) { return {digits}; }

    friend bool operator==(const CountDigits &, const CountDigits &) = default;
};
