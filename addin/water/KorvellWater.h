// Exports of the add-in Korvell: the water and steam (IAPWS-IF97, IAPWS-95)
// and seawater (EOS-80, IAPWS-08, MIT) worksheet functions, in registration
// order. One row per worksheet function:
//   X(Name, B, D, Topic, Form, Words, Result, Inputs...)
// B numbers and D texts as the host passes them, the help topic id, the
// wording of the function help (the form and the result's words), the
// result's quantity, then the inputs' quantities in argument order. The
// quantities (kx::water::TQ) fix each text's property, the argument names and
// the argument helps. Each worksheet function calls the export of its own
// name followed by "_" in the library of its family.
#pragma once

#define KORVELL_WS_IF97_FUNCTIONS(X)                                                   \
    X(KX_WS_IF97_MM, 0, 1, 11101, Constant, "molar mass", qMM)                       \
    X(KX_WS_IF97_Tc, 0, 1, 11102, Constant, "critical temperature", qT)              \
    X(KX_WS_IF97_Pc, 0, 1, 11103, Constant, "critical pressure", qP)                 \
    X(KX_WS_IF97_Tt, 0, 1, 11104, Constant, "triple temperature", qT)                \
    X(KX_WS_IF97_Pt, 0, 1, 11105, Constant, "tripple pressure", qP)                  \
    X(KX_WS_IF97_PsatT, 1, 2, 11111, Function, "saturation pressure", qP, qT)        \
    X(KX_WS_IF97_TsatP, 1, 2, 11112, Function, "saturation temperature", qT, qP)     \
    X(KX_WS_IF97_DTX, 2, 3, 11121, Saturated, "density", qD, qT, qX)                 \
    X(KX_WS_IF97_VTX, 2, 3, 11122, Saturated, "specific volume", qV, qT, qX)         \
    X(KX_WS_IF97_HTX, 2, 3, 11123, Saturated, "enthalpy", qH, qT, qX)                \
    X(KX_WS_IF97_STX, 2, 3, 11124, Saturated, "entropy", qS, qT, qX)                 \
    X(KX_WS_IF97_DPX, 2, 3, 11131, Saturated, "density", qD, qPOpen, qX)             \
    X(KX_WS_IF97_VPX, 2, 3, 11132, Saturated, "specific volume", qV, qPOpen, qX)     \
    X(KX_WS_IF97_HPX, 2, 3, 11133, Saturated, "enthalpy", qH, qPOpen, qX)            \
    X(KX_WS_IF97_SPX, 2, 3, 11134, Saturated, "entropy", qS, qPOpen, qX)             \
    X(KX_WS_IF97_DPT, 2, 3, 11141, Function, "density", qD, qP, qT)                  \
    X(KX_WS_IF97_VPT, 2, 3, 11142, Function, "specific volume", qV, qP, qT)          \
    X(KX_WS_IF97_HPT, 2, 3, 11143, Function, "enthalpy", qH, qP, qT)                 \
    X(KX_WS_IF97_SPT, 2, 3, 11144, Function, "entropy", qS, qP, qT)                  \
    X(KX_WS_IF97_TPH, 2, 3, 11151, Function, "temperature", qT, qP, qH)              \
    X(KX_WS_IF97_XPH, 2, 3, 11152, Function, "vapour fraction", qX, qP, qH)          \
    X(KX_WS_IF97_SPH, 2, 3, 11153, Function, "entropy", qS, qP, qH)                  \
    X(KX_WS_IF97_VPH, 2, 3, 11154, Function, "specific volume", qV, qP, qH)          \
    X(KX_WS_IF97_DPH, 2, 3, 11155, Function, "density", qD, qP, qH)                  \
    X(KX_WS_IF97_TPS, 2, 3, 11161, Function, "temperature", qT, qP, qS)              \
    X(KX_WS_IF97_XPS, 2, 3, 11162, Function, "vapour fraction", qX, qP, qS)          \
    X(KX_WS_IF97_HPS, 2, 3, 11163, Function, "enthalpy", qH, qP, qS)                 \
    X(KX_WS_IF97_VPS, 2, 3, 11164, Function, "specific volume", qV, qP, qS)          \
    X(KX_WS_IF97_DPS, 2, 3, 11165, Function, "density", qD, qP, qS)                  \
    X(KX_WS_IF97_XTH, 2, 3, 11171, Function, "vapour fraction", qX, qT, qH)          \
    X(KX_WS_IF97_XTS, 2, 3, 11172, Function, "vapour fraction", qX, qT, qS)          \
    X(KX_WS_IF97_CpPT, 2, 3, 11185, Function, "isobaric heat capacity", qCp, qP, qT) \
    X(KX_WS_IF97_CvPT, 2, 3, 11186, Function, "isochoric heat capacity", qCv, qP, qT) \
    X(KX_WS_IF97_KPT, 2, 2, 11187, Function, "isentropic exponent", qK, qP, qT)      \
    X(KX_WS_IF97_WPT, 2, 3, 11188, Function, "sonic velocity", qW, qP, qT)           \
    X(KX_WS_IF97_STT, 1, 2, 11191, Function, "surface tension", qST, qT)             \
    X(KX_WS_IF97_TCPT, 2, 3, 11192, Function, "thermal conductivity", qTC, qP, qT)   \
    X(KX_WS_IF97_DVPT, 2, 3, 11193, Function, "dynamic viscosity", qDV, qP, qT)      \
    X(KX_WS_IF97_KVPT, 2, 3, 11194, Function, "kinematic viscosity", qKV, qP, qT)    \
    X(KX_WS_IF97_PrPT, 2, 2, 11195, Function, "Prandtl Number", qPr, qP, qT)

