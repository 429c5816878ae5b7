// The text repair step and its own check of the repaired bytes.
#include "formatos/texto/codificacao.hpp"
#include "formatos/texto/leitores.hpp"
#include "formatos/texto/texto.hpp"
#include "formatos/texto/tipo.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::texto {
namespace {

Validacao aprovada() { return Validacao{true, 1, 1, std::nullopt}; }
Validacao recusada(std::string erro) { return Validacao{false, 0, 0, std::move(erro)}; }

}  // namespace

Validacao conferir_texto(const Saida& saida, TipoTexto tipo) {
  Pedacos texto;
  saida.percorrer([&](std::span<const std::uint8_t> b) {
    texto.anexar(b);
    return true;
  });
  if (texto.comeca_com(Bytes(MARCA_UTF8))) texto = texto.sem_inicio(3);

  // RTF is read as bytes whatever its code page: its braces are counted before any question of
  // encoding.
  if (tipo == TipoTexto::Rtf) {
    ContadorRtf chaves;
    for (Bytes b : texto.pedacos()) chaves.alimentar(b);
    if (chaves.profundidade() > 0) return recusada(nucleo::traduzir("val-rtf-chaves"));
    return aprovada();
  }
  // A Windows-1252 text written back as it was is no UTF-8 and needs no reading.
  if (!utf8_valido(texto)) return aprovada();
  const auto falha = falha_de_leitura(texto, tipo);
  if (!falha) return aprovada();
  // The JSON reader's own message names the line and column; expat's does not, so the XML one is
  // put in a sentence that does.
  if (tipo == TipoTexto::Json) return recusada(falha->mensagem);
  return recusada(nucleo::traduzir(
      "val-xml-erro",
      {{"erro", falha->mensagem}, {"linha", falha->linha}, {"coluna", falha->coluna}}));
}

std::expected<ResultadoPasso, ErroPasso> passo_texto(std::span<const std::uint8_t> bytes,
                                                     std::string_view extensao,
                                                     const std::filesystem::path& saida,
                                                     Diario& diario) {
  const TipoTexto tipo = tipo_texto(extensao);
  return passo_comum(
      bytes,
      [&](std::span<const std::uint8_t> b, Diario& d) { return motor_texto(b, extensao, d); },
      [&](const Saida& s) { return conferir_texto(s, tipo); }, saida, diario);
}

}  // namespace tessel::formatos::texto
