// The PDF engine over any byte string: it never fails, reads only inside the data, and what it
// returns holds together; the lexer's entry points over the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/pdf/dicionarios.hpp"
#include "formatos/pdf/filtros.hpp"
#include "formatos/pdf/lexico.hpp"
#include "formatos/pdf/motor.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  namespace f = tessel::formatos;
  namespace pdf = tessel::formatos::pdf;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  f::Diario diario;
  const f::ResultadoMotor r = pdf::motor_pdf(bytes, diario);
  const f::Diagnostico& d = r.diagnostico;
  if (d.tamanho != tamanho || d.motor != "pdf") __builtin_trap();
  const auto& c = d.contagem;
  if (c.integros + c.com_erros + c.parciais + c.perdidos + c.nao_conferidos + c.refeitos !=
      d.partes.size()) {
    __builtin_trap();
  }
  // A written file starts with its header (the first piece is the engine's own text).
  r.saida.percorrer([](std::span<const std::uint8_t> b) {
    if (b.size() < 5 || b[0] != '%' || b[1] != 'P') __builtin_trap();
    return false;
  });
  (void)pdf::pular_valor(bytes, 0);
  (void)pdf::ler_inteiros(bytes);
  (void)pdf::coletar_referencias(bytes);
  (void)pdf::resgatar_dicionario(bytes, pdf::pular_espacos(bytes, 0));
  if (const auto dic = pdf::ler_dicionario_do_texto(bytes)) {
    (void)pdf::decodificar_fluxo(bytes, *dic, bytes.subspan(dic->termino), 1 << 20);
  }
  return 0;
}