#define KORVELL_WS_IA95_FUNCTIONS(X)                                                   \
    X(KX_WS_IA95_MM, 0, 1, 11201, Constant, "molar mass", qMM)                       \
    X(KX_WS_IA95_Tc, 0, 1, 11202, Constant, "critical temperature", qT)              \
    X(KX_WS_IA95_Pc, 0, 1, 11203, Constant, "critical pressure", qP)                 \
    X(KX_WS_IA95_Tt, 0, 1, 11204, Constant, "triple temperature", qT)                \
    X(KX_WS_IA95_Pt, 0, 1, 11205, Constant, "tripple pressure", qP)                  \
    X(KX_WS_IA95_PsatT, 1, 2, 11211, Function, "saturation pressure", qP, qT)        \
    X(KX_WS_IA95_TsatP, 1, 2, 11212, Function, "saturation temperature", qT, qP)     \
    X(KX_WS_IA95_DTX, 2, 3, 11221, Saturated, "density", qD, qT, qX)                 \
    X(KX_WS_IA95_VTX, 2, 3, 11222, Saturated, "specific volume", qV, qT, qX)         \
    X(KX_WS_IA95_HTX, 2, 3, 11223, Saturated, "enthalpy", qH, qT, qX)                \
    X(KX_WS_IA95_STX, 2, 3, 11224, Saturated, "entropy", qS, qT, qX)                 \
    X(KX_WS_IA95_DPX, 2, 3, 11231, Saturated, "density", qD, qPOpen, qX)             \
    X(KX_WS_IA95_VPX, 2, 3, 11232, Saturated, "specific volume", qV, qPOpen, qX)     \
    X(KX_WS_IA95_HPX, 2, 3, 11233, Saturated, "enthalpy", qH, qPOpen, qX)            \
    X(KX_WS_IA95_SPX, 2, 3, 11234, Saturated, "entropy", qS, qPOpen, qX)             \
    X(KX_WS_IA95_PmeltT, 1, 2, 11213, Function, "melting pressure", qP, qT)          \
    X(KX_WS_IA95_TmeltP, 1, 2, 11214, Function, "melting temperature", qT, qP)       \
    X(KX_WS_IA95_DTXmelt, 2, 3, 11281, Melting, "density", qD, qT, qX)               \
    X(KX_WS_IA95_VTXmelt, 2, 3, 11282, Melting, "specific volume", qV, qT, qX)       \
    X(KX_WS_IA95_HTXmelt, 2, 3, 11283, Melting, "enthalpy", qH, qT, qX)              \
    X(KX_WS_IA95_STXmelt, 2, 3, 11284, Melting, "entropy", qS, qT, qX)               \
    X(KX_WS_IA95_DPXmelt, 2, 3, 11285, Melting, "density", qD, qP, qX)               \
    X(KX_WS_IA95_VPXmelt, 2, 3, 11286, Melting, "specific volume", qV, qP, qX)       \
    X(KX_WS_IA95_HPXmelt, 2, 3, 11287, Melting, "enthalpy", qH, qP, qX)              \
    X(KX_WS_IA95_SPXmelt, 2, 3, 11288, Melting, "entropy", qS, qP, qX)               \
    X(KX_WS_IA95_PsublT, 1, 2, 11215, Function, "sublimation pressure", qP, qT)      \
    X(KX_WS_IA95_TsublP, 1, 2, 11216, Function, "sublimation temperature", qT, qP)   \
    X(KX_WS_IA95_DTXsubl, 2, 3, 11291, Sublimating, "density", qD, qT, qX)           \
    X(KX_WS_IA95_VTXsubl, 2, 3, 11292, Sublimating, "specific volume", qV, qT, qX)   \
    X(KX_WS_IA95_HTXsubl, 2, 3, 11293, Sublimating, "enthalpy", qH, qT, qX)          \
    X(KX_WS_IA95_STXsubl, 2, 3, 11294, Sublimating, "entropy", qS, qT, qX)           \
    X(KX_WS_IA95_DPXsubl, 2, 3, 11295, Sublimating, "density", qD, qP, qX)           \
    X(KX_WS_IA95_VPXsubl, 2, 3, 11296, Sublimating, "specific volume", qV, qP, qX)   \
    X(KX_WS_IA95_HPXsubl, 2, 3, 11297, Sublimating, "enthalpy", qH, qP, qX)          \
    X(KX_WS_IA95_SPXsubl, 2, 3, 11298, Sublimating, "entropy", qS, qP, qX)           \
    X(KX_WS_IA95_DPT, 2, 3, 11241, Function, "density", qD, qP, qT)                  \
    X(KX_WS_IA95_VPT, 2, 3, 11242, Function, "specific volume", qV, qP, qT)          \
    X(KX_WS_IA95_HPT, 2, 3, 11243, Function, "enthalpy", qH, qP, qT)                 \
    X(KX_WS_IA95_SPT, 2, 3, 11244, Function, "entropy", qS, qP, qT)                  \
    X(KX_WS_IA95_TPH, 2, 3, 11251, Function, "temperature", qT, qP, qH)              \
    X(KX_WS_IA95_XPH, 2, 3, 11252, Function, "phase fraction", qXPhase, qP, qH)      \
    X(KX_WS_IA95_SPH, 2, 3, 11253, Function, "entropy", qS, qP, qH)                  \
    X(KX_WS_IA95_VPH, 2, 3, 11254, Function, "specific volume", qV, qP, qH)          \
    X(KX_WS_IA95_DPH, 2, 3, 11255, Function, "density", qD, qP, qH)                  \
    X(KX_WS_IA95_XTH, 2, 3, 11256, Function, "vapour fraction", qX, qT, qH)          \
    X(KX_WS_IA95_TPS, 2, 3, 11261, Function, "temperature", qT, qP, qS)              \
    X(KX_WS_IA95_XPS, 2, 3, 11262, Function, "phase fraction", qXPhase, qP, qS)      \
    X(KX_WS_IA95_HPS, 2, 3, 11263, Function, "enthalpy", qH, qP, qS)                 \
    X(KX_WS_IA95_VPS, 2, 3, 11264, Function, "specific volume", qV, qP, qS)          \
    X(KX_WS_IA95_DPS, 2, 3, 11265, Function, "density", qD, qP, qS)                  \
    X(KX_WS_IA95_XTS, 2, 3, 11266, Function, "vapour fraction", qX, qT, qS)          \
    X(KX_WS_IA95_CpPT, 2, 3, 11271, Function, "isobaric heat capacity", qCp, qP, qT) \
    X(KX_WS_IA95_CvPT, 2, 3, 11272, Function, "isochoric heat capacity", qCv, qP, qT) \
    X(KX_WS_IA95_KPT, 2, 2, 11273, Function, "isentropic exponent", qK, qP, qT)      \
    X(KX_WS_IA95_WPT, 2, 3, 11274, Function, "sonic velocity", qW, qP, qT)

