// Hydrogen in three forms on the Helmholtz framework: normal hydrogen,
// parahydrogen and orthohydrogen, by the equations of state of Leachman,
// Jacobsen, Penoncello and Lemmon (2009), J. Phys. Chem. Ref. Data 38, 721,
// with this system's ancillary saturation estimates.
//
// The three forms share one shape: the same constants, ancillary formulas,
// ideal part and 14 residual terms (7 polynomial, 2 exponential, 5
// Gaussian); only the numbers differ. One class template holds that shape,
// and each form is a class of its own made from it.
#pragma once

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

enum class THydrogenForm { Normal, Para, Ortho };

// Residual part of one form: terms 1-7, 8-9 and 10-14 in this order.
template <THydrogenForm Form>
struct THydrogen_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

template <THydrogenForm Form>
class THydrogenFluid : public kx::TIdealFormFluid<THelmholzTableFluid<THydrogen_Residual<Form>>> {
public:
    THydrogenFluid();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
};

extern template class THydrogenFluid<THydrogenForm::Normal>;
extern template class THydrogenFluid<THydrogenForm::Para>;
extern template class THydrogenFluid<THydrogenForm::Ortho>;

class TH2_FE final : public THydrogenFluid<THydrogenForm::Normal> {};
class TH2p_FE final : public THydrogenFluid<THydrogenForm::Para> {};
class TH2o_FE final : public THydrogenFluid<THydrogenForm::Ortho> {};

// The module's three hydrogen objects, owned here: created by the
// initialisation in the order normal, para, ortho, freed by the finalisation.
extern TH2_FE* H2_FE;
extern TH2p_FE* H2p_FE;
extern TH2o_FE* H2o_FE;

void KX_H2_FE_Lib_Root_Initialize();
void KX_H2_FE_Lib_Root_Finalize();
