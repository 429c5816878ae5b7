// A length of sound as the user reads it in part names, problem lines and conclusions.
#pragma once

#include <string>

namespace tessel::formatos::midia {

// Seconds as "m:ss" below an hour ("0:00", "3:07", "59:59") and "h:mm:ss" from an hour on
// ("1:00:00", "27:46:40"). The value is first made whole: negative or undefined counts as 0,
// halves round away from zero, and anything past the largest 64-bit count stops there.
std::string texto_duracao(double segundos);

}  // namespace tessel::formatos::midia
