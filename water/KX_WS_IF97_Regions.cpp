// IAPWS-IF97 regions 1, 2 and 5 (Gibbs free energy in pressure and
// temperature) and the temperatures from pressure with enthalpy or entropy
// in these regions. Coefficients: IAPWS R7-97(2012), "Revised Release on the
// IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of
// Water and Steam"; region 5 residual part from the original 1997 release.
#include "water/KX_WS_IF97_Internal.h"

namespace kx {
namespace {

using namespace if97;

// Region 1, dimensionless Gibbs free energy (Table 2): n (7.1 - pi)^I (tau - 1.222)^J.
constexpr TRow kRegion1Rows[] = {
    {0, -2, 0.14632971213167},
    {0, -1, -0.84548187169114},
    {0, 0, -0.37563603672040e1},
    {0, 1, 0.33855169168385e1},
    {0, 2, -0.95791963387872},
    {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},
    {0, 5, 0.81214629983568e-3},
    {1, -9, 0.28319080123804e-3},
    {1, -7, -0.60706301565874e-3},
    {1, -1, -0.18990068218419e-1},
    {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},
    {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3},
    {2, 0, -0.30001780793026e-3},
    {2, 1, 0.47661393906987e-4},
    {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15},
    {3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},
    {3, 6, -0.85205128120103e-9},
    {4, -5, -0.22425281908000e-5},
    {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12},
    {5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8},
    {8, -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18},
    {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22},
    {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23},
    {32, -41, -0.93537087292458e-25},
};
// MakeSeries runs at compile time and sizes the power tables from the exponents. J reaches -41
// here, and the second derivative in y needs J - 2, so the y powers span -43 to 17. Negative
// powers go through 1/y, so tau - 1.222 must not be zero; that would take T = 1386/1.222, about
// 1134 K, far above region 1.
constexpr auto kRegion1 = MakeSeries(kRegion1Rows);

// Region 2, ideal-gas part (Table 10): n tau^J.
constexpr TRowJ kRegion2IdealRows[] = {
    {0, -0.96927686500217E+01},
    {1, 0.10086655968018E+02},
    {-5, -0.56087911283020E-02},
    {-4, 0.71452738081455E-01},
    {-3, -0.40710498223928E+00},
    {-2, 0.14240819171444E+01},
    {-1, -0.43839511319450E+01},
    {2, -0.28408632460772E+00},
    {3, 0.21268463753307E-01},
};
constexpr auto kRegion2Ideal = MakeSeries(kRegion2IdealRows);

// Region 2, residual part (Table 11): n pi^I (tau - 0.5)^J.
constexpr TRow kRegion2ResidualRows[] = {
    {1, 0, -0.17731742473213e-2},
    {1, 1, -0.17834862292358e-1},
    {1, 2, -0.45996013696365e-1},
    {1, 3, -0.57581259083432e-1},
    {1, 6, -0.50325278727930e-1},
    {2, 1, -0.33032641670203e-4},
    {2, 2, -0.18948987516315e-3},
    {2, 4, -0.39392777243355e-2},
    {2, 7, -0.43797295650573e-1},
    {2, 36, -0.26674547914087e-4},
    {3, 0, 0.20481737692309e-7},
    {3, 1, 0.43870667284435e-6},
    {3, 3, -0.32277677238570e-4},
    {3, 6, -0.15033924542148e-2},
    {3, 35, -0.40668253562649e-1},
    {4, 1, -0.78847309559367e-9},
    {4, 2, 0.12790717852285e-7},
    {4, 3, 0.48225372718507e-6},
    {5, 7, 0.22922076337661e-5},
    {6, 3, -0.16714766451061e-10},
    {6, 16, -0.21171472321355e-2},
    {6, 35, -0.23895741934104e2},
    {7, 0, -0.59059564324270e-17},
    {7, 11, -0.12621808899101e-5},
    {7, 25, -0.38946842435739e-1},
    {8, 8, 0.11256211360459e-10},
    {8, 36, -0.82311340897998e1},
    {9, 13, 0.19809712802088e-7},
    {10, 4, 0.10406965210174e-18},
    {10, 10, -0.10234747095929e-12},
    {10, 14, -0.10018179379511e-8},
    {16, 29, -0.80882908646985e-10},
    {16, 50, 0.10693031879409e0},
    {18, 57, -0.33662250574171e0},
    {20, 20, 0.89185845355421e-24},
    {20, 35, 0.30629316876232e-12},
    {20, 48, -0.42002467698208e-5},
    {21, 21, -0.59056029685639e-25},
    {22, 53, 0.37826947613457e-5},
    {23, 39, -0.12768608934681e-14},
    {24, 26, 0.73087610595061e-28},
    {24, 40, 0.55414715350778e-16},
    {24, 58, -0.94369707241210e-6},
};
constexpr auto kRegion2Residual = MakeSeries(kRegion2ResidualRows);

// Region 5, ideal-gas part (Table 37): n tau^J.
constexpr TRowJ kRegion5IdealRows[] = {
    {0, -0.13179983674201e2},
    {1, 0.68540841634434e1},
    {-3, -0.24805148933466e-1},
    {-2, 0.36901534980333},
    {-1, -0.31161318213925e1},
    {2, -0.32961626538917},
};
// J = -3 makes the y table reach down to -5 for the second derivative, so tau must be nonzero,
// which holds for a finite T.
constexpr auto kRegion5Ideal = MakeSeries(kRegion5IdealRows);

// Region 5, residual part of the 1997 release (five terms): n pi^I tau^J.
constexpr TRow kRegion5ResidualRows[] = {
    {1, 0, -0.12563183589592e-3},
    {1, 1, 0.21774678714571e-2},
    {1, 3, -0.45942820899910e-2},
    {2, 9, -0.39724828359569e-5},
    {3, 3, 0.12919228289784e-6},
};
// These rows take tau itself, unlike the region 2 residual with its shift of 0.5; R5 therefore
// passes a shift of 0.
constexpr auto kRegion5Residual = MakeSeries(kRegion5ResidualRows);

// Backward equation T(p,s), region 1 (Table 8): n pi^I (sigma + 2)^J.
constexpr TRow kRegion1TpsRows[] = {
    {0, 0, 0.17478268058307e3},
    {0, 1, 0.34806930892873e2},
    {0, 2, 0.65292584978455e1},
    {0, 3, 0.33039981775489},
    {0, 11, -0.19281382923196e-6},
    {0, 31, -0.24909197244573e-22},
    {1, 0, -0.26107636489332},
    {1, 1, 0.22592965981586},
    {1, 2, -0.64256463395226e-1},
    {1, 3, 0.78876289270526e-2},
    {1, 12, 0.35672110607366e-9},
    {1, 31, 0.17332496994895e-23},
    {2, 0, 0.56608900654837e-3},
    {2, 1, -0.32635483139717e-3},
    {2, 2, 0.44778286690632e-4},
    {2, 9, -0.51322156908507e-9},
    {2, 31, -0.42522657042207e-25},
    {3, 10, 0.26400441360689e-12},
    {3, 32, 0.78124600459723e-28},
    {4, 32, -0.30732199903668e-30},
};
// The result is T in kelvin directly, not a dimensionless ratio, because the reducing temperature
// is 1 K. The same holds for the other T(p,h) and T(p,s) series below.
constexpr auto kRegion1Tps = MakeSeries(kRegion1TpsRows);

// Backward equation T(p,h), region 1 (Table 6): n pi^I (eta + 1)^J with
// pi = p/1 MPa, eta = h/2500 kJ/kg. Used only as the start of the exact
// inverse of the basic equation.
constexpr TRow kRegion1TphRows[] = {
    {0, 0, -0.23872489924521e3},
    {0, 1, 0.40421188637945e3},
    {0, 2, 0.11349746881718e3},
    {0, 6, -0.58457616048039e1},
    {0, 22, -0.15285482413140e-3},
    {0, 32, -0.10866707695377e-5},
    {1, 0, -0.13391744872602e2},
    {1, 1, 0.43211039183559e2},
    {1, 2, -0.54010067170506e2},
    {1, 3, 0.30535892203916e2},
    {1, 4, -0.65964749423638e1},
    {1, 10, 0.93965400878363e-2},
    {1, 32, 0.11573647505340e-6},
    {2, 10, -0.25858641282073e-4},
    {2, 32, -0.40644363084799e-8},
    {3, 10, 0.66456186191635e-7},
    {3, 32, 0.80670734103027e-10},
    {4, 32, -0.93477771213947e-12},
    {5, 32, 0.58265442020601e-14},
    {6, 32, -0.15020185953503e-16},
};
constexpr auto kRegion1Tph = MakeSeries(kRegion1TphRows);

// Backward equation T(p,h), subregion 2a (Table 20): n pi^I (eta - 2.1)^J.
constexpr TRow kRegion2aTphRows[] = {
    {0, 0, 0.10898952318288e4},
    {0, 1, 0.84951654495535e3},
    {0, 2, -0.10781748091826e3},
    {0, 3, 0.33153654801263e2},
    {0, 7, -0.74232016790248e1},
    {0, 20, 0.11765048724356e2},
    {1, 0, 0.18445749355790e1},
    {1, 1, -0.41792700549624e1},
    {1, 2, 0.62478196935812e1},
    {1, 3, -0.17344563108114e2},
    {1, 7, -0.20058176862096e3},
    {1, 9, 0.27196065473796e3},
    {1, 11, -0.45511318285818e3},
    {1, 18, 0.30919688604755e4},
    {1, 44, 0.25226640357872e6},
    {2, 0, -0.61707422868339e-2},
    {2, 2, -0.31078046629583},
    {2, 7, 0.11670873077107e2},
    {2, 36, 0.12812798404046e9},
    {2, 38, -0.98554909623276e9},
    {2, 40, 0.28224546973002e10},
    {2, 42, -0.35948971410703e10},
    {2, 44, 0.17227349913197e10},
    {3, 24, -0.13551334240775e5},
    {3, 44, 0.12848734664650e8},
    {4, 12, 0.13865724283226e1},
    {4, 32, 0.23598832556514e6},
    {4, 44, -0.13105236545054e8},
    {5, 32, 0.73999835474766e4},
    {5, 36, -0.55196697030060e6},
    {5, 42, 0.37154085996233e7},
    {6, 34, 0.19127729239660e5},
    {6, 44, -0.41535164835634e6},
    {7, 28, -0.62459855192507e2},
};
// For pressures below 4 MPa. The large coefficients of alternating sign at J = 36 to 44 nearly
// cancel, so a changed digit in one row can shift T noticeably.
constexpr auto kRegion2aTph = MakeSeries(kRegion2aTphRows);

// Backward equation T(p,h), subregion 2b (Table 21): n (pi - 2)^I (eta - 2.6)^J.
constexpr TRow kRegion2bTphRows[] = {
    {0, 0, 0.14895041079516e4},
    {0, 1, 0.74307798314034e3},
    {0, 2, -0.97708318797837e2},
    {0, 12, 0.24742464705674e1},
    {0, 18, -0.63281320016026},
    {0, 24, 0.11385952129658e1},
    {0, 28, -0.47811863648625},
    {0, 40, 0.85208123431544e-2},
    {1, 0, 0.93747147377932},
    {1, 2, 0.33593118604916e1},
    {1, 6, 0.33809355601454e1},
    {1, 12, 0.16844539671904},
    {1, 18, 0.73875745236695},
    {1, 24, -0.47128737436186},
    {1, 28, 0.15020273139707},
    {1, 40, -0.21764114219750e-2},
    {2, 2, -0.21810755324761e-1},
    {2, 8, -0.10829784403677},
    {2, 18, -0.46333324635812e-1},
    {2, 40, 0.71280351959551e-4},
    {3, 1, 0.11032831789999e-3},
    {3, 2, 0.18955248387902e-3},
    {3, 12, 0.30891541160537e-2},
    {3, 24, 0.13555504554949e-2},
    {4, 2, 0.28640237477456e-6},
    {4, 12, -0.10779857357512e-4},
    {4, 18, -0.76462712454814e-4},
    {4, 24, 0.14052392818316e-4},
    {4, 28, -0.31083814331434e-4},
    {4, 40, -0.10302738212103e-5},
    {5, 18, 0.28217281635040e-6},
    {5, 24, 0.12704902271945e-5},
    {5, 40, 0.73803353468292e-7},
    {6, 28, -0.11030139238909e-7},
    {7, 2, -0.81456365207833e-13},
    {7, 28, -0.25180545682962e-10},
    {9, 1, -0.17565233969407e-17},
    {9, 40, 0.86934156344163e-14},
};
// The base pi - 2 is at least 2, because R2_TPH_Backward uses this series only from 4 MPa up. The
// base eta - 2.6 can be negative, which is fine since the powers are integers built by
// multiplication.
constexpr auto kRegion2bTph = MakeSeries(kRegion2bTphRows);

// Backward equation T(p,h), subregion 2c (Table 22): n (pi + 25)^I (eta - 1.8)^J.
constexpr TRow kRegion2cTphRows[] = {
    {-7, 0, -0.32368398555242e13},
    {-7, 4, 0.73263350902181e13},
    {-6, 0, 0.35825089945447e12},
    {-6, 2, -0.58340131851590e12},
    {-5, 0, -0.10783068217470e11},
    {-5, 2, 0.20825544563171e11},
    {-2, 0, 0.61074783564516e6},
    {-2, 1, 0.85977722535580e6},
    {-1, 0, -0.25745723604170e5},
    {-1, 2, 0.31081088422714e5},
    {0, 0, 0.12082315865936e4},
    {0, 1, 0.48219755109255e3},
    {1, 4, 0.37966001272486e1},
    {1, 8, -0.10842984880077e2},
    {2, 4, -0.45364172676660e-1},
    {6, 0, 0.14559115658698e-12},
    {6, 1, 0.11261597407230e-11},
    {6, 4, -0.17804982240686e-10},
    {6, 10, 0.12324579690832e-6},
    {6, 12, -0.11606921130984e-5},
    {6, 16, 0.27846367088554e-4},
    {6, 20, -0.59270038474176e-3},
    {6, 22, 0.12918582991878e-2},
};
constexpr auto kRegion2cTph = MakeSeries(kRegion2cTphRows);

// Backward equation T(p,s), subregion 2a (Table 25): n pi^I (sigma - 2)^J.
// I runs in quarters: the series is taken in powers of pi^0.25 (I scaled by 4).
constexpr TRow kRegion2aTpsRows[] = {
    {-1.5, -24, -0.39235983861984e6},
    {-1.5, -23, 0.51526573827270e6},
    {-1.5, -19, 0.40482443161048e5},
    {-1.5, -13, -0.32193790923902e3},
    {-1.5, -11, 0.96961424218694e2},
    {-1.5, -10, -0.22867846371773e2},
    {-1.25, -19, -0.44942914124357e6},
    {-1.25, -15, -0.50118336020166e4},
    {-1.25, -6, 0.35684463560015},
    {-1.0, -26, 0.44235335848190e5},
    {-1.0, -21, -0.13673388811708e5},
    {-1.0, -17, 0.42163260207864e6},
    {-1.0, -16, 0.22516925837475e5},
    {-1.0, -9, 0.47442144865646e3},
    {-1.0, -8, -0.14931130797647e3},
    {-0.75, -15, -0.19781126320452e6},
    {-0.75, -14, -0.23554399470760e5},
    {-0.5, -26, -0.19070616302076e5},
    {-0.5, -13, 0.55375669883164e5},
    {-0.5, -9, 0.38293691437363e4},
    {-0.5, -7, -0.60391860580567e3},
    {-0.25, -27, 0.19363102620331e4},
    {-0.25, -25, 0.42660643698610e4},
    {-0.25, -11, -0.59780638872718e4},
    {-0.25, -6, -0.70401463926862e3},
    {0.25, 1, 0.33836784107553e3},
    {0.25, 4, 0.20862786635187e2},
    {0.25, 8, 0.33834172656196e-1},
    {0.25, 11, -0.43124428414893e-4},
    {0.5, 0, 0.16653791356412e3},
    {0.5, 1, -0.13986292055898e3},
    {0.5, 5, -0.78849547999872},
    {0.5, 6, 0.72132411753872e-1},
    {0.5, 10, -0.59754839398283e-2},
    {0.5, 14, -0.12141358953904e-4},
    {0.5, 16, 0.23227096733871e-6},
    {0.75, 0, -0.10538463566194e2},
    {0.75, 4, 0.20718925496502e1},
    {0.75, 9, -0.72193155260427e-1},
    {0.75, 17, 0.20749887081120e-6},
    {1.0, 7, -0.18340657911379e-1},
    {1.0, 18, 0.29036272348696e-6},
    {1.25, 3, 0.21037527893619},
    {1.25, 15, 0.25681239729999e-3},
    {1.5, 5, -0.12799002933781e-1},
    {1.5, 18, -0.82198102652018e-5},
};
// The factor 4 turns the quarter exponents into integers: -1.5 becomes -6 and 0.25 becomes 1. The
// caller must therefore pass pi^0.25 as x, since (pi^0.25)^-6 = pi^-1.5. J goes down to -27, so
// sigma - 2 must not be zero; it vanishes at s = 4000 J/(kg K), below the entropies of steam under
// 4 MPa.
constexpr auto kRegion2aTps = MakeSeries<4>(kRegion2aTpsRows);

// Backward equation T(p,s), subregion 2b (Table 26): n pi^I (10 - sigma)^J.
constexpr TRow kRegion2bTpsRows[] = {
    {-6, 0, 0.31687665083497e6},
    {-6, 11, 0.20864175881858e2},
    {-5, 0, -0.39859399803599e6},
    {-5, 11, -0.21816058518877e2},
    {-4, 0, 0.22369785194242e6},
    {-4, 1, -0.27841703445817e4},
    {-4, 11, 0.99207436071480e1},
    {-3, 0, -0.75197512299157e5},
    {-3, 1, 0.29708605951158e4},
    {-3, 11, -0.34406878548526e1},
    {-3, 12, 0.38815564249115},
    {-2, 0, 0.17511295085750e5},
    {-2, 1, -0.14237112854449e4},
    {-2, 6, 0.10943803364167e1},
    {-2, 10, 0.89971619308495},
    {-1, 0, -0.33759740098958e4},
    {-1, 1, 0.47162885818355e3},
    {-1, 5, -0.19188241993679e1},
    {-1, 8, 0.41078580492196},
    {-1, 9, -0.33465378172097},
    {0, 0, 0.13870034777505e4},
    {0, 1, -0.40663326195838e3},
    {0, 2, 0.41727347159610e2},
    {0, 4, 0.21932549434532e1},
    {0, 5, -0.10320050009077e1},
    {0, 6, 0.35882943516703},
    {0, 9, 0.52511453726066e-2},
    {1, 0, 0.12838916450705e2},
    {1, 1, -0.28642437219381e1},
    {1, 2, 0.56912683664855},
    {1, 3, -0.99962954584931e-1},
    {1, 7, -0.32632037778459e-2},
    {1, 8, 0.23320922576723e-3},
    {2, 0, -0.15334809857450},
    {2, 1, 0.29072288239902e-1},
    {2, 5, 0.37534702741167e-3},
    {3, 0, 0.17296691702411e-2},
    {3, 1, -0.38556050844504e-3},
    {3, 3, -0.35017712292608e-4},
    {4, 0, -0.14566393631492e-4},
    {4, 1, 0.56420857267269e-5},
    {5, 0, 0.41286150074605e-7},
    {5, 1, -0.20684671118824e-7},
    {5, 2, 0.16409393674725e-8},
};
// The entropy base is reversed, 10 - sigma, and the caller must form it that way round: odd J
// would change sign otherwise.
constexpr auto kRegion2bTps = MakeSeries(kRegion2bTpsRows);

// Backward equation T(p,s), subregion 2c (Table 27): n pi^I (2 - sigma)^J.
constexpr TRow kRegion2cTpsRows[] = {
    {-2, 0, 0.90968501005365e3},
    {-2, 1, 0.24045667088420e4},
    {-1, 0, -0.59162326387130e3},
    {0, 0, 0.54145404128074e3},
    {0, 1, -0.27098308411192e3},
    {0, 2, 0.97976525097926e3},
    {0, 3, -0.46966772959435e3},
    {1, 0, 0.14399274604723e2},
    {1, 1, -0.19104204230429e2},
    {1, 3, 0.53299167111971e1},
    {1, 4, -0.21252975375934e2},
    {2, 0, -0.31147334413760},
    {2, 1, 0.60334840894623},
    {2, 2, -0.42764839702509e-1},
    {3, 0, 0.58185597255259e-2},
    {3, 1, -0.14597008284753e-1},
    {3, 5, 0.56631175631027e-2},
    {4, 0, -0.76155864584577e-4},
    {4, 1, 0.22440342919332e-3},
    {4, 4, -0.12561095013413e-4},
    {5, 0, 0.63323132660934e-6},
    {5, 1, -0.20541989675375e-5},
    {5, 2, 0.36405370390082e-7},
    {6, 0, -0.29759897789215e-8},
    {6, 1, 0.10136618529763e-7},
    {7, 0, 0.59925719692351e-11},
    {7, 1, -0.20677870105164e-10},
    {7, 3, -0.20874278181886e-10},
    {7, 4, 0.10162166825089e-9},
    {7, 5, -0.16429828281347e-9},
};
// The base 2 - sigma comes close to zero at the border with 2b (s = 5850 gives about 0.00007). No
// J is negative, so that small base is never inverted.
constexpr auto kRegion2cTps = MakeSeries(kRegion2cTpsRows);

// Dimensionless Gibbs free energy and its derivatives in pi and tau.
struct TGibbs {
    // gp and gt are first derivatives in pi and tau, gpp and gtt second ones, gpt the mixed one. A
    // derivative that was not requested through Need stays zero, so a property may read only the
    // fields that kNeed lists for it.
    double pi = 0, tau = 0, g = 0, gp = 0, gpp = 0, gt = 0, gtt = 0, gpt = 0;
};

// Adding a property means extending both kNeed and FromGibbs: a new entry would otherwise fall
// into the last branch of kNeed and reach the end of FromGibbs without a return. Units are SI, as
// p is in Pa and T in K.
enum class TProp { V, H, S, Cp, Cv, W };

// Derivatives each property needs (x stands for pi, y for tau).
template <TProp P>
constexpr unsigned kNeed = P == TProp::V    ? kX
                           : P == TProp::H  ? kY
                           : P == TProp::S  ? (kG | kY)
                           : P == TProp::Cp ? kYY
                                            : (kX | kXX | kYY | kXY);

// Property relations of a Gibbs free energy g(p,T) = R T gamma(pi, tau).
template <TProp P>
double FromGibbs(const TGibbs& G, double p, double T) {
    // pi/p is just one over the reducing pressure, so the same relation serves region 1 (16.53
    // MPa) and regions 2 and 5 (1 MPa). At p = 0 it becomes 0/0.
    if constexpr (P == TProp::V) return G.pi * G.gp * IF97_R * T / p;
    if constexpr (P == TProp::H) return G.tau * G.gt * IF97_R * T;
    // The only relation here that uses the value g itself, hence kG in kNeed for S alone.
    if constexpr (P == TProp::S) return (G.tau * G.gt - G.g) * IF97_R;
    // gtt is negative in a stable state, so the leading minus gives a positive heat capacity.
    if constexpr (P == TProp::Cp) return -G.tau * G.tau * G.gtt * IF97_R;
    // Proportional to (dv/dT) at constant p: v goes as T gp, and dtau/dT = -tau/T brings in the
    // term -tau gpt. Cv and W share it.
    const double a = G.gp - G.tau * G.gpt;
    // This is cp plus a correction. gpp is negative because volume falls with pressure, so the
    // correction lowers the value and cv does not exceed cp.
    if constexpr (P == TProp::Cv) return (-G.tau * G.tau * G.gtt + a * a / G.gpp) * IF97_R;
    // With gtt and gpp both negative, the denominator is positive exactly when cv is positive, so
    // the root is real for a stable state.
    if constexpr (P == TProp::W)
        return Sqrt(IF97_R * T * G.gp * G.gp / (a * a / (G.tau * G.tau * G.gtt) - G.gpp));
}

// Need is a template argument, so the sums that are not requested are dropped at compile time
// rather than skipped by a test in the loop.
template <unsigned Need>
TGibbs Region1(double p, double T) {
    TGibbs G;
    // Example: p = 3 MPa and T = 300 K give pi = 0.1815 and tau = 4.62, so the series is taken at
    // x = 6.9185 and y = 3.398.
    G.pi = p / 16.53e6;
    G.tau = 1386.0 / T;
    const TSums s = Sum<Need, kRegion1>(7.1 - G.pi, G.tau - 1.222);
    G.g = s.g;
    // The series variable is 7.1 - pi, which falls as pi rises, so one derivative in pi brings one
    // change of sign.
    G.gp = -s.x;
    // Two derivatives in pi change the sign twice, so it stays as summed.
    G.gpp = s.xx;
    G.gt = s.y;
    G.gtt = s.yy;
    // The mixed derivative contains one step in pi and therefore one change of sign.
    G.gpt = -s.xy;
    return G;
}

// Regions 2 and 5: ln pi + ideal series in tau + residual series in pi and
// tau - tauShift.
template <unsigned Need, const auto& Ideal, const auto& Residual>
TGibbs IdealAndResidual(double pi, double tau, double tauShift) {
    TGibbs G;
    G.pi = pi;
    G.tau = tau;
    // The ideal series does not depend on pi, so its x derivatives are masked out of Need and x is
    // a dummy 1.0.
    const TSums o = Sum<Need & (kG | kY | kYY), Ideal>(1.0, tau);
    // The shift is a constant, so derivatives in tau - tauShift equal those in tau and need no
    // factor.
    const TSums r = Sum<Need, Residual>(pi, tau - tauShift);
    // The logarithm needs pi > 0. The guards here and on the next two lines keep the logarithm and
    // the divisions out of calls that did not ask for them.
    if constexpr ((Need & kG) != 0) G.g = Ln(pi) + o.g + r.g;
    // 1/pi is the derivative of ln pi. Alone it gives v = R T/p, the ideal gas, and r.x adds the
    // departure from it.
    if constexpr ((Need & kX) != 0) G.gp = 1.0 / pi + r.x;
    if constexpr ((Need & kXX) != 0) G.gpp = -1.0 / (pi * pi) + r.xx;
    // No guard is needed for the tau derivatives: sums that were not requested are zero, and ln pi
    // contributes nothing.
    G.gt = o.y + r.y;
    G.gtt = o.yy + r.yy;
    // ln pi depends on pi alone and the ideal series on tau alone, so only the residual part has a
    // mixed derivative.
    G.gpt = r.xy;
    return G;
}

// The same P picks the derivatives to sum and the relation that consumes them, so the two cannot
// drift apart.
template <TProp P>
double R1(double p, double T) {
    return FromGibbs<P>(Region1<kNeed<P>>(p, T), p, T);
}
template <TProp P>
double R2(double p, double T) {
    // The reducing values 1 MPa and 540 K and the shift 0.5 belong to the tables. T = 540 K gives
    // tau = 1 and a residual base of 0.5. R2_HCpPT repeats these constants and must change with
    // them.
    return FromGibbs<P>(IdealAndResidual<kNeed<P>, kRegion2Ideal, kRegion2Residual>(p / 1e6, 540.0 / T, 0.5), p, T);
}
template <TProp P>
double R5(double p, double T) {
    // The reducing temperature is 1000 K here; the constants are repeated in R5_HCpPT.
    return FromGibbs<P>(IdealAndResidual<kNeed<P>, kRegion5Ideal, kRegion5Residual>(p / 1e6, 1000.0 / T, 0.0), p, T);
}

// Enthalpy and isobaric heat capacity from one pass over the terms: the
// value and slope of h(T) on an isobar, for the Newton steps of the
// temperature from pressure and enthalpy. The enthalpy is bit for bit that of
// the h(p,T) functions above.
THCp HCp(const TGibbs& G, double T) {
    // The factors of the enthalpy stand in the same order as in FromGibbs. Regrouping them could
    // change the last bit of the rounding and break the equality promised above.
    return {G.tau * G.gt * IF97_R * T, -G.tau * G.tau * G.gtt * IF97_R};
}

// Temperature bracket of the region 1 root searches: just above saturation
// below the critical pressure, just above the region 1 limit from there on.
double Region1UpperT(double p) { return p < IF97_Pc ? 1.001 * IF97_TsatP(p) : 624.0; }

}  // namespace

// Plain functions, so that their addresses can be handed to IF97_FindRoot. None of them tests the
// region: outside it the series are extrapolated, which the root searches use when their brackets
// reach slightly past a region's edge.
double IF97_R1_VPT(double p, double T) { return R1<TProp::V>(p, T); }
double IF97_R1_HPT(double p, double T) { return R1<TProp::H>(p, T); }
double IF97_R1_SPT(double p, double T) { return R1<TProp::S>(p, T); }
double IF97_R1_CpPT(double p, double T) { return R1<TProp::Cp>(p, T); }
double IF97_R1_CvPT(double p, double T) { return R1<TProp::Cv>(p, T); }
double IF97_R1_WPT(double p, double T) { return R1<TProp::W>(p, T); }

double IF97_R2_VPT(double p, double T) { return R2<TProp::V>(p, T); }
double IF97_R2_HPT(double p, double T) { return R2<TProp::H>(p, T); }
double IF97_R2_SPT(double p, double T) { return R2<TProp::S>(p, T); }
double IF97_R2_CpPT(double p, double T) { return R2<TProp::Cp>(p, T); }
double IF97_R2_CvPT(double p, double T) { return R2<TProp::Cv>(p, T); }
double IF97_R2_WPT(double p, double T) { return R2<TProp::W>(p, T); }

double IF97_R5_VPT(double p, double T) { return R5<TProp::V>(p, T); }
double IF97_R5_HPT(double p, double T) { return R5<TProp::H>(p, T); }
double IF97_R5_SPT(double p, double T) { return R5<TProp::S>(p, T); }
double IF97_R5_CpPT(double p, double T) { return R5<TProp::Cp>(p, T); }
double IF97_R5_CvPT(double p, double T) { return R5<TProp::Cv>(p, T); }
double IF97_R5_WPT(double p, double T) { return R5<TProp::W>(p, T); }

double IF97_R1_TPS(double p, double s) {
    // Example: p = 3 MPa and s = 500 J/(kg K) give x = 3 and y = 2.5. This is the direct backward
    // fit, so it agrees with IF97_R1_SPT only to the accuracy of the fit; IF97_R1_TPS_Solve
    // inverts that function itself.
    return Sum<kG, kRegion1Tps>(p / 1e6, s / 1000.0 + 2.0).g;
}

// Only the two tau derivatives are summed, which suffices for both h and cp.
THCp if97::R1_HCpPT(double p, double T) { return HCp(Region1<kY | kYY>(p, T), T); }
THCp if97::R2_HCpPT(double p, double T) {
    return HCp(IdealAndResidual<kY | kYY, kRegion2Ideal, kRegion2Residual>(p / 1e6, 540.0 / T, 0.5), T);
}
THCp if97::R5_HCpPT(double p, double T) {
    return HCp(IdealAndResidual<kY | kYY, kRegion5Ideal, kRegion5Residual>(p / 1e6, 1000.0 / T, 0.0), T);
}

double if97::R1_TPH_Backward(double p, double h) {
    // Example: h = 500 kJ/kg gives y = 500000/2500000 + 1 = 1.2.
    return Sum<kG, kRegion1Tph>(p / 1e6, h / 2.5e6 + 1.0).g;
}

double if97::R2_TPH_Backward(double p, double h) {
    // The reducing enthalpy is 2000 kJ/kg here, not the 2500 kJ/kg of region 1.
    const double pi = p / 1e6, eta = h / 2e6;
    // The order of the tests matters: the 2b/2c curve is consulted only from 4 MPa up, as 2a
    // covers lower pressures at any enthalpy.
    if (p < 4e6) return Sum<kG, kRegion2aTph>(pi, eta - 2.1).g;
    // Example: at h = 3000 kJ/kg the curve lies near 19.98 MPa. A pressure of 10 MPa takes 2b with
    // x = 8 and y = -1.1, while 25 MPa takes 2c with x = 50 and y = -0.3.
    if (p < IF97_B2bc_PH(h)) return Sum<kG, kRegion2bTph>(pi - 2.0, eta - 2.6).g;
    return Sum<kG, kRegion2cTph>(pi + 25.0, eta - 1.8).g;
}

double IF97_R1_TPH(double p, double h) {
    // The last argument, 2, makes the temperature the unknown while p stays fixed. The upper end
    // lies a little past saturation so that saturated liquid is still bracketed: at 1 MPa, with
    // saturation near 453.0 K, it is about 453.5 K.
    return IF97_FindRoot(IF97_R1_HPT, 273.15, Region1UpperT(p), h, p, 2);
}

double IF97_R1_TPS_Solve(double p, double s) {
    // Solves the basic equation by search, so the result is consistent with IF97_R1_SPT, at the
    // price of repeated evaluations.
    return IF97_FindRoot(IF97_R1_SPT, 273.15, Region1UpperT(p), s, p, 2);
}

double IF97_B2bc_PH(double h) {
    // The polynomial works in kJ/kg and MPa, hence the division here and the factor 1e6 on the
    // result.
    const double eta = h / 1000.0;
    // The parabola is lowest near 2653 kJ/kg, at about 4.5 MPa, so pressures from 4 MPa up to
    // there fall in 2b for any enthalpy. The border between 2b and 2c is its rising side.
    return (905.84278514723 - 0.67955786399241 * eta + 1.2809002730136e-4 * eta * eta) * 1e6;
}

double IF97_R2_TPH(double p, double h) {
    // A direct evaluation without iteration. The fit can miss the region's edges by a small
    // amount, which the limits below correct.
    double T = R2_TPH_Backward(p, h);
    // Keep the answer on the vapour side of saturation and inside region 2.
    if (p > IF97_PLowBand && p < IF97_Pc) {
        // The saturation temperature is taken only inside the pressure range tested above, because
        // no saturation line exists at or above the critical pressure.
        const double Ts = IF97_TsatP(p);
        // The added 1e-8 K puts the result strictly above the saturation temperature instead of on
        // the line, where liquid and vapour would be indistinguishable by p and T.
        if (T < Ts) T = Ts + 1e-8;
    }
    // Near the upper temperature limit the fit can overshoot slightly, and the result would then
    // count as outside region 2.
    if (T > IF97_Tmax) T = IF97_Tmax;
    return T;
}

// Unlike IF97_R2_TPH, the results of the backward equations are returned as they come, without
// limits at saturation or at the maximum temperature.
double IF97_R2_TPS(double p, double s) {
    // Below the lowest pressure of the backward equations: solve the basic one.
    if (p < 611.153) return IF97_FindRoot(IF97_R2_SPT, 273.0, 1073.3, s, p, 2);
    const double pi = p / 1e6;
    // The double square root supplies the pi^0.25 that the scaled exponents expect; passing pi
    // would give wrong powers without any error. Example: p = 0.1 MPa and s = 7500 J/(kg K) give x
    // = 0.562 and y = 1.75.
    if (p < 4e6) return Sum<kG, kRegion2aTps>(Sqrt(Sqrt(pi)), s / 2000.0 - 2.0).g;
    // The border is a fixed entropy, 5850 J/(kg K), and belongs to 2b. Example: s = 6000 gives y =
    // 10 - 7.640 = 2.360, and s = 5500 goes on to 2c with y = 2 - 1.880 = 0.120.
    if (s >= 5850.0) return Sum<kG, kRegion2bTps>(pi, 10.0 - s / 785.3).g;
    return Sum<kG, kRegion2cTps>(pi, 2.0 - s / 2925.1).g;
}

// Region 5 has no backward series here, so the basic equation is searched. The bracket exceeds the
// region's 1073.15 to 2273.15 K by 0.15 K at each end, so that states on the edges are still
// enclosed despite rounding.
double IF97_R5_TPH(double p, double h) { return IF97_FindRoot(IF97_R5_HPT, 1073.0, 2273.3, h, p, 2); }
double IF97_R5_TPS(double p, double s) { return IF97_FindRoot(IF97_R5_SPT, 1073.0, 2273.3, s, p, 2); }

}  // namespace kx