// Seawater: qPg is a gauge pressure, qP an absolute one; the salinity qSa
// has no unit text.
#define KORVELL_SW_EOS_FUNCTIONS(X)                                                                  \
    X(KX_SW_EOS_SaCoPT, 3, 3, 14111, SeawaterPSS, "salinity according the PPS-78 scale", qSa, qCo, qPg, qT) \
    X(KX_SW_EOS_CoSaPT, 3, 3, 14112, SeawaterPSS, "conductivity", qCo, qSa, qPg, qT)                \
    X(KX_SW_EOS_DPTSa, 3, 3, 14121, SeawaterPSS, "density", qD, qPg, qT, qSa)                       \
    X(KX_SW_EOS_TfPSa, 2, 2, 14123, SeawaterPSS, "freezing temperature", qTf, qPg, qSa)             \
    X(KX_SW_EOS_CpPTSa, 3, 3, 14131, SeawaterPSS, "isobaric heat capacity", qCp, qPg, qT, qSa)      \
    X(KX_SW_EOS_WPTSa, 3, 3, 14132, SeawaterPSS, "sonic velocity", qW, qPg, qT, qSa)                \
    X(KX_SW_EOS_VPTSa, 3, 3, 14122, SeawaterPSS, "specific volume", qV, qPg, qT, qSa)               \
    X(KX_SW_EOS_HPTSa, 3, 3, 14133, SeawaterPSS, "enthalpy", qH, qPg, qT, qSa)                      \
    X(KX_SW_EOS_SPTSa, 3, 3, 14134, SeawaterPSS, "entropy", qS, qPg, qT, qSa)                       \
    X(KX_SW_EOS_TPHSa, 3, 3, 14135, SeawaterPSS, "temperature", qT, qPg, qH, qSa)                   \
    X(KX_SW_EOS_TPSSa, 3, 3, 14136, SeawaterPSS, "temperature", qT, qPg, qS, qSa)                   \
    X(KX_SW_EOS_HPSSa, 3, 3, 14137, SeawaterPSS, "enthalpy", qH, qPg, qS, qSa)

