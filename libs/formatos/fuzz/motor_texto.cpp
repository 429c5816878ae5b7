// The text engine over any byte string, with the kind chosen by the first byte: it never fails,
// a healthy verdict writes the original back unchanged, and what the closers give checks out.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "formatos/diario.hpp"
#include "formatos/texto/codificacao.hpp"
#include "formatos/texto/html.hpp"
#include "formatos/texto/json.hpp"
#include "formatos/texto/texto.hpp"
#include "nucleo/idioma.hpp"

namespace {

constexpr std::array<std::string_view, 8> EXTENSOES = {"json", "xml", "svg", "html",
                                                       "htm",  "rtf", "txt", "csv"};

bool igual(const tessel::formatos::Saida& s, std::span<const std::uint8_t> b) {
  if (s.tamanho() != b.size()) return false;
  std::size_t pos = 0;
  return s.percorrer([&](std::span<const std::uint8_t> p) {
    for (std::uint8_t c : p)
      if (c != b[pos++]) return false;
    return true;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace tessel::formatos;
  if (tamanho == 0) return 0;
  const std::string_view extensao = EXTENSOES[dados[0] % EXTENSOES.size()];
  const std::span<const std::uint8_t> bytes(dados + 1, tamanho - 1);

  Diario diario;
  const ResultadoMotor r = texto::motor_texto(bytes, extensao, diario);
  const Diagnostico& d = r.diagnostico;
  if (d.tamanho != bytes.size() || d.partes.size() != 1) __builtin_trap();
  if (d.veredito == Veredito::Saudavel && !igual(r.saida, bytes)) __builtin_trap();
  if (d.veredito == Veredito::Irrecuperavel && !r.saida.vazia()) __builtin_trap();
  if (d.veredito != Veredito::Irrecuperavel && r.saida.vazia()) __builtin_trap();

  const texto::TipoTexto tipo = texto::tipo_texto(extensao);
  const Validacao v = texto::conferir_texto(r.saida, tipo);
  // A sound or repaired verdict is one the check agrees with.
  if ((d.veredito == Veredito::Saudavel || d.veredito == Veredito::Reparavel) && !v.abriu)
    __builtin_trap();
  // Whatever the engine closed, the check accepts: RTF braces always, JSON whenever it closed it
  // (a JSON may also be cut only inside its last character and still not close).
  const bool json_fechado =
      std::find(d.achados.begin(), d.achados.end(),
                tessel::nucleo::traduzir("texto-json-fechado")) != d.achados.end();
  if (d.veredito == Veredito::ParcialmenteRecuperavel && !v.abriu &&
      (tipo == texto::TipoTexto::Rtf || (tipo == texto::TipoTexto::Json && json_fechado))) {
    __builtin_trap();
  }
  // A closed page closes again to itself.
  if (tipo == texto::TipoTexto::Html && d.veredito == Veredito::ParcialmenteRecuperavel) {
    const auto saida = r.saida.contigua();
    const auto f = texto::fechar_html(saida);
    if (f.cortado && !f.fecho.empty()) __builtin_trap();
  }
  return 0;
}
