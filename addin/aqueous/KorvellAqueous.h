// Exports of the add-in Korvell: the lithium bromide-water and ammonia-water
// worksheet functions and those of the five correlation-based refrigerants,
// in registration order. The mixture rows:
//   X(Name, B, D, Topic, Order, Form, Words, Result, Inputs...)
// B numbers and D texts as the host passes them, the help topic id, the
// order in which the texts are examined (Arg: argument order; UnitsFirst:
// the unit texts, then the fraction types), the wording of the function
// help (its form and words; null words: the result's), the result and the
// inputs in argument order (iX is the composition, whose text is a
// fraction type). Each calls the export of its own name followed by "_".
// The refrigerant rows (written by GenerateRefrigerantRows.py):
//   X(Name, B, D, Topic, Library, Member)
// name the library export they call and their member of the 27.
#pragma once

// clang-format off
#define KORVELL_AqLiBr_FE_FUNCTIONS(X)                                                                   \
    X(KX_AqLiBr_FE_XX, 1, 2, 20702, Arg, Convert, nullptr, rXX, iX)                                      \
    X(KX_AqLiBr_FE_MMX, 1, 2, 20701, Arg, MolarMass, nullptr, rMM, iX)                                   \
    X(KX_AqLiBr_FE_PsatTX, 2, 3, 20711, UnitsFirst, Calc, "saturation pressure", rP, iT, iX)             \
    X(KX_AqLiBr_FE_TsatPX, 2, 3, 20712, UnitsFirst, Calc, "saturation temperature", rT, iP, iX)          \
    X(KX_AqLiBr_FE_TcrX, 1, 2, 20721, Arg, Literal, kTcrHelp, rT, iX)                                    \
    X(KX_AqLiBr_FE_XcrT, 1, 2, 20722, Arg, Literal, kXcrHelp, rXcr, iT)                                  \
    X(KX_AqLiBr_FE_DTX, 2, 3, 20741, UnitsFirst, Calc, nullptr, rD, iT, iX)                              \
    X(KX_AqLiBr_FE_VTX, 2, 3, 20742, UnitsFirst, Calc, nullptr, rVol, iT, iX)                            \
    X(KX_AqLiBr_FE_CpPTX, 3, 4, 20743, UnitsFirst, Calc, nullptr, rCp, iP, iT, iX)                       \
    X(KX_AqLiBr_FE_HPTX, 3, 4, 20744, UnitsFirst, Calc, nullptr, rH, iP, iT, iX)                         \
    X(KX_AqLiBr_FE_SPTX, 3, 4, 20745, UnitsFirst, Calc, nullptr, rS, iP, iT, iX)                         \
    X(KX_AqLiBr_FE_uwPTX, 3, 4, 20746, UnitsFirst, Literal, kUwHelp, rU, iP, iT, iX)                     \
    X(KX_AqLiBr_FE_uLiBrPTX, 3, 4, 20747, UnitsFirst, Literal, kULiBrHelp, rU, iP, iT, iX)               \
    X(KX_AqLiBr_FE_TPHX, 3, 4, 20751, Arg, Calc, nullptr, rT, iP, iH, iX)                                \
    X(KX_AqLiBr_FE_TPSX, 3, 4, 20752, Arg, Calc, nullptr, rT, iP, iS, iX)                                \
    X(KX_AqLiBr_FE_DVTX, 2, 3, 20771, UnitsFirst, Calc, nullptr, rDV, iT, iX)                            \
    X(KX_AqLiBr_FE_KVTX, 2, 3, 20772, UnitsFirst, Calc, nullptr, rKV, iT, iX)                            \
    X(KX_AqLiBr_FE_TCTX, 2, 3, 20773, UnitsFirst, Calc, nullptr, rTC, iT, iX)                            \
    X(KX_AqLiBr_FE_PrPTX, 3, 3, 20774, UnitsFirst, Literal, kPrHelp, rNone, iP, iT, iX)

