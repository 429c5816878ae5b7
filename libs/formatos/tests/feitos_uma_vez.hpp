// Fixtures made by real producers (ffmpeg, sox, Ghostscript, qpdf, ImageMagick, PIL...), made
// once per build directory. ctest runs every test in a process of its own, so a function-local
// static alone would make them again for each test: the results are kept in the build tree,
// under a name drawn from the whole recipe (a changed recipe makes a new folder, never reuses an
// old one), made in a temporary folder under a lock and then renamed into place, so tests running
// in parallel wait for the one making it and never see a half-made folder.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "formatos/tests/apoio_leitura.hpp"

namespace tessel::formatos::teste {

// FNV-1a, 64 bits: the same name on every run and machine for the same recipe.
inline std::string chave_da_receita(std::string_view receita) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : receita) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

// An exclusive lock on a file, held while it lives.
class Trava {
 public:
  explicit Trava(const std::filesystem::path& arquivo)
      : fd_(::open(arquivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~Trava() {
    if (fd_ >= 0) ::close(fd_);
  }
  Trava(const Trava&) = delete;
  Trava& operator=(const Trava&) = delete;

 private:
  int fd_;
};

// The folder the shell line `receita` fills, made once per build: every {} in it stands for the
// folder's path (the line quotes it). `scripts`: files the line runs, whose contents are part of
// the recipe too.
inline std::filesystem::path pasta_feita(
    const std::string& receita, std::initializer_list<std::filesystem::path> scripts = {}) {
  namespace fs = std::filesystem;
  std::string tudo = receita;
  for (const auto& s : scripts) tudo += '\0' + ler(s);
  const std::string chave = chave_da_receita(tudo);
  const fs::path raiz = fs::path(TESSEL_BINARIOS) / "feitos";
  const fs::path destino = raiz / chave;
  if (fs::is_directory(destino)) return destino;
  // The tests that start together wait for the first to make it instead of each making its own.
  fs::create_directories(raiz);
  const Trava trava(raiz / (chave + ".trava"));
  if (fs::is_directory(destino)) return destino;

  static std::atomic<int> contador{0};
  const fs::path temporaria =
      raiz / ("tmp-" + chave + "-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
  std::error_code erro;
  fs::remove_all(temporaria, erro);
  fs::create_directories(temporaria);
  std::string linha = receita;
  for (std::size_t p = linha.find("{}"); p != std::string::npos; p = linha.find("{}", p)) {
    linha.replace(p, 2, temporaria.string());
    p += temporaria.string().size();
  }
  int status = 0;
  const std::string saida = rodar(linha + " 2>&1", status);
  if (status != 0) {
    ADD_FAILURE() << linha << "\n" << saida;
    fs::remove_all(temporaria, erro);
    return destino;
  }
  fs::rename(temporaria, destino, erro);
  fs::remove_all(temporaria, erro);
  return destino;
}

// One file made by the shell line `receita`, with {} where its path goes (the line quotes it).
inline std::filesystem::path arquivo_feito(const std::string& nome, const std::string& receita) {
  std::string linha = receita;
  const std::string caminho = "{}/" + nome;
  for (std::size_t p = linha.find("{}"); p != std::string::npos; p = linha.find("{}", p)) {
    linha.replace(p, 2, caminho);
    p += caminho.size();
  }
  return pasta_feita(linha) / nome;
}

}  // namespace tessel::formatos::teste
