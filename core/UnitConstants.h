// The conversion constants from which the table's factors of the British
// and US units are computed (in double arithmetic, as the factors are used).
#pragma once

namespace kx {

inline constexpr double kJPerBTU = 1.055056;             // international table BTU
inline constexpr double kgPerLb = 0.4535924;
inline constexpr double mPerInch = 0.0254;
inline constexpr double mPerFt = 12 * mPerInch;          // 0.30479999999999996
inline constexpr double StandardGravity = 9.80665;       // m/s2
inline constexpr double kWPerHP = 0.7456999;
inline constexpr double m3PerUKGallon = 0.00454609;
inline constexpr double m3PerUSGallon = 0.003785412;
inline constexpr double barPerPsi = 0.068947577491785;

}  // namespace kx
