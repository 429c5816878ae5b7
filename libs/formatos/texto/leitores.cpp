#include "formatos/texto/leitores.hpp"

#include "formatos/xml/ler_xml.hpp"

namespace tessel::formatos::texto {

std::optional<FalhaLeitura> falha_de_leitura(const Pedacos& texto, TipoTexto tipo) {
  switch (tipo) {
    case TipoTexto::Json: return erro_json(texto);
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
