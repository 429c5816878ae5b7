// The text repair step and its own check of the repaired bytes.
#include "formatos/texto/codificacao.hpp"
#include "formatos/texto/declaracao.hpp"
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
  // RTF is read as bytes whatever its code page: its start and braces are judged before any
  // question of encoding.
  if (tipo == TipoTexto::Rtf) {
    if (const auto falha = falha_de_leitura(texto, tipo)) return recusada(falha->mensagem);
    return aprovada();
  }
  // UTF-16 (with or without its byte-order mark) is read as the characters it holds.
  std::vector<std::uint8_t> de_utf16;
  if (texto.pedacos().size() == 1) {
    if (const auto forma = ler_utf16(texto.pedacos().front())) {
      de_utf16 = utf16_para_utf8(texto.pedacos().front(), *forma).texto;
      declarar_utf8(de_utf16, tipo);  // as read, its characters are now UTF-8
      texto = Pedacos{Bytes(de_utf16)};
    }
  }
  // A text in Windows-1252 or another legacy encoding written back as it was is no UTF-8 and
  // needs no reading.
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
