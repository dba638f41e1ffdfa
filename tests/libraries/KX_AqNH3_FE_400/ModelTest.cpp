// The Helmholtz mixture model of ammonia-water and water's IAPWS-95
// residual part, through the model unit that the library links.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"
#include "libraries/aqueous/KX_AqNH3_FE_400/KX_AqNH3_FE_Root.h"
#include "libraries/aqueous/KX_AqNH3_FE_400/KX_WS_IA95_Lib_Root.h"
#include "libraries/aqueous/common/D1SolverUnit.h"

using namespace kx::aqnh3;

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_NH3_FE_Lib_Root_Initialize, KX_NH3_FE_Lib_Root_Finalize},
};

constexpr double kR = 8.314471;

// Molar density (mol/dm3) to kg/m3 for mole fraction x.
double MassDensity(double rhoMolar, double x) { return rhoMolar * (18.015268 * (1 - x) + 17.0305 * x); }

}  // namespace

// IAPWS-95 (R6-95) Table 6: the residual part at 500 K, 838.025 kg/m3.
TEST(IAPWS95Residual, VerificationValues) {
    const double delta = 838.025 / 322, tau = 647.096 / 500;
    EXPECT_NEAR(WaterPhir(delta, tau), -3.42693206, 5e-9);
    EXPECT_NEAR(WaterPhirDelta(delta, tau), -0.364366650, 5e-10);
    EXPECT_NEAR(WaterPhirTau(delta, tau), -5.81403435, 5e-9);
    EXPECT_EQ(WaterPhir(0, tau), 0);
}

// IAPWS G4-01 (2001), Table 6: Helmholtz energy f = RT(alpha0 + alpha-r)
// in J/mol and pressure in MPa at (x, T, rho in mol/dm3).
TEST(TillnerRothFriend, GuidelineSinglePhaseTable) {
    struct Row {
        double x, T, rho, f, p;
    };
    const Row rows[] = {
        {0.1, 600, 35, -13734.1763, 32.1221333}, {0.1, 600, 4, -16991.6697, 12.7721090},
        {0.5, 500, 32, -12109.5369, 21.3208159}, {0.5, 500, 1, -18281.3020, 3.6423080},
        {0.9, 400, 30, -6986.4869, 22.2830797},  {0.9, 400, 0.5, -13790.6278, 1.5499708},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.x) + " " + std::to_string(r.T) + " " + std::to_string(r.rho));
        const double X = 100 * r.x, t = r.T - 273.15;
        // The guideline's densities are molar with its own molar masses; the
        // model's reduced density needs only rho/M, so convert with the same M.
        const double rho = MassDensity(r.rho, r.x);
        EXPECT_NEAR(MixturePressure(rho, t, X) / 10, r.p, 5e-8);
        const double f = kR * r.T *
                         (MixtureIdealPart(IdealReducedDensity(rho, X), IdealReducedTemperature(t), X) +
                          MixturePhir(ReducedDensity(rho, X), ReducedTemperature(t, X), X));
        EXPECT_NEAR(f, r.f, 5e-5);
    }
}

// The pure limits: water is IAPWS-95, ammonia the ammonia equation.
TEST(TillnerRothFriend, PureLimits) {
    EXPECT_NEAR(MixturePressure(838.025, 226.85, 0), 100.005, 5e-4);
    EXPECT_NEAR(MixturePressure(838.025, 226.85, 0),
                838.025 * kR / 18.015268 * 500 * (1 + 838.025 / 322 * WaterPhirDelta(838.025 / 322, 647.096 / 500)) / 100,
                1e-9);
    // Pure ammonia at the reduced state of the ammonia object.
    const double rho = 600, t = 20;
    const double delta = rho / 17.0305 * 17.03026 / 225, tau = 405.4 / (t + 273.15);
    const double p = (t + 273.15) * kR * rho / 17.0305 * (1 + delta * NH3_FE->Phird(delta, tau)) / 100;
    EXPECT_NEAR(MixturePressure(rho, t, 100), p, 1e-9 * std::fabs(p));
    EXPECT_EQ(DepartureFunction(2, 1.5, 0), 0);
    EXPECT_EQ(DepartureFunction(2, 1.5, 100), 0);
    // Entropy stays finite at the pure ends (the absent component adds 0).
    EXPECT_TRUE(std::isfinite(MixtureEntropy(900, 50, 0)));
    EXPECT_TRUE(std::isfinite(MixtureEntropy(600, 20, 100)));
}