// Each input brings one text and the result brings one more unless it is rNone, so D is B + 1 or
// B: HPTX has three inputs plus a result and gives 3, 4, while F1DTX and F2DTX have a result
// without a unit and give 3, 3. A new row must keep B equal to the number of inputs listed after
// the result. Under UnitsFirst the texts of HPTX are examined as the units of pressure,
// temperature and enthalpy, with the fraction type last. DPTX and PDTX are each other's inverse,
// so density is a result in one and an input in the other.
#define KORVELL_AqNH3_FE_FUNCTIONS(X)                                                                    \
    X(KX_AqNH3_FE_XX, 1, 2, 20801, Arg, Convert, nullptr, rXX, iX)                                       \
    X(KX_AqNH3_FE_MMX, 1, 2, 20802, Arg, MolarMass, nullptr, rMM, iX)                                    \
    X(KX_AqNH3_FE_DPTX, 3, 4, 20811, UnitsFirst, Calc, nullptr, rD, iP, iT, iX)                          \
    X(KX_AqNH3_FE_HPTX, 3, 4, 20814, UnitsFirst, Calc, nullptr, rH, iP, iT, iX)                          \
    X(KX_AqNH3_FE_SPTX, 3, 4, 20815, UnitsFirst, Calc, nullptr, rS, iP, iT, iX)                          \
    X(KX_AqNH3_FE_F1DTX, 3, 3, 20815, UnitsFirst, Literal, kF1Help, rNone, iD, iT, iX)                   \
    X(KX_AqNH3_FE_F2DTX, 3, 3, 20815, UnitsFirst, Literal, kF2Help, rNone, iD, iT, iX)                   \
    X(KX_AqNH3_FE_PDTX, 3, 4, 20814, UnitsFirst, Calc, nullptr, rP, iD, iT, iX)

// Refrigerant rows have six columns, while mixture rows have eight fixed ones plus a list of
// inputs, so a macro written for one kind does not fit the other. D is B + 1 throughout: 0, 1 for
// the constants, 1, 2 for the saturation pair and 2, 3 for the rest. The library export is spelled
// out because it cannot be had by adding "_" to the name: PsatT and TsatP call Psat_ and Tsat_,
// without the trailing letter of the input. The rows come from the generator script, so a change
// made here by hand is lost when they are written again.
#define KORVELL_NH3_WE_FUNCTIONS(X)                                        \
    X(KX_NH3_WE_MM, 0, 1, 12101, KX_NH3_WE_MM_, MM) \
    X(KX_NH3_WE_Tc, 0, 1, 12102, KX_NH3_WE_Tc_, Tc) \
    X(KX_NH3_WE_Pc, 0, 1, 12103, KX_NH3_WE_Pc_, Pc) \
    X(KX_NH3_WE_PsatT, 1, 2, 12111, KX_NH3_WE_Psat_, PsatT) \
    X(KX_NH3_WE_TsatP, 1, 2, 12112, KX_NH3_WE_Tsat_, TsatP) \
    X(KX_NH3_WE_DTX, 2, 3, 12121, KX_NH3_WE_DTX_, DTX) \
    X(KX_NH3_WE_VTX, 2, 3, 12122, KX_NH3_WE_VTX_, VTX) \
    X(KX_NH3_WE_HTX, 2, 3, 12123, KX_NH3_WE_HTX_, HTX) \
    X(KX_NH3_WE_STX, 2, 3, 12124, KX_NH3_WE_STX_, STX) \
    X(KX_NH3_WE_DPX, 2, 3, 12131, KX_NH3_WE_DPX_, DPX) \
    X(KX_NH3_WE_VPX, 2, 3, 12132, KX_NH3_WE_VPX_, VPX) \
    X(KX_NH3_WE_HPX, 2, 3, 12133, KX_NH3_WE_HPX_, HPX) \
    X(KX_NH3_WE_SPX, 2, 3, 12134, KX_NH3_WE_SPX_, SPX) \
    X(KX_NH3_WE_DPT, 2, 3, 12141, KX_NH3_WE_DPT_, DPT) \
    X(KX_NH3_WE_HPT, 2, 3, 12142, KX_NH3_WE_HPT_, HPT) \
    X(KX_NH3_WE_SPT, 2, 3, 12143, KX_NH3_WE_SPT_, SPT) \
    X(KX_NH3_WE_VPT, 2, 3, 12144, KX_NH3_WE_VPT_, VPT) \
    X(KX_NH3_WE_TPH, 2, 3, 12151, KX_NH3_WE_TPH_, TPH) \
    X(KX_NH3_WE_XPH, 2, 3, 12152, KX_NH3_WE_XPH_, XPH) \
    X(KX_NH3_WE_SPH, 2, 3, 12153, KX_NH3_WE_SPH_, SPH) \
    X(KX_NH3_WE_VPH, 2, 3, 12154, KX_NH3_WE_VPH_, VPH) \
    X(KX_NH3_WE_DPH, 2, 3, 12155, KX_NH3_WE_DPH_, DPH) \
    X(KX_NH3_WE_TPS, 2, 3, 12161, KX_NH3_WE_TPS_, TPS) \
    X(KX_NH3_WE_XPS, 2, 3, 12162, KX_NH3_WE_XPS_, XPS) \
    X(KX_NH3_WE_HPS, 2, 3, 12163, KX_NH3_WE_HPS_, HPS) \
    X(KX_NH3_WE_VPS, 2, 3, 12164, KX_NH3_WE_VPS_, VPS) \
    X(KX_NH3_WE_DPS, 2, 3, 12165, KX_NH3_WE_DPS_, DPS)

