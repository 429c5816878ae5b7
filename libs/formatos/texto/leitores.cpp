#include "formatos/texto/leitores.hpp"

#include "formatos/xml/ler_xml.hpp"

namespace tessel::formatos::texto {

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
    case TipoTexto::Html:
    case TipoTexto::Rtf:
    case TipoTexto::Outro: break;
  }
  return std::nullopt;
}

}  // namespace tessel::formatos::texto
