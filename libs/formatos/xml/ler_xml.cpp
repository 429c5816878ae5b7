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
// last point up to which the text was read whole. Inside a document type declaration nothing is
// marked: a cut there would leave the declaration open.
struct Progresso {
  XML_Parser parser = nullptr;
  std::size_t fim = 0;
  bool na_declaracao = false;
};

void marcar(void* dados) {
  auto* p = static_cast<Progresso*>(dados);
  if (p->na_declaracao) return;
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
void ao_abrir_tipo(void* d, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  static_cast<Progresso*>(d)->na_declaracao = true;
}
void ao_fechar_tipo(void* d) {
  static_cast<Progresso*>(d)->na_declaracao = false;
  marcar(d);
}

// An encoding expat does not know (windows-1252, Shift_JIS...) is read byte for byte as Latin-1:
// the markup of such a text is ASCII all the same, so its structure is still checked, and a part
// is not thrown away for the name of its encoding.
int encoding_desconhecido(void*, const XML_Char*, XML_Encoding* info) {
  for (int i = 0; i < 256; ++i) info->map[i] = i;
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

// Whether the parser takes the text for UTF-16 (a byte order mark, or "<" next to a zero byte).
bool dezesseis_bits(std::span<const std::uint8_t> t) {
  if (t.size() < 2) return false;
  const unsigned par = (unsigned{t[0]} << 8) | t[1];
  return par == 0xFEFF || par == 0xFFFE || par == 0x003C || par == 0x3C00;
}

// Namespace processing on, so that a prefix the text never declared counts as a fault too:
// readers refuse it.
Parser novo_parser() {
  Parser parser(XML_ParserCreateNS(nullptr, '\n'));
  if (parser) XML_SetUnknownEncodingHandler(parser.get(), encoding_desconhecido, nullptr);
  return parser;
}

}  // namespace

LeituraXml ler_xml(std::span<const std::uint8_t> texto) {
  Parser parser = novo_parser();
  if (!parser) return {};
  Progresso progresso{parser.get(), 0};
  XML_SetUserData(parser.get(), &progresso);
  XML_SetElementHandler(parser.get(), ao_abrir, ao_fechar);
  XML_SetCharacterDataHandler(parser.get(), ao_texto);
  XML_SetCommentHandler(parser.get(), ao_comentario);
  XML_SetProcessingInstructionHandler(parser.get(), ao_instrucao);
  XML_SetCdataSectionHandler(parser.get(), ao_cdata, ao_cdata);
  XML_SetXmlDeclHandler(parser.get(), ao_declaracao);
  XML_SetDoctypeDeclHandler(parser.get(), ao_abrir_tipo, ao_fechar_tipo);

  // The closer cuts and closes ASCII markup: a text whose markup is not ASCII bytes reads whole
  // or not at all.
  const bool so_inteiro = dezesseis_bits(texto);
  std::size_t pos = 0;
  do {
    const std::size_t n = std::min(PEDACO, texto.size() - pos);
    const bool ultimo = pos + n == texto.size();
    const auto* inicio = reinterpret_cast<const char*>(texto.data() + pos);
    if (XML_Parse(parser.get(), inicio, static_cast<int>(n), ultimo ? XML_TRUE : XML_FALSE) !=
        XML_STATUS_OK) {
      return {so_inteiro ? 0 : std::min(progresso.fim, texto.size()), false};
    }
    pos += n;
  } while (pos < texto.size());
  return {texto.size(), true};
}

std::optional<FalhaXml> falha_xml(std::span<const std::span<const std::uint8_t>> pedacos) {
  Parser parser = novo_parser();
  if (!parser) return FalhaXml{"out of memory", 0, 0};
  const auto falhou = [&]() {
    return FalhaXml{XML_ErrorString(XML_GetErrorCode(parser.get())),
                    static_cast<std::uint64_t>(XML_GetCurrentLineNumber(parser.get())),
                    static_cast<std::uint64_t>(XML_GetCurrentColumnNumber(parser.get())) + 1};
  };
  for (const auto pedaco : pedacos) {
    for (std::size_t pos = 0; pos < pedaco.size(); pos += PEDACO) {
      const std::size_t n = std::min(PEDACO, pedaco.size() - pos);
      const auto* inicio = reinterpret_cast<const char*>(pedaco.data() + pos);
      if (XML_Parse(parser.get(), inicio, static_cast<int>(n), XML_FALSE) != XML_STATUS_OK)
        return falhou();
    }
  }
  if (XML_Parse(parser.get(), nullptr, 0, XML_TRUE) != XML_STATUS_OK) return falhou();
  return std::nullopt;
}

}  // namespace tessel::formatos