// Topic ids follow one pattern in the five refrigerant lists. The hundreds digit selects the
// fluid, the tens digit the group (0 constants, 1 saturation, 2 TX, 3 PX, 4 PT, 5 PH, 6 PS) and
// the last digit the place within the group. TPH, first of the PH group, is therefore 12151 for
// ammonia and 12251 here. The place of a property differs between groups: V is second under TX and
// PX (12222, 12232) but fourth under PT, PH and PS (12244, 12254, 12264), so an id cannot be
// worked out from the property letter alone.
#define KORVELL_R22_WE_FUNCTIONS(X)                                        \
    X(KX_R22_WE_MM, 0, 1, 12201, KX_R22_WE_MM_, MM) \
    X(KX_R22_WE_Tc, 0, 1, 12202, KX_R22_WE_Tc_, Tc) \
    X(KX_R22_WE_Pc, 0, 1, 12203, KX_R22_WE_Pc_, Pc) \
    X(KX_R22_WE_PsatT, 1, 2, 12211, KX_R22_WE_Psat_, PsatT) \
    X(KX_R22_WE_TsatP, 1, 2, 12212, KX_R22_WE_Tsat_, TsatP) \
    X(KX_R22_WE_DTX, 2, 3, 12221, KX_R22_WE_DTX_, DTX) \
    X(KX_R22_WE_VTX, 2, 3, 12222, KX_R22_WE_VTX_, VTX) \
    X(KX_R22_WE_HTX, 2, 3, 12223, KX_R22_WE_HTX_, HTX) \
    X(KX_R22_WE_STX, 2, 3, 12224, KX_R22_WE_STX_, STX) \
    X(KX_R22_WE_DPX, 2, 3, 12231, KX_R22_WE_DPX_, DPX) \
    X(KX_R22_WE_VPX, 2, 3, 12232, KX_R22_WE_VPX_, VPX) \
    X(KX_R22_WE_HPX, 2, 3, 12233, KX_R22_WE_HPX_, HPX) \
    X(KX_R22_WE_SPX, 2, 3, 12234, KX_R22_WE_SPX_, SPX) \
    X(KX_R22_WE_DPT, 2, 3, 12241, KX_R22_WE_DPT_, DPT) \
    X(KX_R22_WE_HPT, 2, 3, 12242, KX_R22_WE_HPT_, HPT) \
    X(KX_R22_WE_SPT, 2, 3, 12243, KX_R22_WE_SPT_, SPT) \
    X(KX_R22_WE_VPT, 2, 3, 12244, KX_R22_WE_VPT_, VPT) \
    X(KX_R22_WE_TPH, 2, 3, 12251, KX_R22_WE_TPH_, TPH) \
    X(KX_R22_WE_XPH, 2, 3, 12252, KX_R22_WE_XPH_, XPH) \
    X(KX_R22_WE_SPH, 2, 3, 12253, KX_R22_WE_SPH_, SPH) \
    X(KX_R22_WE_VPH, 2, 3, 12254, KX_R22_WE_VPH_, VPH) \
    X(KX_R22_WE_DPH, 2, 3, 12255, KX_R22_WE_DPH_, DPH) \
    X(KX_R22_WE_TPS, 2, 3, 12261, KX_R22_WE_TPS_, TPS) \
    X(KX_R22_WE_XPS, 2, 3, 12262, KX_R22_WE_XPS_, XPS) \
    X(KX_R22_WE_HPS, 2, 3, 12263, KX_R22_WE_HPS_, HPS) \
    X(KX_R22_WE_VPS, 2, 3, 12264, KX_R22_WE_VPS_, VPS) \
    X(KX_R22_WE_DPS, 2, 3, 12265, KX_R22_WE_DPS_, DPS)

