// The composition services, heating values and export frame shared by the
// natural-gas libraries, run against each library's own exports.
#include <gtest/gtest.h>

#include <cstring>

#include "NGTestSupport.h"
#include "libraries/gas/KX_NG_ISO2_400/KX_NG_ISO2_400.h"
#include "libraries/gas/common/KX_NG_ISO_Comp.h"
#ifdef KX_WITH_ISO1
#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"
#endif

namespace {

using TConvert = void (*)(double*, const unsigned char*, const unsigned char*, unsigned char*, std::int32_t,
                          std::int32_t*);
using TSum = bool (*)(const double*, double, unsigned char*, std::int32_t, std::int32_t*);
using TText = void (*)(unsigned char*, const double*, unsigned char*, std::int32_t, std::int32_t*);
using TCompFn = double (*)(const double*, unsigned char*, std::int32_t, std::int32_t*);
using THV = double (*)(double, const unsigned char*, const double*, unsigned char*, std::int32_t, std::int32_t*);

struct TLib {
    const char* code;
    double R;
    TConvert convert;
    TSum sum;
    TText check;
    TCompFn mm, r;
    THV lhv, hhv;
};
void PrintTo(const TLib& l, std::ostream* os) { *os << l.code; }

const TLib kLibs[] = {
    {"KX_NG_ISO2", 8.314472, KX_NG_ISO2_Convert_Comp_, KX_NG_ISO2_CheckSum_, KX_NG_ISO2_Check_, KX_NG_ISO2_MM_,
     KX_NG_ISO2_R_, KX_NG_ISO2_LHV_, KX_NG_ISO2_HHV_},
#ifdef KX_WITH_ISO1
    {"KX_NG_ISO1", 8.31451, KX_NG_ISO1_Convert_Comp_, KX_NG_ISO1_CheckSum_, KX_NG_ISO1_Check_, KX_NG_ISO1_MM_,
     KX_NG_ISO1_R_, KX_NG_ISO1_LHV_, KX_NG_ISO1_HHV_},
#endif
};

class Composition : public ::testing::TestWithParam<TLib> {
protected:
    std::string Code() const { return GetParam().code; }
    TNGCall Convert(TComp58& c, const std::string& type, const std::string& origin = "ORG; ") {
        const TPStr t(type), o(origin);
        return NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) {
            GetParam().convert(c.data(), t.p(), o.p(), m, mx, e);
            return 0;
        });
    }
    std::string Check(const TComp58& c, TNGCall* call = nullptr) {
        unsigned char out[256] = {3, 'o', 'l', 'd'};
        const TNGCall r = NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) {
            GetParam().check(out, c.data(), m, mx, e);
            return 0;
        });
        if (call) *call = r;
        return FromPStr(out);
    }
};

TEST_P(Composition, FractionTypes) {
    struct Row {
        const char* type;
        std::int32_t code;
        const char* msg;
    } rows[] = {
        {"", 0, ""},
        {"MOL%", 0, ""},
        {" mol% ", 0, ""},
        {"mol", 17, "ORG; MOL is not a valid fraction type."},
        {"   ", 17, "ORG;  is not a valid fraction type."},
        {"abc", 17, "ORG; ABC is not a valid fraction type."},
    };
    for (const Row& r : rows) {
        TComp58 c = Gas({{"CH4", 50}, {"C2H6", 50}});
        const TNGCall call = Convert(c, r.type);
        EXPECT_EQ(call.code, r.code) << '"' << r.type << '"';
        EXPECT_EQ(call.msg, r.msg) << '"' << r.type << '"';
        EXPECT_EQ(c[0], 50);
    }
}

TEST_P(Composition, ConvertsToMolePercent) {
    TComp58 c = Gas({{"CH4", 25}, {"C2H6", 25}});
    EXPECT_EQ(Convert(c, "").code, 0);
    EXPECT_DOUBLE_EQ(c[0], 50);
    EXPECT_DOUBLE_EQ(c[1], 50);

    c = Gas({{"CH4", 50}, {"C2H6", 50}});
    EXPECT_EQ(Convert(c, " mass% ").code, 0);
    const double s = 0.5 / 16.043 + 0.5 / 30.07;
    EXPECT_DOUBLE_EQ(c[0], 50 / 16.043 / s);
    EXPECT_NEAR(c[0], 65.2, 0.05);
    EXPECT_NEAR(c[0] + c[1], 100, 1e-12);

    c = Gas({{"H2", 50}, {"He", 50}});
    EXPECT_EQ(Convert(c, "Vol%").code, 0);
    EXPECT_DOUBLE_EQ(c[40], 50 / 1.0006 / (0.5 / 1.0006 + 0.5 / 1.0005));
}

