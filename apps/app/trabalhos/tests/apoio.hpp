// Helpers shared by the job and command tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"

namespace tessel::app::teste {

using formatos::teste::ler;
using formatos::teste::nomes_em;
using formatos::teste::PastaTemporaria;
using formatos::teste::rodar;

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

// The JSON answer of `tessel-comando NOME 'ARGUMENTOS'`, or nothing when it did not end well.
inline std::optional<nlohmann::json> comando(const std::string& nome,
                                             const nlohmann::json& argumentos) {
  int status = 0;
  const std::string saida =
      rodar("'" TESSEL_COMANDO "' " + nome + " '" + argumentos.dump() + "' 2>/dev/null", status);
  if (status != 0) return std::nullopt;
  return nlohmann::json::parse(saida);
}

// The stages a journal went through, each run of entries of one stage once, in order.
inline std::vector<std::string> etapas_de(const nlohmann::json& eventos) {
  std::vector<std::string> etapas;
  for (const auto& e : eventos) {
    if (etapas.empty() || etapas.back() != e["etapa"]) etapas.push_back(e["etapa"]);
  }
  return etapas;
}

inline void substituir(std::string& texto, const std::string& de, const std::string& para) {
  for (auto p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size())) {
    texto.replace(p, de.size(), para);
  }
}

}  // namespace tessel::app::teste