// Name, Library and Member are bare tokens, not strings, so the macro passed as X can use them as
// identifiers, turn them into text with # or join them with ##. Their case matters: the small "a"
// of R134a has to be the same in both columns, since a different spelling is a different
// identifier to the compiler. Defining the list neither declares nor calls these exports; the
// names are looked up where the list is expanded, and by then whatever X makes of them must be
// declared.
#define KORVELL_R134a_WE_FUNCTIONS(X)                                        \
    X(KX_R134a_WE_MM, 0, 1, 12301, KX_R134a_WE_MM_, MM) \
    X(KX_R134a_WE_Tc, 0, 1, 12302, KX_R134a_WE_Tc_, Tc) \
    X(KX_R134a_WE_Pc, 0, 1, 12303, KX_R134a_WE_Pc_, Pc) \
    X(KX_R134a_WE_PsatT, 1, 2, 12311, KX_R134a_WE_Psat_, PsatT) \
    X(KX_R134a_WE_TsatP, 1, 2, 12312, KX_R134a_WE_Tsat_, TsatP) \
    X(KX_R134a_WE_DTX, 2, 3, 12321, KX_R134a_WE_DTX_, DTX) \
    X(KX_R134a_WE_VTX, 2, 3, 12322, KX_R134a_WE_VTX_, VTX) \
    X(KX_R134a_WE_HTX, 2, 3, 12323, KX_R134a_WE_HTX_, HTX) \
    X(KX_R134a_WE_STX, 2, 3, 12324, KX_R134a_WE_STX_, STX) \
    X(KX_R134a_WE_DPX, 2, 3, 12331, KX_R134a_WE_DPX_, DPX) \
    X(KX_R134a_WE_VPX, 2, 3, 12332, KX_R134a_WE_VPX_, VPX) \
    X(KX_R134a_WE_HPX, 2, 3, 12333, KX_R134a_WE_HPX_, HPX) \
    X(KX_R134a_WE_SPX, 2, 3, 12334, KX_R134a_WE_SPX_, SPX) \
    X(KX_R134a_WE_DPT, 2, 3, 12341, KX_R134a_WE_DPT_, DPT) \
    X(KX_R134a_WE_HPT, 2, 3, 12342, KX_R134a_WE_HPT_, HPT) \
    X(KX_R134a_WE_SPT, 2, 3, 12343, KX_R134a_WE_SPT_, SPT) \
    X(KX_R134a_WE_VPT, 2, 3, 12344, KX_R134a_WE_VPT_, VPT) \
    X(KX_R134a_WE_TPH, 2, 3, 12351, KX_R134a_WE_TPH_, TPH) \
    X(KX_R134a_WE_XPH, 2, 3, 12352, KX_R134a_WE_XPH_, XPH) \
    X(KX_R134a_WE_SPH, 2, 3, 12353, KX_R134a_WE_SPH_, SPH) \
    X(KX_R134a_WE_VPH, 2, 3, 12354, KX_R134a_WE_VPH_, VPH) \
    X(KX_R134a_WE_DPH, 2, 3, 12355, KX_R134a_WE_DPH_, DPH) \
    X(KX_R134a_WE_TPS, 2, 3, 12361, KX_R134a_WE_TPS_, TPS) \
    X(KX_R134a_WE_XPS, 2, 3, 12362, KX_R134a_WE_XPS_, XPS) \
    X(KX_R134a_WE_HPS, 2, 3, 12363, KX_R134a_WE_HPS_, HPS) \
    X(KX_R134a_WE_VPS, 2, 3, 12364, KX_R134a_WE_VPS_, VPS) \
    X(KX_R134a_WE_DPS, 2, 3, 12365, KX_R134a_WE_DPS_, DPS)