TEST_P(Composition, RefusedCompositionsLeaveTheArray) {
    struct Row {
        TComp58 comp;
        std::int32_t code;
        std::string msg;
    } rows[] = {
        {Gas({{"CH4", 50}, {"C2H6", -0.0001}, {"C3H8", 200}}), 18, "ORG; Fraction C2H6 smaller than 0."},
        {Gas({{"CH4", 50}, {"Xe", 100.5}}), 18, "ORG; Fraction Xe larger than 100."},
        {TComp58{}, 139, "ORG; Sum of Fractions is 0."},
        {Gas({{"CH4", std::nan("")}}), 18, "ORG; Fraction CH4 smaller than 0."},
    };
    for (Row& r : rows) {
        TComp58 c = r.comp;
        const TNGCall call = Convert(c, "");
        EXPECT_EQ(call.code, r.code) << r.msg;
        EXPECT_EQ(call.msg, r.msg);
        EXPECT_EQ(std::memcmp(c.data(), r.comp.data(), sizeof c), 0) << r.msg;
    }
}

TEST_P(Composition, CheckSum) {
    const TComp58 c = Gas({{"CH4", 50}, {"C2H6", 49.5}});
    const std::string origin = Code() + "_CHECK_SUM; ";
    struct Row {
        TComp58 comp;
        double tol;
        bool ok;
        std::int32_t code;
        std::string msg;
    } rows[] = {
        {c, 1, true, 0, ""},
        {c, 0.5, false, 0, ""},
        {Gas({{"CH4", 100 - 5e-11}}), 0, true, 0, ""},
        {c, 10.5, false, 138, origin + "Tolerance>10%."},
        {c, -1, false, 137, origin + "Tolerance<0%."},
    };
    for (const Row& r : rows) {
        const TNGCall call = NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) {
            return GetParam().sum(r.comp.data(), r.tol, m, mx, e);
        });
        EXPECT_EQ(call.value != 0, r.ok) << r.tol;
        EXPECT_EQ(call.code, r.code) << r.tol;
        EXPECT_EQ(call.msg, r.msg) << r.tol;
    }
}

TEST_P(Composition, MolarMassAndGasConstant) {
    const TComp58 ch4 = Methane(), zero{};
    auto mm = [&](const TComp58& c) {
        return NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) { return GetParam().mm(c.data(), m, mx, e); });
    };
    auto r = [&](const TComp58& c) {
        return NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) { return GetParam().r(c.data(), m, mx, e); });
    };
    EXPECT_EQ(mm(ch4).value, 16.043);
    EXPECT_EQ(mm(Gas({{"CH4", 20}})).value, 16.043);  // normalised for the molar mass
    const TNGCall z = mm(zero);
    EXPECT_EQ(z.value, 0);
    EXPECT_EQ(z.code, 0);
    EXPECT_EQ(z.msg, "");
    EXPECT_DOUBLE_EQ(r(ch4).value, GetParam().R / 16.043);
    const TNGCall rz = r(zero);
    EXPECT_EQ(rz.code, 1);
    EXPECT_EQ(rz.msg, Code() + "_R; Unknown Error.");
}

TEST_P(Composition, HeatingValues) {
    const TComp58 ch4 = Methane();
    struct Row {
        bool gross;
        double t;
        const char* unit;
        double want;  // kJ/kg; 0 with code 69 when refused
    } rows[] = {
        {false, 15, "\xB0" "C", 802.69 / 16.043 * 1000},
        {false, 15.0009, "\xB0" "C", 802.69 / 16.043 * 1000},
        {false, 15.001, "\xB0" "C", 0},
        {true, 25, "\xB0" "C", 890.63 / 16.043 * 1000},
        {true, 25, "\xB0" "c", 890.63 / 16.043 * 1000},
        {false, 20, "", 802.65 / 16.043 * 1000},
        {false, 60, "\xB0" "F", 802.69 / 16.043 * 1000},
        {false, 60, "\xB0" "C", 0},
        {false, 15.56, "\xB0" "C", 0},
        {false, 288.15, "K", 0},
    };
    for (const Row& r : rows) {
        const TPStr unit(r.unit);
        const THV f = r.gross ? GetParam().hhv : GetParam().lhv;
        const TNGCall call = NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) {
            return f(r.t, unit.p(), ch4.data(), m, mx, e);
        });
        const std::string where = std::to_string(r.t) + r.unit;
        if (r.want == 0) {
            EXPECT_EQ(call.code, 69) << where;
            EXPECT_EQ(call.msg, Code() + (r.gross ? "_HHV" : "_LHV") + "; No valid reference temperature.");
        } else {
            EXPECT_EQ(call.code, 0) << where << call.msg;
            EXPECT_DOUBLE_EQ(call.value, r.want) << where;
        }
    }
    EXPECT_NEAR(rows[0].want, 50033.66, 0.005);
    const TPStr degC("\xB0" "C");
    const TComp58 n2 = Gas({{"N2", 100}}), zero{};
    const TNGCall inert = NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) {
        return GetParam().lhv(15, degC.p(), n2.data(), m, mx, e);
    });
    EXPECT_EQ(inert.value, 0);
    EXPECT_EQ(inert.code, 0);
    const TNGCall none = NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) {
        return GetParam().lhv(15, degC.p(), zero.data(), m, mx, e);
    });
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.msg, Code() + "_LHV; Unknown Error.");
}

