// The sound images made once per test run by amostras.sh, and small helpers to damage them and
// to ask independent tools about the results.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../apoio_arquivos.hpp"
#include "../apoio_leitura.hpp"
#include "../feitos_uma_vez.hpp"
#include "formatos/motores.hpp"

namespace tessel::formatos::teste {

using Amostra = std::vector<std::uint8_t>;

inline std::string aspas(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The folder of sound samples, made once per build and version of the script (the unit tests
// and the headless driver's share it).
inline const std::filesystem::path& pasta_amostras() {
  static const std::filesystem::path pasta = [] {
    const std::filesystem::path script = TESSEL_FONTE "/libs/formatos/tests/imagem/amostras.sh";
    return pasta_feita(aspas(script) + " '{}'", {script});
  }();
  return pasta;
}

inline Amostra amostra_imagem(const std::string& nome) {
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

// Width and height as ImageMagick's identify reads them (first frame), "WxH".
inline std::string dimensoes_identify(const std::filesystem::path& p) {
  std::string s;
  rodar("identify -format '%wx%h\\n' " + aspas(p) + " | head -1", &s);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

// What PIL decodes of an image, every frame in full, in file order up to the first it cannot:
// the pixels of those frames, and PIL's words for the first it could not (empty when none).
struct DecodificacaoPil {
  std::uint64_t pixels = 0;
  std::string erro;
};
inline DecodificacaoPil decodificar_pil(const std::filesystem::path& p) {
  static constexpr const char* PROGRAMA =
      "import sys\n"
      "from PIL import Image\n"
      "total = 0\n"
      "try:\n"
      "    im = Image.open(sys.argv[1])\n"
      "    q = 0\n"
      "    while True:\n"
      "        try:\n"
      "            im.seek(q)\n"
      "        except EOFError:\n"
      "            break\n"
      "        im.load()\n"
      "        total += im.size[0] * im.size[1]\n"
      "        q += 1\n"
      "    print(total)\n"
      "except Exception as e:\n"
      "    print(total)\n"
      "    print(type(e).__name__, e)\n";
  std::string saida;
  rodar("/usr/bin/python3 -c '" + std::string(PROGRAMA) + "' " + aspas(p), &saida);
  DecodificacaoPil r;
  const auto quebra = saida.find('\n');
  r.pixels = std::strtoull(saida.c_str(), nullptr, 10);
  if (quebra != std::string::npos && quebra + 1 < saida.size()) {
    r.erro = saida.substr(quebra + 1);
    while (!r.erro.empty() && r.erro.back() == '\n') r.erro.pop_back();
  }
  return r;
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

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's runtime gives back to the system the memory it keeps after it was freed.
extern "C" void __sanitizer_purge_allocator();
#endif

// Peak memory of a child process that runs `f`, in KiB. A forked child starts with its parent's
// resident pages, which count in its peak: the memory the test process freed but the sanitizer's
// allocator still holds (it grows with every test run before) is given back first, so that the
// peak is the work's own and not the test order's.
template <typename F>
long pico_de_memoria(F f) {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_purge_allocator();
#endif
  const pid_t filho = ::fork();
  if (filho == 0) {
    f();
    ::_exit(0);
  }
  int status = 0;
  rusage uso{};
  ::wait4(filho, &status, 0, &uso);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return uso.ru_maxrss;
}

}  // namespace tessel::formatos::teste
