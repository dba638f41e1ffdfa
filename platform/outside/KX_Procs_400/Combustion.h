// Complete combustion of a natural gas with air and water/steam injection:
// carbon to CO2, hydrogen to H2O, sulphur to SO2, nitrogen to N2, the noble
// gases unchanged (He, Kr and Xe counted with Ar, which is the flue gas
// composition's one place for them); the oxygen left over is what the air
// and the fuel bring less what the products bind. Element counts are read
// from the formulas in the component names of the natural gas table.
#pragma once

namespace kx::combustion {

// Molar flows (kmol/s) of the 8 flue gas components "N2", "O2", "Ar",
// "Ne", "H2O", "CO2", "CO", "SO2"; O2 may come out negative (too little
// air), and every flow is linear in the air flow.
struct TFlueGas {
    double n[8];
};

// Air and gas compositions in mol% (any sum above 0), flows in kmol/s of
// air and gas and kg/s of injected water.
TFlueGas Burn(const double* AirComp, double nAir, const double* NGComp, double nNG, double mWater);

// Molar masses (kg/kmol) of air of that composition and of the gas.
double AirMolarMass(const double* AirComp);
double GasMolarMass(const double* NGComp);

}  // namespace kx::combustion
