// The zip engine over any byte string: it never fails, reads only inside the data, and what it
// returns holds together.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/zip/estrutura.hpp"
#include "formatos/zip/resumo.hpp"
#include "formatos/zip/xml.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace tessel::formatos;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  Diario diario;
  DiagnosticoZip diag = motor_zip(bytes, diario);
  if (diag.tamanho != tamanho) __builtin_trap();
  const auto& c = diag.contagem;
  if (c.integros + c.com_erros + c.parciais + c.perdidos + c.nao_conferidos + c.refeitos !=
      diag.itens.size()) {
    __builtin_trap();
  }
  if (diag.bytes_recuperados > diag.bytes_esperados) __builtin_trap();
  for (const auto& item : diag.itens) {
    if (item.estado == EstadoParte::Gerado && (!item.pronto || item.pronto->size() != item.salvo))
      __builtin_trap();
  }
  const Diagnostico d = resumo_zip(std::move(diag));
  if (d.partes.size() !=
      c.integros + c.com_erros + c.parciais + c.perdidos + c.nao_conferidos + c.refeitos) {
    __builtin_trap();
  }
  (void)fechar_xml(bytes);
  return 0;
}
