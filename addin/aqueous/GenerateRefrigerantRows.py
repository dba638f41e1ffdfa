#!/usr/bin/env python3
# Writes the refrigerant rows of KorvellAqueous.h: the 27 members of each of
# the five fluids, with their help ids and the library export each calls.
MEMBERS = [("MM", 0, 1, 1), ("Tc", 0, 1, 2), ("Pc", 0, 1, 3), ("PsatT", 1, 2, 11), ("TsatP", 1, 2, 12),
           ("DTX", 2, 3, 21), ("VTX", 2, 3, 22), ("HTX", 2, 3, 23), ("STX", 2, 3, 24),
           ("DPX", 2, 3, 31), ("VPX", 2, 3, 32), ("HPX", 2, 3, 33), ("SPX", 2, 3, 34),
           ("DPT", 2, 3, 41), ("HPT", 2, 3, 42), ("SPT", 2, 3, 43), ("VPT", 2, 3, 44),
           ("TPH", 2, 3, 51), ("XPH", 2, 3, 52), ("SPH", 2, 3, 53), ("VPH", 2, 3, 54), ("DPH", 2, 3, 55),
           ("TPS", 2, 3, 61), ("XPS", 2, 3, 62), ("HPS", 2, 3, 63), ("VPS", 2, 3, 64), ("DPS", 2, 3, 65)]
FLUIDS = [("NH3", 12100), ("R22", 12200), ("R134a", 12300), ("R123", 12400), ("R152a", 12500)]
LIBRARY = {"PsatT": "Psat", "TsatP": "Tsat"}
for fluid, base in FLUIDS:
    print(f"#define KORVELL_{fluid}_WE_FUNCTIONS(X)" + " " * 40 + "\\")
    for i, (m, b, d, id_) in enumerate(MEMBERS):
        lib = f"KX_{fluid}_WE_{LIBRARY.get(m, m)}_"
        end = "" if i == len(MEMBERS) - 1 else " \\"
        print(f"    X(KX_{fluid}_WE_{m}, {b}, {d}, {base + id_}, {lib}, {m}){end}")
    print()
