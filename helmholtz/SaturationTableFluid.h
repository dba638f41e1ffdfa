// A Helmholtz fluid whose four saturation estimates are read from this
// system's own saturation table of the fluid, spread over four x-y tables
// and read by quadratic interpolation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/KX_1DTableObject.h"
#include "helmholtz/HelmholzFluidObject.h"

// One saturated state of such a table: t (°C), p (bar), saturated liquid and
// vapour densities (kg/m³).
struct TSatTableRow {
    double t, p, Dl, Dv;
};

template <class Residual>
class THelmholzSatTableFluid : public THelmholzTableFluid<Residual> {
public:
    // Empties the four tables, then frees them, each in field order.
    ~THelmholzSatTableFluid() override {
        kx::TD1Table* const tables[] = {tse_D1Table, pse_D1Table, dsle_D1Table, dsve_D1Table};
        for (kx::TD1Table* table : tables)
            if (table) table->Empty();
        for (kx::TD1Table* table : tables) delete table;
    }

    // Owned by the object and filled once by the constructor. The
    // interpolation sorts a table on every call; built in ascending x, they
    // are never reordered.
    kx::TD1Table* tse_D1Table = nullptr;   // p (bar) -> t (°C)
    kx::TD1Table* pse_D1Table = nullptr;   // t (°C) -> p (bar)
    kx::TD1Table* dsle_D1Table = nullptr;  // t (°C) -> saturated-liquid density (kg/m³)
    kx::TD1Table* dsve_D1Table = nullptr;  // t (°C) -> saturated-vapour density (kg/m³)

    double Pse(double t) const override { return Estimate(pse_D1Table, t); }
    double tse(double p) const override { return Estimate(tse_D1Table, p); }
    double dsle(double t) const override { return Estimate(dsle_D1Table, t); }
    double dsve(double t) const override { return Estimate(dsve_D1Table, t); }

protected:
    // Creates the four tables, then gives each row's pair to each of them in
    // field order: (p, t), (t, p), (t, Dl), (t, Dv).
    template <std::size_t N>
    void FillSaturationTables(const TSatTableRow (&Rows)[N]) {
        tse_D1Table = new kx::TD1Table();
        pse_D1Table = new kx::TD1Table();
        dsle_D1Table = new kx::TD1Table();
        dsve_D1Table = new kx::TD1Table();
        for (const TSatTableRow& row : Rows) {
            tse_D1Table->AddxyDataPair(row.p, row.t);
            pse_D1Table->AddxyDataPair(row.t, row.p);
            dsle_D1Table->AddxyDataPair(row.t, row.Dl);
            dsve_D1Table->AddxyDataPair(row.t, row.Dv);
        }
    }

    // An estimate: the quadratic through three neighbouring rows,
    // extrapolated beyond the ends. Whatever the interpolation reports is
    // dropped; the estimate is its value.
    static double Estimate(kx::TD1Table* Table, double x) {
        unsigned char msg[256];
        std::int32_t code = 0;
        return Table->QuadraticInterpolation(x, true, kx::ShortString(), msg, 255, code);
    }
};
