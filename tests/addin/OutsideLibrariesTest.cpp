// The outside libraries on their own: a strided grid over each function's
// whole range (the dense grid is the sweep under bench/addin), and every
// export on hostile input.
#include <gtest/gtest.h>

#include <limits>

#include "tests/addin/OutsideGrid.h"
#include "tests/libraries/ExportSweep.h"

namespace {

void Expect(const outside_grid::TCount& n) {
    EXPECT_GT(n.calls, 0);
    EXPECT_EQ(n.failures, 0) << ::testing::PrintToString(n.firstFailures);
}

TEST(OutsideGrid, SolarPositionEverywhere) { Expect(outside_grid::Solar(4)); }
TEST(OutsideGrid, PsychrometricsOverTheirRange) { Expect(outside_grid::Psychrometrics(4)); }
TEST(OutsideGrid, FlowDevicesOverTheirRange) { Expect(outside_grid::Flow(4)); }
TEST(OutsideGrid, AirBurnersAndChillers) { Expect(outside_grid::Process(4)); }

// Hostile numbers into every numeric argument: an answer with code 0 and
// no message, or 0 with a code and a message under the function's origin.
TEST(OutsideHostile, EveryExportAnswers) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double hostile[] = {nan, inf, -inf, 1e308, -1e308, 0, -1, 1e-310};
    unsigned char dev[256] = {1, '1'}, mat[256] = {1, '0'}, buf[256];
    kx::TD1Table table;
    table.AddxyDataPair(1e4, 0.6);
    table.AddxyDataPair(1e7, 0.61);
    kx::TD1Table* ref = &table;
    double comp[8] = {78, 21, 1, 0, 0, 0, 0, 0}, out[8], x, y, z;
    const double ng[58] = {100};
    int checked = 0;
    for (double h : hostile)
        for (int slot = 0; slot < 11; ++slot) {
            double a[11] = {10, 45, 40000, 1, 0.1, 0.2, 1, 20, 0.5, 50, 100};
            a[slot] = h;
            auto check = [&](const char* name, auto f) {
                unsigned char m[256];
                m[0] = 7;  // stale
                std::int32_t c = -1;
                const double v = f(m, &c);
                const std::string msg(reinterpret_cast<char*>(m + 1), m[0]);
                if (msg.empty()) {
                    EXPECT_TRUE(std::isfinite(v)) << name << " slot " << slot << " value " << h;
                } else {
                    EXPECT_EQ(v, 0) << name << " " << msg;
                    EXPECT_EQ(msg.rfind(name, 0), 0u) << name << ": " << msg;
                }
                ++checked;
            };
            check("KX_SOL_NREL_AZ", [&](unsigned char* m, std::int32_t* c) {
                return KX_SOL_NREL_AZ_(a[0], a[1], a[2], a[3], 0, a[4], a[5], a[6], a[7], m, 255, c);
            });
            check("KX_SOL_NREL_IN", [&](unsigned char* m, std::int32_t* c) {
                return KX_SOL_NREL_IN_(a[0], a[1], a[2], a[3], 1, a[4], a[5], a[6], a[7], a[8], a[9], m, 255, c);
            });
            check("KX_SOL_NREL_SS", [&](unsigned char* m, std::int32_t* c) {
                return KX_SOL_NREL_SS_(a[0], a[1], a[2], a[3], 0, a[4], a[5], a[6], a[7], m, 255, c);
            });
            check("KX_AIR_TwbTdbBRH",
                  [&](unsigned char* m, std::int32_t* c) { return KX_AIR_TwbTdbBRH_(a[7], a[6], a[9], m, 255, c); });
            check("KX_AIR_RHTdbTwbB",
                  [&](unsigned char* m, std::int32_t* c) { return KX_AIR_RHTdbTwbB_(a[7], a[8], a[6], m, 255, c); });
            check("KX_AIR_TdewTdbBRH",
                  [&](unsigned char* m, std::int32_t* c) { return KX_AIR_TdewTdbBRH_(a[10], a[6], a[9], m, 255, c); });
            check("KX_Air_Comp", [&](unsigned char* m, std::int32_t* c) {
                KX_Air_Comp_(out, nullptr, a[6], a[7], a[9], m, 255, c);
                return out[0];
            });
            check("KX_FG_Chiller_T_OUT", [&](unsigned char* m, std::int32_t* c) {
                KX_FG_Chiller_T_OUT_(a[0], a[6], a[10], a[6], comp, a[7], nullptr, out, &x, &y, &z, m, 255, c);
                return z;
            });
            check("KX_NGBurner_MB", [&](unsigned char* m, std::int32_t* c) {
                KX_NGBurner_MB_(a[9], comp, a[0], ng, a[1], &x, out, m, 255, c);
                return x;
            });
            check("KX_NGO2_AIRFLOW", [&](unsigned char* m, std::int32_t* c) {
                return KX_NGO2_AIRFLOW_(comp, a[0], ng, a[1], a[2], 0, m, 255, c);
            });
            check("KX_FLOW_M", [&](unsigned char* m, std::int32_t*) {
                return KX_FLOW_M_(dev, a[0], a[7], a[10], a[1], a[4], a[6], a[5], a[4], mat, mat, m, 255, 0);
            });
            check("KX_FLOW_M_CAL", [&](unsigned char* m, std::int32_t*) {
                return KX_FLOW_M_CAL_(dev, &ref, a[0], a[7], a[10], a[1], a[4], a[6], a[5], a[4], mat, mat, m, 255, 0);
            });
            check("KX_FLOW_C", [&](unsigned char* m, std::int32_t*) {
                return KX_FLOW_C_(dev, a[8], a[2], a[4], m, 255, 0);
            });
            check("KX_FLOW_EPS", [&](unsigned char* m, std::int32_t*) {
                return KX_FLOW_EPS_(dev, a[6], a[10], a[3], a[8], m, 255, 0);
            });
            check("KX_FLOW_DM", [&](unsigned char* m, std::int32_t*) {
                return KX_FLOW_DM_(dev, a[8], a[4], a[2], a[3], a[0], a[10], m, 255, 0);
            });
            check("KX_FLOW_D_TO_D20", [&](unsigned char* m, std::int32_t*) {
                return KX_FLOW_D_TO_D20_(a[4], a[7], mat, m, 255, 0);
            });
            check("KX_FLOW_Check", [&](unsigned char* m, std::int32_t*) {
                KX_FLOW_Check_(buf, dev, a[0], a[7], a[10], a[1], a[4], a[6], a[5], a[4], mat, mat, m, 255, 0);
                return 0.0;
            });
        }
    EXPECT_GT(checked, 1000);
}

