#pragma once

#include "model/TableRow.h"

/// One raw row of "equipment.txt".
using EquipmentData = TableRow<24>;