// These rows carry no inputs, result, wording or order of examination, unlike the mixture rows.
// Whatever a user of the list needs to know about those has to come from Member, which is the part
// of the name after "WE_" and is the same for all five fluids: HPS stands for the same entry here
// as in the R22 list. Each member occurs once per list, so an expansion that fills one slot per
// member fills all 27 without writing one twice. Renaming a member therefore means changing it in
// all five lists and wherever it is declared.
#define KORVELL_R123_WE_FUNCTIONS(X)                                        \
    X(KX_R123_WE_MM, 0, 1, 12401, KX_R123_WE_MM_, MM) \
    X(KX_R123_WE_Tc, 0, 1, 12402, KX_R123_WE_Tc_, Tc) \
    X(KX_R123_WE_Pc, 0, 1, 12403, KX_R123_WE_Pc_, Pc) \
    X(KX_R123_WE_PsatT, 1, 2, 12411, KX_R123_WE_Psat_, PsatT) \
    X(KX_R123_WE_TsatP, 1, 2, 12412, KX_R123_WE_Tsat_, TsatP) \
    X(KX_R123_WE_DTX, 2, 3, 12421, KX_R123_WE_DTX_, DTX) \
    X(KX_R123_WE_VTX, 2, 3, 12422, KX_R123_WE_VTX_, VTX) \
    X(KX_R123_WE_HTX, 2, 3, 12423, KX_R123_WE_HTX_, HTX) \
    X(KX_R123_WE_STX, 2, 3, 12424, KX_R123_WE_STX_, STX) \
    X(KX_R123_WE_DPX, 2, 3, 12431, KX_R123_WE_DPX_, DPX) \
    X(KX_R123_WE_VPX, 2, 3, 12432, KX_R123_WE_VPX_, VPX) \
    X(KX_R123_WE_HPX, 2, 3, 12433, KX_R123_WE_HPX_, HPX) \
    X(KX_R123_WE_SPX, 2, 3, 12434, KX_R123_WE_SPX_, SPX) \
    X(KX_R123_WE_DPT, 2, 3, 12441, KX_R123_WE_DPT_, DPT) \
    X(KX_R123_WE_HPT, 2, 3, 12442, KX_R123_WE_HPT_, HPT) \
    X(KX_R123_WE_SPT, 2, 3, 12443, KX_R123_WE_SPT_, SPT) \
    X(KX_R123_WE_VPT, 2, 3, 12444, KX_R123_WE_VPT_, VPT) \
    X(KX_R123_WE_TPH, 2, 3, 12451, KX_R123_WE_TPH_, TPH) \
    X(KX_R123_WE_XPH, 2, 3, 12452, KX_R123_WE_XPH_, XPH) \
    X(KX_R123_WE_SPH, 2, 3, 12453, KX_R123_WE_SPH_, SPH) \
    X(KX_R123_WE_VPH, 2, 3, 12454, KX_R123_WE_VPH_, VPH) \
    X(KX_R123_WE_DPH, 2, 3, 12455, KX_R123_WE_DPH_, DPH) \
    X(KX_R123_WE_TPS, 2, 3, 12461, KX_R123_WE_TPS_, TPS) \
    X(KX_R123_WE_XPS, 2, 3, 12462, KX_R123_WE_XPS_, XPS) \
    X(KX_R123_WE_HPS, 2, 3, 12463, KX_R123_WE_HPS_, HPS) \
    X(KX_R123_WE_VPS, 2, 3, 12464, KX_R123_WE_VPS_, VPS) \
    X(KX_R123_WE_DPS, 2, 3, 12465, KX_R123_WE_DPS_, DPS)

// The rows stand side by side with no comma or semicolon between them, so X must supply whatever
// separator its expansion needs, such as a trailing comma for array entries or a semicolon for
// declarations. X is a parameter, and the macro given for it is looked up when the list is used,
// so it may be defined after this header is included. Each row but the last ends in a backslash
// that joins it to the next. A // comment inside the list would swallow all the rows after it,
// because lines are joined before comments are removed.
#define KORVELL_R152a_WE_FUNCTIONS(X)                                        \
    X(KX_R152a_WE_MM, 0, 1, 12501, KX_R152a_WE_MM_, MM) \
    X(KX_R152a_WE_Tc, 0, 1, 12502, KX_R152a_WE_Tc_, Tc) \
    X(KX_R152a_WE_Pc, 0, 1, 12503, KX_R152a_WE_Pc_, Pc) \
    X(KX_R152a_WE_PsatT, 1, 2, 12511, KX_R152a_WE_Psat_, PsatT) \
    X(KX_R152a_WE_TsatP, 1, 2, 12512, KX_R152a_WE_Tsat_, TsatP) \
    X(KX_R152a_WE_DTX, 2, 3, 12521, KX_R152a_WE_DTX_, DTX) \
    X(KX_R152a_WE_VTX, 2, 3, 12522, KX_R152a_WE_VTX_, VTX) \
    X(KX_R152a_WE_HTX, 2, 3, 12523, KX_R152a_WE_HTX_, HTX) \
    X(KX_R152a_WE_STX, 2, 3, 12524, KX_R152a_WE_STX_, STX) \
    X(KX_R152a_WE_DPX, 2, 3, 12531, KX_R152a_WE_DPX_, DPX) \
    X(KX_R152a_WE_VPX, 2, 3, 12532, KX_R152a_WE_VPX_, VPX) \
    X(KX_R152a_WE_HPX, 2, 3, 12533, KX_R152a_WE_HPX_, HPX) \
    X(KX_R152a_WE_SPX, 2, 3, 12534, KX_R152a_WE_SPX_, SPX) \
    X(KX_R152a_WE_DPT, 2, 3, 12541, KX_R152a_WE_DPT_, DPT) \
    X(KX_R152a_WE_HPT, 2, 3, 12542, KX_R152a_WE_HPT_, HPT) \
    X(KX_R152a_WE_SPT, 2, 3, 12543, KX_R152a_WE_SPT_, SPT) \
    X(KX_R152a_WE_VPT, 2, 3, 12544, KX_R152a_WE_VPT_, VPT) \
    X(KX_R152a_WE_TPH, 2, 3, 12551, KX_R152a_WE_TPH_, TPH) \
    X(KX_R152a_WE_XPH, 2, 3, 12552, KX_R152a_WE_XPH_, XPH) \
    X(KX_R152a_WE_SPH, 2, 3, 12553, KX_R152a_WE_SPH_, SPH) \
    X(KX_R152a_WE_VPH, 2, 3, 12554, KX_R152a_WE_VPH_, VPH) \
    X(KX_R152a_WE_DPH, 2, 3, 12555, KX_R152a_WE_DPH_, DPH) \
    X(KX_R152a_WE_TPS, 2, 3, 12561, KX_R152a_WE_TPS_, TPS) \
    X(KX_R152a_WE_XPS, 2, 3, 12562, KX_R152a_WE_XPS_, XPS) \
    X(KX_R152a_WE_HPS, 2, 3, 12563, KX_R152a_WE_HPS_, HPS) \
    X(KX_R152a_WE_VPS, 2, 3, 12564, KX_R152a_WE_VPS_, VPS) \
    X(KX_R152a_WE_DPS, 2, 3, 12565, KX_R152a_WE_DPS_, DPS)

