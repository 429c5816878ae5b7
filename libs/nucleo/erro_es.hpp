// An operating-system error as the user reads it: the system's message and its number.
#pragma once

#include <string>
#include <system_error>

namespace tessel::nucleo {

struct ErroES {
  int codigo = 0;     // errno value; 0 when the error did not come from the system
  std::string texto;  // "No such file or directory (os error 2)"
};

// The system's message for `codigo` followed by " (os error N)".
inline ErroES erro_do_sistema(int codigo) {
  return ErroES{codigo, std::system_category().message(codigo) + " (os error " +
                            std::to_string(codigo) + ")"};
}

}  // namespace tessel::nucleo