#define KORVELL_SW_IA08_FUNCTIONS(X)                                                                    \
    X(KX_SW_IA08_SaCoPT, 3, 3, 14211, SeawaterRCSS, "salinity according the RCSS-08 scale", qSa, qCo, qPg, qT) \
    X(KX_SW_IA08_CoSaPT, 3, 3, 14212, SeawaterRCSS, "conductivity", qCo, qSa, qPg, qT)                 \
    X(KX_SW_IA08_TfPSa, 2, 2, 14223, SeawaterRCSS, "freezing temperature", qTf, qP, qSa)               \
    X(KX_SW_IA08_DPTSa, 3, 3, 14221, SeawaterRCSS, "density", qD, qPg, qT, qSa)                        \
    X(KX_SW_IA08_VPTSa, 3, 3, 14222, SeawaterRCSS, "specific volume", qV, qPg, qT, qSa)                \
    X(KX_SW_IA08_CpPTSa, 3, 3, 14231, SeawaterRCSS, "isobaric heat capacity", qCp, qPg, qT, qSa)       \
    X(KX_SW_IA08_HPTSa, 3, 3, 14233, SeawaterRCSS, "enthalpy", qH, qPg, qT, qSa)                       \
    X(KX_SW_IA08_SPTSa, 3, 3, 14234, SeawaterRCSS, "entropy", qS, qPg, qT, qSa)                        \
    X(KX_SW_IA08_TPHSa, 3, 3, 14235, SeawaterRCSS, "temperature", qT, qP, qH, qSa)                     \
    X(KX_SW_IA08_TPSSa, 3, 3, 14236, SeawaterRCSS, "temperature", qT, qP, qS, qSa)                     \
    X(KX_SW_IA08_HPSSa, 3, 3, 14237, SeawaterRCSS, "enthalpy", qH, qP, qS, qSa)                        \
    X(KX_SW_IA08_WPTSa, 3, 3, 14232, SeawaterRCSS, "sonic velocity", qW, qPg, qT, qSa)                 \
    X(KX_SW_IA08_STTSa, 2, 2, 14242, SeawaterRCSS, "surface tension", qST, qT, qSa)                    \
    X(KX_SW_IA08_PosmPTSa, 3, 2, 14241, SeawaterRCSS, "osmotic pressure", qPosm, qPg, qT, qSa)

