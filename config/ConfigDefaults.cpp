#include "config/ConfigData.h"

void ConfigData::SetDefaults() {}
bool ConfigData::SetDefaultEthernet() { return true; }
