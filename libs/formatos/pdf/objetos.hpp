// The records of the PDF engine: dictionaries read as key/value ranges, indirect objects with
// their bodies, the object map and the state of one run.
//
// Bodies are ranges: of the original's read-only view for everything read from the file, or of a
// buffer the engine made (a decoded object stream, a rewritten dictionary, a generated object),
// which the range then keeps alive. Nothing read from the file is copied.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "formatos/diagnostico.hpp"
#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::pdf {

// PDF's own limits: an object number past this is not an object, and a generation past this
// cannot be written back into a cross-reference entry.
inline constexpr std::uint64_t MAIOR_NUMERO_OBJETO = 8'388'607;
inline constexpr std::uint64_t MAIOR_GERACAO = 65'535;

// The most bytes one decoded stream may give; a stream that would give more is cut there.
inline constexpr std::uint64_t LIMITE_DECODIFICADO = 256ull * 1024 * 1024;
// The most decoded object-stream bytes one run keeps at a time, all streams together.
inline constexpr std::uint64_t LIMITE_PACOTES = 256ull * 1024 * 1024;

// The reading budgets of page contents, the same for the engine and for the independent reader
// that checks its result: a page citing more content streams than this is not read...
inline constexpr std::uint64_t LIMITE_REFERENCIAS_PAGINA = 1000;
// ...nor are pages once the decoded content of all pages so far (a stream cited twice counts
// twice) passes this many bytes, or 16 times the file's size when that is more: page content is
// text that compresses a few times over, and a small file that unpacks to much more is crafted.
inline constexpr std::uint64_t LIMITE_CONTEUDO_ARQUIVO = 32ull * 1024 * 1024;
constexpr std::uint64_t orcamento_conteudo(std::uint64_t tamanho_arquivo) {
  if (tamanho_arquivo > UINT64_MAX / 16) return UINT64_MAX;
  return std::max(tamanho_arquivo * 16, LIMITE_CONTEUDO_ARQUIVO);
}

// The streams pages draw with (pictures, font programs, character maps, forms) are decoded to their
// end once each to see that they are whole, within this many decoded bytes in all, or 64 times the
// file's size when that is more; past it a stream is not judged.
inline constexpr std::uint64_t LIMITE_RECURSOS_ARQUIVO = 1024ull * 1024 * 1024;
constexpr std::uint64_t orcamento_recursos(std::uint64_t tamanho_arquivo) {
  if (tamanho_arquivo > UINT64_MAX / 64) return UINT64_MAX;
  return std::max(tamanho_arquivo * 64, LIMITE_RECURSOS_ARQUIVO);
}

// A byte range and, when the bytes are not the original's, the buffer that holds them.
struct Texto {
  Bytes bytes;
  std::shared_ptr<const std::vector<std::uint8_t>> dono;  // empty: a range of the original

  static Texto da_vista(Bytes b) { return Texto{b, nullptr}; }
  static Texto proprio(std::vector<std::uint8_t> v) {
    auto dono = std::make_shared<const std::vector<std::uint8_t>>(std::move(v));
    return Texto{Bytes(dono->data(), dono->size()), dono};
  }
  static Texto proprio(std::string_view s) {
    return proprio(std::vector<std::uint8_t>(s.begin(), s.end()));
  }
  bool na_vista() const { return dono == nullptr; }
  std::uint64_t tamanho() const { return bytes.size(); }
};

// One key of a dictionary: positions in the text the dictionary was read from.
struct EntradaDicionario {
  Bytes chave;                     // after the `/`, as written
  std::uint64_t barra = 0;         // position of the key's own `/`
  std::uint64_t valor_inicio = 0;  // the value's range; empty when the key has none
  std::uint64_t valor_fim = 0;
};

struct DicionarioPdf {
  std::vector<EntradaDicionario> entradas;  // in text order; a key may repeat
  std::uint64_t inicio = 0;                 // the `<<`
  std::uint64_t termino = 0;                // just after the `>>`
};

struct CorpoSimples {
  Texto bytes;
};
struct CorpoFluxo {
  Texto dicionario;  // `<<` to `>>`
  Texto dados;       // still encoded
  bool cortado = false;
};
using CorpoPdf = std::variant<CorpoSimples, CorpoFluxo>;

// One indirect object. `estado` is Integro (read whole), Parcial (stream without end), Perdido
// (unreadable dictionary, cut object) or Gerado (made by the engine).
struct ObjetoPdf {
  std::string obs;  // in the language current when it was read; empty when sound
  CorpoPdf corpo = CorpoSimples{};
  std::uint64_t num = 0;
  std::uint64_t geracao = 0;
  std::uint64_t inicio = 0;       // offset of the header's first digit
  std::uint64_t comprimento = 0;  // bytes it occupies in the original from `inicio`
  EstadoParte estado = EstadoParte::Integro;
  // Lost as a dictionary of which not one entry reads (the body opens with `<<`).
  bool dicionario_ilegivel = false;
  // For an object taken out of an object stream: (that stream's number, its index there).
  std::optional<std::pair<std::uint64_t, std::uint64_t>> pacote;
};

// Object number to object, iterated in ascending number.
using MapaObjetos = std::map<std::uint64_t, ObjetoPdf>;

// The surviving trailer values.
struct TrailerPdf {
  std::optional<std::uint64_t> raiz;
  std::optional<std::uint64_t> info;
  std::optional<Texto> id;       // the value as written
  std::optional<Texto> encrypt;  // the value as written
};

// The flags one run sets, phase by phase; the verdict reads them.
struct ExamePdf {
  std::string versao = "1.7";
  bool cabecalho_achado = false;
  bool cabecalho_no_inicio = false;
  bool xref_conferida = false;
  std::uint64_t problemas_varredura = 0;
  bool criptografado = false;
  bool arvore_refeita = false;
  std::uint64_t outro_documento = 0;  // bytes of another PDF after the document's end
  // The number of every object the scan read, unreadable ones included.
  std::unordered_set<std::uint64_t> numeros_achados;
  // What the cross-reference chain says, when all of it was read: the offsets it lists, the
  // numbers it lists (with their newest offset and whether it holds them), and
  // the places known to be right (the offsets that hold what the chain says, its own sections, the
  // header), ascending.
  struct Listado {
    bool no_lugar = false;
    std::uint64_t posicao = 0;
  };
  std::unordered_set<std::uint64_t> posicoes_listadas;
  std::unordered_map<std::uint64_t, Listado> numeros_listados;
  std::vector<std::uint64_t> lugares_conferidos;
};

// The dictionary text of an object: a plain body, or a stream's dictionary.
inline const Texto& texto_dicionario(const ObjetoPdf& o) {
  if (const auto* f = std::get_if<CorpoFluxo>(&o.corpo)) return f->dicionario;
  return std::get<CorpoSimples>(o.corpo).bytes;
}

inline std::string_view como_texto(Bytes b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

}  // namespace tessel::formatos::pdf
