// The zip engine over any byte string: it never fails, reads only inside the data, and what it
// returns holds together. The same bytes taken as damaged XML: cut back to what reads and
// closed, they are a well-formed document.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/xml/fechar_xml.hpp"
#include "formatos/xml/ler_xml.hpp"
#include "formatos/zip/estrutura.hpp"
#include "formatos/zip/resumo.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  namespace formatos = tessel::formatos;
  namespace zip = tessel::formatos::zip;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  formatos::Diario diario;
  zip::DiagnosticoZip diag = zip::motor_zip(bytes, diario, "odt");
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
  const formatos::LeituraXml leitura = formatos::ler_xml(bytes);
  if (leitura.bem_formado > tamanho) __builtin_trap();
  if (const auto fechado = formatos::fechar_xml(bytes.first(leitura.bem_formado));
      fechado && !formatos::ler_xml(*fechado).documento_inteiro) {
    __builtin_trap();
  }
  return 0;
}
