/*
 * Truncates before formatting, so 1999.9 reads 1999 and not 2000.
 */
#include "modes/DamageText.h"

#include <cmath>

#include "engine/text/Format.h"

std::string DamageText(double damage) { return engine::FormatPattern(std::trunc(damage), "0"); }