TEST(TillnerRothFriend, DerivativesMatchDifferences) {
    const double delta = 1.7, tau = 1.3, X = 40, h = 1e-6;
    EXPECT_NEAR(MixturePhirDelta(delta, tau, X),
                (MixturePhir(delta + h, tau, X) - MixturePhir(delta - h, tau, X)) / (2 * h), 1e-7);
    EXPECT_NEAR(MixturePhirTau(delta, tau, X),
                (MixturePhir(delta, tau + h, X) - MixturePhir(delta, tau - h, X)) / (2 * h), 1e-7);
    EXPECT_NEAR(MixturePhirX(delta, tau, X),
                (MixturePhir(delta, tau, X + 100 * h) - MixturePhir(delta, tau, X - 100 * h)) / (2 * h), 1e-6);
    EXPECT_NEAR(ReducingTemperatureDx(X), (ReducingTemperature(X + 100 * h) - ReducingTemperature(X - 100 * h)) / (2 * h),
                1e-5);
    EXPECT_NEAR(ReducingVolumeDx(X), (ReducingVolume(X + 100 * h) - ReducingVolume(X - 100 * h)) / (2 * h), 1e-9);
    for (int i = 1; i <= 14; ++i) {
        EXPECT_NEAR(DepartureTermDelta(delta, tau, i),
                    (DepartureTerm(delta + h, tau, i) - DepartureTerm(delta - h, tau, i)) / (2 * h), 1e-7)
            << i;
        EXPECT_NEAR(DepartureTermTau(delta, tau, i),
                    (DepartureTerm(delta, tau + h, i) - DepartureTerm(delta, tau - h, i)) / (2 * h), 1e-7)
            << i;
    }
    const double tau0 = 1.4;
    EXPECT_NEAR(MixtureIdealPartTau(tau0, X),
                (MixtureIdealPart(2, tau0 + h, X) - MixtureIdealPart(2, tau0 - h, X)) / (2 * h), 1e-6);
}

// Fugacities of both components agree between the coexisting phases of the
// guideline's bubble and dew points (Tables 7 and 8, printed to 4-6 digits).
TEST(TillnerRothFriend, GuidelinePhaseEquilibria) {
    struct Row {
        double xL, xV, T, p, rhoL, rhoV;  // rho in mol/dm3, p in MPa
    };
    const Row rows[] = {
        {0.2, 0.9360, 300, 0.040710, 51.941, 0.01640},           {0.4, 0.9363, 400, 2.5545, 43.318, 0.8608},
        {0.6, 0.7844, 500, 16.698, 25.459, 8.86},                {0.010672, 0.2, 300, 0.00437062, 55.16434, 0.00175506},
        {0.051541, 0.4, 400, 0.394694, 50.83187, 0.122658},      {0.22135, 0.6, 500, 6.52607, 39.93714, 2.00730},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.xL) + " " + std::to_string(r.T));
        const double t = r.T - 273.15, XL = 100 * r.xL, XV = 100 * r.xV, p = 10 * r.p;
        // The printed liquid density is too short for a liquid's pressure:
        // the liquid takes the densest root at the printed pressure, the
        // vapour the root next to its printed density.
        const double dL = MixtureDensity(p, t, XL);
        EXPECT_NEAR(dL / MassDensity(r.rhoL, r.xL), 1, 1e-3);
        const double dV0 = MassDensity(r.rhoV, r.xV);
        const auto pV = [t, XV](double d) { return MixturePressure(d, t, XV); };
        unsigned char m[256];
        std::int32_t c = 0;
        const double dV = kx::KX_D1Solver(kx::TD1Function::Ref(pV), p, 0.9 * dV0, 1.1 * dV0, 0, 0, 1e-12, m, 255, c);
        ASSERT_EQ(c, 0);
        EXPECT_NEAR(dV / dV0, 1, 2e-3);
        const double fwL = (1 - r.xL) * FugacityWater(dL, t, XL), fwV = (1 - r.xV) * FugacityWater(dV, t, XV);
        const double faL = r.xL * FugacityAmmonia(dL, t, XL), faV = r.xV * FugacityAmmonia(dV, t, XV);
        EXPECT_NEAR(std::log(fwL / fwV), 0, 2e-3);
        EXPECT_NEAR(std::log(faL / faV), 0, 2e-3);
    }
}

TEST(TillnerRothFriend, DensityFromPressure) {
    EXPECT_NEAR(MixtureDensity(400, 350, 0), 671.86, 5e-3);
    // Mended: the false-position step crept up on a compressed liquid from
    // one side and gave up after 10 steps (pure water at 1 bar and 25 °C).
    EXPECT_NEAR(MixtureDensity(1, 25, 0), 997.047, 1e-3);
    struct Row {
        double p, t, X;
    };
    // Far below any density of the scans: not found.
    EXPECT_EQ(MixtureDensity(1e-9, 25, 50), 0);
    const Row rows[] = {{1, 25, 0}, {1, 25, 50}, {0.0609, 0.01, 0}, {0.0609, 350, 100}, {100, 200, 30}, {1, 300, 90}, {10, 20, 100}, {399, 0.01, 10}};
    for (const Row& r : rows) {
        const double rho = MixtureDensity(r.p, r.t, r.X);
        ASSERT_GT(rho, 0) << r.p << " " << r.t << " " << r.X;
        EXPECT_NEAR(MixturePressure(rho, r.t, r.X) / r.p, 1, 1e-6);
    }
}
