// Running the text engine over a text given as a string, and reading back what it gave.
#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "formatos/diario.hpp"
#include "formatos/tests/apoio_arquivos.hpp"
#include "formatos/tests/apoio_leitura.hpp"
#include "formatos/texto/texto.hpp"

namespace tessel::formatos::texto::teste {

inline std::span<const std::uint8_t> bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

inline std::string texto_de(const Saida& s) {
  std::string t;
  s.percorrer([&](std::span<const std::uint8_t> b) {
    t.append(reinterpret_cast<const char*>(b.data()), b.size());
    return true;
  });
  return t;
}

struct Rodada {
  Diagnostico d;
  std::string saida;
  Diario diario;
  bool no_diario(std::string_view mensagem) const {
    for (const auto& e : diario.entradas)
      if (e.mensagem == mensagem) return true;
    return false;
  }
};

inline Rodada rodar(std::string_view original, std::string_view extensao) {
  Rodada r;
  ResultadoMotor m = motor_texto(bytes(original), extensao, r.diario);
  r.d = std::move(m.diagnostico);
  r.saida = texto_de(m.saida);
  return r;
}

// UTF-16 of an ASCII or Latin-1 text given as UTF-8 (enough for the tests' texts).
inline std::string utf16le(std::string_view utf8, bool marca) {
  std::string s = marca ? std::string("\xFF\xFE") : std::string();
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto c = static_cast<unsigned char>(utf8[i]);
    unsigned u = c;
    if (c >= 0xC0 && i + 1 < utf8.size()) {
      u = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
    }
    s.push_back(static_cast<char>(u & 0xFF));
    s.push_back(static_cast<char>(u >> 8));
  }
  return s;
}

// Runs a shell command line; its exit status.
inline int status_de(const std::string& linha) {
  const int s = std::system(linha.c_str());
  return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

// `utf8` in the encoding Python's codec `codec` writes.
inline std::string codificar(const std::string& utf8, const std::string& codec) {
  formatos::teste::PastaTemporaria pasta;
  const auto entrada = pasta / "entrada.txt", saida = pasta / "saida.txt";
  {
    std::FILE* f = std::fopen(entrada.c_str(), "wb");
    std::fwrite(utf8.data(), 1, utf8.size(), f);
    std::fclose(f);
  }
  const std::string linha =
      "/usr/bin/python3 -c 'import sys; open(sys.argv[3], \"wb\").write("
      "open(sys.argv[1], encoding=\"utf-8\").read().encode(sys.argv[2]))' '" +
      entrada.string() + "' " + codec + " '" + saida.string() + "'";
  EXPECT_EQ(status_de(linha), 0) << codec;
  return formatos::teste::ler(saida);
}

}  // namespace tessel::formatos::texto::teste
