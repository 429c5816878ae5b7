#include "formatos/xml/ler_xml.hpp"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace tessel::formatos {
namespace {

struct LiberaParser {
  void operator()(XML_Parser p) const { XML_ParserFree(p); }
};
using Parser = std::unique_ptr<std::remove_pointer_t<XML_Parser>, LiberaParser>;

// expat takes its input in runs whose length fits an int.
constexpr std::size_t PEDACO = 1u << 20;

// The end of the construct being reported, kept as the furthest seen: after an error, the
// last point up to which the text was read whole.
struct Progresso {
  XML_Parser parser = nullptr;
  std::size_t fim = 0;
};

void marcar(void* dados) {
  auto* p = static_cast<Progresso*>(dados);
  const XML_Index inicio = XML_GetCurrentByteIndex(p->parser);
  const int conta = XML_GetCurrentByteCount(p->parser);
  if (inicio < 0 || conta < 0) return;
  p->fim = std::max(p->fim, static_cast<std::size_t>(inicio) + static_cast<std::size_t>(conta));
}

void ao_abrir(void* d, const XML_Char*, const XML_Char**) { marcar(d); }
void ao_fechar(void* d, const XML_Char*) { marcar(d); }
void ao_texto(void* d, const XML_Char*, int) { marcar(d); }
void ao_comentario(void* d, const XML_Char*) { marcar(d); }
void ao_instrucao(void* d, const XML_Char*, const XML_Char*) { marcar(d); }
void ao_cdata(void* d) { marcar(d); }
void ao_declaracao(void* d, const XML_Char*, const XML_Char*, int) { marcar(d); }

}  // namespace

LeituraXml ler_xml(std::span<const std::uint8_t> texto) {
  // Namespace processing on, so that a prefix the text never declared counts as a fault too:
  // readers of package parts refuse it.
  Parser parser(XML_ParserCreateNS(nullptr, '\n'));
  if (!parser) return {};
  Progresso progresso{parser.get(), 0};
  XML_SetUserData(parser.get(), &progresso);
  XML_SetElementHandler(parser.get(), ao_abrir, ao_fechar);
  XML_SetCharacterDataHandler(parser.get(), ao_texto);
  XML_SetCommentHandler(parser.get(), ao_comentario);
  XML_SetProcessingInstructionHandler(parser.get(), ao_instrucao);
  XML_SetCdataSectionHandler(parser.get(), ao_cdata, ao_cdata);
  XML_SetXmlDeclHandler(parser.get(), ao_declaracao);

  std::size_t pos = 0;
  do {
    const std::size_t n = std::min(PEDACO, texto.size() - pos);
    const bool ultimo = pos + n == texto.size();
    const auto* inicio = reinterpret_cast<const char*>(texto.data() + pos);
    if (XML_Parse(parser.get(), inicio, static_cast<int>(n), ultimo ? XML_TRUE : XML_FALSE) !=
        XML_STATUS_OK) {
      return {std::min(progresso.fim, texto.size()), false};
    }
    pos += n;
  } while (pos < texto.size());
  return {texto.size(), true};
}

}  // namespace tessel::formatos
