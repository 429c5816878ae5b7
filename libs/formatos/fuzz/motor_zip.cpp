// The zip engine over any byte string: it never fails, reads only inside the data, and what it
// returns holds together.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/xml/fechar_xml.hpp"
#include "formatos/zip/estrutura.hpp"
#include "formatos/zip/resumo.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  namespace formatos = tessel::formatos;
  namespace zip = tessel::formatos::zip;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  formatos::Diario diario;
  zip::DiagnosticoZip diag = zip::motor_zip(bytes, diario);
  if (diag.tamanho != tamanho) __builtin_trap();
  const auto& c = diag.contagem;
  if (c.integros + c.com_erros + c.parciais + c.perdidos + c.nao_conferidos + c.refeitos !=
      diag.itens.size()) {
    __builtin_trap();
  }
  if (diag.bytes_recuperados > diag.bytes_esperados) __builtin_trap();
  for (const auto& item : diag.itens) {
    if (item.estado == formatos::EstadoParte::Gerado &&
        (!item.pronto || item.pronto->size() != item.salvo))
      __builtin_trap();
  }
  const formatos::Diagnostico d = zip::resumo_zip(std::move(diag));
  if (d.partes.size() !=
      c.integros + c.com_erros + c.parciais + c.perdidos + c.nao_conferidos + c.refeitos) {
    __builtin_trap();
  }
  (void)formatos::fechar_xml(bytes);
  return 0;
}
