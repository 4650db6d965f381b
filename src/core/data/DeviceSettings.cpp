#include "core/data/DeviceSettings.h"

DeviceSettings832 DeviceSettings_832;
DeviceSettings58K DeviceSettings_58K, DeviceSettings_58K_Driver;
DeviceSettings421x DeviceSettings_4217(3, 24), DeviceSettings_4219(3, 32), DeviceSettings_4230(2, 24);
