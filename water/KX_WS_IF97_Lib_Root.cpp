#include "water/KX_WS_IF97_Lib_Root.h"
