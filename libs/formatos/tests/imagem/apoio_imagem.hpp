// The sound images made once per test run by amostras.sh, and small helpers to damage them and
// to ask independent tools about the results.
#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../apoio_arquivos.hpp"
#include "../apoio_leitura.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::teste {

using Amostra = std::vector<std::uint8_t>;

// The folder of sound samples, made on first use.
inline const std::filesystem::path& pasta_amostras() {
  static PastaTemporaria pasta;
  static const bool feitas = [] {
    const std::string linha = "'" TESSEL_FONTE "/libs/formatos/tests/imagem/amostras.sh' '" +
                              pasta.caminho().string() + "'";
    return std::system(linha.c_str()) == 0;
  }();
  EXPECT_TRUE(feitas) << "amostras.sh failed";
  return pasta.caminho();
}

inline Amostra amostra(const std::string& nome) {
  const std::string s = ler(pasta_amostras() / nome);
  EXPECT_FALSE(s.empty()) << nome;
  return {s.begin(), s.end()};
}

inline Amostra bytes_da_saida(const ResultadoMotor& r) { return r.saida.contigua(); }

// Exit status of a shell command, its output kept in `saida`.
inline int rodar(const std::string& linha, std::string* saida = nullptr) {
  FILE* p = ::popen((linha + " 2>&1").c_str(), "r");
  std::string texto;
  char bloco[4096];
  while (const std::size_t n = std::fread(bloco, 1, sizeof bloco, p)) texto.append(bloco, n);
  const int status = ::pclose(p);
  if (saida != nullptr) *saida = texto;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string aspas(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Width and height as ImageMagick's identify reads them (first frame), "WxH".
inline std::string dimensoes_identify(const std::filesystem::path& p) {
  std::string s;
  rodar("identify -format '%wx%h\\n' " + aspas(p) + " | head -1", &s);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

inline bool tem_problema(const Diagnostico& d, const std::string& texto) {
  for (const auto& a : d.achados)
    if (a == texto) return true;
  return false;
}

inline bool no_diario(const Diario& diario, const std::string& texto) {
  for (const auto& e : diario.entradas)
    if (e.mensagem == texto) return true;
  return false;
}

}  // namespace tessel::formatos::teste