#define KORVELL_SW_MIT_FUNCTIONS(X)                                                                    \
    X(KX_SW_MIT_SaCoPT, 3, 3, 14311, SeawaterRCSS, "salinity according the RCSS-08 scale", qSa, qCo, qPg, qT) \
    X(KX_SW_MIT_CoSaPT, 3, 3, 14312, SeawaterRCSS, "conductivity", qCo, qSa, qPg, qT)                 \
    X(KX_SW_MIT_TbPSa, 2, 2, 14325, SeawaterRCSS, "boiling temperature", qTb, qP, qSa)                \
    X(KX_SW_MIT_PbTSa, 2, 2, 14326, SeawaterRCSS, "boiling pressure", qPb, qTBare, qSa)               \
    X(KX_SW_MIT_DTSa, 2, 2, 14321, SeawaterRCSS, "density", qD, qT, qSa)                              \
    X(KX_SW_MIT_VTSa, 2, 2, 14322, SeawaterRCSS, "specific volume", qV, qT, qSa)                      \
    X(KX_SW_MIT_CpTSa, 2, 2, 14331, SeawaterRCSS, "isobaric heat capacity", qCp, qT, qSa)             \
    X(KX_SW_MIT_HTSa, 2, 2, 14333, SeawaterRCSS, "enthalpy", qH, qT, qSa)                             \
    X(KX_SW_MIT_STSa, 2, 2, 14334, SeawaterRCSS, "entropy", qS, qT, qSa)                              \
    X(KX_SW_MIT_THSa, 2, 2, 14335, SeawaterRCSS, "temperature", qT, qH, qSa)                          \
    X(KX_SW_MIT_TSSa, 2, 2, 14336, SeawaterRCSS, "temperature", qT, qS, qSa)                          \
    X(KX_SW_MIT_HSSa, 2, 2, 14337, SeawaterRCSS, "enthalpy", qH, qS, qSa)                             \
    X(KX_SW_MIT_DVTSa, 2, 2, 14341, SeawaterRCSS, "dynamic viscosity", qDV, qT, qSa)                  \
    X(KX_SW_MIT_KVTSa, 2, 2, 14342, SeawaterRCSS, "kinematic viscosity", qKV, qT, qSa)                \
    X(KX_SW_MIT_TCTSa, 2, 2, 14343, SeawaterRCSS, "thermal conductivity", qTC, qT, qSa)               \
    X(KX_SW_MIT_STTSa, 2, 2, 14344, SeawaterRCSS, "surface tension", qST, qT, qSa)
