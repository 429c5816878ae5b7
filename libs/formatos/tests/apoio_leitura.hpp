// Reading back what a test wrote.
#pragma once

#include <algorithm>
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

}  // namespace tessel::formatos::teste
