#include "formatos/texto/leitores.hpp"

#include "formatos/xml/ler_xml.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::texto {
namespace {

bool branco(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0; }

// As a reader of RTF opens a text: it starts with "{\rtf", and its document group closes at its
// end, neither before (text after it is never read) nor never.
std::optional<FalhaLeitura> falha_rtf(const Pedacos& texto) {
  if (!texto.comeca_com(bytes_de_texto("{\\rtf")))
    return FalhaLeitura{nucleo::traduzir("val-rtf-inicio"), 1, 1};
  std::int64_t nivel = 0;
  bool escape = false, fechado = false;
  std::uint64_t linha = 1, coluna = 0;
  for (Bytes b : texto.pedacos()) {
    for (const std::uint8_t c : b) {
      ++coluna;
      if (fechado && !branco(c))
        return FalhaLeitura{nucleo::traduzir("val-rtf-chaves"), linha, coluna};
      if (c == '\n') {
        ++linha;
        coluna = 0;
      }
      if (escape) {
        escape = false;
      } else if (c == '\\') {
        escape = true;
      } else if (c == '{') {
        ++nivel;
      } else if (c == '}' && --nivel <= 0) {
        fechado = true;
      }
    }
  }
  if (nivel > 0) return FalhaLeitura{nucleo::traduzir("val-rtf-chaves"), linha, coluna + 1};
  return std::nullopt;
}

}  // namespace

std::optional<FalhaLeitura> falha_de_leitura(const Pedacos& texto, TipoTexto tipo) {
  switch (tipo) {
    case TipoTexto::Json: {
      auto f = erro_json(texto);
      if (!f) return std::nullopt;
      // JSON Lines reads line by line: a fault is that of its first line that does not read.
      if (auto linhas = ler_json_linhas(texto)) return std::move(linhas->falha);
      return f;
    }
    case TipoTexto::Xml: {
      auto f = falha_xml(texto.pedacos());
      if (!f) return std::nullopt;
      return FalhaLeitura{std::move(f->mensagem), f->linha, f->coluna};
    }
    case TipoTexto::Rtf: return falha_rtf(texto);
    case TipoTexto::Html:
    case TipoTexto::Outro: break;
  }
  return std::nullopt;
}

}  // namespace tessel::formatos::texto
