// R1234yf (2,3,3,3-tetrafluoropropene) on the Helmholtz framework: the
// equation of state of Richter, McLinden and Lemmon (2011), with saturation
// estimates read by quadratic interpolation from this system's own
// saturation table.
#pragma once

#include "core/KX_1DTableObject.h"
#include "helmholtz/HelmholzFluidObject.h"

// Residual part: 5 polynomial, 5 exponential and 5 Gaussian terms.
struct TR1234yf_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TR1234yf_FE : public THelmholzTableFluid<TR1234yf_Residual> {
public:
    TR1234yf_FE();  // Create: constants, then the four estimate tables
    // Empties the four tables, then frees them, each in field order.
    ~TR1234yf_FE() override;

    // The saturation table spread over four x-y tables, owned by the object
    // and filled once by the constructor. The interpolation sorts a table on
    // every call; built in ascending x, they are never reordered.
    kx::TD1Table* tse_D1Table = nullptr;   // p (bar) -> t (°C)
    kx::TD1Table* pse_D1Table = nullptr;   // t (°C) -> p (bar)
    kx::TD1Table* dsle_D1Table = nullptr;  // t (°C) -> saturated-liquid density (kg/m³)
    kx::TD1Table* dsve_D1Table = nullptr;  // t (°C) -> saturated-vapour density (kg/m³)

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
    double Phio(double Delta, double Tau) const override;
    double Phiot(double Delta, double Tau) const override;
    double Phiott(double Delta, double Tau) const override;
};

// The module's one R1234yf object, owned here: created by the
// initialisation, freed with its tables by the finalisation.
extern TR1234yf_FE* R1234yf_FE;

void KX_R1234yf_FE_Lib_Root_Initialize();
void KX_R1234yf_FE_Lib_Root_Finalize();
