// Helpers shared by the job and command tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"

namespace tessel::app::teste {

using formatos::teste::ler;
using formatos::teste::nomes_em;
using formatos::teste::PastaTemporaria;

// Every local time stamp replaced by HORA.
inline std::string mascarar_horas(const std::string& texto) {
  constexpr std::string_view MOLDE = "dddd-dd-dd dd:dd:dd";
  const auto casa = [&](std::size_t p) {
    for (std::size_t i = 0; i < MOLDE.size(); ++i) {
      const char c = texto[p + i];
      if (MOLDE[i] == 'd' ? (c < '0' || c > '9') : c != MOLDE[i]) return false;
    }
    return true;
  };
  std::string r;
  std::size_t p = 0;
  while (p < texto.size()) {
    if (p + MOLDE.size() <= texto.size() && casa(p)) {
      r += "HORA";
      p += MOLDE.size();
    } else {
      r += texto[p++];
    }
  }
  return r;
}

inline void substituir(std::string& texto, const std::string& de, const std::string& para) {
  for (auto p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size())) {
    texto.replace(p, de.size(), para);
  }
}

#ifdef TESSEL_COMANDO
// One command of the headless driver (`diagnosticar`, `reparar`...) with its JSON arguments: its
// answer as text, and the exit status in `status`.
inline std::string comando(const std::string& nome, const std::string& argumentos_json,
                           int& status) {
  return formatos::teste::rodar(
      "'" TESSEL_COMANDO "' " + nome + " '" + argumentos_json + "' 2>/dev/null", status);
}
#endif

}  // namespace tessel::app::teste
