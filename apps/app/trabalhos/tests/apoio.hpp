// Helpers shared by the job and command tests.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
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

// The stages a journal went through, in order, each run of entries of one stage once.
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

#ifdef TESSEL_COMANDO
// The headless driver: this build's, or another build's named by TESSEL_COMANDO in the
// environment (CI drives the release program through the same tests).
inline std::string programa_comando() {
  const char* outro = std::getenv("TESSEL_COMANDO");
  return outro != nullptr && *outro != '\0' ? outro : TESSEL_COMANDO;
}

// The headless driver's answer to `comando` with `pedido`; a discarded value (and a failed
// expectation) when it exits with an error or answers no JSON.
inline nlohmann::json pelo_comando(const std::string& comando, const nlohmann::json& pedido) {
  int status = 0;
  const std::string resposta = rodar(
      "'" + programa_comando() + "' " + comando + " '" + pedido.dump() + "' 2>/dev/null", status);
  EXPECT_EQ(status, 0) << comando << " " << pedido.dump() << ": " << resposta;
  return nlohmann::json::parse(resposta, nullptr, false);
}
#endif

}  // namespace tessel::app::teste