// Unlike the FE list, heat capacity, enthalpy, entropy and the Prandtl row take no pressure here,
// so CpTX is 2, 3 where CpPTX is 3, 4, and temperature is found from enthalpy or entropy with
// composition alone (THX, TSX). PrTX is 2, 2 because its result has no unit text. XcrT is the one
// row without iX: composition is its result, so its two texts belong to the temperature and to
// that result. PsatTX and TsatPX give their own words because those of rP and rT would not mention
// saturation, while rows such as DTX leave them null and take the result's.
#define KORVELL_AqLiBr_WE_FUNCTIONS(X)                                                                   \
    X(KX_AqLiBr_WE_XX, 1, 2, 12602, Arg, Convert, nullptr, rXX, iX)                                      \
    X(KX_AqLiBr_WE_MMX, 1, 2, 12601, Arg, MolarMass, nullptr, rMM, iX)                                   \
    X(KX_AqLiBr_WE_PsatTX, 2, 3, 12611, UnitsFirst, Calc, "saturation pressure", rP, iT, iX)             \
    X(KX_AqLiBr_WE_TsatPX, 2, 3, 12612, UnitsFirst, Calc, "saturation temperature", rT, iP, iX)          \
    X(KX_AqLiBr_WE_TcrX, 1, 2, 12621, Arg, Literal, kTcrHelp, rT, iX)                                    \
    X(KX_AqLiBr_WE_XcrT, 1, 2, 12622, Arg, Literal, kXcrHelp, rXcr, iT)                                  \
    X(KX_AqLiBr_WE_DTX, 2, 3, 12641, UnitsFirst, Calc, nullptr, rD, iT, iX)                              \
    X(KX_AqLiBr_WE_VTX, 2, 3, 12642, UnitsFirst, Calc, nullptr, rVol, iT, iX)                            \
    X(KX_AqLiBr_WE_CpTX, 2, 3, 12643, UnitsFirst, Calc, nullptr, rCp, iT, iX)                            \
    X(KX_AqLiBr_WE_HTX, 2, 3, 12644, UnitsFirst, Calc, nullptr, rH, iT, iX)                              \
    X(KX_AqLiBr_WE_STX, 2, 3, 12645, UnitsFirst, Calc, nullptr, rS, iT, iX)                              \
    X(KX_AqLiBr_WE_THX, 2, 3, 12651, UnitsFirst, Calc, nullptr, rT, iH, iX)                              \
    X(KX_AqLiBr_WE_TSX, 2, 3, 12652, UnitsFirst, Calc, nullptr, rT, iS, iX)                              \
    X(KX_AqLiBr_WE_DVTX, 2, 3, 12671, UnitsFirst, Calc, nullptr, rDV, iT, iX)                            \
    X(KX_AqLiBr_WE_KVTX, 2, 3, 12672, UnitsFirst, Calc, nullptr, rKV, iT, iX)                            \
    X(KX_AqLiBr_WE_TCTX, 2, 3, 12673, UnitsFirst, Calc, nullptr, rTC, iT, iX)                            \
    X(KX_AqLiBr_WE_PrTX, 2, 2, 12674, UnitsFirst, Literal, kPrHelp, rNone, iT, iX)

