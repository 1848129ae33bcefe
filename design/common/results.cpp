// Results of one check pass shared by the design families.
#include "design/common/results.h"

DesignGeometry g_geom;
DesignVolumes g_vol;
StrengthResults g_strength;