// Each argument of the solar position functions in turn runs through the
// hostile numbers and its own limits with their neighbours, the others
// holding the report's example (Golden, Colorado): an answer with code 0
// comes only from inside every range; a height beyond 6500 km either way
// or an infinite one is refused.
TEST(OutsideHostile, SolarPositionOnlyInsideItsRanges) {
    struct TArg {
        const char* name;
        double base, lo, hi;
    };
    // serial dates of 1 January -2000 and 1 January 6001
    const TArg args[] = {{"longitude", -105.1786, -180, 180}, {"latitude", 39.742476, -90, 90},
                         {"time", 37911.5, -1424461, 1497861}, {"time zone", -7, -18, 18},
                         {"delta t", 67, -8000, 8000},          {"height", 1830.14, -6500000, 6500000},
                         {"pressure", 0.82, 0, 5},              {"temperature", 11, -273, 6000},
                         {"plane slope", 30, -360, 360},        {"plane azimuth", 10, -360, 360}};
    using TSol = double (*)(double, double, double, double, std::uint8_t, double, double, double, double,
                            unsigned char*, std::int32_t, std::int32_t*);
    const std::pair<const char*, TSol> position[] = {
        {"KX_SOL_NREL_AZ", KX_SOL_NREL_AZ_}, {"KX_SOL_NREL_EL", KX_SOL_NREL_EL_}, {"KX_SOL_NREL_ZN", KX_SOL_NREL_ZN_},
        {"KX_SOL_NREL_SR", KX_SOL_NREL_SR_}, {"KX_SOL_NREL_ST", KX_SOL_NREL_ST_}, {"KX_SOL_NREL_SS", KX_SOL_NREL_SS_}};
    for (std::size_t k = 0; k < std::size(args); ++k)
        for (double v : HostileInputs(std::vector<double>{args[k].lo, args[k].hi})) {
            double a[std::size(args)];
            for (std::size_t i = 0; i < std::size(args); ++i) a[i] = args[i].base;
            a[k] = v;
            const bool inside = v >= args[k].lo && v <= args[k].hi && !(k == 7 && v == args[k].lo) &&
                                !(k == 2 && v == args[k].hi);
            auto check = [&](const char* name, double r, std::int32_t code, const unsigned char* m) {
                const std::string msg(reinterpret_cast<const char*>(m + 1), m[0]);
                const std::string where = std::string(name) + " " + args[k].name + " = " + std::to_string(v);
                if (code == 0) {
                    EXPECT_TRUE(inside) << where << " answered " << r;
                    EXPECT_TRUE(std::isfinite(r)) << where;
                } else {
                    EXPECT_EQ(r, 0) << where;
                    EXPECT_EQ(msg.rfind(std::string(name) + ";", 0), 0u) << where << ": " << msg;
                }
            };
            unsigned char m[256];
            std::int32_t c = -1;
            for (const auto& [name, f] : position) {
                if (k >= 8) break;  // the plane's angles are the incidence function's alone
                const double r = f(a[0], a[1], a[2], a[3], 0, a[4], a[5], a[6], a[7], m, 255, &c);
                check(name, r, c, m);
            }
            const double r = KX_SOL_NREL_IN_(a[0], a[1], a[2], a[3], 0, a[4], a[5], a[6], a[7], a[8], a[9], m, 255, &c);
            check("KX_SOL_NREL_IN", r, c, m);
        }
}

}  // namespace