// Ammonia-water by the Gibbs-energy library: every text in argument order.
#define KORVELL_AqNH3_WE_FUNCTIONS(X)                                                                    \
    X(KX_AqNH3_WE_XX, 1, 2, 12701, Arg, Convert, nullptr, rXX, iX)                                       \
    X(KX_AqNH3_WE_MMX, 1, 2, 12702, Arg, MolarMass, nullptr, rMM, iX)                                    \
    X(KX_AqNH3_WE_TsolidX, 1, 2, 12703, Arg, LiteralU, kSolidHelp, rT, iX)                               \
    X(KX_AqNH3_WE_DPTX, 3, 4, 12711, Arg, State, nullptr, rD, iP, iT, iX)                                \
    X(KX_AqNH3_WE_VPTX, 3, 4, 12712, Arg, State, nullptr, rV, iP, iT, iX)                                \
    X(KX_AqNH3_WE_HPTX, 3, 4, 12714, Arg, State, nullptr, rH, iP, iT, iX)                                \
    X(KX_AqNH3_WE_SPTX, 3, 4, 12715, Arg, State, nullptr, rS, iP, iT, iX)                                \
    X(KX_AqNH3_WE_TPHX, 3, 4, 12716, Arg, State, nullptr, rT, iP, iH, iX)                                \
    X(KX_AqNH3_WE_TPSX, 3, 4, 12717, Arg, State, nullptr, rT, iP, iS, iX)                                \
    X(KX_AqNH3_WE_HPSX, 3, 4, 12718, Arg, State, nullptr, rH, iP, iS, iX)                                \
    X(KX_AqNH3_WE_SPHX, 3, 4, 12719, Arg, State, nullptr, rS, iP, iH, iX)                                \
    X(KX_AqNH3_WE_YPTX, 3, 4, 12731, Arg, Split, "mixture vapor fraction", rY, iP, iT, iX)               \
    X(KX_AqNH3_WE_XlPTX, 3, 4, 12732, Arg, Split, "fraction NH3 in liquid fraction", rXl, iP, iT, iX)    \
    X(KX_AqNH3_WE_XvPTX, 3, 4, 12733, Arg, Split, "fraction NH3 in vapor fraction", rXv, iP, iT, iX)     \
    X(KX_AqNH3_WE_PbTX, 2, 3, 12741, Arg, Line, "bubble pressure", rP, iT, iX)                           \
    X(KX_AqNH3_WE_XvbTX, 2, 3, 12742, Arg, Line, "bubble point NH3 vapor fraction in", rXvb, iT, iX)     \
    X(KX_AqNH3_WE_DvbTX, 2, 3, 12744, Arg, Line, "vapor bubble density", rD, iT, iX)                     \
    X(KX_AqNH3_WE_DlbTX, 2, 3, 12745, Arg, Line, "liquid bubble density", rD, iT, iX)                    \
    X(KX_AqNH3_WE_HvbTX, 2, 3, 12746, Arg, Line, "vapor bubble enthalpy", rH, iT, iX)                    \
    X(KX_AqNH3_WE_HlbTX, 2, 3, 12747, Arg, Line, "liquid bubble enthalpy", rH, iT, iX)                   \
    X(KX_AqNH3_WE_SvbTX, 2, 3, 12748, Arg, Line, "vapor bubble entropy", rS, iT, iX)                     \
    X(KX_AqNH3_WE_SlbTX, 2, 3, 12749, Arg, Line, "liquid bubble entropy", rS, iT, iX)                    \
    X(KX_AqNH3_WE_PdTX, 2, 3, 12751, Arg, Line, "dew pressure", rP, iT, iX)                              \
    X(KX_AqNH3_WE_XldTX, 2, 3, 12753, Arg, Line, "dew point NH3 liquid fraction in", rXld, iT, iX)       \
    X(KX_AqNH3_WE_DvdTX, 2, 3, 12754, Arg, Line, "vapor dew point density", rD, iT, iX)                  \
    X(KX_AqNH3_WE_DldTX, 2, 3, 12755, Arg, Line, "liquid dew point density", rD, iT, iX)                 \
    X(KX_AqNH3_WE_HvdTX, 2, 3, 12756, Arg, Line, "vapor dew point enthalpy", rH, iT, iX)                 \
    X(KX_AqNH3_WE_HldTX, 2, 3, 12757, Arg, Line, "liquid dew point enthalpy", rH, iT, iX)                \
    X(KX_AqNH3_WE_SvdTX, 2, 3, 12758, Arg, Line, "vapor dew point entropy", rS, iT, iX)                  \
    X(KX_AqNH3_WE_SldTX, 2, 3, 12759, Arg, Line, "liquid dew point entropy", rS, iT, iX)                 \
    X(KX_AqNH3_WE_TbPX, 2, 3, 12761, Arg, Line, "bubble temperature", rT, iP, iX)                        \
    X(KX_AqNH3_WE_XvbPX, 2, 3, 12762, Arg, Line, "bubble point NH3 vapor fraction in", rXvb, iP, iX)     \
    X(KX_AqNH3_WE_DvbPX, 2, 3, 12764, Arg, Line, "vapor bubble density", rD, iP, iX)                     \
    X(KX_AqNH3_WE_DlbPX, 2, 3, 12765, Arg, Line, "liquid bubble density", rD, iP, iX)                    \
    X(KX_AqNH3_WE_HvbPX, 2, 3, 12766, Arg, Line, "vapor bubble enthalpy", rH, iP, iX)                    \
    X(KX_AqNH3_WE_HlbPX, 2, 3, 12767, Arg, Line, "liquid bubble enthalpy", rH, iP, iX)                   \
    X(KX_AqNH3_WE_SvbPX, 2, 3, 12768, Arg, Line, "vapor bubble entropy", rS, iP, iX)                     \
    X(KX_AqNH3_WE_SlbPX, 2, 3, 12769, Arg, Line, "liquid bubble entropy", rS, iP, iX)                    \
    X(KX_AqNH3_WE_TdPX, 2, 3, 12771, Arg, Line, "dew temperature", rT, iP, iX)                           \
    X(KX_AqNH3_WE_XldPX, 2, 3, 12772, Arg, Line, "dew point NH3 liquid fraction in", rXld, iP, iX)       \
    X(KX_AqNH3_WE_DvdPX, 2, 3, 12774, Arg, Line, "vapor dew point density", rD, iP, iX)                  \
    X(KX_AqNH3_WE_DldPX, 2, 3, 12775, Arg, Line, "liquid dew point density", rD, iP, iX)                 \
    X(KX_AqNH3_WE_HvdPX, 2, 3, 12776, Arg, Line, "vapor dew point enthalpy", rH, iP, iX)                 \
    X(KX_AqNH3_WE_HldPX, 2, 3, 12777, Arg, Line, "liquid dew point enthalpy", rH, iP, iX)                \
    X(KX_AqNH3_WE_SvdPX, 2, 3, 12778, Arg, Line, "vapor dew point entropy", rS, iP, iX)                  \
    X(KX_AqNH3_WE_SldPX, 2, 3, 12779, Arg, Line, "liquid dew point entropy", rS, iP, iX)                 \
    X(KX_AqNH3_WE_uPTX_H2O_l, 3, 4, 12765, Arg, State, "liquid H2O chemical potential", rUmol, iP, iT, iX) \
    X(KX_AqNH3_WE_uPTX_H2O_g, 3, 4, 12765, Arg, State, "vapor H2O chemical potential", rUmol, iP, iT, iX) \
    X(KX_AqNH3_WE_uPTX_NH3_l, 3, 4, 12765, Arg, State, "liquid NH3 chemical potential", rUmol, iP, iT, iX) \
    X(KX_AqNH3_WE_uPTX_NH3_g, 3, 4, 12765, Arg, State, "vapor NH3 chemical potential", rUmol, iP, iT, iX) \
    X(KX_AqNH3_WE_TsatP_H2O, 1, 2, 12765, Arg, LiteralU, kTsatH2OHelp, rT, iP)                           \
    X(KX_AqNH3_WE_TsatP_NH3, 1, 2, 12765, Arg, LiteralU, kTsatNH3Help, rT, iP)                           \
    X(KX_AqNH3_WE_PmaxbX, 1, 2, 12781, Arg, LiteralU, kPmaxbHelp, rP, iX)                                \
    X(KX_AqNH3_WE_TmaxbX, 1, 2, 12782, Arg, LiteralU, kTmaxbHelp, rT, iX)                                \
    X(KX_AqNH3_WE_PmaxdX, 1, 2, 12783, Arg, LiteralU, kPmaxdHelp, rP, iX)                                \
    X(KX_AqNH3_WE_TmaxdX, 1, 2, 12784, Arg, LiteralU, kTmaxdHelp, rT, iX)                                \
    X(KX_AqNH3_WE_PminbX, 1, 2, 12791, Arg, LiteralU, kPminbHelp, rP, iX)                                \
    X(KX_AqNH3_WE_TminbX, 1, 2, 12792, Arg, LiteralU, kTminbHelp, rT, iX)                                \
    X(KX_AqNH3_WE_PmindX, 1, 2, 12793, Arg, LiteralU, kPmindHelp, rP, iX)                                \
    X(KX_AqNH3_WE_TmindX, 1, 2, 12794, Arg, LiteralU, kTmindHelp, rT, iX)
// clang-format on
