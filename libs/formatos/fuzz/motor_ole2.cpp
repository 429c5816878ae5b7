// The legacy Office engine over any byte string: it never fails, reads only inside the data, and
// a container it builds opens in the independent reader, a package it rescues in the zip reader.
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "formatos/diario.hpp"
#include "formatos/ole2/conferencia.hpp"
#include "formatos/ole2/motor.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace tessel::formatos;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  Diario diario;
  const ole2::ResultadoOle2 r = ole2::motor_ole2(bytes, diario);
  const Diagnostico& d = r.diagnostico;
  if (d.tamanho != tamanho || d.motor != "ole2") __builtin_trap();
  const auto& c = d.contagem;
  if (c.integros + c.com_erros + c.parciais + c.perdidos + c.nao_conferidos + c.refeitos !=
      d.partes.size()) {
    __builtin_trap();
  }
  // A rescued package counts its own size, which may pass a small original's.
  if (!std::holds_alternative<ole2::SaidaResgate>(r.saida) &&
      d.bytes_recuperados > d.bytes_esperados) {
    __builtin_trap();
  }
  if (const auto* conteiner = std::get_if<ole2::SaidaConteiner>(&r.saida)) {
    if (!ole2::validar_conteiner(conteiner->dados).abriu) __builtin_trap();
  }
  // A rescued workbook or document, written by the new-format writers, opens in the zip reader
  // with every part it claims.
  if (const auto* resgate = std::get_if<ole2::SaidaResgate>(&r.saida)) {
    if (resgate->extensao != "txt" &&
        !ole2::validar_pacote(resgate->dados, resgate->partes_esperadas).abriu) {
      __builtin_trap();
    }
  }
  return 0;
}
