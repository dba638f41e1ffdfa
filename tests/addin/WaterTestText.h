// Texts the water and seawater tests build their calls from.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace korvell_test::water_text {

// A number as typed into a cell, to the last digit.
inline std::string N(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// The items of a list, leading blanks dropped.
inline std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> r;
    std::stringstream in(s);
    for (std::string item; std::getline(in, item, sep);) {
        while (!item.empty() && item.front() == ' ') item.erase(0, 1);
        r.push_back(item);
    }
    return r;
}

}  // namespace korvell_test::water_text
