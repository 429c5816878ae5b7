// A temporary folder per test, removed afterwards, and small helpers to fill it.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::formatos::teste {

class PastaTemporaria {
 public:
  PastaTemporaria() {
    static std::atomic<int> contador{0};
    caminho_ = std::filesystem::temp_directory_path() /
               ("tessel_" + std::to_string(::getpid()) + "_" + std::to_string(contador++));
    // A folder of this name may be left by an earlier run killed before its clean-up whose
    // process id has come round again: start from an empty one.
    std::error_code ignorar;
    std::filesystem::remove_all(caminho_, ignorar);
    std::filesystem::create_directories(caminho_);
  }
  ~PastaTemporaria() {
    std::error_code ignorar;
    std::filesystem::remove_all(caminho_, ignorar);
  }
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  const std::filesystem::path& caminho() const { return caminho_; }
  std::filesystem::path operator/(std::string_view nome) const { return caminho_ / nome; }

  std::filesystem::path gravar(std::string_view nome, std::string_view bytes) const {
    const auto caminho = caminho_ / nome;
    std::ofstream(caminho, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return caminho;
  }
  std::filesystem::path gravar(std::string_view nome,
                               const std::vector<std::uint8_t>& bytes) const {
    return gravar(nome,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

 private:
  std::filesystem::path caminho_;
};

}  // namespace tessel::formatos::teste
