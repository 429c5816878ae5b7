// Reading back what a test wrote.
#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tessel::formatos::teste {

inline std::string ler(const std::filesystem::path& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The names in a folder, sorted.
inline std::vector<std::string> nomes_em(const std::filesystem::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& e : std::filesystem::directory_iterator(pasta)) {
    nomes.push_back(e.path().filename().string());
  }
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

// Runs a command line through the shell; its standard output, and its exit status in `status`.
inline std::string rodar(const std::string& linha, int& status) {
  FILE* p = ::popen(linha.c_str(), "r");
  std::string saida;
  char bloco[4096];
  while (const std::size_t n = std::fread(bloco, 1, sizeof bloco, p)) saida.append(bloco, n);
  status = WEXITSTATUS(::pclose(p));
  return saida;
}

}  // namespace tessel::formatos::teste