TEST_P(Composition, LumpingShowsInTheLimitCheck) {
    EXPECT_EQ(Check(Methane()), "VALID");
    TNGCall call{};
    EXPECT_EQ(Check(Gas({{"CH4", 80}, {"C2H4", 20}}), &call), Code() == "KX_NG_ISO2" ? "VALID" : "C2H6>10");
    EXPECT_EQ(call.code, 0);
    EXPECT_EQ(call.msg, "");
    // neon, krypton and xenon are carried by argon
    const std::string argon = Code() == "KX_NG_ISO2" ? "Ar>0.05" : "Ar>0.02";
    EXPECT_EQ(Check(Gas({{"CH4", 96}, {"Ne", 1}, {"Kr", 1}, {"Xe", 1}, {"Ar", 1}})), argon);
    EXPECT_EQ(Check(Gas({{"CH4", 100}, {"Ne", 0.06}})), argon);
}

TEST_P(Composition, NotANumberIsAFailureNotAnAnswer) {
    TNGCall call{};
    EXPECT_EQ(Check(Gas({{"CH4", std::nan("")}}), &call), "");
    EXPECT_EQ(call.code, 1);
    EXPECT_EQ(call.msg, Code() + "_CHECK; Unknown Error in " +
                            (Code() == "KX_NG_ISO2" ? "KX_NG_ISO2L" : "KX_NG_ISOL") + "_Check_Comp_Limits.");
}

TEST_P(Composition, MessageCapacity) {
    const TComp58 zero{};
    // a capacity of 256 or more counts as 255; a small one cuts the text
    for (std::int32_t max : {255, 256, 1000}) {
        const TNGCall call = NGCall(
            [&](unsigned char* m, std::int32_t mx, std::int32_t* e) { return GetParam().r(zero.data(), m, mx, e); }, max);
        EXPECT_EQ(call.msg, Code() + "_R; Unknown Error.") << max;
    }
    const TNGCall cut = NGCall(
        [&](unsigned char* m, std::int32_t mx, std::int32_t* e) { return GetParam().r(zero.data(), m, mx, e); }, 6);
    EXPECT_EQ(cut.msg, "KX_NG_");
    EXPECT_EQ(cut.code, 1);
}

INSTANTIATE_TEST_SUITE_P(NaturalGas, Composition, ::testing::ValuesIn(kLibs),
                         [](const auto& info) { return std::string(info.param.code); });

// The flash gives up after 101 false-position steps with a message, not a
// silent 0: a property with a jump at 0 °C never meets the tolerance.
double Stepped(double, double T, const double*, unsigned char* m, std::int32_t, std::int32_t* c) {
    m[0] = 0;
    *c = 0;
    return T < 0 ? -1 : 1;
}

TEST(NaturalGasFlash, NoConvergenceIsReported) {
    const kx::gas::TNGFlash f{"TPH", 100, -100, 100, Stepped, nullptr, false, false, 1e-5};
    const TComp58 c = Methane();
    const TNGCall call = NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) {
        return kx::gas::NGFlashT({"KX_NG_TEST", 8.314}, f, 10, 0, c.data(), m, mx, *e);
    });
    EXPECT_EQ(call.value, 0);
    EXPECT_EQ(call.code, 26);
    EXPECT_EQ(call.msg, "KX_NG_TEST_TPH; No convergence.");
}

}  // namespace
